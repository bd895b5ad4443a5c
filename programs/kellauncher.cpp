// The suite's launcher, as far as the programs of this system need it: it points the settings at
// a data root and starts the main program with its handle and the handshake of
// patto_lanciatore.h, then waits for it and ends with its exit status.
//
//   kellauncher --data-root <data root> [--program <program>] [argument ...]
//
// <program> defaults to "qov" beside the launcher; the arguments after the options are handed
// on after the handle. The data root is written as value PathARC of section "General" directly
// under the registry root, where the programs read it.
//
// SIGTERM and SIGINT sent to the launcher are passed on to the program, which ends by itself;
// the launcher keeps waiting and ends with the program's status (a Ctrl+C in a terminal reaches
// both: the program then receives it twice and closes once).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "patto_lanciatore.h"
#include "settings/impostazioni.h"

namespace fs = std::filesystem;
namespace l = suite::lanciatore;

extern char** environ;

namespace {

constexpr int kSegnaliInoltrati[] = {SIGTERM, SIGINT};

// The started program while the launcher waits for it (0 before and after).
volatile sig_atomic_t g_figlio = 0;

extern "C" void InoltraSegnale(int numero) {
    const int salvato = errno;
    const pid_t figlio = static_cast<pid_t>(g_figlio);
    if (figlio > 0) kill(figlio, numero);
    errno = salvato;
}

void BloccaSegnali(int come, sigset_t* precedente) {
    sigset_t s;
    sigemptyset(&s);
    for (int n : kSegnaliInoltrati) sigaddset(&s, n);
    sigprocmask(come, &s, precedente);
}

int Uso() {
    std::fprintf(stderr, "uso: kellauncher --data-root <radice dati> [--program <programma>] [argomenti]\n");
    return 2;
}

fs::path CartellaProgramma() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
}

}  // namespace

int main(int argc, char** argv) {
    fs::path radice, programma;
    std::vector<std::string> altri;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--data-root" && i + 1 < argc) {
            radice = argv[++i];
        } else if (a == "--program" && i + 1 < argc) {
            programma = argv[++i];
        } else if (a == "--help" || a == "-h") {
            return Uso();
        } else {
            altri.push_back(a);
        }
    }
    if (radice.empty()) return Uso();
    std::error_code ec;
    if (!fs::is_directory(radice, ec)) {
        std::fprintf(stderr, "kellauncher: la radice dati %s non esiste\n", radice.c_str());
        return 1;
    }
    radice = fs::canonical(radice, ec);
    if (programma.empty()) programma = CartellaProgramma() / "qov";

    try {
        suite::SalvaImpostazione(suite::RadiceRegistro(), "General", "PathARC", radice.string());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kellauncher: %s\n", e.what());
        return 1;
    }

    long handle = l::NuovoHandle();
    l::Patto patto;
    patto.dnx = l::ValoreDNX;
    patto.idUtente = static_cast<long>(geteuid());
    patto.gettone = l::NuovoGettone();
    patto.pidLanciatore = static_cast<long>(getpid());
    std::string errore;
    if (patto.gettone.empty() || !l::ScriviPatto(handle, patto, errore)) {
        std::fprintf(stderr, "kellauncher: %s\n", errore.empty() ? "gettone non disponibile" : errore.c_str());
        return 1;
    }

    // The child's environment: ours, with the token added (and any inherited one replaced).
    std::vector<std::string> ambiente;
    std::string prefisso = std::string(l::VariabileGettone) + "=";
    for (char** e = environ; e && *e; ++e)
        if (std::strncmp(*e, prefisso.c_str(), prefisso.size()) != 0) ambiente.emplace_back(*e);
    ambiente.push_back(prefisso + patto.gettone);
    std::vector<char*> envp;
    for (auto& s : ambiente) envp.push_back(s.data());
    envp.push_back(nullptr);

    std::vector<std::string> argomenti = {programma.string(), std::to_string(handle)};
    argomenti.insert(argomenti.end(), altri.begin(), altri.end());
    std::vector<char*> argvFiglio;
    for (auto& s : argomenti) argvFiglio.push_back(s.data());
    argvFiglio.push_back(nullptr);

    // The handlers go in with the signals blocked, so that none arrives between the start and the
    // moment the launcher knows whom to pass it on to.
    sigset_t maschera;
    BloccaSegnali(SIG_BLOCK, &maschera);
    struct sigaction sa {};
    sa.sa_handler = InoltraSegnale;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    struct sigaction precedenti[std::size(kSegnaliInoltrati)];
    for (std::size_t i = 0; i < std::size(kSegnaliInoltrati); ++i) {
        sigaction(kSegnaliInoltrati[i], nullptr, &precedenti[i]);
        // A signal ignored from the start (a job in the background) stays ignored.
        if (precedenti[i].sa_handler != SIG_IGN) sigaction(kSegnaliInoltrati[i], &sa, nullptr);
    }

    pid_t pid = fork();
    if (pid < 0) {
        for (std::size_t i = 0; i < std::size(kSegnaliInoltrati); ++i)
            sigaction(kSegnaliInoltrati[i], &precedenti[i], nullptr);
        sigprocmask(SIG_SETMASK, &maschera, nullptr);
        std::fprintf(stderr, "kellauncher: impossibile avviare %s\n", programma.c_str());
        std::string e2;
        fs::path c = l::CartellaRuntime(e2);
        if (!c.empty()) fs::remove(l::FilePatto(c, handle), ec);
        return 1;
    }
    if (pid == 0) {
        // The program starts with the launcher's own dispositions and mask.
        for (std::size_t i = 0; i < std::size(kSegnaliInoltrati); ++i)
            sigaction(kSegnaliInoltrati[i], &precedenti[i], nullptr);
        sigprocmask(SIG_SETMASK, &maschera, nullptr);
        execve(argvFiglio[0], argvFiglio.data(), envp.data());
        std::fprintf(stderr, "kellauncher: impossibile avviare %s: %s\n", argvFiglio[0], std::strerror(errno));
        _exit(127);
    }
    g_figlio = pid;
    sigprocmask(SIG_SETMASK, &maschera, nullptr);
    int stato = 0;
    while (waitpid(pid, &stato, 0) < 0) {
        if (errno != EINTR) return 1;
    }
    g_figlio = 0;
    // A program that ended before reading its record leaves it: it must not serve anyone else.
    std::string e3;
    fs::path c = l::CartellaRuntime(e3);
    if (!c.empty()) fs::remove(l::FilePatto(c, handle), ec);
    if (WIFEXITED(stato)) return WEXITSTATUS(stato);
    return 1;
}
