/*
 * Paints the wizard's pictures at run time from a small table instead of loading them. A style
 * gives a pair of picture numbers, and each number is looked up in the table for its format,
 * figure and two colours. The picture is then a vertical gradient with a white outline figure
 * placed in a square on top of it.
 */
#include "services/wizard/immagini_wizard.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "ui/kelinput.h"

namespace wizard {
namespace {

enum class Figura { Stampa, Elenco, Ricerca };

struct Voce {
    int numero;
    bool passo;  // a step picture (else a header picture)
    Figura figura;
    QColor alto, basso;
};
// The two pictures of a style share figure and colours, so a change to one row belongs in its
// partner too: 1 with 3, 9 with 8, 4 with 2, as ImmaginiDelloStile pairs them.
const Voce kImmagini[] = {
    {1, true, Figura::Stampa, QColor(0x2c, 0x5a, 0x9e), QColor(0x9c, 0xc2, 0xee)},
    {3, false, Figura::Stampa, QColor(0x2c, 0x5a, 0x9e), QColor(0x9c, 0xc2, 0xee)},
    {9, true, Figura::Elenco, QColor(0x2e, 0x7d, 0x4f), QColor(0xa8, 0xdc, 0xb8)},
    {8, false, Figura::Elenco, QColor(0x2e, 0x7d, 0x4f), QColor(0xa8, 0xdc, 0xb8)},
    {4, true, Figura::Ricerca, QColor(0xa0, 0x5a, 0x1c), QColor(0xf2, 0xc8, 0x94)},
    {2, false, Figura::Ricerca, QColor(0xa0, 0x5a, 0x1c), QColor(0xf2, 0xc8, 0x94)},
};

// A sheet with its lines (print), a list with ticks (selection) or a magnifier (search), in
// white, inside `r`.
void Disegna(QPainter& p, Figura f, const QRectF& r) {
    // Measures are in tenths of the width, for the height too, so `r` has to be square for the
    // figure to fit.
    const qreal u = r.width() / 10;
    p.setPen(QPen(Qt::white, std::max<qreal>(1.5, u * 0.6), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (f) {
        case Figura::Stampa: {
            const QRectF foglio(r.left() + 2 * u, r.top() + u, 6 * u, 8 * u);
            p.drawRect(foglio);
            // The lines lie 2, 3.5, 5 and 6.5 units below the top of a sheet 8 units high.
            for (int i = 0; i < 4; ++i) p.drawLine(QPointF(foglio.left() + u, foglio.top() + (2 + 1.5 * i) * u),
                                                   QPointF(foglio.right() - u, foglio.top() + (2 + 1.5 * i) * u));
            break;
        }
        case Figura::Elenco:
            for (int i = 0; i < 3; ++i) {
                const qreal y = r.top() + (2 + 3 * i) * u;
                QPainterPath spunta;
                spunta.moveTo(r.left() + 1 * u, y);
                spunta.lineTo(r.left() + 1.8 * u, y + 0.8 * u);
                spunta.lineTo(r.left() + 3.2 * u, y - 0.8 * u);
                p.drawPath(spunta);
                p.drawLine(QPointF(r.left() + 4.2 * u, y), QPointF(r.right() - u, y));
            }
            break;
        case Figura::Ricerca:
            p.drawEllipse(QRectF(r.left() + 1.5 * u, r.top() + 1.5 * u, 5 * u, 5 * u));
            // The handle starts about 2.4 units from the centre of a ring of radius 2.5, so that
            // the strokes join without a gap.
            p.drawLine(QPointF(r.left() + 5.7 * u, r.top() + 5.7 * u), QPointF(r.right() - 1.2 * u, r.bottom() - 1.2 * u));
            break;
    }
}

}  // namespace

QPixmap ImmagineRisorsa(int numero) {
    for (const Voce& v : kImmagini) {
        if (v.numero != numero) continue;
        // Sizes are kept in twips and divided down to whole pixels. At 15 twips per pixel a step
        // picture would be 167 x 317 and a header picture 53 x 52.
        const int w = (v.passo ? LarghezzaImmaginePasso : LarghezzaImmagineTestata) / suite::ui::TwipPerPixel;
        const int h = (v.passo ? AltezzaImmaginePasso : AltezzaImmagineTestata) / suite::ui::TwipPerPixel;
        QPixmap px(w, h);
        QPainter p(&px);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 0, h);
        g.setColorAt(0, v.alto);
        g.setColorAt(1, v.basso);
        p.fillRect(px.rect(), g);
        // The figure stands in a square: at the top of a step picture, filling a header picture.
        const qreal lato = std::min(w, h) * (v.passo ? 0.7 : 0.9);
        // The side follows the shorter edge: a 167 x 317 step picture gets a square of 116.9
        // starting 38 pixels down, a 53 x 52 header one of 46.8 centred both ways.
        const QRectF quadro((w - lato) / 2, v.passo ? h * 0.12 : (h - lato) / 2, lato, lato);
        Disegna(p, v.figura, quadro);
        return px;
    }
    // An unlisted number gives a null pixmap, which is how the 0 of an unknown style ends up as no
    // picture.
    return {};
}

ImmaginiStile ImmaginiDelloStile(int stile) {
    switch (stile) {
        case 1: return {1, 3};
        case 2: return {9, 8};
        case 3: return {4, 2};
        default: return {0, 0};
    }
}

}  // namespace wizard
