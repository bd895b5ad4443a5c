#pragma once
// Record-level lookups of quadro RU: finding, numbering, initialising, reading and writing RU
// records, the F24 tax-code table, and keeping the F24-use provider in step with a section-I
// element. No messages, no state of their own; they read the RU module state (statoru.h).
//
// RU archive: 2048-byte records keyed QQTR (0, "A"), QQCOFI (1-16), QRTRSEZ (17, section code),
// QUNUQUA (18-19, 2-byte module number). A section-I element travels as one buffer: its own
// record (1-2048), its linked section "2" record (2049-4096) and section "6" record (4097-6144),
// and a tail (6145 on) that is kept and never stored here.
//
// Descriptor sets of the RU quadro: layout 0 the section-I element, layout 2 the RU3 rows
// (sections "7", "8", "9", "E"); archive 0 is used for writes and deletions, archive 1 for
// lookups, archive 2 for the linked records; all three reach the model's RU archive.
#include <memory>
#include <string>
#include <string_view>

#include "com/variante.h"
#include "records/records.h"

class Dichiarazione;
class DescrittoreQuadro;
class cCodiceCredito;

// Layout numbers and view names of the RU descriptors.
inline constexpr int LayoutSezione1RU = 0;
inline constexpr int LayoutRighe3RU = 2;
inline constexpr int ArchivioScritturaRU = 0;
inline constexpr int ArchivioRicercaRU = 1;
inline constexpr int ArchivioCollegatiRU = 2;
inline constexpr int LunghezzaRecordRU = 2048;

// The model's RU descriptor ("RD4QUARU" kind 0, "RD5QUARU" 1, "RD6QUARU" 2 and 3; "" otherwise).
std::string fnDescrittoreRU(long nModello);
// The view of the RU3 rows of a section ("7", "8", "E") for a model kind; "" when none.
std::string fnVistaRighe3RU(long nModello, char cSezione);

// Walks the declarant's RU3 rows of section "7" (selector 1), "8" (2) or "E" (any other
// selector: the rows whose RU3ANNOECC is that year; 0 stands for nAnnoRiferimentoRU).
//   nModo 0: sStart + the chosen column (1 RU3CREDRES, 2 RU3CREDUTIL, other RU3IMPRICEVUTO) of
//            the rows whose RU3CODCRED passes sElencoCodici and whose QUNUQUA is not nModulo;
//   nModo 1: deletes every row of the section (and year); the result is empty;
//   nModo 2: True when the section (and year) has a row, else False.
// The code list and the module number count in mode 0 only.
// Opens a descriptor set of its own and closes it. Empty when the descriptor cannot be loaded
// or its archive cannot be opened.
Variante fnRigheSezione3RU(std::string_view sCodiceFiscale, Dichiarazione* oDichiarazione,
                           int nModo, int nModulo, double dStart, int nAnnoSelettore,
                           int nColonna, std::string_view sElencoCodici);

// A work record of the layout on archive n of the set (events off, the view when one is named),
// holding the key of the first record of a declarant's section: QQTR and QQCOFI of oChiave, the
// section, QUNUQUA 0. Not yet read: Requery positions it.
std::shared_ptr<Record> fnRecordSezioneRU(Pds& oPds, int nLayout, int nArchivio, Record& oChiave,
                                          std::string_view sSezione, std::string_view sVista = "");
// The record stands on a record of oChiave's declarant (QQTR, QQCOFI) in the section.
bool fnInSezioneRU(Record& oRecord, Record& oChiave, std::string_view sSezione);

// Empty list: every code. Otherwise "|"-separated with a marker first: "+" accepts exactly the
// listed codes, any other marker every code but the listed ones.
bool fnCodiceInListaRU(std::string_view sCodiceCredito, std::string_view sElencoCodici);

// 0 when the tax code's entry in the open tax-code table (oFileCotribu) has UNITCTANNOCOMP "S";
// 1 otherwise (table not open, code <= 0, no entry).
int fnVerificaTributoCotribu(int nCodiceTributo);

// Next module number for the caller's QQTR, QQCOFI, QRTRSEZ in the quadro's first layout, read
// through archive 1 and the quadro's view: the last QUNUQUA + 1, or 1.
int fnProssimoModuloRU(Record& oRecord, Pds& oPds, const DescrittoreQuadro& oQuadro);

// The declarant's first section-I element of the code (QQTR and QQCOFI of oRecord), passing over
// the element with oRecord's QUNUQUA when bSaltaModulo. True with the element's buffer (its
// main record) in sBuffer; False with sBuffer untouched.
bool fnCercaCodiceSezione1RU(Record& oRecord, std::string_view sCodiceCredito, Pds& oPds,
                             std::string& sBuffer, std::string_view sVista, bool bSaltaModulo);

// Keys of a new element's linked records (QQTR2.., QRTRSEZ2 "2"; QQTR3.., QRTRSEZ3 "6"; and
// QRCODIC2/3), then RU1F24P1..RU1F24P12 = "X".
void sbImpostaChiaviCollegateRU(Record& oRecord);

// Fills a new element from a catalogue row: code, description (CP1252), tax code, years of the
// use slots (RU1ANNO, or RU1ANNO1_n..RU1ANNO5_n for codes split into quotas). Nothing for a
// null row.
void sbInizializzaElementoRU(Record& oRecord, const cCodiceCredito* oCodice,
                             Dichiarazione* oDichiarazione);

// Mode 0: sets the linked keys from the element and reads the two linked records (archive 2)
// into the element's buffer at 2049 and 4097. Any other mode: writes the two linked areas of
// the buffer as records (archive 0). Both steps always run; the result tells whether both
// succeeded (a read that finds no linked record counts as a failure too), so that a caller
// can report a linked record that was not written instead of taking the save as done.
bool sbRecordCollegatiRU(Record& oRecord, Pds& oPds, int nModo);
// The same; on a failure nErrore takes the error number (Iserrno) of the first step that failed,
// 0 otherwise.
bool sbRecordCollegatiRU(Record& oRecord, Pds& oPds, int nModo, int& nErrore);

// The RU row quoted in the description of a code's F24 uses: "24" for "23", "34" for "76",
// "404" for "99", "6" for any other code.
std::string fnRigoRUCodice(std::string_view sCodiceCredito);

// Brings the F24-use provider in step with a saved element: aligns the code's rows 1..nRighe
// (code "H3": rows up to nRighe / 2 are removed instead).
void sbAllineaF24CodiceRU(std::string_view sCodiceCredito, int nRighe, Record& oRecord);

// Appends to sElenco ("|"-separated) the keys of the code's provider rows 1..nRighe that exist.
void fnChiaviF24CodiceRU(std::string& sElenco, std::string_view sCodiceCredito, int nRighe);
