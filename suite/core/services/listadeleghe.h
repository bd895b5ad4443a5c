#pragma once
// The suite's delegation-list library (`ListaDeleghe`): the F24 delegations of a declarant for a
// year, each with its month and its record of fields read by name (state flags such as
// "DURIEDELBLOC", "DURIEPDE", "DURIEINVIATA", "DURIESTAMSN", the tax codes of its lines
// "DURIERCOD1".."DURIERCOD6"). The library is outside this system: its delegations are settable
// state, and whether it is installed at all.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace suite {

struct DelegaF24 {
    int anno = 0;
    int Mese = 0;
    std::string codiceFiscale;
    std::map<std::string, std::string> campi;  // field name -> value
};

struct StatoListaDeleghe {
    bool installata = true;           // false: the library cannot be created
    std::vector<DelegaF24> deleghe;   // every delegation the library knows
    // Every SelezionaDeleghe call: year, number, letter, tax code.
    std::vector<std::tuple<int, int, std::string, std::string>> chiamate;
};
StatoListaDeleghe& StatoListaDelegheCorrente();
void AzzeraListaDeleghe();

}  // namespace suite

class ListaDeleghe {
public:
    // A field of a delegation's record; a name the record lacks reads as the empty value.
    struct CampoDelega {
        std::string Value;
    };
    class RecordDelega {
    public:
        explicit RecordDelega(const std::map<std::string, std::string>* campi) : campi_(campi) {}
        CampoDelega Field(std::string_view nome) const;

    private:
        const std::map<std::string, std::string>* campi_;
    };
    struct VoceDelega {
        int Mese = 0;
        RecordDelega Record;
    };

    // The declarant's delegations of the year, in the order the library keeps them; nullptr
    // (Nothing) when it has none. The number and the letter select inside the library and are
    // recorded, not read.
    std::shared_ptr<std::vector<VoceDelega>> SelezionaDeleghe(int anno, int numero, const std::string& lettera,
                                                              const std::string& codiceFiscale);
};

// CreateObject("keldellistlib.ListaDeleghe"): nullptr when the library is not installed.
std::unique_ptr<ListaDeleghe> CreaListaDeleghe();
