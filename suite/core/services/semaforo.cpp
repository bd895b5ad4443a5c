/*
 * Gives the whole process one kernel lock per lock file and counts the shared and exclusive holds
 * that rest on it. Prendi calls the kernel only when the holds already counted do not cover the
 * request; Lascia weakens or drops the lock as the counts fall. A Semaforo owns one such hold, and
 * SemaforoServ32 keeps one Semaforo per environment pointer. Both maps and the counts are guarded
 * by g_mutex, which is not recursive, so Acquisisci and Rilascia must be called without it.
 */
#include "services/semaforo.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <memory>
#include <mutex>

#include "base/resolver.h"

namespace suite {
namespace {

// The holds of this process on one lock file; the file's lock is the strongest of them.
struct StatoFile {
    int fd = -1;
    int condivisi = 0;
    int esclusivi = 0;
};

std::mutex g_mutex;
std::map<std::string, StatoFile> g_file;
std::map<void*, std::unique_ptr<Semaforo>> g_ambienti;

// Start 0 with length 0 covers the whole file, and open-file-description locks require l_pid to be
// 0.
bool Blocca(int fd, short tipo) {
    struct flock fl {};
    fl.l_type = tipo;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0;
    fl.l_pid = 0;
    int r;
    do {
        r = fcntl(fd, F_OFD_SETLK, &fl);
    } while (r != 0 && errno == EINTR);
    return r == 0;
}

// Erasing the entry ends every reference to its StatoFile, so callers must not touch theirs after
// this call.
void ChiudiSeLibero(const std::string& percorso) {
    auto it = g_file.find(percorso);
    if (it == g_file.end()) return;
    StatoFile& s = it->second;
    if (s.condivisi > 0 || s.esclusivi > 0) return;
    if (s.fd >= 0) {
        Blocca(s.fd, F_UNLCK);
        close(s.fd);
    }
    g_file.erase(it);
}

// Takes one hold; 1, 0 or -1 as in the header. Called with g_mutex held.
int Prendi(bool esclusivo, std::string& percorsoOut) {
    auto p = RisolviPercorso(FileSemaforo);
    if (!p) return -1;
    std::string percorso = p->string();
    StatoFile& s = g_file[percorso];
    if (s.fd < 0) {
        // Read and write access are both needed, as the descriptor may carry either kind of lock.
        // O_CLOEXEC keeps a program started by exec from inheriting the descriptor and with it the
        // lock.
        s.fd = open(percorso.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (s.fd < 0) {
            g_file.erase(percorso);
            return -1;
        }
    }
    bool ok;
    // An exclusive hold covers both kinds of request. An exclusive request over shared holds turns
    // the read lock into a write lock, which fails while another process shares the file.
    if (esclusivo)
        ok = s.esclusivi > 0 || Blocca(s.fd, F_WRLCK);
    else
        ok = s.esclusivi > 0 || s.condivisi > 0 || Blocca(s.fd, F_RDLCK);
    // A refusal leaves earlier holds and their lock in place; the file is closed only if this
    // process has none.
    if (!ok) {
        ChiudiSeLibero(percorso);
        return 0;
    }
    if (esclusivo) ++s.esclusivi;
    else ++s.condivisi;
    percorsoOut = percorso;
    return 1;
}

void Lascia(bool esclusivo, const std::string& percorso) {
    auto it = g_file.find(percorso);
    if (it == g_file.end()) return;
    StatoFile& s = it->second;
    if (esclusivo) {
        // With one shared and two exclusive holds, the first exclusive release changes only the
        // count; the second takes the lock back to a read lock.
        if (s.esclusivi > 0 && --s.esclusivi == 0 && s.condivisi > 0)
            Blocca(s.fd, F_RDLCK);  // back to shared: no other process can hold it meanwhile
    } else if (s.condivisi > 0) {
        --s.condivisi;
    }
    ChiudiSeLibero(percorso);
}

}  // namespace

Semaforo::~Semaforo() { Rilascia(); }

int Semaforo::Acquisisci(int, int tipo, int, int, int, int, int) {
    // Must come before the guard below, since Rilascia locks g_mutex itself. A refused request
    // therefore leaves the object with no hold at all.
    Rilascia();
    std::lock_guard<std::mutex> lock(g_mutex);
    bool esclusivo = tipo == SemaforoEsclusivo;
    int r = Prendi(esclusivo, file_);
    if (r > 0) {
        tenuto_ = true;
        esclusivo_ = esclusivo;
    }
    return r;
}

void Semaforo::Rilascia() {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!tenuto_) return;
    Lascia(esclusivo_, file_);
    tenuto_ = false;
    file_.clear();
}

void SemaforoServ32Rilascia(void* ambiente) {
    std::unique_ptr<Semaforo> s;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto it = g_ambienti.find(ambiente);
        if (it == g_ambienti.end()) return;
        // The destructor locks g_mutex, so destroying the object inside this block would deadlock.
        s = std::move(it->second);
        g_ambienti.erase(it);
    }
    // s ends here, outside the lock: its end releases the hold.
}

int HoldsSemaforoProcesso() {
    std::lock_guard<std::mutex> lock(g_mutex);
    int n = 0;
    for (const auto& [p, s] : g_file) n += s.condivisi + s.esclusivi;
    return n;
}

}  // namespace suite

int SemaforoServ32(int a, int tipo, int c, int d, int e, int f, int g, void* ambiente) {
    using namespace suite;
    Semaforo* s;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto it = g_ambienti.find(ambiente);
        if (it != g_ambienti.end()) {
            const bool esclusivo = tipo == SemaforoEsclusivo;
            // Going from shared to exclusive is not answered here: Acquisisci gives up the shared
            // hold first, and a refusal then removes the environment's entry too.
            if (it->second->Esclusivo() || (it->second->Tenuto() && !esclusivo)) return 1;
            s = it->second.get();
        } else {
            auto nuovo = std::make_unique<Semaforo>();
            s = nuovo.get();
            g_ambienti[ambiente] = std::move(nuovo);
        }
    }
    int r = s->Acquisisci(a, tipo, c, d, e, f, g);
    if (r <= 0) SemaforoServ32Rilascia(ambiente);
    return r;
}
