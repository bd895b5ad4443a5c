// The checks of the quadro's activity data before the host saves the quadro.
#include "base/release.h"
#include "isa/window/modstudi.h"
#include "isa_controls/tabelle.h"
#include "isa_controls/ucstatoisa.h"

namespace kelelecont23ctl {

namespace {

std::string Rifila(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.substr(i);
}

// The value of a field of a record that may lack it: "" then.
std::string Testo(const std::shared_ptr<Record>& r, const std::string& campo) {
    if (campo.empty() || !ModStudi::fnEsisteCampo(r.get(), campo)) return {};
    return r->Field(campo).Testo();
}

// A frontispiece box the checks can ask about: named for the model and present in the return's
// general record. A frontispiece without it has nothing the user could tick, so a check on it
// would block every save with a finding no one can clear.
bool Casella(const std::shared_ptr<Record>& r, const std::string& campo) {
    return !campo.empty() && r && ModStudi::fnEsisteCampo(r.get(), campo);
}

}  // namespace

bool ucStatoISA::ControlliF10(bool* IsSave, suite::RegistroMessaggi* ExternalKelLog) {
    if (!m_Enabled || !m_bInizializzato) return true;
    suite::RegistroMessaggi proprio;
    // Without the host's log the findings still need a place: the box keeps them to itself.
    suite::RegistroMessaggi* log = ExternalKelLog ? ExternalKelLog : &proprio;
    log->TitoloGruppo("ISA - Dati attività");
    const std::int16_t causa = CauseEsclusione();
    const auto generale = RecordGenerale();
    // 1. ceased during the tax year without cause 2
    if (!m_CampoDataCessazione.empty() && causa == 0) {
        const std::string data = Testo(generale, m_CampoDataCessazione);
        const int anno = data.size() >= 4 ? std::atoi(data.substr(0, 4).c_str()) : 0;
        const int atteso = ModStudi::fnInSimulazione() ? rilascio::AnnoDichiarazione : rilascio::AnnoImposta;
        if (anno == atteso)
            log->AddMessaggio(1,
                              "L'attività risulta cessata nel corso del periodo d'imposta, in tale condizione "
                              "bisognerebbe indicare la causa di esclusione '2'.",
                              "CAUSEESCLUSIONE");
    }
    // 2. the frontispiece's ISA box
    if (Casella(generale, m_CampoCasellaISA) && mSchedaIsa && Testo(generale, m_CampoCasellaISA).empty() &&
        !fnCausaEscludeScheda(causa))
        log->AddMessaggio(1,
                          "Sulla base delle Cause di esclusione indicate, la casella 'ISA' presente nel frontespizio "
                          "deve essere compilata.",
                          "CAUSEESCLUSIONE");
    // 3. causes 8 and 9 need the EU authorisation
    if ((causa == 8 || causa == 9) && !m_CampoAutorizzazioneUE.empty() &&
        fnLeggiCampoQuadroImpresa(m_CampoAutorizzazioneUE).Testo() != "X")
        log->AddMessaggio(1,
                          "Le cause di esclusione '8' e '9' non possono essere indicate in quanto le stesse sono "
                          "subordinate al positivo perfezionamento del procedimento di autorizzazione della Commissione "
                          "Europea di cui all'art.108 del Trattato sul funzionamento dell'Unione Europea.",
                          "CAUSEESCLUSIONE");
    // 4. cause 10 needs the social-enterprise box
    if (causa == 10 && (m_Procedura == 5 || m_Procedura == 6 || m_Procedura == 7) && Casella(generale, m_CampoImpresaSociale) &&
        Testo(generale, m_CampoImpresaSociale) != "X")
        log->AddMessaggio(1,
                          "Nel Frontespizio non risulta selezionata la casella 'Impresa sociale' pertanto non è "
                          "possibile indicare la causa di esclusione '10'.",
                          "CAUSEESCLUSIONE");
    // 5. the activity code
    if (!m_CampoCalcoloManuale.empty() && Rifila(codiceAttivita()).empty())
        log->AddMessaggio(fnLeggiCampoQuadroImpresa(m_CampoCalcoloManuale).Testo() == "S" ? 1 : 2,
                          "Non è stato compilato il campo codice attività.", "STUCODATT");
    // 6. the sheet's income type against the quadro
    if (causa != 6 && mSchedaIsa && mSchedaIsa->TipoReddito() != (fnQuadroRE(m_QuadroImpresa) ? 2 : 1))
        log->AddMessaggio(1, "Il codice attività selezionato non è compatibile con il quadro corrente.", "STUCODATT");
    // 7. the registry's activity code
    if (!codiceAttivita().empty()) {
        const std::string registro = Testo(RecordAnagrafico(), "AUCODAT07");
        if (!registro.empty() && registro != codiceAttivita())
            log->AddMessaggio(1,
                              "Il codice attività indicato nell'anagrafica unica: (" + registro +
                                  ") diverge dal codice attività indicato nel campo Codice Attività. Controllare i "
                                  "dati immessi.",
                              "STUCODATT");
    }
    // 8.-9. the cause of a linked sheet
    if (mSchedaIsa && LocalRec && !LocalRec->Field("CAUSEESCLUSIONE").IsEmpty()) {
        if (fnListaCauseEsclusione("CAUSEESCLUSIONE", m_QuadroImpresa, *LocalRec, false)) {
            if (fnCausaEscludeScheda(causa))
                log->AddMessaggio(3,
                                  "Si ricorda che in presenza della causa di esclusione " + std::to_string(causa) +
                                      " non è prevista la compilazione della scheda ISA.",
                                  "CAUSEESCLUSIONE");
        } else {
            log->AddMessaggio(2, "Codice Causa di Esclusione non ammesso.", "CAUSEESCLUSIONE");
        }
    }
    if (mSchedaIsa) mSchedaIsa->ControlliF10(IsSave, log);
    return log->Conteggio() == 0;
}

}  // namespace kelelecont23ctl
