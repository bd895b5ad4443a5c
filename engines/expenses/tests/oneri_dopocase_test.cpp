// The after-field hook by case code: amounts held within their limits with the warning, values
// refused, fields reset, and codes without a reaction.
#include <functional>

#include "oneri_fixture.h"

namespace {

// The main record of 4096 bytes followed by four rows of 256, so row n starts at 4096 + 256 * (n -
// 1).
constexpr int kLung = 4096 + 256 * 4;

class DopoCase : public RadiceOneri {
protected:
    void SetUp() override {
        RadiceOneri::SetUp();
        ApriArchiviRP();
        // Comes after the archives are opened, so that the counts in the tests start from zero
        // whatever the opening has shown.
        messaggi_->Pulisci();
    }
    std::vector<std::string> Testi() const { return messaggi_->Testi(); }
};

// One case: the record prepared, the call, the result, the amounts after and the one message
// shown ("" none).
struct Caso {
    const char* nome;
    int caso;
    int campo;
    // Writes the case's fields into a record that is already laid out; it runs after the defaults
    // and may overwrite them.
    std::function<void(char*)> prepara;
    int esito;
    // Offsets in the record with the amount expected there after the call; left empty where only
    // the result and the message matter.
    std::vector<std::pair<int, const char*>> importi;
    const char* messaggio;
    // Last and with a default, so that only the cases run in simulation need to give it.
    int simulazione = 0;
};

// The result and the message are separate matters. A capped amount returns 0 with a warning; a
// refusal returns -1, at times without any message, and leaves the value as typed, as 100.5 per
// cent shows.
TEST_F(DopoCase, ReazioniPerCodice) {
    const Caso casi[] = {
        {"RP4 con rateizzazione: campo 2 ricondotto", 11400, 58,
         [](char* r) {
             // 3000 + 2000 passes 4519, and the second field gives way: 4519 - 3000 = 1519. The
             // first stays as it is.
             r[57] = 'N';
             r[58] = '2';
             Importo(r, 59, "3000");
             Importo(r, 66, "2000");
         },
         0, {{59, "3000.00"}, {66, "1519.00"}},
         "In presenza di rateizzazione l'importo di RP4 (campo 1 + campo 2) non può superare Euro 4.519"},
        {"RP4 primo campo oltre il limite rateizzato", 11400, 58,
         [](char* r) {
             // The first field passes the limit by itself, so it is cut to 4519 and nothing is
             // left for the second. The message differs from the one for the sum.
             r[57] = 'N';
             r[58] = '1';
             Importo(r, 59, "5000.40");
         },
         0, {{59, "4519.00"}, {66, "0.00"}},
         "In presenza di rateizzazione la detrazione spetta nel limite di spesa di euro 4.519"},
        {"RP4 opzione non valida", 11400, 58,
         [](char* r) {
             // The option is judged before the limits: with '5' the call is refused in silence and
             // both amounts stay, though they are far above 4519.
             r[57] = 'N';
             r[58] = '5';
             Importo(r, 59, "30000");
             Importo(r, 66, "2000");
         },
         -1, {{59, "30000.00"}, {66, "2000.00"}}, ""},
        {"RP4 col flag S nessun limite", 11400, 58,
         [](char* r) {
             // The same field and code with 'S' at 57 in place of 'N': 30000 passes untouched
             // although option '2' would bring the limit of 4519.
             r[57] = 'S';
             r[58] = '2';
             Importo(r, 59, "30000");
         },
         0, {{59, "30000.00"}}, ""},
        {"RP4 senza rateizzazione, somma", 11125, 66,
         [](char* r) {
             // Without instalments the limit is 18076, and again the second field takes the cut:
             // 18076 - 18000 = 76.
             r[58] = ' ';
             Importo(r, 59, "18000");
             Importo(r, 66, "100.40");
         },
         0, {{59, "18000.00"}, {66, "76.00"}},
         "In assenza di rateizzazione l'importo di RP4 (campo 1 + campo 2) non può superare Euro 18.076"},
        {"rata 2008 fuori dai limiti", 140, 120,
         [](char* r) {
             // For 2008 the highest number accepted is 12: 13 is refused here and 12 passes in the
             // next case.
             stint(2008, r + 24);
             stint(13, r + 120);
         },
         -1, {}, "Numero rata non valido."},
        {"rata 2008 valida", 140, 120,
         [](char* r) {
             stint(2008, r + 24);
             stint(12, r + 120);
         },
         0, {}, ""},
        {"rata di un altro anno", 140, 120,
         [](char* r) {
             // The same 13 that is refused for 2008 passes for 2009.
             stint(2009, r + 24);
             stint(13, r + 120);
         },
         0, {}, ""},
        {"rata 13 in simulazione", 140, 120,
         [](char* r) {
             // The simulation level changes the range for the same year: 13, refused at level 0,
             // is accepted here, while 6 is refused in the next case.
             stint(2008, r + 24);
             stint(13, r + 120);
         },
         0, {}, "", 1},
        {"rata 6 in simulazione", 140, 120,
         [](char* r) {
             stint(2008, r + 24);
             stint(6, r + 120);
         },
         -1, {}, "Numero rata non valido.", 1},
        {"codice 62 sotto 30", 11095, 158, [](char* r) { Importo(r, 158, "25"); }, 0, {{158, "0.00"}},
         " L'importo del rigo  non  può essere \n inferiore a Euro 30, nè superiore a \n Euro 30.000."},
        {"codice 62 oltre 30000", 11095, 158, [](char* r) { Importo(r, 158, "31000"); }, 0, {{158, "30000.00"}},
         " L'importo del rigo  non  può essere \n inferiore a Euro 30, nè superiore a \n Euro 30.000."},
        {"codice 62 vuoto", 11095, 158, [](char*) {}, 0, {{158, "0.00"}}, ""},
        {"codice 62 nei limiti", 11095, 158, [](char* r) { Importo(r, 158, "30000"); }, 0, {{158, "30000.00"}}, ""},
        {"rigo oltre 1000", 30, 773, [](char* r) { Importo(r, 773, "1000.01"); }, 0, {{773, "1000.00"}},
         "L'importo del rigo non può superare Euro 1.000"},
        {"rigo di 1000", 30, 773, [](char* r) { Importo(r, 773, "1000"); }, 0, {{773, "1000.00"}}, ""},
        {"2633 tenuto", 40, 781, [](char* r) { Importo(r, 781, "2700"); }, 0, {{781, "2633.00"}},
         " L'importo da portare in detrazione non può \n superare Euro 2.633."},
        {"cod. 15 oltre 2100", 10040, 736, [](char* r) { Importo(r, 736, "2100.01"); }, 0, {{736, "2100.00"}},
         " L'importo del rigo Cod.15 non può superare Euro 2.100 "},
        {"70000 col rigo vuoto", 10020, 720, [](char*) {}, 0, {{720, "0.00"}}, ""},
        {"70000 superato", 10020, 720, [](char* r) { Importo(r, 720, "80000"); }, 0, {{720, "70000.00"}},
         "L'importo del rigo non può superare Euro 70.000"},
        {"RP83 cod. 3", 350, 2004, [](char* r) { Importo(r, 2004, "150"); }, 0, {{2004, "100.00"}},
         "L'importo del rigo RP83 cod. 3 non può essere superiore a 100 euro"},
        {"percentuale oltre 100 rifiutata", 10055, 60, [](char* r) { Importo(r, 60, "100.5"); }, -1,
         {{60, "100.50"}}, ""},
        {"percentuale arredo vuota diventa 100", 160, 60, [](char*) {}, 0, {{60, "100.00"}}, ""},
        {"anno arredo fuori dai limiti", 160, 74, [](char* r) { stint(2012, r + 74); }, -1, {}, ""},
        {"anno arredo 2022", 160, 74, [](char* r) { stint(2022, r + 74); }, 0, {}, ""},
        {"anno giovani coppie 2018", 165, 74,
         [](char* r) {
             // Refused by the result alone, with no message, like the furniture year 2012 above.
             r[21] = '?';
             stint(2018, r + 74);
         },
         -1, {}, ""},
        {"religiose oltre 1032,91 nel rigo 2", 11310, 24, [](char* r) { Importo(r, 4096 + 256 + 24, "2000"); }, 0,
         {{4096 + 256 + 24, "1032.91"}},
         " Le erogazioni a istituzione religiose \n sono deducibili nel limite massimo di \n Euro 1.032,91 per ciascuna "
         "istituzione."},
        {"leasing percentuale oltre 100", 240, 24, [](char* r) { Importo(r, 24, "101"); }, -1, {}, ""},
        {"leasing fuori periodo", 240, 195, [](char* r) { stdata("20210101", r + 195, 8); }, -1, {},
         "La \"Data stipula leasing\" deve essere compresa tra 01/01/2016 e il 31/12/2020."},
        {"locazione prima del 2014", 230, 195, [](char* r) { stdata("20131231", r + 195, 8); }, -1, {},
         "La \"Data stipula locazione\" deve essere compresa tra 01/01/2014 e il 31/10/2018."},
        {"locazione nel periodo", 230, 195, [](char* r) { stdata("20181031", r + 195, 8); }, 0, {}, ""},
        {"codice senza reazione", 12345, 26, [](char* r) { Importo(r, 26, "99999"); }, 0, {{26, "99999.00"}}, ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // The level is kept outside the record, so it is set on every pass; a case that does not
        // name it runs at 0.
        WfnSetLivelloSimulazione(c.simulazione);
        std::string r = Record('M', 1, kLung);
        // The default has to come before the case's own preparation, because some cases use the
        // same bytes for something else: the instalment cases store the year at 24. 'S' is the
        // switch that holds back the recalculation of the income.
        r[24] = 'S';
        c.prepara(r.data());
        // Taken after the preparation, so that it is the record exactly as the hook receives it.
        // Only the code without a reaction compares against it.
        std::string prima = r;
        messaggi_->Pulisci();
        // Code 11310 works on a row, and its amount lies at 4096 + 256 + 24, in the second one;
        // hence row 2. The other codes of the table are called with 0.
        EXPECT_EQ(fnDopoCaseW32(r.data(), c.caso == 11310 ? 2 : 0, c.campo, c.caso), c.esito);
        for (const auto& [off, atteso] : c.importi) EXPECT_EQ(Testo(r.data(), off), atteso) << off;
        if (*c.messaggio) {
            ASSERT_EQ(Testi().size(), 1u);
            EXPECT_EQ(Testi()[0], c.messaggio);
        } else {
            // The first text is read only if the check fails, that is when there is one; on an
            // empty list the expression is not evaluated.
            EXPECT_TRUE(Testi().empty()) << Testi()[0];
        }
        if (c.caso == 12345) {
            // Compares the whole record, not just the amount: an unknown code must not touch a
            // single byte.
            EXPECT_EQ(r, prima);
        }
        WfnSetLivelloSimulazione(0);
    }
}

// Code 30: above 1000 nothing else runs, at 1000 the RP18 totals follow (tail A).
TEST_F(DopoCase, Codice30SopraIlLimiteNonTotalizza) {
    std::string r = Record('M', 1, kLung);
    // With 'N' the totals are allowed to follow; the table above runs with 'S'.
    r[24] = 'N';
    Importo(r.data(), 59, "5");
    Importo(r.data(), 773, "1000.01");
    EXPECT_EQ(fnDopoCaseW32(r.data(), 0, 773, 30), 0);
    // The call returned 0, yet the 5 at 59 has not reached the RP18 total: the warning ends the
    // work for this code.
    EXPECT_EQ(Testo(r.data(), 1187), "0.00");
    // Exactly 1000 is within the limit. Now both totals are written, 5 from 59 in 1187 and the
    // 1000 in 1194.
    Importo(r.data(), 773, "1000");
    EXPECT_EQ(fnDopoCaseW32(r.data(), 0, 773, 30), 0);
    EXPECT_EQ(Testo(r.data(), 1187), "5.00");
    EXPECT_EQ(Testo(r.data(), 1194), "1000.00");
}

// Through the form-engine harness: a value capped, a value refused, the totals followed up.
TEST_F(DopoCase, CampiDelQuadroDalMotoreDelleForm) {
    MotoreForm m(TabellaRP());
    ASSERT_TRUE(m.Apri("740_RP", ChiavePrincipale(), ponte_rn::DimensioneRecordOneri)) << m.Errore();
    // Set after opening, on the record the harness works with, so that the totals checked below
    // are followed up.
    m.Record()[24] = 'N';
    messaggi_->Pulisci();
    // A capped value counts as accepted: the hook returns 0 and the field shows 1000 in place of
    // 1500. Only -1 becomes a refusal.
    EXPECT_EQ(m.ImmettiCampo("RPI0773", 30, "1500"), EsitoCampo::Accettato);
    EXPECT_EQ(m.Testo("RPI0773"), "1000.00");
    // Entering 900 replaces the amount and the total at 1194 goes with it, without a new message.
    EXPECT_EQ(m.ImmettiCampo("RPI0773", 30, "900"), EsitoCampo::Accettato);
    EXPECT_EQ(m.Testo("RPI1194"), "900.00");
    // A previous-year total below 15494 may not be paid in instalments.
    EXPECT_EQ(m.ImmettiCampo("RPI0572", 11070, "1000"), EsitoCampo::Rifiutato);
    // The first of the two is the warning for 1500; the refused 1000 adds the second.
    ASSERT_EQ(messaggi_->Testi().size(), 2u);
    EXPECT_EQ(messaggi_->Testi()[1],
              "Ai fini della detrazione d'imposta, non è consentito rateizzare il totale spese sanitarie della "
              "precedente dichiarazione rigo RP6 se questo è inferiore a 15.494 Euro");
    EXPECT_EQ(m.ImmettiCampo("RPI0572", 11070, "20000"), EsitoCampo::Accettato);
}

TEST_F(DopoCase, RefusalsUseTheCriticalBox) {
    std::string r = Record('M', 1, kLung);
    stint(2008, r.data() + 24);
    stint(14, r.data() + 120);
    EXPECT_EQ(fnDopoCaseW32(r.data(), 0, 120, 140), -1);
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].icona, suite::Icona::Critico);
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!");
}

// Code 11800: the six INPS descriptions, each taken by one row only.
TEST_F(DopoCase, DescrizioneGiaInserita) {
    std::string r = Record('A', 4, kLung);
    // The six texts lie one after the other in the record, 80 bytes each from 2165; the third
    // starts at 2165 + 160.
    for (int i = 1; i <= 6; ++i) oneri740::sbDescrizioneInps(r.data(), 2022, i, 2165 + 80 * (i - 1));
    stint(2, r.data() + 2062);
    auto riga = [&](int n) { return r.data() + 4096 + 256 * (n - 1); };
    // Both rows get the text of description 3 and index 0, which stands for nothing taken yet.
    for (int n = 1; n <= 2; ++n) {
        std::memcpy(riga(n) + 38, r.data() + 2165 + 80 * 2, 80);  // description 3
        stint(0, riga(n) + 173);
    }
    // Accepted although row 2 already shows the same text: what makes a description taken is the
    // index at 173, and row 2 still has 0 there.
    EXPECT_EQ(fnDopoCaseW32(r.data(), 1, 38, 11800), 0);
    EXPECT_EQ(ldint(riga(1) + 173), 3);
    EXPECT_TRUE(messaggi_->Testi().empty());
    // Row 1 now holds index 3, so the same description is refused here and the index of row 2
    // stays 0.
    EXPECT_EQ(fnDopoCaseW32(r.data(), 2, 38, 11800), -1);
    EXPECT_EQ(ldint(riga(2) + 173), 0);
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0], "Descrizione già inserita.");
    // Choosing the same row again keeps its index; a text that is no description changes nothing.
    messaggi_->Pulisci();
    EXPECT_EQ(fnDopoCaseW32(r.data(), 1, 38, 11800), 0);
    EXPECT_EQ(ldint(riga(1) + 173), 3);
    std::memset(riga(2) + 38, 'z', 80);
    EXPECT_EQ(fnDopoCaseW32(r.data(), 2, 38, 11800), 0);
    EXPECT_EQ(ldint(riga(2) + 173), 0);
    EXPECT_TRUE(messaggi_->Testi().empty());
}

// Code 11205 on the main record: the CU amount of a previous-year medical instalment below the
// threshold is not carried.
TEST_F(DopoCase, RiportoCUSottoSoglia) {
    // Replaces the source of the CU totals with one that gives 10000, below the threshold of
    // 15494.
    oneri740::ImpostaFonteTotaliCU([](char* cu, int, int) { cfstore("10000", cu, 1315, 7, 5, 12, 2); });
    std::string r = Record('M', 1, kLung);
    // The opening runs before the hook and again after the source is changed further on; its own
    // messages are cleared each time so that only the hook's are counted.
    sbChiamateW32(r.data(), 1);
    messaggi_->Pulisci();
    r[529] = 'X';
    EXPECT_EQ(fnDopoCaseW32(r.data(), 0, 529, 11205), -1);
    EXPECT_EQ(Testo(r.data(), 572), "0.00");
    // The refusal also takes back the choice just made, so the record does not keep an option
    // without its amount.
    EXPECT_EQ(r[529], ' ');
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0],
              "Il valore di riporto dal quadro RC ai fini della detrazione d’imposta, è inferiore a 15.494, pertanto non è "
              "consentito rateizzare il totale spese sanitarie della precedente dichiarazione.\n In questa condizione il "
              "valore presente nel prospetto \"Oneri detraibili e deducibili\" del quadro RC non verrà riportato.");
    // At the threshold the amount stays, rounded to the euro.
    oneri740::ImpostaFonteTotaliCU([](char* cu, int, int) { cfstore("15493.50", cu, 1315, 7, 5, 12, 2); });
    // 15493.50 is below 15494 as it stands and passes only because it is rounded first. The
    // threshold itself is allowed here, whereas RP1 to RP3 at exactly 15494 are refused
    // instalments.
    sbChiamateW32(r.data(), 1);
    messaggi_->Pulisci();
    r[529] = 'X';
    EXPECT_EQ(fnDopoCaseW32(r.data(), 0, 529, 11205), 0);
    EXPECT_EQ(Testo(r.data(), 572), "15494.00");
    EXPECT_EQ(r[529], 'X');
    EXPECT_TRUE(messaggi_->Testi().empty());
}

// Code 11390: the fields the year closes are reset when the year changes.
TEST_F(DopoCase, AnnoEdiliziaAzzeraICampiChiusi) {
    std::string r = Record('N', 1, kLung);
    stint(2010, r.data() + 153);
    stint(7, r.data() + 157);
    stint(3, r.data() + 312);
    r[174] = '1';
    // Which fields are reset depends on the year. 2010 closes 157 and 312 and leaves 174; 2022
    // does the opposite.
    EXPECT_EQ(fnDopoCaseW32(r.data(), 0, 153, 11390), 0);
    EXPECT_EQ(ldint(r.data() + 157), 0);
    EXPECT_EQ(ldint(r.data() + 312), 0);
    EXPECT_EQ(r[174], '1');  // open in 2010
    stint(2022, r.data() + 153);
    // The first call has zeroed these two, so they are filled again to show that 2022 keeps them.
    // The '1' at 174 is still the one from the start.
    stint(7, r.data() + 157);
    stint(3, r.data() + 312);
    EXPECT_EQ(fnDopoCaseW32(r.data(), 0, 153, 11390), 0);
    EXPECT_EQ(ldint(r.data() + 157), 7);
    EXPECT_EQ(ldint(r.data() + 312), 3);
    EXPECT_EQ(r[174], ' ');  // closed in the tax year
}

TEST_F(DopoCase, CaniGuidaAzzeraLeAlternative) {
    std::string r = Record('T', 1, kLung);
    for (int o : {101, 108, 72, 79, 86, 93}) Importo(r.data(), o, "10");
    r[100] = 'X';
    // With 71 blank the hook clears all that hangs on it: the six amounts and the mark at 100, not
    // just the four amounts from 72 on.
    r[71] = ' ';
    EXPECT_EQ(fnDopoCaseW32(r.data(), 0, 71, 11045), 0);
    for (int o : {101, 108, 72, 79, 86, 93}) EXPECT_EQ(Testo(r.data(), o), "0.00") << o;
    EXPECT_EQ(r[100], ' ');
    // A byte other than blank or 'X' at 100 is blanked (11610).
    r[100] = 'q';
    // An invalid mark is corrected and not refused: the result is 0 and the byte goes back to
    // blank.
    EXPECT_EQ(fnDopoCaseW32(r.data(), 0, 100, 11610), 0);
    EXPECT_EQ(r[100], ' ');
}

}  // namespace
