// Two processes on one archive. The child is this test program run again with only the test
// FiglioIsam.Esegui, which does what ISAM_FIGLIO says and reports through the descriptor
// ISAM_FD; in an ordinary run that test has nothing to do and is skipped.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "isam_fixture.h"
#include "base/tests/processo_figlio.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

void Riferisci(int fd, const std::string& riga) {
    std::string r = riga + "\n";
    ssize_t n = ::write(fd, r.data(), r.size());
    (void)n;
}

[[noreturn]] void Aspetta() {
    for (;;) ::pause();
}

TEST(FiglioIsam, Esegui) {
    const char* ruolo = std::getenv("ISAM_FIGLIO");
    if (!ruolo) GTEST_SKIP() << "solo come processo figlio";
    const int fd = std::atoi(std::getenv("ISAM_FD"));
    suite::ImpostaRadiceDati(std::getenv("ISAM_RADICE"));
    const std::string r = ruolo;
    int h = isamoo("/usr/diz4/qp", "u", "m");
    if (h < 1) {
        Riferisci(fd, "apertura " + std::to_string(get_iserrno()));
        ::_exit(1);
    }
    if (r == "prova") {
        // Tries the locked read and a rewrite of record 1, and reports both results.
        std::string b = Rec("AAA", 1);
        int l = isamrk(h, b.data(), 1);
        int el = get_iserrno();
        int w = isamrw(h, Rec("AAA", 1, 'P', 0, "", "dal figlio").c_str());
        int ew = get_iserrno();
        Riferisci(fd, std::to_string(l) + " " + std::to_string(el) + " " + std::to_string(w) +
                          " " + std::to_string(ew));
        ::_exit(0);
    }
    if (r == "aggiungi") {
        Riferisci(fd, std::to_string(isamwa(h, Rec("CCC", 1).c_str())));
        ::_exit(0);
    }
    if (r == "blocca") {
        std::string b = Rec("AAA", 1);
        Riferisci(fd, std::to_string(isamrk(h, b.data(), 1)));
        Aspetta();
    }
    if (r == "scrivi") {
        // Writes records one by one, telling each success, until it is killed.
        for (int n = 1; n <= 30000; ++n) {
            if (isamwa(h, Rec("KKK", n % 30000 - 15000, 'P', 0, "", "dato " + std::to_string(n)).c_str()) != 0) {
                Riferisci(fd, "errore " + std::to_string(get_iserrno()));
                Aspetta();
            }
            Riferisci(fd, std::to_string(n));
        }
        Aspetta();
    }
    Riferisci(fd, "ruolo ignoto");
    ::_exit(2);
}

// A running child with the read end of its report pipe.
struct Figlio : ProcessoFiglio {
    Figlio(const std::string& ruolo, const fs::path& radice)
        : ProcessoFiglio("FiglioIsam.Esegui",
                         {"ISAM_FIGLIO=" + ruolo, "ISAM_FD=" + std::to_string(DescrittoreRapporto),
                          "ISAM_RADICE=" + radice.string()}) {}
};

using DueProcessi = RadiceTemporanea;

TEST_F(DueProcessi, LockedRecordIsRefusedToTheOtherUntilTheHandleCloses) {
    int h = Nuovo();
    ASSERT_EQ(isamwa(h, Rec("AAA", 1).c_str()), 0);
    std::string b = Rec("AAA", 1);
    ASSERT_EQ(isamrk(h, b.data(), 1), 0);
    {
        Figlio f("prova", radice_);
        ASSERT_GT(f.pid, 0);
        // Neither the locked read nor the rewrite gets through.
        EXPECT_EQ(f.Riga(), "-1 107 -1 107");
        f.Attendi();
    }
    // Another handle of this process closing does not release the lock of the first.
    int h2 = isamoo("/usr/diz4/qp", "r", "m");
    isamcl(h2);
    {
        Figlio f("prova", radice_);
        EXPECT_EQ(f.Riga(), "-1 107 -1 107");
        f.Attendi();
    }
    isamcl(h);
    {
        Figlio f("prova", radice_);
        EXPECT_EQ(f.Riga(), "0 0 0 0");
        f.Attendi();
    }
    h = isamoo("/usr/diz4/qp", "r", "m");
    b = Rec("AAA", 1);
    ASSERT_EQ(isamrk(h, b.data(), 0), 0);
    EXPECT_EQ(b.substr(38, 10), "dal figlio");
    isamcl(h);
}

// A group of reads reads one moment of the archive: a rewrite by another process made meanwhile
// is found from the end of the group on, also through a handle opened after the last one closed;
// a locked read and a read after a write of this process read the record as it stands; the
// archive can still be let go while the group is open.
TEST_F(DueProcessi, AGroupOfReadsReadsOneMomentButLocksAndOwnWritesReadTheRecordAsItStands) {
    int h = Nuovo();
    ASSERT_EQ(isamwa(h, Rec("AAA", 1).c_str()), 0);
    ASSERT_EQ(isamwa(h, Rec("BBB", 1).c_str()), 0);
    auto descrizione = [](int handle, const char* cf) {
        std::string b = Rec(cf, 1);
        return isamrk(handle, b.data(), 0) == 0 ? b.substr(38, 10) : "<" + std::to_string(get_iserrno()) + ">";
    };
    const std::string prima = descrizione(h, "AAA");
    EXPECT_EQ(isam::VistaLetture(h), 0u);
    {
        isam::Letture gruppo;
        EXPECT_EQ(isam::VistaLetture(h), 0u);  // nothing read in the group yet
        EXPECT_EQ(descrizione(h, "AAA"), prima);
        const uint64_t vista = isam::VistaLetture(h);
        EXPECT_NE(vista, 0u);
        {
            Figlio f("prova", radice_);
            EXPECT_EQ(f.Riga(), "0 0 0 0");
            f.Attendi();
        }
        EXPECT_EQ(descrizione(h, "AAA"), prima);
        isamcl(h);
        h = isamoo("/usr/diz4/qp", "u", "m");
        ASSERT_GT(h, 0);
        EXPECT_EQ(descrizione(h, "AAA"), prima);
        EXPECT_EQ(isam::VistaLetture(h), vista);  // the same moment, through the new handle
        std::string b = Rec("AAA", 1);
        ASSERT_EQ(isamrk(h, b.data(), 1), 0);
        EXPECT_EQ(b.substr(38, 10), "dal figlio");
        EXPECT_EQ(isam::VistaLetture(h), 0u);  // the locked read ended it
        ASSERT_EQ(isam::Sblocca(h), 0);
        EXPECT_EQ(descrizione(h, "AAA"), "dal figlio");
        const uint64_t dopoBlocco = isam::VistaLetture(h);
        EXPECT_NE(dopoBlocco, 0u);
        EXPECT_NE(dopoBlocco, vista);
        ASSERT_EQ(isamrw(h, Rec("BBB", 1, 'P', 0, "", "da questo").c_str()), 0);
        EXPECT_EQ(isam::VistaLetture(h), 0u);  // so did the write
        EXPECT_EQ(descrizione(h, "BBB"), "da questo ");
        EXPECT_NE(isam::VistaLetture(h), dopoBlocco);
        EXPECT_EQ(descrizione(h, "AAA"), "dal figlio");
        isamcl(h);
        EXPECT_EQ(isam::RilasciaFile(radice_), 0);
        h = isamoo("/usr/diz4/qp", "r", "m");
        ASSERT_GT(h, 0);
        EXPECT_EQ(descrizione(h, "BBB"), "da questo ");
    }
    EXPECT_EQ(descrizione(h, "AAA"), "dal figlio");
    EXPECT_EQ(isam::VistaLetture(h), 0u);
    isamcl(h);
}

// An archive that knows it holds nothing under a beginning of its keys answers so only while
// nothing changed it since it looked: after a record added by another process, by this process
// through another handle, or in the same group of reads, and around a batch that is dropped, the
// records are asked again and the new one is found.
TEST_F(DueProcessi, WhatAnArchiveKnowsItLacksHoldsOnlyUntilItChanges) {
    int h = Nuovo();
    ASSERT_EQ(isamwa(h, Rec("AAA", 1).c_str()), 0);
    ASSERT_EQ(isamwa(h, Rec("BBB", 1).c_str()), 0);
    const std::string aaa = Rec("AAA", 1).substr(0, 17), ccc = Rec("CCC", 1).substr(0, 17);
    // Group after group, as declarants are opened one after the other.
    auto saChePrivo = [&](const std::string& inizio) {
        for (int i = 0; i < 200; ++i) {
            isam::Letture gruppo;
            if (!isam::ForseHaRecord(h, inizio)) return true;
        }
        return false;
    };
    auto trova = [&](const char* cf) {
        std::string b = Rec(cf, 1);
        return isamrk(h, b.data(), 0) == 0;
    };
    struct Caso {
        const char* nome;
        std::function<void()> aggiunge;  // adds CCC's record, outside a group
    };
    const Caso casi[] = {
        {"another process",
         [&] {
             Figlio f("aggiungi", radice_);
             EXPECT_EQ(f.Riga(), "0");
             f.Attendi();
         }},
        {"another handle of this process",
         [&] {
             int h2 = isamoo("/usr/diz4/qp", "u", "m");
             ASSERT_GT(h2, 0);
             EXPECT_EQ(isamwa(h2, Rec("CCC", 1).c_str()), 0);
             isamcl(h2);
         }},
        {"another connection of this process",
         [&] {
             // A program of its own on the file: AAA's row with CCC's record and beginnings.
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(isam::Percorso(h).c_str(), &db), SQLITE_OK);
             const std::string r = Rec("CCC", 1);
             sqlite3_stmt* st = nullptr;
             ASSERT_EQ(sqlite3_prepare_v2(db,
                                          "INSERT INTO rec(data, k0, k1, k2) SELECT ?1, CAST(?2 || substr(k0, 18) AS BLOB),"
                                          " k1, ?3 FROM rec WHERE k0 = (SELECT min(k0) FROM rec)",
                                          -1, &st, nullptr),
                       SQLITE_OK);
             sqlite3_bind_blob(st, 1, r.data(), static_cast<int>(r.size()), SQLITE_TRANSIENT);
             sqlite3_bind_blob(st, 2, r.data(), 17, SQLITE_TRANSIENT);
             sqlite3_bind_blob(st, 3, r.data() + 28, 10, SQLITE_TRANSIENT);
             EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
             sqlite3_finalize(st);
             sqlite3_close(db);
         }},
        {"a batch of this process",
         [&] {
             ASSERT_EQ(isam::InizioLotto(h), 0);
             EXPECT_EQ(isamwa(h, Rec("CCC", 1).c_str()), 0);
             {
                 isam::Letture gruppo;
                 EXPECT_TRUE(isam::ForseHaRecord(h, ccc));
             }
             EXPECT_EQ(isam::ConfermaLotto(h), 0);
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(saChePrivo(ccc));
        EXPECT_FALSE(saChePrivo(aaa));
        c.aggiunge();
        {
            isam::Letture gruppo;
            EXPECT_TRUE(isam::ForseHaRecord(h, ccc));
            EXPECT_TRUE(trova("CCC"));
        }
        EXPECT_FALSE(saChePrivo(ccc));
        ASSERT_EQ(isamdr(h, Rec("CCC", 1).c_str()), 0);
    }
    // A write of this process inside the group.
    ASSERT_TRUE(saChePrivo(ccc));
    {
        isam::Letture gruppo;
        EXPECT_FALSE(isam::ForseHaRecord(h, ccc));
        ASSERT_EQ(isamwa(h, Rec("CCC", 1).c_str()), 0);
        EXPECT_TRUE(isam::ForseHaRecord(h, ccc));
        EXPECT_TRUE(trova("CCC"));
    }
    // A batch that took AAA's record away and was dropped gives it back.
    ASSERT_EQ(isam::InizioLotto(h), 0);
    ASSERT_EQ(isamdr(h, Rec("AAA", 1).c_str()), 0);
    {
        isam::Letture gruppo;
        EXPECT_TRUE(isam::ForseHaRecord(h, aaa));
        EXPECT_FALSE(trova("AAA"));
    }
    ASSERT_EQ(isam::AnnullaLotto(h), 0);
    EXPECT_FALSE(saChePrivo(aaa));
    {
        isam::Letture gruppo;
        EXPECT_TRUE(trova("AAA"));
    }
    // Outside a group nothing is known.
    ASSERT_EQ(isamdr(h, Rec("CCC", 1).c_str()), 0);
    ASSERT_TRUE(saChePrivo(ccc));
    EXPECT_TRUE(isam::ForseHaRecord(h, ccc));
    isamcl(h);
}

// Many beginnings, as an office's archive holds them (a few hundred, and the thousands of an
// office that keeps every declarant in one archive): once the summary is made, every one it holds
// is still "may hold", and every other one, whether it differs in the last byte or the first ones,
// is known to be missing.
TEST_F(DueProcessi, ASummaryOfManyBeginningsTellsEachHeldOneFromTheOthers) {
    auto inizio = [](const char* formato, int n) {
        char cf[24];  // room for any int, so the compiler sees no cut
        std::snprintf(cf, sizeof cf, formato, n);
        return Rec(cf, 1).substr(0, 17);
    };
    for (const int quanti : {300, 3000}) {
        SCOPED_TRACE(quanti);
        int h = Nuovo(quanti == 300 ? "/usr/diz4/qp" : "/usr/diz4/qm");
        std::vector<std::string> presenti, assenti;
        ASSERT_EQ(isam::InizioLotto(h), 0);
        for (int i = 0; i < quanti; ++i) {
            char cf[24];  // room for any int, so the compiler sees no cut
            std::snprintf(cf, sizeof cf, "RSSMRA80A%07d", i * 7);
            ASSERT_EQ(isamwa(h, Rec(cf, 1, 'P', 0, "d" + std::to_string(i)).c_str()), 0);  // descriptions are unique
            presenti.push_back(inizio("RSSMRA80A%07d", i * 7));
            assenti.push_back(inizio("RSSMRA80A%07d", i * 7 + 3));
            assenti.push_back(inizio("XSSMRA80A%07d", i * 7));
        }
        ASSERT_EQ(isam::ConfermaLotto(h), 0);
        for (int giro = 0; giro < 2; ++giro)
            for (const std::string& p : presenti) {
                isam::Letture gruppo;
                EXPECT_TRUE(isam::ForseHaRecord(h, p));
            }
        size_t saputi = 0;
        for (const std::string& a : assenti) {
            isam::Letture gruppo;
            if (!isam::ForseHaRecord(h, a)) ++saputi;
        }
        EXPECT_EQ(saputi, assenti.size());
        isamcl(h);
    }
}

// The ask that also gives the group's view: on an archive whose every index leads with the
// beginning, a "no" comes with the number VistaLetture gives, and stops coming as soon as the
// archive may hold the record (a write of another handle, a batch of this process); on an
// archive with an index that does not lead with it, the number is never given.
TEST_F(DueProcessi, TheAskThatGivesTheViewGivesItOnlyWithAnAnswerThatHolds) {
    DefinizioneArchivio guidata{kLun, {}};
    guidata.indici.push_back({{{0, 1, 0}, {1, 16, 0}, {17, 2, 1}, {19, 1, 0}}, false});
    guidata.indici.push_back({{{0, 17, 0}, {28, 10, 0}}, true});
    ASSERT_EQ(ais_build("/usr/diz4/qg", guidata), 0) << get_iserrno();
    const std::string aaa = Rec("AAA", 1).substr(0, 17), ccc = Rec("CCC", 1).substr(0, 17);
    struct Caso {
        const char* nome;
        bool guidato;
    };
    for (const Caso& caso : {Caso{"/usr/diz4/qg", true}, Caso{"/usr/diz4/qp", false}}) {
        SCOPED_TRACE(caso.nome);
        if (!caso.guidato) { ASSERT_EQ(ais_build(caso.nome, DefinizioneProva()), 0); }
        int h = isamoo(caso.nome, "u", "m");
        ASSERT_GT(h, 0);
        ASSERT_EQ(isamwa(h, Rec("AAA", 1).c_str()), 0);
        ASSERT_EQ(isamwa(h, Rec("BBB", 1).c_str()), 0);
        uint64_t vista = 7;
        bool saputo = false;
        for (int i = 0; i < 200 && !saputo; ++i) {
            isam::Letture gruppo;
            saputo = !isam::ForseHaRecord(h, ccc, vista);
            EXPECT_EQ(vista, saputo && caso.guidato ? isam::VistaLetture(h) : 0u);
        }
        ASSERT_TRUE(saputo);
        {
            isam::Letture gruppo;
            EXPECT_TRUE(isam::ForseHaRecord(h, aaa, vista));
            EXPECT_EQ(vista, 0u);
            EXPECT_FALSE(isam::ForseHaRecord(h, ccc, vista));
            if (caso.guidato) { EXPECT_NE(vista, 0u); }
            EXPECT_EQ(vista, caso.guidato ? isam::VistaLetture(h) : 0u);
        }
        // Another handle of this process adds CCC's record.
        int h2 = isamoo(caso.nome, "u", "m");
        ASSERT_GT(h2, 0);
        ASSERT_EQ(isamwa(h2, Rec("CCC", 1).c_str()), 0);
        isamcl(h2);
        {
            isam::Letture gruppo;
            EXPECT_TRUE(isam::ForseHaRecord(h, ccc, vista));
            EXPECT_EQ(vista, 0u);
        }
        ASSERT_EQ(isamdr(h, Rec("CCC", 1).c_str()), 0);
        // Within a batch of this process nothing is known.
        ASSERT_EQ(isam::InizioLotto(h), 0);
        {
            isam::Letture gruppo;
            EXPECT_TRUE(isam::ForseHaRecord(h, ccc, vista));
            EXPECT_EQ(vista, 0u);
        }
        ASSERT_EQ(isam::AnnullaLotto(h), 0);
        isamcl(h);
    }
}

// One ask of several record kinds before a declarant's key: "none" only when the archive holds no
// record under any of them, whichever of the kinds is the one it holds; found again once another
// handle adds one; never inside a batch; and the view only where every index leads with the bytes.
TEST_F(DueProcessi, TheAskOfSeveralKindsSaysNoneOnlyWhenNoKindHolds) {
    DefinizioneArchivio guidata{kLun, {}};
    guidata.indici.push_back({{{0, 1, 0}, {1, 16, 0}, {17, 2, 1}, {19, 1, 0}}, false});
    ASSERT_EQ(ais_build("/usr/diz4/qg", guidata), 0) << get_iserrno();
    ASSERT_EQ(ais_build("/usr/diz4/qp", DefinizioneProva()), 0) << get_iserrno();
    auto di = [](char tipo, const char* cf) {
        std::string r = Rec(cf, 1);
        r[0] = tipo;
        return r;
    };
    const std::string aaa = Rec("AAA", 1).substr(1, 16), bbb = Rec("BBB", 1).substr(1, 16),
                      ccc = Rec("CCC", 1).substr(1, 16);
    for (const char* nome : {"/usr/diz4/qg", "/usr/diz4/qp"}) {
        SCOPED_TRACE(nome);
        const bool guidato = std::string(nome) == "/usr/diz4/qg";
        int h = isamoo(nome, "u", "m");
        ASSERT_GT(h, 0);
        ASSERT_EQ(isamwa(h, di('A', "AAA").c_str()), 0);
        ASSERT_EQ(isamwa(h, di('M', "BBB").c_str()), 0);
        uint64_t vista = 7;
        auto nessuno = [&](std::string_view primi, const std::string& cf) {
            for (int i = 0; i < 200; ++i) {
                isam::Letture gruppo;
                if (!isam::ForseHaRecordTra(h, primi, cf, vista)) {
                    EXPECT_EQ(vista, guidato ? isam::VistaLetture(h) : 0u);
                    return true;
                }
                EXPECT_EQ(vista, 0u);
            }
            return false;
        };
        EXPECT_TRUE(nessuno("LMN", ccc));
        EXPECT_TRUE(nessuno("LMN", aaa));
        EXPECT_TRUE(nessuno("BX", bbb));
        for (const char* primi : {"LMN", "MXY", "XYM"}) EXPECT_FALSE(nessuno(primi, bbb)) << primi;
        EXPECT_FALSE(nessuno("XA", aaa));
        EXPECT_FALSE(nessuno("", ccc));
        // Another handle adds a record of the last kind asked.
        int h2 = isamoo(nome, "u", "m");
        ASSERT_GT(h2, 0);
        ASSERT_EQ(isamwa(h2, di('N', "CCC").c_str()), 0);
        isamcl(h2);
        EXPECT_FALSE(nessuno("LMN", ccc));
        EXPECT_TRUE(nessuno("LM", ccc));
        ASSERT_EQ(isamdr(h, di('N', "CCC").c_str()), 0);
        ASSERT_TRUE(nessuno("LMN", ccc));
        ASSERT_EQ(isam::InizioLotto(h), 0);
        {
            isam::Letture gruppo;
            EXPECT_TRUE(isam::ForseHaRecordTra(h, "LMN", ccc, vista));
            EXPECT_EQ(vista, 0u);
        }
        ASSERT_EQ(isam::AnnullaLotto(h), 0);
        isamcl(h);
    }
}

// Asks in group after group until the archive is known to hold nothing under the beginning (its
// summary is made only after some asks): whether it came to be known.
bool SaputoPrivo(int h, const std::string& inizio) {
    for (int i = 0; i < 200; ++i) {
        isam::Letture gruppo;
        if (!isam::ForseHaRecord(h, inizio)) return true;
    }
    return false;
}

// A group told that an archive holds nothing under a beginning reads the archive later at the
// moment it was told so, under the same number, unless another process committed to the file in
// between: the read then finds the archive as it stands, under another number.
TEST_F(DueProcessi, TheViewOfAnArchiveKnownToLackRecordsKeepsItsNumberUntilAnotherCommits) {
    int h = Nuovo();
    ASSERT_EQ(isamwa(h, Rec("AAA", 1).c_str()), 0);
    ASSERT_EQ(isamwa(h, Rec("BBB", 1).c_str()), 0);
    const std::string ccc = Rec("CCC", 1).substr(0, 17);
    auto descrizione = [&] {
        std::string b = Rec("AAA", 1);
        return isamrk(h, b.data(), 0) == 0 ? b.substr(38, 10) : std::string("<assente>");
    };
    const std::string prima = descrizione();
    for (const bool altroProcesso : {false, true}) {
        SCOPED_TRACE(altroProcesso ? "another process rewrote a record" : "nothing committed");
        ASSERT_TRUE(SaputoPrivo(h, ccc));
        isam::Letture gruppo;
        ASSERT_FALSE(isam::ForseHaRecord(h, ccc));
        const uint64_t vista = isam::VistaLetture(h);
        EXPECT_NE(vista, 0u);
        if (altroProcesso) {
            Figlio f("prova", radice_);
            EXPECT_EQ(f.Riga(), "0 0 0 0");
            f.Attendi();
        }
        EXPECT_EQ(descrizione(), altroProcesso ? "dal figlio" : prima);
        EXPECT_NE(isam::VistaLetture(h), 0u);
        if (altroProcesso) EXPECT_NE(isam::VistaLetture(h), vista);
        else EXPECT_EQ(isam::VistaLetture(h), vista);
    }
    isamcl(h);
}

// Within one group the asks answer as the view its first "no" fixed, as a read transaction begun
// there would: a record another process adds meanwhile is not told by a later ask of the group,
// which still gives the group's number; the group's first read finds it under another number,
// and from then on the asks say "may hold", in that group and in the next.
TEST_F(DueProcessi, TheAsksOfOneGroupAnswerAsItsViewUntilItsFirstReadFindsAnotherCommit) {
    int h = Nuovo();
    ASSERT_EQ(isamwa(h, Rec("AAA", 1).c_str()), 0);
    ASSERT_EQ(isamwa(h, Rec("BBB", 1).c_str()), 0);
    const std::string ccc = Rec("CCC", 1).substr(0, 17), ddd = Rec("DDD", 1).substr(0, 17);
    ASSERT_TRUE(SaputoPrivo(h, ccc));
    {
        isam::Letture gruppo;
        ASSERT_FALSE(isam::ForseHaRecord(h, ccc));
        const uint64_t vista = isam::VistaLetture(h);
        ASSERT_NE(vista, 0u);
        {
            Figlio f("aggiungi", radice_);
            EXPECT_EQ(f.Riga(), "0");
            f.Attendi();
        }
        for (const std::string* inizio : {&ccc, &ddd}) {
            EXPECT_FALSE(isam::ForseHaRecord(h, *inizio));
            EXPECT_EQ(isam::VistaLetture(h), vista);
        }
        std::string b = Rec("CCC", 1);
        EXPECT_EQ(isamrk(h, b.data(), 0), 0);
        EXPECT_NE(isam::VistaLetture(h), vista);
        EXPECT_TRUE(isam::ForseHaRecord(h, ccc));
    }
    {
        isam::Letture gruppo;
        EXPECT_TRUE(isam::ForseHaRecord(h, ccc));
    }
    isamcl(h);
}

// A beginning one byte away from a held one, at any of its seventeen places (the words its hash
// is made of and the last word, which overlaps the one before), is known to be missing; the held
// ones still may be there.
TEST_F(DueProcessi, ABeginningOneByteAwayFromAHeldOneIsKnownToBeMissing) {
    int h = Nuovo();
    std::set<std::string> presenti;
    for (int i = 0; i < 40; ++i) {
        char cf[17];
        std::snprintf(cf, sizeof cf, "RSSMRA80A01H%04d", i * 3);
        ASSERT_EQ(isamwa(h, Rec(cf, 1, 'P', 0, "d" + std::to_string(i)).c_str()), 0);
        presenti.insert(Rec(cf, 1).substr(0, 17));
    }
    for (int giro = 0; giro < 2; ++giro)
        for (const std::string& p : presenti) {
            isam::Letture gruppo;
            EXPECT_TRUE(isam::ForseHaRecord(h, p));
        }
    for (const std::string& p : presenti)
        for (size_t posto = 0; posto < p.size(); ++posto)
            for (const unsigned char altro : {static_cast<unsigned char>(p[posto] ^ 1), static_cast<unsigned char>(0xFF)}) {
                std::string a = p;
                a[posto] = static_cast<char>(altro);
                if (presenti.count(a)) continue;
                SCOPED_TRACE(testing::Message() << "posto " << posto << " in " << p);
                isam::Letture gruppo;
                EXPECT_FALSE(isam::ForseHaRecord(h, a));
            }
    isamcl(h);
}

// A batch of groups, as a recomputation over many declarants runs them: each group reads what it
// would read without the batch (another process's rewrite or addition made between two groups,
// and a write of this process, are found by the next group or by a read outside one), a group
// that follows one on an unchanged file reads on under the same number, and once the batch ends
// the process holds no transaction that keeps another connection from checkpointing the whole log.
TEST_F(DueProcessi, ABatchOfGroupsReadsWhatEachGroupWouldAndHoldsNothingAfterwards) {
    int h = Nuovo();
    ASSERT_EQ(isamwa(h, Rec("AAA", 1).c_str()), 0);
    ASSERT_EQ(isamwa(h, Rec("BBB", 1).c_str()), 0);
    auto descrizione = [&](const char* cf) {
        std::string b = Rec(cf, 1);
        return isamrk(h, b.data(), 0) == 0 ? b.substr(38, 10) : "<" + std::to_string(get_iserrno()) + ">";
    };
    const std::string prima = descrizione("AAA");
    const std::string db = isam::Percorso(h);
    {
        isam::LottoLetture lotto;
        uint64_t vista = 0;
        // A group that comes within moments of the one before reads on in its transaction (on a
        // machine so loaded that the moment passes, a few tries).
        bool ripresa = false;
        for (int prova = 0; prova < 5 && !ripresa; ++prova) {
            {
                isam::Letture gruppo;
                EXPECT_EQ(descrizione("AAA"), prima);
                vista = isam::VistaLetture(h);
                EXPECT_NE(vista, 0u);
            }
            // The handle closed and opened again between the groups, as each declarant's opening does.
            isamcl(h);
            h = isamoo("/usr/diz4/qp", "u", "m");
            ASSERT_GT(h, 0);
            isam::Letture gruppo;
            EXPECT_EQ(descrizione("AAA"), prima);
            ripresa = isam::VistaLetture(h) == vista;
        }
        EXPECT_TRUE(ripresa);
        {
            Figlio f("prova", radice_);
            EXPECT_EQ(f.Riga(), "0 0 0 0");
            f.Attendi();
        }
        {
            isam::Letture gruppo;
            EXPECT_EQ(descrizione("AAA"), "dal figlio");
            EXPECT_NE(isam::VistaLetture(h), vista);
        }
        {
            Figlio f("aggiungi", radice_);
            EXPECT_EQ(f.Riga(), "0");
            f.Attendi();
        }
        EXPECT_EQ(descrizione("CCC"), prima);  // outside a group
        ASSERT_EQ(isamrw(h, Rec("BBB", 1, 'P', 0, "", "da questo").c_str()), 0);
        {
            isam::Letture gruppo;
            EXPECT_EQ(descrizione("BBB"), "da questo ");
            EXPECT_EQ(descrizione("CCC"), prima);
        }
        {
            isam::Letture gruppo;
            ASSERT_EQ(isamrw(h, Rec("BBB", 1, 'P', 0, "", "di nuovo").c_str()), 0);
        }
        {
            isam::Letture gruppo;
            EXPECT_EQ(descrizione("BBB"), "di nuovo  ");
        }
    }
    isamcl(h);
    sqlite3* altra = nullptr;
    ASSERT_EQ(sqlite3_open_v2(db.c_str(), &altra, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(altra, "PRAGMA wal_checkpoint(TRUNCATE)", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 0);  // not held up by a reader
    sqlite3_finalize(st);
    sqlite3_close(altra);
}

TEST_F(DueProcessi, AKilledHolderReleasesItsLock) {
    int h = Nuovo();
    ASSERT_EQ(isamwa(h, Rec("AAA", 1).c_str()), 0);
    Figlio f("blocca", radice_);
    ASSERT_EQ(f.Riga(), "0");
    std::string b = Rec("AAA", 1);
    EXPECT_EQ(isamrk(h, b.data(), 1), -1);
    EXPECT_EQ(get_iserrno(), isam::RecordBloccato);
    EXPECT_EQ(isamdr(h, b.c_str()), -1);
    EXPECT_EQ(get_iserrno(), isam::RecordBloccato);
    f.Uccidi();
    EXPECT_EQ(isamrk(h, b.data(), 1), 0);
    isamcl(h);
}

TEST_F(DueProcessi, AWriteReportedBeforeSigkillIsKept) {
    {
        int h = Nuovo();
        isamcl(h);
    }
    Figlio f("scrivi", radice_);
    ASSERT_GT(f.pid, 0);
    std::string ultima;
    for (int i = 0; i < 200; ++i) {
        ultima = f.Riga();
        ASSERT_FALSE(ultima.empty());
        ASSERT_NE(ultima.substr(0, 6), "errore") << ultima;
    }
    f.Uccidi();  // in the middle of its writes
    // Lines written to the pipe before the kill may still be waiting: they count too.
    for (std::string r = f.Riga(1); !r.empty(); r = f.Riga(1)) ultima = r;
    const int riferite = std::stoi(ultima);

    int h = isamoo("/usr/diz4/qp", "u", "m");
    ASSERT_GE(h, 1) << get_iserrno();
    int contati = 0;
    std::string b(kLun, ' ');
    for (int rc = isamrf(h, b.data(), 0); rc == 0; rc = isamrn(h, b.data(), 0)) ++contati;
    EXPECT_EQ(get_iserrno(), isam::FineArchivio);
    EXPECT_GE(contati, riferite);
    EXPECT_LE(contati, riferite + 1);  // at most the one it was writing
    // Every reported record is there by key, and whole.
    for (int n : {1, riferite / 2, riferite}) {
        b = Rec("KKK", n % 30000 - 15000);
        ASSERT_EQ(isamrk(h, b.data(), 0), 0) << n;
        EXPECT_EQ(b, Rec("KKK", n % 30000 - 15000, 'P', 0, "", "dato " + std::to_string(n)));
    }
    // And the archive takes writes again.
    EXPECT_EQ(isamwa(h, Rec("ZZZ", 1).c_str()), 0);
    isamcl(h);
}

}  // namespace
