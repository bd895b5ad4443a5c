#pragma once
// The fields of quadro RM that the RN engine reads: section "2", module 1 (layout 0 of "rd4quarm",
// made in the quadro's namespace quadri::rm, which the instalment plan reads too, and named rn::rm
// here) and the rows of section "7" (layout 1, rn::rm7), made from the descriptor at build time
// (campi_generati/rd4quarm_<n>.h), each named by its NOME line or else by the descriptor's key.
// The key bytes (type, tax code, section, numbers) are those of every quadro record.
#include "campi_generati/rd4quarm_0.h"
#include "campi_generati/rd4quarm_1.h"

namespace rn {
namespace rm = ::quadri::rm;
}  // namespace rn
