#pragma once
// Where the ISA library's own windows open: inside the program's frame. Several of them are
// drawn larger than the frame's first size (1024 x 768), so each takes its drawn size only as
// far as the frame has room for it, and never opens past the frame's edges.
#include <QRect>
#include <QSize>

class QWidget;

namespace isa {

// The program's frame: the top-level window that holds the MDI area (not `esclusa`); nullptr
// when there is none (a library used without the program).
QWidget* Telaio(const QWidget* esclusa = nullptr);

// The room a top-level window of the library has, in global coordinates: the frame's outer
// rectangle, or the screen's available area when there is no frame.
QRect SpazioTelaio(const QWidget* finestra);

// A top-level window opened in the frame: its drawn size `voluta` (its own size when empty),
// bounded by the room less its decoration (measured once the window has been shown, the usual
// one before), its least size lowered to fit, centred on the frame and kept inside it.
void ApriNelTelaio(QWidget& finestra, QSize voluta = {});

}  // namespace isa
