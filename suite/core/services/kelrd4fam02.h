#pragma once
// Stand-in of the suite's family library KelRd4Fam02W32, as the adaptation of quadro FA calls it:
// the context set-up and the under-three and over-21 rules applied to one row of the dependants
// record. The library's own rules are the suite's; the stand-in keeps the one the adaptation's
// result shows and records every call.
//
// The dependants record: row j (row number j + 1, 1-30) holds the tax code at 155 + 16 j and the
// month counts at 1325 + 2 j, 1385 + 2 j and 1712 + 2 j (the last: months under three years).
#include <string>
#include <vector>

namespace suite {

struct ChiamataFamiglia {
    std::string funzione;  // "WsbSettaAmbienteQOVFam02", "sbControlliMinore3W32_QOV", ...
    int riga = 0;          // the row number passed (0 for the set-up)
    int anno = 0;          // the year argument as passed
};
// Every call since the last AzzeraFamiglia.
const std::vector<ChiamataFamiglia>& ChiamateFamiglia();
void AzzeraFamiglia();

}  // namespace suite

void WsbSettaAmbienteQOVFam02();
// The under-three rule for row `riga` (1-30) of the dependants record: the months of the year
// (the negative `anno` is the previous year, the rule looks at the year after it) in which the
// dependant, born as the tax code says, is under three, from January to the month of the third
// birthday; 0 when the dependant is three all year, 12 when under three all year. The count at
// 1712 + 2 j is left as it is when the tax code does not tell the date of birth.
void sbControlliMinore3W32_QOV(char* record, int riga, int anno);
// The over-21 rule for row `riga`: recorded; the row is left as it is (the rule's effect on the
// row belongs to the suite's library and nothing of this system reads it).
void sbControlliMaggiore21W32_RPF(char* record, int riga, int anno);
