#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The handshake between the suite's launcher (kellauncher) and the programs it starts.
//
// The original launcher published two properties on its own window, "DNX" (an agreed value that
// proved the start came from the launcher) and "KelUserID" (the logged-in user), and gave the
// program its window handle on the command line. Any local program could have forged both. Here:
//
//   - the launcher's "handle" is a random positive 31-bit number, the only thing on the command
//     line;
//   - the launcher writes the record of the start into the per-user runtime folder
//     (CartellaRuntime: $XDG_RUNTIME_DIR/redditi, else /tmp/redditi-<uid>, else a folder in the
//     user's home; a folder of the user's own, mode 0700, checked for owner and mode, never
//     followed through a symbolic link) as "lanciatore-<handle>.patto", mode 0600, created
//     exclusively;
//   - the record holds the agreed value, the launcher's user id and a one-time token; the token
//     also travels in the child's environment (VariabileGettone), which only the same account
//     can read;
//   - the program consumes the record: it checks owner, mode and kind of the file, deletes it,
//     and accepts it only when the token matches its environment's. A record is good for one
//     start.
// The user is the operating system's account of the process (getuid); the record's user id must
// be the same account, so no other user's start can be passed off.
namespace suite::lanciatore {

// The agreed value of "DNX".
inline constexpr std::int32_t ValoreDNX = 0x4B4C4E58;
// The environment variable that carries the token to the started program.
inline constexpr const char* VariabileGettone = "KEL_GETTONE_LANCIATORE";

struct Patto {
    std::int32_t dnx = 0;
    long idUtente = -1;
    std::string gettone;
    long pidLanciatore = 0;
};

// The per-user runtime folder, created when missing (mode 0700): $XDG_RUNTIME_DIR/redditi when
// XDG_RUNTIME_DIR is a safe folder of the user's own; otherwise /tmp/redditi-<uid> when it is (or
// can now be made) a real folder of the user's own closed to others; otherwise, because someone
// else made it beforehand or it lets others in, <home>/.cache/redditi-<uid>. Empty with `errore`
// set (Italian) when none of them can be made safe.
std::filesystem::path CartellaRuntime(std::string& errore);
// The same choice over the given places (for the tests): the value of XDG_RUNTIME_DIR (may be
// null), the shared temporary folder and the user's home.
std::filesystem::path CartellaRuntimeTra(const char* xdg, const std::filesystem::path& temporanea,
                                         const std::filesystem::path& casa, std::string& errore);
// Checks that an existing folder is the user's own, a real folder and closed to others.
bool CartellaSicura(const std::filesystem::path& cartella, std::string& errore);

// A new launcher handle (random, 1 .. 2^31-1) and a new token (32 hex digits).
long NuovoHandle();
std::string NuovoGettone();

// The record file of a handle.
std::filesystem::path FilePatto(const std::filesystem::path& cartella, long handle);

// Writes the record of a start. False with `errore` when the folder is not safe or the file
// exists already or cannot be written.
bool ScriviPatto(long handle, const Patto& patto, std::string& errore);

// Reads and deletes the record of a handle. std::nullopt when there is none, when the file is not
// a regular file of the user's own closed to others, or when it is malformed. The file is
// deleted whenever it was found, so a record never serves twice.
std::optional<Patto> ConsumaPatto(long handle);

// The whole check of a start: the record of the handle exists, holds the agreed value, names
// this account and carries the expected token (compared in constant time).
std::optional<Patto> VerificaPatto(long handle, std::string_view gettoneAtteso);

}  // namespace suite::lanciatore
