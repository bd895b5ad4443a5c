#pragma once
// What the tests of the panels do with the input controls as a user would: keys, typing a value
// and committing it, ticking a box, choosing from a list.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "ui/kelcontrolli.h"

namespace prova_tastiera {

inline void Tasto(QWidget* w, int tasto, const QString& testo = {}) {
    QKeyEvent giu(QEvent::KeyPress, tasto, Qt::NoModifier, testo);
    QApplication::sendEvent(w, &giu);
    QKeyEvent su(QEvent::KeyRelease, tasto, Qt::NoModifier, testo);
    QApplication::sendEvent(w, &su);
}

// Types a value into an input control key by key over what it holds, and commits it as Enter
// does.
inline void Digita(suite::ui::KelInput* c, const QString& testo) {
    QLineEdit* e = c->Editor();
    e->setFocus(Qt::TabFocusReason);
    e->selectAll();
    Tasto(e, Qt::Key_Delete);
    for (QChar ch : testo) {
        int k = ch.toUpper().unicode();
        if (ch == '-') k = Qt::Key_Minus;
        if (ch == '.') k = Qt::Key_Period;
        if (ch == ',') k = Qt::Key_Comma;
        if (k > 0x7f) k = Qt::Key_unknown;
        Tasto(e, k, QString(ch));
    }
    Tasto(e, Qt::Key_Return);
    QApplication::processEvents();
}

// Ticks or unticks a check box as a click does.
inline void Spunta(suite::ui::KelCheck* c, bool spuntato) {
    if (c->Box()->isChecked() != spuntato) c->Box()->click();
    QApplication::processEvents();
}

// Chooses the value of a list control as the user does.
inline void Scegli(suite::ui::KelCombo* c, const QString& valore) {
    const int i = c->Combo()->findData(valore);
    if (i < 0) return;
    c->Combo()->setCurrentIndex(i);
    emit c->Combo()->activated(i);
    QApplication::processEvents();
}

}  // namespace prova_tastiera
