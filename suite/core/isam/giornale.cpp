#include "isam/giornale.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <thread>

#include "isam/attesa.h"
#include "isam/isam.h"
#include "isam/pagina.h"

namespace fs = std::filesystem;

namespace isam::giornale {

namespace {

constexpr char kMagia[8] = {'R', 'E', 'D', 'L', 'O', 'T', 'T', 'O'};
// Written: 4. Still read: 3 (its batches' bytes hashed by the serial hash below), 2 (one batch)
// and 1 (absolute paths). The version moved for the hash alone: a batch's body runs to tens of
// kilobytes, and hashing it one byte at a time, each byte waiting on the multiply of the one
// before, cost a good share of a commit.
constexpr uint32_t kVersione = 4;
constexpr uint32_t kVersioneLotti = 3;
constexpr uint32_t kVersioneUnica = 2;
constexpr uint32_t kVersioneAssoluta = 1;
// The head of each batch of a body of version 3 or later: number, length, hash of its bytes.
constexpr size_t kTestaLotto = 8 + 4 + 8;
constexpr int kLunghezzaIntestazione = 64;
constexpr int64_t kIntestazioni[2] = {0, 512};  // the two header copies
constexpr int64_t kInizioCorpo = 4096;
constexpr int kMassimoFile = 64;  // journal files of a folder: one per process committing at once
constexpr off_t kByteProcesso = 0;
constexpr off_t kByteLotto = 1;

// Header fields, by offset.
constexpr int kIntMagia = 0, kIntVersione = 8, kIntStato = 12, kIntGenerazione = 16, kIntNumero = 24,
              kIntLunghezza = 32, kIntImpronta = 40, kIntScritture = 48, kIntImprontaIntestazione = 56;

constexpr uint64_t kPrimoFnv = 1099511628211ULL;
constexpr uint64_t kBaseFnv = 1469598103934665603ULL;

// The last step of the hashes: every bit of the value spreads over all of them.
inline uint64_t Mescola(uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return h;
}

// A 64-bit hash of the bytes (FNV-1a, then mixed): the header's, and the body's up to version 3.
uint64_t Impronta(std::string_view b) {
    constexpr uint64_t kPrimo = kPrimoFnv;
    uint64_t h = kBaseFnv;
    const auto* p = reinterpret_cast<const unsigned char*>(b.data());
    size_t n = b.size();
    // Eight bytes a turn, each taken as one at a time would take it: a body runs to many
    // kilobytes, and the loop's own steps would cost as much as the hash's.
    for (; n >= 8; n -= 8, p += 8) {
        h = (h ^ p[0]) * kPrimo;
        h = (h ^ p[1]) * kPrimo;
        h = (h ^ p[2]) * kPrimo;
        h = (h ^ p[3]) * kPrimo;
        h = (h ^ p[4]) * kPrimo;
        h = (h ^ p[5]) * kPrimo;
        h = (h ^ p[6]) * kPrimo;
        h = (h ^ p[7]) * kPrimo;
    }
    for (; n > 0; --n, ++p) h = (h ^ *p) * kPrimo;
    return Mescola(h);
}

// One word into a lane: FNV-1a's step on eight bytes at once, then a rotation that brings the
// product's high bits, where the multiply carries every bit of the word, back to the low ones.
// Each step is a bijection of the lane for a given word, and of the word for a given lane: a word
// changed anywhere always changes the lane.
inline uint64_t Passo(uint64_t h, uint64_t w) { return std::rotl((h ^ w) * kPrimoFnv, 29); }

inline uint64_t Parola(const unsigned char* p) {
    uint64_t w;
    std::memcpy(&w, p, sizeof w);
    if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
    return w;
}

// The hash of a batch's bytes from version 4: four lanes take the body's words in turn (word i
// goes to lane i % 4), so that the multiplies of four words run side by side; the last bytes,
// short of a word, make one word of their own. The lanes, in their order, and the length are then
// folded into one value and mixed as Impronta's is: a word changed or moved, or a body cut or
// lengthened, changes it.
uint64_t ImprontaCorsie(std::string_view b) {
    uint64_t h[4] = {kBaseFnv, kBaseFnv ^ 1, kBaseFnv ^ 2, kBaseFnv ^ 3};
    const auto* p = reinterpret_cast<const unsigned char*>(b.data());
    size_t n = b.size();
    // Two turns of the lanes a step: the loop's own count and jump are paid half as often.
    for (; n >= 64; n -= 64, p += 64) {
        h[0] = Passo(h[0], Parola(p));
        h[1] = Passo(h[1], Parola(p + 8));
        h[2] = Passo(h[2], Parola(p + 16));
        h[3] = Passo(h[3], Parola(p + 24));
        h[0] = Passo(h[0], Parola(p + 32));
        h[1] = Passo(h[1], Parola(p + 40));
        h[2] = Passo(h[2], Parola(p + 48));
        h[3] = Passo(h[3], Parola(p + 56));
    }
    if (n >= 32) {
        h[0] = Passo(h[0], Parola(p));
        h[1] = Passo(h[1], Parola(p + 8));
        h[2] = Passo(h[2], Parola(p + 16));
        h[3] = Passo(h[3], Parola(p + 24));
        n -= 32;
        p += 32;
    }
    size_t corsia = 0;
    for (; n >= 8; n -= 8, p += 8) h[corsia] = Passo(h[corsia], Parola(p)), ++corsia;
    if (n > 0) {
        uint64_t w = 0;
        for (size_t i = 0; i < n; ++i) w |= static_cast<uint64_t>(p[i]) << (8 * i);
        h[corsia] = Passo(h[corsia], w);
    }
    uint64_t r = kBaseFnv;
    for (uint64_t x : h) r = Passo(r, x);
    return Mescola(Passo(r, b.size()));
}

void Metti64At(char* p, uint64_t v) {
    for (int i = 0; i < 8; ++i) p[i] = static_cast<char>((v >> (8 * i)) & 0xff);
}
void Metti32At(char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<char>((v >> (8 * i)) & 0xff);
}
uint64_t Leggi64At(const char* p) {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    return v;
}
uint32_t Leggi32At(const char* p) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    return v;
}

// The body's pieces laid at `p`, each answering where the next one goes.
char* Posa32(char* p, uint32_t v) {
    Metti32At(p, v);
    return p + 4;
}
char* PosaTesto(char* p, std::string_view t) {
    p = Posa32(p, static_cast<uint32_t>(t.size()));
    if (!t.empty()) std::memcpy(p, t.data(), t.size());
    return p + t.size();
}
char* PosaImmagine(char* p, const Immagine& i) {
    *p++ = i.presente ? 1 : 0;
    return i.presente ? PosaTesto(p, i.dati) : p;
}

// Reads the body back, each step refusing what runs past its end.
struct Lettore {
    std::string_view b;
    size_t p = 0;
    bool buono = true;
    uint8_t U8() {
        if (!buono || b.size() - p < 1) return buono = false, 0;
        return static_cast<uint8_t>(b[p++]);
    }
    uint32_t U32() {
        if (!buono || b.size() - p < 4) return buono = false, 0;
        uint32_t v = Leggi32At(b.data() + p);
        p += 4;
        return v;
    }
    std::string Testo() {
        uint32_t n = U32();
        if (!buono || b.size() - p < n) return buono = false, std::string();
        std::string t(b.substr(p, n));
        p += n;
        return t;
    }
    Immagine Img() {
        Immagine i;
        if (!buono || b.size() - p < 1) return buono = false, i;
        i.presente = b[p++] != 0;
        if (i.presente) i.dati = Testo();
        return i;
    }
};

uint64_t Casuale() {
    uint64_t v = 0;
    if (getrandom(&v, sizeof v, 0) != static_cast<ssize_t>(sizeof v) || v == 0)
        v = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
            (static_cast<uint64_t>(getpid()) << 32);
    return v ? v : 1;
}

struct flock Intervallo(short tipo, off_t inizio) {
    struct flock fl {};
    fl.l_type = tipo;
    fl.l_whence = SEEK_SET;
    fl.l_start = inizio;
    fl.l_len = 1;
    return fl;
}

// A new entry of a folder reaches the disk with the folder's own sync.
void SincronizzaCartella(const fs::path& cartella) {
    int fd = ::open(cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

sqlite3_file* Vfs(void* p) { return static_cast<sqlite3_file*>(p); }

int CodiceVfs(int rc) { return (rc & 0xff) == SQLITE_FULL ? isam::DiscoPieno : isam::ErroreIO; }

// The file layer carries less than 128 KiB in one call: a longer write is cut short there and
// reported as a full disk. A body is moved in pieces well below that.
constexpr size_t kPezzo = 64 * 1024;

int ScriviPezzi(sqlite3_file* f, std::string_view b, int64_t posto) {
    for (size_t fatto = 0; fatto < b.size();) {
        const size_t n = std::min(kPezzo, b.size() - fatto);
        const int rc = f->pMethods->xWrite(f, b.data() + fatto, static_cast<int>(n), posto + static_cast<int64_t>(fatto));
        if (rc != SQLITE_OK) return rc;
        fatto += n;
    }
    return SQLITE_OK;
}

int LeggiPezzi(sqlite3_file* f, std::string& b, int64_t posto) {
    for (size_t fatto = 0; fatto < b.size();) {
        const size_t n = std::min(kPezzo, b.size() - fatto);
        const int rc = f->pMethods->xRead(f, b.data() + fatto, static_cast<int>(n), posto + static_cast<int64_t>(fatto));
        if (rc != SQLITE_OK) return rc;
        fatto += n;
    }
    return SQLITE_OK;
}

}  // namespace

uint64_t ImprontaCorpo(std::string_view corpo, uint32_t versione) {
    return versione >= kVersione ? ImprontaCorsie(corpo) : Impronta(corpo);
}

fs::path Cartella(const fs::path& radice) { return radice / ".lotti"; }
fs::path CartellaDanneggiati(const fs::path& radice) { return Cartella(radice) / "danneggiati"; }

bool DentroLaRadice(const fs::path& file, const fs::path& radice) {
    std::error_code ec;
    const fs::path f = fs::weakly_canonical(file, ec);
    if (ec) return false;
    const fs::path r = fs::weakly_canonical(radice, ec);
    return !ec && pagina::Sotto(f.string(), r.string());
}

bool CartellaDentro(const fs::path& cartella, const fs::path& radice) {
    struct stat st {};
    if (::lstat(cartella.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    return DentroLaRadice(cartella, radice);
}

namespace {
// The length of an image in the body.
size_t LunghezzaImmagine(const Immagine& i) { return 1 + (i.presente ? 4 + i.dati.size() : 0); }

// A database's name in the body: its root and its path relative to it; false under neither root.
bool NomeRelativo(std::string_view db, const Radici& r, uint8_t& radice, std::string& nome) {
    nome = pagina::Relativo(db, r.propria);
    radice = 0;
    if (nome.empty() && !r.precedente.empty()) {
        nome = pagina::Relativo(db, r.precedente);
        radice = 1;
    }
    return !nome.empty();
}

// The database a name of the body names, resolved against the roots; "" when it leads outside them.
std::string Risolto(uint32_t versione, uint8_t radice, const std::string& nome, const Radici& r) {
    if (versione == kVersioneAssoluta) {
        if (nome.empty() || nome.front() != '/' || fs::path(nome).lexically_normal().string() != nome) return {};
        const bool dentro = (pagina::Sotto(nome, r.propria) && nome != r.propria) ||
                            (!r.precedente.empty() && pagina::Sotto(nome, r.precedente) && nome != r.precedente);
        return dentro ? nome : std::string();
    }
    if (!pagina::RelativoSemplice(nome)) return {};
    const std::string& base = radice == 0 ? r.propria : r.precedente;
    if (radice > 1 || base.empty()) return {};
    return base == "/" ? "/" + nome : base + "/" + nome;
}

// A name as the notice shows it when it leads nowhere: printable bytes only, and not too long.
std::string Leggibile(const std::string& t) {
    std::string v;
    for (unsigned char c : t.substr(0, 200)) v.push_back(c < 32 || c == 127 ? '?' : static_cast<char>(c));
    return v;
}
}  // namespace

void LottoDaScrivere::Da(const Lotto& l) {
    Svuota();
    numero = l.numero;
    stato = l.stato;
    for (const Membro& m : l.membri) {
        db.push_back(m.db);
        for (const Voce& v : m.voci) voci.push_back({v.k0, &v.prima, &v.dopo});
        fine.push_back(voci.size());
    }
}

namespace {
// The length of the body of `l`, with each member's root and name under it in `nomi`; false when
// a database lies under neither root.
bool MisuraCorpo(const LottoDaScrivere& l, const Radici& r, std::vector<std::pair<uint8_t, std::string>>& nomi,
                 size_t& lunghezza) {
    nomi.resize(l.db.size());
    lunghezza = 4;
    for (size_t i = 0; i < l.db.size(); ++i) {
        if (!NomeRelativo(l.db[i], r, nomi[i].first, nomi[i].second)) return false;
        lunghezza += 1 + 4 + nomi[i].second.size() + 4;
    }
    for (const VoceDaScrivere& v : l.voci)
        lunghezza += 4 + v.k0.size() + LunghezzaImmagine(*v.prima) + LunghezzaImmagine(*v.dopo);
    return true;
}

// Lays the body of `l` at `p`, its length MisuraCorpo's.
void PosaCorpo(const LottoDaScrivere& l, const std::vector<std::pair<uint8_t, std::string>>& nomi, char* p) {
    p = Posa32(p, static_cast<uint32_t>(l.db.size()));
    size_t j = 0;
    for (size_t i = 0; i < l.db.size(); ++i) {
        *p++ = static_cast<char>(nomi[i].first);
        p = PosaTesto(p, nomi[i].second);
        p = Posa32(p, static_cast<uint32_t>(l.fine[i] - j));
        for (; j < l.fine[i]; ++j) {
            const VoceDaScrivere& v = l.voci[j];
            p = PosaTesto(p, v.k0);
            p = PosaImmagine(p, *v.prima);
            p = PosaImmagine(p, *v.dopo);
        }
    }
}

// The room a batch's bytes are laid in is kept for the next batch up to this size; a longer
// one's is let go of once written.
constexpr size_t kPezzoTenuto = 1u << 20;
}  // namespace

bool Codifica(const Lotto& l, const Radici& r, std::string& b) {
    LottoDaScrivere d;
    d.Da(l);
    std::vector<std::pair<uint8_t, std::string>> nomi;
    size_t n = 0;
    b.clear();
    if (!MisuraCorpo(d, r, nomi, n)) return false;
    b.resize(n);
    PosaCorpo(d, nomi, b.data());
    return true;
}

bool Decodifica(std::string_view corpo, uint32_t versione, const Radici& r, Lotto& l, Resti* resti) {
    Lettore x{corpo};
    l.membri.clear();
    if (resti) *resti = {};
    const uint32_t n = x.U32();
    bool fuori = false;
    uint32_t letti = 0;
    for (uint32_t i = 0; x.buono && i < n; ++i) {
        Membro m;
        const uint8_t radice = versione == kVersioneAssoluta ? 0 : x.U8();
        const std::string nome = x.Testo();
        if (!x.buono) break;
        m.db = Risolto(versione, radice, nome, r);
        fuori = fuori || m.db.empty();
        ++letti;
        if (resti) resti->archivi.push_back(m.db.empty() ? Leggibile(nome) : m.db);
        const uint32_t voci = x.U32();
        for (uint32_t j = 0; x.buono && j < voci; ++j) {
            Voce v;
            v.k0 = x.Testo();
            v.prima = x.Img();
            v.dopo = x.Img();
            m.voci.push_back(std::move(v));
        }
        l.membri.push_back(std::move(m));
    }
    const bool intero = x.buono && x.p == corpo.size();
    if (resti) {
        resti->tutti = letti == n && !fuori;
        resti->fuori = intero && fuori;
    }
    return intero && !fuori;
}

namespace {

// One batch of a body of version 3 or later as the body holds it: its head, and its bytes as
// far as the body runs.
struct Pezzo {
    bool testa = false;   // its head is there
    bool intero = false;  // its bytes are all there and are the ones its hash describes
    uint64_t numero = 0, impronta = 0;
    std::string_view byte;
    size_t fine = 0;  // where the next one begins
};

Pezzo PezzoA(std::string_view corpo, size_t p, uint32_t versione) {
    Pezzo x;
    x.fine = corpo.size();
    if (corpo.size() - p < kTestaLotto) return x;
    x.testa = true;
    x.numero = Leggi64At(corpo.data() + p);
    const uint32_t n = Leggi32At(corpo.data() + p + 8);
    x.impronta = Leggi64At(corpo.data() + p + 12);
    const size_t inizio = p + kTestaLotto;
    const size_t resto = corpo.size() - inizio;
    x.byte = corpo.substr(inizio, std::min<size_t>(n, resto));
    if (n <= resto) {
        x.fine = inizio + n;
        x.intero = ImprontaCorpo(x.byte, versione) == x.impronta;
    }
    return x;
}

// What the batches of a body of version 3 or later still tell, read as far as their heads lead.
Resti RestiPezzi(std::string_view corpo, uint32_t versione, const Radici& r) {
    Resti tutti;
    for (size_t p = 0; p < corpo.size();) {
        const Pezzo x = PezzoA(corpo, p, versione);
        if (!x.testa || x.numero == 0) break;
        Lotto l;
        Resti y;
        Decodifica(x.byte, versione, r, l, &y);
        tutti.archivi.insert(tutti.archivi.end(), y.archivi.begin(), y.archivi.end());
        if (!x.intero) break;
        p = x.fine;
    }
    return tutti;
}

}  // namespace

File::~File() {
    if (vfs_) {
        sqlite3_file* f = Vfs(vfs_);
        if (f->pMethods) f->pMethods->xClose(f);
        sqlite3_free(f);
    }
    if (fd_ >= 0) ::close(fd_);  // releases its locks
}

void Abbandona(File& f) {
    if (f.fd_ >= 0) ::close(f.fd_);
    f.fd_ = -1;
    f.bloccato_ = false;
}

bool File::ApriVfs() {
    sqlite3_vfs* v = sqlite3_vfs_find(nullptr);
    if (!v) return false;
    auto* f = static_cast<sqlite3_file*>(sqlite3_malloc(v->szOsFile));
    if (!f) return false;
    std::memset(f, 0, static_cast<size_t>(v->szOsFile));
    int uscita = 0;
    const int modo = (solaLettura_ ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_SUPER_JOURNAL;
    if (v->xOpen(v, percorso_.c_str(), f, modo, &uscita) != SQLITE_OK) {
        if (f->pMethods) f->pMethods->xClose(f);
        sqlite3_free(f);
        return false;
    }
    vfs_ = f;
    return true;
}

std::vector<fs::path> File::Elenco(const fs::path& cartella) {
    std::vector<fs::path> v;
    std::error_code ec;
    for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec)) {
        const std::string n = it->path().filename().string();
        if (n.rfind("giornale-", 0) == 0 && it->is_regular_file(ec)) v.push_back(it->path());
    }
    std::sort(v.begin(), v.end());
    return v;
}

void File::Posa(std::string percorso) {
    percorso_ = std::move(percorso);
    const fs::path p(percorso_);
    radice_ = p.parent_path().parent_path().string();
    nome_ = (p.parent_path().filename() / p.filename()).string();
}

std::unique_ptr<File> File::Apri(const fs::path& file) {
    std::unique_ptr<File> f(new File);
    f->Posa(file.string());
    f->fd_ = ::open(f->percorso_.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (f->fd_ < 0 && (errno == EROFS || errno == EACCES || errno == EPERM)) {
        f->fd_ = ::open(f->percorso_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        f->solaLettura_ = f->fd_ >= 0;
    }
    if (f->fd_ < 0 || !f->ApriVfs() || !f->LeggiIntestazione()) return nullptr;
    return f;
}


bool File::HaCorpo(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    char b[4096];
    bool qualcosa = false;
    for (off_t posto = kInizioCorpo; !qualcosa;) {
        const ssize_t n = ::pread(fd, b, sizeof b, posto);
        if (n <= 0) break;
        qualcosa = std::any_of(b, b + n, [](char c) { return c != 0; });
        posto += n;
        if (posto > kInizioCorpo + (1 << 20)) break;  // a body begins with its count of archives
    }
    ::close(fd);
    return qualcosa;
}

Resti File::RestiDi(const fs::path& file, const fs::path& precedente) {
    Resti r;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return r;
    // The names lie at the body's start: its first megabyte tells them, unless the records of an
    // archive run longer.
    std::string corpo(1 << 20, '\0');
    const ssize_t n = ::pread(fd, corpo.data(), corpo.size(), kInizioCorpo);
    ::close(fd);
    if (n <= 0) return r;
    corpo.resize(static_cast<size_t>(n));
    const Radici radici{fs::path(file).parent_path().parent_path().string(), precedente.string()};
    // Without a header the version is not known: the reading that names more databases holds.
    Lotto l;
    for (uint32_t v : {kVersione, kVersioneLotti, kVersioneUnica, kVersioneAssoluta}) {
        Resti x;
        if (v >= kVersioneLotti)
            x = RestiPezzi(corpo, v, radici);
        else
            Decodifica(corpo, v, radici, l, &x);
        const auto buoni = [](const Resti& y) {
            return std::count_if(y.archivi.begin(), y.archivi.end(), [](const std::string& a) { return !a.empty() && a.front() == '/'; });
        };
        if (buoni(x) > buoni(r)) r = std::move(x);
    }
    r.tutti = false;  // without its header the body's length is not known
    return r;
}

std::string File::MettiDaParte(const fs::path& file) {
    const fs::path cartella = CartellaDanneggiati(file.parent_path().parent_path());
    if (::mkdir(cartella.c_str(), 0777) != 0 && errno != EEXIST) return {};
    char quando[32];
    const std::time_t t = std::time(nullptr);
    std::tm tm {};
    localtime_r(&t, &tm);
    std::strftime(quando, sizeof quando, "%Y%m%d-%H%M%S", &tm);
    for (int i = 0; i < 100; ++i) {
        std::string nome = file.filename().string() + "-" + quando;
        if (i > 0) nome += "-" + std::to_string(i);
        const fs::path dove = cartella / nome;
        // A name taken by another journal kept aside in the same second: the next one.
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, dove.c_str(), RENAME_NOREPLACE) == 0) {
            SincronizzaCartella(cartella);
            SincronizzaCartella(file.parent_path());
            return dove.string();
        }
        if (errno != EEXIST) return {};
    }
    return {};
}

std::unique_ptr<File> File::Prendi(const fs::path& cartella, int& errore) {
    errore = 0;
    std::error_code ec;
    // A folder that a link carries out of the root would take the records' images there.
    if (!CartellaDentro(cartella, cartella.parent_path())) {
        errore = isam::NomeNonValido;
        return nullptr;
    }
    if (!fs::is_directory(cartella, ec)) {
        if (::mkdir(cartella.c_str(), 0777) != 0 && errno != EEXIST) {
            errore = errno == ENOSPC || errno == EDQUOT ? isam::DiscoPieno : isam::ErroreIO;
            return nullptr;
        }
        if (!CartellaDentro(cartella, cartella.parent_path())) {  // a link planted meanwhile
            errore = isam::NomeNonValido;
            return nullptr;
        }
        SincronizzaCartella(cartella.parent_path());
    }
    for (int i = 1; i <= kMassimoFile; ++i) {
        char nome[32];
        std::snprintf(nome, sizeof nome, "giornale-%02d", i);
        std::unique_ptr<File> f(new File);
        f->Posa((cartella / nome).string());
        f->fd_ = ::open(f->percorso_.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
        if (f->fd_ < 0 && errno == ENOENT)
            f->fd_ = ::open(f->percorso_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (f->fd_ < 0 && errno == EEXIST) f->fd_ = ::open(f->percorso_.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
        if (f->fd_ < 0) {
            if (errno == ENOSPC || errno == EDQUOT) {
                errore = isam::DiscoPieno;
                return nullptr;
            }
            if (errno == EACCES || errno == EROFS || errno == EPERM) {
                errore = isam::ErroreIO;  // a folder that cannot be written
                return nullptr;
            }
            continue;  // not a file of ours (a link, a folder): the next name
        }
        struct flock fl = Intervallo(F_WRLCK, kByteProcesso);
        if (::fcntl(f->fd_, F_OFD_SETLK, &fl) != 0) continue;  // another process's
        if (!f->ApriVfs()) {
            errore = isam::ErroreIO;
            return nullptr;
        }
        if (!f->LeggiIntestazione()) {
            // A file that holds a body but no header that can be read is a damaged journal: it is
            // left for the look at the root's journals to keep aside and tell, not overwritten.
            if (HaCorpo(f->percorso_)) continue;
            // Made just now (here or by a process that did not get to write it): a file of its own
            // generation, whose existence reaches the disk before any batch is written into it.
            f->generazione_ = Casuale();
            f->numero_ = 0;
            f->scritture_ = 0;
            f->stato_ = StatoLotto::Concluso;
            int e = f->ScriviIntestazione(0, Impronta({}), false);
            if (e == 0) e = f->ScriviIntestazione(0, Impronta({}), true);
            if (e != 0) {
                errore = e;
                return nullptr;
            }
            SincronizzaCartella(cartella);
        }
        return f;
    }
    errore = isam::ErroreIO;
    return nullptr;
}

bool File::TenutoDaAltri() const {
    struct flock fl = Intervallo(F_WRLCK, kByteProcesso);
    if (fd_ < 0 || ::fcntl(fd_, F_OFD_GETLK, &fl) != 0) return false;
    return fl.l_type != F_UNLCK;
}

bool File::Tenuto(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    struct flock fl = Intervallo(F_WRLCK, kByteProcesso);
    const bool tenuto = ::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
    ::close(fd);
    return tenuto;
}

bool File::AlSuoPosto() const {
    struct stat qui {}, la {};
    return fd_ >= 0 && ::fstat(fd_, &qui) == 0 && ::stat(percorso_.c_str(), &la) == 0 && qui.st_dev == la.st_dev &&
           qui.st_ino == la.st_ino;
}

bool File::BloccaLotto(int attesaMs) {
    if (bloccato_) return true;
    if (fd_ < 0) return false;
    Attesa attesa{std::chrono::milliseconds(attesaMs)};
    for (;;) {
        struct flock fl = Intervallo(solaLettura_ ? F_RDLCK : F_WRLCK, kByteLotto);
        if (::fcntl(fd_, F_OFD_SETLK, &fl) == 0) return bloccato_ = true;
        if ((errno != EAGAIN && errno != EACCES) || !attesa.Ancora()) return false;
    }
}

void File::SbloccaLotto() {
    if (!bloccato_ || fd_ < 0) return;
    struct flock fl = Intervallo(F_UNLCK, kByteLotto);
    ::fcntl(fd_, F_OFD_SETLK, &fl);
    bloccato_ = false;
}

bool File::LeggiIntestazione() {
    if (!vfs_) return false;
    sqlite3_file* f = Vfs(vfs_);
    bool trovata = false;
    for (int64_t posto : kIntestazioni) {
        char b[kLunghezzaIntestazione];
        if (f->pMethods->xRead(f, b, sizeof b, posto) != SQLITE_OK) continue;
        const uint32_t versione = Leggi32At(b + kIntVersione);
        if (std::memcmp(b + kIntMagia, kMagia, sizeof kMagia) != 0 || versione < kVersioneAssoluta || versione > kVersione ||
            Leggi64At(b + kIntImprontaIntestazione) != Impronta(std::string_view(b, kIntImprontaIntestazione)))
            continue;
        const uint64_t scritture = Leggi64At(b + kIntScritture);
        if (trovata && scritture <= scritture_) continue;
        const uint32_t stato = Leggi32At(b + kIntStato);
        if (stato > static_cast<uint32_t>(StatoLotto::Annullato)) continue;
        trovata = true;
        versione_ = versione;
        scritture_ = scritture;
        stato_ = static_cast<StatoLotto>(stato);
        generazione_ = Leggi64At(b + kIntGenerazione);
        numero_ = Leggi64At(b + kIntNumero);
        lunghezza_ = Leggi64At(b + kIntLunghezza);
        impronta_ = Leggi64At(b + kIntImpronta);
    }
    // A header written since by someone else (a process that settled the file): the run of
    // batches this object added is over.
    if (trovata && scritture_ != scrittureNostre_) {
        accodati_ = 0;
        nonDurevoli_.clear();
    }
    return trovata;
}

int File::ScriviIntestazione(uint64_t lunghezza, uint64_t impronta, bool sincrono) {
    char b[kLunghezzaIntestazione] = {};
    std::memcpy(b + kIntMagia, kMagia, sizeof kMagia);
    const uint64_t scritture = scritture_ + 1;
    // The header keeps the version of the body it describes (a state written for a body of an
    // earlier release keeps that body readable).
    Metti32At(b + kIntVersione, versione_ ? versione_ : kVersione);
    Metti32At(b + kIntStato, static_cast<uint32_t>(stato_));
    Metti64At(b + kIntGenerazione, generazione_);
    Metti64At(b + kIntNumero, numero_);
    Metti64At(b + kIntLunghezza, lunghezza);
    Metti64At(b + kIntImpronta, impronta);
    Metti64At(b + kIntScritture, scritture);
    Metti64At(b + kIntImprontaIntestazione, Impronta(std::string_view(b, kIntImprontaIntestazione)));
    sqlite3_file* f = Vfs(vfs_);
    // The copy that does not hold the header in force: a torn write leaves that one whole.
    int rc = f->pMethods->xWrite(f, b, sizeof b, kIntestazioni[scritture % 2]);
    if (rc == SQLITE_OK && sincrono) rc = f->pMethods->xSync(f, SQLITE_SYNC_NORMAL);
    if (rc != SQLITE_OK) return CodiceVfs(rc);
    scritture_ = scritture;
    scrittureNostre_ = scritture;
    lunghezza_ = lunghezza;
    impronta_ = impronta;
    return 0;
}

bool File::LeggiLotti(std::vector<Lotto>& lotti, const fs::path& precedente, Resti* resti, bool* ultimoGuasto) {
    lotti.clear();
    if (resti) *resti = {};
    if (ultimoGuasto) *ultimoGuasto = true;
    if (!vfs_ || lunghezza_ > (1ULL << 40)) return false;
    std::string corpo(static_cast<size_t>(lunghezza_), '\0');
    sqlite3_file* f = Vfs(vfs_);
    const Radici radici{radice_, precedente.string()};
    const bool letto = LeggiPezzi(f, corpo, kInizioCorpo) == SQLITE_OK;
    // A batch whose bytes are not the ones its hash describes (short, or changed) still tells
    // what it can, never more: nothing of it is applied.
    auto guasto = [&](std::string_view byte, uint32_t versione, bool ultimo) {
        if (resti) {
            Lotto l;
            Decodifica(byte, versione, radici, l, resti);
            resti->tutti = resti->tutti && !resti->archivi.empty();
        }
        if (ultimoGuasto) *ultimoGuasto = ultimo;
        return false;
    };
    if (versione_ < kVersioneLotti) {
        Lotto l;
        if (!letto || Impronta(corpo) != impronta_) return guasto(corpo, versione_, true);
        if (!Decodifica(corpo, versione_, radici, l, resti)) return false;
        l.generazione = generazione_;
        l.numero = numero_;
        l.stato = stato_;
        lotti.push_back(std::move(l));
        return true;
    }
    for (size_t p = 0; p < corpo.size();) {
        const Pezzo x = PezzoA(corpo, p, versione_);
        const bool ultimo = x.fine >= corpo.size();
        if (!letto || !x.intero || (ultimo && (x.numero != numero_ || x.impronta != impronta_)))
            return guasto(x.byte, versione_, ultimo);
        Lotto l;
        if (!Decodifica(x.byte, versione_, radici, l, resti)) {
            if (ultimoGuasto) *ultimoGuasto = ultimo;
            return false;
        }
        l.generazione = generazione_;
        l.numero = x.numero;
        l.stato = ultimo ? stato_ : StatoLotto::InCorso;
        lotti.push_back(std::move(l));
        p = x.fine;
    }
    if (lotti.empty()) return guasto({}, versione_, true);
    return true;
}

bool File::LeggiLotto(Lotto& l, const fs::path& precedente, Resti* resti) {
    std::vector<Lotto> lotti;
    l.membri.clear();
    if (!LeggiLotti(lotti, precedente, resti)) return false;
    l = std::move(lotti.back());
    return true;
}

int File::ScriviLotto(const Lotto& l, const fs::path& precedente, bool accoda) {
    LottoDaScrivere d;
    d.Da(l);
    return ScriviLotto(d, precedente, accoda);
}

int File::ScriviLotto(const LottoDaScrivere& l, const fs::path& precedente, bool accoda) {
    if (!vfs_ || solaLettura_) return isam::ErroreIO;
    size_t lunghezza = 0;
    if (!MisuraCorpo(l, Radici{radice_, precedente.string()}, nomi_, lunghezza)) return isam::ArgomentoErrato;
    // The batch's bytes are laid straight behind its head, in the room kept from the batch before
    // (grown when this one is longer; whatever lies past its end is not written).
    const size_t totale = kTestaLotto + lunghezza;
    if (pezzo_.size() < totale) pezzo_.resize(totale);
    struct Rilascio {
        std::string& pezzo;
        ~Rilascio() {
            if (pezzo.size() > kPezzoTenuto) std::string().swap(pezzo);
        }
    } rilascio{pezzo_};
    PosaCorpo(l, nomi_, pezzo_.data() + kTestaLotto);
    const std::string_view pezzo(pezzo_.data(), totale);
    const std::string_view corpo = pezzo.substr(kTestaLotto);
    const uint64_t impronta = ImprontaCorsie(corpo);
    Metti64At(pezzo_.data(), l.numero);
    Metti32At(pezzo_.data() + 8, static_cast<uint32_t>(corpo.size()));
    Metti64At(pezzo_.data() + 12, impronta);
    // After the batches of this object's run that the file still holds; otherwise the body
    // begins again.
    const bool dopo = accoda && accodati_ > 0 && versione_ == kVersione && stato_ == StatoLotto::InCorso;
    const uint64_t inizio = dopo ? lunghezza_ : 0;
    sqlite3_file* f = Vfs(vfs_);
    int rc = ScriviPezzi(f, pezzo, kInizioCorpo + static_cast<int64_t>(inizio));
    if (rc != SQLITE_OK) {
        LeggiIntestazione();
        return CodiceVfs(rc);
    }
    const uint64_t numero = numero_;
    const StatoLotto stato = stato_;
    const uint32_t versione = versione_;
    numero_ = l.numero;
    stato_ = l.stato;
    versione_ = kVersione;
    if (int e = ScriviIntestazione(inizio + pezzo.size(), impronta, true)) {
        numero_ = numero;
        stato_ = stato;
        versione_ = versione;
        LeggiIntestazione();
        return e;
    }
    if (!dopo) nonDurevoli_.clear();
    accodati_ = dopo ? accodati_ + 1 : 1;
    return 0;
}

int File::ScriviStato(StatoLotto stato, bool sincrono) {
    if (!vfs_ || solaLettura_) return isam::ErroreIO;
    const StatoLotto prima = stato_;
    stato_ = stato;
    if (int e = ScriviIntestazione(lunghezza_, impronta_, sincrono)) {
        stato_ = prima;
        return e;
    }
    if (stato == StatoLotto::Concluso) {
        accodati_ = 0;
        nonDurevoli_.clear();
    }
    return 0;
}

}  // namespace isam::giornale
