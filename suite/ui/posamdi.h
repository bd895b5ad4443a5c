#pragma once
#include <QRect>
#include <QSize>

class QMdiArea;

// Where the child windows of the frame's MDI area stand: each one opens inside the area's visible
// part and no larger than it, whatever size and place its own code gave it, and comes back inside
// when the area changes size (the frame resized, restored). A window whose least size is larger
// than the area stands at the area's corner and the area shows scroll bars to its rest, as the MDI
// client of the suite's frame does. Maximised and minimised windows are the area's own; a window
// the user moves afterwards stays where the user put it until the area changes size.
namespace suite::ui {

// Keeps the windows of `area` inside it from now on (the windows already there included).
void TieniFinestreNellArea(QMdiArea* area);

// The place of a window `finestra` (in the area's coordinates) that fits an area of size `area`:
// as large as it was but not beyond the area, never below `minima`, moved in from the right and
// bottom edges as far as needed and never past the top left corner.
QRect GeometriaNellArea(const QRect& finestra, const QSize& minima, const QSize& area);

}  // namespace suite::ui
