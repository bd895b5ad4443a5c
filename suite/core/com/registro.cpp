/*
 * Creates objects from class names through a list of factories guarded by one mutex. Names are
 * folded before each search; registration adds an entry or replaces its factory, and creation
 * copies the factory out under the lock and runs it after release. A class must be registered
 * before it can be created.
 */
#include "com/registro.h"

#include <algorithm>
#include <mutex>

namespace suite {
namespace {

struct Voce {
    std::string progid;  // as first written
    FabbricaOggetto fabbrica;
};

std::mutex g_mutex;
std::vector<std::pair<std::string, Voce>> g_classi;  // folded ProgID -> entry, registration order

std::string Piega(std::string_view progid) {
    std::string k(progid);
    for (auto& c : k)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return k;
}

// The caller must hold `g_mutex` until it is done with the iterator, as another registration or
// removal may move the entries.
auto Trova(const std::string& chiave) {
    return std::find_if(g_classi.begin(), g_classi.end(),
                        [&](const auto& p) { return p.first == chiave; });
}

FabbricaOggetto Fabbrica(std::string_view progid) {
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = Trova(Piega(progid));
    return it == g_classi.end() ? FabbricaOggetto() : it->second.fabbrica;
}

}  // namespace

void RegistraClasse(std::string_view progid, FabbricaOggetto fabbrica) {
    // Empty factories are not stored, so an empty result from Fabbrica means that the name is not
    // registered.
    if (progid.empty() || !fabbrica) return;
    std::lock_guard<std::mutex> lock(g_mutex);
    std::string k = Piega(progid);
    auto it = Trova(k);
    // A name registered again keeps its place and its first spelling; only the factory changes.
    if (it != g_classi.end())
        it->second.fabbrica = std::move(fabbrica);
    else
        g_classi.emplace_back(k, Voce{std::string(progid), std::move(fabbrica)});
}

void RimuoviClasse(std::string_view progid) {
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = Trova(Piega(progid));
    if (it != g_classi.end()) g_classi.erase(it);
}

bool ClasseRegistrata(std::string_view progid) { return static_cast<bool>(Fabbrica(progid)); }

std::vector<std::string> ClassiRegistrate() {
    std::lock_guard<std::mutex> lock(g_mutex);
    std::vector<std::string> out;
    for (const auto& [k, v] : g_classi) out.push_back(v.progid);
    return out;
}

std::shared_ptr<Oggetto> CreaOggetto(std::string_view progid) {
    // The factory runs outside the lock: a class may create other classes while it initialises.
    FabbricaOggetto f = Fabbrica(progid);
    std::shared_ptr<Oggetto> o = f ? f() : nullptr;
    if (!o) com_errori::Solleva(com_errori::CreazioneImpossibile, com_errori::TestoCreazioneImpossibile);
    return o;
}

std::shared_ptr<Oggetto> ProvaCreaOggetto(std::string_view progid) noexcept {
    // The look-up is inside the try as well: copying the name or the factory may throw, and an
    // exception leaving a noexcept function ends the process.
    try {
        FabbricaOggetto f = Fabbrica(progid);
        return f ? f() : nullptr;
    } catch (...) {
        // only a try: a class that cannot be created answers as one not registered
        return nullptr;
    }
}

}  // namespace suite
