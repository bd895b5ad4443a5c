// The accounting-elements control over the sheets of the demo declarant: binding, the enable rules
// by quadro and flag, the emptying of dependent elements, the notes, the field actions and the
// host; a picture of the control in its host into build/artefatti.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <filesystem>

#include "ambiente_isa.h"
#include "isa_controls/formati.h"
#include "isa_controls/frmriporti.h"
#include "isa_controls/ospite.h"
#include "isa_controls/registrazione.h"
#include "isa_controls/ucisaec.h"
#include "isa_controls/ucstatoisa.h"
#include "com/registro.h"
#include "panels/common/supporto/colori.h"
#include "quadro_impresa.h"
#include "services/servizisuite.h"
#include "ucisapanel.h"

using namespace kelelecont23ctl;
using provaisa::Cf;

namespace {

// Three number patterns are pinned side by side. "##,#0" groups thousands and prints zero as "0",
// "##,##" groups too but leaves zero blank, and "##0.00" keeps two decimals with no grouping, so
// 1234.5 gives "1234,50".
TEST(FormatiNumero, ThePatternsOfTheNotes) {
    struct Caso {
        double v;
        const char* schema;
        const char* atteso;
    };
    // Ties go away from zero: 999.5 becomes "1.000", and -0.125, which a double holds exactly,
    // becomes "-0,13". The sign survives rounding, as -1234.4 shows with "-1.234".
    const Caso casi[] = {
        {1234567, "##,#0", "1.234.567"}, {0, "##,#0", "0"},       {0.4, "##,#0", "0"},     {999.5, "##,#0", "1.000"},
        {-1234.4, "##,#0", "-1.234"},    {1234567, "##,##", "1.234.567"}, {0, "##,##", ""},  {7.456, "##0.00", "7,46"},
        {0, "##0.00", "0,00"},           {1234.5, "##0.00", "1234,50"}, {-0.125, "##0.00", "-0,13"},
    };
    for (const auto& c : casi) EXPECT_EQ(FormattaNumero(c.v, c.schema), c.atteso) << c.v << " " << c.schema;
}

class ElementiContabili : public provaisa::AmbienteIsa {
protected:
    // The control is destroyed before the base class takes the environment down, so a sheet it may
    // still hold is let go while that environment exists.
    void TearDown() override {
        ec_.reset();
        provaisa::AmbienteIsa::TearDown();
    }
    // A loaded sheet of the code for quadro q, shared as the status box holds it.
    std::shared_ptr<cSchedaISA> Scheda(long q, const char* codice = "AG01U") {
        // The owner returned by Nuova gives up its pointer and the shared pointer takes it over,
        // so the sheet has one line of ownership. The arguments swap places: quadro first here,
        // code first in Nuova.
        return std::shared_ptr<cSchedaISA>(Nuova(codice, q).release());
    }
    static std::string V(cSchedaISA& s, const char* m) { return s.RecordS()->Item("EC").Field(m).Testo(); }
    // Used both to seed a value before the sheet is bound and, after binding, to set off the
    // control's change rules: writing "1" to F0102201 then empties F0102301.
    static void Imposta(cSchedaISA& s, const char* m, const char* v) { s.RecordS()->Item("EC").Field(m).SetValue(v); }
    // An input of "EC" added to the accounting panel of the sheet's layout, so that the panel draws it.
    static void AggiungiAlPannello(cSchedaISA& s, const char* macro, int top) {
        CampoIsa c;
        c.Macro = c.Codice = macro;
        c.Tiporecord = "EC";
        c.Tipo = "VALC18";
        c.TipoDato = "N";
        c.Left = 450;
        c.Top = static_cast<float>(top);
        c.Width = 150;
        c.Height = 22;
        // The panel key is built from the sheet's income type, so type 1 gives "F01". Call this
        // before binding the sheet, because the panel takes its elements from the layout it is
        // given at that point.
        s.LST()->Pannelli().Item("F0" + std::to_string(s.TipoReddito())).Campi.Add(std::move(c));
    }
    // Creates the control on first use and hands back the same one for the rest of the test. The
    // fixed size gives the panel a known area to fill, which the geometry check relies on.
    ucISAEC& Controllo() {
        if (!ec_) {
            ec_ = std::make_unique<ucISAEC>();
            ec_->resize(720, 420);
        }
        return *ec_;
    }
    // Null until Controllo() is called; tests that need a control per case build a local one
    // instead and leave this empty.
    std::unique_ptr<ucISAEC> ec_;
};

TEST_F(ElementiContabili, BindingShowsTheAccountingPanelOfALoadedSheetOnly) {
    ucISAEC& c = Controllo();
    auto vuota = std::make_shared<cSchedaISA>();
    // Init gives the sheet its keys but loads no layout for a code, which is the state the control
    // must treat as "not available".
    vuota->Init(4, rilascio::AnnoImposta, 0, Cf, rilascio::AnnoImposta);
    // The model colours are set before the first binding so that the zero background below comes
    // from the unloaded sheet and not from missing colours; the loaded sheet then gets 16440530.
    sbImpostaColoriModello("740");
    c.schedaisa(vuota);
    // The number of help links made serves as a trace of real bindings: 1 after the empty sheet, 2
    // after the loaded one, and still 2 when the same sheet is given again.
    EXPECT_EQ(c.LegamiHelpCreati(), 1);
    ASSERT_NE(c.Help(), nullptr);
    EXPECT_EQ(std::filesystem::path(c.Help()->file).filename(), "StuIsa.chm");
    EXPECT_EQ(c.Help()->anno, 2022);
    // isVisibleTo asks whether the panel would show if the control did. The control itself is not
    // shown in this test, so isVisible would be false in every case and prove nothing.
    EXPECT_FALSE(c.IsaPanel1()->isVisibleTo(&c));
    EXPECT_EQ(c.ColoreSfondo(), 0);  // no colours for a sheet not loaded
    EXPECT_EQ(c.QuadroImpresa(), 0);
    EXPECT_EQ(c.Label1()->text(), QStringLiteral("Quadro elementi contabili ISA non disponibile"));

    auto s = Scheda(2);
    c.schedaisa(s);
    EXPECT_EQ(c.LegamiHelpCreati(), 2);
    EXPECT_TRUE(c.IsaPanel1()->isVisibleTo(&c));
    ASSERT_NE(c.IsaPanel1()->Pannello(), nullptr);
    EXPECT_EQ(c.IsaPanel1()->Pannello()->Codice, "F01");
    EXPECT_EQ(c.QuadroImpresa(), 2);
    EXPECT_EQ(c.ColoreSfondo(), 16440530);
    EXPECT_EQ(c.IsaPanel1()->geometry(), c.rect());
    // The same sheet again: nothing happens.
    c.schedaisa(s);
    EXPECT_EQ(c.LegamiHelpCreati(), 2);
    // Nothing: the panel lets the sheet go and hides; the quadro stays.
    c.schedaisa(nullptr);
    EXPECT_EQ(c.schedaisa(), nullptr);
    EXPECT_FALSE(c.IsaPanel1()->isVisibleTo(&c));
    EXPECT_EQ(c.IsaPanel1()->Pannello(), nullptr);
    // Letting the sheet go does not reset the quadro number, so a caller must look at schedaisa()
    // and not at QuadroImpresa() to learn whether a sheet is bound.
    EXPECT_EQ(c.QuadroImpresa(), 2);
    // Enabled False hides and detaches the panel, True shows and attaches it.
    c.schedaisa(s);
    c.Enabled(false);
    EXPECT_FALSE(c.Enabled());
    // Finestra() is 0 while the panel is detached. Disabling therefore does more than hide the
    // panel, and enabling has to attach it again as well as show it.
    EXPECT_EQ(c.IsaPanel1()->Finestra(), 0);
    c.Enabled(true);
    EXPECT_TRUE(c.IsaPanel1()->isVisibleTo(&c));
    EXPECT_NE(c.IsaPanel1()->Finestra(), 0);
    c.Termina();
    EXPECT_EQ(c.schedaisa(), nullptr);
    EXPECT_EQ(c.Help(), nullptr);
}

// Hand-made descriptors are passed straight to the handler the panel calls for an element it adds.
// The handler rewrites Abilitato and Visibile in place, and those are read back.
TEST_F(ElementiContabili, EnableRulesByQuadroAndFlags) {
    struct Caso {
        long quadro;
        const char* nome;  // descriptor name; "BUTTON..." for a button
        const char* codice;
        // Where a rule applies, the start value is mostly the opposite of the result, so the rule
        // has to write it. The two F0100101 and F0100201 rows of quadro 1 start as they end: false
        // stays false and true stays true, since nothing rules on them.
        bool prima;  // enabled before the rules
        bool abilitato, visibile;
    };
    // Inputs and their carry buttons take turns: on quadro 2 F0100501 is disabled while its button
    // is enabled, and F0101001 is enabled while its button is disabled. That disabled button is
    // hidden as well, whereas the disabled inputs stay visible.
    const Caso casi[] = {
        {2, "F0100101", "F0100101", false, true, true},  {2, "F0100201", "F0100201", true, false, true},
        {2, "F0100501", "F0100501", true, false, true},  {2, "BUTTONF0100501", "RIPORTIIMPRESA", false, true, true},
        {2, "F0101001", "F0101001", true, true, true},   {2, "BUTTONF0101001", "RIPORTIIMPRESA", true, false, false},
        {2, "F0101202", "F0101202", false, true, true},  {5, "F0101202", "F0101202", true, false, true},
        {2, "F0101404", "F0101404", false, true, true},  {7, "F0101404", "F0101404", true, false, true},
        {3, "F0100101", "F0100101", true, false, true},  {3, "BUTTONF0101001", "RIPORTIIMPRESA", false, true, true},
        {3, "F0100601", "F0100601", false, true, true},  {6, "F0101202", "F0101202", true, false, true},
        {10, "F0101404", "F0101404", true, false, true}, {3, "F0101503", "F0101503", true, false, true},
        {1, "F0100101", "F0100101", false, false, true},  // RE: no quadro rule
        {1, "F0100201", "F0100201", true, true, true},
        {2, "F0103001", "F0103001", true, false, true},  // neither regime flag is "1"
        {2, "F0102301", "F0102301", false, true, true},  {2, "BUTTONIVA", "RIPORTODAIVA", false, true, true},
    };
    for (const auto& k : casi) {
        auto s = Scheda(k.quadro);
        // The amount is seeded in every case so that the emptying can be told from a field that
        // was blank: quadro 2 keeps "500", quadri 7 and 10 end at "0".
        Imposta(*s, "F0101404", "500");
        ucISAEC c;
        c.schedaisa(s);
        CampoIsa d;
        d.Macro = k.nome;
        d.Codice = k.codice;
        // rfind with start position 0 can match only at the beginning, so this is a "starts with"
        // test on the name.
        d.Tipo = std::string(k.nome).rfind("BUTTON", 0) == 0 ? "BUTTON" : "VALC18";
        d.Abilitato = k.prima;
        int aggiunti = 0;
        // Connected after binding and compared by address, so the elements the panel added for
        // itself are not counted; one call must give exactly one event for this descriptor.
        QObject::connect(&c, &ucISAEC::AddingControl, [&](CampoIsa* x) { aggiunti += x == &d; });
        c.IsaPanel_AggiungeControllo(&d);
        EXPECT_EQ(d.Abilitato, k.abilitato) << k.quadro << " " << k.nome;
        EXPECT_EQ(d.Visibile, k.visibile) << k.quadro << " " << k.nome;
        EXPECT_EQ(aggiunti, 1);
        // F0101404 is emptied where it is disabled
        if (std::string(k.nome) == "F0101404") { EXPECT_EQ(V(*s, "F0101404"), k.abilitato ? "500" : "0") << k.quadro; }
        // d and aggiunti are declared after the control and die before it, so the sheet is
        // detached here, while the references the handler captured are still valid.
        c.Termina();
    }

    // Flags: the VAT elements and button follow F0102201, the regime elements F0102901/F0102902.
    auto s = Scheda(2);
    ucISAEC c;
    c.schedaisa(s);
    CampoIsa iva, bottone, regime;
    iva.Macro = iva.Codice = "F0102401";
    bottone.Macro = "BUTTONIVA";
    bottone.Tipo = "BUTTON";
    regime.Macro = regime.Codice = "F0103201";
    // One flag works by taking away and the other by granting: "1" in F0102201 disables the VAT
    // element and button, while "1" in F0102901 enables the regime element.
    Imposta(*s, "F0102201", "1");
    Imposta(*s, "F0102901", "1");
    for (CampoIsa* d : {&iva, &bottone, &regime}) c.IsaPanel_AggiungeControllo(d);
    EXPECT_FALSE(iva.Abilitato);
    EXPECT_FALSE(bottone.Abilitato);
    EXPECT_TRUE(regime.Abilitato);
    Imposta(*s, "F0102201", "");
    // A descriptor keeps the state of the last pass. Clearing the flag does not touch it, so the
    // handler has to run again before the button can be seen enabled.
    c.IsaPanel_AggiungeControllo(&bottone);
    EXPECT_TRUE(bottone.Abilitato);
    suite::ImpostaLivelloSimulazione(1);  // in a tax simulation the VAT carry is never offered
    c.IsaPanel_AggiungeControllo(&bottone);
    EXPECT_FALSE(bottone.Abilitato);
    // The simulation level is set through a free function and outlives the control, so it goes
    // back to 0 here. The check before it is an EXPECT, which lets a failing run still reach this
    // line.
    suite::ImpostaLivelloSimulazione(0);

    // F0101703 on an RF quadro: enabled only while the quadro's QFVADI7 is 0.
    auto rf = provaisa::RecordQuadro("rf", {{"QFVADI7", 100}});
    s->RecordsQuadroImpresa(provaisa::Quadro(rf));
    CampoIsa d1703;
    d1703.Macro = d1703.Codice = "F0101703";
    c.IsaPanel_AggiungeControllo(&d1703);
    EXPECT_FALSE(d1703.Abilitato);
    rf->Field("QFVADI7").SetValue(0.0);
    c.IsaPanel_AggiungeControllo(&d1703);
    EXPECT_TRUE(d1703.Abilitato);
    c.Termina();
}

// A sheet whose accounting quadro is "H" gets panel "F02" and its own flag, H0102201. F0100201,
// which the quadro rule disables on an RF sheet, is left enabled here.
TEST_F(ElementiContabili, ProfessionalSheetsFollowTheirOwnFlagOnly) {
    auto s = Scheda(1, "AK02U");
    ASSERT_EQ(s->QuadroElementiContabili(), "H");
    ucISAEC c;
    c.schedaisa(s);
    ASSERT_NE(c.IsaPanel1()->Pannello(), nullptr);
    EXPECT_EQ(c.IsaPanel1()->Pannello()->Codice, "F02");
    CampoIsa h, bottone, f;
    h.Macro = h.Codice = "H0102501";
    bottone.Macro = "BUTTONIVA";
    bottone.Tipo = "BUTTON";
    f.Macro = f.Codice = "F0100201";  // no quadro rule for the professional family
    // The amount goes in before the flag. The other way round there would be nothing to empty, and
    // the step from "250" to "0" could not be seen.
    Imposta(*s, "H0102301", "250");
    Imposta(*s, "H0102201", "1");
    EXPECT_EQ(V(*s, "H0102301"), "0");  // emptied by the flag
    for (CampoIsa* d : {&h, &bottone, &f}) c.IsaPanel_AggiungeControllo(d);
    EXPECT_FALSE(h.Abilitato);
    EXPECT_FALSE(bottone.Abilitato);
    EXPECT_TRUE(f.Abilitato);
    c.Termina();
}

TEST_F(ElementiContabili, FlagsEmptyTheirElementsAndTheHostHearsEveryChange) {
    auto s = Scheda(2);
    ucISAEC& c = Controllo();
    c.schedaisa(s);
    std::vector<std::string> cambi;
    QObject::connect(&c, &ucISAEC::FieldChange, [&](::Field* f, Record* r) {
        // Each event must carry the sheet's own "EC" record, compared by address, so that a
        // listener may read sibling fields through it.
        EXPECT_EQ(r, s->RecordS()->Trova("EC"));
        cambi.push_back(f ? f->Name() : "?");
    });
    for (const char* m : {"F0102301", "F0102401", "F0102701"}) Imposta(*s, m, "1000");
    // Filling the three elements raises events too; they are dropped so that the list holds just
    // what the flag sets off.
    cambi.clear();
    Imposta(*s, "F0102201", "1");
    for (const char* m : {"F0102301", "F0102401", "F0102701"}) EXPECT_EQ(V(*s, m), "0") << m;
    // The emptied elements are reported before the flag itself.
    const std::vector<std::string> attesi = {"F0102301", "F0102401", "F0102701", "F0102201"};
    // The order is part of the contract: the emptying writes finish inside the handling of the
    // flag's change. A listener that reacts to F0102201 therefore already finds the dependent
    // elements at "0".
    EXPECT_EQ(cambi, attesi);
    Imposta(*s, "F0102201", "");
    Imposta(*s, "F0102301", "5");
    EXPECT_EQ(V(*s, "F0102301"), "5");

    Imposta(*s, "F0103001", "700");
    Imposta(*s, "F0102901", "1");
    EXPECT_EQ(V(*s, "F0103001"), "700");  // one flag at "1" keeps them
    // This clears the last flag still at "1". With both regime flags blank the element loses its
    // 700, so the rule depends on the pair and not on the field just changed.
    Imposta(*s, "F0102901", "");
    EXPECT_EQ(V(*s, "F0103001"), "0");
    // Other records are not the control's concern.
    cambi.clear();
    // "G" holds the sheet's state marks. If the control passed these on, the host would take
    // bookkeeping for a change of the accounting data.
    s->RecordS()->Item("G").Field("NEEDCALCOLO").SetValue("1");
    EXPECT_TRUE(cambi.empty());
    c.Termina();
}

// NeedCalcolo acts as the detector for writes: the sheet starts calculated with nothing pending,
// so a needless rewrite by the focus pass would turn it true.
TEST_F(ElementiContabili, AFocusOfThePanelRewritesOnlyWhatDiffers) {
    auto s = Scheda(2);
    s->SchedaCalcolata(true);
    s->SomeThingChanged(false);
    ASSERT_FALSE(s->NeedCalcolo());
    ucISAEC& c = Controllo();
    c.schedaisa(s);
    c.show();
    QApplication::processEvents();
    // F0102902 is blank on an RF quadro already: the pass writes nothing and the calculation stands.
    c.IsaPanel_GotFocus();
    EXPECT_FALSE(s->NeedCalcolo());
    QWidget* w = c.IsaPanel1()->Controllo("F0102902");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isEnabled());
    // A value the rule takes away is a change.
    Imposta(*s, "F0102902", "1");
    // The write just above is itself a change, so the mark is blanked again; the true found at the
    // end then comes from the pass that empties F0102902.
    s->RecordS()->Item("G").Field("NEEDCALCOLO").SetValue("");
    c.activateWindow();
    QApplication::processEvents();
    // Whatever has the focus loses it first, and the events are delivered, so that the setFocus
    // below is a real entry into the panel from outside.
    if (QApplication::focusWidget()) QApplication::focusWidget()->clearFocus();
    QApplication::processEvents();
    c.IsaPanel1()->Controllo("F0100101")->setFocus();  // the focus enters the panel
    QApplication::processEvents();
    // Stop here if the focus did not land inside the panel: the value checks below would then say
    // nothing about the rule.
    ASSERT_TRUE(c.IsaPanel1()->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(V(*s, "F0102902"), "");
    EXPECT_TRUE(s->NeedCalcolo());
    c.Termina();
}

TEST_F(ElementiContabili, NotesOnEnteringElements) {
    struct Caso {
        long quadro;
        const char* macro;
        bool nota;
        const char* contiene;  // a piece of the note ("" none)
    };
    // Amounts are formatted on their way into the note: 1000.6 appears as "1.001" and 3000 as
    // "3.000". Rows that still contain "testo del pannello" show that the caller's text is left
    // alone when the control has no note.
    const Caso casi[] = {
        {3, "F0100601", true, "indicate nel rigo RG38, della dichiarazione dell'anno precedente ammontano a Euro: 1.234.567  \r\n"},
        {3, "F0100801", true, "'Art. 92', \r\n"},
        {3, "F0101405", true, "indicate nel rigo RG16 è di E: 3.000  \r\n"},
        {3, "F0101502", true, "   RG19 - Spese acq. Beni strum. Di costo unitario < 516,46 euro: E. \r\n"},
        {3, "F0101504", true, "TOTALE....: E. 1.001  \r\n"},
        {2, "F0101707", true, "  RF55 cod.4 -  Quote di accantonamento annuale al TFR per forme pensionistiche \r\n"
                              "                complementari"},
        {2, "F0101502", false, ""},
        {1, "F0101707", false, "testo del pannello"},
        {1, "F0100601", false, "testo del pannello"},
        {2, "F0102801", true, "   Aliquota media IVA calcolata: 7,46 %  \r\n"},
        {2, "F0100301", true, "affidabilità...: 1.500  \r\n\r\n  N.B. Variando"},
    };
    for (const auto& k : casi) {
        auto s = Scheda(k.quadro);
        // Each added input sits 28 below the one before, 22 of height and a gap of 6, so the seven
        // run from 358 to 526 without overlapping.
        int y = 330;
        for (const char* m : {"F0100601", "F0100801", "F0101405", "F0101502", "F0101504", "F0101707", "F0102801"})
            AggiungiAlPannello(*s, m, y += 28);
        // The quadro's records: the layout's own and one with the fields the demo layouts lack.
        auto altro = std::make_shared<Record>();
        int offset = 0;
        for (const char* n : {"QGART93RIP", "QGART92RIP", "QGALTREDEDAUT"}) {
            altro->Fields().Add(n, 5, offset, 7, 13, 0);
            // The fields lie end to end, seven positions each, at offsets 0, 7 and 14. The layout
            // is complete before Clear, and values are set after it.
            offset += 7;
        }
        altro->Clear();
        auto qr = std::make_shared<RecordsQuadro>();
        qr->push_back(k.quadro == 3 ? provaisa::RecordQuadro("rg", {{"QGQUOTEAMMANTIC", 1000.6}, {"QGSPESELAVDIP", 3000}})
                                    : provaisa::RecordQuadro("rf", {{"QFALTRVARDIMC4", 250}}));
        // Appended as the second record on purpose: the amount 1.234.567 in the first note is
        // stored here, so the control has to look past the first record of the quadro.
        qr->push_back(altro);
        s->RecordsQuadroImpresa(qr);
        altro->Field("QGART93RIP").SetValue(1234567.0);
        s->SchedaCalcolata(true);
        // Results of a calculation are written by hand, with no calculation run: 1500 comes back
        // in a note as "1.500" and 7.456 as "7,46 %".
        s->RecordS()->Item("C").Field("IIISAAVM").SetValue("1500");
        s->RecordS()->Item("C").Field("IAI00201").SetValue("7.456");
        ucISAEC c;
        c.schedaisa(s);
        int entrate = 0;
        QObject::connect(&c, &ucISAEC::EnteringField, [&](QWidget*& w) { entrate += w != nullptr; });
        // Both arguments go in and out. Starting from true and a known text shows that the control
        // itself answers false or replaces the text.
        bool nota = true;
        QString testo = QStringLiteral("testo del pannello");
        c.IsaPanel_EntrataCampo(k.macro, nota, testo);
        EXPECT_EQ(nota, k.nota) << k.quadro << " " << k.macro;
        EXPECT_TRUE(testo.contains(QString::fromUtf8(k.contiene))) << k.macro << ": " << testo.toStdString();
        if (k.nota) { EXPECT_TRUE(testo.startsWith("\r\n") && testo.endsWith("\r\n")) << k.macro; }
        EXPECT_EQ(entrate, 1) << k.macro;
        // An element the panel does not show: no note, no event.
        nota = true;
        c.IsaPanel_EntrataCampo("F0109999", nota, testo);
        EXPECT_FALSE(nota);
        EXPECT_EQ(entrate, 1);
        c.Termina();
    }
}

TEST_F(ElementiContabili, ActionsOpenTheCarryWindowsAndAreReported) {
    auto s = Scheda(5);
    s->RecordsQuadroImpresa(provaisa::Quadro(provaisa::RecordQuadro("rf", {{"QASPESERAPPR", 1234567}})));
    ucISAEC& c = Controllo();
    c.schedaisa(s);
    c.show();
    QApplication::processEvents();
    QStringList azioni;
    QObject::connect(&c, &ucISAEC::KelAzione,
                     [&](Record*, const QString& m, const QString& a) { azioni << m + ":" + a; });
    auto* bottone = qobject_cast<QPushButton*>(c.IsaPanel1()->Controllo("BUTTONF0101203"));
    ASSERT_NE(bottone, nullptr);
    EXPECT_TRUE(bottone->isEnabled());  // RF: the prospect's button, not the input
    EXPECT_FALSE(c.IsaPanel1()->Controllo("F0101203")->isEnabled());
    bool vista = false;
    // The click opens a modal window and does not return until it closes. The timer is queued
    // beforehand so that it fires inside that window's event loop, looks at the rows and closes it
    // through CmdOKClick.
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<frmRiporti*>(QApplication::activeModalWidget());
        vista = f && !f->Righe().empty();
        if (f) f->CmdOKClick();
    });
    bottone->click();
    EXPECT_TRUE(vista);
    EXPECT_DOUBLE_EQ(s->GetFieldValue("EC", "F0101203").Doppio(), 1234567.0);
    // Without the VAT procedure the carry reads nothing and shows nothing; the action is reported.
    qobject_cast<QPushButton*>(c.IsaPanel1()->Controllo("BUTTONIVA"))->click();
    // An action the control has no window for, passed straight to the handler, is still reported
    // to the host.
    c.IsaPanel_Azione(nullptr, "F0100101", "ALTRO");
    // The names are reported without their "BUTTON" prefix: BUTTONF0101203 arrives as F0101203 and
    // BUTTONIVA as IVA.
    EXPECT_EQ(azioni, QStringList({"F0101203:RIPORTIIMPRESA", "IVA:RIPORTODAIVA", "F0100101:ALTRO"}));
    c.Termina();
}

TEST_F(ElementiContabili, TheHostGivesTheBoxSheetToTheControlAndItIsRegistered) {
    RegistraClassi_KelEleCont23Ctl();
    EXPECT_NE(std::dynamic_pointer_cast<ucISAEC>(suite::CreaOggetto("KelEleCont23Ctl.ucISAEC")), nullptr);
    auto quadro = RecordQuadroDemo(2, "471110");
    quadro->Field("QFREDIM").SetValue(300.0);
    cOspiteQuadriImpresa o({{2, quadro}});
    o.resize(760, 700);
    o.Inizializza(Cf, nullptr);
    ucISAEC* e = o.Elementi(0);
    ASSERT_NE(o.Stato(0)->schedaisa(), nullptr);
    // Box and control share one sheet object, so an edit made in the control is at once what the
    // box reads its status from.
    EXPECT_EQ(e->schedaisa(), o.Stato(0)->schedaisa());
    EXPECT_TRUE(e->IsaPanel1()->isVisibleTo(e));
    // The elements are added while the host initialises, so its listeners must be connected before
    // the sheet reaches the control for this event to be in the list.
    EXPECT_TRUE(o.Eventi().contains(QStringLiteral("RF: EC AddingControl BUTTONIVA")));
    o.show();
    QApplication::processEvents();
    std::filesystem::create_directories(REDDITI_ARTEFATTI);
    EXPECT_TRUE(o.grab().save(QStringLiteral(REDDITI_ARTEFATTI "/ucisaec_ospite.png")));
    o.Termina();
    EXPECT_EQ(e->schedaisa(), nullptr);
    EXPECT_FALSE(e->IsaPanel1()->isVisibleTo(e));
}

}  // namespace
