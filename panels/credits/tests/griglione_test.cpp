// The compensation grid: layout, load, automatic compensation, checks, confirmation, write-back.
#include <gtest/gtest.h>

#include <string>

#include "panels/credits/catalogo.h"
#include "panels/credits/dopocase.h"
#include "panels/credits/griglione.h"
#include "panels/credits/messaggi_ru.h"
#include "panels/credits/tests/riporto_fixture.h"

namespace {

using griglione::NomeCella;
using griglione::NomeRiga;

// The steps build on each other: Apri760 sets up the return, Credito stores elements, Totali makes
// the quadro record, and Carica builds the global grid that G and T read. G and T dereference
// oGriglioneRU without a check, so they need a Carica first.
class Griglione : public RiportoRU {
protected:
    // A stored element whose available credit is `importo`: the credit of the previous return,
    // computed as its panel leaves it (RU1UTIIMP and RU1UTIIMPALL both come to `importo`).
    void Credito(const char* codice, int modulo, double importo,
                 std::initializer_list<std::pair<const char*, double>> altri = {}) {
        auto e = Elemento(codice, modulo);
        Metti(*e, {{"RU1RESPREC", importo}});
        Metti(*e, altri);
        // Case 0 with an empty field name asks for a recomputation and no check of a change. It
        // uses dich_, so the return must already be open.
        fnDopoCaseRU(*e, nullptr, 0, "", fnRigaCatalogoRU(codice).get(), dich_.get());
        // A failed ASSERT leaves this helper only; the calling test carries on.
        ASSERT_EQ(V(*e, "RU1UTIIMPALL"), importo) << codice;
        SalvaElemento(*e);
    }
    // The quadro record with the four column totals (IRAP, substitute, advance, balance).
    std::shared_ptr<Record> Totali(double irap, double sost, double acconto, double saldo) {
        auto q = Quadro();
        // The argument order is the grid's column order: cell 3 of a row is set against the
        // advance and cell 4 against the balance.
        Metti(*q, {{"RU6RIPIRAP", irap}, {"RU6RIPRQ", sost}, {"RU6RIPRNAC", acconto}, {"RU6RIPRN", saldo}});
        return q;
    }
    void Carica(Record& q, std::string buffer = "") { sbCaricaGriglioneRU(q, dich_.get(), *pds_, buffer); }
    static double G(const std::string& nome) { return oGriglioneRU->Field(nome).Numero(); }
    static std::string T(const std::string& nome) { return oGriglioneRU->Field(nome).Testo(); }
    // Level 2 carries the errors and level 1 the question about a changed credit; the texts keep
    // the order of the log.
    std::vector<std::string> Testi(const cElencoMessaggiRU& log, int livello) {
        std::vector<std::string> t;
        for (const auto& v : log.Voci())
            if (v.nLivello == livello) t.push_back(v.sTesto);
        return t;
    }
};

TEST_F(Griglione, ThreeRowsMakeA356ByteRecordWithItsTrailerAfterTheRows) {
    Apri760();
    Credito("62", 1, 10);
    Credito("H9", 2, 20);
    Credito("M1", 3, 30);
    auto q = Totali(0, 0, 10, 10);
    Carica(*q);
    ASSERT_EQ(nRigheGriglioneRU, 3);
    // A row takes 78 bytes: 2 + 6 + 2, then six amounts of 11, then 2 for the index. Three rows
    // end at 234 and the trailer adds 122, which gives 356.
    EXPECT_EQ(oGriglioneRU->buffer().size(), 356u);
    struct Posto {
        const char* campo;
        int inizio, lunghezza;
    };
    // Starts count from 0, so row 2 begins at 78. In the trailer each column has an available and
    // a total amount of 11 bytes, a step of 22, which puts column 4 at 234 + 66 = 300.
    const Posto posti[] = {{"GRRUCODCRED2", 78, 2},   {"GRRUCODTRIB2", 80, 6},  {"GRRUANNO2", 86, 2},
                           {"GRRUTOTRIGA2", 88, 11},  {"GRRUCELLA21", 99, 11},  {"GRRUCELLA24", 132, 11},
                           {"GRRUDISPRIGA2", 143, 11}, {"GRRUINDEX2", 154, 2},  {"GRRUDISPCOL1", 234, 11},
                           {"GRRUTOTCOL1", 245, 11},  {"GRRUDISPCOL4", 300, 11}, {"GRRUTOTCOL4", 311, 11},
                           {"GRRUTOTDISP", 333, 11},  {"GRRUOLDDISP", 344, 11}, {"GRRUISOK", 355, 1}};
    for (const auto& p : posti) {
        EXPECT_EQ(oGriglioneRU->Field(p.campo).Start(), p.inizio) << p.campo;
        EXPECT_EQ(oGriglioneRU->Field(p.campo).Length(), p.lunghezza) << p.campo;
    }
    auto& campi = oGriglioneRU->Fields();
    for (int i = 0; i < campi.Count(); ++i) {
        const Field& f = campi.Item(i);
        // Column 4 ends at 322 and the grand total starts at 333. The 11 bytes between them belong
        // to no field, and the record length counts them.
        EXPECT_TRUE(f.Start() + f.Length() <= 322 || f.Start() >= 333) << f.Name();
    }
    EXPECT_EQ(T("GRRUCODCRED2"), "H9");
    EXPECT_EQ(T("GRRUCODTRIB2"), "6917");
    EXPECT_EQ(G("GRRUTOTRIGA3"), 30);
    EXPECT_EQ(G("GRRUTOTDISP"), 60);
    EXPECT_EQ(T("GRRUISOK"), "X");
    EXPECT_EQ(G("GRRUTOTCOL3"), 10);
}

TEST_F(Griglione, AutomaticCompensationServesTheRowsInGridOrder) {
    Apri760();
    Credito("62", 1, 120);
    Credito("H9", 2, 80);
    auto q = Totali(0, 0, 100, 50);
    Carica(*q);
    sbCompensazioneAutomaticaRU();
    // Row 1 gives 100 of its 120 to the advance and the remaining 20 to the balance. Row 2
    // supplies the missing 30 and keeps 50 of its 80.
    const double atteso[2][4] = {{0, 0, 100, 20}, {0, 0, 0, 30}};
    for (int n = 1; n <= 2; ++n)
        for (int j = 1; j <= 4; ++j) EXPECT_EQ(G(NomeCella(n, j)), atteso[n - 1][j - 1]) << n << "," << j;
    EXPECT_EQ(G("GRRUDISPRIGA1"), 0);
    EXPECT_EQ(G("GRRUDISPRIGA2"), 50);
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(G("GRRUDISPCOL" + std::to_string(j)), 0);
    cElencoMessaggiRU log;
    fnControllaGriglioneRU(log, dich_.get());
    EXPECT_TRUE(Testi(log, 2).empty());
}

// The credit of 100 is used up by the advance, so the whole balance of 50 stays uncovered. The
// message names the tax of the model, IRES or IRPEF.
TEST_F(Griglione, AnUnspreadBalanceIsReportedWithTheModelsTax) {
    struct Caso {
        const char* modello;
        const char* codice;
        const char* atteso;
    };
    const Caso casi[] = {
        {"760", "62", "E' stato riscontrato un importo non compensato in corrispondenza della colonna \"Utilizzato IRES Saldo\". Controllare i dati immessi"},
        {"740", "62", "E' stato riscontrato un importo non compensato in corrispondenza della colonna \"Utilizzato IRPEF Saldo\". Controllare i dati immessi"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.modello);
        // Each case needs a fresh fixture. The framework has already run SetUp and will run
        // TearDown at the end, so calling them in this order keeps the pairs balanced.
        TearDown();
        SetUp();
        // Despite its name, the helper opens the model passed to it.
        Apri760(c.modello, "C");
        Credito(c.codice, 1, 100);
        auto q = Totali(0, 0, 100, 50);
        Carica(*q);
        sbCompensazioneAutomaticaRU();
        EXPECT_EQ(G(NomeCella(1, 3)), 100);
        EXPECT_EQ(G(NomeCella(1, 4)), 0);
        EXPECT_EQ(G("GRRUDISPCOL4"), 50);
        cElencoMessaggiRU log;
        fnControllaGriglioneRU(log, dich_.get());
        EXPECT_EQ(Testi(log, 2), std::vector<std::string>{c.atteso});
        EXPECT_TRUE(Testi(log, 1).empty());  // with an error the change is not asked about
    }
}

TEST_F(Griglione, RowsTakeTheSmallerUsableAmountAndShortLabels) {
    Apri760();
    auto e = Elemento("62", 1);
    // The two amounts differ on purpose: here the second is the smaller, 300 against 500, and for
    // "L3" below the first is, 15 against 25. Together they rule out a load that reads just one of
    // them.
    Metti(*e, {{"RU1UTIIMP", 500}, {"RU1UTIIMPALL", 300}, {"RU1IRPEFACC", 7}, {"RU1IRPEF", 8}});
    SalvaElemento(*e);
    auto vuoto = Elemento("H9", 2);  // both 0: no row
    SalvaElemento(*vuoto);
    auto senza = Elemento("A1", 3);  // no F24 tax code of its own: the element's RU1CODTRIBU
    ASSERT_EQ(fnRigaCatalogoRU("A1")->nCodiceTributo, 0);
    fnRigaCatalogoRU("A1")->nfImposta = 1;
    Metti(*senza, {{"RU1UTIIMP", 40}, {"RU1UTIIMPALL", 40}});
    senza->Field("RU1CODTRIBU").SetValue("1234");
    SalvaElemento(*senza);
    auto l3 = Elemento("L3", 4);  // a slot label longer than six characters
    ASSERT_EQ(fnRigaCatalogoRU("L3")->nfImposta, 0);
    fnRigaCatalogoRU("L3")->nfImposta = 1;
    Metti(*l3, {{"RU1UTIIMPP1", 15}, {"RU1UTIIMPALLP1", 25}, {"RU1IRPEFP1", 4}});
    SalvaElemento(*l3);
    auto q = Totali(0, 0, 100, 50);
    Metti(*q, {{"RU5UTIIMPP15", 10}, {"RU5UTIIMPALLP15", 10}, {"RU5UTIIMPP16", 20}, {"RU5UTIIMPALLP16", 20}});
    Carica(*q);

    // Elements come first, in module order, then the slots of section V. The H9 element leaves no
    // gap, so "A1" is row 2.
    ASSERT_EQ(nRigheGriglioneRU, 5);
    EXPECT_EQ(T("GRRUCODCRED1"), "62");
    EXPECT_EQ(G("GRRUTOTRIGA1"), 300);
    EXPECT_EQ(G(NomeCella(1, 3)), 7);
    EXPECT_EQ(G(NomeCella(1, 4)), 8);
    EXPECT_EQ(T("GRRUCODTRIB2"), "1234");
    EXPECT_EQ(T("GRRUCODTRIB3"), "Materi");
    EXPECT_EQ(G("GRRUTOTRIGA3"), 15);
    EXPECT_EQ(G(NomeCella(3, 4)), 4);
    EXPECT_EQ(G("GRRUINDEX3"), 1);
    EXPECT_EQ(T("GRRUCODCRED4"), "99");
    EXPECT_EQ(T("GRRUCODTRIB4"), "Altri");
    EXPECT_EQ(T("GRRUCODTRIB5"), "At.reg");
    // The index is the slot number, 16, and not the grid row, 5.
    EXPECT_EQ(G("GRRUINDEX5"), 16);
    EXPECT_EQ(G("GRRUTOTDISP"), 300 + 40 + 15 + 10 + 20);
}

// The wording varies with model and row. A tax-code row of the "760" names IRES, substitute tax
// and IRAP, and its labelled row leaves IRAP out. The "740" row names IRPEF and substitute tax,
// the "750" row substitute tax alone.
TEST_F(Griglione, OverUseOfARowNamesItsTaxCodeOrLabel) {
    // The rows: the element of "62" (not in the partnership return, whose credits against its
    // own tax give no row), then "99" slot 1 and the labelled slot.
    struct Caso {
        const char* modello;
        const char* tipo;
        int slot99;  // the labelled slot of "99" laid
        int riga;    // the row spent beyond its total
        const char* atteso;
    };
    const Caso casi[] = {
        {"760", "C", 15, 1, "Tributo 6817 - La somma dei campi Utilizzato IRES, Utilizzato Imposta Sostitutiva e Utilizzato IRAP non può eccedere il valore del campo Credito disponibile"},
        {"740", "", 13, 1, "Tributo 6817 - La somma dei campi Utilizzato IRPEF, Utilizzato Imposta Sostitutiva  non può eccedere il valore del campo Credito disponibile"},
        {"760", "C", 15, 3, "Altri Tributi - La somma dei campi Utilizzato IRES e Utilizzato Imposta Sostitutiva non può eccedere il valore del campo Credito disponibile"},
        {"750", "", 14, 2, "Attività regolarizzate - La somma dei campi  Utilizzato Imposta Sostitutiva non può eccedere il valore del campo Credito disponibile"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.modello) + " riga " + std::to_string(c.riga));
        TearDown();
        SetUp();
        Apri760(c.modello, c.tipo);
        // Without this element the rows move up by one, which is why the labelled slot is row 2
        // for "750" and row 3 for "760".
        if (std::string(c.modello) != "750") Credito("62", 1, 100);
        auto q = Totali(0, 0, 0, 0);
        for (int slot : {1, c.slot99}) {
            q->Field("RU5UTIIMPP" + std::to_string(slot)).SetValue(10.0);
            q->Field("RU5UTIIMPALLP" + std::to_string(slot)).SetValue(10.0);
        }
        Carica(*q);
        // 150 exceeds every row total used here, 100 for the element and 10 for a slot. The cell
        // is written directly, so the available amounts have to be refreshed before the check.
        oGriglioneRU->Field(NomeCella(c.riga, 3)).SetValue(150.0);
        sbAggiornaDisponibileGriglioneRU();
        cElencoMessaggiRU log;
        fnControllaGriglioneRU(log, dich_.get());
        auto testi = Testi(log, 2);
        ASSERT_FALSE(testi.empty());
        // Just the first error is compared, because further ones may follow it in the log.
        EXPECT_EQ(testi.front(), c.atteso);
    }
}

TEST_F(Griglione, ChangedAvailableCreditIsAskedAboutUntilTheDialogConfirmsIt) {
    Apri760();
    Credito("62", 1, 120);
    // The totals add up to 120, exactly the credit, so no uncovered column raises an error that
    // would suppress the question.
    auto q = Totali(0, 0, 100, 20);
    const std::string avviso =
        "Risulta variato il credito disponibile per la compensazione ai fini IRES, Imposta "
        "Sostitutiva e IRAP. Confermare il prospetto \"Dettaglio compensazione\".";
    // Each call is a full cycle that rebuilds the grid, so anything that survives from one call to
    // the next was carried over by the load.
    auto Controlla = [&] {
        Carica(*q);
        sbCompensazioneAutomaticaRU();
        cElencoMessaggiRU log;
        fnControllaGriglioneRU(log, dich_.get());
        return Testi(log, 1);
    };
    // The first grid compares with 0; the next with the grid before.
    EXPECT_EQ(Controlla(), std::vector<std::string>{avviso});
    // Dropping the grid makes the next load a first one again. The load inside Controlla is then
    // the second, and finds 120 on both sides.
    oGriglioneRU.reset();
    Carica(*q);
    EXPECT_TRUE(Controlla().empty());
    // More credit: asked once, and again at each check, until the dialog's OK.
    Credito("62", 1, 150);
    EXPECT_EQ(Controlla(), std::vector<std::string>{avviso});
    EXPECT_EQ(T("GRRUISOK"), "");
    EXPECT_EQ(Controlla(), std::vector<std::string>{avviso});
    // The old amount stays at 120 through the reloads, not moving to 150 by itself; that is what
    // keeps the question coming back.
    EXPECT_EQ(G("GRRUOLDDISP"), 120);
    oGriglioneRU->Field("GRRUOLDDISP").SetValue(G("GRRUTOTDISP"));  // the dialog's OK
    cElencoMessaggiRU log;
    fnControllaGriglioneRU(log, dich_.get());
    EXPECT_TRUE(log.Voci().empty());
    EXPECT_TRUE(Controlla().empty());
    EXPECT_EQ(T("GRRUISOK"), "");  // "X" again only with a new first grid
}

TEST_F(Griglione, WriteBackFillsTheStoredElementsAndSectionVAndHandsBackTheEditedBuffer) {
    Dichiarazione* d = Apri760();
    Credito("62", 1, 120);
    Credito("H9", 2, 80);
    auto q = Totali(0, 0, 100, 60);
    Metti(*q, {{"RU5UTIIMPP1", 30}, {"RU5UTIIMPALLP1", 30}});
    // The H9 element being edited: more credit than its stored copy.
    auto editato = Letto(2);
    Metti(*editato, {{"RU1RESPREC", 90}});
    fnDopoCaseRU(*editato, nullptr, 0, "", fnRigaCatalogoRU("H9").get(), d);
    std::string buffer = editato->buffer();
    // Taken before the write-back, to prove afterwards that the stored element did not change by a
    // byte.
    const std::string archivioH9 = Letto(2)->buffer();

    Carica(*q, buffer);
    ASSERT_EQ(nRigheGriglioneRU, 3);
    EXPECT_EQ(G("GRRUTOTRIGA2"), 90);
    // The 62 row covers the advance of 100 and 20 of the balance; the H9 row covers the other 40,
    // which leaves nothing for section V to cover.
    sbCompensazioneAutomaticaRU();
    ASSERT_TRUE(sbRiportaGriglioneRU(*q, d, *pds_, buffer));

    auto e62 = Letto(1);
    EXPECT_EQ(V(*e62, "RU1IRPEFACC"), 100);
    EXPECT_EQ(V(*e62, "RU1IRPEF"), 20);
    EXPECT_TRUE(StessoBuffer(Letto(2)->buffer(), archivioH9));  // its own panel saves it
    auto nuovo = pds_->Record(LayoutSezione1RU);
    nuovo->setBuffer(buffer);
    EXPECT_EQ(V(*nuovo, "RU1IRPEF"), 40);
    EXPECT_EQ(V(*nuovo, "RU1IRPEFACC"), 0);
    EXPECT_EQ(V(*q, "RU5IRPEFP1"), 0);  // the balance was spent before "99"
    // One call is recorded, for the 62 element that was written to the archive. The edited element
    // comes back through the buffer and causes none.
    ASSERT_EQ(sezione1_->chiamate.size(), 1u);
    EXPECT_TRUE(StessoBuffer(sezione1_->chiamate[0].nuovo, e62->buffer()));
}

// The columns are served from left to right: 5 to the substitute tax, 30 to the advance, and the
// last 5 of the 40 to the balance of 12. The uncovered 7 does not stop the write-back.
TEST_F(Griglione, SectionVRowsWriteBackIntoTheQuadroRecord) {
    Dichiarazione* d = Apri760();
    auto q = Totali(0, 5, 30, 12);
    Metti(*q, {{"RU5RESPRECP2", 40}});
    fnDopoCaseRU(*q, pds_.get(), 0, "", fnRigaCatalogoRU("99").get(), d);
    ASSERT_EQ(V(*q, "RU5UTIIMPALLP2"), 40);
    Carica(*q);
    ASSERT_EQ(nRigheGriglioneRU, 1);
    sbCompensazioneAutomaticaRU();
    std::string buffer;
    ASSERT_TRUE(sbRiportaGriglioneRU(*q, d, *pds_, buffer));
    EXPECT_EQ(V(*q, "RU5IMPSOSP2"), 5);
    EXPECT_EQ(V(*q, "RU5IRPEFACCP2"), 30);
    EXPECT_EQ(V(*q, "RU5IRPEFP2"), 5);
    // No element was being edited, so the write-back must not put anything into the buffer.
    EXPECT_TRUE(buffer.empty());
}

// Both rejected elements carry a usable 50, so it is their code and not a lack of credit that
// keeps them out. They lie on either side of the valid one, which shows that the load passes over
// the first and goes on.
TEST_F(Griglione, AnElementOfACodeTheCatalogueLacksOrKeepsElsewhereGivesNoRow) {
    Apri760();
    auto e = Elemento("ZZ", 1);
    Metti(*e, {{"RU1UTIIMP", 50}, {"RU1UTIIMPALL", 50}});
    SalvaElemento(*e);
    Credito("62", 2, 20);
    auto altro = Elemento("99", 3);  // a code of section V stored as a section-I element
    Metti(*altro, {{"RU1UTIIMPP1", 50}, {"RU1UTIIMPALLP1", 50}});
    SalvaElemento(*altro);
    auto q = Totali(0, 0, 10, 10);
    Carica(*q);
    ASSERT_EQ(nRigheGriglioneRU, 1);
    EXPECT_EQ(T("GRRUCODCRED1"), "62");
}

}  // namespace
