// "Ripartizione Crediti": the option combo, the grid laid by option from its template, the
// tooltips and enabling of the interconnected-goods inputs, and the record given back by every
// way of closing but OK.
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QToolTip>

#include "dialoghi_ru.h"
#include "frmrate.h"
#include "panels/common/supporto/focus.h"
#include "ui/kelcontrolli.h"

using namespace kelrd4man3ctl;

namespace {

// Runs the dialog that spreads a credit over the years, mainly with code 3L, whose slots are the
// options of the combo. Codice3L or Elemento prepares the record and the current code, ApriRate
// hands them to the dialog, and ScegliOpzione or the combo lays the grid again for the option
// chosen. Inputs and cells are bound to record fields ending in the option number, so a change of
// option also changes where an edit goes.
class Rate : public prova_ru::DialoghiRU {
protected:
    std::shared_ptr<frmRate> ApriRate() {
        auto d = Crea<frmRate>(FormRateRU);
        auto p = Parametri(rec_);
        d->sbParamSetting_Prospetto(p);
        return d;
    }
    // Code 3L spread from Y - 1 to Y in five quotas.
    void Codice3L() {
        Elemento("3L");
        ASSERT_NE(oCodiceCorrenteRU, nullptr);
        // Works on a copy because the catalogue row is shared; the years are set relative to the
        // reference year, so the scenario moves along with it.
        auto riga = std::make_shared<cCodiceCredito>(*oCodiceCorrenteRU);
        riga->nAnnoInizioRateizzazione = nAnnoRiferimentoRU - 1;
        riga->nAnnoFineRateizzazione = nAnnoRiferimentoRU;
        riga->nRate = 5;
        oCodiceCorrenteRU = riga;
    }
};

TEST_F(Rate, Code3LOptionFourShowsThreeYearsOfOriginOverSevenYears) {
    Codice3L();
    auto d = ApriRate();
    EXPECT_EQ(d->windowTitle(), "Ripartizione Crediti");
    EXPECT_EQ(d->Opzione(), 1);
    EXPECT_FALSE(d->KelCombo1()->isHidden());
    // For a code with slots the combo has one entry per slot, and the option number is the index
    // plus one.
    EXPECT_EQ(d->KelCombo1()->Combo()->count(), oCodiceCorrenteRU->nCodiceTributo);
    // The user picks the fourth slot.
    QComboBox* c = d->KelCombo1()->Combo();
    c->setCurrentIndex(3);
    // Changing the index from code does not emit activated, so the signal follows by hand as if
    // the user had chosen.
    emit c->activated(3);
    ASSERT_EQ(d->Opzione(), 4);
    const int Y = nAnnoRiferimentoRU;
    auto* g = d->Griglia();
    auto& grid = g->KelGrid();
    EXPECT_TRUE(grid.ColHidden(2));
    // The year j sits in column j - Y + 7, so Y - 3 is column 4 and Y + 5 is column 12. The two
    // ends are hidden, which leaves Y - 2 to Y + 4 in columns 5 to 11, the seven years of the
    // option. The headers are filled in for the hidden columns as well.
    for (int j = Y - 3; j <= Y + 5; ++j) {
        const int col = j - Y + 7;
        EXPECT_EQ(grid.ColHidden(col), j == Y - 3 || j == Y + 5) << j;
        EXPECT_EQ(g->Tabella()->horizontalHeaderItem(col - 1)->text(), QString::number(j));
    }
    // Rows 3 to 8 are three pairs, one per year of origin: the credit on the odd row and its use
    // in F24 on the even one below it.
    for (int r = 1; r <= frmRate::RigheModello; ++r) EXPECT_EQ(grid.RowHeight(r) > 0, r >= 3 && r <= 8) << r;
    const int etichette[] = {Y - 1, Y, Y + 1};
    for (int w = 0; w < 3; ++w)
        EXPECT_EQ(g->FieldFromCoords(3 + 2 * w, 1)->KelControlProperty("Text").toString(),
                  "Cred.spet.Redditi " + QString::number(etichette[w]));
    EXPECT_EQ(g->FieldFromCoords(4, 1)->KelControlProperty("Text").toString(), "Comp. in F24");
    // Fields of the option; five quotas each, so no credit cell is emptied.
    EXPECT_EQ(g->FieldFromCoords(3, 3)->KelMacro(), "RU1CSRAT2_4");
    EXPECT_EQ(g->FieldFromCoords(3, 7)->KelMacro(), "RU1CSRAT23_4");
    EXPECT_EQ(g->FieldFromCoords(7, 11)->KelMacro(), "RU1CSRAT45_4");
    // The controls outside the grid must move to the fields of option 4 too, otherwise their edits
    // would land on those of another option.
    EXPECT_EQ(d->KelDisplay0()->KelMacro(), "RU1CSRAT_4");
    EXPECT_EQ(d->KelInput(0)->KelMacro(), "RU1CREINT1_4");
    EXPECT_EQ(d->KelCheck0()->KelMacro(), "RU1INSMANRAT_4");
    // The case numbers of "Totale credito" moved up one pair.
    EXPECT_EQ(g->FieldFromCoords(5, 3)->KelControlProperty("KelCase").toInt(), 0);
    EXPECT_EQ(g->FieldFromCoords(7, 3)->KelControlProperty("KelCase").toInt(), 7000);
    // Both inputs editable, with their tooltips.
    EXPECT_TRUE(d->KelInput(0)->isEnabled());
    EXPECT_TRUE(d->KelInput(1)->isEnabled());
    EXPECT_EQ(d->SuggerimentoInput(0), "Indicare la parte di credito riferito ai beni \r\n"
                                       "entrati in funzione nel 2021 ed interconnessi \r\n"
                                       "nel 2022");
    // The accessor gives the text the dialog computed; this checks that the widget really received
    // it.
    EXPECT_EQ(d->KelInput(0)->toolTip(), d->SuggerimentoInput(0));
    EXPECT_EQ(d->SuggerimentoCella("RU1CSRAT3_4"),
              "Indicare l'importo totale del credito calcolato in misura \r\n"
              "ridotta (10%) per i beni del 2021 non interconnessi");
    FotografaDialogo(d.get(), "ru_rate");
    // Option 5: only the 2023 input; option 1: neither.
    d->ScegliOpzione(5);
    EXPECT_FALSE(d->KelInput(0)->isEnabled());
    EXPECT_TRUE(d->KelInput(1)->isEnabled());
    d->ScegliOpzione(1);
    EXPECT_FALSE(d->KelInput(1)->isEnabled());
    // The tip is emptied along with the enabling, so the text of option 4 does not linger on a
    // closed input.
    EXPECT_TRUE(d->SuggerimentoInput(0).isEmpty());
    d->CmdOkAnnulla(1)->click();
}

// The total-credit cell of the third year of origin shows its reduced-rate tip when the pointer
// rests on it, for options 4 and 5 of a 3L credit; other cells and other options show none.
TEST_F(Rate, TheTotalCreditCellShowsItsTipUnderThePointer) {
    Codice3L();
    auto d = ApriRate();
    d->show();
    // The view has to be shown and laid out before the position of a cell can be asked for further
    // down.
    QApplication::processEvents();
    suite::ui::KelSpread* g = d->Griglia();
    struct Caso {
        int opzione;
        const char* campo;
        QString atteso;
    };
    const QString prima = QStringLiteral("Indicare l'importo totale del credito calcolato in misura \r\n");
    // One dialog goes through the cases in order, so each change of option must also drop the tips
    // of the one before. The third case is another cell of option 4, the fourth the same total
    // cell under an option that has no tip.
    const Caso casi[] = {
        {4, "RU1CSRAT3_4", prima + QStringLiteral("ridotta (10%) per i beni del 2021 non interconnessi")},
        {5, "RU1CSRAT3_5", prima + QStringLiteral("ridotta (6%) per i beni del 2022 non interconnessi")},
        {4, "RU1CSRAT2_4", QString()},
        {1, "RU1CSRAT3_1", QString()},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.campo);
        d->ScegliOpzione(c.opzione);
        QApplication::processEvents();
        suite::ui::KelCellaGriglia* cella = g->Field(c.campo);
        ASSERT_NE(cella, nullptr);
        EXPECT_EQ(g->ToolTipCella(cella->Row(), cella->Col()), c.atteso);
        // The pointer resting on the cell: the grid shows the tip (line breaks as the toolkit takes them).
        sbAzzeraPopUpCondiviso();
        // Row() and Col() count from 1, the table items from 0.
        QTableWidgetItem* it = g->Tabella()->item(cella->Row() - 1, cella->Col() - 1);
        ASSERT_NE(it, nullptr);
        const QPoint punto = g->Tabella()->visualItemRect(it).center();
        QHelpEvent aiuto(QEvent::ToolTip, punto, g->Tabella()->viewport()->mapToGlobal(punto));
        // Item views receive their tooltip events on the viewport, so the event goes there, with
        // the centre of the cell in both local and screen coordinates.
        QApplication::sendEvent(g->Tabella()->viewport(), &aiuto);
        // The shared popup was cleared at the start of the case, so a visible tip can only come
        // from this event.
        EXPECT_EQ(QToolTip::isVisible(), !c.atteso.isEmpty());
        if (!c.atteso.isEmpty()) {
            EXPECT_EQ(QToolTip::text(), QString(c.atteso).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            if (c.opzione == 4)
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible())
                        FotografaDialogo(w, "ru_rate_suggerimento");
        }
    }
    sbAzzeraPopUpCondiviso();
    d->CmdOkAnnulla(1)->click();
}

TEST_F(Rate, ChoosingAnOptionAgainGivesTheSameGrid) {
    Codice3L();
    auto d = ApriRate();
    // Reduces the grid to a list of strings, one per cell: whether the row is shown, whether the
    // column is hidden, and the kind and field of the control, or a dash where there is none. Two
    // layouts are the same when the lists are equal.
    auto Forma = [&d] {
        std::vector<std::string> v;
        auto* g = d->Griglia();
        for (int r = 1; r <= g->KelGrid().Rows(); ++r)
            for (int c = 1; c <= frmRate::CelleModello; ++c) {
                auto* x = g->FieldFromCoords(r, c);
                v.push_back(std::to_string(g->KelGrid().RowHeight(r) > 0) + std::to_string(g->KelGrid().ColHidden(c)) +
                            (x ? x->KelControlName().toStdString() + x->KelMacro() : std::string("-")));
            }
        return v;
    };
    d->ScegliOpzione(2);
    const auto due = Forma();
    // Passing through option 6 and back to 2 exposes a layout built on top of the previous one
    // instead of from the template, since leftovers of 6 would appear in the list.
    d->ScegliOpzione(6);
    d->ScegliOpzione(2);
    EXPECT_EQ(Forma(), due);
    d->CmdOkAnnulla(1)->click();
}

TEST_F(Rate, ASingleTaxCodeCreditHidesTheComboAndHasTheOneOption) {
    Elemento("F7");
    // A real tax code and not a slot count; read as a count it would fill the combo with thousands
    // of entries.
    ASSERT_GE(oCodiceCorrenteRU->nCodiceTributo, 1000);
    auto d = ApriRate();
    EXPECT_TRUE(d->KelCombo1()->isHidden());
    // The hidden combo still holds its one entry, with 1 as its data, so the option is 1 here as
    // well.
    ASSERT_EQ(d->KelCombo1()->Combo()->count(), 1);
    EXPECT_EQ(d->KelCombo1()->Combo()->itemText(0), "1");
    EXPECT_EQ(d->KelCombo1()->Combo()->itemData(0).toInt(), 1);
    EXPECT_TRUE(d->KelInput(0)->isHidden());
    EXPECT_TRUE(d->KelInput(1)->isHidden());
    EXPECT_EQ(d->Opzione(), 1);
    d->CmdOkAnnulla(1)->click();
}

TEST_F(Rate, AnnullaGivesBackTheBufferAlsoAfterARecomputationAndOkKeepsTheEdits) {
    for (bool ok : {false, true}) {
        // Each round starts from a newly prepared record, so the OK round does not depend on what
        // Annulla restored.
        Codice3L();
        rec_->setChanged(false);
        const std::string prima = rec_->buffer();
        auto d = ApriRate();
        d->ScegliOpzione(4);
        d->KelInput(0)->setKelValue("10");
        // One edit goes through an input and this one straight into the record; Annulla has to
        // undo both, which is why the whole buffer is compared and not single fields.
        rec_->Field("RU1CSRAT2_4").SetValue(300.0);
        d->CmdOkAnnulla(ok ? 0 : 1)->click();
        if (ok) {
            EXPECT_EQ(rec_->Field("RU1CSRAT2_4").Numero(), 300.0);
        } else {
            EXPECT_EQ(rec_->buffer(), prima);
            EXPECT_FALSE(rec_->Changed());
        }
    }
}

TEST_F(Rate, AnInterconnectedAmountTheRulesRefuseIsCancelledAndTheDialogStaysOpen) {
    Codice3L();
    // The previous residual of slot 4 is the ceiling for option 4: 100 is over 50 and is refused,
    // 40 fits and is kept.
    rec_->Field("RU1RESPRECP4").SetValue(50.0);
    auto d = ApriRate();
    d->show();
    d->ScegliOpzione(4);
    messaggi_->Pulisci();
    prova_ru::Digita(d->KelInput(0), "100");
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo,
              "Il valore del bene interconnesso nel 2022 non può eccedere il residuo dell'anno precedente");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!!");
    // The refused amount is emptied, not cut down to the 50 allowed.
    EXPECT_TRUE(rec_->Field("RU1CREINT1_4").IsEmpty());
    EXPECT_TRUE(d->isVisible());
    // The enabling was refreshed: option 4 keeps both inputs open.
    EXPECT_TRUE(d->KelInput(0)->isEnabled());
    // The same input must take a new value straight after the refusal, without reopening the
    // dialog.
    prova_ru::Digita(d->KelInput(0), "40");
    EXPECT_EQ(rec_->Field("RU1CREINT1_4").Numero(), 40.0);
    d->CmdOkAnnulla(1)->click();
}

}  // namespace
