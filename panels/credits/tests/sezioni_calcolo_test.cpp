/*
 * The code runs the calculations of sections II to VI on an RU quadro record held in memory and
 * compares the fields they write with amounts worked out by hand. Each test fills the inputs,
 * calls the section function and reads the results back from the same record. Nothing is saved to
 * the archive. A record reused for a second call still holds the earlier inputs and results, so
 * some expected amounts depend on what a previous step left there.
 */
#include <gtest/gtest.h>

#include "panels/credits/sezioni.h"
#include "panels/credits/tests/sezioni_fixture.h"

namespace {

class SezioniIIaVI : public MotoreRU {
protected:
    // The base SetUp clears the RU state first. Quadro builds its record from the descriptor set
    // that SoloDescrittore loads, so it must come last.
    void SetUp() override {
        MotoreRU::SetUp();
        SoloDescrittore();
        q_ = Quadro();
    }
    std::shared_ptr<Record> q_;
};

// The number n lands in nCodiceTributo, where the section V tests pass the count of columns (16,
// then 10). Passing residuo 0 clears the flag for the carried residual.
cCodiceCredito Riga(const char* codice, int n, int residuo = 1) {
    cCodiceCredito k = RigaProva(codice, n);
    k.nfResiduo = residuo;
    return k;
}

TEST_F(SezioniIIaVI, SezioneIIDivideIlTotaleF24TraLeColonne) {
    // Column 2 is the F24 total less column 1: 1000 - 300 = 700. It is not held at zero, so 1000 -
    // 1200 gives -200.
    struct Caso {
        double p1, col1, col2;
    } casi[] = {{1000, 300, 700}, {1000, 1200, -200}};
    for (const auto& c : casi) {
        Metti(*q_, {{"RU2UTIOLDP1", c.p1}, {"RU2UTIOLD1", c.col1}});
        sbCalcolaSezione2RU(*q_, Riga("23", 0));
        EXPECT_EQ(V(*q_, "RU2UTIOLD2"), c.col2);
    }
    // RU2UTIOLDP1 still holds 1000 from the loop, so setting column 1 back to 300 makes column 2
    // equal 700 again, the amount the residual below relies on.
    Metti(*q_, {{"RU2UTIOLD1", 300}, {"RU2UTINEWP1", 90}, {"RU2UTINEW1", 40},
                {"RU2RESPREC2", 2000}, {"RU2TUIR2", 100}, {"RU2CREDSPETT2", 50},
                {"RU2RIVER2", 10}, {"RU2CRTRACON2", 20}});
    sbCalcolaSezione2RU(*q_, Riga("23", 0));
    EXPECT_EQ(V(*q_, "RU2UTINEW2"), 50);
    // The available amount is 2000 + 100 + 50. The residual then loses 700, gains 10 and loses 20,
    // giving 1440. The current-year use of 50 comes off only in RU2RX2.
    EXPECT_EQ(V(*q_, "RU2UTIIMP2"), 2150);
    EXPECT_EQ(V(*q_, "RU2RESSUCC2"), 2150 - 700 + 10 - 20);
    EXPECT_EQ(V(*q_, "RU2RX2"), 1440 - 50);
    EXPECT_EQ(V(*q_, "RU2UTIIMPALL2"), 1390);
}

TEST_F(SezioniIIaVI, SezioneIISenzaResiduoOManuale) {
    Metti(*q_, {{"RU2UTIOLDP1", 1000}, {"RU2UTIOLD1", 300}, {"RU2RESPREC2", 5}});
    // Without the residual flag the F24 split is still made, but the available amount is not
    // written.
    sbCalcolaSezione2RU(*q_, Riga("23", 0, 0));
    EXPECT_EQ(V(*q_, "RU2UTIOLD2"), 700);
    EXPECT_TRUE(q_->Field("RU2UTIIMP2").IsEmpty());

    auto m = Quadro();
    m->Field("RUCALMAN").SetValue("");
    Metti(*m, {{"RU2UTIOLDP1", 1000}, {"RU2UTIOLD1", 300}});
    // Comparing the whole buffer proves that none of the three calls writes a field, not even the
    // column 2 split, which would have been 700.
    const std::string prima = m->buffer();
    sbCalcolaSezione2RU(*m, Riga("23", 0));
    sbCalcolaSezione3RU(*m, Riga("76", 0));
    sbCalcolaLimiteUtilizzoRU(*m);
    EXPECT_EQ(m->buffer(), prima);
}

TEST_F(SezioniIIaVI, SezioneIIICopiaITotaliF24ColonnaPerColonna) {
    Metti(*q_, {{"RU3UTIOLDP1", 100}, {"RU3UTIOLDP2", 200}, {"RU3UTINEWP1", 10},
                {"RU3UTINEWP2", 20}, {"RU3RESPREC1", 1000}, {"RU3CREDSPETT2", 500},
                {"RU3RIVER1", 5}, {"RU3CRTRACON2", 50}});
    sbCalcolaSezione3RU(*q_, Riga("76", 0));
    EXPECT_EQ(V(*q_, "RU3UTIOLD1"), 100);
    EXPECT_EQ(V(*q_, "RU3UTINEW2"), 20);
    // Each column has its own chain: column 1 gives 905, then 895 after its use of 10; column 2
    // gives 250, then 230 after 20.
    EXPECT_EQ(V(*q_, "RU3RESSUCC1"), 1000 - 100 + 5);
    EXPECT_EQ(V(*q_, "RU3RESSUCC2"), 500 - 200 - 50);
    EXPECT_EQ(V(*q_, "RU3RX1"), 895);
    EXPECT_EQ(V(*q_, "RU3UTIIMPALL2"), 230);
}

TEST_F(SezioniIIaVI, SezioneIVTotaliEAssunzioniSenzaSpesa) {
    Metti(*q_, {{"RU4NEOASSRS", 3}, {"RU4SPENEOASSIT", 100}, {"RU4NEOASSIT", 2},
                {"RU4TOTSPPERRS", 10}, {"RU4SPEMATRS", 5}, {"RU4INV1GRABS21", 100},
                {"RU4INV3GRABS21", 50}, {"RU4FO2021_2", 1}, {"RU4FO2021_5", 2},
                {"RU4OBIINNDIGIT", 9}, {"RU4TOTSPPER2IT", 4}, {"RU4OBITRAECOIT", 8}});
    sbCalcolaSezione4RU(*q_, nullptr);
    // The three hires have no matching cost, so their count is cleared. The other count stays
    // because RU4SPENEOASSIT holds 100.
    EXPECT_TRUE(q_->Field("RU4NEOASSRS").IsEmpty());
    EXPECT_EQ(V(*q_, "RU4NEOASSIT"), 2);
    EXPECT_EQ(V(*q_, "RU4TOTSPERS"), 15);
    EXPECT_EQ(V(*q_, "RU4INVEST1BS21"), 150);
    EXPECT_EQ(V(*q_, "RU4FO2021_1"), 3);
    // The objectives follow the totals just computed.
    EXPECT_TRUE(q_->Field("RU4OBIINNDIGIT").IsEmpty());
    EXPECT_EQ(V(*q_, "RU4OBITRAECOIT"), 8);

    // Carried over from accounting: the investment keeps its amount.
    q_->Field("RU2RIPCONT").SetValue("X");
    // The parts still add up to 100 + 50, so a recalculation would replace 999 with 150.
    q_->Field("RU4INVEST1BS21").SetValue(999.0);
    sbCalcolaSezione4RU(*q_, nullptr);
    EXPECT_EQ(V(*q_, "RU4INVEST1BS21"), 999);

    // Manual: totals as typed, the clearings still happen.
    auto m = Quadro();
    m->Field("RUCALMAN").SetValue("S");
    // The typed 77 differs from the 10 its parts would give, which shows that the total is left
    // alone.
    Metti(*m, {{"RU4TOTSPERS", 77}, {"RU4TOTSPPERRS", 10}, {"RU4NEOASSIE", 1}});
    sbCalcolaSezione4RU(*m, nullptr);
    EXPECT_EQ(V(*m, "RU4TOTSPERS"), 77);
    EXPECT_TRUE(m->Field("RU4NEOASSIE").IsEmpty());
}

TEST_F(SezioniIIaVI, SezioneVColonneETotali) {
    for (int i = 1; i <= 16; ++i) {
        const std::string s = std::to_string(i);
        // The temporary strings live until the end of this statement, so the c_str() pointers stay
        // valid while Metti runs. A list stored first and used later would hold dangling pointers.
        Metti(*q_, {{("RU5RESPRECP" + s).c_str(), 100.0 * i}, {("RU5UTINEWP" + s).c_str(), 10},
                    {("RU5UTIOLDP" + s).c_str(), 5}});
    }
    // Column 3 loses its 300 but keeps its F24 uses of 5 and 10. The 40 and 7 are zeroed before
    // the subtraction, so its residual is 0 - 5 = -5.
    Metti(*q_, {{"RU5IRPEFP16", 0}, {"RU5RESPRECP3", 0}, {"RU5IRPEFP3", 40}, {"RU5IMPSOSP3", 7}});
    sbCalcolaSezione5RU(*q_, Riga("99", 16));
    EXPECT_EQ(V(*q_, "RU5UTIIMPP1"), 100);
    EXPECT_EQ(V(*q_, "RU5RESSUCCP1"), 95);
    EXPECT_EQ(V(*q_, "RU5RXP1"), 85);
    EXPECT_EQ(V(*q_, "RU5UTIIMPALLP1"), 85);
    // An empty column zeroes its uses against taxes before its residual.
    EXPECT_EQ(V(*q_, "RU5IRPEFP3"), 0);
    EXPECT_EQ(V(*q_, "RU5IMPSOSP3"), 0);
    EXPECT_EQ(V(*q_, "RU5RESSUCCP3"), -5);
    // The last two columns carry nothing forward.
    EXPECT_EQ(V(*q_, "RU5RXP14"), 1385);
    // By the rule of the other columns this one would carry 1500 - 5 - 10 = 1485.
    EXPECT_EQ(V(*q_, "RU5RXP15"), 0);
    EXPECT_EQ(V(*q_, "RU5RXP16"), 0);
    // The sum 100 + 200 + ... + 1600 is 13600; column 3 was emptied, leaving 13300.
    const double resprec = 100.0 * (16 * 17 / 2) - 300;
    EXPECT_EQ(V(*q_, "RU5RESPREC"), resprec);
    EXPECT_EQ(V(*q_, "RU5UTINEW"), 160);
    const std::string prima = q_->buffer();
    sbCalcolaSezione5RU(*q_, Riga("99", 16));
    EXPECT_EQ(q_->buffer(), prima);

    // Manual: the columns are recomputed and the totals stay.
    q_->Field("RUCALMAN").SetValue("S");
    Metti(*q_, {{"RU5RESPRECP1", 1}, {"RU5RESPREC", 4}});
    // With 10 columns the last two are 9 and 10, so column 9 drops from 885 to 0. Column 1 becomes
    // 1 - 5 = -4, while the typed total of 4 stays.
    sbCalcolaSezione5RU(*q_, Riga("99", 10));
    EXPECT_EQ(V(*q_, "RU5RESPREC"), 4);
    EXPECT_EQ(V(*q_, "RU5RESSUCCP1"), -4);
    EXPECT_EQ(V(*q_, "RU5RXP9"), 0);
}

TEST_F(SezioniIIaVI, LimiteDiUtilizzo) {
    // The difference is res + spe less ui1 and ui2, and the excess is what it has above the limit.
    // In the second row the limit is 250000 + 100000 = 350000, so 800000 leaves 450000. In the
    // fourth, uti is beyond 2000000 and the limit stays at 250000 instead of falling below it.
    struct Caso {
        double res, spe, ui1, ui2, uti;
        double dif, lim, ecc;
    } casi[] = {
        // 250000 + (2000000 - RU513): with RU513 100000 the limit is 2150000, no excess.
        {900000, 0, 60000, 40000, 100000, 800000, 2150000, 0},
        {900000, 0, 60000, 40000, 1900000, 800000, 350000, 450000},
        {600000, 300000, 100000, 0, 2000000, 800000, 250000, 550000},
        {600000, 300000, 100000, 0, 2500000, 800000, 250000, 550000},
        // Difference exactly 250000: no limit and no excess.
        {300000, 100000, 150000, 0, 0, 250000, 0, 0},
        // Total exactly 250000: the check is cleared.
        {250000, 0, 10, 20, 500, 0, 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.res + c.spe);
        auto r = Quadro();
        Metti(*r, {{"RU6ANNOPRECRES", c.res}, {"RU6ANNOPRECSPE", c.spe}, {"RU6ANNOPRECUI1", c.ui1},
                   {"RU6ANNOPRECUI2", c.ui2}, {"RU6ANNOPRECUTI", c.uti}});
        sbCalcolaLimiteUtilizzoRU(*r);
        EXPECT_EQ(V(*r, "RU6ANNOPRECTOT"), c.res + c.spe);
        EXPECT_EQ(V(*r, "RU6ANNOPRECDIF"), c.dif);
        EXPECT_EQ(V(*r, "RU6ANNOPRECLIM"), c.lim);
        EXPECT_EQ(V(*r, "RU6ANNOPRECECC"), c.ecc);
        // Only the last row enters here; the fifth has a total of 400000 and reaches 250000 only
        // as a difference.
        if (c.res + c.spe <= 250000) {
            EXPECT_EQ(V(*r, "RU6ANNOPRECUI1"), 0);
            EXPECT_EQ(V(*r, "RU6ANNOPRECUIT"), 0);
            EXPECT_EQ(V(*r, "RU6ANNOPRECUTI"), c.uti);  // left to the field handler
        }
    }
}

TEST_F(SezioniIIaVI, CreditoInEccesso) {
    // The excess is the F24 total less 250000 and ecc2008, plus the part of succ above 2000000.
    // The first row gives 300000 - 250000 - 20000 + 100000 = 130000. In the third, 200000 is under
    // the threshold and the result is 0, not negative.
    struct Caso {
        double f24, f24a, ecc2008, succ, atteso;
    } casi[] = {{200000, 100000, 20000, 2100000, 130000},
                {200000, 100000, 20000, 2000000, 30000},
                {150000, 50000, 0, 0, 0}};
    for (const auto& c : casi) {
        auto r = Quadro();
        Metti(*r, {{"RU6UTIF24", c.f24}, {"RU6UTIF24A", c.f24a}, {"RU6TOTECC2008", c.ecc2008},
                   {"RU6UTIANNSUCC", c.succ}, {"RU6UTIIVA", 0}, {"RU6FINIIRPEF", 3},
                   {"RU6FINIIMPSO", 4}});
        sbCalcolaLimiteUtilizzoRU(*r);
        EXPECT_EQ(V(*r, "RU6TOTALET"), c.f24 + c.f24a);
        EXPECT_EQ(V(*r, "RU6UTIF24T"), c.f24 + c.f24a);
        EXPECT_EQ(V(*r, "RU6CREDECC"), c.atteso);
        EXPECT_EQ(V(*r, "RU6FINITOTAL"), 7);
    }
}

}  // namespace
