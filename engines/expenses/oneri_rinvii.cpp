// The steps of the engine's other computations as the computations, the checks and the exports
// call them, and the stand-ins of the suite libraries the engine calls. The remaining ones (CU
// carry, row limits and family checks, prospect lookups and the "Condominio" rule, RP80 and RP14,
// prospect-row totals, the same-property test, the certificate comparison) land here one by one;
// until a computation is built its step leaves the record as it is and answers "nothing found".
#include "engines/expenses/oneri.h"
#include "kel32/kel32.h"

namespace ONERI_NS {

int WRiportoAutomaticoCUD(char*, int, int) { return 0; }
void sbTotaliDettaglio(char*) {}
void sbTotalizzaRigheProspetti(char*, char) {}
int fnTestRedditoStartUp(char*, char*) { return 0; }
void sbLeggiFillerPerTipo(char*, int) {}
int fnCondominioConduttore(char*, int, int) { return 0; }
int sbCondominioImmobile(char*, int) { return 0; }
void sbRicalcolaProspettoRP56(char*, char*) {}
void sbCalcolaRP80(char*, int) {}
int fnLimitiRP80(char*, int) { return 0; }
void sbControlliRP80(char*, int) {}
void sbTotaliLeasingRP14(char*, int, int) {}
void sbCalcolaLeasingRP14(char*) {}
void sbControlliLeasingRP14(char*) {}
void sbRicalcolaLeasing(char*) {}
void sbLimitiErogazioni(char*, int, int) {}
void sbLimitiCodici36_38_39(char*, int, int) {}
void sbControlliRP32(char*) {}
void sbRicalcolaRigheRP32(char*, int, int) {}
void sbSpesaDeducibileRP32(char*) {}
void sbPromemoriaDocumenti730(char*) {}
void sbLimitiRecordPrincipale(char*) {}
void sbCopiaImporto978(char*) {}
void sbRicopiaCUInteressi(char*) {}
void sbFlagFamiliari(char*) {}
void sbControlloFamiliari(char*, char) {}
int fnAnnoNascitaPartner() { return 0; }
int FnNumOrdineImmobileW32(char*, int) { return 0; }
int fnControlloSpeseStessoImmobile(char*, int, char* limite) {
    if (limite) cfinit(limite, 0, 7, 5);
    return 0;
}
void sbControlloRiportoCU(char*) {}

namespace {
FonteTotaliCU g_fonteCU = nullptr;
}  // namespace

void ImpostaFonteTotaliCU(FonteTotaliCU fonte) { g_fonteCU = fonte; }
void WsbTotaliOneriDeducibili(char* totaliCU, int handleRC, int modo) {
    if (g_fonteCU && totaliCU) g_fonteCU(totaliCU, handleRC, modo);
}

}  // namespace ONERI_NS
