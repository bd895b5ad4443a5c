#pragma once
// Quadro RF, business income in ordinary accounting ("/usr/diz4/qf", descriptor "rd4quarf"):
// section "1", module 1, and the exemption elements record of "qaprosp" (descriptor "rd4qrf01"
// layout 7). The key is that of every quadro record (engines/campi/chiave.h). Offsets are 0-based
// bytes; amounts 7 bytes, marks one character.
// The fields themselves are made from the descriptors at build time (campi_generati/rd4quarf_0.h
// in quadri::rf, campi_generati/rd4qrf01_7.h in quadri::rf_esenzione), each named by the meaning
// its NOME line gives or else by the descriptor's key. Last year's main record, which the
// adaptation carries (descriptor "rd4qrf01" layout 2), lays its fields on the same offsets.
// What is declared here is what is no field: lengths, the bounds of the bytes a resume copies and
// the tables of fields.
#include "campi_generati/rd4qrf01_7.h"
#include "campi_generati/rd4quarf_0.h"
#include "engines/campi/chiave.h"

namespace quadri::rf {
inline constexpr int LunghezzaCodiceModulo = 4;
inline constexpr int LunghezzaConfronto = 3;  // the module code's characters that identify it across years
inline constexpr int PrimoCopiato = CodiceModulo;  // a resume copies the record from here on
inline constexpr int LunghezzaCodiceAttivita = 6;
inline constexpr int LunghezzaTesto1886 = 162;
// 2-byte integers zeroed in a resume.
inline constexpr int Numeri[] = {RFNUM1186, RFNUM1409};
// Amounts cleared in a resume.
inline constexpr int Azzerati[] = {Percentuale, RFIMP0389, PerditePrimoGruppo, PerditeSecondoGruppo, RFIMP1015,
                                   RFIMP1699, RFIMP1748, RFIMP1809, RFIMP1816, RFIMP1858, RFIMP1865,
                                   RFIMP1872, RFIMP1879};
}  // namespace quadri::rf

// The exemption elements record of a module in "qaprosp" ("F", tax code, "D", module, 0 at 22),
// as the adaptation carries it.
namespace quadri::rf_esenzione {
inline constexpr char Tipo = 'F';
inline constexpr char Sottotipo = 'D';
inline constexpr int LunghezzaTesto27 = 20;
// All zero: the amount EE0257 goes to EE0243 too.
inline constexpr int Controllati[] = {EE0208, EE0215, EE0222, EE0229, EE0236};
}  // namespace quadri::rf_esenzione
