// The main record's pre-save checks by page, read back from the message log, the
// supplementary-pension section carried from quadro RC, and the contributions of quadro LM.
#include <utility>

#include "oneri_calcoli_fixture.h"

namespace {

class ControlliQuadro : public CalcoliOneri {
protected:
    // Runs the checks of one page on the record's own buffer and hands back the log. The return
    // code must be 0 even when a page has something to say, so the tests judge a page by its
    // messages alone. The record is passed writable because a check may change it: page 5 has a
    // case below where the option at 870 ends up blank.
    std::vector<suite::VoceLog> Pagina(std::string& m, int pagina) {
        EXPECT_EQ(fnControlliPrimaF10W32(m.data(), pagina), 0);
        // The log read here holds the messages of the last call only: consecutive calls in the
        // Superbonus test give one message and then none.
        return Log();
    }
};

// The limit itself is accepted and one cent less is not: 3841 passes, 3840.99 is reported. It is
// the quarter of the smallest total that may be split: 15494 less 129 is 15365, a fourth of it
// 3841.25, so 3841.
TEST_F(ControlliQuadro, Pagina0RateAnniPrecedenti) {
    struct Caso {
        int totale;
        const char* importo;
        const char* atteso;  // "" nothing
        const char* campo;
    };
    // Each year has its own offset and its own field to return to, and the offsets do not follow
    // the years: 669 is 2021, 84 is 2020, 617 is 2019.
    const Caso casi[] = {
        {669, "3840", "L'importo del rigo RP6 anno 2021 non può essere inferiore a euro 3.841. Controllare i dati immessi.",
         "REDIMPRATDIC03"},
        {669, "3841", "", ""},
        {84, "100", "L'importo del rigo RP6 anno 2020 non può essere inferiore a euro 3.841. Controllare i dati immessi.",
         "REDRATPREDICTOT"},
        {617, "3840.99", "L'importo del rigo RP6 anno 2019 non può essere inferiore a euro 3.841. Controllare i dati "
                         "immessi.",
         "REDIMPRATDIC01"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.totale) + " " + c.importo);
        // A new record for each case, so that an amount left by the previous one cannot add a
        // second message.
        std::string m = Principale();
        Importo(m.data(), c.totale, c.importo);
        const auto voci = Pagina(m, 0);
        if (!*c.atteso) {
            EXPECT_TRUE(voci.empty());
            // Nothing more to compare when no message is expected; the lines below index the first
            // entry, which does not exist then.
            continue;
        }
        // ASSERT and not EXPECT, because voci[0] must not be read when the log is empty.
        ASSERT_EQ(voci.size(), 1u);
        EXPECT_EQ(voci[0].testo, c.atteso);
        EXPECT_EQ(voci[0].campo, c.campo);
        EXPECT_EQ(voci[0].livello, 32);
    }
}

TEST_F(ControlliQuadro, Pagina0RateNonAmmesse) {
    std::string m = Principale();
    Importo(m.data(), 26, "1000");
    EXPECT_TRUE(Pagina(m, 0).empty()) << "without the option nothing is said";
    // The instalment option of the medical rows. The 1000 in RP1 is far below 15494 in both calls;
    // it is the option that turns it into a message.
    m[268] = 'X';
    const auto voci = Pagina(m, 0);
    ASSERT_EQ(voci.size(), 1u);
    EXPECT_EQ(voci[0].testo, "L'ammontare complessivo delle spese indicate nei righi RP1, RP2 ed RP3 non supera Euro "
                             "15.494, quindi non è possibile fruire della rateizzazione.");
    EXPECT_EQ(voci[0].campo, "REDRAT1_3FLAG");
}

TEST_F(ControlliQuadro, Pagina0SommeRestituite) {
    std::string m = Principale();
    // The message prints this amount in the Italian form without decimals, 1250 as 1.250.
    Importo(m.data(), 2121, "1250");
    const auto voci = Pagina(m, 0);
    ASSERT_EQ(voci.size(), 1u);
    EXPECT_EQ(voci[0].testo,
              "Il valore indicato nel rigo RP33 col. 1 diverge dall'importo delle \"Somme restituite non escluse dai "
              "redditi indicate nei punti 1, 2, 3, 4 e 5\" (Punto 440 della Certificazione Unica), pari a Euro 1.250");
    EXPECT_EQ(voci[0].campo, "REDSOMMERESANNO");
}

// A record that would give messages on pages 0 and 5 gives none on the pages without checks.
TEST_F(ControlliQuadro, PagineSenzaControlli) {
    std::string m = Principale();
    Importo(m.data(), 669, "1000");
    Importo(m.data(), 323, "500");
    // Pages 9, 12, 13 and 14 are left out of the list because they have checks of their own,
    // tested further on.
    for (int pagina : {1, 2, 3, 4, 6, 7, 8, 10, 11, 15}) {
        SCOPED_TRACE(pagina);
        EXPECT_TRUE(Pagina(m, pagina).empty());
    }
    // Shows that the silence above comes from the pages and not from the record: 1000 is below
    // 3841 for page 0, and the 500 at 323 is enough for page 5.
    EXPECT_FALSE(Pagina(m, 0).empty());
    EXPECT_FALSE(Pagina(m, 5).empty());
}

TEST_F(ControlliQuadro, Pagina5ConiugeEDonazioni) {
    std::string m = Principale();
    Importo(m.data(), 323, "500");
    Importo(m.data(), 166, "100");
    Importo(m.data(), 441, "100");
    const auto voci = Pagina(m, 5);
    // Three amounts but two messages, in a fixed order: the missing tax code of the spouse first,
    // then the donations.
    ASSERT_EQ(voci.size(), 2u);
    EXPECT_EQ(voci[0].testo,
              "In presenza del rigo RP22 col.2 compilato l'indicazione del codice fiscale del coniuge è obbligatoria.");
    EXPECT_EQ(voci[0].livello, 32);
    EXPECT_NE(voci[1].testo.find("indicando le stesse nel rigo RP26 cod. 7."), std::string::npos);
}

// Two fund types in the employment-income records: state 2, the section empty, and page 5 says so.
TEST_F(ControlliQuadro, PrevidenzaComplementareConPiuFondi) {
    Pds rc;
    ASSERT_TRUE(rc.Load("rd4lav01")) << rc.UltimoErrore();
    const int h = rc.ApriArchivio(0);
    ASSERT_GE(h, 0);
    // The number goes into the key, so the two records stand side by side in the archive; they
    // differ otherwise only in the fund type at 180.
    for (auto [numero, fondo] : {std::pair{1, '1'}, std::pair{2, '2'}}) {
        std::string r(2048, ' ');
        r[0] = 'A';
        std::memcpy(r.data() + 1, kCF, 16);
        r[17] = '1';
        stint(numero, r.data() + 18);
        r[180] = fondo;
        // All seven amounts are filled in both records, so a carry that summed them in spite of
        // the two types would show 200 and not 0.00.
        for (int o : {482, 489, 496, 503, 510, 517, 545}) Importo(r.data(), o, "100");
        Scrivi(h, r);
    }
    std::string m = Principale();
    // The option is set beforehand so that the last check can tell that it has been taken away.
    m[870] = 'X';
    // Must run before page 5 is checked: it leaves state 2 and a blank fund type in the record.
    oneri740::sbRiportoPrevidenzaComplementare(m.data(), h);
    EXPECT_EQ(ldint(m.data() + 2048), 2);
    EXPECT_EQ(m[2050], ' ');
    for (int o : {2051, 2058, 2065, 2072, 2079, 2086, 2093}) EXPECT_EQ(Testo(m.data(), o), "0.00") << o;
    // The message is looked up by a piece of its text, not by position, so other messages of page
    // 5 do not disturb the test. A null pointer means it was not found.
    const auto* v = [&] {
        fnControlliPrimaF10W32(m.data(), 5);
        return Voce("risultano compilate diverse tipologie di fondi");
    }();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->testo,
              "Nella sezione  \"Previdenza complementare\", presente all'interno del prospetto \"Oneri detraibili e "
              "deducibili\", del quadro RC, risultano compilate diverse tipologie di fondi. Pertanto  nessun  dato "
              "verrà importato.");
    EXPECT_EQ(v->livello, 512);
    EXPECT_EQ(m[870], ' ');
}

// One fund type: the section into the rows of its type; the further amounts come off.
TEST_F(ControlliQuadro, PrevidenzaComplementareDistribuita) {
    std::string m = Principale();
    m[870] = ' ';
    // Fund type '1' decides which rows receive the section and which fields are closed to entry
    // below.
    m[2050] = '1';
    Importo(m.data(), 2051, "1000");
    Importo(m.data(), 2065, "1200");
    Importo(m.data(), 2072, "300.60");
    Importo(m.data(), 2093, "50");
    oneri740::sbDistribuisciPrevidenzaComplementare(m.data());
    EXPECT_EQ(Testo(m.data(), 368), "0.00");  // 1000 - 1200, never below zero
    EXPECT_EQ(Testo(m.data(), 410), "1200.00");
    // 300.60 is brought to the whole euro on its way into the row.
    EXPECT_EQ(Testo(m.data(), 417), "301.00");
    // -1 means the field is disabled, 0 that it stays open: with type '1' 368 and 934 are closed
    // and 396 is not.
    EXPECT_EQ(oneri740::fnCampoPrevidenzaDisabilitato(m.data(), 368), -1);
    EXPECT_EQ(oneri740::fnCampoPrevidenzaDisabilitato(m.data(), 396), 0);
    EXPECT_EQ(oneri740::fnCampoPrevidenzaDisabilitato(m.data(), 934), -1);
}

TEST_F(ControlliQuadro, Pagina9Superbonus) {
    std::string m = Principale();
    // The message needs both conditions, 2418 marked and 2420 blank. Marking 2420 or clearing 2418
    // is enough to silence it, as the two calls that follow show.
    m[2418] = 'X';
    m[2420] = ' ';
    ASSERT_EQ(Pagina(m, 9).size(), 1u);
    EXPECT_NE(Log()[0].testo.find("la casella \"Presenza visto superbonus\"."), std::string::npos);
    m[2420] = 'X';
    EXPECT_TRUE(Pagina(m, 9).empty());
    m[2420] = ' ';
    m[2418] = ' ';
    EXPECT_TRUE(Pagina(m, 9).empty());
}

TEST_F(ControlliQuadro, Pagina12Locazioni) {
    std::string m = Principale();
    stint(200, m.data() + 851);
    Importo(m.data(), 853, "100");
    // Neither period passes 365 by itself; the second message comes from adding them, 200 + 200 =
    // 400.
    stint(200, m.data() + 493);
    const auto voci = Pagina(m, 12);
    ASSERT_EQ(voci.size(), 2u);
    EXPECT_EQ(voci[0].testo,
              "Per calcolare la detrazione d'imposta spettante agli inquilini, prevista dalla sezione V del presente "
              "quadro, occorre compilare entrambi i campi di RP71 codice 2.");
    EXPECT_EQ(voci[0].campo, "REDCHKLOCAZ1");
    EXPECT_EQ(voci[1].testo,
              "Il numero dei giorni di locazione per i codici 1, 2 e 4 del rigo RP71 e per il rigo RP72 non può essere "
              "superiore a 365.");
    EXPECT_EQ(voci[1].livello, 32);
    EXPECT_EQ(voci[1].campo, "REDCHKLOCAZ3");
}

TEST_F(ControlliQuadro, Pagine13e14) {
    std::string m = Principale();
    Importo(m.data(), 1752, "100");
    Importo(m.data(), 1759, "50");
    ASSERT_EQ(Pagina(m, 13).size(), 1u);
    EXPECT_EQ(Log()[0].campo, "REDTOTINVESTIM3");
    Importo(m.data(), 1983, "10");
    Importo(m.data(), 1990, "10");
    // The amounts of page 13 are still in the record, yet page 14 reports only its own two.
    const auto voci = Pagina(m, 14);
    ASSERT_EQ(voci.size(), 2u);
    EXPECT_EQ(voci[0].campo, "RED_CAMPITA1");
    EXPECT_EQ(voci[1].testo,
              "Il rigo RP91 col. 2 può essere presente solo se risulta compilato almeno un quadro tra RA, RB, RC, RL, "
              "RM e RT.");
}

// Quadro LM laid through the record layer by the descriptor's field names, as its panels write it:
// the contributions paid in LM7 or in the LM35 of any module tell that they are there, and the
// contributions LM carries into RP21 come with them.
TEST_F(ControlliQuadro, IContributiDelQuadroLM) {
    using Valori = std::vector<std::pair<const char*, const char*>>;
    // The fields of the main LM record, those of each module in order, then the expected result
    // and the amount expected in RP21. The two are independent: the result depends on
    // contributions paid, RP21 takes QCMCONTRP alone, 120 and not 500 or 400.
    const struct {
        const char* nome;
        Valori principale;
        std::vector<Valori> moduli;
        int esito;
        const char* riporto;
    } casi[] = {
        {"LM7", {{"QCMCONPREV1", "500"}, {"QCMCONPREV2", "400"}, {"QCMCONTRP", "120"}}, {}, 1, "120.00"},
        // The regime and the activity fill the record around LM7 and do not count as contributions.
        {"LM35 del secondo modulo",
         {{"QCMREGIME", "2"}, {"QCMACCSOSP", "X"}, {"QCMDESATT", "COMMERCIO AL DETTAGLIO DI ARTICOLI SPORTIVI"}},
         {{{"QCMREDDATT4", "9000"}}, {{"QCMCONPREV1F", "300"}}},
         1,
         "0.00"},
        {"senza contributi",
         {{"QCMACCSOSP", "X"}, {"QCMDESATT", "COMMERCIO AL DETTAGLIO DI ARTICOLI SPORTIVI"}},
         {{{"QCMREDDATT4", "9000"}, {"QCMCONPREV2F", "100"}}},
         0,
         "0.00"},
    };
    Pds lm;
    ASSERT_TRUE(lm.Load("rd4qcm02")) << lm.UltimoErrore();
    const int h = lm.ApriArchivio(0);
    ASSERT_GE(h, 0);
    // Lays one record: fields first through the layout, then the key by hand over the first bytes.
    // Layout and section go together, 0 with '1' for the main record and 3 with '2' for a module.
    auto posa = [&](int layout, char sezione, int modulo, const Valori& valori) {
        std::shared_ptr<::Record> r = lm.Record(layout);
        r->Clear();
        for (const auto& [campo, valore] : valori) EXPECT_TRUE(r->Field(campo).SetValue(valore)) << campo;
        std::string b = r->buffer();
        // Filled up with blanks to the 2048 bytes used for every record of this archive here.
        b.resize(2048, ' ');
        b[0] = 'A';
        std::memcpy(b.data() + 1, kCF, 16);
        b[17] = sezione;
        stint(modulo, b.data() + 18);
        // If the record cannot be added, for instance because its key is already there, it must be
        // possible to rewrite it.
        if (isamwa(h, b.data()) != 0) {
            EXPECT_EQ(isamrw(h, b.data()), 0);
        }
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // Two sections by two modules cover every key the cases can write. Without this the 300 in
        // module 2 of the second case would still be there for the third, which writes module 1
        // only and expects 0. The result is not checked because a key may be missing.
        for (char sezione : {'1', '2'})
            for (int modulo = 1; modulo <= 2; ++modulo) {
                std::string b(2048, ' ');
                b[0] = 'A';
                std::memcpy(b.data() + 1, kCF, 16);
                b[17] = sezione;
                stint(modulo, b.data() + 18);
                isamdr(h, b.data());  // the case before's records, when there
            }
        posa(0, '1', 1, c.principale);
        for (size_t i = 0; i < c.moduli.size(); ++i) posa(3, '2', static_cast<int>(i) + 1, c.moduli[i]);
        std::string m = Principale();
        // A global and not part of the record, so it is set again before each call.
        oneri740::g_nModoChiamata = 0;
        EXPECT_EQ(oneri740::fnVerificaQuadroCM(m.data()), c.esito);
        // Marked in all three cases, also where the result is 0: it does not tell whether there
        // are contributions.
        EXPECT_EQ(m[424], 'X');
        EXPECT_EQ(Testo(m.data(), 2213), c.riporto);
    }
}

}  // namespace
