// The archive file: one SQLite database per archive, laid out as
//
//   meta(chiave, valore)       "formato" redditi-isam, "versione" 1, "lunghezza" the record length,
//                              and "lotto:<generation>": the last batch of each journal file it took
//   indici(indice, duplicati)  index 0 is the primary key, always unique
//   segmenti(indice, ordine, inizio, lunghezza, tipo)
//   rec(id, data, k0 .. k4)    each record as given, with the sort key of each index (k0 unique)
//
// Here: the plan of an index's sort key (the key itself is laid by Chiave, interno.h, at every
// read and write), the check of a definition, the definition read back from a file, the pragmas of
// a connection, and the making of a new archive, built aside and linked into place.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <system_error>

#include "isam/interno.h"
#include "isam/rete.h"

namespace isam::interno {

namespace {


constexpr const char* kFormato = "redditi-isam";
constexpr const char* kVersione = "1";
constexpr int kMaxLunghezzaRecord = 1 << 20;

}  // namespace

PianoChiave Piano(const IndiceIsam& ix) {
    PianoChiave p;
    for (const auto& s : ix.segmenti) {
        const int tipo = s.tipo == 1 || s.tipo == 2 ? s.tipo : 0;
        if (tipo == 0 && !p.tratti.empty() && p.tratti.back().tipo == 0 &&
            p.tratti.back().inizio + p.tratti.back().lunghezza == s.inizio)
            p.tratti.back().lunghezza += s.lunghezza;
        else
            p.tratti.push_back({s.inizio, s.lunghezza, tipo});
        p.lunghezza += static_cast<size_t>(s.lunghezza);
    }
    return p;
}

namespace {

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


}  // namespace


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

// True when the file is in write-ahead-log mode afterwards.
bool Pragmi(sqlite3* db) {
    sqlite3_busy_timeout(db, kAttesaMs);
    bool wal = false;
    sqlite3_exec(
        db, "PRAGMA journal_mode=WAL",
        [](void* w, int n, char** v, char**) {
            if (n > 0 && v[0] && sqlite3_stricmp(v[0], "wal") == 0) *static_cast<bool*>(w) = true;
            return 0;
        },
        &wal, nullptr);
    Esegui(db, "PRAGMA synchronous=FULL");
    // A connection lives on in the pool, and so does its log file: once checkpointed, a log that
    // a large batch made long is cut back to this size.
    Esegui(db, "PRAGMA journal_size_limit=16777216");
    return wal;
}

int CreaArchivio(const fs::path& base, const DefinizioneArchivio& def) {
    if (!DefinizioneValida(def)) return Fallito(isam::ArgomentoErrato);
    fs::path db = base.string() + ".db";
    {
        // Made here or found made by someone else meanwhile: it is looked for again either way.
        Stato& s = S();
        std::lock_guard<Serratura> g(s.m);
        std::string f = db.string();
        const size_t h = HashDi(f);
        s.mancantiNelLotto.erase(FileNoto{std::move(f), h});
    }
    std::error_code ec;
    if (fs::exists(fs::symlink_status(db, ec))) return Fallito(isam::ArchivioEsistente);
    if (LegamiFuori(base, db.string())) return Fallito(isam::NomeNonValido);
    if (!isam::rete::FileSystemDiRete(db).empty()) [[unlikely]] {
        ConsegnaAvvisi consegna;
        Stato& s = S();
        std::lock_guard<Serratura> g(s.m);
        if (int e = RifiutoInRete(s, db.string())) return Fallito(e);
    }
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
    {
        // An idle connection left from a file of this name that someone removed goes first.
        Stato& s = S();
        std::lock_guard<Serratura> g(s.m);
        ControllaProcesso(s);
        RilasciaSotto(s, db.string());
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

}  // namespace isam::interno

using namespace isam::interno;

namespace isam {

bool PrimaNellIndice(const IndiceIsam& ix, const char* a, const char* b) {
    // The order of the keys Chiave lays: integers by value (the highest byte first, its sign bit
    // flipped), every other part by its bytes.
    for (const SegmentoChiave& s : ix.segmenti) {
        const auto* x = reinterpret_cast<const unsigned char*>(a + s.inizio);
        const auto* y = reinterpret_cast<const unsigned char*>(b + s.inizio);
        int c = 0;
        if (s.tipo == 1 || s.tipo == 2) {
            const int n = s.tipo == 1 ? 2 : 4;
            for (int i = n - 1; i >= 0 && c == 0; --i)
                c = i == n - 1 ? (x[i] ^ 0x80) - (y[i] ^ 0x80) : x[i] - y[i];
        } else {
            c = std::memcmp(x, y, static_cast<size_t>(s.lunghezza));
        }
        if (c != 0) return c < 0;
    }
    return false;
}

int Crea(const fs::path& file, const DefinizioneArchivio& def) {
    if (file.empty()) return Fallito(ArgomentoErrato);
    fs::path base = file;
    if (base.extension() == ".db") base.replace_extension();
    return CreaArchivio(base, def);
}

}  // namespace isam
