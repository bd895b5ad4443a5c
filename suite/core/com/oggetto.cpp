/*
 * Finds and runs the members of late-bound objects by name. Registration folds a name to lower
 * case, keeps its body under one of three call kinds and draws a new version number. A call folds
 * the name the same way, looks it up by binary search among the object's own members and in its
 * class table, and runs the body chosen. A caller that repeats a call can keep what was found, and
 * the version numbers tell when to look again. Registration must keep the keys in name order,
 * since the searches depend on it.
 */
#include "com/oggetto.h"

#include <algorithm>
#include <atomic>

#include "com/errori_com.h"

using namespace com_errori;

namespace {

// Folds ASCII letters only; other bytes stay as they are. CercaChiave folds short names in a loop
// of its own, and both must give the same bytes, or registered names would no longer be found.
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
    // Reached by a number cast to the enum that is none of the three, such as 3; kinds 1, 2 and 4
    // have positions 0, 1 and 2.
    Solleva(ArgomentoNonValido, TestoArgomentoNonValido);
}

// The position, among `n` folded keys in the order of std::string (bytes as unsigned), of the
// key equal to `nome` folded; npos when none is. The name is folded once, and each step compares
// only past what the keys on both sides of the range share with it: the keys of a class share
// long beginnings ("quadrors_", "sbquadro"), and the post-import calls look members up by name
// for every record.
template <typename ChiaveDi>
std::size_t CercaChiave(std::size_t n, ChiaveDi chiaveDi, std::string_view nome) {
    if (n == 0) return std::string_view::npos;  // most objects have no members of their own
    char corto[64];
    std::string lungo;
    const char* k = corto;
    // A name of up to 64 bytes is folded on the stack; one of 65 goes through a string.
    if (nome.size() <= sizeof corto) {
        for (std::size_t i = 0; i < nome.size(); ++i) {
            const char c = nome[i];
            corto[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
    } else {
        lungo = Chiave(nome);
        k = lungo.data();
    }
    const std::size_t lunghezza = nome.size();
    // Keys before `basso` are less than the name, those from `alto` on greater; each bound's
    // common beginning with the name (0 at the ends) is shared by every key between them.
    std::size_t basso = 0, alto = n, comuneBasso = 0, comuneAlto = 0;
    // With keys quadro_a to quadro_e and the name Quadro_D, the first step meets c (basso 3,
    // comuneBasso 7), the second meets e (alto 4, comuneAlto 7), and the third starts at byte 7,
    // matches d and returns 3.
    while (basso < alto) {
        const std::size_t mezzo = basso + (alto - basso) / 2;
        const std::string& v = chiaveDi(mezzo);
        const std::size_t m = std::min(v.size(), lunghezza);
        // The smaller of the two is what both bounds share with the name; starting from the larger
        // could skip a byte where this key differs.
        std::size_t i = std::min(comuneBasso, comuneAlto);
        while (i < m && v[i] == k[i]) ++i;
        // When one text is the beginning of the other, the shorter comes first: key "ab" is less
        // than the name "abc".
        bool minore;
        if (i < m) minore = static_cast<unsigned char>(v[i]) < static_cast<unsigned char>(k[i]);
        else if (v.size() == lunghezza) return mezzo;
        else minore = v.size() < lunghezza;
        if (minore) {
            basso = mezzo + 1;
            comuneBasso = i;
        } else {
            alto = mezzo;
            comuneAlto = i;
        }
    }
    return std::string_view::npos;
}

}  // namespace

std::uint64_t Oggetto::Versione::Nuova() noexcept {
    static std::atomic<std::uint64_t> ultima{0};
    // fetch_add gives the number before the addition, so the first drawn is 1 and 0 stays free for
    // a set with nothing registered. Relaxed order is enough, as the numbers need only differ and
    // publish no other data.
    return ultima.fetch_add(1, std::memory_order_relaxed) + 1;
}

Oggetto::~Oggetto() = default;

std::string Oggetto::NomeClasse() const { return "Oggetto"; }

void Oggetto::RegistraMembro(std::string_view nome, TipoChiamata tipo, Corpo corpo) {
    // Checked before anything changes, so a wrong kind leaves the members and their version as
    // they were.
    const std::size_t posto = Posto(tipo);
    std::string chiave = Chiave(nome);
    // Makes every MembroCercato filled from this object look its name up again. Its pointers could
    // otherwise dangle, since the push_back below may move all of `membri_`.
    versione_.Cambia();
    auto it = std::lower_bound(ordine_.begin(), ordine_.end(), chiave,
                               [this](std::uint32_t i, const std::string& k) { return membri_[i].chiave < k; });
    if (it != ordine_.end() && membri_[*it].chiave == chiave) {
        membri_[*it].corpi[posto] = std::move(corpo);
        return;
    }
    MembroRegistrato m{std::move(chiave), {}};
    m.corpi[posto] = std::move(corpo);
    membri_.push_back(std::move(m));
    // `it` points into `ordine_`, so the push_back on `membri_` left it valid. After Save and then
    // Delete, `membri_` holds save, delete and `ordine_` holds 1, 0.
    ordine_.insert(it, static_cast<std::uint32_t>(membri_.size() - 1));
}

// The pointer leads into `membri_` and holds only until the next registration on this object.
const Oggetto::MembroRegistrato* Oggetto::CercaMembroRegistrato(std::string_view nome) const {
    const std::size_t i = CercaChiave(
        ordine_.size(), [this](std::size_t j) -> const std::string& { return membri_[ordine_[j]].chiave; }, nome);
    return i != std::string_view::npos ? &membri_[ordine_[i]] : nullptr;
}

// Keeps the entries themselves in name order, so an insertion moves those after it and pointers to
// their bodies do not survive. The table must be filled before calls run through it, because
// Esegui runs a class body in place, without a copy.
void Oggetto::TabellaMembri::Registra(std::string_view nome, TipoChiamata tipo, CorpoDiClasse corpo) {
    const std::size_t posto = Posto(tipo);
    std::string chiave = Chiave(nome);
    versione_.Cambia();
    auto it = std::lower_bound(voci_.begin(), voci_.end(), chiave,
                               [](const Voce& v, const std::string& k) { return v.chiave < k; });
    if (it != voci_.end() && it->chiave == chiave) {
        it->corpi[posto] = std::move(corpo);
        return;
    }
    Voce v{std::move(chiave), {}};
    v.corpi[posto] = std::move(corpo);
    voci_.insert(it, std::move(v));
}

void Oggetto::TabellaMembri::RegistraLettura(std::string_view nome, std::function<Variante(Oggetto&)> leggi) {
    Registra(nome, TipoChiamata::Leggi, [leggi = std::move(leggi)](Oggetto& o, Argomenti&) { return leggi(o); });
}

void Oggetto::TabellaMembri::RegistraScrittura(std::string_view nome,
                                               std::function<void(Oggetto&, const Variante&)> scrivi) {
    Registra(nome, TipoChiamata::Scrivi, [scrivi = std::move(scrivi)](Oggetto& o, Argomenti& a) {
        if (a.empty()) Solleva(NumeroArgomentiErrato, TestoNumeroArgomentiErrato);
        // Only the last argument reaches `scrivi`: of a write with (2, x) it sees x. A body that
        // needs the earlier ones is registered through Registra.
        scrivi(o, a.back());
        return Variante();
    });
}

const Oggetto::TabellaMembri::Voce* Oggetto::TabellaMembri::Cerca(std::string_view nome) const {
    const std::size_t i =
        CercaChiave(voci_.size(), [this](std::size_t j) -> const std::string& { return voci_[j].chiave; }, nome);
    return i != std::string_view::npos ? &voci_[i] : nullptr;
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

Oggetto::CorpoTrovato Oggetto::CorpoDelMembro(std::string_view nome, TipoChiamata tipo) const {
    const MembroRegistrato* proprio = CercaMembroRegistrato(nome);
    const TabellaMembri::Voce* voce = tabella_ ? tabella_->Cerca(nome) : nullptr;
    // The body of each kind: the object's own, else the table's.
    auto corpo = [&](std::size_t i) {
        CorpoTrovato r;
        // An empty std::function counts as no body, so a kind the object has not registered under
        // this name falls through to the table.
        if (proprio && proprio->corpi[i]) r.proprio = &proprio->corpi[i];
        else if (voce && voce->corpi[i]) r.diClasse = &voce->corpi[i];
        return r;
    };
    switch (tipo) {
        case TipoChiamata::Metodo:
            // Both sources are tried for a method before either is tried for a read, so the
            // table's method wins over the object's own read.
            if (CorpoTrovato r = corpo(0)) return r;
            return corpo(1);
        case TipoChiamata::Leggi:
            if (CorpoTrovato r = corpo(1)) return r;
            return corpo(0);
        case TipoChiamata::Scrivi: return corpo(2);
    }
    return {};
}

bool Oggetto::HaMembro(std::string_view nome, TipoChiamata tipo) const {
    return static_cast<bool>(CorpoDelMembro(nome, tipo));
}

bool Oggetto::Esegui(const Corpo* proprio, const TabellaMembri::CorpoDiClasse* diClasse, Argomenti& argomenti,
                     Variante& risultato) {
    if (proprio) {
        // A copy: the body may re-register members of this object while it runs.
        Corpo corpo = *proprio;
        // Assigned once the body has returned; if it throws, `risultato` keeps its earlier value.
        risultato = corpo(argomenti);
        return true;
    }
    if (diClasse) {
        // the table does not change once filled
        risultato = (*diClasse)(*this, argomenti);
        return true;
    }
    return false;
}

bool Oggetto::ChiamaSeMembro(std::string_view nome, TipoChiamata tipo, Argomenti& argomenti, Variante& risultato) {
    const CorpoTrovato r = CorpoDelMembro(nome, tipo);
    return Esegui(r.proprio, r.diClasse, argomenti, risultato);
}

bool Oggetto::ChiamaSeMembro(MembroCercato& membro, Argomenti& argomenti, Variante& risultato) {
    const std::uint64_t versioneTabella = tabella_ ? tabella_->versione_.Numero() : 0;
    // Objects with no members of their own all have version 0, so those sharing a table also share
    // what was found: with numbers 0 and 57 on both, the second object goes straight to the body.
    // An object with its own members has a number no other has, so `proprio_` is not run for a
    // different object. A name not found is kept too, as two null pointers.
    if (!membro.cercato_ || membro.versione_ != versione_.Numero() || membro.versioneTabella_ != versioneTabella) {
        const CorpoTrovato r = CorpoDelMembro(membro.nome_, membro.tipo_);
        membro.proprio_ = r.proprio;
        membro.diClasse_ = r.diClasse;
        membro.versione_ = versione_.Numero();
        membro.versioneTabella_ = versioneTabella;
        membro.cercato_ = true;
    }
    // what was found, held here: the body may run a call through the same kept member
    return Esegui(membro.proprio_, membro.diClasse_, argomenti, risultato);
}

Variante Oggetto::Chiama(std::string_view nome, TipoChiamata tipo, Argomenti& argomenti) {
    Variante risultato;
    if (ChiamaSeMembro(nome, tipo, argomenti, risultato)) return risultato;
    Solleva(MembroNonSupportato, TestoMembroNonSupportato);
}

// Returns a reference into `a`, so that a body can write back through it. With two arguments, i =
// 2 raises the error.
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
    // The elements of an initializer_list are const while bodies take arguments they may change,
    // hence the copy into a vector that ends with this call.
    Oggetto::Argomenti a(argomenti);
    return CallByName(oggetto, nome, tipo, a);
}
