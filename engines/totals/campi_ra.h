#pragma once
// The fields of quadro RA that the RN engine reads: its record of kind "X" (form archive 19), the
// totals of row RA23 (layout 1 of "rd4quara", rn::ra), made from the descriptor at build time
// (campi_generati/rd4quara_1.h), each named by its NOME line or else by the descriptor's key. The
// key bytes (type, tax code, section, numbers) are those of every quadro record.
#include "campi_generati/rd4quara_1.h"

namespace rn::ra {
// Its amounts are 11 bytes wide, not the 7 of the other quadri: read at 7 they read their first
// digits only (a packed amount is most significant digit first).
inline constexpr int LunghezzaImportoTotali = 11;
}  // namespace rn::ra
