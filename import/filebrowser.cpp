/*
 * Fills a grid with a folder's files and lets the user check several of them. sourcePath_ and
 * fileMask_ decide what is listed: a change of folder or pattern ends in Elenca, which rebuilds
 * the rows from the disk, asks the container about each matching file through a signal and sorts
 * by name. The check state lives only in the grid cells, so a new listing loses it. Commuta
 * toggles one row after asking the container, and PercorsiScelti and SelectedItems read the
 * checked rows back. Disponi places the widgets and then has Colonne share out the grid's width.
 */
#include "import/filebrowser.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTimer>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "import/rapporto.h"
#include "ui/kelinput.h"

namespace {

// The order must match the header labels set in the constructor. NumeroColonne sizes the grid and
// the loops in Ordina that move whole rows, so it has to stay the count of the columns.
enum Colonna { ColSel = 0, ColFile = 1, ColData = 2, ColOra = 3, ColGiorno = 4, NumeroColonne = 5 };

// Layout sizes, in twips.
constexpr double AltezzaFiltro = 315;     // the row of the pattern box
constexpr double DistanzaEtichetta = 500;  // from the folder list to the label
constexpr double SpazioEtichetta = 150;    // from the label to the pattern box
constexpr double SinistraEtichetta = 200;  // the label without the folder list
constexpr double LarghezzaMinimaGriglia = 2300;
constexpr double AltezzaMinima = 1000;
constexpr double MargineGriglia = 400;  // taken off the grid's width before the columns share it

// The text of a Sel cell is the state that the other methods test; the icon only shows it.
// ImpostaRiga writes the two together to keep them in step.
constexpr const char* kSelezionata = " ";
// The day number of a date, counted as the date serial of the settings and grids.
const QDate kGiornoZero(1899, 12, 30);

// The fraction is dropped: at 15 twips to a pixel, 500 twips give 33 pixels and 1000 give 66.
int Pixel(double twips) { return static_cast<int>(twips / suite::ui::TwipPerPixel); }

// A check box drawn by the style, checked or not: the two pictures of the Sel column.
QIcon Casella(QWidget* w, bool spuntata) {
    QStyleOptionButton o;
    o.rect = QRect(0, 0, 13, 13);
    o.state = QStyle::State_Enabled | (spuntata ? QStyle::State_On : QStyle::State_Off);
    QPixmap p(13, 13);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    w->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &o, &painter, w);
    // Painting has to end before the pixmap is copied into the icon.
    painter.end();
    return QIcon(p);
}

// Whether a file name matches a pattern as the suite's patterns match: "*.*" takes every name,
// a pattern ending in "." takes only names without an extension.
bool Corrisponde(const QString& nome, QString maschera) {
    maschera.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    if (maschera.isEmpty() || maschera == QLatin1String("*.*") || maschera == QLatin1String("*")) return true;
    // For "*." a name with a dot is refused at once, then the pattern becomes "*": "README"
    // matches and "README.txt" does not.
    if (maschera.endsWith(QLatin1Char('.'))) {
        if (nome.contains(QLatin1Char('.'))) return false;
        maschera.chop(1);
    }
    // The converted expression is anchored, so the whole name must match, in either case: "*.txt"
    // takes "DATI.TXT" but not "dati.txt.bak".
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(maschera),
                                QRegularExpression::CaseInsensitiveOption);
    return re.match(nome).hasMatch();
}

// A folder's path as the file system names it (the browser's folders come from Qt, in UTF-8).
std::string NomeNativo(const QString& cartella) { return cartella.toStdString(); }
// A listed file's name in its own bytes.
std::string NomeNativo(const QTableWidgetItem& file) {
    // The shown text may differ from the name on disk, so the bytes stored by Elenca come first
    // and the text is only a fallback.
    const QByteArray b = file.data(Qt::UserRole).toByteArray();
    return b.isEmpty() ? file.text().toStdString() : b.toStdString();
}

// Removes doubled and trailing separators, so that "/dati/" becomes "/dati" and compares equal to
// the path stored in the folder list.
QString Pulita(const QString& percorso) {
    QString p = QDir::cleanPath(percorso);
    return p.isEmpty() ? percorso : p;
}

}  // namespace

// The child widgets are all created before the signals are connected and before Colonne and
// Disponi run, because those use them without testing the pointers.
FileBrowser::FileBrowser(QWidget* parent) : QWidget(parent) {
    dirBox_ = new QListWidget(this);
    dirBox_->setObjectName(QStringLiteral("DirBox"));
    label1_ = new QLabel(QStringLiteral("Nome File"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    txtMask_ = new QLineEdit(fileMask_, this);
    txtMask_->setObjectName(QStringLiteral("txtMask"));
    grid_ = new QTableWidget(0, NumeroColonne, this);
    grid_->setObjectName(QStringLiteral("Browser"));
    grid_->setHorizontalHeaderLabels({QStringLiteral("Sel."), QStringLiteral("Nome File"), QStringLiteral("Data"),
                                      QStringLiteral("Ora"), QString()});
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setShowGrid(true);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setSectionsMovable(false);
    // The user cannot drag the column borders; the widths come from Colonne alone.
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setHighlightSections(false);
    grid_->setColumnHidden(ColGiorno, true);
    // The grid's font of the original's design, 8.25 points.
    QFont carattere = grid_->font();
    carattere.setPointSizeF(8.25);
    grid_->setFont(carattere);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    // Lets eventFilter see the grid's keys before the grid handles them.
    grid_->installEventFilter(this);
    selezionato_ = Casella(this, true);
    nonSelezionato_ = Casella(this, false);

    connect(grid_, &QTableWidget::cellClicked, this, [this](int riga, int) { Commuta(riga); });
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int colonna) { Ordina(colonna); });
    // A click on a folder lists it at once, as Enter does. The move rebuilds the list, so it
    // waits for the click to end; the second click of a double click then falls on the new list
    // and is not taken for a further move.
    connect(dirBox_, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) {
        if (!i) return;
        const QString cartella = i->data(Qt::UserRole).toString();
        if (cartella == sourcePath_) return;
        ultimoClic_.start();
        // The path is captured by value because the list item may be gone when the timer fires.
        // With this as context, the call is dropped if the browser is destroyed first.
        QTimer::singleShot(0, this, [this, cartella] { SourcePath(cartella); });
    });
    connect(dirBox_, &QListWidget::itemActivated, this, [this](QListWidgetItem* i) {
        if (!i || (ultimoClic_.isValid() && ultimoClic_.elapsed() < QApplication::doubleClickInterval())) return;
        // Copied out of the item first, since SourcePath clears the list and deletes its items.
        const QString cartella = i->data(Qt::UserRole).toString();
        if (cartella != sourcePath_) SourcePath(cartella);
    });
    connect(txtMask_, &QLineEdit::textChanged, this, [this](const QString& t) { FileMask(t); });
    Colonne();
    Disponi();
}

void FileBrowser::ShowTime(bool v) {
    showTime_ = v;
    Colonne();
}

void FileBrowser::DirListWidth(double twips) {
    dirListWidth_ = twips;
    Disponi();
}

void FileBrowser::FileMask(const QString& maschera) {
    fileMask_ = maschera;
    // When the user types, the box already holds this text and is left alone. When a caller sets
    // the pattern, the box is updated with its signals blocked; otherwise textChanged would call
    // back here and list the folder twice.
    if (txtMask_->text() != maschera) {
        const QSignalBlocker b(txtMask_);
        txtMask_->setText(maschera);
    }
    Elenca();
}

void FileBrowser::SourcePath(const QString& percorso) {
    if (percorso.size() <= 1) {
        sourcePath_.clear();
        return;
    }
    // Set before the two calls below, which both read it. With the folder list turned off the path
    // is only recorded, and the grid changes at the next Refresh, FileMask or ShowCheck.
    sourcePath_ = Pulita(percorso);
    if (!allowPath_) return;
    MostraCartelle();
    Elenca();
}

void FileBrowser::AllowPathSelection(bool v) {
    allowPath_ = v;
    dirBox_->setVisible(v);
    Disponi();
}

// Hiding the box does not lift the pattern: fileMask_ still filters the listing.
void FileBrowser::AllowFilterSelection(bool v) {
    allowFilter_ = v;
    label1_->setVisible(v);
    txtMask_->setVisible(v);
    Disponi();
}

void FileBrowser::ShowCheck(bool v) {
    if (v != showCheck_) {
        showCheck_ = v;
        QApplication::processEvents();
        Colonne();
    }
    // Runs even when v is unchanged, so any call clears the checks already made.
    Elenca();
}

std::vector<std::string> FileBrowser::PercorsiScelti() const {
    std::vector<std::string> v{std::string()};
    if (!showCheck_) return v;
    // Same walk and same test as SelectedItems, so entry i of both lists names the same row as
    // long as the grid has not changed between the calls. Two checked rows give three entries.
    for (int r = 0; r < grid_->rowCount(); ++r)
        if (grid_->item(r, ColSel)->text() == QLatin1String(kSelezionata))
            v.push_back(NomeNativo(sourcePath_) + "/" + NomeNativo(*grid_->item(r, ColFile)));
    return v;
}

std::string FileBrowser::PercorsoDi(const QString& FileName) const {
    int riga = -1;
    // Two files with different bytes can show the same text. While Commuta waits for the
    // container's answer, rigaInEsame_ tells which of them is meant.
    if (rigaInEsame_ >= 0 && rigaInEsame_ < grid_->rowCount() && grid_->item(rigaInEsame_, ColFile)->text() == FileName)
        riga = rigaInEsame_;
    for (int r = 0; riga < 0 && r < grid_->rowCount(); ++r)
        if (grid_->item(r, ColFile)->text() == FileName) riga = r;
    if (riga < 0) return std::string();
    return NomeNativo(sourcePath_) + "/" + NomeNativo(*grid_->item(riga, ColFile));
}

QStringList FileBrowser::SelectedItems() const {
    QStringList v{QString()};
    if (!showCheck_) return v;
    for (int r = 0; r < grid_->rowCount(); ++r)
        if (grid_->item(r, ColSel)->text() == QLatin1String(kSelezionata))
            v << sourcePath_ + QLatin1Char('/') + grid_->item(r, ColFile)->text();
    return v;
}

void FileBrowser::SelectItem(const QString& FileName, bool NewSelection) {
    for (int r = 0; r < grid_->rowCount(); ++r)
        if (grid_->item(r, ColFile)->text() == FileName) {
            ImpostaRiga(r, NewSelection);
            return;
        }
}

bool FileBrowser::IsEmpty() const { return grid_->rowCount() == 0; }

void FileBrowser::SelectDeselectAll(bool NewSelection) {
    for (int r = 0; r < grid_->rowCount(); ++r) ImpostaRiga(r, NewSelection);
}

void FileBrowser::ImpostaRiga(int riga, bool selezionata) {
    QTableWidgetItem* i = grid_->item(riga, ColSel);
    i->setText(selezionata ? QString::fromLatin1(kSelezionata) : QString());
    i->setIcon(selezionata ? selezionato_ : nonSelezionato_);
}

void FileBrowser::Commuta(int riga) {
    // The space bar passes the grid's current row, which is -1 when there is none.
    if (riga < 0 || riga >= grid_->rowCount()) return;
    bool cancel = false;
    rigaInEsame_ = riga;
    // The container answers by setting cancel during the emit, so its slot must be connected
    // directly. The same row number is used again afterwards, which relies on the slot leaving the
    // rows in place. The signal also goes out when the check boxes are hidden, though nothing is
    // toggled then.
    emit ValidateFileSelection(grid_->item(riga, ColFile)->text(), cancel);
    rigaInEsame_ = -1;
    if (cancel || !showCheck_) return;
    const bool selezionata = grid_->item(riga, ColSel)->text() == QLatin1String(kSelezionata);
    ImpostaRiga(riga, !selezionata);
    if (!selezionata) grid_->item(riga, ColSel)->setBackground(Qt::white);
    grid_->viewport()->update();
}

void FileBrowser::MostraCartelle() {
    dirBox_->clear();
    const QString corrente = sourcePath_;
    // The folders from the root down to the current one, then its subfolders.
    QStringList catena;
    // Climbs from the current folder and prepends each parent, so the root ends up first. The
    // climb also stops where cdUp fails.
    for (QDir d(corrente);; ) {
        catena.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp()) break;
    }
    int livello = 0;
    for (const QString& c : catena) {
        const QString nome = QDir(c).isRoot() ? c : QDir(c).dirName();
        // Two spaces for each level: for "/home/dati" the rows are "/", "home" after 2 spaces and
        // "dati" after 4, with its subfolders after 6. The indent is only for show; the real path
        // is in the item's data.
        auto* i = new QListWidgetItem(QString(livello++ * 2, QLatin1Char(' ')) + nome, dirBox_);
        i->setData(Qt::UserRole, c);
    }
    // Must come before the subfolders are added, while the last row is still the current folder.
    dirBox_->setCurrentRow(dirBox_->count() - 1);
    const QDir d(corrente);
    for (const QString& sotto : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* i = new QListWidgetItem(QString(livello * 2, QLatin1Char(' ')) + sotto, dirBox_);
        i->setData(Qt::UserRole, d.absoluteFilePath(sotto));
    }
}

void FileBrowser::Elenca() {
    if (sourcePath_.isEmpty()) return;
    grid_->setUpdatesEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    grid_->setRowCount(0);
    // The names as the file system gives them: a name whose bytes are not UTF-8 is listed too,
    // shown as CP1252 text and kept in its own bytes (Qt would read it as another name).
    const std::string cartella = NomeNativo(sourcePath_);
    std::error_code ec;
    // A folder that cannot be opened sets ec and gives an empty range, so the grid is left without
    // rows and no exception is thrown for it.
    for (const auto& e : std::filesystem::directory_iterator(cartella, ec)) {
        std::error_code ecFile;
        if (!e.is_regular_file(ecFile)) continue;
        const std::string nativo = e.path().filename().string();
        const QString nome = QString::fromStdString(importazione::NomeFileLeggibile(nativo));
        if (!Corrisponde(nome, fileMask_)) continue;
        bool cancel = false;
        // Sent before the row exists, so PercorsoDi cannot find this file yet. It carries the full
        // path, while ValidateFileSelection carries the bare name.
        emit ValidateFoundFile(sourcePath_ + QLatin1Char('/') + nome, cancel);
        if (cancel) continue;
        struct stat st {};
        // A file whose data cannot be read is still listed, with the present date and time.
        const QDateTime t = ::stat(e.path().c_str(), &st) == 0 ? QDateTime::fromSecsSinceEpoch(st.st_mtime)
                                                                : QDateTime::currentDateTime();
        const int r = grid_->rowCount();
        grid_->insertRow(r);
        grid_->setItem(r, ColSel, new QTableWidgetItem(nonSelezionato_, QString()));
        auto* file = new QTableWidgetItem(nome);
        file->setData(Qt::UserRole, QByteArray::fromStdString(nativo));
        grid_->setItem(r, ColFile, file);
        grid_->setItem(r, ColData, new QTableWidgetItem(t.date().toString(QStringLiteral("dd/MM/yyyy"))));
        grid_->setItem(r, ColGiorno, new QTableWidgetItem(QString::number(kGiornoZero.daysTo(t.date()))));
        grid_->setItem(r, ColOra, new QTableWidgetItem(t.time().toString(QStringLiteral("hh:mm:ss"))));
    }
    // The directory iterator promises no order, so the rows are sorted here, before the grid is
    // painted again.
    Ordina(ColFile);
    QApplication::restoreOverrideCursor();
    grid_->setUpdatesEnabled(true);
}

void FileBrowser::Ordina(int colonna) {
    if (colonna != ColFile && colonna != ColData) return;
    struct Riga {
        QList<QTableWidgetItem*> celle;
    };
    std::vector<Riga> righe;
    for (int r = 0; r < grid_->rowCount(); ++r) {
        Riga x;
        // takeItem hands the cell over without deleting it. Every row is emptied before any is
        // refilled, because setItem deletes an item it replaces. Moving whole rows keeps the check
        // state and the stored bytes with their file.
        for (int c = 0; c < NumeroColonne; ++c) x.celle << grid_->takeItem(r, c);
        righe.push_back(x);
    }
    if (colonna == ColFile)
        std::stable_sort(righe.begin(), righe.end(), [](const Riga& a, const Riga& b) {
            return a.celle[ColFile]->text().compare(b.celle[ColFile]->text(), Qt::CaseInsensitive) < 0;
        });
    else
        std::stable_sort(righe.begin(), righe.end(), [](const Riga& a, const Riga& b) {
            // Day numbers are compared because the shown text sorts wrongly: "02/01/2024" comes
            // before "31/12/2023" as text, but 45293 follows 45291. Files of the same day keep
            // their previous order, whatever their time.
            return a.celle[ColGiorno]->text().toLongLong() < b.celle[ColGiorno]->text().toLongLong();
        });
    for (int r = 0; r < static_cast<int>(righe.size()); ++r)
        for (int c = 0; c < NumeroColonne; ++c) grid_->setItem(r, c, righe[static_cast<size_t>(r)].celle[c]);
}

void FileBrowser::Colonne() {
    grid_->setColumnHidden(ColSel, !showCheck_);
    grid_->setColumnHidden(ColOra, !showTime_);
    const double a = std::max(0, grid_->width() - Pixel(MargineGriglia));
    // Counts the tenths left to the other columns, two of them for the date. With Sel. shown, no
    // time and a grid of 426 pixels, a is 400 and c is 3: Sel. gets 40, the name 280 and the date
    // 80.
    const double c = 2 + (showCheck_ ? 1 : 0) + (showTime_ ? 1 : 0);
    grid_->setColumnWidth(ColSel, static_cast<int>(0.1 * a));
    grid_->setColumnWidth(ColFile, static_cast<int>((10 - c) / 10 * a));
    grid_->setColumnWidth(ColData, static_cast<int>(0.2 * a));
    grid_->setColumnWidth(ColOra, static_cast<int>(0.2 * a));
    grid_->setColumnWidth(ColGiorno, 0);
}

void FileBrowser::Disponi() {
    const int larghezzaCartelle = Pixel(dirListWidth_);
    const int filtro = allowFilter_ ? Pixel(AltezzaFiltro) : 0;
    setMinimumSize(allowPath_ ? Pixel(dirListWidth_ + LarghezzaMinimaGriglia) : 0, Pixel(AltezzaMinima));
    // Read after the minimum is set, since raising it can enlarge the widget. With the default
    // folder list the minimum is 2500 + 2300 twips, or 320 pixels.
    const int w = width(), h = height();
    if (allowFilter_) {
        const int sinistra = allowPath_ ? larghezzaCartelle + Pixel(DistanzaEtichetta) : Pixel(SinistraEtichetta);
        label1_->setGeometry(sinistra, 0, label1_->sizeHint().width(), filtro);
        const int x = sinistra + label1_->width() + Pixel(SpazioEtichetta);
        txtMask_->setGeometry(x, 0, std::max(0, w - x), filtro);
    }
    if (allowPath_) {
        dirBox_->setGeometry(0, filtro, larghezzaCartelle, std::max(0, h - filtro));
        grid_->setGeometry(larghezzaCartelle, filtro, std::max(0, w - larghezzaCartelle), std::max(0, h - filtro));
    } else {
        grid_->setGeometry(0, filtro, w, std::max(0, h - filtro));
    }
    // Comes last because it reads the grid's new width.
    Colonne();
}

void FileBrowser::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Disponi();
}

void FileBrowser::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    grid_->setFocus();
    // Gives the space bar a row to act on. The name column is used because Sel. may be hidden.
    if (grid_->currentRow() < 0 && grid_->rowCount() > 0) grid_->setCurrentCell(0, ColFile);
}

bool FileBrowser::eventFilter(QObject* o, QEvent* e) {
    if (o == grid_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const int r = grid_->currentRow();
        // The shift by 25 turns Qt's modifier flags into small bits: Shift 1, Ctrl 2, Alt 4, so
        // Ctrl+Shift gives 3.
        if (r >= 0 && r < grid_->rowCount() - 1)
            emit KeyDown(k->key(), k->modifiers().toInt() >> 25,
                         sourcePath_ + QLatin1Char('/') + grid_->item(r, ColFile)->text());
        if (k->key() == Qt::Key_Space) {
            Commuta(r);
            // The space bar stops here, so the grid does not act on it too; other keys go on to
            // the grid.
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}
