#include "base/resolver.h"

#include <atomic>
#include <limits.h>
#include <sys/stat.h>

#include <cerrno>
#include <map>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/release.h"

namespace fs = std::filesystem;

namespace suite {
namespace {

std::mutex g_mutex;
fs::path g_radice;
fs::path g_radicePrec;
// Set under g_mutex with the roots' generation; read alone by every computation, many times per declarant.
std::atomic<int> g_livello{0};
std::atomic<unsigned long> g_generazione{1};

// Room kept after an archive's path for what the ISAM library and SQLite add to it
// (".db", ".db-wal", ".db-shm", ".db-journal").
constexpr size_t kRiservaArchivio = 16;

// The two digits of a year at the end of a folder name ("/usr/red422" and 2022).
constexpr bool FinisceConAnno(std::string_view s, int anno) {
    return s.size() >= 2 && s[s.size() - 2] == static_cast<char>('0' + (anno / 10) % 10) &&
           s[s.size() - 1] == static_cast<char>('0' + anno % 10);
}
static_assert(FinisceConAnno(rilascio::CartellaPrecedente740, rilascio::AnnoDichiarazionePrecedente) &&
                  FinisceConAnno(rilascio::CartellaPrecedente730, rilascio::AnnoDichiarazionePrecedente),
              "the previous year's folders must carry the previous return year");

std::string Minuscolo(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool Uguale(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

bool IniziaCon(std::string_view s, std::string_view pre) {
    return s.size() >= pre.size() && s.substr(0, pre.size()) == pre;
}

bool Cifre(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// A control character (newline, tab, NUL, any byte below 32) makes a name unusable: it would name
// a file nobody can type or see.
bool HaControllo(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](unsigned char c) { return c < 32; });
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

// The parts of a path between its separators, empty ones left out, without copies.
template <typename F>
void PerParte(std::string_view s, F&& f) {
    size_t i = 0;
    while (i <= s.size()) {
        size_t j = s.find('/', i);
        if (j == std::string_view::npos) j = s.size();
        if (j > i && !f(s.substr(i, j - i))) return;
        i = j + 1;
    }
}

// A ".." anywhere is refused, even where it would come back inside: names are never climbed.
bool HaRisalita(std::string_view s) {
    bool su = false;
    PerParte(s, [&](std::string_view p) { return !(su = p == ".."); });
    return su;
}

// "REDDITI/SIMnn" or "CONTABILITA/Cyy" (any case) as the first two parts.
bool CartellaLavoro(std::string_view p0, std::string_view p1) {
    if (Uguale(p0, "redditi") && p1.size() > 3 && Uguale(p1.substr(0, 3), "sim")) return Cifre(p1.substr(3));
    if (Uguale(p0, "contabilita") && p1.size() > 1 && (p1[0] == 'c' || p1[0] == 'C')) return Cifre(p1.substr(1));
    return false;
}

// One tree: the "usr" folder that begins a name relative to a root, or that follows a simulation
// or accounting folder, is the root itself and is dropped. A second "usr" in its place is refused,
// so that nothing is ever made under <root>/usr, the place of the earlier layout.
std::optional<std::string> TogliUsr(std::string_view nome) {
    std::string_view parti[4];
    size_t inizio[4] = {};
    size_t n = 0;
    PerParte(nome, [&](std::string_view p) {
        inizio[n] = static_cast<size_t>(p.data() - nome.data());
        parti[n++] = p;
        return n < 4;
    });
    const size_t i = n >= 2 && CartellaLavoro(parti[0], parti[1]) ? 2 : 0;
    if (i >= n || !Uguale(parti[i], "usr")) return std::string(nome);
    if (i + 1 < n && Uguale(parti[i + 1], "usr")) return std::nullopt;
    // Everything before the "usr" part, then everything after it.
    std::string r(nome.substr(0, inizio[i]));
    std::string_view resto = nome.substr(inizio[i] + 3);
    if (!r.empty() && r.back() == '/' && !resto.empty() && resto.front() == '/') r.pop_back();
    r += resto;
    return r;
}

// A logical folder name without the "/usr" that begins it ("/usr/red422" -> "/red422").
std::string SenzaUsr(std::string_view logico) {
    return std::string(IniziaCon(logico, "/usr/") ? logico.substr(4) : logico);
}

// The previous year's 740 folder as the year-named look-ups spell it: the current folder with the
// previous return year ("/diz4" and 2022 -> "/diz422").
std::string Precedente740PerAnno() {
    char anno[8];
    std::snprintf(anno, sizeof anno, "%02d", rilascio::AnnoDichiarazionePrecedente % 100);
    return SenzaUsr(rilascio::CartellaCorrente740) + anno;
}

// A model's folder with the previous return year, as the previous year's archives of the 750 and
// 760 returns are named ("/red6" and 2022 -> "/red622").
std::string CartellaConAnnoPrecedente(const char* cartella) {
    char anno[8];
    std::snprintf(anno, sizeof anno, "%02d", rilascio::AnnoDichiarazionePrecedente % 100);
    return std::string(cartella) + anno;
}

// The release's folders as they stand below a root ("/diz4", "/red422", "/diz422", "/red322").
struct Cartelle {
    std::string corrente740 = SenzaUsr(rilascio::CartellaCorrente740);
    std::string precedente740 = SenzaUsr(rilascio::CartellaPrecedente740);
    std::string precedente740PerAnno = Precedente740PerAnno();
    std::string precedente730 = SenzaUsr(rilascio::CartellaPrecedente730);
    std::string precedente750 = CartellaConAnnoPrecedente("/red5");
    std::string precedente760 = CartellaConAnnoPrecedente("/red6");
    std::string tabelle = SenzaUsr(rilascio::CartellaTabelle);
};
const Cartelle& CartelleRilascio() {
    static const Cartelle c;
    return c;
}

// Whether the path is already in the form lexically_normal gives, with no separator at its end:
// no empty part (a doubled separator, or one at the end), no "." or ".." part. The archives'
// paths are checked on every new connection, and they come normal almost always.
bool GiaNormale(const std::string& s) {
    if (s.empty() || (s.size() > 1 && s.back() == '/')) return false;
    size_t i = s.front() == '/' ? 1 : 0;
    if (i == s.size()) return true;  // the root alone
    while (i <= s.size()) {
        const size_t fine = std::min(s.find('/', i), s.size());
        const std::string_view parte(s.data() + i, fine - i);
        if (parte.empty() || parte == "." || parte == "..") return false;
        i = fine + 1;
    }
    return true;
}

fs::path Normale(const fs::path& p) {
    if (GiaNormale(p.native())) return p;
    fs::path n = p.lexically_normal();
    std::string s = n.string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return fs::path(s);
}

// Normale on a path's text, without building the path's parts when it is already normal.
std::string NormaleTesto(const std::string& s) {
    if (GiaNormale(s)) return s;
    return Normale(fs::path(s)).native();
}

// Within what the file system takes: every folder or file name NAME_MAX bytes at most, the whole
// path shorter than PATH_MAX; `riserva` bytes are kept for what is added to the last name.
bool EntroLimiti(const fs::path& p, size_t riserva) {
    const std::string& s = p.native();
    if (s.size() + riserva >= static_cast<size_t>(PATH_MAX)) return false;
    bool entro = true;
    std::string_view ultima;
    PerParte(s, [&](std::string_view x) {
        ultima = x;
        return entro = x.size() <= static_cast<size_t>(NAME_MAX);
    });
    return entro && ultima.size() + riserva <= static_cast<size_t>(NAME_MAX);
}

// The relative part of `rel` joined under `base`, or nullopt when it would leave `base` or exceed
// the file system's limits.
std::optional<fs::path> Confina(const fs::path& base, std::string_view rel, size_t riserva) {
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
    if (!EntroLimiti(p, riserva)) return std::nullopt;
    return p;
}

// The root as it stands on the disk, every link on its way followed; kept while the roots stay as
// they were set. Empty when the root does not exist (so nothing below it does either).
fs::path RadiceReale(const fs::path& radice) {
    static std::mutex m;
    static std::map<std::string, fs::path>* viste = new std::map<std::string, fs::path>;
    static unsigned long generazione = 0;
    std::lock_guard<std::mutex> g(m);
    if (generazione != g_generazione.load()) {
        viste->clear();
        generazione = g_generazione.load();
    }
    auto it = viste->find(radice.string());
    if (it != viste->end()) return it->second;
    std::error_code ec;
    fs::path r = fs::canonical(radice, ec);
    if (ec) return {};
    if (viste->size() > 16) viste->clear();
    return (*viste)[radice.string()] = r;
}

bool Sotto(const fs::path& p, const fs::path& base) {
    auto bi = base.begin();
    auto pi = p.begin();
    for (; bi != base.end(); ++bi, ++pi)
        if (pi == p.end() || *pi != *bi) return false;
    return true;
}

// Sotto for two paths in Normale's form, on their text: `p` is `base` or lies below it.
bool SottoNormale(std::string_view p, std::string_view base) {
    if (base.empty()) return true;
    if (p.size() < base.size() || p.compare(0, base.size(), base) != 0) return false;
    return p.size() == base.size() || base.back() == '/' || p[base.size()] == '/';
}

// Whether `p`, a path that names a place under `radice`, still lies inside the root once every
// symbolic link on its way is followed (a link at its end too). Each part below the root that is
// a link must lead inside the root; a link that leads nowhere is refused as well, since a file
// made through it would land wherever it points.
bool LegamiDentroTesto(const fs::path& radice, const std::string& p) {
    const fs::path r = RadiceReale(radice);
    if (r.empty()) return true;
    const std::string bs = NormaleTesto(radice.native());
    const std::string ns = NormaleTesto(p);
    if (!SottoNormale(ns, bs)) return false;
    // Each part below the root in turn, as the path up to its end.
    std::string corrente;
    for (size_t i = bs.size(); i < ns.size();) {
        if (ns[i] == '/') ++i;
        const size_t fine = std::min(ns.find('/', i), ns.size());
        corrente.assign(ns, 0, fine);
        i = fine;
        struct stat st {};
        if (::lstat(corrente.c_str(), &st) != 0) return errno == ENOENT;  // nothing below it exists
        if (S_ISLNK(st.st_mode)) {
            std::error_code ec;
            const fs::path reale = fs::canonical(corrente, ec);
            if (ec || !Sotto(reale, r)) return false;
        }
    }
    return true;
}

bool LegamiDentro(const fs::path& radice, const fs::path& p) { return LegamiDentroTesto(radice, p.native()); }

// An archive's path under its root, confined by name (Confina) and by what its links reach: the
// path and its database file.
std::optional<fs::path> ConfinaArchivio(const fs::path& base, std::string_view rel) {
    auto p = Confina(base, rel, kRiservaArchivio);
    if (!p || !LegamiDentro(base, *p) || !LegamiDentro(base, p->string() + ".db")) return std::nullopt;
    return p;
}

// "/usr/red422" or "/usr/red422/..." (already folded).
bool SottoCartella(std::string_view nome, std::string_view cartella) {
    return IniziaCon(nome, cartella) &&
           (nome.size() == cartella.size() || nome[cartella.size()] == '/');
}

// Drops the root `r` from the front of `nome` ("<r>" or "<r>/..."); false when it is not there.
bool TogliRadice(std::string& nome, const fs::path& r) {
    std::string rs = r.string();
    if (rs.empty() || !SottoCartella(nome, rs)) return false;
    nome = nome.substr(rs.size());
    return true;
}

// The previous year's 740 folder under its other spelling becomes the one folder on disk.
void UnoPrecedente740(std::string& nome) {
    const auto& c = CartelleRilascio();
    if (SottoCartella(nome, c.precedente740PerAnno))
        nome = c.precedente740 + nome.substr(c.precedente740PerAnno.size());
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
    ++g_generazione;
}

fs::path RadiceDati() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_radice;
}

void ImpostaRadiceAnnoPrecedente(const fs::path& radice) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_radicePrec = radice.empty() ? fs::path() : Normale(fs::absolute(radice));
    ++g_generazione;
}

fs::path RadiceAnnoPrecedente() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_radicePrec.empty() ? g_radice : g_radicePrec;
}

void ImpostaLivelloSimulazione(int livello) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_livello = livello < 0 ? 0 : livello;
    ++g_generazione;
}

unsigned long GenerazioneRadici() { return g_generazione.load(); }

int LivelloSimulazione() { return g_livello.load(); }

std::string CartellaSimulazione(int livello) {
    if (livello <= 0) return "";
    char buf[32];
    std::snprintf(buf, sizeof buf, "REDDITI/SIM%02d", livello);
    return buf;
}

std::string RifiutoRadiceVecchia(const fs::path& radice) {
    if (radice.empty()) return "";
    std::error_code ec;
    const fs::path vecchia = radice / "usr";
    if (!fs::is_directory(vecchia, ec)) return "";
    bool archivi = false;
    for (fs::directory_iterator it(vecchia, ec), fine; !ec && it != fine; it.increment(ec)) {
        const std::string n = Minuscolo(it->path().filename().string());
        if ((n == CartelleRilascio().corrente740.substr(1) || n == CartelleRilascio().tabelle.substr(1)) &&
            it->is_directory(ec))
            archivi = true;
    }
    if (!archivi) return "";
    return "La radice dati " + radice.string() +
           " è nella disposizione delle versioni precedenti (archivi sotto " + vecchia.string() +
           ") e questa versione non la legge.\n"
           "Spostare o cancellare quella cartella e posare una nuova radice dati con "
           "\"lay_data_root --demo " + radice.string() + "\" (oppure eseguire \"./do run\", che "
           "mette da parte la cartella vecchia e posa quella nuova), poi avviare di nuovo il programma.";
}

std::optional<fs::path> RisolviArchivio(std::string_view nomeIn, ModoNome modo) {
    if (HaControllo(nomeIn)) return std::nullopt;
    fs::path radice = RadiceDati();
    if (radice.empty()) return std::nullopt;

    std::string nome = Barre(nomeIn);
    // Trailing blanks come from fixed-width buffers.
    while (!nome.empty() && nome.back() == ' ') nome.pop_back();
    if (HaRisalita(nome)) return std::nullopt;

    // A name that already carries a root (the data folder joined with a logical name, or a path
    // that this resolver gave before and a caller hands back). The longer root is tried first, so
    // that a previous year's root kept inside the data root is known for what it is.
    fs::path radicePrec = RadiceAnnoPrecedente();
    bool sottoPrec = false;
    if (radicePrec != radice && radicePrec.string().size() > radice.string().size()) {
        sottoPrec = TogliRadice(nome, radicePrec);
        if (!sottoPrec) TogliRadice(nome, radice);
    } else if (!TogliRadice(nome, radice) && radicePrec != radice) {
        sottoPrec = TogliRadice(nome, radicePrec);
    }
    auto senzaUsr = TogliUsr(nome);
    if (!senzaUsr) return std::nullopt;
    nome = *senzaUsr;
    if (sottoPrec) {
        if (nome.find('|') != std::string::npos) return std::nullopt;
        nome = Minuscolo(nome);
        UnoPrecedente740(nome);
        return ConfinaArchivio(radicePrec, nome);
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
            return ConfinaArchivio(radice, p.substr(1) + testa.substr(p.size(), 2) + Minuscolo(nome.substr(testa.size() - 1)));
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

    UnoPrecedente740(nome);
    const bool precedente = SottoCartella(nome, CartelleRilascio().precedente740) ||
                            SottoCartella(nome, CartelleRilascio().precedente730) ||
                            SottoCartella(nome, CartelleRilascio().precedente750) ||
                            SottoCartella(nome, CartelleRilascio().precedente760);
    if (precedente) {
        if (!suffisso.empty() && !IniziaCon(suffisso, "s_")) return std::nullopt;
        return ConfinaArchivio(radicePrec, nome);
    }

    if (IniziaCon(suffisso, "s_")) {
        auto n = Numero(std::string_view(suffisso).substr(2));
        if (!n) return std::nullopt;
        if (*n == 0) return ConfinaArchivio(radice, nome);
        return ConfinaArchivio(radice, CartellaSimulazione(*n) + nome);
    }
    if (IniziaCon(suffisso, "c_")) {
        auto y = Numero(std::string_view(suffisso).substr(2));
        if (!y || *y > 99) return std::nullopt;
        char buf[40];
        std::snprintf(buf, sizeof buf, "CONTABILITA/C%02d", *y);
        return ConfinaArchivio(radice, std::string(buf) + nome);
    }
    if (!suffisso.empty()) return std::nullopt;

    // Inside a simulation every open of a current name reaches the simulation's archive, through
    // either call: the computation libraries open their archives with isamoo.
    int livello = LivelloSimulazione();
    if (livello > 0 && SottoCartella(nome, CartelleRilascio().corrente740))
        return ConfinaArchivio(radice, CartellaSimulazione(livello) + nome);
    return ConfinaArchivio(radice, nome);
}

bool LegamiDentroLeRadici(const fs::path& percorso) {
    const std::string p =
        NormaleTesto(percorso.is_absolute() ? percorso.native() : fs::absolute(percorso).native());
    // The longer root first: a previous year's root kept inside the data root is its own.
    fs::path radici[2] = {RadiceDati(), RadiceAnnoPrecedente()};
    if (radici[1].native().size() > radici[0].native().size()) std::swap(radici[0], radici[1]);
    for (const auto& r : radici)
        if (!r.empty() && SottoNormale(p, NormaleTesto(r.native()))) return LegamiDentroTesto(r, p);
    return true;
}

std::optional<fs::path> RisolviPercorso(std::string_view relativo) {
    if (HaControllo(relativo)) return std::nullopt;
    fs::path radice = RadiceDati();
    std::string r = Barre(relativo);
    if (HaRisalita(r)) return std::nullopt;
    TogliRadice(r, radice);
    auto senzaUsr = TogliUsr(r);
    if (!senzaUsr) return std::nullopt;
    auto p = Confina(radice, *senzaUsr, 0);
    if (!p) return std::nullopt;
    // The file system tells letter case apart, the names the system writes do not: the shell's
    // "\DIZ4\RD4OK23" and the adaptation's "%s\diz4\rd4ok23" are one marker. Each part below the
    // root that is not there as spelt takes the spelling of the entry of its folder that differs
    // from it only in case (the first in order, when there are several); a part that has none,
    // a file still to be made, keeps its own.
    fs::path b = Normale(radice);
    fs::path esito = b;
    auto it = p->begin();
    for (auto bi = b.begin(); bi != b.end(); ++bi) ++it;
    bool cerca = true;
    for (; it != p->end(); ++it) {
        fs::path prossimo = esito / *it;
        std::error_code ec;
        if (cerca && !fs::exists(prossimo, ec)) {
            std::string trovato;
            const std::string voluto = it->string();
            for (fs::directory_iterator d(esito, ec), fine; !ec && d != fine; d.increment(ec)) {
                std::string n = d->path().filename().string();
                if (Uguale(n, voluto) && (trovato.empty() || n < trovato)) trovato = n;
            }
            if (!trovato.empty()) prossimo = esito / trovato;
            else cerca = false;  // nothing below a part that is not there
        }
        esito = prossimo;
    }
    return esito;
}

}  // namespace suite
