#pragma once
// Quadro RC, employment and pension income (archive "/usr/diz4/qc", descriptor "rd4quarc"; C in the
// 730, on the same offsets): the rows of section "1", those of section "2" and the one totals
// record of section "3". The key is that of every quadro record (engines/campi/chiave.h).
// Offsets are 0-based bytes; amounts 7 bytes, marks one character, counts 2-byte integers.
#include "engines/campi/chiave.h"

// Section "1": an employment or pension row (layout 0).
namespace quadri::rc {
inline constexpr int SecondoNumero = 20;  // RCNUM0020
inline constexpr int Dati = 22;           // RCTXT0022: the employer, carried as it is
inline constexpr int LunghezzaDati = 25;
inline constexpr int TipoReddito = 50;    // RCFLAG0050: "1" or "7" the days and dates of the second pair
inline constexpr int Reddito = 58;        // RCIMP0058
inline constexpr int Contratto = 79;      // RCFLAG0079: open-ended or fixed-term
inline constexpr int Giorni1 = 80;        // RCNUM0080: employment days, with the dates 115 and 119
inline constexpr int Giorni2 = 82;        // RCNUM0082: pension days, with the dates 123 and 127
inline constexpr int PrimoStato = 91, SecondoStato = 92;  // RCFLAG0091, RCFLAG0092
inline constexpr int Da1 = 115, A1 = 119, Da2 = 123, A2 = 127;  // RCDATA0115 .. RCDATA0127
// RCFLAG0142: "5" Campione d'Italia, "3" the income IVS contributions are due on.
inline constexpr int Casella = 142;
// The supplementary-pension section of the expenses prospect: the fund type and its amounts.
inline constexpr int TipoFondo = 180;     // RCFLAG0180
inline constexpr int RCIMP0482 = 482, RCIMP0489 = 489, RCIMP0496 = 496, RCIMP0503 = 503, RCIMP0510 = 510,
                     RCIMP0517 = 517, RCIMP0545 = 545;
// The amounts the RN computation adds up.
inline constexpr int RCIMP0608 = 608, RCIMP0636 = 636, RCIMP0671 = 671, RCIMP0678 = 678, RCIMP0685 = 685;
}  // namespace quadri::rc

// Section "2" (layout 1).
namespace quadri::rc2 {
inline constexpr int Reddito = 58;          // RCIMP0058
inline constexpr int Casella = 142;         // RCFLAG0142
inline constexpr int CasellaConiuge = 176;  // RCFLAG0176: the spouse's allowance box
}  // namespace quadri::rc2

// Section "3": the totals and withholdings record (layout 2).
namespace quadri::rc3 {
inline constexpr int SecondoNumero = 20;                  // RCNUM0020
inline constexpr int PrimoStato = 22, SecondoStato = 23;  // RCFLAG0022, RCFLAG0023
inline constexpr int RCFLAG0073 = 73;
inline constexpr int Giorni1 = 135, Giorni2 = 137;        // RCNUM0135, RCNUM0137: the days of each pair
inline constexpr int TotaleRedditi = 160;                 // RCIMP0160
inline constexpr int RCIMP0031 = 31, RCIMP0076 = 76, RCIMP0097 = 97, RCIMP0104 = 104;
inline constexpr int RCIMP0181 = 181, RCIMP0195 = 195, RCIMP0202 = 202, RCIMP0209 = 209;
}  // namespace quadri::rc3
