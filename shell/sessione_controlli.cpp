// The checks of the archives: once at the frame's first activation (with the warning on income
// archives already copied to the next year's product), and before each declarant choice; the
// entry patches, the base-module rebuild under the exclusive semaphore and the adaptation modules.
#include <QApplication>
#include <QCursor>

#include <filesystem>
#include <string>

#include "adeguamento.h"
#include "base/release.h"
#include "base/resolver.h"
#include "clmdi.h"
#include "frame.h"
#include "generiche.h"
#include "impostazioni.h"
#include "menu/menu.h"
#include "procedure.h"
#include "ret/dichiarazione.h"
#include "services/accessi.h"
#include "services/messaggi.h"
#include "services/semaforo.h"
#include "services/servizisuite.h"

namespace {

// ---- the copied-archive markers of each procedure -----------------------------------------------
struct MarcatoriCopia {
    std::int32_t procedura;
    const char* cartella;   // "\DIZ4"
    const char* sigla;      // "RD4"
    const char* dizionario; // "\740.INF"
};
// Procedure 8 has no row here, although kAdeguamenti gives it one, so the copy question never
// comes up for it.
const MarcatoriCopia kMarcatori[] = {
    {.procedura = 4, .cartella = "\\DIZ4", .sigla = "RD4", .dizionario = "\\740.INF"},
    {.procedura = 5, .cartella = "\\RED5", .sigla = "RD5", .dizionario = "\\750.INF"},
    {.procedura = 6, .cartella = "\\RED6", .sigla = "RD6", .dizionario = "\\760.INF"},
    {.procedura = 9, .cartella = "\\RED3", .sigla = "RD3", .dizionario = "\\730.INF"},
};


// True when the user must be asked about the copied archives.
bool CopiaDaSegnalare(std::int32_t procedura) {
    // For procedure 4 the markers are "\DIZ4\ARC" + year + "\740.INF", which settles the matter at
    // once with no question, then "\DIZ4\RD4SPI" + year, which must be there together with
    // SPICOPIA, and "\DIZ4\RD4OK" + year, which must not. Two different years are in play:
    // SPICOPIA sits under the tax year, the others carry the declaration year.
    for (const auto& m : kMarcatori) {
        if (m.procedura != procedura) continue;
        const std::string anno = rilascio::SiglaAnnoDich;
        const std::string c = m.cartella;
        if (fnMarcatorePresente(c + "\\ARC" + anno + m.dizionario)) return false;
        return fnMarcatorePresente(std::string("\\REDDITI\\DDRR") + rilascio::SiglaAnnoImposta + "\\SPICOPIA") &&
               fnMarcatorePresente(c + "\\" + m.sigla + "SPI" + anno) &&
               !fnMarcatorePresente(c + "\\" + m.sigla + "OK" + anno);
    }
    return false;
}

// The year is appended right after "20", so the sentence reads correctly only while SiglaAnnoDich
// holds two digits.
std::string TestoCopia() {
    const std::string anno = rilascio::SiglaAnnoDich;
    return "E’ stata effettuata la copia degli archivi redditi, pertanto nuovi inserimenti e/o modifiche da "
           "effettuare in archivio devono essere effettuati nei programmi di Copia, in quanto i dati riportati a "
           "nuovo nei prodotti del 20" +
           anno + " saranno letti proprio dagli archivi Copia Redditi.\r\n\r\nSi vuole proseguire?";
}

constexpr const char* kArchiviDisallineati =
    "Nella procedura corrente risultano gli archivi disallineati, contattare l'assistenza telefonica.";

// Whatever comes back other than vbYes counts as a refusal.
bool Domanda(const std::string& testo) {
    return suite::MostraMessaggio(testo, suite::Pulsanti::SiNo, suite::Icona::Domanda, sTitoloApplicazione, 1) ==
           suite::vbYes;
}

// ---- the adaptation modules ---------------------------------------------------------------------
struct ModuloAdeguamento {
    std::int32_t procedura;
    const char* progid;
    // sbAvviaAdeguamentoProcedura hands over all four slots, so a shorter list is padded with ""
    // and not left with null pointers.
    const char* parametri[4];
    long identificativo;
};
// The lookup compares the procedure exactly and stops at the first match: 4 and 8 run the same
// module but each needs its own row.
const ModuloAdeguamento kAdeguamenti[] = {
    {.procedura = 4, .progid = "KelRd4AdegLib.cRd4adeg", .parametri = {"QOV", "NO_PRIV", "CONTENITORE", ""}, .identificativo = 316709},
    {.procedura = 8, .progid = "KelRd4AdegLib.cRd4adeg", .parametri = {"QOV", "NO_PRIV", "CONTENITORE", ""}, .identificativo = 316709},
    {.procedura = 5, .progid = "KelRd5AdegLib.cRd5adeg", .parametri = {"NO_PRIV", "CONTENITORE", "", ""}, .identificativo = 318709},
    {.procedura = 6, .progid = "KelRd6AdegLib.cRd6adeg", .parametri = {"NO_PRIV", "CONTENITORE", "", ""}, .identificativo = 319709},
    {.procedura = 9, .progid = "KelRd3AdegLib.cRd3adeg", .parametri = {"NO_PRIV", "CONTENITORE", "", ""}, .identificativo = 320709},
};

// Restores the logging switch and the default mouse pointer on every way out of a check sequence.
class FineControlli {
public:
    explicit FineControlli(frmMdiDravonWindows& f) : f_(f) {}
    // Runs on early returns and on exceptions alike. Logging is switched on whatever its state was
    // before. Qt keeps override cursors on a stack and one restore removes just one of them, hence
    // the loop until none is left.
    ~FineControlli() {
        if (f_.oGestAccessi) f_.oGestAccessi->Registrazione(true);
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    }
    // A copy would run the destructor a second time and switch logging back on while the checks
    // are still going.
    FineControlli(const FineControlli&) = delete;
    FineControlli& operator=(const FineControlli&) = delete;

private:
    frmMdiDravonWindows& f_;
};

}  // namespace

// ---- first activation ---------------------------------------------------------------------------

void frmMdiDravonWindows::MDIForm_Activate() {
    if (bPrimaAttivazione && !scaricato_) {
        // Cleared before the checks: their message boxes can make the frame lose and regain
        // activation, and a second pass through here must not start the sequence again.
        bPrimaAttivazione = false;
        // True comes back only in copy mode with misaligned archives. An adaptation that was
        // declined or did not succeed gives false, so the frame stays open.
        const bool disallineati = fnVerificaAdeguamentiArchivi();
        // 3. Copy mode on misaligned archives ends the program.
        if (disallineati && bSiCopia) {
            close();
            return;
        }
        if (!disallineati && !bSiCopia && m_ClMdi && CopiaDaSegnalare(m_ClMdi->Procedura)) {
            if (suite::MostraMessaggio(TestoCopia(), suite::Pulsanti::SiNo, suite::Icona::Esclamazione,
                                       "Attenzione!!", 1) != suite::vbYes) {
                // A refusal closes the frame and leaves before the layout pass below, which
                // otherwise runs at every activation and not just the first.
                close();
                return;
            }
        }
    }
    try {
        MDIForm_Resize();
    } catch (...) {
        // the layout pass reports nothing
    }
}

// The steps go from the base module to the procedure's archives and then to patches and studies;
// one that is declined or still pending afterwards ends the sequence, so a later step never runs
// on archives an earlier one left behind. The result does not tell success from such an early end:
// both are false.
bool frmMdiDravonWindows::fnVerificaAdeguamentiArchivi() {
    if (oGestAccessi) oGestAccessi->Registrazione(false);
    FineControlli fine(*this);
    // 2. The base module.
    if (ControllaAdeguamentoBaseW32(0) == 1) {
        if (bSiCopia) {
            suite::MostraMessaggio(kArchiviDisallineati, suite::Pulsanti::OK, suite::Icona::Critico, sTitoloApplicazione);
            return true;
        }
        if (!Domanda("E' necessario eseguire un adeguamento modulo base.\r\nSi vuole procedere?")) return false;
        sbRicostruisciModuloBase();
        // The rebuild returns no result, so the same check is asked again to learn whether it
        // worked.
        if (ControllaAdeguamentoBaseW32(0) == 1) return false;
    }
    // 3. The procedure's archives.
    if (WfnControllaAdeguamento_SQ_740() != 0) {
        if (bSiCopia) {
            suite::MostraMessaggio(kArchiviDisallineati, suite::Pulsanti::OK, suite::Icona::Critico, sTitoloApplicazione);
            return true;
        }
        if (!Domanda("E' necessario eseguire un adeguamento di procedura.\r\nSi vuole procedere?")) return false;
        sbAvviaAdeguamentoProcedura();
        if (WfnControllaAdeguamento_SQ_740() != 0) return false;
    }
    // 4. Outside copy mode: the entry patches, the studies archives, the debt and credit table.
    if (!bSiCopia) {
        if (!fnEseguiPatchIngresso()) return false;
        // Procedure 9 skips the studies archives and the debt and credit table.
        if (!m_ClMdi || m_ClMdi->Procedura != 9) {
            if (WfnControllaAdeguamento_SQ_740_STUDI() != 0) {
                // Started without asking the user, unlike the two adaptations above.
                sbAvviaAdeguamentoStudi();
                if (WfnControllaAdeguamento_SQ_740_STUDI() != 0) return false;
            }
            fnTabellaDebCreNonAggiornata("");
        }
    }
    // Reached only when no step above has returned early.
    if (bMenuDesk && m_frmDeskMenu) m_frmDeskMenu->ShowAlert();
    return false;
}

// fnSelezionaDichiarante gives up the choice when this returns false. Unlike the checks at first
// activation, a pending base module is only reported here, not rebuilt. The skip flag returns
// before logging is touched.
bool frmMdiDravonWindows::fnControlliPrimaSelezione(bool bSaltaControlli) {
    if (bSaltaControlli) return true;
    if (oGestAccessi) oGestAccessi->Registrazione(false);
    bool esito = false;
    if (ControllaAdeguamentoBaseW32(0) == 1) {
        suite::MostraMessaggio("Eseguire l'adeguamento di Modulo Base dai lavori di servizio.", suite::Pulsanti::OK,
                               suite::Icona::Esclamazione, "Attenzione");
    } else if (ControllaAdeguamentoU740() != 0) {
        // 4. The suite's own check has spoken.
    } else {
        // The call gets a writable area and its size; only its return code is used here, the text
        // read is dropped.
        std::string buffer(2048, ' ');
        const std::string applicazione = fnApplicazioneAttiva();
        if (RedLeggiStudioW32(applicazione.c_str(), buffer.data(), 0, buffer.size()) != 0) {
            // 5. The office record cannot be read: refused without a message of the frame.
        } else if (bSiCopia) {
            // Copy mode accepts the choice without running the entry patches or checking the
            // table.
            esito = true;
        } else if (fnEseguiPatchIngresso()) {
            fnTabellaDebCreNonAggiornata("");
            esito = true;
        }
    }
    if (oGestAccessi) oGestAccessi->Registrazione(true);
    return esito;
}

bool frmMdiDravonWindows::fnEseguiPatchIngresso() {
    ::Dichiarazione* dich = m_ClMdi ? m_ClMdi->Dichiarazione() : nullptr;
    // Set for the whole run of the patches; both the rethrow and the normal end below clear it
    // again.
    if (dich) dich->InElaborazione(true);
    // 2. The declarant's hold goes before the patches, which take their own.
    m_oSemaforo = std::make_unique<suite::Semaforo>();
    m_oSemaforo->Rilascia();
    // 3. An error of the patch call is a failed patch: the user is told and the choice refused,
    // as when the library counts one.
    int fallite = 0;
    const std::int32_t procedura = m_ClMdi ? m_ClMdi->Procedura : 0;
    // The turnover rebuild shares the try block: if it throws, the patches are not run and the
    // outcome is one failed patch.
    try {
        // The individual return first rebuilds the accounting turnover file.
        if (procedura == 4 || procedura == 8) sbAggiornaFatturatoContabilita(true);
        fallite = Adeguamento().patchIngresso(procedura);
    } catch (...) {
        // For procedure 9 the error goes on to the caller, so the hold and the processing flag are
        // released by hand first; the lines after the catch will not run.
        if (procedura == 9) {
            m_oSemaforo.reset();
            if (dich) dich->InElaborazione(false);
            throw;
        }
        fallite = 1;
    }
    // From here the frame holds no semaphore, until fnApriLock obtains a new one for the chosen
    // declarant.
    m_oSemaforo.reset();
    if (fallite > 0)
        suite::MostraMessaggio("Si sono verificati degli errori nella fase di aggiornamento o l'aggiornamento è in "
                               "esecuzione su un altro terminale.\r\nE' necessario riavviare la procedura.",
                               suite::Pulsanti::OK, suite::Icona::Critico, "Attenzione!!");
    if (dich) dich->InElaborazione(false);
    return fallite == 0;
}

// If the exclusive hold is not obtained, nothing is rebuilt and no message appears;
// fnVerificaAdeguamentiArchivi notices because its repeated check still answers 1.
void frmMdiDravonWindows::sbRicostruisciModuloBase() {
    // 1. Taking the exclusive hold replaces whatever the frame held.
    m_oSemaforo = std::make_unique<suite::Semaforo>();
    if (m_oSemaforo->Acquisisci(1, suite::SemaforoEsclusivo, 0, 0, 512, 0, 0) > 0) {
        const bool ricostruito = WfnRicostruzioneModuloBase() == 0;
        suite::MostraMessaggio(ricostruito ? "Adeguamento effettuato con successo."
                                           : "Non è stata effettuata nessuna ricostruzione.",
                               suite::Pulsanti::OK, suite::Icona::Informazione, "Adeguamento Modulo Base");
    }
    m_oSemaforo.reset();
}

void frmMdiDravonWindows::sbAvviaAdeguamentoProcedura() {
    // Without m_ClMdi the procedure is 0, which matches no row, so the loop body never reaches the
    // m_ClMdi access in the RunModule call.
    const std::int32_t procedura = m_ClMdi ? m_ClMdi->Procedura : 0;
    for (const auto& a : kAdeguamenti) {
        if (a.procedura != procedura) continue;
        Variante param = Variante::Testi({a.parametri[0], a.parametri[1], a.parametri[2], a.parametri[3]});
        RunModule(fnNomeProcedura(m_ClMdi->ProceduraAttiva), a.progid, 1, param, Variante(a.identificativo));
        return;
    }
}

// The caller learns the outcome by repeating the studies check, which is why an error can be
// swallowed here.
void frmMdiDravonWindows::sbAvviaAdeguamentoStudi() {
    try {
        if (!m_ClMdi) return;
        const std::int32_t procedura = m_ClMdi->Procedura;
        // Procedure 9 does not get this far, since the caller leaves it out; USC therefore serves
        // procedure 6 and whatever else is not 4, 8 or 5.
        const char* modello = procedura == 4 || procedura == 8 ? "QOV" : procedura == 5 ? "USP" : "USC";
        // The module's name carries the last two digits of the year after the studies year: 2023
        // gives 2024, then "24", and the module is KelRedIsa24Lib.cUniStudiAdeg.
        std::string anno = std::to_string(fnAnnoStudio(m_ClMdi->Dichiarazione()) + 1);
        if (anno.size() > 2) anno = anno.substr(anno.size() - 2);
        Variante param = Variante::Testi({"NO_PRIV", modello, "CONTENITORE", ""});
        RunModule(fnNomeProcedura(m_ClMdi->ProceduraAttiva), "KelRedIsa" + anno + "Lib.cUniStudiAdeg", 1, param,
                  Variante(0));
    } catch (...) {
        // the studies adaptation ends silently
    }
}
