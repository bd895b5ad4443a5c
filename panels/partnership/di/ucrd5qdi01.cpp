/*
 * Supplies what sets this DI panel apart from the shared one: a parameter block, the element
 * checks and the registration. The panel's constructor hands the block to its base class, and the
 * block carries a pointer to the checks.
 */
#include "pannellidi750.h"

#include "com/registro.h"
#include "records/records.h"
#include "ui/logmessaggi.h"
#include "ui/pannello.h"

namespace PANNELLI_NS {

using namespace suite::ui;

const ParametriDI& Parametri750DI() {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid for every panel.
    static const ParametriDI p{
        .archivio = ArchivioDI750,
        .indice = "Rd5qdiV1",
        .codiciTributo = CodiciTributoDI750,
        .fileAiuto = "\\HRD5.chm",
        // The look-up view is handled on F4, so the input offers it beside the F5 list.
        .azioniTributo = "F4;Ricerca codice tributo;F4;True|F5;Lista per codice tributo;F5;True|",
        .vistaTributi = "unimonv3",
        .colonnaCF = "1",
        .aiutoCF = "2",
        .avvisaNonNumerico = false,
        .colonne = {{.indice = 0, .macro = "QRDICOTRIB", .testo = "Cod.Tributo", .colonna = "2", .aiuto = "3"},
                    {.indice = 1, .macro = "QRDIPERIMP", .testo = "d'imposta", .colonna = "3", .aiuto = "4"},
                    {.indice = 2, .macro = "QRDIDICERRCO", .testo = "Errori Contabili", .colonna = "4", .aiuto = "5"},
                    {.indice = 3, .macro = "QRDIMACRE", .testo = "Maggior credito", .colonna = "5", .aiuto = "6"}},
        .aiutoStampato = "0",
        .aiutoDefinitivo = "1",
        .controlli = &ucRd5qdi01::sbControlliDI750,
    };
    return p;
}

// No check returns early, so one element can log several messages; a blank one gets amounts, code
// and period, in that order.
void ucRd5qdi01::sbControlliDI750(::Record& r, int nAnno, Log& log) {
    const long long periodo = r.Field("QRDIPERIMP").Intero();
    auto add = [&log](const char* testo, const char* campo) {
        log.AddMessaggio(1, QString::fromUtf8(testo), QString::fromUtf8(campo));
    };
    // For nAnno 2022 the accepted periods run from 2016 to 2020, both included. Zero is left to
    // the last check, so a missing period is not also reported as invalid.
    if (periodo > 0 && (periodo < nAnno - 6 || periodo > nAnno - 2)) add(MessaggioPeriodoDI750, "QRDIPERIMP");
    // An amount typed as 0 counts as missing, just like an empty one.
    if (r.Field("QRDIDICERRCO").Numero() == 0 && r.Field("QRDIMACRE").Numero() == 0)
        add(MessaggioImportiDI750, "QRDIDICERRCO");
    if (r.Field("QRDICOTRIB").IsEmpty()) add(MessaggioTributoDI750, "QRDICOTRIB");
    if (periodo == 0) add(MessaggioObbligoPeriodoDI750, "QRDIPERIMP");
}

void RegistraPannelliDI750() {
    suite::RegistraClasse(ProgIdDI750, [] { return std::make_shared<ucRd5qdi01>(); });
    suite::ui::RegistraPannelloQuadro("750_DI", ProgIdDI750);
}

}  // namespace PANNELLI_NS
