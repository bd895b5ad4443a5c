#pragma once
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "com/modulo.h"
#include "com/stdtoolbar.h"
#include "com/variante.h"

class QMdiArea;
class QFrame;
class QTimer;
class QToolBar;
class QStatusBar;
class QLabel;
class QCloseEvent;
class QResizeEvent;

class ClMdi;
class ClMenu;
class ClToolbar;
class ClStatusBar;
class Dichiarazione;
class Dichiarante;
class frmDeskMenu;
class AggancioMessaggi;
namespace suite {
class GestoreAccessi;
}
namespace suite {
class Semaforo;
}
namespace suite::ui {
class SceltaQuadri;  // the quadro chooser (suite/ui/scelta.h)
class SelettoreDichiarante;
class PopUpMenu;
class OspiteQuadriMdi;
class OspiteFormMotore;
class HelpHtml;
}
class frmAzienda;
class frmEstinto;

// The program's only top-level window: the MDI frame. It owns what the rest of the program
// shares: the container `ClMdi` (with the return object), the access manager, the menu engine,
// the toolbar and status-bar wrappers and the collection of loaded modules `m_Modules`.
//
// Window handles: where the original passed a window handle (the settings value `hwnd`, the
// `#HWND` launch parameter, the module holders' `HwndModulo`) this system passes the integer
// window id of suite::ui::HandleDi (suite/ui/pannello.h): a number that stands for the widget as
// long as it lives, 0 for none. hWnd() is the frame's.
//
// Twips: sizes and positions that the settings store in twips (placement, side-bar width) are
// converted at 15 twips per pixel (TwipsPerPixel).
//
// Where the members are defined:
//   shell/frame*.cpp        initialisation, load, layout, placement, close query, unload, bars,
//                           message hook
//   shell/menu/frame_menu_qov.cpp  the menu-subsystem members (sbInizializzaMenu ...), each a
//                           call of the frame's MenuFrame (shell/menu/menu_frame.h)
//   shell/lanciatore*.cpp   RunModule and the small routines of the launcher (fnContieneRedSim,
//                           fnChiudiDichiaranteCorrente, isNewFabbricati, sbAggiornaSceltaQuadri,
//                           sbMostraLanciatore, sbSegnaEsito), the command dispatcher entry
//                           and the routines of later parts that still record their call
//                           (RegistroChiamate)
//   shell/comandi*.cpp      the command dispatcher sbEseguiComando, the toolbar click, the
//                           print launchers, help and instructions
//   shell/sessione*.cpp     the declarant session: choosing, locking, opening, closing and
//                           navigating the declarant, the checks at entry and the first
//                           activation, the return object's and the chooser's events, the launch
//                           guard, the loading and unloading of quadri, the debt and credit table
//   shell/generiche.cpp     sbAggiornaIndicatoreNote (with the display helpers of generiche.h)
//   shell/spazzino*.cpp     fnClassKiller, tmClassKiller_Timer, AsyncRunModule, TimerRun_Timer
//
// The container: m_ClMdi is created by the load (step 3) as std::make_shared<ClMdi>(*this) (shell/
// clmdi.h); the constructor creates the toolbar definition (ClToolbar(frame)), the status-bar
// wrapper (ClStatusBar(frame)) and the return object, in this order. The frame reads
// `Procedura`, `ProceduraAttiva`, `ClToolbar()`, `ClStatusBar()`, `GestAccessi(...)` and
// `Dichiarazione()` of it.
class frmMdiDravonWindows : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int TwipsPerPixel = 15;

    explicit frmMdiDravonWindows(QWidget* parent = nullptr);
    ~frmMdiDravonWindows() override;

    // The one frame of the process (nullptr before it is created and after it is gone).
    static frmMdiDravonWindows* Istanza();

    // The frame's window id (suite::ui::HandleDi).
    long hWnd();

    // ---- initialisation, load, unload -------------------------------------------------------
    // Main's show: runs the load when it has not run, then shows the frame maximised (unless the
    // load unloaded it).
    void Mostra();
    void MDIForm_Initialize();
    // Runs the load once; the show of Main calls it before the frame is first shown.
    void MDIForm_Load();
    void MDIForm_Resize();
    // The stored placement as the frame's normal geometry; at the first start (no size stored)
    // PrimaGeometria.
    void sbRipristinaPosizione();
    // The frame's geometry when no placement is stored yet, in the screen's free area `libero`:
    // wide enough for the whole toolbar with its logo (and not narrower than 1024 pixels), 768
    // pixels high, both within that area, centred in it.
    QRect PrimaGeometria(const QRect& libero) const;
    // The close query of the MDI client: cancel True keeps the frame open.
    void MdiClient1_QueryUnload(bool& Cancel);
    bool fnModuliInManutenzione(CollezioneModuli& moduli);
    void MDIForm_Unload();
    // True once the load has run (completely or up to a failing step).
    bool Caricato() const { return caricato_; }
    // True once the unload has run.
    bool Scaricato() const { return scaricato_; }

    // ---- bars and message hook --------------------------------------------------------------
    void sbInizializzaBarre();
    void sbInizializzaToolbarStandard();
    void sbMostraBarraStato();
    void Hook_BeforeMessage(long hwnd, long uMsg, long wParam, long lParam, long& retValue,
                            bool& Cancel);
    bool ByLink() const { return false; }

    // ---- menu subsystem (shell/menu/frame_menu_qov.cpp) ---------------------------------------
    void sbInizializzaMenu();
    void sbMostraMenuLaterale(bool bMostra);
    void sbEsci();
    void sbVisualizzaBarraStato();
    void sbVisualizzaMenu();
    bool fnModuliAttiviPresenti();
    void RefreshToolbar(const std::shared_ptr<StdToolBar>& oToolBar);

    // ---- module launcher (shell/lanciatore*.cpp) --------------------------------------------
    bool RunModule(const std::string& sKeyProcedure, const std::string& sClassName,
                   std::int16_t Mode, Variante& Param,
                   const Variante& IdentificativoPrivacy = Variante::Mancante());
    bool fnContieneRedSim(const Variante& Param);
    bool fnChiudiDichiaranteCorrente();
    bool isNewFabbricati();
    // True when the quadro chooser is shown and is the window in front.
    bool SceltaQuadriDavanti() const;
    // The open declarant as the user reads it: "[code] tax code - name".
    std::string DichiaranteAperto() const;
    void sbAggiornaSceltaQuadri();
    void sbMostraLanciatore();
    void sbSegnaEsito(bool& bEsito);
    // The command dispatcher (shell/comandi.cpp); the menus, the toolbar and the launcher hand
    // it their keys.
    void sbEseguiComando(const std::string& sKey);
    // Declarant session entries the launcher and the unload call (shell/sessione*.cpp).
    bool fnSelezionaDichiarante(bool bSaltaControlli);
    bool fnRichiediDichiarante(bool bRichiesta);
    void sbChiudiLock();
    bool fnApriLock(const std::string& sAnagrafica, bool bApri);
    // nullptr closes the open declarant (the original's Nothing).
    bool ImpostaAzienda(const ::Dichiarante* oDichiarante);

    // ---- module sweep and deferred launch (shell/spazzino*.cpp) -----------------------------
    bool fnClassKiller(bool bUscita);
    void tmClassKiller_Timer();
    void AsyncRunModule(const std::string& sClassName, std::int16_t Mode, Variante& Param,
                        const Variante& IdentificativoPrivacy = Variante::Mancante());
    void TimerRun_Timer();

    // ---- state shared with the other parts of the shell -------------------------------------
    bool bSiCopia = false;
    // Created on first use (CollezioneModuliCreata); dropped by the unload.
    std::shared_ptr<CollezioneModuli> m_Modules;
    CollezioneModuli& CollezioneModuliCreata();
    bool bPrimaAttivazione = false;
    bool bSimulazioneDisponibile = false;
    bool bMenuDesk = false;
    bool bLancioQuadroInCorso = false;
    bool bCambiaAnnoQuadro = false;
    bool bSaltaAggiornamentoFlag = false;
    std::string sPathProgramma;

    std::shared_ptr<ClMdi> m_ClMdi;
    // The frame's own reference to the return object (owned by m_ClMdi). The member hides the
    // class name inside the frame: write the type as ::Dichiarazione there.
    ::Dichiarazione* Dichiarazione = nullptr;
    std::shared_ptr<suite::GestoreAccessi> oGestAccessi;
    std::shared_ptr<ClMenu> m_oMenuBar;
    // The procedure's menu engines, indexed by procedure number 1 to 21 (entry 0 unused).
    std::array<std::shared_ptr<ClMenu>, 22> aMenuProcedura{};
    std::shared_ptr<StdToolBar> m_oStdToolBar;
    // The frame's references to the container's wrappers (bars set-up).
    std::shared_ptr<::ClToolbar> m_ClToolbar;
    std::shared_ptr<::ClStatusBar> m_ClStatusBar;
    // The desk menu while it exists.
    QPointer<frmDeskMenu> m_frmDeskMenu;
    // The message hook, outside debug mode only.
    std::unique_ptr<AggancioMessaggi> Hook;

    // Timers: the module sweep (armed at load, 30000 ms) and the one-shot deferred launch (1 ms).
    QTimer* tmClassKiller = nullptr;
    QTimer* TimerRun = nullptr;
    // The stored deferred launch.
    std::string sClasseDifferita;
    std::int16_t nModoDifferito = 0;
    Variante vParamDifferiti;
    Variante vIdentificativoDifferito = Variante::Mancante();

    // ---- controls ---------------------------------------------------------------------------
    QToolBar* CoolBar1 = nullptr;  // the tool band: Toolbar1's buttons
    QToolBar* BandaLogo = nullptr;  // the tool band's right end: the logo, shown with CoolBar1
    QLabel* picLogo = nullptr;
    QFrame* pctOutLookBar = nullptr;
    QWidget* OutLookBar = nullptr;  // the side bar inside pctOutLookBar
    QMdiArea* MdiClient1 = nullptr;
    QStatusBar* StatusBar = nullptr;

    // The help object's binding: the frame's help file (the help object proper binds to it).
    std::string sFileGuida;

    // The load step under way or last done (1-24); where a failing load stopped.
    int UltimoPassoCaricamento() const { return ultimoPasso_; }

    // ---- added by the module launcher (shell/lanciatore*.cpp) --------------------------------
    // The quadro chooser (set by the load; the launcher's "LANCIAQUADRO", "SceltaQuadri" and the
    // closing commands use it when it is there).
    QPointer<suite::ui::SceltaQuadri> sq;
    // The built-in commands of RunModule; False for a name that is none of them.
    bool EseguiComandoInterno(const std::string& sKeyProcedure, const std::string& sClassName,
                              Variante& Param);
    // "UnLoad" of a held module.
    bool ScaricaModulo(const std::shared_ptr<ModuloCaricato>& modulo);
    // Gives the focus to the parent window of a module's window (by window id).
    void DaiFuocoA(std::int32_t hwnd);
    // The closing tail of "ChiudiDichiarante" and "ChiudiDichiaranteIncondizionato".
    void sbCodaChiusura();
    void sbPrimoGruppoBarraLaterale();
    // The laser-print launchers of "StampaTrasparenza" and "StampaTrust" (shell/comandi.cpp):
    // the print outcome, False when nothing was printed.
    bool fnStampaTrasparenza(long hWndChiamante);
    bool fnStampaTrust(long hWndChiamante);
    // The accounting turnover file "/usr/diz4/cntiva" (fatturato.cpp); bUnaVolta: not once the
    // adaptation's entry patches have left their marker.
    void sbAggiornaFatturatoContabilita(bool bUnaVolta);
    // Switches the suite, the return object and SIM_PATH to the level (simulazione.cpp); records
    // its call in RegistroChiamate.
    void sbImpostaLivelloSimulazione(int nLivello);
    // Shows the status-bar panel nPannello (of `barra`) when the declarant of the record has
    // notes in the procedure's notes archive, hides it otherwise (shell/generiche.cpp).
    void sbAggiornaIndicatoreNote(std::int32_t nProcedura, QStatusBar* barra,
                                  const std::string& sAnagrafica, int nPannello);
    std::vector<std::string> RegistroChiamate;
    // ---- end of the module launcher's block -------------------------------------------------

    // ---- the declarant session (shell/sessione*.cpp) -----------------------------------------
    // Choosing, locking, opening and closing the declarant (sessione.cpp). The record lock is
    // the dialog's (bSelezioneInterna) or the selector's; the workstation semaphore hold of the
    // open declarant, and briefly the exclusive hold of the base-module rebuild, is m_oSemaforo.
    bool bSelezioneInterna = false;
    std::unique_ptr<frmAzienda> m_frmAzienda;
    std::unique_ptr<suite::ui::SelettoreDichiarante> m_oSelettore;
    std::unique_ptr<suite::Semaforo> m_oSemaforo;
    void sbAggiornaCaption();
    bool fnControllaAltroQuadroAttivo(const std::string& sProgId);
    // The checks at entry and before each choice (sessione_controlli.cpp); the first activation.
    void MDIForm_Activate();
    bool fnVerificaAdeguamentiArchivi();
    bool fnControlliPrimaSelezione(bool bSaltaControlli);
    bool fnEseguiPatchIngresso();
    void sbRicostruisciModuloBase();
    void sbAvviaAdeguamentoProcedura();
    void sbAvviaAdeguamentoStudi();
    // "MoveNext", "MovePrev", "MoveFirst", "MoveLast" (sessione_navigazione.cpp). Refused, with
    // the windows named, while a window of the open declarant (a quadro, a module that needs the
    // declarant) is open.
    void sbNavigaDichiarante(const std::string& sComando);
    // While the chooser is the window in front of an open declarant, the toolbar's first,
    // previous, next and last step through the procedure's declarants; the buttons follow.
    bool fnNavigazioneDaBarra() const;
    void sbAggiornaPulsantiNavigazione();
    // The windows of the open declarant now open, one title a line ("" when none).
    std::string fnFinestreDelDichiarante() const;
    // The return object's events and the chooser's set-up (sessione_eventi.cpp).
    void Dichiarazione_AggiornamentoDichiarante();
    void Dichiarazione_AggiornamentoFlagDichiarazione();
    void Dichiarazione_AggiornamentoFlagQuadroManuale(std::string& quadro, int& CodiceDiRitorno);
    void Dichiarazione_AggiornamentoStatoQuadri();
    void Dichiarazione_CambioDichiarante();
    void sbInizializzaSceltaQuadri();
    // The chooser reloads the declarant just opened; then its bar and states are refreshed.
    void sbRicaricaScelta();
    void sq_InfoLinkClick(const std::string& Key);
    void sbApriDelegaIva();
    void sbAvviaWizardWeb();
    // The chooser's status panel and groups, built once; its function bar, built once and fitted
    // to the open declaration at every change (scelta_barra.cpp); the manual flags of quadro CR
    // (stato_dichiarazione.cpp).
    void sbCreaPannelloStato(suite::ui::SceltaQuadri& s);
    void sbConfiguraBarraFunzioni(suite::ui::SceltaQuadri& s);
    void sbAggiornaBarraFunzioni(suite::ui::SceltaQuadri& s);
    // The status panel of another return's chooser (the 750 and 760 starts), which has no
    // function bar: filled from that declaration, no placeholder left.
    void AggiornaPannelloAltro(suite::ui::SceltaQuadri& s);
    void sbAggiornaFlagManualeCR(const std::string& quadro);
    // The chooser's simulation actions, buttons, rapid links, group selection and popup
    // (simulazione.cpp). m_MenuSQ is the popup that the ISA benefits and the cadastre import fill.
    void sq_AzioniSimulazione(int Tipo, int newSimulazione, bool& bCancel);
    bool fnQuadroCompilatoOriginale(const std::string& sQuadro);
    void sq_BTNClick(int Index, const std::string& flag, bool& Cancel);
    void sq_RapidLinkClick(const std::string& KeyProcedura);
    void sq_SelezioneProcedura(const std::string& KeyProcedura);
    void m_MenuSQ_PopUpClick(int IndexMenu, const std::string& CaptionMenu, const std::string& szTag);
    std::unique_ptr<suite::ui::PopUpMenu> m_MenuSQ;
    // The cadastre import (0 from the chooser's button, 1 declarant, 2 spouse), the ISA benefits,
    // the spouse link and the register variation (shell/comandi_dichiarante.cpp).
    void sbImportaCatasto(std::int32_t nSoggetto);
    void sbVariazioneUnica();
    // The ISA benefits (shell/isa_benefici.cpp): the popup item's score and index, or -1 and 0
    // from the chooser's button.
    void sbBeneficiISA(const Variante& vPunteggio, std::int16_t nIndice);
    // One element per ISA sheet of the open declarant, joined by "@": activity code, ISA code,
    // score, business quadro ("RF", "RG", "RE") and average, separated by "|".
    std::string fnGeneraIndiceISA();
    void sbApriConiuge();
    // The launch guard and the loading and unloading of quadri (sessione_quadri.cpp).
    void SQ_BeforeQuadroLanciato(const std::string& classe, std::int16_t Modo, Variante& Parametri,
                                 const std::string& IDPrivacy, bool& Cancel);
    void SQ_AfterQuadroLanciato(const std::string& classe, std::int16_t Modo, Variante& Parametri,
                                const std::string& IDPrivacy, bool QuadroPartito);
    bool fnAderenteRegimeForfetario();
    void SQ_OnQuadroLoading(std::int32_t hwnd, const std::string& classe);
    void SQ_OnQuadroUnLoading(std::int32_t hwnd);
    // Whether the chooser's hosts have something to open the follow-on quadro with; when they
    // have not, the user is told that the quadro has no panel in this program and it is skipped.
    bool fnQuadroApribile(const std::string& chiave);
    std::unique_ptr<frmEstinto> m_frmEstinto;
    // The debt and credit priority table of quadri VR and CC (sessione_tabdc.cpp).
    bool fnTabellaDebCreNonAggiornata(const std::string& sQuadro);
    // The simulation's question of the land and buildings section at a carry-over (True: take
    // them from the "IMU" section); it records its call in RegistroChiamate.
    bool fnRipresaSezioneIMU(const std::string& sQuadro);
    // The chooser's hosts: hook-driven quadri open in the form engine's window, every other
    // quadro in the panels' host.
    std::unique_ptr<suite::ui::OspiteQuadriMdi> m_OspitePannelli;
    std::unique_ptr<suite::ui::OspiteFormMotore> m_OspiteForm;
    // ---- end of the declarant session's block ----------------------------------------------

    // ---- the command dispatcher and the frame's commands (shell/comandi*.cpp) ------------------
    // A toolbar click: the delete button of a quadro that deletes all its records sends
    // "DeleteAll"; every key then goes to sbEseguiComando.
    void Toolbar1_ButtonClick(const std::string& sChiave);
    // The archive and element the notes module is opened on: "TERR"/"FABB" with the active
    // window's current element, "RWPF" with RW_RPF_NOTE_ELEM, else "QUAD" and -1.
    void sbContestoNote(std::string& sTipoElemento, std::int32_t& nElemento);
    void sbElencoDeleghe();
    // The help and instruction keys (shell/comandi_guida.cpp); True when the dispatcher ends
    // without giving the focus back.
    bool fnComandoGuida(const std::string& sComando);
    void sbMostraInformazioni();
    // The help object: one current help file, the standard one between commands.
    std::shared_ptr<suite::ui::HelpHtml> oHelp;
    suite::ui::HelpHtml& Guida();
    // The folder of the ministerial instructions: the program folder and PathIstruzioni.
    std::string fnCartellaIstruzioni() const;
    // The telematic tools (shell/comandi_telematici.cpp): their places come from the program's
    // machine-wide configuration (frmAbout::GetKeyValue).
    void sbImpostaPulsanteOmbrix();
    void sbAvviaOmbrix();
    void sbAvviaDesktopTelematico();
    void sbAvviaControlliTelematici();
    // The document-archiving client: found at load (button "Archiviazione"), started by the key.
    void sbImpostaPulsanteArchiviazione();
    void sbAvviaArchiviazione();
    // ---- end of the command dispatcher's block ---------------------------------------------

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void CreaControlli();
    void CollegaDichiarazione();
    void ScollegaDichiarazione();
    std::vector<std::size_t> gestoriDichiarazione_;
    ::Dichiarazione* dichiarazioneCollegata_ = nullptr;

    bool caricato_ = false;
    bool scaricato_ = false;
    int ultimoPasso_ = 0;
};

// Program-wide texts set by the frame's load: the application title (frame caption, title of the
// shell's message boxes), the declaration title and the about box caption; in copy mode each
// begins with the copy number and " - ". sPathDati: the data root as the application context
// reports it.
extern std::string sTitoloApplicazione;
extern std::string sTitoloDichiarazione;
extern std::string sTitoloInformazioni;
extern std::string sPathDati;

// ---- members added by the other shell files below this line, each block marked ----------------
