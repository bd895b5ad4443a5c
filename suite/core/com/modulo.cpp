/*
 * Wraps a loaded module in a holder and keeps the holders in an ordered list searched by key. The
 * holder stores no window data: handle and caption are fetched from the module's form at each
 * read, and a failure there turns into 0 or "". Add, Item, Remove and Trova all rest on Posizione,
 * a linear scan, so its one comparison decides what counts as the same key.
 */
#include "com/modulo.h"

#include <algorithm>
#include <strings.h>

#include "com/errori_com.h"

ModuloCaricato::ModuloCaricato() {
    auto leggiModulo = [this] { return icGest ? Variante(icGest) : Variante::Niente(); };
    RegistraLettura("icGest", leggiModulo);
    RegistraLettura("Modulo", leggiModulo);
    RegistraScrittura("icGest", [this](const Variante& v) { icGest = v.RiferimentoCome<IMainGest>(); });
    RegistraLettura("classname", [this] { return Variante(classname); });
    RegistraLettura("Chiave", [this] { return Variante(classname); });
    RegistraScrittura("classname", [this](const Variante& v) { classname = v.Testo(); });
    RegistraLettura("IdentificativoModulo", [this] { return Variante(IdentificativoModulo); });
    RegistraScrittura("IdentificativoModulo", [this](const Variante& v) { IdentificativoModulo = v.Testo(); });
    RegistraLettura("HwndModulo", [this] { return Variante(HwndModulo()); });
    RegistraLettura("TitoloModulo", [this] { return Variante(TitoloModulo()); });
}

std::shared_ptr<IMainForm> ModuloCaricato::Form() const {
    if (!icGest) return nullptr;
    try {
        return icGest->frmGestione();
    } catch (const std::exception&) {
        // a module that cannot give its window has none
        return nullptr;
    }
}

std::int32_t ModuloCaricato::HwndModulo() const {
    auto f = Form();
    // Asked first because hWnd is no member of IMainForm, and a form need not register it.
    if (!f || !f->HaMembro("hWnd", Oggetto::TipoChiamata::Leggi)) return 0;
    try {
        Oggetto::Argomenti nessuno;
        // The conversion stands inside the try as well, so a value that Long refuses with an
        // exception also gives 0.
        return f->Chiama("hWnd", Oggetto::TipoChiamata::Leggi, nessuno).Long();
    } catch (const std::exception&) {
        // a window that cannot give its handle has none: 0
        return 0;
    }
}

std::string ModuloCaricato::TitoloModulo() const {
    auto f = Form();
    if (!f) return "";
    try {
        return f->Caption();
    } catch (const std::exception&) {
        // a window that cannot give its caption has none
        return "";
    }
}

std::vector<CollezioneModuli::Voce>::const_iterator CollezioneModuli::Posizione(
    std::string_view chiave) const {
    return std::find_if(voci_.begin(), voci_.end(), [&](const Voce& v) {
        // Lengths are compared first because strncasecmp, limited to the length of the key, would
        // take a prefix as equal: "abc" must not find "ABCD".
        return v.first.size() == chiave.size() &&
               strncasecmp(v.first.data(), chiave.data(), chiave.size()) == 0;
    });
}

void CollezioneModuli::Add(std::shared_ptr<ModuloCaricato> modulo, std::string_view chiave) {
    // Checked before anything is stored, so a refused duplicate leaves the list unchanged.
    if (Posizione(chiave) != voci_.end())
        com_errori::Solleva(com_errori::ChiaveDuplicata, com_errori::TestoChiaveDuplicata);
    // The key is copied, so the caller's text need not outlive the call. It is not tied to the
    // holder's classname: changing that later does not move the entry.
    voci_.emplace_back(std::string(chiave), std::move(modulo));
}

std::shared_ptr<ModuloCaricato> CollezioneModuli::Item(std::string_view chiave) const {
    auto it = Posizione(chiave);
    if (it == voci_.end())
        com_errori::Solleva(com_errori::ArgomentoNonValido, com_errori::TestoArgomentoNonValido);
    return it->second;
}

void CollezioneModuli::Remove(std::string_view chiave) {
    auto it = Posizione(chiave);
    if (it == voci_.end())
        com_errori::Solleva(com_errori::ArgomentoNonValido, com_errori::TestoArgomentoNonValido);
    // Drops only the list's share of the holder; one obtained earlier through Item or Elenco stays
    // alive.
    voci_.erase(it);
}

std::shared_ptr<ModuloCaricato> CollezioneModuli::Trova(std::string_view chiave) const {
    auto it = Posizione(chiave);
    return it == voci_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<ModuloCaricato>> CollezioneModuli::Elenco() const {
    std::vector<std::shared_ptr<ModuloCaricato>> out;
    for (const auto& v : voci_) out.push_back(v.second);
    return out;
}
