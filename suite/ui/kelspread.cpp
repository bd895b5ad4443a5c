/*
 * Shows the fields of a record in a QTableWidget and writes the user's edits back to them. Each
 * defined cell ties a position to a field by its macro name: MostraCella paints the table item
 * from the field, and an edit comes back through the delegate, itemChanged and Cambiata, which
 * writes the field and paints the cell again. The flag mostrando_ keeps that painting from being
 * taken for an edit. Cells and the KelGrid methods count rows and columns from 1, Qt from 0. The
 * record is held weakly while it is given plain pointers to the cells, so a cell has to be
 * detached before it is destroyed.
 */
#include "kelspread.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QToolTip>

#include "base/cp1252.h"
#include "testo_qt.h"

namespace suite::ui {

namespace {

// A combo cell's item: its entries (shown text, code, ...) and the code of the field.
constexpr int RuoloLista = Qt::UserRole + 2;
// Kept apart from the shown text, so that Cambiata can tell an entry chosen in the list from a
// typed text.
constexpr int RuoloCodice = Qt::UserRole + 3;
// Set on an item tinted for its accounting link, so that the tint goes with the link.
constexpr int RuoloTintaRiporto = Qt::UserRole + 4;

// The entries of a value list "shown;code|shown;code|" as (shown, code) pairs.
std::vector<std::pair<QString, QString>> VociLista(const QString& lista) {
    std::vector<std::pair<QString, QString>> voci;
    for (const QString& voce : lista.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        // The cut is at the last ";", so a shown text may contain one: "A;B;3" gives ("A;B", "3").
        // An entry without ";" serves as both text and code.
        const qsizetype p = voce.lastIndexOf(QLatin1Char(';'));
        if (p < 0) voci.emplace_back(voce, voce);
        else voci.emplace_back(voce.left(p), voce.mid(p + 1));
    }
    return voci;
}

// A cell shown as a combo: kind "KelCombo" with a value list (a "KelCombo" cell without one
// stays a typed cell, as before the lists were shown).
QString ListaDi(const KelCellaGriglia& c) {
    // An empty result means the cell is not shown as a list, either because of its kind or because
    // it has no "KelValoriDesc".
    if (c.KelControlName().compare(QLatin1String("KelCombo"), Qt::CaseInsensitive) != 0) return {};
    return c.KelControlProperty(QStringLiteral("KelValoriDesc")).toString();
}

// Enter commits the cell and opens the next one, as Tab does. A combo cell edits with a list of
// its entries; a choice is written at once.
class DelegatoCella : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        const QStringList l = i.data(RuoloLista).toStringList();
        // MostraCella stores the list flat, as text, code, text, code; a cell without one gets
        // Qt's usual editor.
        if (l.isEmpty()) return QStyledItemDelegate::createEditor(parent, o, i);
        auto* c = new QComboBox(parent);
        for (qsizetype k = 0; k + 1 < l.size(); k += 2) c->addItem(l[k], l[k + 1]);
        // createEditor is const but the signals are not, hence the cast.
        auto* self = const_cast<DelegatoCella*>(this);
        // activated comes only from a choice by the user, so the setCurrentIndex in setEditorData
        // does not commit anything.
        connect(c, &QComboBox::activated, self, [self, c](int) {
            emit self->commitData(c);
            emit self->closeEditor(c, QAbstractItemDelegate::NoHint);
        });
        return c;
    }
    void setEditorData(QWidget* e, const QModelIndex& i) const override {
        auto* c = qobject_cast<QComboBox*>(e);
        if (!c || i.data(RuoloLista).isNull()) return QStyledItemDelegate::setEditorData(e, i);
        const QString attuale = i.data(RuoloCodice).toString().trimmed();
        // A code that the list lacks leaves the first entry selected; if a code appears twice, the
        // last one is selected.
        int k = 0;
        for (int n = 0; n < c->count(); ++n)
            if (c->itemData(n).toString().trimmed() == attuale) k = n;
        c->setCurrentIndex(k);
    }
    void setModelData(QWidget* e, QAbstractItemModel* m, const QModelIndex& i) const override {
        auto* c = qobject_cast<QComboBox*>(e);
        if (!c || i.data(RuoloLista).isNull()) return QStyledItemDelegate::setModelData(e, m, i);
        // Only the code changes here, not the shown text. The item's change signal leads to
        // Cambiata, which writes the field and then has the matching text shown.
        m->setData(i, c->currentData(), RuoloCodice);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                auto* w = qobject_cast<QWidget*>(o);
                // The value must be committed before the editor closes, or the typed text would be
                // lost. Shift+Enter goes to the previous cell, and returning true keeps the base
                // class from handling the key a second time.
                emit commitData(w);
                emit closeEditor(w, (k->modifiers() & Qt::ShiftModifier) ? EditPreviousItem : EditNextItem);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(o, e);
    }
};

}  // namespace

// ---- KelCellaGriglia ------------------------------------------------------------------------

void KelCellaGriglia::AggiornaDaRecord() {
    if (spread_) spread_->MostraCella(*this);
}

void KelCellaGriglia::setEnabled(bool e) {
    enabled_ = e;
    if (spread_) spread_->MostraCella(*this);
}

QVariant KelCellaGriglia::KelControlProperty(const QString& nome) const {
    // The macro lives in its own member, so it is answered from there and not from prop_. Other
    // names are found whatever their case, and an unknown one gives an invalid QVariant.
    if (nome.compare(QLatin1String("KelMacro"), Qt::CaseInsensitive) == 0) return QString::fromStdString(macro_);
    for (auto it = prop_.begin(); it != prop_.end(); ++it)
        if (it.key().compare(nome, Qt::CaseInsensitive) == 0) return it.value();
    return {};
}

void KelCellaGriglia::setKelControlProperty(const QString& nome, const QVariant& v) {
    for (auto it = prop_.begin(); it != prop_.end(); ++it)
        if (it.key().compare(nome, Qt::CaseInsensitive) == 0) {
            // The old spelling is removed first, so that "text" replaces "Text" instead of
            // standing beside it. The loop has to stop here because the erase invalidates its
            // iterator.
            prop_.erase(it);
            break;
        }
    prop_.insert(nome, v);
    // The cell's actions: its own list, and the accounting action while the cell is linked.
    const bool azioni = nome.compare(QLatin1String("KelAzioni"), Qt::CaseInsensitive) == 0;
    // This runs after the insert because both the action list and the state are read back from
    // prop_. An action list that CreaKelPad refuses counts as none, so a linked cell still offers
    // the accounting action.
    if (azioni || nome.compare(QString::fromUtf8(AzioneRiportoContabile), Qt::CaseInsensitive) == 0)
        pad_ = PadConRiporto(CreaKelPad(KelControlProperty(QStringLiteral("KelAzioni")).toString()), StatoRiporto());
    if (spread_) spread_->MostraCella(*this);
}

int KelCellaGriglia::StatoRiporto() const {
    bool ok = false;
    // A missing or non-numeric value counts as 0, not linked. Other numbers are returned as they
    // are, and the callers act only on 1 and 2.
    const int stato = KelControlProperty(QString::fromUtf8(AzioneRiportoContabile)).toString().toInt(&ok);
    return ok ? stato : 0;
}

void KelCellaGriglia::setKelControlName(const QString& tipo) {
    tipo_ = tipo;
    if (spread_) spread_->MostraCella(*this);
}

void KelCellaGriglia::setKelMacro(const std::string& macro) {
    if (macro == macro_) return;
    auto r = spread_ ? spread_->rec_.lock() : nullptr;
    // The cell leaves the record while it still carries the old name and joins again only once the
    // new one is set. With an empty macro it stays unattached.
    if (r && !macro_.empty()) r->Detach(this);
    macro_ = macro;
    if (r && !macro_.empty()) r->Attach(this);
    if (spread_) spread_->MostraCella(*this);
}

// ---- KelGrid -----------------------------------------------------------------------------------

int KelGrid::Rows() const { return t_->rowCount(); }
void KelGrid::setRows(int n) { t_->setRowCount(std::max(0, n)); }
int KelGrid::Columns() const { return t_->columnCount(); }
void KelGrid::setColumns(int n) { t_->setColumnCount(std::max(0, n)); }
// Qt gives -1 when no cell is current, so 0 here means no selection.
int KelGrid::SelectedRow() const { return t_->currentRow() + 1; }
int KelGrid::SelectedCol() const { return t_->currentColumn() + 1; }
void KelGrid::Select(int row, int col) { t_->setCurrentCell(row - 1, col - 1); }
int KelGrid::RowHeight(int row) const { return t_->isRowHidden(row - 1) ? 0 : t_->rowHeight(row - 1); }
void KelGrid::setRowHeight(int row, int h) {
    // A height of zero or less hides the row, and RowHeight reads a hidden row back as 0, so a
    // height can be copied from one grid to another with its hidden state.
    if (h <= 0) {
        t_->setRowHidden(row - 1, true);
        return;
    }
    t_->setRowHidden(row - 1, false);
    t_->setRowHeight(row - 1, h);
}
int KelGrid::ColWidth(int col) const { return t_->columnWidth(col - 1); }
void KelGrid::setColWidth(int col, int w) { t_->setColumnWidth(col - 1, w); }
bool KelGrid::ColHidden(int col) const { return t_->isColumnHidden(col - 1); }
void KelGrid::setColHidden(int col, bool h) { t_->setColumnHidden(col - 1, h); }

// ---- KelSpread ---------------------------------------------------------------------------------

KelSpread::KelSpread(QWidget* parent) : KelControlloBase(parent), table_(new QTableWidget(this)), grid_(table_) {
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(table_);
    // setItemDelegate does not take ownership, so the delegate is made a child of the table to be
    // deleted with it.
    table_->setItemDelegate(new DelegatoCella(table_));
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                            QAbstractItemView::EditKeyPressed);
    table_->setTabKeyNavigation(true);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    table_->horizontalHeader()->setStretchLastSection(true);
    setFocusPolicy(Qt::StrongFocus);
    Osserva(table_);
    // Qt sends tooltip events to the viewport and not to the table, so the viewport needs the
    // filter too.
    table_->viewport()->installEventFilter(this);
    connect(table_, &QTableWidget::itemChanged, this, &KelSpread::Cambiata);
    connect(table_, &QTableWidget::cellClicked, this, &KelSpread::Premuta);
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int, int, int, int) {
        // The current cell also changes when code calls Select. CellGotFocus is raised only if the
        // focus is on the table or on a widget inside it, such as an open editor.
        QWidget* f = QApplication::focusWidget();
        if (f && (f == table_ || table_->isAncestorOf(f))) CellaAttiva();
    });
}

void KelSpread::CellaAttiva() {
    // With no selection, or at a position where no cell was defined, nothing is raised.
    if (KelCellaGriglia* c = FieldFromCoords(grid_.SelectedRow(), grid_.SelectedCol()))
        emit CellGotFocus(index_, QString::fromStdString(c->macro_));
}

// The cells are about to be freed, so the record must drop its pointers to them. The call is
// qualified because virtual dispatch does not go below this class in a destructor.
KelSpread::~KelSpread() { KelSpread::Detach(); }

void KelSpread::setIntestazioni(const QStringList& colonne) {
    // The table grows to fit the headings but never shrinks, so cells already defined further
    // right are kept.
    if (table_->columnCount() < colonne.size()) table_->setColumnCount(static_cast<int>(colonne.size()));
    table_->setHorizontalHeaderLabels(colonne);
    // A column is at least as wide as its heading, which would read cut otherwise.
    for (int c = 0; c < colonne.size(); ++c)
        table_->setColumnWidth(c, std::max(table_->columnWidth(c), table_->horizontalHeader()->sectionSizeHint(c)));
}

void KelSpread::setIntestazioniRighe(const QStringList& righe) {
    if (table_->rowCount() < righe.size()) table_->setRowCount(static_cast<int>(righe.size()));
    table_->setVerticalHeaderLabels(righe);
}

// Defines the cell at a position, growing the table if needed. An earlier cell there is replaced,
// and pointers or references to it end. The returned reference survives later definitions
// elsewhere, because celle_ holds the cells through unique_ptr and only those pointers move when
// the vector grows.
KelCellaGriglia& KelSpread::DefinisciCella(int row, int col, const std::string& macro, const QString& controlName) {
    if (table_->rowCount() < row) table_->setRowCount(row);
    if (table_->columnCount() < col) table_->setColumnCount(col);
    if (auto* v = FieldFromCoords(row, col)) {
        // Detached before the erase frees it, so that the record is not left with a dangling
        // pointer.
        if (auto r = rec_.lock()) r->Detach(v);
        std::erase_if(celle_, [v](const auto& p) { return p.get() == v; });
    }
    auto c = std::make_unique<KelCellaGriglia>();
    // The members are set directly and not through the setters, each of which would paint the cell
    // while it is half filled; MostraCella runs once at the end.
    c->spread_ = this;
    c->riga_ = row;
    c->colonna_ = col;
    c->macro_ = macro;
    c->tipo_ = controlName;
    celle_.push_back(std::move(c));
    auto& cella = *celle_.back();
    if (auto r = rec_.lock(); r && !macro.empty()) r->Attach(&cella);
    MostraCella(cella);
    return cella;
}

KelCellaGriglia* KelSpread::FieldFromCoords(int row, int col) const {
    // The grid keeps ownership of the cell it returns; nullptr means that none was defined there.
    for (auto& c : celle_)
        if (c->riga_ == row && c->colonna_ == col) return c.get();
    return nullptr;
}

KelCellaGriglia* KelSpread::Field(const std::string& macro) const {
    QString m = QString::fromStdString(macro);
    // Case does not matter. Rows added from a model repeat its macros, and then the cell defined
    // first is the one found.
    for (auto& c : celle_)
        if (QString::fromStdString(c->macro_).compare(m, Qt::CaseInsensitive) == 0) return c.get();
    return nullptr;
}

int KelSpread::CelleRiga(int row) const {
    int n = 0;
    for (auto& c : celle_)
        if (c->riga_ == row) n = std::max(n, c->colonna_);
    return n;
}

// Appends a row with copies of the model row's cells and returns its number, from 1. The model
// must be another grid, because DefinisciCella adds to celle_ and would invalidate the loop if it
// ran over the same vector.
int KelSpread::AggiungiRigaDa(const KelSpread& modello, int rigaModello) {
    const int riga = table_->rowCount() + 1;
    table_->setRowCount(riga);
    if (table_->columnCount() < modello.table_->columnCount()) table_->setColumnCount(modello.table_->columnCount());
    for (auto& m : modello.celle_) {
        if (m->riga_ != rigaModello) continue;
        auto& c = DefinisciCella(riga, m->colonna_, m->macro_, m->tipo_);
        c.prop_ = m->prop_;
        // Both cells may share the pad: a change of the cell's properties puts a new pad in its
        // place and does not alter the old one.
        c.pad_ = m->pad_;
        c.enabled_ = m->enabled_;
        // DefinisciCella has already painted the cell, but without its properties and enabled
        // state, so it is painted again.
        MostraCella(c);
    }
    if (rigaModello >= 1 && rigaModello <= modello.table_->rowCount())
        grid_.setRowHeight(riga, modello.grid_.RowHeight(rigaModello));
    return riga;
}

void KelSpread::SvuotaRighe() {
    // The record must let go of the cells before clear() frees them. Columns and their headings
    // stay.
    if (auto r = rec_.lock())
        for (auto& c : celle_) r->Detach(c.get());
    celle_.clear();
    table_->setRowCount(0);
}

::Field* KelSpread::CampoDi(const KelCellaGriglia& c) const {
    auto r = rec_.lock();
    // No record or no macro gives nullptr, which MostraCella paints as an empty value and Cambiata
    // takes as nothing to write.
    if (!r || c.macro_.empty()) return nullptr;
    return r->Fields().Trova(c.macro_);
}

void KelSpread::Attach(const std::shared_ptr<Record>& r) {
    // The cells leave the earlier record first, so they are never attached to two. Passing a null
    // record just detaches.
    Detach();
    if (!r) return;
    rec_ = r;
    attaccato_ = true;
    for (auto& c : celle_)
        if (!c->macro_.empty()) r->Attach(c.get());
    KelRefresh();
}

void KelSpread::Detach() {
    // If the record is already gone there is nothing to leave, and only the link is reset. The
    // cells are not painted again, so they go on showing their last values.
    if (auto r = rec_.lock())
        for (auto& c : celle_) r->Detach(c.get());
    rec_.reset();
    attaccato_ = false;
}

void KelSpread::KelRefresh() {
    for (auto& c : celle_) MostraCella(*c);
}

void KelSpread::MostraCella(const KelCellaGriglia& c) {
    // Each change to the item below raises itemChanged; while this flag is set Cambiata ignores
    // it. Every way out of the method has to clear the flag, or later edits by the user would be
    // dropped.
    mostrando_ = true;
    QTableWidgetItem* it = table_->item(c.riga_ - 1, c.colonna_ - 1);
    if (!it) {
        // Items are made on first display; setItem hands them to the table.
        it = new QTableWidgetItem;
        table_->setItem(c.riga_ - 1, c.colonna_ - 1, it);
    }
    ::Field* f = CampoDi(c);
    // Editing is off unless a branch below adds the flag, so captions, buttons and display cells
    // stay read-only.
    Qt::ItemFlags flags = Qt::ItemIsSelectable;
    if (c.enabled_) flags |= Qt::ItemIsEnabled;
    const QString tipo = c.tipo_.toLower();
    const QString lista = ListaDi(c);
    if (lista.isEmpty()) {
        // A cell that no longer has a list must lose these roles, or the delegate would go on
        // opening a combo for it.
        it->setData(RuoloLista, QVariant());
        it->setData(RuoloCodice, QVariant());
    }
    if (tipo == QLatin1String("campo nullo")) {
        it->setText(QString());
        // An empty check state removes the box; setting Unchecked would still draw one. The other
        // branches without a box do the same, in case the cell was a check before.
        it->setData(Qt::CheckStateRole, QVariant());
        it->setFlags(Qt::NoItemFlags);
        mostrando_ = false;
        return;
    }
    if (tipo == QLatin1String("static text")) {
        // The text comes from the cell's own property and not from a field, so the record does not
        // affect it.
        it->setText(c.KelControlProperty(QStringLiteral("Text")).toString());
        it->setData(Qt::CheckStateRole, QVariant());
        it->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        it->setBackground(palette().window());
        it->setFlags(flags);
        mostrando_ = false;
        return;
    }
    if (c.tipo_ == QLatin1String("Button")) {
        it->setText(c.KelControlProperty(QStringLiteral("Caption")).toString());
        it->setTextAlignment(Qt::AlignCenter);
        it->setBackground(palette().button());
    } else if (!lista.isEmpty()) {
        // The shown text of the field's code; a code the list lacks is shown as it is.
        const QString codice = f ? DaCp1252(f->Testo()) : QString();
        QString mostrato = codice;
        QStringList voci;
        for (const auto& [testo, valore] : VociLista(lista)) {
            voci << testo << valore;
            // Blanks around the codes are ignored. With "Aperto;A|Chiuso;C|" and a field holding
            // "C ", the cell shows "Chiuso" while RuoloCodice keeps "C ".
            if (valore.trimmed() == codice.trimmed()) mostrato = testo;
        }
        it->setData(RuoloLista, voci);
        it->setData(RuoloCodice, codice);
        it->setText(mostrato);
        it->setData(Qt::CheckStateRole, QVariant());
        it->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        if (c.enabled_) flags |= Qt::ItemIsEditable;
    } else if (c.tipo_ == QLatin1String("KelCheck")) {
        QString on = c.KelControlProperty(QStringLiteral("ValoreAttivo")).toString();
        if (on.isEmpty()) on = QStringLiteral("X");
        flags |= Qt::ItemIsUserCheckable;
        it->setText(QString());
        // The box is ticked only when the field's text equals the active value exactly; anything
        // else, or no field, shows it unticked.
        it->setCheckState(f && DaCp1252(f->Testo()) == on ? Qt::Checked : Qt::Unchecked);
    } else if (c.tipo_ == QLatin1String("KelCombo") && !c.KelControlProperty(QStringLiteral("Lista")).toString().isEmpty()) {
        // The description of the stored value among the cell's "Lista" ("text;value|..."); a
        // value the list lacks shows as it is stored. Shown only: the cell takes no typing.
        // A numeric field's value is its whole number ("2" for an amount of 2).
        const bool numerico = f && (f->Tipo() == TipoImporto || f->Tipo() == TipoIntero || f->Tipo() == TipoLungo);
        const QString valore = !f || f->IsEmpty() ? QString()
                               : numerico         ? QString::number(f->Intero())
                                                  : QString::fromStdString(Cp1252ToUtf8(f->Testo()));
        QString testo = valore;
        for (const QString& voce : c.KelControlProperty(QStringLiteral("Lista")).toString().split(QLatin1Char('|'))) {
            const qsizetype sep = voce.lastIndexOf(QLatin1Char(';'));
            // The last entry with that value wins. An empty value is not looked up, so the cell
            // stays blank.
            if (sep >= 0 && !valore.isEmpty() && voce.mid(sep + 1) == valore) testo = voce.left(sep);
        }
        it->setText(testo);
        it->setData(Qt::CheckStateRole, QVariant());
        it->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        it->setText(f ? TestoPerVideo(*f) : QString());
        it->setData(Qt::CheckStateRole, QVariant());
        const bool numero = f && (f->Tipo() == TipoImporto || f->Tipo() == TipoIntero || f->Tipo() == TipoLungo);
        // Amounts and whole numbers are aligned right, all other values left.
        it->setTextAlignment(numero ? (Qt::AlignRight | Qt::AlignVCenter) : (Qt::AlignLeft | Qt::AlignVCenter));
        const bool vista = c.tipo_ == QLatin1String("Label") || c.tipo_ == QLatin1String("KelDisplay");
        if (!vista && c.enabled_) flags |= Qt::ItemIsEditable;
        if (vista) it->setBackground(palette().window());
    }
    // A cell fed by the accounting carry-over shows it, as an input shows its mark.
    const int riporto = c.StatoRiporto();
    // This comes after the branches above because the tint has to replace the background a kind
    // has just set.
    if (riporto == 1 || riporto == 2) {
        it->setData(RuoloTintaRiporto, true);
        it->setBackground(riporto == 1 ? QColor(0xd8, 0xf0, 0xe0) : QColor(0xfb, 0xec, 0xc0));
        it->setToolTip(riporto == 1 ? QStringLiteral("Importo riportato dalla contabilità (%1: dettaglio)")
                                          .arg(QString::fromUtf8(TastoRiportoContabile))
                                    : QStringLiteral("Campo collegato alla contabilità senza importo riportato (%1: dettaglio)")
                                          .arg(QString::fromUtf8(TastoRiportoContabile)));
    } else {
        it->setToolTip(QString());
        // The background is cleared only if this method had tinted the item. Buttons, labels and
        // display cells have already been given their own background above, so theirs must not be
        // removed.
        if (it->data(RuoloTintaRiporto).toBool()) {
            it->setData(RuoloTintaRiporto, QVariant());
            const bool sfondoProprio = c.tipo_ == QLatin1String("Button") || c.tipo_ == QLatin1String("Label") ||
                                       c.tipo_ == QLatin1String("KelDisplay");
            if (!sfondoProprio) it->setData(Qt::BackgroundRole, QVariant());
        }
    }
    // setFlags raises itemChanged as well, so mostrando_ is cleared only after it.
    it->setFlags(flags);
    mostrando_ = false;
}

void KelSpread::Cambiata(QTableWidgetItem* it) {
    // Changes made by MostraCella stop here; only edits from outside it go on to the record.
    if (mostrando_ || !it) return;
    KelCellaGriglia* c = FieldFromCoords(it->row() + 1, it->column() + 1);
    if (!c) return;
    auto r = rec_.lock();
    ::Field* f = CampoDi(*c);
    if (!r || !f) return;
    // Copied now because a CellChange handler may redefine the cell, and then c would no longer be
    // valid.
    const QString macro = QString::fromStdString(c->macro_);
    // Handed to ScriviCampo below; through it the handlers of CellChange see the edit and can set
    // Cancel.
    auto evento = [&](bool& Cancel) { emit CellChange(index_, macro, Cancel); };
    std::string testo;
    const QString lista = ListaDi(*c);
    if (!lista.isEmpty()) {
        // The code chosen in the list; else the text typed, a code or a shown text of the list.
        QString scelto = it->data(RuoloCodice).toString();
        // A code that differs from the field's was chosen in the combo and is taken as it is. If
        // they are equal, the text itself was edited: with "Aperto;A|Chiuso;C|" and the field at
        // "A", the text "chiuso" finds "C". Texts match in any case, codes only in their exact
        // case, and the first match wins.
        if (scelto.trimmed() == DaCp1252(f->Testo()).trimmed()) {
            const QString digitato = it->text().trimmed();
            std::optional<QString> trovato;
            for (const auto& [testo, valore] : VociLista(lista))
                if (valore.trimmed() == digitato || testo.trimmed().compare(digitato, Qt::CaseInsensitive) == 0) {
                    trovato = valore;
                    break;
                }
            if (!trovato) {
                // The stored value is put back before the warning, so the refused text does not
                // stay in the cell.
                MostraCella(*c);
                AvvisoValore(QStringLiteral("Il valore digitato non è tra quelli dell'elenco."));
                return;
            }
            scelto = *trovato;
        }
        // A code made only of blanks is written as an empty text.
        testo = ACp1252(scelto.trimmed().isEmpty() ? QString() : scelto);
    } else if (c->tipo_ == QLatin1String("KelCheck")) {
        QString on = c->KelControlProperty(QStringLiteral("ValoreAttivo")).toString();
        if (on.isEmpty()) on = QStringLiteral("X");
        // Without a "ValoreNonAttivo" an unticked box writes an empty text.
        testo = ACp1252(it->checkState() == Qt::Checked ? on : c->KelControlProperty(QStringLiteral("ValoreNonAttivo")).toString());
    } else {
        QString errore;
        // TestoPerCampo turns the typed text into the field's form; with no result, `errore` holds
        // the message to show.
        auto t = TestoPerCampo(*f, it->text(), errore);
        if (!t) {
            MostraCella(*c);
            AvvisoValore(errore);
            return;
        }
        testo = *t;
    }
    // Read before the write, so that the choice of message does not rely on f after the handlers
    // have run.
    const int tipo = f->Tipo();
    if (ScriviCampo(*r, *f, testo, evento) == EsitoScrittura::Rifiutato)
        AvvisoValore(tipo == TipoData ? QStringLiteral("Data non valida: il giorno indicato non esiste.")
                                      : QStringLiteral("Valore troppo grande per il campo."));
    // The cell is looked up again because a handler may have replaced it. Painting it after every
    // outcome shows what the field really holds, also when the write was refused.
    if (KelCellaGriglia* ancora = FieldFromCoords(it->row() + 1, it->column() + 1)) MostraCella(*ancora);
}

void KelSpread::Premuta(int riga, int colonna) {
    KelCellaGriglia* c = FieldFromCoords(riga + 1, colonna + 1);
    // Mouse clicks and the keys handled in eventFilter both arrive here, so this is the one place
    // where a disabled button is held back.
    if (c && c->enabled_ && c->tipo_ == QLatin1String("Button"))
        emit CellAzione(index_, QString::fromStdString(c->macro_), QStringLiteral("Click"));
}

QString KelSpread::KelValue() const {
    auto* it = table_->currentItem();
    // This is the text as shown, so a cell with a value list gives the description and not the
    // code.
    return it ? it->text() : QString();
}

bool KelSpread::setKelValue(const QString& v) {
    KelCellaGriglia* c = FieldFromCoords(grid_.SelectedRow(), grid_.SelectedCol());
    auto r = rec_.lock();
    ::Field* f = c ? CampoDi(*c) : nullptr;
    if (!r || !f) return false;
    QString errore;
    // The text is taken as the field's own value: for a cell with a value list it has to be the
    // code, since descriptions are not looked up here.
    auto t = TestoPerCampo(*f, v, errore);
    if (!t) return false;
    // No callback is passed, so a value set by code does not raise CellChange. Writing the value
    // already there also counts as success.
    auto e = ScriviCampo(*r, *f, *t, {});
    MostraCella(*c);
    return e == EsitoScrittura::Scritto || e == EsitoScrittura::Invariato;
}

QString KelSpread::ToolTipCella(int row, int col) {
    KelCellaGriglia* c = FieldFromCoords(row, col);
    if (!c) return {};
    QString testo;
    // Listeners come first and fill in testo; only if they leave it empty is the item's own
    // tooltip used, which MostraCella sets for cells linked to the accounting.
    emit CellInfoToolTip(index_, QString::fromStdString(c->macro_), testo);
    if (!testo.isEmpty()) return testo;
    QTableWidgetItem* it = table_->item(row - 1, col - 1);
    return it ? it->toolTip() : QString();
}

bool KelSpread::eventFilter(QObject* o, QEvent* e) {
    if (o == table_->viewport() && e->type() == QEvent::ToolTip) {
        auto* h = static_cast<QHelpEvent*>(e);
        const QModelIndex i = table_->indexAt(h->pos());
        const QString testo = i.isValid() ? ToolTipCella(i.row() + 1, i.column() + 1) : QString();
        // An empty text has to hide the tooltip, or the one of the previous cell would stay on
        // screen.
        if (testo.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(h->globalPos(), QString(testo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                                table_->viewport());
        // Returning true keeps Qt from showing the item's tooltip in place of the one chosen here.
        return true;
    }
    if (o == table_ && e->type() == QEvent::FocusIn) {
        // The base class handles the focus first, so that CellGotFocus comes after whatever it
        // does for the control as a whole.
        const bool r = KelControlloBase::eventFilter(o, e);
        CellaAttiva();
        return r;
    }
    if (o == table_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        KelCellaGriglia* c = FieldFromCoords(grid_.SelectedRow(), grid_.SelectedCol());
        if (c && c->pad_) {
            // The keypad modifier is removed because the labels do not carry it; with it a key
            // from the numeric keypad would match no entry.
            QKeySequence premuto(QKeyCombination(k->modifiers() & ~Qt::KeypadModifier, static_cast<Qt::Key>(k->key())));
            // The pad is asked before the table sees the key, so an entry on F2 takes precedence
            // over Qt's opening of the editor.
            if (const VoceKelPad* v = c->pad_->PerTasto(premuto)) {
                emit CellAzione(index_, QString::fromStdString(c->macro_), v->azione);
                return true;
            }
        }
        if (c && c->tipo_ == QLatin1String("Button") &&
            (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space)) {
            // The cell's numbers go back to Qt's count from 0. The key is used up even if Premuta
            // raises nothing, so Enter on a button does not move on.
            Premuta(c->riga_ - 1, c->colonna_ - 1);
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Move on as Tab does.
            QKeyEvent tab(QEvent::KeyPress, (k->modifiers() & Qt::ShiftModifier) ? Qt::Key_Backtab : Qt::Key_Tab,
                          k->modifiers() & Qt::ShiftModifier);
            // The event comes back through this filter as Tab or Backtab, not Enter, so it cannot
            // loop. sendEvent returns only once the event has been handled, so the local object
            // lives long enough. Enter inside an open editor is handled by the delegate instead.
            QCoreApplication::sendEvent(table_, &tab);
            return true;
        }
    }
    return KelControlloBase::eventFilter(o, e);
}

}  // namespace suite::ui
