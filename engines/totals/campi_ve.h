#pragma once
// The fields of quadro VE that the RN engine reads, each named after its descriptor field
// (such as IMP for a 7-byte amount and FLAG for a byte, then the offset), so a reader finds it
// in the layout. The key bytes (type, tax code, section, numbers) are those of every quadro record.
// Where no field of the descriptor starts at an offset read, the constant is named after what it
// holds and the offset (IMP a 7-byte amount, FLAG a byte, NUM a 2-byte integer, COD a 4-character
// code, COFI a tax code) and is left out of the descriptor test.

// Quadro VE, the records of the nine kinds (layout RD4QUAVE of "rd4quave").
namespace rn::ve {
// Not descriptor fields (see above).
inline constexpr int VEIMP0190 = 190;
// The descriptor's fields.
inline constexpr int VE0019 = 19, VE0432 = 432, VE0502 = 502, VE0509 = 509;
inline constexpr int VE1013 = 1013, VE1083 = 1083, VE1090 = 1090;
}  // namespace rn::ve
