#include "listacodici.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace suite::ui {

namespace {

ListaCodici::Copione& CopioneCorrente() {
    static ListaCodici::Copione c;
    return c;
}

bool Codice(const QString& riga, short& codice) {
    bool ok = false;
    const int n = riga.section(QLatin1Char('|'), 0, 0).trimmed().toInt(&ok);
    if (!ok || n < -32768 || n > 32767) return false;
    codice = static_cast<short>(n);
    return true;
}

}  // namespace

void ListaCodici::ImpostaCopione(Copione copione) { CopioneCorrente() = std::move(copione); }

void ListaCodici::Clear() {
    intestazione_.clear();
    righe_.clear();
}

void ListaCodici::AddRow(const QString& riga, int tipo) {
    if (tipo == 0) intestazione_ = riga;
    else righe_.push_back(riga);
}

bool ListaCodici::Mostra(short& codice, QString& testo, QWidget* padre) {
    if (const auto& c = CopioneCorrente()) return c(*this, codice, testo);

    QDialog d(padre);
    d.setWindowTitle(titolo_);
    auto* lay = new QVBoxLayout(&d);
    auto* t = new QTableWidget(static_cast<int>(righe_.size()), 2, &d);
    QStringList testate = intestazione_.split(QLatin1Char('|'));
    while (testate.size() < 2) testate.push_back(QString());
    t->setHorizontalHeaderLabels({testate[0], testate[1]});
    t->verticalHeader()->hide();
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->horizontalHeader()->setStretchLastSection(true);
    int attuale = -1;
    for (int i = 0; i < righe_.size(); ++i) {
        t->setItem(i, 0, new QTableWidgetItem(righe_[i].section(QLatin1Char('|'), 0, 0)));
        t->setItem(i, 1, new QTableWidgetItem(righe_[i].section(QLatin1Char('|'), 1)));
        short c = 0;
        if (Codice(righe_[i], c) && c == codice) attuale = i;
    }
    t->resizeColumnToContents(0);
    if (attuale >= 0) t->selectRow(attuale);
    lay->addWidget(t);
    auto* bottoni = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    lay->addWidget(bottoni);
    QObject::connect(bottoni, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(bottoni, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    QObject::connect(t, &QTableWidget::cellDoubleClicked, &d, &QDialog::accept);
    d.resize(620, 320);
    if (d.exec() != QDialog::Accepted) return false;
    const int r = t->currentRow();
    if (r < 0) return false;
    short c = 0;
    if (!Codice(righe_[r], c)) return false;
    codice = c;
    testo = righe_[r];
    return true;
}

}  // namespace suite::ui
