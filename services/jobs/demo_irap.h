#pragma once
// Demo data of the service jobs.
// The demo IRAP credits of the instalment archive: two declarants of the demo root with their
// section-1 credit and section-6 compensation, one of them with a difference that the IRAP credit
// surplus report lists (NERI: 1.000 carried, 1.500 used) and one without (VERDI: 800 and 800).
#include <filesystem>
#include <string>

namespace lavori {

// Adds the two credits to the records already in the archive (or new ones); False with the
// reason on failure.
bool PosaCreditiIrapDemo(std::string* errore);

// The demo property-tax payment rows of ROSSI (RSSMRA80A01H501U): the advance for ROMA (H501) on
// the postal form ("B"), the balance for ROMA on F24 ("F"), the advance for MILANO (F205) on the
// postal form, and an exempt rural row that is never listed. Rows already there are kept.
bool PosaVersamentiIciDemo(std::string* errore);

}  // namespace lavori
