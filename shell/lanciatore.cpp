// The module launcher: RunModule, the one door through which the shell is asked to do something
// by name, and the small routines its built-in commands use.
#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "avvio.h"
#include "base/cp1252.h"
#include "clmdi.h"
#include "com/errori_com.h"
#include "com/registro.h"
#include "frame.h"
#include "impostazioni.h"
#include "lanciatore.h"
#include "menu/menu.h"
#include "ret/dichiarazione.h"
#include "ui/scelta.h"
#include "services/accessi.h"
#include "services/messaggi.h"
#include "settings/utilita.h"
#include "statusbar.h"
#include "ui/pannello.h"

namespace {

std::string Minuscolo(std::string_view s) {
    std::string r(s);
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return r;
}

bool Contiene(const std::string& testo, std::string_view parte) {
    return testo.find(Minuscolo(parte)) != std::string::npos;
}

// The keys the launcher hands to the command dispatcher unchanged.
constexpr std::array<const char*, 22> ChiaviDispatcher = {
    "Calcolatrice", "Legenda", "Helpfull", "Help", "Note", "F24Print", "F24Import", "F24PrintC",
    "F24ImportC", "F24Del", "F24List", "Riepilogo", "Trasparenza", "Telematico", "VarUnica",
    "MoveNext", "MoveFirst", "MoveLast", "MovePrev", "HelpSceltaQuadri", "Help_index", "Tabella"};

// Restarts the sweep timer and turns the logging switch on again on every way out of a launch
// (the common end), exceptions included: a launch that fails must not leave the sweep stopped or
// the use log silenced.
class FineComune {
public:
    explicit FineComune(frmMdiDravonWindows& f) : f_(f) {
        if (f_.tmClassKiller) f_.tmClassKiller->stop();
    }
    ~FineComune() {
        if (f_.oGestAccessi) f_.oGestAccessi->Registrazione(true);
        if (f_.tmClassKiller) f_.tmClassKiller->start();
    }
    FineComune(const FineComune&) = delete;
    FineComune& operator=(const FineComune&) = delete;

private:
    frmMdiDravonWindows& f_;
};

}  // namespace

bool EComandoInterno(std::string_view nome) {
    static const std::array<const char*, 11> altri = {
        "CNT740", "ViewBar", "LANCIAQUADRO", "StampaTrasparenza", "StampaTrust", "SceltaQuadri",
        "SbloccaDichiarante", "CambiaDichiarante", "ChiudiDichiarante",
        "ChiudiDichiaranteIncondizionato", "SaveNote"};
    for (const char* c : altri)
        if (nome == c) return true;
    return EChiaveDispatcher(nome);
}

bool EChiaveDispatcher(std::string_view nome) {
    for (const char* c : ChiaviDispatcher)
        if (nome == c) return true;
    return false;
}

bool EModuloIMU(std::string_view sClassName) {
    const std::string c = Minuscolo(sClassName);
    return (Contiene(c, "kelrd3imu") && Contiene(c, "lib.crd3imu")) ||
           (Contiene(c, "kelrd4imu") && Contiene(c, "lib.crd4imu")) ||
           (Contiene(c, "KelRd5imu") && Contiene(c, "lib.crd5imu")) ||
           (Contiene(c, "KelRd6imu") && Contiene(c, "lib.cRd6imu")) || c == "kelredsticilib.credstabr";
}

long ValoreIniziale(std::string_view testo) {
    std::size_t i = 0;
    while (i < testo.size() && (testo[i] == ' ' || testo[i] == '\t')) ++i;
    bool negativo = false;
    if (i < testo.size() && (testo[i] == '-' || testo[i] == '+')) negativo = testo[i++] == '-';
    long n = 0;
    for (; i < testo.size() && std::isdigit(static_cast<unsigned char>(testo[i])); ++i) {
        if (n > 214748364L) break;  // stays a 32-bit number
        n = n * 10 + (testo[i] - '0');
    }
    return negativo ? -n : n;
}

std::string fnCodiceProceduraPrivacy() {
    auto* f = frmMdiDravonWindows::Istanza();
    if (!f || !f->m_ClMdi) return "";
    return CodiceProceduraPrivacy(f->m_ClMdi->Procedura);
}

std::string CodiceProceduraPrivacy(std::int32_t procedura) {
    switch (procedura) {
        case 4: return "QOV";
        case 5: return "USP";
        case 6: return "USC";
        case 8: return "QOVR";
        case 9: return "M730";
        default: return "";
    }
}

std::string ArchivioAnagraficoSimulazione(std::int32_t procedura) {
    switch (procedura) {
        case 4: case 8: return "/usr/diz4/anag4";
        case 5: return "/usr/red5/anag5";
        case 6: return "/usr/red6/anag6";
        default: return "";
    }
}

bool frmMdiDravonWindows::fnContieneRedSim(const Variante& Param) {
    try {
        if (!Param.EArray()) return false;
        for (const auto& e : Param.Elementi()) {
            std::string t = e.Testo();
            std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            if (t == "RED_SIM") return true;
        }
    } catch (const std::exception&) {
        // a parameter that is not a list of texts asks for no simulation
    }
    return false;
}

bool frmMdiDravonWindows::RunModule(const std::string& sKeyProcedure, const std::string& sClassName,
                                    std::int16_t Mode, Variante& Param,
                                    const Variante& IdentificativoPrivacy) {
    ::Dichiarazione* dich = m_ClMdi ? m_ClMdi->Dichiarazione() : nullptr;
    const std::int32_t procedura = m_ClMdi ? m_ClMdi->Procedura : 0;
    auto apertoCF = [&] { return dich && !dich->Dichiarante().CodiceFiscale().empty(); };

    // The accounting turnover file.
    if (sClassName == "CNT740") {
        sbAggiornaFatturatoContabilita(false);
        return false;
    }

    // A launch on the simulations needs at least one.
    if (fnContieneRedSim(Param)) {
        const std::string elenco = fnElencoSimulazioni(false);
        if (elenco.empty()) {
            suite::MostraMessaggio("Nessuna simulazione trovata.", suite::Pulsanti::OK,
                                   suite::Icona::Esclamazione, "Attenzione!!");
            return false;
        }
        if (elenco.find('|') == std::string::npos && !SimulazioneHaAnagrafico(elenco, procedura)) {
            suite::MostraMessaggio("Nessuna simulazione trovata nel modulo corrente.", suite::Pulsanti::OK,
                                   suite::Icona::Esclamazione, "Attenzione!!");
            return false;
        }
    }

    // The notes module needs a declarant while other modules are at work.
    if (sClassName == "KelRedNoteLib.credgnote" && !apertoCF() && fnEsistonoModuliAttivi()) return false;

    // The municipal property-tax modules get six parameters.
    if (EModuloIMU(sClassName)) {
        Param.Ridimensiona(6);
        Param[3] = Variante(false);
        Param[4] = Variante(true);
    }

    // The vehicle-tax module works without the side menu.
    if (Minuscolo(sClassName) == "kelredveicilib.credveici") sbMostraMenuLaterale(false);

    // From here every way out runs the common end.
    FineComune fine(*this);

    // The access check of the item.
    const bool conIdentificativo = !IdentificativoPrivacy.EMancante();
    if (conIdentificativo) {
        // No access manager, no access: an item that carries an identifier is never let through
        // unchecked.
        if (!oGestAccessi) return false;
        if (!oGestAccessi->ControllaAccesso("LF", fnCodiceProceduraPrivacy(), IdentificativoPrivacy.Testo(),
                                            true, true))
            return false;
    }

    // Built-in commands.
    if (EComandoInterno(sClassName)) return EseguiComandoInterno(sKeyProcedure, sClassName, Param);

    // A plug-in module.
    if (Utilita::Istanza().DomandaAvvio(0, true)) return false;

    std::shared_ptr<ModuloCaricato> modulo;
    try {
        modulo = CollezioneModuliCreata().Trova(sClassName);
    } catch (const std::exception&) {
        // a class not found in the collection is created anew below
    }

    bool mostra = false;
    bool nuovo = false;
    try {
        if (!modulo) {
            nuovo = true;
            auto m = std::make_shared<ModuloCaricato>();
            m->icGest = suite::CreaOggettoCome<IMainGest>(sClassName);
            nuovo = false;
            if (conIdentificativo && oGestAccessi) {
                const std::string id = IdentificativoPrivacy.Testo();
                m->IdentificativoModulo = id;
                oGestAccessi->Registrazione(true);
                if (Param.EArray()) {
                    for (const auto& e : Param.Elementi()) {
                        if (e.ETesto() && e.Testo() == "NO_PRIV") {
                            oGestAccessi->Registrazione(false);
                            break;
                        }
                    }
                }
                const long numero = oGestAccessi->NumeroVoce("LF", fnCodiceProceduraPrivacy(), id);
                const long codice = m_ClMdi ? m_ClMdi->CodiceAzienda() : 0;
                oGestAccessi->RegistraUso(id, 1, numero, codice > 0 ? codice : -1);
            }
            m->classname = sClassName;
            CollezioneModuliCreata().Add(m, sClassName);
            modulo = m;
        } else if (Param.EArray() && Param.Conta() >= 1 && Param[0].ETesto() && Param[0].Testo() == "UnLoad") {
            return ScaricaModulo(modulo);
        }

        // The module gets the container again at every launch.
        modulo->icGest->Contenitore(m_ClMdi);
        if (dich) dich->PreparaAvvio();
        const std::int32_t hwnd = modulo->HwndModulo();
        if (hwnd > 0) {
            DaiFuocoA(hwnd);
            return true;
        }
        if (bCambiaAnnoQuadro)
            mostra = apertoCF();
        else
            mostra = fnRichiediDichiarante(modulo->icGest->RequireSelection());
    } catch (const Errore& e) {
        if (nuovo && e.Numero() == com_errori::CreazioneImpossibile) {
            if (fnDebugAttivo())
                suite::MostraMessaggio("Gestione Non Supportata - " + sClassName, suite::Pulsanti::OK,
                                       suite::Icona::Critico, sTitoloApplicazione);
            else
                suite::MostraMessaggio("Programma non abilitato!", suite::Pulsanti::OK,
                                       suite::Icona::Informazione, "Attenzione!!");
        } else {
            suite::MostraMessaggio(e.Testo(), suite::Pulsanti::OK, suite::Icona::Esclamazione,
                                   "Errore Apertura Tabella");
        }
        return false;
    }

    if (mostra) {
        if (OutLookBar) OutLookBar->setFocus();
        std::int16_t modo = Mode;
        modulo->icGest->Show(modo, Param);
    }

    // After the show (or the decision not to show).
    if (dich && dich->Dichiarante().CodiceAzienda() == 0) {
        const std::int32_t h = modulo->HwndModulo();
        if (h > 0) {
            if (QWidget* w = suite::ui::WidgetDaHandle(h)) {
                if (QWidget* p = w->parentWidget()) p->setWindowFlag(Qt::WindowMinimizeButtonHint, false);
            }
        }
    }
    if (Mode == 1 && dich && dich->Dichiarante().CodiceAzienda() != 0) dich->RileggiStati();
    return true;
}

bool frmMdiDravonWindows::EseguiComandoInterno(const std::string& sKeyProcedure,
                                               const std::string& sClassName, Variante& Param) {
    ::Dichiarazione* dich = m_ClMdi ? m_ClMdi->Dichiarazione() : nullptr;
    auto apertoCF = [&] { return dich && !dich->Dichiarante().CodiceFiscale().empty(); };

    if (sClassName == "ViewBar") return true;
    if (sClassName == "LANCIAQUADRO") {
        if (sq) sq->LanciaQuadro(Param.EArray() ? (Param.Conta() ? Param[0].Testo() : "") : Param.Testo());
        return true;
    }
    if (EChiaveDispatcher(sClassName)) {
        sbEseguiComando(sClassName);
        return true;
    }
    if (sClassName == "StampaTrasparenza" || sClassName == "StampaTrust") {
        long h = 0;
        if (Param.EArray() && Param.Conta() > 0) h = ValoreIniziale(Param[0].Testo());
        if (sClassName == "StampaTrasparenza")
            fnStampaTrasparenza(h);
        else
            fnStampaTrust(h);
        return true;
    }
    if (sClassName == "SceltaQuadri") {
        if (!apertoCF()) {
            if (fnSelezionaDichiarante(false)) sbAggiornaSceltaQuadri();
        } else if (SceltaQuadriDavanti()) {
            // The chooser of the open declarant is already the window in front: showing it again
            // would change nothing, so the user is offered another declarant.
            const std::string domanda = "I quadri del dichiarante " + DichiaranteAperto() +
                                        " sono già elencati.\r\nSi desidera scegliere un altro dichiarante?";
            if (suite::MostraMessaggio(domanda, suite::Pulsanti::SiNo, suite::Icona::Domanda, "Scelta Quadri", 1) ==
                suite::vbYes) {
                Variante nessuno = Variante::Mancante();
                return RunModule(sKeyProcedure, "CambiaDichiarante", 0, nessuno);
            }
        } else if (!isNewFabbricati()) {
            sbAggiornaSceltaQuadri();
        }
        return true;
    }
    if (sClassName == "SbloccaDichiarante") {
        sbChiudiLock();
        return true;
    }
    if (sClassName == "CambiaDichiarante") {
        if (!fnChiudiDichiaranteCorrente()) return false;
        const bool scelto = fnSelezionaDichiarante(true);
        if (scelto) {
            sbAggiornaSceltaQuadri();
        } else {
            Variante mancante = Variante::Mancante();
            RunModule(sKeyProcedure, "ChiudiDichiarante", 0, mancante);
        }
        return scelto;
    }
    if (sClassName == "ChiudiDichiarante") {
        if (!fnChiudiDichiaranteCorrente()) return false;
        sbCodaChiusura();
        return true;
    }
    if (sClassName == "ChiudiDichiaranteIncondizionato") {
        sbChiudiLock();
        if (dich) dich->Chiudi();
        sbImpostaLivelloSimulazione(0);
        sbCodaChiusura();
        return true;
    }
    if (sClassName == "SaveNote") {
        sbAggiornaIndicatoreNote(m_ClMdi ? m_ClMdi->ProceduraAttiva : 0, StatusBar,
                                 m_ClMdi ? m_ClMdi->AnagProcedura() : std::string(), 4);
        if (dich && dich->QuadroAttivo().empty()) sbAggiornaSceltaQuadri();
        return true;
    }
    return false;
}

bool frmMdiDravonWindows::ScaricaModulo(const std::shared_ptr<ModuloCaricato>& modulo) {
    // Dropping the holder drops the module itself; a module whose window is still open would lose
    // its window and the user's unsaved input with it. It is asked to exit first, as at the end of
    // the program, and keeps its holder when it stays active.
    try {
        if (modulo->icGest && modulo->icGest->IsActive()) {
            modulo->icGest->Execute("Exit");
            if (modulo->icGest->IsActive()) return false;
        }
    } catch (const std::exception&) {
        // a module that cannot be told to exit stays, and its holder with it
        return false;
    }
    try {
        CollezioneModuliCreata().Remove(modulo->classname);
    } catch (const std::exception&) {
        // a holder that cannot be removed is gone already: the module itself has exited
    }
    return true;
}

void frmMdiDravonWindows::DaiFuocoA(std::int32_t hwnd) {
    QWidget* w = suite::ui::WidgetDaHandle(hwnd);
    if (!w) return;
    QWidget* p = w->parentWidget() ? w->parentWidget() : w;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(p); sub && sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
    p->activateWindow();
    p->setFocus();
}

void frmMdiDravonWindows::sbCodaChiusura() {
    // The side bar goes back to its first group; the semaphore hold and the declarant go.
    if (!bMenuDesk) sbPrimoGruppoBarraLaterale();
    fnApriLock("", false);
    ImpostaAzienda(nullptr);
    // Panels 4 and 5 hidden, panel 1 emptied.
    if (m_ClStatusBar) {
        try {
            m_ClStatusBar->Pannello(4)->setVisible(false);
            m_ClStatusBar->Pannello(5)->setVisible(false);
            m_ClStatusBar->StatusPanel("", 1);
        } catch (const Errore&) {
            // a status bar without those panels has nothing to hide
        }
    }
    if (bMenuDesk && sq && sq->Visibile()) sq->Nascondi();
    sbMostraMenuLaterale(true);
    if (m_ClToolbar) {
        if (QAction* a = m_ClToolbar->Pulsante("AttivaNuovoMenu")) a->setEnabled(true);
    }
}

bool frmMdiDravonWindows::fnChiudiDichiaranteCorrente() {
    std::string elenco;
    try {
        for (const auto& m : CollezioneModuliCreata().Elenco()) {
            if (m->icGest && m->icGest->RequireSelection() && m->HwndModulo() > 0)
                elenco += m->TitoloModulo() + "\r\n";
        }
    } catch (const std::exception&) {
        // a list that cannot be walked names no module to close
    }
    if (!elenco.empty()) {
        suite::MostraMessaggio("Risultano attive le seguenti finestre relative al dichiarante corrente: \r\n\r\n" +
                                   elenco + "\r\nE' necessario chiuderle prima di eseguire l'operazione richiesta.",
                               suite::Pulsanti::OK, suite::Icona::Esclamazione, "Attenzione!!");
        return false;
    }
    sbChiudiLock();
    if (m_ClMdi && m_ClMdi->Dichiarazione()) m_ClMdi->Dichiarazione()->Chiudi();
    sbImpostaLivelloSimulazione(0);
    return true;
}

bool frmMdiDravonWindows::isNewFabbricati() {
    if (!MdiClient1) return false;
    QMdiSubWindow* sub = MdiClient1->activeSubWindow();
    if (!sub) return false;
    QWidget* form = sub->widget() ? sub->widget() : sub;
    if (!form->isEnabled() || !form->isVisible()) return false;
    const QString nome = form->objectName();
    return nome == QLatin1String("frmGrid") || nome == QLatin1String("frmFabGrid");
}

bool frmMdiDravonWindows::SceltaQuadriDavanti() const {
    if (!sq || !sq->isVisible() || !MdiClient1) return false;
    QMdiSubWindow* attiva = MdiClient1->activeSubWindow();
    return attiva && attiva->widget() == sq;
}

std::string frmMdiDravonWindows::DichiaranteAperto() const {
    ::Dichiarazione* d = m_ClMdi ? m_ClMdi->Dichiarazione() : nullptr;
    if (!d) return {};
    std::string testo = "[" + std::to_string(d->Dichiarante().CodiceAzienda()) + "] " + d->Dichiarante().CodiceFiscale();
    if (auto g = d->RecordGenerale()) {
        std::string nome;
        for (const char* campo : {"D4COGNOME", "D5RAGSOC", "D6RAGSOC", "D4NOME", "D5NOME", "D6NOME"})
            if (auto* f = g->Fields().Trova(campo)) {
                std::string v = suite::Cp1252ToUtf8(f->Testo());
                while (!v.empty() && v.back() == ' ') v.pop_back();
                if (!v.empty()) nome += (nome.empty() ? "" : " ") + v;
            }
        if (!nome.empty()) testo += " - " + nome;
    }
    return testo;
}

void frmMdiDravonWindows::sbAggiornaSceltaQuadri() {
    sbMostraMenuLaterale(false);
    if (sq) sq->Mostra();
    sbAggiornaPulsantiNavigazione();
}

void frmMdiDravonWindows::sbMostraLanciatore() {
    if (QWidget* w = suite::ui::WidgetDaHandle(hWndLanciatore)) {
        w->move(0, 0);
        w->raise();
    }
}

void frmMdiDravonWindows::sbSegnaEsito(bool& bEsito) { bEsito = true; }
