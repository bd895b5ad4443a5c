#pragma once
// Quadro RL: the records of "/usr/diz4/qi1" (256 bytes: kinds "A" to "I", tax code, two 2-byte
// numbers at 17 and 19) and the section records of "/usr/diz4/ql" (sections "1" to "3" at 17,
// number at 18), descriptor "rd4quarl". Each field is named after its descriptor field (IMP a
// 7-byte amount, FLAG a byte, then the offset).

// A record of "qi1" of the kinds "D" to "I" (layout 0).
namespace quadri::rl {
inline constexpr int RLFLAG0250 = 250;
// What the adaptation carries from last year's records of every kind (descriptor "rd4adeg2"
// layout 52); fields no form names keep the layout's own names (RL0098 is the field at 98).
inline constexpr int Numero = 17;        // 2-byte integer, 0 in the start key
inline constexpr int Modulo = 19;        // 2-byte integer: the section records' module
inline constexpr int PrimoStato = 89;
inline constexpr int Importo90 = 90;
inline constexpr int SecondoStato = 97;
inline constexpr int RL0098 = 98;        // 30
}  // namespace quadri::rl

// A record of "qi1" of kind "B", capital income (layout 1).
namespace quadri::rl_b {
inline constexpr int RLIMP0068 = 68, RLIMP0075 = 75, RLIMP0082 = 82, RLIMP0090 = 90;
inline constexpr int RLIMP0098 = 98, RLIMP0105 = 105, RLIMP0112 = 112, RLIMP0129 = 129;
inline constexpr int StatoTipoB = 37;    // "N" in a resume
}  // namespace quadri::rl_b

// Section "1" of "ql" (layout 2).
namespace quadri::rl1 {
inline constexpr int RLIMP0125 = 125, RLIMP0139 = 139, RLIMP0153 = 153, RLIMP0181 = 181;
inline constexpr int RLIMP0195 = 195, RLIMP0202 = 202, RLIMP0209 = 209, RLIMP0216 = 216;
inline constexpr int RLIMP0223 = 223, RLIMP0230 = 230, RLIMP0244 = 244, RLIMP0251 = 251;
inline constexpr int RLIMP0258 = 258, RLIMP0286 = 286;
}  // namespace quadri::rl1

// Section "2" of "ql" (layout 3); the expenses engine carries 418 into quadro RP.
namespace quadri::rl2 {
inline constexpr int RLIMP0132 = 132, RLIMP0139 = 139, RLIMP0153 = 153, RLIMP0392 = 392;
inline constexpr int RLIMP0411 = 411, RLIMP0418 = 418;
}  // namespace quadri::rl2

// Section "3" of "ql" (layout 4).
namespace quadri::rl3 {
inline constexpr int RLIMP0245 = 245, RLIMP0252 = 252;
}  // namespace quadri::rl3

// The bytes every section record of "ql" carries on the same offsets, as the adaptation sets them
// (descriptor "rd4adeg2" layouts 53 to 55).
namespace quadri::rl_sezioni {
inline constexpr int Byte20 = 20;
inline constexpr int Stato478 = 478;
inline constexpr int Stato485 = 485;
inline constexpr int Stato486 = 486;
inline constexpr int Stato487 = 487;
inline constexpr int Stato490 = 490;
}  // namespace quadri::rl_sezioni
