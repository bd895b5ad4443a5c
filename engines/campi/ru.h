#pragma once
// Quadro RU, the tax credits (descriptor "rd4quaru"): the credit elements of section "1" with their
// linked records of section "2", the rows of section "E" and the records of sections "3" and "5",
// module 1. The key is that of every quadro record (engines/campi/chiave.h). Offsets are 0-based
// bytes; amounts 7 bytes. The fields of the section-1 element (layout 0) are made from the
// descriptor at build time (campi_generati/rd4quaru_0.h), each named by its NOME line or else by
// the descriptor's key. What is declared here lies where no field of the layout that lays the
// record starts: the section-I element lays its description over 31-130, and the layouts of the
// other records lay no field at these places.
#include "campi_generati/rd4quaru_0.h"
#include "engines/campi/chiave.h"

// Quadro RU, the credit records of section "1": the credit's amounts of row RU5.
namespace quadri::ru {
inline constexpr int RU5Col1 = 62, RU5Col2 = 73, RU5Col3 = 51, RU5ColB2 = 1938;
// What quadro RQ takes: a credit of code 17 or 20 adds its three amounts (the third is RU5Col3).
inline constexpr char CodiceRQ1[] = "17", CodiceRQ2[] = "20";
inline constexpr int CreditoRQ1 = 29, CreditoRQ2 = 40;
// What the RN gathering takes: the credit used of an element, and the twelve 11-byte amounts of
// its linked record of section "2" from 550.
inline constexpr int CreditoUtilizzato = 264, ImportiRecordCollegato = 550;
}  // namespace quadri::ru

// Quadro RU, the rows of section "E": the year (2-byte integer) and the amount of a credit.
namespace quadri::rue {
inline constexpr int Anno = 199, Importo = 63;
}  // namespace quadri::rue

// Quadro RU, the record of section "3", module 1: the three amounts quadro RQ adds up and the
// credit used the RN gathering takes.
namespace quadri::ru3 {
inline constexpr int ImportoRQ1 = 1531, ImportoRQ2 = 1542, ImportoRQ3 = 1553;
inline constexpr int CreditoUtilizzato = 1696;
}  // namespace quadri::ru3

// Quadro RU, the record of section "5", module 1: the two amounts quadro RQ and the RN gathering
// take.
namespace quadri::ru5 {
inline constexpr int ImportoRQ1 = 1166, ImportoRQ2 = 1177;
}  // namespace quadri::ru5
