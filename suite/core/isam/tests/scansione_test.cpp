// Scans that other calls interrupt at every step, and scans that meet a damaged record.
#include <sqlite3.h>

#include <algorithm>

#include <string>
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

}  // namespace
