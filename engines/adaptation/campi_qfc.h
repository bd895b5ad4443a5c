#pragma once
// Quadro FC's pair of records in the archive "qfc" (subtypes "1" and "3"), as its step carries
// them and the demo lays last year's (quadro CR's records of the same archive are named in
// engines/totals/campi_cr.h).
// Offsets are 0-based bytes.
#include "engines/adaptation/adeg_interno.h"

namespace adeg {

namespace fc {
inline constexpr int SecondoNumero = 20;    // 2-byte integer, 0 in the FC pair
inline constexpr int Chiave = 24;           // the first 24 bytes of S in both records
inline constexpr int Contatore = 950;       // 2-byte integer: one more, but 4 stays 4
inline constexpr int ContatoreMassimo = 4;
inline constexpr int PrimoStato = 24;
inline constexpr int SecondoStato = 25;
inline constexpr int SecondoRecord = LunghezzaQuadro;
inline constexpr int Importo339 = 339;      // second record
inline constexpr int Importo353 = 353;
// The amounts the step moves, by the layout's names but for the two the demo lays.
inline constexpr int Importo1905 = 1905, Importo1336 = 1336;
inline constexpr int AC1386 = 1386, AC1393 = 1393, AC1413 = 1413, AC1490 = 1490, AC1497 = 1497, AC1504 = 1504;
inline constexpr int AC1511 = 1511, AC1518 = 1518, AC1525 = 1525, AC1532 = 1532, AC1546 = 1546, AC1842 = 1842;
inline constexpr int AC1849 = 1849, AC1912 = 1912, AC1961 = 1961, AC1968 = 1968, AC2024 = 2024, AC2031 = 2031;
}  // namespace fc

}  // namespace adeg
