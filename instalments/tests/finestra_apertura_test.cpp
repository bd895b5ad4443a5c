// The instalment plan window opened by its module: the opening rule, a new plan and a stored one,
// the linked mode, a plan without debts, the revenue label and a failed read.
#include "instalments/tests/finestra_fixture.h"
#include "panels/common/redditi.h"
#include "settings/utilita.h"

namespace {

using namespace prova_rate;
using kelrd4rat02lib::SchedaRate;
using kelrd4rat02lib::SchedaRiepilogo;

class AperturaRate : public FinestraRate {};

TEST_F(AperturaRate, WithoutQuadroAIItSaysWhichQuadriAreMissingAndOpensNothing) {
    ApriDichiarante(kRossi, true, false);
    Avvia();
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    const auto& m = messaggi_->Mostrati()[0];
    EXPECT_EQ(m.testo,
              "Per poter compilare il presente quadro 'Piano di rateizzazione' è necessario aver compilato i quadri "
              "'Conto corrente fiscale' e 'Acconti e imposte dovute'");
    EXPECT_EQ(m.titolo, "Attenzione!!");
    EXPECT_EQ(m.icona, suite::Icona::Esclamazione);
    EXPECT_FALSE(F().Caricata());
    EXPECT_TRUE(area_->subWindowList().empty());
}

TEST_F(AperturaRate, TheDebugSwitchOpensTheWindowAfterTheMessage) {
    ApriDichiarante(kRossi, true, false);
    ::setenv("KELDEBUG", "1", 1);
    Avvia();
    EXPECT_TRUE(Mostrato("Per poter compilare il presente quadro"));
    ASSERT_TRUE(F().Caricata());
    EXPECT_EQ(area_->subWindowList().size(), 1u);
}

TEST_F(AperturaRate, WithoutAReturnNothingOpens) {
    contenitore_ = std::make_shared<ContenitoreProva>();
    Avvia();
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, "Errore: impostazioni oggetto Dichiarazione non valide.");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Show");
    EXPECT_FALSE(F().Caricata());
}

TEST_F(AperturaRate, ANewPlanOpensInInsertionWithOneInstalmentAndDefinitive) {
    ApriDichiarante(kRossi);
    Avvia();
    ASSERT_TRUE(F().Caricata()) << (messaggi_->Testi().empty() ? "" : messaggi_->Testi()[0]);
    EXPECT_EQ(Stato(), "Inserimento");
    EXPECT_EQ(F().StatoRecord_get(), 0);
    auto& t = *F().ToolBarSet();
    EXPECT_TRUE(t.Test(StdToolBar::Save));
    EXPECT_FALSE(t.Test(StdToolBar::New));
    EXPECT_FALSE(t.Test(StdToolBar::Delete));
    EXPECT_EQ(contenitore_->ultimaToolbar, t.Bits()) << "the container follows the toolbar";
    EXPECT_EQ(Riep().Field("QRTNRATEUNICO").Intero(), 1);
    EXPECT_EQ(Riep().Field("QRTDEFINI").Testo(), "S");
    // The selector is not refilled: it keeps the one item of a new plan.
    EXPECT_EQ(W().KelComboExt->count(), 1);
    // The demo debts reach the totals, and the plan's quadro is the active one while it is open.
    EXPECT_EQ(Riep().Field("QRTTOTALI").Testo(), "2325.70");
    EXPECT_EQ(dich_->QuadroAttivo(), "740_RAT");
    EXPECT_TRUE(W().SSTab->isTabEnabled(SchedaRiepilogo));
    EXPECT_EQ(W().lblProroga->text().toStdString(), "Ricavi o compensi non superiori a 170.000");
    EXPECT_EQ(W().Label8->text().toStdString(), "Non titolare di partita IVA");
    EXPECT_TRUE(Riep().Field("QRTABILPRIIACC").IsEmpty()) << "no VAT number: no deferral offered";
    EXPECT_EQ(W().lbStudi->text().toStdString(), "Contribuente non soggetto agli ISA ");
    EXPECT_FALSE(W().lblDeleghe->isVisible());
}

TEST_F(AperturaRate, APlanWithoutDebtsKeepsTheGridTabsClosed) {
    ApriDichiarante(kGalli);
    Avvia();
    ASSERT_TRUE(F().Caricata());
    EXPECT_TRUE(Riep().Field("QRTTOTALI").IsEmpty());
    EXPECT_FALSE(W().SSTab->isTabEnabled(SchedaRiepilogo));
    EXPECT_FALSE(W().SSTab->isTabEnabled(SchedaRate));
}

TEST_F(AperturaRate, AStoredPlanOpensInVariationWithTheSelectorRefilled) {
    ApriDichiarante(kRossi);
    Avvia();
    ASSERT_TRUE(F().Caricata());
    // Table 1 and three instalments, saved.
    W().KelInput[0]->setKelValue(QStringLiteral("1"));
    bool Cancel = false;
    emit W().KelInput[0]->Change(0, Cancel);
    W().KelCombo[1]->setKelValue(QStringLiteral("3"));
    emit W().KelCombo[1]->Change(1, Cancel);
    EXPECT_EQ(Riep().Field("QRTNUMRATEMAX").Intero(), 3);
    EXPECT_TRUE(F().Execute("SaveContinue"));
    EXPECT_TRUE(F().Chiudi());
    Attendi();
    EXPECT_FALSE(F().Caricata());

    messaggi_->Pulisci();
    Avvia();
    ASSERT_TRUE(F().Caricata());
    EXPECT_EQ(Stato(), "Variazione");
    EXPECT_TRUE(F().ToolBarSet()->Test(StdToolBar::Delete | StdToolBar::Save));
    EXPECT_FALSE(F().ToolBarSet()->Test(StdToolBar::New));
    ASSERT_EQ(W().KelComboExt->count(), 3);
    EXPECT_EQ(W().KelComboExt->itemText(2).toStdString(), "3° rata");
    EXPECT_EQ(W().KelComboExt->currentIndex(), 0);
    EXPECT_EQ(Riep().Field("QRTCODTABRAT").Intero(), 1);
}

TEST_F(AperturaRate, AStoredPlanInLinkedModeWithoutBit2SaysDataAlreadyEnteredAndCloses) {
    ApriDichiarante(kRossi);
    Avvia();
    W().KelInput[0]->setKelValue(QStringLiteral("1"));
    bool Cancel = false;
    emit W().KelInput[0]->Change(0, Cancel);
    ASSERT_TRUE(F().Execute("SAVECONTINUE"));
    F().Chiudi();
    Attendi();
    messaggi_->Pulisci();
    Avvia(true, 0);
    EXPECT_TRUE(Mostrato("Dati già immessi."));
    Attendi(10);
    EXPECT_FALSE(F().Caricata());
    EXPECT_TRUE(area_->subWindowList().empty());
}

// A read of the stored plan that fails for another reason than "not found" shows its error and the
// load fails: a new plan built here would be saved over the stored one.
TEST_F(AperturaRate, AStoredPlanThatCannotBeReadIsNotOpenedForSaving) {
    struct Caso {
        int esito;
        const char* messaggio;  // nullptr: nothing shown
        bool caricata;
    };
    const Caso casi[] = {{-9, "LETTURA NEWREC:9", false}, {-141, nullptr, true}, {-142, nullptr, true}};
    for (const auto& c : casi) {
        ApriDichiarante(kRossi);
        messaggi_->Pulisci();
        static int esito = 0;
        esito = c.esito;
        kelrd4rat02lib::gLeggiQuadro = [](char*) { return esito; };
        Avvia();
        kelrd4rat02lib::gLeggiQuadro = &rat02::fnLeggiQuadroW32;
        EXPECT_EQ(F().Caricata(), c.caricata) << c.esito;
        if (c.messaggio) {
            ASSERT_EQ(messaggi_->Testi().size(), 2u) << c.esito;
            EXPECT_EQ(messaggi_->Testi()[0], c.messaggio);
            EXPECT_EQ(messaggi_->Testi()[1], "Errore in fase di caricamento");
            EXPECT_TRUE(area_->subWindowList().empty());
        } else {
            EXPECT_TRUE(messaggi_->Testi().empty()) << c.esito;
            if (F().Caricata()) { EXPECT_TRUE(F().Chiudi()); }
            Attendi();
        }
    }
}

// The module released while its window is open (the frame ending): the window goes without a
// word to the container, which may be half gone itself.
TEST_F(AperturaRate, AModuleReleasedWithItsWindowOpenTellsTheContainerNothing) {
    ApriDichiarante(kRossi);
    Avvia();
    ASSERT_NE(modulo_->Finestra()->Finestra(), nullptr);
    contenitore_->ultimaToolbar = -2;
    modulo_.reset();
    Attendi();
    EXPECT_EQ(contenitore_->ultimaToolbar, -2);
}

}  // namespace
