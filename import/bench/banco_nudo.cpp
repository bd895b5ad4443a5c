// The import benchmark's floor on the sqlite3 C API, and the count of the process's syncs.
#include "banco_nudo.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>

#include "kel32/kel32.h"

namespace banco_import::nudo {

namespace {

// Raised by the fsync, fdatasync and msync wrappers at the end, from whichever thread makes the
// call. It is constant-initialised, so a sync made before main already finds it ready.
std::atomic<uint64_t> g_sincronizzazioni{0};

// As the archive layer opens its connections: the same waiting, log mode, sync level and log size.
bool Pragmi(sqlite3* db) {
    // The wait is set first because switching the log mode may itself need a lock.
    sqlite3_busy_timeout(db, 5000);
    return sqlite3_exec(db,
                        "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA journal_size_limit=16777216",
                        nullptr, nullptr, nullptr) == SQLITE_OK;
}

// One FNV-1a pass: xor, then multiply, with `h` carried from call to call. The bytes must be read
// as unsigned, or those from 0x80 up would sign-extend into the high bits of `h`.
void Accoda(uint64_t& h, const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) {
        h ^= b[i];
        h *= 1099511628211ULL;
    }
}

}  // namespace

uint64_t Sincronizzazioni() { return g_sincronizzazioni.load(); }

std::atomic<bool> g_senzaSync{false};

// ---- Archivio

Archivio::~Archivio() {
    // Statements go before the connection: sqlite3_close refuses with SQLITE_BUSY while one is
    // alive. After a failed Apri some are still null, which finalize and close accept. A
    // transaction still open is rolled back.
    sqlite3_finalize(salva_);
    sqlite3_finalize(inizio_);
    sqlite3_finalize(conferma_);
    sqlite3_close(db_);
}

bool Archivio::Apri(const std::string& db, std::string& perche) {
    perche.clear();
    // Without the create flag a missing file is an error, not a new empty archive. NOMUTEX means
    // the connection must not be used by two threads at once.
    if (sqlite3_open_v2(db.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK ||
        !Pragmi(db_)) {
        perche = db + ": " + sqlite3_errmsg(db_);
        return false;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT valore FROM meta WHERE chiave = 'lunghezza'", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        lunghezza_ = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT indice, inizio, lunghezza, tipo FROM segmenti ORDER BY indice, ordine", -1, &st,
                           nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW) {
            const auto i = static_cast<size_t>(sqlite3_column_int(st, 0));
            // The table has five key columns, k0 to k4. A negative index becomes a huge size_t and
            // is skipped here too.
            if (i >= 5) continue;
            if (indici_.size() <= i) indici_.resize(i + 1);
            indici_[i].push_back({sqlite3_column_int(st, 1), sqlite3_column_int(st, 2), sqlite3_column_int(st, 3)});
        }
    sqlite3_finalize(st);
    chiavi_.resize(indici_.size());
    if (lunghezza_ < 1 || indici_.empty() ||
        sqlite3_prepare_v3(db_,
                           "INSERT INTO rec(data, k0, k1, k2, k3, k4) VALUES(?1, ?2, ?3, ?4, ?5, ?6) "
                           "ON CONFLICT(k0) DO UPDATE SET data = excluded.data, k1 = excluded.k1, k2 = excluded.k2, "
                           "k3 = excluded.k3, k4 = excluded.k4",
                           -1, SQLITE_PREPARE_PERSISTENT, &salva_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(db_, "BEGIN IMMEDIATE", -1, SQLITE_PREPARE_PERSISTENT, &inizio_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(db_, "COMMIT", -1, SQLITE_PREPARE_PERSISTENT, &conferma_, nullptr) != SQLITE_OK) {
        perche = db + ": " + sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

int Archivio::Salva(const char* rec) {
    if (!inTransazione_) {
        // IMMEDIATE takes the write lock now, so any waiting happens here and not at the first
        // insert. On failure no transaction is marked open, and the next save tries again.
        const int rc = sqlite3_step(inizio_);
        sqlite3_reset(inizio_);
        if (rc != SQLITE_DONE) {
            if (fallita_ == SQLITE_OK) fallita_ = rc;
            return rc;
        }
        inTransazione_ = true;
    }
    // SQLITE_STATIC makes no copy: `rec` must hold at least `lunghezza_` bytes and stay alive
    // through the step below.
    sqlite3_bind_blob(salva_, 1, rec, lunghezza_, SQLITE_STATIC);
    for (size_t i = 0; i < indici_.size(); ++i) {
        // The key's bytes in the order the archive keeps: integers by value (the highest byte
        // first, its sign bit flipped), every other segment as it stands.
        std::string& k = chiavi_[i];
        k.clear();
        for (const Tratto& t : indici_[i]) {
            const char* q = rec + t.inizio;
            // Integers lie low byte first in the record. A two-byte 5 (05 00) gives the key 80 05
            // and -1 (FF FF) gives 7F FF, so a plain byte comparison puts -1 first. The width
            // comes from the type, not from `t.lunghezza`.
            if (t.tipo == 1 || t.tipo == 2) {
                const int n = t.tipo == 1 ? 2 : 4;
                k.push_back(static_cast<char>(static_cast<unsigned char>(q[n - 1]) ^ 0x80));
                for (int b = n - 2; b >= 0; --b) k.push_back(q[b]);
            } else {
                k.append(q, static_cast<size_t>(t.lunghezza));
            }
        }
        // Parameter 1 is the record, so key i goes to i + 2. Keys beyond the archive's indexes
        // stay unbound and are stored as NULL.
        sqlite3_bind_blob(salva_, static_cast<int>(i) + 2, k.data(), static_cast<int>(k.size()), SQLITE_STATIC);
    }
    const int rc = sqlite3_step(salva_);
    sqlite3_reset(salva_);
    // Drops the pointers to `rec` and to the key strings, which the next save rewrites.
    sqlite3_clear_bindings(salva_);
    if (rc != SQLITE_DONE && fallita_ == SQLITE_OK) fallita_ = rc;
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int Archivio::Conferma() {
    // Taken and cleared first, so a failure is reported once and does not spill into the next
    // declaration. It is returned even when BEGIN failed and there is nothing to commit.
    const int fallita = fallita_;
    fallita_ = SQLITE_OK;
    if (!inTransazione_) return fallita;
    inTransazione_ = false;
    const int rc = sqlite3_step(conferma_);
    sqlite3_reset(conferma_);
    // The commit runs even after a failed write, but the earlier failure is the one returned.
    return fallita != SQLITE_OK ? fallita : rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// ---- Campo and Record

bool Campo::SetValue(std::string_view testo) {
    char* f = buffer_->data() + d_->offset;
    const auto dim = static_cast<size_t>(d_->dimensione);
    if (d_->tipo == TipoTesto) {
        // Padded with blanks or cut to the field: "ROSSI" in 8 bytes gets three trailing blanks.
        std::memset(f, ' ', dim);
        if (!testo.empty()) std::memcpy(f, testo.data(), std::min(testo.size(), dim));
        return true;
    }
    // Empty or all-blank text stores the type's empty value through cfinit.
    if (testo.find_first_not_of(' ') == std::string_view::npos) return cfinit(f, 0, d_->dimensione, d_->tipo) == 0;
    if (d_->tipo == TipoIntero || d_->tipo == TipoLungo) {
        long long n = 0;
        const auto [p, ec] = std::from_chars(testo.data(), testo.data() + testo.size(), n);
        // The whole text must be a number: "12 " and "+5" are refused.
        if (ec != std::errc() || p != testo.data() + testo.size()) return false;
        return SetValue(static_cast<int>(n));
    }
    char t[128];
    if (testo.size() >= sizeof t) return false;
    std::memcpy(t, testo.data(), testo.size());
    t[testo.size()] = '\0';
    // Without a declared digit count it is derived from the size: 6 bytes give 2 * 6 - 1 = 11
    // digits.
    return cfstore(t, f, 0, d_->dimensione, d_->tipo, d_->cifre > 0 ? d_->cifre : 2 * d_->dimensione - 1,
                   d_->decimali) == 0;
}

bool Campo::SetValue(double numero) {
    // Amounts pass through their shortest exact decimal text, 100.0 as "100". Other types are
    // rounded to an integer, halves away from zero.
    if (d_->tipo == TipoImporto) {
        char t[64];
        const auto [p, ec] = std::to_chars(t, t + sizeof t, numero, std::chars_format::fixed);
        return ec == std::errc() && SetValue(std::string_view(t, static_cast<size_t>(p - t)));
    }
    return SetValue(static_cast<int>(std::llround(numero)));
}

bool Campo::SetValue(int numero) {
    char* f = buffer_->data() + d_->offset;
    switch (d_->tipo) {
        case TipoIntero: stint(numero, f); return true;
        case TipoLungo: stlong(numero, f); return true;
        case TipoData:
            // A zero date is stored as an empty one; other dates go on as digits, 20221231 as
            // "20221231".
            if (numero == 0) return SetValue(std::string_view());
            [[fallthrough]];
        default: {
            char t[16];
            const auto [p, ec] = std::to_chars(t, t + sizeof t, numero);
            return SetValue(std::string_view(t, static_cast<size_t>(p - t)));
        }
    }
}

Record::Record(const LayoutDescrittore& layout, Archivio& archivio) : vuota_(layout.immagineVuota), archivio_(&archivio) {
    // The map points into the layout's own field list, so the layout must outlive the record.
    for (const CampoDescrittore& c : layout.campi) campi_.emplace(c.nome, &c);
    Clear();
}

Campo Record::Field(std::string_view nome) {
    const auto c = campi_.find(nome);
    // A name the layout lacks is the bench's own mistake: it stops here, before anything is timed wrongly.
    if (c == campi_.end()) std::abort();
    // The field holds the buffer's address, not its bytes: it survives a reassigned buffer but not
    // the record itself.
    return Campo(&buffer_, c->second);
}

int Record::Save(int) {
    // Salva reads the full record length whatever the buffer holds, so a shorter image is filled
    // out with blanks.
    if (buffer_.size() < static_cast<size_t>(archivio_->LunghezzaRecord()))
        buffer_.resize(static_cast<size_t>(archivio_->LunghezzaRecord()), ' ');
    return archivio_->Salva(buffer_.data()) == SQLITE_OK ? 0 : -1;
}

// ---- Scrittura

std::shared_ptr<Record> Scrittura::Da(const ::Record& r) {
    const LayoutDescrittore* layout = r.Layout();
    const std::string db = isam::Percorso(r.fdArchivio());
    if (!layout || !layout->immagineVuota || db.empty()) {
        errore_ = "record senza tracciato o senza archivio";
        return nullptr;
    }
    // One connection per file: two records of the same archive share its transaction, where a
    // second connection would wait on the first's write lock.
    auto& a = archivi_[db];
    if (!a) {
        a = std::make_unique<Archivio>();
        if (!a->Apri(db, errore_)) {
            // Removes the entry just made, so that a later call tries again and Conferma meets no
            // unopened archive.
            archivi_.erase(db);
            return nullptr;
        }
    }
    return std::make_shared<Record>(*layout, *a);
}

bool Scrittura::Conferma() {
    // Stops at the first failure; the archives after it in path order are not committed by this
    // call.
    for (auto& [db, a] : archivi_)
        if (const int rc = a->Conferma(); rc != SQLITE_OK) {
            errore_ = db + ": " + sqlite3_errstr(rc);
            return false;
        }
    return true;
}

uint64_t Impronta(const std::string& db) {
    sqlite3* c = nullptr;
    sqlite3_stmt* st = nullptr;
    uint64_t h = 14695981039346656037ULL;
    bool letto = sqlite3_open_v2(db.c_str(), &c, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
                 sqlite3_prepare_v2(c, "SELECT data, k0, k1, k2, k3, k4 FROM rec ORDER BY k0", -1, &st, nullptr) == SQLITE_OK;
    int rc = SQLITE_DONE;
    while (letto && (rc = sqlite3_step(st)) == SQLITE_ROW)
        for (int i = 0; i < 6; ++i) {
            // The length goes in before the bytes, so "ab","c" and "a","bc" differ; -1 sets NULL
            // apart from an empty key.
            const int n = sqlite3_column_type(st, i) == SQLITE_NULL ? -1 : sqlite3_column_bytes(st, i);
            Accoda(h, &n, sizeof n);
            if (n > 0) Accoda(h, sqlite3_column_blob(st, i), static_cast<size_t>(n));
        }
    // A read that breaks off midway gives 0, not a partial print. An empty table gives the
    // starting value.
    letto = letto && rc == SQLITE_DONE;
    sqlite3_finalize(st);
    sqlite3_close(c);
    return letto ? h : 0;
}

}  // namespace banco_import::nudo

// Interposed on the C library's for the whole process: SQLite's syncs and the archive layer's own
// go through them, and are counted; while g_senzaSync is set fsync and fdatasync return at once.
extern "C" int fsync(int fd) {
    using F = int (*)(int);
    // RTLD_NEXT finds the definition after this one; calling fsync by name would recurse. The
    // lookup is done once.
    static const F vero = reinterpret_cast<F>(dlsym(RTLD_NEXT, "fsync"));
    if (banco_import::nudo::g_senzaSync) return 0;
    ++banco_import::nudo::g_sincronizzazioni;
    return vero(fd);
}
extern "C" int fdatasync(int fd) {
    using F = int (*)(int);
    static const F vero = reinterpret_cast<F>(dlsym(RTLD_NEXT, "fdatasync"));
    if (banco_import::nudo::g_senzaSync) return 0;
    ++banco_import::nudo::g_sincronizzazioni;
    return vero(fd);
}
extern "C" int msync(void* p, size_t n, int modo) {
    using F = int (*)(void*, size_t, int);
    static const F vero = reinterpret_cast<F>(dlsym(RTLD_NEXT, "msync"));
    // Unlike the other two, msync is always carried out; only the counting depends on the mode and
    // the flag.
    if ((modo & MS_SYNC) && !banco_import::nudo::g_senzaSync) ++banco_import::nudo::g_sincronizzazioni;
    return vero(p, n, modo);
}
