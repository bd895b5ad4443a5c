/*
 * Looks for a second-advance payment among the declarant's F24 delegations. The public function
 * trims the tax code and searches two years in turn, stopping at the first hit; each search reads
 * the list and accepts a delegation only if it both qualifies and carries one of the codes. Every
 * failure to read the list counts as "not found".
 */
#include "moduvr.h"

#include <memory>
#include <string>
#include <string_view>

#include "base/release.h"
#include "ret/dichiarazione.h"
#include "services/listadeleghe.h"

namespace kelrd4rat02lib {
namespace {

// The second or single advance of IRPEF, cedolare secca, 4724, 1855, IVIE, IVAFE, tassa etica,
// the advantage regime and the flat-rate regime, in the order they are tested.
constexpr const char* kCodiciIIAcconto[] = {"4034", "1841", "4724", "1855", "4045", "4048", "4004", "1794", "1791"};
constexpr int kRigheDelega = 6;
// Delegations of the year after count up to this month.
constexpr int kUltimoMeseAnnoSeguente = 5;

std::string Rifila(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// One sign is enough. The sent flag must be exactly one character: the size test guards front() on
// an empty value and rejects longer text.
bool Qualifica(const ListaDeleghe::RecordDelega& r) {
    if (r.Field("DURIEDELBLOC").Value == "X") return true;
    if (r.Field("DURIEPDE").Value == "2") return true;
    const std::string inviata = r.Field("DURIEINVIATA").Value;
    if (inviata.size() == 1 && std::string_view("ECAX").find(inviata.front()) != std::string_view::npos) return true;
    return r.Field("DURIESTAMSN").Value == "S";
}

bool HaCodiceIIAcconto(const ListaDeleghe::RecordDelega& r) {
    for (int riga = 1; riga <= kRigheDelega; ++riga) {
        // The six lines are separate numbered fields, DURIERCOD1 to DURIERCOD6.
        const std::string codice = r.Field("DURIERCOD" + std::to_string(riga)).Value;
        for (const char* c : kCodiciIIAcconto)
            if (codice == c) return true;
    }
    return false;
}

bool CercaNellaLista(ListaDeleghe& lista, int anno, int numero, const std::string& cf, int meseMassimo) {
    auto voci = lista.SelezionaDeleghe(anno, numero, "A", cf);
    if (!voci) return false;
    for (const auto& v : *voci) {
        // A limit of 0 means no limit. With 5, a delegation of May counts and one of June is
        // skipped.
        if (meseMassimo > 0 && v.Mese > meseMassimo) continue;
        if (Qualifica(v.Record) && HaCodiceIIAcconto(v.Record)) return true;
    }
    return false;
}

}  // namespace

bool fnEsisteIIAccontoInF24(Dichiarazione* oDichiarazione) {
    auto lista = CreaListaDeleghe();
    if (!lista || !oDichiarazione) return false;
    const std::string cf = Rifila(oDichiarazione->Dichiarante().CodiceFiscale());
    if (CercaNellaLista(*lista, rilascio::AnnoDichiarazione, 11, cf, 0)) return true;
    return CercaNellaLista(*lista, rilascio::AnnoDichiarazione + 1, 0, cf, kUltimoMeseAnnoSeguente);
}

}  // namespace kelrd4rat02lib
