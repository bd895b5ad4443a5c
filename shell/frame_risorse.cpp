#include "frame_risorse.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QStyle>

#include "programma.h"
#include "ui/icone_risorse.h"

namespace {

QColor ColoreDi(int numero) { return suite::ui::ColoreRisorsa(numero); }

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
    // The application icon names the return this program serves.
    return suite::ui::IconaRisorsa(numero, QString::fromLatin1(ProgrammaCorrente().applicazione));
}
