// The declarant-session entries that the launcher and the unload call, in the least form the
// launcher needs: asking for a declarant, opening and closing it through the return object, and
// the routines of the dispatcher, print and notes parts, which record their call until those
// parts are written.
#include <QStatusBar>

#include <filesystem>
#include <system_error>

#include "base/resolver.h"
#include "clmdi.h"
#include "frame.h"
#include "lanciatore.h"
#include "menu/menu.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"

bool SimulazioneHaAnagrafico(const std::string& cartella, std::int32_t procedura) {
    const std::string archivio = ArchivioAnagraficoSimulazione(procedura);
    if (archivio.empty() || cartella.empty()) return false;
    // The folder lies under the data root: the resolver gives the archive's place in it.
    auto p = suite::RisolviArchivio(cartella + archivio, suite::ModoNome::Semplice);
    std::error_code ec;
    return p && std::filesystem::is_regular_file(p->string() + ".db", ec);
}

bool frmMdiDravonWindows::fnRichiediDichiarante(bool bRichiesta) {
    auto aperto = [this] {
        return m_ClMdi && m_ClMdi->Dichiarazione() &&
               !m_ClMdi->Dichiarazione()->Dichiarante().CodiceFiscale().empty();
    };
    if (!bRichiesta || aperto()) return true;
    fnSelezionaDichiarante(false);
    return aperto();
}

bool frmMdiDravonWindows::fnSelezionaDichiarante(bool bSaltaControlli) {
    // The declarant dialog and selector come with the session; until then no declarant is
    // chosen, as when the user cancels.
    RegistroChiamate.push_back(std::string("fnSelezionaDichiarante ") + (bSaltaControlli ? "True" : "False"));
    return false;
}

void frmMdiDravonWindows::sbChiudiLock() { RegistroChiamate.push_back("sbChiudiLock"); }

bool frmMdiDravonWindows::fnApriLock(bool bApri) {
    RegistroChiamate.push_back(std::string("fnApriLock ") + (bApri ? "True" : "False"));
    return true;
}

bool frmMdiDravonWindows::ImpostaAzienda(const ::Dichiarante* oDichiarante) {
    ::Dichiarazione* dich = m_ClMdi ? m_ClMdi->Dichiarazione() : nullptr;
    if (!dich) return false;
    ::Dichiarante& corrente = dich->Dichiarante();
    if (!oDichiarante) {
        sbChiudiLock();
        corrente.CodiceAzienda(0);
        corrente.CodiceFiscale("");
        corrente.Tipo(1);
        dich->DichiarazioneChiusa(false);
        return true;
    }
    const long codice = oDichiarante->CodiceAzienda();
    const std::string cf = oDichiarante->CodiceFiscale();
    corrente.CodiceAzienda(codice);
    corrente.CodiceFiscale(cf);
    corrente.Tipo(1);
    if (m_ClMdi->Procedura == 4 || m_ClMdi->Procedura == 5 || m_ClMdi->Procedura == 6 ||
        m_ClMdi->Procedura == 8) {
        dich->Anno(oDichiarante->Anno());
        corrente.Anno(oDichiarante->Anno());
    }
    if (!cf.empty()) {
        bSaltaAggiornamentoFlag = true;
        long c = codice;
        if (!dich->ApriDichiarante(cf, c)) {
            suite::MostraMessaggio("Errore nell'apertura del dichiarante.", suite::Pulsanti::OK,
                                   suite::Icona::Critico, "Attenzione");
            fnApriLock(false);
            ImpostaAzienda(nullptr);
            return false;
        }
        dich->QuadroAttivo("");
    }
    return true;
}

void frmMdiDravonWindows::sbEseguiComando(const std::string& sKey) {
    RegistroChiamate.push_back("sbEseguiComando " + sKey);
}

void frmMdiDravonWindows::sbAggiornaFatturatoContabilita(bool bTutti) {
    RegistroChiamate.push_back(std::string("sbAggiornaFatturatoContabilita ") + (bTutti ? "True" : "False"));
}

bool frmMdiDravonWindows::fnStampaTrasparenza(long hWndChiamante) {
    RegistroChiamate.push_back("fnStampaTrasparenza " + std::to_string(hWndChiamante));
    return true;
}

bool frmMdiDravonWindows::fnStampaTrust(long hWndChiamante) {
    RegistroChiamate.push_back("fnStampaTrust " + std::to_string(hWndChiamante));
    return true;
}

void frmMdiDravonWindows::sbImpostaLivelloSimulazione(int nLivello) {
    RegistroChiamate.push_back("sbImpostaLivelloSimulazione " + std::to_string(nLivello));
}

void frmMdiDravonWindows::sbAggiornaIndicatoreNote(std::int32_t nProcedura, QStatusBar*,
                                                   const std::string&, int nPannello) {
    RegistroChiamate.push_back("sbAggiornaIndicatoreNote " + std::to_string(nProcedura) + " " +
                               std::to_string(nPannello));
}

void frmMdiDravonWindows::sbPrimoGruppoBarraLaterale() {
    MenuDelFrame(*this).sbPrimoGruppoBarraLaterale();
}
