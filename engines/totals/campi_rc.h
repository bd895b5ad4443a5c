#pragma once
// The fields of quadro RC that the RN engine reads, each named after its descriptor field
// (such as IMP for a 7-byte amount and FLAG for a byte, then the offset), so a reader finds it
// in the layout. The key bytes (type, tax code, section, numbers) are those of every quadro record.

// Quadro RC, section "1": an employment or pension row (layout RD4QUARC of "rd4quarc").
namespace rn::rc {
inline constexpr int RCFLAG0050 = 50, RCIMP0058 = 58, RCFLAG0079 = 79, RCNUM0080 = 80;
inline constexpr int RCNUM0082 = 82, RCFLAG0142 = 142, RCIMP0608 = 608, RCIMP0636 = 636;
inline constexpr int RCIMP0671 = 671, RCIMP0678 = 678, RCIMP0685 = 685;
}  // namespace rn::rc

// Quadro RC, section "2" (layout RD4QUARC2 of "rd4quarc").
namespace rn::rc2 {
inline constexpr int RCIMP0058 = 58, RCFLAG0142 = 142, RCFLAG0176 = 176;
}  // namespace rn::rc2

// Quadro RC, section "3": the summary record (layout RD4QUARC3 of "rd4quarc").
namespace rn::rc3 {
inline constexpr int RCIMP0031 = 31, RCIMP0076 = 76, RCIMP0097 = 97, RCIMP0104 = 104;
inline constexpr int RCIMP0160 = 160, RCIMP0181 = 181, RCIMP0195 = 195, RCIMP0202 = 202;
inline constexpr int RCIMP0209 = 209;
}  // namespace rn::rc3
