#pragma once
// Inside the adaptation library: the step routines of land (step 5), buildings (step 6), VE
// (step 14) and IVS (step 17), and the re-registration of land and buildings that the dispatcher
// runs after steps 5 and 6 outside a simulation. Each takes the step's option string (the land
// and buildings steps read it; the others ignore it) and gives 0 when its work is done (also when
// its archives cannot be opened), -1 when a layout or its report form cannot be loaded.
#include "engines/adaptation/adeg_interno.h"

namespace adeg {

int fnAdeguaTerreni(const char* opzioni);
int fnAdeguaFabbricati(const char* opzioni);
int fnAdeguaQuadroVE(const char* opzioni);
int fnAdeguaQuadroIVS(const char* opzioni);
int sbRiregistraTerreni(const char* opzioni);
int sbRiregistraFabbricati(const char* opzioni);

// Fills the dispatch table's slots of these steps.
inline void RegistraPassiImmobili(RoutineQuadri& r) {
    r.fnAdeguaTerreni = fnAdeguaTerreni;
    r.sbRiregistraTerreni = sbRiregistraTerreni;
    r.fnAdeguaFabbricati = fnAdeguaFabbricati;
    r.sbRiregistraFabbricati = sbRiregistraFabbricati;
    r.fnAdeguaQuadroVE = fnAdeguaQuadroVE;
    r.fnAdeguaQuadroIVS = fnAdeguaQuadroIVS;
}

// The report forms of the land and buildings steps.
inline constexpr int ModuloReportTerreni = 5;
inline constexpr int ModuloReportFabbricati = 6;

}  // namespace adeg
