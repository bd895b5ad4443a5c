#pragma once
// Stand-in of the suite's computation library KelRd4Qcm02W32 of quadro LM of the individual
// return (the advantage and flat-rate regimes). The library's rules are the suite's and are not
// done here: LM is not computed. Every export answers its neutral default, records the call
// (outside::Libreria: arguments, each buffer as it came in and as it went back) and can be
// scripted by function and case.
//
// The LM panels always hand over buffers of BufferLM bytes (the record padded with blanks), with
// their length. Defaults: enable rule 0 (the field may be edited), after-field rule 0 (the change
// stands), the entry hook, the checks and the module computation leave the buffer as it came.
// The checks are scripted by section (-1 the general data, else the section frame's index).
#include <cstdint>

#include "outside/comune/registro.h"

namespace kelrd4qcm02 {

// The size of every buffer the panels pass.
inline constexpr int32_t BufferLM = 4096;

outside::Libreria& Registro();

void WsbSettaAmbienteRd4Qcm02();
// Entry hook after a read of the main record; `stato` the panel's record state (-1, 0, 1).
void sbChiamateW32(char* buffer, int32_t lunghezza, int32_t stato);
// After-field hook: `inizio` the field's start in the record, `caso` the control's case number;
// 1 refuses the change.
int32_t fnDopoCaseCMW32(char* buffer, int32_t lunghezza, int32_t inizio, int32_t caso);
// Field-enable hook: 0 the field may be edited, any other value disables it.
int32_t fnAbilitaDisabilitaCampoCMW32(char* buffer, int32_t lunghezza, int32_t inizio, int32_t caso);
// Pre-save checks of a section (`sezione` -1 the general data); `modo` the panels' True (-1) or 1.
int32_t WfnControlliPrimaF10(char* buffer, int32_t lunghezza, int32_t modo, int32_t sezione);
// Computes a section II module record in its buffer.
void WsbCalcolaQuadroCM_MUL(char* buffer, int32_t lunghezza);

}  // namespace kelrd4qcm02
