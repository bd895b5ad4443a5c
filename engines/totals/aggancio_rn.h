#pragma once
// The binding of quadro RN to the suite's form engine: the table of the library's hooks in the
// order the engine calls them (suite/core/ret/motore.h). The program registers it for "740_RN"
// at start-up; the engine tests drive the quadro through the same table. The library judges
// nothing of the message log itself: the engine shows it in mode 8 and its verdict decides.
#include "ret/motore.h"

TabellaHook TabellaHookRN();
