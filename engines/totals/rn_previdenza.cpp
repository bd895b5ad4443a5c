// Deductible supplementary-pension amounts of the expenses record, recomputed once the total
// income is known.
#include "engines/totals/campi_rn.h"
#include "engines/totals/campi_rn.h"
#include "engines/totals/rn_interno.h"

namespace rn {

using namespace campo;

void sbCalcolaPrevidenzaComplementare(char* rp, const char* rnRec) {
    for (int off : {oneri::RPIMP0934, oneri::RPIMP0941, oneri::RPIMP0948, oneri::RPIMP0955}) Azzera(rp, off);
    Imp esteso = I(rnRec, RedditoComplessivoEsteso);
    if (esteso.Negativo()) return;
    Imp a1 = I(rp, oneri::RPIMP0368), b1 = I(rp, oneri::RPIMP0375), a2 = I(rp, oneri::RPIMP0382),
        b2 = I(rp, oneri::RPIMP0389), a3 = I(rp, oneri::RPIMP0396), b3 = I(rp, oneri::RPIMP0403),
        a4 = I(rp, oneri::RPIMP0410), b4 = I(rp, oneri::RPIMP0417);
    char tipo = rp[oneri::RPFLAG0131];
    bool prova = (tipo == '1' && esteso <= Imp::Da(2841)) || (tipo == '2' && esteso <= Imp::Da(4000));
    // The amount taken of a row: all of it when the remainder covers it, else the remainder.
    auto prendi = [](const Imp& resto, const Imp& b) { return (resto - b).Negativo() ? resto : b; };
    if (prova) {
        Imp g = (I(rnRec, RedditoComplessivo) - I(rnRec, DeduzioneImponibile)).NonNegativo();
        Imp base = a2 + b2;
        if (base <= Imp::Da(5165)) base = Imp::Da(5165);
        else if (base > Imp::Da(7747)) base = Imp::Da(7747);
        Imp dd = base - a1 - a2 - a3 - a4, s = b1 + b2 + b4;
        Imp t = (dd < s ? dd : s) + b3;
        Imp h = t < g ? t : g;
        Metti(rp, oneri::RPIMP0941, prendi(h, b2));
        Imp resto = (h - I(rp, oneri::RPIMP0941)).NonNegativo();
        Metti(rp, oneri::RPIMP0934, prendi(resto, b1));
        resto = (resto - I(rp, oneri::RPIMP0934)).NonNegativo();
        Metti(rp, oneri::RPIMP0948, prendi(resto, b3));
        resto = (resto - I(rp, oneri::RPIMP0948)).NonNegativo();
        Metti(rp, oneri::RPIMP0955, prendi(resto, b4));
    } else {
        Metti(rp, oneri::RPIMP0948, b3);
        Imp l = (Imp::Da(7747) - a1 - a2 - a3 - b3 - a4).NonNegativo();
        Metti(rp, oneri::RPIMP0941, b2 > l ? l : b2);
        Imp l2 = (l - Imp::Da(2582) - b2).NonNegativo();
        if (b1 + b4 <= l2) {
            Metti(rp, oneri::RPIMP0934, b1);
            Metti(rp, oneri::RPIMP0955, b4);
            return;
        }
        Metti(rp, oneri::RPIMP0934, prendi(l2, b1));
        Imp resto = (l2 - I(rp, oneri::RPIMP0934)).NonNegativo();
        Metti(rp, oneri::RPIMP0955, prendi(resto, b4));
    }
}

}  // namespace rn
