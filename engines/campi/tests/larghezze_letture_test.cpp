// Every read and write of a named field in the engines' sources takes the field at the width its
// descriptor gives. The named constants (engines/campi/*.h and the engines' own headers and
// sources) are held against their descriptor fields by the campi tests, offset and width; this
// test reads the calls of the sources: the width argument of NCalcola, cfload, cfstore, cfinit,
// TestCampo, cfcmp, RedArrotEuro and movebyte, and the 7 bytes of the amount helpers (I, Metti,
// Azzera, piu_dec, ...), and compares it with the width of the descriptor field the constant
// names. A packed amount is most significant digit first: an 11-byte amount read at 7 reads its
// first digits only.
//
// A constant names a descriptor field when a campi test holds it against that field
// (ControllaNominati), or when it is called like the field and stands at its offset; a constant
// that is another's alias (`constexpr int A = B;`) names B's field. Calls whose width or field
// cannot be told from the text are not judged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "records/records.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSorgenti = fs::path(REDDITI_SOURCE_DIR) / "engines";

std::string Leggi(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The text with its comments and string literals blanked, lines kept.
std::string SenzaCommenti(const std::string& t) {
    std::string r = t;
    for (size_t i = 0; i < r.size(); ++i) {
        if (r[i] == '/' && i + 1 < r.size() && r[i + 1] == '/') {
            while (i < r.size() && r[i] != '\n') r[i++] = ' ';
        } else if (r[i] == '/' && i + 1 < r.size() && r[i + 1] == '*') {
            while (i + 1 < r.size() && !(r[i] == '*' && r[i + 1] == '/')) {
                if (r[i] != '\n') r[i] = ' ';
                ++i;
            }
            if (i + 1 < r.size()) r[i] = r[i + 1] = ' ';
        } else if (r[i] == '"') {
            ++i;
            while (i < r.size() && r[i] != '"') {
                if (r[i] == '\\') r[i++] = ' ';
                if (i < r.size() && r[i] != '\n') r[i] = ' ';
                ++i;
            }
        } else if (r[i] == '\'' && i + 2 < r.size()) {
            // a character literal ('"', '\'') hides nothing
            size_t j = i + 1;
            if (r[j] == '\\') ++j;
            if (j + 1 < r.size() && r[j + 1] == '\'') {
                for (size_t k = i + 1; k <= j; ++k) r[k] = ' ';
                i = j + 1;
            }
        }
    }
    return r;
}

std::vector<fs::path> File(const fs::path& cartella, const std::set<std::string>& estensioni, bool prove) {
    std::vector<fs::path> v;
    for (auto it = fs::recursive_directory_iterator(cartella); it != fs::recursive_directory_iterator(); ++it) {
        if (!it->is_regular_file() || !estensioni.count(it->path().extension().string())) continue;
        const bool inProve = it->path().string().find("/tests/") != std::string::npos;
        if (inProve == prove) v.push_back(it->path());
    }
    return v;
}

std::string Ultimo(const std::string& nome) {
    const auto p = nome.rfind("::");
    return p == std::string::npos ? nome : nome.substr(p + 2);
}

// The constants of the sources: a value, or the constant it is an alias of.
struct Costante {
    std::optional<long> valore;
    std::string alias;
};

std::map<std::string, std::vector<Costante>> Costanti() {
    std::map<std::string, std::vector<Costante>> c;
    const std::regex dichiarazione(R"(constexpr\s+int\s+([^;]*);)");
    const std::regex membro(R"(^\s*([A-Za-z_]\w*)\s*=\s*([A-Za-z_][\w:]*|\d+)\s*$)");
    std::vector<fs::path> sorgenti = File(kSorgenti, {".h", ".cpp"}, false);
#ifdef REDDITI_CAMPI_GENERATI
    // The field headers made from the descriptors at build time.
    for (const auto& f : File(REDDITI_CAMPI_GENERATI, {".h"}, false)) sorgenti.push_back(f);
#endif
    for (const auto& f : sorgenti) {
        const std::string t = SenzaCommenti(Leggi(f));
        for (std::sregex_iterator it(t.begin(), t.end(), dichiarazione), fine; it != fine; ++it) {
            std::string corpo = (*it)[1];
            // "A = 1, B = C": split at the top-level commas.
            std::vector<std::string> parti;
            int livello = 0;
            std::string cur;
            for (char ch : corpo) {
                if (ch == '(' || ch == '{' || ch == '[') ++livello;
                if (ch == ')' || ch == '}' || ch == ']') --livello;
                if (ch == ',' && livello == 0) {
                    parti.push_back(cur);
                    cur.clear();
                } else {
                    cur += ch;
                }
            }
            parti.push_back(cur);
            for (const auto& p : parti) {
                std::smatch m;
                if (!std::regex_match(p, m, membro)) continue;
                Costante k;
                const std::string v = m[2];
                if (std::isdigit(static_cast<unsigned char>(v[0])))
                    k.valore = std::stol(v);
                else
                    k.alias = Ultimo(v);
                c[m[1]].push_back(k);
            }
        }
    }
    return c;
}

// The widths of the descriptor fields each constant names.
class Larghezze {
public:
    Larghezze() : costanti_(Costanti()) {
        CaricaDescrittori();
        LeggiTabelleDeiTest();
    }

    // The widths of the field the name stands for; empty when it names none that can be told, or
    // when the name is defined more than once and one of its definitions names no known field.
    std::set<int> DelCampo(const std::string& nome, int profondita = 0) const {
        if (profondita > 8) return {};
        auto it = costanti_.find(nome);
        if (it == costanti_.end()) {
            std::set<int> r;
            if (auto t = nominati_.find(nome); t != nominati_.end())
                for (const auto& [offset, larghezza] : t->second) r.insert(larghezza);
            return r;
        }
        std::set<int> r;
        for (const auto& k : it->second) {
            std::set<int> w;
            if (!k.alias.empty()) {
                w = DelCampo(k.alias, profondita + 1);
            } else if (k.valore) {
                for (const auto* fonte : {&nominati_, &campi_})
                    if (auto c = fonte->find(nome); c != fonte->end())
                        for (const auto& [offset, larghezza] : c->second)
                            if (offset == *k.valore) w.insert(larghezza);
            }
            if (w.empty()) return {};
            r.insert(w.begin(), w.end());
        }
        return r;
    }

    // A width argument: a number or a constant of one value.
    std::optional<int> Numero(const std::string& t, int profondita = 0) const {
        std::string s = t;
        while (!s.empty() && s.front() == ' ') s.erase(s.begin());
        while (!s.empty() && s.back() == ' ') s.pop_back();
        if (s.empty() || profondita > 8) return std::nullopt;
        if (std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            return std::stoi(s);
        if (!std::regex_match(s, std::regex(R"([A-Za-z_][\w:]*)"))) return std::nullopt;
        auto it = costanti_.find(Ultimo(s));
        if (it == costanti_.end()) return std::nullopt;
        std::optional<int> v;
        for (const auto& k : it->second) {
            std::optional<int> x = k.valore ? std::optional<int>(static_cast<int>(*k.valore))
                                            : Numero(k.alias, profondita + 1);
            if (!x || (v && *v != *x)) return std::nullopt;
            v = x;
        }
        return v;
    }

    size_t Nominati() const { return nominati_.size(); }

private:
    void CaricaDescrittori() {
        for (const auto& f : File(fs::path(REDDITI_DATA_DIR) / "descriptors", {".x"}, false)) {
            Pds pds;
            if (!pds.Load(f.stem().string())) continue;
            for (const auto& l : pds.Descrizione().layout)
                for (const auto& c : l.campi) {
                    campi_[c.nome].insert({c.offset, c.dimensione});
                    // A field's meaning names it as its key does.
                    if (!c.significato.empty()) campi_[c.significato].insert({c.offset, c.dimensione});
                    perDescrittore_[Minuscolo(f.stem().string())][c.nome].insert({c.offset, c.dimensione});
                }
        }
    }
    static std::string Minuscolo(std::string s) {
        for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }
    // ControllaNominati("descrittore", layout, {{COSTANTE, "CAMPO", larghezza}, ...}).
    void LeggiTabelleDeiTest() {
        const std::regex tabella(R"re(ControllaNominati\s*\(\s*"(\w+)")re");
        const std::regex voce(R"re(\{\s*([A-Za-z_][\w:]*)\s*,\s*"(\w+)")re");
        for (const auto& f : File(fs::path(REDDITI_SOURCE_DIR), {".cpp", ".h"}, true)) {
            const std::string t = Leggi(f);
            for (std::sregex_iterator it(t.begin(), t.end(), tabella), fine; it != fine; ++it) {
                const std::string descrittore = Minuscolo((*it)[1]);
                const size_t da = static_cast<size_t>(it->position() + it->length());
                const size_t a = t.find("});", da);
                const std::string corpo = t.substr(da, a == std::string::npos ? std::string::npos : a - da);
                auto d = perDescrittore_.find(descrittore);
                if (d == perDescrittore_.end()) continue;
                for (std::sregex_iterator v(corpo.begin(), corpo.end(), voce); v != fine; ++v) {
                    auto c = d->second.find((*v)[2]);
                    if (c == d->second.end()) continue;
                    for (const auto& x : c->second) nominati_[Ultimo((*v)[1])].insert(x);
                }
            }
        }
    }

    std::map<std::string, std::vector<Costante>> costanti_;
    std::map<std::string, std::set<std::pair<long, int>>> campi_;  // name: (offset, width)
    std::map<std::string, std::map<std::string, std::set<std::pair<long, int>>>> perDescrittore_;
    std::map<std::string, std::set<std::pair<long, int>>> nominati_;  // constant: (offset, width)
};

// The arguments of the call whose name ends at `p` (the opening parenthesis at `p`).
std::vector<std::string> Argomenti(const std::string& t, size_t p, size_t& fine) {
    std::vector<std::string> v;
    int livello = 0;
    std::string cur;
    for (size_t i = p; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '(' || c == '[' || c == '{') {
            if (livello++ == 0) continue;
        } else if (c == ')' || c == ']' || c == '}') {
            if (--livello == 0) {
                v.push_back(cur);
                fine = i;
                return v;
            }
        } else if (c == ',' && livello == 1) {
            v.push_back(cur);
            cur.clear();
            continue;
        }
        cur += c;
    }
    fine = t.size();
    return {};
}

std::string Spoglia(std::string s) {
    s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); }),
            s.end());
    return s;
}

// The field of a pointer argument "buffer + FIELD" (FIELD a name, possibly qualified).
std::optional<std::string> CampoDiPuntatore(const std::string& a) {
    static const std::regex r(R"(^[\w\.\(\)\->\[\]:]+\+([A-Za-z_][\w:]*)$)");
    std::smatch m;
    const std::string s = Spoglia(a);
    if (!std::regex_match(s, m, r)) return std::nullopt;
    return Ultimo(m[1]);
}
// The field of an offset argument "FIELD".
std::optional<std::string> CampoDiOffset(const std::string& a) {
    static const std::regex r(R"(^[A-Za-z_][\w:]*$)");
    const std::string s = Spoglia(a);
    if (!std::regex_match(s, r)) return std::nullopt;
    return Ultimo(s);
}

struct Lettura {
    std::string campo;
    int larghezza;  // -1: the argument below tells it
    int argomentoLarghezza = -1;
    // A copy of bytes may take the fields after this one too (two flags side by side): only one
    // shorter than the field cuts it.
    bool copia = false;
};

// How each routine takes its fields: the (field, width) pairs of a call.
std::vector<Lettura> Letture(const std::string& f, const std::vector<std::string>& a, const Larghezze& l) {
    std::vector<Lettura> v;
    auto puntatore = [&](size_t i, int larghezza, int arg = -1, bool copia = false) {
        if (i >= a.size()) return;
        if (auto c = CampoDiPuntatore(a[i])) v.push_back({*c, larghezza, arg, copia});
    };
    auto offset = [&](size_t buffer, size_t i, int larghezza, int arg = -1, bool copia = false) {
        if (i >= a.size() || buffer >= a.size()) return;
        if (auto c = CampoDiOffset(a[i])) v.push_back({*c, larghezza, arg, copia});
    };
    (void)l;
    if (f == "NCalcola") {
        puntatore(1, -1, 2);
        puntatore(3, -1, 4);
        puntatore(5, -1, 6);
    } else if (f == "cfload" || f == "cfstore") {
        offset(1, 2, -1, 3);
    } else if (f == "cfinit" || f == "TestCampo") {
        offset(0, 1, -1, 2);
    } else if (f == "cfcmp" || f == "cfcmp_Arrot") {
        puntatore(0, -1, 3);
        puntatore(1, -1, 3);
    } else if (f == "RedArrotEuro") {
        puntatore(0, -1, 1);
    } else if (f == "movebyte") {
        puntatore(0, -1, 2, true);
        puntatore(1, -1, 2, true);
    } else if (f == "I" || f == "Nullo" || f == "Azzera" || f == "Pieno" || f == "Positivo" || f == "Euro" ||
               f == "Centesimi" || f == "Metti" || f == "Accumula" || f == "ArrotondaCampo" || f == "Poni" ||
               f == "Oltre" || f == "Trattieni") {
        offset(0, 1, 7);
    } else if (f == "Di") {  // Imp::Di
        offset(0, 1, 7);
    } else if (f == "A" && a.size() == 1) {  // an amount of a read area (Rec::A)
        offset(0, 0, 7);
    } else if (f == "Copia" && a.size() == 3) {  // the expenses' Copia(record, to, from): 7 bytes
        offset(0, 1, 7);
        offset(0, 2, 7);
    } else if (f == "Copia" && a.size() == 4) {  // the adaptation's Copia(to, from, offset, width)
        offset(0, 2, -1, 3, true);
    } else if (f == "piu_dec" || f == "meno_dec" || f == "perc_dec" || f == "mul_buf" || f == "div_buf" ||
               f == "add_buf" || f == "sub_buf") {
        puntatore(0, 7);
        puntatore(1, 7);
        puntatore(2, 7);
    }
    return v;
}

struct Guasto {
    std::string dove;
    std::string campo;
    int letta;
    std::set<int> attese;
};

std::vector<Guasto> Guasti(const Larghezze& l, size_t& giudicate) {
    static const std::set<std::string> routine = {
        "NCalcola", "cfload",  "cfstore",  "cfinit", "TestCampo", "cfcmp",    "cfcmp_Arrot",   "RedArrotEuro",
        "movebyte", "I",       "Nullo",    "Azzera", "Pieno",     "Positivo", "Euro",          "Centesimi",
        "Metti",    "Accumula", "ArrotondaCampo", "Poni", "Oltre", "Trattieni", "Di", "Copia", "piu_dec",
        "meno_dec", "perc_dec", "mul_buf", "div_buf", "add_buf", "sub_buf", "A"};
    const std::regex chiamata(R"(\b([A-Za-z_]\w*)\s*\()");
    std::vector<Guasto> g;
    giudicate = 0;
    for (const auto& f : File(kSorgenti, {".cpp", ".h"}, false)) {
        const std::string t = SenzaCommenti(Leggi(f));
        for (std::sregex_iterator it(t.begin(), t.end(), chiamata), fine; it != fine; ++it) {
            const std::string nome = (*it)[1];
            if (!routine.count(nome)) continue;
            const size_t p = static_cast<size_t>(it->position(1) + it->length(1));
            const size_t aperta = t.find('(', p);
            size_t chiusa = 0;
            const auto a = Argomenti(t, aperta, chiusa);
            // A declaration or definition of the routine names its parameters, not fields: their
            // names are no constants, so they are not judged.
            for (const auto& x : Letture(nome, a, l)) {
                const std::set<int> attese = l.DelCampo(x.campo);
                if (attese.empty()) continue;
                std::optional<int> letta = x.larghezza;
                if (x.larghezza < 0)
                    letta = x.argomentoLarghezza >= 0 && static_cast<size_t>(x.argomentoLarghezza) < a.size()
                                ? l.Numero(a[static_cast<size_t>(x.argomentoLarghezza)])
                                : std::nullopt;
                if (!letta) continue;
                ++giudicate;
                if (attese.count(*letta) || (x.copia && *letta > *attese.rbegin())) continue;
                const int riga = 1 + static_cast<int>(std::count(t.begin(), t.begin() + it->position(), '\n'));
                g.push_back({fs::relative(f, kSorgenti).string() + ":" + std::to_string(riga) + " " + nome, x.campo,
                             *letta, attese});
            }
        }
    }
    return g;
}

TEST(LarghezzeLetture, OgniCampoNominatoELettoAllaLarghezzaDelSuoDescrittore) {
    const Larghezze l;
    // The scan finds what it is meant to find: the constants of the campi tests, and the calls.
    EXPECT_GT(l.Nominati(), 500u);
    EXPECT_EQ(l.DelCampo("RA23Col10RedditoDominicaleImponibile"), std::set<int>{11});
    EXPECT_EQ(l.DelCampo("RP1Col1SpesePatologieEsenti"), std::set<int>{7});
    EXPECT_EQ(l.Numero("ra::LunghezzaImportoTotali"), 11);
    size_t giudicate = 0;
    const auto g = Guasti(l, giudicate);
    EXPECT_GT(giudicate, 1000u);
    for (const auto& x : g) {
        std::string attese;
        for (int a : x.attese) attese += (attese.empty() ? "" : "/") + std::to_string(a);
        ADD_FAILURE() << x.dove << ": " << x.campo << " letto a " << x.letta << " byte, il descrittore ne dà "
                      << attese;
    }
}

}  // namespace
