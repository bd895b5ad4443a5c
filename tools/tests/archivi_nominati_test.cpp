// Every archive that the shipped code and data name is defined in every data root the tool lays,
// with or without the demo declarants: the names are gathered here from the sources (the string
// literals that name an archive under "/usr", and the names joined to a folder of the release
// constants), from the descriptors' ARCHIVIO lines and from the import maps' ARCHIVIO lines, and
// each one is opened on a freshly laid root. A name that is not an archive this program opens on
// a laid root is listed below with the reason; a new name in the sources is either defined or
// listed, never forgotten.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/release.h"
#include "base/resolver.h"
#include "isam/isam.h"
#include "records/descrittore.h"
#include "strumenti.h"

namespace {

namespace fs = std::filesystem;

// Names the sources hold that are not archives a laid root must define, each with its reason.
struct Escluso {
    const char* nome;  // folded: lower case, "/" separators
    const char* motivo;
};

constexpr const char* kCartella = "una cartella o un file che non è un archivio";
constexpr const char* kAltraProcedura =
    "archivio di una procedura che questo programma non avvia (le tabelle delle procedure della shell e "
    "gli stili della selezione dei dichiaranti le nominano tutte)";
constexpr const char* kIvaEsterna =
    "archivio della procedura IVA, esterna: la sua assenza vuol dire che la procedura non ha dati";
constexpr const char* kSimulazione =
    "copia di una simulazione o della contabilità di un anno: esiste solo dopo che è stata creata";
constexpr const char* kCreatoDalProgramma =
    "archivio che il programma crea da sé quando gli serve, con la definizione che vi scrive";

const Escluso kEsclusi[] = {
    // Folders and files that are not archives.
    {"/usr/base", kCartella},
    {"/usr/diz4", kCartella},
    {"/usr/red", kCartella},
    {"/usr/red322", kCartella},
    {"/usr/red422", kCartella},
    {"/usr/red5", kCartella},
    {"/usr/red6", kCartella},
    {"/usr/iva", kCartella},
    {"/usr/cont", kCartella},
    {"/usr/studi", kCartella},
    // The suite's runtime folder, put on the search path at start-up.
    {"/usr/lib/kelrtsh", kCartella},
    // The years offered for the telematic carry of quadro RU: a text file per model.
    {"/usr/diz4/riptelemru", kCartella},
    {"/usr/red5/riptelemru", kCartella},
    {"/usr/red6/riptelemru", kCartella},
    // The mark of the VAT procedure's archives of the year: a file whose presence tells.
    {"/usr/iva/ivaold23", kIvaEsterna},
    {"/usr/iva/annot", kIvaEsterna},
    {"/usr/iva/quadriva", kIvaEsterna},
    {"/usr/iva23/aniva11", kIvaEsterna},
    {"/usr/iva23/quadriva", kIvaEsterna},
    {"/usr/diz4/qu|c_", kSimulazione},
    // The access manager's use log (at its first record), the accounting turnover file (rebuilt
    // at each use) and the adaptation's temporary copy of the declarants' register.
    {"/usr/base/kelaccessi", kCreatoDalProgramma},
    {"/usr/diz4/cntiva", kCreatoDalProgramma},
    {"/usr/red/temp", kCreatoDalProgramma},
    // The groups of firms of the selection wizard, made at the first group.
    {"/usr/base/grditte", kCreatoDalProgramma},
    // The notes, anagraphic and selection archives of the procedures the shell's tables and the
    // selection wizard list beside the individual, partnership and company returns.
    {"/usr/cin/qannot", kAltraProcedura},
    {"/usr/cur/qannot", kAltraProcedura},
    {"/usr/del/annot", kAltraProcedura},
    {"/usr/ivp/qannot", kAltraProcedura},
    {"/usr/red3/annot", kAltraProcedura},
    {"/usr/red7/annot7", kAltraProcedura},
    {"/usr/ria/annot", kAltraProcedura},
    {"/usr/ssp/annot", kAltraProcedura},
    {"/usr/tss/qannot", kAltraProcedura},
    {"/usr/cpf/qfd", kAltraProcedura},
    {"/usr/ria/anaria", kAltraProcedura},
    {"/usr/ssp/anassp", kAltraProcedura},
    {"/usr/cso/anacso", kAltraProcedura},
    {"/usr/cmu/anacmu", kAltraProcedura},
    {"/usr/tss/anatss", kAltraProcedura},
    {"/usr/ivp/ivpana", kAltraProcedura},
    {"/usr/dfe/anadfe", kAltraProcedura},
    {"/usr/bsf/anabsf", kAltraProcedura},
    {"/usr/bsf/sostitu", kAltraProcedura},
    {"/usr/gla/anagla", kAltraProcedura},
    {"/usr/iri/anairi", kAltraProcedura},
    {"/usr/red3/sostitu", kAltraProcedura},
    {"/usr/red609/anag6", kAltraProcedura},
    {"/usr/base/uniglimp", kAltraProcedura},
};

std::string Piega(std::string s) {
    for (char& c : s) {
        if (c == '\\') c = '/';
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    std::string r;
    for (char c : s)
        if (!(c == '/' && !r.empty() && r.back() == '/')) r.push_back(c);
    while (r.size() > 1 && r.back() == '/') r.pop_back();
    return r;
}

// The text of a source file without its comments (string literals kept).
std::string SenzaCommenti(const std::string& t) {
    std::string r;
    r.reserve(t.size());
    for (size_t i = 0; i < t.size(); ++i) {
        char c = t[i];
        if (c == '"' || c == '\'') {
            const char q = c;
            r.push_back(c);
            for (++i; i < t.size() && t[i] != q; ++i) {
                r.push_back(t[i]);
                if (t[i] == '\\' && i + 1 < t.size()) r.push_back(t[++i]);
            }
            if (i < t.size()) r.push_back(t[i]);
        } else if (c == '/' && i + 1 < t.size() && t[i + 1] == '/') {
            while (i < t.size() && t[i] != '\n') ++i;
            r.push_back('\n');
        } else if (c == '/' && i + 1 < t.size() && t[i + 1] == '*') {
            i += 2;
            while (i + 1 < t.size() && !(t[i] == '*' && t[i + 1] == '/')) ++i;
            ++i;
        } else {
            r.push_back(c);
        }
    }
    return r;
}

std::string Leggi(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// name -> the first place that names it
using Nomi = std::map<std::string, std::string>;

void Aggiungi(Nomi& n, const std::string& nome, const fs::path& file) {
    n.emplace(Piega(nome), fs::relative(file, REDDITI_SOURCE_DIR).string());
}

bool Spedito(const fs::path& p) {
    const std::string s = p.generic_string();
    return s.find("/tests/") == std::string::npos && s.find("/bench/") == std::string::npos &&
           s.find("/build") == std::string::npos;
}

// The string literals of the sources that name an archive under "/usr", and the names that the
// sources join to a folder of the release constants.
Nomi NomiDeiSorgenti() {
    Nomi n;
    const std::regex letterale(R"re("((?:\\\\|/){1,2}[Uu][Ss][Rr](?:\\\\|/){1,2}[A-Za-z0-9_/\\|]+)")re");
    const std::regex unito(
        R"re(rilascio::(CartellaCorrente740|CartellaPrecedente740|CartellaPrecedente730|CartellaTabelle)\s*\)?\s*[+,]\s*"/?([A-Za-z0-9_]+)")re");
    const std::map<std::string, std::string> cartelle = {{"CartellaCorrente740", rilascio::CartellaCorrente740},
                                                         {"CartellaPrecedente740", rilascio::CartellaPrecedente740},
                                                         {"CartellaPrecedente730", rilascio::CartellaPrecedente730},
                                                         {"CartellaTabelle", rilascio::CartellaTabelle}};
    for (const char* radice : {"shell", "suite", "panels", "engines", "import", "isa", "isa_controls", "instalments",
                               "services", "tools"}) {
        std::error_code ec;
        for (fs::recursive_directory_iterator it(fs::path(REDDITI_SOURCE_DIR) / radice, ec), fine; !ec && it != fine;
             it.increment(ec)) {
            const fs::path& p = it->path();
            if (!it->is_regular_file(ec) || !Spedito(p)) continue;
            if (p.extension() != ".cpp" && p.extension() != ".h") continue;
            const std::string t = SenzaCommenti(Leggi(p));
            for (std::sregex_iterator m(t.begin(), t.end(), letterale), f; m != f; ++m) {
                std::string nome = (*m)[1].str();
                // "\\" in a literal is one backslash.
                for (size_t k = nome.find("\\\\"); k != std::string::npos; k = nome.find("\\\\", k))
                    nome.replace(k, 2, "/");
                Aggiungi(n, nome, p);
            }
            for (std::sregex_iterator m(t.begin(), t.end(), unito), f; m != f; ++m)
                Aggiungi(n, cartelle.at((*m)[1].str()) + "/" + (*m)[2].str(), p);
        }
    }
    return n;
}

// The import maps' archives ("ARCHIVIO \diz4\anag4;..."), under the data root.
Nomi NomiDelleMappe() {
    Nomi n;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(fs::path(REDDITI_DATA_DIR) / "maps", ec), fine; !ec && it != fine;
         it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".lst") continue;
        std::istringstream righe(Leggi(it->path()));
        for (std::string r; std::getline(righe, r);) {
            if (r.rfind("ARCHIVIO ", 0) != 0) continue;
            // One line may name several archives, joined by "|".
            std::string nomi = r.substr(9, r.find(';') - 9);
            for (size_t a = 0, b; a <= nomi.size(); a = b + 1) {
                b = std::min(nomi.find('|', a), nomi.size());
                Aggiungi(n, "/usr/" + nomi.substr(a, b - a), it->path());
            }
        }
    }
    return n;
}

// The descriptors' archives; those of an outside procedure (ESTERNO) are never laid.
Nomi NomiDeiDescrittori(std::set<std::string>& esterni) {
    Nomi n;
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(REDDITI_DATA_DIR) / "descriptors", ec), fine; !ec && it != fine;
         it.increment(ec)) {
        if (it->path().extension() != ".x") continue;
        std::string err;
        auto d = CaricaDescrittore(it->path(), err);
        EXPECT_TRUE(d) << err;
        if (!d) continue;
        for (const auto& a : d->archivi) {
            if (a.esterno) esterni.insert(Piega(a.nome));
            else Aggiungi(n, a.nome, it->path());
        }
    }
    return n;
}

int Posa(const fs::path& radice, bool demo) {
    std::vector<std::string> a;
    if (demo) a.push_back("--demo");
    a.push_back(radice.string());
    return strumenti::Esegui("lay_data_root", a);
}

class ArchiviNominati : public strumenti::CartellaProva {};

TEST_F(ArchiviNominati, OgniArchivioNominatoSiApreSuUnaRadicePosata) {
    std::set<std::string> esterni;
    Nomi nomi = NomiDeiSorgenti();
    for (auto& [k, v] : NomiDelleMappe()) nomi.emplace(k, v);
    for (auto& [k, v] : NomiDeiDescrittori(esterni)) nomi.emplace(k, v);
    // The scan finds what it is meant to find.
    for (const char* atteso : {"/usr/diz4/qce", "/usr/red422/qfc", "/usr/diz4/qrx", "/usr/base/cotribu"})
        EXPECT_TRUE(nomi.count(atteso)) << atteso;

    std::map<std::string, const char*> esclusi;
    for (const auto& e : kEsclusi) esclusi.emplace(e.nome, e.motivo);
    // An exclusion the sources no longer name goes from the list.
    for (const auto& e : kEsclusi) EXPECT_TRUE(nomi.count(e.nome)) << "non più nominato: " << e.nome;

    for (bool demo : {false, true}) {
        SCOPED_TRACE(demo ? "radice con i dichiaranti dimostrativi" : "radice senza dichiaranti");
        const fs::path radice = base_ / (demo ? "demo" : "vuota");
        ASSERT_EQ(Posa(radice, demo), 0);
        suite::ImpostaRadiceDati(radice);
        std::vector<std::string> mancanti;
        for (const auto& [nome, dove] : nomi) {
            if (esclusi.count(nome) || esterni.count(nome)) continue;
            const bool reindirizza = nome.find('|') != std::string::npos;
            const int h = reindirizza ? RED_isamoo(nome.c_str(), "r", "m") : isamoo(nome.c_str(), "r", "m");
            if (h < 0) mancanti.push_back(nome + " (" + dove + ")");
            else isamcl(h);
        }
        EXPECT_TRUE(mancanti.empty()) << [&] {
            std::string t = "archivi nominati ma non definiti:";
            for (const auto& m : mancanti) t += "\n  " + m;
            return t;
        }();
    }
}

}  // namespace
