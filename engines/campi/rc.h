#pragma once
// Quadro RC, employment and pension income (archive "/usr/diz4/qc", descriptor "rd4quarc"; C in the
// 730, on the same offsets): the rows of section "1", those of section "2" and the one totals
// record of section "3". The key is that of every quadro record (engines/campi/chiave.h).
// Offsets are 0-based bytes; amounts 7 bytes, marks one character, counts 2-byte integers.
#include "engines/campi/chiave.h"
// The fields of the three layouts are made from the descriptor at build time
// (campi_generati/rd4quarc_<layout>.h: quadri::rc section "1", quadri::rc2 section "2", quadri::rc3
// section "3"), each named by the meaning its NOME line gives or else by the descriptor's key.
#include "campi_generati/rd4quarc_0.h"
#include "campi_generati/rd4quarc_1.h"
#include "campi_generati/rd4quarc_2.h"

namespace quadri::rc {
// The employer's data a row carries as they are: this many bytes from Dati.
inline constexpr int LunghezzaDati = 25;
}  // namespace quadri::rc
