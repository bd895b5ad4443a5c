// The verbs of the instalment plan window: saving and staying, closing with and without unsaved
// changes, the mandatory fields, deleting answered Yes and No, the verbs without an action.
#include "instalments/tests/finestra_fixture.h"
#include "panels/common/redditi.h"
#include "settings/utilita.h"

namespace {

using namespace prova_rate;

// Adds to the ROSSI plan window a view of the one trace the verbs leave outside the plan's
// records: the exit state kept in the settings.
class VerbiRate : public PianoRossi {
protected:
    // The default is an empty string, so an empty answer means that no verb has written the state
    // yet. The base fixture points the settings at a fresh folder for each test, so no value comes
    // over from an earlier one.
    std::string UscitaQuadro() {
        return Utilita::Istanza().LeggiImpostazione(fnApplicazioneAttiva() + "\\Settings", "LastQuadroExitState", "");
    }
};

TEST_F(VerbiRate, SaveContinueTurnsANewPlanIntoAStoredOneAndClosingAsksNothingAfter) {
    Digita(*W().KelInput[0], QStringLiteral("1"));
    Digita(*W().KelCombo[1], QStringLiteral("2"));
    // Clears the messages shown so far, so that the check after closing counts just what comes
    // from here on.
    messaggi_->Pulisci();
    EXPECT_TRUE(F().Execute("SAVECONTINUE"));
    EXPECT_EQ(Stato(), "Variazione");
    // Delete is refused while the plan is new; the enabled button shows that the window now treats
    // the plan as stored.
    EXPECT_TRUE(F().ToolBarSet()->Test(StdToolBar::Delete));
    EXPECT_EQ(UscitaQuadro(), "DOSCROLL");
    // One letter for each stored record, A to O, so the full string means that all fifteen were
    // written.
    EXPECT_EQ(LettereSalvate(kRossi), "ABCDEFGHIJKLMNO");
    // Further edits: the saved flag stays, closing asks nothing.
    Digita(*W().KelCombo[1], QStringLiteral("3"));
    messaggi_->Pulisci();
    EXPECT_TRUE(F().Chiudi());
    Attendi();
    EXPECT_TRUE(messaggi_->Mostrati().empty());
    EXPECT_FALSE(F().Caricata());
    EXPECT_TRUE(dich_->QuadroAttivo().empty()) << "the plan's quadro is given back";
}

TEST_F(VerbiRate, ClosingAnEditedPlanNeverSavedAsksAndNoKeepsItOpen) {
    Digita(*W().KelInput[0], QStringLiteral("1"));
    messaggi_->Pulisci();
    // The answer must be queued before Chiudi, because the question is put and answered inside
    // that call.
    messaggi_->Accoda(suite::vbNo);
    EXPECT_FALSE(F().Chiudi());
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    const auto& m = messaggi_->Mostrati()[0];
    EXPECT_EQ(m.testo, "Sono state apportate delle modifiche che non sono state salvate. Si desidera uscire comunque?");
    EXPECT_EQ(m.pulsanti, suite::Pulsanti::SiNo);
    EXPECT_EQ(m.icona, suite::Icona::Domanda);
    EXPECT_EQ(m.predefinito, 1) << "No preselected";
    EXPECT_TRUE(F().Caricata());
    // The second attempt uses the same window: a refused close has to leave it loaded and able to
    // ask again.
    messaggi_->Accoda(suite::vbYes);
    EXPECT_TRUE(F().Chiudi());
    Attendi();
    EXPECT_FALSE(F().Caricata());
    EXPECT_EQ(LettereSalvate(kRossi), "") << "the question closes, it does not save";
}

TEST_F(VerbiRate, AnEmptyMandatoryFieldIsListedAndNothingIsSaved) {
    F().ImpostaObbligatorio(QStringLiteral("KelInput(10)"), QStringLiteral("Data pagamento prima rata"));
    // Precondition: if the date already held a value, the save below would have nothing to list.
    ASSERT_TRUE(Riep().Field("QRTDATA1RATA").IsEmpty());
    messaggi_->Pulisci();
    EXPECT_FALSE(F().Execute("SAVE"));
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo,
              "I seguenti campi obbligatori non sono stati compilati : \r\nData pagamento prima rata");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "ATTENZIONE");
    EXPECT_EQ(LettereSalvate(kRossi), "");
    EXPECT_TRUE(F().Caricata());
    // A save stopped by the mandatory fields leaves the exit state unwritten too.
    EXPECT_EQ(UscitaQuadro(), "");
}

TEST_F(VerbiRate, DeleteAnsweredYesDeletesTheFifteenRecordsAndCloses) {
    Digita(*W().KelInput[0], QStringLiteral("1"));
    // The verb is written here in mixed case and elsewhere in capitals; both spellings have to
    // work.
    ASSERT_TRUE(F().Execute("SaveContinue"));
    ASSERT_EQ(LettereSalvate(kRossi), "ABCDEFGHIJKLMNO");
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbYes);
    EXPECT_TRUE(F().Execute("DELETE"));
    ASSERT_GE(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, "Conferma cancellazione?");
    EXPECT_EQ(messaggi_->Mostrati()[0].pulsanti, suite::Pulsanti::SiNo);
    EXPECT_EQ(messaggi_->Mostrati()[0].predefinito, 1);
    EXPECT_EQ(LettereSalvate(kRossi), "");
    Attendi(10);
    EXPECT_FALSE(F().Caricata());
}

TEST_F(VerbiRate, DeleteAnsweredNoDeletesNothingAnswersTrueAndWritesDoScroll) {
    Digita(*W().KelInput[0], QStringLiteral("1"));
    ASSERT_TRUE(F().Execute("SaveContinue"));
    // SaveContinue has just left DOSCROLL in this setting. Overwriting it with NONE proves that
    // the DOSCROLL found below was written by the refused Delete.
    Utilita::Istanza().SalvaImpostazione(fnApplicazioneAttiva() + "\\Settings", "LastQuadroExitState", "NONE");
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbNo);
    EXPECT_TRUE(F().Execute("Delete"));
    EXPECT_EQ(LettereSalvate(kRossi), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(UscitaQuadro(), "DOSCROLL");
    Attendi(10);
    EXPECT_TRUE(F().Caricata());
}

TEST_F(VerbiRate, VerbsOfANewPlan) {
    struct Caso {
        const char* verbo;
        bool esito;
    };
    // Delete is disabled on a new plan; CheckFields always answers False; the others True.
    const Caso casi[] = {{"DELETE", false}, {"CHECKFIELDS", false}, {"PRINT", true},
                         {"PREVIEW", true}, {"HELP", true},         {"QUALCOSA", true}};
    // The verbs run one after the other on the same window, so the two checks after the loop cover
    // their combined effect.
    for (const auto& c : casi) EXPECT_EQ(F().Execute(c.verbo), c.esito) << c.verbo;
    EXPECT_EQ(UscitaQuadro(), "");
    EXPECT_EQ(LettereSalvate(kRossi), "");
}

TEST_F(VerbiRate, ShiftF12OutsideLinkedModeAndWithoutDebugDoesNothing) {
    Digita(*W().KelInput[0], QStringLiteral("1"));
    // 123 is the key code of F12 and 1 the Shift mask. Form_KeyDown takes KeyCode by reference:
    // left at 123 the key was not used, set to 0 it was consumed.
    std::int16_t KeyCode = 123, Shift = 1;
    F().Form_KeyDown(KeyCode, Shift);
    EXPECT_EQ(KeyCode, 123);
    EXPECT_EQ(LettereSalvate(kRossi), "");
    EXPECT_EQ(UscitaQuadro(), "");
    ::setenv("KELDEBUG", "1", 1);
    // KeyCode still holds 123 from the ignored call, so KELDEBUG is the sole difference between
    // the two. The fixture's TearDown unsets the variable again.
    F().Form_KeyDown(KeyCode, Shift);
    EXPECT_EQ(KeyCode, 0);
    EXPECT_EQ(UscitaQuadro(), "DOSCROLL");
    EXPECT_EQ(LettereSalvate(kRossi), "ABCDEFGHIJKLMNO");
}

}  // namespace
