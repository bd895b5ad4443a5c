#pragma once
// The parts of step 19 after the RS records: the ZFU records with the shared zone records, the
// sections D and E, the ACE records with their participated subjects. Each gives 0, or 1 when it
// failed (a template that cannot be loaded, a write); a failure does not stop the others but fails
// the step.
namespace adeg::rs {

inline constexpr const char* Archivio = "qs";

// `origine` and `destinazione`: last year's (or the simulation's) "qs" and the current one. The
// ZFU records and the sections are carried for the ADEDICH declarant only.
int fnAdeguaQuadroZFU(int origine, int destinazione);
int fnAdeguaSezioneRS(int origine, int destinazione, char sezione);
int fnAdeguaQuadroACE();

// Deletes the declarant's records "A" of the subtype from module 1 on (all of them when
// `posizione` is -1, else those holding `valore` at `posizione`) and, with `totali`, its record
// "T" of the subtype and module 1.
void sbCancellaRecordRS(int h, const char* codiceFiscale, char sottotipo, int posizione, char valore, bool totali);

}  // namespace adeg::rs
