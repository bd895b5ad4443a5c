#pragma once
// Quadro CIF ("/usr/diz4/rd4col", subtype "1") as the CIF step carries it. Offsets are 0-based
// bytes; fields no form names keep the layout's own names (AI0023 is the field at 23).
namespace adeg::cif {

inline constexpr int SecondoNumero = 20;  // 2-byte integer
inline constexpr int PrimoStato = 22;
inline constexpr int AI0023 = 23;         // 16
inline constexpr int AI0039 = 39;         // 40
inline constexpr int AI0079 = 79;         // 30
inline constexpr int AI0109 = 109;
inline constexpr int AI0110 = 110;        // 25
inline constexpr int AI0135 = 135;        // 2
inline constexpr int AI0137 = 137;        // 4
inline constexpr int AI0141 = 141;        // 2
inline constexpr int Tipo146 = 146;       // 2-byte integer: 2 sets 246 to 1
inline constexpr int Importo197 = 197;
inline constexpr int Numero246 = 246;     // 2-byte integer
inline constexpr int Adeguamento268 = 268;  // "N" outside a simulation
inline constexpr int SecondoStato = 269;
inline constexpr int AI0270 = 270;
inline constexpr int Simulazione291 = 291;  // "X" in a simulation
inline constexpr int AI0292 = 292;        // 6
inline constexpr int AI0348 = 348;

}  // namespace adeg::cif
