/*
 * Hands the wizard's choice to the suite's routine that lists declarants by their RR15 amount.
 * Show takes the semaphore, sets the user folder and loads the descriptor, in that order, and the
 * first refusal skips the wizard. Elabora makes the hand-over, with the job's descriptor set made
 * current before and after it. The releases at the end of Show also run after a cancel or an
 * error.
 */
#include "services/jobs/crd4rr4report.h"

#include "base/errore.h"
#include "services/wizard/credwizard.h"

namespace lavori {

void cRd4RR4report::Show(std::int16_t&, Variante&) { Show(std::string()); }

bool cRd4RR4report::fnCaricaDescrittore() {
    // Errors are not caught here; they end in Show's catch-all, with the same silent outcome as a
    // refusal.
    if (!PassoAdeguamento()) return false;
    return PassoDescrittore(DescrittoreRR4);
}

void cRd4RR4report::Show(const std::string& szParam) {
    PuntatoreSalvato puntatore;
    try {
        PassoContesto();
        if (PassoSemaforo() && fnImpostaPercorsoUtente() && fnCaricaDescrittore()) {
            m_oRedWizard = std::make_unique<wizard::cRedWizard>();
            auto& w = *m_oRedWizard;
            w.OnActivate.Collega([this](std::int32_t) { AttivaDescrittore(); });
            w.Parametri(Variante(szParam));
            w.Style(0);
            w.IconStyle(2);
            w.Desc2Enabled(false);
            w.Caption("Controllo RR4");
            w.SetStep(7, true, "", "Controllo rigo RR15",
                      "Il seguente lavoro genera una lista dei dichiaranti che presentano nel rigo RR15 colonna 13 "
                      "\"Contributo da detrarre\" un valore diverso da euro 900,00.");
            w.SetStep(4, false, "", "", "");
            w.ArchivioMSelect("740MDST");
            w.AbilitaDataStampa(0);
            w.Show();
            if (!w.Cancel()) {
                AttivaDescrittore();
                Elabora();
                AttivaDescrittore();
            }
        }
    } catch (...) {
        // an error anywhere ends the run without a message; the release below still runs
    }
    // The context is tested because PassoContesto itself may have thrown before creating it.
    if (contesto_) contesto_->Chiudi();
    contesto_.reset();
    semaforo_.reset();
    m_oRedWizard.reset();
    puntatore.Ripristina();
}

int cRd4RR4report::Elabora() {
    try {
        ConsegnaSelezione(m_oRedWizard->Selections(), m_oRedWizard->ArchivioMSelect(), DescrittoreRR4,
                          "Controllo rigo RR15");
        return 1;
    } catch (const Errore& e) {
        // A non-negative number gets a leading blank: 53 gives " 53", while -5 stays "-5".
        const std::string titolo = (e.Numero() >= 0 ? " " : "") + std::to_string(e.Numero());
        suite::MostraMessaggio(e.Descrizione(), suite::Pulsanti::OK, suite::Icona::Critico, titolo);
        return 0;
    }
}

}  // namespace lavori
