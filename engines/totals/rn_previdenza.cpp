// Deductible supplementary-pension amounts of the expenses record, recomputed once the total
// income is known.
#include "engines/totals/rn_interno.h"

namespace rn {

void sbCalcolaPrevidenzaComplementare(char* rp, const char* rnRec) {
    for (int off : {934, 941, 948, 955}) Azzera(rp, off);
    Imp r1044 = I(rnRec, 1044);
    if (r1044.Negativo()) return;
    Imp a1 = I(rp, 368), b1 = I(rp, 375), a2 = I(rp, 382), b2 = I(rp, 389), a3 = I(rp, 396),
        b3 = I(rp, 403), a4 = I(rp, 410), b4 = I(rp, 417);
    char tipo = rp[131];
    bool prova = (tipo == '1' && r1044 <= Imp::Da(2841)) || (tipo == '2' && r1044 <= Imp::Da(4000));
    // The amount taken of a row: all of it when the remainder covers it, else the remainder.
    auto prendi = [](const Imp& resto, const Imp& b) { return (resto - b).Negativo() ? resto : b; };
    if (prova) {
        Imp g = (I(rnRec, 890) - I(rnRec, 1698)).NonNegativo();
        Imp base = a2 + b2;
        if (base <= Imp::Da(5165)) base = Imp::Da(5165);
        else if (base > Imp::Da(7747)) base = Imp::Da(7747);
        Imp dd = base - a1 - a2 - a3 - a4, s = b1 + b2 + b4;
        Imp t = (dd < s ? dd : s) + b3;
        Imp h = t < g ? t : g;
        Metti(rp, 941, prendi(h, b2));
        Imp resto = (h - I(rp, 941)).NonNegativo();
        Metti(rp, 934, prendi(resto, b1));
        resto = (resto - I(rp, 934)).NonNegativo();
        Metti(rp, 948, prendi(resto, b3));
        resto = (resto - I(rp, 948)).NonNegativo();
        Metti(rp, 955, prendi(resto, b4));
    } else {
        Metti(rp, 948, b3);
        Imp l = (Imp::Da(7747) - a1 - a2 - a3 - b3 - a4).NonNegativo();
        Metti(rp, 941, b2 > l ? l : b2);
        Imp l2 = (l - Imp::Da(2582) - b2).NonNegativo();
        if (b1 + b4 <= l2) {
            Metti(rp, 934, b1);
            Metti(rp, 955, b4);
            return;
        }
        Metti(rp, 934, prendi(l2, b1));
        Imp resto = (l2 - I(rp, 934)).NonNegativo();
        Metti(rp, 955, prendi(resto, b4));
    }
}

}  // namespace rn
