#pragma once
// The return's side of the substitute or extinct subject (the heir of a deceased declarant, the
// successor of a wound-up company) on whose behalf a declarant's data are entered.
//
// Dichiarazione::RichiestaSoggetto answers True when the open declarant has subjects recorded for
// its year in the archive of substitute subjects: records of kind "A" whose declarant's tax code
// and year (bytes 1-16 and the integer at 17) are the declarant's. No declarant open, a missing
// archive or none of its subjects: False. The archive is only read.
//
// The shell's dialog then hands the chosen subject's tax code (empty for the declarant itself) to
// Dichiarazione::CodiceSoggetto.
inline constexpr const char* kArchivioSostituti = "/usr/red7/sostitut";
