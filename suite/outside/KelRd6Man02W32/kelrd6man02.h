#pragma once
// Stand-in of the suite's computation library KelRd6Man02W32 of the company return: the hooks and
// computations of the quadro RT main record and its prospects. The library's rules are the
// suite's and are not done here: every export answers its neutral default, records the call
// (outside::Libreria) and can be scripted by function and case.
//
// Buffers go with their length; integers are 32-bit. Defaults: enable rule 0, after-field rule
// 0, tooltip 0 with the text untouched, checks 0, prospect checks 0 (confirmed), hooks and
// computations leave the buffers as they are, the flag update is recorded only.
#include <cstdint>

#include "outside/comune/registro.h"

namespace kelrd6man02 {

outside::Libreria& Registro();

void WsbSettaAmbienteRd6Man02();
void InizializzaValoriRTW32(char* buffer, int32_t lunghezza);
void sbChiamateW32(char* buffer, int32_t lunghezza, int32_t stato);
int32_t fnAbilitaDisabilitaCampoW32(char* buffer, int32_t lunghezza, int32_t campo, int32_t caso);
int32_t fnDopoCaseW32(char* buffer, int32_t lunghezza, int32_t campo, int32_t caso);
int32_t fnInfoToolTipW32(char* testo, int32_t lunghezzaTesto, char* buffer, int32_t lunghezza, int32_t campo, int32_t caso);
int32_t ControlliPrimaF10W32(char* buffer, int32_t lunghezza, int32_t modo, int32_t sezione);
void WsbAggiornaFlag760Man02(char* buffer, int32_t lunghezza, char* vecchio, int32_t lunghezzaVecchio,
                             const char* quadro, int32_t aggiornaStati);
void WsbCalcoliQuadroRT(char* buffer, int32_t lunghezza);
int32_t WfnMessF10_RT_ProspI(char* buffer, int32_t lunghezza, int32_t modo);
int32_t WfnMessF10_RT_ProspIIA(char* buffer, int32_t lunghezza, int32_t modo);
int32_t WfnMessF10_RT_ProspIV(char* buffer, int32_t lunghezza, int32_t modo);
int32_t WfnMessF10_RT_ProspIntermediari(char* buffer, int32_t lunghezza, int32_t modo);

}  // namespace kelrd6man02
