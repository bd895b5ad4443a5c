// The redetermination window: its layout, load, opening of the record, activation, keys, closing
// and unload. The verbs, the field rules and the events are in frmredridacc_verbi.cpp.
#include "frmredridacc.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QVBoxLayout>

#include "com/risorse.h"
#include "instalments/ridacc/comandi_scroller.h"
#include "instalments/servizi_finestre.h"
#include "instalments/testata.h"
#include "panels/common/redditi.h"
#include "records/records.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "ridacc.h"
#include "services/messaggi.h"
#include "settings/utilita.h"
#include "ui/kelcontrolli.h"
#include "ui/help.h"
#include "ui/kelinput.h"
#include "ui/pannello.h"
#include "ui/scroller.h"

using suite::ui::KelCheck;
using suite::ui::KelControlloBase;
using suite::ui::KelDisplay;
using suite::ui::KelInput;

namespace {

// Window size in twips, as designed.
constexpr int LarghezzaFinestra = 14565;
constexpr int AltezzaFinestra = 9480;
constexpr int MinimaLarghezza = 14685;
constexpr int MinimaAltezza = 8445;
constexpr int AltezzaToolbar = 360;

int Pixel(int twip) { return twip / suite::ui::TwipPerPixel; }

// The light colour of each model family (blue * 65536 + green * 256 + red), the panels' background.
QColor ColoreModello(const std::string& famiglia) {
    std::int32_t c = 0;
    if (famiglia.rfind("740", 0) == 0) c = 16440530;
    else if (famiglia.rfind("750", 0) == 0) c = 14803440;
    else if (famiglia == "760B" || famiglia == "760ENC") c = 14477020;
    else if (famiglia.rfind("760", 0) == 0) c = 14015735;
    if (c == 0) return {};
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The main frame's window id as the shell stores it; 0 when none.
long HwndPrincipale() {
    const std::string app = fnApplicazioneAttiva();
    auto leggi = [&](const std::string& sezione) {
        try {
            return std::stol(Utilita::Istanza().LeggiImpostazione(sezione, "hwnd", "0"));
        } catch (...) {
            // an unreadable setting means no main frame recorded: 0, as for none
            return 0L;
        }
    };
    long h = leggi(app + "\\General");
    if (h == 0 && app == "740") h = leggi(app + "_rid\\General");
    return h;
}

// The caption of a quadro: "Quadro " + short description (the parent's for a child quadro) +
// " - " + description.
std::string CaptionQuadro(::Dichiarazione* d, DescrittoreQuadro* q) {
    if (!d || !q) return {};
    std::string breve = q->DescrizioneBreve();
    if (!q->Keypadre().empty())
        if (DescrittoreQuadro* p = d->TrovaQuadro(q->Keypadre())) breve = p->DescrizioneBreve();
    return "Quadro " + breve + " - " + q->Descrizione();
}

// One row of a frame: caption, middle control, optional right control.
void Riga(QGridLayout* g, int riga, const QString& caption, QWidget* medio, QWidget* destro = nullptr) {
    auto* l = new QLabel(caption);
    l->setWordWrap(true);
    g->addWidget(l, riga, 0);
    if (medio) g->addWidget(medio, riga, 1);
    if (destro) g->addWidget(destro, riga, 2);
}

}  // namespace

frmRedRidAcc::frmRedRidAcc() : QWidget(nullptr) {
    setWindowTitle(QStringLiteral("Gestione"));
    // The shell shows a module only while its window has no handle: it has one once loaded.
    RegistraLettura("hWnd", [this] { return Variante(m_bCaricata ? suite::ui::HandleDi(this) : 0L); });
}

frmRedRidAcc::~frmRedRidAcc() {
    m_bScaricando = true;
    // The frame's window is let go by the plug-in before it deletes this one (LasciaSottofinestra);
    // a frame that deletes its windows takes this one with them and must not be touched here.
    if (m_bCaricata) Scarica();
}

void frmRedRidAcc::LasciaSottofinestra(bool piuTardi) {
    // The frame's window must not delete this one, which belongs to its plug-in.
    QMdiSubWindow* s = sottofinestra_.data();
    sottofinestra_ = nullptr;
    if (!s) return;
    setParent(nullptr);
    s->hide();
    if (piuTardi)
        s->deleteLater();
    else
        delete s;
}

std::string frmRedRidAcc::Caption() { return windowTitle().toStdString(); }

QString frmRedRidAcc::TestoStato() const { return pannelloStato ? pannelloStato->text() : QString(); }

KelControlloBase* frmRedRidAcc::Controllo(const std::string& campo) const {
    for (auto* c : controlli_)
        if (c->KelMacro() == campo) return c;
    return nullptr;
}

// ---- layout --------------------------------------------------------------------------------------

QWidget* frmRedRidAcc::CostruisciSezione(int i) {
    const int n = i + 1;
    auto nome = [n](const char* p) { return ridacc::NomeCampo(p, n); };
    auto* fra = new QFrame;
    fra->setMinimumWidth(Pixel(12120));
    auto* v = new QVBoxLayout(fra);
    // The help topic of the part of the section being built (the library's help pages).
    int argomento = ArgomentoAbilitazione;
    auto aggiungi = [&](KelControlloBase* c, const std::string& campo) {
        c->setKelMacro(campo);
        c->setKelHelp(QString::number(argomento));
        c->setIndex(static_cast<int>(controlli_.size()));
        c->setProperty("indiceImposta", n);
        controlli_.push_back(c);
        return c;
    };
    auto check = [&](const char* prefisso, const QString& caption) {
        auto* k = new KelCheck;
        k->setCaption(caption);
        aggiungi(k, nome(prefisso));
        connect(k, &KelControlloBase::Change, this, [this, k](int, bool& Cancel) { CambioCheck(k, Cancel); });
        return k;
    };
    auto display = [&](const char* prefisso) {
        auto* d = new KelDisplay;
        aggiungi(d, nome(prefisso));
        return d;
    };
    auto input = [&](const char* prefisso) {
        auto* in = new KelInput;
        aggiungi(in, nome(prefisso));
        connect(in, &KelControlloBase::Change, this, [this, in](int, bool& Cancel) { CambioInput(in, Cancel); });
        return in;
    };

    auto* testa = new QHBoxLayout;
    testa->addWidget(check("RIDABILITA", "Abilita rideterminazione seconda rata d'acconto (Articolo 58 D.L. 124/2019)"));
    testa->addStretch();
    if (i == 0) {
        Label1 = new QLabel(QStringLiteral("Consolidante"));
        Label1->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
        Label1->setVisible(false);
        testa->addWidget(Label1);
    }
    v->addLayout(testa);

    argomento = ArgomentoSecondaRata;
    auto* primo = new QGroupBox(QStringLiteral("Rideterminazione seconda rata d'acconto"));
    auto* g1 = new QGridLayout(primo);
    Riga(g1, 0, "Imponibile su cui calcolare gli acconti", display("RIDIMPONIB"));
    Riga(g1, 1, "Totale acconto rideterminato", display("RIDTOTACCRID"));
    Riga(g1, 2, "Prima rata di acconto", display("RID1RATAACC"));
    Riga(g1, 3, "Seconda rata di acconto rideterminata", display("RID2RATAACC"));
    Riga(g1, 4, "Credito utilizzabile in compensazione con la seconda rata di acconto rideterminata",
         display("RIDCREUTICOM2R"));
    Riga(g1, 5, "Seconda rata d'acconto da quadro VE2", display("RID2RATAVE2"), check("RIDVERSATA", "Già versata"));
    Riga(g1, 6, "Seconda rata d'acconto già versata", input("RID2RATAVER"));
    Riga(g1, 7, "Seconda rata d'acconto rideterminata da versare", display("RID2RATARIDD"), input("RID2RATARIDI"));
    g1->setColumnStretch(0, 3);
    g1->setColumnStretch(1, 1);
    g1->setColumnStretch(2, 1);
    v->addWidget(primo);

    argomento = ArgomentoEccedenza;
    auto* secondo = new QGroupBox(QStringLiteral("Determinazione Eccedenza di credito"));
    auto* g2 = new QGridLayout(secondo);
    auto* nof24 = display("RIDNOF24");
    auto* etichettaNof24 = new QLabel(i == 0 ? QStringLiteral("da non utilizzare in F24 ")
                                             : QStringLiteral("Da non utilizzare in F24 "));
    nof24->setToolTip(i == 0 ? QStringLiteral("Da non utilizzare il F24 ") : QStringLiteral("Da non utilizzare in F24 "));
    nof24->setProperty("etichetta", QVariant::fromValue(static_cast<QObject*>(etichettaNof24)));
    auto* cellaNof24 = new QHBoxLayout;
    cellaNof24->addWidget(etichettaNof24);
    cellaNof24->addWidget(nof24);
    g2->addLayout(cellaNof24, 0, 2);
    Riga(g2, 1, "Credito originario ", display("RIDCREORI"));
    Riga(g2, 2, "di cui utilizzato per la compensazione della prima rata d'acconto", display("RIDCOM1RATA"));
    Riga(g2, 3, "di cui utilizzato per la compensazione della seconda rata d'acconto rideterminata ",
         display("RIDCOM2RATA"));
    Riga(g2, 4, "di cui già presente in F24", display("RIDPRESF24"));
    auto* riporto = check("RIDRIPORTO", "Riporto in F24");
    auto* cellaEcc = new QHBoxLayout;
    cellaEcc->addWidget(riporto);
    cellaEcc->addWidget(display("RIDECCCRED"));
    auto* l = new QLabel(QStringLiteral("Eccedenza del credito"));
    g2->addWidget(l, 5, 0);
    g2->addLayout(cellaEcc, 5, 1);
    if (i == 0) {
        auto* rk = new KelDisplay;
        aggiungi(rk, "RIDECCCREDRK");
        auto* etichettaRk = new QLabel(QStringLiteral("Eccedenza RK"));
        rk->setProperty("etichetta", QVariant::fromValue(static_cast<QObject*>(etichettaRk)));
        auto* cellaRk = new QHBoxLayout;
        cellaRk->addWidget(etichettaRk);
        cellaRk->addWidget(rk);
        g2->addLayout(cellaRk, 5, 2);
        rk->setVisible(false);
        etichettaRk->setVisible(false);
    }
    g2->setColumnStretch(0, 3);
    g2->setColumnStretch(1, 1);
    g2->setColumnStretch(2, 1);
    v->addWidget(secondo);
    return fra;
}

void frmRedRidAcc::CostruisciFinestra() {
    if (m_bCostruita) return;
    m_bCostruita = true;
    resize(Pixel(LarghezzaFinestra), Pixel(AltezzaFinestra));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    ucTestata1 = new kelrd4rat02lib::ucTestata;
    v->addWidget(ucTestata1);

    Toolbar = new QToolBar;
    Toolbar->setObjectName(QStringLiteral("Toolbar"));
    for (auto [chiave, testo] : {std::pair{"New", "Nuovo"}, {"Delete", "Cancella"}, {"Save", "Salva ed Esci"},
                                 {"Help", "Suggerimenti"}, {"Exit", "Uscita"}}) {
        QAction* a = Toolbar->addAction(QString::fromUtf8(testo));
        a->setObjectName(QString::fromUtf8(chiave));
        const std::string verbo = chiave;
        connect(a, &QAction::triggered, this, [this, verbo] {
            // "Help" is never enabled and is not a verb.
            if (verbo != "Help") Execute(verbo);
        });
    }
    v->addWidget(Toolbar);

    fraCorpo = new QWidget;
    auto* vc = new QVBoxLayout(fraCorpo);
    vc->setContentsMargins(0, 0, 0, 0);
    ucScroller1 = new suite::ui::ucScroller;
    vc->addWidget(ucScroller1);
    v->addWidget(fraCorpo, 1);

    sbChild = new QStatusBar;
    pannelloInfo = new QLabel(QStringLiteral("Pronto"));
    pannelloStato = new QLabel(QString::fromUtf8(stato_record::TestoSelezione));
    sbChild->addWidget(pannelloInfo, 1);
    sbChild->addPermanentWidget(pannelloStato);
    v->addWidget(sbChild);

    auto* corpo = new QWidget;
    auto* vs = new QVBoxLayout(corpo);
    for (int i = 0; i < 8; ++i) {
        fraTab[static_cast<size_t>(i)] = CostruisciSezione(i);
        auto* titolo = new suite::ui::SectionTitler;
        titolo->setObjectName(QStringLiteral("titolo%1").arg(i));
        vs->addWidget(titolo);
        vs->addWidget(fraTab[static_cast<size_t>(i)]);
        fraTab[static_cast<size_t>(i)]->setProperty("titolo", QVariant::fromValue(static_cast<QObject*>(titolo)));
    }
    vs->addStretch();
    ucScroller1->setCorpo(corpo);
    for (auto* c : controlli_)
        connect(c, &KelControlloBase::GotFocus, this, [this, c](int) {
            // The help of the focused control in the information panel.
            auto* info = ucScroller1->InfoPanel();
            info->setMacroActiveCtlF1(QString());
            if (!c->isEnabled()) return;
            ucScroller1->EnsureVisible(c);
            info->SetLinkPad(dynamic_cast<KelCheck*>(c) ? nullptr : c->Actions());
            info->ShowHelp(c->KelHelp().toDouble(), QString());
            info->setMacroActiveCtlF1(QString::fromStdString(c->KelMacro()));
        });
}

// ---- show, load, opening -------------------------------------------------------------------------

void frmRedRidAcc::Show(std::int16_t& Mode, Variante& Param) {
    m_vParam = Param;
    // The load has no trap of its own: its errors reach whoever showed the window.
    if (!m_bCaricata && !Carica()) return;
    try {
        // Inside the frame's MDI client when there is one, else a window of its own.
        if (!sottofinestra_ && !parentWidget()) {
            auto* frame = suite::ui::WidgetDaHandle(HwndPrincipale());
            QMdiArea* area = frame ? frame->findChild<QMdiArea*>() : nullptr;
            if (area) {
                sottofinestra_ = area->addSubWindow(this);
                sottofinestra_->setAttribute(Qt::WA_DeleteOnClose, false);
                sottofinestra_->resize(Pixel(LarghezzaFinestra), Pixel(AltezzaFinestra));
                // Each time the user comes back to the window, the shell's toolbar shows its buttons.
                connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* s) {
                    if (s && s == sottofinestra_ && m_bCaricata) Attivazione();
                });
            }
        }
        if (Mode != 0) setWindowModality(Qt::ApplicationModal);
        if (sottofinestra_) sottofinestra_->show();
        QWidget::show();
        Attivazione();
    } catch (...) {
        // an error in keeping the parameter or in showing is ignored, as the window's Show does
    }
}

bool frmRedRidAcc::Carica() {
    CostruisciFinestra();
    ::Dichiarazione* d = m_oDichiarazione;
    // 1. The quadro: the one the plug-in was given, else the return's current one.
    if (m_sChiaveQuadro.empty() && d) m_sChiaveQuadro = d->QuadroAttivo();
    m_oQuadro = d ? d->TrovaQuadro(m_sChiaveQuadro) : nullptr;
    if (m_oChildApp) {
        bool esito = false;
        m_oChildApp->Prepara(esito);
        m_oChildApp->ImpostaFinestra(suite::ui::HandleDi(this), esito);
        Utilita::Istanza().SalvaImpostazione(fnApplicazioneAttiva() + "\\" + m_oChildApp->Nome() + "\\Run",
                                             "Grassetto", "1");
    }
    // 5-7. The tax names and one section per tax.
    ridacc::sbImpostaElencoImposte(d);
    Label1->setVisible(ridacc::IndiceModello(d) == 2 && ridacc::fnConsolidante(d));
    for (int i = 0; i < 8; ++i) {
        QWidget* fra = fraTab[static_cast<size_t>(i)];
        const std::string& nome = ridacc::m_sImposte[static_cast<size_t>(i + 1)];
        suite::ui::ImpostaTag(fra, QString::fromStdString(nome));
        auto* titolo = qobject_cast<suite::ui::SectionTitler*>(fra->property("titolo").value<QObject*>());
        if (titolo) {
            titolo->setCaption(QString::fromStdString(nome));
            titolo->setVisible(!nome.empty());
        }
        fra->setVisible(!nome.empty());
        fra->setProperty("chiave", QStringLiteral("T%1").arg(i));
    }
    // 8. The header shows the return.
    ucTestata1->Dichiarazione(d);
    m_bPrimaAttivazione = true;
    ImpostaColori();
    sCaptionRidAcc = CaptionQuadro(d, m_oQuadro);
    setWindowTitle(QString::fromStdString(sCaptionRidAcc));
    // 14-15. The window's flags and its own toolbar, then the declarant's code.
    m_bCancel = true;
    m_bRetAsTab = true;
    Toolbar->setVisible(m_bByLink);
    m_oStdToolBar = std::make_shared<StdToolBar>();
    ridacc::sbLeggiCodiceSoggetto(d);
    if (!fnApriRecord()) {
        if (!m_oPds || !m_oPds->Caricato() || !m_oRecord) {
            const std::string nome = m_oQuadro ? m_oQuadro->NomeDescrittore() : std::string();
            suite::MostraMessaggio("Errore nel caricamento del descrittore <" + nome + ".x>", suite::Pulsanti::OK,
                                   suite::Icona::Critico, sCaptionRidAcc);
        }
        m_bCaricata = true;
        Scarica();
        return false;
    }
    // The help object, when the descriptor names a help file for archive 0.
    if (const std::string guida = m_oPds->HelpFile(); !guida.empty()) {
        m_oHelp = std::make_unique<suite::ui::HelpHtml>();
        m_oHelp->Finestra(this);
        m_oHelp->FileHelp((m_oChildApp ? m_oChildApp->PathProgramma() : std::string()) + guida);
    }
    m_bCaricata = true;
    qApp->installEventFilter(this);
    sbImpostaStato(m_nStato);
    Execute("CHECKFIELDS");
    return true;
}

bool frmRedRidAcc::fnApriRecord() {
    if (!m_oQuadro) return false;
    // 1-2. The quadro's descriptor and its archive.
    m_oPds = std::make_unique<Pds>();
    if (!m_oPds->Load(m_oQuadro->NomeDescrittore())) return false;
    if (m_oPds->ApriArchivio(0) < 0) return false;
    // 3-4. The record of the archive, and the descriptor made the active one.
    m_oRecord = m_oPds->Record(0);
    m_oPds->Attiva();
    // 5-6. The controls and the record's events bound, then the record read.
    sbCollegaControlli(true);
    m_oRecord->fdArchivio(m_oPds->Handle(0));
    m_vEventiRecord = {
        m_oRecord->ChangeRecord.Collega([this] { OnChangeRecord(); }),
        m_oRecord->FieldChange.Collega([this](::Field&) { OnFieldChange(); }),
    };
    m_oRecord->WillChangeRecord.Collega([this](bool& Cancel, long) { OnWillChangeRecord(Cancel); });
    ridacc::sbInizializzaRecordRid(*m_oRecord, m_oDichiarazione);
    if (!ridacc::fnLeggiRecordRid(*m_oRecord, m_oDichiarazione, m_nStato)) return false;
    sbAbilitaCampi();
    return true;
}

void frmRedRidAcc::sbCollegaControlli(bool collega) {
    for (auto* c : controlli_) {
        try {
            if (collega && m_oRecord)
                c->Attach(m_oRecord);
            else
                c->Detach();
        } catch (...) {
            // a control that cannot be bound is skipped, as one without a component is
        }
    }
}

void frmRedRidAcc::ImpostaColori() {
    const std::string famiglia = m_oQuadro ? m_oQuadro->Famiglia() : std::string();
    QColor c = ColoreModello(famiglia.empty() && m_oDichiarazione ? m_oDichiarazione->Chiave() : famiglia);
    if (!c.isValid()) return;
    for (QWidget* fra : fraTab) {
        fra->setAutoFillBackground(true);
        QPalette p = fra->palette();
        p.setColor(QPalette::Window, c);
        fra->setPalette(p);
    }
}

void frmRedRidAcc::Attivazione() {
    if (!m_oPds) return;
    // 2-4. The descriptor, the context's window, the caption and the host's toolbar.
    m_oPds->Attiva();
    if (m_oChildApp) {
        bool esito = false;
        m_oChildApp->ImpostaFinestra(suite::ui::HandleDi(this), esito);
    }
    setWindowTitle(QString::fromStdString(sCaptionRidAcc));
    m_bPrimaAttivazione = false;
    if (!m_bByLink) StdTbChange(m_oStdToolBar);
}

void frmRedRidAcc::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Below the smallest useful size the window snaps back to it.
    if (m_bPrimaAttivazione || isMinimized()) return;
    const int minimaAltezza = Pixel(MinimaAltezza) - (m_bByLink ? 0 : Pixel(AltezzaToolbar));
    if (height() < minimaAltezza || width() < Pixel(MinimaLarghezza))
        resize(std::max(width(), Pixel(MinimaLarghezza)), std::max(height(), minimaAltezza));
}

// ---- keys ----------------------------------------------------------------------------------------

bool frmRedRidAcc::eventFilter(QObject* o, QEvent* e) {
    if (!m_bCaricata || (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)) return false;
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || (w != this && !isAncestorOf(w))) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    std::int16_t KeyCode = 0, Shift = 0;
    if (!suite::ui::CodiceTasto(*k, KeyCode, Shift)) return false;
    if (e->type() == QEvent::KeyRelease) {
        if (!m_bByLink) KeyUpForm(KeyCode, Shift);
        TastoSu(KeyCode);
        return false;
    }
    const std::int16_t prima = KeyCode;
    TastoGiu(KeyCode, Shift, QApplication::focusWidget());
    return KeyCode == 0 && prima != 0;
}

void frmRedRidAcc::TastoGiu(std::int16_t& KeyCode, std::int16_t Shift, QWidget* fuoco) {
    if (!m_bByLink) KeyDownForm(KeyCode, Shift);
    switch (KeyCode) {
        case 13:
            if (fuoco && m_bRetAsTab) {
                focusNextChild();
                KeyCode = 0;
            }
            return;
        case 27:
            ScaricaPiuTardi();
            KeyCode = 0;
            return;
        case ridacc::TastoF:
            // Ctrl+F, F6, F7 and the page keys are the scroller's commands.
            if (Shift != suite::ui::vbCtrlMask) return;
            [[fallthrough]];
        case ridacc::TastoF6:
        case ridacc::TastoF7:
        case ridacc::TastoPaginaGiu:
        case ridacc::TastoPaginaSu:
            ridacc::ComandoScroller(*ucScroller1, KeyCode, Shift, Sezioni());
            KeyCode = 0;
            return;
        default: break;
    }
    // Shift+F12 saves and F2 deletes, in a window opened by link or with the debug switch on.
    const bool salva = Shift == suite::ui::vbShiftMask && KeyCode == 123;
    const bool cancella = !salva && KeyCode == 113;
    if (!salva && !cancella) return;
    const char* debug = std::getenv("KELDEBUG");
    if (!m_bByLink && !(debug && debug[0] == '1')) return;
    sbSalvaImpostazione("Settings", "LastQuadroExitState", "DOSCROLL", "");
    Execute(salva ? "Save" : "Delete");
    KeyCode = 0;
}

void frmRedRidAcc::TastoSu(std::int16_t KeyCode) {
    if (KeyCode != 112 || !m_oHelp) return;
    try {
        // The active control: the bound control whose editor holds the focus.
        QWidget* f = QApplication::focusWidget();
        for (auto* c : controlli_) {
            if (c != f && !c->isAncestorOf(f)) continue;
            c->setHelpContextID(c->KelHelp().toInt());
            if (c->HelpContextID() > 0) m_oHelp->MostraArgomento(c->HelpContextID());
            return;
        }
    } catch (...) {
        // help is a courtesy: the window goes on without it
    }
}

// ---- closing and unload --------------------------------------------------------------------------

void frmRedRidAcc::ScaricaPiuTardi() {
    // The Escape key closes the window once the event being delivered is done.
    QTimer::singleShot(0, this, [this] {
        if (m_bCaricata) Chiudi();
    });
}

bool frmRedRidAcc::Chiudi() {
    if (!m_bCaricata) return true;
    QWidget* w = sottofinestra_ ? static_cast<QWidget*>(sottofinestra_.data()) : this;
    return w->close();
}

void frmRedRidAcc::closeEvent(QCloseEvent* e) {
    if (!m_bCaricata) {
        e->accept();
        return;
    }
    // The suite's closing question: Yes closes without saving, No keeps the window open.
    if (fnDatiVariati()) {
        Risorse risorse;
        const int r = suite::MostraMessaggio(risorse.Stringa(4100), suite::Pulsanti::SiNo, suite::Icona::Domanda,
                                             Caption(), 1);
        if (r != suite::vbYes) {
            e->ignore();
            return;
        }
    }
    e->accept();
    Scarica();
}

void frmRedRidAcc::Scarica() {
    if (!m_bCaricata) return;
    m_bCaricata = false;
    qApp->removeEventFilter(this);
    // 3. The shell's toolbar empties.
    if (m_oStdToolBar && !m_bByLink) {
        m_oStdToolBar->Disable(StdToolBar::Tutti);
        if (!m_bScaricando) StdTbChange(m_oStdToolBar);
    }
    sbCollegaControlli(false);
    if (m_oRecord) {
        m_oRecord->ChangeRecord.ScollegaTutti();
        m_oRecord->FieldChange.ScollegaTutti();
        m_oRecord->WillChangeRecord.ScollegaTutti();
    }
    m_oDichiarazione = nullptr;
    m_oQuadro = nullptr;
    m_oChildApp.reset();
    m_oRecord.reset();
    m_oPds.reset();
    m_oStdToolBar.reset();
    m_oHelp.reset();
    // The suite's shared object, which the windows reset when they close.
    kelrd4rat02lib::sbAzzeraServizioCondiviso();
    if (!m_bScaricando) {
        hide();
        LasciaSottofinestra(true);
    }
}
