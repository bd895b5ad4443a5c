#pragma once
#include <filesystem>
#include <string>
#include <vector>

// What the ISA library needs in a data root: the empty sheet archive of the year's data folder
// and the rows of the shared tables it reads (ISA activities with their approval years, activity
// descriptions, municipalities, the base office record), added where the tables do not hold
// them (an office's own rows are never replaced); with `demo` also a demo declarant of the
// individual return with its master record, its return frontispiece and an annual VAT return.
//
// `cartellaIsa` is the folder of the library's sheet descriptors (data/isa, laid into the
// program's WSTU/<year>/). False with `errore` set when something could not be written.
namespace isa {

struct DichiaranteIsaDemo {
    std::string codiceFiscale;
    int codice;
    std::string cognome;
    std::string nome;
    std::string email;
    std::string codiceFiscaleCaf;  // the CAF on the return's frontispiece
};
const std::vector<DichiaranteIsaDemo>& DichiarantiIsaDemo();

// The activities the demo table knows for the tax year: activity code, ISA code, approval year.
struct AttivitaIsaDemo {
    const char* attivita;
    const char* codiceIsa;
    int annoApprovazione;
    const char* descrizione;
};
const std::vector<AttivitaIsaDemo>& AttivitaIsa();

bool PosaDatiIsa(const std::filesystem::path& radice, const std::filesystem::path& cartellaIsa, bool demo,
                 std::string* errore = nullptr);

}  // namespace isa
