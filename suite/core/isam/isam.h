#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The ISAM archives of the suite, kept as one SQLite database per archive.
//
// An archive name ("/usr/diz4/qp", "\USR\BASE\cotribu", "/usr/red422/qn", "qs|S_1") is resolved
// under the data root (base/resolver.h) to a path P; the archive is the file "P.db" and the record
// locks live in "P.lck" beside it. Every record has the archive's fixed length and is stored as
// given; each index keeps a sort key built from its segments so that byte order is key order.
//
// Results: handles are >= 1 (negative on failure); every other call answers 0 when done and -1
// on failure, with the reason in get_iserrno() (0 after a call that succeeded). Handles are never
// reused within a process, so a stale handle fails with isam::NonAperto instead of reaching
// another archive. All calls are safe from several threads.

// One key segment: `inizio` is the 0-based offset in the record, `lunghezza` its width in bytes.
// `tipo`: 0 text (byte order), 1 2-byte and 2 4-byte signed little-endian integer (value order,
// widths 2 and 4), 5 amount and 6 date (byte order).
struct SegmentoChiave {
    int inizio;
    int lunghezza;
    int tipo;
};
// Index 0 is the primary key and is always unique; a further index is unique unless `duplicati`,
// and records with equal keys on it follow the primary key order.
struct IndiceIsam {
    std::vector<SegmentoChiave> segmenti;
    bool duplicati = false;
};
// From 1 to 5 indexes.
struct DefinizioneArchivio {
    int lunghezzaRecord;
    std::vector<IndiceIsam> indici;
};

// mode "r" read-only or "u" update; the share argument ("m", "a") is accepted and not used:
// every archive is shared. An archive on a network share opens and reads, and is never written
// (isam::RadiceInRete, rete.h). A missing archive fails (isam::ArchivioMancante), nothing is created.
// An archive whose database file, log, shared-memory or lock file a symbolic link planted in the
// root would lead out of it is refused as a name that leaves it (isam::NomeNonValido). On a full
// disk an archive that no process has open cannot be opened (its shared-memory file cannot be
// made): isam::DiscoPieno, and the same for every read or write the disk refuses.
// While a simulation level is active the current names reach the simulation's archives, as with
// RED_isamoo: the computation libraries open (and count) their archives this way.
int isamoo(const char* nome, const char* modo, const char* condivisione);
int isamcl(int h);

// Reads fill `buf` with the whole record (the archive's record length) and make it the current
// one; on failure the buffer is untouched. The key of isamrk and isamrg is built from `buf` with
// the segments of the current index. With `lock` != 0 the record is also locked through this
// handle until the handle is closed (or isam::Sblocca); a record locked through another handle or
// process is not read and the call fails with isam::RecordBloccato.
//
// isamrk: the record whose current-index key equals the buffer's (the first in primary order
// for an index with duplicates); not found: isam::ChiaveNonTrovata, and the position becomes the
// gap before that key (isamrn then reads the first record after it, isamrp the last before it).
// isamrg: the first record whose key is at or after the buffer's; none: isam::FineArchivio.
// isamrn / isamrp: the next / previous record from the current position (from the start / the
// end when there is none yet); past the end or the beginning: isam::FineArchivio.
// isamrf / isamrl: first / last record; an empty archive gives isam::FineArchivio.
// A scan (isamrn or isamrp called again and again on one handle) steps through the archive as it
// stood at most 1 ms earlier: every write of this process, and every other call on the archive,
// makes the next step look afresh; writes of other processes show up within that time. A step
// that meets a damaged record fails with isam::ArchivioNonValido and stands on it, so that the
// next step goes past it; a step that fails otherwise leaves no position (the next starts from
// the first or last record).
int isamrk(int h, char* buf, int lock);
int isamrg(int h, char* buf, int lock);
int isamrn(int h, char* buf, int lock);
int isamrp(int h, char* buf, int lock);
int isamrf(int h, char* buf, int lock);
int isamrl(int h, char* buf, int lock);

// Writes take the record's primary key from `rec` (the archive's record length). Outside a batch
// each write is committed to disk before it returns. Rewrite and delete refuse a record that
// another process holds locked (isam::RecordBloccato); locks of this process do not stop them.
int isamwa(int h, const char* rec);  // add; isam::ChiaveDuplicata when the key exists
int isamrw(int h, const char* rec);  // rewrite; isam::RecordAssente when there is no such record
int isamdr(int h, const char* rec);  // delete; isam::RecordAssente when there is no such record
// Save: the rewrite, and the add when there is no such record, with the answers of isamrw then
// isamwa (a record another process holds locked refuses it, a key taken on a unique secondary
// index answers isam::ChiaveDuplicata) and the same records stored, in one call and, outside a
// batch, one transaction. Inside the common batch a run of saves of new records, as an import into
// an empty archive makes, adds each with one statement, without reading it first.
int isamsv(int h, const char* rec);
// The same for a record held in a string: one shorter than the archive's record length is refused
// with isam::ArgomentoErrato, nothing written and nothing read past its end.
int isamwa(int h, const std::string& rec);
int isamrw(int h, const std::string& rec);
int isamdr(int h, const std::string& rec);
int isamkey(int h, int n);           // select index n for reads; the position starts afresh
int get_iserrno();                   // the last result of the calling thread

// Creates an empty archive (with its folders); fails with isam::ArchivioEsistente when the
// archive exists. The name is resolved as RED_isamoo resolves it.
int ais_build(const char* nome, const DefinizioneArchivio& def);
int ais_close(int h);  // same as isamcl

// As isamoo, with the name redirected: "/usr/red422/..." to the previous year's root, "|S_n" to
// simulation n, "|C_yy" to the accounting of year yy, the current names to the active simulation.
int RED_isamoo(const char* nome, const char* modo, const char* condivisione);
// The full path, under its root, of a folder or an archive (without extension) as RED_isamoo
// resolves the name, NUL-terminated in `out` (room for `len` bytes). 0 when done; -1 with an
// empty `out` when the name is refused or the path does not fit. The paths they give are
// accepted again by isamoo and RED_isamoo (and by "%s/name" built on the folder).
int RED_NomeDirAdeg(const char* nome, char* out, int len);
int RED_NomeArcAdeg(const char* nome, char* out, int len);

namespace isam {

// get_iserrno() values.
enum Errori : int {
    Nessuno = 0,
    ChiaveDuplicata = 100,    // add of an existing key (or of a taken key of a unique index)
    NonAperto = 101,          // handle not open
    ArgomentoErrato = 102,    // null buffer, unknown mode, index not defined, bad definition
    RecordBloccato = 107,     // record locked by another handle or process; archive busy
    RecordAssente = 111,      // rewrite or delete of a record that does not exist
    ErroreIO = 131,           // the database could not be read or written
    ChiaveNonTrovata = 141,   // isamrk: no record with that key
    FineArchivio = 142,       // no record at or after the key, past the end or the beginning
    ArchivioMancante = 150,   // the archive file does not exist
    ArchivioNonValido = 151,  // the file is not an archive, or is damaged
    SolaLettura = 152,        // write on a handle opened with "r"
    ArchivioEsistente = 153,  // ais_build of an archive that exists
    NomeNonValido = 154,      // the name is malformed or leaves its root (by "..", or by a link)
    LottoErrato = 155,        // batch already open, none open, or lost after a failure
    DiscoPieno = 156,         // the disk (or the user's quota) is full: nothing could be written
    LottoNonConcluso = 157,   // a unit of work left half done on the archive cannot be settled now
    RadiceInRete = 158,       // the archive lies on a network share, where it is not written (rete.h)
};
// An Italian description of a get_iserrno() value.
const char* DescrizioneErrore(int codice);

// For the record layer and the tools. A bad handle gives nullptr, -1, "" and false.
const DefinizioneArchivio* Definizione(int h);
// Whether record `a` comes before record `b` in the order index `ix` keeps its records in (equal
// keys: false).
bool PrimaNellIndice(const IndiceIsam& ix, const char* a, const char* b);
int LunghezzaRecord(int h);
std::string Percorso(int h);  // the database file ("<path>.db")
bool Aperto(int h);
// A number that changes whenever the handle's position may have changed (every read, isamkey):
// equal numbers mean the handle still stands where it stood. 0 for a bad handle.
uint64_t Spostamenti(int h);
// isamrn (verso >= 0) or isamrp (verso < 0) without lock, done only while the handle's count of
// moves is still `spostamenti`; the count after the read is stored back. 1 when the count
// differs (nothing read, nothing changed); otherwise as isamrn and isamrp.
int Passo(int h, char* buf, int verso, uint64_t& spostamenti);

// A print of an archive for a cache the process builds from it: two equal prints of one archive
// mean that no other connection (another process) committed to it in between, and that its last
// record is still the same one (a record this process added, or a dropped batch's additions taken
// back, changes it). What this process rewrites or deletes before its last record is not seen:
// a cache that must see it keeps it itself. An unknown print (a bad handle, a failed read)
// equals no other.
struct Impronta {
    uint64_t connessione = 0;  // 0: unknown
    uint64_t versione = 0;
    int64_t ultimo = 0;
    bool operator==(const Impronta& o) const {
        return connessione != 0 && connessione == o.connessione && versione == o.versione && ultimo == o.ultimo;
    }
};
Impronta ImprontaArchivio(int h);

// Creates an empty archive at `file`: the path without extension as the resolver gives it (".db"
// is added), or the ".db" file itself. Fails when it exists. 0 or -1 as above.
int Crea(const std::filesystem::path& file, const DefinizioneArchivio& def);

// Connections: the handles of one archive in a process share one connection. When the last
// handle closes, the connection waits idle in a small pool of the process (the oldest closes
// when it is full) and the next open of the same file takes it up again, while the path still
// names the same file (device and inode): a file that another process replaced or deleted meanwhile
// gets a connection of its own. An idle connection keeps no record lock, no transaction and no
// read snapshot: other processes read, write, lock and checkpoint the archive as if it were
// closed. (Every connection, idle or not, shares one byte of the ".lck" file past the record
// locks, which says that the file's shared page is in use: see pagina.h.) The pool closes its
// connections when the process ends.
//
// Before this process deletes, renames or replaces an archive (or a folder that holds archives),
// it calls RilasciaFile on it: the idle connections of the archive (the ".db" file, or its path
// without extension), or of every archive below the folder, close, and their log files are
// checkpointed and removed as after any last close. 0 when nothing of it is open in the process
// any longer; -1 with RecordBloccato when a handle still has one open (that one stays open).
//
// The log ("-wal") and shared-memory ("-shm") files of an archive go by its path. A process that
// replaces an archive by renaming another file over it first empties the archive's log (a
// TRUNCATE checkpoint, with no writer meanwhile): frames left in it would be read as the new
// file's. One that deletes an archive deletes those two files with it.
int RilasciaFile(const std::filesystem::path& file);

// How many idle connections the pool keeps at most.
inline constexpr int MassimoConnessioniInattive = 48;
// For tests and benchmarks: the connections of the process as they stand.
struct StatoConnessioni {
    int inUso = 0;        // connections with open handles
    int inattive = 0;     // idle in the pool
    uint64_t aperte = 0;  // connections opened since the process started
};
StatoConnessioni Connessioni();

// Batch mode for jobs that write many records: the writes of every handle of the archive in this
// process join one transaction, committed once by ConfermaLotto, dropped by AnnullaLotto. Batches
// do not nest. Closing the archive's last handle with a batch open drops the batch. When a write
// fails so badly that the database drops the transaction, the batch is lost: later writes and
// ConfermaLotto fail with LottoErrato, and nothing of the batch is stored.
int InizioLotto(int h);
int ConfermaLotto(int h);
int AnnullaLotto(int h);

// One batch over every archive the process writes, for a unit of work that is stored whole or not
// at all (the import stores each declaration so). From InizioLottoComune on, the first write on an
// archive that has no batch of its own opens one for it and keeps the archive connected, so that
// closing its handles does not drop the batch. ConfermaLottoComune commits them all, AnnullaLottoComune
// drops them all; both end the common batch. Not nested: InizioLottoComune while one is open fails
// with LottoErrato, and so do ConfermaLotto and AnnullaLotto on a handle of a joined archive.
// Archives with a batch of their own keep it.
//
// Whole or absent, whatever happens: ConfermaLottoComune answers 0 when the batch is stored in every
// archive it wrote, and -1 when it is stored in none (LottoErrato when an archive had lost its batch
// after a failure, DiscoPieno or ErroreIO when the disk refused a write, RecordBloccato when an
// archive stayed busy, NomeNonValido when the journal's folder is a link out of the root). A batch
// that wrote one archive is that archive's own SQLite commit, synced. A batch that wrote more is
// first written, with each record's image before and after it, into the journal of the data root
// (giornale.h) and synced; a mark in each archive's ".lck" file names the journal while the archives
// are committed one after the other, each commit storing in the archive that it took the batch (only
// the last one synced: the journal keeps the batch until the others' logs are synced, every few
// batches, and a machine that stops meanwhile has it completed from there at the root's next open);
// then the marks go. The journal and the marks name the journal and the archives relative to the data
// root, so that a root copied or moved settles its own batches wherever it stands and never writes
// into another root. A process killed at any point, or a disk that fills between two commits,
// leaves marks behind: the next call of any process that reads or writes one of those archives (or
// the first archive a process opens, for a journal whose marks were lost with the machine) settles
// the batch first: a batch that was being committed when its process died is completed in the
// archives that do not have it yet, and one whose commit failed (and was answered so) is undone where
// it was committed, also when the disk was too full for the journal to record the failure. A batch
// that no archive took is dropped. When the disk is still full, the call that meets the batch fails
// with DiscoPieno instead, and the next one tries again; on a root that cannot be written, with
// LottoNonConcluso: no caller ever reads half a batch that stays half. A journal that cannot be
// read (damaged, or gone while marks still name it) is never applied: the office is told once which
// archives it touched and that their last unit of work may be incomplete (avvisi.h), the journal is
// kept aside in ".lotti/danneggiati", and work goes on.
//
// Readers do not wait for a writer: while a batch is being committed (a few syncs), a reader of
// another process may find it in one archive and not yet in the next, as it would two writes made
// one after the other; once the commits are over it finds it in all. A writer of another process
// that meets an archive of a batch being committed waits for the commits to end (up to 5 s in all,
// in turns that grow from 1 to 8 ms: attesa.h; then RecordBloccato).
int InizioLottoComune();
int ConfermaLottoComune();
int AnnullaLottoComune();
bool LottoComuneAperto();

// For benchmarks that do the archives' reads again straight on SQLite, beside them: while set,
// the function is called for every read statement a read starts (the archive's database file, the
// statement's SQL, the keys bound to ?1 and ?2: `legami` of them) and for every further step of a
// scan on the statement it kept (`sql` null). Called with the archives' table locked: it must not
// call back into them. nullptr stops it.
struct LetturaOsservata {
    const std::string* db;
    const char* sql;
    const std::string* chiavi[2];
    int legami;
};
using OsservatoreLetture = void (*)(const LetturaOsservata&);
void OsservaLetture(OsservatoreLetture f);

// Reads that belong together (a declarant's opening, one computation over a declarant's quadri, a
// scan of a register) see the archives at one moment and pay for their transaction once: from
// InizioLetture to FineLetture, the first read of an archive that has no transaction of its own
// begins a read transaction on it that lasts until the group ends, so that the later reads of the
// archive, through any handle (also one opened meanwhile), read in it. A read with a record lock
// ends the archive's transaction first and reads the record as it stands, as outside a group; so
// does a write of this process, which the next read of the group then finds. Writes of other
// processes made while the group is open are found from the next group on (or by a read outside
// one); they are not held up (readers never hold up writers). An archive whose last handle closes
// keeps its transaction until the group ends, and is taken up again meanwhile without looking at
// its file: a file that another process replaced while the group was open is found at the next
// group, as in the common batch. Groups nest (the outermost ends them) and are the process's, as
// the common batch is. `Letture` is the scope of one.
void InizioLetture();
void FineLetture();
class Letture {
public:
    Letture() { InizioLetture(); }
    ~Letture() { FineLetture(); }
    Letture(const Letture&) = delete;
    Letture& operator=(const Letture&) = delete;
};

// A batch of groups of reads, for work that runs one group after the other over many records of
// the same archives (a recomputation over the declarants of an office, one group each). From
// InizioLottoLetture to FineLottoLetture:
// - an archive's path is looked at once: an open for reading takes up an idle connection whose
//   path was seen naming its file in the batch without looking again, so that a file another
//   process replaced while the batch is open is read from the next batch on, as in the common
//   batch (an open for writing looks, and so does the next open of a file this process makes or
//   lets go of);
// - the read transaction of a group does not end with it when the header of the file's log index
//   was read around its snapshot: the next group that reaches the archive reads on in it (under
//   the same number, see VistaLetture) while the header is still that one and this process wrote
//   nothing to the archive, which is the file as it stands; otherwise the transaction ends and
//   the group begins its own, as without a batch. Any call on the archive outside a group ends
//   it too. The groups see what they would see without the batch: only the locks that begin and
//   end the transactions are spared.
// Batches nest (the outermost ends them) and are the process's. `LottoLetture` is the scope of one.
void InizioLottoLetture();
void FineLottoLetture();
// While a batch is open: its number, never given to another (letting go of an archive's
// connections, as a restore does, gives the open batch a new one); 0 when none is open.
uint64_t NumeroLottoLetture();
class LottoLetture {
public:
    LottoLetture() { InizioLottoLetture(); }
    ~LottoLetture() { FineLottoLetture(); }
    LottoLetture(const LottoLetture&) = delete;
    LottoLetture& operator=(const LottoLetture&) = delete;
};

// Within a batch of groups of reads: a handle that a holder keeps open from one group to the next
// (the archives a declarant's opening or a computation reads, for the next declarant) is handed to
// the batch, which closes it at its end, and also when this process lets go of files
// (RilasciaFile), before it looks for the handles still open. The holder takes the handle up again only while
// NumeroLottoLetture still gives the number it was kept under, which changes with the batch and
// whenever this process makes or lets go of files; otherwise it opens afresh (a handle the
// batch closed answers NonAperto, and is never another's). False outside a batch, and for a bad
// handle: the holder closes it itself.
bool TieniNelLottoLetture(int h);

// Inside a group of reads: a number for the read transaction in which the archive of the handle
// is read now, never given to another; 0 when it is read in none (no group, no read of it yet in
// the group, a batch on it). Two equal numbers other than 0 mean that every read of the archive
// in between saw the same records: a write of this process, or a read with a lock, ends the
// transaction and the next read begins another.
uint64_t VistaLetture(int h);

// Inside a group of reads: false when the archive of the handle certainly holds no record whose
// first bytes are `inizio` (as the group's read transaction sees it), true when it may. It answers
// false only for an archive with an index whose leading text segments cover those bytes, and only
// from what it has read of that archive's keys in a read transaction that saw the file as it is
// now: unchanged by other connections (other processes, or other connections of this one) and by
// this process's own writes since. Outside a group, with a batch open on the archive, or before
// it knows the archive well enough, it answers true: the caller reads the records. When it answers
// false the group holds a view of the archive (see VistaLetture): its read transaction, or, when
// nothing was committed to the file since it looked (the header of the file's log index, which
// every commit of any connection rewrites, is still the one it saw), the archive as it stands,
// without a transaction; the group's next read of the archive then begins the transaction, under
// the same number while nothing was committed to the file meanwhile, under a new one otherwise.
// It sets get_iserrno() to 0.
bool ForseHaRecord(int h, std::string_view inizio);
// The same, and when it answers false for an archive whose every index leads with those bytes
// (IndiciGuidati), `vista` is the number of the view the group then holds of it (VistaLetture); 0
// otherwise. One call for what an opening asks of each archive of a declarant.
bool ForseHaRecord(int h, std::string_view inizio, uint64_t& vista);
// The same for several beginnings in one ask: each byte of `primi` followed by `seguito` (the
// record kinds of a quadro, each before a declarant's key). False only when the archive certainly
// holds no record that starts with any of them, and `vista` is then as above; true when it may
// hold one of them (the caller reads each), and for no `primi` or a `seguito` of 64 bytes or more.
bool ForseHaRecordTra(int h, std::string_view primi, std::string_view seguito, uint64_t& vista);

// Every record of the archive of the handle that begins with the bytes `inizio` (every record
// for none), in key order, appended to `record` (each in a string taken from the back of `stanze`
// when it holds one, so that a caller that keeps the rooms allocates nothing). Read on the first
// index whose leading text segments cover those bytes from byte 0, under one lock, as one read
// at a time would read them: isamkey on that index, isamrg from the smallest key with that
// beginning, isamrn until a record that does not begin so or the end of the archive; the handle
// is left as those reads leave it, and what they see (this process's writes, the common batch's,
// a group's read transaction and what a batch of groups keeps of it) is what this sees.
// With `Fermata::fissi` the walk stops at the first record that also holds each of those texts at
// its offset (the last one appended). `Fermata::spostamenti`, when given, is set to the handle's
// count of moves (Spostamenti) after the call; with `Fermata::seguito` the walk goes on from where
// the handle stands, with isamrn, as the walk that stopped there would have, only while that
// count is still the one given: 1 when it differs (nothing read, nothing changed).
// 0 when every such record was read (none is no error); 2 when the walk stopped at a record of
// `fissi`; -1 when a read failed, with the records before it appended, or with ArgomentoErrato
// when no index leads with the bytes (nothing read, the handle untouched).
struct Fermata {
    std::span<const std::pair<int, std::string>> fissi{};
    uint64_t* spostamenti = nullptr;
    bool seguito = false;
};
int RecordConInizio(int h, std::string_view inizio, std::vector<std::string>& record,
                    std::vector<std::string>* stanze = nullptr, const Fermata& fermata = {});

// Whether every index of the archive of the handle leads with bytes 0 to `lunghezza` - 1 compared
// as bytes: a keyed read on any of them then finds only records with the key's first `lunghezza`
// bytes. False for a bad handle or an archive without indexes.
bool IndiciGuidati(int h, int lunghezza);

// Drops every record lock of the handle.
int Sblocca(int h);

// Removes an archive from the disk, for work archives a job makes and drops: the name is
// resolved as ais_build resolves it, and the database "P.db", SQLite's "P.db-wal" and "P.db-shm"
// beside it and the lock file "P.lck" are deleted. Refused while a handle of this process has the
// archive open (RecordBloccato); an archive that does not exist gives ArchivioMancante and
// nothing is touched; a name that does not resolve NomeNonValido. 0 when removed.
int Elimina(const char* nome);

}  // namespace isam
