#pragma once
// What a data root needs for the year adaptation, laid by tools/lay_data_root.
#include <filesystem>
#include <string>

namespace adeg {

// The setup archives of the new year in "diz4/arc23", as an installation leaves them: for every
// 740 archive the descriptors of the root ("<root>/descrittori") declare, the archive of
// declarants' records empty, a table with the content it has in "diz4" (empty when "diz4" has
// none), and the deletion list "740.del". Archives already in "arc23" are left as they are.
// The number of archives laid; -1 with `errore` set.
int PosaArchiviSetup(const std::filesystem::path& radice, std::string* errore);

// Last year's tree for the demo declarants: "/usr/red422/anag4" (the last demo declarant with
// status "6", not carried), "/usr/red422/annot" (free notes, and notes of quadri RA, RB and RW
// that their own steps carry), the base anagraphic register "/usr/base/anagra" and the
// declarant register "/usr/red/reddit" (procedure "4" for every declarant, and one record of
// another procedure), and the marker "rd4ok22" of last year's adaptation. A record that exists
// is written again. The number of records written;
// -1 with `errore` set.
int PosaAnnoPrecedenteDemo(const std::filesystem::path& radice, std::string* errore);

// Last year's IVS, VE, land and buildings records of the first demo declarants and the demo rows
// of the coefficient and IMU-rate tables (rows only into empty tables); `scritti` grows by the
// records written. False with `errore` set.
bool PosaAnnoPrecedenteIvsImmobili(const std::filesystem::path& radice, int& scritti, std::string* errore);

}  // namespace adeg
