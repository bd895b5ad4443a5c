// Stand-in of the USC buildings library (see terfab/terfab.h).
#include "terfab/terfab.h"

TERFAB_LIBRERIA(KelRd6FabW32, true, "USC")
