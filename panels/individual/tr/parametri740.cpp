/*
 * Supplies the 740 table of keys, carries, comparisons and texts that the shared TR panels work
 * from, built once and handed out by reference.
 */
#include "parametri_tr.h"

namespace PANNELLI_NS {

// Two entries depend on each other: the carries fill QTRRIPRF and QTRRIPRG, which the first two
// comparisons use as limits. With QTRRIPRF 1000, a QTRPLUSUNI1 of 900 adds the text, while 1000
// does not, since the comparison is strict.
const ParametriTR& Parametri740TR() {
    // Designated initialisers must follow the order of the members in ParametriTR. Members left
    // out keep their defaults there, e.g. sezioneHost 'A' and layoutRN 4, so changing a default
    // changes this table too.
    static const ParametriTR p{
        .chiaveQuadro = "740_TR",
        .chiaviSezioni = {"740_TR1", "740_TR3", "740_TR4", "740_TR5"},
        .archivioRN = "\\usr\\diz4\\qn",
        .riporti = {
            {.archivio = "\\usr\\diz4\\qf", .layout = 1, .campoSezione = "QQTRSEZ", .sezione = "1", .modulo = 1,
             .campoFonte = "QFALTRVAUMC39", .campoDestinazione = "QTRRIPRF"},
            {.archivio = "\\usr\\diz4\\qg", .layout = 2, .campoSezione = "QQTRSEZ", .sezione = "1", .modulo = 1,
             .campoFonte = "QGTRASFESTERO", .campoDestinazione = "QTRRIPRG"},
        },
        .confronti = {
            {.frame = 0, .campo = "QTRPLUSUNI1", .maggiore = false, .limite = "QTRRIPRF",
             .testo = "L'importo indicato in TR1 col.1 non può essere inferiore a RF31 (cod.39)", .livello = 1},
            {.frame = 0, .campo = "QTRPLUSUNI1", .maggiore = false, .limite = "QTRRIPRG",
             .testo = "L'importo indicato in TR1 col.1 non può essere inferiore a RG10 (cod.11) ", .livello = 1},
            {.frame = 0, .campo = "QTRPLUSSOS3", .maggiore = true, .limite = "QTRPLUSUNI1",
             .testo = "TR1 - L'ammontare dei redditi rateizzabili non possono eccedere l'importo indicato in colonna 1",
             .livello = 1},
            {.frame = 2, .campo = "QTRPLUSSOS2", .maggiore = true, .limite = "QTRTOTPLUSSOS1",
             .testo = "I redditi rateizzati indicati in TR4 colonna 1 non possono eccedere quelli indicati in TR3 colonna 2",
             .livello = 1},
            {.frame = 2, .campo = "QTRRATA", .maggiore = true, .limite = "QTRIMPOSTA2",
             .testo = "L'importo della prima rata indicata in TR4 colonna 4 non può essere superiore all'imposta indicata in TR4 colonna 3",
             .livello = 1},
        },
        .testoTipoTR1 = "TR1 - Indicare il tipo di tassazione",
        .infoRiportoRF = "- L'ammontare della plusvalenza indicata in RF31 (cod.39) è pari a Euro: ",
        .infoRiportoRG = "- L'ammontare della plusvalenza indicata in RG10 (cod.11) è pari a Euro: ",
        .sezioneElementiCollegati = "V",
    };
    // The static lives until the program ends, so callers may keep the reference.
    return p;
}

}  // namespace PANNELLI_NS
