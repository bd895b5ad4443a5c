#pragma once
// The fields of the expenses archive "/usr/diz4/qp" that the RP step carries from last year's
// records, by record: the main record "M", the prospects it copies field by field and the RP21
// rows it writes. Offsets are 0-based bytes; amounts 7 bytes, marks one character, counters
// 2-byte integers. The fields of quadro RP's records bear the names quadro RP's descriptor gives
// them; the other prospects are named after the adaptation descriptor's fields.
#include "campi_generati/rd4quarp_0.h"
#include "campi_generati/rd4quarp_1.h"
#include "campi_generati/rd4quarp_15.h"
#include "campi_generati/rd4quarp_4.h"
#include "campi_generati/rd4quarp_5.h"
#include "campi_generati/rd4quarp_8.h"

namespace qp {

// The RP main record: its fields are quadro RP's own (campi_generati/rd4quarp_0.h, by the names
// the quadro's descriptor gives them); declared here is only what is no field of it.
namespace principale {
using namespace ::quadri::rp;
// What a resume keeps of the return's own record rather than the simulation's: fields of the
// layout, and stretches between its fields (by their first byte).
inline constexpr int Importo283 = 283;  // 7 bytes after RPI0276, no field of the layout
inline constexpr int Byte1315 = 1315;   // after RP8Cod45SpeseIscrizioneConservatoriMusica
inline constexpr int Blocco1423 = RP8Cod47ProspettoDettaglio;  // 145 bytes from there
inline constexpr int Blocco1612 = 1612;                        // 109 bytes
inline constexpr int Blocco1780 = SezIIIDetrazione70;          // 203 bytes from there
// The two blocks a resume moves back by 14 bytes: from RPI1568 to 1554 (44 bytes) and from 1721
// to 1707 (59 bytes).
inline constexpr int Blocco1554 = RP91Col3;
inline constexpr int Blocco1721 = 1721;
}  // namespace principale

// The rows of the prospects (256 bytes): the RP21 rows the contributions become. Their fields are
// quadro RP's rows' (campi_generati/rd4quarp_15.h).
namespace riga {
using namespace ::quadri::rp::multiriga;
inline constexpr int LunghezzaDescrizione = 80;
// The row's place in RP21 (1 to 6): the rows' layout has no field there.
inline constexpr int Ordine = 173;
}  // namespace riga

// The rows of the dwellings let (RP32, kind "j") and of the leasing of the main dwelling (RP14,
// kind "["): both lay the first column at 24 (the share) and the amount at 281 where the dwellings'
// layout does (campi_generati/rd4quarp_8.h).
namespace locazione {
using namespace ::quadri::rp::abitazioni;
}  // namespace locazione

// The prospects' last byte, the row status of the former spouse's ("A" when carried) and of the
// dwellings let: the adaptation's layouts of the two prospects lay it, quadro RP's layouts of
// them do not.
inline constexpr int StatoProspetto = 2047;  // RPPF2047, RPLF2047

// The former spouse's allowance prospect "L", one of quadro RP's single prospect records: the
// spouse's tax code is the record's person (campi_generati/rd4quarp_1.h).
namespace coniuge {
using namespace ::quadri::rp::multiprospetto;
}  // namespace coniuge

// The "pace contributiva" prospect "%": a row of the building works' layout
// (campi_generati/rd4quarp_4.h), its fields by that layout's names.
namespace pace {
using namespace ::quadri::rp::edilizia;
}  // namespace pace

// The energy-saving prospect "k": its fields are those of quadro RP's energy-saving prospect
// (campi_generati/rd4quarp_5.h); the step copies Superbonus with the byte after it (2 bytes).
namespace risparmio {
using namespace ::quadri::rp::energia;
// The row status: the adaptation's layout of the prospect lays it (RPKF0126), the quadro's does
// not.
inline constexpr int StatoRiga = 126;
}  // namespace risparmio

}  // namespace qp
