#include "isam/isam.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>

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

using Orologio = std::chrono::steady_clock;

// A scan keeps its statement stepping between isamrn (or isamrp) calls, reading from one
// snapshot of the archive. Past this age the next call looks the archive up afresh, so that
// writes of other processes show up at once for any caller that waits a moment for them.
constexpr auto kVitaCursore = std::chrono::milliseconds(1);
// A scan left standing (a browse that waits for its user) gives its snapshot back after this
// time, so that it does not hold back the checkpoints of the other processes.
constexpr auto kAbbandonoCursore = std::chrono::milliseconds(20);

// The read statements of one index. The first four answer one record; the others step on from
// a place, so that a scan goes on with the same statement.
enum Forma : int {
    FEsatta,         // kn = key
    FDaChiave,       // kn >= key
    FPrima,          // first
    FUltima,         // last
    FAvanti,         // after the current record
    FAvantiVarco,    // from the gap before a key (kn >= key)
    FAvantiInizio,   // from the start
    FIndietro,       // before the current record
    FIndietroVarco,  // from the gap before a key, backwards (kn < key)
    FIndietroFine,   // from the end
    kForme
};

// A statement that is stepping through the archive for one handle, holding its read snapshot.
struct Cursore {
    sqlite3_stmt* st = nullptr;
    int maniglia = 0;
    bool avanti = true;
    Orologio::time_point inizio{};
};

struct Connessione {
    std::string db;    // "<path>.db"
    std::string base;  // "<path>"
    sqlite3* conn = nullptr;
    DefinizioneArchivio def{};
    int usi = 0;
    bool lotto = false;
    bool comune = false;  // the batch is the common one's, which holds one use of the connection
    sqlite3_stmt* letture[kMaxIndici][kForme] = {};
    sqlite3_stmt* scritture[3] = {};
    // At most one per connection: any other call that reaches the database stops it first, so
    // that no read of another handle runs in its snapshot and no write starts from it.
    Cursore cursore;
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
    uint64_t spostamenti = 1;  // changes with every change of position
    int fdBlocchi = -1;
    std::set<off_t> blocchi;
};

struct Stato {
    std::mutex m;
    std::map<int, std::unique_ptr<Maniglia>> maniglie;
    std::map<std::string, std::unique_ptr<Connessione>> connessioni;
    int prossima = 1;
    pid_t pid = 0;
    // The thread that ends the scans' snapshots once they are too old.
    std::condition_variable* sveglia = new std::condition_variable;
    bool custode = false;        // started in this process
    bool custodeFermo = false;   // waiting with no deadline: wake it for a new scan
    bool custodeMancato = false; // could not be started: scans do not keep their statement
    // The common batch: open, and the connections that joined it.
    bool lottoComune = false;
    std::vector<Connessione*> comuni;
};

std::atomic<bool> g_figlio{false};  // set in the child of a fork until its first call

Stato& S();
// A fork waits for the calls of the other threads, so that the child finds the table whole.
void PrimaDelFork() { S().m.lock(); }
void DopoNelPadre() { S().m.unlock(); }
void DopoNelFiglio() {
    g_figlio.store(true);
    S().m.unlock();
}

// Never destroyed: handles may still be closed by objects that outlive static destruction.
Stato& S() {
    static Stato* s = [] {
        auto* n = new Stato;
        n->pid = getpid();
        pthread_atfork(PrimaDelFork, DopoNelPadre, DopoNelFiglio);
        return n;
    }();
    return *s;
}

// A child made by fork() must not touch its parent's connections, and must not keep the
// parent's lock descriptors (an inherited descriptor would hold the parent's record locks).
void ControllaProcesso(Stato& s) {
    if (!g_figlio.load(std::memory_order_relaxed)) return;
    g_figlio.store(false);
    for (auto& [n, m] : s.maniglie)
        if (m->fdBlocchi >= 0) ::close(m->fdBlocchi);
    for (auto& [n, m] : s.maniglie) m.release();      // NOLINT: left to the parent
    for (auto& [p, c] : s.connessioni) c.release();   // NOLINT: left to the parent
    s.maniglie.clear();
    s.connessioni.clear();
    s.comuni.clear();
    s.lottoComune = false;
    s.pid = getpid();
    // The parent's thread did not come along, and its wait state must not be inherited.
    s.sveglia = new std::condition_variable;  // NOLINT: the parent's is left as it is
    s.custode = s.custodeFermo = s.custodeMancato = false;
}

Maniglia* Trova(Stato& s, int h) {
    auto it = s.maniglie.find(h);
    return it == s.maniglie.end() ? nullptr : it->second.get();
}

void FermaCursore(Connessione& c) {
    if (!c.cursore.st) return;
    sqlite3_reset(c.cursore.st);
    sqlite3_clear_bindings(c.cursore.st);
    c.cursore.st = nullptr;
}

void Custode() {
    Stato& s = S();
    std::unique_lock<std::mutex> l(s.m);
    for (;;) {
        const auto ora = Orologio::now();
        std::optional<Orologio::time_point> prossima;
        for (auto& [p, c] : s.connessioni) {
            if (!c->cursore.st) continue;
            auto scadenza = c->cursore.inizio + kAbbandonoCursore;
            if (scadenza <= ora)
                FermaCursore(*c);
            else if (!prossima || scadenza < *prossima)
                prossima = scadenza;
        }
        std::condition_variable* cv = s.sveglia;
        s.custodeFermo = !prossima;
        if (prossima)
            cv->wait_until(l, *prossima);
        else
            cv->wait(l);
    }
}

// Makes sure a new scan's snapshot will be ended in time; false when that cannot be promised.
bool AffidaAlCustode(Stato& s) {
    if (s.custodeMancato) return false;
    if (!s.custode) {
        try {
            std::thread(Custode).detach();
        } catch (...) {
            s.custodeMancato = true;
            return false;
        }
        s.custode = true;
        return true;
    }
    if (s.custodeFermo) {
        s.custodeFermo = false;
        s.sveglia->notify_one();
    }
    return true;
}

// A cached statement of the connection, prepared on first use; nullptr when it cannot be.
sqlite3_stmt* Prepara(Connessione& c, sqlite3_stmt*& posto, const std::string& sql) {
    if (!posto && sqlite3_prepare_v3(c.conn, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &posto,
                                     nullptr) != SQLITE_OK) {
        sqlite3_finalize(posto);
        posto = nullptr;
    }
    return posto;
}

// The SQL of a read statement of index i.
std::string SqlLettura(const DefinizioneArchivio& d, int i, Forma f) {
    const std::string kn{'k', static_cast<char>('0' + i)};  // at most 5 indexes
    // Index 0 and the unique indexes order by their own key; the others by (key, primary key).
    const bool doppia = i > 0 && d.indici[static_cast<size_t>(i)].duplicati;
    const std::string ord = doppia ? kn + ", k0" : kn;
    const std::string ordDesc = doppia ? kn + " DESC, k0 DESC" : kn + " DESC";
    // Index 0 gives its key once: k0 is then both columns 1 and 2 of the reads.
    const std::string sel = i == 0 ? "SELECT data, k0 FROM rec " : "SELECT data, " + kn + ", k0 FROM rec ";
    switch (f) {
        case FEsatta: return sel + "WHERE " + kn + " = ?1 ORDER BY " + ord + " LIMIT 1";
        case FDaChiave: return sel + "WHERE " + kn + " >= ?1 ORDER BY " + ord + " LIMIT 1";
        case FPrima: return sel + "ORDER BY " + ord + " LIMIT 1";
        case FUltima: return sel + "ORDER BY " + ordDesc + " LIMIT 1";
        case FAvanti:
            return sel + (doppia ? "WHERE (" + kn + ", k0) > (?1, ?2)" : "WHERE " + kn + " > ?1") +
                   " ORDER BY " + ord;
        case FAvantiVarco: return sel + "WHERE " + kn + " >= ?1 ORDER BY " + ord;
        case FAvantiInizio: return sel + "ORDER BY " + ord;
        case FIndietro:
            return sel + (doppia ? "WHERE (" + kn + ", k0) < (?1, ?2)" : "WHERE " + kn + " < ?1") +
                   " ORDER BY " + ordDesc;
        case FIndietroVarco: return sel + "WHERE " + kn + " < ?1 ORDER BY " + ordDesc;
        case FIndietroFine: return sel + "ORDER BY " + ordDesc;
        case kForme: break;
    }
    return {};
}

void Lega(sqlite3_stmt* st, int i, const std::string& v) {
    sqlite3_bind_blob(st, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
}

void AssegnaBlob(std::string& dest, sqlite3_stmt* st, int i) {
    const void* p = sqlite3_column_blob(st, i);
    int n = sqlite3_column_bytes(st, i);
    if (p)
        dest.assign(static_cast<const char*>(p), static_cast<size_t>(n));
    else
        dest.clear();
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
    FermaCursore(c);
    if (c.lotto && !sqlite3_get_autocommit(c.conn)) Esegui(c.conn, "ROLLBACK");
    c.lotto = false;
    for (auto& riga : c.letture)
        for (auto*& st : riga) {
            sqlite3_finalize(st);
            st = nullptr;
        }
    for (auto*& st : c.scritture) {
        sqlite3_finalize(st);
        st = nullptr;
    }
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

// Every name, a path under one of the roots included, is read by the resolver: one reading of
// names, with its refusals (control characters, "..", over-long names) for every call.
std::optional<fs::path> Risolvi(const char* nome, suite::ModoNome modo) {
    if (!nome) return std::nullopt;
    return suite::RisolviArchivio(nome, modo);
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
    if (mh.c->cursore.maniglia == h) FermaCursore(*mh.c);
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

int LeggiSu(Stato& s, Maniglia* mh, int h, char* buf, int lock, Lettura tipo);

int Leggi(int h, char* buf, int lock, Lettura tipo) {
    Stato& s = S();
    std::lock_guard<std::mutex> g(s.m);
    ControllaProcesso(s);
    return LeggiSu(s, Trova(s, h), h, buf, lock, tipo);
}

// A read through the handle, with the table locked.
int LeggiSu(Stato& s, Maniglia* mh, int h, char* buf, int lock, Lettura tipo) {
    if (!mh) return Fallito(isam::NonAperto);
    if (!buf) return Fallito(isam::ArgomentoErrato);
    Connessione& c = *mh->c;
    const int i = mh->indice;
    const IndiceIsam& ix = c.def.indici[static_cast<size_t>(i)];
    const bool doppia = i > 0 && ix.duplicati;

    if (tipo == Lettura::Successiva && mh->pos == Posizione::Fine) return Fallito(isam::FineArchivio);
    if (tipo == Lettura::Precedente && mh->pos == Posizione::Inizio)
        return Fallito(isam::FineArchivio);
    ++mh->spostamenti;

    // Next and previous step on a statement that stays open while the same handle keeps going
    // the same way; every other read asks for one record.
    const bool scorre = tipo == Lettura::Successiva || tipo == Lettura::Precedente;
    const bool avanti = tipo == Lettura::Successiva;
    std::string chiave;
    Cursore& k = c.cursore;
    bool continua = scorre && k.st && k.maniglia == h && k.avanti == avanti &&
                    mh->pos == Posizione::Su && Orologio::now() - k.inizio < kVitaCursore;
    sqlite3_stmt* st = nullptr;
    int rc = SQLITE_OK;
    for (;;) {
        if (continua) {
            st = k.st;
        } else {
            FermaCursore(c);
            Forma f = FPrima;
            enum { Nulla, Chiave1, Posizione2 } legami = Nulla;
            switch (tipo) {
                case Lettura::Esatta: f = FEsatta; legami = Chiave1; break;
                case Lettura::DaChiave: f = FDaChiave; legami = Chiave1; break;
                case Lettura::Prima: f = FPrima; break;
                case Lettura::Ultima: f = FUltima; break;
                case Lettura::Successiva:
                case Lettura::Precedente:
                    switch (mh->pos) {
                        case Posizione::Nessuna:
                        case Posizione::Inizio:
                        case Posizione::Fine: f = avanti ? FAvantiInizio : FIndietroFine; break;
                        case Posizione::PrimaDi:
                            f = avanti ? FAvantiVarco : FIndietroVarco;
                            legami = Chiave1;
                            break;
                        case Posizione::Su:
                            f = avanti ? FAvanti : FIndietro;
                            legami = doppia ? Posizione2 : Chiave1;
                            break;
                    }
                    break;
            }
            st = Prepara(c, c.letture[i][f], SqlLettura(c.def, i, f));
            if (!st) return Fallito(CodiceSqlite(sqlite3_errcode(c.conn)));
            if (tipo == Lettura::Esatta || tipo == Lettura::DaChiave) {
                chiave = Chiave(ix, buf);
                Lega(st, 1, chiave);
            } else if (legami == Chiave1) {
                Lega(st, 1, mh->kn);
            } else if (legami == Posizione2) {
                Lega(st, 1, mh->kn);
                Lega(st, 2, mh->k0);
            }
        }
        rc = sqlite3_step(st);
        // A statement kept from an earlier call that fails is given one fresh try.
        if (continua && rc != SQLITE_ROW && rc != SQLITE_DONE) {
            continua = false;
            continue;
        }
        break;
    }
    // Ends the statement unless it is the scan that goes on.
    auto chiudi = [&] {
        if (st == k.st)
            FermaCursore(c);
        else {
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
        }
    };

    if (rc == SQLITE_DONE) {
        chiudi();
        switch (tipo) {
            case Lettura::Esatta:
            case Lettura::DaChiave:
                mh->pos = Posizione::PrimaDi;
                mh->kn = std::move(chiave);
                mh->k0.clear();
                break;
            case Lettura::Successiva: mh->pos = Posizione::Fine; break;
            case Lettura::Precedente: mh->pos = Posizione::Inizio; break;
            case Lettura::Prima:
            case Lettura::Ultima: mh->pos = Posizione::Nessuna; break;
        }
        return Fallito(tipo == Lettura::Esatta ? isam::ChiaveNonTrovata : isam::FineArchivio);
    }
    if (rc != SQLITE_ROW) {
        chiudi();
        return Fallito(CodiceSqlite(rc));
    }
    const void* dati = sqlite3_column_blob(st, 0);
    int nd = sqlite3_column_bytes(st, 0);
    if (!dati || nd != c.def.lunghezzaRecord) {
        chiudi();
        return Fallito(isam::ArchivioNonValido);
    }
    const int colonnaK0 = i == 0 ? 1 : 2;
    if (lock) {
        // A refused lock leaves the position where it was.
        std::string rk0;
        AssegnaBlob(rk0, st, colonnaK0);
        if (int e = Blocca(*mh, rk0)) {
            chiudi();
            return Fallito(e);
        }
    }
    std::memcpy(buf, dati, static_cast<size_t>(nd));
    mh->pos = Posizione::Su;
    AssegnaBlob(mh->kn, st, 1);
    if (i == 0)
        mh->k0 = mh->kn;
    else
        AssegnaBlob(mh->k0, st, colonnaK0);
    if (!scorre) {
        chiudi();
    } else if (!continua) {
        k.st = st;
        k.maniglia = h;
        k.avanti = avanti;
        k.inizio = Orologio::now();
        if (!AffidaAlCustode(s)) FermaCursore(c);
    }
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
    // No write starts from a scan's snapshot, and no scan goes on across a write.
    FermaCursore(c);
    // A batch that the database dropped after a failure must not go on as single writes.
    if (c.lotto && sqlite3_get_autocommit(c.conn)) return Fallito(isam::LottoErrato);
    // The first write on an archive joins the common batch, which keeps the archive connected.
    if (s.lottoComune && !c.lotto) {
        int rc = sqlite3_exec(c.conn, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return Fallito(CodiceSqlite(rc));
        c.lotto = c.comune = true;
        ++c.usi;
        s.comuni.push_back(&c);
    }

    std::string k[kMaxIndici];
    for (size_t i = 0; i < c.def.indici.size(); ++i) k[i] = Chiave(c.def.indici[i], rec);
    if (tipo != Scrittura::Aggiungi && BloccatoDaAltri(*mh, k[0]))
        return Fallito(isam::RecordBloccato);

    const int nIdx = static_cast<int>(c.def.indici.size());
    const char* sql = "";
    switch (tipo) {
        case Scrittura::Aggiungi:
            sql = "INSERT INTO rec(data, k0, k1, k2, k3, k4) VALUES(?1, ?2, ?3, ?4, ?5, ?6)";
            break;
        case Scrittura::Riscrivi:
            sql = "UPDATE rec SET data = ?1, k1 = ?3, k2 = ?4, k3 = ?5, k4 = ?6 WHERE k0 = ?2";
            break;
        case Scrittura::Cancella: sql = "DELETE FROM rec WHERE k0 = ?1"; break;
    }
    sqlite3_stmt* st = Prepara(c, c.scritture[static_cast<int>(tipo)], sql);
    if (!st) return Fallito(CodiceSqlite(sqlite3_errcode(c.conn)));
    if (tipo == Scrittura::Cancella) {
        Lega(st, 1, k[0]);
    } else {
        sqlite3_bind_blob(st, 1, rec, c.def.lunghezzaRecord, SQLITE_STATIC);
        Lega(st, 2, k[0]);
        for (int i = 1; i < kMaxIndici; ++i)
            if (i < nIdx) Lega(st, i + 2, k[i]);  // undefined indexes stay NULL
    }
    int rc = sqlite3_step(st);
    const int errore = rc == SQLITE_DONE ? 0 : sqlite3_extended_errcode(c.conn);
    const int cambiati = sqlite3_changes(c.conn);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (rc != SQLITE_DONE) return Fallito(CodiceSqlite(errore));
    if (tipo != Scrittura::Aggiungi && cambiati == 0) return Fallito(isam::RecordAssente);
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
    if (mh->c->cursore.maniglia == h) FermaCursore(*mh->c);
    ++mh->spostamenti;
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

int Passo(int h, char* buf, int verso, uint64_t& spostamenti) {
    Stato& s = S();
    std::lock_guard<std::mutex> g(s.m);
    ControllaProcesso(s);
    Maniglia* mh = Trova(s, h);
    if (mh && mh->spostamenti != spostamenti) return 1;
    int r = LeggiSu(s, mh, h, buf, 0, verso < 0 ? Lettura::Precedente : Lettura::Successiva);
    if (mh) spostamenti = mh->spostamenti;
    return r;
}

uint64_t Spostamenti(int h) {
    Stato& s = S();
    std::lock_guard<std::mutex> g(s.m);
    ControllaProcesso(s);
    Maniglia* mh = Trova(s, h);
    return mh ? mh->spostamenti : 0;
}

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
    FermaCursore(c);
    if (azione == 0) {
        if (!mh->scrittura) return Fallito(SolaLettura);
        if (c.lotto) return Fallito(LottoErrato);
        int rc = sqlite3_exec(c.conn, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return Fallito(CodiceSqlite(rc));
        c.lotto = true;
        return Riuscito();
    }
    if (!c.lotto || c.comune) return Fallito(LottoErrato);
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

// Ends the common batch: commits every joined archive, or drops them all.
int FineLottoComune(bool conferma) {
    Stato& s = S();
    std::lock_guard<std::mutex> g(s.m);
    ControllaProcesso(s);
    if (!s.lottoComune) return Fallito(LottoErrato);
    s.lottoComune = false;
    std::vector<Connessione*> comuni = std::move(s.comuni);
    s.comuni.clear();
    const bool perso = std::any_of(comuni.begin(), comuni.end(),
                                   [](Connessione* c) { return sqlite3_get_autocommit(c->conn) != 0; });
    bool scritto = true;
    for (Connessione* c : comuni) {
        FermaCursore(*c);
        if (!sqlite3_get_autocommit(c->conn)) {
            const bool daConfermare = conferma && !perso;
            if (!(daConfermare && Esegui(c->conn, "COMMIT"))) {
                if (daConfermare) scritto = false;
                if (!sqlite3_get_autocommit(c->conn)) Esegui(c->conn, "ROLLBACK");
            }
        }
        c->lotto = c->comune = false;
        Rilascia(s, c);
    }
    if (conferma && perso) return Fallito(LottoErrato);
    return scritto ? Riuscito() : Fallito(ErroreIO);
}

}  // namespace

int InizioLottoComune() {
    Stato& s = S();
    std::lock_guard<std::mutex> g(s.m);
    ControllaProcesso(s);
    if (s.lottoComune) return Fallito(LottoErrato);
    s.lottoComune = true;
    return Riuscito();
}
int ConfermaLottoComune() { return FineLottoComune(true); }
int AnnullaLottoComune() { return FineLottoComune(false); }
bool LottoComuneAperto() {
    Stato& s = S();
    std::lock_guard<std::mutex> g(s.m);
    ControllaProcesso(s);
    return s.lottoComune;
}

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

int Elimina(const char* nome) {
    auto base = Risolvi(nome, suite::ModoNome::Reindirizza);
    if (!base) return Fallito(NomeNonValido);
    const std::string db = base->string() + ".db";
    Stato& s = S();
    std::lock_guard<std::mutex> g(s.m);
    ControllaProcesso(s);
    if (s.connessioni.count(db)) return Fallito(RecordBloccato);
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(db, ec))) return Fallito(ArchivioMancante);
    bool ok = true;
    for (const std::string& f : {db, db + "-wal", db + "-shm", base->string() + ".lck"}) {
        fs::remove(f, ec);
        if (ec) ok = false;
    }
    return ok ? Riuscito() : Fallito(ErroreIO);
}

}  // namespace isam
