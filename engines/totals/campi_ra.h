#pragma once
// The fields of quadro RA that the RN engine reads, each named after its descriptor field
// (such as IMP for a 7-byte amount and FLAG for a byte, then the offset), so a reader finds it
// in the layout. The key bytes (type, tax code, section, numbers) are those of every quadro record.

// Quadro RA, its record of kind "X" (form archive 19) (layout RD4QUARAX of "rd4quara").
// Its amounts are 11 bytes wide, not the 7 of the other quadri: read at 7 they read their first
// digits only (a packed amount is most significant digit first).
namespace rn::ra {
inline constexpr int QUNUQUA = 17, RAIMP0065 = 65, RAIMP0076 = 76, RAIMP0175 = 175;
inline constexpr int RAIMP0186 = 186, RAIMP0230 = 230;
inline constexpr int LunghezzaImportoTotali = 11;
}  // namespace rn::ra
