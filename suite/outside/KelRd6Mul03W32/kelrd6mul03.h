#pragma once
// Stand-in of the suite's computation library KelRd6Mul03W32 of the company return: the hooks of
// quadro RV, of the RH sub-panels and of the RT elements. The library's rules are the suite's and
// are not done here: every export answers its neutral default, records the call
// (outside::Libreria) and can be scripted by function and case.
//
// Buffers go with their length; integers are 32-bit. Defaults: enable rules 0, after-field rules
// 0, checks 0, prospect check 0 (confirmed), hooks leave the buffers as they are, flag updates
// recorded only. fnRegistrazioneW32 writes the record into the library's archive (the handle
// given to Registro().ImpostaArchivio): rewritten when a record of its primary key is there,
// added otherwise; 0 when written, -1 when not (no archive, a failed write, or -1 scripted, which
// writes nothing).
#include <cstdint>

#include "outside/comune/registro.h"

namespace kelrd6mul03 {

outside::Libreria& Registro();

void WsbSettaAmbienteRd6Mul03();
void sbChiamateRVW32(char* buffer, int32_t lunghezza, int32_t stato, int32_t sezione);
int32_t fnAbilitaDisabilitaCampiRVW32(char* buffer, int32_t lunghezza, int32_t campo, int32_t caso, int32_t sezione);
int32_t fnDopoCaseRVW32(char* buffer, int32_t lunghezza, int32_t campo, int32_t caso, int32_t sezione);
void sbChiamateW32(char* buffer, int32_t lunghezza, int32_t stato);
int32_t fnAbilitaDisabilitaCampiW32(char* buffer, int32_t lunghezza, int32_t campo, int32_t caso);
int32_t fnDopoCaseW32(char* buffer, int32_t lunghezza, int32_t campo, int32_t caso);
int32_t fnControlli_Prima_F10W32(char* buffer, int32_t lunghezza, int32_t modo);
int32_t fnRegistrazioneW32(char* buffer, int32_t lunghezza, int32_t stato);
void sbFunzioniDopoRegistra(char* buffer, int32_t lunghezza);
void WsbAggiornaFlag760Mul03(char* buffer, int32_t lunghezza, char* vecchio, int32_t lunghezzaVecchio,
                             const char* quadro, int32_t aggiornaStati);
int32_t WfnMessF10_RT_ProspIII(char* principale, int32_t lunghezzaPrincipale, char* elemento,
                               int32_t lunghezzaElemento, int32_t modo);

}  // namespace kelrd6mul03
