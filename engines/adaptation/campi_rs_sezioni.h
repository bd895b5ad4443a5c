#pragma once
// The records of quadro RS's sections D and E ("/usr/diz4/qs", subtypes "D" and "E"), as the step
// carries them on template "RD4QRS07" record 0. Offsets are 0-based bytes; fields no form names
// keep the template's own names (SE0111 is the field at 111).
namespace adeg {

namespace sezione {
inline constexpr int Chiave = 22;
inline constexpr int PrimoStato = 22;
inline constexpr int SecondoStato = 23;
inline constexpr int SE0024 = 24;     // 16, section D only
inline constexpr int Importo40 = 40;
inline constexpr int Stato110 = 110;  // "S"
inline constexpr int SE0111 = 111;    // 2
}  // namespace sezione

}  // namespace adeg
