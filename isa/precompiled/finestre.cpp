// What the precompiled-data windows share: the element code list, the folder browser and the
// starting folder.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/cp1252.h"
#include "base/errore.h"
#include "base/release.h"
#include "isa/precompiled/finestre.h"
#include "isa/precompiled/finestre_interno.h"
#include "ret/childapp.h"

namespace fs = std::filesystem;

namespace isa {

namespace {

// Holds the replacement folder chooser for the whole process; while it is empty, ScegliCartellaDa
// opens the Qt dialog.
SceltaCartella& Scelta() {
    static SceltaCartella s;
    return s;
}

// Trims blanks and tabs only. For " ab " the first kept position is 1 and the last 2, giving a
// length of 2; a text of blanks alone gives "".
std::string Rifila(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

}  // namespace

std::string CodiciPrecompilati::FilePredefinito() {
    return ChildApp().PathProgramma() + "WSTU/" + std::to_string(rilascio::AnnoImposta) + "/PCCod.txt";
}

// Reads the whole file, converts it to UTF-8 and then splits it into lines of code, "|" and
// description. The first bad line ends the load with errore filled and no partial list; an empty
// file gives an empty list. On success errore is not touched.
std::optional<CodiciPrecompilati> CodiciPrecompilati::Carica(const std::string& file, std::string& errore) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errore = "File dei codici dei dati precompilati non trovato: " + file;
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    const std::string testo = suite::Cp1252ToUtf8(ss.str());
    CodiciPrecompilati c;
    std::istringstream righe(testo);
    std::string riga;
    int n = 0;
    while (std::getline(righe, riga)) {
        // Blank lines are counted too, so the number in the message matches the line in the file.
        ++n;
        // The file is opened in binary mode, so a Windows line end leaves its "\r" here, where it
        // would otherwise end up in the description.
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        if (Rifila(riga).empty()) continue;
        const auto p = riga.find('|');
        if (p == std::string::npos) {
            errore = "Riga " + std::to_string(n) + " del file dei codici dei dati precompilati senza \"|\": " + riga;
            return std::nullopt;
        }
        std::string codice = riga.substr(0, p);
        std::string descrizione = riga.substr(p + 1);
        // Whatever follows a second "|" is dropped: "A1|Reddito|x" gives code "A1" and description
        // "Reddito". Neither is trimmed, so blanks around a code count in the comparisons.
        if (const auto q = descrizione.find('|'); q != std::string::npos) descrizione.resize(q);
        if (std::any_of(c.voci_.begin(), c.voci_.end(), [&](const auto& v) { return v.first == codice; })) {
            errore = "Codice " + codice + " ripetuto nel file dei codici dei dati precompilati.";
            return std::nullopt;
        }
        c.voci_.emplace_back(std::move(codice), std::move(descrizione));
    }
    return c;
}

// The match is exact, and an unknown code gives the same "" as a code with an empty description.
std::string CodiciPrecompilati::Descrizione(const std::string& codice) const {
    for (const auto& [k, d] : voci_)
        if (k == codice) return d;
    return "";
}

void InstallaSceltaCartella(SceltaCartella s) { Scelta() = std::move(s); }

// An installed chooser takes the place of the dialog entirely, and its answer is returned
// unchanged. With the dialog, std::nullopt means the user cancelled.
std::optional<std::string> ScegliCartellaDa(QWidget* owner, const std::string& titolo, const std::string& iniziale) {
    if (Scelta()) return Scelta()(owner, titolo, iniziale);
    const QString c = QFileDialog::getExistingDirectory(owner, QString::fromStdString(titolo),
                                                        QString::fromStdString(iniziale), QFileDialog::ShowDirsOnly);
    if (c.isEmpty()) return std::nullopt;
    return c.toStdString();
}

std::string CartellaIniziale(const std::string& memorizzata) {
    std::error_code ec;
    // The error_code overload makes an unreachable folder count as missing instead of throwing;
    // the home folder is then used.
    if (!Rifila(memorizzata).empty() && fs::is_directory(memorizzata, ec)) return memorizzata;
    return QDir::homePath().toStdString();
}

}  // namespace isa

// ---- the pieces of the windows ---------------------------------------------------------------

namespace isa::finestre {

// Qt stacks override cursors, so each object pushes one and its destructor pops it. Nested objects
// keep the wait cursor until the outermost one goes, on early returns too.
Clessidra::Clessidra() { QApplication::setOverrideCursor(Qt::WaitCursor); }
Clessidra::~Clessidra() { QApplication::restoreOverrideCursor(); }

// The label is moved but not sized, so callers that create it empty to fill it later also give it
// a minimum width. A null colore keeps the default text colour.
QLabel* Etichetta(QWidget* padre, const QString& t, int x, int y, double punti, bool grassetto, const char* colore) {
    auto* l = new QLabel(t, padre);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    l->setFont(f);
    if (colore) l->setStyleSheet(QStringLiteral("color: %1;").arg(QString::fromUtf8(colore)));
    l->move(Px(x), Px(y));
    return l;
}

// Sets the size but not the position, which is left to the caller. When disabled, the button keeps
// its background and only its text turns gray.
QPushButton* Pulsante(QWidget* padre, const char* testo, int larghezza, const char* sfondo, const char* colore) {
    auto* b = new QPushButton(QString::fromUtf8(testo), padre);
    b->resize(Px(larghezza), Px(405));
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; font: bold 8pt \"Tahoma\"; }"
                                    "QPushButton:disabled { color: gray; }")
                         .arg(QString::fromUtf8(sfondo), QString::fromUtf8(colore)));
    return b;
}

QLabel* Linguetta(QWidget* padre, const QString& testo, int x, int larghezza, QObject* filtro) {
    auto* l = new QLabel(testo, padre);
    l->setGeometry(Px(x), Px(-15), Px(larghezza), Px(315));
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Box);
    l->setCursor(Qt::PointingHandCursor);
    // A child label is transparent by default; without this a background set through its palette
    // would not be painted.
    l->setAutoFillBackground(true);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    l->setFont(f);
    // QLabel has no clicked signal, so mouse events have to be caught by the filter object.
    l->installEventFilter(filtro);
    return l;
}

RigaCartella CostruisciRigaCartella(QWidget* finestra) {
    RigaCartella r;
    r.pulsante = new QPushButton(QStringLiteral("..."), finestra);
    r.pulsante->setGeometry(Px(105), Px(45), Px(300), Px(300));
    r.pulsante->setToolTip(QStringLiteral("Selezionare la cartella"));
    r.pulsante->setStyleSheet(QStringLiteral("background-color: #00c000; color: white; font: bold 8pt \"Tahoma\";"));
    const QString suggerimento = QStringLiteral("Clicca QUI per selezionare un'altra cartella");
    QLabel* didascalia = Etichetta(finestra, QStringLiteral("Cartella files Dati precompilati:"), 480, 90, 9, true, "#008080");
    didascalia->setToolTip(suggerimento);
    // The folder follows its caption, however wide the face draws it.
    r.cartella = Etichetta(finestra, QString(), 3375, 90, 9, true, "#808080");
    // A caption at x 30 and 210 pixels wide ends at 240, so the folder label starts at 246, unless
    // its planned position is already further right.
    r.cartella->move(std::max(r.cartella->x(), didascalia->x() + didascalia->sizeHint().width() + 6), r.cartella->y());
    r.cartella->setToolTip(suggerimento);
    r.cartella->setMinimumWidth(Px(9000));
    return r;
}

PannelloScheda CostruisciPannelloScheda(QWidget* pannello) {
    PannelloScheda p;
    p.isa = Etichetta(pannello, QString(), 870, 480, 20.25, true, "#800080");
    p.isa->setMinimumWidth(Px(1920));
    // Starts from the font Etichetta has set, so that italic is added to its size and bold weight.
    QFont corsivo = p.isa->font();
    corsivo.setItalic(true);
    p.isa->setFont(corsivo);
    p.codiceFiscale = Etichetta(pannello, QString(), 2850, 525, 9.75, true);
    p.codiceFiscale->setMinimumWidth(Px(4800));
    p.anno = Etichetta(pannello, QString(), 3000, 765, 9.75, false);
    p.anno->setMinimumWidth(Px(2400));
    p.tipo = Etichetta(pannello, QString(), 5475, 765, 9.75, false);
    p.tipo->setMinimumWidth(Px(2300));
    auto* viola = new QFrame(pannello);
    // AdattaPannelloScheda finds the bar by this name; the two must change together.
    viola->setObjectName(QStringLiteral("Line1"));
    viola->setGeometry(Px(525), Px(1065), Px(6975), 3);
    viola->setStyleSheet(QStringLiteral("background-color: #800080;"));

    // The grid starts with a single empty row, the same state SvuotaGriglia restores and
    // RigaGriglia expects for row 0.
    auto* g = new QTableWidget(1, 3, pannello);
    g->setHorizontalHeaderLabels({QStringLiteral("Codice"), QStringLiteral("Descrizione"), QStringLiteral("Valore")});
    g->horizontalHeaderItem(0)->setTextAlignment(Qt::AlignCenter);
    g->horizontalHeaderItem(1)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    g->horizontalHeaderItem(2)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->horizontalHeader()->setSectionsClickable(false);
    g->horizontalHeader()->setSectionsMovable(false);
    g->verticalHeader()->hide();
    g->setFrameShape(QFrame::NoFrame);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont f(QStringLiteral("Arial Narrow"));
    f.setPointSize(9);
    g->setFont(f);
    g->setGeometry(Px(105), Px(1290), Px(7560), Px(5130));
    g->setColumnWidth(0, 70);
    // The outer columns take 70 + 100 = 170 pixels and the description gets the rest: 330 in a
    // grid 500 wide.
    g->setColumnWidth(1, std::max(0, g->width() - 170));
    g->setColumnWidth(2, 100);
    p.griglia = g;
    return p;
}

// Deletes the cells but keeps the header texts, then goes back to one empty row.
void SvuotaGriglia(QTableWidget* g) {
    g->clearContents();
    g->setRowCount(1);
}

// Rows must be written in ascending order, because the row count is set to riga + 2 at the end and
// anything below is cut off. Writing row 0 into a fresh grid leaves 2 rows, the second one empty
// for the next call.
void RigaGriglia(QTableWidget* g, int riga, const std::string& codice, const std::string& descrizione,
                 const std::string& valore, const QColor& sfondoCodice, const QColor& sfondoAltri) {
    const Qt::Alignment allineamento[3] = {Qt::AlignCenter, Qt::AlignLeft | Qt::AlignVCenter,
                                           Qt::AlignRight | Qt::AlignVCenter};
    const std::string* testi[3] = {&codice, &descrizione, &valore};
    if (g->rowCount() <= riga) g->setRowCount(riga + 1);
    for (int c = 0; c < 3; ++c) {
        auto* cella = new QTableWidgetItem(QString::fromStdString(*testi[c]));
        cella->setTextAlignment(allineamento[c]);
        cella->setBackground(c == 0 ? sfondoCodice : sfondoAltri);
        // The table takes ownership of the cell and deletes the one it replaces.
        g->setItem(riga, c, cella);
    }
    g->setRowCount(riga + 2);  // the empty row appended after each one
}

// Call once, after the last RigaGriglia: it removes the empty row left at the end, so 3 written
// rows go from 4 to 3, and a second call would remove a real one. A grid with nothing written
// keeps its single row.
void ChiudiGriglia(QTableWidget* g) {
    if (g->rowCount() > 1) g->setRowCount(g->rowCount() - 1);
    g->setUpdatesEnabled(false);
    // Codes are sorted as text, so "10" comes before "9", and row numbers used while filling no
    // longer apply afterwards. Updates are suspended so that the reordering is painted once.
    g->sortItems(0);
    g->setUpdatesEnabled(true);
}

// Refits the grid to the panel, keeping its top edge. resto is the width set aside for everything
// but the description column: a grid 600 wide with resto 170 gives it 430. When nothing would be
// left, the column keeps its previous width.
void AdattaPannelloScheda(QWidget* pannello, QTableWidget* g, int resto) {
    g->setGeometry(Px(100), g->y(), std::max(0, pannello->width() - Px(200)),
                   std::max(0, pannello->height() - g->y() - Px(100)));
    if (g->width() - resto > 0) g->setColumnWidth(1, g->width() - resto);
    // The bar takes the grid's left edge and width but keeps its own height and vertical position.
    if (auto* viola = pannello->findChild<QFrame*>(QStringLiteral("Line1")))
        viola->setGeometry(g->x(), viola->y(), g->width(), 3);
}

}  // namespace isa::finestre
