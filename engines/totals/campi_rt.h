#pragma once
// The fields of quadro RT that the RN engine reads. The key bytes (type, tax code, section,
// numbers) are those of every quadro record. Section "1", module 1 (form archive 18; layout 0 of
// "rd4quart", rn::rt) is made from the descriptor at build time (campi_generati/rd4quart_0.h), each
// field named by its NOME line or else by the descriptor's key.
#include "campi_generati/rd4quart_0.h"

// Quadro RT, the rows of section "5": no field of their layout starts at the amount read, so it is
// named after what it holds (IMP a 7-byte amount) and the offset, and is left out of the
// descriptor test.
namespace rn::rt5 {
inline constexpr int RTIMP0082 = 82;
}  // namespace rn::rt5
