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

QIcon IconaRisorsa(int numero, const QString& applicazione) {
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(ColoreRisorsa(numero));
    g.setPen(Qt::NoPen);
    g.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    g.setPen(Qt::white);
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(13);
    g.setFont(f);
    g.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, numero == 505 ? applicazione : QString::number(numero));
    return QIcon(p);
}

}  // namespace suite::ui
