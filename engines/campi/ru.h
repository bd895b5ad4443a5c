#pragma once
// Quadro RU, the tax credits (descriptor "rd4quaru"): the credit elements of section "1" with their
// linked records of section "2", the rows of section "E" and the records of sections "3" and "5",
// module 1. The key is that of every quadro record (engines/campi/chiave.h). Offsets are 0-based
// bytes; amounts 7 bytes.
#include "engines/campi/chiave.h"

// Quadro RU, the credit records of section "1": the credit code and its amounts.
namespace quadri::ru {
inline constexpr int Codice = 25;  // 2 characters
inline constexpr int ImportoColonna1 = 62, Importo = 51, R3Col2 = 73, R3ColB2 = 1938;
// What quadro RQ takes: a credit of code 17 or 20 adds its three amounts (51 is Importo above),
// a credit of section "E" of a year (2-byte integer) its amount; the records of section "3" and
// "5", module 1, their amounts. The section-I element of "rd4quaru" lays its description over
// 31-130 and no field of its other layouts starts at these places.
inline constexpr char CodiceRQ1[] = "17", CodiceRQ2[] = "20";
inline constexpr int CreditoRQ1 = 29, CreditoRQ2 = 40;
inline constexpr int AnnoSezioneE = 199, ImportoSezioneE = 63;
inline constexpr int Sezione3RQ1 = 1531, Sezione3RQ2 = 1542, Sezione3RQ3 = 1553;
inline constexpr int Sezione5RQ1 = 1166, Sezione5RQ2 = 1177;
// What the RN gathering takes: the amount of an element of section "1", that of section "3",
// module 1, and the twelve 11-byte amounts of an element's linked record of section "2" from 550.
// No field of the descriptor starts at these places either.
inline constexpr int RUIMP0264 = 264, RUIMP1696 = 1696, RUIMP0550 = 550;
}  // namespace quadri::ru

