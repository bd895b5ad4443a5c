#include "forma_tr.h"

#include <algorithm>

#include "panels/common/supporto/colori.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

int Px(int twip) { return twip / TwipPerPixel; }

}  // namespace

std::string MaiuscoloTR(std::string s) {
    for (auto& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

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
    return l;
}

QLabel* ColonnaTR(QWidget* padre, const QString& numero, QWidget* controllo) {
    auto* l = new QLabel(numero, padre);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, ColoreQt(0x808080));
    l->setPalette(p);
    l->move(controllo->x() - 12, controllo->y() + 3);
    return l;
}

QGroupBox* RiquadroTR(QWidget* padre, const QString& caption, int left, int top, int width, int height) {
    auto* g = new QGroupBox(caption, padre);
    QFont f = g->font();
    f.setBold(true);
    g->setFont(f);
    g->setGeometry(Px(left), Px(top), Px(width), Px(height));
    return g;
}

QLabel* RigoTR(QWidget* padre, const QString& testo, int left, int top) {
    auto* l = new QLabel(testo, padre);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->move(Px(left), Px(top));
    return l;
}

}  // namespace PANNELLI_NS
