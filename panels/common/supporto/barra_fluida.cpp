/*
 * Flows the bar's controls from left to right and wraps them onto further lines, with one routine,
 * Disponi, serving both to measure a height and to place the items.
 */
#include "barra_fluida.h"

#include <QWidget>

#include <algorithm>

namespace PANNELLI_NS {

QSize BarraFluida::minimumSize() const {
    // The widest single control, so that each one fits on a line of its own.
    QSize s;
    for (int i = 0; i < count(); ++i) {
        QLayoutItem* it = itemAt(i);
        if (!it || it->spacerItem() || it->isEmpty()) continue;
        s = s.expandedTo(it->sizeHint());
    }
    const QMargins m = contentsMargins();
    return s + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void BarraFluida::setGeometry(const QRect& r) {
    QLayout::setGeometry(r);
    Disponi(r, true);
}

int BarraFluida::Disponi(const QRect& r, bool applica) const {
    const QMargins m = contentsMargins();
    const QRect area = r.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    const int passo = std::max(0, spacing());
    int x = area.x(), y = area.y(), altezzaRiga = 0;
    for (int i = 0; i < count(); ++i) {
        QLayoutItem* it = itemAt(i);
        if (!it || it->spacerItem() || it->isEmpty()) continue;
        const QSize s = it->sizeHint();
        // The first item of a line never wraps, however wide. QRect::right() is left + width - 1,
        // hence the + 1: in an area 200 wide, an item at x 106 fits with width 94 and wraps with
        // 95.
        if (x > area.x() && x + s.width() > area.right() + 1) {
            x = area.x();
            y += altezzaRiga + passo;
            altezzaRiga = 0;
        }
        // An item wider than the whole area is narrowed to it.
        if (applica) it->setGeometry(QRect(QPoint(x, y), QSize(std::min(s.width(), area.width()), s.height())));
        x += s.width() + passo;
        altezzaRiga = std::max(altezzaRiga, s.height());
    }
    return y + altezzaRiga - r.y() + m.bottom();
}

}  // namespace PANNELLI_NS
