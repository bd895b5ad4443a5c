/*
 * Searches an ISAM archive by a chosen key and lists the matching records in a table. The callers
 * first give the archive, keys, prefixes and columns; Cerca then picks a fitting index, builds a
 * start key in a blank record, reads forward from there and fills the table. The raw records stay
 * in record_, where position r belongs to row r of the table, and RecordCorrente relies on this.
 * Selection, confirmation and each completed search are reported to the host through Stato.
 */
#include "mreq.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "base/cp1252.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "records/records.h"
#include "services/messaggi.h"

namespace suite::ui {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }

// A segment is covered only when it lies wholly inside one prefix: a prefix at 0 of length 4
// covers the segment at 2 of length 2 (4 <= 4) but not one at 2 of length 4. Two adjoining
// prefixes are not joined.
bool Coperto(const std::vector<MReq::Prefisso>& p, const SegmentoChiave& s) {
    return std::any_of(p.begin(), p.end(), [&](const MReq::Prefisso& x) {
        return s.inizio >= x.offset && s.inizio + s.lunghezza <= x.offset + x.length;
    });
}

// Gives a field as display text: a 2-byte integer in decimal, anything else without its trailing
// blanks and NULs and converted to UTF-8. A field that reaches past the end of the record gives an
// empty text.
std::string Campo(const std::string& rec, int offset, int length, int type) {
    if (offset < 0 || offset + length > static_cast<int>(rec.size())) return {};
    if (type == 1 && length == 2) return std::to_string(ldint(rec.data() + offset));
    std::string t = rec.substr(static_cast<size_t>(offset), static_cast<size_t>(length));
    while (!t.empty() && (t.back() == ' ' || t.back() == '\0')) t.pop_back();
    return Cp1252ToUtf8(t);
}
}  // namespace

MReq::MReq(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MReq"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    auto* riga = new QHBoxLayout;
    scelta_ = new QComboBox(this);
    testo_ = new QLineEdit(this);
    testo_->setPlaceholderText(QStringLiteral("Testo da cercare"));
    // The filter sees the keys before the line edit does, which lets Enter search and Esc clear
    // the text.
    testo_->installEventFilter(this);
    riga->addWidget(new QLabel(QStringLiteral("Ricerca per"), this));
    riga->addWidget(scelta_);
    riga->addWidget(testo_, 1);
    v->addLayout(riga);
    lista_ = new QTableWidget(this);
    lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista_->setSelectionMode(QAbstractItemView::SingleSelection);
    lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista_->verticalHeader()->setVisible(false);
    lista_->horizontalHeader()->setStretchLastSection(true);
    lista_->installEventFilter(this);
    v->addWidget(lista_, 1);
    connect(lista_, &QTableWidget::itemSelectionChanged, this, [this] {
        Stato(lista_->selectionModel()->hasSelection() ? 1 : 0);
    });
    connect(lista_, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { ConfermaRiga(r); });
}

void MReq::AggiungiChiave(const std::string& caption, int offset, int length, int type, int numero,
                          const std::string& nomeChiave, int posizione, bool flag) {
    chiavi_.push_back(Chiave{caption, nomeChiave, offset, length, type, numero, posizione, flag});
    // The box is refilled from scratch to keep the order of positions, so a choice made earlier
    // falls back to the first key.
    scelta_->clear();
    for (const auto& c : Ordinate()) scelta_->addItem(Q(c.caption));
}

void MReq::AggiungiPrefisso(int offset, int length, int type, int numero, const std::string& valore) {
    prefissi_.push_back(Prefisso{offset, length, type, numero, valore});
}

void MReq::AggiungiColonna(int offset, int length, int type, int width, int numero, const std::string& caption) {
    colonne_.push_back(Colonna{offset, length, type, width, numero, caption});
    lista_->setColumnCount(static_cast<int>(colonne_.size()));
    QStringList h;
    for (const auto& c : colonne_) h << Q(c.caption);
    lista_->setHorizontalHeaderLabels(h);
    AdattaColonne();
}

int MReq::LarghezzaColonna(int c) const {
    const Colonna& col = colonne_[static_cast<size_t>(c)];
    const QFontMetrics fm = lista_->fontMetrics();
    constexpr int margine = 16;
    // The heading whole, and room for what the field holds: its characters at the width of a
    // capital (tax codes and names are written in capitals), up to 30 of them.
    // The heading's text, beside the header's own margins and sort indicator room.
    int w = lista_->horizontalHeader()->fontMetrics().horizontalAdvance(Q(col.caption)) + 2 * margine;
    // A declared width of 40 counts as 30 letters: with an N of 10 pixels that is 300 * 4 / 5 + 16
    // = 256 pixels. A width of 0 counts as one letter.
    w = std::max(w, fm.horizontalAdvance(QString(std::min(std::max(col.width, 1), 30), QLatin1Char('N'))) * 4 / 5 + margine);
    for (int r = 0; r < lista_->rowCount(); ++r)
        if (const QTableWidgetItem* it = lista_->item(r, c)) w = std::max(w, fm.horizontalAdvance(it->text()) + margine);
    return w;
}

void MReq::AdattaColonne() {
    for (int c = 0; c < static_cast<int>(colonne_.size()); ++c) lista_->setColumnWidth(c, LarghezzaColonna(c));
    // The widths feed sizeHint, so the layout must be told to ask for it again.
    updateGeometry();
}

QSize MReq::sizeHint() const {
    // Every column whole, beside the vertical scroll bar.
    int w = 2 * lista_->frameWidth() + lista_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    // The computed widths are summed rather than the present ones, because the last section is
    // stretched and the user can drag the others.
    for (int c = 0; c < static_cast<int>(colonne_.size()); ++c) w += LarghezzaColonna(c);
    const QSize base = QWidget::sizeHint();
    return {std::max(base.width(), w), std::max(base.height(), 10 * lista_->verticalHeader()->defaultSectionSize())};
}

std::vector<MReq::Chiave> MReq::Ordinate() const {
    auto v = chiavi_;
    // The sort is stable, so keys with the same position stay in the order they were added. Both
    // the choice box and Cerca number the keys by this order.
    std::stable_sort(v.begin(), v.end(), [](const Chiave& a, const Chiave& b) { return a.posizione < b.posizione; });
    return v;
}

int MReq::Cerca() { return Cerca(scelta_->currentIndex(), testo_->text()); }

int MReq::Cerca(int indiceChiave, const QString& testo) {
    // Table and records are emptied before any check, so a search that fails leaves no rows of the
    // previous one.
    lista_->setRowCount(0);
    record_.clear();
    const auto chiavi = Ordinate();
    // This also covers a list without keys, where the choice box reports index -1.
    if (indiceChiave < 0 || indiceChiave >= static_cast<int>(chiavi.size())) return 0;
    // The controls are brought into line with the arguments, so a search started by the program
    // shows the same key and text as one typed by the user.
    if (scelta_->currentIndex() != indiceChiave) scelta_->setCurrentIndex(indiceChiave);
    if (testo_->text() != testo) testo_->setText(testo);
    const Chiave& k = chiavi[static_cast<size_t>(indiceChiave)];
    FileIsam f;
    if (!f.Open(archivio_, 1, 2) || !f.Definizione()) {
        MostraMessaggio("Impossibile aprire l'archivio " + archivio_ + ".", Pulsanti::OK, Icona::Esclamazione,
                        "Attenzione");
        return -1;
    }
    // The index whose segments, past the prefixed bytes, start with the key's bytes.
    int indice = -1;
    const auto& def = *f.Definizione();
    for (size_t i = 0; i < def.indici.size() && indice < 0; ++i) {
        for (const auto& s : def.indici[i].segmenti) {
            // Covered segments are skipped and the first uncovered one decides. With a prefix at 0
            // of length 4 and a key at 4 of length 16, an index with segments (0,4) and (4,16) is
            // taken, while one with (0,4), (30,2) and (4,16) is not. The first index that fits
            // wins.
            if (Coperto(prefissi_, s)) continue;
            if (s.inizio == k.offset && s.lunghezza == k.length) indice = static_cast<int>(i);
            break;
        }
    }
    if (indice < 0) {
        MostraMessaggio("L'archivio " + archivio_ + " non ha un indice per la ricerca \"" + k.caption + "\".",
                        Pulsanti::OK, Icona::Esclamazione, "Attenzione");
        return -1;
    }
    // The start key is laid out as a whole record: blanks, then the prefixes, then the searched
    // bytes at their own offsets.
    std::string buf(static_cast<size_t>(f.LunghezzaRecord()), ' ');
    // Each value is cut or blank-padded to its prefix's length, counted in CP1252 bytes: "AB" in a
    // prefix of length 4 goes in as "AB" and two blanks.
    for (const auto& p : prefissi_)
        if (p.offset >= 0 && p.offset + p.length <= static_cast<int>(buf.size()))
            buf.replace(static_cast<size_t>(p.offset), static_cast<size_t>(p.length),
                        Utf8ToCp1252(p.valore).substr(0, static_cast<size_t>(p.length)).append(
                            static_cast<size_t>(std::max<int>(0, p.length - static_cast<int>(Utf8ToCp1252(p.valore).size()))), ' '));
    if (k.offset >= 0 && k.offset + k.length <= static_cast<int>(buf.size())) {
        if (k.type == 1 && k.length == 2) {
            // Text that is not a number converts to 0, so the search starts from 0.
            stint(testo.trimmed().toInt(), buf.data() + k.offset);
        } else {
            std::string t = Utf8ToCp1252(testo.trimmed().toUpper().toStdString());
            // The resize both pads and cuts. It follows the conversion to CP1252, where an
            // accented letter is one byte, so the length agrees with the record's.
            t.resize(static_cast<size_t>(k.length), ' ');
            buf.replace(static_cast<size_t>(k.offset), static_cast<size_t>(k.length), t);
        }
    }
    const int h = f.Handle();
    isamkey(h, indice);
    // Compares as many bytes as the value has, without padding, so an empty value lets every
    // record through.
    auto conPrefissi = [&](const std::string& r) {
        for (const auto& p : prefissi_) {
            std::string v = Utf8ToCp1252(p.valore);
            if (r.compare(static_cast<size_t>(p.offset), v.size(), v) != 0) return false;
        }
        return true;
    };
    std::string r = buf;
    // The copy in r goes in as the start key and receives the record read; each following read
    // overwrites it, hence the copy into record_.
    int esito = isamrg(h, r.data(), 0);
    // Only the records kept count towards RigheMassime. When the index does not begin with a
    // prefixed segment, records that fail the prefixes are stepped over, since matching ones may
    // come later, and the scan can run to the end of the index.
    while (esito == 0 && static_cast<int>(record_.size()) < RigheMassime) {
        if (!conPrefissi(r)) {
            // Past the prefixed range of an index that begins with the prefix: the list ends.
            const auto& s0 = def.indici[static_cast<size_t>(indice)].segmenti;
            if (!s0.empty() && Coperto(prefissi_, s0[0])) break;
        } else {
            record_.push_back(r);
        }
        esito = isamrn(h, r.data(), 0);
    }
    f.Close();
    lista_->setRowCount(static_cast<int>(record_.size()));
    for (size_t i = 0; i < record_.size(); ++i)
        for (size_t c = 0; c < colonne_.size(); ++c)
            lista_->setItem(static_cast<int>(i), static_cast<int>(c),
                            new QTableWidgetItem(Q(Campo(record_[i], colonne_[c].offset, colonne_[c].length, colonne_[c].type))));
    AdattaColonne();
    // Reported explicitly, because the selection signal comes only when the selection changes.
    Stato(0);
    return static_cast<int>(record_.size());
}

int MReq::Righe() const { return static_cast<int>(record_.size()); }

void MReq::SelezionaRiga(int riga) {
    if (riga < 0 || riga >= Righe()) {
        lista_->clearSelection();
        return;
    }
    lista_->selectRow(riga);
}

void MReq::ConfermaRiga(int riga) {
    if (riga < 0 || riga >= Righe()) return;
    // The row is selected before Stato(2) so that a handler calling RecordCorrente gets the
    // confirmed record. If the row was not selected yet, Stato(1) comes first.
    SelezionaRiga(riga);
    Stato(2);
}

std::string MReq::RecordCorrente() const {
    int r = lista_->currentRow();
    // Both tests are needed: clearing the selection leaves the table's current row in place.
    if (!lista_->selectionModel()->hasSelection() || r < 0 || r >= Righe()) return {};
    return record_[static_cast<size_t>(r)];
}

bool MReq::RicercaAttiva() const { return testo_->hasFocus() && !testo_->text().isEmpty(); }

void MReq::Attiva(int modo) {
    if (modo == 1) testo_->setFocus();
}

bool MReq::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool invio = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (o == testo_ && invio) {
            Cerca();
            // Focus and selection move to the list only when something was found, so a second
            // Enter confirms the first row; otherwise the user stays in the text.
            if (Righe() > 0) {
                lista_->setFocus();
                SelezionaRiga(0);
            }
            return true;
        }
        // Only a text that is not empty takes Esc; with an empty one the key goes on its usual
        // way.
        if (o == testo_ && k->key() == Qt::Key_Escape && !testo_->text().isEmpty()) {
            testo_->clear();
            return true;
        }
        if (o == lista_ && invio) {
            // Without a current row this passes -1, which ConfermaRiga ignores.
            ConfermaRiga(lista_->currentRow());
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace suite::ui
