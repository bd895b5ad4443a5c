#pragma once
// Small helpers that the RT panels and prospects share: upper case, blank padding, the euro
// rounding of the instalment amounts, and the names of the instalment fields and of the grid
// cells of the element grids ("QT1_X<column>_Y<row>").
#include <cstdio>
#include <string>

#include "panels/common/redditi.h"

namespace rt_comune {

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

}  // namespace rt_comune
