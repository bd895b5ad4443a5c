/*
 * Builds a table dialog on the stack, runs it modal and turns what the user did into a row index.
 * Cells are copied into the table in the order given and sorting is not switched on, so the index
 * returned is the caller's own index into celle. The dialog owns the widgets, so they go when the
 * function returns.
 */
#include "finestrascelta.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace suite::ui {

int MostraFinestraScelta(QWidget* padre, const QString& titolo, const QStringList& testate,
                         const std::vector<QStringList>& celle, int attuale, int altezza, const QString& nome) {
    QDialog d(padre);
    if (!nome.isEmpty()) d.setObjectName(nome);
    d.setWindowTitle(titolo);
    auto* lay = new QVBoxLayout(&d);
    const int righe = static_cast<int>(celle.size());
    auto* t = new QTableWidget(righe, static_cast<int>(testate.size()), &d);
    t->setObjectName(QStringLiteral("RigheScelta"));
    t->setHorizontalHeaderLabels(testate);
    t->verticalHeader()->hide();
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->horizontalHeader()->setStretchLastSection(true);
    for (int i = 0; i < righe; ++i) {
        const QStringList& r = celle[static_cast<std::size_t>(i)];
        // A row shorter than the headings leaves its last cells without an item.
        for (int c = 0; c < r.size(); ++c) t->setItem(i, c, new QTableWidgetItem(r[c]));
    }
    t->resizeColumnToContents(0);
    // An out-of-range index selects nothing.
    if (attuale >= 0 && attuale < righe) t->selectRow(attuale);
    lay->addWidget(t);
    auto* bottoni = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    bottoni->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    bottoni->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    lay->addWidget(bottoni);
    QObject::connect(bottoni, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(bottoni, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    QObject::connect(t, &QTableWidget::cellDoubleClicked, &d, &QDialog::accept);
    d.resize(620, altezza);
    // With no rows, OK counts as a cancel.
    if (d.exec() != QDialog::Accepted || righe == 0) return -1;
    const int r = t->currentRow();
    // currentRow is -1 when no cell is current, so OK without a choice also gives -1.
    return r >= 0 && r < righe ? r : -1;
}

}  // namespace suite::ui
