// Stand-in of the ENC land library (see terfab/terfab.h).
#include "terfab/terfab.h"

TERFAB_LIBRERIA(KelRd6bTerW32, false, "ENC")
