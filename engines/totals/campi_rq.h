#pragma once
// The fields of quadro RQ that the RN engine reads: section "1" (layout 0 of "rd4quarq"), made from
// the descriptor at build time in the quadro's namespace quadri::rq, which the instalment plan reads
// too, and named rn::rq here. The key bytes (type, tax code, section, numbers) are those of every
// quadro record.
#include "campi_generati/rd4quarq_0.h"

namespace rn {
namespace rq = ::quadri::rq;
}  // namespace rn
