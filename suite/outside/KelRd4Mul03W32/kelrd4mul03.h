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

}  // namespace kelrd4mul03
