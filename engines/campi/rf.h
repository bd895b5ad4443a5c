#pragma once
// Quadro RF, business income in ordinary accounting (descriptors "rd4quarf" and "rd4qrf01"): section "1", module 1.
// The key is that of every quadro record (engines/campi/chiave.h). Offsets are 0-based bytes;
// amounts 7 bytes, marks one character.
#include "engines/campi/chiave.h"

// Quadro RF, section "1", module 1: the business income before and after the losses, the
// reduction code, the two loss groups it has used and its own contribution amount.
namespace quadri::rf {
inline constexpr int RedditoLordo = 361, AltreDeduzioni = 642, Deduzioni = 368, Esclusi = 33;
inline constexpr int CodiceRiduzione = 749;  // the returning-worker code: "1", "2", "4"
inline constexpr int PerditePrimoGruppo = 686, PerditeSecondoGruppo = 693;
inline constexpr int Importo = 86;
inline constexpr int Reddito = 375;
// The amounts of the rows and codes the State-aid rows take over.
inline constexpr int RF55Cod67 = 1755, RF50Col4 = 1001, RF55Cod29 = 1022, RF55Cod71 = 672, RF55Cod77 = 679,
                     RF55Cod43 = 410;
// The amounts the RN gathering reads, by their descriptor names (86 is Importo above).
inline constexpr int RFIMP0058 = 58, RFIMP0122 = 122, RFIMP0234 = 234;
inline constexpr int RFIMP0241 = 241, RFIMP0270 = 270, RFIMP0305 = 305, RFIMP0319 = 319;
inline constexpr int RFIMP0389 = 389, RFIMP0396 = 396, RFIMP0489 = 489, RFIMP0598 = 598;
inline constexpr int RFIMP1050 = 1050, RFIMP1325 = 1325, RFIMP1395 = 1395, RFIMP1458 = 1458;
inline constexpr int RFIMP1514 = 1514, RFIMP1612 = 1612, RFIMP1619 = 1619, RFIMP1626 = 1626;
inline constexpr int RFIMP1633 = 1633, RFIMP1640 = 1640, RFIMP1692 = 1692;
// What the adaptation and its resume carry from last year's record ("/usr/diz4/qf", descriptor
// "rd4qrf01" layout 2); fields no form names keep the layout's own names (RF0029 is the byte at 29).
inline constexpr int SecondoNumero = 20;  // 2
inline constexpr int PrimoStato = 22;
inline constexpr int SecondoStato = 23;   // the request flag ("N" in a resume)
inline constexpr int CodiceModulo = 24;   // 4; its first 3 characters identify the module across years
inline constexpr int LunghezzaCodiceModulo = 4;
inline constexpr int LunghezzaConfronto = 3;
inline constexpr int PrimoCopiato = 24;   // a resume copies the record from here on
inline constexpr int RF0029 = 29, RF0030 = 30;
inline constexpr int Semplificato = 48;   // "X": the module's prospects are carried
inline constexpr int Adeguato = 50;       // "X" adapted, "R" resumed
inline constexpr int Importo79 = 79;
inline constexpr int Stato93 = 93;        // "N"
inline constexpr int RF0248 = 248;        // carried outside a simulation
inline constexpr int Byte546 = 546;       // blanked in a resume
inline constexpr int Byte552 = 552;       // blanked in a resume
inline constexpr int Codice633 = 633;     // 2: "15", "16", "17" cleared in a resume
inline constexpr int Importo854 = 854;    // from the prospect's 955 in a resume
inline constexpr int Codice = 1135;       // activity code, 6
inline constexpr int LunghezzaCodiceAttivita = 6;
inline constexpr int CodiceIsa = 1141;    // 5
inline constexpr int AnnoIsa = 1146;      // 2-byte integer
inline constexpr int Numeri[] = {1186, 1409};  // 2-byte integers zeroed in a resume
inline constexpr int Azzerati[] = {Importo, RFIMP0389, PerditePrimoGruppo, PerditeSecondoGruppo, 1015, 1699,
                                   1748, 1809, 1816, 1858, 1865, 1872, 1879};
inline constexpr int Testo1886 = 1886;    // 162 blanked in a resume
inline constexpr int LunghezzaTesto1886 = 162;
}  // namespace quadri::rf

// The exemption elements record of a module in "qaprosp" ("F", tax code, "D", module, 0 at 22;
// descriptor "rd4qrf01" layout 7), as the adaptation carries it.
namespace quadri::rf_esenzione {
inline constexpr char Tipo = 'F';
inline constexpr char Sottotipo = 'D';
inline constexpr int Numero = 22;         // 2-byte integer, 0
inline constexpr int Segno = 24;          // "X"
inline constexpr int Testo27 = 27;        // 20
inline constexpr int LunghezzaTesto27 = 20;
inline constexpr int Byte159 = 159;
inline constexpr int Controllati[] = {208, 215, 222, 229, 236};  // all zero: 257 goes to 243 too
inline constexpr int Importo243 = 243;
inline constexpr int Importo257 = 257;    // into 271, and into 243 when 208-236 are zero
inline constexpr int Importo271 = 271;
}  // namespace quadri::rf_esenzione
