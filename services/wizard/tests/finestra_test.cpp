// The wizard window walked as a user walks it, on the demo root.
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "services/wizard/tests/ambiente_wizard.h"

namespace {

using namespace prova_wizard;
using wizard::FinestraWizard;

// Drives the real window by script and checks what the job receives. A test prepares a cRedWizard,
// sets its steps through PrintWizard(), then gives Mostra a lambda that runs inside the window's
// loop. The lambda moves with f.Logica() and writes limits straight into RecordFinestra().
// Scripted answers have to be queued in messaggi_ before the call that asks the question. Once
// Mostra returns, Selections(), Cancel() and the recorded messages tell how the run ended.
class Finestra : public AmbienteWizard {};

TEST_F(Finestra, StepsZeroTwoSixWithLimitsByCode) {
    auto w = Wizard740();
    auto& m = w->PrintWizard();
    m.StepEnabled(0, true);
    m.StepEnabled(6, true);
    std::vector<int> passi;
    int validati = 0;
    w->OnValidateStep.Collega([&](std::int32_t, bool&) { ++validati; });
    Mostra(*w, [&](FinestraWizard& f) {
        auto& l = f.Logica();
        passi.push_back(l.PassoCorrente());
        EXPECT_FALSE(f.Pulsante(0)->isEnabled());
        EXPECT_EQ(f.Pulsante(1)->text().toStdString(), "Avanti >");
        Fotografa(f, "wizard_passo0.png");
        l.Avanti();
        passi.push_back(l.PassoCorrente());
        EXPECT_TRUE(f.Pulsante(0)->isEnabled());
        // A failed ASSERT leaves only this lambda; Mostra then closes the window without a
        // question, so the loop still ends.
        ASSERT_NE(l.RecordFinestra(), nullptr);
        l.RecordFinestra()->Field("COD1").SetValue(1);
        l.RecordFinestra()->Field("COD2").SetValue(50);
        // The limits went into the record and not through the inputs, so the window is refreshed
        // before the picture is taken.
        f.Aggiorna();
        Fotografa(f, "wizard_passo2_limiti.png");
        l.Avanti();
        passi.push_back(l.PassoCorrente());
        EXPECT_EQ(f.Pulsante(1)->text().toStdString(), "Fine");
        Fotografa(f, "wizard_passo6.png");
        l.Indietro();
        EXPECT_EQ(l.PassoCorrente(), 2);
        l.Indietro();
        EXPECT_EQ(l.PassoCorrente(), 0);
        // Back on step 0, three moves are needed to finish: 0 to 2, 2 to 6, and the last one ends
        // the wizard.
        l.Avanti();
        l.Avanti();
        l.Avanti();
    });
    EXPECT_EQ(passi, (std::vector<int>{0, 2, 6}));
    EXPECT_FALSE(w->Cancel());
    const auto& s = w->Selections();
    EXPECT_EQ(s.TipoSelezione, 0);
    EXPECT_EQ(s.TipoLimite, 0);
    // Limits reach the job as 2-byte codes, low byte first: 1 is 01 00 and 50 is 32 00 in
    // hexadecimal.
    EXPECT_EQ(s.Limite1().Testo(), Packed(1));
    EXPECT_EQ(s.Limite2().Testo(), Packed(50));
    // Step 2 twice on the way, and step 6 twice: once, and once more in the finishing pass.
    EXPECT_GE(validati, 3);
    // With both limits filled, finishing asks nothing.
    EXPECT_TRUE(messaggi_->Testi().empty());
}

// Step 2 is not enabled by hand here: the wizard from Wizard740 already has it, between the
// introduction page 7 and step 3.
TEST_F(Finestra, TheOtherPages) {
    auto w = Wizard740();
    auto& m = w->PrintWizard();
    w->SetStep(7, true, "", "Servizio di prova", "Pagina di presentazione del servizio.");
    m.StepEnabled(3, true);
    m.DataStampaEnabled = true;
    m.LireEuroEnabled = true;
    Mostra(*w, [&](FinestraWizard& f) {
        auto& l = f.Logica();
        EXPECT_EQ(l.PassoCorrente(), 7);
        Fotografa(f, "wizard_passo7.png");
        l.Avanti();
        EXPECT_EQ(l.PassoCorrente(), 2);
        l.ClickTipoSelezione(1);
        Fotografa(f, "wizard_passo2_selettiva.png");
        l.ClickTipoSelezione(2);
        Fotografa(f, "wizard_passo2_gruppi.png");
        // Returns to the limits before switching from code to description, since that choice
        // concerns the limit inputs.
        l.ClickTipoSelezione(0);
        l.ClickCodDesc(1);
        Fotografa(f, "wizard_passo2_descrizione.png");
        l.Avanti();
        EXPECT_EQ(l.PassoCorrente(), 3);
        Fotografa(f, "wizard_passo3.png");
    });
}

// Show is called directly because no window is expected for a script to work in: it returns with
// Cancel set after one critical message.
TEST_F(Finestra, NoEnabledStep) {
    wizard::cRedWizard w;
    w.Style(0);
    w.Show();
    EXPECT_TRUE(w.Cancel());
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0], "Occorre avere almeno 1 passo per avere un wizard");
    EXPECT_EQ(messaggi_->Mostrati()[0].icona, suite::Icona::Critico);
}

// RequestCancel is on by default, so each Annulla asks. After the Yes the window is already
// closed, and Mostra skips its own closing call.
TEST_F(Finestra, CancelAsksAndNoKeepsTheWindow) {
    auto w = Wizard740();
    bool visibileDopoNo = false;
    Mostra(*w, [&](FinestraWizard& f) {
        messaggi_->Accoda(suite::vbNo);
        f.Logica().Annulla();
        // Taken inside the loop, between the two answers; after Mostra the window is closed in
        // either case.
        visibileDopoNo = f.isVisible();
        messaggi_->Accoda(suite::vbYes);
        f.Logica().Annulla();
    });
    EXPECT_TRUE(visibileDopoNo);
    EXPECT_TRUE(w->Cancel());
    ASSERT_EQ(messaggi_->Mostrati().size(), 2u);
    EXPECT_EQ(messaggi_->Testi()[0], "Uscire da 'Servizio di prova'?");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Servizio di prova");
    EXPECT_EQ(messaggi_->Mostrati()[0].pulsanti, suite::Pulsanti::SiNo);
    EXPECT_EQ(messaggi_->Mostrati()[0].predefinito, 1);
}

TEST_F(Finestra, EmptyLimitsAskOnce) {
    auto w = Wizard740();
    w->MessaggioNoLimiti(true);
    w->PrintWizard().StepEnabled(3, true);
    int validatiDalLavoro = 0;
    w->OnValidateStep.Collega([&](std::int32_t, bool&) { ++validatiDalLavoro; });
    int passo = -1;
    Mostra(*w, [&](FinestraWizard& f) {
        auto& l = f.Logica();
        ASSERT_EQ(l.PassoCorrente(), 2);
        messaggi_->Accoda(suite::vbNo);
        l.Avanti();
        passo = l.PassoCorrente();
        // The question comes before the job's own validation, so a No means the handler has not
        // run at all.
        EXPECT_EQ(validatiDalLavoro, 0);
        messaggi_->Accoda(suite::vbYes);
        l.Avanti();
        EXPECT_EQ(l.PassoCorrente(), 3);
        EXPECT_EQ(validatiDalLavoro, 1);
    });
    EXPECT_EQ(passo, 2);
    // One question for each Avanti from step 2. The window is left open on step 3, but Mostra
    // turns RequestCancel off before closing it, so no third message appears.
    ASSERT_EQ(messaggi_->Testi().size(), 2u);
    EXPECT_EQ(messaggi_->Testi()[0],
              "Lasciando vuoti i campi relativi alla selezione dei dichiaranti,\r\n"
              "verranno prese in considerazione tutte le dichiarazioni presenti\r\n"
              "nella procedura.\r\nSi vuole procedere?");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Servizio di prova");
}

TEST_F(Finestra, TheLimitsTable) {
    auto w = Wizard740();
    Mostra(*w, [&](FinestraWizard& f) {
        auto& l = f.Logica();
        auto r = l.RecordFinestra();
        bool cancel = false;
        r->Field("COD1").SetValue(5);
        l.LasciaLimite(0, cancel);
        EXPECT_FALSE(cancel);
        // Leaving the first limit copied its 5 into the second, which was still empty.
        EXPECT_EQ(r->Field("COD2").Intero(), 5);
        r->Field("COD2").SetValue(3);
        l.LasciaLimite(1, cancel);
        // 5 to 3 is an inverted pair, so leaving the second limit is refused through `cancel`.
        EXPECT_TRUE(cancel);
        // Next does nothing while the pair is inverted.
        l.Avanti();
        // Step 2 is the only step here, so an accepted Avanti would have finished and closed the
        // window.
        EXPECT_TRUE(f.isVisible());
        // The view keeps the focus in the refused input.
        f.activateWindow();
        // A widget reports focus only while its window is the active one, so the window is made
        // active before the editor takes the focus.
        QApplication::setActiveWindow(&f);
        f.Limite(1)->Editor()->setFocus();
        Attendi();
        ASSERT_TRUE(f.Limite(1)->Editor()->hasFocus());
        EXPECT_EQ(f.InviaKillFocus(), -1);
        // F5 on the first limit picks declarant 7.
        wizard::ImpostaServizioViste([](const std::string& vista, const std::string&, int, std::string& buffer) {
            EXPECT_EQ(vista, "rd4002v2");
            // Stands in for the record picked in the view: blanks, with the code in bytes 17 and
            // 18. Packed(7) is 07 00, which comes back as 7 in COD1.
            std::string rec(2048, ' ');
            rec[0] = 'A';
            rec.replace(17, 2, Packed(7));
            buffer = rec;
            return 0;
        });
        l.TastoLimite(0, "F5");
        EXPECT_EQ(r->Field("COD1").Intero(), 7);
        // The picked record holds no name, so this text was found from the code in the demo
        // register.
        EXPECT_EQ(r->Field("DES_OF_COD1").Testo(), "ROSSI MARIO");
        f.Aggiorna();
        Fotografa(f, "wizard_limiti_f5.png");
        // "&Descrizione" empties the four inputs.
        l.ClickCodDesc(1);
        for (const char* c : {"COD1", "COD2", "DES1", "DES2", "DES2_OF_DES1", "DES2_OF_DES2"})
            EXPECT_TRUE(r->Field(c).IsEmpty()) << c;
        EXPECT_EQ(w->Selections().TipoLimite, 1);
        // The limit entries are bound to fields by name, and the switch moves the first one from
        // the code field to DES1.
        EXPECT_EQ(l.siLimite[0].campo, "DES1");
    });
}

TEST_F(Finestra, StoredTipoLimiteAndOnlyByDesc) {
    // A stored 0 with OnlyByDesc ends on "&Descrizione".
    Utilita::Istanza().SalvaImpostazione("740\\PROVA\\PrnWizard", "TipoLimite", "0");
    auto w = Wizard740();
    // The restriction wins over the stored choice: 0 would be the code, yet the window opens on 1.
    w->PrintWizard().OnlyByDesc(true);
    int codDesc = -1;
    Mostra(*w, [&](FinestraWizard& f) { codDesc = f.Logica().CodDesc(); });
    EXPECT_EQ(codDesc, 1);
}

TEST_F(Finestra, TheDefaultDateIsReadAsADate) {
    // The default print date comes from the clock, so the clock is fixed before the wizard is
    // built.
    suite::FissaOrologio(suite::DataOra{2023, 6, 30, 9, 0, 0});
    auto w = Wizard740();
    w->PrintWizard().StepEnabled(3, true);
    Mostra(*w, [&](FinestraWizard& f) {
        // The default starts as day/month/year text; the record holds it as year, month, day, so
        // 30/06/2023 reads 20230630.
        EXPECT_EQ(f.Logica().RecordFinestra()->Field("DATASTAMPA").Testo(), "20230630");
        f.Logica().Avanti();
    });
    // The fixed clock is global and TearDown does not release it; left set, it would reach later
    // tests in the same process.
    suite::FissaOrologio(std::nullopt);
    // What reached the job is the packed date, 4 bytes.
    EXPECT_EQ(w->Selections().DataStampa().Testo().size(), 4u);
}

}  // namespace

namespace {

using namespace prova_wizard;
using wizard::FinestraWizard;

class Passi : public AmbienteWizard {};

TEST_F(Passi, OneStepHidesBackAndReadsOK) {
    auto w = Wizard740();
    w->DefaultSelectionType(1);  // limits only, no choice of type
    // Starts as true so that the false expected below can only come from the script.
    bool indietroVisibile = true;
    std::string testo;
    Mostra(*w, [&](FinestraWizard& f) {
        indietroVisibile = f.Pulsante(0)->isVisible();
        testo = f.Pulsante(1)->text().toStdString();
        f.Logica().Avanti();
    });
    EXPECT_FALSE(indietroVisibile);
    EXPECT_EQ(testo, "OK");
    EXPECT_FALSE(w->Cancel());
}

// The order is worked out without showing the window. With these steps and step 2 on, it runs 7,
// 9, 0, 2, 3, 4, 8, so step numbers must not be compared to find what comes first.
TEST_F(Passi, TheStepOrder) {
    auto w = Wizard740();
    auto& m = w->PrintWizard();
    for (int p : {0, 3, 4, 7, 8, 9}) m.StepEnabled(p, true);
    const auto& l = m.WizardForm();
    EXPECT_EQ(l.CalcolaPrimoPasso(), 7);
    EXPECT_EQ(l.CalcolaUltimoPasso(), 8);
    EXPECT_EQ(l.fnPassoPrecedente(0), 9);
    EXPECT_EQ(l.fnPassoPrecedente(2), 0);
    // Step 5 belongs between 4 and 8 but is off here, so going back from 8 passes over it.
    EXPECT_EQ(l.fnPassoPrecedente(8), 4);
}

class Ciclo : public wizard::ISelectionNotify {
public:
    // The count rises before the comparison: the first round gives 1 and lets the wizard start
    // again, the second gives 2 and stops it.
    void OnSelections(wizard::CSelections&, bool& StopWizard) override { StopWizard = ++giri == 2; }
    int giri = 0;
};

TEST_F(Passi, CyclicModeStartsAgainUntilTheSinkStops) {
    auto w = Wizard740();
    w->Cyclic(true);
    Ciclo c;
    // The wizard gets a plain pointer, so the sink has to live until Mostra has returned.
    w->PrintWizard().SelectionNotify(&c);
    Mostra(*w, [&](FinestraWizard& f) {
        // Avanti on the only step completes a round; the sink did not stop it, so the window stays
        // open and is back on step 2.
        f.Logica().Avanti();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.Logica().PassoCorrente(), 2);
        f.Logica().Avanti();
    });
    EXPECT_EQ(c.giri, 2);
    // A stop asked for by the sink counts as a normal finish, not as a cancel.
    EXPECT_FALSE(w->Cancel());
}

}  // namespace
