#pragma once
// Quadro VE, the payments (descriptor "rd4quave"): a record of 2048 bytes per kind, with its second
// part (the same kind in lower case) laid at 2048 when the two are read as a pair. Offsets are
// 0-based bytes; amounts 7 bytes. Where no field of the descriptor starts at an offset read, the
// constant is named after what it holds and the offset (IMP a 7-byte amount) and is left out of
// the descriptor test.

namespace quadri::ve {

inline constexpr int LunghezzaRecord = 2048;
inline constexpr int SecondaParte = LunghezzaRecord;
// Each instalment holds 71 rows of four amounts, 7 bytes apart: three columns in the record
// (VE0019, VE0600, VE1181), one in its second part.
inline constexpr int Righe = 71;
inline constexpr int Colonna1 = 19, Colonna2 = 600, Colonna3 = 1181;
inline constexpr int kColonne[] = {Colonna1, Colonna2, Colonna3, SecondaParte + Colonna1};
constexpr int Riga(int colonna, int riga) { return colonna + 7 * riga; }

// The amounts the RN gathering adds up.
inline constexpr int VE0432 = 432, VE0502 = 502, VE0509 = 509;
inline constexpr int VE1013 = 1013, VE1083 = 1083, VE1090 = 1090;
inline constexpr int VEIMP0190 = 190;  // not a descriptor field
// The amount each kind of record gives to quadro RQ's total (VE0467, VE1048; no field starts at
// 150 of the kind "S" record).
inline constexpr int Importo = 467, ImportoTipoMinuscolo = 1048, ImportoTipoS = 150;

}  // namespace quadri::ve
