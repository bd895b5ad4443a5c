// A common batch over three archives is stored whole or not at all, whatever stops its commit: a
// full disk at each write of the commit (in this process), a SIGKILL at each write of the commit
// (in a second process), with or without the marks of the shared pages (lost as with the machine),
// kills at random moments of a run of many batches, and a commit left hanging while others read
// and write its archives. The second process is this test program run again with FiglioLotti.Esegui.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <sched.h>
#include <sys/mount.h>

#include "figlio.h"
#include "giornale_prova.h"
#include "guasti_disco.h"
#include "isam/avvisi.h"
#include "isam/pagina.h"
#include "isam_fixture.h"

namespace fs = std::filesystem;

namespace {

const char* const kArchivi[] = {"/usr/diz4/lotto_a", "/usr/base/lotto_b", "/usr/diz4/lotto_c"};

// Every record of the three archives, in key order, archive by archive.
using Fotografia = std::vector<std::vector<std::string>>;

Fotografia Fotografa() {
    Fotografia f;
    for (const char* n : kArchivi) {
        std::vector<std::string> v;
        const int h = isamoo(n, "r", "m");
        if (h < 1) {
            v.push_back("apertura " + std::to_string(get_iserrno()));
        } else {
            std::string b(kLun, '\0');
            int rc = isamrf(h, b.data(), 0);
            for (; rc == 0; rc = isamrn(h, b.data(), 0)) v.push_back(b);
            if (get_iserrno() != isam::FineArchivio) v.push_back("lettura " + std::to_string(get_iserrno()));
            isamcl(h);
        }
        f.push_back(std::move(v));
    }
    return f;
}

// The archives and the records the batch finds: one to rewrite in A, one to delete in B.
void Posa() {
    for (const char* n : kArchivi) ASSERT_EQ(ais_build(n, DefinizioneProva()), 0) << n << " " << get_iserrno();
    const int a = isamoo(kArchivi[0], "u", "m"), b = isamoo(kArchivi[1], "u", "m");
    ASSERT_EQ(isamwa(a, Rec("FISSO", 1, 'P', 0, "", "prima").c_str()), 0);
    ASSERT_EQ(isamwa(b, Rec("FISSO", 2).c_str()), 0);
    ASSERT_EQ(isamwa(b, Rec("FISSO", 3).c_str()), 0);
    isamcl(a);
    isamcl(b);
}

// Batch `n`: A gets a record and a rewrite, B a record and a deletion, C two records. 0 when every
// write went through.
int ScriviLotto(int n) {
    int h[3];
    for (int i = 0; i < 3; ++i)
        if ((h[i] = isamoo(kArchivi[i], "u", "m")) < 1) return get_iserrno();
    int e = 0;
    auto w = [&](int r) {
        if (r != 0 && !e) e = get_iserrno();
    };
    w(isamwa(h[0], Rec("LOTTO", n).c_str()));
    w(isamrw(h[0], Rec("FISSO", 1, 'P', 0, "", "dopo il lotto " + std::to_string(n)).c_str()));
    w(isamwa(h[1], Rec("LOTTO", n).c_str()));
    if (n == 1) w(isamdr(h[1], Rec("FISSO", 3).c_str()));
    w(isamwa(h[2], Rec("LOTTO", n, 'P').c_str()));
    w(isamwa(h[2], Rec("LOTTO", n, 'Q').c_str()));
    for (int x : h) isamcl(x);
    return e;
}

// Batch 1 with `per` more records in each archive: its journal runs to hundreds of KiB.
int ScriviLottoGrande(int per) {
    if (int e = ScriviLotto(1)) return e;
    for (int i = 0; i < 3; ++i) {
        const int h = isamoo(kArchivi[i], "u", "m");
        if (h < 1) return get_iserrno();
        for (int n = 0; n < per; ++n)
            if (isamwa(h, Rec("GRANDE" + std::to_string(n), n, 'P', n, "G" + std::to_string(n)).c_str()) != 0) {
                const int e = get_iserrno();
                isamcl(h);
                return e;
            }
        isamcl(h);
    }
    return 0;
}
constexpr int kPerGrande = 800;

// The archives of a test's data root with every connection of this process let go, as another
// process finds them.
void Lascia(const fs::path& radice) { isam::RilasciaFile(radice); }

using guasti::CancellaSegni;

int g_fd = -1;  // the child's report descriptor

int Giri(int normali) {
    const char* v = std::getenv("REDDITI_GIRI_GUASTI");
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : normali;
}

// The child: ISAM_FIGLIO says what to do on the root ISAM_RADICE.
//   "lotto <k>"     batch 1, SIGKILL at the k-th write of its commit ("lotto 0": no kill); reports
//                   "esito <answer> <writes of the commit>"
//   "grande <k>"    the same with the large batch (ScriviLottoGrande)
//   "serie <from>"  batches from, from + 1 ... each reported as its number once committed
//   "ferma <k>"     batch 1, the k-th write of its commit reports "fermo" and waits to be killed
//   "sola-lettura"  the root made read-only for this process alone (a mount namespace of its
//                   own), then each archive read: "<first record's answer> <records read>" per
//                   archive, or "salta" where no namespace can be made
TEST(FiglioLotti, Esegui) {
    const char* ruolo = std::getenv("ISAM_FIGLIO");
    if (!ruolo) GTEST_SKIP() << "solo come processo figlio";
    const int fd = std::atoi(std::getenv("ISAM_FD"));
    suite::ImpostaRadiceDati(std::getenv("ISAM_RADICE"));
    const std::string r = ruolo;
    const auto spazio = r.find(' ');
    const std::string cosa = r.substr(0, spazio);
    const long n = spazio == std::string::npos ? 0 : std::atol(r.c_str() + spazio + 1);
    if (cosa == "lotto" || cosa == "ferma" || cosa == "grande") {
        isam::InizioLottoComune();
        if (int e = cosa == "grande" ? ScriviLottoGrande(kPerGrande) : ScriviLotto(1)) {
            Riferisci(fd, "scrittura " + std::to_string(e));
            ::_exit(1);
        }
        if (cosa == "ferma") {
            g_fd = fd;
            guasti::AlFermo([] { Riferisci(g_fd, "fermo"); });
            guasti::Imposta(guasti::Modo::Ferma, n);
        } else {
            guasti::Imposta(guasti::Modo::Uccidi, n > 0 ? n : LONG_MAX);
        }
        const int esito = isam::ConfermaLottoComune();
        const long scritture = guasti::Contate();
        guasti::Togli();
        Riferisci(fd, "esito " + std::to_string(esito) + " " + std::to_string(scritture));
        ::_exit(0);
    }
    if (cosa == "sola-lettura") {
        const std::string radice = std::getenv("ISAM_RADICE");
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(radice.c_str(), radice.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0 ||
            ::mount(nullptr, radice.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            Riferisci(fd, "salta");
            ::_exit(0);
        }
        for (const auto& archivio : Fotografa()) {
            const std::string primo = archivio.empty() ? "vuoto" : archivio.front();
            Riferisci(fd, (primo.size() == static_cast<size_t>(kLun) ? std::string("ok") : primo) + " " +
                              std::to_string(archivio.size()));
        }
        ::_exit(0);
    }
    if (cosa == "serie") {
        for (long i = n;; ++i) {
            isam::InizioLottoComune();
            const int e = ScriviLotto(static_cast<int>(i));
            if (e || isam::ConfermaLottoComune() != 0) {
                Riferisci(fd, "errore " + std::to_string(e ? e : get_iserrno()));
                ::_exit(1);
            }
            Riferisci(fd, std::to_string(i));
        }
    }
    Riferisci(fd, "ruolo ignoto");
    ::_exit(2);
}

class LottoGuasti : public RadiceTemporanea {
protected:
    void SetUp() override {
        RadiceTemporanea::SetUp();
        modello_ = radice_.string() + "-modello";
        suite::ImpostaRadiceDati(modello_);
        Posa();
        prima_ = Fotografa();
        Lascia(modello_);
        // The batch in a root of its own, without faults: the archives as it leaves them.
        Copia(radice_ / "dopo");
        isam::InizioLottoComune();
        ASSERT_EQ(ScriviLotto(1), 0);
        ASSERT_EQ(isam::ConfermaLottoComune(), 0);
        dopo_ = Fotografa();
        ASSERT_NE(prima_, dopo_);
        Lascia(radice_ / "dopo");
    }
    void TearDown() override {
        guasti::Togli();
        isam::RilasciaFile(modello_);
        std::error_code ec;
        fs::remove_all(modello_, ec);
        RadiceTemporanea::TearDown();
    }
    // A copy of the laid archives at `dove`, made the data root.
    void Copia(const fs::path& dove) {
        fs::create_directories(dove);
        fs::copy(modello_, dove, fs::copy_options::recursive);
        suite::ImpostaRadiceDati(dove);
    }
    fs::path modello_;
    Fotografia prima_, dopo_;
};

TEST_F(LottoGuasti, AFullDiskAtAnyWriteOfTheCommitLeavesTheBatchAbsentAndSaysTheDiskIsFull) {
    for (guasti::Modo modo : {guasti::Modo::Pieno, guasti::Modo::TuttoPieno}) {
        bool riuscito = false;
        for (long k = 1; !riuscito && k < 200; ++k) {
            Copia(radice_ / ("pieno" + std::to_string(static_cast<int>(modo))) / std::to_string(k));
            isam::InizioLottoComune();
            ASSERT_EQ(ScriviLotto(1), 0);
            guasti::Imposta(modo, k);
            const int esito = isam::ConfermaLottoComune();
            const int errore = get_iserrno();
            const bool scattato = guasti::Scattato();
            riuscito = !scattato;
            // Reads while the disk is still full fail, saying so, or find the batch whole or absent.
            const Fotografia durante = Fotografa();
            guasti::Togli();
            const Fotografia f = Fotografa();
            if (esito == 0) {
                EXPECT_EQ(f, dopo_) << "guasto alla scrittura " << k;
            } else {
                EXPECT_EQ(errore, isam::DiscoPieno) << k;
                // A full disk refuses growing files only: the journal says the commit failed, and
                // the batch is undone. When nothing at all can be written, it may be completed.
                if (modo == guasti::Modo::Pieno)
                    EXPECT_EQ(f, prima_) << "guasto alla scrittura " << k;
                else
                    EXPECT_TRUE(f == prima_ || f == dopo_) << "guasto alla scrittura " << k;
            }
            for (const auto& archivio : durante) {
                for (const auto& voce : archivio) {
                    if (voce.size() != static_cast<size_t>(kLun)) {
                        EXPECT_EQ(voce.substr(voce.find(' ') + 1), std::to_string(isam::DiscoPieno)) << voce << " " << k;
                    }
                }
            }
            Lascia(radice_);
        }
        EXPECT_TRUE(riuscito) << "il commit non si è mai concluso";
    }
    EXPECT_STREQ(isam::DescrizioneErrore(isam::DiscoPieno), "Disco pieno: liberare spazio su disco e ripetere l'operazione");
}

// A write refused once while the batch is committed (a disk full for a moment): where the commit
// then fails after some archives took the batch, the process itself gives them back their
// records as they stood before it, at once, and leaves nothing in doubt for others to settle.
TEST_F(LottoGuasti, ACommitRefusedOnceIsUndoneAtOnceInTheArchivesThatHadTakenIt) {
    bool riuscito = false;
    for (long k = 1; !riuscito && k < 200; ++k) {
        const fs::path dove = radice_ / "una" / std::to_string(k);
        Copia(dove);
        isam::InizioLottoComune();
        ASSERT_EQ(ScriviLotto(1), 0);
        guasti::Imposta(guasti::Modo::Una, k);
        const int esito = isam::ConfermaLottoComune();
        guasti::Togli();
        riuscito = !guasti::Scattato();
        const int pendenti = guasti::SegniPendenti(dove);
        const Fotografia f = Fotografa();
        if (esito == 0) {
            EXPECT_EQ(f, dopo_) << "guasto alla scrittura " << k;
        } else {
            EXPECT_EQ(pendenti, 0) << "guasto alla scrittura " << k;
            EXPECT_EQ(f, prima_) << "guasto alla scrittura " << k;
        }
        Lascia(dove);
    }
    EXPECT_TRUE(riuscito) << "il commit non si è mai concluso";
}

TEST_F(LottoGuasti, AKillAtAnyWriteOfTheCommitLeavesTheBatchWholeOrAbsentForTheNextProcess) {
    // The writes of the commit, counted in a run that is not killed.
    long scritture = 0;
    {
        Copia(radice_ / "conta");
        AltroProcesso f("lotto 0", suite::RadiceDati(), "FiglioLotti.Esegui");
        const std::string riga = f.Riga();
        ASSERT_EQ(riga.rfind("esito 0 ", 0), 0u) << riga;
        scritture = std::atol(riga.c_str() + 8);
        ASSERT_GT(scritture, 3);
    }
    int interi = 0, assenti = 0;
    for (long k = 1; k <= scritture; ++k) {
        for (bool segniPersi : {false, true}) {
            const fs::path r = radice_ / (std::to_string(k) + (segniPersi ? "p" : ""));
            Copia(r);
            {
                AltroProcesso f("lotto " + std::to_string(k), r, "FiglioLotti.Esegui");
                const int st = f.Attendi();
                ASSERT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL) << k << " " << f.Riga(1);
            }
            if (segniPersi) CancellaSegni(r);
            const Fotografia v = Fotografa();
            EXPECT_TRUE(v == prima_ || v == dopo_) << "ucciso alla scrittura " << k << (segniPersi ? " senza segni" : "");
            (v == dopo_ ? interi : assenti) += 1;
            // Settled for good: a process that comes later finds the same.
            Lascia(r);
            EXPECT_EQ(Fotografa(), v) << k;
            Lascia(r);
        }
    }
    // Killed before the first archive's commit the batch is absent; after it, whole.
    std::printf("%ld punti di uccisione: %d volte intero, %d assente\n", scritture, interi, assenti);
    EXPECT_GT(interi, 0);
    EXPECT_GT(assenti, 0);
}

// A batch whose journal is far longer than one write of the file layer carries: killed at points
// spread over its commit (the journal's pieces, the archives' commits), the next process finds it
// whole, completed from the journal, or absent.
TEST_F(LottoGuasti, ALargeBatchKilledDuringItsCommitIsSettledFromItsJournalWholeOrAbsent) {
    long scritture = 0;
    Fotografia dopo;
    {
        Copia(radice_ / "grande-conta");
        {
            AltroProcesso f("grande 0", suite::RadiceDati(), "FiglioLotti.Esegui");
            const std::string riga = f.Riga();
            ASSERT_EQ(riga.rfind("esito 0 ", 0), 0u) << riga;
            scritture = std::atol(riga.c_str() + 8);
            ASSERT_GT(scritture, 3);
        }
        dopo = Fotografa();
        ASSERT_EQ(dopo[2].size(), 2u + kPerGrande);
        Lascia(suite::RadiceDati());
    }
    int interi = 0, assenti = 0;
    const long passo = std::max(1L, scritture / 12);
    for (long k = 1, i = 0; k <= scritture; k += passo, ++i) {
        const bool segniPersi = i % 2 == 1;
        const fs::path r = radice_ / ("grande-" + std::to_string(k));
        Copia(r);
        {
            AltroProcesso f("grande " + std::to_string(k), r, "FiglioLotti.Esegui");
            const int st = f.Attendi();
            ASSERT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL) << k << " " << f.Riga(1);
        }
        if (segniPersi) CancellaSegni(r);
        const Fotografia v = Fotografa();
        EXPECT_TRUE(v == prima_ || v == dopo) << "ucciso alla scrittura " << k << " di " << scritture;
        (v == dopo ? interi : assenti) += 1;
        Lascia(r);
        std::error_code ec;
        fs::remove_all(r, ec);
    }
    std::printf("%ld scritture del lotto grande: %d volte intero, %d assente\n", scritture, interi, assenti);
    EXPECT_GT(interi, 0);
    EXPECT_GT(assenti, 0);
}

TEST_F(LottoGuasti, KillsAtRandomMomentsOfARunOfBatchesLeaveEachWholeOrAbsent) {
    std::mt19937 caso(20230601u);
    int ultimo = 0;  // the last batch stored
    Copia(radice_ / "serie");
    const fs::path r = suite::RadiceDati();
    Lascia(r);
    for (int giro = 0, giri = Giri(6); giro < giri; ++giro) {
        {
            AltroProcesso f("serie " + std::to_string(ultimo + 1), r, "FiglioLotti.Esegui");
            // a few batches committed, then the kill somewhere within the next one's work
            for (int i = 0; i < 2; ++i) ASSERT_FALSE(f.Riga().empty());
            std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(caso)));
        }
        // Batch n is whole (record n in every archive, C's two) or absent from all.
        const Fotografia v = Fotografa();
        ASSERT_EQ(v.size(), 3u);
        int n = 0;
        for (;; ++n) {
            auto ha = [&](size_t a, const std::string& rec) {
                return std::find(v[a].begin(), v[a].end(), rec) != v[a].end();
            };
            const int x = n + 1;
            const bool in[4] = {ha(0, Rec("LOTTO", x)), ha(1, Rec("LOTTO", x)), ha(2, Rec("LOTTO", x, 'P')),
                                ha(2, Rec("LOTTO", x, 'Q'))};
            if (!in[0] && !in[1] && !in[2] && !in[3]) break;
            ASSERT_TRUE(in[0] && in[1] && in[2] && in[3]) << "lotto " << x << " a metà al giro " << giro;
        }
        EXPECT_GE(n, ultimo + 2) << giro;
        ultimo = n;
        Lascia(r);
    }
}

TEST_F(LottoGuasti, ReadersGoOnWhileABatchIsCommittedWritersWaitAndTheBatchIsSettledOnceItsProcessIsGone) {
    Copia(radice_ / "sospeso");
    const fs::path r = suite::RadiceDati();
    AltroProcesso f("ferma 3", r, "FiglioLotti.Esegui");
    ASSERT_EQ(f.Riga(), "fermo");
    // The child stopped at its third write of the commit: the journal is written and synced and
    // the marks stand; no archive is committed yet. Reads do not wait.
    const auto t = std::chrono::steady_clock::now();
    const Fotografia durante = Fotografa();
    EXPECT_LT(std::chrono::steady_clock::now() - t, std::chrono::seconds(2));
    EXPECT_TRUE(durante == prima_ || durante == dopo_);
    // A write on one of its archives waits for the commit to end: here, for its process to die.
    int scritto = -2;
    std::thread scrittore([&] {
        const int h = isamoo(kArchivi[1], "u", "m");
        scritto = isamwa(h, Rec("ALTRO", 1).c_str());
        isamcl(h);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(scritto, -2);
    f.Uccidi();
    scrittore.join();
    EXPECT_EQ(scritto, 0) << get_iserrno();
    Fotografia v = Fotografa();
    auto& b = v[1];
    b.erase(std::remove(b.begin(), b.end(), Rec("ALTRO", 1)), b.end());
    EXPECT_TRUE(v == prima_ || v == dopo_);
}


// ---- what offices do to data folders: copies, moves, damaged journals, read-only roots, full disks

// The notices of the archive layer, as the message service would get them.
std::vector<isam::Avviso> g_avvisi;
void Cattura(const isam::Avviso& a) { g_avvisi.push_back(a); }

// Every file under a root with its bytes, to tell whether anything wrote there.
std::map<std::string, std::string> Contenuto(const fs::path& radice) {
    std::map<std::string, std::string> m;
    for (const auto& e : fs::recursive_directory_iterator(radice)) {
        if (!e.is_regular_file()) continue;
        std::ifstream f(e.path(), std::ios::binary);
        m[fs::relative(e.path(), radice).string()] = std::string(std::istreambuf_iterator<char>(f), {});
    }
    return m;
}

// Rewrites every mark of the root in the form the earlier releases wrote: the journal's absolute path.
void SegniVecchi(const fs::path& radice) {
    for (const auto& e : fs::recursive_directory_iterator(radice)) {
        if (e.path().extension() != ".lck") continue;
        std::fstream f(e.path(), std::ios::in | std::ios::out | std::ios::binary);
        char b[isam::pagina::kDimensione];
        f.read(b, sizeof b);
        isam::pagina::Segno sg;
        if (!isam::pagina::LeggiSegno(b, sg)) continue;
        const std::string testo = (radice / ".lotti" / "giornale-01").string();
        const uint32_t l = static_cast<uint32_t>(testo.size());
        std::memcpy(b + isam::pagina::kLunghezza, &l, sizeof l);
        std::memcpy(b + isam::pagina::kTesto, testo.data(), testo.size());
        std::memset(b + isam::pagina::kFirma, 0, 8);  // an earlier release's page
        f.seekp(0);
        f.write(b, sizeof b);
    }
}

class Radici : public LottoGuasti {
protected:
    void SetUp() override {
        LottoGuasti::SetUp();
        g_avvisi.clear();
        isam::InstallaSegnalatore(&Cattura);
    }
    void TearDown() override {
        isam::InstallaSegnalatore(nullptr);
        LottoGuasti::TearDown();
    }

    // The write of the commit at which the first archive holds the batch and the last does not: a
    // child stopped there (and killed) leaves a half that only the journal can settle.
    long PuntoAMeta() {
        for (long k = 3; k < 200; ++k) {
            const fs::path r = radice_ / ("sonda-" + std::to_string(k));
            Copia(r);
            AltroProcesso f("ferma " + std::to_string(k), r, "FiglioLotti.Esegui");
            if (f.Riga() != "fermo") break;
            const Fotografia v = Fotografa();  // readers go on while the commit is held
            f.Uccidi();
            Lascia(r);
            std::error_code ec;
            fs::remove_all(r, ec);
            if (v[0] == dopo_[0] && v[2] == prima_[2]) return k;
        }
        ADD_FAILURE() << "nessuna scrittura del commit lascia il lotto a metà";
        return 0;
    }
    // A copy of the laid archives at `r` with a batch killed half committed.
    void AMeta(const fs::path& r, long k) {
        Copia(r);
        AltroProcesso f("ferma " + std::to_string(k), r, "FiglioLotti.Esegui");
        ASSERT_EQ(f.Riga(), "fermo");
        f.Uccidi();
    }
    // Whether every archive holds either what it held before the batch or what the batch left.
    bool NienteDiEstraneo(const Fotografia& v) const {
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i] != prima_[i] && v[i] != dopo_[i]) return false;
        return true;
    }
};

TEST_F(Radici, ARootCopiedOrMovedWithABatchInDoubtIsWholeAtItsNextOpenAndTheOriginalIsUntouched) {
    const long k = PuntoAMeta();
    ASSERT_GT(k, 0);
    struct Caso {
        const char* nome;
        bool sposta, vecchi;
    };
    for (const Caso& c : {Caso{"copiata", false, false}, Caso{"spostata", true, false}, Caso{"copiata, segni vecchi", false, true}}) {
        SCOPED_TRACE(c.nome);
        const fs::path r = radice_ / (std::string("origine-") + (c.sposta ? "s" : "c") + (c.vecchi ? "v" : ""));
        AMeta(r, k);
        if (c.vecchi) SegniVecchi(r);
        const fs::path altra = r.string() + "-altrove";
        if (c.sposta)
            fs::rename(r, altra);
        else
            fs::copy(r, altra, fs::copy_options::recursive);
        const auto originale = c.sposta ? std::map<std::string, std::string>{} : Contenuto(r);
        suite::ImpostaRadiceDati(altra);
        EXPECT_EQ(Fotografa(), dopo_);
        Lascia(altra);
        EXPECT_TRUE(g_avvisi.empty()) << g_avvisi.front().testo;
        if (c.sposta) continue;
        // The copy's open settled the copy alone: the original still holds its half, and is whole
        // at its own next open.
        EXPECT_TRUE(Contenuto(r) == originale) << "l'apertura della copia ha scritto nell'originale";
        EXPECT_GT(guasti::SegniPendenti(r), 0);
        suite::ImpostaRadiceDati(r);
        EXPECT_EQ(Fotografa(), dopo_);
        Lascia(r);
    }
}

// A process that has the root open when another one leaves a batch in doubt meets it through the
// marks: those of an earlier release name the journal by its absolute path, and are still read.
TEST_F(Radici, AMarkOfAnEarlierReleaseInsideTheRootIsStillFollowed) {
    const long k = PuntoAMeta();
    ASSERT_GT(k, 0);
    const fs::path r = radice_ / "vecchi";
    Copia(r);
    ASSERT_EQ(Fotografa(), prima_);  // the root's journals looked through, the archives connected
    {
        AltroProcesso f("ferma " + std::to_string(k), r, "FiglioLotti.Esegui");
        ASSERT_EQ(f.Riga(), "fermo");
        f.Uccidi();
    }
    SegniVecchi(r);
    EXPECT_EQ(Fotografa(), dopo_);
    EXPECT_EQ(guasti::SegniPendenti(r), 0);
    EXPECT_TRUE(g_avvisi.empty());
}

// A batch left in doubt by an earlier release, whose journal is of version 3 (the body hashed
// with the serial hash), is completed by this one as its own are; the same bytes under a header
// of this version are not what their hash describes, and are kept aside with nothing applied.
TEST_F(Radici, ABatchInDoubtInAJournalOfTheEarlierVersionIsStillSettled) {
    const long k = PuntoAMeta();
    ASSERT_GT(k, 0);
    struct Caso {
        uint32_t versione;
        bool completato;
    };
    for (const Caso& c : {Caso{3, true}, Caso{4, false}}) {
        SCOPED_TRACE(c.versione);
        g_avvisi.clear();
        const fs::path r = radice_ / ("versione-" + std::to_string(c.versione));
        AMeta(r, k);
        giornale_prova::Riscrivi(r / ".lotti" / "giornale-01", 3, c.versione);
        const Fotografia v = Fotografa();
        if (c.completato) {
            EXPECT_EQ(v, dopo_);
        } else {  // the half stays as it was
            EXPECT_TRUE(NienteDiEstraneo(v));
            EXPECT_EQ(v[0], dopo_[0]);
            EXPECT_EQ(v[2], prima_[2]);
        }
        EXPECT_EQ(g_avvisi.size(), c.completato ? 0u : 1u);
        EXPECT_EQ(guasti::SegniPendenti(r), 0);
        Lascia(r);
    }
}

TEST(PaginaLotti, AMarkLeadsToTheJournalOfTheRootItsArchiveStandsInAndNeverOutside) {
    namespace pg = isam::pagina;
    const std::string base = "/dati/ufficio/diz4/qp";
    struct Caso {
        const char* nome;
        std::string testo;
        const char* dati;
        const char* precedente;
        const char* giornale;  // "" refused
    };
    const std::string g = ".lotti/giornale-01";
    const Caso casi[] = {
        {"relativo", pg::Testo({'0', g, "diz4/qp"}), "/altra", "", "/dati/ufficio/.lotti/giornale-01"},
        {"archivio diverso", pg::Testo({'0', g, "diz4/qa"}), "/dati/ufficio", "", ""},
        {"giornale che sale", pg::Testo({'0', ".lotti/../../x", "diz4/qp"}), "/dati/ufficio", "", ""},
        {"anno precedente", pg::Testo({'1', g, "diz4/qp"}), "/dati/nuovo", "/dati/ufficio", "/dati/nuovo/.lotti/giornale-01"},
        {"anno precedente di un'altra radice", pg::Testo({'1', g, "diz4/qp"}), "/dati/nuovo", "/dati/altro", ""},
        {"vecchio dentro", "/dati/ufficio/.lotti/giornale-02", "/dati/ufficio", "", "/dati/ufficio/.lotti/giornale-02"},
        {"vecchio fuori", "/dati/originale/.lotti/giornale-02", "/dati/ufficio", "", ""},
        {"vecchio della radice dati, archivio dell'anno precedente", "/dati/nuovo/.lotti/giornale-01", "/dati/nuovo",
         "/dati/ufficio", "/dati/nuovo/.lotti/giornale-01"},
        {"vecchio non un giornale", "/dati/ufficio/diz4/qa.db", "/dati/ufficio", "", ""},
        {"vuoto", "", "/dati/ufficio", "", ""},
    };
    for (const Caso& c : casi) {
        pg::Luogo l;
        const bool ok = pg::Risolvi(c.testo, base, c.dati, c.precedente, l);
        EXPECT_EQ(ok ? l.giornale.string() : std::string(), c.giornale) << c.nome;
    }
}

TEST_F(Radici, AJournalThatCannotBeReadIsToldOnceKeptAsideAndWorkGoesOnWithNothingApplied) {
    const long k = PuntoAMeta();
    ASSERT_GT(k, 0);
    using Danno = void (*)(const fs::path& giornale);
    struct Caso {
        const char* nome;
        Danno danno;
        bool segniPersi;
        bool aParte;  // the journal is there to be kept aside
        bool nomi;    // the archives can be named
    };
    auto sovrascrivi = [](const fs::path& p, long posto, const std::string& b) {
        std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(posto);
        f.write(b.data(), static_cast<std::streamsize>(b.size()));
    };
    static auto azzera = +[](const fs::path& p) {
        std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
        const std::string z(1024, '\0');
        f.write(z.data(), static_cast<std::streamsize>(z.size()));
    };
    static auto casuale = +[](const fs::path& p) {
        std::mt19937 caso(5u);
        std::string b(1024, '\0');
        for (char& c : b) c = static_cast<char>(caso());
        std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
        f.write(b.data(), static_cast<std::streamsize>(b.size()));
    };
    static auto tronca = +[](const fs::path& p) { fs::resize_file(p, 100); };
    static auto corpo = +[](const fs::path& p) {
        // The body's last byte: a record image of the last archive, which must never be applied.
        const auto n = static_cast<long>(fs::file_size(p));
        std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
        f.seekg(n - 1);
        char c = 0;
        f.read(&c, 1);
        c = static_cast<char>(c ^ 0x5A);
        f.seekp(n - 1);
        f.write(&c, 1);
    };
    static auto cancella = +[](const fs::path& p) { fs::remove(p); };
    static auto cartella = +[](const fs::path& p) { fs::remove_all(p.parent_path()); };
    (void)sovrascrivi;
    const Caso casi[] = {
        {"intestazione azzerata", azzera, false, true, true},
        {"intestazione azzerata, segni persi", azzera, true, true, true},
        {"intestazione casuale", casuale, false, true, true},
        {"intestazione casuale, segni persi", casuale, true, true, true},
        {"troncato", tronca, false, true, true},
        {"corpo alterato", corpo, false, true, true},
        {"corpo alterato, segni persi", corpo, true, true, true},
        {"giornale cancellato", cancella, false, false, true},
        {"cartella dei giornali cancellata", cartella, false, false, true},
    };
    int i = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        g_avvisi.clear();
        const fs::path r = radice_ / ("danno-" + std::to_string(i++));
        AMeta(r, k);
        const fs::path giornale = r / ".lotti" / "giornale-01";
        if (c.segniPersi) CancellaSegni(r);
        c.danno(giornale);
        const Fotografia v = Fotografa();
        EXPECT_TRUE(NienteDiEstraneo(v));
        EXPECT_EQ(v[0], dopo_[0]);  // the half stays as it was: nothing completes it from a journal not read
        ASSERT_EQ(g_avvisi.size(), 1u);
        const std::string& t = g_avvisi.front().testo;
        EXPECT_NE(t.find(giornale.string()), std::string::npos) << t;
        EXPECT_NE(t.find("potrebbe essere incompleta"), std::string::npos) << t;
        if (c.nomi) {
            for (const char* a : {"diz4/lotto_a", "base/lotto_b", "diz4/lotto_c"})
                EXPECT_NE(t.find((r / a).string()), std::string::npos) << a << "\n" << t;
        }
        std::vector<fs::path> daParte;
        std::error_code ec;
        for (fs::directory_iterator it(r / ".lotti" / "danneggiati", ec), fine; !ec && it != fine; it.increment(ec))
            daParte.push_back(it->path());
        EXPECT_EQ(daParte.size(), c.aParte ? 1u : 0u);
        if (c.aParte && !daParte.empty()) {
            EXPECT_NE(t.find(daParte.front().string()), std::string::npos) << t;
        }
        EXPECT_EQ(guasti::SegniPendenti(r), 0);
        // Work goes on: every archive is written, and a new batch over them commits whole.
        for (int a = 0; a < 3; ++a) {
            const int h = isamoo(kArchivi[a], "u", "m");
            EXPECT_EQ(isamwa(h, Rec("DOPO", a).c_str()), 0) << a << " " << get_iserrno();
            isamcl(h);
        }
        isam::InizioLottoComune();
        EXPECT_EQ(ScriviLotto(2), 0);
        EXPECT_EQ(isam::ConfermaLottoComune(), 0) << get_iserrno();
        // Told once: the next look at the root finds nothing more to tell.
        Lascia(r);
        Fotografa();
        EXPECT_EQ(g_avvisi.size(), 1u);
        Lascia(r);
    }
}

TEST_F(Radici, ARootThatCannotBeWrittenAnswersAnErrorForABatchItCannotSettleNeverTheHalf) {
    const long k = PuntoAMeta();
    ASSERT_GT(k, 0);
    // The archives of a batch killed half committed keep their logs and shared memory beside them:
    // a root made read-only then still opens and reads.
    for (bool segniPersi : {false, true}) {
        SCOPED_TRACE(segniPersi ? "segni persi" : "con i segni");
        const fs::path r = radice_ / (segniPersi ? "sola-p" : "sola");
        AMeta(r, k);
        if (segniPersi) CancellaSegni(r);
        AltroProcesso f("sola-lettura", r, "FiglioLotti.Esegui");
        const std::string atteso = "lettura " + std::to_string(isam::LottoNonConcluso) + " 1";
        for (int a = 0; a < 3; ++a) {
            const std::string riga = f.Riga();
            if (riga == "salta") GTEST_SKIP() << "nessuno spazio dei montaggi per rendere la radice di sola lettura";
            EXPECT_EQ(riga, atteso) << kArchivi[a];
        }
        // Where it can be written again, the root settles it.
        suite::ImpostaRadiceDati(r);
        EXPECT_EQ(Fotografa(), dopo_);
        Lascia(r);
    }
    EXPECT_STREQ(isam::DescrizioneErrore(isam::LottoNonConcluso),
                 "L'archivio ha una registrazione rimasta a metà che ora non si può completare (cartella dei dati in "
                 "sola lettura): riaprire la cartella dei dati dove si può scrivere");
}

// A commit that the disk refused is reported failed to its caller (the import says "non
// registrata"): it is undone wherever it was committed, also when the disk stays so full that not
// even the journal can say so, and never completed later.
TEST_F(Radici, ACommitReportedFailedOnADiskThatStaysFullIsUndoneNotCompletedLater) {
    int falliti = 0;
    bool riuscito = false;
    for (long k = 1; !riuscito && k < 200; ++k) {
        Copia(radice_ / "tutto-pieno" / std::to_string(k));
        isam::InizioLottoComune();
        ASSERT_EQ(ScriviLotto(1), 0);
        guasti::Imposta(guasti::Modo::TuttoPieno, k);
        const int esito = isam::ConfermaLottoComune();
        riuscito = !guasti::Scattato();
        guasti::Togli();
        if (esito != 0) {
            ++falliti;
            // The same process goes on with another batch, then another process opens the root.
            isam::InizioLottoComune();
            EXPECT_EQ(ScriviLotto(2), 0);
            EXPECT_EQ(isam::ConfermaLottoComune(), 0) << get_iserrno();
            const Fotografia f = Fotografa();
            for (const auto& archivio : f)
                for (const auto& rec : archivio)
                    EXPECT_NE(rec.substr(0, 19), Rec("LOTTO", 1).substr(0, 19)) << "scrittura " << k;
            // The record batch 1 deleted is back.
            EXPECT_NE(std::find(f[1].begin(), f[1].end(), Rec("FISSO", 3)), f[1].end()) << "scrittura " << k;
        } else {
            EXPECT_EQ(Fotografa(), dopo_) << k;
        }
        Lascia(suite::RadiceDati());
    }
    EXPECT_GT(falliti, 0);
    EXPECT_TRUE(riuscito);
}

// A batch whose commit the disk refused, and its undo too, is settled before the journal takes
// the process's next batch, even one over other archives: the journal's word on the batch in
// doubt is never written over before its archives are put back.
TEST_F(Radici, ABatchLeftInDoubtIsSettledBeforeTheNextBatchOverOtherArchives) {
    const char* const altri[] = {"/usr/diz4/altro_x", "/usr/base/altro_y"};
    int falliti = 0;
    bool riuscito = false;
    for (long k = 1; !riuscito && k < 200; ++k) {
        Copia(radice_ / "altri" / std::to_string(k));
        for (const char* n : altri) ASSERT_EQ(ais_build(n, DefinizioneProva()), 0) << get_iserrno();
        isam::InizioLottoComune();
        ASSERT_EQ(ScriviLotto(1), 0);
        guasti::Imposta(guasti::Modo::TuttoPieno, k);
        const int esito = isam::ConfermaLottoComune();
        riuscito = !guasti::Scattato();
        guasti::Togli();
        if (esito != 0) {
            ++falliti;
            isam::InizioLottoComune();
            for (const char* n : altri) {
                const int h = isamoo(n, "u", "m");
                EXPECT_EQ(isamwa(h, Rec("ALTRO", 1).c_str()), 0) << get_iserrno();
                isamcl(h);
            }
            EXPECT_EQ(isam::ConfermaLottoComune(), 0) << get_iserrno();
            EXPECT_EQ(Fotografa(), prima_) << "scrittura " << k;
        } else {
            EXPECT_EQ(Fotografa(), dopo_) << k;
        }
        Lascia(suite::RadiceDati());
    }
    EXPECT_GT(falliti, 0);
    EXPECT_TRUE(riuscito);
}

// A writer that meets another process's batch while it commits waits for it as long as isam.h
// promises (not the few dozen milliseconds a count of turns gave), then writes.
TEST_F(Radici, AWriterWaitsForABatchBeingCommittedByAnotherProcessThenWrites) {
    const long k = PuntoAMeta();
    ASSERT_GT(k, 0);
    Copia(radice_ / "attesa");
    AltroProcesso f("ferma " + std::to_string(k), suite::RadiceDati(), "FiglioLotti.Esegui");
    ASSERT_EQ(f.Riga(), "fermo");
    // The first archive is committed and free; its mark stands while the batch is committed.
    int scritto = -2, errore = 0;
    std::thread scrittore([&] {
        const int h = isamoo(kArchivi[0], "u", "m");
        scritto = isamwa(h, Rec("ALTRO", 1).c_str());
        errore = get_iserrno();
        isamcl(h);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_EQ(scritto, -2) << "il processo che scrive ha smesso di attendere: " << errore;
    f.Uccidi();
    scrittore.join();
    EXPECT_EQ(scritto, 0) << errore;
    Fotografia v = Fotografa();
    auto& a = v[0];
    a.erase(std::remove(a.begin(), a.end(), Rec("ALTRO", 1)), a.end());
    EXPECT_EQ(v, dopo_);
}

}  // namespace

namespace {

using DiscoPieno = RadiceTemporanea;

// On a full disk an archive that no connection has open cannot be opened (its shared-memory file
// cannot be made), and a write cannot grow the log: both say that the disk is full, not that the
// archive is damaged. Once there is room again, both work.
TEST_F(DiscoPieno, OpensAndWritesThatTheDiskRefusesSayTheDiskIsFull) {
    int h = Nuovo("/usr/diz4/pieno");
    ASSERT_EQ(isamwa(h, Rec("AAA", 1).c_str()), 0);
    isamcl(h);
    isam::RilasciaFile(radice_ / "diz4");
    guasti::Imposta(guasti::Modo::Pieno, 1);
    EXPECT_LT(isamoo("/usr/diz4/pieno", "r", "m"), 0);
    EXPECT_EQ(get_iserrno(), isam::DiscoPieno);
    guasti::Togli();
    h = isamoo("/usr/diz4/pieno", "u", "m");
    ASSERT_GE(h, 1) << get_iserrno();
    guasti::Imposta(guasti::Modo::Pieno, 1);
    std::string b = Rec("AAA", 1);
    EXPECT_EQ(isamrk(h, b.data(), 0), 0);  // what is open reads on
    EXPECT_EQ(isamwa(h, Rec("AAA", 2).c_str()), -1);
    EXPECT_EQ(get_iserrno(), isam::DiscoPieno);
    ASSERT_EQ(isam::InizioLotto(h), 0);
    ASSERT_EQ(isamwa(h, Rec("AAA", 3).c_str()), 0);
    EXPECT_EQ(isam::ConfermaLotto(h), -1);
    EXPECT_EQ(get_iserrno(), isam::DiscoPieno);
    guasti::Togli();
    EXPECT_EQ(isamwa(h, Rec("AAA", 2).c_str()), 0) << get_iserrno();
    b = Rec("AAA", 3);
    EXPECT_EQ(isamrk(h, b.data(), 0), -1);  // the failed batch left nothing
    isamcl(h);
}

}  // namespace
