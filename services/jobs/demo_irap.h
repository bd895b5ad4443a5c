#pragma once
// The demo IRAP credits of the instalment archive: two declarants of the demo root with their
// section-1 credit and section-6 compensation, one of them with a difference that the IRAP credit
// surplus report lists (NERI: 1.000 carried, 1.500 used) and one without (VERDI: 800 and 800).
#include <filesystem>
#include <string>

namespace lavori {

// Adds the two credits to the records already in the archive (or new ones); False with the
// reason on failure.
bool PosaCreditiIrapDemo(std::string* errore);

}  // namespace lavori
