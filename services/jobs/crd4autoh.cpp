/*
 * Fills in the sections of a family business's collaborators, either for the open declarant or for
 * a set chosen in the wizard. Show picks the run, and however that run ends, by refusal, cancel or
 * error, control comes back to Show, which clears the busy flag and releases what the job holds.
 * Both runs set the user folder and then load the descriptor before the suite's routines are
 * called. The many-declarant run also takes the semaphore, passes the wizard's choice on in
 * Elabora and words its closing message from the record that the walk leaves behind.
 */
#include "services/jobs/crd4autoh.h"

#include "base/errore.h"
#include "outside/KelRd4ser02W32/kelrd4ser02w32.h"
#include "services/wizard/credwizard.h"

namespace lavori {

namespace {

constexpr const char* CampoChiusa = "D4DICHCOMPL";
constexpr const char* TitoloImportazione = "Importazione";
constexpr const char* MessaggioChiusa = "Impossibile effettuare l'importazione in quanto la dichiarazione risulta chiusa";
constexpr const char* CaptionMulti = "Creazione automatica quadro RH, quadro RU e sezione ZFU del quadro RS";
constexpr const char* TitoloEsito = "Attenzione!!";

}  // namespace

void cRd4autoh::Show(std::int16_t&, Variante& Param) { Show(std::string(ParametroMulti(Param) ? "1" : "0")); }

void cRd4autoh::Show(const std::string& szParam) {
    PuntatoreSalvato puntatore;
    try {
        if (szParam == "1")
            ShowMulti();
        else
            ShowUnDichiarante();
    } catch (...) {
        // an error anywhere ends the run without a message; the release below still runs
    }
    // Needed for the error path: an exception thrown during the work jumps over the
    // Occupata(false) that follows it in either run.
    Occupata(false);
    Rilascia(puntatore, true);
}

void cRd4autoh::ShowUnDichiarante() {
    PassoContesto();
    if (!dichiarazione_) return;
    // The closed mark is tested before the folder and the descriptor are prepared. Without a
    // general record this test is passed over, and DichiarazioneChiusa below still decides.
    if (auto g = dichiarazione_->RecordGenerale(); g && g->Field(CampoChiusa).Testo() == "X") {
        suite::MostraMessaggio(MessaggioChiusa, suite::Pulsanti::OK, suite::Icona::Esclamazione, TitoloImportazione);
        return;
    }
    if (!fnImpostaPercorsoUtente()) return;
    if (dichiarazione_->DichiarazioneChiusa()) {
        fnMostraMessaggio(std::string(MessaggioChiusa) + ".", suite::Pulsanti::OK, suite::Icona::Esclamazione,
                          "Attenzione");
        return;
    }
    if (!fnCaricaDescrittore()) return;
    const std::string domanda =
        "Il presente lavoro, partendo dalla lettura del quadro CIF relativo ai collaboratori \r\n"
        "dell'impresa familiare, effettua la compilazione automatica del quadro RH, della sezione VI-A del "
        "quadro RU e della sezione ZFU del singolo collaboratore.\r\nSi desidera proseguire?";
    // Any answer other than Yes ends the run before the busy flag is set and before WsbCreaRH is
    // called.
    if (suite::MostraMessaggio(domanda, suite::Pulsanti::SiNo, suite::Icona::Domanda, TitoloImportazione) !=
        suite::vbYes)
        return;
    Occupata(true);
    kelrd4ser02w32::WsbCreaRH();
    Occupata(false);
    suite::MostraMessaggio("Importazione eseguita.", suite::Pulsanti::OK, suite::Icona::Informazione,
                           TitoloImportazione);
}

void cRd4autoh::ShowMulti() {
    PassoContesto();
    if (!PassoSemaforo()) return;
    if (!fnImpostaPercorsoUtente()) return;
    if (!fnCaricaDescrittore()) return;
    m_oRedWizard = std::make_unique<wizard::cRedWizard>();
    ImpostaWizard();
    // The handler uses the job through this, which holds because the job owns the wizard. The same
    // call is repeated before and after the hand-over, so the outside libraries find this job's
    // set current whatever was made current in between.
    m_oRedWizard->OnActivate.Collega([this](std::int32_t) { AttivaDescrittore(); });
    m_oRedWizard->Show();
    if (m_oRedWizard->Cancel()) return;
    AttivaDescrittore();
    Occupata(true);
    Elabora();
    Occupata(false);
    AttivaDescrittore();
}

void cRd4autoh::ImpostaWizard() {
    auto& w = *m_oRedWizard;
    w.Parametri(Variante("1"));
    w.Style(2);
    w.IconStyle(2);
    w.Desc2Enabled(true);
    w.Caption(CaptionMulti);
    w.SetStep(7, true, "", "Creazione automatica quadro RH, quadro RU e quadro RS",
              std::string("Il presente lavoro, partendo dalla lettura del quadro CIF ") +
                  "relativo ai collaboratori dell'impresa familiare, effettua " +
                  "la compilazione automatica del quadro RH, della sezione VI-A del quadro RU " +
                  "e della sezione ZFU del quadro RS del singolo collaboratore.");
    w.SetStep(2, true, "", "Selezione limiti", "Selezionare i limiti di elaborazione");
    w.ArchivioMSelect("740MDST");
    w.AbilitaDataStampa(0);
}

bool cRd4autoh::fnCaricaDescrittore() {
    try {
        // The adaptation check comes first, so no descriptor is loaded when it refuses. A refusal
        // and a thrown error both reach the caller as False.
        if (!PassoAdeguamento()) return false;
        return PassoDescrittore(DescrittoreRd4autoh);
    } catch (...) {
        // a descriptor that cannot be loaded answers False, and the job ends there
        return false;
    }
}

namespace {

// The closing words of the many-declarant run. The success text only when the walk worked on
// every chosen declarant: a stopped run, a declarant whose work failed or a register that did not
// open say how many were done instead (the walk's window lists each one).
void EsitoMulti() {
    using kelrd4ser02w32::StatoDichiarante;
    // Describes the latest walk, so it has meaning here only after ConsegnaSelezione has returned.
    const auto& p = kelrd4ser02w32::UltimoPercorso();
    // The aperto test keeps a register that did not open from being reported as an empty
    // selection.
    if (p.aperto && p.Totale() == 0) {
        suite::MostraMessaggio("Nessun dichiarante compreso nella selezione.", suite::Pulsanti::OK,
                               suite::Icona::Informazione, TitoloEsito);
        return;
    }
    if (p.Completo()) {
        suite::MostraMessaggio("Creazione automatica RH,RU e RS effettuata con successo.", suite::Pulsanti::OK,
                               suite::Icona::Informazione, TitoloEsito);
        return;
    }
    // Declarants with nothing to do count as done. With 3 Elaborato, 1 SenzaLavoro and a total of
    // 5, the message reads "4 su 5".
    const int fatti = p.Conta(StatoDichiarante::Elaborato) + p.Conta(StatoDichiarante::SenzaLavoro);
    suite::MostraMessaggio("Creazione automatica RH,RU e RS non completata: dichiaranti elaborati " +
                               std::to_string(fatti) + " su " + std::to_string(p.Totale()) + ".",
                           suite::Pulsanti::OK, suite::Icona::Esclamazione, TitoloEsito);
}

}  // namespace

// Needs m_oRedWizard to be set, as ShowMulti does. Only an Errore is shown and turned into 0; any
// other exception passes through to Show, which ends the run silently.
int cRd4autoh::Elabora() {
    try {
        ConsegnaSelezione(m_oRedWizard->Selections(), m_oRedWizard->ArchivioMSelect(), DescrittoreRd4autoh,
                          CaptionMulti);
        EsitoMulti();
        return 1;
    } catch (const Errore& e) {
        suite::MostraMessaggio(e.Descrizione(), suite::Pulsanti::OK, suite::Icona::Critico, std::to_string(e.Numero()));
        return 0;
    }
}

}  // namespace lavori
