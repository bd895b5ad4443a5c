// The steps of the engine's other computations as the open hook, the totals and the exports call
// them, and the stand-ins of the suite libraries the engine calls. The computations of the rows
// (instalments, building works, energy saving, furniture, RP56, limits, CU carry, family data,
// previous-year carries, pre-save checks) land here one by one; until a computation is built its
// step leaves the record as it is.
#include "engines/expenses/oneri.h"

namespace ONERI_NS {

void sbRiportoPrevidenzaComplementare(char*, int) {}
void sbRiportoQuadriA_RH(char*) {}
void fnDatiNascitaDichiarante(char*) {}
int fnEsisteQuadroFA(char*) { return 0; }
void sbControlloLimiteRP26(char*, char*, char*, int, int) {}
void sbRiportoAnnoPrecedente(char*, int, int) {}
int WRiportoAutomaticoCUD(char*, int, int) { return 0; }
void sbTotaliDettaglio(char*) {}
void sbCalcolaOneriDetraz(char*, int, int) {}
void sbCalcolaOneriDeducibili(char*, int, int) {}
void sbCalcolaE21_E22(char*, int) {}
void sbTotalizzaRigheProspetti(char*, char) {}
void sbSceltaRateEdilizia(char*) {}
void fnRateizzazioneEdilizia(char*) {}
void sbAggiungiRigoEdilizia(char*, char*) {}
void sbCalcolaRigaRispEnerg(char*) {}
void sbAggiungiRigaRispEnerg(char*, char*) {}
void sbInitRigaRP56(char*, int, int) {}
void fnLimiteRigo7Codice8(char*, char*, int, int) {}
void fnLimiteCodici10e46(char*, char*, int, int) {}
void sbBonusTrasporti(char*, int, int) {}
void sbReportAdeguamento(int) {}
void sbControlliQuadro(char*, int) {}
int fnTestRedditoStartUp(char*, char*) { return 0; }
void sbLeggiFillerPerTipo(char*, int) {}

namespace {
FonteTotaliCU g_fonteCU = nullptr;
FonteLimitiOneri g_fonteLimiti = nullptr;
}  // namespace

void ImpostaFonteTotaliCU(FonteTotaliCU fonte) { g_fonteCU = fonte; }
void WsbTotaliOneriDeducibili(char* totaliCU, int handleRC, int modo) {
    if (g_fonteCU && totaliCU) g_fonteCU(totaliCU, handleRC, modo);
}

void ImpostaFonteLimitiOneri(FonteLimitiOneri fonte) { g_fonteLimiti = fonte; }
int WFnLeggiLimitiOneri(const char* chiave) { return g_fonteLimiti && chiave ? g_fonteLimiti(chiave) : 0; }

}  // namespace ONERI_NS
