#pragma once
// The whole-quadro checks of sections IV-A, IV-C and VI-C of quadro RU and the test that row
// RU512 is required. They read the RU main record they are given (and, for VI-C, the excess rows
// of earlier years through the callbacks) and only add messages to the log (messaggi_ru.h): the
// checks are advice, they never refuse a save.
//
// Amounts compare by their numeric values, an empty amount reads 0; "empty" is the record layer's
// emptiness test.
#include <functional>
#include <string>
#include <string_view>

#include "base/release.h"

class Pds;
class Record;
class cRaccoltaMessaggiRU;
struct cTotaliRU150;

// Section IV-A (rows RU100-RU141): the L1 gate (A1-A19), the F7 gate (B1-B4), rows RU130 and
// RU140 against the L3, 2L and 3L parts (C, D, E), row RU141 (F1-F3). fnCambiato tells whether a
// field's text differs from the buffer of the record as last shown (D4).
void sbControlliSezione4ARU(cRaccoltaMessaggiRU& oLog, Record& oRecord, const cTotaliRU150& oTotali,
                            const std::function<bool(const std::string&)>& fnCambiato);

// Section IV-C (rows RU152-RU160): G1-G10.
void sbControlliSezione4CRU(cRaccoltaMessaggiRU& oLog, Record& oRecord, const cTotaliRU150& oTotali);

// What the section VI-C checks need besides the record.
struct cContestoLimiteRU {
    int nAnno = 0;            // Y, the tax year
    short nModello = 0;       // 0 "740", 1 "750", 2 "760", 3 "760B"
    int nAnnoFinePeriodo = 0; // the year of D6DATM2 of the return's general record (0: none)
    std::string sTipoCons;    // D6TIPOCONS
    bool bRigoRU512Obbligatorio = false;
    // "2.250.000": 2250000 with the user's grouping.
    std::string sLimiteAlto = "2.250.000";
    // Whether an excess row of the year exists, and the excess total of the year.
    std::function<bool(int)> fnEsisteEccedenza;
    std::function<double(int)> fnTotaleEccedenza;
};

// Section VI-C (rows RU512-RU522): K1-K25.
void sbControlliSezione6CRU(cRaccoltaMessaggiRU& oLog, Record& oRecord, const cContestoLimiteRU& oContesto);

// The first excess year that K2 examines (excess rows are kept from 2008 on) and the last, two
// years before the tax year of the release; the return's own year does not move them.
inline constexpr int PrimoAnnoEccedenzaRU = 2008;
inline constexpr int UltimoAnnoEccedenzaRU = rilascio::AnnoImposta - 2;

// True when one of the section V amounts RU5RESPREC, RU5TUIR, RU5CREDSPETT, RU5RIVER of the
// record is filled, or the declarant (QQTR, QQCOFI of the record) has a section-I element whose
// code is among the 45 codes that fall under the annual limit. Reads through a record of its
// own (layout 0 of the set, the lookup archive); the record given is left untouched.
bool fnRigoRU512ObbligatorioRU(Record& oRecord, Pds& oPds);
// Whether a credit code is one of the 45.
bool fnCodiceLimiteRU512(std::string_view sCodice);
