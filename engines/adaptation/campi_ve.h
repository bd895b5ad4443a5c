#pragma once
// The plan of last year's instalment records of quadro VE ("/usr/red422/qrx", "rd4qrx01"), as the
// VE step reads it and the demo lays it; the VE records ("/usr/red422/qve") are named in
// engines/campi/ve.h. Offsets are 0-based bytes, counts 2-byte integers.
#include "engines/campi/ve.h"

namespace adeg::campi_ve {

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
