// Instalments in the 730 build, where every year is the plain year of the return: furniture rows,
// a building-works row of the year after the reference year, and the check of the previous-year
// medical-expense total of row E6.
#include "oneri730_fixture.h"

#include "services/kelmessaggi.h"

namespace {

using RateE = QuadroEAperto;

// A furniture row pays ten yearly quotas from its year: the row of 2022 is at its first (ten
// quotas left), the row of 2014 at its ninth (two left).
TEST_F(RateE, RateDegliArredi) {
    struct Caso {
        int anno;
        int numeroRata;
        int riempite;
    };
    for (const Caso c : {Caso{2022, 1, 10}, Caso{2014, 9, 2}}) {
        SCOPED_TRACE(c.anno);
        std::string r = Record('w', 1, 4096 + 256 * 4);
        r[69] = 'X';
        Importo730(r.data(), 39, "5000");
        Importo730(r.data(), 60, "100");
        stint(c.anno, r.data() + 74);
        stint(0, r.data() + 67);
        e730::sbCalcolaAcquistoMobiliW32(r.data(), 1, HQ());
        EXPECT_EQ(Testo730(r.data(), 46), "5000.00");
        EXPECT_EQ(ldint(r.data() + 67), c.numeroRata);
        EXPECT_EQ(Testo730(r.data(), 53), "500.00");
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(Testo730(r.data(), 2064 + 7 * i), i < c.riempite ? "500.00" : "0.00") << i;
    }
}

// Without a simulation year a building-works row of 2023 gets no instalments at all; the same row
// of 2022 is at its first of ten.
TEST_F(RateE, RigoEdilizioDel2023SenzaRate) {
    struct Caso {
        int anno;
        int numeroRata;
        const char* rata;
        int riempite;
    };
    for (const Caso c : {Caso{2023, 0, "0.00", 0}, Caso{2022, 1, "1000.00", 10}}) {
        SCOPED_TRACE(c.anno);
        std::string n = Record('N', 1, 2048);
        stint(c.anno, n.data() + 153);
        stint(0, n.data() + 157);  // ordinary works: class 4
        stint(7, n.data() + 155);
        n[22] = ' ';
        n[23] = ' ';
        n[24] = 'X';
        Importo730(n.data(), 55, "10000");
        Importo730(n.data(), 62, "123");
        for (int i = 0; i < 10; ++i) Importo730(n.data(), 83 + 7 * i, "9");
        e730::sbCalcProspettoRateizzazioneEdiliziaW32(n.data());
        EXPECT_EQ(Testo730(n.data(), 166), "10.00");
        EXPECT_EQ(ldint(n.data() + 155), c.numeroRata);
        EXPECT_EQ(Testo730(n.data(), 62), c.rata);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(Testo730(n.data(), 83 + 7 * i), i < c.riempite ? c.rata : "0.00") << i;
    }
}

// The E6 total of two years before may be spread only from 15366 on.
TEST_F(RateE, TotaleE6SottoSogliaNelLog) {
    const std::string atteso =
        "Ai fini della detrazione d'imposta, non è consentito rateizzare il totale spese sanitarie della precedente "
        "dichiarazione rigo E6 anno 2020 se questo è inferiore a 15.366 Euro (al netto della franchigia).";
    struct Caso {
        const char* importo;
        bool registrato;
    };
    for (const Caso c : {Caso{"15365.99", true}, Caso{"15366", false}}) {
        SCOPED_TRACE(c.importo);
        KelLog_Init();
        std::string m = Principale();
        Importo730(m.data(), 84, c.importo);
        EXPECT_EQ(e730::fnControlliPrimaF10W32(m.data(), 0), 0);
        int trovati = 0;
        for (const auto& v : suite::VociLog()) {
            if (v.testo.find("rigo E6") == std::string::npos) continue;
            ++trovati;
            EXPECT_EQ(v.testo, atteso);
            EXPECT_EQ(v.campo, "REDRATPREDICTOT");
        }
        EXPECT_EQ(trovati, c.registrato ? 1 : 0);
    }
}

}  // namespace
