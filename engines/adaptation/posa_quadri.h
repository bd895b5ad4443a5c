#pragma once
// Last year's quadri of the demo declarants, laid with last year's tree (PosaAnnoPrecedenteDemo)
// so that the adaptation has something to carry in each: the frontispiece's period, flags and
// record "G", the dependants of FA, the FC record and the CR instalments of "qfc", the RC records of the
// first four declarants.
#include <filesystem>
#include <string>

namespace adeg {

// Writes the records into last year's archives of the root set up by the caller (a record that
// exists is written again; the frontispiece records of last year are completed in place). The
// number of records written; -1 with `errore` set.
int PosaQuadriAnnoPrecedenteDemo(std::string* errore);

}  // namespace adeg
