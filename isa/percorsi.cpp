/*
 * Turns a library path into one usable on disk: slashes are unified, malformed input is refused,
 * then paths under the data root go to the suite's resolver and the rest are matched part by part.
 */
#include "isa/percorsi.h"

#include <algorithm>
#include <optional>

#include "base/resolver.h"
#include "kelisa23lib/layoutisa.h"

namespace fs = std::filesystem;

namespace isa {

std::string Barre(std::string_view percorso) {
    std::string s(percorso);
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

namespace {

// Compares whole parts, so "/dati2/x" is not under "/dati"; the root itself counts as under.
bool SottoRadice(const fs::path& p, const fs::path& radice) {
    if (radice.empty()) return false;
    auto ri = radice.begin();
    auto pi = p.begin();
    for (; ri != radice.end(); ++ri, ++pi) {
        if (ri->empty()) continue;
        if (pi == p.end() || *pi != *ri) return false;
    }
    return true;
}

}  // namespace

std::optional<fs::path> PercorsoIsa(std::string_view percorso) {
    std::string s = Barre(percorso);
    if (s.empty() || s.find('\0') != std::string::npos) return std::nullopt;
    // No name of the library climbs out of its folder.
    for (const auto& parte : fs::path(s))
        if (parte == "..") return std::nullopt;
    // Folds "." parts and doubled slashes before the comparison with the root.
    fs::path p = fs::path(s).lexically_normal();
    const fs::path radice = suite::RadiceDati();
    if (SottoRadice(p, radice)) return suite::RisolviPercorso(s);
    // Part by part, from the first that exists as spelt.
    fs::path esito = p.root_path();
    for (const auto& parte : p.relative_path()) {
        if (parte.empty()) continue;
        esito = kelisa::VoceSenzaMaiuscole(esito, parte.string());
    }
    // The loop skips the empty part a trailing slash leaves, so the slash is put back.
    if (!s.empty() && s.back() == '/') esito /= "";
    return esito;
}

}  // namespace isa
