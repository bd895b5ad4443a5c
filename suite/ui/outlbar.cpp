/*
 * Shows a bar of groups, each with a header button, and lists the entries of the one open group.
 * The collections own the groups and entries and call Ridisegna on the bar after a change; it
 * settles which group is open, lays out the headers around the list and has MostraVoci refill it.
 * corrente_ holds the open group's key rather than a pointer, so it can outlive the group until
 * the next redraw. Clicks and keys come back through ApriGruppo and CliccaVoce, which find the
 * group or entry by key before raising the host's events.
 */
#include "outlbar.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "base/errore.h"
#include "services/messaggi.h"
#include "frontiera.h"

namespace suite::ui {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }

// HeaderClick, ItemClick and ContextMenu are all raised through here, so the host's handlers share
// one error boundary, under the name "Menu".
void Confine(const std::function<void()>& f) {
    FrontieraErrori("Menu", [&] {
        f();
    });
}

constexpr int kMargineVoce = 4;    // inside an entry, all round
constexpr int kDistaccoTesto = 4;  // between an entry's icon and its caption

// The lines of a caption in a text width: broken between words, and inside a word that is wider
// than the width by itself.
std::vector<QString> RigheTesto(const QString& testo, const QFont& font, int larghezza) {
    std::vector<QString> righe;
    if (testo.isEmpty()) return righe;
    QTextLayout layout(testo, font);
    QTextOption opzioni;
    opzioni.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(opzioni);
    layout.beginLayout();
    for (QTextLine riga = layout.createLine(); riga.isValid(); riga = layout.createLine()) {
        // A line has no text length until its width is set, so this comes before textLength. The
        // width is kept at 1 or more.
        riga.setLineWidth(std::max(1, larghezza));
        // The trim removes the blank left at a line break, which would push a centred line off its
        // middle.
        righe.push_back(testo.mid(riga.textStart(), riga.textLength()).trimmed());
    }
    layout.endLayout();
    return righe;
}

// The picture of an entry without one of its own: a neutral tile with the caption's initial.
QIcon IconaGenerica(const QString& caption, int lato) {
    QPixmap p(lato, lato);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0x78, 0x90, 0x9c));
    const qreal r = lato / 5.0;
    g.drawRoundedRect(QRectF(0.5, 0.5, lato - 1.0, lato - 1.0), r, r);
    QFont f = QApplication::font();
    f.setBold(true);
    // The letter takes six tenths of the tile: 19 pixels for a side of 32, 9 for a side of 16, and
    // no less than 6.
    f.setPixelSize(std::max(6, lato * 6 / 10));
    g.setFont(f);
    g.setPen(Qt::white);
    const QString iniziale = caption.trimmed().left(1).toUpper();
    g.drawText(QRect(0, 0, lato, lato), Qt::AlignCenter, iniziale.isEmpty() ? QStringLiteral("?") : iniziale);
    return QIcon(p);
}

}  // namespace

// Draws an entry: in the large view its icon above the caption, centred; in the small view the
// icon beside it. The height follows the caption's lines at the list's present width.
class DelegatoVoceOutLBar : public QStyledItemDelegate {
public:
    explicit DelegatoVoceOutLBar(QListWidget* lista) : QStyledItemDelegate(lista), lista_(lista) {}

    bool grandi = true;

    // Measuring, painting and RigheVoce all take their lines from here, so the height reserved for
    // an entry agrees with the lines drawn in it.
    std::vector<QString> Righe(const QModelIndex& i) const {
        return RigheTesto(i.data(Qt::DisplayRole).toString(), lista_->font(), LarghezzaTesto());
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& i) const override {
        const int testo = static_cast<int>(Righe(i).size()) * QFontMetrics(lista_->font()).lineSpacing();
        const QSize icona = lista_->iconSize();
        // With lines of 15 pixels, a two-line caption under a 32-pixel icon needs 32 + 4 + 30 =
        // 66, and 74 with the margins; in the small view one line beside a 16-pixel icon needs 16
        // + 8 = 24.
        const int altezza = grandi ? icona.height() + kDistaccoTesto + testo : std::max(icona.height(), testo);
        return {LarghezzaVoce(), altezza + 2 * kMargineVoce};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        QStyleOptionViewItem sfondo(o);
        initStyleOption(&sfondo, i);
        // Text and icon are taken out of the copy, so the style draws just the panel with its
        // selection; both are drawn by hand below.
        sfondo.text.clear();
        sfondo.icon = QIcon();
        lista_->style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &sfondo, p, lista_);

        const QRect r = o.rect.adjusted(kMargineVoce, kMargineVoce, -kMargineVoce, -kMargineVoce);
        const QSize lato = lista_->iconSize();
        QRect dove, testo;
        if (grandi) {
            dove = QRect(r.left() + (r.width() - lato.width()) / 2, r.top(), lato.width(), lato.height());
            // QRect::bottom() is the last row inside the rectangle, hence the + 1: an icon of 32
            // at top 4 ends at 35 and the caption starts at 40.
            const int sotto = dove.bottom() + 1 + kDistaccoTesto;
            testo = QRect(r.left(), sotto, r.width(), r.bottom() + 1 - sotto);
        } else {
            dove = QRect(r.left(), r.top() + (r.height() - lato.height()) / 2, lato.width(), lato.height());
            const int accanto = dove.right() + 1 + kDistaccoTesto;
            testo = QRect(accanto, r.top(), r.right() + 1 - accanto, r.height());
        }
        const bool attiva = o.state & QStyle::State_Enabled;
        qvariant_cast<QIcon>(i.data(Qt::DecorationRole))
            .paint(p, dove, Qt::AlignCenter, attiva ? QIcon::Normal : QIcon::Disabled);

        const std::vector<QString> righe = Righe(i);
        const int passo = QFontMetrics(lista_->font()).lineSpacing();
        p->save();
        p->setFont(lista_->font());
        p->setPen(o.palette.color(attiva ? QPalette::Active : QPalette::Disabled,
                                  o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        // In the small view the block of lines is centred in height: two lines of 15 in a height
        // of 40 start 5 pixels down.
        int y = grandi ? testo.top() : testo.top() + (testo.height() - static_cast<int>(righe.size()) * passo) / 2;
        for (const QString& riga : righe) {
            p->drawText(QRect(testo.left(), y, testo.width(), passo),
                        (grandi ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter, riga);
            y += passo;
        }
        // The view uses the same painter for the next entries, so font and pen are put back.
        p->restore();
    }

private:
    // The spacing lies on both sides of an entry. In a viewport of 128, the large view (spacing 4)
    // gives an entry of 120 and a text of 112; the small one (spacing 1) gives 126, and 126 - 8 -
    // 16 - 4 = 98 for the text.
    int LarghezzaVoce() const { return std::max(16, lista_->viewport()->width() - 2 * lista_->spacing()); }
    int LarghezzaTesto() const {
        int w = LarghezzaVoce() - 2 * kMargineVoce;
        if (!grandi) w -= lista_->iconSize().width() + kDistaccoTesto;
        return std::max(8, w);
    }

    QListWidget* lista_;
};

VoceOutLBar& VociOutLBar::Add(const std::string& key, const std::string& caption, int image) {
    // Keys must be unique within the group, because clicks find their entry by key; a duplicate
    // throws before anything is added.
    if (Item(key)) throw Errore(35602, "La chiave non è univoca nell'insieme");
    auto v = std::make_unique<VoceOutLBar>();
    v->Key = key;
    v->Caption = caption;
    v->Image = image;
    voci_.push_back(std::move(v));
    if (bar_) bar_->Ridisegna();
    // The entries are held by pointer, so this reference stays valid when later additions make the
    // vector grow.
    return *voci_.back();
}

VoceOutLBar* VociOutLBar::Item(const std::string& key) {
    for (auto& v : voci_)
        if (v->Key == key) return v.get();
    return nullptr;
}

VoceOutLBar* VociOutLBar::Item(int p) {
    // Positions count from 1; one outside the range gives null instead of an error.
    return p >= 1 && p <= Count() ? voci_[static_cast<size_t>(p - 1)].get() : nullptr;
}

void GruppoOutLBar::Caption(const std::string& c) {
    caption_ = c;
    if (bar_) bar_->Ridisegna();
}

// Looks itself up in the bar's list, so the position follows removals; 0 means the group is in no
// bar.
int GruppoOutLBar::Position() const {
    if (!bar_) return 0;
    auto& g = bar_->Groups().gruppi_;
    for (size_t i = 0; i < g.size(); ++i)
        if (g[i].get() == this) return static_cast<int>(i + 1);
    return 0;
}

void GruppoOutLBar::View(int v) {
    // Any value other than 1 becomes 0, the view with large icons.
    view_ = v == 1 ? 1 : 0;
    if (bar_) bar_->Ridisegna();
}

void GruppoOutLBar::Visible(bool v) {
    if (visibile_ == v) return;
    visibile_ = v;
    // When the open group is hidden, this redraw opens the first visible one.
    if (bar_) bar_->Ridisegna();
}

GruppoOutLBar& GruppiOutLBar::Add(const std::string& key, const std::string& caption) {
    if (Item(key)) throw Errore(35602, "La chiave non è univoca nell'insieme");
    auto g = std::make_unique<GruppoOutLBar>();
    g->Key = key;
    // The caption is written directly, since the setter would be meant for a group already listed;
    // the bar is redrawn once, after the group is in.
    g->caption_ = caption;
    g->bar_ = bar_;
    // The entry collection needs the bar too, or adding an entry would not redraw it.
    g->voci_.bar_ = bar_;
    gruppi_.push_back(std::move(g));
    if (bar_) bar_->Ridisegna();
    return *gruppi_.back();
}

GruppoOutLBar* GruppiOutLBar::Item(int p) {
    return p >= 1 && p <= Count() ? gruppi_[static_cast<size_t>(p - 1)].get() : nullptr;
}

GruppoOutLBar* GruppiOutLBar::Item(const std::string& key) {
    for (auto& g : gruppi_)
        if (g->Key == key) return g.get();
    return nullptr;
}

void GruppiOutLBar::Remove(int p) {
    if (p < 1 || p > Count()) throw Errore(35600, "Indice non compreso nell'intervallo");
    // The group holds its header button as a plain pointer, so the button is deleted here, while
    // the group still exists. A group not yet drawn has a null one, which delete accepts.
    delete gruppi_[static_cast<size_t>(p - 1)]->testa_;
    gruppi_.erase(gruppi_.begin() + (p - 1));
    if (bar_) bar_->Ridisegna();
}

void GruppiOutLBar::Clear() {
    for (auto& g : gruppi_) delete g->testa_;
    gruppi_.clear();
    // corrente_ still names a removed group at this point; Ridisegna finds that out and clears it.
    if (bar_) bar_->Ridisegna();
}

KelOutLBar::KelOutLBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("KelOutLBar"));
    gruppi_.bar_ = this;
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(1);
    lista_ = new QListWidget(this);
    lista_->setObjectName(QStringLiteral("VociBarra"));
    lista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lista_->setResizeMode(QListView::Adjust);
    delegato_ = new DelegatoVoceOutLBar(lista_);
    lista_->setItemDelegate(delegato_);
    lista_->installEventFilter(this);
    // Keys reach the list itself, while mouse and context-menu events over the entries reach its
    // viewport, so both are watched.
    lista_->viewport()->installEventFilter(this);
    // One click starts an entry (as Enter does, below); the second click of a double click does
    // not start it again.
    connect(lista_, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) {
        if (!it) return;
        const std::string k = it->data(Qt::UserRole).toString().toStdString();
        // Only the same key within the double-click time counts as a repeat, so quick clicks on
        // two different entries start both. Ignored clicks restart the clock too: with an interval
        // of 400 ms, clicks at 0, 300 and 600 ms start the entry once.
        const bool ripetuto = k == ultimoClic_ && orologioClic_.isValid() &&
                              orologioClic_.elapsed() < QApplication::doubleClickInterval();
        // Key and time are recorded before CliccaVoce, whose handler may take long or rebuild the
        // list; k is a copy and does not depend on the item.
        ultimoClic_ = k;
        orologioClic_.start();
        if (!ripetuto) CliccaVoce(k);
    });
    layout_->addWidget(lista_, 1);
    setMinimumWidth(128);
}

KelOutLBar::~KelOutLBar() = default;

void KelOutLBar::ImageList(int slot, const std::vector<QIcon>& immagini) {
    // Slot 0 holds the large icons and slot 1 the small ones; any other slot is ignored.
    if (slot == 0 || slot == 1) immagini_[slot] = immagini;
    MostraVoci();
}

bool KelOutLBar::ApriGruppo(const std::string& key) {
    GruppoOutLBar* g = gruppi_.Item(key);
    if (!g || !g->Visible()) return false;
    bool Cancel = false;
    // The handler can refuse the change through Cancel, and the group open before then stays.
    // After this call g is not used again, as the handler may have changed the groups; only the
    // key is.
    Confine([&] { HeaderClick(*g, Cancel); });
    if (Cancel) {
        Ridisegna();
        return false;
    }
    corrente_ = key;
    Ridisegna();
    return true;
}

// Opens a group from the program: unlike ApriGruppo it raises no HeaderClick, so nothing can
// refuse it.
bool KelOutLBar::CurrentGroup(const std::string& key) {
    GruppoOutLBar* g = gruppi_.Item(key);
    if (!g || !g->Visible()) return false;
    corrente_ = key;
    Ridisegna();
    return true;
}

bool KelOutLBar::CliccaVoce(const std::string& key) {
    // Only the open group is searched. True means that the entry was found there, and says nothing
    // of how its handler ended.
    GruppoOutLBar* g = gruppi_.Item(corrente_);
    VoceOutLBar* v = g ? g->Items().Item(key) : nullptr;
    if (!v) return false;
    VoceOutLBar copia = *v;  // the handler may rebuild the bar
    Confine([&] { ItemClick(copia); });
    return true;
}

void KelOutLBar::MenuContestuale(int x, int y) {
    Confine([&] { ContextMenu(2, 0, x, y); });
}

bool KelOutLBar::eventFilter(QObject* o, QEvent* e) {
    if (o == lista_ && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && lista_->currentItem()) {
            CliccaVoce(lista_->currentItem()->data(Qt::UserRole).toString().toStdString());
            return true;
        }
    }
    // The headers carry this filter as well, so a context-menu request on one of them arrives here
    // like one on the list.
    if (e->type() == QEvent::ContextMenu) {
        auto* c = static_cast<QContextMenuEvent*>(e);
        MenuContestuale(c->pos().x(), c->pos().y());
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void KelOutLBar::Ridisegna() {
    // The open group is kept while it exists and is visible; otherwise the first visible group
    // takes its place, and with none the key stays empty.
    if (GruppoOutLBar* g = gruppi_.Item(corrente_); !g || !g->Visible()) corrente_.clear();
    if (corrente_.empty())
        for (auto& g : gruppi_.gruppi_)
            if (g->Visible()) {
                corrente_ = g->Key;
                break;
            }
    // Headers of the groups up to the open one above the entries, the others below.
    layout_->removeWidget(lista_);
    for (auto& g : gruppi_.gruppi_)
        if (g->testa_) layout_->removeWidget(g->testa_);
    int pos = 0;
    bool dopo = false;
    for (auto& g : gruppi_.gruppi_) {
        if (!g->testa_) {
            g->testa_ = new QPushButton(this);
            g->testa_->setObjectName(Q("Gruppo_" + g->Key));
            g->testa_->installEventFilter(this);
            // The click handler captures a copy of the key, not the group, and ApriGruppo looks it
            // up anew at each click.
            std::string k = g->Key;
            connect(g->testa_, &QPushButton::clicked, this, [this, k] { ApriGruppo(k); });
        }
        g->testa_->setText(Q(g->caption_));
        g->testa_->setVisible(g->Visible());
        layout_->insertWidget(pos++, g->testa_);
        // With groups A, B and C and B open, the order becomes A, B, list, C.
        if (g->Key == corrente_ && !dopo) {
            layout_->insertWidget(pos++, lista_, 1);
            dopo = true;
        }
        QFont f = g->testa_->font();
        f.setBold(g->Key == corrente_);
        g->testa_->setFont(f);
    }
    // Without an open group the list still needs a place in the layout, after the headers;
    // MostraVoci leaves it empty.
    if (!dopo) layout_->insertWidget(pos, lista_, 1);
    MostraVoci();
}

void KelOutLBar::MostraVoci() {
    lista_->clear();
    GruppoOutLBar* g = gruppi_.Item(corrente_);
    if (!g) return;
    const bool grandi = g->View() == 0;
    const int lato = grandi ? 32 : 16;
    lista_->setViewMode(QListView::ListMode);
    lista_->setFlow(QListView::TopToBottom);
    lista_->setWrapping(false);
    lista_->setMovement(QListView::Static);
    lista_->setIconSize(QSize(lato, lato));
    lista_->setSpacing(grandi ? 4 : 1);
    // The delegate must know the view before the entries are added, since their measured size
    // depends on it.
    delegato_->grandi = grandi;
    const auto& imm = immagini_[grandi ? 0 : 1];
    for (int i = 1; i <= g->Items().Count(); ++i) {
        VoceOutLBar* v = g->Items().Item(i);
        auto* it = new QListWidgetItem(Q(v->Caption), lista_);
        it->setData(Qt::UserRole, Q(v->Key));
        // Image counts from 1: with three icons, 3 takes the last one, while 0, 4 or a null icon
        // gives the generic tile.
        const bool propria = v->Image >= 1 && v->Image <= static_cast<int>(imm.size()) &&
                             !imm[static_cast<size_t>(v->Image - 1)].isNull();
        it->setIcon(propria ? imm[static_cast<size_t>(v->Image - 1)] : IconaGenerica(it->text(), lato));
    }
}

// Reads the rows now in the list, so a key outside the open group gives no lines.
std::vector<QString> KelOutLBar::RigheVoce(const std::string& key) const {
    for (int r = 0; r < lista_->count(); ++r)
        if (lista_->item(r)->data(Qt::UserRole).toString() == Q(key))
            return delegato_->Righe(lista_->model()->index(r, 0));
    return {};
}

QIcon KelOutLBar::IconaVoce(const std::string& key) const {
    // The icon comes from the list's item, so it is the one shown, generic tile included.
    for (int r = 0; r < lista_->count(); ++r)
        if (lista_->item(r)->data(Qt::UserRole).toString() == Q(key)) return lista_->item(r)->icon();
    return {};
}

}  // namespace suite::ui
