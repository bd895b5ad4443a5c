// What is left of the procedural interface of the archives (isam.h) once every call is with its
// work (interno.h lists the files): the thread's result and the descriptions of the errors, a
// handle's definition, path and print, the making of an archive by name, the resolved names, and
// the removal of an archive.
#include <string>
#include <system_error>

#include "isam/interno.h"

namespace isam::interno {

constinit thread_local int t_errno [[gnu::tls_model("initial-exec")]] = 0;

}  // namespace isam::interno

namespace {

// SQLite counts the memory it takes, for its statistics and its soft heap limit, under one mutex of
// the process: every allocation of every read and write locks and unlocks it. Nothing of the suite
// reads those counts or sets a limit, so they are turned off while the library loads, before any
// thread or connection; a library that some other code started first keeps counting (SQLite then
// refuses the setting, and nothing else changes).
[[maybe_unused]] const bool g_senzaConteggiMemoria = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;

}  // namespace

using namespace isam::interno;

int get_iserrno() { return t_errno; }

int ais_build(const char* nome, const DefinizioneArchivio& def) {
    auto base = Risolvi(nome, suite::ModoNome::Reindirizza);
    if (!base) return Fallito(isam::NomeNonValido);
    return CreaArchivio(*base, def);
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
        case DiscoPieno: return "Disco pieno: liberare spazio su disco e ripetere l'operazione";
        case LottoNonConcluso:
            return "L'archivio ha una registrazione rimasta a metà che ora non si può completare (cartella dei dati in sola "
                   "lettura): riaprire la cartella dei dati dove si può scrivere";
        case RadiceInRete: return "Cartella dei dati su un disco di rete: gli archivi qui non vengono scritti";
        default: return "Errore sconosciuto";
    }
}

const DefinizioneArchivio* Definizione(int h) {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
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
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    Maniglia* mh = Trova(s, h);
    return mh ? mh->c->db : std::string();
}

bool Aperto(int h) { return Definizione(h) != nullptr; }

uint64_t Spostamenti(int h) {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    Maniglia* mh = Trova(s, h);
    return mh ? mh->spostamenti : 0;
}

Impronta ImprontaArchivio(int h) {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    Maniglia* mh = Trova(s, h);
    if (!mh) return {};
    Connessione& c = *mh->c;
    FermaCursore(c);
    // The connection's own statements, kept: a cache asks for the print at every use. The
    // version's statement stands until the last record is read, so that both are read in the one
    // read transaction it opened (each one outside a write costs the log's read lock taken and
    // given back), from one snapshot.
    sqlite3_stmt* v = Prepara(c, c.altre[AVersione], kSqlAltre[AVersione]);
    sqlite3_stmt* u = v ? Prepara(c, c.altre[AUltimo], kSqlAltre[AUltimo]) : nullptr;
    if (!u) return {};
    Impronta i;
    const bool ok = sqlite3_step(v) == SQLITE_ROW && sqlite3_step(u) == SQLITE_ROW;
    const int64_t versione = ok ? sqlite3_column_int64(v, 0) : 0;
    if (ok) i.ultimo = sqlite3_column_int64(u, 0);
    sqlite3_reset(u);
    sqlite3_reset(v);
    if (!ok) return {};
    i.connessione = c.numero;
    i.versione = static_cast<uint64_t>(versione);
    return i;
}

int Elimina(const char* nome) {
    auto base = Risolvi(nome, suite::ModoNome::Reindirizza);
    if (!base) return Fallito(NomeNonValido);
    const std::string db = base->string() + ".db";
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    // The pool lets go of the file first; a connection in use refuses. A batch it took without a
    // sync is synced first: a journal must never bring it into an archive made later in its place.
    if (!RilasciaSotto(s, db)) return Fallito(RecordBloccato);
    RendiDurevoliTutti(s, db);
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
