// Deductible supplementary-pension amounts of the expenses record, recomputed once the total
// income is known.
#include "engines/totals/campi_rn.h"
#include "engines/totals/campi_rn.h"
#include "engines/totals/rn_interno.h"

namespace rn {

using namespace campo;

// Splits the not-yet-deducted contributions of rows RP27 to RP30 into deductible amounts, written
// back into the expenses record. It reads the incomes from the RN record, so those must be
// computed first. One branch shares a single income-capped total among the rows; the other applies
// fixed ceilings without looking at income again.
void sbCalcolaPrevidenzaComplementare(char* rp, const char* rnRec) {
    for (int off : {oneri::RP27Deducibili, oneri::RP28Deducibili, oneri::RP29Deducibili, oneri::RP30Deducibili}) Azzera(rp, off);
    Imp esteso = I(rnRec, RedditoComplessivoEsteso);
    // The amounts were cleared first, so a negative income leaves them at zero rather than at an
    // earlier run's values.
    if (esteso.Negativo()) return;
    Imp a1 = I(rp, oneri::RP27Col1DedottiSostituto), b1 = I(rp, oneri::RP27Col2NonDedottiSostituto), a2 = I(rp, oneri::RP28Col1DedottiSostituto),
        b2 = I(rp, oneri::RP28Col2NonDedottiSostituto), a3 = I(rp, oneri::RP29Col1DedottiSostituto), b3 = I(rp, oneri::RP29Col2NonDedottiSostituto),
        a4 = I(rp, oneri::RP30Col1DedottiSostituto), b4 = I(rp, oneri::RP30Col2NonDedottiSostituto);
    char tipo = rp[oneri::RP31Col1FamiliareCarico];
    bool prova = (tipo == '1' && esteso <= Imp::Da(2841)) || (tipo == '2' && esteso <= Imp::Da(4000));
    // The amount taken of a row: all of it when the remainder covers it, else the remainder.
    auto prendi = [](const Imp& resto, const Imp& b) { return (resto - b).Negativo() ? resto : b; };
    if (prova) {
        Imp g = (I(rnRec, RedditoComplessivo) - I(rnRec, DeduzioneImponibile)).NonNegativo();
        // The ceiling follows row RP28 within 5165 and 7747: 3000 gives 5165, 6000 stays, 9000
        // gives 7747.
        Imp base = a2 + b2;
        if (base <= Imp::Da(5165)) base = Imp::Da(5165);
        else if (base > Imp::Da(7747)) base = Imp::Da(7747);
        Imp dd = base - a1 - a2 - a3 - a4, s = b1 + b2 + b4;
        // b3 is added after the minimum, so the ceiling does not limit it, but the income g still
        // does.
        Imp t = (dd < s ? dd : s) + b3;
        Imp h = t < g ? t : g;
        Metti(rp, oneri::RP28Deducibili, prendi(h, b2));
        Imp resto = (h - I(rp, oneri::RP28Deducibili)).NonNegativo();
        Metti(rp, oneri::RP27Deducibili, prendi(resto, b1));
        resto = (resto - I(rp, oneri::RP27Deducibili)).NonNegativo();
        Metti(rp, oneri::RP29Deducibili, prendi(resto, b3));
        resto = (resto - I(rp, oneri::RP29Deducibili)).NonNegativo();
        Metti(rp, oneri::RP30Deducibili, prendi(resto, b4));
    } else {
        Metti(rp, oneri::RP29Deducibili, b3);
        Imp l = (Imp::Da(7747) - a1 - a2 - a3 - b3 - a4).NonNegativo();
        Metti(rp, oneri::RP28Deducibili, b2 > l ? l : b2);
        // With b1 3000, b2 1000, b4 2500 and the rest zero, l is 7747 and l2 4165: RP27 takes
        // 3000, RP30 the remaining 1165.
        Imp l2 = (l - Imp::Da(2582) - b2).NonNegativo();
        if (b1 + b4 <= l2) {
            Metti(rp, oneri::RP27Deducibili, b1);
            Metti(rp, oneri::RP30Deducibili, b4);
            return;
        }
        Metti(rp, oneri::RP27Deducibili, prendi(l2, b1));
        Imp resto = (l2 - I(rp, oneri::RP27Deducibili)).NonNegativo();
        Metti(rp, oneri::RP30Deducibili, prendi(resto, b4));
    }
}

}  // namespace rn
