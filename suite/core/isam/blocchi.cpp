// Record locks and the ".lck" file beside each archive. A record's lock is one byte of the file,
// at an offset its primary key hashes to, held through the handle's own descriptor (open file
// description locks), so that closing the handle drops them all. The file starts with the shared
// page of pagina.h: its first 8 bytes count the record locks every process holds on the archive,
// so that a write asks the kernel about its record only while some lock may stand; past the
// record locks, one byte that every connection holds shared says the page is in use.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

#include "isam/interno.h"

namespace isam::interno {

namespace {


// FNV-1a: the lock byte of a record is derived from its primary key.
off_t OffsetBlocco(const std::string& k0) {
    uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : k0) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return static_cast<off_t>(h % (1ULL << 62));
}

// ---------------------------------------------------------------------------------------------
// Locks

// An open-file-description lock request on the bytes [inizio, inizio + lunghezza) of the lock
// file (lunghezza 0: to the end and beyond).
struct flock Intervallo(short tipo, off_t inizio, off_t lunghezza) {
    struct flock fl {};
    fl.l_type = tipo;
    fl.l_whence = SEEK_SET;
    fl.l_start = inizio;
    fl.l_len = lunghezza;
    fl.l_pid = 0;
    return fl;
}
}  // namespace


// A write must not replace a record that another process holds locked, and asking the kernel
// about the record's lock byte at every write costs as much as the write's own work. So the
// ".lck" file also holds, in its first 8 bytes (shared memory), how many record locks the handles
// of every process hold on the archive: a handle counts a lock after taking it and uncounts it
// after dropping it, and a write asks about its record only while the count is not zero. A
// process that ended without uncounting leaves the count too high: writes then ask as always,
// until a connection finds no lock at all in the file and sets the count back to zero. Without
// the shared page (a file that cannot be mapped) every write asks.
void AzzeraSeNessuno(Connessione& c) {
    if (!c.presenza || c.presenzaSolaLettura) return;
    std::atomic_ref<uint64_t> n(*c.presenza);
    uint64_t visto = n.load();
    if (visto == 0) return;
    // The record locks lie below the byte every connection holds while it has the page.
    struct flock fl = Intervallo(F_WRLCK, 0, isam::pagina::kBytePresenza);
    if (::fcntl(c.fdPresenza, F_OFD_GETLK, &fl) == 0 && fl.l_type == F_UNLCK)
        n.compare_exchange_strong(visto, 0);
}

namespace {

// The connection's share of the byte that says the page is in use (pagina.h): taken before the
// page is looked at, so that no process lays it again meanwhile; waited for while another lays it.
bool PrendiPresenza(int fd) {
    isam::Attesa attesa{std::chrono::milliseconds(1000)};
    for (;;) {
        struct flock fl = Intervallo(F_RDLCK, isam::pagina::kBytePresenza, 1);
        if (::fcntl(fd, F_OFD_SETLK, &fl) == 0) return true;
        if ((errno != EAGAIN && errno != EACCES) || !attesa.Ancora()) return false;
    }
}

// A page that is not ours (random bytes, another program's file) is laid again when no other
// process has the archive: the byte is then ours alone for the moment it takes.
bool PosaSeSola(int fd, char* p) {
    struct flock fl = Intervallo(F_WRLCK, isam::pagina::kBytePresenza, 1);
    if (::fcntl(fd, F_OFD_SETLK, &fl) != 0) return false;
    isam::pagina::Posa(p);
    fl = Intervallo(F_RDLCK, isam::pagina::kBytePresenza, 1);
    ::fcntl(fd, F_OFD_SETLK, &fl);
    return true;
}
}  // namespace


uint64_t* Presenza(Connessione& c) {
    if (c.presenza || c.presenzaMancata) return c.presenza;
    c.presenzaMancata = true;
    std::string p = c.base + ".lck";
    int fd = ::open(p.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    c.presenzaPiena = fd < 0 && (errno == ENOSPC || errno == EDQUOT);
    // A root that cannot be written: the page is read as it stands, for the marks it holds.
    const bool solaLettura = fd < 0 && (errno == EROFS || errno == EACCES || errno == EPERM);
    if (solaLettura) fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return nullptr;
    struct stat st {};
    void* m = MAP_FAILED;
    // The page's blocks are allocated before it is mapped: a store into a mapped page that the
    // file system cannot back (a full disk) would end the process.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        if (solaLettura) {
            if (st.st_size >= static_cast<off_t>(kPaginaPresenza))
                m = ::mmap(nullptr, kPaginaPresenza, PROT_READ, MAP_SHARED, fd, 0);
        } else {
            const int e = ::posix_fallocate(fd, 0, static_cast<off_t>(kPaginaPresenza));
            c.presenzaPiena = e == ENOSPC || e == EDQUOT;
            if (e == 0) m = ::mmap(nullptr, kPaginaPresenza, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        }
    }
    if (m != MAP_FAILED && !PrendiPresenza(fd)) {
        ::munmap(m, kPaginaPresenza);
        m = MAP_FAILED;
    }
    if (m != MAP_FAILED) {
        char* pagina = static_cast<char*>(m);
        c.paginaEstranea = !isam::pagina::Nostra(pagina) && (solaLettura || !PosaSeSola(fd, pagina));
        if (c.paginaEstranea) {
            ::munmap(m, kPaginaPresenza);
            m = MAP_FAILED;
        } else if (!solaLettura) {
            isam::pagina::Firma(pagina);
        }
    }
    if (m == MAP_FAILED) {
        ::close(fd);
        return nullptr;
    }
    c.fdPresenza = fd;
    c.presenza = static_cast<uint64_t*>(m);
    c.presenzaSolaLettura = solaLettura;
    c.presenzaMancata = false;
    AzzeraSeNessuno(c);
    return c.presenza;
}

// Whether some process may hold a record lock on the archive.
bool ForseBloccato(Connessione& c) {
    uint64_t* p = Presenza(c);
    return !p || std::atomic_ref<uint64_t>(*p).load() != 0;
}

// The handle's locks were dropped: they leave the shared count.
void Scontati(Maniglia& mh) {
    if (mh.contati > 0 && mh.c->presenza && !mh.c->presenzaSolaLettura) {
        std::atomic_ref<uint64_t> n(*mh.c->presenza);
        uint64_t v = n.load();
        const auto k = static_cast<uint64_t>(mh.contati);
        while (!n.compare_exchange_weak(v, v > k ? v - k : 0)) {
        }
    }
    mh.contati = 0;
}

namespace {

bool ApriFileBlocchi(Maniglia& mh) {
    if (mh.fdBlocchi >= 0) return true;
    std::string p = mh.c->base + ".lck";
    mh.fdBlocchi = ::open(p.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    return mh.fdBlocchi >= 0;
}

}  // namespace

// Takes the record lock through the handle; 0, or the error code.
int Blocca(Maniglia& mh, const std::string& k0) {
    if (!ApriFileBlocchi(mh)) return isam::ErroreIO;
    off_t o = OffsetBlocco(k0);
    if (mh.blocchi.count(o)) return 0;
    struct flock fl = Intervallo(F_WRLCK, o, 1);
    if (::fcntl(mh.fdBlocchi, F_OFD_SETLK, &fl) != 0)
        return (errno == EAGAIN || errno == EACCES) ? isam::RecordBloccato : isam::ErroreIO;
    mh.blocchi.insert(o);
    ++mh.c->blocchiProcesso[o];
    if (uint64_t* p = Presenza(*mh.c); p && !mh.c->presenzaSolaLettura) {
        std::atomic_ref<uint64_t>(*p).fetch_add(1);
        ++mh.contati;
    }
    return 0;
}

// Whether another process holds the record's lock.
bool BloccatoDaAltri(Maniglia& mh, const std::string& k0) {
    if (!ApriFileBlocchi(mh)) return false;  // no lock file can be made: no one can lock
    off_t o = OffsetBlocco(k0);
    if (mh.c->blocchiProcesso.count(o)) return false;
    struct flock fl = Intervallo(F_WRLCK, o, 1);
    if (::fcntl(mh.fdBlocchi, F_OFD_GETLK, &fl) != 0) return false;
    return fl.l_type != F_UNLCK;
}

}  // namespace isam::interno

using namespace isam::interno;

namespace isam {

int Sblocca(int h) {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    Maniglia* mh = Trova(s, h);
    if (!mh) return Fallito(NonAperto);
    if (mh->fdBlocchi >= 0) {
        struct flock fl = Intervallo(F_UNLCK, 0, 0);
        ::fcntl(mh->fdBlocchi, F_OFD_SETLK, &fl);
    }
    Scontati(*mh);
    for (off_t o : mh->blocchi) {
        auto b = mh->c->blocchiProcesso.find(o);
        if (b != mh->c->blocchiProcesso.end() && --b->second <= 0) mh->c->blocchiProcesso.erase(b);
    }
    mh->blocchi.clear();
    return Riuscito();
}

}  // namespace isam
