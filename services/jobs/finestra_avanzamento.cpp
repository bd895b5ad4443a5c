#include "services/jobs/finestra_avanzamento.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/cp1252.h"

namespace lavori {

namespace {

std::function<void(FinestraScelta&, int)>& Osservatore() {
    static std::function<void(FinestraScelta&, int)> f;
    return f;
}

std::string& TitoloCorrente() {
    static std::string t;
    return t;
}

enum Colonna { ColonnaCodice, ColonnaNome, ColonnaEsito };

}  // namespace

void TitoloAvanzamento(const std::string& titolo) { TitoloCorrente() = titolo; }

QString TestoEsito(kelrd4ser02w32::StatoDichiarante stato) {
    using kelrd4ser02w32::StatoDichiarante;
    switch (stato) {
        case StatoDichiarante::Elaborato: return QString::fromUtf8("elaborato");
        case StatoDichiarante::SenzaLavoro: return QString::fromUtf8("esaminato, nessun dato modificato");
        case StatoDichiarante::NonRiuscito: return QString::fromUtf8("non elaborato: errore, dati lasciati invariati");
        case StatoDichiarante::NonElaborato: return QString::fromUtf8("non elaborato: elaborazione interrotta");
    }
    return {};
}

void FinestraScelta::AdOgniPasso(std::function<void(FinestraScelta&, int)> f) { Osservatore() = std::move(f); }

FinestraScelta::FinestraScelta(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FinestraAvanzamentoLavoro"));
    setModal(true);
    auto* v = new QVBoxLayout(this);
    conteggio_ = new QLabel(this);
    dichiarante_ = new QLabel(this);
    barra_ = new QProgressBar(this);
    elenco_ = new QTreeWidget(this);
    elenco_->setObjectName(QStringLiteral("ElencoDichiaranti"));
    elenco_->setColumnCount(3);
    elenco_->setHeaderLabels({QStringLiteral("Codice"), QStringLiteral("Dichiarante"), QStringLiteral("Esito")});
    elenco_->setRootIsDecorated(false);
    elenco_->setUniformRowHeights(true);
    elenco_->header()->setSectionResizeMode(ColonnaCodice, QHeaderView::ResizeToContents);
    elenco_->setColumnWidth(ColonnaNome, 220);
    stop_ = new QPushButton(QStringLiteral("Stop"), this);
    stop_->setObjectName(QStringLiteral("cmdStop"));
    v->addWidget(conteggio_);
    v->addWidget(dichiarante_);
    v->addWidget(barra_);
    v->addWidget(elenco_, 1);
    auto* h = new QHBoxLayout;
    h->addStretch();
    h->addWidget(stop_);
    v->addLayout(h);
    connect(stop_, &QPushButton::clicked, this, [this] {
        if (conclusa_)
            close();
        else
            Interrompi();
    });
    resize(560, 360);
}

void FinestraScelta::Mostra(const QString& titolo, int totale) {
    setWindowTitle(titolo);
    barra_->setRange(0, std::max(totale, 1));
    Aggiorna(0, totale, {});
    show();
}

void FinestraScelta::Aggiorna(int fatti, int totale, const QString& dichiarante) {
    fatti_ = fatti;
    totale_ = totale;
    conteggio_->setText(QString("Dichiaranti elaborati: %1 di %2").arg(fatti).arg(totale));
    dichiarante_->setText(dichiarante);
    barra_->setValue(fatti);
}

void FinestraScelta::AggiungiEsito(const kelrd4ser02w32::EsitoDichiarante& e) {
    auto* riga = new QTreeWidgetItem(elenco_);
    riga->setText(ColonnaCodice, QString::number(e.codice));
    riga->setTextAlignment(ColonnaCodice, Qt::AlignRight | Qt::AlignVCenter);
    riga->setText(ColonnaNome, QString::fromStdString(suite::Cp1252ToUtf8(e.nome)));
    riga->setText(ColonnaEsito, TestoEsito(e.stato));
    elenco_->scrollToItem(riga);
    if (e.stato == kelrd4ser02w32::StatoDichiarante::Elaborato ||
        e.stato == kelrd4ser02w32::StatoDichiarante::SenzaLavoro)
        ++fatti_;
    if (e.stato == kelrd4ser02w32::StatoDichiarante::NonRiuscito) ++errori_;
}

void FinestraScelta::Concludi() {
    conclusa_ = true;
    Aggiorna(fatti_, totale_, {});
    barra_->setValue(barra_->maximum());
    if (totale_ == 0)
        dichiarante_->setText(QString::fromUtf8("Nessun dichiarante compreso nella selezione."));
    else if (interrotta_)
        dichiarante_->setText(QString::fromUtf8("Elaborazione interrotta dall'utente."));
    else if (errori_ > 0)
        dichiarante_->setText(QString::fromUtf8("Elaborazione conclusa con errori: dichiaranti non elaborati %1.")
                                  .arg(errori_));
    else
        dichiarante_->setText(QString::fromUtf8("Elaborazione conclusa."));
    stop_->setText(QStringLiteral("Chiudi"));
    stop_->setEnabled(true);
    stop_->setDefault(true);
    stop_->setFocus();
}

void FinestraScelta::Interrompi() {
    interrotta_ = true;
    stop_->setEnabled(false);
    dichiarante_->setText(QString::fromUtf8("Interruzione in corso..."));
}

void FinestraScelta::reject() {
    // during the walk Esc asks to stop, as the button does; the list stays on screen
    if (!conclusa_) {
        Interrompi();
        return;
    }
    QDialog::reject();
}

void FinestraScelta::closeEvent(QCloseEvent* e) {
    if (!conclusa_) {
        Interrompi();
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

AvanzamentoQt::~AvanzamentoQt() {
    // a window left open as a report goes with its Qt application, never after it
    if (QCoreApplication::instance()) delete finestra_.data();
}

void AvanzamentoQt::Apri(const std::string& titolo, int totale) {
    delete finestra_.data();
    finestra_ = new FinestraScelta(QApplication::activeWindow());
    finestra_->setAttribute(Qt::WA_DeleteOnClose);
    const QString dellaLibreria = QString::fromStdString(suite::Cp1252ToUtf8(titolo));
    const std::string& lavoro = TitoloCorrente();
    finestra_->Mostra(lavoro.empty() ? dellaLibreria : QString::fromStdString(lavoro) + " - " + dellaLibreria,
                      totale);
    QApplication::processEvents();
}

bool AvanzamentoQt::Avanza(int fatti, int totale, const std::string& dichiarante) {
    if (!finestra_) return true;
    finestra_->Aggiorna(fatti, totale, QString::fromStdString(suite::Cp1252ToUtf8(dichiarante)));
    QApplication::processEvents();
    if (auto& f = Osservatore()) f(*finestra_, fatti);
    return finestra_ && !finestra_->Interrotta();
}

void AvanzamentoQt::Esito(const kelrd4ser02w32::EsitoDichiarante& esito) {
    if (finestra_) finestra_->AggiungiEsito(esito);
}

void AvanzamentoQt::Chiudi() {
    if (!finestra_) return;
    finestra_->Concludi();
    QApplication::processEvents();
}

}  // namespace lavori
