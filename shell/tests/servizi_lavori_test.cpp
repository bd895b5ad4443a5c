// The service job of the automatic quadri RH, RU and RS reached as a user reaches it: the menu
// line "Servizi" > "Quadri RH, RU e RS automatici" of the frame on the demo root (a MULTI run over
// the wizard), and the run on the declarant open in the shell.
#include <gtest/gtest.h>

#include "menu/clmenu.h"
#include "outside/KelRd4Mul03W32/kelrd4mul03.h"
#include "outside/KelRd4ser02W32/kelrd4ser02w32.h"
#include "base/env.h"
#include "com/registro.h"
#include "services/jobs/cgestriportcif.h"
#include "services/jobs/crd4autoh.h"
#include "services/jobs/creportiiacc.h"
#include "services/jobs/finestra_avanzamento.h"
#include "services/semaforo.h"
#include "services/servizisuite.h"
#include "services/wizard/finestra_wizard.h"
#include "sessione_fixture.h"

using namespace prova_sessione;

namespace {

constexpr const char* kRossi = "RSSMRA80A01H501U";

// The report preview of the suite: it counts the files it was asked to show.
class AnteprimaProva : public Oggetto {
public:
    explicit AnteprimaProva(int& mostrati) {
        RegistraMetodo("Show", [&mostrati](Argomenti&) {
            ++mostrati;
            return Variante();
        });
    }
    std::string NomeClasse() const override { return "cPreview"; }
};

class ServiziLavori : public Sessione {
protected:
    void SetUp() override {
        Sessione::SetUp();
        kelrd4ser02w32::Registro().Azzera();
        suite::StatoServizi().adeguamentoW32 = 0;
    }
    void TearDown() override {
        lavori::FinestraScelta::AdOgniPasso({});
        kelrd4ser02w32::RegistraLavoro(lavori::DescrittoreRd4autoh, {});
        suite::StatoServizi().adeguamentoW32 = 0;
        if (f_ && f_->m_Modules) f_->m_Modules->Clear();
        Sessione::TearDown();
    }
    // The job on the open declarant, as the shell runs a module: container, then Show.
    void EseguiSulDichiarante() {
        auto job = std::make_shared<lavori::cRd4autoh>();
        job->Contenitore(f_->m_ClMdi);
        std::int16_t modo = 0;
        Variante param = Variante::Array({Variante("0")});
        job->Show(modo, param);
        EXPECT_EQ(job->DichiarazioneTenuta(), nullptr);
    }
};

TEST_F(ServiziLavori, TheMenuLineRunsTheJobOverTheChosenDeclarants) {
    Avvia();
    auto voce = f_->m_oMenuBar->MenuItems().Item("302");
    ASSERT_NE(voce, nullptr);
    EXPECT_EQ(voce->rClassName(), "KelRd4ser02Lib.cRd4autoh");
    messaggi_->Pulisci();
    int holds = 0, visti = 0;
    kelrd4ser02w32::RegistraLavoro("rd4autoh", [&](const std::string&) {
        holds = suite::HoldsSemaforoProcesso();
        ++visti;
        return true;
    });
    lavori::FinestraScelta::AdOgniPasso([&](lavori::FinestraScelta& w, int fatti) {
        if (fatti == 0) Fotografa(w, "lavori_rd4autoh_dal_menu_avanzamento.png");
    });
    std::string titolo;
    wizard::FinestraWizard::AllaComparsa([&](wizard::FinestraWizard& w) {
        wizard::FinestraWizard::AllaComparsa({});
        titolo = w.windowTitle().toStdString();
        auto& l = w.Logica();
        Fotografa(w, "lavori_rd4autoh_dal_menu_presentazione.png");
        l.Avanti();
        l.RecordFinestra()->Field("COD1").SetValue(1);
        l.RecordFinestra()->Field("COD2").SetValue(50);
        w.Aggiorna();
        Fotografa(w, "lavori_rd4autoh_dal_menu_limiti.png");
        l.Avanti();
    });
    f_->m_oMenuBar->LanciaApplicazione(voce.get());
    wizard::FinestraWizard::AllaComparsa({});
    Attendi();
    EXPECT_EQ(titolo, "Creazione automatica quadro RH, quadro RU e sezione ZFU del quadro RS");
    const auto c = kelrd4ser02w32::Registro().Chiamate("WfnSceltaTraLimiti");
    ASSERT_EQ(c.size(), 1u);
    const auto p1 = std::string("\x01\x00", 2) + std::string(63, ' ');
    const auto p50 = std::string("\x32\x00", 2) + std::string(63, ' ');
    EXPECT_EQ(c[0].buffer, (std::vector<std::string>{"0101", p1, p50, "sellimit", "rd4autoh"}));
    EXPECT_GT(visti, 0);
    EXPECT_GE(holds, 1);
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Creazione automatica RH,RU e RS effettuata con successo."});
    suite::Semaforo altro;
    EXPECT_EQ(altro.Acquisisci(1, 3, 0, 0, 512, 0, 0), 1);
}

TEST_F(ServiziLavori, OnTheOpenDeclarantAClosedReturnIsRefusedAndAnOpenOneAsked) {
    Avvia();
    ASSERT_TRUE(ApriDirettamente(kRossi));
    auto* d = f_->Dichiarazione;
    ASSERT_NE(d, nullptr);
    // the general record's closed mark comes first, with its own text and title
    auto g = d->RecordGenerale();
    ASSERT_NE(g, nullptr);
    const std::string prima = g->Field("D4DICHCOMPL").RawValue();
    g->Field("D4DICHCOMPL").SetValue("X");
    messaggi_->Pulisci();
    EseguiSulDichiarante();
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, "Impossibile effettuare l'importazione in quanto la dichiarazione risulta chiusa");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Importazione");
    g->Field("D4DICHCOMPL").SetValue(prima);
    // then the return's closed flag
    d->DichiarazioneChiusa(true);
    messaggi_->Pulisci();
    EseguiSulDichiarante();
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, "Impossibile effettuare l'importazione in quanto la dichiarazione risulta chiusa.");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione");
    d->DichiarazioneChiusa(false);
    EXPECT_TRUE(kelrd4ser02w32::Registro().Chiamate().empty());
    // open: No ends it, Yes runs the routine with the busy flag set
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbNo);
    EseguiSulDichiarante();
    EXPECT_TRUE(kelrd4ser02w32::Registro().Chiamate().empty());
    kelrd4ser02w32::Registro().Azzera();
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbYes);
    EseguiSulDichiarante();
    EXPECT_EQ(kelrd4ser02w32::Registro().Chiamate("WsbCreaRH").size(), 1u);
    ASSERT_EQ(messaggi_->Mostrati().size(), 2u);
    EXPECT_EQ(messaggi_->Mostrati()[1].testo, "Importazione eseguita.");
    EXPECT_FALSE(d->InElaborazione());
    // an adaptation check of 99 ends it silently
    suite::StatoServizi().adeguamentoW32 = lavori::NonAdeguato;
    kelrd4ser02w32::Registro().Azzera();
    messaggi_->Pulisci();
    EseguiSulDichiarante();
    EXPECT_TRUE(messaggi_->Testi().empty());
    EXPECT_TRUE(kelrd4ser02w32::Registro().Chiamate().empty());
}

// The second-advance list from its menu line: the checks before the wizard, the introduction
// page, the rebuild and the report function, then the message or the preview.
TEST_F(ServiziLavori, TheSecondAdvanceListRunsFromItsMenuLine) {
    Avvia();
    auto voce = f_->m_oMenuBar->MenuItems().Item("310");
    ASSERT_NE(voce, nullptr);
    EXPECT_EQ(voce->rClassName(), "KelRd4ser02Lib.cReportIIACC");
    int anteprime = 0;
    ASSERT_FALSE(suite::ClasseRegistrata("KelPreviewLib.cPreview"));
    suite::RegistraClasse("KelPreviewLib.cPreview", [&] { return std::make_shared<AnteprimaProva>(anteprime); });
    const std::string homePrima = suite::AmbienteLeggi("HOME").value_or(""),
                      patharc = suite::AmbienteLeggi("PATHARC").value_or("");
    suite::AmbienteImposta("HOME", (radice_ / "manca").string());
    struct Caso {
        int adeguamento, annoStudio;
        bool annulla, senzaPathArc;
        std::vector<std::string> messaggi;
        bool wizard;
    };
    const Caso casi[] = {
        {lavori::NonAdeguato, 2023, false, false, {}, false},
        {0, 0, false, false, {"E' necessario inserire l'anno contabile nella personalizzazione procedura."}, false},
        {0, 2023, true, false, {}, true},
        // nothing listed (the file cannot be made in a missing HOME folder)
        {0, 2023, false, false, {"Elaborazione completata, nessun elemento trovato."}, true},
        // a count without a file in the user path: neither preview nor message
        {0, 2023, false, true, {}, true},
    };
    for (size_t i = 0; i < std::size(casi); ++i) {
        const auto& c = casi[i];
        suite::StatoServizi().adeguamentoW32 = c.adeguamento;
        suite::StatoServizi().anniStudio["740"] = c.annoStudio;
        if (c.senzaPathArc) suite::AmbienteCancella("PATHARC");
        messaggi_->Pulisci();
        bool mostrato = false;
        std::string titolo, descrizione;
        wizard::FinestraWizard::AllaComparsa([&](wizard::FinestraWizard& w) {
            wizard::FinestraWizard::AllaComparsa({});
            mostrato = true;
            titolo = w.windowTitle().toStdString();
            if (i == 3) Fotografa(w, "lavori_reportiiacc_introduzione.png");
            if (c.annulla) {
                messaggi_->Accoda(suite::vbYes);
                w.Logica().Annulla();
            } else {
                w.Logica().Avanti();
            }
        });
        f_->m_oMenuBar->LanciaApplicazione(voce.get());
        wizard::FinestraWizard::AllaComparsa({});
        Attendi();
        suite::AmbienteImposta("PATHARC", patharc);
        EXPECT_EQ(mostrato, c.wizard) << i;
        if (c.wizard) {
            EXPECT_EQ(titolo, lavori::TitoloReportIIACC) << i;
        }
        auto testi = messaggi_->Testi();
        if (c.annulla && !testi.empty()) testi.erase(testi.begin());  // the wizard's own exit question
        EXPECT_EQ(testi, c.messaggi) << i;
        suite::Semaforo altro;
        EXPECT_EQ(altro.Acquisisci(1, 3, 0, 0, 512, 0, 0), 1) << i;
    }
    EXPECT_EQ(anteprime, 0);
    suite::RimuoviClasse("KelPreviewLib.cPreview");
    suite::AmbienteImposta("HOME", homePrima);
    suite::StatoServizi().anniStudio.erase("740");
}

// The carry-over of the collaborators' withholdings from its menu line on the open declarant:
// a question with No preselected, the tax code handed over on Yes, a closed return not refused.
TEST_F(ServiziLavori, TheWithholdingsCarryOverAsksAndHandsOverTheTaxCode) {
    Avvia();
    ASSERT_TRUE(ApriDirettamente(kRossi));
    auto voce = f_->m_oMenuBar->MenuItems().Item("303");
    ASSERT_NE(voce, nullptr);
    EXPECT_EQ(voce->rClassName(), "KelRd4ser02Lib.CGestRiportCif");
    kelrd4mul03::Registro().Azzera();
    f_->Dichiarazione->DichiarazioneChiusa(true);
    for (int risposta : {suite::vbNo, suite::vbYes}) {
        messaggi_->Pulisci();
        messaggi_->Accoda(risposta);
        f_->m_oMenuBar->LanciaApplicazione(voce.get());
        Attendi();
        ASSERT_EQ(messaggi_->Mostrati().size(), 1u) << risposta;
        const auto& m = messaggi_->Mostrati()[0];
        EXPECT_EQ(m.titolo, "Attenzione!!");
        EXPECT_EQ(m.pulsanti, suite::Pulsanti::SiNo);
        EXPECT_EQ(m.icona, suite::Icona::Nessuna);
        EXPECT_EQ(m.predefinito, 1);
        EXPECT_NE(m.testo.find("quadro RN.. L'importazione può essere ripetuta più volte"), std::string::npos);
    }
    f_->Dichiarazione->DichiarazioneChiusa(false);
    const auto c = kelrd4mul03::Registro().Chiamate("WRipresaCollaboratori");
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].buffer, std::vector<std::string>{kRossi});
    EXPECT_FALSE(lavori::ContestoLavoro::FinestraFiglia("KelRd4Ser02Lib.CGestRiportCif"));
    // without a return object the job stops at once
    lavori::CGestRiportCif job;
    job.Contenitore(nullptr);
    messaggi_->Pulisci();
    std::int16_t modo = 0;
    Variante param = Variante::Mancante();
    job.Show(modo, param);
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Errore: impostazioni oggetto Dichiarazione non valide."});
    EXPECT_EQ(kelrd4mul03::Registro().Chiamate().size(), 1u);
}

}  // namespace
