#pragma once
#include <cstdint>
#include <string_view>

namespace isam {

// ForseHaRecord (isam.h), and when it answers false for an archive whose every index leads with
// those bytes (IndiciGuidati), `vista` is the number of the view the group then holds of it
// (VistaLetture); 0 otherwise. One call for what an opening asks of each archive of a declarant.
bool ForseHaRecord(int h, std::string_view inizio, uint64_t& vista);

}  // namespace isam
