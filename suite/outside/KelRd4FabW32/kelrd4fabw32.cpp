// Stand-in of the QOV buildings library (see terfab/terfab.h).
#include "terfab/terfab.h"

TERFAB_LIBRERIA(KelRd4FabW32, true, "QOV")
