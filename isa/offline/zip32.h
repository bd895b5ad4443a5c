#pragma once
#include <functional>
#include <string>
#include <vector>

// The archive-creation face of the zip library the offline exchange calls (initialise with the
// callbacks, set the options, archive a list of files), over libzip.
//
// ZpArchive adds the listed files to the archive (made when missing; an entry of the same name is
// replaced) and answers 0 when done, else an error code: 12 nothing to archive, 16 an option this
// face does not keep (encryption, recursion, update or freshen, archive comment, a date filter),
// 18 a file that cannot be read, 15 an archive that cannot be written. The archive is written
// beside its path and moved there whole, so a failure leaves an earlier archive as it was.
// Entries are stored under their bare names with fJunkDir (else as the path gives them, without
// a leading "/"), compressed with deflate at the level of fLevel ('0' stores).
namespace izip {

struct ZIPUSERFUNCTIONS {
    std::function<int(const std::string&)> print;         // message output
    std::function<std::string()> comment;                // archive comment
    std::function<std::string()> password;               // encryption password
    std::function<int(const std::string&, unsigned long)> ServiceApplication;  // per entry
};

struct ZPOPT {
    std::string Date;       // date filter ("" none)
    bool fJunkDir = false;  // names without their folders
    bool fRecurse = false;  // into folders
    bool fUpdate = false;
    bool fFreshen = false;
    bool fEncrypt = false;
    bool fComment = false;  // ask for an archive comment
    char fLevel = '6';      // '0'-'9'
};

struct ZCL {
    std::string lpszZipFN;         // the archive
    std::vector<std::string> FNV;  // the files
};

// 1 when the callbacks were taken.
int ZpInit(const ZIPUSERFUNCTIONS& funzioni);
// 1 when the options were taken (a level outside '0'-'9' is refused with 0).
int ZpSetOptions(const ZPOPT& opzioni);
ZPOPT ZpGetOptions();
int ZpArchive(const ZCL& comando);

// Result codes of ZpArchive.
inline constexpr int ZE_OK = 0;
inline constexpr int ZE_NONE = 12;
inline constexpr int ZE_CREAT = 15;
inline constexpr int ZE_PARMS = 16;
inline constexpr int ZE_OPEN = 18;

}  // namespace izip
