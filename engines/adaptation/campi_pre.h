#pragma once
// Quadro PRE ("/usr/diz4/qvc", record "P", 1024 bytes) as the PRE step carries it. The fields are
// made from the adaptation's layout at build time (campi_generati/rd4adegu_42.h); fields no form
// names keep the layout's own names (AP0066 is the field at 66).
#include "campi_generati/rd4adegu_42.h"

namespace adeg::pre {

// A byte inside the field at 504 (no field of the layout starts there), carried on its own as well.
inline constexpr int Byte515 = 515;

}  // namespace adeg::pre
