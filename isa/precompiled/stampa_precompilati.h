#pragma once
// The PDF prints of the precompiled data: the list of the acquired declarants and one
// declarant's precompiled sheets. Both go to the user's private temporary folder and are handed
// to the user's PDF viewer once written (isa/visualizzatore.h: when it cannot show them, the
// user is told the file's path).
#include <array>
#include <string>
#include <vector>

class QWidget;

namespace isa {

// Every record of the store, 35 rows a page; "Nessun precompilato risulta ancora acquisito."
// when there is none. The path written, empty when nothing was.
std::string StampaListaAcquisiti(QWidget* owner);

struct StampaPrecompilato {
    std::string codiceFiscale;  // T: the file name and the title
    std::string nome;           // N in the title
    std::string sorgente;       // the data file's path
    struct Scheda {
        std::string posizione;  // the text after "Posizione relativa alla scheda: "
        std::vector<std::array<std::string, 3>> righe;  // code, description, value
    };
    std::vector<Scheda> schede;
    // The bulk window's print: every sheet of the declarant, later ones from a new page at 200,
    // page numbers running on across them.
    bool massiva = false;
};
// "PRECOMPILATO_" + T + ".PDF" (or the next free "(n)"); the path written, empty when nothing
// was (a tax code that is not 11 or 16 letters and digits is refused before any path is built).
std::string Stampa(const StampaPrecompilato& dati);

}  // namespace isa
