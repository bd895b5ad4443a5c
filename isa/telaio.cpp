/*
 * Opens the library's windows within the program's main window. ApriNelTelaio asks SpazioTelaio
 * for the room, which comes from the visible window found by Telaio, else from a screen, else from
 * a fixed 1024 x 768. It then bounds the size, centres the window and moves it. Nothing is stored
 * between calls.
 */
#include "isa/telaio.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace isa {

namespace {

// The decoration a window manager adds, before the window is shown and it can be measured.
constexpr int BordoStimato = 8;
constexpr int TitoloStimato = 32;

}  // namespace

QWidget* Telaio(const QWidget* esclusa) {
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t != esclusa && t->isVisible() && t->findChild<QMdiArea*>()) return t;
    return nullptr;
}

QRect SpazioTelaio(const QWidget* finestra) {
    if (const QWidget* t = Telaio(finestra)) return t->frameGeometry();
    const QScreen* s = finestra && finestra->screen() ? finestra->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

void ApriNelTelaio(QWidget& finestra, QSize voluta) {
    if (!voluta.isValid()) voluta = finestra.size();
    const QRect spazio = SpazioTelaio(&finestra);
    // The decoration: measured once shown, else the usual one.
    QSize bordo = finestra.frameGeometry().size() - finestra.geometry().size();
    // In a room of 1024 x 768 the estimate is 16 x 40, which leaves at most 1008 x 728 for the
    // contents.
    if (!finestra.isVisible() || bordo.isEmpty()) bordo = QSize(2 * BordoStimato, TitoloStimato + BordoStimato);
    const QSize massima = (spazio.size() - bordo).expandedTo(QSize(1, 1));
    const QSize misura = voluta.boundedTo(massima).expandedTo(finestra.minimumSizeHint().boundedTo(massima));
    // Qt does not resize a window below its minimum size, so this has to come before the resize.
    finestra.setMinimumSize(finestra.minimumSize().boundedTo(misura));
    finestra.resize(misura);
    QRect fuori(QPoint(0, 0), misura + bordo);
    fuori.moveCenter(spazio.center());
    // QRect::right() is left + width - 1, hence the + 1. The inner max keeps the bounds in order,
    // as std::clamp requires.
    fuori.moveLeft(std::clamp(fuori.left(), spazio.left(), std::max(spazio.left(), spazio.right() - fuori.width() + 1)));
    fuori.moveTop(std::clamp(fuori.top(), spazio.top(), std::max(spazio.top(), spazio.bottom() - fuori.height() + 1)));
    finestra.move(fuori.topLeft());
}

}  // namespace isa
