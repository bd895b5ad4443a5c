/*
 * The code saves section-I elements and excess rows to the RU archive, then runs
 * sbCalcolaSezione6RU on a quadro record in memory. It checks the seven totals in RU6TOOLTIP1 to
 * RU6TOOLTIP7, the sum of past excesses and the final check that uses it. The function finds the
 * elements through the archive, by declarant, so each must be saved before the call.
 */
#include <gtest/gtest.h>

#include "panels/credits/totali.h"
#include "panels/credits/tests/sezioni_fixture.h"

namespace {

class TotaliSezione6 : public MotoreRU {
protected:
    // A stored section-I element with every amount the totals read.
    void Credito(const std::string& codice, int modulo, const std::string& cf = CodiceFiscale) {
        auto e = Elemento(codice, modulo, cf);
        // Each amount is a different power of two, so a total shows exactly which fields went into
        // it: 6 can only be 2 + 4, the granted credit plus RU1TUIR.
        Metti(*e, {{"RU1UTINEW", 1}, {"RU1CREDSPETT", 2}, {"RU1TUIR", 4}, {"RU1RESPREC", 8},
                   {"RU1CRTRACON", 16}, {"RU1IMPSOS", 32}, {"RU1IRPEF", 64}, {"RU1IRPEFACC", 128}});
        Salva(*e);
    }
    // A stored excess row of the year of formation.
    void Eccedenza(int modulo, int anno, double residuo) {
        auto r = RigaEccedenza(modulo, "01", anno);
        r->Field("RU3CREDRES").SetValue(residuo);
        Salva(*r);
    }
    // The vector keeps the order of the seven totals, so one comparison covers them all.
    std::vector<double> Tooltip(Record& q) {
        std::vector<double> t;
        for (int i = 1; i <= 7; ++i) t.push_back(V(q, "RU6TOOLTIP" + std::to_string(i)));
        return t;
    }
};

TEST_F(TotaliSezione6, SenzaElementiSoloIterminiDelQuadro) {
    Dichiarazione* d = Modello("760");
    auto q = Quadro();
    Metti(*q, {{"RU5UTINEW", 10}, {"RU5CREDSPETT", 20}, {"RU5TUIR", 1}, {"RU5RESPREC", 30},
               {"RU5CRTRACON", 40}, {"RU2CRTRACON1", 2}, {"RU5IRPEF", 50}, {"RU5IRPEFACC", 60},
               {"RU5IMPSOS", 70}});
    sbCalcolaSezione6RU(*q, d, *pds_);
    // With no elements stored, the totals come from the quadro alone: 21 is 20 + 1 and 42 is 40 +
    // 2.
    EXPECT_EQ(Tooltip(*q), (std::vector<double>{10, 30, 21, 42, 50, 60, 70}));
    EXPECT_EQ(V(*q, "RU6FINIIRPEF"), 50);
    EXPECT_EQ(V(*q, "RU6FINIIMPSO"), 70);
}

// Which totals each code reaches (company return, kind 2): F24 use, previous residual,
// accrued, consolidation, balance, advances, substitute tax.
TEST_F(TotaliSezione6, ElenchiDeiCodici) {
    struct Caso {
        const char* codice;
        std::vector<double> attesi;
    } casi[] = {
        {"D1", {1, 8, 4, 0, 0, 0, 0}},       // RU1TUIR alone into the accrued total
        {"96", {0, 8, 6, 0, 0, 0, 0}},
        {"38", {1, 0, 6, 16, 0, 0, 0}},
        {"E4", {0, 8, 0, 0, 0, 0, 0}},
        {"F3", {0, 8, 0, 0, 0, 0, 0}},
        {"06", {0, 0, 6, 16, 0, 0, 0}},
        {"30", {1, 8, 6, 0, 0, 0, 0}},
        {"B1", {0, 0, 0, 0, 64, 128, 0}},
        {"17", {1, 8, 6, 16, 64, 128, 32}},
        {"A6", {1, 8, 6, 16, 0, 0, 0}},
        {"L1", {0, 0, 0, 0, 0, 0, 0}},
    };
    Dichiarazione* d = Modello("760");
    int n = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.codice);
        // Elements saved for earlier codes stay in the archive, so each case gets its own
        // declarant and counts just its one element.
        const std::string cf = "CF" + std::to_string(++n);
        Credito(c.codice, 1, cf);
        auto q = Quadro(cf);
        sbCalcolaSezione6RU(*q, d, *pds_);
        EXPECT_EQ(Tooltip(*q), c.attesi);
    }
}

TEST_F(TotaliSezione6, ConsolidatoSecondoIlModello) {
    // The element adds 16 and section V adds 40 for both kinds of 760, while the 2 from section II
    // counts only for kind "C". The other two models get 0 whatever is stored.
    struct Caso {
        const char* chiave;
        const char* tipo;
        double consolidato;
    } casi[] = {{"740", "", 0}, {"750", "", 0}, {"760", "E", 16 + 40}, {"760", "C", 16 + 40 + 2}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.chiave) + c.tipo);
        Dichiarazione* d = Modello(c.chiave, c.tipo);
        Credito("17", 1);
        auto q = Quadro();
        Metti(*q, {{"RU5CRTRACON", 40}, {"RU2CRTRACON1", 2}});
        sbCalcolaSezione6RU(*q, d, *pds_);
        EXPECT_EQ(V(*q, "RU6TOOLTIP4"), c.consolidato);
        EXPECT_EQ(V(*q, "RU6TOOLTIP7"), 32);
        // Modello replaces pds_ on the next pass, and TearDown closes only the set held at the
        // end, so this one is closed here.
        pds_->Chiudi();
    }
}

TEST_F(TotaliSezione6, SoloGliElementiDelDichiarante) {
    Dichiarazione* d = Modello("760");
    Credito("17", 1, "AAAAAA");
    Credito("17", 1);
    Credito("17", 2);
    Credito("17", 1, "ZZZZZZ");
    auto altra = Elemento("17", 3);
    // Same declarant but another section, so it must not be counted. Only two of the five stored
    // elements are: 1 + 1 = 2 and 64 + 64 = 128.
    altra->Field("QRTRSEZ").SetValue("2");
    Salva(*altra);
    auto q = Quadro();
    sbCalcolaSezione6RU(*q, d, *pds_);
    EXPECT_EQ(V(*q, "RU6TOOLTIP1"), 2);
    EXPECT_EQ(V(*q, "RU6TOOLTIP5"), 128);
}

TEST_F(TotaliSezione6, EccedenzeDal2008EControlloNellaStessaChiamata) {
    Dichiarazione* d = Modello("760");
    Eccedenza(1, 2007, 1000);
    Eccedenza(2, 2008, 5000);
    Eccedenza(3, 2015, 7000);
    Eccedenza(4, 2021, 8000);
    Eccedenza(5, 2022, 9000);  // the year before the reference year is not yet counted
    auto q = Quadro();
    Metti(*q, {{"RU6UTIF24", 300000}});
    sbCalcolaSezione6RU(*q, d, *pds_);
    // 5000 + 7000 + 8000; the years 2007 and 2022 fall outside the range.
    EXPECT_EQ(V(*q, "RU6TOTECC2008"), 20000);
    // The section VI-C check runs on this call's excess, not on the stale one.
    EXPECT_EQ(V(*q, "RU6CREDECC"), 300000 - 250000 - 20000);

    // With 2009 as reference, 2008 is itself the year before and drops out too. The 20000 left by
    // the first call must be overwritten with 0.
    nAnnoRiferimentoRU = 2009;
    sbCalcolaSezione6RU(*q, d, *pds_);
    EXPECT_EQ(V(*q, "RU6TOTECC2008"), 0);
}

TEST_F(TotaliSezione6, CalcoloManualeTieneGliImportiDigitati) {
    Dichiarazione* d = Modello("760");
    Credito("17", 1);
    Eccedenza(1, 2010, 500);
    auto q = Quadro();
    q->Field("RUCALMAN").SetValue("S");
    // An automatic run would give an excess of 300000 - 250000 - 500 = 49500, so the empty
    // RU6CREDECC shows that the check was skipped. The totals and the sum of excesses are still
    // computed.
    Metti(*q, {{"RU6FINIIRPEF", 11}, {"RU6FINIIMPSO", 12}, {"RU6UTIF24", 300000}});
    sbCalcolaSezione6RU(*q, d, *pds_);
    EXPECT_EQ(V(*q, "RU6FINIIRPEF"), 11);
    EXPECT_EQ(V(*q, "RU6FINIIMPSO"), 12);
    EXPECT_TRUE(q->Field("RU6CREDECC").IsEmpty());
    EXPECT_EQ(V(*q, "RU6TOOLTIP5"), 64);
    EXPECT_EQ(V(*q, "RU6TOTECC2008"), 500);
}

}  // namespace
