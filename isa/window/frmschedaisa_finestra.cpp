// The controls of the ISA sheet window and their layout; the behaviour is frmSchedaISA's.
#include "isa/window/frmschedaisa_finestra.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "base/errore.h"
#include "isa/engine/riepilogo.h"
#include "isa/window/frmschedaisa.h"
#include "isa/window/modstudi.h"
#include "services/messaggi.h"
#include "ucisapanel.h"
#include "ui/frontiera.h"
#include "ui/kelinput.h"
#include "ui/logmessaggi.h"
#include "ui/pannello.h"

namespace isa {
namespace {

// Sizes in this window are written in twips and turned into pixels here. The fraction is dropped,
// so a size smaller than one pixel becomes 0.
constexpr int Px(int twip) { return twip / suite::ui::TwipPerPixel; }

// The parent owns the label it returns, so callers keep the pointer but never delete it. The
// family name is read as Latin-1, while the text is already a QString and may carry accents.
QLabel* Etichetta(QWidget* padre, const QString& testo, const char* famiglia, double punti, bool grassetto) {
    auto* l = new QLabel(testo, padre);
    QFont f(QString::fromLatin1(famiglia));
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    l->setFont(f);
    return l;
}

}  // namespace

// Captions wrap inside the fixed width of the bar. That is why the horizontal scroll bar can be
// off: addTab gives each entry the height its wrapped text needs.
BarraSezioni::BarraSezioni(QWidget* padre) : QListWidget(padre) {
    setWordWrap(true);
    setSpacing(2);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
}

// Building the item with the list as parent appends it, so the returned row is the last one. Pass
// that row to setTabData before the entry is selected: the selection handler reads the section's
// key from there, and an entry without data yields an empty key.
int BarraSezioni::addTab(const QString& testo) {
    auto* i = new QListWidgetItem(testo, this);
    i->setTextAlignment(Qt::AlignCenter);
    // As tall as the wrapped caption needs ("Quadro A" over "Personale addetto all'attività"),
    // never less than the usual button.
    const int larghezza = std::max(40, (maximumWidth() < QWIDGETSIZE_MAX ? maximumWidth() : width()) - 12);
    // The 10000 is a ceiling high enough that only the width limits the text; the returned height
    // is then what the wrapped caption really takes. That width is the bar's maximum width less
    // 12, or its current width less 12 when no maximum is set, and at least 40.
    const QRect r = fontMetrics().boundingRect(QRect(0, 0, larghezza, 10000), Qt::AlignCenter | Qt::TextWordWrap, testo);
    // A caption 20 pixels high would give 30 and is raised to 44; one 50 pixels high gives 60. The
    // hint is computed once with the list's present font and width, so changing either later does
    // not resize entries already added.
    i->setSizeHint(QSize(0, std::max(44, r.height() + 10)));
    return row(i);
}

// Builds the regions from top to bottom into one vertical layout, then connects their signals to
// the form. Each Crea method fills member pointers that the following lines use, so it must run
// before its region is added or connected. The handlers test form_ when they run, not when they
// are connected, because Sgancia can detach the form while the widget is still alive.
FinestraSchedaISA::FinestraSchedaISA(frmSchedaISA* form) : form_(form) {
    setObjectName(QStringLiteral("frmSchedaISA"));
    // Closing only hides the widget. Its destruction is requested separately, by the deleteLater
    // calls in ChiudiSenzaDomanda.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    CreaTestata();
    v->addWidget(PicTestata);
    CreaToolbar();
    v->addWidget(Picture1);
    // The note strip.
    FraNote = new QFrame(this);
    FraNote->setFixedHeight(Px(1125));
    auto* n = new QVBoxLayout(FraNote);
    n->setContentsMargins(0, 0, 1, 1);
    txtNote = new QPlainTextEdit(FraNote);
    txtNote->setObjectName(QStringLiteral("txtNote"));
    QFont fn(QStringLiteral("Arial"));
    fn.setPointSizeF(9.75);
    txtNote->setFont(fn);
    txtNote->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    n->addWidget(txtNote);
    // A hidden widget takes no room in a Qt layout, so the strip can sit here permanently and the
    // body below gives up height only while the notes are shown.
    FraNote->setVisible(false);
    v->addWidget(FraNote);
    // The key frame: where the window waits for a sheet.
    FraChiave = new QFrame(this);
    FraChiave->setObjectName(QStringLiteral("FraChiave"));
    auto* k = new QHBoxLayout(FraChiave);
    k->addWidget(new QLabel(QStringLiteral("Scheda ISA:"), FraChiave));
    cmbChiave = new QComboBox(FraChiave);
    cmbChiave->setMinimumWidth(420);
    k->addWidget(cmbChiave);
    cmdApri = new QPushButton(QStringLiteral("Apri"), FraChiave);
    k->addWidget(cmdApri);
    k->addStretch(1);
    v->addWidget(FraChiave);
    // Section bar and body.
    auto* riga = new QHBoxLayout();
    riga->setSpacing(2);
    SectionBar1 = new BarraSezioni(this);
    SectionBar1->setObjectName(QStringLiteral("SectionBar1"));
    // The width must be fixed before sections are added, because addTab wraps the captions against
    // the maximum width that this call sets.
    SectionBar1->setFixedWidth(Px(1695));
    riga->addWidget(SectionBar1);
    CreaCorpo();
    // The stretch of 1 gives the body all the width left by the section bar, which keeps its fixed
    // size.
    riga->addWidget(fraCorpo, 1);
    v->addLayout(riga, 1);
    // Bottom bar and status bar.
    BottomBar = new QFrame(this);
    auto* b = new QHBoxLayout(BottomBar);
    b->setContentsMargins(0, 2, Px(300), 2);
    b->addStretch(1);
    cmdClose = new QPushButton(QStringLiteral("Chiudi"), BottomBar);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setFixedSize(Px(1275), Px(360));
    cmdClose->setStyleSheet(QStringLiteral(
        "QPushButton{color:white;background:rgb(0,192,0);font-family:Tahoma;font-size:8.25pt;font-weight:bold;}"));
    b->addWidget(cmdClose);
    v->addWidget(BottomBar);
    sbChild = new QStatusBar(this);
    pannelloStato = new QLabel(QStringLiteral("Pronto"), sbChild);
    pannelloStato->setObjectName(QStringLiteral("STATUS"));
    sbChild->addWidget(pannelloStato);
    sbChild->addWidget(new QLabel(QStringLiteral("Selezione"), sbChild));
    sbChild->setVisible(false);
    v->addWidget(sbChild);
    CreaMenu();

    // Events to the window object.
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        // The button runs the form's own EXIT command instead of calling close() on the widget.
        if (form_) form_->Execute("EXIT");
    });
    connect(cmdApri, &QPushButton::clicked, this, [this] {
        if (!form_) return;
        // The combo's position is used directly as an index into ScelteScheda, so the combo must
        // be filled in the same order as that list. The list is fetched again at each click. With
        // 3 choices, positions 0 to 2 open a sheet, while -1 (nothing selected) or 3 does nothing.
        const int i = cmbChiave->currentIndex();
        const auto scelte = form_->ScelteScheda();
        if (i >= 0 && i < static_cast<int>(scelte.size())) form_->ApriScheda(scelte[static_cast<std::size_t>(i)]);
    });
    // Qt emits textChanged for text set by code as well as for typing, so loading a note into the
    // box also reaches txtNote_Change.
    connect(txtNote, &QPlainTextEdit::textChanged, this, [this] {
        if (form_) form_->txtNote_Change();
    });
    connect(SectionBar1, &QListWidget::itemPressed, this, [this](QListWidgetItem*) {
        if (!form_) return;
        bool annulla = false;
        form_->SectionBar_PrimaCambio(annulla);
        if (annulla) sezioneInCambio_ = true;
    });
    connect(SectionBar1, &QListWidget::currentRowChanged, this, [this](int i) {
        // Row -1 is reported when the bar loses its current entry, for instance when the list is
        // emptied; there is no section to show then.
        if (!form_ || i < 0) return;
        if (sezioneInCambio_) {
            sezioneInCambio_ = false;
            return;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The section is identified by the key stored in the entry, not by its row number, so
        // adding or removing entries does not change which section a caption opens.
        form_->sbMostraSezione(SectionBar1->tabData(i).toString().toStdString());
        QApplication::restoreOverrideCursor();
    });
    connect(IsaPanel1, &ucIsaPanel::ImpostaCampo, this, [this](CampoIsa* c) {
        if (form_) form_->IsaPanel_ImpostaCampo(c);
    });
    // The form answers through the references mostra and testo. This works because sender and
    // receiver live in the same thread: the slot runs directly and has written both values before
    // the panel's emit returns.
    connect(IsaPanel1, &ucIsaPanel::CampoAttivato, this, [this](const QString& m, bool& mostra, QString& testo) {
        if (form_) form_->IsaPanel_CampoAttivato(m, mostra, testo);
    });
    connect(IsaPanel1, &ucIsaPanel::ComandoCampo, this, [this](Record* r, const QString& m, const QString& c) {
        if (form_) form_->IsaPanel_Comando(r, m, c);
    });
    connect(IsaPanel1, &ucIsaPanel::KeyUp, this, [this](int& k, int& s) {
        if (!form_) return;
        // The form works on 16-bit key values while the signal carries int references, hence the
        // local copies. Both are copied back afterwards, so a code the form has set to 0 is seen
        // by the panel too.
        std::int16_t kc = static_cast<std::int16_t>(k), sh = static_cast<std::int16_t>(s);
        form_->Form_KeyUp(kc, sh);
        k = kc;
        s = sh;
    });
    // Installed on the application, the filter receives the events of all widgets, including those
    // created later inside the panel. eventFilter then narrows them to the controls of this
    // window, so several open sheets do not take each other's keys.
    qApp->installEventFilter(this);
}

// Undoes the installation made at the end of the constructor, before QWidget's destructor deletes
// the child controls.
FinestraSchedaISA::~FinestraSchedaISA() { qApp->removeEventFilter(this); }

// The flag must be set before close(): otherwise closeEvent, with a form still attached, would
// refuse the event and call Chiudi again. Deletion is deferred to the event loop, so this may be
// called from a handler of this very window, but the pointer must not be kept afterwards.
void FinestraSchedaISA::ChiudiSenzaDomanda() {
    chiusuraLibera_ = true;
    // Inside an MDI area the sub-window is the parent and owner, so it is the one closed and
    // deleted, and this widget goes with it. Closing just the inner widget would leave an empty
    // frame behind.
    if (auto* p = parentWidget(); p && p->inherits("QMdiSubWindow")) {
        p->close();
        p->deleteLater();
    } else {
        close();
        deleteLater();
    }
}

void FinestraSchedaISA::CreaTestata() {
    PicTestata = new QFrame(this);
    PicTestata->setObjectName(QStringLiteral("PicTestata"));
    PicTestata->setFixedHeight(Px(1215));
    PicTestata->setAutoFillBackground(true);
    // The selector by object name keeps the white background on the header frame itself; without
    // it the rule would also reach the labels inside, which are children of the frame.
    PicTestata->setStyleSheet(QStringLiteral("#PicTestata{background:white;}"));
    auto* h = new QHBoxLayout(PicTestata);
    h->setContentsMargins(6, 2, Px(200), 2);
    Shape1[0] = new QFrame(PicTestata);
    Shape1[0]->setFixedSize(8, Px(1000));
    h->addWidget(Shape1[0]);
    auto* logo = new QVBoxLayout();
    ISALogo = Etichetta(PicTestata, QStringLiteral("SA"), "Tahoma", 36, true);
    Label2_4 = Etichetta(PicTestata, QStringLiteral("Indicatori Sintetici di affidabilità"), "Tahoma", 8.25, false);
    logo->addWidget(ISALogo);
    logo->addWidget(Label2_4);
    h->addLayout(logo);
    Shape1[1] = new QFrame(PicTestata);
    Shape1[1]->setFixedSize(4, Px(1000));
    h->addWidget(Shape1[1]);
    auto* dati = new QGridLayout();
    lblCognomeNome = Etichetta(PicTestata, QString(), "Tahoma", 11.25, false);
    LblCodFis = Etichetta(PicTestata, QString(), "Tahoma", 11.25, true);
    LblCodFis->setAlignment(Qt::AlignCenter);
    LblCodFis->setStyleSheet(QStringLiteral("color:white;background:silver;padding:1px 6px;"));
    lblCodDic = Etichetta(PicTestata, QString(), "Tahoma", 12, true);
    lblCodDic->setAlignment(Qt::AlignCenter);
    lblCodDic->setStyleSheet(QStringLiteral("color:white;background:grey;padding:1px 6px;"));
    lblAnnoCont = Etichetta(PicTestata, QStringLiteral("2023"), "Tahoma", 11.25, true);
    lblAnnoCont->setStyleSheet(QStringLiteral("color:grey;"));
    lblSimulazione = Etichetta(PicTestata, QStringLiteral("SIMULAZIONE"), "Tahoma", 14.25, true);
    // The label keeps its grid row while hidden, and the row takes no height until the label is
    // made visible.
    lblSimulazione->setVisible(false);
    dati->addWidget(lblCodDic, 0, 0);
    dati->addWidget(LblCodFis, 0, 1);
    dati->addWidget(lblAnnoCont, 0, 2);
    // The name spans the three columns that hold the codes and the year above it, so a long name
    // does not widen any single one of them.
    dati->addWidget(lblCognomeNome, 1, 0, 1, 3);
    dati->addWidget(lblSimulazione, 2, 0, 1, 3);
    h->addLayout(dati);
    // The stretch absorbs the spare width, pushing the activity block and the study code to the
    // right edge.
    h->addStretch(1);
    auto* att = new QVBoxLayout();
    Label5 = Etichetta(PicTestata, QStringLiteral("Attività"), "Tahoma", 20.25, true);
    Label5->setStyleSheet(QStringLiteral("color:silver;"));
    lblCodatt = Etichetta(PicTestata, QStringLiteral("000000"), "Tahoma", 12, true);
    lblCodatt->setAlignment(Qt::AlignRight);
    lblCodatt->setStyleSheet(QStringLiteral("color:grey;"));
    lblDesAtt = Etichetta(PicTestata, QString(), "Tahoma", 8.25, false);
    // With the width capped at 320 pixels and wrapping on, a long activity description grows
    // downwards instead of squeezing the rest of the header.
    lblDesAtt->setMaximumWidth(320);
    lblDesAtt->setWordWrap(true);
    att->addWidget(Label5);
    att->addWidget(lblCodatt);
    att->addWidget(lblDesAtt);
    h->addLayout(att);
    lblCodStudio = Etichetta(PicTestata, QStringLiteral("AD03U"), "Tahoma", 48, true);
    h->addWidget(lblCodStudio);
}

// The buttons come from a table in which one key serves three purposes: object name, index in
// pulsanti and argument of Toolbar_ButtonClick. Changing a key therefore means changing the form's
// handling of it and the callers of Pulsante as well.
void FinestraSchedaISA::CreaToolbar() {
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedHeight(Px(420) + 8);
    auto* h = new QHBoxLayout(Picture1);
    h->setContentsMargins(4, 0, 4, 0);
    label3 = new QLabel(QStringLiteral("Tipo Precompilato: "), Picture1);
    LblPrecomp = new QLabel(QStringLiteral("SPECIFICO"), Picture1);
    LblPrecomp->setObjectName(QStringLiteral("LblPrecomp"));
    LblPrecomp->setAlignment(Qt::AlignCenter);
    LblPrecomp->setMinimumWidth(90);
    label3->setVisible(false);
    LblPrecomp->setVisible(false);
    h->addWidget(label3);
    h->addWidget(LblPrecomp);
    h->addStretch(1);
    LinksPad1 = new QWidget(Picture1);
    LinksPad1->setObjectName(QStringLiteral("LinksPad1"));
    LinksPad1->setVisible(false);
    h->addWidget(LinksPad1);
    Toolbar1 = new QToolBar(Picture1);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    struct P {
        const char* chiave;
        const char* testo;
        const char* suggerimento;
    };
    const P p[] = {{"NOTE", "Note         ", "Annotazioni sulla scheda ISA"},
                   {"ISTRUZIONI", "Istruzioni   ", "Istruzioni Ministeriali"},
                   {"PRINT", "Stampa     ", ""},
                   {"VERIFY", "Verifica     ", "Verifica compilazione"},
                   {"", "", ""},
                   {"IMPORT", "Riporti      ", "Riporto dati da Contabilità/Simulazione"},
                   {"PRECOMP", "Precomp. ", "Gestione precompilati"},
                   {"OFFLINE", "Offline      ", "Gestione Offline"},
                   {"CALC", "Calcolo     ", "Applica/Visualizza calcolo Maggior ricavo"}};
    for (const auto& b : p) {
        // A row with an empty key becomes a separator and is not entered in pulsanti, so the table
        // order is the order on the bar.
        if (!*b.chiave) {
            Toolbar1->addSeparator();
            continue;
        }
        // The captions and tooltips are read as UTF-8 because some contain accented letters; the
        // keys are plain ASCII, for which Latin-1 is enough.
        QAction* a = Toolbar1->addAction(QString::fromUtf8(b.testo));
        a->setToolTip(QString::fromUtf8(b.suggerimento));
        a->setObjectName(QString::fromLatin1(b.chiave));
        // Qt flips the checked state before it emits triggered, so the form already finds the new
        // state when the click arrives. Calling setChecked from code does not emit triggered and
        // so does not run Toolbar_ButtonClick.
        if (QString::fromLatin1(b.chiave) == QLatin1String("NOTE")) a->setCheckable(true);
        const QString k = QString::fromLatin1(b.chiave);
        pulsanti.insert(k, a);
        // The key is captured by value because the loop's table is gone by the time a button is
        // pressed.
        connect(a, &QAction::triggered, this, [this, k] {
            // A button's error (the print's, the verification's) is shown like a menu command's.
            suite::ui::Frontiera(ModStudi::g_sTitoloISA, [&] {
                if (form_) form_->Toolbar_ButtonClick(k.toStdString());
            });
        });
    }
    h->addWidget(Toolbar1);
}

// Creates and registers the item but connects nothing; the caller links the command. Names must be
// unique across all the menus, since a second insert under the same name would replace the first
// in voci.
QAction* FinestraSchedaISA::AggiungiVoce(QMenu* m, const char* nome, const char* testo) {
    QAction* a = m->addAction(QString::fromUtf8(testo));
    a->setObjectName(QString::fromLatin1(nome));
    voci.insert(QString::fromLatin1(nome), a);
    return a;
}

void FinestraSchedaISA::CreaMenu() {
    // The menus are children of the window and are destroyed with it. Registering each one by name
    // is what lets ApriMenu find it later.
    auto nuovo = [this](const char* nome, const char* titolo) {
        auto* m = new QMenu(QString::fromUtf8(titolo), this);
        m->setObjectName(QString::fromLatin1(nome));
        menu.insert(QString::fromLatin1(nome), m);
        return m;
    };
    // Links an item to a form method that takes no arguments. The method pointer is captured by
    // value, while form_ is read at the moment of the click, so an item triggered after Sgancia
    // does nothing.
    auto lega = [this](QAction* a, void (frmSchedaISA::*f)()) {
        connect(a, &QAction::triggered, this, [this, f] {
            // An error of a command (a print, an offline exchange) is shown, never thrown into Qt.
            suite::ui::Frontiera(ModStudi::g_sTitoloISA, [&] {
                if (form_) (form_->*f)();
            });
        });
    };
    QMenu* r = nuovo("mnuriporti", "Riporti");
    lega(AggiungiVoce(r, "mnuRiportoAdeguameto", "Riporto da periodo imposta precedente"),
         &frmSchedaISA::mnuRiportoAdeguameto_Click);
    lega(AggiungiVoce(r, "mnuRiportoSimulazione", "Riporto da Simulazione Imposte"),
         &frmSchedaISA::mnuRiportoSimulazione_Click);
    for (auto [n, t] : {std::pair{"mnuRiportoPersonale", "Riporto dati del personale (Quadro A)"},
                        std::pair{"mnuRiportoModcont", "Riporto Moduli contabili   (Shift+F4)"},
                        std::pair{"mnuRiportoElecont", "Elementi contabili"}}) {
        QAction* a = AggiungiVoce(r, n, t);
        // Hidden and disabled, these items can still be reached through Voce. The Shift+F4 in one
        // caption is plain text: no shortcut is set on the action.
        a->setVisible(false);
        a->setEnabled(false);
    }

    QMenu* p = nuovo("mnuImportAE", "Precompilati Agenzia Entrate");
    // aboutToShow arrives before the menu is drawn, so whatever the form changes in its items is
    // already visible when it opens. ApriMenu emits the same signal by hand when menus are not
    // shown.
    connect(p, &QMenu::aboutToShow, this, [this] {
        if (form_) form_->mnuImportAE_Click();
    });
    lega(AggiungiVoce(p, "mnuImportAEImportaPrecompilati", "Importazione Dati Precompilati"),
         &frmSchedaISA::mnuImportAEImportaPrecompilati_Click);
    lega(AggiungiVoce(p, "mnuImportAEEliminaPrecompilati", "Eliminazione Dati Precompilati"),
         &frmSchedaISA::mnuImportAEEliminaPrecompilati_Click);

    QMenu* o = nuovo("mnuOffline", "Offilne");
    lega(AggiungiVoce(o, "mnuOfflineEsportaScheda", "Esportazione Scheda"), &frmSchedaISA::mnuOfflineEsportaScheda_Click);
    // The two mail items share one form method that takes a flag, which the signature accepted by
    // lega does not allow, so they are connected by hand: false for EXE, true for ZIP.
    connect(AggiungiVoce(o, "mnuOfflineeMailEXE", "Invia Scheda via Email (formato EXE)"), &QAction::triggered, this,
            [this] {
                if (form_) form_->mnuOfflineeMail_Click(false);
            });
    connect(AggiungiVoce(o, "mnuOfflineeMailZIP", "Invia Scheda via Email (formato ZIP)"), &QAction::triggered, this,
            [this] {
                if (form_) form_->mnuOfflineeMail_Click(true);
            });
    o->addSeparator();
    lega(AggiungiVoce(o, "mniOfflineImportImporta", "Importa Scheda"), &frmSchedaISA::mniOfflineImportImporta_Click);
    o->addSeparator();
    AggiungiVoce(o, "mnuOfflineStampa", "Stampa anteprima dati");
    QMenu* altro = o->addMenu(QStringLiteral("Altro"));
    altro->setObjectName(QStringLiteral("mnuOfflineAltro"));
    // A submenu is represented by its menuAction, registered by hand so that Voce can find it like
    // any other item. It is not entered in the menu map, so Menu returns nullptr for this name.
    voci.insert(QStringLiteral("mnuOfflineAltro"), altro->menuAction());
    lega(AggiungiVoce(altro, "mnuOfflineImportaDaTracciato", "Importa Da Tracciato"),
         &frmSchedaISA::mnuOfflineImportaDaTracciato_Click);

    QMenu* c = nuovo("mnuCalcolo", "Calcolo");
    QAction* lancia = AggiungiVoce(c, "mnuCalcoloLancia", "Calcola Scheda");
    lancia->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F2));
    // With the widget context the key combination is displayed beside the item but does not act
    // across the window. Shift+F2 pressed in a control thus stays an ordinary key press and goes
    // to Form_KeyDown through the event filter.
    lancia->setShortcutContext(Qt::WidgetShortcut);
    lega(lancia, &frmSchedaISA::mnuCalcoloLancia_Click);
    QAction* vis = AggiungiVoce(c, "mnuCalcoloVisualizza", "Visualizza Calcolo");
    vis->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
    vis->setShortcutContext(Qt::WidgetShortcut);
    lega(vis, &frmSchedaISA::mnuCalcoloVisualizza_Click);
    lega(AggiungiVoce(c, "mnuCalcoloAzzera", "Azzera Calcolo"), &frmSchedaISA::mnuCalcoloAzzera_Click);
    lega(AggiungiVoce(c, "mnuCalcoloServiceEsportaTelematico", "(Servizio - Esporta file Telematico)"),
         &frmSchedaISA::mnuCalcoloServiceEsportaTelematico_Click);
    QMenu* servizio = c->addMenu(QStringLiteral("(Servizio - Ripulisci campi Calcolo/Ricalcolo)"));
    servizio->setObjectName(QStringLiteral("mnuCalcoloService"));
    voci.insert(QStringLiteral("mnuCalcoloService"), servizio->menuAction());
    AggiungiVoce(servizio, "mnuCalcoloServiceRipulisciCampo", "Ripulisci singolo campo Specifico");
    lega(AggiungiVoce(c, "mnuCalcoloServiceVisualizza", "(Servizio - Visualizza Frame Riepilogo Calcolo)"),
         &frmSchedaISA::mnuCalcoloServiceVisualizza_Click);

    QMenu* i = nuovo("mnuIstruzioni", "Istruzioni Ministeriali");
    lega(AggiungiVoce(i, "mnuIstruzioniGenerali", "Parte generale ISA"), &frmSchedaISA::mnuIstruzioniGenerali_Click);
    lega(AggiungiVoce(i, "mnuIstruzioniEleCont", "Elementi contabili"), &frmSchedaISA::mnuIstruzioniEleCont_Click);
}

// Under the strip with the check box, three areas share one row: the field panel at a fixed width,
// the summary frame and the message log. All three start hidden and take no space; of the last
// two, one shown alone gets all the remaining width, and both shown together share it equally.
void FinestraSchedaISA::CreaCorpo() {
    fraCorpo = new QWidget(this);
    fraCorpo->setObjectName(QStringLiteral("fraCorpo"));
    auto* v = new QVBoxLayout(fraCorpo);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    piccheck = new QFrame(fraCorpo);
    piccheck->setObjectName(QStringLiteral("piccheck"));
    piccheck->setFixedHeight(Px(390));
    auto* c = new QHBoxLayout(piccheck);
    c->setContentsMargins(4, 0, 4, 0);
    KelCheck1 = new QCheckBox(QStringLiteral("Scheda definitiva"), piccheck);
    // Some object names carry an index in brackets and differ from the member name, here and for
    // Frame1. A lookup with findChild must use the string exactly as written.
    KelCheck1->setObjectName(QStringLiteral("KelCheck(1)"));
    c->addWidget(KelCheck1);
    c->addStretch(1);
    v->addWidget(piccheck);
    auto* h = new QHBoxLayout();
    h->setSpacing(0);
    IsaPanel1 = new ucIsaPanel(fraCorpo);
    IsaPanel1->setObjectName(QStringLiteral("IsaPanel1"));
    IsaPanel1->setFixedWidth(Px(11000));
    IsaPanel1->setVisible(false);
    h->addWidget(IsaPanel1);
    // The summary frame: the calculation summary and the carry-over frame.
    Frame1 = new QFrame(fraCorpo);
    Frame1->setObjectName(QStringLiteral("Frame1(0)"));
    auto* f = new QVBoxLayout(Frame1);
    // The stretch comes first, so whichever inner frame is visible sits at the bottom of the
    // summary frame.
    f->addStretch(1);
    fraDatiContabilita = new QFrame(Frame1);
    fraDatiContabilita->setObjectName(QStringLiteral("fraDatiContabilita"));
    auto* d = new QVBoxLayout(fraDatiContabilita);
    Label1[2] = new QLabel(QStringLiteral("Riporto dati da Contabilità"), fraDatiContabilita);
    Label1[0] = new QLabel(QStringLiteral("Provenienza: Contabilità"), fraDatiContabilita);
    Label1[1] = new QLabel(QStringLiteral("Dati: Specifici/Contabili"), fraDatiContabilita);
    Label1[0]->setVisible(false);
    Label1[1]->setVisible(false);
    // The index in the array is not the position on screen: the title, index 2, is placed first,
    // followed by 0 and 1.
    for (int k : {2, 0, 1}) {
        Label1[static_cast<std::size_t>(k)]->setAlignment(Qt::AlignCenter);
        d->addWidget(Label1[static_cast<std::size_t>(k)]);
    }
    fraDatiContabilita->setVisible(false);
    f->addWidget(fraDatiContabilita);
    fraCalcolo = new QFrame(Frame1);
    fraCalcolo->setObjectName(QStringLiteral("fraCalcolo"));
    auto* r = new QVBoxLayout(fraCalcolo);
    Riepilogo = new ucRiepilogoCalcolo(fraCalcolo);
    r->addWidget(Riepilogo);
    // Qt remembers an explicit hide, so showing Frame1 does not bring this frame up with it, nor
    // fraDatiContabilita. Each must be made visible on its own.
    fraCalcolo->setVisible(false);
    f->addWidget(fraCalcolo);
    Frame1->setVisible(false);
    h->addWidget(Frame1, 1);
    pctUcLog = new QWidget(fraCorpo);
    pctUcLog->setObjectName(QStringLiteral("pctUcLog"));
    auto* l = new QVBoxLayout(pctUcLog);
    l->setContentsMargins(0, 0, 0, 0);
    KelInfoPanel1 = new suite::ui::Log(pctUcLog);
    KelInfoPanel1->setObjectName(QStringLiteral("KelInfoPanel1"));
    l->addWidget(KelInfoPanel1);
    pctUcLog->setVisible(false);
    h->addWidget(pctUcLog, 1);
    v->addLayout(h, 1);
}

// The requested name is recorded first, even when no such menu exists and nothing opens. With
// menuNonModali set, the method just emits aboutToShow, so the preparation tied to that signal
// still runs without blocking.
void FinestraSchedaISA::ApriMenu(const QString& nome, const QString& pulsante) {
    ultimoMenu = nome;
    QMenu* m = menu.value(nome);
    if (!m) return;
    if (menuNonModali) {
        emit m->aboutToShow();
        return;
    }
    // This position below the toolbar is the fallback. When the key matches a button that has a
    // widget on the bar, the point moves to that button's bottom left corner.
    QPoint punto = mapToGlobal(QPoint(Toolbar1->x(), Picture1->y() + Picture1->height()));
    if (QAction* a = pulsanti.value(pulsante))
        if (QWidget* w = Toolbar1->widgetForAction(a)) punto = w->mapToGlobal(QPoint(0, w->height()));
    // exec runs its own event loop and returns only once the menu has closed, so the caller is
    // held here meanwhile.
    m->exec(punto);
}

void FinestraSchedaISA::keyPressEvent(QKeyEvent* e) {
    std::int16_t KeyCode = 0, Shift = 0;
    // Handles keys sent to the window itself. A key pressed in a control and left unaccepted
    // travels up to its parents as the same event object; the comparison with visto_ stops it from
    // being handed to Form_KeyDown again here.
    if (form_ && e != visto_ && suite::ui::CodiceTasto(*e, KeyCode, Shift)) {
        form_->Form_KeyDown(KeyCode, Shift);
        // The form receives the code by reference and sets it to 0 to say that it has used the
        // key. The event is then accepted, which ends its travel to the parent widgets.
        if (KeyCode == 0) {
            e->accept();
            return;
        }
    }
    QWidget::keyPressEvent(e);
}

void FinestraSchedaISA::keyReleaseEvent(QKeyEvent* e) {
    std::int16_t KeyCode = 0, Shift = 0;
    // The code is not examined after the call, unlike for a press: the release continues to
    // QWidget whatever the form did with it.
    if (form_ && e != visto_ && suite::ui::CodiceTasto(*e, KeyCode, Shift)) form_->Form_KeyUp(KeyCode, Shift);
    QWidget::keyReleaseEvent(e);
}

bool FinestraSchedaISA::eventFilter(QObject* o, QEvent* e) {
    // The window sees the keys of its controls first (key preview).
    if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) && o != this && form_) {
        auto* w = qobject_cast<QWidget*>(o);
        // isAncestorOf is true only for widgets in the same top-level window. Keys typed in an
        // open drop-down menu or a dialog are thus left alone, even when this widget is its
        // parent.
        if (w && isAncestorOf(w) && w->isWidgetType()) {
            auto* k = static_cast<QKeyEvent*>(e);
            std::int16_t KeyCode = 0, Shift = 0;
            if (suite::ui::CodiceTasto(*k, KeyCode, Shift)) {
                // Remembered before the form is called, so that keyPressEvent and keyReleaseEvent
                // recognise the event if it climbs up to the window.
                visto_ = e;
                if (e->type() == QEvent::KeyPress) {
                    form_->Form_KeyDown(KeyCode, Shift);
                    // Returning true ends delivery, so the control never sees the key: a character
                    // whose code the form zeroes is not typed into the notes, for example.
                    if (KeyCode == 0) return true;
                } else if (w != IsaPanel1 && !IsaPanel1->isAncestorOf(w)) {
                    // Releases inside the field panel are left out because the panel reports them
                    // through its own KeyUp signal, connected in the constructor. Handling them
                    // here as well would run Form_KeyUp twice for one key.
                    form_->Form_KeyUp(KeyCode, Shift);
                    if (KeyCode == 0) return true;
                }
            }
        }
    }
    return QWidget::eventFilter(o, e);
}

void FinestraSchedaISA::closeEvent(QCloseEvent* e) {
    // Two cases close at once: ChiudiSenzaDomanda has set the flag, or the form has been detached
    // and there is nobody left to ask.
    if (chiusuraLibera_ || !form_) {
        e->accept();
        return;
    }
    // Closed by its frame: the window's own closing.
    e->ignore();
    // The event has already been refused, so the window stays open whatever the form decides. It
    // really closes on a later close event that finds the flag set or the form detached.
    form_->Chiudi();
}

void FinestraSchedaISA::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Called after the base class, so the form reads the new size of the window.
    if (form_) form_->Form_Resize();
}

bool FinestraSchedaISA::event(QEvent* e) {
    // Activation recurs whenever the user comes back to the window, so Form_Activate must tolerate
    // repeated calls and is not a signal of first opening.
    if (e->type() == QEvent::WindowActivate && form_) form_->Form_Activate();
    return QWidget::event(e);
}

}  // namespace isa
