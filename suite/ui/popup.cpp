/*
 * Shows a list of stored items as a modal menu and reports the choice by its position counted from
 * 1. Show builds a fresh QMenu on each call and passes the chosen number to Scegli, which callers
 * can also use directly.
 */
#include "popup.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QWidget>

namespace suite::ui {

void PopUpMenu::Add(const std::string& caption, const std::string& tag, int a, int b, bool enabled, int c, int d) {
    voci_.push_back(Voce{caption, tag, a, b, enabled, c, d});
}

void PopUpMenu::Show(QWidget* finestra, int x, int y) {
    if (voci_.empty()) return;
    QMenu menu(finestra);
    for (size_t i = 0; i < voci_.size(); ++i) {
        QAction* a = menu.addAction(QString::fromStdString(voci_[i].caption));
        a->setEnabled(voci_[i].enabled);
        a->setData(static_cast<int>(i + 1));
    }
    // One negative coordinate is enough to fall back to the pointer, as is a null window.
    QPoint p = (x < 0 || y < 0 || !finestra) ? QCursor::pos() : finestra->mapToGlobal(QPoint(x, y));
    if (QAction* scelta = menu.exec(p)) Scegli(scelta->data().toInt());
}

bool PopUpMenu::Scegli(int indice) {
    if (indice < 1 || indice > Count() || !voci_[static_cast<size_t>(indice - 1)].enabled) return false;
    // Copies: a handler may rebuild the menu.
    const Voce v = voci_[static_cast<size_t>(indice - 1)];
    // With events off the choice still counts as made, so the result stays true.
    if (eventi_) PopUpClick(indice, v.caption, v.tag);
    return true;
}

}  // namespace suite::ui
