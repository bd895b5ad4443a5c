#include "isa_controls/frmdisplayinfo.h"

#include <QTableWidget>

#include <algorithm>

namespace kelelecont23ctl {

namespace {
constexpr int ColonnaDescrizione = 2;
// The lowest row the window gives a row (110 of the grid's units), in pixels.
constexpr int AltezzaMinimaRiga = 110 * 96 / 240;
}  // namespace

void FrmDisplayInfo::DisplayText(const std::string& testo, const std::string& titolo) {
    ::FrmDisplayInfo::DisplayText(testo, titolo);
    QTableWidget* g = Griglia();
    for (int r = 0; r < g->rowCount(); ++r) {
        QTableWidgetItem* c = g->item(r, ColonnaDescrizione);
        if (!c) continue;
        QFont f = c->font();
        f.setPointSize(PuntiDescrizione);
        c->setFont(f);
    }
    g->resizeRowsToContents();
    for (int r = 0; r < g->rowCount(); ++r) g->setRowHeight(r, std::max(g->rowHeight(r), AltezzaMinimaRiga));
}

}  // namespace kelelecont23ctl
