#pragma once
// The municipality table of the suite, "/usr/base/comuni" (descriptor "redcomun"): one 2048-byte
// record per municipality, keyed by its 4-character code at 0.
//
//   0     4  code                       44   2  province
//   4    40  name                       46   5  postal code
//   1183  4  date of suppression        1209 4  code of the municipality that absorbed it
//                                                (blank when none)
namespace comuni {

inline constexpr int Codice = 0;
inline constexpr int LunghezzaCodice = 4;
inline constexpr int Nome = 4;
inline constexpr int LunghezzaNome = 40;
inline constexpr int Provincia = 44;
inline constexpr int LunghezzaProvincia = 2;
inline constexpr int Cap = 46;
inline constexpr int LunghezzaCap = 5;
inline constexpr int DataSoppressione = 1183;   // 4-byte date
inline constexpr int CodiceAssorbente = 1209;   // 4
// The municipality's IMU exemption of land: "S" at 1257, "T" at 1285 or "X" at 1287 (one byte
// each; blank when not exempt).
inline constexpr int EsenzioneTerreniS = 1257;
inline constexpr int EsenzioneTerreniT = 1285;
inline constexpr int EsenzioneTerreniX = 1287;
inline constexpr int LunghezzaRecord = 2048;
inline constexpr const char* Archivio = "/usr/base/comuni";

}  // namespace comuni

// WfnLeggiTabellaComuni (buffer): the municipality whose code the buffer holds in its first 4
// bytes. Found: the buffer takes its name (4, 40), province (44, 2), date of suppression (1183)
// and absorbing code (1209) and the answer is 1. Not found, or the table cannot be opened: those
// four fields are cleared (blanks, empty date), so that no earlier municipality passes for this
// one, and the answer is 0. The buffer must hold at least 1213 bytes; a null buffer answers 0.
int WfnLeggiTabellaComuni(char* buffer);
