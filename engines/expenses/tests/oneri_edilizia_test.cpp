// Building works of section III A: the percentage class of a row, its expense ceiling, the ten
// class columns of the main record (rows E21 and E22) and of a single row, the number of
// instalments, and the row's pre-save checks.
#include "oneri_calcoli_fixture.h"

namespace {

// Rows are built in memory and altered byte by byte. They go straight to the oneri740 functions,
// or first into the archive behind HQ() where the result depends on other rows. Amounts go in and
// come out as text through Importo and Testo, so the expectations are exact to the cent.
class Edilizia : public CalcoliOneri {
protected:
    // Only the instalment at 62 is written here. The expense at 55, the order number at 312 and
    // the boxes at 2046 and 2047 stay as Prospetto lays them, so a test that depends on one of
    // them has to set it afterwards.
    static std::string Rigo(int numero, int anno, int tipologia, const char* rata = "0") {
        std::string n = Prospetto('N', numero);
        stint(anno, n.data() + 153);
        stint(tipologia, n.data() + 157);
        Importo(n.data(), 62, rata);
        return n;
    }
    static void Simula(int livello) {
        // The level goes in first, so that the environment call already runs with it.
        WfnSetLivelloSimulazione(livello);
        WsbSettaAmbienteQOVOneri();
    }
};

TEST_F(Edilizia, ClassePercentuale) {
    struct Caso {
        int anno, tipologia;
        char superbonus;
        int simulazione;
        const char* percentuale;  // "" no class
    };
    // The same code can change class with the year, the box or the simulation level: code 20 has
    // no class in 2020, 50 % in 2021 and 110 % in 2021 with the box. Year 2023 without a code has
    // a class only in simulation.
    const Caso casi[] = {
        {2022, 15, ' ', 0, "60"}, {2020, 15, ' ', 0, "90"},  {2021, 15, ' ', 0, "90"},
        {2021, 20, ' ', 0, "50"}, {2021, 20, 'X', 0, "110"}, {2020, 20, ' ', 0, ""},
        {2023, 0, ' ', 0, ""},    {2023, 0, ' ', 1, "50"},   {2015, 4, ' ', 0, "65"},
        {2017, 4, ' ', 0, ""},    {2019, 7, ' ', 0, "80"},   {2019, 13, ' ', 0, "36"},
        {2022, 8, ' ', 0, "75"},  {2022, 8, 'X', 0, "110"},  {2022, 21, ' ', 0, "75"},
        {2020, 17, ' ', 0, "110"}, {2018, 12, ' ', 1, "36"}, {2018, 5, ' ', 1, ""},
        {2012, 0, ' ', 0, ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.anno) + " cod. " + std::to_string(c.tipologia) + " " + c.superbonus +
                     (c.simulazione ? " simulazione" : ""));
        // Set on every pass, because cases at level 1 stand between cases at level 0 and the level
        // outlives a single call.
        Simula(c.simulazione);
        std::string n = Rigo(1, c.anno, c.tipologia);
        n[2047] = c.superbonus;
        const int classe = oneri740::fnClassePercentualeEdilizia(n.data());
        // The result -1 means no class and must not reach fnPercentualeClasse, so these cases end
        // here.
        if (!*c.percentuale) {
            EXPECT_EQ(classe, -1);
            continue;
        }
        ASSERT_GE(classe, 0);
        char p[40];
        // Loaded with no decimals, hence "60" in the table and not "60.00".
        cfload(p, oneri740::fnPercentualeClasse(classe), 0, 7, 5, 13, 0);
        EXPECT_STREQ(p, c.percentuale);
    }
    Simula(0);
}

TEST_F(Edilizia, LimiteDiSpesa) {
    struct Caso {
        int anno, tipologia;
        char sisma;
        // Classes 0 and -1 both give a limit of 0.00, so only the returned class tells a row
        // without a ceiling from a row outside the classes.
        int classe;
        const char* limite;
    };
    const Caso casi[] = {
        {2022, 21, ' ', 3, "50000.00"}, {2022, 21, 'X', 0, "0.00"},   {2022, 0, ' ', 4, "96000.00"},
        {2022, 0, 'X', 5, "144000.00"}, {2020, 12, ' ', 1, "5000.00"}, {2021, 16, ' ', 2, "48000.00"},
        {2021, 20, ' ', 4, "96000.00"}, {2020, 20, ' ', -1, "0.00"},   {2019, 9, ' ', 0, "0.00"},
        {2016, 4, ' ', 4, "96000.00"},  {2023, 0, ' ', -1, "0.00"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.anno) + " cod. " + std::to_string(c.tipologia) + " " + c.sisma);
        std::string n = Rigo(1, c.anno, c.tipologia);
        n[2046] = c.sisma;
        char limite[7];
        // Mode 0 judges the row by its own seismic box alone. For 2022 without a code the box
        // lifts the ceiling from 96000 to 144000, while for code 21 it removes the 50000 ceiling.
        EXPECT_EQ(oneri740::fnClasseLimiteEdilizia(n.data(), limite, 0), c.classe);
        EXPECT_EQ(Testo(limite, 0), c.limite);
    }
}

// Mode 1 counts the seismic box of any row of the last computation.
TEST_F(Edilizia, ClasseSismicaDallaTabella) {
    Scrivi(HQ(), [&] {
        std::string n = Rigo(1, 2021, 0);
        n[2046] = 'X';
        return n;
    }());
    std::string m = Principale();
    // This run has to come before the mode 1 call below, which draws on the rows it has read.
    oneri740::sbCalcolaE21_E22(m.data(), HQ());
    // This row is never stored and has no box. The box is on row 1 of another year, so the step
    // from class 4 to class 5 can come only from the computed table.
    std::string altro = Rigo(2, 2022, 0);
    char limite[7];
    EXPECT_EQ(oneri740::fnClasseLimiteEdilizia(altro.data(), limite, 0), 4);
    EXPECT_EQ(oneri740::fnClasseLimiteEdilizia(altro.data(), limite, 1), 5);
    EXPECT_EQ(Testo(limite, 0), "144000.00");
}

// The yearly instalments of the rows sorted into their classes.
TEST_F(Edilizia, ColonneE21E22DelRecordPrincipale) {
    // The cents are chosen to show that a class is summed before it is rounded: 1000.40 + 999.40 =
    // 1999.80 gives 2000, while rounding each row first would give 1000 + 999 = 1999.
    Scrivi(HQ(), Rigo(1, 2022, 0, "1000.40"));   // 50 %
    Scrivi(HQ(), Rigo(2, 2022, 0, "999.40"));    // 50 %
    Scrivi(HQ(), Rigo(3, 2022, 15, "501"));      // 60 %
    Scrivi(HQ(), Rigo(4, 2019, 13, "1000"));     // 36 %, and the code-13 switch
    Scrivi(HQ(), [&] {
        std::string n = Rigo(5, 2021, 7, "2000"); // 110 % with the Superbonus box
        n[2047] = 'X';
        return n;
    }());
    std::string m = Principale();
    // Each class has a pair of 7-byte amounts, the expense and then the detraction, so the
    // detraction lies 7 bytes after its expense and the pairs after 1773 are 14 bytes apart.
    sbCalcolaE21_E22W32(m.data());
    // 50 %: 1999.80 to the euro 2000, detraction 999.90 to the euro 1000.
    EXPECT_EQ(Testo(m.data(), 1082), "2000.00");
    EXPECT_EQ(Testo(m.data(), 1089), "1000.00");
    // 60 %: 501 x 60 % = 300.60, 301.
    EXPECT_EQ(Testo(m.data(), 1068), "501.00");
    EXPECT_EQ(Testo(m.data(), 1075), "301.00");
    // 36 % (class 7, the fifth pair after 1773): 360.
    EXPECT_EQ(Testo(m.data(), 1773 + 14 * 4), "1000.00");
    EXPECT_EQ(Testo(m.data(), 1780 + 14 * 4), "360.00");
    // 110 % (class 9): 2200.
    EXPECT_EQ(Testo(m.data(), 1773 + 14 * 6), "2000.00");
    // At 110 % the detraction is larger than the expense, and it is not cut back to it.
    EXPECT_EQ(Testo(m.data(), 1780 + 14 * 6), "2200.00");
    EXPECT_EQ(Testo(m.data(), 1096), "0.00");
    EXPECT_EQ(m[2220], 'X');
    EXPECT_EQ(m[2418], 'X');
}

// On a single row its own buffer counts once, not its stored copy.
TEST_F(Edilizia, ColonneDiUnSoloRigo) {
    Scrivi(HQ(), Rigo(1, 2022, 0, "1000"));
    Scrivi(HQ(), Rigo(2, 2022, 0, "300"));
    // The buffer has the number of the stored row 2 but another amount, as when a saved row is
    // being edited. The sum must be 1000 + 500 = 1500: counting both copies would give 1800, and
    // preferring the stored one 1300.
    std::string n = Rigo(2, 2022, 0, "500");
    oneri740::sbCalcolaE21_E22(n.data(), HQ());
    // In an N row the 50 % pair lies at 328 and 335, not at 1082 and 1089 as in the main record.
    EXPECT_EQ(Testo(n.data(), 328), "1500.00");
    EXPECT_EQ(Testo(n.data(), 335), "750.00");
}

TEST_F(Edilizia, SceltaDelleRate) {
    struct Caso {
        int anno, tipologia;
        // Written to byte 2047, the same one that holds the Superbonus box in the class test.
        char opzione;
        int box;  // 22 four, 23 five, 24 ten; 0 none
    };
    const Caso casi[] = {
        {2015, 0, ' ', 24}, {2022, 7, 'X', 22}, {2022, 7, ' ', 23}, {2021, 16, ' ', 23},
        {2022, 16, ' ', 22}, {2021, 20, ' ', 24}, {2021, 20, 'X', 23}, {2022, 21, ' ', 23},
        {2019, 12, ' ', 24}, {2012, 0, ' ', 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.anno) + " cod. " + std::to_string(c.tipologia) + " " + c.opzione);
        std::string n = Rigo(1, c.anno, c.tipologia);
        n[2047] = c.opzione;
        oneri740::sbSceltaRateEdilizia(n.data());
        // All three boxes are compared, so a second box left on fails as well. With box 0 all
        // three must be blank, as for 2012.
        for (int b : {22, 23, 24}) EXPECT_EQ(n[b], b == c.box ? 'X' : ' ') << b;
    }
}

TEST_F(Edilizia, ControlliDelRigo) {
    struct Caso {
        const char* nome;
        int anno, tipologia;
        char sisma;
        const char* spesa;
        bool ordine;  // property order number given
        const char* atteso;
        const char* campo;
    };
    const Caso casi[] = {
        {"2023 fuori simulazione", 2023, 0, ' ', "1000", true,
         "Le spese ammesse alla detrazione sono quelle sostenute negli anni dal 2013 al 2022.", "REDANNOEDIL"},
        {"codice 14 nel 2020", 2020, 14, ' ', "1000", true,
         "Per le spese sostenute nel \"2020\" indicare in colonna 2 uno dei codice previsti da \"5\" a \"13\" o da "
         "\"15\" a \"19\" oppure non compilare la colonna se si intende fruire della detrazione del 50%.",
         "REDPERIODOEDIL"},
        {"limite del codice 21", 2022, 21, ' ', "60000", true,
         "L'ammontare delle spese relative all'anno indicato in colonna 1 è stato ricondotto al valore limite di "
         "50.000,00 Euro, pertanto la detrazione spetta per la spesa sostenuta entro il suddetto limite.",
         "REDSPESESOST"},
        {"2012 senza numero d'ordine", 2012, 0, ' ', "1000", false,
         "In presenza di più righi compilati con riferimento allo stesso immobile ( medesimo \"N° ordine "
         "d'immobile\" ) e nei quali a Colonna 1 è indicato un anno tra il 2012 e il 2021, non compilando Colonna 11 "
         "\"N° ordine d'immobile\", i controlli sui limiti di spesa non potranno essere effettuati correttamente. "
         "\nControllare i dati immessi.",
         "REDNUORDINE_IMM"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // Empties the log, so that a message from the previous case cannot satisfy this one.
        KelLog_Init();
        std::string n = Rigo(1, c.anno, c.tipologia);
        n[2046] = c.sisma;
        Importo(n.data(), 55, c.spesa);
        stint(c.ordine ? 1 : 0, n.data() + 312);
        // Eleven digits and five blanks fill the 16 bytes of the field.
        std::memcpy(n.data() + 39, "01234567890     ", 16);
        oneri740::sbControlliRigoEdilizia(n.data());
        // The message is looked up by its text, so others may stand beside it. The null check
        // comes before the field is read.
        const auto* v = Voce(c.atteso);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->campo, c.campo);
    }
    // The seismic box takes the ceiling of code 21 away, and with it the ceiling message.
    KelLog_Init();
    std::string n = Rigo(1, 2022, 21);
    n[2046] = 'X';
    // The same 60000 that exceeds the 50000 ceiling in the table above. The order number and the
    // code at 39 are filled in too, because here the log must stay completely empty.
    Importo(n.data(), 55, "60000");
    stint(1, n.data() + 312);
    std::memcpy(n.data() + 39, "01234567890     ", 16);
    oneri740::sbControlliRigoEdilizia(n.data());
    EXPECT_TRUE(Log().empty());
    // A row of 2012 gets the year message but no ceiling message.
    KelLog_Init();
    n = Rigo(1, 2012, 0);
    // 200000 is above even the 144000 ceiling, so the missing ceiling message cannot be due to a
    // small amount.
    Importo(n.data(), 55, "200000");
    stint(1, n.data() + 312);
    oneri740::sbControlliRigoEdilizia(n.data());
    EXPECT_TRUE(Registrato("Le spese ammesse alla detrazione sono quelle sostenute negli anni dal 2013 al 2022."));
    // A fragment of the ceiling message is enough here, since the sum quoted in it depends on the
    // row.
    EXPECT_FALSE(Registrato("ricondotto al valore limite"));
}

}  // namespace
