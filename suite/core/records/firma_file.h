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
};

bool operator==(const FirmaFile& a, const FirmaFile& b);

// The path's stat (symbolic links followed); nullopt when it names nothing reachable.
std::optional<FirmaFile> FirmaDi(const std::filesystem::path& p);
std::optional<FirmaFile> FirmaDi(const char* p);

// The file last changed long enough ago that any later change gives it other times: an equal
// signature then means an equal file. A change within the clock tick of an earlier one (or a
// clock that went back) could leave the times as they were, so a signature this recent proves
// nothing and the file is to be compared by its contents.
bool Stabile(const FirmaFile& f);

}  // namespace records
