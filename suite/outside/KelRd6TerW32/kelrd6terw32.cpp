// Stand-in of the USC land library (see terfab/terfab.h).
#include "terfab/terfab.h"

TERFAB_LIBRERIA(KelRd6TerW32, false, "USC")
