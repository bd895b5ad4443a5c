/*
 * Keeps the mark of a batch in doubt in the shared page, works out which journal a mark names, and
 * finds or clears marks on disk. The batch number at kLotto is the switch between processes: Segna
 * stores it last, Togli sets it back to 0, and LeggiSegno compares it before and after its copy.
 * The text Testo builds is what Risolvi later takes apart. SegniSotto works on copies read from
 * the files, while TogliSegnoDi maps the file to change it.
 */
#include "isam/pagina.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace fs = std::filesystem;

namespace isam::pagina {

namespace {

constexpr char kSegnatura[8] = {'R', 'E', 'D', 'L', 'C', 'K', '0', '2'};
// The longest text an earlier release wrote (its path ran to the end of the page).
constexpr size_t kMassimoTestoVecchio = kDimensione - kTesto - 1;

// atomic_ref takes a non-const object aligned to its size, hence the cast and the need for `p` to
// be aligned to 8, as SegniSotto aligns its buffer.
std::atomic_ref<uint64_t> Campo64(const char* p, size_t posto) {
    return std::atomic_ref<uint64_t>(*reinterpret_cast<uint64_t*>(const_cast<char*>(p) + posto));
}
std::atomic_ref<uint32_t> Campo32(const char* p, size_t posto) {
    return std::atomic_ref<uint32_t>(*reinterpret_cast<uint32_t*>(const_cast<char*>(p) + posto));
}

bool Firmata(const char* p) { return std::memcmp(p + kFirma, kSegnatura, sizeof kSegnatura) == 0; }

}  // namespace

bool Nostra(const char* p) {
    if (Firmata(p)) return true;
    // A page of an earlier release: a count, and a mark whose text is an absolute path (its bytes
    // past the text may be those of a longer path written before).
    const uint64_t numero = Campo64(p, kLotto).load();
    const uint32_t l = Campo32(p, kLunghezza).load();
    // Bounded before the text is searched: 28 + 8163 = 8191, so memchr stays inside the page. A
    // page of zeros passes on the next line, with length and number 0.
    if (l > kMassimoTestoVecchio) return false;
    if (numero == 0) return true;
    return l > 0 && p[kTesto] == '/' && std::memchr(p + kTesto, '\0', l) == nullptr;
}

void Firma(char* p) {
    if (!Firmata(p)) std::memcpy(p + kFirma, kSegnatura, sizeof kSegnatura);
}

// The memset is a plain write over fields used atomically elsewhere; keeping other processes off
// the page meanwhile is left to the caller.
void Posa(char* p) {
    std::memset(p, 0, kDimensione);
    std::memcpy(p + kFirma, kSegnatura, sizeof kSegnatura);
}

bool LeggiSegno(const char* p, Segno& sg) {
    for (int giro = 0; giro < 16; ++giro) {
        const uint64_t n = Campo64(p, kLotto).load(std::memory_order_acquire);
        if (n == 0) return false;
        const uint64_t g = Campo64(p, kGenerazione).load(std::memory_order_acquire);
        const uint32_t l = Campo32(p, kLunghezza).load(std::memory_order_acquire);
        const bool annullato = Campo32(p, kAnnullato).load(std::memory_order_acquire) != 0;
        // Checked before the copy, so that a length caught in mid-change cannot read past the
        // page. More than 8148 bytes are taken only for an absolute path.
        if (l == 0 || l > kMassimoTestoVecchio || (l > kMassimoTesto && p[kTesto] != '/')) continue;
        std::string t(p + kTesto, l);
        // The copy is kept only if number and generation are still those read before it; otherwise
        // the text may belong to another mark.
        if (Campo64(p, kLotto).load(std::memory_order_acquire) == n &&
            Campo64(p, kGenerazione).load(std::memory_order_acquire) == g) {
            sg = {n, g, annullato, std::move(t)};
            return true;
        }
    }
    return false;
}

// The number goes in last, with release: a reader that loads it with acquire also sees the
// generation, length and text stored before it. The caller keeps `testo` within kMassimoTesto,
// 8176 - 28 = 8148 bytes, as more would run into the undo flag.
void Segna(char* p, uint64_t generazione, uint64_t numero, std::string_view testo) {
    Campo32(p, kAnnullato).store(0, std::memory_order_release);
    Campo64(p, kGenerazione).store(generazione, std::memory_order_release);
    Campo32(p, kLunghezza).store(static_cast<uint32_t>(testo.size()), std::memory_order_release);
    std::memcpy(p + kTesto, testo.data(), testo.size());
    Campo64(p, kLotto).store(numero, std::memory_order_release);
}

bool Togli(char* p, uint64_t generazione, uint64_t numero) {
    if (Campo64(p, kGenerazione).load() != generazione) return false;
    uint64_t atteso = numero;
    // An exchange, not a store: of several callers clearing one mark, a single one gets true. The
    // other fields stay, but LeggiSegno stops at number 0.
    return Campo64(p, kLotto).compare_exchange_strong(atteso, 0);
}

void Annulla(char* p, uint64_t generazione, uint64_t numero) {
    if (Campo64(p, kGenerazione).load() == generazione && Campo64(p, kLotto).load() == numero)
        Campo32(p, kAnnullato).store(1, std::memory_order_release);
}

// Radice '0', journal ".lotti/giornale-01" and archive "2024/clienti" give 1 + 18 + 1 + 12 = 32
// bytes; Risolvi splits them at the NUL.
std::string Testo(const Nome& n) {
    std::string t;
    t.reserve(2 + n.giornale.size() + n.archivio.size());
    t.push_back(n.radice);
    t += n.giornale;
    t.push_back('\0');
    t += n.archivio;
    return t;
}

bool Sotto(std::string_view p, std::string_view radice) {
    while (radice.size() > 1 && radice.back() == '/') radice.remove_suffix(1);
    if (radice.empty() || p.size() < radice.size() || p.compare(0, radice.size(), radice) != 0) return false;
    // A common prefix is not enough: "/dati2" starts with "/dati", but '2' follows where a '/'
    // must. The root "/" is itself that slash, so nothing more is asked.
    return p.size() == radice.size() || radice == "/" || p[radice.size()] == '/';
}

std::string Relativo(std::string_view p, std::string_view radice) {
    while (radice.size() > 1 && radice.back() == '/') radice.remove_suffix(1);
    if (!Sotto(p, radice) || p.size() <= radice.size() + 1) return {};
    return std::string(p.substr(radice == "/" ? 1 : radice.size() + 1));
}

bool RelativoSemplice(std::string_view r) {
    if (r.empty() || r.front() == '/' || r.back() == '/') return false;
    size_t i = 0;
    while (i <= r.size()) {
        const size_t fine = std::min(r.find('/', i), r.size());
        const std::string_view parte = r.substr(i, fine - i);
        if (parte.empty() || parte == "." || parte == "..") return false;
        // Unsigned, because bytes of 128 and above, as in UTF-8 accented letters, could otherwise
        // be negative and fall below 32.
        for (unsigned char c : parte)
            if (c < 32) return false;
        i = fine + 1;
    }
    return true;
}

namespace {

// ".lotti/giornale-<name>": the only journal a mark may name.
bool NomeDiGiornale(std::string_view r) {
    constexpr std::string_view kPrefisso = ".lotti/giornale-";
    return r.size() > kPrefisso.size() && r.compare(0, kPrefisso.size(), kPrefisso) == 0 &&
           r.find('/', kPrefisso.size()) == std::string_view::npos && RelativoSemplice(r);
}

fs::path Normale(const fs::path& p) {
    // Works on the text alone, following no symbolic link. A final slash survives lexically_normal
    // and is removed below, so that equal folders compare equal.
    fs::path n = p.lexically_normal();
    std::string s = n.string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

}  // namespace

bool Risolvi(std::string_view testo, const std::string& base, const fs::path& radiceDati,
             const fs::path& radicePrecedente, Luogo& l) {
    if (testo.empty() || testo.find('\0') == 0) return false;
    const fs::path dati = radiceDati.empty() ? fs::path() : Normale(radiceDati);
    const fs::path precedente = radicePrecedente.empty() ? fs::path() : Normale(radicePrecedente);
    if (testo.front() == '/') {
        // An earlier release's mark: followed only where it names a journal of a root that holds
        // the archive (or of the data root, for an archive of its previous year's root).
        if (testo.find('\0') != std::string_view::npos) return false;
        const fs::path g(std::string{testo});
        // A path that normalizing would change, such as one with "..", is refused before its
        // folders are compared.
        if (Normale(g) != g || g.parent_path().filename() != ".lotti" ||
            g.filename().string().rfind("giornale-", 0) != 0)
            return false;
        const fs::path r = g.parent_path().parent_path();
        const bool propria = Sotto(base, r.string()) && base != r.string();
        const bool dellaPrecedente = !dati.empty() && r == dati && !precedente.empty() && Sotto(base, precedente.string());
        if (!propria && !dellaPrecedente) return false;
        l = {g, r};
        return true;
    }
    const char radice = testo.front();
    const size_t separatore = testo.find('\0');
    if ((radice != '0' && radice != '1') || separatore == std::string_view::npos) return false;
    const std::string_view giornale = testo.substr(1, separatore - 1);
    const std::string_view archivio = testo.substr(separatore + 1);
    if (!NomeDiGiornale(giornale) || !RelativoSemplice(archivio)) return false;
    // The root the archive lies in: its path without the part the mark names.
    if (base.size() <= archivio.size() + 1 || base.compare(base.size() - archivio.size(), archivio.size(), archivio) != 0 ||
        base[base.size() - archivio.size() - 1] != '/')
        return false;
    // For base "/dati/2024/clienti" and archive "2024/clienti", 18 - 12 - 1 = 5 characters remain:
    // "/dati". The root follows from where the archive lies now, not from the mark.
    const std::string propria = base.substr(0, base.size() - archivio.size() - 1);
    fs::path r = propria.empty() ? fs::path("/") : fs::path(propria);
    if (radice == '1') {
        // The previous year's archive of a batch of the data root: the journal is that data root's.
        if (dati.empty() || precedente.empty() || dati == precedente || r != precedente) return false;
        // With data root "/dati" and previous root "/prec", a mark on "/prec/clienti" leads to
        // "/dati/.lotti/giornale-01".
        r = dati;
    }
    l = {r / std::string(giornale), r};
    return true;
}

std::vector<Trovato> SegniSotto(const fs::path& radice, const std::function<bool(const Trovato&)>& tieni) {
    std::vector<Trovato> v;
    std::error_code ec;
    const auto opzioni = fs::directory_options::skip_permission_denied;
    for (fs::recursive_directory_iterator it(radice, opzioni, ec), fine; !ec && it != fine; it.increment(ec)) {
        const fs::path& p = it->path();
        if (it->is_directory(ec) && p.filename() == ".lotti") {
            it.disable_recursion_pending();
            continue;
        }
        if (p.extension() != ".lck" || !it->is_regular_file(ec)) continue;
        const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) continue;
        alignas(8) char b[kDimensione];
        const ssize_t n = ::pread(fd, b, sizeof b, 0);
        ::close(fd);
        if (n != static_cast<ssize_t>(sizeof b) || !Nostra(b)) continue;
        Trovato t;
        if (!LeggiSegno(b, t.segno)) continue;
        std::string s = p.string();
        t.base = s.substr(0, s.size() - 4);
        if (tieni(t)) v.push_back(std::move(t));
    }
    return v;
}

bool TogliSegnoDi(const std::string& base, uint64_t generazione, uint64_t numero) {
    const std::string p = base + ".lck";
    const int fd = ::open(p.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    struct stat st {};
    bool tolto = false;
    // The size is checked before mapping, since touching mapped memory past a file's end raises
    // SIGBUS.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= static_cast<off_t>(kDimensione)) {
        // Shared, so that the exchange in Togli acts on the same bytes other processes have
        // mapped.
        void* m = ::mmap(nullptr, kDimensione, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (m != MAP_FAILED) {
            tolto = Togli(static_cast<char*>(m), generazione, numero);
            ::munmap(m, kDimensione);
        }
    }
    ::close(fd);
    return tolto;
}

}  // namespace isam::pagina
