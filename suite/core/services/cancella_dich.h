#pragma once
// WfnCancellaDich740 (tax code) of the suite's archive-copy library: deletes the declarant's
// data from the current-year 740 archives, as the adaptation library calls it before it adapts
// one declarant again and after a simulation create that failed.
//
// The archives are those of the 740 folder as the simulation level finds it ("/usr/diz4", or
// the active simulation's): every archive there whose primary key begins with the record kind
// (1 byte at 0) and the tax code (16 bytes at 1), that is every archive of declarants' records.
// In each, every record whose bytes 1-16 hold the tax code is deleted, whatever its kind, in one
// batch per archive. The anagraphic register "/usr/diz4/anag4" is left alone: the declarant
// stays in the register with an empty return, and is found again by the frontispiece step.
// Tables (keys of another shape) are never touched. Inside a simulation the register record
// goes too: there it was written by the simulation's create and belongs to the simulation, which
// no longer exists for the declarant once its data are gone.
//
// The tax code is compared blank-padded to 16 characters; a blank code is refused.
// 0 when done; -1 for a blank code, no data root, or an archive that could not be emptied of
// the declarant's records (its batch is dropped, so that archive is left as it was).
int WfnCancellaDich740(const char* codiceFiscale);

#include <string>
#include <vector>

struct DefinizioneArchivio;
namespace suite {
// The rule above: an archive whose primary key begins with the kind (1 byte at 0) and the tax
// code (16 bytes at 1) holds declarants' records.
bool ArchivioDiDichiaranti(const DefinizioneArchivio& d);

// The records of the open archive `h`, one of declarants' records (the rule above), whose bytes
// 1-16 hold the tax code (16 characters, blank-padded), into `v` in key order: read on its primary
// index (selected afterwards) with a few positionings per record kind, not a walk over every
// record. False when a read failed; `v` then holds what was found before it.
bool RecordsDelDichiarante(int h, const std::string& codice, std::vector<std::string>& v);

// The archives of the 740 folder of simulation `livello` (0: the return's own folder), whatever
// level is active: their names in lower case, without folder and extension, in order. Empty
// when the folder is missing.
std::vector<std::string> ArchiviCartella740(int livello);
// The logical name that reaches archive `archivio` of that folder whatever level is active
// ("/usr/diz4/qp|S_0" is the return's own, "/usr/diz4/qp|S_1" simulation 1's).
std::string NomeArchivio740(const std::string& archivio, int livello);
}  // namespace suite
