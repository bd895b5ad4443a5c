// The selection wizard of the service jobs reached as a user reaches it: the menu line
// "Servizi" > "Selezione dei dichiaranti" of the frame on the demo root.
#include <gtest/gtest.h>

#include <QPushButton>

#include "menu/clmenu.h"
#include "services/wizard/credwizard.h"
#include "services/wizard/cselezionedichiaranti.h"
#include "services/wizard/finestra_wizard.h"
#include "sessione_fixture.h"

using namespace prova_sessione;

namespace {

// The derived fixture adds nothing of its own: the frame f_ and the message recorder messaggi_
// come from Sessione.
class SelezioneDichiaranti : public Sessione {};

TEST_F(SelezioneDichiaranti, TheMenuLineShowsTheWizardOverTheFrame) {
    Avvia();
    ASSERT_NE(f_->m_oMenuBar, nullptr);
    auto voce = f_->m_oMenuBar->MenuItems().Item("309");
    ASSERT_NE(voce, nullptr);
    EXPECT_EQ(voce->rClassName(), "KelRd4ser02Lib.cSelezioneDichiaranti");
    messaggi_->Pulisci();
    std::vector<int> passi;
    QWidget* proprietario = nullptr;
    // The hook is set before the menu line is launched because every page is walked from inside
    // it. What it collects is checked only after LanciaApplicazione has returned.
    wizard::FinestraWizard::AllaComparsa([&](wizard::FinestraWizard& w) {
        wizard::FinestraWizard::AllaComparsa({});
        proprietario = w.parentWidget() ? w.parentWidget()->window() : nullptr;
        auto& l = w.Logica();
        passi.push_back(l.PassoCorrente());
        Fotografa(w, "wizard_dal_menu_presentazione.png");
        l.Avanti();
        passi.push_back(l.PassoCorrente());
        l.RecordFinestra()->Field("COD1").SetValue(1);
        l.RecordFinestra()->Field("COD2").SetValue(50);
        w.Aggiorna();
        EXPECT_EQ(w.Pulsante(1)->text().toStdString(), "Fine");
        Fotografa(w, "wizard_dal_menu_limiti.png");
        l.Avanti();
    });
    f_->m_oMenuBar->LanciaApplicazione(voce.get());
    // Cleared again out here in case no wizard appeared: the lambda refers to local variables of
    // this test.
    wizard::FinestraWizard::AllaComparsa({});
    Attendi();
    // The last Avanti, on the page whose button reads "Fine", records nothing, so two entries
    // stand for three steps forward.
    EXPECT_EQ(passi, (std::vector<int>{7, 2}));
    EXPECT_EQ(proprietario, static_cast<QWidget*>(f_));
    // No message is expected on this walk. One that was shown fails the test and appears as the
    // failure text.
    for (const auto& t : messaggi_->Testi()) ADD_FAILURE() << t;
    const auto& s = wizard::cSelezioneDichiaranti::UltimaScelta();
    EXPECT_EQ(s.TipoSelezione, 0);
    EXPECT_EQ(s.TipoLimite, 0);
    // The size is asserted first because the lines below index the text. Byte 0 carries the code
    // itself, as 1 and 50 both fit in one byte.
    ASSERT_EQ(s.Limite1().Testo().size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(s.Limite1().Testo()[0]), 1);
    EXPECT_EQ(static_cast<unsigned char>(s.Limite2().Testo()[0]), 50);
    f_->m_Modules->Clear();
}

// A print job's run over many declarants, in place of a job: style 2 with Parametri "1", the
// reference year, the declarant page and the quadri step.
TEST_F(SelezioneDichiaranti, ATestJobWalksStepsZeroTwoSixOverTheFrame) {
    Avvia();
    Attendi();
    messaggi_->Pulisci();
    wizard::cRedWizard w;
    w.Parametri(Variante("1"));
    w.Style(2);
    w.IconStyle(2);
    w.Caption("Stampa di prova");
    w.PrintWizard().StepEnabled(0, true);
    w.AbilitaSelezioneQuadri(true);
    for (const char* q : {"RA", "RB", "RN"}) w.ElencoQuadri()->Add(q);
    std::vector<int> passi;
    QWidget* proprietario = nullptr;
    // Starts as true so that the EXPECT_FALSE below fails if the callback never ran.
    bool indietroSuZero = true;
    std::string avantiSuSei;
    wizard::FinestraWizard::AllaComparsa([&](wizard::FinestraWizard& f) {
        wizard::FinestraWizard::AllaComparsa({});
        proprietario = f.parentWidget() ? f.parentWidget()->window() : nullptr;
        auto& l = f.Logica();
        passi.push_back(l.PassoCorrente());
        indietroSuZero = f.Pulsante(0)->isEnabled();
        Fotografa(f, "wizard_cornice_passo0.png");
        l.Avanti();
        passi.push_back(l.PassoCorrente());
        l.RecordFinestra()->Field("COD1").SetValue(1);
        l.RecordFinestra()->Field("COD2").SetValue(50);
        f.Aggiorna();
        Fotografa(f, "wizard_cornice_passo2.png");
        l.Avanti();
        passi.push_back(l.PassoCorrente());
        avantiSuSei = f.Pulsante(1)->text().toStdString();
        Fotografa(f, "wizard_cornice_passo6.png");
        l.Avanti();
    });
    // The checks that follow count on the callback having walked all three pages by the time Show
    // returns.
    w.Show();
    wizard::FinestraWizard::AllaComparsa({});
    EXPECT_EQ(passi, (std::vector<int>{0, 2, 6}));
    EXPECT_EQ(proprietario, static_cast<QWidget*>(f_));
    EXPECT_FALSE(indietroSuZero);
    EXPECT_EQ(avantiSuSei, "Fine");
    for (const auto& t : messaggi_->Testi()) ADD_FAILURE() << t;
    // Cancel must be false because the wizard was left by going forward from its last page.
    EXPECT_FALSE(w.Cancel());
    const auto& s = w.Selections();
    EXPECT_EQ(s.TipoSelezione, 0);
    EXPECT_EQ(s.TipoLimite, 0);
    // Both codes in the record layer's 2-byte packed form.
    EXPECT_EQ(s.Limite1().Testo(), std::string("\x01\x00", 2));
    // 0x32 is 50, low byte first. The explicit length 2 keeps the zero byte, at which a plain C
    // string would end.
    EXPECT_EQ(s.Limite2().Testo(), std::string("\x32\x00", 2));
}

}  // namespace
