// Stand-in of the 730 land library (see terfab/terfab.h).
#include "terfab/terfab.h"

TERFAB_LIBRERIA(KelRd3TerW32, false, "730")
