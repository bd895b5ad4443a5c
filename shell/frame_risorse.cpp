#include "frame_risorse.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QStyle>

#include "programma.h"

namespace {

QColor ColoreDi(int numero) {
    switch (numero) {
        case 503: return QColor(0x2E, 0x7D, 0x32);
        case 505: return QColor(0x15, 0x65, 0xC0);
        case 507: return QColor(0xEF, 0x6C, 0x00);
        case 509: return QColor(0x6A, 0x1B, 0x9A);
        default: return QColor(0x54, 0x6E, 0x7A);
    }
}

}  // namespace

QPixmap RisorseSuite::Immagine(int numero) const {
    if (numero == 20) {
        QPixmap p(120, 24);
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        g.setBrush(ColoreDi(505));
        g.setPen(Qt::NoPen);
        g.drawRoundedRect(QRectF(0, 0, 120, 24), 5, 5);
        g.setPen(Qt::white);
        QFont f = g.font();
        f.setBold(true);
        f.setPointSize(10);
        g.setFont(f);
        // The return this program serves: "Redditi 740", "Redditi 760", ...
        g.drawText(QRectF(0, 0, 120, 24), Qt::AlignCenter,
                   QStringLiteral("Redditi ") + QString::fromLatin1(ProgrammaCorrente().applicazione));
        return p;
    }
    if (numero == 46) {
        // The notice of the declarant dialog: the information sign.
        return QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(40, 40);
    }
    QPixmap p(32, 32);
    p.fill(ColoreDi(numero));
    return p;
}

QIcon RisorseSuite::Icona(int numero) const {
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(ColoreDi(numero));
    g.setPen(Qt::NoPen);
    g.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    g.setPen(Qt::white);
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(13);
    g.setFont(f);
    // The application icon names the return this program serves.
    g.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter,
               numero == 505 ? QString::fromLatin1(ProgrammaCorrente().applicazione) : QString::number(numero));
    return QIcon(p);
}
