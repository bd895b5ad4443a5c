#pragma once
// The ACE records of "/usr/diz4/qs1" (kind 1) and their participated subjects (kinds 2 and 4), as
// the ACE step carries them on template "RD4QS102" record 1. Offsets are 0-based bytes; fields no
// form names keep the template's own names (ACE0205 is the field at 205).
namespace adeg {

namespace ace {
inline constexpr int Kind = 17;           // 2-byte integer: 1 the ACE record, 2 and 4 the subjects
inline constexpr int Numero = 19;         // 2-byte integer: the ACE number of the subjects
inline constexpr int Secondo = 21;        // 2-byte integer
inline constexpr int Chiave = 25;         // 0-24 from S
inline constexpr int PrimoStato = 25;     // "N"
inline constexpr int SecondoStato = 26;   // "N" in a simulation or resume, else the request flag
inline constexpr int Stato29 = 29;        // "N"
inline constexpr int Numero27 = 27;       // 2 from S
inline constexpr int Intero = 2046;       // "X": carried whole in a resume
inline constexpr int Codice = 2042;       // 4: the RF module code
inline constexpr int LunghezzaCodice = 4;
inline constexpr int Importo114 = 114;    // from last year's RN or RF
inline constexpr int Importo121 = 121;    // = 114
// Fields carried and moved, by the layout's names.
inline constexpr int ACE0030 = 30, ACE0037 = 37, ACE0044 = 44, ACE0051 = 51, ACE0058 = 58, ACE0065 = 65;
inline constexpr int ACE0072 = 72, ACE0086 = 86, ACE0100 = 100, ACE0107 = 107, ACE0135 = 135, ACE0142 = 142;
inline constexpr int ACE0149 = 149, ACE0156 = 156, ACE0163 = 163, ACE0205 = 205, ACE0212 = 212, ACE0240 = 240;
inline constexpr int ACE0247 = 247, ACE0254 = 254, ACE0268 = 268, ACE0275 = 275, ACE0422 = 422, ACE0447 = 447;
inline constexpr int ACE0477 = 477;
}  // namespace ace

}  // namespace adeg
