#pragma once
// Quadro RH, income from participations (archive "/usr/diz4/qh", descriptor "rd4quarh"): the
// participations of sections "1" and "3" and the one summary record of section "2", module 9999.
// The key is that of every quadro record (engines/campi/chiave.h). Offsets are 0-based bytes;
// amounts 7 bytes, marks one character.
#include "engines/campi/chiave.h"

// A participation of section "1" (layout 0) or "3" (layout 2, on the same offsets).
namespace quadri::rh {
inline constexpr int RHFLAG0103 = 103;          // "X": the income is carried into quadro RP
inline constexpr int CodiceRientro = 191;       // RHFLAG0191: the returning-worker code, one digit
inline constexpr int Reddito = 199;             // RHIMP0199
inline constexpr int RHIMP0213 = 213, RHIMP0257 = 257;
inline constexpr int RHFLAG0270 = 270;
inline constexpr int Segnata = 278;             // RHFLAG0278: "S", the participation counts
inline constexpr int RedditoAlternativo = 372;  // RHIMP0372
inline constexpr int RHIMP0424 = 424;
// What the adaptation carries from last year's participations (descriptors "rd4h1d02" and
// "rd4h3d02"); fields no form names keep the layouts' own names (RH0022 is the field at 22).
inline constexpr int SecondoNumero = 20;  // 2-byte integer, in the summary record too
inline constexpr int RH0022 = 22;         // 16
inline constexpr int RH0038 = 38;         // 25
inline constexpr int RH0063 = 63;         // 40
inline constexpr int RH0104 = 104;        // 6
inline constexpr int Stato273 = 273;      // the request flag
inline constexpr int Tipo364 = 364;       // "3" and "6" are not carried outside a simulation
inline constexpr int Importo365 = 365;
inline constexpr int RH0408 = 408;        // section "3"
}  // namespace quadri::rh

// The summary record of section "2" (layout 1) with the losses used against the participations.
namespace quadri::rh2 {
inline constexpr int ModuloTotali = 9999;        // its module number
inline constexpr int PerditeAnnoUsate = 64;      // RHIMP0064
inline constexpr int PerditeSecondoGruppo = 78;  // RHIMP0078
inline constexpr int PerditePrimoGruppo = 293;   // RHIMP0293
inline constexpr int RHIMP0029 = 29, RHIMP0071 = 71, RHIMP0093 = 93, RHIMP0100 = 100;
inline constexpr int RHIMP0121 = 121, RHIMP0151 = 151, RHIMP0158 = 158, RHIMP0171 = 171;
inline constexpr int RHIMP0185 = 185, RHIMP0192 = 192, RHIMP0206 = 206, RHIMP0213 = 213;
inline constexpr int RHIMP0237 = 237, RHIMP0286 = 286, RHIMP0308 = 308, RHIMP0329 = 329;
inline constexpr int RHIMP0336 = 336, RHIMP0357 = 357, RHIMP0518 = 518;
// What the adaptation sets in it (descriptor "rd4h2d02").
inline constexpr int Stato220 = 220;      // "N"
inline constexpr int Stato307 = 307;      // the request flag
}  // namespace quadri::rh2
