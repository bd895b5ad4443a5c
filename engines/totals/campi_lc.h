#pragma once
// The fields of quadro LC that the RN engine reads, each named after its descriptor field
// (such as IMP for a 7-byte amount and FLAG for a byte, then the offset), so a reader finds it
// in the layout. The key bytes (type, tax code, section, numbers) are those of every quadro record.

// Quadro LC, its record (row 0) (layout RD4QUALC of "rd4qualc").
namespace rn::lc {
inline constexpr int LCRIGA = 19, LC0050 = 50, LC0057 = 57;
}  // namespace rn::lc
