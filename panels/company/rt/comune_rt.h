#pragma once
// Small helpers that the RT panels and prospects share: upper case, blank padding, the euro
// rounding of the instalment amounts, the parts of the deletion notice's parameter, and the names of the instalment fields and of the grid
// cells of the element grids ("QT1_X<column>_Y<row>").
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "com/oggetto.h"

#include "panels/common/redditi.h"
#include "panels/common/supporto/libreria.h"
#include "panels/company/common/chiamate760.h"
#include "panels/company/common/modquadrort.h"

namespace rt_comune {

// A column heading of the prospect grids wraps between words; a word wider than its column
// ("partecipazione", "Aliquot.") takes a smaller type until it fits, rather than being cut.
inline void AdattaIntestazione(QLabel* h) {
    if (!h) return;
    const int larghezza = h->contentsRect().width() - 2 * h->margin() - 2;
    QFont f = h->font();
    auto parolaPiuLarga = [&](const QFont& font) {
        const QFontMetrics m(font);
        int w = 0;
        for (const QString& p : h->text().split(QRegularExpression(QStringLiteral("[\\s-]+")), Qt::SkipEmptyParts))
            w = std::max(w, m.horizontalAdvance(p));
        return w;
    };
    while (larghezza > 0 && parolaPiuLarga(f) > larghezza && f.pointSizeF() > 6.0) f.setPointSizeF(f.pointSizeF() - 0.5);
    h->setFont(f);
}

inline std::string Maiuscolo(std::string s) {
    for (auto& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

inline std::string Pad(std::string s, std::size_t n) {
    s.resize(n, ' ');
    return s;
}

// To the cent, the instalments' rounding.
inline double E(double v) { return fnArrotondaEuro(v, 0, 11, 11); }

inline const char* const kRate[8] = {"QT1IMP_RATA1", "QT1IMP_RATA2", "QT1IMP_RATA3", "QT1INT_ANN2",
                                     "QT1INT_ANN3",  "QT1TOT_VER1",  "QT1TOT_VER2",  "QT1TOT_VER3"};

inline std::string Campo(const char* codice, int r) {
    char s[16];
    std::snprintf(s, sizeof s, "QT1_X%s_Y%02d", codice, r);
    return s;
}

// Part `i` of the host's deletion notice ("DopoCancellazioneConChiave"): its parameter is an array
// (element 0 the deleted record, element 1 the quadro key) or the parts themselves.
inline std::string ParteNotifica(const Oggetto::Argomenti& a, std::size_t i) {
    const std::vector<Variante>* m = a.size() == 1 && a[0].EArray() ? &a[0].Elementi() : nullptr;
    if (m) return m->size() > i ? (*m)[i].Testo() : std::string();
    return a.size() > i ? a[i].Testo() : std::string();
}

}  // namespace rt_comune

// Named here ahead of the controls' own headers, which a source may include after this one.
namespace suite::ui {}

namespace PANNELLI_NS {

// The names the RT sources read the suite's controls, the RT library, the company return's
// library calls and the helpers above by.
using namespace suite::ui;
namespace rt = ModQuadroRT;
namespace c760 = chiamate760;
using namespace rt_comune;

}  // namespace PANNELLI_NS
