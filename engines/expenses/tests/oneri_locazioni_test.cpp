// The declarant's birth data from the tax code, the tenants' days and totals, the young-tenant
// age check and the agricultural rents.
#include "oneri_calcoli_fixture.h"

namespace {

// Fixture for the rent checks. The base SetUp runs first, then "740_RP" is copied into g_Quadro,
// so that is the name each test starts with.
class Locazioni : public CalcoliOneri {
protected:
    void SetUp() override {
        CalcoliOneri::SetUp();
        std::strcpy(oneri740::g_Quadro, "740_RP");
    }
    // Builds a tenant row in memory only, with the rent at 167 set to zero. A test either passes
    // the row straight to a check or stores it with Scrivi before totalling.
    static std::string Inquilino(char lettera, int numero, int giorni, const char* quota) {
        std::string r = Prospetto(lettera, numero);
        // The days fill the two bytes 22 and 23, right before the share that starts at 24.
        stint(giorni, r.data() + 22);
        Importo(r.data(), 24, quota);
        Importo(r.data(), 167, "0");
        return r;
    }
};

// The helper completes fifteen characters to a full tax code. The tests below build their codes
// with it, so this check guards their input too.
TEST_F(Locazioni, CodiceFiscaleDiProva) { EXPECT_EQ(CodiceFiscaleValido("RSSMRA80A01H501"), kCF); }

TEST_F(Locazioni, DatiDiNascitaDalCodiceFiscale) {
    struct Caso {
        const char* quindici;
        int anno;
        const char* data;  // YYYYMMDD
    };
    // The two-digit year turns between 22 and 23: 22 is read as 2022, 23 as 1923. For women the
    // day is raised by 40, so 45 gives 5.
    const Caso casi[] = {
        {"RSSMRA05A01H501", 2005, "20050101"},
        {"RSSMRA30A01H501", 1930, "19300101"},
        {"RSSMRA22B10H501", 2022, "20220210"},
        {"RSSMRA23B10H501", 1923, "19230210"},
        {"RSSMRA80A45H501", 1980, "19800105"},  // a woman born on the 5th
        {"RSSMRA8MT12H501", 1981, "19811212"},  // a substitution letter for the 1
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.quindici);
        const std::string cf = CodiceFiscaleValido(c.quindici);
        ASSERT_EQ(cod_fis(cf.c_str()), 0);
        StrutturaProva s(nullptr, cf.c_str());
        std::string m = Principale();
        EXPECT_EQ(oneri740::fnDatiNascitaDichiarante(m.data()), c.anno);
        EXPECT_EQ(oneri740::g_nAnnoNascita, c.anno);
        char data[9];
        lddata(oneri740::g_DataNascita, data);
        EXPECT_STREQ(data, c.data);
        lddata(oneri740::g_Data35Anni, data);
        // Only the year of the 35th birthday is compared: 1980 must give 2015.
        EXPECT_EQ(std::string(data).substr(0, 4), std::to_string(c.anno + 35));
        EXPECT_EQ(FnCodFisErratoW32(), 0);
    }
    // A wrong tax code: no year, no dates, and the young-tenant check always speaks.
    StrutturaProva s(nullptr, "RSSMRA80A01H501X");
    std::string m = Principale();
    EXPECT_EQ(oneri740::fnDatiNascitaDichiarante(m.data()), 0);
    EXPECT_NE(FnCodFisErratoW32(), 0);
    EXPECT_EQ(TestCampo(oneri740::g_DataNascita, 0, 4, 6), 0);
    oneri740::sbControlloEtaGiovani(0, "REDCHKLOCAZ4");
    EXPECT_TRUE(Registrato("spetta ai giovani di età compresa tra i 20 e i 31 anni non compiuti."));
}

TEST_F(Locazioni, GiovaniInquilini) {
    struct Caso {
        const char* quindici;
        bool messaggio;
    };
    // The silent births run from 2 January 1991 to 31 December 2002, both included. They are the
    // people aged 20 to 30 on at least one day of 2022: one born on 1 January 1991 is already 31
    // when that year begins.
    const Caso casi[] = {{"RSSMRA91A02H501", false}, {"RSSMRA91A01H501", true}, {"RSSMRA02T31H501", false},
                         {"RSSMRA03A01H501", true}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.quindici);
        // Empties the log, so that a message from the previous case cannot count for this one.
        KelLog_Init();
        StrutturaProva s(nullptr, CodiceFiscaleValido(c.quindici).c_str());
        std::string m = Principale();
        // Has to come before the check, which receives no birth date or tax code of its own and
        // relies on the data read here.
        oneri740::fnDatiNascitaDichiarante(m.data());
        oneri740::sbControlloEtaGiovani(0, "REDCHKLOCAZ4");
        EXPECT_EQ(!Log().empty(), c.messaggio);
    }
}

// 200 days on a code-1 row and 200 typed in the main record for code 2: above 365.
TEST_F(Locazioni, GiorniDiLocazioneOltre365) {
    std::string m = Principale();
    stint(200, m.data() + 493);
    std::string x = Inquilino('x', 1, 200, "100");
    oneri740::sbControlloGiorniLocazione(x.data(), m.data());
    const auto* v = Voce("Il numero dei giorni di locazione");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->testo,
              "Il numero dei giorni di locazione per i codici 1, 2 e 4 del rigo RP71 e per il rigo RP72 non può essere "
              "superiore a 365.");
    EXPECT_EQ(v->campo, "RED_GIORNI");
    EXPECT_EQ(v->livello, 0);
    KelLog_Init();
    // 165 in the main record and 200 on the row make exactly 365, which is still accepted.
    stint(165, m.data() + 493);
    oneri740::sbControlloGiorniLocazione(x.data(), m.data());
    EXPECT_TRUE(Log().empty());
}

TEST_F(Locazioni, TotaleDegliInquilini) {
    Scrivi(HQ(), Inquilino('g', 1, 100, "50"));
    Scrivi(HQ(), Inquilino('g', 2, 120, "50"));
    std::string m = Principale();
    oneri740::sbTotalizzaLocazioni(m.data(), 'g');
    // The days are summed over the stored rows: 100 + 120 = 220.
    EXPECT_EQ(ldint(m.data() + 493), 220);
    // The share is not summed: two rows at 50 give 50, not 100.
    EXPECT_EQ(Testo(m.data(), 495), "50.00");
    Scrivi(HQ(), Inquilino('g', 3, 10, "100"));
    oneri740::sbTotalizzaLocazioni(m.data(), 'g');
    EXPECT_EQ(ldint(m.data() + 493), 230);
    // The third row has a share of 100 against 50 on the others. With no common share the field
    // goes to zero, while the days still grow to 230.
    EXPECT_EQ(Testo(m.data(), 495), "0.00");
    // Code 4 also totals the rents, to the whole euro.
    std::string y = Inquilino('y', 1, 30, "100");
    Importo(y.data(), 167, "1000.50");
    Scrivi(HQ(), y);
    oneri740::sbTotalizzaLocazioni(m.data(), 'y');
    // Half a euro rounds up: 1000.50 becomes 1001.
    EXPECT_EQ(Testo(m.data(), 1438), "1001.00");
}

TEST_F(Locazioni, AffittoDiTerreniAgricoli) {
    std::string w = Prospetto('W', 1);
    Importo(w.data(), 167, "842.10");
    stint(2, w.data() + 199);
    // The year is set directly, without a tax code. The age check further down reads this same
    // global.
    oneri740::g_nAnnoNascita = 1987;
    oneri740::sbControlloAffittoTerreni(w.data());
    // 421.05 x 2 is the rent itself; 19 % of the rent differs from 19 % of 80 x 2.
    ASSERT_EQ(Log().size(), 1u);
    EXPECT_EQ(Log()[0].livello, 1);
    EXPECT_NE(Log()[0].testo.find("entro il limite di 80 euro per ciascun ettaro"), std::string::npos);
    KelLog_Init();
    // For 2 hectares the ceiling is 842.10, so 900 is too much and the message names the lower
    // amount.
    Importo(w.data(), 167, "900");
    oneri740::sbControlloAffittoTerreni(w.data());
    EXPECT_TRUE(Registrato("il canone di affitto da indicare nel rigo RP73 ammonta a Euro 842,10."));
    // Age: 35 by the difference of the years passes, 36 does not.
    KelLog_Init();
    std::string m = Principale();
    Importo(m.data(), 970, "500");
    oneri740::sbControlloEtaAffittoTerreni(m.data());
    EXPECT_TRUE(Log().empty());
    // The record still holds the 500 at 970, so the year alone changes the result: with 2022 as
    // the reference, 1987 gives 35 and 1986 gives 36.
    oneri740::g_nAnnoNascita = 1986;
    oneri740::sbControlloEtaAffittoTerreni(m.data());
    const auto* v = Voce("di età inferiore ai 35 anni");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->campo, "REDAFFITTOTEIMP");
    // Above 6318 over the rows: the limit notice.
    KelLog_Init();
    // Clears the row in hand, so that the 7000 of the stored row 2 is what passes 6318.
    stint(0, w.data() + 199);
    Importo(w.data(), 167, "0");
    Scrivi(HQ(), [&] {
        std::string altro = Prospetto('W', 2);
        Importo(altro.data(), 167, "7000");
        return altro;
    }());
    oneri740::sbControlloAffittoTerreni(w.data());
    EXPECT_TRUE(Registrato("è stato ricondotto al valore limite di 6.318 euro."));
}

}  // namespace
