/*
 * Paints icons in code: the resource number selects colour and text, and Targa draws both on a
 * transparent pixmap.
 */
#include "ui/icone_risorse.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace suite::ui {

QColor ColoreRisorsa(int numero) {
    switch (numero) {
        case 503: return QColor(0x2E, 0x7D, 0x32);
        case 505: return QColor(0x15, 0x65, 0xC0);
        case 507: return QColor(0xEF, 0x6C, 0x00);
        case 509: return QColor(0x6A, 0x1B, 0x9A);
        default: return QColor(0x54, 0x6E, 0x7A);
    }
}

QPixmap Targa(QSize dimensione, qreal raggio, const QColor& colore, const QString& testo, int dimensioneFont,
              bool pixel) {
    QPixmap p(dimensione);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(colore);
    g.setPen(Qt::NoPen);
    const QRectF tutto(QPointF(0, 0), QSizeF(dimensione));
    // In pixel mode the plate is drawn one pixel in on each side, so 32 x 32 leaves a 30 x 30
    // plate whose smoothed edges are not cut off.
    g.drawRoundedRect(pixel ? tutto.adjusted(1, 1, -1, -1) : tutto, raggio, raggio);
    g.setPen(Qt::white);
    QFont f = g.font();
    f.setBold(true);
    if (pixel) f.setPixelSize(dimensioneFont);
    else f.setPointSize(dimensioneFont);
    g.setFont(f);
    g.drawText(tutto, Qt::AlignCenter, testo);
    return p;
}

QIcon IconaRisorsa(int numero, const QString& applicazione) {
    // Every number but 505 shows its own digits, so 503 reads "503".
    return QIcon(Targa(QSize(32, 32), 6, ColoreRisorsa(numero), numero == 505 ? applicazione : QString::number(numero), 13,
                       true));
}

}  // namespace suite::ui
