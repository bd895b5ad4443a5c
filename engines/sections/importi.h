#pragma once
// Kept for the includers that still name this path: the one amount type of the engines is
// engines/common/importi.h, whose names the sections engine reaches as its own.
#include "engines/common/importi.h"

namespace man03 {
using namespace importi;
}  // namespace man03
