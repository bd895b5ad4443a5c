#include "base/env.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <strings.h>
#include <vector>

#include "base/testo.h"

extern char** environ;

namespace suite {
namespace {

std::mutex g_mutex;

bool StessoNome(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// Every spelling of the name present in the environment.
std::vector<std::string> Spellings(std::string_view nome) {
    std::vector<std::string> out;
    for (char** e = environ; e && *e; ++e) {
        std::string_view voce(*e);
        auto eq = voce.find('=');
        if (eq == std::string_view::npos) continue;
        if (StessoNome(voce.substr(0, eq), nome)) out.emplace_back(voce.substr(0, eq));
    }
    return out;
}

bool NomeValido(std::string_view nome) {
    return !nome.empty() && nome.find('=') == std::string_view::npos &&
           nome.find('\0') == std::string_view::npos;
}

}  // namespace

std::optional<std::string> AmbienteLeggi(std::string_view nome) {
    if (!NomeValido(nome)) return std::nullopt;
    std::lock_guard<std::mutex> lock(g_mutex);
    // One pass over the environment, each entry compared in place (the import asks for the
    // user's name at every scan, and a name that is not there is looked for in every entry): the
    // exact spelling wins wherever it stands, as getenv finds it; otherwise the first entry of
    // another spelling.
    const std::size_t n = nome.size();
    const testo::PiegaLocale piega;
    const char primo = piega.Minuscola(nome[0]);
    const char* altro = nullptr;
    for (char** e = environ; e && *e; ++e) {
        const char* voce = *e;
        // strncasecmp folds as tolower does: an entry whose first letter folds otherwise differs
        if (voce[0] != nome[0] && piega.Minuscola(voce[0]) != primo) continue;
        if (strncasecmp(voce, nome.data(), n) != 0 || voce[n] != '=') continue;
        if (std::memcmp(voce, nome.data(), n) == 0) return std::string(voce + n + 1);
        if (!altro) altro = voce + n + 1;
    }
    if (altro) return std::string(altro);
    return std::nullopt;
}

void AmbienteImposta(std::string_view nome, std::string_view valore) {
    if (!NomeValido(nome)) return;
    std::lock_guard<std::mutex> lock(g_mutex);
    for (const auto& s : Spellings(nome)) unsetenv(s.c_str());
    std::string v(valore.substr(0, valore.find('\0')));
    setenv(std::string(nome).c_str(), v.c_str(), 1);
}

void AmbienteCancella(std::string_view nome) {
    if (!NomeValido(nome)) return;
    std::lock_guard<std::mutex> lock(g_mutex);
    for (const auto& s : Spellings(nome)) unsetenv(s.c_str());
}

}  // namespace suite
