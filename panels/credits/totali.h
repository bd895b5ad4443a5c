#pragma once
// Section VI totals of quadro RU over all the declarant's section-I credits: seven totals in
// RU6TOOLTIP1..7 (F24 uses after the year, previous residual, accrued credit, transparency and
// consolidation transfers, uses against the IRPEF or IRES balance and advances, against
// substitute taxes), the still open excess of the years from 2008 to the reference year - 2
// (RU6TOTECC2008) and, under automatic calculation, RU6FINIIRPEF, RU6FINIIMPSO and the
// section VI-C check.
#include <string_view>

class Record;
class Dichiarazione;
class Pds;

// oRecord: the quadro's main record (QQTR and QQCOFI name the declarant; it receives every
// result). oPds: the RU descriptor set of the section manager; layout 0 is the section-I
// element and archive 0 the RU archive. The section-I elements are read as stored. Raises
// Errore when the RU archive cannot be opened (nothing written then).
void sbCalcolaSezione6RU(Record& oRecord, Dichiarazione* oDichiarazione, Pds& oPds);

namespace ru {
// The code lists of the totals: 'A' F24 use, 'B' accrued, 'C' previous residual,
// 'D' consolidation, 'E' direct use.
bool CodiceInElencoSezione6(char cElenco, std::string_view sCodice);
}  // namespace ru
