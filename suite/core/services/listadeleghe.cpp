/*
 * Answers delegation queries from one process-wide state that is filled beforehand.
 * CreaListaDeleghe gives an object only while that state says the library is installed; its
 * SelezionaDeleghe logs the query, then filters the state's delegations by year and tax code.
 */
#include "services/listadeleghe.h"

namespace suite {

StatoListaDeleghe& StatoListaDelegheCorrente() {
    static StatoListaDeleghe s;
    return s;
}

void AzzeraListaDeleghe() { StatoListaDelegheCorrente() = StatoListaDeleghe{}; }

}  // namespace suite

ListaDeleghe::CampoDelega ListaDeleghe::RecordDelega::Field(std::string_view nome) const {
    if (!campi_) return {};
    auto it = campi_->find(std::string(nome));
    return it == campi_->end() ? CampoDelega{} : CampoDelega{it->second};
}

std::shared_ptr<std::vector<ListaDeleghe::VoceDelega>> ListaDeleghe::SelezionaDeleghe(
    int anno, int numero, const std::string& lettera, const std::string& codiceFiscale) {
    auto& s = suite::StatoListaDelegheCorrente();
    s.chiamate.emplace_back(anno, numero, lettera, codiceFiscale);
    auto voci = std::make_shared<std::vector<VoceDelega>>();
    // Each record points at the state's own field map instead of copying it, so read the results
    // before the delegations are changed or reset.
    for (const auto& d : s.deleghe)
        if (d.anno == anno && d.codiceFiscale == codiceFiscale) voci->push_back({d.Mese, RecordDelega(&d.campi)});
    if (voci->empty()) return nullptr;
    return voci;
}

std::unique_ptr<ListaDeleghe> CreaListaDeleghe() {
    if (!suite::StatoListaDelegheCorrente().installata) return nullptr;
    return std::make_unique<ListaDeleghe>();
}
