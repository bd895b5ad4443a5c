#pragma once
// The fields of the expenses archive "/usr/diz4/qp" that the RP step carries from last year's
// records, by record: the main record "M", the prospects it copies field by field and the RP21
// rows it writes. Offsets are 0-based bytes; amounts 7 bytes, marks one character, counters
// 2-byte integers. The fields of quadro RP's records bear the names quadro RP's descriptor gives
// them; the other prospects are named after the adaptation descriptor's fields.
#include "campi_generati/rd4quarp_0.h"
#include "campi_generati/rd4quarp_15.h"
#include "campi_generati/rd4quarp_5.h"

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

// The rows of the dwellings let and leasing (layout 8): the first column and the amount at 281.
namespace locazione {
inline constexpr int RigaLocazionePrimaColonna = 24;  // RPLI0024
inline constexpr int RigaLocazioneImporto281 = 281;   // RPLI0281
}  // namespace locazione

// The prospects' last byte: the former spouse's ("A" when carried) and the dwellings' let.
inline constexpr int StatoProspetto = 2047;  // RPPF2047, RPLF2047

// The former spouse's allowance prospect "L": the spouse's tax code.
namespace coniuge {
inline constexpr int CodiceFiscale = 23;  // RPPT0023, 16 characters
}  // namespace coniuge

// The "pace contributiva" prospect "%": its fields by the descriptor's names.
namespace pace {
inline constexpr int RPEF0161 = 161, RPEF0173 = 173;  // marks
inline constexpr int RPEN0153 = 153, RPEN0155 = 155, RPEN0157 = 157, RPEN0159 = 159, RPEN0175 = 175;  // counters
inline constexpr int RPEI0025 = 25, RPEI0055 = 55;  // amounts
inline constexpr int RPET0039 = 39;                 // a tax code, 16 characters
}  // namespace pace

// The energy-saving prospect "k": its fields are those of quadro RP's energy-saving prospect
// (campi_generati/rd4quarp_5.h); the step copies Superbonus with the byte after it (2 bytes).
namespace risparmio {
using namespace ::quadri::rp::energia;
inline constexpr int RPKF0126 = 126;  // a mark the quadro's prospect layout does not lay
}  // namespace risparmio

}  // namespace qp
