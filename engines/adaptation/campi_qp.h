#pragma once
// The fields of the expenses archive "/usr/diz4/qp" that the RP step carries from last year's
// records, by record: the main record "M", the prospects it copies field by field and the RP21
// rows it writes. Offsets are 0-based bytes; amounts 7 bytes, marks one character, counters
// 2-byte integers. Named after the adaptation descriptor's fields where the step has no better
// name for them.

namespace qp {

// The RP main record.
namespace principale {
inline constexpr int RP21DaContributi = 290;  // RPF0290: "S" the RP21 rows come from last year's contributions
inline constexpr int TotaleRP21 = 291;        // RPI0291: their total, rounded to the euro
inline constexpr int RPI2032 = 2032, RPI2039 = 2039;  // 2039 = 2032 + the RP21 total
inline constexpr int RPI0456 = 456, RPI1201 = 1201;  // the two totals the RP21 amount joins
inline constexpr int RiportoRisparmioEnergetico = 463;  // RPF0463: "N" the energy-saving prospects stay behind
// When last year's RN gives back a refund (RP33): 1686 = 1257 + 1264.
inline constexpr int REDSOMMERESANNO = 1257, RPI1264 = 1264, RPI1686 = 1686;
// What a resume keeps of the return's own record rather than the simulation's: fields of the
// layout, and stretches between its fields (by their first byte).
inline constexpr int Importo283 = 283;  // 7 bytes after RPI0276
inline constexpr int RPF0346 = 346, RPI0347 = 347, RPF0788 = 788, RPI1250 = 1250, RPF1305 = 1305;
inline constexpr int RPN1306 = 1306, RPI1308 = 1308, RPF1373 = 1373, RPI1374 = 1374;
inline constexpr int Byte1315 = 1315;   // after RPI1308
inline constexpr int Blocco1423 = 1423; // 145 bytes from RPF1423
inline constexpr int Blocco1612 = 1612; // 109 bytes
inline constexpr int Blocco1780 = 1780; // 203 bytes
// The two blocks a resume moves back by 14 bytes: from RPI1568 to 1554 (44 bytes) and from 1721
// to RPF1707 (59 bytes).
inline constexpr int RPI1568 = 1568, Blocco1554 = 1554, Blocco1721 = 1721, RPF1707 = 1707;
}  // namespace principale

// The rows of the prospects (256 bytes): the RP21 rows the contributions become.
namespace riga {
inline constexpr int Modulo = 21;       // RRMODULO, 2 bytes
inline constexpr int Importo = 24;      // RRIMPORTO
inline constexpr int Descrizione = 38;  // RRDESCRIZIONE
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

// The energy-saving prospect "k": its fields by the descriptor's names.
namespace risparmio {
inline constexpr int RPKN0022 = 22, RPKN0024 = 24, RPKN0118 = 118, RPKN0120 = 120, RPKN0122 = 122;  // counters
inline constexpr int RPKF0126 = 126, RPKF0261 = 261;                                              // marks
inline constexpr int RPKI0027 = 27, RPKI0048 = 48;                                                // amounts
inline constexpr int RPKT2046 = 2046;                                                            // 2 characters
}  // namespace risparmio

}  // namespace qp
