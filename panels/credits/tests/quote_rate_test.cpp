#include <gtest/gtest.h>

#include "panels/credits/quote.h"
#include "panels/credits/tests/sezioni_fixture.h"

namespace {

class QuoteRate : public MotoreRU {
protected:
    void SetUp() override {
        MotoreRU::SetUp();
        SoloDescrittore();
    }
};

// A single-index credit in three yearly quotas.
cCodiceCredito TreRate() {
    cCodiceCredito k = RigaProva("A9", 6700);
    k.nfConcessoNelPeriodo = k.nfCompPImposta = k.nfCompAnnoCor = 1;
    k.nAnnoInizioRateizzazione = 2021;
    k.nRate = 3;
    return k;
}

TEST_F(QuoteRate, TreQuoteConArrotondamentoSullUltima) {
    auto e = Elemento("A9");
    e->Field("RU1CREDSPETT").SetValue(1000.0);
    sbCalcolaRateSezione1RU(*e, TreRate(), nullptr);
    EXPECT_EQ(V(*e, "RU1CSRAT5_1"), 1000);
    EXPECT_EQ(V(*e, "RU1CSRAT51_1"), 333);
    EXPECT_EQ(V(*e, "RU1CSRAT52_1"), 333);
    EXPECT_EQ(V(*e, "RU1CSRAT53_1"), 334);
    EXPECT_EQ(V(*e, "RU1CSRAT54_1"), 0);
    EXPECT_EQ(V(*e, "RU1CSRAT55_1"), 0);
    // Row 5 is the current return: its first column is the current period.
    EXPECT_EQ(V(*e, "RU1CFRAT5_1"), 333);
    EXPECT_EQ(V(*e, "RU1CSRAT_1"), 333);
}

TEST_F(QuoteRate, QuotaUnica) {
    auto e = Elemento("A9");
    e->Field("RU1CREDSPETT").SetValue(1000.0);
    e->Field("RU1UNICAQUOT5_1").SetValue("X");
    sbCalcolaRateSezione1RU(*e, TreRate(), nullptr);
    EXPECT_EQ(V(*e, "RU1CSRAT51_1"), 1000);
    for (int c = 2; c <= 5; ++c) EXPECT_EQ(V(*e, "RU1CSRAT5" + std::to_string(c) + "_1"), 0) << c;
    EXPECT_EQ(V(*e, "RU1CSRAT_1"), 1000);
}

// Rows of earlier returns absorb the uses first; the part of a quota not used moves on to the
// next column up to the current period; uses left after the last row are dropped.
TEST_F(QuoteRate, UtilizziSulleRigheGiaInCorsoERiporto) {
    auto e = Elemento("A9");
    Metti(*e, {{"RU1CSRAT3_1", 300}, {"RU1CSRAT4_1", 600}, {"RU1CREDSPETT", 900},
               {"RU1UTIOLD", 10000}, {"RU1UTINEW", 50}});
    // Rows 1 and 2 are outside a three-quota plan and stay untouched.
    Metti(*e, {{"RU1CSRAT1_1", 77}, {"RU1CSRAT11_1", 11}, {"RU1CFRAT1_1", 5}});
    sbCalcolaRateSezione1RU(*e, TreRate(), nullptr);

    // Row 3: 100 in each column; column 2 gets column 1's unused 100.
    EXPECT_EQ(V(*e, "RU1CSRAT31_1"), 100);
    EXPECT_EQ(V(*e, "RU1CSRAT32_1"), 200);
    EXPECT_EQ(V(*e, "RU1CCRAT32_1"), 200);  // previous period: used up to its quota
    EXPECT_EQ(V(*e, "RU1CSRAT33_1"), 100);
    EXPECT_EQ(V(*e, "RU1CCRAT33_1"), 50);   // the current-period uses go to the oldest row
    EXPECT_EQ(V(*e, "RU1CFRAT3_1"), 50);
    // Row 4: the previous-period column takes what is left of the 10000.
    EXPECT_EQ(V(*e, "RU1CSRAT41_1"), 200);
    EXPECT_EQ(V(*e, "RU1CCRAT41_1"), 200);
    EXPECT_EQ(V(*e, "RU1CSRAT42_1"), 200);
    EXPECT_EQ(V(*e, "RU1CCRAT42_1"), 0);
    EXPECT_EQ(V(*e, "RU1CFRAT4_1"), 200);
    EXPECT_EQ(V(*e, "RU1CFRAT5_1"), 300);
    EXPECT_EQ(V(*e, "RU1CSRAT_1"), 550);

    EXPECT_EQ(V(*e, "RU1CSRAT1_1"), 77);
    EXPECT_EQ(V(*e, "RU1CSRAT11_1"), 11);
    EXPECT_EQ(V(*e, "RU1CFRAT1_1"), 5);
}

TEST_F(QuoteRate, InserimentoManualeTieneLeQuote) {
    auto e = Elemento("A9");
    e->Field("RU1INSMANRAT_1").SetValue("X");
    Metti(*e, {{"RU1CREDSPETT", 900}, {"RU1CSRAT51_1", 400}, {"RU1CCRAT51_1", 150},
               {"RU1CSRAT42_1", 80}, {"RU1CSRAT33_1", 20}, {"RU1CCRAT33_1", 5}});
    sbCalcolaRateSezione1RU(*e, TreRate(), nullptr);
    EXPECT_EQ(V(*e, "RU1CSRAT51_1"), 400);
    EXPECT_EQ(V(*e, "RU1CSRAT_1"), 250 + 80 + 15);
    sbCalcolaRateSezione1RU(*e, TreRate(), nullptr);
    EXPECT_EQ(V(*e, "RU1CSRAT_1"), 345);
}

TEST_F(QuoteRate, CoefficienteDeiBeniNonInterconnessi2L) {
    struct Caso {
        double investimento, coefficiente;
    } casi[] = {{0, 0.15}, {2500000, 0.15}, {3000000, 0.1636}, {10000000, 0.24}};
    for (const auto& c : casi)
        EXPECT_DOUBLE_EQ(ru::CoefficienteInvestimento2L(c.investimento), c.coefficiente)
            << c.investimento;
}

TEST_F(QuoteRate, IndiceSeiDel2LUsaIlCoefficienteDellInvestimento) {
    oRecordQuadroRU = Quadro();
    oRecordQuadroRU->Field("RU4INVEST1BS212").SetValue(3000000.0);
    auto e = Elemento("2L");
    Metti(*e, {{"RU1CREDSPETTP6", 10000}, {"RU1CREDSPETTP4", 10000}});
    cCodiceCredito k = RigaProva("2L", 6);
    k.nfConcessoNelPeriodo = 1;
    k.nAnnoInizioRateizzazione = 2021;
    k.nRate = 3;
    sbCalcolaRateSezione1RU(*e, k, nullptr);
    EXPECT_EQ(V(*e, "RU1CSRAT5_6"), 1636);  // 10000 x 0.1636, row 5 (index 6 is a multiple of 3)
    EXPECT_EQ(V(*e, "RU1CSRAT4_4"), 0);     // index 4 takes nothing of its granted credit
}

// "3L" index 4: the cells of row 3 lose the goods interconnected in 2022 and 2023 year by
// year; row 4 gets the interconnected amount less what the quota of column 1 exceeded column 2.
TEST_F(QuoteRate, Interconnessione3LIndiceQuattro) {
    auto e = Elemento("3L");
    Metti(*e, {{"RU1CSRAT3_4", 3000}, {"RU1CREINT1_4", 300}, {"RU1CREINT2_4", 150}});
    cCodiceCredito k = RigaProva("3L", 6);
    k.nAnnoInizioRateizzazione = 2021;
    k.nRate = 3;
    sbCalcolaRateSezione1RU(*e, k, nullptr);
    EXPECT_EQ(V(*e, "RU1CSRAT31_4"), 1000);          // 3000 / 3
    EXPECT_EQ(V(*e, "RU1CSRAT32_4"), 980 + 1000);    // (3000 - 60) / 3, plus column 1 unused
    EXPECT_EQ(V(*e, "RU1CSRAT33_4"), 970 + 1980);    // 2910 - 2 x 970, plus column 2 unused
    EXPECT_EQ(V(*e, "RU1CSRAT4_4"), 280);            // 300 - (1000 - 980)
    EXPECT_EQ(V(*e, "RU1CSRAT41_4"), 93);
    EXPECT_EQ(V(*e, "RU1CSRAT43_4"), 94);
    EXPECT_EQ(V(*e, "RU1CSRAT5_4"), 130);            // 150 - 2 x (980 - 970)
}

}  // namespace
