#pragma once
// Quadro RD, agricultural income (archive "/usr/diz4/qa1", descriptors "rd4quard" and, as the
// adaptation carries it, "rd4adegu" layout 49): section "1", module 1.
// The key is that of every quadro record (engines/campi/chiave.h). Offsets are 0-based bytes;
// amounts 7 bytes, marks one character.
#include "engines/campi/chiave.h"

// Quadro RD, section "1", module 1.
namespace quadri::rd {
inline constexpr int Reddito = 863, Importo = 787;
inline constexpr int CodiceRientro = 794;
// The amounts the RN gathering reads, by their descriptor names.
inline constexpr int RD0715 = 715, RDIMP0722 = 722, RD0743 = 743, RDIMP0757 = 757;
inline constexpr int A1RIPRED = 854, RD0954 = 954;
// What the adaptation carries from last year's record; fields no form names keep the layout's
// own names (RD0780 is the field at 780). Importo is carried with the byte after it.
inline constexpr int PrimoStato = 20;
inline constexpr int SecondoStato = 21;
inline constexpr int Importi1 = 22;        // six amounts 22-57
inline constexpr int Importi2 = 804;       // six amounts 804-839
inline constexpr int Importi = 6;
inline constexpr int CapiA = 120;          // 20 head counts of the species of table record "A"
inline constexpr int CapiB = 260;          // 20 of record "B", right after those of "A"
inline constexpr int Specie = 20;
inline constexpr int RD0780 = 780;         // amount
inline constexpr int RD0803 = 803;
inline constexpr int RD0853 = 853;
inline constexpr int CapiC = 933;          // one of record "C"
inline constexpr int Codice = 981;         // activity code, 6
inline constexpr int LunghezzaCodiceAttivita = 6;
inline constexpr int RD0987 = 987;         // 100, after the activity code
inline constexpr int CodiceIsa = 1087;     // 5, from the activity table
inline constexpr int RD1142 = 1142;        // 35, in a simulation
// The amounts a resume clears.
inline constexpr int AzzeratiRipresa[] = {RD0715, RD0743, 764, 856, RD0954, 968};
}  // namespace quadri::rd
