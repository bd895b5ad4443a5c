#pragma once
// Quadro RS: the records the totals and sections engines read. The fields of the rows of sections
// "C", "D" and "E" (layout 0 of "rd4qs102"), of the total record "T" of section "H" (layout 1 of
// "rd4qrs12") and of section "P" (layout 0 of "rd4quape") are made from the descriptors at build
// time (campi_generati/<descriptor>_<layout>.h), each named by its NOME line or else by the
// descriptor's key. The key bytes (type, tax code, section, numbers) are those of every quadro
// record (engines/campi/chiave.h). Where no field of the descriptor starts at an offset read, the
// constant is declared here, named after what it holds (IMP a 7-byte amount, FLAG a byte, then the
// offset), and is left out of the descriptor test.
#include "campi_generati/rd4qrs12_1.h"
#include "campi_generati/rd4qs102_0.h"
#include "campi_generati/rd4quape_0.h"
#include "engines/campi/chiave.h"

// Quadro RS, the rows of section "F": no layout lays them.
namespace quadri::rs_f {
inline constexpr int RSFLAG0042 = 42, RSIMP0047 = 47;
}  // namespace quadri::rs_f

// Quadro RS, the total record "T" of section "M", number 1 (the ZES aid): the two RS493 columns
// and the amount after them; the layout of the section's records lays no field there.
namespace quadri::rs_m {
inline constexpr int RS493Col1 = 22, RS493Col2 = 29;
inline constexpr int RSIMP0036 = 36;
}  // namespace quadri::rs_m

// Quadro RS, section "P", module 1: an amount where no field of the layout starts.
namespace quadri::rs_p {
inline constexpr int RSIMP0933 = 933;
}  // namespace quadri::rs_p
