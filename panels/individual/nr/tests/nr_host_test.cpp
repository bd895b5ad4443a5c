// The host panel of quadro NR in the quadro host: a new record and its defaults, the checks of
// sections IA and II, a save found again on reopening without any deactivation object, the field
// rules of rows NR3 and NR4, the foreign-state lookups, and a failed write.
#include <QTableWidget>

#include "ambiente740.h"
#include "panels/individual/nr/pannellinr.h"
#include "records/records.h"
#include "ui/kelcontrolli.h"
#include "ui/kelinput.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"
#include "ui/ucredquadrimul.h"

using namespace suite::ui;
using namespace kelrd4man3ctl;
using namespace prova740;

namespace {

// Fixture for the host panel tests. GoogleTest builds a new one for each test, so the counter
// starts at zero every time and no test sees the requests of another.
class QuadroNR : public Ambiente740 {
protected:
    void SetUp() override {
        // The factory raises the counter through the captured fixture and still hands back a
        // usable object. A panel that asked for one would therefore go on working, and the request
        // would show only in the final count.
        Ambiente740::SetUp();
        // Every deactivation object of the 740 that a panel asks for is counted.
        suite::RegistraClasse("KelRd4DisattivaLib.Cdisattivazione", [this] {
            ++disattivazioni_;
            return std::make_shared<Cdisattivazione>("740");
        });
    }
    // Gives null both when the host did not open and when it holds a panel of another type, so the
    // single ASSERT_NE in each test covers both failures.
    UCRd4qnr01* Pannello(HostQuadro* h) { return h ? dynamic_cast<UCRd4qnr01*>(h->Pannello()) : nullptr; }
    // Returns copies of the messages of one level in log order. The tests index the result by
    // position, and the copies stay valid after the log is cleared.
    std::vector<MessaggioLog> Messaggi(HostQuadro* h, int livello) {
        std::vector<MessaggioLog> v;
        for (const auto& m : h->Scroller()->Log()->Messaggi())
            if (m.livello == livello) v.push_back(m);
        return v;
    }
    int disattivazioni_ = 0;
};

// Follows one record through its whole life: defaults, failed check, correction, save, closing and
// reopening. Each stage works on what the previous one left, so the blocks cannot be reordered.
TEST_F(QuadroNR, UnNuovoQuadroSiControllaSiSalvaESiRitrova) {
    Apri(CfBianchi);
    HostQuadro* h = ApriQuadro("740_NR1");
    UCRd4qnr01* p = Pannello(h);
    ASSERT_NE(p, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << ::testing::PrintToString(messaggi_->Testi());
    auto r = p->RecordPannello();
    // State 0 is a record not yet in the archive; the same call gives 1 after the save and
    // reopening below.
    EXPECT_EQ(p->StatoRecord(), 0);
    EXPECT_EQ(r->Field("QQTR").Testo(), "A");
    EXPECT_EQ(r->Field("QRTRSEZ").Testo(), "1");
    EXPECT_EQ(r->Field("QUNUQUA").Intero(), 0);
    EXPECT_EQ(r->Field("NRQDEFIN").Testo(), "S");
    EXPECT_EQ(r->Field("NRQSTAMP").Testo(), "N");
    EXPECT_EQ(r->Field("NRCALMAN").Testo(), "N");
    EXPECT_EQ(r->Field("QRCODIC").Intero(), 8);
    // Writing the defaults must not count as a change by the user, otherwise leaving an untouched
    // new quadro would ask to save it.
    EXPECT_FALSE(p->SomeThingChanged());
    // The four tabs: two of the panel, two multi-record sections titled from their quadri.
    EXPECT_EQ(h->SchedeMostrate().size(), 4);
    // The tag holds three parts divided by bars: title with its rows after the @, description, and
    // the MUL mark of a multi-record tab. Tabs 1 and 3 are of this kind; 0 and 2 belong to the
    // panel itself.
    EXPECT_EQ(Tag(p->fratab(1)).toStdString(), "Sezione IB@(NR5)|Giurisdizioni di ultima residenza fiscale e giurisdizioni escluse|MUL");
    EXPECT_EQ(Tag(p->fratab(3)).toStdString(), "Sezione III@(NR28 - NR29)|Familiari|MUL");
    EXPECT_EQ(p->SectionTitler1(0)->Caption().toStdString(), "Sezione IA - Dati generali");

    Scegli(p->KelCombo(0), QStringLiteral("1"));
    // Both years are 2016 on purpose. The first is below the 2017 limit and is the only level 1
    // message expected, so the second year must not add one of its own.
    Digita(p->KelInput(2), QStringLiteral("2016"));
    Digita(p->KelInput(3), QStringLiteral("2016"));
    Spunta(p->KelCheck(3), true);
    Spunta(p->KelCheck(4), true);
    EXPECT_TRUE(p->SomeThingChanged());
    // The boxes exclude each other: col. 6 and NR2 col. 2 are disabled.
    EXPECT_FALSE(p->KelCheck(5)->isEnabled());
    EXPECT_FALSE(p->KelCheck(7)->isEnabled());
    Fotografa("nr_host_sezione_IA");

    // The verb returns true although the data is wrong: the result says that the check ran, and
    // the findings are read from the log.
    ASSERT_TRUE(h->EseguiVerbo("CHECKFIELDS"));
    const auto uno = Messaggi(h, 1);
    ASSERT_EQ(uno.size(), 1u);
    EXPECT_EQ(uno[0].testo.toStdString(),
              "Il primo anno di esercizio dell'opzione del rigo NR1 col.3 non può essere anteriore al 2017.");
    EXPECT_EQ(uno[0].campo.toStdString(), "NRIANNOESOP");
    EXPECT_EQ(uno[0].sezione.toStdString(), "Sezione IA@(NR1 - NR4)");
    const auto due = Messaggi(h, 2);
    ASSERT_EQ(due.size(), 20u);
    // One level 2 message for each row of section II, in row order: row 8 is at index 0 and row 27
    // at index 19, which accounts for the 20 messages. Each one points at the "S" box of its row.
    for (int n = 8; n <= 27; ++n) {
        EXPECT_EQ(due[n - 8].campo.toStdString(), "NRNR" + std::to_string(n) + "S");
        EXPECT_EQ(due[n - 8].sezione.toStdString(), "Sezione II@(NR8 - NR27)");
    }
    EXPECT_EQ(due.back().testo.toStdString(),
              "Non risulta selezionata la casella \"Revoca dell'opzione\" del rigo NR1 colonna 7. E' necessario "
              "selezionare la casella SI o la casella NO del Rigo NR27.");

    // Mended: the year, and a "No" on every row of section II.
    Digita(p->KelInput(2), QStringLiteral("2017"));
    h->MostraScheda(2);
    // Index i stands for row NR8 + i, so the last pass, i = 19, ticks the No of row NR27 that is
    // read back after the save as NRNR27N.
    for (int i = 0; i < 20; ++i) Spunta(p->KelCheck2(i), true);
    // Ticking No on a row disables its Yes box, so a row cannot carry both answers.
    EXPECT_FALSE(p->KelCheck1(0)->isEnabled());
    Fotografa("nr_host_sezione_II");
    // Emptied first, so that the empty log asserted below speaks for the second check alone.
    h->Scroller()->Log()->ClearMessages();
    ASSERT_TRUE(h->EseguiVerbo("CHECKFIELDS"));
    EXPECT_TRUE(h->Scroller()->Log()->Messaggi().empty());
    h->MostraScheda(0);
    ASSERT_TRUE(h->EseguiVerbo("SAVE")) << ::testing::PrintToString(messaggi_->Testi());
    // Pending events are run before the host is asked whether it has closed.
    QApplication::processEvents();
    EXPECT_TRUE(h->Chiuso());

    // Read from the archive and not from the panel, with section 1 and module 0, the same values
    // the new record was given as defaults.
    auto salvato = LeggiNR(0, '1', 0);
    ASSERT_NE(salvato, nullptr);
    EXPECT_EQ(salvato->Field("NRIANNOESOP").Intero(), 2017);
    EXPECT_EQ(salvato->Field("NRNR27N").Testo(), "X");

    HostQuadro* h2 = ApriQuadro("740_NR1");
    UCRd4qnr01* p2 = Pannello(h2);
    ASSERT_NE(p2, nullptr);
    EXPECT_EQ(p2->StatoRecord(), 1);
    EXPECT_EQ(p2->RecordPannello()->Field("NRTIPOCONT").Testo(), "1");
    EXPECT_EQ(p2->RecordPannello()->Field("NRANNOACRES").Intero(), 2016);
    EXPECT_EQ(p2->KelInput(2)->KelValue().toStdString(), "2017");
    EXPECT_TRUE(p2->KelCheck(3)->Box()->isChecked());
    // Loading a stored record into the controls must not mark it as changed, even though boxes and
    // years are filled in.
    EXPECT_FALSE(p2->SomeThingChanged());
    EXPECT_EQ(disattivazioni_, 0);
    Fotografa("nr_host_riaperto");
}

// The demo taxpayer already has stored modules, so this covers the loading path: each multi-record
// control must be attached before its inner panel and current element are read.
TEST_F(QuadroNR, LeSezioniMultiRecordMostranoIModuliDelDemo) {
    Apri(CfRossi);
    HostQuadro* h = ApriQuadro("740_NR1");
    UCRd4qnr01* p = Pannello(h);
    ASSERT_NE(p, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(p->RecordPannello()->Field("NRDESCREST1").Testo(), "FRANCIA");
    ucRedQuadriMul* nr2 = p->ucRedQuadriMul1(0);
    ASSERT_TRUE(nr2->Attaccato());
    EXPECT_EQ(nr2->Elementi().size(), 2u);
    auto* s2 = dynamic_cast<UCRd4qnr02*>(nr2->Pannello());
    ASSERT_NE(s2, nullptr);
    EXPECT_EQ(s2->RecordElemento()->Field("NR2DESCREST1").Testo(), "SVIZZERA");
    EXPECT_EQ(s2->RecordElemento()->Field("NR2DESCREST3").Testo(), "STATI UNITI D'AMERICA");
    h->MostraScheda(1);
    Fotografa("nr_sezione_NR2");
    ucRedQuadriMul* nr3 = p->ucRedQuadriMul1(1);
    ASSERT_TRUE(nr3->Attaccato());
    auto* s3 = dynamic_cast<UCRd4qnr03*>(nr3->Pannello());
    ASSERT_NE(s3, nullptr);
    EXPECT_EQ(s3->RecordElemento()->Field("NR2NOME").Testo(), "GIULIA");
    h->MostraScheda(3);
    Fotografa("nr_sezione_NR3");
    EXPECT_EQ(disattivazioni_, 0);
}

// Rows NR3 and NR4 exclude each other. The test fills NR4 through the controls, then forces a year
// into NR3 and expects the rule to empty NR4 and disable it.
TEST_F(QuadroNR, UnAnnoInNR3DisabilitaESvuotaIlRigoNR4) {
    Apri(CfBianchi);
    HostQuadro* h = ApriQuadro("740_NR1");
    UCRd4qnr01* p = Pannello(h);
    ASSERT_NE(p, nullptr);
    auto r = p->RecordPannello();
    // This box of row NR4 opens all its inputs, the year of cancellation included, and disables
    // the other box of the pair.
    Spunta(p->KelCheck(11), true);
    EXPECT_TRUE(p->KelInput(9)->isEnabled());
    EXPECT_TRUE(p->KelInput(11)->isEnabled());
    EXPECT_FALSE(p->KelCheck(10)->isEnabled());
    Digita(p->KelInput(9), QStringLiteral("2010"));
    Digita(p->KelInput(10), QStringLiteral("029"));
    // The description is never typed: entering the code 029 looks it up and writes it to the
    // record.
    EXPECT_EQ(r->Field("NRDESCREST5").Testo(), "FRANCIA");
    Digita(p->KelInput(11), QStringLiteral("2015"));
    // Row NR4 holds data: row NR3 is disabled.
    EXPECT_FALSE(p->KelCheck(8)->isEnabled());
    EXPECT_FALSE(p->KelInput(6)->isEnabled());
    // A year typed into NR3 all the same (the record written by the layer) wins over row NR4.
    r->Field("NRISCANNOISC").SetValue(2012);
    // Writing to the record fires no control event, and the input of row NR3 is disabled at this
    // point, so the rule has to be called by hand with the name of the field that changed.
    p->fnDopoModificaNR("NRISCANNOISC");
    // All six fields of the row must go, the looked-up description too; a leftover would keep row
    // NR4 filled while its controls are disabled.
    for (const char* c : {"NRITACANCS", "NRITACANCN", "NRCANANNOISC", "NRCANCODEST", "NRDESCREST5", "NRCANANNOCAN"})
        EXPECT_TRUE(r->Field(c).IsEmpty()) << c;
    for (int i : {10, 11}) EXPECT_FALSE(p->KelCheck(i)->isEnabled()) << i;
    for (int i : {9, 10, 11}) EXPECT_FALSE(p->KelInput(i)->isEnabled()) << i;
    // Ticking NR3 col. 1 alone: year and state, but not the year of cancellation.
    Spunta(p->KelCheck(8), true);
    EXPECT_TRUE(p->KelInput(6)->isEnabled());
    EXPECT_TRUE(p->KelInput(7)->isEnabled());
    EXPECT_FALSE(p->KelInput(8)->isEnabled());
}

TEST_F(QuadroNR, UnoStatoSconosciutoAvvisaESvuotaLaDescrizioneMaTieneIlCodice) {
    Apri(CfBianchi);
    HostQuadro* h = ApriQuadro("740_NR1");
    UCRd4qnr01* p = Pannello(h);
    ASSERT_NE(p, nullptr);
    auto r = p->RecordPannello();
    // A valid code comes first so that a description is present. Without GERMANIA in the field,
    // the later check that 999 empties it would prove nothing.
    Digita(p->KelInput(1), QStringLiteral("037"));
    EXPECT_EQ(r->Field("NRDESCREST1").Testo(), "GERMANIA");
    EXPECT_TRUE(messaggi_->Mostrati().empty());
    Digita(p->KelInput(1), QStringLiteral("999"));
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, "Codice stato estero inesistente");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!");
    EXPECT_TRUE(r->Field("NRDESCREST1").IsEmpty());
    // The wrong code stays in the record so that the user can see and correct it; only the
    // description, which would no longer match, is removed.
    EXPECT_EQ(r->Field("NRALTCITCEST3").Testo(), "999");
    // Emptied: no warning, no description.
    Digita(p->KelInput(1), QString());
    EXPECT_EQ(messaggi_->Mostrati().size(), 1u);

    // F5: the list of states; the line chosen gives four characters of code and forty of text.
    RispondiDialogo([](QDialog& d) {
        // If the table is not found the loop does not run and the dialog is accepted with no row
        // selected by this code, so the field checks below would show the failure.
        auto* t = d.findChild<QTableWidget*>(QStringLiteral("RigheVista"));
        for (int i = 0; t && i < t->rowCount(); ++i)
            if (t->item(i, 0)->text() == QLatin1String("071")) t->selectRow(i);
        d.accept();
    });
    // The signal is emitted directly with the index of the control and the name of the key, which
    // tests the panel's answer without going through the keyboard. The reply to the dialog has to
    // be registered before this.
    emit p->KelInput(4)->KelAzione(4, QStringLiteral("F5"));
    // RawValue keeps the padding of the fixed-length field: three digits and one blank make 4.
    // SVIZZERA has 8 letters, so 32 blanks bring the description to 40. Testo, used further down,
    // gives the code without the blank.
    EXPECT_EQ(r->Field("NRALTCITCEST4").RawValue(), "071 ");
    EXPECT_EQ(r->Field("NRDESCREST2").RawValue(), std::string("SVIZZERA") + std::string(32, ' '));
    // A list closed without a choice changes nothing.
    RispondiDialogo([](QDialog& d) { d.reject(); });
    emit p->KelInput(4)->KelAzione(4, QStringLiteral("F5"));
    EXPECT_EQ(r->Field("NRALTCITCEST4").Testo(), "071");
}

// The keys on a state code: F5 lists the states by code, F4 by name from the description
// shown; either list offers the quadro's codes only, never the two-letter codes of the table.
TEST_F(QuadroNR, F5EF4SulCodiceStatoElencanoGliStatiPerCodiceEPerNome) {
    // Unlike the test above, this one sends real key presses to the editor, so the path from the
    // keyboard to the list is covered as well.
    Apri(CfBianchi);
    HostQuadro* h = ApriQuadro("740_NR1");
    UCRd4qnr01* p = Pannello(h);
    ASSERT_NE(p, nullptr);
    auto r = p->RecordPannello();
    Digita(p->KelInput(1), QStringLiteral("029"));
    ASSERT_EQ(r->Field("NRDESCREST1").Testo(), "FRANCIA");
    // The order of the two cases matters. F4 starts from FRANCIA and chooses 037 GERMANIA; F5 then
    // expects its list to begin at 037, the code the first case has just left in the field.
    struct Caso {
        Qt::Key tasto;
        const char *primo, *scelto, *descrizione;
    } casi[] = {{Qt::Key_F4, "FRANCIA", "037", "GERMANIA"}, {Qt::Key_F5, "037", "071", "SVIZZERA"}};
    for (const auto& c : casi) {
        QStringList codici, nomi;
        RispondiDialogo([&](QDialog& d) {
            auto* t = d.findChild<QTableWidget*>(QStringLiteral("RigheVista"));
            for (int i = 0; t && i < t->rowCount(); ++i) {
                codici << t->item(i, 0)->text();
                nomi << t->item(i, 1)->text();
                if (t->item(i, 0)->text() == QLatin1String(c.scelto)) t->selectRow(i);
            }
            d.accept();
        });
        // The editor takes the focus before the key is sent, as it would have when a user presses
        // it.
        p->KelInput(1)->Editor()->setFocus();
        prova_tastiera::Tasto(p->KelInput(1)->Editor(), c.tasto);
        QApplication::processEvents();
        ASSERT_FALSE(codici.isEmpty()) << c.scelto;
        // The first line is compared by code for F5 and by name for F4, since each list starts
        // from the current value of its own column.
        EXPECT_EQ((c.tasto == Qt::Key_F5 ? codici : nomi).front().toStdString(), c.primo);
        for (const auto& k : codici) EXPECT_TRUE(k.front().isDigit()) << k.toStdString();
        EXPECT_EQ(r->Field("NRALTCITCEST3").Testo(), c.scelto);
        EXPECT_EQ(r->Field("NRDESCREST1").Testo(), c.descrizione);
    }
}

TEST_F(QuadroNR, UnaScritturaFallitaRestaDaSalvare) {
    Apri(CfBianchi);
    HostQuadro* h = ApriQuadro("740_NR1");
    UCRd4qnr01* p = Pannello(h);
    ASSERT_NE(p, nullptr);
    Digita(p->KelInput(2), QStringLiteral("2020"));
    ASSERT_TRUE(p->SomeThingChanged());
    // The record is given the handle of a second opening of the archive, made for reading only, so
    // the write is refused by the file itself. The object is local to the test and keeps that
    // handle open until the end.
    FileIsam solaLettura;
    ASSERT_TRUE(solaLettura.Open("/usr/diz4/qnr", 1, 1));
    p->RecordPannello()->fdArchivio(solaLettura.Handle());
    EXPECT_FALSE(p->Execute("SAVECONTINUE", false));
    ASSERT_FALSE(messaggi_->Testi().empty());
    // A result of 0 from rfind with start 0 means that the text begins with this prefix; the rest
    // of the message is left free.
    EXPECT_EQ(messaggi_->Testi().back().rfind("SCRITTURA:", 0), 0u) << messaggi_->Testi().back();
    // After a failed write the record must still count as changed. Clearing the mark would let the
    // host close without the question checked below, and the data would be lost unnoticed.
    EXPECT_TRUE(p->SomeThingChanged());
    EXPECT_EQ(LeggiNR(0, '1', 0), nullptr);
    // Leaving asks to save; No closes.
    messaggi_->Accoda(suite::vbNo);
    const size_t prima = messaggi_->Mostrati().size();
    EXPECT_TRUE(h->Chiudi());
    ASSERT_EQ(messaggi_->Mostrati().size(), prima + 1);
    EXPECT_EQ(messaggi_->Mostrati().back().testo, "I dati risultano essere variati. Si desidera effettuare il salvataggio?");
}

// Tests the two free functions directly on a loaded record, with no host or panel open.
TEST_F(QuadroNR, ProssimoModuloEDescrizioneDelloStato) {
    Apri(CfRossi);
    Pds pds;
    ASSERT_TRUE(pds.Load("rd4quanr"));
    auto r = pds.Record(1);
    r->fdArchivio(pds.Handle(0));
    r->SetKey("rd4quanrv0");
    r->Clear();
    r->Field("QQTR").SetValue("A");
    r->Field("QQCOFI").SetValue(CfRossi);
    r->Field("QRTRSEZ").SetValue("2");
    // The count depends on taxpayer and section together: section 2 of this taxpayer holds modules
    // 1 and 2 and gives 3, section 3 holds one and gives 2, and a section or taxpayer with none
    // gives 1.
    EXPECT_EQ(fnProssimoNumeroModuloNR(*r, pds), 3);
    r->Field("QRTRSEZ").SetValue("3");
    EXPECT_EQ(fnProssimoNumeroModuloNR(*r, pds), 2);
    r->Field("QRTRSEZ").SetValue("4");
    EXPECT_EQ(fnProssimoNumeroModuloNR(*r, pds), 1);
    r->Field("QQCOFI").SetValue(CfBianchi);
    r->Field("QRTRSEZ").SetValue("2");
    EXPECT_EQ(fnProssimoNumeroModuloNR(*r, pds), 1);
    // Modules 1, 2 and 5: the next is 6.
    auto m = pds.Record(1);
    m->fdArchivio(pds.Handle(0));
    m->Clear();
    m->Field("QQTR").SetValue("A");
    m->Field("QQCOFI").SetValue(CfRossi);
    m->Field("QRTRSEZ").SetValue("2");
    m->Field("QUNUQUA").SetValue(5);
    ASSERT_EQ(m->Save(1), 0);
    r->Field("QQCOFI").SetValue(CfRossi);
    // The next number is the highest plus one, not the first gap: 3 and 4 are free here, yet the
    // result is 6. The taxpayer is set back first because the previous check had changed it.
    EXPECT_EQ(fnProssimoNumeroModuloNR(*r, pds), 6);

    // The last argument decides whether an unknown code warns. An empty code gives an empty text
    // with no warning even when it is true, and 999 warns only when it is true.
    EXPECT_EQ(fnDescrizioneStatoEstero(pds, "", true), "");
    EXPECT_EQ(fnDescrizioneStatoEstero(pds, "999", false), "");
    EXPECT_TRUE(messaggi_->Mostrati().empty());
    EXPECT_EQ(fnDescrizioneStatoEstero(pds, "029", true), "FRANCIA");
    EXPECT_TRUE(messaggi_->Mostrati().empty());
    EXPECT_EQ(fnDescrizioneStatoEstero(pds, "999", true), "");
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Codice stato estero inesistente"});
}

}  // namespace

namespace {

// The checks of section IA on a record of the host's layout: the fields set, the fields of the
// messages expected (in order).
struct CasoIA {
    // Values written over the valid base record; an empty string blanks a field that the base
    // fills.
    std::vector<std::pair<const char*, std::string>> valori;
    std::vector<std::string> campi;
};

TEST_F(QuadroNR, ControlliDellaSezioneIA) {
    Apri(CfBianchi);
    HostQuadro* h = ApriQuadro("740_NR1");
    UCRd4qnr01* p = Pannello(h);
    ASSERT_NE(p, nullptr);
    // A record that passes every check, as the first case proves with no changes. Each other case
    // departs from it in a few fields, so the messages can be traced to those fields.
    const std::vector<std::pair<const char*, std::string>> base = {
        {"NRTIPOCONT", "1"}, {"NRIANNOESOP", "2020"}, {"NRANNOACRES", "2019"}, {"NRASSRESITS", "X"}, {"NRCITITALIAS", "X"}};
    // The two years are tied: 2020 with 2019 passes, while 2020 with 2018 is reported on
    // NRANNOACRES. When the first year is blank only that year is reported, even with 2000 in the
    // second.
    const std::vector<CasoIA> casi = {
        {{}, {}},
        {{{"NRANNOACRES", "2018"}}, {"NRANNOACRES"}},
        {{{"NRTIPOCONT", "2"}}, {"NRCODFISC"}},
        {{{"NRTIPOCONT", ""}}, {"NRTIPOCONT"}},
        {{{"NRIANNOESOP", ""}, {"NRANNOACRES", "2000"}}, {"NRIANNOESOP"}},
        {{{"NRASSRESITS", ""}, {"NRCITITALIAS", ""}}, {"NRASSRESITS", "NRCITITALIAS"}},
        {{{"NRISCCITESTN", "X"}}, {"NRISCANNOISC", "NRISCCODEST", "NRISCANNOCAN"}},
        {{{"NRITACANCS", "X"}}, {"NRCANANNOISC", "NRCANCODEST"}},
        // The revocation skips checks 3 to 8, not the others.
        {{{"NRREVOPZ", "X"}, {"NRIANNOESOP", ""}, {"NRANNOACRES", ""}, {"NRASSRESITS", ""}, {"NRCITITALIAS", ""},
          {"NRITACANCN", "X"}},
         {"NRCANANNOISC", "NRCANCODEST", "NRCANANNOCAN"}},
    };
    for (const auto& c : casi) {
        auto r = p->RecordPannello();
        // Cleared on every pass, so nothing from the previous case remains. The base is written
        // before the case values, which must have the last word.
        r->Clear();
        for (const auto& [k, v] : base) r->Field(k).SetValue(v);
        for (const auto& [k, v] : c.valori) r->Field(k).SetValue(v);
        Log log;
        // The check is run on the record with a log of its own. Neither the controls nor the
        // host's log take part, so the field rules cannot alter the combinations under test.
        p->sbControlliSezioneNR(0, log);
        std::vector<std::string> campi;
        for (const auto& m : log.Messaggi()) campi.push_back(m.campo.toStdString());
        // Comparing whole lists checks the number and order of the messages, so an extra one fails
        // the case just as a missing one does.
        EXPECT_EQ(campi, c.campi) << ::testing::PrintToString(c.valori);
        // With the revocation, section II says nothing.
        Log log2;
        p->sbControlliSezioneNR(2, log2);
        // Section II is blank in every case after the Clear, so without the revocation all 20
        // rows, NR8 to NR27, are reported.
        EXPECT_EQ(log2.Messaggi().size(), r->Field("NRREVOPZ").IsEmpty() ? 20 : 0);
    }
}

}  // namespace
