#pragma once
// ISA subject check of the business quadri: whether the declarant of the open return is a subject
// of the synthetic reliability indices, from the acceptance fields of the quadri that carry them
// and from the activity codes of the business-income quadri.
#include <string>
#include <string_view>

#include "libreria.h"

class Dichiarazione;

namespace PANNELLI_NS {

// The studies activity table of the suite: the year (2-byte integer, characters 1-2), the ISA code
// (3-7) and the activity code (8-13); its index 1 orders year and activity code.
inline constexpr const char* ArchivioAttivitaStudi = "\\usr\\base\\stuatt07";

// 1 when the subject is found to be an ISA subject, else 0. A non-empty filter restricts its phase
// to the quadri whose key contains it. An error of the return object (an unknown quadro key)
// reaches the caller.
short fnVerificaQuadriIsa(Dichiarazione* oDichiarazione, bool bAccettazione, std::string_view sFiltroAccettazione,
                          bool bAttivita, std::string_view sFiltroAttivita);

// True when the studies activity table holds a record for that year and code; every failure
// (a missing table included) gives False.
bool fnEsisteAttivitaStudi(short nAnno, std::string_view sCodice);

}  // namespace PANNELLI_NS
