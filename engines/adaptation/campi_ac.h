#pragma once
// Quadro AC ("/usr/diz4/qac", subtype "1") as the AC step carries it. Offsets are 0-based bytes;
// fields no form names keep the layout's own names (AA0027 is the field at 27).
namespace adeg::ac {

inline constexpr int AA0022 = 22;   // 2
inline constexpr int Numero = 20;   // 2-byte integer, zero
inline constexpr int PrimoStato = 24;
inline constexpr int SecondoStato = 25;
inline constexpr int AA0027 = 27;   // 16
inline constexpr int AA0043 = 43;   // 40
inline constexpr int AA0083 = 83;   // 25

}  // namespace adeg::ac
