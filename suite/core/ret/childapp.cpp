#include "ret/childapp.h"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <mutex>

#include "base/env.h"
#include "base/resolver.h"

namespace fs = std::filesystem;

namespace {

std::mutex g_mutex;
fs::path g_programma;

std::string ConBarra(const fs::path& p) {
    std::string s = p.string();
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}

// Keeps only what a folder name may hold.
std::string NomeSicuro(std::string s) {
    for (char& c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-')) c = '_';
    if (s.empty() || s == "." || s == "..") s = "utente";
    return s;
}

}  // namespace

void ChildApp::ImpostaCartellaProgramma(const fs::path& cartella) {
    std::lock_guard lk(g_mutex);
    g_programma = cartella;
}

std::string ChildApp::PathDati() const { return ConBarra(suite::RadiceDati()); }

std::string ChildApp::PathProgramma() const {
    {
        std::lock_guard lk(g_mutex);
        if (!g_programma.empty()) return ConBarra(g_programma);
    }
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return ConBarra(fs::current_path(ec));
    return ConBarra(exe.parent_path());
}

std::string ChildApp::NomeUtente() const {
    if (auto u = suite::AmbienteLeggi("USER"); u && !u->empty()) return *u;
    // The account of the process does not change while it runs, and its lookup goes through the
    // system's user database (files opened and read) at every import run that asks for the
    // user's folder: it is made once per process.
    static const std::string account = [] {
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name) return std::string(pw->pw_name);
        return std::string("utente");
    }();
    return account;
}

std::string ChildApp::PathUtente() const {
    fs::path dati = suite::RadiceDati();
    if (dati.empty()) return "";
    fs::path p = dati / "utenti" / NomeSicuro(NomeUtente());
    std::error_code ec;
    fs::create_directories(p, ec);
    return ConBarra(p);
}

void ChildApp::Imposta(std::string_view nome, long hwnd, bool& esito) {
    nome_ = std::string(nome);
    hwnd_ = hwnd;
    esito = true;
}

void ChildApp::Prepara(bool& esito) { esito = true; }

void ChildApp::ImpostaFinestra(long hwnd, bool& esito) {
    hwnd_ = hwnd;
    esito = true;
}
