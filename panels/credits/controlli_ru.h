#pragma once
// Checks of quadro RU that look beyond the row being edited: credits that the F24 payment forms
// use but section I lacks, capital-goods credits that the accounting modules hold for the year,
// the family-business flag of transferred credits against quadro RS, and the rules of rows RU150
// and RU151 against the credits of codes F7, L1, L3, 2L, 3L (TotaliRU150, totali_ru150.h) and the
// section IV totals. They only add messages to the log they are given (messaggi_ru.h) and read
// the RU main record oRecordQuadroRU (QQTR, QQCOFI and the fields each check names); without it
// a check that needs it adds nothing.
//
// The quadro descriptors give the views the walks use (their Vista) and, for the RU150 rules,
// the model (the first three characters of the key).
#include <string>

class Pds;
class Dichiarazione;
class DescrittoreQuadro;
class cRaccoltaMessaggiRU;

// The accounting credits archive of a company: "/usr/cont/" + the company code in five digits +
// "/cntcre"; "" for a code outside 0..99999.
std::string fnArchivioCreditiContabiliRU(long nCodiceAzienda);

// Runs the capital-goods check first; then, for each section-I catalogue code with F24 tax codes
// whose F24 uses the provider holds and which has no section-I element, one entry per used slot
// in one level-3 message.
void sbAvvisoCodiciF24MancantiRU(cRaccoltaMessaggiRU& oLog, Pds& oPds, Dichiarazione* oDichiarazione,
                                 const DescrittoreQuadro& oQuadroSezione1);

// Unless RU2RIPCONT is filled: when section I holds a capital-goods credit (H4, 2H, 3H, L3, 2L,
// 3L) and the company's accounting credits archive holds a type "A" (else "B") record of the
// reference year or the next, one level-1 message. A missing archive or company code says
// nothing; an opened archive is always closed.
void sbAvvisoBeniStrumentaliContabiliRU(cRaccoltaMessaggiRU& oLog, Pds& oPds,
                                        Dichiarazione* oDichiarazione,
                                        const DescrittoreQuadro& oQuadroSezione1);

// Individual return only, while quadro "740_CIFP" is not compiled (a return without that quadro
// counts as not compiled): a section-8 row with RU3FLIMPCON "X" gives one level-1 message.
void sbControlloImpresaFamiliareRU(cRaccoltaMessaggiRU& oLog, Pds& oPds,
                                   const DescrittoreQuadro& oQuadroSezione8,
                                   Dichiarazione* oDichiarazione);

// The rules of rows RU150 (not for the 740) and RU151 (every model) over the section "9" rows.
void sbControlliRU150(cRaccoltaMessaggiRU& oLog, Pds& oPds, const DescrittoreQuadro& oQuadroSezione9);
