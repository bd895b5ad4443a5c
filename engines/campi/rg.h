#pragma once
// Quadro RG, business income in simplified accounting ("/usr/diz4/qg", descriptor "rd4quarg"):
// section "1", module 1, and the RG41 record of "qaprosp" (descriptor "rd4qrg02" layout 9). The
// key is that of every quadro record (engines/campi/chiave.h). Offsets are 0-based bytes; amounts
// 7 bytes, marks one character.
// The fields themselves are made from the descriptors at build time (campi_generati/rd4quarg_0.h
// in quadri::rg, campi_generati/rd4qrg02_9.h in quadri::rg41), each named by the meaning its NOME
// line gives or else by the descriptor's key. Last year's main record, which the adaptation
// carries (descriptor "rd4qrg02" layout 0), lays its fields on the same offsets.
// What is declared here is what is no field: lengths, the bounds of the bytes a resume copies and
// the tables of fields.
#include "campi_generati/rd4qrg02_9.h"
#include "campi_generati/rd4quarg_0.h"
#include "engines/campi/chiave.h"

namespace quadri::rg {
inline constexpr int PrimoCopiato = RGFLAG0024;  // a resume copies the record from here on
inline constexpr int LunghezzaCodiceAttivita = 6;
inline constexpr int LunghezzaCodiceIsa = 5;
// 2-byte integers zeroed in a resume.
inline constexpr int Numeri[] = {RGNUM0458, RGNUM0460};
// Amounts cleared in a resume.
inline constexpr int Azzerati[] = {RGIMP1214, RGIMP1307, RGIMP1314, RGIMP1480, RGIMP1487, RGIMP1522, RGIMP1529};
}  // namespace quadri::rg

// The RG41 record of a module in "qaprosp" ("G", tax code, "D", module, 0 at 22), as the adaptation
// carries it.
namespace quadri::rg41 {
inline constexpr char Tipo = 'G';
inline constexpr char Sottotipo = 'D';
inline constexpr int LunghezzaTesto27 = 25;
inline constexpr int LunghezzaCodiceModulo = 4;
inline constexpr int LunghezzaConfronto = 3;  // what identifies a module across years
}  // namespace quadri::rg41
