#pragma once
// Fields of the declarant's CU totals (RecTotaliCU, 4096 bytes) that the expenses engine carries
// into quadro RP. The employee-income library fills the buffer. Its key and the totals the
// prospects compare lie as in the CU record "RD4LAV01" (RecOneriDaCU), which the tests hold them
// against; the other totals no descriptor lays out, so the names say which amount each feeds.
// Amounts are 7 bytes.

namespace campi_cu {

// The 2-byte integer of the CU record's key (layout "RD4LAV01"), set to 0 before the totals.
inline constexpr int QUNUQUA = 18;

// The guide dogs' expense.
inline constexpr int CaniGuida = 1154;
// The previous years' medical expenses paid in instalments, one total per year (RP6).
inline constexpr int SpeseSanitarieRateAnno1 = 1315;
inline constexpr int SpeseSanitarieRateAnno2 = 1336;
inline constexpr int SpeseSanitarieRateAnno3 = 1350;
// The CU points 441 and 440 (the sums given back), copied into the main record at every open.
inline constexpr int Punto441 = 1469;
inline constexpr int Punto440 = 1476;
// The total whose presence marks the main record's RPF0512 when the record is new.
inline constexpr int TotaleMarca512 = 1301;

// The other totals the prospect descriptor table matches with the prospects, named as the CU
// record names them.
inline constexpr int CUI1068 = 1068;
inline constexpr int CUI1119 = 1119;
inline constexpr int CUI1126 = 1126;
inline constexpr int CUI1133 = 1133;
inline constexpr int CUI1140 = 1140;
inline constexpr int CUI1147 = 1147;
inline constexpr int CUI1161 = 1161;
inline constexpr int CUI1168 = 1168;
inline constexpr int CUI1175 = 1175;
inline constexpr int CUI1182 = 1182;
inline constexpr int CUI1189 = 1189;
inline constexpr int CUI1196 = 1196;
inline constexpr int CUI1203 = 1203;
inline constexpr int CUI1210 = 1210;
inline constexpr int CUI1217 = 1217;
inline constexpr int CUI1224 = 1224;
inline constexpr int CUI1231 = 1231;
inline constexpr int CUI1238 = 1238;
inline constexpr int CUI1245 = 1245;
inline constexpr int CUI1252 = 1252;
inline constexpr int CUI1259 = 1259;
inline constexpr int CUI1266 = 1266;
inline constexpr int CUI1273 = 1273;
inline constexpr int CUI1280 = 1280;
inline constexpr int CUI1287 = 1287;
inline constexpr int CUI1294 = 1294;
inline constexpr int CUI1308 = 1308;
inline constexpr int CUI1322 = 1322;
inline constexpr int CUI1329 = 1329;
inline constexpr int CUI1343 = 1343;
inline constexpr int CUI1357 = 1357;
inline constexpr int CUI1364 = 1364;
inline constexpr int CUI1371 = 1371;
inline constexpr int CUI1378 = 1378;
inline constexpr int CUI1385 = 1385;
inline constexpr int CUI1392 = 1392;
inline constexpr int CUI1399 = 1399;
inline constexpr int CUI1406 = 1406;
inline constexpr int CUI1413 = 1413;
inline constexpr int CUI1462 = 1462;
inline constexpr int CUI1490 = 1490;
inline constexpr int CUI1497 = 1497;
inline constexpr int CUI1504 = 1504;
inline constexpr int CUI1511 = 1511;
inline constexpr int CUI1518 = 1518;
inline constexpr int CUI1525 = 1525;
inline constexpr int CUI1532 = 1532;
inline constexpr int CUI1612 = 1612;
inline constexpr int CUI1619 = 1619;

}  // namespace campi_cu
