#pragma once
// The carry-over of a new quadro RU from the declarant's quadro RU of the previous year. Run by
// the section manager when the current archive has no main record for the declarant and the
// panel is editable; the user is told nothing.
//
//   - section I: every previous element whose code the current catalogue holds with
//     nfPrecedenteDich 1 and that has a residual (or, for an instalment credit, an outstanding
//     quota) in some slot becomes (or fills) the current element of that code: the residuals go
//     into the RESPREC fields, the quotas move one year forward; the element is recomputed and
//     written at once, with its linked records (F24 uses aligned and the linked quadri
//     deactivated unless "Abilita riporto da telematico" is ticked);
//   - the main record: RU2RESPREC1, RU3RESPREC1/2 and RU5RESPRECPn from the previous residuals,
//     in memory only (the user's save writes them), then the quadro recomputed;
//   - excess rows: every previous row becomes a current row with the year rule of the amounts.
//     A row that the current archive already holds with the same year, code and amount is not
//     added again, so that opening the quadro again before saving it does not double the rows.
//
// Archives: the previous year's are read through the year adaptation of their names; the
// "/usr/red4yy" and "/usr/diz4yy" names of the individual return reach one file (the resolver's
// previous-year folder). yy are the two digits of the previous return year (release constants).
#include <string>

class Dichiarazione;
class Pds;
class Record;

// The previous year's archives of a model kind (0 740, 1 750, 2 and 3 760); "" otherwise.
std::string fnArchivioPrecedenteFissoRU(short nModello);
std::string fnArchivioPrecedenteAnnoRU(short nModello);

// oQuadro: the section manager's main record; oPds: its descriptor set, on the current archive.
// True when the previous-year archive and the current archive were both open (the carry ran).
bool fnRiportoAnnoPrecedenteRU(Record& oQuadro, Pds& oPds, Dichiarazione* oDichiarazione, short nModello);
