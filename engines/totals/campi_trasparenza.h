#pragma once
// The fields of the archive of the imputed incomes (qtrasp) that the RN engine reads, each named after its descriptor field
// (such as IMP for a 7-byte amount and FLAG for a byte, then the offset), so a reader finds it
// in the layout. The key bytes (type, tax code, section, numbers) are those of every quadro record.
// Where no field of the descriptor starts at an offset read, the constant is named after what it
// holds and the offset (IMP a 7-byte amount, FLAG a byte, NUM a 2-byte integer, COD a 4-character
// code, COFI a tax code) and is left out of the descriptor test.

// Archive qtrasp (form archive 3), the records of section "1" read by the partner's tax code at 23.
namespace rn::trasparenza {
// Not descriptor fields (see above).
inline constexpr int CodiceFiscaleSocio = 23;  // 16 characters
inline constexpr int TRASPIMP0312 = 312, TRASPFLAG0347 = 347;
}  // namespace rn::trasparenza
