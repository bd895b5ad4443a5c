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
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "figlio.h"
#include "guasti_disco.h"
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

// Sets every mark of the shared pages back to none, as a machine that stopped leaves them.
void CancellaSegni(const fs::path& radice) {
    for (const auto& e : fs::recursive_directory_iterator(radice)) {
        if (e.path().extension() != ".lck") continue;
        std::fstream f(e.path(), std::ios::in | std::ios::out | std::ios::binary);
        const char zero[8] = {};
        f.seekp(8);
        f.write(zero, sizeof zero);
    }
}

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
