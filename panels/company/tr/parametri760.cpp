/*
 * Builds the constant table that the ucrd6qtr07 and ucrd6qtr08 constructors hand to their shared
 * bases, and pairs the seven panel classes with their quadro keys.
 */
#include "pannellitr760.h"
#include "panels/common/supporto/registrazione.h"

namespace PANNELLI_NS {

// Built on the first call and kept until program exit, so the returned reference stays valid; the
// designated initialisers must follow the field order of ParametriTR.
const ParametriTR& Parametri760TR() {
    // TR1 elements, TR2 rows, TR11 subjects, TR12-TR20 rows.
    static const ParametriTR p{
        .chiaveQuadro = "760_TR",
        .chiaviSezioni = {"760_TR2", "760_TR3", "760_TR6", "760_TR7"},
        .sezioneTR11 = 'F',
        .sezioneTR12 = 'G',
        .fileAiutoSezioni = "\\HRD6.chm",
        .sezioneElementiCollegati = "VII",
        .vistaElementi = "RD6QTRV5",
        .layoutSocieta = 1,
        .calcoliManualiElemento = true,
        .nuovoSempreVero = true,
    };
    return p;
}

void RegistraPannelliTR760() {
    // Key numbers trail the class suffix by one: ucrd6qtr04 goes with "760_TR3".
    RegistraPannelli<ucrd6qtr02, ucrd6qtr03, ucrd6qtr04, ucrd6qtr05, ucrd6qtr06, ucrd6qtr07, ucrd6qtr08>(
        {{{"ucrd6qtr02", "760_TR"}, {"ucrd6qtr03", "760_TR2"}, {"ucrd6qtr04", "760_TR3"}, {"ucrd6qtr05", "760_TR4"},
          {"ucrd6qtr06", "760_TR5"}, {"ucrd6qtr07", "760_TR6"}, {"ucrd6qtr08", "760_TR7"}}});
}

}  // namespace PANNELLI_NS
