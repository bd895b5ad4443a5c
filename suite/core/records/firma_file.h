#pragma once
// What one stat() tells of a file, to know whether a file read before is still the same one with
// the same text without reading it again (the descriptor and dictionary caches).
#include <sys/stat.h>
#include <time.h>

#include <filesystem>
#include <optional>

namespace records {

struct FirmaFile {
    dev_t dispositivo = 0;
    ino_t inode = 0;
    off_t dimensione = 0;
    struct timespec modifica {};
    struct timespec cambio {};  // the inode's change: also set when a time is put back by hand
    bool regolare = false;
    // When the stat was taken (the real-time clock, read just before it): a signature tells of
    // the file as it was then, and only a file already old enough then is told by its times.
    // Not part of the comparison.
    struct timespec preso {};
};

bool operator==(const FirmaFile& a, const FirmaFile& b);

// The path's stat (symbolic links followed); nullopt when it names nothing reachable.
std::optional<FirmaFile> FirmaDi(const std::filesystem::path& p);
std::optional<FirmaFile> FirmaDi(const char* p);

// The file had last changed long enough before its stat was taken that any later change gives it
// other times: an equal signature taken later then means an equal file. A change within the clock
// tick of an earlier one (or a clock that went back) could leave the times as they were, so a
// signature taken this soon after a change proves nothing, however long ago it was taken, and the
// file is to be compared by its contents. Asked of the signature that was kept with what was
// read, not of one taken now.
bool Stabile(const FirmaFile& f);

}  // namespace records
