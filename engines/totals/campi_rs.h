#pragma once
// The fields of quadro RS that the RN engine reads, each named after its descriptor field
// (such as IMP for a 7-byte amount and FLAG for a byte, then the offset), so a reader finds it
// in the layout. The key bytes (type, tax code, section, numbers) are those of every quadro record.
// Where no field of the descriptor starts at an offset read, the constant is named after what it
// holds and the offset (IMP a 7-byte amount, FLAG a byte, NUM a 2-byte integer, COD a 4-character
// code, COFI a tax code) and is left out of the descriptor test.

// Quadro RS, the rows of sections "C", "D" and "E" (layout RD4QS102 of "rd4qs102").
namespace rn::quadro_rs {
inline constexpr int QS10040 = 40, QS10141 = 141, QS10148 = 148, QS10220 = 220;
inline constexpr int QS10227 = 227, QS10234 = 234, QS10241 = 241, QS10248 = 248;
inline constexpr int QS10255 = 255, QS10290 = 290, QS10297 = 297;
}  // namespace rn::quadro_rs

// Quadro RS, the total record "T" of section "H" (layout RD4QRS12T of "rd4qrs12").
namespace rn::quadro_rs_t {
inline constexpr int ZFT0023 = 23, ZFT0030 = 30, ZFT0037 = 37, ZFT0044 = 44;
inline constexpr int ZFT0051 = 51, ZFT0058 = 58, ZFT0093 = 93, ZFT0100 = 100;
inline constexpr int ZFT0107 = 107, ZFT0114 = 114;
}  // namespace rn::quadro_rs_t

// Quadro RS, the rows of section "F".
namespace rn::quadro_rs_f {
// Not descriptor fields (see above).
inline constexpr int RSFLAG0042 = 42, RSIMP0047 = 47;
}  // namespace rn::quadro_rs_f

// Quadro RS, the total record "T" of section "M".
namespace rn::quadro_rs_tm {
// Not descriptor fields (see above).
inline constexpr int RSIMP0036 = 36;
}  // namespace rn::quadro_rs_tm

// Quadro RS, section "P", module 1 (layout RD4QUAPE of "rd4quape").
namespace rn::quadro_rs_p {
// Not descriptor fields (see above).
inline constexpr int RSIMP0933 = 933;
// The descriptor's fields.
inline constexpr int PE1147 = 1147;
}  // namespace rn::quadro_rs_p
