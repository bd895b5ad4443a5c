#pragma once
#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// The application icons of the suite's resource object (503, 505, 507 and 509), which its
// windows take as their own. The suite's pictures are not available here: each number gets a
// drawn stand-in of its own colour, and icon 505 carries the return the window serves ("740").
namespace suite::ui {

QColor ColoreRisorsa(int numero);
// A rounded plate of `colore` with `testo` centred on it in bold white, the font's size in
// pixels (`pixel`) or points.
QPixmap Targa(QSize dimensione, qreal raggio, const QColor& colore, const QString& testo, int dimensioneFont,
              bool pixel);
QIcon IconaRisorsa(int numero, const QString& applicazione);

}  // namespace suite::ui
