#include "base/resolver.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <mutex>
#include <string>

#include "base/release.h"

namespace fs = std::filesystem;

namespace suite {
namespace {

std::mutex g_mutex;
fs::path g_radice;
fs::path g_radicePrec;
int g_livello = 0;

std::string Minuscolo(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string Barre(std::string_view s) {
    std::string out(s);
    std::replace(out.begin(), out.end(), '\\', '/');
    // Collapse runs of separators.
    std::string r;
    r.reserve(out.size());
    for (char c : out) {
        if (c == '/' && !r.empty() && r.back() == '/') continue;
        r.push_back(c);
    }
    return r;
}

fs::path Normale(const fs::path& p) {
    fs::path n = p.lexically_normal();
    std::string s = n.string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return fs::path(s);
}

// The relative part of `rel` joined under `base`, or nullopt when it would leave `base`.
std::optional<fs::path> Confina(const fs::path& base, std::string_view rel) {
    if (base.empty()) return std::nullopt;
    std::string r(rel);
    while (!r.empty() && r.front() == '/') r.erase(r.begin());
    if (r.empty()) return std::nullopt;
    fs::path b = Normale(base);
    fs::path p = Normale(b / r);
    auto bi = b.begin();
    auto pi = p.begin();
    for (; bi != b.end(); ++bi, ++pi)
        if (pi == p.end() || *pi != *bi) return std::nullopt;
    if (pi == p.end()) return std::nullopt;  // the root itself is no archive
    for (auto it = pi; it != p.end(); ++it)
        if (*it == "..") return std::nullopt;
    return p;
}

bool IniziaCon(std::string_view s, std::string_view pre) {
    return s.size() >= pre.size() && s.substr(0, pre.size()) == pre;
}

// "/usr/red422" or "/usr/red422/..." (already folded).
bool SottoCartella(std::string_view nome, std::string_view cartella) {
    return IniziaCon(nome, cartella) &&
           (nome.size() == cartella.size() || nome[cartella.size()] == '/');
}

std::optional<int> Numero(std::string_view s) {
    if (s.empty() || s.size() > 4) return std::nullopt;
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || v < 0) return std::nullopt;
    return v;
}

}  // namespace

void ImpostaRadiceDati(const fs::path& radice) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_radice = radice.empty() ? fs::path() : Normale(fs::absolute(radice));
}

fs::path RadiceDati() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_radice;
}

void ImpostaRadiceAnnoPrecedente(const fs::path& radice) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_radicePrec = radice.empty() ? fs::path() : Normale(fs::absolute(radice));
}

fs::path RadiceAnnoPrecedente() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_radicePrec.empty() ? g_radice : g_radicePrec;
}

void ImpostaLivelloSimulazione(int livello) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_livello = livello < 0 ? 0 : livello;
}

int LivelloSimulazione() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_livello;
}

std::string CartellaSimulazione(int livello) {
    if (livello <= 0) return "";
    char buf[32];
    std::snprintf(buf, sizeof buf, "REDDITI/SIM%02d", livello);
    return buf;
}

std::optional<fs::path> RisolviArchivio(std::string_view nomeIn, ModoNome modo) {
    if (nomeIn.find('\0') != std::string_view::npos) return std::nullopt;
    fs::path radice = RadiceDati();
    if (radice.empty()) return std::nullopt;

    std::string nome = Barre(nomeIn);
    // Trailing blanks come from fixed-width buffers.
    while (!nome.empty() && (nome.back() == ' ' || nome.back() == '\0')) nome.pop_back();

    // A name that already carries a root (the data folder joined with a logical name, or a path
    // that this resolver gave before and a caller hands back).
    auto TogliRadice = [&nome](const fs::path& r) {
        std::string rs = r.string();
        if (rs.empty() || !IniziaCon(nome, rs) || !(nome.size() == rs.size() || nome[rs.size()] == '/'))
            return false;
        nome = nome.substr(rs.size());
        return true;
    };
    fs::path radicePrec = RadiceAnnoPrecedente();
    if (!TogliRadice(radice) && radicePrec != radice && TogliRadice(radicePrec)) {
        if (nome.find('|') != std::string::npos) return std::nullopt;
        return Confina(radicePrec, Minuscolo(nome));
    }
    // A simulation or accounting folder already in the name keeps its own spelling and takes no
    // further redirection.
    for (const char* pre : {"/REDDITI/SIM", "/CONTABILITA/C"}) {
        std::string p(pre);
        std::string testa = nome.substr(0, std::min(nome.size(), p.size() + 3));
        if (testa.size() == p.size() + 3 && Minuscolo(testa.substr(0, p.size())) == Minuscolo(p) &&
            std::isdigit(static_cast<unsigned char>(testa[p.size()])) &&
            std::isdigit(static_cast<unsigned char>(testa[p.size() + 1])) && testa.back() == '/') {
            if (nome.find('|') != std::string::npos) return std::nullopt;
            return Confina(radice, p.substr(1) + testa.substr(p.size(), 2) + Minuscolo(nome.substr(testa.size() - 1)));
        }
    }

    std::string suffisso;
    if (auto bar = nome.find('|'); bar != std::string::npos) {
        if (modo == ModoNome::Semplice) return std::nullopt;
        suffisso = Minuscolo(nome.substr(bar + 1));
        nome.resize(bar);
    }
    nome = Minuscolo(nome);
    if (nome.empty()) return std::nullopt;
    if (nome.front() != '/') nome.insert(nome.begin(), '/');

    const bool precedente = SottoCartella(nome, rilascio::CartellaPrecedente740) ||
                            SottoCartella(nome, rilascio::CartellaPrecedente730);
    if (precedente) {
        if (!suffisso.empty() && !IniziaCon(suffisso, "s_")) return std::nullopt;
        return Confina(RadiceAnnoPrecedente(), nome);
    }

    if (IniziaCon(suffisso, "s_")) {
        auto n = Numero(std::string_view(suffisso).substr(2));
        if (!n) return std::nullopt;
        if (*n == 0) return Confina(radice, nome);
        return Confina(radice, CartellaSimulazione(*n) + nome);
    }
    if (IniziaCon(suffisso, "c_")) {
        auto y = Numero(std::string_view(suffisso).substr(2));
        if (!y || *y > 99) return std::nullopt;
        char buf[40];
        std::snprintf(buf, sizeof buf, "CONTABILITA/C%02d", *y);
        return Confina(radice, std::string(buf) + nome);
    }
    if (!suffisso.empty()) return std::nullopt;

    int livello = LivelloSimulazione();
    if (modo == ModoNome::Reindirizza && livello > 0 &&
        SottoCartella(nome, rilascio::CartellaCorrente740))
        return Confina(radice, CartellaSimulazione(livello) + nome);
    return Confina(radice, nome);
}

std::optional<fs::path> RisolviPercorso(std::string_view relativo) {
    if (relativo.find('\0') != std::string_view::npos) return std::nullopt;
    fs::path radice = RadiceDati();
    std::string r = Barre(relativo);
    std::string rs = radice.string();
    if (IniziaCon(r, rs) && (r.size() == rs.size() || r[rs.size()] == '/')) r = r.substr(rs.size());
    return Confina(radice, r);
}

}  // namespace suite
