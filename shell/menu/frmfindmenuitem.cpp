/*
 * Runs the menu search as one long-lived modal dialog. A change of the search text calls Cerca,
 * which asks the ClMenu given through MenuBar for the matching entries, keeps them in risultati_
 * and lists their paths, so that row n of the grid (from 1) stands for element n-1. OK, Enter or a
 * double click store the chosen entry in menuItem_ and set cancel_ to false; Escape, Annulla and
 * the close box set it to true. The dialog can be shown again until Scarica, which saves the
 * placement, drops the menu and lets the window close.
 */
#include "menu/frmfindmenuitem.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>

#include "base/cp1252.h"
#include "base/errore.h"
#include "menu/clmenu.h"
#include "menu/immagini.h"
#include "services/messaggi.h"
#include "settings/impostazioni.h"
#include "settings/kelutility.h"

namespace {

// Positions below are written in twips and divided by this; the integer division drops the
// fraction, so 200 / T is 13 pixels.
constexpr int T = frmFindMenuItem::TwipsPerPixel;

// Asked anew at each use, so the placement belongs to whichever application is active at that
// moment.
std::string Sezione() { return suite::ApplicazioneAttiva() + "\\FINDMENU"; }

// stoi reads the leading number and ignores what follows ("7000px" gives 7000); text with no
// number in front, or one too large for an int, throws and ends in the default.
int Numero(const std::string& s, int predefinito) {
    try {
        std::size_t n = 0;
        int v = std::stoi(s, &n);
        return v;
    } catch (...) {
        // a setting that is not a number gives the default
        return predefinito;
    }
}

}  // namespace

frmFindMenuItem::frmFindMenuItem(QWidget* parent) : QDialog(parent) {
    setObjectName("frmFindMenuItem");
    setWindowTitle(QStringLiteral("Ricerca voce di menu"));
    setWindowFlags((windowFlags() | Qt::WindowMaximizeButtonHint) & ~Qt::WindowMinimizeButtonHint &
                   ~Qt::WindowContextHelpButtonHint);
    setModal(true);
    setMinimumSize(LarghezzaMinima / T, AltezzaMinima / T);

    lblSearch_ = new QLabel(QStringLiteral("Cerca ..."), this);
    lblSearch_->move(200 / T, 180 / T);
    txtSearch_ = new QLineEdit(this);
    txtSearch_->setObjectName("txtSearch");
    txtSearch_->setMaxLength(300);
    txtSearch_->setGeometry(200 / T, 420 / T, 7395 / T, 315 / T);
    lblRisultati_ = new QLabel(QStringLiteral("Risultati"), this);
    lblRisultati_->move(200 / T, 945 / T);
    lblCount_ = new QLabel(QStringLiteral("..."), this);
    lblCount_->setObjectName("lblCount");
    QFont grassetto = lblCount_->font();
    grassetto.setBold(true);
    lblCount_->setFont(grassetto);
    lblCount_->move(1635 / T, 945 / T);
    lblCount_->setMinimumWidth(300);
    grdResult_ = new QTableWidget(this);
    grdResult_->setObjectName("grdResult");
    grdResult_->setGeometry(195 / T, 1200 / T, 7395 / T, 3180 / T);
    grdResult_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdResult_->setSelectionMode(QAbstractItemView::SingleSelection);
    grdResult_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdResult_->horizontalHeader()->hide();
    grdResult_->verticalHeader()->hide();
    grdResult_->setShowGrid(false);
    cmdFind_ = new QPushButton(QStringLiteral("Cerca"), this);
    cmdFind_->setGeometry(165 / T, 4605 / T, 1020 / T, 360 / T);
    cmdFind_->setVisible(false);
    cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOK_->setObjectName("cmdOK");
    cmdOK_->setGeometry(5340 / T, 4605 / T, 1020 / T, 360 / T);
    cmdOK_->setDefault(true);
    cmdOK_->setAutoDefault(true);
    cmdCancel_ = new QPushButton(QStringLiteral("Annulla"), this);
    cmdCancel_->setObjectName("cmdCancel");
    cmdCancel_->setGeometry(6570 / T, 4605 / T, 1020 / T, 360 / T);
    cmdCancel_->setAutoDefault(false);
    cmdCancel_->setProperty("KelCancel", 1);
    StatusBar1_ = new QStatusBar(this);
    StatusBar1_->setSizeGripEnabled(false);

    connect(txtSearch_, &QLineEdit::textChanged, this, [this] { Cerca(); });
    connect(cmdFind_, &QPushButton::clicked, this, [this] { Cerca(); });
    connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(grdResult_, &QTableWidget::cellDoubleClicked, this, [this](int riga, int) {
        if (riga + 1 > 0) cmdOK_Click();
    });
    // The arrow keys typed in the search box must also move the current row of the grid, so the
    // dialog looks at them first in eventFilter.
    txtSearch_->installEventFilter(this);

    // Load.
    try {
        // A failure from here on is reported in a message and the dialog still comes into being,
        // without the steps that had not run yet.
        cancel_ = true;
        setWindowIcon(QIcon(RisorseKel::Istanza().Figura(507, 32)));
        lblCount_->clear();
        grdResult_->setColumnCount(1);
        grdResult_->setColumnWidth(0, grdResult_->width() - 30);
        grdResult_->horizontalHeader()->setStretchLastSection(true);
        RipristinaPosizione();
    } catch (const std::exception& e) {
        suite::MostraMessaggio(e.what(), suite::Pulsanti::OK, suite::Icona::Critico, "Attenzione!!");
    }
}

// A dialog that goes with its parent window, without the frame's unload, still keeps its
// placement.
frmFindMenuItem::~frmFindMenuItem() {
    // Scarica has already stored the placement when the flag is set, so it is not written twice.
    if (!scaricato_) SalvaPosizione();
}

void frmFindMenuItem::RipristinaPosizione() {
    const std::string radice = suite::RadiceRegistro();
    const int stato = Numero(suite::LeggiImpostazione(radice, Sezione(), "WinState", "0"), 0);
    // Only 2 is treated specially: a window saved as minimised (1) comes back at its normal size.
    if (stato == 2) {
        setWindowState(Qt::WindowMaximized);
        return;
    }
    const int larghezza = Numero(suite::LeggiImpostazione(radice, Sezione(), "LastWidth", "7000"), 7000);
    const int altezza = Numero(suite::LeggiImpostazione(radice, Sezione(), "LastHeight", "5000"), 5000);
    // The minimum is applied before the division. A width of 466 pixels is saved as 6990 twips,
    // raised to 7000 here and divided back to 466, so the smallest window does not shrink from one
    // run to the next.
    resize(std::max(larghezza, LarghezzaMinima) / T, std::max(altezza, AltezzaMinima) / T);
}

void frmFindMenuItem::Scarica() {
    if (scaricato_) return;
    // Set before close(), because closeEvent refuses to close while it is false.
    scaricato_ = true;
    SalvaPosizione();
    menuBar_.reset();
    risultati_.clear();
    close();
}

void frmFindMenuItem::SalvaPosizione() {
    try {
        cmdCancel_->setProperty("KelCancel", QVariant());
        const std::string radice = suite::RadiceRegistro();
        const bool massimizzata = isMaximized();
        suite::SalvaImpostazione(radice, Sezione(), "WinState", massimizzata ? "2" : isMinimized() ? "1" : "0");
        // The size of a maximised window is not stored; the last normal size stays in the
        // settings.
        if (!massimizzata) {
            suite::SalvaImpostazione(radice, Sezione(), "LastHeight", std::to_string(height() * T));
            suite::SalvaImpostazione(radice, Sezione(), "LastWidth", std::to_string(width() * T));
        }
    } catch (...) {
        // the window's place is a courtesy: one not saved leaves the next opening at the last saved place
    }
}

void frmFindMenuItem::MostraModale() {
    // Starts as cancelled, so that only a completed cmdOK_Click makes the search count as a
    // choice, however the dialog is left.
    cancel_ = true;
    exec();
}

// Qt counts rows from 0 and gives -1 for none; here they count from 1 and 0 means none.
int frmFindMenuItem::RigaCorrente() const {
    const int r = grdResult_->currentRow();
    return r >= 0 ? r + 1 : 0;
}

// Zero or less removes the current row. A positive riga must not exceed the row count, which the
// callers check beforehand.
void frmFindMenuItem::ImpostaRiga(int riga) {
    if (riga <= 0) {
        grdResult_->setCurrentCell(-1, -1);
        return;
    }
    grdResult_->setCurrentCell(riga - 1, 0);
    grdResult_->scrollToItem(grdResult_->item(riga - 1, 0));
}

void frmFindMenuItem::Cerca() {
    grdResult_->clearContents();
    grdResult_->setRowCount(0);
    lblCount_->clear();
    const std::string testo = txtSearch_->text().trimmed().toStdString();
    // With no text or no menu the grid stays empty while risultati_ keeps the previous hits;
    // cmdOK_Click does not reach them, since it returns when there are no rows.
    if (testo.empty() || !menuBar_) return;
    // The menu engine is searched in code page 1252, so the text is converted on the way in and
    // the paths are converted back to UTF-8 for display.
    risultati_ = menuBar_->FindMenuItems(suite::Utf8ToCp1252(testo));
    if (risultati_.empty()) {
        lblCount_->setText(QStringLiteral("Nessun elemento trovato."));
        return;
    }
    const int n = static_cast<int>(risultati_.size());
    grdResult_->setRowCount(n);
    lblCount_->setText(QString::number(n) + QStringLiteral(" elementi trovati."));
    for (int i = 0; i < n; ++i)
        grdResult_->setItem(i, 0, new QTableWidgetItem(QString::fromStdString(
                                      suite::Cp1252ToUtf8(risultati_[static_cast<std::size_t>(i)]->Path()))));
    // The first hit becomes current, so Enter right after typing takes it.
    ImpostaRiga(1);
}

void frmFindMenuItem::cmdOK_Click() {
    const int righe = grdResult_->rowCount();
    // A single result needs no selection: it is taken even when no row is current.
    if (RigaCorrente() <= 0 && righe == 1) ImpostaRiga(1);
    const int riga = RigaCorrente();
    if (riga <= 0) {
        // Nothing found: OK does nothing and the dialog stays open. The message below is for a
        // list with several rows and none chosen.
        if (righe == 0) return;
        suite::MostraMessaggio("Selezionare un elemento dalla lista.", suite::Pulsanti::OK,
                               suite::Icona::Informazione, "Attenzione!!");
        return;
    }
    if (riga > static_cast<int>(risultati_.size())) return;
    menuItem_ = risultati_[static_cast<std::size_t>(riga - 1)];
    cancel_ = false;
    hide();
    if (isModal()) done(QDialog::Accepted);
}

// menuItem_ keeps the entry of an earlier search, so the caller has to look at Cancel() before
// MenuItem().
void frmFindMenuItem::cmdCancel_Click() {
    cancel_ = true;
    hide();
    done(QDialog::Rejected);
}

void frmFindMenuItem::keyPressEvent(QKeyEvent* e) {
    // Escape takes the same path as the Annulla button, so cancel_ is set as well as the dialog
    // closed.
    if (e->key() == Qt::Key_Escape) {
        cmdCancel_Click();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        cmdOK_Click();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Moves the current row while the focus stays in the search box. With five rows, Down on row 5 and
// Up on row 1 do nothing; with no current row, Down goes to row 1 and Up to row 5. Returning false
// lets the line edit receive the key too.
bool frmFindMenuItem::eventFilter(QObject* o, QEvent* e) {
    if (o == txtSearch_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const int righe = grdResult_->rowCount();
        const int riga = RigaCorrente();
        if (k->key() == Qt::Key_Down) {
            if (riga > 0 && riga < righe) ImpostaRiga(riga + 1);
            else if (riga <= 0 && righe > 0) ImpostaRiga(1);
            return false;
        }
        if (k->key() == Qt::Key_Up) {
            if (riga > 1) ImpostaRiga(riga - 1);
            else if (riga <= 0 && righe > 0) ImpostaRiga(righe);
            return false;
        }
    }
    return QDialog::eventFilter(o, e);
}

void frmFindMenuItem::closeEvent(QCloseEvent* e) {
    // After Scarica the close goes through; before it, the event is refused and the dialog is only
    // hidden.
    if (scaricato_) {
        QDialog::closeEvent(e);
        return;
    }
    // The close box: like Annulla, and the dialog stays for the next search.
    cancel_ = true;
    e->ignore();
    hide();
    done(QDialog::Rejected);
}

void frmFindMenuItem::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    const int w = width();
    // The controls have no layout, so the height of the status bar is taken off by hand and h is
    // the room left above it.
    const int h = height() - (StatusBar1_ ? StatusBar1_->sizeHint().height() : 0);
    txtSearch_->resize(w - 400 / T, txtSearch_->height());
    grdResult_->resize(txtSearch_->width(), grdResult_->height());
    grdResult_->setUpdatesEnabled(false);
    grdResult_->setColumnWidth(0, grdResult_->width() - 30);
    grdResult_->setUpdatesEnabled(true);
    const int top = h - cmdOK_->height() - 200 / T;
    cmdFind_->move(cmdFind_->x(), top);
    cmdOK_->move(cmdOK_->x(), top);
    cmdCancel_->move(cmdCancel_->x(), top);
    // Leaves the buttons and two 13-pixel gaps below the grid. With h = 333 the grid starts at 80
    // and gets 333 - 80 - 26 - 24 = 203, ending at 283, and the buttons start at 296. The floor of
    // 20 keeps the height positive in a very low window.
    grdResult_->resize(grdResult_->width(), std::max(20, h - grdResult_->y() - 400 / T - cmdOK_->height()));
    // Annulla is aligned to the right edge first, because OK is then placed from its position.
    cmdCancel_->move(w - 200 / T - cmdCancel_->width(), top);
    cmdOK_->move(cmdCancel_->x() - 200 / T - cmdOK_->width(), top);
    if (StatusBar1_) StatusBar1_->setGeometry(0, height() - StatusBar1_->sizeHint().height(), w,
                                              StatusBar1_->sizeHint().height());
}
