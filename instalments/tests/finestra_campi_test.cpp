// Editing the instalment plan: the check boxes, the table lookup on F5, the instalment selector,
// the grids built the first time their tab is shown and their refresh, the pictures of the tabs.
#include <QHeaderView>
#include <QItemSelectionModel>

#include "engines/instalments/piano.h"
#include "instalments/testi_rd4rat02.h"
#include "instalments/tests/finestra_fixture.h"
#include "kel32/kel32.h"

namespace {

using namespace prova_rate;
using kelrd4rat02lib::SchedaGenerale;
using kelrd4rat02lib::SchedaRate;
using kelrd4rat02lib::SchedaRiepilogo;
using kelrd4rat02lib::SchedaSecondoAcconto;

class CampiRate : public PianoRossi {
protected:
    // Qt signals a check box only when its state changes, so asking for the state it already has
    // sets nothing off.
    void Spunta(int indice, bool acceso) {
        auto* c = W().KelCheck[static_cast<std::size_t>(indice)];
        c->Box()->setChecked(acceso);
        Attendi();
    }
    // Table 1 and `n` instalments chosen.
    void Piano(int n) {
        // The table goes in before the number of instalments, because a plan without a table has
        // no due dates and no amounts.
        Digita(*W().KelInput[0], QStringLiteral("1"));
        Digita(*W().KelCombo[1], QString::number(n));
    }
    QTableWidget& Tabella(suite::ui::KelSpread* g) { return *g->Tabella(); }
};

TEST_F(CampiRate, ManualCalculationsRecomputeAndOpenTheInstalmentCells) {
    Piano(3);
    // The grid is built when its tab is first shown, so its cells can be asked for only after
    // this.
    MostraScheda(SchedaRate);
    auto& g = *W().grdRata;
    // Line 2 (IRPEF) has a debt, so its instalment cell is there, closed while calculations are automatic.
    ASSERT_FALSE(Tabella(&g).isRowHidden(1));
    EXPECT_FALSE(g.FieldFromCoords(2, 3)->Enabled());
    // The check box is on another tab, so the cell checked below must open and close while the
    // grid's own tab is not the one shown.
    MostraScheda(SchedaGenerale);
    Spunta(0, true);
    EXPECT_EQ(Riep().Field("QRTCALCMAN").Testo(), "S");
    EXPECT_TRUE(g.FieldFromCoords(2, 3)->Enabled());
    EXPECT_TRUE(Tabella(&g).isRowHidden(0)) << "no VAT debt: line 1 stays hidden";
    Spunta(0, false);
    EXPECT_EQ(Riep().Field("QRTCALCMAN").Testo(), "N");
    EXPECT_FALSE(g.FieldFromCoords(2, 3)->Enabled());
}

TEST_F(CampiRate, TheSummaryGridIsBuiltOnceWithTheCaptionsAndHidesLinesWithoutDebt) {
    // True means that the grid still waits to be built; the first showing of the tab turns it
    // false.
    EXPECT_TRUE(W().grdRiepDelayInit);
    MostraScheda(SchedaRiepilogo);
    EXPECT_FALSE(W().grdRiepDelayInit);
    auto& g = *W().grdRiep;
    // A wrong row count ends the test here, before the loop asks for cells that would not exist.
    ASSERT_EQ(g.KelGrid().Rows(), 72);
    for (int nn = 1; nn <= 72; ++nn)
        EXPECT_EQ(g.FieldFromCoords(nn, 1)->KelControlProperty(QStringLiteral("Text")).toString().toStdString(),
                  kelrd4rat02lib::DescrizioniLineeDebito[nn - 1])
            << nn;
    EXPECT_EQ(Tabella(&g).item(15, 0)->text().toStdString(), "Imposta sostitutiva RQ sez. XXV");
    EXPECT_EQ(Tabella(&g).item(16, 0)->text().toStdString(), "Imposta sostitutiva RQ sez. XXV");
    EXPECT_EQ(g.FieldFromCoords(16, 2)->KelMacro(), "QRTDEB_16");
    EXPECT_EQ(g.FieldFromCoords(17, 2)->KelMacro(), "QRTDEB_17");
    EXPECT_EQ(Tabella(&g).item(23, 0)->text().toStdString(), "Imposta sostitutiva da RM24 e  RM31");
    EXPECT_EQ(Tabella(&g).horizontalHeaderItem(1)->text().toStdString(), "Debito");
    EXPECT_EQ(Tabella(&g).horizontalHeaderItem(4)->text().toStdString(), "Numero Rate");
    // The demo debts: lines 2, 4, 5 and 62 shown, the others hidden for good.
    std::vector<int> visibili;
    for (int r = 0; r < 72; ++r)
        if (!Tabella(&g).isRowHidden(r)) visibili.push_back(r + 1);
    EXPECT_EQ(visibili, (std::vector<int>{2, 4, 5, 62}));
    EXPECT_FALSE(g.FieldFromCoords(1, 3)->Enabled());
}

TEST_F(CampiRate, SurchargeCellsOpenOnlyWithManualCalculationsAndTheTablesSurcharge) {
    struct Caso {
        const char* calcoloManuale;
        const char* maggiorazione;
        bool aperte;
    };
    // Each of the two conditions is missing once, and only "S" with "S" opens the cells.
    const Caso casi[] = {{"S", "N", false}, {"S", "S", true}, {"N", "S", false}};
    for (const auto& c : casi) {
        // The window is already open for the first case. Each case closes it, so the later ones
        // open it again and get a grid that has not been built yet.
        if (!F().Caricata()) Avvia();
        ASSERT_TRUE(F().Caricata());
        Piano(2);
        // The grid's first showing runs the full pass on the record as it stands.
        Riep().Field("QRTCALCMAN").SetValue(c.calcoloManuale);
        Riep().Field("QRTFLAGMAGGTAB").SetValue(c.maggiorazione);
        MostraScheda(SchedaRiepilogo);
        auto& g = *W().grdRiep;
        EXPECT_EQ(g.FieldFromCoords(2, 3)->Enabled(), c.aperte) << c.calcoloManuale << c.maggiorazione;
        EXPECT_EQ(g.FieldFromCoords(62, 3)->Enabled(), c.aperte) << c.calcoloManuale << c.maggiorazione;
        // An enabled debt cell is accepted only when its control is a Label; with another kind of
        // control the cell has to be closed.
        EXPECT_FALSE(g.FieldFromCoords(2, 2)->Enabled() && g.FieldFromCoords(2, 2)->KelControlName() != "Label");
        messaggi_->Accoda(suite::vbYes);  // closed without keeping the plan
        F().Chiudi();
        Attendi();
    }
}

TEST_F(CampiRate, F5OnTheTableCodeOpensTheTablesFromItsCodeAndWritesTheChoice) {
    // Code 5 is typed first so that the lookup has a code to start from; the first row read in the
    // dialog must then be 5.
    Digita(*W().KelInput[0], QStringLiteral("5"));
    EXPECT_EQ(Riep().Field("QRTCODTABRAT").Intero(), 5);
    // The key the view is opened on: "A" and the two bytes of the code.
    std::string primaRiga;
    // The answer is prepared before F5 is raised, because that signal is what opens the dialog.
    RispondiDialogo([&](QDialog& d) {
        auto* t = d.findChild<QTableWidget*>();
        ASSERT_NE(t, nullptr);
        primaRiga = t->item(0, 0)->text().toStdString();
        // If no row holds code 12 the selection stays where it was, and the check for 12 after the
        // dialog fails.
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, 0)->text() == QLatin1String("12")) t->setCurrentCell(r, 0);
        d.accept();
    });
    emit W().KelInput[0]->KelAzione(0, QStringLiteral("F5"));
    Attendi();
    EXPECT_EQ(primaRiga, "5");
    EXPECT_EQ(Riep().Field("QRTCODTABRAT").Intero(), 12);
    EXPECT_FALSE(Riep().Field("QRTTABDESCRRAT").IsEmpty()) << "the chosen table is validated as typed";
    // Closed without a choice: nothing changes.
    RispondiDialogo([](QDialog& d) { d.reject(); });
    emit W().KelInput[0]->KelAzione(0, QStringLiteral("F5"));
    Attendi();
    EXPECT_EQ(Riep().Field("QRTCODTABRAT").Intero(), 12);
}

TEST_F(CampiRate, AnInstalmentTheBackEndRefusesLeavesTheRecordAndSaysSo) {
    Piano(3);
    MostraScheda(SchedaRate);
    // A copy of the whole record, so that the comparison after the refusal notices a change in any
    // field.
    const std::string prima = Rata().buffer();
    // A plan of three has no ninth instalment; the item is added by hand because the selector
    // would not offer it.
    W().KelComboExt->addItem(QStringLiteral("9° rata"), 9);
    W().KelComboExt->setCurrentIndex(W().KelComboExt->count() - 1);
    bool Cancel = false;
    F().KelComboExt_Validate(Cancel);
    // A refused instalment leaves Cancel false and shows a message; the empty selector further
    // down does the opposite, setting Cancel and adding no message.
    EXPECT_FALSE(Cancel);
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, "Errore nella gestione dei buffer rate");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "");
    EXPECT_EQ(Rata().buffer(), prima);
    // An empty selector is refused without a message.
    W().KelComboExt->setCurrentIndex(-1);
    F().KelComboExt_Validate(Cancel);
    EXPECT_TRUE(Cancel);
    EXPECT_EQ(messaggi_->Mostrati().size(), 1u);
}

TEST_F(CampiRate, TheSelectorKeepsTheInstalmentShownOrTakesTheLastOne) {
    Piano(3);
    MostraScheda(SchedaRate);
    ASSERT_EQ(W().KelComboExt->count(), 3);
    W().KelComboExt->setCurrentIndex(2);
    bool Cancel = false;
    F().KelComboExt_Validate(Cancel);
    // The record letter follows the instalment number: instalment 2 is "C" and instalment 3 is
    // "D".
    EXPECT_EQ(Rata().Field("QQRTTIPOREC").Testo(), "D") << "instalment 3 is record D";
    // Two instalments now: the selector lists two and shows the second.
    Digita(*W().KelCombo[1], QStringLiteral("2"));
    // Index 2 was chosen and no longer exists with two items, so the selector falls back to index
    // 1 and the record changes from "D" to "C" with it.
    ASSERT_EQ(W().KelComboExt->count(), 2);
    EXPECT_EQ(W().KelComboExt->itemText(0).toStdString(), "1° rata");
    EXPECT_EQ(W().KelComboExt->itemText(1).toStdString(), "2° rata");
    EXPECT_EQ(W().KelComboExt->currentIndex(), 1);
    EXPECT_EQ(Rata().Field("QQRTTIPOREC").Testo(), "C");
    // Five: the second stays.
    Digita(*W().KelCombo[1], QStringLiteral("5"));
    // Growing to five does not bring the third instalment back: index 1 is still valid, so it is
    // kept.
    EXPECT_EQ(W().KelComboExt->count(), 5);
    EXPECT_EQ(W().KelComboExt->currentIndex(), 1);
}

TEST_F(CampiRate, PicturesOfTheFourTabs) {
    Piano(3);
    // Each tab is paired with the base name of its picture; the same tab number also picks the
    // frame in fraTab.
    const std::pair<int, const char*> schede[] = {{SchedaGenerale, "rateizzazione_generale"},
                                                  {SchedaRiepilogo, "rateizzazione_riepilogo"},
                                                  {SchedaRate, "rateizzazione_rate"},
                                                  {SchedaSecondoAcconto, "rateizzazione_secondo_acconto"}};
    for (auto [scheda, nome] : schede) {
        MostraScheda(scheda);
        EXPECT_EQ(W().SSTab->currentIndex(), scheda);
        EXPECT_TRUE(W().fraTab[static_cast<std::size_t>(scheda)]->isEnabled());
        Fotografa(nome);
        // Only the presence of the picture in the artefacts folder is checked, not what it shows.
        EXPECT_TRUE(std::filesystem::exists(std::string(REDDITI_ARTEFATTI) + "/" + nome + ".png")) << nome;
    }
}

}  // namespace
