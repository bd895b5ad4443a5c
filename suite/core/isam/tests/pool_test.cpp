// The pool of idle connections: a closed archive's connection is taken up again by the next
// open of the same file, never that of a file another process put in its place; an idle
// connection keeps nothing that another process could wait for; the pool is bounded, lets go of
// a file when asked and closes at the end of the process. The second process is this program
// run again with only FiglioPool.Esegui (figlio.h).
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "figlio.h"
#include "isam/pagina.h"
#include "isam_fixture.h"

namespace fs = std::filesystem;

namespace {

const char* kNome = "/usr/diz4/qp";

// The archive's database file, as the library names it.
std::string FileDi(const char* nome) {
    char p[4096];
    if (RED_NomeArcAdeg(nome, p, sizeof p) != 0) return "";
    return std::string(p) + ".db";
}

// The free text of a test record, without its trailing blanks.
std::string Libero(const std::string& r) {
    std::string t = r.substr(38, 26);
    t.erase(t.find_last_not_of(' ') + 1);
    return t;
}

// Each record of the archive in key order, as its number and free text.
std::vector<std::string> Descrizioni(int h) {
    std::vector<std::string> visti;
    std::string b(kLun, ' ');
    for (int rc = isamrf(h, b.data(), 0); rc == 0; rc = isamrn(h, b.data(), 0))
        visti.push_back(std::to_string(LeggiInt2(b, 17)) + " " + Libero(b));
    return visti;
}

// PRAGMA wal_checkpoint(TRUNCATE) on the file through a connection of its own: the first column
// of its answer is 1 when a reader or writer kept it from completing.
int CheckpointCompleto(const std::string& db) {
    sqlite3* c = nullptr;
    int occupato = -1;
    if (sqlite3_open_v2(db.c_str(), &c, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(c, "PRAGMA wal_checkpoint(TRUNCATE)", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            occupato = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(c);
    return occupato;
}

// The roles of the second process.
TEST(FiglioPool, Esegui) {
    const char* ruolo = std::getenv("ISAM_FIGLIO");
    if (!ruolo) GTEST_SKIP() << "solo come processo figlio";
    const int fd = std::atoi(std::getenv("ISAM_FD"));
    suite::ImpostaRadiceDati(std::getenv("ISAM_RADICE"));
    const std::string r = ruolo;
    if (r == "sostituisci") {
        // Builds a new archive aside and renames it over the old one, the way a process that
        // replaces an archive must: its own connections let go of both files first, and the old
        // file's log is emptied, so that nothing of it is read as the new file's.
        const std::string nuovo = FileDi("/usr/diz4/qpnuovo"), vecchio = FileDi(kNome);
        if (ais_build("/usr/diz4/qpnuovo", DefinizioneProva()) != 0) {
            Riferisci(fd, "creazione " + std::to_string(get_iserrno()));
            ::_exit(1);
        }
        int h = isamoo("/usr/diz4/qpnuovo", "u", "m");
        isamwa(h, Rec("AAA", 1, 'P', 0, "", "nuovo").c_str());
        isamwa(h, Rec("AAA", 2, 'P', 0, "", "nuovo").c_str());
        isamcl(h);
        const int r1 = isam::RilasciaFile(nuovo), r2 = isam::RilasciaFile(vecchio);
        const int occupato = CheckpointCompleto(vecchio);
        const int mossa = std::rename(nuovo.c_str(), vecchio.c_str());
        Riferisci(fd, std::to_string(r1) + " " + std::to_string(r2) + " " + std::to_string(occupato) +
                          " " + std::to_string(mossa));
        ::_exit(0);
    }
    int h = isamoo(kNome, "u", "m");
    if (h < 1) {
        Riferisci(fd, "apertura " + std::to_string(get_iserrno()));
        ::_exit(1);
    }
    if (r == "libero") {
        // A locked read and a rewrite of record 1, a checkpoint that must wait for no reader,
        // and a write lock on every record-lock byte of the file (the byte past them is the one
        // every connection shares while it has the file's page mapped: pagina.h).
        std::string b = Rec("AAA", 1);
        int l = isamrk(h, b.data(), 1);
        int w = isamrw(h, Rec("AAA", 1, 'P', 0, "", "dal figlio").c_str());
        isam::Sblocca(h);
        std::string db = isam::Percorso(h);
        int occupato = CheckpointCompleto(db);
        std::string lck = db.substr(0, db.size() - 3) + ".lck";
        int f = ::open(lck.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        fl.l_len = isam::pagina::kBytePresenza;
        int tutto = f >= 0 && ::fcntl(f, F_OFD_SETLK, &fl) == 0 ? 0 : errno;
        Riferisci(fd, std::to_string(l) + " " + std::to_string(w) + " " + std::to_string(occupato) + " " +
                          std::to_string(tutto));
        ::_exit(0);
    }
    if (r == "esci") {
        // Writes, closes and ends as a program ends, through exit.
        int w = isamwa(h, Rec("BBB", 1).c_str());
        isamcl(h);
        Riferisci(fd, std::to_string(w) + " " + std::to_string(isam::Connessioni().inattive));
        std::exit(0);
    }
    Riferisci(fd, "ruolo ignoto");
    ::_exit(2);
}

class Pool : public RadiceTemporanea {};

TEST_F(Pool, TheNextOpenTakesUpTheIdleConnection) {
    int h = Nuovo();
    ASSERT_EQ(isamwa(h, Rec("AAA", 1).c_str()), 0);
    const auto prima = isam::Connessioni();
    ASSERT_EQ(isamcl(h), 0);
    const auto dopo = isam::Connessioni();
    EXPECT_EQ(dopo.inattive, prima.inattive + 1);
    EXPECT_EQ(dopo.inUso, prima.inUso - 1);
    for (const char* modo : {"r", "u"}) {
        h = isamoo(kNome, modo, "m");
        ASSERT_GE(h, 1);
        EXPECT_EQ(isam::Connessioni().aperte, prima.aperte) << modo;
        std::string b = Rec("AAA", 1);
        EXPECT_EQ(isamrk(h, b.data(), 0), 0);
        isamcl(h);
    }
}

TEST_F(Pool, TheLastCloseDropsTheBatchAndTheLocks) {
    int h = Nuovo();
    ASSERT_EQ(isamwa(h, Rec("AAA", 1).c_str()), 0);
    std::string b = Rec("AAA", 1);
    ASSERT_EQ(isamrk(h, b.data(), 1), 0);
    ASSERT_EQ(isam::InizioLotto(h), 0);
    ASSERT_EQ(isamwa(h, Rec("AAA", 2).c_str()), 0);
    ASSERT_EQ(isamcl(h), 0);
    h = isamoo(kNome, "u", "m");
    ASSERT_GE(h, 1);
    b = Rec("AAA", 2);
    EXPECT_EQ(isamrk(h, b.data(), 0), -1);
    EXPECT_EQ(get_iserrno(), isam::ChiaveNonTrovata);
    EXPECT_EQ(isam::ConfermaLotto(h), -1);  // no batch is open any longer
    EXPECT_EQ(isam::InizioLotto(h), 0);
    EXPECT_EQ(isam::ConfermaLotto(h), 0);
    isamcl(h);
}

TEST_F(Pool, ThePoolIsBounded) {
    const int n = isam::MassimoConnessioniInattive + 10;
    auto nome = [](int i) { return "/usr/diz4/p" + std::to_string(i); };
    for (int i = 0; i < n; ++i) ASSERT_EQ(ais_build(nome(i).c_str(), DefinizioneProva()), 0) << i;
    auto descrittori = [] {
        int c = 0;
        for (auto& e : fs::directory_iterator("/proc/self/fd")) c += e.is_symlink() ? 1 : 0;
        return c;
    };
    int fdMassimo = 0;
    for (int i = 0; i < n; ++i) {
        int h = isamoo(nome(i).c_str(), "u", "m");
        ASSERT_GE(h, 1) << i;
        ASSERT_EQ(isamwa(h, Rec("AAA", i).c_str()), 0);
        isamcl(h);
        EXPECT_LE(isam::Connessioni().inattive, isam::MassimoConnessioniInattive);
        if (i == isam::MassimoConnessioniInattive) fdMassimo = descrittori();
    }
    EXPECT_EQ(isam::Connessioni().inattive, isam::MassimoConnessioniInattive);
    EXPECT_EQ(descrittori(), fdMassimo);  // a full pool holds no more files
    // The newest connections stayed, the oldest went.
    const uint64_t aperte = isam::Connessioni().aperte;
    int h = isamoo(nome(n - 1).c_str(), "r", "m");
    isamcl(h);
    EXPECT_EQ(isam::Connessioni().aperte, aperte);
    h = isamoo(nome(0).c_str(), "r", "m");
    std::string b = Rec("AAA", 0);
    EXPECT_EQ(isamrk(h, b.data(), 0), 0);
    isamcl(h);
    EXPECT_EQ(isam::Connessioni().aperte, aperte + 1);
    EXPECT_EQ(isam::Connessioni().inattive, isam::MassimoConnessioniInattive);
}

TEST_F(Pool, RilasciaFileLetsGoOfTheFileBeforeItIsDeleted) {
    int h = Nuovo();
    ASSERT_EQ(isamwa(h, Rec("AAA", 1, 'P', 0, "", "vecchio").c_str()), 0);
    const std::string db = isam::Percorso(h);
    // While a handle has it open, the file is not let go.
    EXPECT_EQ(isam::RilasciaFile(db), -1);
    EXPECT_EQ(get_iserrno(), isam::RecordBloccato);
    std::string b = Rec("AAA", 1);
    EXPECT_EQ(isamrk(h, b.data(), 0), 0);
    isamcl(h);
    EXPECT_TRUE(fs::exists(db + "-wal"));  // the idle connection keeps the log
    const int inattive = isam::Connessioni().inattive;
    // The path without extension, the file and the folder all name it.
    for (const fs::path& p : {fs::path(db.substr(0, db.size() - 3)), fs::path(db), radice_}) {
        h = isamoo(kNome, "r", "m");
        isamcl(h);
        EXPECT_EQ(isam::RilasciaFile(p), 0) << p;
        EXPECT_EQ(isam::Connessioni().inattive, inattive - 1) << p;
        // The last close checkpointed the log and removed it.
        EXPECT_FALSE(fs::exists(db + "-wal")) << p;
        EXPECT_FALSE(fs::exists(db + "-shm")) << p;
    }
    // Deleted and made again under the same name: the new archive is empty.
    ASSERT_TRUE(fs::remove(db));
    ASSERT_EQ(ais_build(kNome, DefinizioneProva()), 0);
    h = isamoo(kNome, "r", "m");
    EXPECT_EQ(isamrf(h, b.data(), 0), -1);
    EXPECT_EQ(get_iserrno(), isam::FineArchivio);
    isamcl(h);
    EXPECT_EQ(isam::RilasciaFile(""), -1);
}

TEST_F(Pool, AHandleKeptForTheBatchOfReadsClosesAtItsEndAndBeforeAFileIsLetGo) {
    int h = Nuovo();
    ASSERT_EQ(isamwa(h, Rec("AAA", 1).c_str()), 0);
    const std::string db = isam::Percorso(h);
    // Outside a batch nothing is kept: the holder closes its handle.
    EXPECT_EQ(isam::NumeroLottoLetture(), 0u);
    EXPECT_FALSE(isam::TieniNelLottoLetture(h));
    EXPECT_TRUE(isam::Aperto(h));
    isamcl(h);
    EXPECT_FALSE(isam::TieniNelLottoLetture(h));  // nor a handle that is not open
    for (bool rilascia : {false, true}) {
        SCOPED_TRACE(rilascia ? "RilasciaFile" : "fine del lotto");
        int kept = -1;
        {
            isam::LottoLetture lotto;
            const uint64_t vista = isam::NumeroLottoLetture();
            EXPECT_NE(vista, 0u);
            kept = isamoo(kNome, "r", "m");
            ASSERT_GE(kept, 1);
            ASSERT_TRUE(isam::TieniNelLottoLetture(kept));
            EXPECT_TRUE(isam::TieniNelLottoLetture(kept));  // handed twice, kept once
            {
                isam::Letture letture;
                std::string b = Rec("AAA", 1);
                EXPECT_EQ(isamrk(kept, b.data(), 0), 0);
            }
            EXPECT_TRUE(isam::Aperto(kept));
            EXPECT_EQ(isam::NumeroLottoLetture(), vista);
            if (rilascia) {
                // Letting go of the file closes the kept handle first, and the view changes.
                EXPECT_EQ(isam::RilasciaFile(db), 0);
                EXPECT_FALSE(isam::Aperto(kept));
                EXPECT_NE(isam::NumeroLottoLetture(), vista);
            }
            // A handle its holder closed itself is left alone by the batch.
            int propria = isamoo(kNome, "r", "m");
            ASSERT_TRUE(isam::TieniNelLottoLetture(propria));
            EXPECT_EQ(isamcl(propria), 0);
        }
        EXPECT_FALSE(isam::Aperto(kept));
        EXPECT_EQ(isam::NumeroLottoLetture(), 0u);
        EXPECT_EQ(isam::RilasciaFile(db), 0);
    }
}

using DueProcessiPool = Pool;

TEST_F(DueProcessiPool, AFileReplacedByAnotherProcessIsOpenedAfresh) {
    int h = Nuovo();
    ASSERT_EQ(isamwa(h, Rec("AAA", 1, 'P', 0, "", "vecchio").c_str()), 0);
    ASSERT_EQ(isamwa(h, Rec("AAA", 3, 'P', 0, "", "vecchio").c_str()), 0);
    isamcl(h);
    const auto prima = isam::Connessioni();
    {
        AltroProcesso f("sostituisci", radice_, "FiglioPool.Esegui");
        ASSERT_GT(f.pid, 0);
        // Both releases done, the checkpoint complete (no reader of this process in the way),
        // the rename done.
        EXPECT_EQ(f.Riga(), "0 0 0 0");
        f.Attendi();
    }
    EXPECT_EQ(isam::Connessioni().inattive, prima.inattive);  // still idle here
    h = isamoo(kNome, "u", "m");
    ASSERT_GE(h, 1) << get_iserrno();
    EXPECT_EQ(isam::Connessioni().aperte, prima.aperte + 1);
    EXPECT_EQ(isam::Connessioni().inattive, prima.inattive - 1);
    EXPECT_EQ(Descrizioni(h), (std::vector<std::string>{"1 nuovo", "2 nuovo"}));
    // The new file takes writes, and keeps them.
    ASSERT_EQ(isamwa(h, Rec("AAA", 4).c_str()), 0);
    isamcl(h);
    ASSERT_EQ(isam::RilasciaFile(FileDi(kNome)), 0);
    h = isamoo(kNome, "r", "m");
    std::string b = Rec("AAA", 4);
    EXPECT_EQ(isamrk(h, b.data(), 0), 0);
    isamcl(h);
}

// The declarations of a run each take a common batch, and the archives they open wait in the pool
// between them: a file replaced, removed or left without its folder by another process after one
// batch is seen as it now stands by the next batch's first open, not through the idle connection;
// a file and folder laid again after a batch that missed them are found by the next one.
TEST_F(DueProcessiPool, BetweenTwoCommonBatchesAFileChangedByAnotherProcessIsSeenAsItNowStands) {
    // What another hand lays where the file or its folder went: a copy of an archive made and
    // closed elsewhere.
    std::string modello;
    {
        int h = Nuovo("/usr/diz4/qpmodello");
        ASSERT_EQ(isamwa(h, Rec("AAA", 1, 'P', 0, "", "modello").c_str()), 0);
        isamcl(h);
        const std::string m = FileDi("/usr/diz4/qpmodello");
        ASSERT_EQ(isam::RilasciaFile(m), 0);
        std::ifstream in(m, std::ios::binary);
        modello.assign(std::istreambuf_iterator<char>(in), {});
        ASSERT_FALSE(modello.empty());
        in.close();
        ASSERT_TRUE(fs::remove(m));
    }
    enum class Cambio { Sostituito, Rimosso, SenzaCartella };
    for (const Cambio cambio : {Cambio::Sostituito, Cambio::Rimosso, Cambio::SenzaCartella}) {
        SCOPED_TRACE(static_cast<int>(cambio));
        isamcl(Nuovo());
        ASSERT_EQ(isam::InizioLottoComune(), 0);
        int h = isamoo(kNome, "u", "m");
        ASSERT_GE(h, 1) << get_iserrno();
        ASSERT_EQ(isamwa(h, Rec("AAA", 1, 'P', 0, "", "vecchio").c_str()), 0);
        isamcl(h);
        ASSERT_EQ(isam::ConfermaLottoComune(), 0);
        const auto prima = isam::Connessioni();
        const std::string db = FileDi(kNome);
        if (cambio == Cambio::Sostituito) {
            AltroProcesso f("sostituisci", radice_, "FiglioPool.Esegui");
            ASSERT_GT(f.pid, 0);
            EXPECT_EQ(f.Riga(), "0 0 0 0");
            f.Attendi();
        } else if (cambio == Cambio::Rimosso) {
            for (const char* coda : {"", "-wal", "-shm"}) fs::remove(db + coda);
            ASSERT_FALSE(fs::exists(db));
        } else {
            ASSERT_GT(fs::remove_all(fs::path(db).parent_path()), 0u);
        }
        EXPECT_EQ(isam::Connessioni().inattive, prima.inattive);  // the pool does not know yet
        ASSERT_EQ(isam::InizioLottoComune(), 0);
        h = isamoo(kNome, "u", "m");
        if (cambio != Cambio::Sostituito) {
            EXPECT_LT(h, 0);
            EXPECT_EQ(get_iserrno(), isam::ArchivioMancante);
            ASSERT_EQ(isam::AnnullaLottoComune(), 0);
            // laid again, folder and all, before the batch after
            fs::create_directories(fs::path(db).parent_path());
            std::ofstream(db, std::ios::binary) << modello;
            ASSERT_EQ(isam::InizioLottoComune(), 0);
            h = isamoo(kNome, "r", "m");
            ASSERT_GE(h, 1) << get_iserrno();
            EXPECT_EQ(Descrizioni(h), (std::vector<std::string>{"1 modello"}));
            isamcl(h);
            ASSERT_EQ(isam::AnnullaLottoComune(), 0);
            ASSERT_EQ(isam::RilasciaFile(db), 0);
            ASSERT_TRUE(fs::remove(db));
            continue;
        }
        ASSERT_GE(h, 1) << get_iserrno();
        EXPECT_EQ(Descrizioni(h), (std::vector<std::string>{"1 nuovo", "2 nuovo"}));
        ASSERT_EQ(isamwa(h, Rec("AAA", 3, 'P', 0, "", "scritto").c_str()), 0);
        isamcl(h);
        ASSERT_EQ(isam::ConfermaLottoComune(), 0);
        ASSERT_EQ(isam::RilasciaFile(db), 0);
        h = isamoo(kNome, "r", "m");
        std::string b = Rec("AAA", 3);
        EXPECT_EQ(isamrk(h, b.data(), 0), 0);
        EXPECT_EQ(Libero(b), "scritto");
        isamcl(h);
        ASSERT_EQ(isam::RilasciaFile(db), 0);
        ASSERT_TRUE(fs::remove(db));
    }
}

// Within a batch of groups of reads an open for reading takes up the connection it has, but one
// for writing looks at the path: a file replaced by another process meanwhile takes the writes,
// and the reads from the next batch on. A batch that pauses between two groups (a message waiting
// for its user) does not hold back the replacing process's checkpoint.
TEST_F(DueProcessiPool, InABatchOfReadsAFileReplacedByAnotherProcessTakesTheWritesAndThenTheReads) {
    int h = Nuovo();
    ASSERT_EQ(isamwa(h, Rec("AAA", 1, 'P', 0, "", "vecchio").c_str()), 0);
    isamcl(h);
    {
        isam::LottoLetture lotto;
        {
            isam::Letture gruppo;
            h = isamoo(kNome, "r", "m");
            ASSERT_GE(h, 1);
            EXPECT_EQ(Descrizioni(h), (std::vector<std::string>{"1 vecchio"}));
            isamcl(h);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        {
            AltroProcesso f("sostituisci", radice_, "FiglioPool.Esegui");
            ASSERT_GT(f.pid, 0);
            EXPECT_EQ(f.Riga(), "0 0 0 0");
            f.Attendi();
        }
        isam::Letture gruppo;
        h = isamoo(kNome, "u", "m");
        ASSERT_GE(h, 1) << get_iserrno();
        EXPECT_EQ(Descrizioni(h), (std::vector<std::string>{"1 nuovo", "2 nuovo"}));
        ASSERT_EQ(isamwa(h, Rec("AAA", 3, 'P', 0, "", "scritto").c_str()), 0);
        isamcl(h);
    }
    h = isamoo(kNome, "r", "m");
    ASSERT_GE(h, 1);
    EXPECT_EQ(Descrizioni(h), (std::vector<std::string>{"1 nuovo", "2 nuovo", "3 scritto"}));
    isamcl(h);
}

TEST_F(DueProcessiPool, AnIdleConnectionHoldsNoLockAndNoTransaction) {
    int h = Nuovo();
    ASSERT_EQ(isamwa(h, Rec("AAA", 1).c_str()), 0);
    // The handle locked the record and read inside a batch before its close.
    std::string b = Rec("AAA", 1);
    ASSERT_EQ(isamrk(h, b.data(), 1), 0);
    ASSERT_EQ(isam::InizioLotto(h), 0);
    ASSERT_EQ(isamrf(h, b.data(), 0), 0);
    isamcl(h);
    ASSERT_EQ(isam::Connessioni().inattive, 1);
    {
        AltroProcesso f("libero", radice_, "FiglioPool.Esegui");
        ASSERT_GT(f.pid, 0);
        EXPECT_EQ(f.Riga(), "0 0 0 0");
        f.Attendi();
    }
    // Taken up again, the connection sees the other process's write.
    h = isamoo(kNome, "r", "m");
    b = Rec("AAA", 1);
    ASSERT_EQ(isamrk(h, b.data(), 0), 0);
    EXPECT_EQ(Libero(b), "dal figlio");
    isamcl(h);
}

TEST_F(DueProcessiPool, AtTheEndOfAProcessThePoolClosesItsConnections) {
    int h = Nuovo();
    isamcl(h);
    const std::string db = FileDi(kNome);
    ASSERT_EQ(isam::RilasciaFile(db), 0);
    ASSERT_FALSE(fs::exists(db + "-wal"));
    {
        AltroProcesso f("esci", radice_, "FiglioPool.Esegui");
        ASSERT_GT(f.pid, 0);
        EXPECT_EQ(f.Riga(), "0 1");  // written, and the connection idle when exit began
        int st = f.Attendi();
        EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0);
    }
    // Its exit closed the last connection: the log was checkpointed and removed.
    EXPECT_FALSE(fs::exists(db + "-wal"));
    h = isamoo(kNome, "r", "m");
    std::string b = Rec("BBB", 1);
    EXPECT_EQ(isamrk(h, b.data(), 0), 0);
    isamcl(h);
}

}  // namespace
