#pragma once
#include <QFont>
#include <QLabel>

// The label over a suite window's body that titles it: the window's font, bold and a point larger.
namespace suite::ui {

inline QLabel* NuovaEtichettaTitolo(QWidget* padre) {
    auto* l = new QLabel(padre);
    QFont ft = l->font();
    ft.setBold(true);
    ft.setPointSizeF(ft.pointSizeF() + 1);
    l->setFont(ft);
    return l;
}

}  // namespace suite::ui
