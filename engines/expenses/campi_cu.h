#pragma once
// Fields of the declarant's CU totals (RecTotaliCU, 4096 bytes) that the expenses engine carries
// into quadro RP. The employee-income library fills the buffer. Its key and the totals the
// prospects compare lie as in the CU record "RD4LAV01" (RecOneriDaCU): those fields are made from
// its descriptor at build time (campi_generati/rd4lav01_0.h), each total named by the row of
// quadro RP it feeds. Amounts are 7 bytes.
#include "campi_generati/rd4lav01_0.h"

namespace campi_cu {

// The totals below lie where the CU record's layout lays no field: no descriptor lays them out, so
// the names say which amount each feeds.
// The CU points 441 and 440 (the sums given back), copied into the main record at every open.
inline constexpr int Punto441 = 1469;
inline constexpr int Punto440 = 1476;
// The total whose presence marks the main record's RPF0512 when the record is new.
inline constexpr int TotaleMarca512 = 1301;

}  // namespace campi_cu
