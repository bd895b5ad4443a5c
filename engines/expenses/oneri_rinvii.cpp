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
void sbControlliQuadro(char*, int) {}
int fnTestRedditoStartUp(char*, char*) { return 0; }
void sbLeggiFillerPerTipo(char*, int) {}
void sbLimiteAttivitaSportive(char*) {}
void sbLimiteAsiliNido(char*) {}
void sbLimiteSpeseFunebri(char*) {}
void sbCalcInteressiPassivi(char*) {}
int fnLimiteInteressiPassivi(char*, int) { return 0; }
int fnRateizzazioneSpeseMediche730(char*, int) { return 0; }
int fnRateizzazioneSpeseMediche740(char*, int) { return 0; }
int fnRateizzazioneAnniPrecedenti(char*, int) { return 0; }
void sbRigoCaniGuida(char*, int) {}
void sbRigoVeicoli(char*) {}
void sbRicalcolaRigaRispEnerg(char*, int) {}
void sbTotalizzaRispEnerg(char*, int) {}
void sbControlliRigaRispEnerg(char*) {}
void sbCalcolaRigaProspetto(char*) {}
void sbCalcolaAcquistoMobili(char*, int, int) {}
void sbLimiteSpesaCodice(char*, char*, int) {}
void sbCalcolaRigheMobiliCumulativo(char*, int, int) {}
int fnGiorniLocazione(char*, int, char) { return 0; }
void sbControlloGiorniLocazione(char*, char*) {}
void sbTotalizzaLocazioni(char*, char) {}
void sbControlloEtaGiovani(int, const char*) {}
void sbControlloAffittoTerreni(char*) {}
int g_nEsitoFA = -1;
int g_nTipoFamiliare = -1;
int fnLeggiDatiFA(char*, int) { return -1; }
void sbControlloPercentualeFA(char*) {}
void sbControlloCodFisFamiliare(char*) {}
int g_nContatoreRP56 = 0;
int fnCondominioConduttore(char*, int, int) { return 0; }
int sbCondominioImmobile(char*, int) { return 0; }
void sbRicalcolaProspettoRP56(char*, char*) {}
void sbCalcolaRP80(char*, int) {}
int fnLimitiRP80(char*, int) { return 0; }
void sbControlliRP80(char*, int) {}
void sbTotaliLeasingRP14(char*, int, int) {}
void sbCalcolaLeasingRP14(char*) {}
void sbControlliLeasingRP14(char*) {}
void sbControlloPrevidenzaComplementare(char*, int) {}
int fnCampoPrevidenzaDisabilitato(char*, int) { return 0; }
void sbTotaleRP21(char*) {}
void sbControlliRigoEdilizia(char*) {}
void sbControlliRigoImmobile(char*) {}
void sbControlliRigoLocazione(char*) {}
void sbControlliRigoCodiciEdilizia(char*) {}
void sbControlliRigoArredo(char*) {}
void sbLimitiErogazioni(char*, int, int) {}
void sbLimitiCodici36_38_39(char*, int, int) {}
void sbControlliRP32(char*) {}
void sbRicalcolaRigheRP32(char*, int, int) {}
void sbSpesaDeducibileRP32(char*) {}
void sbPromemoriaDocumenti730(char*) {}
void sbLimitiRecordPrincipale(char*) {}
void sbCopiaImporto978(char*) {}
void sbRicopiaCUInteressi(char*) {}

namespace {
FonteTotaliCU g_fonteCU = nullptr;
}  // namespace

void ImpostaFonteTotaliCU(FonteTotaliCU fonte) { g_fonteCU = fonte; }
void WsbTotaliOneriDeducibili(char* totaliCU, int handleRC, int modo) {
    if (g_fonteCU && totaliCU) g_fonteCU(totaliCU, handleRC, modo);
}

}  // namespace ONERI_NS
