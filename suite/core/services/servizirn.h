#pragma once
#include <string>
#include <vector>

// Declared functions of the suite's libraries that the total-income library calls for quadri RN
// and CR: the month of the instalment delegation (KelSrvRed02W32), the conversion of an F24 tax
// code into the key of "/usr/base/cotribu", and the ZFU amount of one quadro RS record
// (KelRd4Mul02W32). What the suite computes inside them is not part of this system; each answers
// from the rule written beside it, or from StatoServiziRN where a test sets another answer.
// AzzeraStatoServiziRN puts the defaults back. Callers are on the UI thread; nothing is locked.
namespace suite {

struct StatoServiziRN {
    // WFnNewMeseDaRateizzazione: the month it answers; 0 = the month of the start date handed in.
    int meseDelega = 0;
    // Every call: (year, month, day) of the start date as the caller split it.
    struct ChiamataMese {
        int anno, mese, giorno;
    };
    std::vector<ChiamataMese> chiamateMese;

    // sbCalcola_FillerZFU_W32: the amount (decimal text, "" = zero) it leaves at byte 4106 of the
    // buffer, and a copy of the first 4106 bytes of every buffer it was handed.
    std::string importoFillerZFU;
    std::vector<std::string> buffersFillerZFU;
};

StatoServiziRN& StatoServiziRNCorrente();
void AzzeraStatoServiziRN();

}  // namespace suite

// KelSrvRed02W32: the month of the F24 delegation of an instalment plan that starts on `data`
// (a 4-byte date), the caller passing its year and its month and day (getanno, getmmgg 0 and 1).
// Answers StatoServiziRN::meseDelega when set, else the month of the date (0 for an empty date).
int WFnNewMeseDaRateizzazione(int anno, int mese, int giorno, int riservato, const char* data);

// The suite's conversion of a 4-character F24 tax code (no NUL needed) into the 2-byte integer
// of the "/usr/base/cotribu" key: the code's numeric value (at most 9999, so it always fits the
// key). A code that is not four digits, blanks and letters included, has no key: -1.
int CotribuString2IntW32(const char* codice);

// KelRd4Mul02W32: the ZFU amount of the quadro RS record laid at the start of `buffer` (the
// record in 0-2047, the 'T' record in 2048-4095, an amount at 4099). The buffer must hold 4113
// bytes: the answer is the 7-byte amount it writes at 4106 (StatoServiziRN::importoFillerZFU).
void sbCalcola_FillerZFU_W32(char* buffer, int modo);
