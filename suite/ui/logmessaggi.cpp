#include "logmessaggi.h"

#include <QHeaderView>

#include <algorithm>
#include <QKeyEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace suite::ui {

Log::Log(QWidget* parent) : QWidget(parent), lista_(new QTreeWidget(this)) {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(lista_);
    lista_->setColumnCount(2);
    lista_->setHeaderLabels({QStringLiteral("Sezione"), QStringLiteral("Messaggio")});
    lista_->setRootIsDecorated(false);
    lista_->setWordWrap(true);
    lista_->setUniformRowHeights(false);
    lista_->setAlternatingRowColors(true);
    lista_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    lista_->header()->setStretchLastSection(true);
    lista_->installEventFilter(this);
    connect(lista_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* it, int) { Scegli(lista_->indexOfTopLevelItem(it)); });
}

void Log::ClearMessages() {
    messaggi_.clear();
    sincronizzati_ = 0;
    lista_->clear();
}

void Log::AddMessaggio(int livello, const QString& testo, const QString& campo) {
    MessaggioLog m;
    m.livello = livello;
    m.testo = testo;
    m.campo = campo.trimmed();
    m.sezione = sezione_;
    m.elemento = elemento_;
    messaggi_.push_back(m);
}

void Log::ClearMessaggiGenerali() {
    const bool mostrati = sincronizzati_ > 0;
    messaggi_.erase(std::remove_if(messaggi_.begin(), messaggi_.end(), [](const MessaggioLog& m) { return m.campo.isEmpty(); }),
                    messaggi_.end());
    lista_->clear();
    sincronizzati_ = 0;
    if (mostrati) Sincronizza(false);
}

bool Log::Bloccante() const {
    for (const auto& m : messaggi_)
        if (LivelloBloccante(m.livello)) return true;
    return false;
}

int Log::Mostrati() const { return lista_->topLevelItemCount(); }

void Log::Sincronizza(bool avanti) {
    for (; sincronizzati_ < messaggi_.size(); ++sincronizzati_) {
        const MessaggioLog& m = messaggi_[sincronizzati_];
        QString sezione = m.sezione.section('@', 0, 0).trimmed();
        if (m.elemento > 0) sezione += QStringLiteral(" (elemento %1)").arg(m.elemento);
        QString testo = m.testo;
        testo.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        auto* it = new QTreeWidgetItem({sezione, testo});
        QStyle::StandardPixmap icona = LivelloBloccante(m.livello) ? QStyle::SP_MessageBoxCritical
                                       : m.livello == 3            ? QStyle::SP_MessageBoxWarning
                                                                   : QStyle::SP_MessageBoxInformation;
        it->setIcon(0, style()->standardIcon(icona));
        if (!m.campo.isEmpty()) it->setToolTip(1, QStringLiteral("Vai al campo"));
        lista_->addTopLevelItem(it);
    }
    if (avanti && !messaggi_.isEmpty()) emit MostraRichiesto();
}

void Log::SynchMessages() { Sincronizza(padOutput_); }

bool Log::Show() {
    Sincronizza(true);
    return !Bloccante();
}

void Log::Scegli(int riga) {
    if (riga < 0 || riga >= messaggi_.size()) return;
    const QString& campo = messaggi_[riga].campo;
    if (!campo.isEmpty()) emit MessaggioScelto(campo);
}

bool Log::eventFilter(QObject* o, QEvent* e) {
    if (o == lista_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (auto* it = lista_->currentItem()) Scegli(lista_->indexOfTopLevelItem(it));
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace suite::ui
