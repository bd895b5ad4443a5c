#pragma once
// Stand-in of the suite's computation library KelRd6Man03W32 of the company return: the hooks of
// the main records of quadri RJ and RH and of the prior-period losses prospect. The library's
// rules, checks and totals are the suite's and are not done here: every export answers its
// neutral default, records the call (outside::Libreria) and can be scripted by function and case.
//
// Buffers go with their length; integers are 32-bit. Defaults: enable rule 0 (enabled),
// after-field rule 0 (accepted), checks 0, hooks and totals leave the buffers as they are, the
// flag update is recorded only.
#include <cstdint>

#include "outside/comune/registro.h"

namespace kelrd6man03 {

outside::Libreria& Registro();

void WsbSettaAmbienteRd6Man03();
void sbChiamateW32(char* buffer, int32_t lunghezza, int32_t stato);
int32_t fnAbilitaDisabilitaCampoW32(char* buffer, int32_t lunghezza, int32_t campo, int32_t caso, int32_t stato);
int32_t fnDopoCaseW32(char* buffer, int32_t lunghezza, int32_t campo, int32_t caso);
int32_t fnControlliPrimaF10W32(char* buffer, int32_t lunghezza, int32_t modo, int32_t sezione);
void WsbAggiornaFlag760Man03(char* buffer, int32_t lunghezza, char* vecchio, int32_t lunghezzaVecchio,
                             const char* quadro, int32_t aggiornaStati);
void sbCalcolaTotaleDaRJ1W32(char* bufferRJ, int32_t lunghezzaRJ, char* riga, int32_t lunghezzaRiga);

}  // namespace kelrd6man03
