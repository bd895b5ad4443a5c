// The connections of the process: one per archive file, shared by the archive's handles (their
// count is Connessione::usi), and a pool of idle ones waiting for the next open of the same file
// while its path still names it (device and inode). Here: the SQLite error codes read as the
// archives' own, the connection's kept statements beside reads and writes (Altra), opening a new
// connection (the links check, the definition, the shared page), taking one up or making one
// (Connetti), letting one go into the pool (Rilascia) and closing the idle ones of a file or folder
// (RilasciaSotto, RilasciaFile).
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <system_error>

#include "isam/interno.h"
#include "isam/rete.h"

namespace isam::interno {


// Whether the last failure of the connection's file system was a full disk or quota.
bool Pieno(sqlite3* db) {
    if (!db) return false;
    const int e = sqlite3_system_errno(db);
    return e == ENOSPC || e == EDQUOT;
}

// The error code of a failed SQLite call; `db`, when given, tells a full disk from other I/O
// errors (a log or shared-memory file that cannot grow fails as I/O, not as SQLITE_FULL).
int CodiceSqlite(int rc, sqlite3* db) {
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return isam::RecordBloccato;
        case SQLITE_CONSTRAINT: return isam::ChiaveDuplicata;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: return isam::ArchivioNonValido;
        case SQLITE_READONLY: return isam::SolaLettura;
        case SQLITE_FULL: return isam::DiscoPieno;
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN: return Pieno(db) ? isam::DiscoPieno : isam::ErroreIO;
        default: return isam::ErroreIO;
    }
}

bool Esegui(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Steps a statement of the connection that answers no row and takes no parameter: SQLITE_OK or
// the failure.
int EseguiAltra(Connessione& c, Altra a) {
    sqlite3_stmt* st = Prepara(c, c.altre[a], kSqlAltre[a]);
    if (!st) return sqlite3_errcode(c.conn) != SQLITE_OK ? sqlite3_errcode(c.conn) : SQLITE_ERROR;
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void AnnullaSeAperta(Connessione& c) {
    if (!sqlite3_get_autocommit(c.conn)) EseguiAltra(c, AAnnulla);
}

namespace {

// `altroFile`: the path no longer names the connection's file (replaced or deleted). The log and
// shared-memory files go by the path, so they may now belong to the file that took its place:
// the connection then closes without its checkpoint and without removing them.
void ChiudiConnessione(Connessione& c, bool altroFile = false) {
    FermaCursore(c);
    if (!sqlite3_get_autocommit(c.conn)) Esegui(c.conn, "ROLLBACK");  // a batch, or a group's read
    c.lotto = false;
    c.nonSincronizzata = false;
    c.lettura = 0;
    c.leggera = false;
    c.sospesa = false;
    c.file = nullptr;
    c.indice = nullptr;
    for (auto& riga : c.letture)
        for (auto*& st : riga) {
            sqlite3_finalize(st);
            st = nullptr;
        }
    for (auto*& st : c.scritture) {
        sqlite3_finalize(st);
        st = nullptr;
    }
    for (auto*& st : c.altre) {
        sqlite3_finalize(st);
        st = nullptr;
    }
    for (auto*& st : c.salti) {
        sqlite3_finalize(st);
        st = nullptr;
    }
    c.sommari.clear();
    c.toccati.clear();
    if (altroFile) sqlite3_db_config(c.conn, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(c.conn);
    c.conn = nullptr;
    if (c.presenza) ::munmap(c.presenza, kPaginaPresenza);
    if (c.fdPresenza >= 0) ::close(c.fdPresenza);
    c.presenza = nullptr;
    c.fdPresenza = -1;
}


// The connections whose last handle closed stay open in a small pool, so that the next open of
// the same file takes up the connection as it is: opening a database (its write-ahead log and
// shared memory, and their removal at the close) costs far more than the work of most callers.
// An idle connection is left with no transaction and no statement running; the record locks
// belong to the handles (their own descriptors on the ".lck" file), so none survives the last
// close. The oldest idle connection closes when the pool is full.
constexpr int kMaxInattive = isam::MassimoConnessioniInattive;

// The device and inode the path names now; false when it names nothing (or no regular file).
bool Identita(const std::string& db, dev_t& dispositivo, ino_t& inode) {
    struct stat st {};
    if (::stat(db.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    dispositivo = st.st_dev;
    inode = st.st_ino;
    return true;
}

bool StessoFile(const Connessione& c) {
    dev_t d = 0;
    ino_t i = 0;
    return Identita(c.db, d, i) && d == c.dispositivo && i == c.inode;
}

// Closes an idle connection and takes it out of the table.
void Congeda(Stato& s, std::map<std::string, std::unique_ptr<Connessione>>::iterator it) {
    Connessione& c = *it->second;
    if (c.inattivaDa) --s.inattive;
    ChiudiConnessione(c, !StessoFile(c));
    std::replace(s.inLettura.begin(), s.inLettura.end(), &c, static_cast<Connessione*>(nullptr));
    s.perFile.erase(ChiaveDi(c.db));
    s.connessioni.erase(it);
    ++s.congedi;
}


// Opens a new connection to the file and reads its definition. Sets t_errno on failure.
std::unique_ptr<Connessione> NuovaConnessione(const fs::path& base, const std::string& db) {
    bool mancante = false;
    if (LegamiFuori(base, db, &mancante)) {
        Fallito(isam::NomeNonValido);
        return nullptr;
    }
    for (int tentativo = 0;; ++tentativo) {
        struct stat st {};
        // A file the look for links found missing is not asked for again: the answer is the one
        // a file laid just after this look would have had.
        if ((tentativo == 0 && mancante) || ::stat(db.c_str(), &st) != 0) {
            Fallito(isam::ArchivioMancante);
            return nullptr;
        }
        if (!S_ISREG(st.st_mode)) {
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
        // The identity of the file opened: the path's now, as long as it still names the file
        // SQLite has open (it may have been replaced in between: then try again).
        auto c = std::make_unique<Connessione>();
        c->db = db;
        c->base = base.string();
        c->conn = conn;
        int spostato = 1;
        if (!Identita(db, c->dispositivo, c->inode) ||
            sqlite3_file_control(conn, "main", SQLITE_FCNTL_HAS_MOVED, &spostato) != SQLITE_OK ||
            spostato) {
            sqlite3_db_config(conn, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            sqlite3_close(conn);
            if (tentativo < 3) continue;
            Fallito(isam::ErroreIO);
            return nullptr;
        }
        sqlite3_busy_timeout(conn, kAttesaMs);
        auto def = LeggiDefinizione(conn);
        if (!def) {
            // A busy database is not a damaged one, and neither is one whose log or shared-memory
            // file cannot be made on a full disk.
            const int e = sqlite3_errcode(conn);
            const bool io = (e & 0xff) == SQLITE_IOERR || (e & 0xff) == SQLITE_CANTOPEN;
            const bool pieno = (e & 0xff) == SQLITE_FULL || (io && Pieno(conn));
            sqlite3_close(conn);
            Fallito((e & 0xff) == SQLITE_BUSY ? isam::RecordBloccato
                    : pieno                   ? isam::DiscoPieno
                    : io                      ? isam::ErroreIO
                                              : isam::ArchivioNonValido);
            return nullptr;
        }
        c->wal = Pragmi(conn);
        if (c->wal && (sqlite3_file_control(conn, "main", SQLITE_FCNTL_FILE_POINTER, &c->file) != SQLITE_OK ||
                       !c->file || !c->file->pMethods || c->file->pMethods->iVersion < 2 ||
                       !c->file->pMethods->xShmMap))
            c->file = nullptr;
        c->def = std::move(*def);
        for (size_t i = 0; i < c->def.indici.size(); ++i) c->piani[i] = Piano(c->def.indici[i]);
        for (const IndiceIsam& ix : c->def.indici)
            for (const SegmentoChiave& seg : ix.segmenti)
                c->fineChiavi = std::max(c->fineChiavi, static_cast<size_t>(std::max(0, seg.inizio + seg.lunghezza)));
        // The shared page, for the marks of batches in doubt that every read looks at.
        Presenza(*c);
        c->inRete = !isam::rete::FileSystemDiRete(db).empty();
        return c;
    }
}

}  // namespace

// How many names of missing files the common batches keep.
constexpr size_t kMaxMancanti = 4096;

// The connection of a database file: the one in use, the idle one of the pool while the path
// still names its file, or a new one. Sets t_errno on failure.
// Within the common batch an idle connection whose path was seen naming its file is taken up
// without looking again: a file replaced by another process meanwhile is seen at the next batch,
// as the batch's own archives are.
// Within a batch of groups of reads the same holds for an open for reading: one for writing looks
// at the path, so that no write goes to a file the path no longer names.
// `hash`: the hash of `db` (HashDi). `nota`: the file's connection when the caller knows it (no
// connection closed since it was found for the file), else null.
Connessione* Connetti(Stato& s, const fs::path& base, const std::string& db, size_t hash,
                      Connessione* nota, bool perLeggere) {
    if (!nota)
        if (auto f = s.perFile.find(ChiaveFile{db, hash}); f != s.perFile.end()) nota = f->second;
    if (nota) {
        Connessione* c = nota;
        if (!c->inattivaDa) return c;
        const bool vista = (s.lottoComune && c->vistaNelLotto == s.numeroLotto) ||
                           (s.letture > 0 && c->vistaNelleLetture == s.numeroLetture) ||
                           (perLeggere && s.lottoLetture > 0 && c->vistaNelLottoLetture == s.numeroLottoLetture);
        if (vista || StessoFile(*c)) {
            if (s.lottoComune) c->vistaNelLotto = s.numeroLotto;
            if (s.letture > 0) c->vistaNelleLetture = s.numeroLetture;
            if (s.lottoLetture > 0) c->vistaNelLottoLetture = s.numeroLottoLetture;
            c->inattivaDa = 0;
            --s.inattive;
            return c;
        }
        // Replaced or deleted by another process: the new file gets a connection of its own,
        // after the old one has let go of the names they share.
        Congeda(s, s.connessioni.find(db));
    }
    const auto mancante = s.lottoComune ? s.mancantiNelLotto.find(ChiaveFile{db, hash}) : s.mancantiNelLotto.end();
    if (mancante != s.mancantiNelLotto.end() && mancante->second == s.numeroLotto) {
        Fallito(isam::ArchivioMancante);
        return nullptr;
    }
    auto c = NuovaConnessione(base, db);
    if (!c) {
        if (s.lottoComune && t_errno == isam::ArchivioMancante) {
            if (mancante != s.mancantiNelLotto.end()) {
                mancante->second = s.numeroLotto;
            } else {
                if (s.mancantiNelLotto.size() >= kMaxMancanti) s.mancantiNelLotto.clear();
                s.mancantiNelLotto.emplace(FileNoto{db, hash}, s.numeroLotto);
            }
        }
        return nullptr;
    }
    ++s.aperte;
    c->numero = s.aperte;
    if (s.lottoComune) c->vistaNelLotto = s.numeroLotto;
    if (s.letture > 0) c->vistaNelleLetture = s.numeroLetture;
    if (s.lottoLetture > 0) c->vistaNelLottoLetture = s.numeroLottoLetture;
    Connessione* r = c.get();
    s.connessioni.emplace(db, std::move(c));
    s.perFile.emplace(ChiaveFile{r->db, hash}, r);
    if (!s.dubbi.empty()) [[unlikely]]
        r->inDubbio = s.dubbi.count(db) > 0;
    // Batches left in doubt under the roots are settled before the first archive is read; the
    // new connection is held meanwhile, so that settling cannot put it in the pool.
    ++r->usi;
    EsaminaCartelle(s);
    --r->usi;
    t_errno = 0;
    return r;
}


// The last handle of the connection closed: no batch, no statement, no read transaction is left
// open, and the connection waits in the pool.
void Rilascia(Stato& s, Connessione* c) {
    if (--c->usi > 0) return;
    FermaCursore(*c);
    if (c->lotto && !sqlite3_get_autocommit(c->conn)) Esegui(c->conn, "ROLLBACK");
    c->lotto = false;
    // Most archives opened and closed again were only asked for their definition. A statement
    // left stepping reads a table, so the file's read transaction is open while it is: without
    // one none is, and the statements need no look.
    if (c->conIstruzioni && sqlite3_txn_state(c->conn, nullptr) != SQLITE_TXN_NONE)
        for (sqlite3_stmt* st = sqlite3_next_stmt(c->conn, nullptr); st; st = sqlite3_next_stmt(c->conn, st))
            if (sqlite3_stmt_busy(st)) sqlite3_reset(st);
    // The read transaction of a group of reads stays until the group ends.
    if (!sqlite3_get_autocommit(c->conn) && !c->lettura) Esegui(c->conn, "ROLLBACK");
    AzzeraSeNessuno(*c);  // a count that a process left behind when it ended
    if (s.uscita) {
        Congeda(s, s.connessioni.find(c->db));
        return;
    }
    c->inattivaDa = ++s.turno;
    ++s.inattive;
    while (s.inattive > kMaxInattive) {
        auto vecchia = s.connessioni.end();
        for (auto i = s.connessioni.begin(); i != s.connessioni.end(); ++i)
            if (i->second->inattivaDa &&
                (vecchia == s.connessioni.end() || i->second->inattivaDa < vecchia->second->inattivaDa))
                vecchia = i;
        if (vecchia == s.connessioni.end()) break;
        Congeda(s, vecchia);
    }
}

// Lets go of the idle connections of the archive `p` (its ".db" file, or its path without the
// extension) or of every archive below the folder `p` (every one for an empty `p`). False when
// one of them is in use.
bool RilasciaSotto(Stato& s, std::string p) {
    // Whoever lets go of files is about to change them: the handles kept for the batch of groups
    // of reads close (their holders find the batch's view changed and open afresh).
    s.mancantiNelLotto.clear();
    ++s.numeroLottoLetture;
    ChiudiTenute(s);
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    bool libero = true;
    const std::string db = p.size() > 3 && p.compare(p.size() - 3, 3, ".db") == 0 ? p : p + ".db";
    const std::string cartella = p == "/" ? p : p + "/";
    // The journal files held in the folder go too (another process may take them), and the folder
    // is looked through again if it comes back.
    auto sotto = [&](const std::string& f) { return p.empty() || f == p || f.compare(0, cartella.size(), cartella) == 0; };
    for (auto it = s.giornali.begin(); it != s.giornali.end();) it = sotto(it->first) ? s.giornali.erase(it) : std::next(it);
    for (auto it = s.cartelleEsaminate.begin(); it != s.cartelleEsaminate.end();)
        it = sotto(*it) ? s.cartelleEsaminate.erase(it) : std::next(it);
    for (auto it = s.connessioni.begin(); it != s.connessioni.end();) {
        auto corrente = it++;
        const std::string& f = corrente->first;
        if (!p.empty() && f != db && f.compare(0, cartella.size(), cartella) != 0) continue;
        if (!corrente->second->inattivaDa)
            libero = false;
        else
            Congeda(s, corrente);
    }
    return libero;
}

}  // namespace isam::interno

using namespace isam::interno;

namespace isam {

int RilasciaFile(const fs::path& file) {
    if (file.empty()) return Fallito(ArgomentoErrato);
    std::error_code ec;
    fs::path p = fs::absolute(file, ec);
    if (ec) return Fallito(ArgomentoErrato);
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    const std::string dove = p.lexically_normal().string();
    if (!RilasciaSotto(s, dove)) return Fallito(RecordBloccato);
    RendiDurevoliTutti(s, dove);  // the file is to be replaced: no journal may bring batches into its successor
    return Riuscito();
}

StatoConnessioni Connessioni() {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    StatoConnessioni r;
    r.inattive = s.inattive;
    r.inUso = static_cast<int>(s.connessioni.size()) - s.inattive;
    r.aperte = s.aperte;
    return r;
}

}  // namespace isam
