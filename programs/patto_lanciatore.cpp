/*
 * Hands a program start from one process to another through a small file that is used once.
 * ScriviPatto creates it, and VerificaPatto has ConsumaPatto read and delete it before comparing
 * the contents. Both sides find the folder through CartellaRuntime, so they must see the same
 * XDG_RUNTIME_DIR and home and reach the same choice, or the record is not found. The handle
 * serves only to form the file name, and nothing is kept in memory between calls.
 */
#include "patto_lanciatore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace fs = std::filesystem;

namespace suite::lanciatore {

namespace {

bool Casuali(void* dove, std::size_t quanti) {
    auto* p = static_cast<unsigned char*>(dove);
    while (quanti > 0) {
        // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop
        // goes on until the buffer is full. After false the buffer may be partly filled.
        ssize_t n = getrandom(p, quanti, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        quanti -= static_cast<std::size_t>(n);
    }
    return true;
}

// The whole text must be one number in range: "12" passes, while "12x", "+12", " 12" and "" do
// not.
bool LeggiNumero(std::string_view s, long& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

bool CartellaSicura(const fs::path& cartella, std::string& errore) {
    struct stat st {};
    // lstat looks at the name itself, so a symbolic link to a folder fails the S_ISDIR test below.
    if (lstat(cartella.c_str(), &st) != 0) {
        errore = "Cartella di lavoro non accessibile: " + cartella.string();
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        errore = "La cartella di lavoro non è una cartella: " + cartella.string();
        return false;
    }
    if (st.st_uid != geteuid()) {
        errore = "La cartella di lavoro appartiene a un altro utente: " + cartella.string();
        return false;
    }
    // The mask covers the group and other bits: 0700 leaves 0 and passes, 0750 leaves 050 and is
    // refused.
    if ((st.st_mode & 077) != 0) {
        errore = "La cartella di lavoro è accessibile ad altri utenti: " + cartella.string();
        return false;
    }
    return true;
}

namespace {

// A folder of this user's alone at `p`: made with mode 0700 when missing; true when it is then a
// real folder of the user's own, closed to others.
bool CartellaPropria(const fs::path& p, std::string& errore) {
    // A name that already exists is not an error here; it goes through the same check as a folder
    // just made.
    if (mkdir(p.c_str(), 0700) != 0 && errno != EEXIST) {
        errore = "Impossibile creare la cartella di lavoro: " + p.string();
        return false;
    }
    return CartellaSicura(p, errore);
}

// The user's home folder: $HOME when it is an absolute path, else the account's.
fs::path Casa() {
    const char* h = std::getenv("HOME");
    // A relative HOME is passed over, since its meaning would change with the working folder.
    if (h && *h && fs::path(h).is_absolute()) return h;
    struct passwd pw {};
    struct passwd* r = nullptr;
    char buf[4096];
    // pw_dir points into buf, so it is copied into the returned path before the buffer goes away.
    if (getpwuid_r(geteuid(), &pw, buf, sizeof buf, &r) == 0 && r && r->pw_dir && fs::path(r->pw_dir).is_absolute())
        return r->pw_dir;
    return {};
}

}  // namespace

fs::path CartellaRuntimeTra(const char* xdg, const fs::path& temporanea, const fs::path& casa, std::string& errore) {
    // The check of XDG_RUNTIME_DIR itself writes to this local text, so passing over that folder
    // leaves `errore` alone. A later failed attempt does set it, even if the next one succeeds:
    // callers must go by the returned path, not by the message.
    std::string e;
    if (xdg && *xdg && fs::path(xdg).is_absolute() && CartellaSicura(xdg, e)) {
        const fs::path p = fs::path(xdg) / "redditi";
        if (CartellaPropria(p, errore)) return p;
    }
    const std::string nome = "redditi-" + std::to_string(geteuid());
    const fs::path comune = temporanea / nome;
    if (CartellaPropria(comune, errore)) return comune;
    // The shared temporary folder's one is not ours to use (someone else made it first, or it lets
    // others in): one in the user's home, where no one else can make it first.
    if (casa.empty()) return {};
    const fs::path cache = casa / ".cache";
    if (mkdir(cache.c_str(), 0700) != 0 && errno != EEXIST) {
        errore = "Impossibile creare la cartella di lavoro: " + cache.string();
        return {};
    }
    struct stat st {};
    // Only kind and owner are checked for .cache, not its mode; the folder made inside it gets the
    // full check.
    if (lstat(cache.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid()) {
        errore = "La cartella di lavoro non è utilizzabile: " + cache.string();
        return {};
    }
    const fs::path privata = cache / nome;
    if (CartellaPropria(privata, errore)) return privata;
    return {};
}

fs::path CartellaRuntime(std::string& errore) {
    return CartellaRuntimeTra(std::getenv("XDG_RUNTIME_DIR"), "/tmp", Casa(), errore);
}

long NuovoHandle() {
    std::uint32_t v = 0;
    do {
        // Without random bytes the number comes from the process id. The mask keeps 31 bits, and 0
        // is drawn again because ConsumaPatto refuses handles that are not positive. The fallback
        // cannot loop forever: a nonzero process id times an odd number stays nonzero in those
        // bits.
        if (!Casuali(&v, sizeof v)) v = static_cast<std::uint32_t>(getpid()) * 2654435761u;
        v &= 0x7FFFFFFFu;
    } while (v == 0);
    return static_cast<long>(v);
}

std::string NuovoGettone() {
    unsigned char b[16] = {};
    // An empty token signals failure, and VerificaPatto refuses an empty expected token. Otherwise
    // each byte gives two digits, high half first: 0x3F becomes "3f".
    if (!Casuali(b, sizeof b)) return {};
    static const char* cifre = "0123456789abcdef";
    std::string s;
    for (unsigned char c : b) {
        s += cifre[c >> 4];
        s += cifre[c & 15];
    }
    return s;
}

fs::path FilePatto(const fs::path& cartella, long handle) {
    return cartella / ("lanciatore-" + std::to_string(handle) + ".patto");
}

bool ScriviPatto(long handle, const Patto& patto, std::string& errore) {
    fs::path cartella = CartellaRuntime(errore);
    if (cartella.empty()) return false;
    fs::path f = FilePatto(cartella, handle);
    // O_EXCL makes the call fail when the name exists, so an earlier record is never overwritten.
    // The mode is given at creation, so the file is not open to others even briefly.
    int fd = open(f.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        errore = "Impossibile scrivere il file di avvio: " + f.string();
        return false;
    }
    std::ostringstream o;
    // ConsumaPatto refuses names it does not know, so a new field must be added there too. Values
    // must not contain a line break.
    o << "DNX=" << patto.dnx << "\nKelUserID=" << patto.idUtente << "\nGettone=" << patto.gettone
      << "\nPid=" << patto.pidLanciatore << "\n";
    std::string testo = o.str();
    // A partial write counts as a failure. `ok` stands last in the next two lines so that fsync
    // and close run even after an error; an incomplete file is then removed.
    bool ok = write(fd, testo.data(), testo.size()) == static_cast<ssize_t>(testo.size());
    ok = (fsync(fd) == 0) && ok;
    ok = (close(fd) == 0) && ok;
    if (!ok) {
        unlink(f.c_str());
        errore = "Impossibile scrivere il file di avvio: " + f.string();
    }
    return ok;
}

std::optional<Patto> ConsumaPatto(long handle) {
    if (handle <= 0) return std::nullopt;
    std::string errore;
    fs::path cartella = CartellaRuntime(errore);
    if (cartella.empty()) return std::nullopt;
    fs::path f = FilePatto(cartella, handle);
    // O_NONBLOCK keeps the open from waiting if the name turns out to be a pipe.
    int fd = open(f.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // A symbolic link in its place is removed too: it never serves.
        struct stat st {};
        if (lstat(f.c_str(), &st) == 0) unlink(f.c_str());
        return std::nullopt;
    }
    struct stat st {};
    // fstat asks about the open descriptor, so the checks and the reading concern the same file
    // even if the name is changed meanwhile.
    bool sicuro = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() &&
                  (st.st_mode & 077) == 0 && st.st_nlink == 1 && st.st_size < 4096;
    std::string testo;
    if (sicuro) {
        char buf[4096];
        ssize_t n;
        while ((n = read(fd, buf, sizeof buf)) > 0) testo.append(buf, static_cast<std::size_t>(n));
    }
    close(fd);
    // Deleted before the contents are parsed, so a malformed record is used up as well.
    unlink(f.c_str());
    if (!sicuro) return std::nullopt;

    Patto p;
    bool haDnx = false, haUtente = false;
    std::istringstream in(testo);
    std::string riga;
    while (std::getline(in, riga)) {
        auto uguale = riga.find('=');
        // One line without '=', even an empty one, rejects the whole record.
        if (uguale == std::string::npos) return std::nullopt;
        std::string_view nome(riga.data(), uguale);
        std::string_view valore(riga.data() + uguale + 1, riga.size() - uguale - 1);
        long v = 0;
        if (nome == "DNX") {
            if (!LeggiNumero(valore, v)) return std::nullopt;
            p.dnx = static_cast<std::int32_t>(v);
            haDnx = true;
        } else if (nome == "KelUserID") {
            if (!LeggiNumero(valore, v)) return std::nullopt;
            p.idUtente = v;
            haUtente = true;
        } else if (nome == "Gettone") {
            p.gettone = std::string(valore);
        } else if (nome == "Pid") {
            if (!LeggiNumero(valore, v)) return std::nullopt;
            p.pidLanciatore = v;
        } else {
            return std::nullopt;
        }
    }
    // The token and Pid may be absent at this stage; a missing token stays empty and then fails
    // the length comparison in VerificaPatto.
    if (!haDnx || !haUtente) return std::nullopt;
    return p;
}

std::optional<Patto> VerificaPatto(long handle, std::string_view gettoneAtteso) {
    // The record is consumed before anything is compared, so a failed check uses it up and a retry
    // needs a new one.
    auto p = ConsumaPatto(handle);
    if (!p) return std::nullopt;
    if (p->dnx != ValoreDNX) return std::nullopt;
    if (p->idUtente != static_cast<long>(geteuid())) return std::nullopt;
    // Equal lengths are required because the loop below indexes both strings with one counter.
    if (gettoneAtteso.empty() || p->gettone.size() != gettoneAtteso.size()) return std::nullopt;
    // Gathers the differing bits of all positions and is tested only at the end, so the loop does
    // the same work wherever a mismatch lies.
    unsigned char diff = 0;
    for (std::size_t i = 0; i < gettoneAtteso.size(); ++i)
        diff |= static_cast<unsigned char>(p->gettone[i] ^ gettoneAtteso[i]);
    if (diff != 0) return std::nullopt;
    return p;
}

}  // namespace suite::lanciatore
