#pragma once
// Quadro VE, the payments (descriptor "rd4quave"): a record of 2048 bytes per kind, with its second
// part (the same kind in lower case) laid at 2048 when the two are read as a pair. Offsets are
// 0-based bytes; amounts 7 bytes. The fields are made from the descriptor at build time
// (campi_generati/rd4quave_0.h), each named by its NOME line or else by the descriptor's key.
// Where no field of the descriptor starts at an offset read, the constant is declared here, named
// after what it holds (IMP a 7-byte amount, then the offset), and is left out of the descriptor
// test.
#include "campi_generati/rd4quave_0.h"

namespace quadri::ve {

inline constexpr int LunghezzaRecord = 2048;
inline constexpr int SecondaParte = LunghezzaRecord;
// Each instalment holds 71 rows of four amounts, 7 bytes apart: three columns in the record, one
// in its second part.
inline constexpr int Righe = 71;
inline constexpr int kColonne[] = {Colonna1, Colonna2, Colonna3, SecondaParte + Colonna1};
constexpr int Riga(int colonna, int riga) { return colonna + 7 * riga; }

// The amount of the kind "S" record the RN gathering adds up with its first row.
inline constexpr int VEIMP0190 = 190;
// The amount the kind "S" record gives to quadro RQ's total (TotaleRQ and TotaleRQTipoMinuscolo
// are those of the other kinds; no field starts at 150 of the kind "S" record).
inline constexpr int TotaleRQTipoS = 150;

}  // namespace quadri::ve
