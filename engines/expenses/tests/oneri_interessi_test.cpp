// Mortgage interest and the per-code caps: the caps of amounts typed in the main record (with
// their boxes), the mortgage-interest prospect and its caps (with their log messages), the joint
// caps of RP7 with code 8 and of codes 10 and 46.
#include "oneri_calcoli_fixture.h"

namespace {

class Interessi : public CalcoliOneri {
protected:
    // Sets the typed interest at 195, the percentage share at 110 and the fixed-limit mark at 211.
    // The field at 202, where fnLimiteInteressiPassivi leaves the capped amount, is not filled
    // here: a test that needs it beforehand must set it itself.
    static std::string Mutuo(char tipo, const char* interessi, const char* spettanza, char fisso = ' ') {
        std::string p = Prospetto(tipo, 1);
        p[194] = 'S';  // the detractable interest is typed
        Importo(p.data(), 195, interessi);
        Importo(p.data(), 110, spettanza);
        p[211] = fisso;
        return p;
    }
    // Gives the text of the one message shown, or a count such as "0 messaggi" when there is none
    // or more than one. A single comparison thus checks both wording and number, and a failure
    // prints how many came up.
    std::string UnicoTesto() const {
        auto t = messaggi_->Testi();
        return t.size() == 1 ? t[0] : std::to_string(t.size()) + " messaggi";
    }
};

TEST_F(Interessi, LimiteDegliInteressi) {
    struct Caso {
        const char* nome;
        char tipo;
        char fisso;
        const char* spettanza;
        const char* interessi;
        const char* nelLimite;
        const char* messaggio;  // "" none
    };
    // The reduced caps are the full ones times the share: 4000 x 50 % = 2000.00 and 2582.28 x 50 %
    // = 1291.14. The edges differ: with the fixed mark exactly 4000 already gives the message,
    // while code 10 at exactly 2582.28 stays silent.
    const Caso casi[] = {
        {"limite fisso, esattamente 4000", '3', 'X', "100", "4000", "4000.00",
         "L'importo degli interessi passivi detraibili non può superare Euro 4.000."},
        {"limite fisso, un centesimo sotto", '3', 'X', "100", "3999.99", "3999.99", ""},
        {"limite rapportato al 50 %", '5', ' ', "50", "2500", "2000.00",
         "L'importo degli interessi passivi detraibili non può superare Euro 2.000,00, pari al limite massimo di "
         "4.000 rapportato alla percentuale di spettanza."},
        {"cod. 10 al 100 % entro 2582,28", '7', ' ', "100", "2582.28", "2582.28", ""},
        {"cod. 10 al 100 % oltre", '7', ' ', "100", "2582.29", "2582.28",
         "L'importo degli interessi passivi di cui al rigo Cod.10 non può superare Euro 2.582,28"},
        {"cod. 46 al 50 %", '6', ' ', "50", "1500", "1291.14",
         "L'importo degli interessi passivi di cui al rigo Cod.46 non può superare Euro 1.291,14, pari al limite "
         "massimo di 2.582,28 rapportato alla percentuale di spettanza."},
        {"cod. 8 senza limite", '4', ' ', "0", "9000", "9000.00", ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case needs an empty log, or the entries of the case before would upset the size
        // check below.
        KelLog_Init();
        std::string p = Mutuo(c.tipo, c.interessi, c.spettanza, c.fisso);
        // The return value tells whether a message was logged, not whether the amount changed: in
        // the first case 4000 goes in, 4000.00 comes out and the answer is still 1.
        const int scritto = oneri740::fnLimiteInteressiPassivi(p.data(), 1);
        EXPECT_EQ(Testo(p.data(), 202), c.nelLimite);
        EXPECT_EQ(scritto, *c.messaggio ? 1 : 0);
        if (*c.messaggio) {
            ASSERT_EQ(Log().size(), 1u);
            EXPECT_EQ(Log()[0].testo, c.messaggio);
            EXPECT_EQ(Log()[0].livello, 0);
        } else {
            EXPECT_TRUE(Log().empty());
        }
    }
}

// The share of a joint mortgage and the share of the mortgage that financed the property.
TEST_F(Interessi, CalcoloDegliInteressiDetraibili) {
    std::string p = Prospetto('3', 1);
    // With 'N' the interest at 195 is computed from the fields below; Mutuo puts 'S' here to keep
    // a typed amount.
    p[194] = 'N';
    Importo(p.data(), 110, "100");
    Importo(p.data(), 117, "3000");
    Importo(p.data(), 124, "150000");
    Importo(p.data(), 131, "100000");
    // All five accessory costs are set to zero before two of them get 1000, so that the sum at 180
    // can only be 1000 + 1000.
    for (int o : {138, 145, 152, 159, 166}) Importo(p.data(), o, "0");
    Importo(p.data(), 138, "1000");
    Importo(p.data(), 152, "1000");
    p[274] = 'X';
    p[275] = ' ';
    Importo(p.data(), 276, "50000");
    Importo(p.data(), 283, "150000");
    // The results build on each other: the costs at 180 join the 100000 at 131 to give 102000 at
    // 213, and two percentages follow. They are kept to three decimals before being applied, which
    // is why 3000 x 50000 / 150000 comes out as 999.99 and not 1000.00.
    sbCalcInteressiPassiviW32(p.data());
    EXPECT_EQ(Testo(p.data(), 180), "2000.00");
    EXPECT_EQ(Testo(p.data(), 213), "102000.00");
    char t[40];
    cfload(t, p.data(), 187, 7, 5, 13, 3);
    EXPECT_STREQ(t, "68.000");  // 102000 / 150000
    cfload(t, p.data(), 23, 7, 5, 13, 3);
    EXPECT_STREQ(t, "33.333");  // 50000 / 150000
    EXPECT_EQ(Testo(p.data(), 290), "999.99");  // 3000 x 33.333 %
    EXPECT_EQ(Testo(p.data(), 195), "679.99");  // 999.99 x 68 %
    EXPECT_EQ(Testo(p.data(), 202), "679.99");
    // Kinds 10 and 46 have no second and fourth accessory cost.
    std::string c = p;
    c[21] = '7';
    Importo(c.data(), 145, "500");
    sbCalcInteressiPassiviW32(c.data());
    EXPECT_EQ(Testo(c.data(), 145), "0.00");
}

TEST_F(Interessi, LimitiDelRecordPrincipale) {
    struct Caso {
        const char* nome;
        int flag, importo, figli;
        const char* digitato;
        const char* atteso;
        const char* messaggio;
    };
    // The nursery cap is 632 for each child, so two children allow 1264. A count of zero is
    // treated as one child, with a cap of 632 and a message that does not mention children.
    const Caso casi[] = {
        {"spese funebri", 147, 150, 0, "2000", "1550.00",
         " L'importo da portare in detrazione non può superare Euro 1.550"},
        {"asili nido, due figli", 743, 746, 2, "1400", "1264.00",
         " L'importo da portare in detrazione per ciascun \n figlio non può superare Euro 632."},
        {"asili nido, figli non indicati", 743, 746, 0, "700", "632.00",
         " L'importo da portare in detrazione non può superare Euro 632."},
        {"asili nido entro il limite", 743, 746, 2, "1264", "1264.00", ""},
        {"attività sportive", 762, 765, 0, "300", "210.00",
         " L'importo da portare in detrazione non può superare \n Euro 210 per ciascun avente diritto."},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        messaggi_->Pulisci();
        std::string m = Principale();
        stint(c.figli, m.data() + 744);
        Importo(m.data(), c.importo, c.digitato);
        // The three caps run in every case, whichever amount was typed. The two that are not
        // concerned must stay silent, because UnicoTesto accepts one message at most.
        oneri740::sbLimiteSpeseFunebri(m.data());
        oneri740::sbLimiteAsiliNido(m.data());
        oneri740::sbLimiteAttivitaSportive(m.data());
        EXPECT_EQ(Testo(m.data(), c.importo), c.atteso);
        EXPECT_EQ(UnicoTesto(), *c.messaggio ? c.messaggio : "0 messaggi");
    }
}

TEST_F(Interessi, LimitiCongiuntiDelRecordPrincipale) {
    struct Caso {
        const char* nome;
        const char* c1;
        const char* c2;
        const char* c8;
        const char* attesoC2;
        const char* attesoC8;
        const char* messaggio;
    };
    // The first row leaves code 8 with 2066 - 1000 - 500 = 566. In the second, column 1 alone is
    // above 4000, so nothing remains for column 2 and it drops to zero. The third adds up to
    // exactly 2066 and passes.
    const Caso casi[] = {
        {"cod. 8 oltre 2066", "1000", "500", "800", "500.00", "566.00",
         "La somma degli importi indicati nelle col. 1 e 2 del rigo RP7 e nel cod. 8 non può superare euro 2.066"},
        {"colonne 1 e 2 oltre 4000", "4500", "300", "0", "0.00", "0.00",
         "La somma degli importi indicati nelle col. 1 e 2 del rigo RP7 non può superare euro 4.000"},
        {"entro i limiti", "1000", "500", "566", "500.00", "566.00", ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        messaggi_->Pulisci();
        std::string m = Principale();
        Importo(m.data(), 92, c.c1);
        Importo(m.data(), 347, c.c2);
        Importo(m.data(), 100, c.c8);
        // The main record is passed twice because it is itself the record being edited; in this
        // form the excess is taken off the field and shown in a box.
        oneri740::fnLimiteRigo7Codice8(m.data(), m.data(), 1, HQ());
        EXPECT_EQ(Testo(m.data(), 347), c.attesoC2);
        EXPECT_EQ(Testo(m.data(), 100), c.attesoC8);
        EXPECT_EQ(UnicoTesto(), *c.messaggio ? c.messaggio : "0 messaggi");
    }
    messaggi_->Pulisci();
    std::string m = Principale();
    Importo(m.data(), 116, "2000");
    Importo(m.data(), 1374, "1000");
    // Code 46 keeps 2582 - 2000 = 582. The joint cap of the main record is in whole euros, unlike
    // the 2582.28 applied to a single prospect.
    oneri740::fnLimiteCodici10e46(m.data(), m.data(), 1, HQ());
    EXPECT_EQ(Testo(m.data(), 1374), "582.00");
    EXPECT_EQ(UnicoTesto(), "L'importo cod. 10 + cod. 46 non può superare Euro 2.582");
}

// A prospect record is checked against the others and the main record, in the log, and never
// changed.
TEST_F(Interessi, LimiteCongiuntoDiUnProspetto) {
    std::string col1 = Mutuo('3', "1500", "100");
    // The stored row carries its capped amount already, since fnLimiteInteressiPassivi is not run
    // on it here.
    Importo(col1.data(), 202, "1500");
    Scrivi(HQ(), col1);
    std::string m = Principale();
    m[91] = 'S';
    m[99] = 'S';
    Importo(m.data(), 347, "0");
    std::string c8 = Mutuo('4', "1000", "0");
    const std::string prima = c8;
    // The 1500 in the archive and the 1000 of this record make 2500, above the joint cap. For a
    // prospect the cap quoted is 2065.83, with cents, where the main record uses 2066.
    oneri740::fnLimiteRigo7Codice8(c8.data(), m.data(), 1, HQ());
    EXPECT_EQ(c8, prima);
    EXPECT_TRUE(messaggi_->Testi().empty());
    ASSERT_EQ(Log().size(), 1u);
    EXPECT_EQ(Log()[0].testo,
              "La somma degli importi indicati nelle col. 1 e 2 del rigo RP7 e nel cod. 8 non può superare euro "
              "2.065,83");
}

// The import's joint caps run each check on its own kinds only: a mortgage of code 9 meets
// neither, and no scan by an unknown total type reports a missing flag.
TEST_F(Interessi, CalcoloDiSezioneSuUnMutuoDiAltroCodice) {
    // One row of kind 3 and one of kind 7 lie in the archive, so either joint check would have
    // something to add up if it ran for kind 'C' by mistake.
    Scrivi(HQ(), Mutuo('3', "1500", "100"));
    Scrivi(HQ(), Mutuo('7', "1500", "100"));
    std::string m = Principale();
    m[91] = 'S';
    m[115] = 'S';
    std::string c9 = Mutuo('C', "1000", "100");
    const std::string prima = m;
    EXPECT_EQ(WFnSez_Calcola_Oneri(m.data(), c9.data(), 3, HQ()), 0);
    EXPECT_EQ(m, prima);
    EXPECT_TRUE(Log().empty());
    // Other boxes are not excluded here; only the text about the missing flag must not appear.
    for (const auto& t : messaggi_->Testi()) EXPECT_EQ(t.find("Flag mancante"), std::string::npos) << t;
}

}  // namespace
