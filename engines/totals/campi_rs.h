#pragma once
// The fields of quadro RS that the RN engine reads, each named after its descriptor field
// (such as IMP for a 7-byte amount and FLAG for a byte, then the offset), so a reader finds it
// in the layout. The key bytes (type, tax code, section, numbers) are those of every quadro record.

// Quadro RS, the rows of sections "C", "D" and "E" (layout RD4QS102 of "rd4qs102").
namespace rn::quadro_rs {
inline constexpr int QS10040 = 40, QS10141 = 141, QS10148 = 148;
}  // namespace rn::quadro_rs

// Quadro RS, the total record "T" of section "H" (layout RD4QRS12T of "rd4qrs12").
namespace rn::quadro_rs_t {
inline constexpr int ZFT0023 = 23, ZFT0030 = 30, ZFT0037 = 37, ZFT0044 = 44;
inline constexpr int ZFT0051 = 51, ZFT0058 = 58, ZFT0093 = 93, ZFT0100 = 100;
inline constexpr int ZFT0107 = 107, ZFT0114 = 114;
}  // namespace rn::quadro_rs_t
