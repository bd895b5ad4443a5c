#pragma once
// Quadro RH, income from participations (archive "/usr/diz4/qh", descriptor "rd4quarh"): the
// participations of sections "1" and "3" and the one summary record of section "2", module 9999.
// The key is that of every quadro record (engines/campi/chiave.h). Offsets are 0-based bytes;
// amounts 7 bytes, marks one character.
// The fields themselves are made from the descriptor at build time (campi_generati/rd4quarh_0.h
// in quadri::rh, a participation of section "1"; campi_generati/rd4quarh_1.h in quadri::rh2, the
// summary record), each named by the meaning its NOME line gives or else by the descriptor's key.
// A participation of section "3" (layout 2) lays its fields on the offsets of section "1", and so
// do last year's records the adaptation carries (descriptors "rd4h1d02", "rd4h3d02", "rd4h2d02").
#include "campi_generati/rd4quarh_0.h"
#include "campi_generati/rd4quarh_1.h"
#include "engines/campi/chiave.h"

// The summary record of section "2" with the losses used against the participations.
namespace quadri::rh2 {
inline constexpr int ModuloTotali = 9999;  // its module number
}  // namespace quadri::rh2
