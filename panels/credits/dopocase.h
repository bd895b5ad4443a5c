#pragma once
// The after-change dispatcher of quadro RU and its section field handlers. Every change of an
// RU field ends in fnDopoCaseRU: the handler of the credit code's section checks the new value,
// refuses it (-1) or reacts to it (F24 copies, clearings), and then the section's computation
// runs, whatever the handler answered. Called without a credit code it recomputes the whole
// quadro from the fixed catalogue rows.
//
// Results are those of an after-change event: 0 accepts the new value, -1 refuses it.
#include <string_view>

class Record;
class Pds;
class Dichiarazione;
class cCodiceCredito;

inline constexpr short DopoCaseAccettato = 0;
inline constexpr short DopoCaseRifiutato = -1;

// oRecord: the RU record whose field changed. oPds: the RU descriptor set the caller has open
// (only the section IV handler uses it; may be null when nothing changed). nCaso: the control's
// case number (0 to recompute). sCampo: the field's macro name ("" to recompute). oCodice: the
// current credit code (oCodiceCorrenteRU), or null to recompute the quadro: then oElemento, when
// given together with a current code, is the section-I element recomputed first, and sections
// II, III (model kind 2 only), IV, V and VI-C follow with the rows "23", "76", "IV", "99"; a
// section whose row the catalogue lacks is passed over.
short fnDopoCaseRU(Record& oRecord, Pds* oPds, short nCaso, std::string_view sCampo,
                   const cCodiceCredito* oCodice, Dichiarazione* oDichiarazione,
                   Record* oElemento = nullptr);

// The section I handler; public because the panels of received, transferred and excess credits
// call it for their tax-code field RU3CODTRIBUTO with no credit code (case 101).
short fnDopoCaseSezione1RU(Record& oRecord, short nCaso, std::string_view sCampo,
                           const cCodiceCredito* oCodice, Dichiarazione* oDichiarazione);
short fnDopoCaseSezione2RU(Record& oRecord, short nCaso, std::string_view sCampo,
                           const cCodiceCredito* oCodice);
short fnDopoCaseSezione3RU(Record& oRecord, short nCaso, std::string_view sCampo,
                           const cCodiceCredito* oCodice);
// Cases 415, 416, 417, 419, 422: recomputes and writes back the declarant's section-I element of
// the credit the investment field feeds ("L3", "2L", "3L"). A failed write is shown
// ("SCRITTURA: " and the error number) and the linked records are then not written.
short fnDopoCaseSezione4RU(Record& oRecord, short nCaso, std::string_view sCampo,
                           const cCodiceCredito* oCodice, Pds* oPds,
                           Dichiarazione* oDichiarazione);
short fnDopoCaseSezione5RU(Record& oRecord, short nCaso, std::string_view sCampo,
                           const cCodiceCredito* oCodice);
short fnDopoCaseSezione6RU(Record& oRecord, short nCaso, std::string_view sCampo);

// Copies the code's F24 uses from the F24-use provider (oUtilizziF24) into the record: for each
// use slot whose flag "RU<s>F24P<i>" holds "X" (only the slot of the flag sCampo names, or every
// slot when sCampo is empty), row 2i - 1 into "RU<s>UTIOLDP<i>" and row 2i into
// "RU<s>UTINEWP<i>" (slot 12 for "3L", "2L", "L3"), as the code's flags admit. The last two
// columns of "99" are never copied. A row the provider lacks leaves the field as it is.
void sbRiportaUtilizziF24RU(Record& oRecord, std::string_view sCampo, const cCodiceCredito& oCodice);
