#include "services/jobs/finestra_avanzamento.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/cp1252.h"

namespace lavori {

namespace {
std::function<void(FinestraScelta&, int)>& Osservatore() {
    static std::function<void(FinestraScelta&, int)> f;
    return f;
}
}  // namespace

void FinestraScelta::AdOgniPasso(std::function<void(FinestraScelta&, int)> f) { Osservatore() = std::move(f); }

FinestraScelta::FinestraScelta(QWidget* parent) : QDialog(parent) {
    setModal(true);
    auto* v = new QVBoxLayout(this);
    conteggio_ = new QLabel(this);
    dichiarante_ = new QLabel(this);
    barra_ = new QProgressBar(this);
    stop_ = new QPushButton("Stop", this);
    v->addWidget(conteggio_);
    v->addWidget(dichiarante_);
    v->addWidget(barra_);
    auto* h = new QHBoxLayout;
    h->addStretch();
    h->addWidget(stop_);
    v->addLayout(h);
    connect(stop_, &QPushButton::clicked, this, [this] { interrotta_ = true; });
    resize(420, 140);
}

void FinestraScelta::Mostra(const QString& titolo, int totale) {
    setWindowTitle(titolo);
    barra_->setRange(0, std::max(totale, 1));
    Aggiorna(0, totale, {});
    show();
}

void FinestraScelta::Aggiorna(int fatti, int totale, const QString& dichiarante) {
    conteggio_->setText(QString("Dichiaranti elaborati: %1 di %2").arg(fatti).arg(totale));
    dichiarante_->setText(dichiarante);
    barra_->setValue(fatti);
}

void AvanzamentoQt::Apri(const std::string& titolo, int totale) {
    delete finestra_;
    finestra_ = new FinestraScelta(QApplication::activeWindow());
    finestra_->Mostra(QString::fromStdString(titolo), totale);
    QApplication::processEvents();
}

bool AvanzamentoQt::Avanza(int fatti, int totale, const std::string& dichiarante) {
    if (!finestra_) return true;
    finestra_->Aggiorna(fatti, totale, QString::fromStdString(suite::Cp1252ToUtf8(dichiarante)));
    QApplication::processEvents();
    if (auto& f = Osservatore()) f(*finestra_, fatti);
    return !finestra_->Interrotta();
}

void AvanzamentoQt::Chiudi() {
    delete finestra_;
    finestra_ = nullptr;
}

}  // namespace lavori
