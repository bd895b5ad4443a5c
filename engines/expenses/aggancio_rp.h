#pragma once
// The binding of quadro RP to the suite's form engine: the table of the library's hooks in the
// order the engine calls them (suite/core/ret/motore.h). The program registers it for "740_RP"
// at start-up; the engine tests drive the quadro through the same table.
#include "ret/motore.h"

TabellaHook TabellaHookRP();
