#pragma once
// Quadro RC's records (archive "qc": the employment records of section "1" and the totals of
// section "3"), as the RC step carries them and the demo lays last year's. Offsets are 0-based.

namespace adeg {

namespace rc {
inline constexpr int SecondoNumero = 20;  // 2-byte integer
inline constexpr int Dati = 22;           // 25 carried
inline constexpr int LunghezzaDati = 25;
inline constexpr int Tipo = 50;           // "1" or "7": the days and dates of the second pair
inline constexpr int Byte79 = 79;
inline constexpr int Giorni1 = 80;        // 2-byte integer, with the dates 115 and 119
inline constexpr int Giorni2 = 82;        // 2-byte integer, with the dates 123 and 127
inline constexpr int PrimoStato = 91;
inline constexpr int SecondoStato = 92;
inline constexpr int Da1 = 115, A1 = 119, Da2 = 123, A2 = 127;
// The totals record.
inline constexpr int TotPrimoStato = 22;
inline constexpr int TotSecondoStato = 23;
inline constexpr int Tot73 = 73;
inline constexpr int TotGiorni1 = 135;    // 2-byte integer (days of the first pair)
inline constexpr int TotGiorni2 = 137;    // 2-byte integer (days of the second pair)
}  // namespace rc

}  // namespace adeg
