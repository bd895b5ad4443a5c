#pragma once
// Quadro FC's pair of records in the archive "qfc" (subtypes "1" and "3"), as its step carries
// them and the demo lays last year's (quadro CR's records of the same archive are named in
// engines/totals/campi_cr.h). The fields are made from the adaptation's layout of the pair (4096
// bytes) at build time (campi_generati/rd4adegu_44.h); the amounts the step moves keep the layout's
// names but for the two the demo lays.
#include "campi_generati/rd4adegu_44.h"
#include "engines/adaptation/adeg_interno.h"

namespace adeg {

namespace fc {
inline constexpr int Chiave = PrimoStato;    // the first 24 bytes of S in both records
inline constexpr int ContatoreMassimo = 4;
inline constexpr int SecondoRecord = LunghezzaQuadro;
// Two amounts of the second record, from its own first byte.
inline constexpr int Importo339 = AC2387 - SecondoRecord;
inline constexpr int Importo353 = AC2401 - SecondoRecord;
}  // namespace fc

}  // namespace adeg
