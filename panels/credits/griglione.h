#pragma once
// The compensation grid of quadro RU ("Dettaglio compensazione"): how the credits of section I
// (one row per credit code, or one per use slot of a credit with several F24 tax codes) and of
// code "99" of section V are spent against four taxes of the return: IRAP (column 1), the
// substitute taxes (2), IRPEF or IRES advance (3) and balance (4). The first line, the column
// totals, is what the return uses of credits against each tax (RU6RIPIRAP, RU6RIPRQ, RU6RIPRNAC,
// RU6RIPRN of the quadro record). The grid is right when every column total is spread over the
// rows and no row spends more than it has.
//
// The grid is one record of the record layer whose layout is built here (oGriglioneRU, with
// nRigheGriglioneRU rows; statoru.h); no archive holds it. The section manager and the
// compensation-detail dialog work on this one instance.
//
// Record layout (offsets from 0; amounts are 11-byte type-5 fields of 18 digits, no decimals,
// through the kel32 codec; an empty amount is 0). Row n (1..N) at (n-1)*78:
//   +0  GRRUCODCRED n  text 2    credit code
//   +2  GRRUCODTRIB n  text 6    F24 tax code or label ("Altri", "At.reg"); longer texts cut to 6
//   +8  GRRUANNO n     int 2     reference year (always 0)
//   +10 GRRUTOTRIGA n  amount    credit available for compensation
//   +21 GRRUCELLA nj   amount    credit of row n used against column j, at +10 + 11*j, j = 1..4
//   +65 GRRUDISPRIGA n amount    residual of the row
//   +76 GRRUINDEX n    int 2     use slot of the code (1 for one tax code)
// Trailer at B = N*78: GRRUDISPCOL j at B+(j-1)*22 and GRRUTOTCOL j at B+(j-1)*22+11 (j = 1..4),
// 11 bytes of nothing at B+88, GRRUTOTDISP at B+99, GRRUOLDDISP at B+110, GRRUISOK (text 1) at
// B+121: N*78+122 bytes.
//
// Confirmation: GRRUISOK is "X" while no change of the available credit awaits confirmation.
// Each load carries it over from the grid it replaces (see sbCaricaGriglioneRU); the checks
// empty it when GRRUTOTDISP differs from GRRUOLDDISP; the dialog's OK copies GRRUTOTDISP into
// GRRUOLDDISP.
#include <cstdint>
#include <string>
#include <string_view>

class Record;
class Pds;
class Dichiarazione;
class cCodiceCredito;
class cRaccoltaMessaggiRU;

namespace griglione {
inline constexpr int LunghezzaRiga = 78;
inline constexpr int LunghezzaCoda = 122;
inline constexpr int LunghezzaImporto = 11;
inline constexpr int CifreImporto = 18;
inline constexpr int LunghezzaTributo = 6;
inline constexpr int Colonne = 4;
// Offsets within a row.
inline constexpr int PosCodice = 0;
inline constexpr int PosTributo = 2;
inline constexpr int PosAnno = 8;
inline constexpr int PosTotale = 10;
inline constexpr int PosCella1 = 21;  // column j at PosTotale + 11 * j
inline constexpr int PosDisponibile = 65;
inline constexpr int PosIndice = 76;
// Offsets within the trailer.
inline constexpr int PosColonna = 22;  // each column's residual and total take 2 * 11 bytes
inline constexpr int PosTotaleDisponibile = 99;  // the 11 bytes at 88 hold no field
inline constexpr int PosVecchioDisponibile = 110;
inline constexpr int PosConferma = 121;

// Field names: "GRRUCELLA" + row + column, "GRRUTOTRIGA" + row, ...
std::string NomeRiga(std::string_view sPrefisso, int nRiga);
std::string NomeCella(int nRiga, int nColonna);
}  // namespace griglione

// Builds a new grid from the declarant's section-I elements and the quadro record (key QQTR,
// QQCOFI; section V and VI fields). sBufferSez1: the buffer of the element being edited, which
// stands in for its stored copy (by module number) or, when new, comes after the stored ones;
// empty when none. Elements whose code the catalogue lacks give no row; an element without
// RU1CODCRED ends the walk. Residuals are left empty.
void sbCaricaGriglioneRU(Record& oRecordQuadro, Dichiarazione* oDichiarazione, Pds& oPds,
                         std::string& sBufferSez1);

// Adds row N+1 to the grid being built (nothing without a grid).
void sbAggiungiRigaGriglioneRU(double dTotale, std::int16_t nAnno, std::string_view sCodice,
                               std::string_view sTributo, std::int16_t nIndice);

// Row residual = row total - its cells; column residual = column total - its cells.
void sbAggiornaDisponibileGriglioneRU();

// Spreads the column totals over the rows in grid order, each cell of a column open to the
// row's code (1 nfIRAP, 2 nfSostitutiva, 3 and 4 nfImposta) taking the smaller of the row's and
// the column's residual; every other cell 0.
void sbCompensazioneAutomaticaRU();

// Writes the cells back: into the first stored section-I element of each row's code (then
// written with its linked records, F24 alignment and DisattivazioneSezI), except the element
// being edited, whose updated buffer comes back in sBufferSez1 unwritten; rows of "99" into the
// quadro record's RU5IRPEFACCP, RU5IRPEFP, RU5IMPSOSP of the slot. Then sections VI and the
// fixed codes are recomputed on the quadro record, which is not saved here. False after a failed
// write ("SCRITTURA: " shown; the run stops, what was written stays).
bool sbRiportaGriglioneRU(Record& oRecordQuadro, Dichiarazione* oDichiarazione, Pds& oPds,
                          std::string& sBufferSez1);

// Writes grid row n into the element and recomputes it.
void sbRiportaRigaGriglioneRU(Record& oElemento, const cCodiceCredito& oCodice, int nRiga,
                              Dichiarazione* oDichiarazione);

// Adds the grid's messages (level 2 over-uses and unspread columns, level 1 the change of the
// available credit, which also empties GRRUISOK) to the log, without field. Nothing without a
// grid.
void fnControllaGriglioneRU(cRaccoltaMessaggiRU& oLog, Dichiarazione* oDichiarazione);
