#pragma once
// Fields of quadro A ("/usr/diz4/qa") that the expenses engine reads: the declarant's land
// totals record (kind "X", layout 1 of "rd4quara"), whose two 11-byte amounts give the land
// amount the limits of quadro RP need.

namespace campi_ra {

inline constexpr int RAIMP0065 = 65;  // 11
inline constexpr int RAIMP0076 = 76;  // 11

}  // namespace campi_ra
