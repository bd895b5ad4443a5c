// Scans that other calls interrupt at every step, and scans that meet a damaged record.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "isam_fixture.h"

namespace {

using Scansione = RadiceTemporanea;

// Two handles scanning one archive in turn: each step of one stops the other's statement, which
// then goes on from the record its handle stood on. On the index with duplicates the place is
// the pair (class, primary key).
TEST_F(Scansione, TwoHandlesInTurnEachSeeTheWholeArchiveInOrder) {
    int h = Nuovo();
    // Classes 3, 1, 2, 1, 3, 1 ...: many records share a class.
    for (int n = 1; n <= 12; ++n) ASSERT_EQ(isamwa(h, Rec("AAA", n, 'P', (n * 7) % 3 + 1).c_str()), 0);
    for (int indice : {0, 1}) {
        SCOPED_TRACE(indice);
        int h1 = isamoo("/usr/diz4/qp", "r", "m"), h2 = isamoo("/usr/diz4/qp", "r", "m");
        ASSERT_EQ(isamkey(h1, indice), 0);
        ASSERT_EQ(isamkey(h2, indice), 0);
        std::vector<std::pair<int, int>> atteso, visti1, visti2;
        for (int n = 1; n <= 12; ++n) atteso.emplace_back(indice ? (n * 7) % 3 + 1 : 0, n);
        std::sort(atteso.begin(), atteso.end());
        std::string b1(kLun, ' '), b2(kLun, ' ');
        int r1 = isamrf(h1, b1.data(), 0), r2 = isamrf(h2, b2.data(), 0);
        while (r1 == 0 || r2 == 0) {
            if (r1 == 0) {
                visti1.emplace_back(indice ? LeggiInt4(b1, 20) : 0, LeggiInt2(b1, 17));
                r1 = isamrn(h1, b1.data(), 0);
            }
            if (r2 == 0) {
                visti2.emplace_back(indice ? LeggiInt4(b2, 20) : 0, LeggiInt2(b2, 17));
                r2 = isamrn(h2, b2.data(), 0);
            }
        }
        EXPECT_EQ(visti1, atteso);
        EXPECT_EQ(visti2, atteso);
        // Back from the end, in turn with a keyed read on the other handle.
        std::vector<std::pair<int, int>> indietro;
        for (int r = isamrl(h1, b1.data(), 0); r == 0; r = isamrp(h1, b1.data(), 0)) {
            indietro.emplace_back(indice ? LeggiInt4(b1, 20) : 0, LeggiInt2(b1, 17));
            b2 = Rec("AAA", 5, 'P', (5 * 7) % 3 + 1);
            ASSERT_EQ(isamrk(h2, b2.data(), 0), 0);
        }
        std::reverse(indietro.begin(), indietro.end());
        EXPECT_EQ(indietro, atteso);
        isamcl(h2);
        isamcl(h1);
    }
    isamcl(h);
}

TEST_F(Scansione, AStepThatMeetsADamagedRecordStandsOnItAndTheNextGoesPast) {
    int h = Nuovo();
    for (int n = 1; n <= 5; ++n) ASSERT_EQ(isamwa(h, Rec("AAA", n).c_str()), 0);
    const std::string db = isam::Percorso(h);
    isamcl(h);
    sqlite3* c = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &c), SQLITE_OK);
    // The third record added: a record shorter than the archive's length.
    ASSERT_EQ(sqlite3_exec(c, "UPDATE rec SET data = x'4142' WHERE id = 3", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(c);
    h = isamoo("/usr/diz4/qp", "r", "m");
    std::string b(kLun, ' ');
    std::vector<std::string> visti;
    auto annota = [&](int rc) {
        visti.push_back(rc == 0 ? std::to_string(LeggiInt2(b, 17)) : "errore " + std::to_string(get_iserrno()));
    };
    annota(isamrf(h, b.data(), 0));
    for (int i = 0; i < 4; ++i) annota(isamrn(h, b.data(), 0));
    EXPECT_EQ(visti, (std::vector<std::string>{"1", "2", "errore 151", "4", "5"}));
    EXPECT_EQ(isamrn(h, b.data(), 0), -1);
    EXPECT_EQ(get_iserrno(), isam::FineArchivio);
    visti.clear();
    annota(isamrl(h, b.data(), 0));
    for (int i = 0; i < 4; ++i) annota(isamrp(h, b.data(), 0));
    EXPECT_EQ(visti, (std::vector<std::string>{"5", "4", "errore 151", "2", "1"}));
    isamcl(h);
}


// Walks: a read of one record followed by the next (or previous) reads of the same handle.
// Records AAA 2, 4, 6, 8, 10, of classes 2, 1, 0, 2, 1 (index 1, with duplicates).
class Cammino : public RadiceTemporanea {
protected:
    static constexpr int kNumeri[] = {2, 4, 6, 8, 10};
    static int Classe(int n) { return n % 3; }
    int Riempi() {
        int h = Nuovo();
        for (int n : kNumeri) EXPECT_EQ(isamwa(h, Rec("AAA", n, 'P', Classe(n)).c_str()), 0);
        return h;
    }
    // Another process adds record AAA n and ends.
    static bool AltroProcessoAggiunge(int n) {
        const pid_t pid = fork();
        if (pid == 0) {
            const int hf = isamoo("/usr/diz4/qp", "u", "m");
            ::_exit(hf >= 1 && isamwa(hf, Rec("AAA", n).c_str()) == 0 ? 0 : 1);
        }
        int st = 0;
        return pid > 0 && waitpid(pid, &st, 0) == pid && WIFEXITED(st) && WEXITSTATUS(st) == 0;
    }
    // What a read left in the buffer: the record's number, or the error.
    static std::string Esito(int rc, const std::string& b) {
        return rc == 0 ? std::to_string(LeggiInt2(b, 17)) : "errore " + std::to_string(get_iserrno());
    }
    // The next `n` steps of handle h, each after a blank.
    static std::string Passi(int h, std::string& b, int n) {
        std::string r;
        for (int i = 0; i < n; ++i) r += " " + Esito(isamrn(h, b.data(), 0), b);
        return r;
    }
    // The read, then the steps of its walk up to the first failure.
    static std::string Cammina(int h, const std::function<int(char*)>& lettura, bool indietro) {
        std::string b(kLun, ' ');
        std::string r = Esito(lettura(b.data()), b);
        for (int i = 0; i < 8; ++i) {
            const int rc = indietro ? isamrp(h, b.data(), 0) : isamrn(h, b.data(), 0);
            r += " " + Esito(rc, b);
            if (rc != 0) break;
        }
        return r;
    }
};

// Every kind of read of one record on each kind of index, outside a group of reads and twice in
// one batch's group (the second time the read itself is answered from what the first found):
// each finds its record and its walk goes on from it, and a failed read's walk from the gap
// where the key would stand.
TEST_F(Cammino, TheWalkAfterEachKindOfReadGoesOnFromTheRecordItFound) {
    struct Caso {
        const char* nome;
        int indice;
        std::string chiave;
        int (*lettura)(int, char*, int);
        bool indietro;
        const char* atteso;
    };
    const std::string libero = Rec("ZZZ", 99);
    const Caso casi[] = {
        {"esatta", 0, Rec("AAA", 6), isamrk, false, "6 8 10 errore 142"},
        {"esatta assente", 0, Rec("AAA", 5), isamrk, false, "errore 141 6 8 10 errore 142"},
        {"esatta oltre la fine", 0, Rec("AAA", 11), isamrk, false, "errore 141 errore 142"},
        {"da chiave nel varco", 0, Rec("AAA", 5), isamrg, false, "6 8 10 errore 142"},
        {"da chiave esistente", 0, Rec("AAA", 4), isamrg, false, "4 6 8 10 errore 142"},
        {"da chiave oltre la fine", 0, Rec("AAA", 11), isamrg, false, "errore 142 errore 142"},
        {"prima", 0, libero, isamrf, false, "2 4 6 8 10 errore 142"},
        {"ultima", 0, libero, isamrl, true, "10 8 6 4 2 errore 142"},
        {"esatta, duplicati", 1, Rec("ZZZ", 99, 'P', 1), isamrk, false, "4 10 2 8 errore 142"},
        {"esatta assente, duplicati", 1, Rec("ZZZ", 99, 'P', 3), isamrk, false, "errore 141 errore 142"},
        {"da chiave, duplicati", 1, Rec("ZZZ", 99, 'P', -1), isamrg, false, "6 4 10 2 8 errore 142"},
        {"da chiave indietro, duplicati", 1, Rec("ZZZ", 99, 'P', 2), isamrg, true, "2 10 4 6 errore 142"},
        {"prima, duplicati", 1, libero, isamrf, false, "6 4 10 2 8 errore 142"},
        {"ultima, duplicati", 1, libero, isamrl, true, "8 2 10 4 6 errore 142"},
        {"esatta, testo", 2, Rec("ZZZ", 99, 'P', 0, "AAAA4P"), isamrk, false, "4 6 8 errore 142"},
        {"esatta assente, testo", 2, Rec("ZZZ", 99, 'P', 0, "AAAA3"), isamrk, false, "errore 141 4 6 8 errore 142"},
        {"da chiave, testo", 2, Rec("ZZZ", 99, 'P', 0, "AAAA1"), isamrg, false, "10 2 4 6 8 errore 142"},
    };
    const int h = Riempi();
    isamcl(h);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const int r = isamoo("/usr/diz4/qp", "r", "m");
        ASSERT_EQ(isamkey(r, c.indice), 0);
        auto lettura = [&](char* b) {
            std::memcpy(b, c.chiave.data(), kLun);
            return c.lettura(r, b, 0);
        };
        EXPECT_EQ(Cammina(r, lettura, c.indietro), c.atteso) << "fuori dai gruppi";
        {
            isam::LottoLetture lotto;
            isam::Letture gruppo;
            EXPECT_EQ(Cammina(r, lettura, c.indietro), c.atteso) << "nel gruppo";
            EXPECT_EQ(Cammina(r, lettura, c.indietro), c.atteso) << "di nuovo nel gruppo";
        }
        isamcl(r);
    }
}

// Another handle of the archive reading between the steps stops the walk's statement; the walk
// goes on from its own record, also after steps taken on the statement its first read left.
TEST_F(Cammino, AnotherHandleReadingBetweenTheStepsLeavesTheWalkInPlace) {
    const int h = Riempi();
    const int r = isamoo("/usr/diz4/qp", "r", "m");
    ASSERT_EQ(isamkey(r, 1), 0);  // duplicates: the place is (class, primary key)
    std::string b = Rec("ZZZ", 99, 'P', 0), altro = Rec("AAA", 2);
    auto legge = [&] {
        std::string a = altro;
        EXPECT_EQ(isamrk(h, a.data(), 0), 0);
    };
    std::string visti = Esito(isamrg(r, b.data(), 0), b);
    visti += Passi(r, b, 1);
    legge();
    visti += Passi(r, b, 2);
    legge();
    visti += Passi(r, b, 2);
    EXPECT_EQ(visti, "6 4 10 2 8 errore 142");
    // The other handle's exact read right after the walk's read, on the same index.
    ASSERT_EQ(isamkey(h, 1), 0);
    b = Rec("ZZZ", 99, 'P', 1);
    altro = Rec("ZZZ", 99, 'P', 2);
    visti = Esito(isamrk(r, b.data(), 0), b);
    legge();
    visti += Passi(r, b, 1);
    EXPECT_EQ(visti, "4 10");
    isamcl(r);
    isamcl(h);
}

// A write of this process between the read and the next step is found by the step: a record
// added right after the one read, one deleted after it, and one added after another process's.
TEST_F(Cammino, AWriteBetweenTheReadAndTheNextStepIsFound) {
    const int h = Riempi();
    const int r = isamoo("/usr/diz4/qp", "r", "m");
    std::string b = Rec("AAA", 4);
    std::string visti = Esito(isamrg(r, b.data(), 0), b);
    ASSERT_EQ(isamwa(h, Rec("AAA", 5).c_str()), 0);
    ASSERT_EQ(isamdr(h, Rec("AAA", 6).c_str()), 0);
    visti += Passi(r, b, 1);
    ASSERT_EQ(isamdr(h, Rec("AAA", 8).c_str()), 0);
    visti += Passi(r, b, 2);
    EXPECT_EQ(visti, "4 5 10 errore 142");
    // Another process commits after the read: this process's write does not start from the
    // walk's snapshot, and the walk's next step finds both.
    b = Rec("AAA", 4);
    ASSERT_EQ(isamrg(r, b.data(), 0), 0);
    ASSERT_TRUE(AltroProcessoAggiunge(6));
    EXPECT_EQ(isamwa(h, Rec("AAA", 7).c_str()), 0) << get_iserrno();
    EXPECT_EQ(Passi(r, b, 3), " 5 6 7");
    isamcl(r);
    isamcl(h);
}

// Past a scan's lifetime the walk's next step looks at the archive afresh, and finds what another
// process added after the read that began the walk.
TEST_F(Cammino, PastItsLifetimeTheWalkFindsAnotherProcesssWrite) {
    const int h = Riempi();
    std::string b = Rec("AAA", 4);
    ASSERT_EQ(isamrg(h, b.data(), 0), 0);
    ASSERT_TRUE(AltroProcessoAggiunge(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(isamrn(h, b.data(), 0), 0);
    EXPECT_EQ(LeggiInt2(b, 17), 5);
    isamcl(h);
}

}  // namespace
