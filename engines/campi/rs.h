#pragma once
// Quadro RS: the records the totals and sections engines read, each named after its descriptor field
// (such as IMP for a 7-byte amount and FLAG for a byte, then the offset) unless named by meaning.
// The key bytes (type, tax code, section, numbers) are those of every quadro record
// (engines/campi/chiave.h). Where no field of the descriptor starts at an offset read, the constant
// is named after what it holds and the offset and is left out of the descriptor test.
#include "engines/campi/chiave.h"

// Quadro RS, the rows of sections "C", "D" and "E" (layout RD4QS102 of "rd4qs102").
namespace quadri::rs {
inline constexpr int QS10040 = 40, QS10141 = 141, QS10148 = 148, QS10220 = 220;
inline constexpr int QS10227 = 227, QS10234 = 234, QS10241 = 241, QS10248 = 248;
inline constexpr int QS10255 = 255, QS10290 = 290, QS10297 = 297;
}  // namespace quadri::rs

// Quadro RS, the total record "T" of section "H" (layout RD4QRS12T of "rd4qrs12").
namespace quadri::rs_t {
inline constexpr int ZFT0023 = 23, ZFT0030 = 30, ZFT0037 = 37, ZFT0044 = 44;
inline constexpr int ZFT0051 = 51, ZFT0058 = 58, ZFT0093 = 93, ZFT0100 = 100;
inline constexpr int ZFT0107 = 107, ZFT0114 = 114;
}  // namespace quadri::rs_t

// Quadro RS, the rows of section "F".
namespace quadri::rs_f {
// Not descriptor fields (see above).
inline constexpr int RSFLAG0042 = 42, RSIMP0047 = 47;
}  // namespace quadri::rs_f

// Quadro RS, the total record "T" of section "M", number 1 (the ZES aid): the two RS493 columns.
namespace quadri::rs_m {
inline constexpr int RS493Col1 = 22, RS493Col2 = 29;
// Not a descriptor field (see above).
inline constexpr int RSIMP0036 = 36;
}  // namespace quadri::rs_m

// Quadro RS, section "P", module 1 (layout RD4QUAPE of "rd4quape").
namespace quadri::rs_p {
// Not descriptor fields (see above).
inline constexpr int RSIMP0933 = 933;
// The descriptor's fields.
inline constexpr int PE1147 = 1147;
}  // namespace quadri::rs_p
