#pragma once
// The fields of quadro RT that the RN engine reads, each named after its descriptor field
// (such as IMP for a 7-byte amount and FLAG for a byte, then the offset), so a reader finds it
// in the layout. The key bytes (type, tax code, section, numbers) are those of every quadro record.
// Where no field of the descriptor starts at an offset read, the constant is named after what it
// holds and the offset (IMP a 7-byte amount, FLAG a byte, NUM a 2-byte integer, COD a 4-character
// code, COFI a tax code) and is left out of the descriptor test.

// Quadro RT (form archive 18), section "1", module 1 (layout RD4QUART of "rd4quart").
namespace rn::rt {
inline constexpr int QT0376 = 376, QT0827 = 827;
}  // namespace rn::rt

// Quadro RT, the rows of section "5".
namespace rn::rt5 {
// Not descriptor fields (see above).
inline constexpr int RTIMP0082 = 82;
}  // namespace rn::rt5
