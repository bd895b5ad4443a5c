#include "base/env.h"

#include <cstdlib>
#include <mutex>
#include <strings.h>
#include <vector>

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
    std::string esatto(nome);
    if (const char* v = std::getenv(esatto.c_str())) return std::string(v);
    for (const auto& s : Spellings(nome))
        if (const char* v = std::getenv(s.c_str())) return std::string(v);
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
