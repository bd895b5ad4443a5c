// The per-code prospect of one amount row: slots two a row, the labels the code blanks, the
// titles and fields by row and section, and the confirmation of OK when linked sections go.
#include <QPushButton>

#include "dialoghi_ru.h"
#include "frmaltricreditiru.h"
#include "panels/credits/ordine.h"

using namespace kelrd4man3ctl;

namespace {

// Opens the prospect of one amount row for the current credit code and checks its layout, its
// write-through to the record and its closing. Elemento, or the test itself, must set rec_ and
// oCodiceCorrenteRU beforehand, because both the slots and the titles come from them. The edits
// reach rec_ at once, so closing without OK has to restore it.
class Prospetto : public prova_ru::DialoghiRU {
protected:
    std::shared_ptr<frmAltriCreditiRU> ApriProspetto(int eRigo) {
        auto d = Crea<frmAltriCreditiRU>(FormAltriCreditiRU);
        auto p = Parametri(rec_, eRigo);
        // Setting the parameters is enough to lay out the grid, so tests that need no visible
        // window read the cells without showing it.
        d->sbParamSetting_Prospetto(p);
        return d;
    }
};

TEST_F(Prospetto, ThreeSlotsGiveTwoRowsAndTheFourthSlotCellDisplayOnly) {
    Elemento("85");
    // Below 1000 this number is a count of slots, here 3, and not a tax code.
    ASSERT_EQ(oCodiceCorrenteRU->nCodiceTributo, 3);
    auto d = ApriProspetto(2);
    auto* g = d->Griglia();
    // Two slots fit on a row, so 3 slots need (3 + 1) / 2 = 2 rows.
    EXPECT_EQ(d->Righe(), 2);
    EXPECT_EQ(d->FraCorpo()->title(), "Credito d'imposta residuo precedente dichiarazione");
    const struct {
        int r, c;
        const char* campo;
        const char* tipo;
        int slotEtichetta;  // 0: no label
    } celle[] = {
        {1, 2, "RU1RESPRECP1", "KelInput", 1},
        {2, 2, "RU1RESPRECP2", "KelInput", 2},
        {1, 4, "RU1RESPRECP3", "KelInput", 3},
        {2, 4, "RU1RESPRECP4", "KelDisplay", 0},
    };
    for (const auto& c : celle) {
        auto* cella = g->FieldFromCoords(c.r, c.c);
        EXPECT_EQ(cella->KelMacro(), c.campo);
        EXPECT_EQ(cella->KelControlName().toStdString(), c.tipo) << c.campo;
        const std::string etichetta = c.slotEtichetta ? fnCodiceTributoCredito("85", c.slotEtichetta, 0, 1) : "";
        EXPECT_EQ(g->FieldFromCoords(c.r, c.c - 1)->KelControlProperty("Text").toString().toStdString(), etichetta);
    }
    // The grid keeps its full number of rows; the spare ones are folded to height 0 and have no
    // field behind them.
    for (int r = 3; r <= frmAltriCreditiRU::RigheGriglia; ++r) {
        EXPECT_EQ(g->KelGrid().RowHeight(r), 0);
        EXPECT_EQ(g->FieldFromCoords(r, 2)->KelControlName(), "Campo nullo");
    }
    Scrivi(g, 1, 2, "40");
    EXPECT_EQ(rec_->Field("RU1RESPRECP1").Numero(), 40.0);
    d->CmdOkAnnulla(1)->click();
    // The 40 had already reached the record, so this checks that Annulla takes it out again.
    EXPECT_TRUE(rec_->Field("RU1RESPRECP1").IsEmpty());
}

TEST_F(Prospetto, Code99RowFiveFromTheManagerIsTheAppealCreditWithItsHelp) {
    Quadro();
    // From the manager the amounts belong to the record of the whole section and not to one
    // element, so the test points rec_ at it and picks the catalogue row itself.
    rec_ = quadro_;
    oCodiceCorrenteRU = fnRigaCatalogoRU("99");
    auto d = ApriProspetto(5);
    EXPECT_EQ(d->FraCorpo()->title(), "Credito d'imposta spettanti a seguito di accoglimenti di ricorsi");
    EXPECT_EQ(d->windowTitle().toStdString(), oCodiceCorrenteRU->sDescrizioneCredito);
    EXPECT_EQ(d->Prefisso(), "RU5CREDSPETTP");
    auto* g = d->Griglia();
    EXPECT_EQ(d->Righe(), (oCodiceCorrenteRU->nCodiceTributo + 1) / 2);
    EXPECT_EQ(g->FieldFromCoords(1, 2)->KelMacro(), "RU5CREDSPETTP1");
    // The second column goes on where the first ends, so its top cell is slot Righe() + 1: with 3
    // slots and 2 rows that is slot 3.
    EXPECT_EQ(g->FieldFromCoords(1, 4)->KelMacro(), "RU5CREDSPETTP" + std::to_string(d->Righe() + 1));
    EXPECT_EQ(g->FieldFromCoords(1, 2)->KelControlProperty("KelHelp").toInt(), 19);
    FotografaDialogo(d.get(), "ru_prospetto");
    d->CmdOkAnnulla(1)->click();
}

TEST_F(Prospetto, ReadOnlyRowsHideOkAndCloseWithChiudi) {
    Elemento("85");
    auto d = ApriProspetto(74);
    EXPECT_EQ(d->FraCorpo()->title(), "Crediti d'imposta utilizzabili ai fini IRPEF (Acconti)");
    EXPECT_EQ(d->Griglia()->FieldFromCoords(1, 2)->KelControlName(), "KelDisplay");
    // The dialog has not been shown, so isVisible() would be false for each button; isHidden()
    // tells which one was hidden on purpose.
    EXPECT_TRUE(d->CmdOkAnnulla(0)->isHidden());
    EXPECT_EQ(d->CmdOkAnnulla(1)->text(), "Chiudi");
    d->CmdOkAnnulla(1)->click();
}

TEST_F(Prospetto, EmptyingTheGrantedCreditOfL1AsksAndNoGivesTheAmountsBack) {
    Elemento("L1");
    ASSERT_NE(oCodiceCorrenteRU, nullptr);
    rec_->Field("RU1CREDSPETT").SetValue(500.0);
    rec_->Field("RU1CREDSPETTP1").SetValue(500.0);
    // Cleared after the setup so that the later check of Changed() concerns the dialog alone.
    rec_->setChanged(false);
    const std::string prima = rec_->buffer();
    // Another of the five codes has amounts: only the section IV question.
    TotaliRU150.dCredSpettF7 = 10;
    // The No round comes first because it gives the 500 back, and the Yes round needs that amount
    // in order to empty it again.
    for (int risposta : {suite::vbNo, suite::vbYes}) {
        auto d = ApriProspetto(5);
        d->show();
        Scrivi(d->Griglia(), 1, 2, "");
        rec_->Field("RU1CREDSPETT").SetValue("");
        messaggi_->Pulisci();
        // The answer is queued before the click, since the question is asked and answered while
        // the click is being handled.
        messaggi_->Accoda(risposta);
        d->CmdOkAnnulla(0)->click();
        ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
        const auto& m = messaggi_->Mostrati()[0];
        EXPECT_EQ(m.testo, "Confermando l'operazione verrà cancellata la Sezione IV - Ricerca e Sviluppo e Innovazione "
                           "(Righi RU100 - RU101 - RU102 - RU153 - RU154 - RU155)");
        EXPECT_EQ(m.titolo, "Attenzione!");
        EXPECT_EQ(m.pulsanti, suite::Pulsanti::SiNo);
        EXPECT_EQ(m.predefinito, 1);
        EXPECT_FALSE(d->isVisible());
        if (risposta == suite::vbNo) {
            // No undoes the emptying and still closes the dialog; it does not go back to editing.
            EXPECT_EQ(rec_->buffer(), prima);
            EXPECT_FALSE(rec_->Changed());
        } else {
            EXPECT_TRUE(rec_->Field("RU1CREDSPETT").IsEmpty());
        }
    }
}

TEST_F(Prospetto, ACodeWithMoreSlotsThanTheGridHoldsIsRefusedWithAMessage) {
    Elemento("85");
    // The catalogue row is shared, so the slot count is changed on a copy and other users of the
    // catalogue keep the real one.
    auto riga = std::make_shared<cCodiceCredito>(*oCodiceCorrenteRU);
    // One more than the limit of 22; at two slots a row, 23 would need a twelfth row.
    riga->nCodiceTributo = 23;
    oCodiceCorrenteRU = riga;
    messaggi_->Pulisci();
    auto d = ApriProspetto(2);
    d->Show(1);
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo,
              "Il codice credito 85 ha 23 codici tributo: il prospetto ne può mostrare al massimo 22.");
    // Even an explicit Show(1) leaves the refused dialog closed, and the message has come up just
    // once.
    EXPECT_FALSE(d->isVisible());
}

}  // namespace
