#pragma once
// Quadro PRE ("/usr/diz4/qvc", record "P", 1024 bytes) as the PRE step carries it. Offsets are
// 0-based bytes; fields no form names keep the layout's own names (AP0066 is the field at 66).
namespace adeg::pre {

inline constexpr int CodiceAzienda = 17;  // 2-byte integer
inline constexpr int DataInizio = 47;     // date
inline constexpr int DataFine = 170;      // date
inline constexpr int Codice = 637;        // 3
inline constexpr int SenzaCodice = 613;   // "X" when 637 is blank
inline constexpr int Byte515 = 515;       // inside the field at 504, carried on its own as well
inline constexpr int AP0019 = 19, AP0020 = 20, AP0066 = 66, AP0067 = 67, AP0068 = 68;
inline constexpr int AP0069 = 69, AP0070 = 70, AP0071 = 71, AP0072 = 72, AP0073 = 73;
inline constexpr int AP0074 = 74, AP0075 = 75, AP0076 = 76, AP0079 = 79, AP0081 = 81;
inline constexpr int AP0084 = 84, AP0085 = 85, AP0107 = 107, AP0113 = 113, AP0188 = 188;
inline constexpr int AP0189 = 189, AP0434 = 434, AP0435 = 435, AP0436 = 436, AP0437 = 437;
inline constexpr int AP0448 = 448, AP0464 = 464, AP0480 = 480, AP0496 = 496, AP0497 = 497;
inline constexpr int AP0498 = 498, AP0499 = 499, AP0500 = 500, AP0504 = 504, AP0596 = 596;
inline constexpr int AP0597 = 597, AP0598 = 598, AP0612 = 612, AP0614 = 614, AP0618 = 618;

}  // namespace adeg::pre
