#pragma once
// A disk that fails on purpose, for the tests of the archives' commits. While installed, every
// write that SQLite's file-system layer makes (the archives, their logs and shared memory, the
// journal of the common batches, which goes through the same layer) passes through these doubles:
//   Pieno       from the n-th write that would make its file longer on, every such write fails
//               with ENOSPC; writes within a file's length still succeed, as on a full disk
//   TuttoPieno  from the n-th write on, every write fails with ENOSPC
//   Una         the n-th write alone fails with ENOSPC (a disk that has room again at once)
//   Uccidi      the n-th write ends the process with SIGKILL before it is made
//   Ferma       the n-th write calls the function given to AlFermo, then waits forever (for the
//               test to kill the process)
// Counting starts at Imposta; Togli puts the real calls back.
//
// Beside them, a child process that a test kills when it likes (a fork of the test, which finds
// the test's data root and services as they stand), and the count of the marks of batches in
// doubt that the archives of a root hold (the shared pages of their ".lck" files).
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

namespace guasti {

enum class Modo { Nessuno, Pieno, TuttoPieno, Una, Uccidi, Ferma };

namespace dettaglio {
inline std::atomic<Modo> modo{Modo::Nessuno};
inline std::atomic<long> inizio{0};
inline std::atomic<long> contate{0};
inline std::atomic<bool> scattato{false};
inline void (*alFermo)() = nullptr;

using Pwrite = ssize_t (*)(int, const void*, size_t, off_t);
using Write = ssize_t (*)(int, const void*, size_t);
inline Pwrite pwriteVero = nullptr;
inline Pwrite pwrite64Vero = nullptr;
inline Write writeVero = nullptr;

// Whether the write of n bytes at `posto` fails (errno set) or ends the process.
inline bool Fallisce(int fd, size_t n, off_t posto) {
    const Modo m = modo.load();
    if (m == Modo::Nessuno) return false;
    if (m == Modo::Pieno) {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && posto + static_cast<off_t>(n) <= st.st_size) return false;
    }
    const long c = ++contate;
    if (c < inizio.load() || (m == Modo::Una && c > inizio.load())) return false;
    scattato = true;
    if (m == Modo::Uccidi) ::kill(::getpid(), SIGKILL);
    if (m == Modo::Ferma) {
        if (alFermo) alFermo();
        for (;;) ::pause();
    }
    errno = ENOSPC;
    return true;
}

inline ssize_t Pwrite_(int fd, const void* b, size_t n, off_t posto) {
    if (Fallisce(fd, n, posto)) return -1;
    return pwriteVero(fd, b, n, posto);
}
inline ssize_t Pwrite64_(int fd, const void* b, size_t n, off_t posto) {
    if (Fallisce(fd, n, posto)) return -1;
    return pwrite64Vero(fd, b, n, posto);
}
inline ssize_t Write_(int fd, const void* b, size_t n) {
    if (Fallisce(fd, n, ::lseek(fd, 0, SEEK_CUR))) return -1;
    return writeVero(fd, b, n);
}

inline sqlite3_vfs* Vfs() { return sqlite3_vfs_find(nullptr); }
}  // namespace dettaglio

// The fault `m` from the n-th write (of the kind it counts) on; n >= 1.
inline void Imposta(Modo m, long n) {
    using namespace dettaglio;
    sqlite3_vfs* v = Vfs();
    if (!pwriteVero) {
        pwriteVero = reinterpret_cast<Pwrite>(v->xGetSystemCall(v, "pwrite"));
        pwrite64Vero = reinterpret_cast<Pwrite>(v->xGetSystemCall(v, "pwrite64"));
        writeVero = reinterpret_cast<Write>(v->xGetSystemCall(v, "write"));
    }
    contate = 0;
    scattato = false;
    inizio = n;
    modo = m;
    if (pwriteVero) v->xSetSystemCall(v, "pwrite", reinterpret_cast<sqlite3_syscall_ptr>(&Pwrite_));
    if (pwrite64Vero) v->xSetSystemCall(v, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&Pwrite64_));
    if (writeVero) v->xSetSystemCall(v, "write", reinterpret_cast<sqlite3_syscall_ptr>(&Write_));
}

inline void AlFermo(void (*f)()) { dettaglio::alFermo = f; }

inline void Togli() {
    using namespace dettaglio;
    modo = Modo::Nessuno;
    sqlite3_vfs* v = Vfs();
    for (const char* n : {"pwrite", "pwrite64", "write"}) v->xSetSystemCall(v, n, nullptr);
}

// The writes counted since Imposta, and whether the fault began.
inline long Contate() { return dettaglio::contate.load(); }
inline bool Scattato() { return dettaglio::scattato.load(); }

// Runs `lavoro` in a fork of this process and ends it with SIGKILL after `dopo` unless it ended
// by itself before. The wait status of the child.
inline int UccidiDopo(const std::function<void()>& lavoro, std::chrono::microseconds dopo) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        lavoro();
        ::_exit(0);
    }
    if (pid < 0) return -1;
    const auto fine = std::chrono::steady_clock::now() + dopo;
    int st = 0;
    for (;;) {
        const pid_t r = ::waitpid(pid, &st, WNOHANG);
        if (r == pid) return st;
        if (r < 0 && errno != EINTR) return -1;
        if (std::chrono::steady_clock::now() >= fine) break;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, &st, 0) < 0 && errno == EINTR) {
    }
    return st;
}

// Runs `lavoro` in a fork of this process that ends itself with SIGKILL at its n-th write.
inline int UccidiAllaScrittura(const std::function<void()>& lavoro, long n) {
    return UccidiDopo(
        [&] {
            Imposta(Modo::Uccidi, n);
            lavoro();
        },
        std::chrono::minutes(2));
}

// Sets every mark of the shared pages under `radice` back to none, as a machine that stopped
// leaves them.
inline void CancellaSegni(const std::filesystem::path& radice) {
    for (const auto& e : std::filesystem::recursive_directory_iterator(radice)) {
        if (e.path().extension() != ".lck") continue;
        std::fstream f(e.path(), std::ios::in | std::ios::out | std::ios::binary);
        const char zero[8] = {};
        f.seekp(8);
        f.write(zero, sizeof zero);
    }
}

// The archives under `radice` whose shared page marks a batch in doubt.
inline int SegniPendenti(const std::filesystem::path& radice) {
    int n = 0;
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(radice, ec), fine; !ec && it != fine; it.increment(ec)) {
        if (it->path().extension() != ".lck") continue;
        std::ifstream f(it->path(), std::ios::binary);
        char b[16] = {};
        f.read(b, sizeof b);
        for (int i = 8; i < 16; ++i)
            if (b[i]) {
                ++n;
                break;
            }
    }
    return n;
}

}  // namespace guasti
