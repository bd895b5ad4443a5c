#pragma once
// Quadro RD, agricultural income (archive "/usr/diz4/qa1", descriptors "rd4quard" and, as the
// adaptation carries it, "rd4adegu" layout 49): section "1", module 1.
// The key is that of every quadro record (engines/campi/chiave.h). Offsets are 0-based bytes;
// amounts 7 bytes, marks one character. The fields themselves are made from the descriptor at
// build time (campi_generati/rd4quard_0.h), each named by its NOME line or else by the
// descriptor's key; what is declared here is what is no field.
#include "campi_generati/rd4quard_0.h"
#include "engines/campi/chiave.h"

// Quadro RD, section "1", module 1.
namespace quadri::rd {
// What the adaptation carries from last year's record: six amounts from Importi1 and from
// Importi2, the head counts of the 20 species of table record "A" (from CapiA) and of record "B"
// right after them (from CapiB), one of record "C"; QuotaTitolare is carried with the byte after
// it.
inline constexpr int Importi = 6;
inline constexpr int Specie = (CapiB - CapiA) / 7;
inline constexpr int LunghezzaCodiceAttivita = 6;
// The amounts a resume clears.
inline constexpr int AzzeratiRipresa[] = {RedditoPrimaPerditePregresse, PerditePregresseUtilizzate, RD0764,
                                          PerditeAnnoUtilizzate, PerditePregresseUtilizzateSecondoGruppo, RD0968};
}  // namespace quadri::rd
