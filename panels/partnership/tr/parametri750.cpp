#include "pannellitr750.h"
#include "panels/common/supporto/registrazione.h"

namespace PANNELLI_NS {

const ParametriTR& Parametri750TR() {
    // TR2, (no TR5-TR6 section in this model), TR11, TR12-TR20.
    static const ParametriTR p{
        .chiaveQuadro = "750_TR",
        .chiaviSezioni = {"750_TR2", "", "750_TR3", "750_TR4"},
        .sezioneTR11 = 'C',
        .sezioneTR12 = 'D',
        .fileAiutoSezioni = "\\HRD5.chm",
        .sezioneElementiCollegati = "II - B",
        .vistaElementi = "RD5QTRV2",
        .campoAccordo = "QTRSTAORG",
        // The sections' NEW answers True whatever preparing the element gave.
        .nuovoSempreVero = true,
    };
    return p;
}

void RegistraPannelliTR750() {
    RegistraPannelli<ucRd5qtr02, ucRd5qtr03, ucRd5qtr04, ucRd5qtr05>(
        {{{"ucRd5qtr02", "750_TR"}, {"ucRd5qtr03", "750_TR2"}, {"ucRd5qtr04", "750_TR3"}, {"ucRd5qtr05", "750_TR4"}}});
}

}  // namespace PANNELLI_NS
