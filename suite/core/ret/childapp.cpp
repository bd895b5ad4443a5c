#include "ret/childapp.h"

#include <pwd.h>
#include <sys/stat.h>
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

namespace {

// The user's folder for one data root and one user name: its text is built once, and only the
// folder's presence is checked at every call (the import run asks for it at every scan).
struct CartellaUtente {
    unsigned long generazione = 0;  // GenerazioneRadici() when built; 0 = nothing built yet
    std::string nomeUtente;
    std::string cartella;  // without the trailing '/', as handed to create_directories
    std::string testo;     // what PathUtente answers
};
std::mutex g_mutexUtente;
CartellaUtente g_utente;

}  // namespace

std::string ChildApp::PathUtente() const {
    // Read before the root: a root set in between gives a newer number, and the next call builds
    // again.
    const unsigned long generazione = suite::GenerazioneRadici();
    std::string nome = NomeUtente();
    std::string cartella, testo;
    {
        std::lock_guard lk(g_mutexUtente);
        if (g_utente.generazione == generazione && g_utente.nomeUtente == nome) {
            cartella = g_utente.cartella;
            testo = g_utente.testo;
        } else {
            fs::path dati = suite::RadiceDati();
            if (!dati.empty()) {
                fs::path p = dati / "utenti" / NomeSicuro(nome);
                cartella = p.string();
                testo = ConBarra(p);
            }
            g_utente = {generazione, std::move(nome), cartella, testo};
        }
    }
    if (cartella.empty()) return "";
    // The folder may have been removed since the last call: made again whenever it is not there
    // (a folder already there is all create_directories would have checked).
    struct stat st;
    if (::stat(cartella.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        std::error_code ec;
        fs::create_directories(fs::path(cartella), ec);
    }
    return testo;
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
