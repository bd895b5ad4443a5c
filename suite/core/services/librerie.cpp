/*
 * Imitates loading libraries by name over an in-memory table of function pointers. CaricaLibreria
 * gives a handle that holds only the folded name, CercaFunzione looks that name up again at each
 * call, and LiberaLibreria destroys the handle. A second set holds the live handles, so a pointer
 * is checked against it before it is used.
 */
#include "services/librerie.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "services/qve02.h"

namespace suite {

// A loaded library: the name it was loaded by (folded). Functions are looked up in the table at
// the time of the call, so a function removed after the load is missing.
class LibreriaCaricata {
public:
    explicit LibreriaCaricata(std::string nome) : nome_(std::move(nome)) {}
    const std::string& Nome() const { return nome_; }

private:
    std::string nome_;
};

namespace {

// Gives the table's key: "KelRd4Qve02W32.dll" becomes "kelrd4qve02w32". Lower-casing comes first,
// so ".DLL" is cut as well; a name that is just ".dll" stays whole. Every access by library name
// must go through here or it misses the entry.
std::string Piega(std::string_view nome) {
    std::string n(nome);
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    constexpr std::string_view dll = ".dll";
    if (n.size() > dll.size() && n.compare(n.size() - dll.size(), dll.size(), dll) == 0) n.resize(n.size() - dll.size());
    return n;
}

using Tabella = std::map<std::string, std::map<std::string, FunzioneLibreria>>;

Tabella TabellaPredefinita() {
    Tabella t;
    t[Piega("KelRd4Qve02W32")]["sbCalcolaTotaliAnnoPrec"] = reinterpret_cast<FunzioneLibreria>(&sbCalcolaTotaliAnnoPrec);
    return t;
}

Tabella& Funzioni() {
    // Built at first use, so a registration made during static initialisation elsewhere finds the
    // table ready.
    static Tabella t = TabellaPredefinita();
    return t;
}

std::set<LibreriaCaricata*>& Caricate() {
    static std::set<LibreriaCaricata*> s;
    return s;
}

}  // namespace

void RegistraFunzioneLibreria(std::string_view libreria, std::string_view funzione, FunzioneLibreria f) {
    // Null is never stored, so a null from CercaFunzione always means that nothing was found.
    if (!f) return;
    Funzioni()[Piega(libreria)][std::string(funzione)] = f;
}

void RimuoviFunzioneLibreria(std::string_view libreria, std::string_view funzione) {
    auto it = Funzioni().find(Piega(libreria));
    if (it == Funzioni().end()) return;
    it->second.erase(std::string(funzione));
    // A library without functions is no longer in the table: it does not load.
    if (it->second.empty()) Funzioni().erase(it);
}

// Handles already given stay live and counted: they find no function until the name is registered
// again, and still have to be released.
void RimuoviLibreria(std::string_view libreria) { Funzioni().erase(Piega(libreria)); }

void RipristinaLibrerie() { Funzioni() = TabellaPredefinita(); }

int LibrerieCaricate() { return static_cast<int>(Caricate().size()); }

}  // namespace suite

suite::LibreriaCaricata* CaricaLibreria(const char* nome) {
    if (!nome || !*nome) return nullptr;
    std::string n = suite::Piega(nome);
    if (suite::Funzioni().count(n) == 0) return nullptr;
    auto* l = new suite::LibreriaCaricata(std::move(n));
    suite::Caricate().insert(l);
    return l;
}

suite::FunzioneLibreria CercaFunzione(suite::LibreriaCaricata* libreria, const char* nome) {
    // The membership test compares the pointer without following it, so a handle already released
    // answers nullptr instead of being read.
    if (!libreria || !nome || suite::Caricate().count(libreria) == 0) return nullptr;
    auto it = suite::Funzioni().find(libreria->Nome());
    if (it == suite::Funzioni().end()) return nullptr;
    auto f = it->second.find(nome);
    return f == it->second.end() ? nullptr : f->second;
}

int LiberaLibreria(suite::LibreriaCaricata* libreria) {
    // Leaving the set comes before the delete, and a second release of the same handle finds
    // nothing to erase and answers 0.
    if (!libreria || suite::Caricate().erase(libreria) == 0) return 0;
    delete libreria;
    return 1;
}
