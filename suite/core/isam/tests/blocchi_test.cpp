// Writes ask the kernel about their record's lock only while some process may hold a lock on the
// archive: the count of locks in the shared page of the ".lck" file decides. A process that
// dies holding locks leaves its count behind; writes then still check each record, and the
// count goes back to zero once a connection finds no lock left in the file.
#include <cstdint>
#include <fstream>
#include <string>

#include "figlio.h"
#include "isam_fixture.h"

namespace {

// The shared count of the archive whose database file is `db`.
uint64_t Contati(const std::string& db) {
    std::ifstream f(db.substr(0, db.size() - 3) + ".lck", std::ios::binary);
    uint64_t n = 0;
    f.read(reinterpret_cast<char*>(&n), sizeof n);
    return f ? n : ~uint64_t{0};
}

using BlocchiContati = RadiceTemporanea;

TEST_F(BlocchiContati, TheCountFollowsTheLocksOfEveryProcess) {
    int h = Nuovo();
    for (int n = 1; n <= 2; ++n) ASSERT_EQ(isamwa(h, Rec("AAA", n).c_str()), 0);
    const std::string db = isam::Percorso(h);
    // Locks of this process: counted, and they do not stop this process's writes.
    std::string b = Rec("AAA", 2);
    ASSERT_EQ(isamrk(h, b.data(), 1), 0);
    EXPECT_EQ(Contati(db), 1u);
    int h2 = isamoo("/usr/diz4/qp", "u", "m");
    EXPECT_EQ(isamrw(h2, Rec("AAA", 2, 'P', 0, "", "altro handle").c_str()), 0);
    ASSERT_EQ(isam::Sblocca(h), 0);
    EXPECT_EQ(Contati(db), 0u);

    {
        AltroProcesso f("blocca", radice_);  // locks record 1 and waits
        ASSERT_EQ(f.Riga(), "0");
        EXPECT_EQ(Contati(db), 1u);
        EXPECT_EQ(isamrw(h2, Rec("AAA", 1).c_str()), -1);
        EXPECT_EQ(get_iserrno(), isam::RecordBloccato);
        EXPECT_EQ(isamdr(h2, Rec("AAA", 1).c_str()), -1);
        EXPECT_EQ(get_iserrno(), isam::RecordBloccato);
        // Another record is free.
        EXPECT_EQ(isamrw(h2, Rec("AAA", 2).c_str()), 0);
        f.Uccidi();
    }
    // The dead process's count stays, and writes go on checking each record.
    EXPECT_EQ(Contati(db), 1u);
    EXPECT_EQ(isamrw(h2, Rec("AAA", 1, 'P', 0, "", "dopo").c_str()), 0);
    b = Rec("AAA", 1);
    ASSERT_EQ(isamrk(h2, b.data(), 1), 0);
    EXPECT_EQ(Contati(db), 2u);
    isamcl(h2);
    EXPECT_EQ(Contati(db), 1u);
    // The last close finds no lock left in the file: the count goes back to zero.
    isamcl(h);
    EXPECT_EQ(Contati(db), 0u);
    h = isamoo("/usr/diz4/qp", "r", "m");
    b = Rec("AAA", 1);
    ASSERT_EQ(isamrk(h, b.data(), 0), 0);
    EXPECT_EQ(b.substr(38, 4), "dopo");
    isamcl(h);
}

}  // namespace
