#pragma once
// Fields of the declarant's CU totals (RecTotaliCU, 4096 bytes) that the expenses engine carries
// into quadro RP. The employee-income library fills the buffer; no descriptor lays it out, so
// the names say which prospect amount each total feeds. Amounts are 7 bytes.

namespace campi_cu {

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

}  // namespace campi_cu
