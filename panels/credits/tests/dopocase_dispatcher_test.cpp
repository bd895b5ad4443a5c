/*
 * Drives fnDopoCaseRU, the dispatcher run after a field changes, and checks three things: the
 * return value, the message boxes and the fields left behind. A result of 0 lets the change stand
 * and -1 refuses it; a refusal does not by itself stop the recomputation. Some tests bypass the
 * dispatcher and call a section's handler or sbRiportaUtilizziF24RU directly, to pin one step
 * without the rest. The outcome also depends on globals such as oCatalogoCrediti, oUtilizziF24 and
 * oFileCotribu, so a test puts these in the state it needs before the call.
 */
#include <gtest/gtest.h>

#include "panels/credits/dopocase.h"
#include "panels/credits/tabelle_cotribu.h"
#include "panels/credits/tests/sezioni_fixture.h"

namespace {

class DopoCase : public MotoreRU {
protected:
    // A provider whose row r of the code's ordering number holds the amount base + r.
    void Fornitore(Dichiarazione* d, const std::string& codice, int righe, double base) {
        // The provider is created on the first call; a later call adds the rows of another code to
        // the same object.
        if (!oUtilizziF24) {
            oUtilizziF24 = std::make_shared<cUtilizziF24>();
            ChildApp* figlio = nullptr;
            oUtilizziF24->Inizializza(d, figlio, "760_RU", 0);
        }
        // Starting from the lines already registered keeps the amounts of an earlier call in the
        // list handed back below. After calls for "3L" and "01" both codes have their lines.
        std::vector<RigaF24> linee = cUtilizziF24::RigheF24Dichiarante(CodiceFiscale);
        for (int r = 1; r <= righe; ++r) {
            auto riga = std::make_shared<cRigaUtilizzoF24>();
            riga->nOrdine = fnOrdineCodiceCredito(codice);
            riga->nIndice = r;
            // The made-up code, such as "01-2", ties this row to the line pushed below and keeps
            // the rows of different credits apart.
            riga->sCodiceTributo = codice + "-" + std::to_string(r);
            riga->nAnnoPagamentoA = riga->nAnnoRiferimentoA = 9999;
            oUtilizziF24->AggiungiRiga(riga, false);
            linee.push_back({riga->sCodiceTributo, 2023, 2023, base + r});
        }
        cUtilizziF24::ImpostaRigheF24Dichiarante(CodiceFiscale, linee);
        oUtilizziF24->Completa(false, false);
    }
};

// One change submitted to the dispatcher, with the record contents it meets and the expected
// outcome. An empty messaggio means that no box may appear, even where atteso is -1, so silent and
// explained refusals are told apart.
struct Rifiuto {
    const char* chiave;
    const char* codice;
    // 0 makes the loop pass 6700 to RigaProva, a four-digit number in place of a slot count.
    int slot;
    short caso;
    const char* campo;
    std::vector<std::pair<const char*, double>> importi;
    std::vector<std::pair<const char*, const char*>> testi;
    short atteso;
    const char* messaggio;
};

// The limits are inclusive. With RU1RESPRECP12 at 100, parts of 60 and 50 make 110 and are
// refused, whether the changed field is a part or the total itself; with the total at 110 the same
// parts pass. A total left empty is not enforced, and a change to RU1RESPRECP1 passes despite the
// 110.
TEST_F(DopoCase, RifiutiDelGestoreDellaSezioneI) {
    const char* somma = "La somma dei crediti interconnessi nel 2022 e 2023 non può eccedere il "
                        "residuo dell'anno precedente";
    // Case 103 depends on the F24 flag: the "3L" amounts 60 + 50 against 100 pass once RU1F24P1 is
    // absent. Case 108 takes RU1RX as the total and counts slot 12 among the parts. Case 111
    // limits the two years singly and then together, so 60 + 41 is refused against 100. In column
    // 5 the limit includes the credit due, 100 + 50, so 151 is refused and 150 accepted.
    const Rifiuto casi[] = {
        {"760", "01", 12, 102, "RU1RESPRECP3", {{"RU1RESPRECP12", 100}, {"RU1RESPRECP2", 60}, {"RU1RESPRECP3", 50}}, {}, -1, ""},
        {"760", "01", 12, 102, "RU1RESPRECP12", {{"RU1RESPRECP12", 100}, {"RU1RESPRECP2", 60}, {"RU1RESPRECP11", 50}}, {}, -1, ""},
        {"760", "01", 12, 102, "RU1RESPRECP1", {{"RU1RESPRECP12", 100}, {"RU1RESPRECP2", 60}, {"RU1RESPRECP3", 50}}, {}, 0, ""},
        {"760", "01", 12, 102, "RU1RESPRECP3", {{"RU1RESPRECP2", 60}, {"RU1RESPRECP3", 50}}, {}, 0, ""},
        {"760", "01", 12, 102, "RU1RESPRECP3", {{"RU1RESPRECP12", 110}, {"RU1RESPRECP2", 60}, {"RU1RESPRECP3", 50}}, {}, 0, ""},
        {"760", "3L", 6, 103, "RU1UTIOLDP2", {{"RU1UTIOLDP12", 100}, {"RU1UTIOLDP2", 60}, {"RU1UTIOLDP3", 50}}, {{"RU1F24P1", "X"}, {"RU1BENNINT", "X"}}, -1, ""},
        {"760", "3L", 6, 103, "RU1UTINEWP4", {{"RU1UTINEWP12", 10}, {"RU1UTINEWP4", 60}}, {{"RU1F24P1", "X"}, {"RU1BENNINT", "X"}}, -1, ""},
        {"760", "3L", 6, 103, "RU1UTIOLDP2", {{"RU1UTIOLDP12", 100}, {"RU1UTIOLDP2", 60}, {"RU1UTIOLDP3", 50}}, {{"RU1BENNINT", "X"}}, 0, ""},
        {"760", "01", 12, 103, "RU1UTIOLDP2", {{"RU1UTIOLDP12", 100}, {"RU1UTIOLDP2", 60}, {"RU1UTIOLDP3", 50}}, {{"RU1F24P1", "X"}}, 0, ""},
        // "L3": slot 3 is the own slot and is never counted.
        {"760", "L3", 6, 104, "RU1TUIRP1", {{"RU1TUIRP12", 100}, {"RU1TUIRP3", 1000}, {"RU1TUIRP1", 60}, {"RU1TUIRP2", 30}}, {}, 0, ""},
        {"760", "L3", 6, 104, "RU1TUIRP1", {{"RU1TUIRP12", 100}, {"RU1TUIRP3", 1000}, {"RU1TUIRP1", 60}, {"RU1TUIRP2", 50}}, {}, -1, ""},
        {"760", "L3", 6, 104, "RU1TUIRP3", {{"RU1TUIRP12", 100}, {"RU1TUIRP3", 1000}, {"RU1TUIRP1", 60}, {"RU1TUIRP2", 50}}, {}, 0, ""},
        {"760", "01", 12, 106, "RU1CRTRACONP2", {{"RU1CRTRACONP12", 100}, {"RU1CRTRACONP2", 60}, {"RU1CRTRACONP3", 50}}, {}, -1, ""},
        {"760", "01", 12, 106, "RU1CRTRACONP1", {{"RU1CRTRACONP12", 100}, {"RU1CRTRACONP1", 500}}, {}, 0, ""},
        {"760", "01", 12, 108, "RU1RXP1", {{"RU1RX", 100}, {"RU1RXP1", 60}, {"RU1RXP12", 50}}, {}, -1, ""},
        {"760", "2L", 6, 111, "RU1CREINT1_4", {{"RU1RESPRECP4", 100}, {"RU1CREINT1_4", 101}}, {{"RU1BENNINT", "X"}}, -1,
         "Il valore del bene interconnesso nel 2022 non può eccedere il residuo dell'anno precedente"},
        {"760", "2L", 6, 111, "RU1CREINT1_4", {{"RU1RESPRECP4", 100}, {"RU1CREINT1_4", 100}}, {{"RU1BENNINT", "X"}}, 0, ""},
        {"760", "2L", 6, 111, "RU1CREINT1_4", {{"RU1RESPRECP4", 100}, {"RU1CREINT1_4", 60}, {"RU1CREINT2_4", 41}}, {{"RU1BENNINT", "X"}}, -1, somma},
        {"760", "2L", 6, 111, "RU1CREINT2_4", {{"RU1RESPRECP4", 100}, {"RU1CREINT2_4", 120}}, {{"RU1BENNINT", "X"}}, -1,
         "Il valore del bene interconnesso nel 2023 non può eccedere il residuo dell'anno precedente"},
        {"760", "2L", 6, 111, "RU1CREINT2_4", {{"RU1RESPRECP4", 100}, {"RU1CREINT1_4", 60}, {"RU1CREINT2_4", 41}}, {{"RU1BENNINT", "X"}}, -1, somma},
        {"760", "2L", 6, 111, "RU1CREINT2_5", {{"RU1RESPRECP5", 100}, {"RU1CREDSPETTP5", 50}, {"RU1CREINT2_5", 151}}, {{"RU1BENNINT", "X"}}, -1,
         "Il valore del bene interconnesso nel 2023 non può eccedere la somma del residuo dell'anno precedente e del credito spettante"},
        {"760", "2L", 6, 111, "RU1CREINT2_5", {{"RU1RESPRECP5", 100}, {"RU1CREDSPETTP5", 50}, {"RU1CREINT2_5", 150}}, {{"RU1BENNINT", "X"}}, 0, ""},
        // Consolidation transfers are checked in the partnership return only.
        {"750", "A9", 0, 7003, "RU1CRTRACON", {{"RU1CRTRACON", 100}, {"RU1CRCEDUTO2", 50}}, {}, -1, ""},
        {"750", "H8", 0, 7003, "RU1CRTRACON", {{"RU1CRTRACON", 100}, {"RU1CRCEDUTO2", 50}}, {}, 0, ""},
        {"760", "A9", 0, 7003, "RU1CRTRACON", {{"RU1CRTRACON", 100}, {"RU1CRCEDUTO2", 50}}, {}, 0, ""},
        {"740", "A9", 0, 7003, "RU1CRTRACON", {{"RU1CRTRACON", 100}, {"RU1CRCEDUTO2", 50}}, {}, 0, ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.chiave) + " " + c.codice + " " + std::to_string(c.caso) + " " +
                     c.campo);
        // Cleared for each row, or the count of exactly one box below would include those of
        // earlier rows.
        messaggi_->Pulisci();
        Dichiarazione* d = Modello(c.chiave);
        auto k = std::make_shared<cCodiceCredito>(RigaProva(c.codice, c.slot ? c.slot : 6700));
        k->nfCeduto1 = 1;
        oCodiceCorrenteRU = k;
        auto e = Elemento(c.codice);
        // The whole table runs with RUCALMAN at "S", so these refusals hold under that setting.
        // The section II limit tested further down behaves the other way and is lifted by it.
        e->Field("RUCALMAN").SetValue("S");
        for (auto& [n, v] : c.importi) e->Field(n).SetValue(v);
        for (auto& [n, v] : c.testi) e->Field(n).SetValue(v);
        EXPECT_EQ(fnDopoCaseRU(*e, pds_.get(), c.caso, c.campo, k.get(), d, nullptr), c.atteso);
        if (*c.messaggio) {
            ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
            EXPECT_EQ(messaggi_->Mostrati()[0].testo, c.messaggio);
            EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!!");
            EXPECT_EQ(messaggi_->Mostrati()[0].icona, suite::Icona::Esclamazione);
        } else {
            EXPECT_TRUE(messaggi_->Mostrati().empty());
        }
        oCodiceCorrenteRU.reset();
    }
}

// The order matters: the check has to see the typed RU1RX of 100, which 200 exceeds. The
// recomputation then overwrites RU1RX with 500, and 200 would fit within that, so computing first
// would lose the refusal.
TEST_F(DopoCase, LaSezioneSiRicalcolaAncheDopoUnRifiuto) {
    Dichiarazione* d = Modello("760");
    auto k = fnRigaCatalogoRU("01");
    ASSERT_TRUE(k);
    auto e = Elemento("01");
    Metti(*e, {{"RU1RESPREC", 500}, {"RU1RX", 100}, {"RU1RXP1", 200}});
    EXPECT_EQ(fnDopoCaseRU(*e, pds_.get(), 108, "RU1RXP1", k.get(), d), -1);
    EXPECT_EQ(V(*e, "RU1UTIIMP"), 500);
    EXPECT_EQ(V(*e, "RU1RX"), 500);
}

TEST_F(DopoCase, SezioneFuoriDaUnoASeiNonCalcolaNulla) {
    Dichiarazione* d = Modello("760");
    auto q = Quadro();
    Metti(*q, {{"RU2UTIOLDP1", 1000}, {"RU6ANNOPRECRES", 10}});
    // Comparing the whole buffer catches a write to any field, not just to the results of sections
    // II and VI, whose inputs are filled here.
    const std::string prima = q->buffer();
    cCodiceCredito k = RigaProva("ZZ", 0, 7);
    EXPECT_EQ(fnDopoCaseRU(*q, pds_.get(), 201, "RU2UTIOLD1", &k, d), 0);
    EXPECT_EQ(q->buffer(), prima);
}

// With no credit row, case 0 and an empty field name, the dispatcher does a plain recomputation of
// the quadro's sections. Section II gives 1000 - 300 = 700. Section III is computed for the "760"
// of type "C" and stays at 0 in the other two cases.
TEST_F(DopoCase, SenzaCodiceRicalcolaLeSezioniFisse) {
    struct Caso {
        const char* chiave;
        const char* tipo;
        bool sezione3;
    } casi[] = {{"760", "C", true}, {"760", "E", false}, {"740", "", false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.chiave) + c.tipo);
        Dichiarazione* d = Modello(c.chiave, c.tipo);
        auto q = Quadro();
        Metti(*q, {{"RU2UTIOLDP1", 1000}, {"RU2UTIOLD1", 300}, {"RU3UTIOLDP1", 40},
                   {"RU5RESPRECP1", 70}, {"RU4TOTSPPERFO", 6}, {"RU6ANNOPRECRES", 10}});
        auto e = Elemento("01");
        e->Field("RU1RESPREC").SetValue(500.0);
        // A current code without an element: section I is not recomputed.
        oCodiceCorrenteRU = fnRigaCatalogoRU("01");
        EXPECT_EQ(fnDopoCaseRU(*q, nullptr, 0, "", nullptr, d, nullptr), 0);
        EXPECT_EQ(V(*q, "RU2UTIOLD2"), 700);
        EXPECT_EQ(V(*q, "RU3UTIOLD1"), c.sezione3 ? 40 : 0);
        EXPECT_EQ(V(*q, "RU4TOTSPEFO"), 6);
        EXPECT_EQ(V(*q, "RU5UTIIMPP1"), 70);
        EXPECT_EQ(V(*q, "RU6ANNOPRECTOT"), 10);
        // IsEmpty tells a field never written from one computed as 0. The 500 in RU1RESPREC would
        // have given 500 here, as the second call shows.
        EXPECT_TRUE(e->Field("RU1UTIIMP").IsEmpty());
        // With the element handed over, it is recomputed first.
        EXPECT_EQ(fnDopoCaseRU(*q, nullptr, 0, "", nullptr, d, e.get()), 0);
        EXPECT_EQ(V(*e, "RU1UTIIMP"), 500);
        oCodiceCorrenteRU.reset();
    }
}

// An empty catalogue means that row lookups find nothing. Section II then leaves its result
// unwritten, while section VI is still computed, so a missing row skips its own part and does not
// end the run.
TEST_F(DopoCase, SenzaCatalogoNonSiFermaSulleRigheMancanti) {
    Dichiarazione* d = Modello("760");
    oCatalogoCrediti = std::make_shared<cCodiciCredito>();  // no rows at all
    auto q = Quadro();
    Metti(*q, {{"RU2UTIOLDP1", 1000}, {"RU6ANNOPRECRES", 10}});
    EXPECT_EQ(fnDopoCaseRU(*q, nullptr, 0, "", nullptr, d, nullptr), 0);
    EXPECT_TRUE(q->Field("RU2UTIOLD2").IsEmpty());
    EXPECT_EQ(V(*q, "RU6ANNOPRECTOT"), 10);
}

TEST_F(DopoCase, CodiceTributoNonInTabella) {
    Dichiarazione* d = Modello("760");
    std::string errore;
    ASSERT_GT(PosaTabellaCotribuDemo(radice_, &errore), 0) << errore;
    // Taken from the demo table itself, so the same value can fail while the table is closed and
    // succeed once it is open.
    const std::string noto = std::to_string(VociCotribuDemo().front().nCodiceTributo);
    auto k = fnRigaCatalogoRU("01");
    auto e = Elemento("01");

    // Table not open: the box, and the field is cleared; the change is not refused.
    e->Field("RU1CODTRIBU").SetValue(noto);
    EXPECT_EQ(fnDopoCaseRU(*e, pds_.get(), 101, "RU1CODTRIBU", k.get(), d), 0);
    EXPECT_TRUE(e->Field("RU1CODTRIBU").IsEmpty());
    ASSERT_EQ(messaggi_->Testi(), std::vector<std::string>{"Tributo non trovato !!! "});
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!!");

    // The demo table was laid on disk earlier; opening it here is the one thing that changes
    // between the failed lookup and the successful one.
    oFileCotribu = std::make_shared<FileIsam>();
    ASSERT_TRUE(oFileCotribu->Open("/usr/base/cotribu", 1, 1));
    messaggi_->Pulisci();
    e->Field("RU1CODTRIBU").SetValue(noto);
    EXPECT_EQ(fnDopoCaseSezione1RU(*e, 101, "RU1CODTRIBU", k.get(), d), 0);
    EXPECT_EQ(e->Field("RU1CODTRIBU").Testo(), noto);
    EXPECT_TRUE(messaggi_->Mostrati().empty());

    for (const char* ignoto : {"1111", "ABCD", "99999"}) {
        SCOPED_TRACE(ignoto);
        messaggi_->Pulisci();
        e->Field("RU1CODTRIBU").SetValue(ignoto);
        // The null credit row shows that the lookup works from the field's content alone. The
        // result is 0 even though the code is unknown: the field is emptied instead of the change
        // being refused.
        EXPECT_EQ(fnDopoCaseSezione1RU(*e, 101, "RU1CODTRIBU", nullptr, d), 0);
        EXPECT_TRUE(e->Field("RU1CODTRIBU").IsEmpty());
        EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Tributo non trovato !!! "});
    }
    // An empty field is not looked up.
    messaggi_->Pulisci();
    EXPECT_EQ(fnDopoCaseSezione1RU(*e, 101, "RU1CODTRIBU", nullptr, d), 0);
    EXPECT_TRUE(messaggi_->Mostrati().empty());
}

// Each slot takes two consecutive provider rows: slot i reads row 2i - 1 into RU5UTIOLDP and row
// 2i into RU5UTINEWP. With a base of 0 the amount equals the row number, so slot 3 must show 5 and
// 6.
TEST_F(DopoCase, CopiaF24DelleColonneDellaSezioneV) {
    Dichiarazione* d = Modello("760");
    auto k = fnRigaCatalogoRU("99");
    ASSERT_TRUE(k);
    ASSERT_EQ(k->nCodiceTributo, 16);
    // 32 rows cover all 16 slots, so the last two columns are left alone by rule and not for want
    // of data.
    Fornitore(d, "99", 32, 0);
    auto q = Quadro();
    for (int i = 1; i <= 16; ++i) {
        q->Field("RU5F24P" + std::to_string(i)).SetValue("X");
        // 555 is a marker that no provider row holds; finding it afterwards proves that the slot
        // was not written.
        q->Field("RU5UTIOLDP" + std::to_string(i)).SetValue(555.0);
    }
    // A flag's change copies its own slot only.
    EXPECT_EQ(fnDopoCaseSezione5RU(*q, 503, "RU5F24P3", k.get()), 0);
    EXPECT_EQ(V(*q, "RU5UTIOLDP3"), 5);
    EXPECT_EQ(V(*q, "RU5UTINEWP3"), 6);
    EXPECT_EQ(V(*q, "RU5UTIOLDP2"), 555);
    // The empty field name copies every flagged slot but the last two columns.
    q->Field("RU5F24P2").SetValue("");
    sbRiportaUtilizziF24RU(*q, "", *k);
    EXPECT_EQ(V(*q, "RU5UTIOLDP2"), 555);
    for (int i : {1, 3, 14}) {
        EXPECT_EQ(V(*q, "RU5UTIOLDP" + std::to_string(i)), 2 * i - 1) << i;
        EXPECT_EQ(V(*q, "RU5UTINEWP" + std::to_string(i)), 2 * i) << i;
    }
    // Slot 15 is flagged and has rows 29 and 30, yet it keeps its marker. RU5UTINEWP15 was never
    // given one, so it is checked for being empty instead.
    EXPECT_EQ(V(*q, "RU5UTIOLDP15"), 555);
    EXPECT_EQ(V(*q, "RU5UTIOLDP16"), 555);
    EXPECT_TRUE(q->Field("RU5UTINEWP15").IsEmpty());
}

TEST_F(DopoCase, CopiaF24DeiCreditiASeiSlotEACodiceUnico) {
    Dichiarazione* d = Modello("760");
    Fornitore(d, "3L", 4, 100);
    // The different bases make an amount reveal its code: 101 to 104 belong to "3L" and 201 to 204
    // to "01".
    Fornitore(d, "01", 4, 200);
    auto e = Elemento("3L");
    e->Field("RU1BENNINT").SetValue("X");
    e->Field("RU1F24P1").SetValue("X");
    e->Field("RU1F24P2").SetValue("X");
    sbRiportaUtilizziF24RU(*e, "", *fnRigaCatalogoRU("3L"));
    // For this six-slot credit the first pair of rows lands in slot 12 and not in the flagged slot
    // 1. Flagging slot 2 as well brings nothing in.
    EXPECT_EQ(V(*e, "RU1UTIOLDP12"), 101);
    EXPECT_EQ(V(*e, "RU1UTINEWP12"), 102);
    EXPECT_TRUE(e->Field("RU1UTIOLDP1").IsEmpty());
    EXPECT_TRUE(e->Field("RU1UTIOLDP2").IsEmpty());

    // A code with its own four-digit tax code has one slot; the flag's change copies it and
    // the section I computation follows.
    auto u = Elemento("01");
    u->Field("RU1F24P1").SetValue("X");
    u->Field("RU1F24P2").SetValue("X");
    auto k = fnRigaCatalogoRU("01");
    EXPECT_EQ(fnDopoCaseRU(*u, pds_.get(), 103, "RU1F24P1", k.get(), d), 0);
    EXPECT_EQ(V(*u, "RU1UTIOLDP1"), 201);
    EXPECT_EQ(V(*u, "RU1UTINEWP1"), 202);
    // The section total can hold 201 only if the copy runs before the computation.
    EXPECT_EQ(V(*u, "RU1UTIOLD"), 201);
    EXPECT_TRUE(u->Field("RU1UTIOLDP2").IsEmpty());
}

TEST_F(DopoCase, SezioneIIRifiutaUtilizziOltreL_F24InCalcoloAutomatico) {
    Dichiarazione* d = Modello("760");
    auto k = fnRigaCatalogoRU("23");
    auto q = Quadro();
    // The old-use pair is over its limit, 101 against 100, while the new-use pair is exactly at
    // it, 10 against 10.
    Metti(*q, {{"RU2UTIOLDP1", 100}, {"RU2UTIOLD1", 101}, {"RU2UTINEWP1", 10}, {"RU2UTINEW1", 10}});
    EXPECT_EQ(fnDopoCaseRU(*q, pds_.get(), 201, "RU2UTIOLD1", k.get(), d), -1);
    EXPECT_EQ(V(*q, "RU2UTIOLD2"), -1);  // computed all the same
    // Accepted although the old-use pair is still over: the check looks at the pair of the changed
    // field.
    EXPECT_EQ(fnDopoCaseRU(*q, pds_.get(), 201, "RU2UTINEW1", k.get(), d), 0);
    q->Field("RUCALMAN").SetValue("S");
    // The same 101 against 100 passes once RUCALMAN is "S".
    EXPECT_EQ(fnDopoCaseRU(*q, pds_.get(), 201, "RU2UTIOLD1", k.get(), d), 0);
}

// The threshold is inclusive: at 250000 the typed uses are emptied, one cent above they stay. The
// handler returns 0 in both cases, so the clearing is silent as far as the caller can tell.
TEST_F(DopoCase, SezioneVIUtilizziNonDovutiSottoSoglia) {
    struct Caso {
        double totale;
        bool svuotato;
    } casi[] = {{250000, true}, {250000.01, false}, {0, true}};
    SoloDescrittore();
    for (const auto& c : casi) {
        auto q = Quadro();
        Metti(*q, {{"RU6ANNOPRECTOT", c.totale}, {"RU6ANNOPRECUTI", 1000}});
        EXPECT_EQ(fnDopoCaseSezione6RU(*q, 601, "RU6ANNOPRECUTI"), 0);
        EXPECT_EQ(q->Field("RU6ANNOPRECUTI").IsEmpty(), c.svuotato) << c.totale;
        // Under manual calculation the uses survive whatever the total. The amount is typed again
        // because the first call may have emptied it.
        q->Field("RUCALMAN").SetValue("S");
        q->Field("RU6ANNOPRECUTI").SetValue(1000.0);
        fnDopoCaseSezione6RU(*q, 601, "RU6ANNOPRECUTI");
        EXPECT_EQ(V(*q, "RU6ANNOPRECUTI"), 1000);
    }
}

TEST_F(DopoCase, SezioneIVRicalcolaEScriveIlCreditoCollegato) {
    Dichiarazione* d = Modello("760");
    auto stored = Elemento("2L", 1);
    Metti(*stored, {{"RU1CREDSPETTP1", 100}, {"RU1CREDSPETTP2", 200}});
    Salva(*stored);
    auto q = Quadro();
    oRecordQuadroRU = q;
    q->Field("RU4INVEST1BS21").SetValue(5000.0);
    auto iv = fnRigaCatalogoRU("IV");
    ASSERT_TRUE(iv);
    EXPECT_EQ(fnDopoCaseRU(*q, pds_.get(), 419, "RU4INVEST1BS21", iv.get(), d), 0);

    auto letto = Elemento("2L", 1);
    // The second record reads through the write archive, so the assertions see what was stored and
    // not the in-memory copy.
    letto->fdArchivio(pds_->ApriArchivio(ArchivioScritturaRU));
    ASSERT_EQ(letto->Reposition(false), 0);
    EXPECT_EQ(V(*letto, "RU1CREDSPETT"), 300);
    EXPECT_TRUE(messaggi_->Mostrati().empty());

    // A field that feeds no credit, or another case number, leaves the element alone.
    stored->Field("RU1CREDSPETTP1").SetValue(1.0);
    Salva(*stored);
    EXPECT_EQ(fnDopoCaseRU(*q, pds_.get(), 418, "RU4INVEST1BS21", iv.get(), d), 0);
    EXPECT_EQ(fnDopoCaseRU(*q, pds_.get(), 419, "RU4TOTSPEFO", iv.get(), d), 0);
    // Not recomputed: the stored element is as written just above.
    ASSERT_EQ(letto->Reposition(false), 0);
    EXPECT_EQ(V(*letto, "RU1CREDSPETTP1"), 1);
    EXPECT_EQ(V(*letto, "RU1CREDSPETT"), 0);
}

}  // namespace
