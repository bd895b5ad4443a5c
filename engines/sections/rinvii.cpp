// The handlers of quadri RQ, RT and RS that the hooks route to. "Sections library, second part"
// computes these quadri; until then each handler answers 0 (field enabled, value accepted,
// nothing found) and reads or writes nothing, so that the routing of the hooks is final now.
#include "engines/sections/man03_interno.h"

namespace man03 {

// ---- quadro RQ -----------------------------------------------------------------------------------
void sbIngressoRQ(char*) {}
int fnDopoCaseRQ(char*, int, int) { return 0; }
int fnAbilitaCampoRQ(char*, int, int) { return 0; }
void sbControlliRQ(char*, int) {}
void sbCalcoliRQ(char*) {}

// ---- quadro RT -----------------------------------------------------------------------------------
void sbIngressoRT(char*) {}
int fnDopoCaseRT(char*, int, int) { return 0; }
int fnAbilitaCampoRT(char*, int, int) { return 0; }
void sbControlliRT(char*, int) {}
int fnTooltipRT(char*, char*, int) { return 0; }
void sbCalcoliQuadroRT(char*) {}
void InizializzaValoriRT(char*) {}

// ---- quadro RS: prospects record, State-aid rows, ZES rows ---------------------------------------
int fnIngressoRS1I(char*, int) { return 0; }
int fnDopoCaseRS1I(char*, int, int) { return 0; }
int fnAbilitaCampiRS1I(char*, int, int) { return 0; }
void fnControlliRS1I(char*, int) {}
int fnPlusvalenzeRFRG(char*, int, int) { return 0; }
int fnRiportoRS1I(const char*, char) { return 0; }
void sbIngressoAiutiStato(char*, const void*, int) {}
int fnDopoCaseAiutiStato(char*, int, int) { return 0; }
int fnAbilitaCampiAiutiStato(char*, int, int) { return 0; }
int fnControlliAiutoStato(char*, int) { return 0; }
int fnTotaleElementiRS(char*, int, int) { return 0; }
void sbDescrizioneAiutoStato(char*, int) {}
void sbRegistraTotaliAiutiStato(char*, int) {}
void sbIngressoZes(char*, const void*, int) {}
int fnDopoCaseZes(char*, int) { return 0; }
int fnAbilitaCampiZes(char*, int) { return 0; }
void sbControlliZes(char*) {}
void sbRegistraTotaleZes(char*, int) {}
int fnAiutiCompilazioneAut(char*, char*, const char*, int) { return 0; }

}  // namespace man03
