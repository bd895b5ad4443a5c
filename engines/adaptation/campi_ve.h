#pragma once
// Last year's instalment records of quadro VE ("/usr/red422/qve", descriptor "rd4quave") and
// their plan ("/usr/red422/qrx", "rd4qrx01"), as the VE step carries them and the demo lays them.
// Offsets are 0-based bytes; amounts 7 bytes, counts 2-byte integers.
#include "engines/adaptation/adeg_interno.h"

namespace adeg::campi_ve {

// The VE pair: the record (2048 bytes, key kind and tax code) and its second part (the same kind
// in lower case) at 2048.
inline constexpr int SecondaParte = LunghezzaQuadro;
// Each instalment holds 71 rows of four amounts, 7 bytes apart: three columns in the record
// (VE0019, VE0600, VE1181), one in its second part.
inline constexpr int Righe = 71;
inline constexpr int Colonna1 = 19, Colonna2 = 600, Colonna3 = 1181;
inline constexpr int kColonne[] = {Colonna1, Colonna2, Colonna3, SecondaParte + Colonna1};
constexpr int Riga(int colonna, int riga) { return colonna + 7 * riga; }

// The plan: record "A", tax code, "A" at 17 (QQRTTIPOREC), 1 at 18 (QUNUQUA), each row's number
// of instalments from 1818 (QRTNRAT_01, 2 bytes each).
inline constexpr int PianoSezione = 17;
inline constexpr int PianoNumero = 18;
inline constexpr int PianoRate = 1818;
constexpr int RateRiga(int riga) { return PianoRate + 2 * riga; }
// Rows 42 and 62 can also take their counts from last year's IVS record "A" (IV1299, IV1139).
inline constexpr int RigaIvs1 = 42;
inline constexpr int RigaIvs2 = 62;
inline constexpr int IvsRate1 = 1299;
inline constexpr int IvsRate2 = 1139;

}  // namespace adeg::campi_ve
