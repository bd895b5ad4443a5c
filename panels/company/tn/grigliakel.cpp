/*
 * Builds a table that cannot be edited on top of QTableWidget and translates between its callers'
 * 1-based rows, columns and numeric alignment codes and Qt's 0-based items and flags. Columns must
 * be added before rows, because a row creates cell items just for the columns present at that
 * moment. The cell getters and setters reach their item through one bounds-checked lookup, so a
 * write to a missing cell is dropped and a read gives a default.
 */
#include "grigliakel.h"

#include <QHeaderView>

#include "panels/common/supporto/colori.h"

namespace PANNELLI_NS {

namespace {
Qt::Alignment Allineamento(int codice) {
    switch (codice) {
        case 1: return Qt::AlignHCenter | Qt::AlignVCenter;
        case 2: return Qt::AlignRight | Qt::AlignVCenter;
        default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}
// The inverse of Allineamento: the vertical flag is ignored, and whatever is neither centred nor
// right counts as 0.
int Codice(Qt::Alignment a) {
    if (a & Qt::AlignHCenter) return 1;
    if (a & Qt::AlignRight) return 2;
    return 0;
}
}  // namespace

GrigliaKel::GrigliaKel(QWidget* parent) : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setShowGrid(true);
    verticalHeader()->hide();
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
}

// Dropping just the rows keeps the column headers, and with them the keys, so the grid can be
// refilled without AddColumn.
void GrigliaKel::Clear(bool colonne) {
    setRowCount(0);
    if (colonne) setColumnCount(0);
}

void GrigliaKel::setBackColor(std::int32_t colore) {
    sfondo_ = colore;
    QPalette p = palette();
    p.setColor(QPalette::Base, ColoreQt(colore));
    setPalette(p);
}

void GrigliaKel::setHeaderColor(std::int32_t colore) {
    intestazione_ = colore;
    horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: %1; color: white; }")
                                          .arg(ColoreQt(colore).name()));
}

// The column goes at the end whatever position is passed; its key travels in the header item's
// UserRole, apart from the visible caption.
void GrigliaKel::AddColumn(const QString& chiave, const QString& caption, int allineamento, int, int larghezza) {
    const int c = columnCount();
    setColumnCount(c + 1);
    auto* h = new QTableWidgetItem(caption);
    h->setData(Qt::UserRole, chiave);
    h->setTextAlignment(Allineamento(allineamento));
    setHorizontalHeaderItem(c, h);
    setColumnWidth(c, larghezza);
}

QString GrigliaKel::ColumnKey(int c) const {
    auto* h = horizontalHeaderItem(c - 1);
    return h ? h->data(Qt::UserRole).toString() : QString();
}

int GrigliaKel::ColumnAlignment(int c) const {
    auto* h = horizontalHeaderItem(c - 1);
    return h ? Codice(Qt::Alignment(h->textAlignment())) : 0;
}

// The row is appended whatever the position. Its key is the text of the vertical header, which the
// constructor hides.
void GrigliaKel::AddRow(int, const QString& chiave) {
    const int r = rowCount();
    setRowCount(r + 1);
    auto* v = new QTableWidgetItem(chiave);
    setVerticalHeaderItem(r, v);
    // Without these items Cella would return null and later cell writes would be lost.
    for (int c = 0; c < columnCount(); ++c) setItem(r, c, new QTableWidgetItem);
}

QString GrigliaKel::RowKey(int r) const {
    auto* v = verticalHeaderItem(r - 1);
    return v ? v->text() : QString();
}

// With 3 rows, r = 3 reads item row 2, while r = 0 or 4 gives null.
QTableWidgetItem* GrigliaKel::Cella(int r, int c) const {
    return r >= 1 && c >= 1 && r <= rowCount() && c <= columnCount() ? item(r - 1, c - 1) : nullptr;
}

void GrigliaKel::setCellAlignment(int r, int c, int codice) {
    if (auto* i = Cella(r, c)) i->setTextAlignment(Allineamento(codice));
}

int GrigliaKel::CellAlignment(int r, int c) const {
    auto* i = Cella(r, c);
    return i ? Codice(Qt::Alignment(i->textAlignment())) : 0;
}

void GrigliaKel::setCellBackColor(int r, int c, std::int32_t colore) {
    if (auto* i = Cella(r, c)) i->setBackground(ColoreQt(colore));
}

// A cell that was never coloured has Qt's default brush, whose colour is black, not the grid's
// back colour.
std::int32_t GrigliaKel::CellBackColor(int r, int c) const {
    auto* i = Cella(r, c);
    return i ? ColoreVB(i->background().color()) : 0;
}

QFont GrigliaKel::CellFont(int r, int c) const {
    auto* i = Cella(r, c);
    return i ? i->font() : font();
}

void GrigliaKel::setCellFont(int r, int c, const QFont& f) {
    if (auto* i = Cella(r, c)) i->setFont(f);
}

void GrigliaKel::setCellValue(int r, int c, const QString& v) {
    if (auto* i = Cella(r, c)) i->setText(v);
}

QString GrigliaKel::CellValue(int r, int c) const {
    auto* i = Cella(r, c);
    return i ? i->text() : QString();
}

void sbImpostaGrassettoCella(int riga, int colonna, GrigliaKel& griglia) {
    const QFont vecchio = griglia.CellFont(riga, colonna);
    QFont nuovo;
    nuovo.setBold(vecchio.bold());
    nuovo.setFamily(vecchio.family());
    nuovo.setItalic(vecchio.italic());
    nuovo.setPointSizeF(vecchio.pointSizeF());
    nuovo.setStrikeOut(vecchio.strikeOut());
    nuovo.setUnderline(vecchio.underline());
    nuovo.setWeight(vecchio.weight());
    // Bold comes last because setWeight has just copied the old weight, which would undo an
    // earlier setBold.
    nuovo.setBold(true);
    griglia.setCellFont(riga, colonna, nuovo);
}

}  // namespace PANNELLI_NS
