#pragma once
// The IVS calculation record ("/usr/diz4/qivs", 4096 bytes; the sections library's layout 2 of
// "rd4quaiv") as the IVS step builds the new year's record "A" from last year's. Offsets are
// 0-based bytes; fields no form names keep the layout's own names (IV0216 is the field at 216).
namespace adeg {

namespace ivs {
inline constexpr int Creazione = 19;       // the request flag
inline constexpr int Posizione = 21;       // "T" holder, "C" collaborator
inline constexpr int Manuale = 22;         // "N"
inline constexpr int Minore21 = 72;
inline constexpr int Compie21 = 73;
inline constexpr int MesiOrd = 88;         // 2-byte integer
inline constexpr int MesiU21 = 120;
inline constexpr int MesiF2Ord = 152;
inline constexpr int PeriodoDa = 230;      // 2-byte integers: months 1 to 12
inline constexpr int PeriodoA = 232;
inline constexpr int TipoIscritto = 354;   // "1" holder, "2" collaborator
inline constexpr int Flag355 = 355;
inline constexpr int Flag406 = 406;
inline constexpr int Codice826 = 826;      // 2
inline constexpr int Importo828 = 828;
inline constexpr int Titolare = 870;       // "X" for the holder
inline constexpr int CodiceTitolare = 878;  // 16: the holder of a collaborator
inline constexpr int Importo908 = 908;     // 7 when 946 is set
inline constexpr int Flag943 = 943;
inline constexpr int Flag945 = 945;        // "A"
inline constexpr int Flag946 = 946;        // carried unless "3"
inline constexpr int Flag948 = 948;        // "S"
inline constexpr int Importo978 = 978;     // = 1087
inline constexpr int ContributiPrecedenti = 1087;  // last year's contributions, to the euro
inline constexpr int Mesi1115 = 1115;      // 2-byte integers
inline constexpr int Mesi1117 = 1117;
inline constexpr int Mesi1119 = 1119;
inline constexpr int Mesi1121 = 1121;
inline constexpr int Mesi1125 = 1125;
inline constexpr int Mesi1127 = 1127;
inline constexpr int Mesi1129 = 1129;
inline constexpr int Riduzione = 1141;     // "X": the contributions are halved
inline constexpr int Flag1143 = 1143;
inline constexpr int Flag1145 = 1145;
inline constexpr int Flag1146 = 1146;
inline constexpr int Flag1148 = 1148;
inline constexpr int Flag1149 = 1149;
inline constexpr int Flag1150 = 1150;
inline constexpr int Testo1178 = 1178;     // 20: moved to 1208
inline constexpr int Testo1208 = 1208;
inline constexpr int Testo1253 = 1253;     // 4
inline constexpr int Testo1271 = 1271;     // 2
inline constexpr int Percentuale1273 = 1273;  // 3
inline constexpr int Percentuale1276 = 1276;  // 3
inline constexpr int Mesi1303 = 1303;
inline constexpr int Mesi1309 = 1309;
// Last year's contributions: the amounts due (1926, 1933) and the ones paid in their place when
// set (1940, 1947).
inline constexpr int Dovuto1926 = 1926;
inline constexpr int Dovuto1933 = 1933;
inline constexpr int Versato1940 = 1940;
inline constexpr int Versato1947 = 1947;
// Carried in a resume besides the rest (amounts).
inline constexpr int IV0216 = 216, IV0223 = 223, IV0819 = 819, IV1232 = 1232, IV1884 = 1884, IV1891 = 1891;
}  // namespace ivs

}  // namespace adeg
