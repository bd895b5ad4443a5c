// The year adaptation of the demo root with last year's quadri: what each step carried, read
// back from this year's archives after the whole run.
#include "quadri_fixture.h"

namespace prova {
namespace {

class DemoAdeguata : public Passi {
protected:
    void SetUp() override {
        Passi::SetUp();
        ASSERT_EQ(CorsaCompleta(), 0);
    }
    std::string Cr(const char* cf, int modulo) { return Leggi("/usr/diz4/qfc", Quadro('B', cf, '3', modulo, 1)); }
};

TEST_F(DemoAdeguata, LeRateCRAvanzanoDiUnaEQuellaFinitaNonPassa) {
    struct Caso {
        const char* cf;
        int modulo;
        int contatore;        // 0: not carried
        const char* importo;  // the instalment
    };
    const Caso casi[] = {
        {kRossi, 1, 20, "1000.00"},    // kind "1", 19 of 20: one twentieth of 20000
        {kRossi, 2, 0, ""},            // kind "1", its 20th was last year's
        {kBianchi, 1, 5, "1000.00"},   // five instalments, the fourth last year: 5000 / 5
        {kBianchi, 2, 10, "1000.00"},  // ten instalments, the ninth last year: 10000 / 10
    };
    for (const Caso& c : casi) {
        const std::string r = Cr(c.cf, c.modulo);
        SCOPED_TRACE(std::string(c.cf) + " " + std::to_string(c.modulo));
        if (c.contatore == 0) {
            EXPECT_TRUE(r.empty());
            continue;
        }
        ASSERT_FALSE(r.empty());
        EXPECT_EQ(Intero(r, 60), c.contatore);
        EXPECT_EQ(Valore(r, 53), c.importo);
        EXPECT_EQ(r.substr(24, 3), "NNN");
    }
}

TEST_F(DemoAdeguata, IlContatoreFCCresceFinoA4) {
    EXPECT_EQ(Intero(Leggi("/usr/diz4/qfc", Quadro('A', kRossi, '1', 1)), 950), 4);    // 3 last year
    EXPECT_EQ(Intero(Leggi("/usr/diz4/qfc", Quadro('A', kBianchi, '1', 1)), 950), 4);  // 4 stays 4
    const std::string secondo = Leggi("/usr/diz4/qfc", Quadro('A', kRossi, '3', 1));
    ASSERT_FALSE(secondo.empty());
    EXPECT_EQ(Valore(secondo, 339), "59.65");
    EXPECT_EQ(Valore(secondo, 353), "95.80");
    EXPECT_EQ(Valore(Leggi("/usr/diz4/qfc", Quadro('A', kRossi, '1', 1)), 1842), "1200.00");  // from 1905
}

TEST_F(DemoAdeguata, UnSoloRapportoDiLavoroPrendeLAnnoIntero) {
    const std::string rossi = Leggi("/usr/diz4/qc", Quadro('A', kRossi, '1', 1));  // kind "1"
    EXPECT_EQ(Intero(rossi, 82), 365);
    EXPECT_EQ(Data(rossi, 123), "20220101");
    EXPECT_EQ(Data(rossi, 127), "20221231");
    EXPECT_EQ(Intero(rossi, 80), 0);
    const std::string bianchi = Leggi("/usr/diz4/qc", Quadro('A', kBianchi, '1', 1));  // kind "2"
    EXPECT_EQ(Intero(bianchi, 80), 365);
    EXPECT_EQ(Data(bianchi, 115), "20220101");
    EXPECT_EQ(Data(bianchi, 119), "20221231");
    for (int modulo : {1, 2}) {  // two employments: no period
        const std::string verdi = Leggi("/usr/diz4/qc", Quadro('A', kVerdi, '1', modulo));
        ASSERT_FALSE(verdi.empty());
        EXPECT_EQ(Intero(verdi, 80), 0);
        EXPECT_EQ(Intero(verdi, 82), 0);
    }
    const std::string totali = Leggi("/usr/diz4/qc", Quadro('A', kRossi, '3', 1));
    ASSERT_FALSE(totali.empty());
    EXPECT_EQ(Intero(totali, 137), 365);
}

TEST_F(DemoAdeguata, IlFrontespizioSpostaIlPeriodoEIFlag) {
    const std::string rossi = Leggi("/usr/diz4/anag4", Quadro('A', kRossi, ' ', 0));
    ASSERT_FALSE(rossi.empty());
    EXPECT_EQ(Data(rossi, 396), "20220101");  // a whole year becomes the next whole year
    EXPECT_EQ(Data(rossi, 400), "20221231");
    std::string blocco(41, 'N');
    blocco[781 - 776] = blocco[783 - 776] = 'S';
    EXPECT_EQ(rossi.substr(776, 41), blocco);  // 309 "X"
    EXPECT_EQ(Testo(rossi, 404, 14), "RM0012345678");
    EXPECT_EQ(Testo(rossi, 1836, 40), "ROSSI GIOVANNI");  // from last year's record "G"
    EXPECT_EQ(rossi.substr(457, 2), "NN");
    EXPECT_EQ(rossi[1265], 'S');
    const std::string bianchi = Leggi("/usr/diz4/anag4", Quadro('A', kBianchi, ' ', 0));
    EXPECT_EQ(Data(bianchi, 396), "20220301");  // across two years: each date one year on
    EXPECT_EQ(Data(bianchi, 400), "20230228");
    EXPECT_EQ(bianchi[777], 'S');
    EXPECT_EQ(bianchi[796], ' ');  // not among the flags carried
    const auto rapporto = Righe(File740("rd4ade23.txt"));
    EXPECT_NE(std::find(rapporto.begin(), rapporto.end(), "Data variaz. res. anagraf.: Mese  5  Anno 2021"),
              rapporto.end());
}

TEST_F(DemoAdeguata, IFamiliariConLaLetteraPassanoConLeRegoleDellaFamiglia) {
    const std::string rossi = Leggi("/usr/diz4/qfam", Quadro('F', kRossi, ' ', 0));
    ASSERT_FALSE(rossi.empty());
    EXPECT_EQ(rossi.substr(125, 3), "CFF");
    EXPECT_EQ(Intero(rossi, 1385), 12);
    EXPECT_EQ(rossi[1686], 'C');             // the spouse counted all year
    EXPECT_EQ(Intero(rossi, 1712 + 2), 6);   // born in June, three years old in June
    EXPECT_EQ(Valore(rossi, 1475 + 14), "100.00");
    EXPECT_FALSE(Leggi("/usr/diz4/qfam", Quadro('G', kRossi, ' ', 0)).empty());
    const std::string verdi = Leggi("/usr/diz4/qfam", Quadro('F', kVerdi, ' ', 0));
    ASSERT_FALSE(verdi.empty());
    EXPECT_EQ(Testo(verdi, 155, 16), "");  // a row without its relation letter is not carried
}

}  // namespace
}  // namespace prova
