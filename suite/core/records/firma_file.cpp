#include "records/firma_file.h"

#include <chrono>

namespace records {

namespace {

bool Uguale(const struct timespec& a, const struct timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

std::chrono::nanoseconds Nanosecondi(const struct timespec& t) {
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

// Far more than the tick of any file system's times.
constexpr auto kMargine = std::chrono::seconds(2);

}  // namespace

bool operator==(const FirmaFile& a, const FirmaFile& b) {
    return a.dispositivo == b.dispositivo && a.inode == b.inode && a.dimensione == b.dimensione &&
           Uguale(a.modifica, b.modifica) && Uguale(a.cambio, b.cambio) && a.regolare == b.regolare;
}

std::optional<FirmaFile> FirmaDi(const std::filesystem::path& p) { return FirmaDi(p.c_str()); }

std::optional<FirmaFile> FirmaDi(const char* p) {
    FirmaFile f;
    // Read before the stat: the file is then taken for no older than it was.
    if (::clock_gettime(CLOCK_REALTIME, &f.preso) != 0) f.preso = {};
    struct stat st {};
    if (!p || ::stat(p, &st) != 0) return std::nullopt;
    f.dispositivo = st.st_dev;
    f.inode = st.st_ino;
    f.dimensione = st.st_size;
    f.modifica = st.st_mtim;
    f.cambio = st.st_ctim;
    f.regolare = S_ISREG(st.st_mode);
    return f;
}

bool Stabile(const FirmaFile& f) {
    const auto ultimo = std::max(Nanosecondi(f.modifica), Nanosecondi(f.cambio));
    return Nanosecondi(f.preso) - ultimo > kMargine;
}

}  // namespace records
