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
    if (numero == 20)
        // The return this program serves: "Redditi 740", "Redditi 760", ...
        return suite::ui::Targa(QSize(120, 24), 5, ColoreDi(505),
                                QStringLiteral("Redditi ") + QString::fromLatin1(ProgrammaCorrente().applicazione), 10, false);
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
