#pragma once
// The fields of quadro DI that the RN engine reads, each named after its descriptor field
// (such as IMP for a 7-byte amount and FLAG for a byte, then the offset), so a reader finds it
// in the layout. The key bytes (type, tax code, section, numbers) are those of every quadro record.
// Where no field of the descriptor starts at an offset read, the constant is named after what it
// holds and the offset (IMP a 7-byte amount, FLAG a byte, NUM a 2-byte integer, COD a 4-character
// code, COFI a tax code) and is left out of the descriptor test.

// Quadro DI, its rows (layout RD4QUADI of "rd4quadi").
namespace rn::di {
// Not descriptor fields (see above).
inline constexpr int DICOD0032 = 32, DIIMP0049 = 49;
// The descriptor's fields.
inline constexpr int QRDIMACRE = 38;
}  // namespace rn::di
