#pragma once
// The binding of quadro RN to the suite's form engine: the table of the library's hooks in the
// order the engine calls them (suite/core/ret/motore.h). The program registers it for "740_RN"
// at start-up; the engine tests drive the quadro through the same table. The pre-save hook shows
// and judges the message log of each group of checks itself (mode 8).
#include "ret/motore.h"

TabellaHook TabellaHookRN();
