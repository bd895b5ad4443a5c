// Deductible supplementary-pension amounts of the expenses record, recomputed once the total
// income is known.
#include "engines/totals/rn_interno.h"

namespace rn {

void sbCalcolaPrevidenzaComplementare(char* rp, const char* rnRec) {
    for (int off : {934, 941, 948, 955}) Azzera(rp, off);
    Imp r1044 = L(rnRec, 1044);
    if (r1044.Negativo()) return;
    Imp a1 = L(rp, 368), b1 = L(rp, 375), a2 = L(rp, 382), b2 = L(rp, 389), a3 = L(rp, 396),
        b3 = L(rp, 403), a4 = L(rp, 410), b4 = L(rp, 417);
    char tipo = rp[131];
    bool prova = (tipo == '1' && r1044 <= Imp::Di(2841)) || (tipo == '2' && r1044 <= Imp::Di(4000));
    // The amount taken of a row: all of it when the remainder covers it, else the remainder.
    auto prendi = [](const Imp& resto, const Imp& b) { return (resto - b).Negativo() ? resto : b; };
    if (prova) {
        Imp g = Max0(L(rnRec, 890) - L(rnRec, 1698));
        Imp base = a2 + b2;
        if (base <= Imp::Di(5165)) base = Imp::Di(5165);
        else if (base > Imp::Di(7747)) base = Imp::Di(7747);
        Imp dd = base - a1 - a2 - a3 - a4, s = b1 + b2 + b4;
        Imp t = (dd < s ? dd : s) + b3;
        Imp h = t < g ? t : g;
        M(rp, 941, prendi(h, b2));
        Imp resto = Max0(h - L(rp, 941));
        M(rp, 934, prendi(resto, b1));
        resto = Max0(resto - L(rp, 934));
        M(rp, 948, prendi(resto, b3));
        resto = Max0(resto - L(rp, 948));
        M(rp, 955, prendi(resto, b4));
    } else {
        M(rp, 948, b3);
        Imp l = Max0(Imp::Di(7747) - a1 - a2 - a3 - b3 - a4);
        M(rp, 941, b2 > l ? l : b2);
        Imp l2 = Max0(l - Imp::Di(2582) - b2);
        if (b1 + b4 <= l2) {
            M(rp, 934, b1);
            M(rp, 955, b4);
            return;
        }
        M(rp, 934, prendi(l2, b1));
        Imp resto = Max0(l2 - L(rp, 934));
        M(rp, 955, prendi(resto, b4));
    }
}

}  // namespace rn
