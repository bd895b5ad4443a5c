#include "com/oggetto.h"

#include <algorithm>

#include "com/errori_com.h"

using namespace com_errori;

namespace {

std::string Chiave(std::string_view nome) {
    std::string k(nome);
    for (auto& c : k)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return k;
}

std::size_t Posto(Oggetto::TipoChiamata t) {
    switch (t) {
        case Oggetto::TipoChiamata::Metodo: return 0;
        case Oggetto::TipoChiamata::Leggi: return 1;
        case Oggetto::TipoChiamata::Scrivi: return 2;
    }
    Solleva(ArgomentoNonValido, TestoArgomentoNonValido);
}

}  // namespace

Oggetto::~Oggetto() = default;

std::string Oggetto::NomeClasse() const { return "Oggetto"; }

void Oggetto::RegistraMembro(std::string_view nome, TipoChiamata tipo, Corpo corpo) {
    const std::size_t posto = Posto(tipo);
    std::string chiave = Chiave(nome);
    auto it = std::lower_bound(ordine_.begin(), ordine_.end(), chiave,
                               [this](std::uint32_t i, const std::string& k) { return membri_[i].chiave < k; });
    if (it != ordine_.end() && membri_[*it].chiave == chiave) {
        membri_[*it].corpi[posto] = std::move(corpo);
        return;
    }
    MembroRegistrato m{std::move(chiave), {}};
    m.corpi[posto] = std::move(corpo);
    membri_.push_back(std::move(m));
    ordine_.insert(it, static_cast<std::uint32_t>(membri_.size() - 1));
}

const Oggetto::MembroRegistrato* Oggetto::CercaMembroRegistrato(std::string_view chiave) const {
    auto it = std::lower_bound(ordine_.begin(), ordine_.end(), chiave,
                               [this](std::uint32_t i, std::string_view k) { return membri_[i].chiave < k; });
    return it != ordine_.end() && membri_[*it].chiave == chiave ? &membri_[*it] : nullptr;
}

void Oggetto::RegistraLettura(std::string_view nome, std::function<Variante()> leggi) {
    RegistraMembro(nome, TipoChiamata::Leggi, [leggi = std::move(leggi)](Argomenti&) { return leggi(); });
}

void Oggetto::RegistraScrittura(std::string_view nome, std::function<void(const Variante&)> scrivi) {
    RegistraMembro(nome, TipoChiamata::Scrivi, [scrivi = std::move(scrivi)](Argomenti& a) {
        if (a.empty()) Solleva(NumeroArgomentiErrato, TestoNumeroArgomentiErrato);
        scrivi(a.back());
        return Variante();
    });
}

bool Oggetto::HaMembro(std::string_view nome, TipoChiamata tipo) const {
    const MembroRegistrato* v = CercaMembroRegistrato(Chiave(nome));
    if (!v) return false;
    const auto& m = v->corpi;
    if (tipo == TipoChiamata::Scrivi) return static_cast<bool>(m[2]);
    return m[0] || m[1];
}

Variante Oggetto::Chiama(std::string_view nome, TipoChiamata tipo, Argomenti& argomenti) {
    if (const MembroRegistrato* v = CercaMembroRegistrato(Chiave(nome))) {
        const auto& m = v->corpi;
        const Corpo* c = nullptr;
        switch (tipo) {
            case TipoChiamata::Metodo: c = m[0] ? &m[0] : (m[1] ? &m[1] : nullptr); break;
            case TipoChiamata::Leggi: c = m[1] ? &m[1] : (m[0] ? &m[0] : nullptr); break;
            case TipoChiamata::Scrivi: c = m[2] ? &m[2] : nullptr; break;
        }
        if (c) {
            // A copy: the body may re-register members of this object while it runs.
            Corpo corpo = *c;
            return corpo(argomenti);
        }
    }
    Solleva(MembroNonSupportato, TestoMembroNonSupportato);
}

Variante& Oggetto::Argomento(Argomenti& a, std::size_t i) {
    if (i >= a.size() || a[i].EMancante()) Solleva(ArgomentoObbligatorio, TestoArgomentoObbligatorio);
    return a[i];
}

Variante Oggetto::Facoltativo(const Argomenti& a, std::size_t i, Variante predefinito) {
    if (i >= a.size() || a[i].EMancante()) return predefinito;
    return a[i];
}

Variante CallByName(const std::shared_ptr<Oggetto>& oggetto, std::string_view nome,
                    Oggetto::TipoChiamata tipo, Oggetto::Argomenti& argomenti) {
    if (!oggetto) Solleva(OggettoNonImpostato, TestoOggettoNonImpostato);
    return oggetto->Chiama(nome, tipo, argomenti);
}

Variante CallByName(const std::shared_ptr<Oggetto>& oggetto, std::string_view nome,
                    Oggetto::TipoChiamata tipo, std::initializer_list<Variante> argomenti) {
    Oggetto::Argomenti a(argomenti);
    return CallByName(oggetto, nome, tipo, a);
}
