// Stand-in of the QOV land library (see terfab/terfab.h).
#include "terfab/terfab.h"

TERFAB_LIBRERIA(KelRd4TerW32, false, "QOV")
