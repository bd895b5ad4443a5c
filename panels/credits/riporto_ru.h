#pragma once
// The carry of received and transferred credits of quadro RU. The RU3 rows of section "7"
// (credits received from others) and "8" (credits ceded or transferred to others) must also
// appear where the credit itself is kept: in the declarant's section-I element of the same credit
// code, or, for the fixed codes of sections II ("23"), III ("76") and V ("99"), in the quadro
// record. The carry first clears every field it can fill, then walks the rows in key order and
// adds each row's RU3IMPRICEVUTO to the field that the code, the row's F24 tax code (or year),
// its section, its flags and the model kind select; after each change the credit's section is
// recomputed (fnDopoCaseRU). Run twice, it leaves the same amounts.
//
// Section-I elements are written one at a time as they change (scrittura_ru.h: element, linked
// records, F24 alignment, DisattivazioneSezI on the hidden section-I panel); the quadro record
// is changed in memory only, its owner saves it. A failed write is shown ("SCRITTURA: " and the
// error number) and ends the run with false: what was written stays.
//
// Rows and elements whose credit code the catalogue lacks, rows outside their code's year window
// and rows whose tax code or slot fits nothing are passed over; the carry never creates elements.
//
// Sections are passed as text: "7", "8", or "" for both. Model kinds as fnIndiceModello gives
// them: 0 740, 1 750, 2 760, 3 760 "B".
#include <string>
#include <string_view>

class Record;
class Pds;
class Dichiarazione;
class cCodiceCredito;

// The entry. oRecordQuadro: the RU section manager's quadro record (nothing happens without one,
// nor when its RUCALMAN is "S"). sCodice: one credit code, or "" for every code. sBuffer: empty to
// work on the stored section-I elements; with a code, an unsaved section-I element buffer (with
// its linked records) that is carried in place and handed back, the archive left untouched.
bool sbRiportaCreditiRicevutiRU(Record* oRecordQuadro, Dichiarazione* oDichiarazione, Pds& oPds,
                                std::string_view sCodice, std::string_view sSezione,
                                std::string& sBuffer);

// The clearing step: the section-I elements of the code (every element without a code) and the
// carried fields of sections II, III and V of the quadro record.
bool sbAzzeraRiportiRU(Record& oRecordQuadro, Pds& oPds, Dichiarazione* oDichiarazione,
                       std::string_view sCodice, std::string_view sSezione, std::string& sBuffer);

// Clears the stored section-I elements of the code (the first one only) or, without a code,
// every element, writing each; with a code and a buffer, only the buffer. oCodice: the code's
// catalogue row, or null to take each element's own.
bool sbAzzeraRiportiSezione1RU(Record& oRecordQuadro, Pds& oPds, const cCodiceCredito* oCodice,
                               Dichiarazione* oDichiarazione, std::string_view sCodice,
                               std::string_view sSezione, std::string& sBuffer);

// Clears the carried fields of one element for the section(s) and recomputes it. Received
// fields of codes in the received exclusion list and RU1CRCEDUTO1 of codes in the first-ceded-
// column keep list are left as they are.
void sbAzzeraRiportiElementoRU(Record& oElemento, std::string_view sSezione,
                               const cCodiceCredito& oCodice, Dichiarazione* oDichiarazione);

// Adds one RU3 row (oRiga, layout 2) to one element: false, nothing touched, when the codes
// differ; true otherwise, also when the row fitted no field (the element is recomputed anyway).
bool fnRiportaRigoSezione1RU(Record& oElemento, Record& oRiga, const cCodiceCredito& oCodice,
                             Dichiarazione* oDichiarazione);

// Adds a section-8 row to the ceded or transferred column of a credit without slots.
void sbRiportaCedutoTrasferitoRU(Record& oElemento, Record& oRiga, const cCodiceCredito& oCodice,
                                 Dichiarazione* oDichiarazione);

// In kinds 2 and 3, whether the tax period does not end in the reference year (the year of
// D6DATM2 of the return's general record differs from nAnnoRiferimentoRU): each code's window of
// years then widens by its nAnnoNonCoincidente. Without a general record, a D6DATM2 field or a
// date, the period counts as the calendar year: False. Always False for the other kinds.
bool fnPeriodoNonCoincidenteRU(Dichiarazione* oDichiarazione, int nModello);

// The code lists of the carry. Received exclusion list: section-7 rows of these codes are not
// carried and the received fields of their elements are not cleared (29 codes; in kind 3 also
// "R9" and "S1"). First-ceded-column keep list: RU1CRCEDUTO1 of their elements is not cleared
// (29 codes; in kind 2 also "N2").
bool fnEsclusoRicevutiRU(std::string_view sCodice, int nModello);
bool fnConservaCeduto1RU(std::string_view sCodice, int nModello);
