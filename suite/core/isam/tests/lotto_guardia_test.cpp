#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "isam/lotto.h"
#include "isam_fixture.h"

namespace {

using GuardiaLotto = RadiceTemporanea;

size_t Conta(int h) {
    size_t n = 0;
    std::string b(kLun, '\0');
    for (int rc = isamrf(h, b.data(), 0); rc == 0; rc = isamrn(h, b.data(), 0)) ++n;
    return n;
}

size_t Conta(const char* nome) {
    const int h = isamoo(nome, "r", "m");
    EXPECT_GE(h, 1) << nome;
    const size_t n = Conta(h);
    isamcl(h);
    return n;
}

// Left without a commit, by the end of its scope or by an exception, the batch is dropped, and
// the caller still reads the error its work met; once committed, the guard holds no batch.
TEST_F(GuardiaLotto, UnBatchDiUnArchivioSiAnnullaSenzaConfermaESiTieneConfermato) {
    const int h = Nuovo("/usr/diz4/qp");
    {
        isam::Lotto lotto(h);
        ASSERT_TRUE(lotto.Aperto());
        ASSERT_EQ(isamwa(h, Rec("AAA", 1).c_str()), 0);
        EXPECT_EQ(Conta(h), 1u);
        EXPECT_EQ(isamwa(h, Rec("AAA", 1).c_str()), -1);
    }
    EXPECT_EQ(get_iserrno(), isam::ChiaveDuplicata);
    EXPECT_EQ(Conta(h), 0u);
    try {
        isam::Lotto lotto(h);
        ASSERT_EQ(isamwa(h, Rec("BBB", 1).c_str()), 0);
        throw std::runtime_error("interrotto");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Conta(h), 0u);
    {
        isam::Lotto lotto(h);
        ASSERT_EQ(isamwa(h, Rec("CCC", 1).c_str()), 0);
        EXPECT_EQ(lotto.Conferma(), 0);
        EXPECT_FALSE(lotto.Aperto());
        EXPECT_EQ(lotto.Conferma(), -1);
        EXPECT_EQ(get_iserrno(), isam::LottoErrato);
        EXPECT_FALSE(lotto.Concludi(false));
    }
    EXPECT_EQ(Conta(h), 1u);
    // Outside the guard each write is committed at once again.
    ASSERT_EQ(isamwa(h, Rec("DDD", 1).c_str()), 0);
    EXPECT_EQ(isam::ConfermaLotto(h), -1);
    {
        isam::Lotto primo(h);
        ASSERT_EQ(isamwa(h, Rec("EEE", 1).c_str()), 0);
        isam::Lotto secondo(std::move(primo));  // the batch goes with the guard moved to
        EXPECT_FALSE(primo.Aperto());
        EXPECT_EQ(primo.Conferma(), -1);
        EXPECT_TRUE(secondo.Aperto());
    }
    EXPECT_EQ(Conta(h), 2u);
    isamcl(h);
}

TEST_F(GuardiaLotto, UnBatchCheNonSiApreLasciaOgniScritturaASeStessa) {
    const int h = Nuovo("/usr/diz4/qp");
    ASSERT_EQ(isam::InizioLotto(h), 0);  // a batch of the caller's own: the guard cannot begin one
    {
        isam::Lotto lotto(h);
        EXPECT_FALSE(lotto.Aperto());
        EXPECT_EQ(get_iserrno(), isam::LottoErrato);
        ASSERT_EQ(isamwa(h, Rec("AAA", 1).c_str()), 0);
    }
    EXPECT_EQ(isam::ConfermaLotto(h), 0);  // the guard left the caller's batch alone
    EXPECT_EQ(Conta(h), 1u);
    isam::Lotto chiuso(-1);
    EXPECT_FALSE(chiuso.Aperto());
    EXPECT_EQ(get_iserrno(), isam::NonAperto);
    isamcl(h);
}

TEST_F(GuardiaLotto, IlBatchComuneSiAnnullaInOgniArchivioSenzaConfermaESiTieneConfermato) {
    isamcl(Nuovo("/usr/diz4/qp"));
    isamcl(Nuovo("/usr/base/unica"));
    auto scrivi = [](const char* nome, const std::string& rec) {
        const int h = isamoo(nome, "u", "m");
        ASSERT_GE(h, 1);
        ASSERT_EQ(isamwa(h, rec.c_str()), 0) << get_iserrno();
        isamcl(h);
    };
    {
        isam::LottoComune lotto;
        ASSERT_TRUE(lotto.Aperto());
        EXPECT_FALSE(isam::LottoComune().Aperto());  // not nested
        EXPECT_TRUE(isam::LottoComuneAperto());
        scrivi("/usr/diz4/qp", Rec("AAA", 1));
        scrivi("/usr/base/unica", Rec("BBB", 1));
    }
    EXPECT_FALSE(isam::LottoComuneAperto());
    EXPECT_EQ(Conta("/usr/diz4/qp"), 0u);
    EXPECT_EQ(Conta("/usr/base/unica"), 0u);
    {
        isam::LottoComune lotto;
        scrivi("/usr/diz4/qp", Rec("AAA", 1));
        scrivi("/usr/base/unica", Rec("BBB", 1));
        EXPECT_TRUE(lotto.Concludi(true));
        EXPECT_FALSE(isam::LottoComuneAperto());
    }
    EXPECT_EQ(Conta("/usr/diz4/qp"), 1u);
    EXPECT_EQ(Conta("/usr/base/unica"), 1u);
}

}  // namespace
