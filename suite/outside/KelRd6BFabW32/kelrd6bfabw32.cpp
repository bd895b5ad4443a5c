// Stand-in of the ENC buildings library (see terfab/terfab.h).
#include "terfab/terfab.h"

TERFAB_LIBRERIA(KelRd6BFabW32, true, "ENC")
