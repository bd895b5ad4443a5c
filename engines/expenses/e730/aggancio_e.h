#pragma once
// The binding of quadro E of the 730 return to the suite's form engine: the table of the 730
// library's hooks in the order the engine calls them (suite/core/ret/motore.h), for the
// declarant's quadro ("730D_E") and the spouse's ("730C_E"). The hooks are reached through the
// library's table of entry points, as every caller of the 730 build reaches them.
#include "ret/motore.h"

namespace oneri730 {

TabellaHook TabellaHookE();

}  // namespace oneri730
