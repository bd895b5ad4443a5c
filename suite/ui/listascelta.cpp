#include "listascelta.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace suite::ui {

namespace {

ListaScelta::Copione& CopioneCorrente() {
    static ListaScelta::Copione c;
    return c;
}

QString Primo(const QString& riga) { return riga.section(QLatin1Char('|'), 0, 0).trimmed(); }

}  // namespace

void ListaScelta::ImpostaCopione(Copione copione) { CopioneCorrente() = std::move(copione); }

void ListaScelta::AddRow(const QString& riga, int tipo) {
    if (tipo == 0) intestazione_ = riga;
    else righe_.push_back(riga);
}

void ListaScelta::Clear() {
    intestazione_.clear();
    righe_.clear();
}

bool ListaScelta::Show(QString& valore, QWidget* padre) {
    if (const auto& c = CopioneCorrente()) return c(*this, valore);

    QStringList testate = intestazione_.split(QLatin1Char('|'));
    int colonne = static_cast<int>(testate.size());
    for (const QString& r : righe_) colonne = std::max(colonne, static_cast<int>(r.count(QLatin1Char('|'))) + 1);
    while (testate.size() < colonne) testate.push_back(QString());

    QDialog d(padre);
    d.setObjectName(QStringLiteral("ListaScelta"));
    d.setWindowTitle(titolo_);
    auto* lay = new QVBoxLayout(&d);
    auto* t = new QTableWidget(static_cast<int>(righe_.size()), colonne, &d);
    t->setObjectName(QStringLiteral("RigheScelta"));
    t->setHorizontalHeaderLabels(testate);
    t->verticalHeader()->hide();
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->horizontalHeader()->setStretchLastSection(true);
    int attuale = -1;
    for (int i = 0; i < righe_.size(); ++i) {
        const QStringList parti = righe_[i].split(QLatin1Char('|'));
        for (int c = 0; c < parti.size(); ++c) t->setItem(i, c, new QTableWidgetItem(parti[c]));
        if (attuale < 0 && Primo(righe_[i]) == valore.trimmed()) attuale = i;
    }
    t->resizeColumnToContents(0);
    t->selectRow(attuale >= 0 ? attuale : 0);
    lay->addWidget(t);
    auto* bottoni = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    bottoni->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    bottoni->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    lay->addWidget(bottoni);
    QObject::connect(bottoni, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(bottoni, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    QObject::connect(t, &QTableWidget::cellDoubleClicked, &d, &QDialog::accept);
    d.resize(620, 360);
    if (d.exec() != QDialog::Accepted || righe_.isEmpty()) return false;
    const int r = t->currentRow();
    if (r < 0 || r >= righe_.size()) return false;
    valore = Primo(righe_[r]);
    return true;
}

}  // namespace suite::ui
