#include "ui/puntatore.h"

#include <QCursor>
#include <QGuiApplication>

#include <vector>

namespace suite::ui {

namespace {
bool ConGrafica() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }
}  // namespace

int ProfonditaPuntatore() {
    if (!ConGrafica()) return 0;
    // Qt tells only the top of the stack: it is taken off and put back, pointer by pointer.
    int n = 0;
    std::vector<QCursor> pila;
    while (QGuiApplication::overrideCursor()) {
        pila.push_back(*QGuiApplication::overrideCursor());
        QGuiApplication::restoreOverrideCursor();
        ++n;
    }
    for (auto it = pila.rbegin(); it != pila.rend(); ++it) QGuiApplication::setOverrideCursor(*it);
    return n;
}

PuntatoreSalvato::PuntatoreSalvato() : profondita_(ProfonditaPuntatore()) {}

void PuntatoreSalvato::Ripristina() {
    if (ripristinato_) return;
    ripristinato_ = true;
    if (!ConGrafica()) return;
    for (int n = ProfonditaPuntatore(); n > profondita_; --n) QGuiApplication::restoreOverrideCursor();
}

}  // namespace suite::ui
