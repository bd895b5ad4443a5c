// Stand-in of the USP buildings library (see terfab/terfab.h).
#include "terfab/terfab.h"

TERFAB_LIBRERIA(KelRd5FabW32, true, "USP")
