#include "outlbar.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "base/errore.h"
#include "services/messaggi.h"

namespace suite::ui {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }

void Confine(const std::function<void()>& f) {
    try {
        f();
    } catch (const Errore& e) {
        MostraMessaggio(e.Testo(), Pulsanti::OK, Icona::Critico, "Menu");
    }
}
}  // namespace

VoceOutLBar& VociOutLBar::Add(const std::string& key, const std::string& caption, int image) {
    if (Item(key)) throw Errore(35602, "La chiave non è univoca nell'insieme");
    auto v = std::make_unique<VoceOutLBar>();
    v->Key = key;
    v->Caption = caption;
    v->Image = image;
    voci_.push_back(std::move(v));
    if (bar_) bar_->Ridisegna();
    return *voci_.back();
}

VoceOutLBar* VociOutLBar::Item(const std::string& key) {
    for (auto& v : voci_)
        if (v->Key == key) return v.get();
    return nullptr;
}

VoceOutLBar* VociOutLBar::Item(int p) {
    return p >= 1 && p <= Count() ? voci_[static_cast<size_t>(p - 1)].get() : nullptr;
}

void GruppoOutLBar::Caption(const std::string& c) {
    caption_ = c;
    if (bar_) bar_->Ridisegna();
}

int GruppoOutLBar::Position() const {
    if (!bar_) return 0;
    auto& g = bar_->Groups().gruppi_;
    for (size_t i = 0; i < g.size(); ++i)
        if (g[i].get() == this) return static_cast<int>(i + 1);
    return 0;
}

void GruppoOutLBar::View(int v) {
    view_ = v == 1 ? 1 : 0;
    if (bar_) bar_->Ridisegna();
}

GruppoOutLBar& GruppiOutLBar::Add(const std::string& key, const std::string& caption) {
    if (Item(key)) throw Errore(35602, "La chiave non è univoca nell'insieme");
    auto g = std::make_unique<GruppoOutLBar>();
    g->Key = key;
    g->caption_ = caption;
    g->bar_ = bar_;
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
    delete gruppi_[static_cast<size_t>(p - 1)]->testa_;
    gruppi_.erase(gruppi_.begin() + (p - 1));
    if (bar_) bar_->Ridisegna();
}

void GruppiOutLBar::Clear() {
    for (auto& g : gruppi_) delete g->testa_;
    gruppi_.clear();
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
    lista_->setWordWrap(true);
    lista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lista_->installEventFilter(this);
    lista_->viewport()->installEventFilter(this);
    connect(lista_, &QListWidget::itemActivated, this, [this](QListWidgetItem* it) {
        if (it) CliccaVoce(it->data(Qt::UserRole).toString().toStdString());
    });
    layout_->addWidget(lista_, 1);
    setMinimumWidth(128);
}

KelOutLBar::~KelOutLBar() = default;

void KelOutLBar::ImageList(int slot, const std::vector<QIcon>& immagini) {
    if (slot == 0 || slot == 1) immagini_[slot] = immagini;
    MostraVoci();
}

bool KelOutLBar::ApriGruppo(const std::string& key) {
    GruppoOutLBar* g = gruppi_.Item(key);
    if (!g) return false;
    bool Cancel = false;
    Confine([&] { HeaderClick(*g, Cancel); });
    if (Cancel) {
        Ridisegna();
        return false;
    }
    corrente_ = key;
    Ridisegna();
    return true;
}

bool KelOutLBar::CliccaVoce(const std::string& key) {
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
    if (e->type() == QEvent::ContextMenu) {
        auto* c = static_cast<QContextMenuEvent*>(e);
        MenuContestuale(c->pos().x(), c->pos().y());
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void KelOutLBar::Ridisegna() {
    if (!corrente_.empty() && !gruppi_.Item(corrente_)) corrente_.clear();
    if (corrente_.empty() && gruppi_.Count() > 0) corrente_ = gruppi_.Item(1)->Key;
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
            std::string k = g->Key;
            connect(g->testa_, &QPushButton::clicked, this, [this, k] { ApriGruppo(k); });
        }
        g->testa_->setText(Q(g->caption_));
        layout_->insertWidget(pos++, g->testa_);
        if (g->Key == corrente_ && !dopo) {
            layout_->insertWidget(pos++, lista_, 1);
            dopo = true;
        }
        QFont f = g->testa_->font();
        f.setBold(g->Key == corrente_);
        g->testa_->setFont(f);
    }
    if (!dopo) layout_->insertWidget(pos, lista_, 1);
    MostraVoci();
}

void KelOutLBar::MostraVoci() {
    lista_->clear();
    GruppoOutLBar* g = gruppi_.Item(corrente_);
    if (!g) return;
    const bool grandi = g->View() == 0;
    lista_->setViewMode(QListView::ListMode);
    lista_->setFlow(QListView::TopToBottom);
    lista_->setWrapping(false);
    lista_->setMovement(QListView::Static);
    lista_->setIconSize(grandi ? QSize(32, 32) : QSize(16, 16));
    lista_->setSpacing(grandi ? 6 : 1);
    const auto& imm = immagini_[grandi ? 0 : 1];
    for (int i = 1; i <= g->Items().Count(); ++i) {
        VoceOutLBar* v = g->Items().Item(i);
        auto* it = new QListWidgetItem(Q(v->Caption), lista_);
        it->setData(Qt::UserRole, Q(v->Key));
        if (v->Image >= 1 && v->Image <= static_cast<int>(imm.size())) it->setIcon(imm[static_cast<size_t>(v->Image - 1)]);
        it->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

}  // namespace suite::ui
