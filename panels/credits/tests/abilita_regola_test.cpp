/*
 * Checks fnAbilitaCampoRU, which tells whether a field of an RU record may be edited and may also
 * clear that field. The rule depends on the case number, the field name, the record's other
 * values, the model of the return and shared globals: the current credit code and the section-I
 * totals. One test runs a table of independent cases through Prova; another changes one record and
 * the totals step by step, so its order matters; the last covers the state of the quadro.
 */
#include <gtest/gtest.h>

#include "panels/credits/abilita.h"
#include "panels/credits/tests/sezioni_fixture.h"
#include "ret/dichiarazione.h"

namespace {

class AbilitaCampo : public MotoreRU {};

// One call of the rule with its input and expected result. Answer and clearing are separate: a
// closed field can keep its value, as RU1RESPRECP4 of "2L" does under case 102, or lose it, as
// RU1UTIOLDP5 does under case 103.
struct Caso {
    const char* chiave;   // model of the return
    const char* tipo;     // subject type
    const char* codice;   // current code: a row of the model's catalogue ("" none)
    int layout;           // 0 section-I element, 1 quadro record, 2 RU3 rows
    // Number of the rule, passed on unchanged to fnAbilitaCampoRU.
    short caso;
    const char* campo;
    std::vector<std::pair<const char*, const char*>> testi;
    // Amounts put in the record before the call. They may include the tested field itself, which
    // is what makes its clearing visible.
    std::vector<std::pair<const char*, double>> importi;
    // True writes "N" to RUCALMAN, false writes "S" for manual calculation, which opens many of
    // the computed fields.
    bool automatico;
    bool abilitato;
    bool svuotato;  // the field named by the call was cleared
};

// Fills the record, calls the rule once and checks both the answer and what became of the field.
void Prova(MotoreRU& t, Dichiarazione* d, const Caso& c, Record& r) {
    r.Field("RUCALMAN").SetValue(c.automatico ? "N" : "S");
    for (auto& [n, v] : c.testi) r.Field(n).SetValue(v);
    for (auto& [n, v] : c.importi) r.Field(n).SetValue(v);
    // Read before the call, because the rule itself may empty the field.
    const bool pieno = !r.Field(c.campo).IsEmpty();
    EXPECT_EQ(fnAbilitaCampoRU(r, c.caso, c.campo, d), c.abilitato);
    // Clearing is checked only when the field held something. On a row that leaves the field
    // empty, svuotato has no effect.
    if (pieno) {
        EXPECT_EQ(r.Field(c.campo).IsEmpty(), c.svuotato);
    }
    (void)t;
}

// Neighbouring rows often differ in a single input, so that the pair pins down what the rule looks
// at. For RU6ANNOPRECUI1 under case 601 a total of 250000 closes and clears the field, while
// 250001 leaves it open with its value. For RU1UTIOLDP2 of "3L" under case 103 the field is closed
// until RU1UTIOLDP12 holds an amount, here 5. When adding a row, keep its opposite next to it.
TEST_F(AbilitaCampo, TabellaDeiCasi) {
    const Caso casi[] = {
        // 102: the half rule of "2L" without the goods not interconnected.
        {"760", "C", "2L", 0, 102, "RU1RESPRECP3", {}, {{"RU1RESPRECP3", 1}}, true, true, false},
        {"760", "C", "2L", 0, 102, "RU1RESPRECP4", {}, {{"RU1RESPRECP4", 1}}, true, false, false},
        {"760", "C", "2L", 0, 102, "RU1RESPRECP4", {{"RU1BENNINT", "X"}}, {}, true, true, false},
        {"760", "C", "L3", 0, 102, "RU1RESPRECP6", {}, {}, true, true, false},
        // "H3": the slots are years, the last one is closed for the residual, open for the credit.
        {"760", "C", "H3", 0, 102, "RU1RESPRECP4", {}, {}, true, false, false},
        {"760", "C", "H3", 0, 102, "RU1RESPRECP3", {}, {}, true, true, false},
        {"760", "C", "H3", 0, 107, "RU1CREDSPETTP4", {}, {}, true, true, false},
        {"760", "C", "H3", 0, 107, "RU1CREDSPETTP1", {}, {}, true, false, false},
        {"760", "C", "01", 0, 102, "RU1RESPRECP1", {}, {{"RU1RESPRECP12", 5}}, true, false, false},
        {"760", "C", "01", 0, 102, "RU1RESPRECP1", {}, {{"RU1RESPRECP12", 5}}, false, true, false},
        {"760", "C", "01", 0, 102, "RU1RESPRECP1", {}, {}, true, true, false},
        {"760", "C", "2L", 0, 109, "RU1RIVERP5", {}, {}, true, false, false},
        // 103: F24 uses of the slots.
        {"760", "C", "3L", 0, 103, "RU1UTIOLDP1", {{"RU1F24P1", "X"}, {"RU1BENNINT", "X"}}, {}, true, false, false},
        {"760", "C", "3L", 0, 103, "RU1UTIOLDP2", {{"RU1F24P1", "X"}, {"RU1BENNINT", "X"}}, {}, true, false, false},
        {"760", "C", "3L", 0, 103, "RU1UTIOLDP2", {{"RU1F24P1", "X"}, {"RU1BENNINT", "X"}}, {{"RU1UTIOLDP12", 5}}, true, true, false},
        {"760", "C", "3L", 0, 103, "RU1UTINEWP3", {{"RU1F24P1", "X"}, {"RU1BENNINT", "X"}}, {{"RU1UTIOLDP12", 5}}, true, false, false},
        {"760", "C", "2L", 0, 103, "RU1UTIOLDP5", {}, {{"RU1UTIOLDP5", 7}}, true, false, true},
        {"760", "C", "2L", 0, 103, "RU1UTIOLDP5", {{"RU1BENNINT", "X"}}, {{"RU1UTIOLDP5", 7}}, true, true, false},
        {"760", "C", "01", 0, 103, "RU1UTINEWP5", {{"RU1F24P5", "X"}}, {}, true, false, false},
        {"760", "C", "01", 0, 103, "RU1UTINEWP5", {{"RU1F24P4", "X"}}, {}, true, true, false},
        {"760", "C", "01", 0, 103, "RU1UTIOLDP12", {{"RU1F24P12", "X"}}, {}, true, false, false},
        {"760", "C", "01", 0, 103, "RU1F24P1", {{"RU1F24P1", "X"}}, {}, true, true, false},
        // 104: the own slot of the received amounts is computed.
        {"760", "C", "L3", 0, 104, "RU1TUIRP3", {}, {}, true, false, false},
        {"760", "C", "L3", 0, 104, "RU1TUIRP3", {}, {}, false, true, false},
        {"760", "C", "2L", 0, 106, "RU1CRTRACONP2", {}, {}, true, false, false},
        {"760", "C", "2L", 0, 106, "RU1CRTRACONP5", {}, {}, false, false, false},
        {"760", "C", "01", 0, 104, "RU1TUIRP5", {}, {}, true, true, false},
        // 110: one of the three parts at most.
        {"760", "C", "3L", 0, 110, "RU1CREDSPETTCU2", {}, {}, true, true, false},
        {"760", "C", "3L", 0, 110, "RU1CREDSPETTCU2", {}, {{"RU1CREDSPETTCU1", 4}}, true, false, false},
        {"760", "C", "3L", 0, 110, "RU1CREDSPETTCU1", {}, {{"RU1CREDSPETTCU1", 4}}, true, true, false},
        {"760", "C", "01", 0, 7000, "RU1IRPEF", {}, {}, false, false, false},
        // 7001: computed amounts.
        {"760", "C", "01", 0, 7001, "RU1UTIIMP", {}, {}, false, true, false},
        {"760", "C", "99", 1, 7001, "RU6UTIF24", {}, {{"RU6UTIF24", 4}}, false, true, false},
        {"760", "C", "99", 1, 7001, "RU6UTIF24", {}, {{"RU6UTIF24", 4}}, true, false, false},
        {"760", "C", "2L", 0, 7001, "RU1RESSUCCP5", {}, {}, false, false, false},
        {"760", "C", "01", 0, 7001, "RU1UTIIMP", {}, {}, true, false, false},
        {"760", "C", "01", 0, 7001, "RU1RESSUCC", {}, {}, true, false, false},
        {"760", "C", "01", 0, 7001, "RU1RESSUCC", {{"RU1PERCRED", "X"}}, {}, true, true, false},
        {"760", "C", "2L", 0, 7001, "RU1RESSUCCP2", {{"RU1PERCRED", "X"}}, {}, true, true, false},
        {"760", "C", "2L", 0, 7001, "RU1RESSUCCP5", {{"RU1PERCRED", "X"}}, {}, true, false, false},
        // 7003: consolidation transfers by model kind.
        {"750", "", "99", 1, 7003, "RU5CRTRACONP13", {}, {}, true, true, false},
        {"750", "", "99", 1, 7003, "RU5CRTRACONP12", {}, {}, true, false, false},
        {"750", "", "H8", 0, 7003, "RU1CRTRACON", {}, {}, true, false, false},
        {"750", "", "01", 0, 7003, "RU1CRTRACON", {}, {}, false, true, false},
        {"740", "", "01", 0, 7003, "RU1CRTRACON", {}, {}, true, false, false},
        {"740", "", "01", 0, 7003, "RU1CRTRACON", {}, {}, false, true, false},
        // Company returns without consolidation, transparency or trust: cleared.
        {"760", "C", "01", 0, 7003, "RU1CRTRACON", {}, {{"RU1CRTRACON", 9}}, false, false, true},
        {"760", "E", "01", 0, 7003, "RU1CRTRACON", {}, {{"RU1CRTRACON", 9}}, false, false, true},
        // Sections II, III, V F24 uses.
        {"760", "C", "23", 1, 203, "RU2UTINEWP1", {{"RU2F24P1", "X"}}, {}, true, false, false},
        {"760", "C", "23", 1, 203, "RU2UTINEWP1", {}, {}, true, true, false},
        {"760", "C", "76", 1, 303, "RU3UTIOLDP2", {{"RU3F24P2", "X"}}, {}, true, false, false},
        {"760", "C", "76", 1, 303, "RU3UTIOLDP2", {{"RU3F24P1", "X"}}, {}, true, true, false},
        {"760", "C", "99", 1, 503, "RU5UTIOLDP13", {{"RU5F24P13", "X"}}, {}, true, false, false},
        {"760", "E", "99", 1, 503, "RU5UTIOLDP13", {{"RU5F24P13", "X"}}, {}, true, true, false},
        {"760", "C", "99", 1, 503, "RU5UTIOLDP9", {{"RU5F24P9", "X"}}, {}, true, false, false},
        {"760", "E", "99", 1, 503, "RU5UTIOLDP9", {{"RU5F24P9", "X"}}, {}, true, true, false},
        {"740", "", "99", 1, 503, "RU5UTINEWP8", {{"RU5F24P8", "X"}}, {}, true, false, false},
        {"760", "C", "99", 1, 503, "RU5UTIOLDP15", {{"RU5F24P15", "X"}}, {}, true, true, false},
        {"760", "C", "99", 1, 501, "RU5TUIRP15", {}, {}, true, true, false},
        {"760", "C", "99", 1, 501, "RU5TUIRP3", {}, {}, true, false, false},
        {"760", "C", "99", 1, 501, "RU5TUIRP3", {}, {}, false, true, false},
        // Section VI.
        {"760", "C", "XX", 1, 601, "RU6ANNOPRECUI1", {}, {{"RU6ANNOPRECTOT", 250000}, {"RU6ANNOPRECUI1", 3}}, true, false, true},
        {"760", "C", "XX", 1, 601, "RU6ANNOPRECUI1", {}, {{"RU6ANNOPRECTOT", 250001}, {"RU6ANNOPRECUI1", 3}}, true, true, false},
        {"760", "C", "XX", 1, 601, "RU6ANNOPRECUTI", {}, {{"RU6ANNOPRECDIF", 100}, {"RU6ANNOPRECUTI", 3}}, true, false, true},
        {"760", "C", "XX", 1, 601, "RU6ANNOPRECUTI", {}, {{"RU6ANNOPRECDIF", 100}, {"RU6ANNOPRECUTI", 3}}, false, true, false},
        {"760", "C", "XX", 1, 601, "RU6CREDECC", {}, {{"RU6CREDECC", 3}}, true, false, false},
        {"760", "C", "XX", 1, 601, "RU6CREDECC", {}, {{"RU6CREDECC", 3}}, false, true, false},
        {"760", "C", "XX", 1, 601, "RU6UTIANNSUCC", {}, {}, true, true, false},
        // No rule.
        {"760", "C", "01", 0, 111, "RU1CREINT1_4", {}, {}, true, true, false},
        {"760", "C", "01", 0, 0, "RU1RESSUCC", {}, {}, true, true, false},
        // A rule that needs the current code while there is none: enabled, nothing cleared.
        {"760", "C", "", 0, 102, "RU1RESPRECP4", {}, {{"RU1RESPRECP4", 2}}, true, true, false},
        {"760", "C", "", 0, 103, "RU1UTIOLDP5", {}, {{"RU1UTIOLDP5", 2}}, true, true, false},
    };
    for (const auto& c : casi) {
        // A failure is reported with the row's key, such as "760C 2L 102 RU1RESPRECP3".
        SCOPED_TRACE(std::string(c.chiave) + c.tipo + " " + c.codice + " " +
                     std::to_string(c.caso) + " " + c.campo);
        Dichiarazione* d = Modello(c.chiave, c.tipo);
        // The lookup searches the catalogue of the model chosen just above, so the two lines
        // cannot change places. An empty code sets the global to null, which also removes the code
        // left by the previous row.
        oCodiceCorrenteRU = *c.codice ? fnRigaCatalogoRU(c.codice) : nullptr;
        if (*c.codice) {
            // A code that the model's catalogue lacks stops the test here, so that a typing error
            // in the table cannot pass for the case without a current code.
            ASSERT_TRUE(oCodiceCorrenteRU);
        }
        // The rows without a code still need a section-I element to hold their fields, so they
        // borrow the one of "01".
        auto r = c.layout == 0 ? Elemento(*c.codice ? c.codice : "01") : Quadro();
        Prova(*this, d, c, *r);
    }
}

// Fields of the sections that feed particular credits follow the section-I totals.
TEST_F(AbilitaCampo, SezioneIVSecondoITotaliDeiCrediti) {
    Dichiarazione* d = Modello("760");
    auto q = Quadro();
    auto riga = pds_->Record(LayoutRighe3RU);
    struct Caso {
        short caso;
        const char* campo;
        bool abilitato;
        bool svuotato = false;
    };
    // Puts a value in each field, asks the rule and checks the answer and the clearing. A field
    // that is not cleared keeps its test value, and later steps see it.
    auto prova = [&](Record& r, std::initializer_list<Caso> casi) {
        for (const auto& c : casi) {
            SCOPED_TRACE(std::to_string(c.caso) + " " + c.campo);
            // Type 0 is a text field and gets a letter; the others get a number. Either way the
            // field is not empty before the call, so a clearing shows.
            const bool testo = r.Field(c.campo).Tipo() == 0;
            if (testo)
                r.Field(c.campo).SetValue(std::string_view("A"));
            else
                r.Field(c.campo).SetValue(1.0);
            EXPECT_EQ(fnAbilitaCampoRU(r, c.caso, c.campo, d), c.abilitato);
            EXPECT_EQ(r.Field(c.campo).IsEmpty(), c.svuotato);
        }
    };

    // Only a "G5" credit: the beneficial owner is not needed.
    TotaliRU150.dCredSpettG5 = 1000;
    riga->Clear();
    prova(*riga, {{411, "RU3COGNOME", false, true}, {411, "RU3CFSOGGPART", false, true}});
    // With only the "G5" total set, RU4RICPERPRE stays open while the fields of the other credits
    // are closed and emptied.
    prova(*q, {{412, "RU4RICPERPRE", true}, {413, "RU4NEOASSRS", false, true},
               {414, "RU4TOTSPEFO", false, true}, {415, "RU4BENIMMBS21", false, true},
               {424, "RU4BENIMMBS21", false, true}, {425, "RU4VARCRE1BS213", false, true}});

    // Drops the "G5" total, so that what opens from here on is due to the totals set below.
    TotaliRU150 = cTotaliRU150{};
    TotaliRU150.dResPrecF7 = -5;  // not zero: the owner is asked for
    TotaliRU150.dCredSpettL1 = 100;
    TotaliRU150.dCredSpettCU12L = 10;
    TotaliRU150.dCredSpettP562L = 10;
    TotaliRU150.bPresente2L = true;
    riga->Clear();
    // The municipality code has to be there before the first check: once it is emptied further
    // down, the field RU3FRAZCOMUNE is closed and cleared.
    riga->Field("RU3CODCOMUNE").SetValue("H501");
    // RU3NOME keeps the "A" written by this step, and that is the name which shuts out the tax
    // code in the next one.
    prova(*riga, {{411, "RU3INDCOMUNE", true}, {411, "RU3NOME", true}});
    // A person's name and a tax code exclude each other.
    prova(*riga, {{411, "RU3CFSOGGPART", false, true}});
    // The opposite direction: the name is emptied and a tax code entered, so now the surname is
    // refused.
    riga->Field("RU3NOME").SetValue("");
    riga->Field("RU3CFSOGGPART").SetValue("RSSMRA80A01H501U");
    prova(*riga, {{411, "RU3COGNOME", false, true}});
    riga->Field("RU3CODCOMUNE").SetValue("");
    prova(*riga, {{411, "RU3FRAZCOMUNE", false, true}});

    q->Field("RU4SPENEOASSRS").SetValue(500.0);
    // RU4NEOASSIT, RU4TOTSPERS and RU4INVEST1BS21 are closed but keep their value, unlike
    // RU4INVEST1BS212 and RU4VARCRE3BS213, which are cleared.
    prova(*q, {{413, "RU4NEOASSRS", true}, {413, "RU4NEOASSIT", false},
               {413, "RU4TOTSPERS", false}, {413, "RU4SPEMATRS", true},
               {419, "RU4INV1GRABS21", true}, {419, "RU4INVEST1BS21", false},
               {422, "RU4INVEST1BS212", false, true}, {426, "RU4VARCRE2BS213", true},
               {427, "RU4VARCRE3BS213", false, true}});
    // BEN false: the row of the goods not interconnected is closed.
    prova(*q, {{424, "RU4BENIMMBS21", false, true}});
    // Only this flag changes between the two checks of RU4BENIMMBS21, so it alone opens the field.
    TotaliRU150.bBenNInt = true;
    prova(*q, {{424, "RU4BENIMMBS21", true}});
    // The mark in RU2RIPCONT opens RU4INVEST1BS21, which the same totals left closed above.
    q->Field("RU2RIPCONT").SetValue("X");
    prova(*q, {{419, "RU4INVEST1BS21", true}});
    // Manual calculation opens RU4TOTSPERS, closed under the same case a few steps earlier.
    q->Field("RUCALMAN").SetValue("S");
    prova(*q, {{413, "RU4TOTSPERS", true}});
}

// Case 9999 on RUQDEFIN follows the state of the quadro in the return: closed while it is not
// filled in, open once it is.
TEST_F(AbilitaCampo, StatoDelQuadro) {
    Dichiarazione* d = Modello("760");
    auto q = Quadro();
    d->TrovaQuadro("760_RU")->Stato().Compilato(false);
    EXPECT_FALSE(fnAbilitaCampoRU(*q, 9999, "RUQDEFIN", d));
    d->TrovaQuadro("760_RU")->Stato().Compilato(true);
    EXPECT_TRUE(fnAbilitaCampoRU(*q, 9999, "RUQDEFIN", d));
    // The quadro is still marked as filled in here, so the refusal comes from the null return
    // alone.
    EXPECT_FALSE(fnAbilitaCampoRU(*q, 9999, "RUQDEFIN", nullptr));
}

}  // namespace
