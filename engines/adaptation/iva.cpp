// The VAT checks: turnover data of a declarant (the shell's scan) and the 170,000 euro test of
// the instalment plan.
#include "engines/adaptation/adeg_interno.h"
#include "engines/adaptation/report.h"
#include "isam/isam.h"

namespace {

// The handles of operation 0, kept until operation 2.
adeg::report::ArchiviIva g_iva;

}  // namespace

extern "C" {

int WfnCheckIVA(const char* recordAnagrafico, int operazione) {
    using namespace adeg::report;
    switch (operazione) {
        case 0:
            ChiudiIva(g_iva);  // a second opening does not leave the first set's handles behind
            g_iva = ApriIvaScelta();
            return 0;
        case 1: return recordAnagrafico ? FatturatoIva(recordAnagrafico, nullptr, g_iva) : 0;
        case 2: ChiudiIva(g_iva); return 0;
        default: return 0;
    }
}

int WfnLeggiQuadriRPF(const char* recordAnagrafico) {
    using namespace adeg::report;
    if (!recordAnagrafico) return 0;
    ArchiviIva iva = ApriIvaCorrente();
    char totale[7] = {};
    if (FatturatoIva(recordAnagrafico, totale, iva) == 0) {
        int cntiva = isamoo("/usr/diz4/cntiva", "r", "m");
        FatturatoContabile(cntiva, recordAnagrafico, totale);
        if (cntiva >= 0) isamcl(cntiva);
    }
    RicaviQuadri(recordAnagrafico + adeg::CodiceFiscale, totale);
    ChiudiIva(iva);
    return EntroSoglia(totale) ? 1 : 0;
}

}  // extern "C"
