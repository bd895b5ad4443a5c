// The frame's design, initialisation and load.
#include "frame.h"
#include "ui/popup.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <charconv>

#include "avvio.h"
#include "azienda.h"
#include "base/env.h"
#include "base/errore.h"
#include "clmdi.h"
#include "estinto.h"
#include "frame_aggancio.h"
#include "generiche.h"
#include "frame_risorse.h"
#include "impostazioni.h"
#include "isam/isam.h"
#include "lanciatore.h"
#include "menu/menu.h"
#include "procedure.h"
#include "procedure_configurazione.h"
#include "programma.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "services/accessi.h"
#include "services/messaggi.h"
#include "services/semaforo.h"
#include "services/servizisuite.h"
#include "settings/kelutility.h"
#include "settings/utilita.h"
#include "statusbar.h"
#include "ui/formmotore.h"
#include "ui/frontiera.h"
#include "ui/host_ospite.h"
#include "ui/pannello.h"
#include "ui/posamdi.h"
#include "ui/scelta.h"
#include "ui/selettore.h"

std::string sTitoloApplicazione;
std::string sTitoloDichiarazione;
std::string sTitoloInformazioni;
std::string sPathDati;

namespace {

frmMdiDravonWindows* g_frame = nullptr;

constexpr const char* kTitoloApplicazione = "Diduzud Aderere Rudazuv";
constexpr const char* kTitoloDichiarazione = "Dichiarazione Diduzud Aderere Rudazuv";
constexpr const char* kTitoloInformazioni = "Informazioni su Diduzud Aderere Rudazuv";

// The frame's own events tell the system's errors as a warning with the program's title; any
// other failure is passed over, so that the frame goes on with what it was doing.
suite::ui::Avviso AvvisoApplicazione() {
    return {sTitoloApplicazione, suite::Icona::Esclamazione, suite::ui::Cattura::Tutto};
}

// A whole number read as a number (blanks around allowed); Errore 13 for anything else.
long NumeroRigido(const std::string& testo) {
    std::size_t a = testo.find_first_not_of(' ');
    std::size_t b = testo.find_last_not_of(' ');
    if (a == std::string::npos) throw Errore(13, "Tipo non corrispondente");
    long v = 0;
    const char* i = testo.data() + a;
    const char* f = testo.data() + b + 1;
    if (*i == '+') ++i;
    auto r = std::from_chars(i, f, v);
    if (r.ec != std::errc() || r.ptr != f) throw Errore(13, "Tipo non corrispondente");
    return v;
}

}  // namespace

frmMdiDravonWindows::frmMdiDravonWindows(QWidget* parent) : QMainWindow(parent) {
    g_frame = this;
    setObjectName("frmMdiDravonWindows");
    CreaControlli();
    MDIForm_Initialize();
}

frmMdiDravonWindows::~frmMdiDravonWindows() {
    if (caricato_ && !scaricato_) {
        try {
            MDIForm_Unload();
        } catch (...) {
            // unloading goes on: a frame being destroyed must not throw
        }
    }
    ScollegaDichiarazione();
    if (g_frame == this) g_frame = nullptr;
}

bool frmMdiDravonWindows::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && caricato_ && !scaricato_) {
        suite::ui::Frontiera(AvvisoApplicazione(), [&] { MDIForm_Activate(); });
        if (scaricato_) return true;
    }
    return QMainWindow::event(e);
}

frmMdiDravonWindows* frmMdiDravonWindows::Istanza() { return g_frame; }

long frmMdiDravonWindows::hWnd() { return suite::ui::HandleDi(this); }

CollezioneModuli& frmMdiDravonWindows::CollezioneModuliCreata() {
    if (!m_Modules) m_Modules = std::make_shared<CollezioneModuli>();
    return *m_Modules;
}

void frmMdiDravonWindows::CreaControlli() {
    setWindowTitle("Nome del modulo");
    resize(9630 / TwipsPerPixel, 7425 / TwipsPerPixel);
    setWindowState(Qt::WindowMaximized);

    CoolBar1 = addToolBar("Toolbar1");
    CoolBar1->setObjectName("CoolBar1");
    CoolBar1->setMovable(false);
    CoolBar1->setFloatable(false);
    CoolBar1->setFixedHeight(390 / TwipsPerPixel + 8);
    CoolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);

    auto* centrale = new QWidget(this);
    auto* riga = new QHBoxLayout(centrale);
    riga->setContentsMargins(0, 0, 0, 0);
    riga->setSpacing(0);
    pctOutLookBar = new QFrame(centrale);
    pctOutLookBar->setObjectName("pctOutLookBar");
    pctOutLookBar->setFrameShape(QFrame::StyledPanel);
    pctOutLookBar->setFixedWidth(1920 / TwipsPerPixel);
    OutLookBar = new QFrame(pctOutLookBar);
    OutLookBar->setObjectName("OutLookBar");
    MdiClient1 = new QMdiArea(centrale);
    MdiClient1->setObjectName("MdiClient1");
    MdiClient1->setBackground(QApplication::palette().color(QPalette::Dark));
    // Every child window opens inside the client area and fits it.
    suite::ui::TieniFinestreNellArea(MdiClient1);
    riga->addWidget(pctOutLookBar);
    riga->addWidget(MdiClient1, 1);
    setCentralWidget(centrale);

    StatusBar = statusBar();
    StatusBar->setObjectName("StatusBar");
    CreaPannelliBarraStato(*StatusBar);

    // The logo at the right end of the tool row, in a band of its own after the buttons' band:
    // the row gives the buttons what the logo leaves, and the buttons that do not fit go into
    // the buttons' overflow menu (its chevron) instead of under the logo.
    BandaLogo = addToolBar("Logo");
    BandaLogo->setObjectName("BandaLogo");
    BandaLogo->setMovable(false);
    BandaLogo->setFloatable(false);
    BandaLogo->setFixedHeight(CoolBar1->height());
    BandaLogo->toggleViewAction()->setVisible(false);
    auto* spinta = new QWidget(BandaLogo);
    spinta->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    BandaLogo->addWidget(spinta);
    picLogo = new QLabel(BandaLogo);
    picLogo->setObjectName("picLogo");
    BandaLogo->addWidget(picLogo);
    connect(CoolBar1, &QToolBar::visibilityChanged, BandaLogo,
            [this] { BandaLogo->setHidden(CoolBar1->isHidden()); });

    tmClassKiller = new QTimer(this);
    tmClassKiller->setObjectName("tmClassKiller");
    connect(tmClassKiller, &QTimer::timeout, this, [this] {
        try {
            tmClassKiller_Timer();
        } catch (...) {
            // the class killer runs again at its next tick; a failure here frees nothing and loses nothing
        }
    });
    TimerRun = new QTimer(this);
    TimerRun->setObjectName("TimerRun");
    TimerRun->setInterval(1);
    connect(TimerRun, &QTimer::timeout, this, [this] {
        suite::ui::Frontiera(AvvisoApplicazione(), [&] { TimerRun_Timer(); });
    });
}

void frmMdiDravonWindows::MDIForm_Initialize() {
    SetKelActiveApplication(ProgrammaCorrente().applicazione);
    Utilita::Istanza().ImpostaPrefisso("KEL");
    ChildApp contesto;
    sPathProgramma = contesto.PathProgramma();
    sPathDati = contesto.PathDati();
}

void frmMdiDravonWindows::Mostra() {
    if (!caricato_) MDIForm_Load();
    if (scaricato_) return;
    showMaximized();
    activateWindow();
    // The first activation follows the show at once, whether or not the platform reports the
    // window active (later activations only lay the frame out).
    if (bPrimaAttivazione) {
        suite::ui::Frontiera(AvvisoApplicazione(), [&] { MDIForm_Activate(); });
    }
}

void frmMdiDravonWindows::MDIForm_Load() {
    if (caricato_) return;
    caricato_ = true;
    suite::ui::Frontiera(suite::ui::Avviso{"Gestione Main Principale", suite::Icona::Esclamazione}, [&] {
        // 1. Copy mode.
        ultimoPasso_ = 1;
        bSiCopia = fnInCopia();
        sTitoloApplicazione = kTitoloApplicazione;
        sTitoloDichiarazione = kTitoloDichiarazione;
        sTitoloInformazioni = kTitoloInformazioni;
        if (bSiCopia) {
            std::string prefisso = std::to_string(fnStatoCopia()) + " - ";
            sTitoloApplicazione = prefisso + sTitoloApplicazione;
            sTitoloDichiarazione = prefisso + sTitoloDichiarazione;
            sTitoloInformazioni = prefisso + sTitoloInformazioni;
            if (!fnEsisteArchivioAnagrafico()) {
                suite::MostraMessaggio(
                    "Attenzione !!! La procedura sarà attiva dopo il rilascio della versione "
                    "dell'anno corrente.",
                    suite::Pulsanti::OK, suite::Icona::Esclamazione, sTitoloApplicazione);
                scaricato_ = true;
                hide();
                if (testAttribute(Qt::WA_DeleteOnClose)) deleteLater();
                if (g_frame == this) g_frame = nullptr;
                return;
            }
        }

        ultimoPasso_ = 2;
        bPrimaAttivazione = true;
        WfnSetLivelloSimulazione(0);

        // 3. The container and its return object.
        ultimoPasso_ = 3;
        m_ClMdi = std::make_shared<ClMdi>(*this);
        Dichiarazione = fnDichiarazioneDaContenitore(*m_ClMdi);
        CollegaDichiarazione();

        // 4. The procedure.
        ultimoPasso_ = 4;
        sbImpostaProcedura(*m_ClMdi);

        // 5. Simulation for the model of the return dictionary ("740" of "740.dic").
        ultimoPasso_ = 5;
        bSimulazioneDisponibile =
            WfnAttivazioneSimulazione(std::string(ProgrammaCorrente().dizionario).substr(0, 3).c_str()) != 0;

        // 6. Pictures and caption.
        ultimoPasso_ = 6;
        {
            RisorseSuite oRisorse;
            picLogo->setPixmap(oRisorse.Immagine(20));
            picLogo->setFixedSize(picLogo->pixmap().size());
            BandaLogo->setMinimumWidth(BandaLogo->sizeHint().width());
            setWindowIcon(oRisorse.Icona(505));
            // The windows that set no icon of their own (the quadro windows, the dialogs) show the
            // program's, not the platform's generic one: a subwindow takes its icon when it is
            // made, before it has a parent to inherit one from.
            QApplication::setWindowIcon(windowIcon());
        }
        sbAggiornaCaption();

        // 7. Menus.
        ultimoPasso_ = 7;
        sbInizializzaMenu();

        // 8. The access manager and the user.
        ultimoPasso_ = 8;
        oGestAccessi = std::make_shared<suite::GestoreAccessi>();
        long idUtente = LeggiProprietaLanciatore(hWndLanciatore, "KelUserID");
        std::string nome = oGestAccessi->NomeUtente(idUtente);
        if (!m_ClMdi->ClStatusBar()) throw Errore(91, "Variabile oggetto non impostata");
        m_ClMdi->ClStatusBar()->StatusPanel("Utente: " + nome, 2);
        oGestAccessi->InizioSessione(idUtente, "LF", fnCodiceProceduraPrivacy());

        // 9. Switches for the outside modules.
        ultimoPasso_ = 9;
        for (const char* v : {"NEWHELPHTML", "KELPAD", "KELTABGEST", "AttivaStatusBar",
                              "KELCENTERINMDI", "KEL_NEWGRID"})
            suite::AmbienteImposta(v, "1");

        // 10. The procedure's menu engine.
        ultimoPasso_ = 10;
        {
            std::int32_t n = m_ClMdi->Procedura;
            if (n < 1 || n > 21) throw Errore(9, "Indice non compreso nell'intervallo");
            aMenuProcedura[static_cast<std::size_t>(n)] = m_oMenuBar;
        }

        // 11. Help.
        ultimoPasso_ = 11;
        sFileGuida = sPathProgramma + "Manuali/" + ProgrammaCorrente().guida;

        // 12. The message hook, outside debug mode.
        ultimoPasso_ = 12;
        if (!fnDebugAttivo()) Hook = std::make_unique<AggancioMessaggi>(*this);

        // 13-14. Bars and placement.
        ultimoPasso_ = 13;
        sbInizializzaBarre();
        ultimoPasso_ = 14;
        sbRipristinaPosizione();

        // 15. The frame for the other deliverables.
        ultimoPasso_ = 15;
        {
            std::string suffisso = m_ClMdi->Procedura == 8 ? "_rid" : "";
            sbSalvaImpostazione("General", "hwnd", std::to_string(hWnd()), suffisso);
            sbSalvaImpostazione("General", "MenuName", fnFileMenu(m_ClMdi->Procedura), suffisso);
        }

        ultimoPasso_ = 16;
        m_ClMdi->GestAccessi(oGestAccessi);

        // 17. The dictionary of the return (a failure is shown by the return object itself).
        ultimoPasso_ = 17;
        if (!Dichiarazione) throw Errore(91, "Variabile oggetto non impostata");
        Dichiarazione->NomeFile(ProgrammaCorrente().dizionario);
        Dichiarazione->Apri();

        // 18. The quadro chooser, its function bar and its hosts.
        ultimoPasso_ = 18;
        sbInizializzaSceltaQuadri();

        ultimoPasso_ = 19;
        sbAllineaAnnoStudioCopia(Dichiarazione);

        // 20. Menu mode.
        ultimoPasso_ = 20;
        bMenuDesk = NumeroRigido(fnLeggiImpostazione("General", "AttivaNuovoMenu", "1")) == 1;
        if (auto& tb = m_ClMdi->ClToolbar()) {
            tb->Value("AttivaNuovoMenu", bMenuDesk ? 1 : 0);
            if (auto* a = tb->Pulsante("AttivaNuovoMenu")) a->setVisible(true);
            if (auto* a = tb->Pulsante("Scansione")) a->setVisible(true);
        }

        // 21. The side menu.
        ultimoPasso_ = 21;
        sbMostraMenuLaterale(true);

        // 22. The module sweep.
        ultimoPasso_ = 22;
        tmClassKiller->setInterval(30000);
        tmClassKiller->start();

        // 23. The assistant's button starts hidden.
        ultimoPasso_ = 23;
        if (auto& tb = m_ClMdi->ClToolbar())
            if (auto* a = tb->Pulsante(41)) a->setVisible(false);

        // 24. Outside tools: the data-bank button.
        ultimoPasso_ = 24;
        if (auto& tb = m_ClMdi->ClToolbar()) {
            if (auto* a = tb->Pulsante("BancheDati")) a->setToolTip("Banche Dati");
            sbMostraBancheDati(*tb);
        }
        sbImpostaPulsanteOmbrix();
        sbImpostaPulsanteArchiviazione();
    });
}
