#pragma once
// Stand-in of the suite's library KelRd4man05W32: RiportiQuadroRIPExtW32 (record, 0) fills the
// carry-over record RIP of the declarant (the record "A", tax code, subtype "B", module 1 that the
// adaptation builds) and answers non-zero when there is something to write.
//
// What the suite carries is its own; the stand-in carries the 40 amounts at 1189 + 7 k (k 0-39)
// of last year's carry-over record ("/usr/red422/qs", the same key) and answers 1 when any of
// them is not zero, 0 otherwise (also when last year's record or archive is missing). Every call
// is recorded with the record's tax code.
#include <string>
#include <vector>

namespace suite {

const std::vector<std::string>& ChiamateRiporti();
void AzzeraRiporti();

}  // namespace suite

int RiportiQuadroRIPExtW32(char* record, int modo);
