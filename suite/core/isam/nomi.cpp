// Names and handles. A name is read by the resolver (base/resolver.h) and the answer kept per name
// and mode (NomiRisolti) while the roots and the simulation level stay as they were; before an
// archive's files are reached, a look at the path says whether a symbolic link planted in the root
// would lead them out of it. An open takes the file's connection (connessioni.cpp) and gives a new
// handle, never a number used before; a close lets the handle's record locks go with its
// descriptor and the connection go back to the pool.
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <mutex>

#include "isam/apertura.h"
#include "isam/interno.h"

namespace isam::interno {

namespace {


// What one look at the whole path, refusing to follow any symbolic link, tells of it.
enum class Sguardo { SenzaLegami, Mancante, Legame, NonSo };

// The kernel walks the path from the file system's root and stops at the first symbolic link
// (ELOOP) or at the first part that does not exist (ENOENT), having followed none: one call
// answers what a look at each part in turn would. A kernel (or a sandbox) without the call, or a
// path it refuses otherwise, leaves the answer to that look.
Sguardo GuardaInUnaVolta(const char* p) {
    static std::atomic<bool> assente{false};
    if (assente.load(std::memory_order_relaxed)) return Sguardo::NonSo;
    open_how come{};
    come.flags = O_PATH | O_CLOEXEC;
    come.resolve = RESOLVE_NO_SYMLINKS;
    const long fd = ::syscall(SYS_openat2, AT_FDCWD, p, &come, sizeof come);
    if (fd >= 0) {
        ::close(static_cast<int>(fd));
        return Sguardo::SenzaLegami;
    }
    switch (errno) {
        case ENOENT: return Sguardo::Mancante;
        case ELOOP: return Sguardo::Legame;
        case ENOSYS: case EPERM: case EINVAL: case E2BIG:
            assente.store(true, std::memory_order_relaxed);
            return Sguardo::NonSo;
        default: return Sguardo::NonSo;
    }
}

// Whether a symbolic link would carry the archive's files out of its root: the database file (or a
// folder on its way), its log and shared-memory files and its lock file, which SQLite and the
// locks would create through a link wherever it points. The name was looked at when it was
// resolved; a link may have been planted since.
// True when no part of the absolute path `p`, from the file system's root down, is a symbolic link:
// each part is looked at (without following it), up to the first that does not exist, in one walk
// of the kernel's when it can make one, else one part after the other. The resolver's own check,
// which follows each link below a root to see where it leads, then finds no link to follow and
// lets the path pass, so it need not be asked. False when this cannot tell so (a link on the way,
// a part that cannot be looked at, a path not in its normal form or too long): the resolver
// decides then. `mancante`, when given, is set when the look ended at a part that does not exist:
// the path then named nothing when it was looked at.
bool SenzaLegami(const std::string& p, bool* mancante = nullptr) {
    char b[PATH_MAX];
    const size_t n = p.size();
    if (n < 2 || n >= sizeof b || p.front() != '/' || p.back() == '/') return false;
    std::memcpy(b, p.c_str(), n + 1);
    auto strana = [&b](size_t i, size_t fine) {  // an empty part, "." or ".."
        const size_t lunga = fine - i;
        return lunga == 0 || (b[i] == '.' && (lunga == 1 || (lunga == 2 && b[i + 1] == '.')));
    };
    // A path in its normal form is walked at once. Any other is looked at part by part: a part
    // that does not exist ends that look before an empty part, "." or ".." further on is met.
    bool normale = true;
    for (size_t i = 1; i <= n && normale;) {
        const char* barra = static_cast<const char*>(std::memchr(b + i, '/', n - i));
        const size_t fine = barra ? static_cast<size_t>(barra - b) : n;
        normale = !strana(i, fine);
        i = fine + 1;
    }
    switch (normale ? GuardaInUnaVolta(b) : Sguardo::NonSo) {
        case Sguardo::SenzaLegami: return true;
        case Sguardo::Mancante:
            if (mancante) *mancante = true;
            return true;
        case Sguardo::Legame: return false;
        case Sguardo::NonSo: break;
    }
    for (size_t i = 1; i <= n;) {
        const char* barra = static_cast<const char*>(std::memchr(b + i, '/', n - i));
        const size_t fine = barra ? static_cast<size_t>(barra - b) : n;
        if (strana(i, fine)) return false;
        b[fine] = '\0';  // the path up to this part
        struct stat st;  // filled by a call that succeeds, read only then
        const int rc = ::lstat(b, &st);
        if (fine < n) b[fine] = '/';
        if (rc != 0) {
            if (errno != ENOENT) return false;
            if (mancante) *mancante = true;  // nothing below it exists
            return true;
        }
        if (S_ISLNK(st.st_mode)) return false;
        i = fine + 1;
    }
    return true;
}

// Whether the path `p` names a symbolic link.
bool Legame(const char* p) {
    struct stat st;  // filled by a call that succeeds, read only then
    return ::lstat(p, &st) == 0 && S_ISLNK(st.st_mode);
}

// Whether the path `p` followed by `coda` names a symbolic link.
bool Legame(const std::string& p, const char* coda) {
    char b[PATH_MAX];
    const size_t n = std::strlen(coda);
    if (p.size() + n >= sizeof b) return Legame((p + coda).c_str());
    std::memcpy(b, p.data(), p.size());
    std::memcpy(b + p.size(), coda, n + 1);
    return Legame(b);
}

}  // namespace

// `mancante`, when given, is set when the look found that `db` named nothing (SenzaLegami).
bool LegamiFuori(const fs::path& base, const std::string& db, bool* mancante) {
    if (!SenzaLegami(db, mancante) && !suite::LegamiDentroLeRadici(db)) return true;
    // A database found missing is not opened and nothing is made beside it (the caller fails the
    // open at once): links its log, shared-memory or lock name may be would carry nothing out.
    if (mancante && *mancante) return false;
    // Every open that finds no connection asks, most often for a file that does not exist: the
    // log's and shared memory's names are made in one buffer, one after the other.
    const std::string& b = base.native();
    char t[PATH_MAX];
    const size_t n = db.size();
    if (n + sizeof "-wal" > sizeof t || b.size() + sizeof ".lck" > sizeof t)
        return Legame(db, "-wal") || Legame(db, "-shm") || Legame(b, ".lck");
    std::memcpy(t, db.data(), n);
    std::memcpy(t + n, "-wal", sizeof "-wal");
    if (Legame(t)) return true;
    std::memcpy(t + n, "-shm", sizeof "-shm");
    if (Legame(t)) return true;
    std::memcpy(t, b.data(), b.size());
    std::memcpy(t + b.size(), ".lck", sizeof ".lck");
    return Legame(t);
}
// ---------------------------------------------------------------------------------------------
// Names

// Every name, a path under one of the roots included, is read by the resolver: one reading of
// names, with its refusals (control characters, "..", over-long names) for every call.
std::optional<fs::path> Risolvi(const char* nome, suite::ModoNome modo) {
    if (!nome) return std::nullopt;
    return suite::RisolviArchivio(nome, modo);
}
namespace {


// The resolution of the names the archives are opened by, kept: the engines open the same names
// on every computation, and resolving one costs more than taking up its idle connection. The
// answer depends on the name, the mode, the two roots and the simulation level: the names are
// resolved afresh when one of those changes.
struct NomeRisolto {
    fs::path base;
    std::string db;  // "<base>.db"
    size_t hashDb;   // HashDi(db)
    // The connection last found for the file, while Stato::congedi is still `congedi`: no
    // connection closed since, so it is still the one the table of files holds for it. Both
    // change under the table's lock.
    mutable Connessione* connessione = nullptr;
    mutable uint64_t congedi = 0;
};
// A name with the mode it was resolved in; looked up as it is given, without a copy of it.
struct NomeInModo {
    char modo;  // 's' simple, 'r' redirected
    std::string nome;
};
struct VistaNomeInModo {
    char modo;
    std::string_view nome;
};
// The names are short paths that every open hashes: taken eight bytes at a time, each word
// mixed in by a multiplication and a shift, which costs a third of the library's string hash.
inline uint64_t Mescola(uint64_t h, uint64_t w) {
    h = (h ^ w) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 29);
}
inline size_t HashNome(std::string_view t, char modo) {
    uint64_t h = Mescola(0xC2B2AE3D27D4EB4Full ^ t.size(), static_cast<unsigned char>(modo));
    const char* p = t.data();
    size_t n = t.size();
    for (; n >= 8; p += 8, n -= 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        h = Mescola(h, w);
    }
    if (n > 0) {
        uint64_t w = 0;
        for (size_t i = 0; i < n; ++i) w |= static_cast<uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
        h = Mescola(h, w);
    }
    return static_cast<size_t>(h * 0xFF51AFD7ED558CCDull ^ (h >> 32));
}
struct HashNomeInModo {
    using is_transparent = void;
    size_t operator()(const VistaNomeInModo& k) const { return HashNome(k.nome, k.modo); }
    size_t operator()(const NomeInModo& k) const { return (*this)(VistaNomeInModo{k.modo, k.nome}); }
};
struct UgualeNomeInModo {
    using is_transparent = void;
    static VistaNomeInModo Vista(const NomeInModo& k) { return {k.modo, k.nome}; }
    static VistaNomeInModo Vista(const VistaNomeInModo& k) { return k; }
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
        const VistaNomeInModo x = Vista(a), y = Vista(b);
        return x.modo == y.modo && x.nome == y.nome;
    }
};
// Held under the table's lock (Stato::m), which every open takes anyway.
struct NomiRisolti {
    unsigned long generazione = 0;  // of the roots and level the names were resolved under
    std::unordered_map<NomeInModo, std::shared_ptr<const NomeRisolto>, HashNomeInModo, UgualeNomeInModo> nomi;
};
constexpr size_t kMaxNomiRisolti = 1024;

NomiRisolti& Nomi() {
    static NomiRisolti* n = new NomiRisolti;  // never destroyed: opens may come late at exit
    return *n;
}

// The name's resolution as kept, with the table's lock held: false when it is not kept under
// `generazione`; `r` null when the name is refused. `r` stays valid while the lock is held.
bool NomeNoto(const VistaNomeInModo& chiave, unsigned long generazione, const NomeRisolto*& r) {
    NomiRisolti& n = Nomi();
    if (n.generazione != generazione) {
        n.nomi.clear();
        n.generazione = generazione;
    }
    auto it = n.nomi.find(chiave);
    if (it == n.nomi.end()) return false;
    r = it->second.get();
    return true;
}

// Resolves the name, without the table's lock (the resolver looks at the file system). The name
// is read as a C name, up to its first NUL: a name given as a view is kept as it was given, with
// what follows a NUL in it, and looked up so at the next opens without being measured again.
std::shared_ptr<const NomeRisolto> RisolviNome(const VistaNomeInModo& chiave) {
    std::string_view nome = chiave.nome;
    if (const size_t fine = nome.find('\0'); fine != std::string_view::npos) nome = nome.substr(0, fine);
    auto p = suite::RisolviArchivio(nome, chiave.modo == 's' ? suite::ModoNome::Semplice : suite::ModoNome::Reindirizza);
    if (!p) return nullptr;
    std::string db = p->string() + ".db";
    const size_t h = HashDi(db);
    return std::make_shared<const NomeRisolto>(NomeRisolto{*p, std::move(db), h});
}

// Keeps a resolution made under `generazione`, with the table's lock held.
void TieniNome(const VistaNomeInModo& chiave, unsigned long generazione, std::shared_ptr<const NomeRisolto> r) {
    NomiRisolti& n = Nomi();
    if (n.generazione == generazione && suite::GenerazioneRadici() == generazione) {
        if (n.nomi.size() >= kMaxNomiRisolti) n.nomi.clear();
        n.nomi.emplace(NomeInModo{chiave.modo, std::string(chiave.nome)}, std::move(r));
    }
}

int ScriviUscita(const std::optional<fs::path>& p, char* out, int len) {
    if (!out || len <= 0) return Fallito(isam::ArgomentoErrato);
    out[0] = '\0';
    if (!p) return Fallito(isam::NomeNonValido);
    std::string t = p->string();
    if (t.size() + 1 > static_cast<size_t>(len)) return Fallito(isam::ArgomentoErrato);
    std::memcpy(out, t.c_str(), t.size() + 1);
    return Riuscito();
}

// ---------------------------------------------------------------------------------------------
// Open, create

// An open with its mode read: `aggiornamento` for 'u', else 'r'.
int ApriNome(std::string_view nome, bool aggiornamento, suite::ModoNome come) {
    // Every open asks with one: the name is looked up as it is given, under the lock the open
    // takes for the table anyway.
    const VistaNomeInModo chiave{come == suite::ModoNome::Semplice ? 's' : 'r', nome};
    const unsigned long generazione = suite::GenerazioneRadici();
    ConsegnaAvvisi consegna;
    Stato& s = S();
    std::unique_lock<Serratura> g(s.m);
    const NomeRisolto* base = nullptr;
    std::shared_ptr<const NomeRisolto> risolto;
    if (!NomeNoto(chiave, generazione, base)) {
        g.unlock();
        risolto = RisolviNome(chiave);
        g.lock();
        TieniNome(chiave, generazione, risolto);
        base = risolto.get();
    }
    if (!base) return Fallito(isam::NomeNonValido);
    ControllaProcesso(s);
    Connessione* nota = base->congedi == s.congedi ? base->connessione : nullptr;
    Connessione* c = Connetti(s, base->base, base->db, base->hashDb, nota, !aggiornamento);
    if (!c) return -1;
    base->connessione = c;
    base->congedi = s.congedi;
    ++c->usi;
    const int h = s.prossima++;
    std::unique_ptr<Maniglia> voce;
    if (!s.libere.empty()) {
        voce = std::move(s.libere.back());
        s.libere.pop_back();
    } else {
        voce = std::make_unique<Maniglia>();
    }
    voce->c = c;
    voce->scrittura = aggiornamento;
    Maniglia* nuova = voce.get();
    s.maniglie.Metti(h, voce.release());
    // The caller's next call is most often on the new handle (a key, a read).
    s.ultima = h;
    s.ultimaManiglia = nuova;
    t_errno = 0;
    return h;
}

int Apri(const char* nome, const char* modo, suite::ModoNome come) {
    if (!nome || !modo) return Fallito(isam::ArgomentoErrato);
    char m = static_cast<char>(std::tolower(static_cast<unsigned char>(modo[0])));
    if ((m != 'r' && m != 'u') || (modo[0] && modo[1])) return Fallito(isam::ArgomentoErrato);
    return ApriNome(nome, m == 'u', come);
}

// How many entries of closed handles are kept for the next opens.
constexpr size_t kMaxManiglieLibere = 64;

int Chiudi(int h) {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    return ChiudiSu(s, h);
}

}  // namespace

int ChiudiSu(Stato& s, int h) {
    Maniglia* const* voce = s.maniglie.Trova(h);
    if (!voce) return Fallito(isam::NonAperto);
    if ((*voce)->tenuta) [[unlikely]]
        if (auto t = std::find(s.tenute.begin(), s.tenute.end(), h); t != s.tenute.end()) s.tenute.erase(t);
    Maniglia& mh = **voce;
    if (mh.c->cursore.maniglia == h) FermaCursore(*mh.c);
    for (off_t o : mh.blocchi) {
        auto b = mh.c->blocchiProcesso.find(o);
        if (b != mh.c->blocchiProcesso.end() && --b->second <= 0) mh.c->blocchiProcesso.erase(b);
    }
    if (mh.fdBlocchi >= 0) ::close(mh.fdBlocchi);  // releases every lock of this handle
    Scontati(mh);
    Connessione* c = mh.c;
    if (s.ultima == h) s.ultimaManiglia = nullptr;
    Maniglia* tolta = nullptr;
    s.maniglie.Togli(h, &tolta);
    std::unique_ptr<Maniglia> chiusa(tolta);
    if (s.libere.size() < kMaxManiglieLibere) {
        chiusa->Azzera();
        s.libere.push_back(std::move(chiusa));
    }
    Rilascia(s, c);
    return Riuscito();
}

}  // namespace isam::interno

using namespace isam::interno;

int isamoo(const char* nome, const char* modo, const char* /*condivisione*/) {
    return Apri(nome, modo, suite::ModoNome::Semplice);
}
int RED_isamoo(const char* nome, const char* modo, const char* /*condivisione*/) {
    return Apri(nome, modo, suite::ModoNome::Reindirizza);
}
int isam::ApriRedirezionato(std::string_view nome, bool aggiornamento) {
    return ApriNome(nome, aggiornamento, suite::ModoNome::Reindirizza);
}
int isamcl(int h) { return Chiudi(h); }
int ais_close(int h) { return Chiudi(h); }

int isamkey(int h, int n) {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    Maniglia* mh = Trova(s, h);
    if (!mh) return Fallito(isam::NonAperto);
    if (n < 0 || n >= static_cast<int>(mh->c->def.indici.size()))
        return Fallito(isam::ArgomentoErrato);
    if (mh->c->cursore.maniglia == h) FermaCursore(*mh->c);
    ++mh->spostamenti;
    mh->indice = n;
    mh->pos = Posizione::Nessuna;
    mh->kn.clear();
    mh->k0.clear();
    return Riuscito();
}

int RED_NomeDirAdeg(const char* nome, char* out, int len) {
    return ScriviUscita(Risolvi(nome, suite::ModoNome::Reindirizza), out, len);
}
int RED_NomeArcAdeg(const char* nome, char* out, int len) {
    return ScriviUscita(Risolvi(nome, suite::ModoNome::Reindirizza), out, len);
}
