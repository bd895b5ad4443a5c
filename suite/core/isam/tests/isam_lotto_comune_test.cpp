#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "isam_fixture.h"

namespace {

using LottoComune = RadiceTemporanea;

// How many records the archive holds, read through a handle of its own.
size_t Conta(const char* nome) {
    int h = isamoo(nome, "r", "m");
    EXPECT_GE(h, 1) << nome;
    size_t n = 0;
    std::string b(kLun, '\0');
    for (int rc = isamrf(h, b.data(), 0); rc == 0; rc = isamrn(h, b.data(), 0)) ++n;
    isamcl(h);
    return n;
}

// Writes one record through a handle that is closed at once, as a routine that opens, writes
// and closes an archive of its own does.
void ScriviEChiudi(const char* nome, const std::string& rec) {
    int h = isamoo(nome, "u", "m");
    ASSERT_GE(h, 1) << nome;
    ASSERT_EQ(isamwa(h, rec.c_str()), 0) << get_iserrno();
    isamcl(h);
}

TEST_F(LottoComune, EveryArchiveWrittenIsKeptUntilTheEndAndDroppedOrCommittedTogether) {
    isamcl(Nuovo("/usr/diz4/qp"));
    isamcl(Nuovo("/usr/base/unica"));
    ASSERT_EQ(isam::InizioLottoComune(), 0);
    EXPECT_TRUE(isam::LottoComuneAperto());
    EXPECT_EQ(isam::InizioLottoComune(), -1);  // not nested
    EXPECT_EQ(get_iserrno(), isam::LottoErrato);
    ScriviEChiudi("/usr/diz4/qp", Rec("AAA", 1));
    ScriviEChiudi("/usr/base/unica", Rec("BBB", 1));
    ScriviEChiudi("/usr/diz4/qp", Rec("AAA", 2));
    EXPECT_EQ(Conta("/usr/diz4/qp"), 2u);  // seen inside the process although every handle closed
    ASSERT_EQ(isam::AnnullaLottoComune(), 0);
    EXPECT_FALSE(isam::LottoComuneAperto());
    EXPECT_EQ(Conta("/usr/diz4/qp"), 0u);
    EXPECT_EQ(Conta("/usr/base/unica"), 0u);

    ASSERT_EQ(isam::InizioLottoComune(), 0);
    ScriviEChiudi("/usr/diz4/qp", Rec("AAA", 1));
    ScriviEChiudi("/usr/base/unica", Rec("BBB", 1));
    ASSERT_EQ(isam::ConfermaLottoComune(), 0);
    EXPECT_EQ(Conta("/usr/diz4/qp"), 1u);
    EXPECT_EQ(Conta("/usr/base/unica"), 1u);
    // Outside the common batch every write is committed at once again.
    ScriviEChiudi("/usr/diz4/qp", Rec("AAA", 2));
    EXPECT_EQ(isam::AnnullaLottoComune(), -1);
    EXPECT_EQ(get_iserrno(), isam::LottoErrato);
    EXPECT_EQ(Conta("/usr/diz4/qp"), 2u);
}

TEST_F(LottoComune, AnArchiveWithABatchOfItsOwnKeepsItAndAJoinedOneRefusesSingleBatchCalls) {
    int proprio = Nuovo("/usr/diz4/qp");
    int unito = Nuovo("/usr/base/unica");
    ASSERT_EQ(isam::InizioLotto(proprio), 0);
    ASSERT_EQ(isam::InizioLottoComune(), 0);
    ASSERT_EQ(isamwa(proprio, Rec("AAA", 1).c_str()), 0);
    ASSERT_EQ(isamwa(unito, Rec("BBB", 1).c_str()), 0);
    EXPECT_EQ(isam::ConfermaLotto(unito), -1);
    EXPECT_EQ(get_iserrno(), isam::LottoErrato);
    EXPECT_EQ(isam::AnnullaLotto(unito), -1);
    ASSERT_EQ(isam::AnnullaLottoComune(), 0);
    ASSERT_EQ(isam::ConfermaLotto(proprio), 0);
    isamcl(proprio);
    isamcl(unito);
    EXPECT_EQ(Conta("/usr/diz4/qp"), 1u);
    EXPECT_EQ(Conta("/usr/base/unica"), 0u);
}

TEST_F(LottoComune, EndingWithoutOneOpenFails) {
    EXPECT_EQ(isam::ConfermaLottoComune(), -1);
    EXPECT_EQ(get_iserrno(), isam::LottoErrato);
    EXPECT_EQ(isam::AnnullaLottoComune(), -1);
    // A common batch that no write joined ends cleanly.
    ASSERT_EQ(isam::InizioLottoComune(), 0);
    EXPECT_EQ(isam::ConfermaLottoComune(), 0);
}

}  // namespace
