#pragma once
// The fields of quadro RU that the RN engine reads, each named after its descriptor field
// (such as IMP for a 7-byte amount and FLAG for a byte, then the offset), so a reader finds it
// in the layout. The key bytes (type, tax code, section, numbers) are those of every quadro record.
// Where no field of the descriptor starts at an offset read, the constant is named after what it
// holds and the offset (IMP a 7-byte amount, FLAG a byte, NUM a 2-byte integer, COD a 4-character
// code, COFI a tax code) and is left out of the descriptor test.

// Quadro RU, the elements of section "1" (by the credit's code).
namespace rn::ru {
// Not descriptor fields (see above).
inline constexpr int RUIMP0264 = 264;
}  // namespace rn::ru

// Quadro RU, section "3", module 1.
namespace rn::ru3 {
// Not descriptor fields (see above).
inline constexpr int RUIMP1696 = 1696;
}  // namespace rn::ru3

// Quadro RU, section "5", module 1.
namespace rn::ru5 {
// Not descriptor fields (see above).
inline constexpr int RUIMP1166 = 1166, RUIMP1177 = 1177;
}  // namespace rn::ru5

// Quadro RU, the rows of section "E".
namespace rn::ru_e {
// Not descriptor fields (see above).
inline constexpr int RUIMP0063 = 63, RUNUM0199 = 199;
}  // namespace rn::ru_e

// Quadro RU, the linked record of section "2" of an element.
namespace rn::ru2 {
// Not descriptor fields (see above).
inline constexpr int RUIMP0550 = 550;
}  // namespace rn::ru2
