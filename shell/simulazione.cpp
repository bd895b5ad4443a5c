// Simulation of the open return (the chooser's simulation actions, the level switch, the
// carry-over question of the land and buildings quadri) and the chooser's buttons, rapid links,
// group selection and popup.
#include <QString>

#include <cmath>
#include <string>

#include "adeguamento.h"
#include "base/env.h"
#include "base/resolver.h"
#include "base/release.h"
#include "clmdi.h"
#include "frame.h"
#include "generiche.h"
#include "impostazioni.h"
#include "procedure.h"
#include "programma.h"
#include "ret/dichiarazione.h"
#include "ripresasim.h"
#include "services/cancella_dich.h"
#include "ret/dichiarazione_chiusa.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"
#include "settings/utilita.h"
#include "ui/scelta.h"

namespace {

// Each call is one modal box with a single OK button, so the code after it resumes once the user
// has closed the box.
void Attenzione(const std::string& testo) {
    suite::MostraMessaggio(testo, suite::Pulsanti::OK, suite::Icona::Critico, "Attenzione!!");
}

// The land and buildings quadri of the open return's model ("760" by its procedure part
// "760USC"); empty for another model.
std::pair<std::string, std::string> QuadriTerreniFabbricati(::Dichiarazione& d) {
    // First is the land quadro, second the buildings one, and fnRipresaSezioneIMU relies on that
    // order. Models "740" and "750" have one fixed pair. Model "760" has two, so its key alone
    // does not settle the choice.
    const std::string m = d.Chiave();
    if (m == "740") return {"740_RA1", "740_RB1"};
    if (m == "750") return {"750_RA1", "750_RB1"};
    if (m == "760") {
        // A "760USC" part that is missing or not active gives the "760B_" pair. With it active the
        // result is "760_TER1" and "760_FAB1".
        auto* usc = d.Procedure("760USC");
        if (usc && usc->Attiva()) return {"760_TER1", "760_FAB1"};
        return {"760B_RA1", "760B_RB1"};
    }
    return {};
}

}  // namespace

// ---- the level switch and its questions -----------------------------------------------------

void frmMdiDravonWindows::sbImpostaLivelloSimulazione(int nLivello) {
    RegistroChiamate.push_back("sbImpostaLivelloSimulazione " + std::to_string(nLivello));
    // The block is skipped only for a change from 0 to 0. Going from 0 to 1, from 1 to 0 or from 1
    // to 1 again closes the declarant and renews the return object. A 0 to 0 call leaves the open
    // declarant alone and just rewrites SIM_PATH below.
    if (WfnGetLivelloSimulazione() != 0 || nLivello != 0) {
        // 1.1 The open declarant is closed.
        if (Dichiarazione && Dichiarazione->Dichiarante().CodiceAzienda() != 0) Dichiarazione->Chiudi();
        // 1.2 The frame lets go of the return object.
        ScollegaDichiarazione();
        // The member stays null while level and prefix change, and also afterwards when there is
        // no container. Callers must test it again after this method and must not keep a pointer
        // taken before.
        Dichiarazione = nullptr;
        // 1.3 and 1.4 The new level, and the settings' prefix back to the suite's own.
        WfnSetLivelloSimulazione(nLivello);
        Utilita::Istanza().ImpostaPrefisso("KEL");
        // 1.5 The container's return object, whose events reach the frame again.
        if (m_ClMdi) Dichiarazione = fnDichiarazioneDaContenitore(*m_ClMdi);
        CollegaDichiarazione();
        // 1.6 The program's own dictionary (the individual return's "740.dic").
        if (Dichiarazione) {
            // The dictionary name is set before Apri, which opens the return object. The declarant
            // is not reopened here: the caller does that, as riapri does in sq_AzioniSimulazione.
            Dichiarazione->NomeFile(ProgrammaCorrente().dizionario);
            Dichiarazione->Apri();
        }
    }
    // This runs on both paths. It reads the level back instead of using nLivello, so SIM_PATH
    // agrees with what WfnGetLivelloSimulazione reports.
    suite::AmbienteImposta("SIM_PATH", suite::TestoSimPath(WfnGetLivelloSimulazione()));
}

// Inside a simulation the answer comes from the CompilatoOriginale flag, at level 0 from the
// ordinary Compilato flag. With no return or an unknown key it is false.
bool frmMdiDravonWindows::fnQuadroCompilatoOriginale(const std::string& sQuadro) {
    auto* q = Dichiarazione ? Dichiarazione->TrovaQuadro(sQuadro) : nullptr;
    if (!q) return false;
    return WfnIsSimulazione() != 0 ? q->Stato().CompilatoOriginale() : q->Stato().Compilato();
}

// Returns true only when the user answers Yes. No question is asked, and the result is false, when
// there is no return, the model has no such pair or the quadri concerned are not compiled.
bool frmMdiDravonWindows::fnRipresaSezioneIMU(const std::string& sQuadro) {
    RegistroChiamate.push_back("fnRipresaSezioneIMU " + sQuadro);
    try {
        if (!Dichiarazione) return false;
        const auto [terreni, fabbricati] = QuadriTerreniFabbricati(*Dichiarazione);
        if (terreni.empty()) return false;
        bool compilati = false;
        // Without a key, one compiled quadro of the two is enough. With a key, only that quadro
        // counts and it must belong to the pair: on a "740" return "740_RB1" is checked, while
        // "750_RB1" leaves compilati false.
        if (sQuadro.empty())
            compilati = fnQuadroCompilatoOriginale(terreni) || fnQuadroCompilatoOriginale(fabbricati);
        else if (sQuadro == terreni || sQuadro == fabbricati)
            compilati = fnQuadroCompilatoOriginale(sQuadro);
        if (!compilati) return false;
        return suite::MostraMessaggio(
                   "Risultano compilati i quadri Terreni e Fabbricati nella procedura corrente, quindi verrà "
                   "effettuato il riporto in simulazione.\r\nRispondendo \"SI\" si effettuerà la ripresa dalla "
                   "sezione \"IMU\" altrimenti la ripresa sarà effettuata alla sezione \"REDDITI\".",
                   suite::Pulsanti::SiNo, suite::Icona::Domanda, "Attenzione!!") == suite::vbYes;
    } catch (...) {
        // with no answer the carry-over is taken from the returns' section
        return false;
    }
}

// ---- the chooser's simulation actions -------------------------------------------------------

void frmMdiDravonWindows::sq_AzioniSimulazione(int Tipo, int newSimulazione, bool& bCancel) {
    if (!Dichiarazione) return;
    // Tax code and company code are copied before anything else, because the level switch closes
    // the declarant and replaces the return object. Read after the switch, they would no longer be
    // those of the declarant to reopen.
    const std::string cf = Dichiarazione->Dichiarante().CodiceFiscale();
    const long codice = Dichiarazione->Dichiarante().CodiceAzienda();
    const std::int32_t procedura = m_ClMdi ? m_ClMdi->Procedura : 0;
    // Reopening the declarant at the level now current. A declarant that does not open there is
    // closed as the closing command does, so that no half-open declarant stays behind.
    auto riapri = [&] {
        // The call works on a copy, so codice keeps the value read at entry.
        long c = codice;
        // Dichiarazione is the member as it stands after the switch, possibly null. A null object
        // takes the same way out as a failed opening: message, then ChiudiDichiarante.
        if (Dichiarazione && Dichiarazione->ApriDichiarante(cf, c)) {
            sbRicaricaScelta();
            sbAggiornaCaption();
            return;
        }
        suite::MostraMessaggio("Errore nell'apertura del dichiarante.", suite::Pulsanti::OK,
                               suite::Icona::Esclamazione, "Attenzione");
        Variante mancante = Variante::Mancante();
        RunModule("", "ChiudiDichiarante", 0, mancante);
    };
    switch (Tipo) {
        case 0:
            // The flag is raised before the level switch, as in cases 1 and 2, so it is already
            // set when the declarant is closed and reopened.
            bSaltaAggiornamentoFlag = true;
            sbImpostaLivelloSimulazione(newSimulazione);
            riapri();
            break;
        case 1: {
            // The question has to come before the switch, while the declarant is open and its
            // compiled flags can be read. ADETEFA is written for either answer, so an "IMU" left
            // by an earlier run does not survive a No.
            suite::AmbienteImposta("ADETEFA", fnRipresaSezioneIMU("") ? "IMU" : "");
            bSaltaAggiornamentoFlag = true;
            // The structure is created while the old level is current and the return object still
            // gives its key. The level changes only if this succeeds.
            int r = WfnCreaStrutturaSimulazione(Dichiarazione->Chiave().c_str(), newSimulazione);
            if (r == 0) {
                sbImpostaLivelloSimulazione(newSimulazione);
                if (Dichiarazione) {
                    // InElaborazione stays on just for the creation and is switched off before r
                    // is looked at, so a failed creation does not leave it on. If the switch left
                    // no return object, r is still 0 and riapri reports the error.
                    Dichiarazione->InElaborazione(true);
                    r = Adeguamento().creaSimulazione(procedura, cf.c_str(), nullptr);
                    Dichiarazione->InElaborazione(false);
                }
                if (r == 0) {
                    riapri();
                    break;
                }
            }
            // Reached when either step gave a result other than 0. The declarant is brought back
            // at level 0, so a failed creation does not leave the user in the new level.
            Attenzione("Si è verificato un errore durante la creazione di simulazione.");
            sbImpostaLivelloSimulazione(0);
            riapri();
            break;
        }
        case 2:
            // The return proper is never deleted from here: only a simulation's data go.
            if (WfnGetLivelloSimulazione() == 0) break;
            bSaltaAggiornamentoFlag = true;
            // The deletion must come before the switch to level 0. With the two swapped it would
            // run at level 0, which is the case the test above keeps out.
            if (procedura == 4) WfnCancellaDich740(cf.c_str());
            if (procedura == 5) WfnCancellaDich750(cf.c_str());
            if (procedura == 6) WfnCancellaDich760(cf.c_str());
            sbImpostaLivelloSimulazione(0);
            riapri();
            break;
        case 3: {
            const std::string m = Dichiarazione->Chiave();
            bCancel = m == "740" || m == "750" || m == "760";
            break;
        }
        case 4: bCancel = true; break;
        // bCancel is the chooser's answer in cases 3, 4 and 5: 3 refuses for the three models it
        // names, 4 refuses outright, 5 refuses while a simulation is available.
        case 5: bCancel = bSimulazioneDisponibile; break;
        case 6: {
            if (Dichiarazione->Chiave() == "760") {
                auto* enc = Dichiarazione->Procedure("760ENC");
                // The dialog is withheld only when the "760ENC" part is active and its marker is
                // absent. A "760" return without that part goes straight on.
                if (enc && enc->Attiva() && !fnMarcatorePresente("\\RED6\\RD6BIS23")) {
                    Attenzione("Non è possibile effettuare la ripresa della procedura ENC.");
                    break;
                }
            }
            frmRipresaSIM dialogo(this);
            dialogo.exec();
            break;
        }
        default: break;
    }
}

// ---- the chooser's buttons, links, groups and popup ------------------------------------------

void frmMdiDravonWindows::sq_BTNClick(int Index, const std::string& flag, bool& Cancel) {
    const std::int32_t procedura = m_ClMdi ? m_ClMdi->Procedura : 0;
    if (Index == 0) {
        int r = 0;
        switch (procedura) {
            case 4:
            case 8: r = WfnAggiornaDichiarazioneChiusa740(flag.c_str()); break;
            case 5: r = WfnAggiornaDichiarazioneChiusa750(flag.c_str()); break;
            case 6: r = WfnAggiornaDichiarazioneChiusa760(flag.c_str()); break;
            case 9: r = WfnAggiornaDichiarazioneChiusa730(flag.c_str()); break;
            default: Cancel = true; break;
        }
        // Result 1 is the one value that cancels the click; other results let it go on. A
        // procedure not in the list cancels without any call.
        if (r == 1) Cancel = true;
    }
    if (Index == 1) {
        // Procedure 9 opens the web wizard in place of the delegation and returns at once, so the
        // states are not read again below.
        if (procedura == 9) {
            sbAvviaWizardWeb();
            Cancel = true;
            return;
        }
        sbApriDelegaIva();
    }
    const bool aperto = Dichiarazione && Dichiarazione->Dichiarante().CodiceAzienda() > 0;
    // sbInviaKillFocus stands before aperto in the test, so it is called even with no declarant
    // open. Its result -1 stops the action. Moving aperto to the front would skip that call.
    if (Index == 2 && sbInviaKillFocus() != -1 && aperto) sbImportaCatasto(0);
    if (Index == 3 && sbInviaKillFocus() != -1 && aperto) sbBeneficiISA(Variante(-1), 0);
    if (!Cancel && Dichiarazione) Dichiarazione->RileggiStati();
}

void frmMdiDravonWindows::sq_RapidLinkClick(const std::string& KeyProcedura) {
    if (KeyProcedura == "CONIUGE") sbApriConiuge();
}

void frmMdiDravonWindows::sq_SelezioneProcedura(const std::string&) {
    if (!m_ClMdi || !fnProceduraRedditi(m_ClMdi->Procedura)) return;
    // The choice falls back to the container's own procedure: the selected part becomes a single
    // space, and ProceduraAttiva, which TimerRun_Timer uses to launch modules, becomes equal to
    // Procedura.
    if (Dichiarazione) Dichiarazione->ProceduraSelezionata(" ");
    m_ClMdi->ProceduraAttiva = m_ClMdi->Procedura;
}

void frmMdiDravonWindows::m_MenuSQ_PopUpClick(int IndexMenu, const std::string&, const std::string& szTag) {
    // The tag is a word and a number parted by a bar. "CATASTO|3" gives "CATASTO" and 3.0, and
    // sbImportaCatasto receives 3. A tag without a bar is taken whole as the word, and its number
    // is 0, as is text that is not a number.
    const auto bar = szTag.find('|');
    const std::string primo = szTag.substr(0, bar);
    const std::string secondo = bar == std::string::npos ? std::string() : szTag.substr(bar + 1);
    const double valore = QString::fromStdString(secondo).trimmed().toDouble();
    if (primo == "ISA") sbBeneficiISA(Variante(valore), static_cast<std::int16_t>(IndexMenu));
    if (primo == "CATASTO") sbImportaCatasto(static_cast<std::int32_t>(std::lround(valore)));
}


