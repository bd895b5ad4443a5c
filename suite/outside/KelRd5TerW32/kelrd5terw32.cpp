// Stand-in of the USP land library (see terfab/terfab.h).
#include "terfab/terfab.h"

TERFAB_LIBRERIA(KelRd5TerW32, false, "USP")
