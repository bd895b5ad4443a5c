#pragma once
// Stand-in of the suite's library KelRd4Mul03W32 of the individual return. The carry-over of the
// collaborators' withholdings (which values count as changed by hand, what is overwritten) is the
// suite's and is not done here: every export records its call (outside::Libreria) and can be
// scripted. The exports of the transparency import come with that job.
#include <cstdint>

#include "outside/comune/registro.h"

namespace kelrd4mul03 {

outside::Libreria& Registro();

// The tax code as a zero-terminated text of its length; no result is used by the callers.
int32_t WRipresaCollaboratori(char* codiceFiscale, int32_t lunghezza);

// The RR prospect of the contributions quadro: the imported module's record and its "B" record
// (zero-terminated buffers) taken into the prospect with the flag; nothing is read back.
void sbAggiornaBufferProspettoW32(char* importato, char* recordB, int32_t flag);
// Completes the module's section "1" record (a zero-terminated buffer) from the prospect, in
// place; the stand-in hands it back unchanged unless a script gives a buffer.
void sbAggiornaQuadroRRdaProspW32(char* sezione1);

}  // namespace kelrd4mul03
