#pragma once
// The name of a subject from the suite's shared register "\usr\base\unica", written into a list
// line by the line fillers of the libraries' lookup lists.
#include <string>

#include "libreria.h"

namespace PANNELLI_NS {

// Positions 2049-2088 (1-based) of the line receive the name (register positions 20-59) of the
// subject whose tax code stands at positions 2-17 of the line: 40 blanks when the register lacks
// the code or cannot be opened. Nothing else of the line changes; a shorter line is lengthened.
void sbNomeDaUnica(std::string& linea);

}  // namespace PANNELLI_NS
