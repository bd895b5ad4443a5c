#include "forma_tr.h"

#include <QHBoxLayout>

#include <algorithm>
#include <limits>

#include "panels/common/supporto/colori.h"
#include "panels/common/supporto/sottopannello.h"
#include "ui/kelinput.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

int Px(int twip) { return twip / TwipPerPixel; }

}  // namespace

KelCheck* NuovoCheckTR(QWidget* padre, int indice, const std::string& macro, const QString& caption, const QString& si,
                       const QString& no, int left, int top, int width) {
    auto* c = NuovoControlloTR<KelCheck>(padre, indice, macro, left, top, width, 300);
    c->setCaption(caption);
    c->setValoreAttivo(si);
    c->setValoreNonAttivo(no);
    // The screen's font may be wider than the form's: the caption is never cut.
    c->resize(std::max(c->width(), c->Box()->sizeHint().width() + 4), std::max(c->height(), c->Box()->sizeHint().height()));
    return c;
}

KelCheck* CheckBarraTR(QWidget* barra, int indice, const std::string& macro, const char* caption, int width,
                       const char* aiuto) {
    auto* riga = qobject_cast<QHBoxLayout*>(barra->layout());
    if (!riga) return nullptr;
    auto* c = NuovoCheckTR(barra, indice, macro, QString::fromUtf8(caption), QStringLiteral("S"), QStringLiteral("N"), 0, 0,
                           width);
    if (aiuto) c->setKelHelp(QString::fromLatin1(aiuto));
    riga->addWidget(c);
    return c;
}

KelCombo* NuovoComboTR(QWidget* padre, int indice, const std::string& macro, const QString& lista, int left, int top,
                       int width) {
    auto* c = NuovoControlloTR<KelCombo>(padre, indice, macro, left, top, width, 315);
    c->setLista(lista);
    return c;
}

KelLabel* DidascaliaTR(QWidget* padre, const QString& testo, QWidget* controllo) {
    auto* l = new KelLabel(padre);
    l->setCaption(testo);
    l->setKelControl(controllo);
    // One line above the control, as wide as its text needs.
    l->Label()->setWordWrap(false);
    l->setGeometry(controllo->x(), controllo->y() - 17, std::max(controllo->width(), l->Label()->sizeHint().width() + 4), 16);
    l->setProperty("didascaliaTR", true);
    return l;
}

namespace {

// A row label kept below its frame's title may reach the captions under it (two-line ones above all): what lies below the
// label moves down by what is missing, as far as the frame has room.
void SistemaRighiTR(QGroupBox* box) {
    const auto figli = box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    int serve = 0, cima = std::numeric_limits<int>::max();
    for (QWidget* r : figli) {
        if (!r->property("rigoTR").toBool()) continue;
        for (QWidget* w : figli) {
            if (w->property("rigoTR").toBool() || w->y() <= r->y()) continue;
            const bool sotto = w->x() < r->x() + r->width() && w->x() + w->width() > r->x();
            if (sotto) serve = std::max(serve, r->geometry().bottom() + 2 - w->y());
        }
        cima = std::min(cima, r->y());
    }
    if (serve <= 0) return;
    int fondo = 0;
    for (QWidget* w : figli)
        if (!w->property("rigoTR").toBool() && w->y() > cima) fondo = std::max(fondo, w->geometry().bottom());
    const int passo = std::min(serve, std::max(0, box->contentsRect().bottom() - fondo));
    for (QWidget* w : figli)
        if (!w->property("rigoTR").toBool() && w->y() > cima) w->move(w->x(), w->y() + passo);
}

}  // namespace

void SistemaDidascalieTR(QWidget* corpo) {
    if (!corpo) return;
    for (auto* l : corpo->findChildren<KelLabel*>()) {
        QWidget* c = l->KelControl();
        if (!l->property("didascaliaTR").toBool() || !c || c->parentWidget() != l->parentWidget()) continue;
        // The nearest control at the right on the caption's row bounds the room of the caption.
        int fine = std::numeric_limits<int>::max();
        for (QWidget* altro : l->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (altro == l || altro == c || altro->x() <= c->x() || !altro->isVisibleTo(l->parentWidget())) continue;
            const bool stessaRiga = altro->y() < c->y() + c->height() && altro->y() + altro->height() > l->y();
            if (stessaRiga) fine = std::min(fine, altro->x());
        }
        if (fine == std::numeric_limits<int>::max()) continue;  // nothing at its right
        const int spazio = fine - c->x() - 4;
        if (l->width() <= spazio || spazio < c->width()) continue;
        // Too wide for its room: the caption goes on two lines above its control.
        l->Label()->setWordWrap(true);
        const int alto = std::max(16, l->Label()->heightForWidth(spazio));
        l->setGeometry(c->x(), c->y() - 1 - alto, spazio, alto);
    }
    // Once the captions have their lines, the row labels above them.
    for (auto* box : corpo->findChildren<QGroupBox*>()) SistemaRighiTR(box);
}

QLabel* ColonnaTR(QWidget* padre, const QString& numero, QWidget* controllo) {
    auto* l = new QLabel(numero, padre);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, ColoreQt(0x808080));
    l->setPalette(p);
    // Its own size now, not the default one it would keep until shown: the captions are fitted
    // around it before the form appears.
    l->adjustSize();
    l->move(controllo->x() - 12, controllo->y() + 3);
    return l;
}

QGroupBox* RiquadroTR(QWidget* padre, const QString& caption, int left, int top, int width, int height) {
    return RiquadroGrassetto(padre, caption, left, top, width, height);
}

KelInput* InputTR(QWidget* f, int indice, const char* macro, const char* caption, const char* colonna, int left,
                  int top) {
    auto* c = NuovoControlloTR<KelInput>(f, indice, macro, left, top, 1900, 315);
    DidascaliaTR(f, QString::fromUtf8(caption), c);
    if (colonna) ColonnaTR(f, QString::fromUtf8(colonna), c);
    return c;
}

QLabel* RigoTR(QWidget* padre, const QString& testo, int left, int top) {
    auto* l = new QLabel(testo, padre);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->adjustSize();
    // In a row frame it starts below the frame's title, never on its border.
    int y = Px(top);
    if (auto* box = qobject_cast<QGroupBox*>(padre)) y = std::max(y, box->contentsRect().top());
    l->move(Px(left), y);
    l->setProperty("rigoTR", true);
    return l;
}

}  // namespace PANNELLI_NS
