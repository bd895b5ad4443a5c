/*
 * Keeps one process-wide table of factories by lower-cased ProgID, so that registering and
 * creating a step control meet on the same key whatever the case.
 */
#include "controllo_passo.h"

#include <cctype>
#include <map>

namespace wizard {

namespace {
std::string Chiave(std::string_view s) {
    std::string k(s);
    for (auto& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return k;
}
std::map<std::string, FabbricaControlloPasso>& Registro() {
    static std::map<std::string, FabbricaControlloPasso> r;
    return r;
}
}  // namespace

void RegistraControlloPasso(std::string_view progid, FabbricaControlloPasso f) { Registro()[Chiave(progid)] = std::move(f); }

std::shared_ptr<ControlloPasso> CreaControlloPasso(std::string_view progid) {
    auto it = Registro().find(Chiave(progid));
    // An empty factory counts as not registered, since calling an empty std::function would throw.
    if (it == Registro().end() || !it->second) return nullptr;
    return it->second();
}

}  // namespace wizard
