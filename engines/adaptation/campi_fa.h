#pragma once
// The dependants quadro FA (archive "qfam": the record "F" and its second record "G" at 2048),
// as the FA step carries it and the demo lays last year's. Offsets are 0-based bytes; row j of
// each table is at the offset plus j times the field's width.
#include "engines/adaptation/adeg_interno.h"

namespace adeg {

namespace fa {
inline constexpr int CodiceAzienda = 17;      // 2-byte integer
inline constexpr int Cognome = 19, Nome = 59;  // 40, 25
inline constexpr int Relazione = 125;       // row j: 125 + j, blank = empty row
inline constexpr int CodiceFiscale = 155;   // 155 + 16 j
inline constexpr int Blocco = 635;          // 635 + 23 j
inline constexpr int LunghezzaBlocco = 23;
inline constexpr int Mesi1 = 1325;          // 2-byte integers, 1325 + 2 j
inline constexpr int Mesi2 = 1385;          // 1385 + 2 j
inline constexpr int MesiMinore3 = 1712;    // 1712 + 2 j
inline constexpr int Percentuale = 1475;    // 7-byte amount, 1475 + 7 j
inline constexpr int Byte1686 = 1686;       // 1686 + j
inline constexpr int Byte1986 = 1986;       // 1986 + j
inline constexpr int Byte2016 = 2016;       // 2016 + j, in a simulation
inline constexpr int Simulazione91 = 91;    // 2, in a simulation
inline constexpr int PrimoStato = 84;
inline constexpr int SecondoStato = 85;
inline constexpr int SecondoRecord = LunghezzaQuadro;  // the record "G"
inline constexpr char Coniuge = 'C';        // 1686 when row 0's first count is set
inline constexpr char Altro = 'A';          // the over-21 rule does not apply to it
inline constexpr char Figlio = 'P';         // the first such row is named in section 3
}  // namespace fa

}  // namespace adeg
