#include "isam/isam.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/resolver.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kFormato = "redditi-isam";
constexpr const char* kVersione = "1";
constexpr int kMaxIndici = 5;
constexpr int kMaxLunghezzaRecord = 1 << 20;
constexpr int kAttesaMs = 5000;

thread_local int t_errno = 0;

int Fallito(int codice) {
    t_errno = codice;
    return -1;
}
int Riuscito() {
    t_errno = 0;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Sort keys

// The bytes of one index's key taken from a record, so that memcmp order is key order:
// integers become big-endian with the sign bit flipped, everything else stays as stored.
std::string Chiave(const IndiceIsam& ix, const char* rec) {
    std::string k;
    for (const auto& s : ix.segmenti) {
        const auto* p = reinterpret_cast<const unsigned char*>(rec + s.inizio);
        if (s.tipo == 1) {
            k.push_back(static_cast<char>(p[1] ^ 0x80));
            k.push_back(static_cast<char>(p[0]));
        } else if (s.tipo == 2) {
            k.push_back(static_cast<char>(p[3] ^ 0x80));
            k.push_back(static_cast<char>(p[2]));
            k.push_back(static_cast<char>(p[1]));
            k.push_back(static_cast<char>(p[0]));
        } else {
            k.append(reinterpret_cast<const char*>(p), static_cast<size_t>(s.lunghezza));
        }
    }
    return k;
}

bool DefinizioneValida(const DefinizioneArchivio& d) {
    if (d.lunghezzaRecord < 1 || d.lunghezzaRecord > kMaxLunghezzaRecord) return false;
    if (d.indici.empty() || d.indici.size() > static_cast<size_t>(kMaxIndici)) return false;
    for (const auto& ix : d.indici) {
        if (ix.segmenti.empty()) return false;
        for (const auto& s : ix.segmenti) {
            if (s.inizio < 0 || s.lunghezza < 1 || s.lunghezza > d.lunghezzaRecord - s.inizio)
                return false;
            switch (s.tipo) {
                case 0: case 5: case 6: break;
                case 1: if (s.lunghezza != 2) return false; break;
                case 2: if (s.lunghezza != 4) return false; break;
                default: return false;
            }
        }
    }
    return true;
}

// FNV-1a: the lock byte of a record is derived from its primary key.
off_t OffsetBlocco(const std::string& k0) {
    uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : k0) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return static_cast<off_t>(h % (1ULL << 62));
}

// ---------------------------------------------------------------------------------------------
// Connections and handles

struct Connessione {
    std::string db;    // "<path>.db"
    std::string base;  // "<path>"
    sqlite3* conn = nullptr;
    DefinizioneArchivio def{};
    int usi = 0;
    bool lotto = false;
    std::map<std::string, sqlite3_stmt*> istruzioni;
    // Lock bytes that handles of this process hold, with how many handles hold each.
    std::map<off_t, int> blocchiProcesso;
};

enum class Posizione { Nessuna, Su, PrimaDi, Inizio, Fine };

struct Maniglia {
    Connessione* c = nullptr;
    bool scrittura = false;
    int indice = 0;
    Posizione pos = Posizione::Nessuna;
    std::string kn, k0;  // Su: the current record's keys; PrimaDi: the key in kn
    int fdBlocchi = -1;
    std::set<off_t> blocchi;
};

struct Stato {
    std::mutex m;
    std::map<int, std::unique_ptr<Maniglia>> maniglie;
    std::map<std::string, std::unique_ptr<Connessione>> connessioni;
    int prossima = 1;
    pid_t pid = 0;
};

// Never destroyed: handles may still be closed by objects that outlive static destruction.
Stato& S() {
    static Stato* s = new Stato;
    return *s;
}

// A child made by fork() must not touch its parent's connections, and must not keep the
// parent's lock descriptors (an inherited descriptor would hold the parent's record locks).
void ControllaProcesso(Stato& s) {
    pid_t ora = getpid();
    if (s.pid == ora) return;
    if (s.pid != 0) {
        for (auto& [n, m] : s.maniglie)
            if (m->fdBlocchi >= 0) ::close(m->fdBlocchi);
        for (auto& [n, m] : s.maniglie) m.release();      // NOLINT: left to the parent
        for (auto& [p, c] : s.connessioni) c.release();   // NOLINT: left to the parent
        s.maniglie.clear();
        s.connessioni.clear();
    }
    s.pid = ora;
}

Maniglia* Trova(Stato& s, int h) {
    auto it = s.maniglie.find(h);
    return it == s.maniglie.end() ? nullptr : it->second.get();
}

// A cached statement, reset and unbound when the guard goes.
class Istruzione {
public:
    Istruzione(Connessione& c, const std::string& sql) {
        auto it = c.istruzioni.find(sql);
        if (it != c.istruzioni.end()) {
            st_ = it->second;
        } else if (sqlite3_prepare_v2(c.conn, sql.c_str(), -1, &st_, nullptr) == SQLITE_OK) {
            c.istruzioni.emplace(sql, st_);
        } else {
            st_ = nullptr;
        }
    }
    ~Istruzione() {
        if (st_) {
            sqlite3_reset(st_);
            sqlite3_clear_bindings(st_);
        }
    }
    Istruzione(const Istruzione&) = delete;
    Istruzione& operator=(const Istruzione&) = delete;
    explicit operator bool() const { return st_ != nullptr; }
    sqlite3_stmt* operator*() const { return st_; }
    void Blob(int i, const std::string& v) {
        sqlite3_bind_blob(st_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    }
    void Blob(int i, const char* p, int n) { sqlite3_bind_blob(st_, i, p, n, SQLITE_TRANSIENT); }

private:
    sqlite3_stmt* st_ = nullptr;
};

std::string ColonnaBlob(sqlite3_stmt* st, int i) {
    const void* p = sqlite3_column_blob(st, i);
    int n = sqlite3_column_bytes(st, i);
    return p ? std::string(static_cast<const char*>(p), static_cast<size_t>(n)) : std::string();
}

// The error code of a failed SQLite call.
int CodiceSqlite(int rc) {
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return isam::RecordBloccato;
        case SQLITE_CONSTRAINT: return isam::ChiaveDuplicata;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: return isam::ArchivioNonValido;
        case SQLITE_READONLY: return isam::SolaLettura;
        default: return isam::ErroreIO;
    }
}

bool Esegui(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void ChiudiConnessione(Connessione& c) {
    if (c.lotto && !sqlite3_get_autocommit(c.conn)) Esegui(c.conn, "ROLLBACK");
    c.lotto = false;
    for (auto& [sql, st] : c.istruzioni) sqlite3_finalize(st);
    c.istruzioni.clear();
    sqlite3_close(c.conn);
    c.conn = nullptr;
}

// Reads the definition stored in an open database; nullopt when it is not one of our archives.
std::optional<DefinizioneArchivio> LeggiDefinizione(sqlite3* db) {
    auto valore = [&](const char* chiave) -> std::optional<std::string> {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT valore FROM meta WHERE chiave = ?1", -1, &st,
                               nullptr) != SQLITE_OK)
            return std::nullopt;
        sqlite3_bind_text(st, 1, chiave, -1, SQLITE_STATIC);
        std::optional<std::string> r;
        if (sqlite3_step(st) == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            if (t) r = reinterpret_cast<const char*>(t);
        }
        sqlite3_finalize(st);
        return r;
    };
    if (valore("formato") != std::string(kFormato) || valore("versione") != std::string(kVersione))
        return std::nullopt;
    auto lun = valore("lunghezza");
    if (!lun || lun->empty() || lun->size() > 8 ||
        !std::all_of(lun->begin(), lun->end(), [](unsigned char ch) { return std::isdigit(ch); }))
        return std::nullopt;

    DefinizioneArchivio d{std::stoi(*lun), {}};
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT indice, duplicati FROM indici ORDER BY indice", -1, &st,
                           nullptr) != SQLITE_OK)
        return std::nullopt;
    int atteso = 0;
    bool buono = true;
    while (sqlite3_step(st) == SQLITE_ROW) {
        if (sqlite3_column_int(st, 0) != atteso++ || atteso > kMaxIndici) buono = false;
        IndiceIsam ix;
        ix.duplicati = sqlite3_column_int(st, 1) != 0;
        d.indici.push_back(ix);
    }
    sqlite3_finalize(st);
    if (!buono) return std::nullopt;
    if (sqlite3_prepare_v2(db,
                           "SELECT indice, inizio, lunghezza, tipo FROM segmenti "
                           "ORDER BY indice, ordine",
                           -1, &st, nullptr) != SQLITE_OK)
        return std::nullopt;
    while (sqlite3_step(st) == SQLITE_ROW) {
        int i = sqlite3_column_int(st, 0);
        if (i < 0 || i >= static_cast<int>(d.indici.size())) {
            buono = false;
            continue;
        }
        d.indici[static_cast<size_t>(i)].segmenti.push_back(
            {sqlite3_column_int(st, 1), sqlite3_column_int(st, 2), sqlite3_column_int(st, 3)});
    }
    sqlite3_finalize(st);
    if (!buono || !DefinizioneValida(d) || d.indici[0].duplicati) return std::nullopt;
    // The record table must be there too.
    if (sqlite3_prepare_v2(db, "SELECT id, data, k0, k1, k2, k3, k4 FROM rec LIMIT 0", -1, &st,
                           nullptr) != SQLITE_OK)
        return std::nullopt;
    sqlite3_finalize(st);
    return d;
}

void Pragmi(sqlite3* db) {
    sqlite3_busy_timeout(db, kAttesaMs);
    Esegui(db, "PRAGMA journal_mode=WAL");
    Esegui(db, "PRAGMA synchronous=FULL");
}

// The connection of a database file, opened on first use. Sets t_errno on failure.
Connessione* Connetti(Stato& s, const fs::path& base) {
    std::string db = base.string() + ".db";
    if (auto it = s.connessioni.find(db); it != s.connessioni.end()) return it->second.get();

    std::error_code ec;
    auto st = fs::status(db, ec);
    if (ec || !fs::exists(st)) {
        Fallito(isam::ArchivioMancante);
        return nullptr;
    }
    if (!fs::is_regular_file(st)) {
        Fallito(isam::ArchivioNonValido);
        return nullptr;
    }
    sqlite3* conn = nullptr;
    int rc = sqlite3_open_v2(db.c_str(), &conn, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close(conn);
        Fallito(isam::ErroreIO);
        return nullptr;
    }
    sqlite3_busy_timeout(conn, kAttesaMs);
    auto def = LeggiDefinizione(conn);
    if (!def) {
        // A busy database is not a damaged one.
        int e = sqlite3_errcode(conn);
        sqlite3_close(conn);
        Fallito((e & 0xff) == SQLITE_BUSY ? isam::RecordBloccato : isam::ArchivioNonValido);
        return nullptr;
    }
    Pragmi(conn);
    auto c = std::make_unique<Connessione>();
    c->db = db;
    c->base = base.string();
    c->conn = conn;
    c->def = std::move(*def);
    Connessione* r = c.get();
    s.connessioni.emplace(db, std::move(c));
    return r;
}

void Rilascia(Stato& s, Connessione* c) {
    if (--c->usi > 0) return;
    ChiudiConnessione(*c);
    std::string chiave = c->db;
    s.connessioni.erase(chiave);
}

// ---------------------------------------------------------------------------------------------
// Names

bool IniziaCon(std::string_view s, std::string_view pre) {
    return s.size() >= pre.size() && s.substr(0, pre.size()) == pre;
}

std::string Minuscolo(std::string s) {
    for (auto& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

bool Cifre(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](unsigned char ch) { return std::isdigit(ch); });
}

// A path already under one of the roots (as RED_NomeArcAdeg gives it): confined to that root,
// letter case folded except for the simulation and accounting folders, which keep the case the
// resolver gives them.
std::optional<fs::path> PercorsoSottoRadice(const fs::path& radice, std::string_view resto) {
    std::vector<std::string> parti;
    size_t i = 0;
    while (i <= resto.size()) {
        size_t j = resto.find('/', i);
        if (j == std::string_view::npos) j = resto.size();
        std::string p(resto.substr(i, j - i));
        if (!p.empty()) {
            if (p == "." || p == "..") return std::nullopt;
            parti.push_back(Minuscolo(p));
        }
        i = j + 1;
    }
    if (parti.empty()) return std::nullopt;
    if (parti.size() >= 2 && parti[0] == "redditi" && IniziaCon(parti[1], "sim") &&
        Cifre(std::string_view(parti[1]).substr(3))) {
        parti[0] = "REDDITI";
        parti[1] = "SIM" + parti[1].substr(3);
    } else if (parti.size() >= 2 && parti[0] == "contabilita" && IniziaCon(parti[1], "c") &&
               Cifre(std::string_view(parti[1]).substr(1))) {
        parti[0] = "CONTABILITA";
        parti[1] = "C" + parti[1].substr(1);
    }
    fs::path p = radice;
    for (const auto& x : parti) p /= x;
    return p;
}

std::optional<fs::path> Risolvi(const char* nome, suite::ModoNome modo) {
    if (!nome) return std::nullopt;
    std::string s(nome);
    std::replace(s.begin(), s.end(), '\\', '/');
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    if (s.find('|') == std::string::npos) {
        fs::path radici[] = {suite::RadiceDati(), suite::RadiceAnnoPrecedente()};
        for (const auto& r : radici) {
            std::string rs = r.string();
            if (rs.empty() || !IniziaCon(s, rs + "/")) continue;
            std::string_view resto = std::string_view(s).substr(rs.size());
            std::string primo = Minuscolo(std::string(resto.substr(0, 13)));
            // The resolver folds the case of the whole name, which would miss the simulation
            // and accounting folders it makes; paths under another root it does not know.
            if (r != radici[0] || IniziaCon(primo, "/redditi/") || IniziaCon(primo, "/contabilita/"))
                return PercorsoSottoRadice(r, resto);
            break;
        }
    }
    return suite::RisolviArchivio(s, modo);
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

int Apri(const char* nome, const char* modo, suite::ModoNome come) {
    if (!nome || !modo) return Fallito(isam::ArgomentoErrato);
    char m = static_cast<char>(std::tolower(static_cast<unsigned char>(modo[0])));
    if ((m != 'r' && m != 'u') || (modo[0] && modo[1])) return Fallito(isam::ArgomentoErrato);
    auto base = Risolvi(nome, come);
    if (!base) return Fallito(isam::NomeNonValido);

    Stato& s = S();
    std::lock_guard<std::mutex> g(s.m);
    ControllaProcesso(s);
    Connessione* c = Connetti(s, *base);
    if (!c) return -1;
    ++c->usi;
    auto mh = std::make_unique<Maniglia>();
    mh->c = c;
    mh->scrittura = m == 'u';
    int h = s.prossima++;
    s.maniglie.emplace(h, std::move(mh));
    t_errno = 0;
    return h;
}

int Chiudi(int h) {
    Stato& s = S();
    std::lock_guard<std::mutex> g(s.m);
    ControllaProcesso(s);
    auto it = s.maniglie.find(h);
    if (it == s.maniglie.end()) return Fallito(isam::NonAperto);
    Maniglia& mh = *it->second;
    for (off_t o : mh.blocchi) {
        auto b = mh.c->blocchiProcesso.find(o);
        if (b != mh.c->blocchiProcesso.end() && --b->second <= 0) mh.c->blocchiProcesso.erase(b);
    }
    if (mh.fdBlocchi >= 0) ::close(mh.fdBlocchi);  // releases every lock of this handle
    Connessione* c = mh.c;
    s.maniglie.erase(it);
    Rilascia(s, c);
    return Riuscito();
}

int CreaArchivio(const fs::path& base, const DefinizioneArchivio& def) {
    if (!DefinizioneValida(def)) return Fallito(isam::ArgomentoErrato);
    fs::path db = base.string() + ".db";
    std::error_code ec;
    if (fs::exists(fs::symlink_status(db, ec))) return Fallito(isam::ArchivioEsistente);
    fs::create_directories(db.parent_path(), ec);
    if (ec) return Fallito(isam::ErroreIO);

    // Built aside and linked into place, so that no one ever opens a half-made archive and an
    // archive made meanwhile by someone else is never replaced.
    std::string tmp = db.string() + ".nuovo." + std::to_string(getpid());
    std::error_code ign;
    fs::remove(tmp, ign);
    sqlite3* conn = nullptr;
    if (sqlite3_open_v2(tmp.c_str(), &conn, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(conn);
        fs::remove(tmp, ign);
        return Fallito(isam::ErroreIO);
    }
    bool ok = Esegui(conn, "PRAGMA journal_mode=WAL") && Esegui(conn, "PRAGMA synchronous=FULL") &&
              Esegui(conn, "BEGIN") &&
              Esegui(conn,
                     "CREATE TABLE meta(chiave TEXT PRIMARY KEY, valore TEXT NOT NULL);"
                     "CREATE TABLE indici(indice INTEGER PRIMARY KEY, duplicati INTEGER NOT NULL);"
                     "CREATE TABLE segmenti(indice INTEGER NOT NULL, ordine INTEGER NOT NULL,"
                     " inizio INTEGER NOT NULL, lunghezza INTEGER NOT NULL, tipo INTEGER NOT NULL,"
                     " PRIMARY KEY(indice, ordine));"
                     "CREATE TABLE rec(id INTEGER PRIMARY KEY, data BLOB NOT NULL,"
                     " k0 BLOB NOT NULL UNIQUE, k1 BLOB, k2 BLOB, k3 BLOB, k4 BLOB);");
    auto inserisci = [&](const char* sql, auto&& bind) {
        sqlite3_stmt* st = nullptr;
        if (!ok || sqlite3_prepare_v2(conn, sql, -1, &st, nullptr) != SQLITE_OK) {
            ok = false;
            return;
        }
        bind(st);
        if (sqlite3_step(st) != SQLITE_DONE) ok = false;
        sqlite3_finalize(st);
    };
    auto meta = [&](const char* k, const std::string& v) {
        inserisci("INSERT INTO meta VALUES(?1, ?2)", [&](sqlite3_stmt* st) {
            sqlite3_bind_text(st, 1, k, -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 2, v.c_str(), -1, SQLITE_TRANSIENT);
        });
    };
    meta("formato", kFormato);
    meta("versione", kVersione);
    meta("lunghezza", std::to_string(def.lunghezzaRecord));
    for (size_t i = 0; i < def.indici.size(); ++i) {
        const auto& ix = def.indici[i];
        bool dup = i > 0 && ix.duplicati;
        inserisci("INSERT INTO indici VALUES(?1, ?2)", [&](sqlite3_stmt* st) {
            sqlite3_bind_int(st, 1, static_cast<int>(i));
            sqlite3_bind_int(st, 2, dup ? 1 : 0);
        });
        for (size_t j = 0; j < ix.segmenti.size(); ++j) {
            const auto& sg = ix.segmenti[j];
            inserisci("INSERT INTO segmenti VALUES(?1, ?2, ?3, ?4, ?5)", [&](sqlite3_stmt* st) {
                sqlite3_bind_int(st, 1, static_cast<int>(i));
                sqlite3_bind_int(st, 2, static_cast<int>(j));
                sqlite3_bind_int(st, 3, sg.inizio);
                sqlite3_bind_int(st, 4, sg.lunghezza);
                sqlite3_bind_int(st, 5, sg.tipo);
            });
        }
        if (i > 0 && ok) {
            std::string n = std::to_string(i);
            std::string sql = dup ? "CREATE INDEX rec_k" + n + " ON rec(k" + n + ", k0)"
                                  : "CREATE UNIQUE INDEX rec_k" + n + " ON rec(k" + n + ")";
            ok = Esegui(conn, sql.c_str());
        }
    }
    ok = ok && Esegui(conn, "COMMIT");
    ok = sqlite3_close(conn) == SQLITE_OK && ok;
    if (!ok) {
        fs::remove(tmp, ign);
        return Fallito(isam::ErroreIO);
    }
    // The new file's contents reach the disk before its name does.
    if (int fd = ::open(tmp.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    int rl = ::link(tmp.c_str(), db.c_str());
    int e = errno;
    fs::remove(tmp, ign);
    if (rl != 0) return Fallito(e == EEXIST ? isam::ArchivioEsistente : isam::ErroreIO);
    if (int fd = ::open(db.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return Riuscito();
}

// ---------------------------------------------------------------------------------------------
// Locks

bool ApriFileBlocchi(Maniglia& mh) {
    if (mh.fdBlocchi >= 0) return true;
    std::string p = mh.c->base + ".lck";
    mh.fdBlocchi = ::open(p.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    return mh.fdBlocchi >= 0;
}

// Takes the record lock through the handle; 0, or the error code.
int Blocca(Maniglia& mh, const std::string& k0) {
    if (!ApriFileBlocchi(mh)) return isam::ErroreIO;
    off_t o = OffsetBlocco(k0);
    if (mh.blocchi.count(o)) return 0;
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = o;
    fl.l_len = 1;
    fl.l_pid = 0;
    if (::fcntl(mh.fdBlocchi, F_OFD_SETLK, &fl) != 0)
        return (errno == EAGAIN || errno == EACCES) ? isam::RecordBloccato : isam::ErroreIO;
    mh.blocchi.insert(o);
    ++mh.c->blocchiProcesso[o];
    return 0;
}

// Whether another process holds the record's lock.
bool BloccatoDaAltri(Maniglia& mh, const std::string& k0) {
    if (!ApriFileBlocchi(mh)) return false;  // no lock file can be made: no one can lock
    off_t o = OffsetBlocco(k0);
    if (mh.c->blocchiProcesso.count(o)) return false;
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = o;
    fl.l_len = 1;
    fl.l_pid = 0;
    if (::fcntl(mh.fdBlocchi, F_OFD_GETLK, &fl) != 0) return false;
    return fl.l_type != F_UNLCK;
}

// ---------------------------------------------------------------------------------------------
// Reads

enum class Lettura { Esatta, DaChiave, Successiva, Precedente, Prima, Ultima };

int Leggi(int h, char* buf, int lock, Lettura tipo) {
    Stato& s = S();
    std::lock_guard<std::mutex> g(s.m);
    ControllaProcesso(s);
    Maniglia* mh = Trova(s, h);
    if (!mh) return Fallito(isam::NonAperto);
    if (!buf) return Fallito(isam::ArgomentoErrato);
    Connessione& c = *mh->c;
    const IndiceIsam& ix = c.def.indici[static_cast<size_t>(mh->indice)];
    const std::string n = std::to_string(mh->indice);
    const std::string kn = "k" + n;
    // Index 0 and the unique indexes order by their own key; the others by (key, primary key).
    const bool doppia = mh->indice > 0 && ix.duplicati;
    const std::string ord = doppia ? kn + ", k0" : kn;
    const std::string ordDesc = doppia ? kn + " DESC, k0 DESC" : kn + " DESC";
    const std::string sel = "SELECT data, " + kn + ", k0 FROM rec ";

    std::string sql;
    std::string chiave;
    enum { Nulla, Chiave1, Posizione2 } legami = Nulla;
    Lettura t = tipo;
    if (t == Lettura::Successiva) {
        switch (mh->pos) {
            case Posizione::Fine: return Fallito(isam::FineArchivio);
            case Posizione::Nessuna:
            case Posizione::Inizio: t = Lettura::Prima; break;
            default: break;
        }
    } else if (t == Lettura::Precedente) {
        switch (mh->pos) {
            case Posizione::Inizio: return Fallito(isam::FineArchivio);
            case Posizione::Nessuna:
            case Posizione::Fine: t = Lettura::Ultima; break;
            default: break;
        }
    }
    switch (t) {
        case Lettura::Esatta:
            chiave = Chiave(ix, buf);
            sql = sel + "WHERE " + kn + " = ?1 ORDER BY " + ord + " LIMIT 1";
            legami = Chiave1;
            break;
        case Lettura::DaChiave:
            chiave = Chiave(ix, buf);
            sql = sel + "WHERE " + kn + " >= ?1 ORDER BY " + ord + " LIMIT 1";
            legami = Chiave1;
            break;
        case Lettura::Prima: sql = sel + "ORDER BY " + ord + " LIMIT 1"; break;
        case Lettura::Ultima: sql = sel + "ORDER BY " + ordDesc + " LIMIT 1"; break;
        case Lettura::Successiva:
        case Lettura::Precedente: {
            const bool avanti = t == Lettura::Successiva;
            if (mh->pos == Posizione::PrimaDi) {
                sql = sel + "WHERE " + kn + (avanti ? " >= ?1" : " < ?1") + " ORDER BY " +
                      (avanti ? ord : ordDesc) + " LIMIT 1";
                chiave = mh->kn;
                legami = Chiave1;
            } else if (doppia) {
                sql = sel + "WHERE (" + kn + ", k0) " + (avanti ? ">" : "<") + " (?1, ?2) ORDER BY " +
                      (avanti ? ord : ordDesc) + " LIMIT 1";
                legami = Posizione2;
            } else {
                sql = sel + "WHERE " + kn + (avanti ? " > ?1" : " < ?1") + " ORDER BY " +
                      (avanti ? ord : ordDesc) + " LIMIT 1";
                chiave = mh->kn;
                legami = Chiave1;
            }
            break;
        }
    }

    Istruzione st(c, sql);
    if (!st) return Fallito(CodiceSqlite(sqlite3_errcode(c.conn)));
    if (legami == Chiave1) st.Blob(1, chiave);
    if (legami == Posizione2) {
        st.Blob(1, mh->kn);
        st.Blob(2, mh->k0);
    }
    int rc = sqlite3_step(*st);
    if (rc == SQLITE_DONE) {
        switch (tipo) {
            case Lettura::Esatta:
            case Lettura::DaChiave:
                mh->pos = Posizione::PrimaDi;
                mh->kn = chiave;
                mh->k0.clear();
                break;
            case Lettura::Successiva: mh->pos = Posizione::Fine; break;
            case Lettura::Precedente: mh->pos = Posizione::Inizio; break;
            case Lettura::Prima:
            case Lettura::Ultima: mh->pos = Posizione::Nessuna; break;
        }
        return Fallito(tipo == Lettura::Esatta ? isam::ChiaveNonTrovata : isam::FineArchivio);
    }
    if (rc != SQLITE_ROW) return Fallito(CodiceSqlite(rc));
    const void* dati = sqlite3_column_blob(*st, 0);
    int nd = sqlite3_column_bytes(*st, 0);
    if (!dati || nd != c.def.lunghezzaRecord) return Fallito(isam::ArchivioNonValido);
    std::string rkn = ColonnaBlob(*st, 1);
    std::string rk0 = ColonnaBlob(*st, 2);
    if (lock) {
        if (int e = Blocca(*mh, rk0)) return Fallito(e);
    }
    std::memcpy(buf, dati, static_cast<size_t>(nd));
    mh->pos = Posizione::Su;
    mh->kn = std::move(rkn);
    mh->k0 = std::move(rk0);
    return Riuscito();
}

// ---------------------------------------------------------------------------------------------
// Writes

enum class Scrittura { Aggiungi, Riscrivi, Cancella };

int Scrivi(int h, const char* rec, Scrittura tipo) {
    Stato& s = S();
    std::lock_guard<std::mutex> g(s.m);
    ControllaProcesso(s);
    Maniglia* mh = Trova(s, h);
    if (!mh) return Fallito(isam::NonAperto);
    if (!rec) return Fallito(isam::ArgomentoErrato);
    if (!mh->scrittura) return Fallito(isam::SolaLettura);
    Connessione& c = *mh->c;
    // A batch that the database dropped after a failure must not go on as single writes.
    if (c.lotto && sqlite3_get_autocommit(c.conn)) return Fallito(isam::LottoErrato);

    std::string k[kMaxIndici];
    for (size_t i = 0; i < c.def.indici.size(); ++i) k[i] = Chiave(c.def.indici[i], rec);
    if (tipo != Scrittura::Aggiungi && BloccatoDaAltri(*mh, k[0]))
        return Fallito(isam::RecordBloccato);

    const int nIdx = static_cast<int>(c.def.indici.size());
    std::string sql;
    switch (tipo) {
        case Scrittura::Aggiungi:
            sql = "INSERT INTO rec(data, k0, k1, k2, k3, k4) VALUES(?1, ?2, ?3, ?4, ?5, ?6)";
            break;
        case Scrittura::Riscrivi:
            sql = "UPDATE rec SET data = ?1, k1 = ?3, k2 = ?4, k3 = ?5, k4 = ?6 WHERE k0 = ?2";
            break;
        case Scrittura::Cancella: sql = "DELETE FROM rec WHERE k0 = ?1"; break;
    }
    Istruzione st(c, sql);
    if (!st) return Fallito(CodiceSqlite(sqlite3_errcode(c.conn)));
    if (tipo == Scrittura::Cancella) {
        st.Blob(1, k[0]);
    } else {
        st.Blob(1, rec, c.def.lunghezzaRecord);
        st.Blob(2, k[0]);
        for (int i = 1; i < kMaxIndici; ++i)
            if (i < nIdx) st.Blob(i + 2, k[i]);  // undefined indexes stay NULL
    }
    int rc = sqlite3_step(*st);
    if (rc != SQLITE_DONE) return Fallito(CodiceSqlite(sqlite3_extended_errcode(c.conn)));
    if (tipo != Scrittura::Aggiungi && sqlite3_changes(c.conn) == 0)
        return Fallito(isam::RecordAssente);
    return Riuscito();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The procedural interface

int isamoo(const char* nome, const char* modo, const char* /*condivisione*/) {
    return Apri(nome, modo, suite::ModoNome::Semplice);
}
int RED_isamoo(const char* nome, const char* modo, const char* /*condivisione*/) {
    return Apri(nome, modo, suite::ModoNome::Reindirizza);
}
int isamcl(int h) { return Chiudi(h); }
int ais_close(int h) { return Chiudi(h); }

int isamrk(int h, char* buf, int lock) { return Leggi(h, buf, lock, Lettura::Esatta); }
int isamrg(int h, char* buf, int lock) { return Leggi(h, buf, lock, Lettura::DaChiave); }
int isamrn(int h, char* buf, int lock) { return Leggi(h, buf, lock, Lettura::Successiva); }
int isamrp(int h, char* buf, int lock) { return Leggi(h, buf, lock, Lettura::Precedente); }
int isamrf(int h, char* buf, int lock) { return Leggi(h, buf, lock, Lettura::Prima); }
int isamrl(int h, char* buf, int lock) { return Leggi(h, buf, lock, Lettura::Ultima); }

int isamwa(int h, const char* rec) { return Scrivi(h, rec, Scrittura::Aggiungi); }
int isamrw(int h, const char* rec) { return Scrivi(h, rec, Scrittura::Riscrivi); }
int isamdr(int h, const char* rec) { return Scrivi(h, rec, Scrittura::Cancella); }

int isamkey(int h, int n) {
    Stato& s = S();
    std::lock_guard<std::mutex> g(s.m);
    ControllaProcesso(s);
    Maniglia* mh = Trova(s, h);
    if (!mh) return Fallito(isam::NonAperto);
    if (n < 0 || n >= static_cast<int>(mh->c->def.indici.size()))
        return Fallito(isam::ArgomentoErrato);
    mh->indice = n;
    mh->pos = Posizione::Nessuna;
    mh->kn.clear();
    mh->k0.clear();
    return Riuscito();
}

int get_iserrno() { return t_errno; }

int ais_build(const char* nome, const DefinizioneArchivio& def) {
    auto base = Risolvi(nome, suite::ModoNome::Reindirizza);
    if (!base) return Fallito(isam::NomeNonValido);
    return CreaArchivio(*base, def);
}

int RED_NomeDirAdeg(const char* nome, char* out, int len) {
    return ScriviUscita(Risolvi(nome, suite::ModoNome::Reindirizza), out, len);
}
int RED_NomeArcAdeg(const char* nome, char* out, int len) {
    return ScriviUscita(Risolvi(nome, suite::ModoNome::Reindirizza), out, len);
}

namespace isam {

const char* DescrizioneErrore(int codice) {
    switch (codice) {
        case Nessuno: return "Nessun errore";
        case ChiaveDuplicata: return "Chiave duplicata";
        case NonAperto: return "Archivio non aperto";
        case ArgomentoErrato: return "Argomento non valido";
        case RecordBloccato: return "Record bloccato da un altro utente";
        case RecordAssente: return "Record inesistente";
        case ErroreIO: return "Errore di lettura o scrittura dell'archivio";
        case ChiaveNonTrovata: return "Chiave non trovata";
        case FineArchivio: return "Fine archivio";
        case ArchivioMancante: return "Archivio inesistente";
        case ArchivioNonValido: return "Archivio danneggiato o non valido";
        case SolaLettura: return "Archivio aperto in sola lettura";
        case ArchivioEsistente: return "Archivio già esistente";
        case NomeNonValido: return "Nome di archivio non valido";
        case LottoErrato: return "Transazione non aperta o annullata";
        default: return "Errore sconosciuto";
    }
}

const DefinizioneArchivio* Definizione(int h) {
    Stato& s = S();
    std::lock_guard<std::mutex> g(s.m);
    ControllaProcesso(s);
    Maniglia* mh = Trova(s, h);
    return mh ? &mh->c->def : nullptr;
}

int LunghezzaRecord(int h) {
    const DefinizioneArchivio* d = Definizione(h);
    return d ? d->lunghezzaRecord : -1;
}

std::string Percorso(int h) {
    Stato& s = S();
    std::lock_guard<std::mutex> g(s.m);
    ControllaProcesso(s);
    Maniglia* mh = Trova(s, h);
    return mh ? mh->c->db : std::string();
}

bool Aperto(int h) { return Definizione(h) != nullptr; }

int Crea(const fs::path& file, const DefinizioneArchivio& def) {
    if (file.empty()) return Fallito(ArgomentoErrato);
    fs::path base = file;
    if (base.extension() == ".db") base.replace_extension();
    return CreaArchivio(base, def);
}

namespace {

int Lotto(int h, int azione) {
    Stato& s = S();
    std::lock_guard<std::mutex> g(s.m);
    ControllaProcesso(s);
    Maniglia* mh = Trova(s, h);
    if (!mh) return Fallito(NonAperto);
    Connessione& c = *mh->c;
    if (azione == 0) {
        if (!mh->scrittura) return Fallito(SolaLettura);
        if (c.lotto) return Fallito(LottoErrato);
        int rc = sqlite3_exec(c.conn, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return Fallito(CodiceSqlite(rc));
        c.lotto = true;
        return Riuscito();
    }
    if (!c.lotto) return Fallito(LottoErrato);
    c.lotto = false;
    if (sqlite3_get_autocommit(c.conn)) return Fallito(LottoErrato);  // already dropped
    if (azione == 1) {
        int rc = sqlite3_exec(c.conn, "COMMIT", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) return Riuscito();
        if (!sqlite3_get_autocommit(c.conn)) Esegui(c.conn, "ROLLBACK");
        return Fallito(ErroreIO);
    }
    Esegui(c.conn, "ROLLBACK");
    return Riuscito();
}

}  // namespace

int InizioLotto(int h) { return Lotto(h, 0); }
int ConfermaLotto(int h) { return Lotto(h, 1); }
int AnnullaLotto(int h) { return Lotto(h, 2); }

int Sblocca(int h) {
    Stato& s = S();
    std::lock_guard<std::mutex> g(s.m);
    ControllaProcesso(s);
    Maniglia* mh = Trova(s, h);
    if (!mh) return Fallito(NonAperto);
    if (mh->fdBlocchi >= 0) {
        struct flock fl {};
        fl.l_type = F_UNLCK;
        fl.l_whence = SEEK_SET;
        fl.l_start = 0;
        fl.l_len = 0;
        fl.l_pid = 0;
        ::fcntl(mh->fdBlocchi, F_OFD_SETLK, &fl);
    }
    for (off_t o : mh->blocchi) {
        auto b = mh->c->blocchiProcesso.find(o);
        if (b != mh->c->blocchiProcesso.end() && --b->second <= 0) mh->c->blocchiProcesso.erase(b);
    }
    mh->blocchi.clear();
    return Riuscito();
}

}  // namespace isam
