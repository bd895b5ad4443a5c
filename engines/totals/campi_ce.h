#pragma once
// The fields of quadro CE that the RN engine reads, each named after its descriptor field
// (such as IMP for a 7-byte amount and FLAG for a byte, then the offset), so a reader finds it
// in the layout. The key bytes (type, tax code, section, numbers) are those of every quadro record.

// Quadro CE, section "6", module 1 (layout RD4QUACE6 of "rd4quace").
namespace rn::ce6 {
inline constexpr int CE0067 = 67;
}  // namespace rn::ce6

// Quadro CE, the rows of section "1" (layout RD4QUACE of "rd4quace").
namespace rn::ce {
inline constexpr int CE0053 = 53, CE0188 = 188;
}  // namespace rn::ce

// Quadro CE, the rows of section "5" (layout RD4QUACE5 of "rd4quace").
namespace rn::ce5 {
inline constexpr int CE0165 = 165;
}  // namespace rn::ce5
