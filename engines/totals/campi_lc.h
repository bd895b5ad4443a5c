#pragma once
// The fields of quadro LC that the RN engine reads: its record (row 0; layout 0 of "rd4qualc",
// made in the quadro's namespace quadri::lc, which the instalment plan reads too, and named rn::lc
// here), made from the descriptor at build time (campi_generati/rd4qualc_0.h), each named by its
// NOME line or else by the descriptor's key. The key bytes (type, tax code) are those of every
// quadro record; LCRIGA, the row's number, completes the key.
#include "campi_generati/rd4qualc_0.h"

namespace rn {
namespace lc = ::quadri::lc;
}  // namespace rn
