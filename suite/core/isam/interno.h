#pragma once
// The inside of the archives of isam.h, shared by the files that make them. Nothing outside
// suite/core/isam includes it.
//
// One table per process (Stato, reached by S()), behind one lock word (Serratura) that every call
// takes once:
//
//   Stato
//   |- maniglie      handle number -> Maniglia: its index, position, record locks (".lck" bytes)
//   |                 `- c -> Connessione, shared by every handle of one archive
//   |- connessioni   "<path>.db" -> Connessione (perFile: the same by hash, for the opens)
//   |    |- conn       the SQLite connection and its kept statements (letture, scritture, altre, salti)
//   |    |- cursore    the one scan stepping in its read snapshot
//   |    |- presenza   the shared page of "<path>.lck": count of record locks, mark of a batch in doubt
//   |    |- toccati    the common batch's images of the records it wrote (before, after)
//   |    |- sommari    the beginnings of keys that one read transaction saw
//   |    `- risposte   what the reads of one record found in the batch of groups' read transaction
//   |- the pool      idle connections (inattivaDa, inattive, turno), closed oldest first
//   |- lottoComune   the common batch: the connections that joined it (comuni), names found missing
//   |- letture       groups of reads (inLettura) and their batch (lottoLetture)
//   `- giornali      this process's journal files, the folders looked through, batches in doubt
//
// The files and what each owns:
//   isam.cpp         the procedural interface that is left: errors, definitions, prints, deletes
//   nomi.cpp         names (their resolution, kept per name), the links check, open and close
//   archivio.cpp     the archive file: its sort keys, its stored definition, its making
//   connessioni.cpp  connections: opening one, taking it up from the pool, letting it go
//   custode.cpp      the table's making, the fork handlers, the end of the process, the watcher
//   blocchi.cpp      record locks and the ".lck" file's shared page
//   letture.cpp      reads and scans
//   gruppi.cpp       groups of reads and their read transactions, batches of groups
//   sommari.cpp      summaries of the beginnings of keys (ForseHaRecord)
//   scritture.cpp    writes
//   lotti.cpp        the write transactions: single writes, one archive's batch, the common batch,
//                    and the guards of both batches (lotto.h); the notes callers keep in a write
//                    transaction (note.h)
//   conferma.cpp     the common batch's commit over several archives, through the journal
//   sospesi.cpp      the marks of a batch in doubt, and settling such a batch
#include <sqlite3.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>
#include <linux/futex.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/resolver.h"
#include "base/tabella_interi.h"
#include "isam/attesa.h"
#include "isam/avvisi.h"
#include "isam/giornale.h"
#include "isam/isam.h"
#include "isam/pagina.h"

// Calls between the files of the archives stay inside the library.
#pragma GCC visibility push(hidden)

namespace isam::interno {

namespace fs = std::filesystem;
namespace gl = isam::giornale;


constexpr int kMaxIndici = 5;
constexpr int kAttesaMs = 5000;

// The last result of the calling thread (get_iserrno), which every call sets. The library is
// loaded with the program, never opened later, so its threads' results sit at a fixed offset
// from the thread pointer: each call reaches it with one instruction instead of asking the
// dynamic loader for the library's block.
extern constinit thread_local int t_errno [[gnu::tls_model("initial-exec")]];

inline int Fallito(int codice) {
    t_errno = codice;
    return -1;
}
inline int Riuscito() {
    t_errno = 0;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Sort keys

// An index's key as the record's bytes give it, so that memcmp order is key order: integers
// (tipo 1 and 2) become big-endian with the sign bit flipped, everything else stays as stored.
// Segments stored as they are that follow one another in the record are one stretch, copied
// at once: the keys are built for every write and every keyed read.
struct Tratto {
    int inizio;
    int lunghezza;
    int tipo;  // 0: the bytes as stored; 1 and 2: a 2- or 4-byte integer
};
struct PianoChiave {
    std::vector<Tratto> tratti;
    size_t lunghezza = 0;  // of the whole key
};

PianoChiave Piano(const IndiceIsam& ix);

inline void Chiave(const PianoChiave& p, const char* rec, std::string& k) {
    k.resize(p.lunghezza);
    char* o = k.data();
    for (const Tratto& t : p.tratti) {
        const auto* q = reinterpret_cast<const unsigned char*>(rec + t.inizio);
        if (t.tipo == 1) {
            o[0] = static_cast<char>(q[1] ^ 0x80);
            o[1] = static_cast<char>(q[0]);
        } else if (t.tipo == 2) {
            o[0] = static_cast<char>(q[3] ^ 0x80);
            o[1] = static_cast<char>(q[2]);
            o[2] = static_cast<char>(q[1]);
            o[3] = static_cast<char>(q[0]);
        } else {
            std::memcpy(o, q, static_cast<size_t>(t.lunghezza));
        }
        o += t.lunghezza;
    }
}

// ---------------------------------------------------------------------------------------------
// Connections and handles

// The shared page at the start of the ".lck" file (pagina.h): the count of record locks (see
// Locks) and the mark of a common batch in doubt on the archive (see The common batch's commit).
constexpr size_t kPaginaPresenza = isam::pagina::kDimensione;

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

// The connection's statements beside its reads and writes (the common batch's commit).
enum Altra : int { AInizio, AConferma, AAnnulla, ALeggiDati, ALeggiSegno, ASegna, AAggiungiSegno, ASegnaRiga, ARigaSegno, AInizioLettura, AVersione, AUltimo, ANormale, APiena, kAltre };

struct Maniglia;

// The primary keys of the records the common batch wrote, hashed as the standard library hashes
// strings. Given as a hasher of its own so that the table looks a key up by its hash at any size:
// up to twenty entries the library would otherwise compare the key with each of them.
struct HashChiave {
    size_t operator()(const std::string& k) const { return std::hash<std::string>{}(k); }
};

// A record the common batch wrote: as it stood before the batch, and as the batch leaves it. The
// image after is kept only once the batch has written a second archive (a batch of one archive
// needs no journal); without it, the record is read when the journal is written.
struct Toccato {
    gl::Immagine prima, dopo;
    bool dopoNoto = false;
};
constexpr size_t kRiservaToccati = 64;

// A caller's note on the records under a beginning of the primary key (isam::Annota), kept inside
// one write transaction of the connection while every change made in it is one of its writes
// (which follow the note: SeguiNote).
struct Nota {
    uint64_t scrittura = 0;   // the write transaction it holds in (Connessione::scrittura)
    int64_t modifiche = 0;    // the connection's count of changes it has followed up to
    std::string inizio;       // the beginning, as the primary key's sort key lays it
    int larghezza = 2;        // of the integer segment after it (2 or 4 bytes)
    int valore = 0, minimo = 0, massimo = 0;
    std::string posizione;    // the sort key of the record the caller's handle stood on
};
constexpr size_t kMaxNote = 8;

// The header of an archive's log index, as every connection of the file shares it (the first 48
// bytes of its shared-memory file). SQLite rewrites it at every commit of any connection, with a
// counter that only grows, and at every restart of the log: two equal headers read at two moments
// mean that nothing was committed to the file in between. Its layout is part of the file format
// that processes running different versions of SQLite share, so it does not change under us.
struct Intestazione {
    std::array<unsigned char, 48> byte{};
    bool nota = false;
    bool operator==(const Intestazione& o) const;
};

// Whether the 48 bytes at `a` and at `b` are equal, compared eight at a time: every group's first
// ask of an archive compares the file's header twice, where the library's general compare costs
// more than the compare itself.
inline bool UgualiIntestazioni(const unsigned char* a, const unsigned char* b) {
    uint64_t diversi = 0;
    // Unrolled into straight loads: as a loop the compiler makes three turns of 16 bytes.
#pragma GCC unroll 6
    for (size_t i = 0; i < 48; i += 8) {
        uint64_t x, y;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        diversi |= x ^ y;
    }
    return diversi == 0;
}
inline bool Intestazione::operator==(const Intestazione& o) const {
    return nota && o.nota && UgualiIntestazioni(byte.data(), o.byte.data());
}

// The distinct beginnings of one index's keys (their first `lunghezza` bytes) that an archive
// holds, as one read transaction saw them: the version of the file that other connections leave
// (SQLite's data version) and the count of this connection's own changes at that moment. Either
// changing makes it stale. It is made only after the archive has been asked a few times under one
// such state, so that an archive that changes all the time never pays for it; one that holds more
// beginnings than a summary keeps (kMassimoInizi) is answered "may hold" without looking at its
// state for a while, longer each time it is found so.
struct Sommario {
    int indice = -1;
    size_t lunghezza = 0;
    int64_t versione = -1;
    int64_t modifiche = -1;
    bool fatto = false;
    bool troppi = false;  // too many beginnings to keep, when last made
    int richieste = 0;    // asks under this state, or since it was found too full
    int soglia = 0;       // how many asks a full one waits
    bool guidati = false;  // every index of the archive leads with those bytes (IndiciGuidati)
    // The beginnings by their 64-bit hash (base::Impronta), kept in open addressing: the hash
    // itself in its slot (1 for a hash of 0), 0 for a free slot; its size a power of two at least
    // twice theirs. Only the hashes are kept, eight bytes a beginning whatever its length, so
    // that an office's archive of thousands of declarants is summarised in a bounded room: a
    // beginning held is always found, and one missing whose hash equals a held one's (about one
    // in 2^64) is answered "may hold", which makes its caller read.
    std::vector<uint64_t> tabella;
    // The group's view held without a read transaction (Connessione::transazione, while
    // Connessione::leggera) that this summary was found to describe: later asks of that group
    // answer from it without looking at the log index's header again.
    uint64_t vistaDi = 0;
    // The log index's header of the state the summary describes, when it is known: while the
    // file's header is still this one (and this connection changed nothing), the summary holds
    // without a read transaction.
    Intestazione intestazione;
};

enum class Lettura { Esatta, DaChiave, Successiva, Precedente, Prima, Ultima };

// Within a batch of groups of reads: what the reads of one record (exact, at or after a key,
// first, last) without a lock found in the archive's read transaction `transazione`, so that the
// same read asked again in it is answered without the database. The transaction's snapshot gives
// the same answer to the same question for as long as it lasts, and whatever ends it (a write or
// a locked read of this process, a commit of another found between groups, the file let go of)
// makes the next read begin another under a new number, which finds none of these. On an index
// without duplicates they also answer the reads whose answer the order of its keys gives from
// them (see Cerca): a declarant's opening reads at or after his key what his computation then
// reads exactly, or from a later key (and the walks' steps are kept beside them: Corsa). Kept by
// connection, not by handle: the answer depends on the file and the question, and a declarant's
// opening and his computation ask the same through handles of their own. At most kMaxRisposte,
// the oldest given up first; their room is kept for the next ones until the batch ends.
struct Risposta {
    Lettura tipo = Lettura::Esatta;
    int indice = 0;
    std::string chiave;  // the key asked (exact and at-or-after reads)
    bool trovata = false;
    // The record found, with its key on the index and its primary key (kept for an index with
    // duplicates, as the handle keeps it).
    std::string dati, kn, k0;
};
constexpr size_t kMaxRisposte = 16;
struct Risposte {
    uint64_t transazione = 0;
    size_t usate = 0;     // voci[0, usate) answer; the others keep their room
    size_t prossima = 0;  // the one given up next once all kMaxRisposte answer
    std::vector<Risposta> voci;
};

// Within a batch of groups of reads: the records a walk forward on an index without duplicates
// found in the archive's read transaction `transazione`, one after the other in key order, so
// that a walk of the same records in it (a declarant's computation walks what his opening walked,
// from the same key or from a later one) finds them without the database. The walk started at or
// after the key `da` (`daIncluso`; "" from the first record), or after the record of key `da` (a
// step of its own from there): no record lies from there to the first one kept, nor between two
// kept ones, nor after the last when `fine`. Kept by connection, as Risposte, on archives walked
// more than once in a group (Connessione::riCammina), at most kMaxCorse walks of kMaxPassiCorsa
// records, the oldest given up first.
struct PassoNoto {
    std::string kn, dati;
};
struct Corsa {
    uint64_t transazione = 0;  // 0: none
    int indice = 0;
    std::string da;
    bool daIncluso = true;
    std::vector<PassoNoto> passi;  // passi[0, usati) found
    size_t usati = 0;
    bool fine = false;
};
constexpr size_t kMaxCorse = 4;
constexpr size_t kMaxPassiCorsa = 64;

// A statement that is stepping through the archive for one handle, holding its read snapshot.
struct Cursore {
    sqlite3_stmt* st = nullptr;
    int maniglia = 0;
    Maniglia* mh = nullptr;
    bool avanti = true;
    Orologio::time_point inizio{};
    // The walk whose records its steps add to (Connessione::corse), -1 none.
    int corsa = -1;
};

// What the parameters of a statement that LegaRecord binds were last bound to. The record and its
// keys are bound without a copy, so SQLite reads them where they lie when the statement steps: a
// parameter whose room and length are the same as at its last binding reads the new bytes as it
// stands and is not bound again (each binding costs a call's checks and its release).
struct Legami {
    sqlite3_stmt* st = nullptr;
    const void* dove[kMaxIndici + 1] = {};
    int quanti[kMaxIndici + 1] = {};
};

struct Connessione {
    std::string db;    // "<path>.db"
    std::string base;  // "<path>"
    sqlite3* conn = nullptr;
    DefinizioneArchivio def{};
    PianoChiave piani[kMaxIndici];  // of def's indexes
    // Past the last record byte that a segment of any of def's indexes takes: no key holds a byte
    // from there on.
    size_t fineChiavi = 0;
    int usi = 0;
    // The file the connection has open: the path names it while it has this device and inode.
    // The connection keeps the file open, so no other file can take its inode meanwhile.
    dev_t dispositivo = 0;
    ino_t inode = 0;
    // While no handle uses it: its turn in the pool (the oldest goes first); 0 while in use.
    uint64_t inattivaDa = 0;
    bool lotto = false;
    bool comune = false;  // the batch is the common one's, which holds one use of the connection
    // The connection's commits are not synced (synchronous=NORMAL): set when it joins a common
    // batch, whose end syncs what it wrote, and kept after it, so that archives written batch
    // after batch do not compile the setting twice for every batch; the next write transaction
    // of its own syncs its commits again first (Sincronizzate).
    bool nonSincronizzata = false;
    uint64_t vistaNelLotto = 0;  // the common batch in which the path was last seen naming the file
    // The group of reads whose read transaction the connection holds (0 none), and the group in
    // which the path was last seen naming the file.
    uint64_t lettura = 0;
    uint64_t vistaNelleLetture = 0;
    uint64_t transazione = 0;  // which read transaction of a group the connection holds
    // Within a batch of groups: the read transaction was kept when its group ended, for the next
    // group to take up while the file stands as its header `intestazione` says and this
    // connection changed nothing (`modificheSospesa`, its count of changes then). `lettura`
    // keeps the old group's number meanwhile.
    bool sospesa = false;
    int64_t modificheSospesa = 0;
    // When the read transaction `transazione` began: like a scan's snapshot, it is not kept
    // waiting for the next group past kAbbandonoCursore from then.
    Orologio::time_point inizioTransazione{};
    // The batch's view of the files in which the path was last seen naming the file.
    uint64_t vistaNelLottoLetture = 0;
    // The group's view of the archive is held without a read transaction: ForseHaRecord answered
    // from a summary whose state the log index's header showed unchanged (`vista`); the first read
    // of the group then begins the transaction, under the same number while the header is still
    // that one.
    bool leggera = false;
    Intestazione vista;
    // The header of the state the group's read transaction `intestazioneDi` reads (when known).
    Intestazione intestazione;
    uint64_t intestazioneDi = 0;
    bool wal = false;  // the file is in write-ahead-log mode (its log index is shared memory)
    sqlite3_file* file = nullptr;  // the database file as SQLite holds it, for its shared memory
    // The first region of that shared memory, once mapped: SQLite maps each region once and
    // keeps it until the connection closes.
    const volatile unsigned char* indice = nullptr;
    sqlite3_stmt* letture[kMaxIndici][kForme] = {};
    sqlite3_stmt* scritture[3] = {};
    Legami legami[3];  // of the add's and the rewrite's statements
    sqlite3_stmt* altre[kAltre] = {};
    // Some statement was prepared and kept (Prepara): the connection's other statements are
    // finalized where they are made, so without one the connection has none that could be busy.
    bool conIstruzioni = false;
    // In the common batch: the image before the batch of every record it wrote, by primary key,
    // and the one its last write left (what the batch's transaction holds for it now).
    std::unordered_map<std::string, Toccato, HashChiave> toccati;
    // Entries of `toccati` that earlier batches gave back, with the room of their key and images,
    // for the records of the next ones: an import writes the same few records of an archive for
    // every declaration, and each would otherwise take and give back that room (at most
    // kRiservaToccati).
    std::vector<std::unordered_map<std::string, Toccato, HashChiave>::node_type> riserva;
    // The write transaction the connection holds (IniziaScrittura): its number, never given to
    // another, 0 once it ends (the commit and rollback hooks set it so, whichever statement ends
    // it); `ganci` once those hooks are set. The notes laid in it (isam::Annota), at most kMaxNote,
    // `prossimaNota` the one given up next.
    uint64_t scrittura = 0;
    bool ganci = false;
    std::vector<Nota> note;
    size_t prossimaNota = 0;
    // The connection's last save (Scrittura::Salva) added its record: in the common batch the next
    // save of a record the batch has not written tries the add first.
    bool salvaAggiunse = false;
    // Room for the keys of one call, kept so that a call allocates nothing once warm (every call
    // holds the table's lock).
    std::string chiavi[kMaxIndici];
    // At most one per connection: any other call that reaches the database stops it first, so
    // that no read of another handle runs in its snapshot and no write starts from it.
    Cursore cursore;
    // Lock bytes that handles of this process hold, with how many handles hold each.
    std::map<off_t, int> blocchiProcesso;
    // The count of record locks of every process, shared through the ".lck" file (see Locks).
    int fdPresenza = -1;
    uint64_t* presenza = nullptr;
    bool presenzaMancata = false;
    bool presenzaPiena = false;  // it could not be made for a full disk
    bool presenzaSolaLettura = false;  // mapped for reading only (a root that cannot be written)
    bool paginaEstranea = false;  // the file's page is not ours and could not be laid again yet
    // A batch in doubt whose marks are gone names the archive, and could not be settled yet (the
    // batches found so by the look at the root's journals, Stato::dubbi).
    bool inDubbio = false;
    bool inRete = false;  // the file lies on a network share (rete.h)
    // The batch in doubt last found settled while its mark could not be taken away (a page for
    // reading only): its mark is passed over.
    uint64_t segnoSaldato = 0, segnoSaldatoGenerazione = 0;
    // The row (rowid) of the archive's own mark of the journal file `rigaSegnoDi` (its generation)
    // as the connection last wrote it, 0 unknown: the next mark of that file is written at that row
    // while the row still holds that file's key (ScriviSegnoArchivio).
    int64_t rigaSegno = 0;
    uint64_t rigaSegnoDi = 0;
    uint64_t numero = 0;  // which connection of the process it is (for Impronta)
    // The file's data version as the group's read transaction `versioneDi` sees it.
    uint64_t versioneDi = 0;
    int64_t versione = 0;
    std::vector<Sommario> sommari;
    // Whether the archive was walked more than once in one group of reads of a batch (the opening
    // of a declarant, then his computation): only then are its walks kept (Corsa), which an
    // archive walked once per declarant would pay for and never ask. `camminoDi`: the group in
    // which a walk of it last began.
    uint64_t camminoDi = 0;
    bool riCammina = false;
    Corsa corse[kMaxCorse];
    size_t prossimaCorsa = 0;  // the one given up next
    // isam::IndiciGuidati's last answer, for the length `guidatiPer` (0: none yet).
    int guidatiPer = 0;
    bool guidati = false;
    Risposte risposte;
    sqlite3_stmt* salti[kMaxIndici] = {};  // the first key at or after ?1, on each index
};

enum class Posizione { Nessuna, Su, PrimaDi, Inizio, Fine };

struct Maniglia {
    Connessione* c = nullptr;
    bool scrittura = false;
    int indice = 0;
    Posizione pos = Posizione::Nessuna;
    // Su: the current record's key on the index (and its primary key in k0, kept only for an
    // index with duplicates, where the position needs both); PrimaDi: the key in kn.
    std::string kn, k0;
    uint64_t spostamenti = 1;  // changes with every change of position
    // The keys of the current record are still only in the handle's scan statement, which
    // stands on that record: they are copied into kn and k0 when the statement stops, so that
    // a scan does not copy them at every step.
    bool chiaveNelCursore = false;
    int fdBlocchi = -1;
    std::set<off_t> blocchi;
    int contati = 0;  // locks of the handle in the shared count
    bool tenuta = false;  // kept for the batch of groups of reads (Stato::tenute)

    // Back to the state of a new entry, keeping the room of its keys (see Stato::libere).
    void Azzera() {
        c = nullptr;
        scrittura = false;
        indice = 0;
        pos = Posizione::Nessuna;
        kn.clear();
        k0.clear();
        spostamenti = 1;
        chiaveNelCursore = false;
        fdBlocchi = -1;
        if (!blocchi.empty()) blocchi.clear();  // a clear of an empty set still walks its tree
        contati = 0;
        tenuta = false;
    }
};

// The open handles by number, for every call: an open and a close allocate nothing. It holds
// the entries, it does not own them (see Stato::libere).
using TabellaManiglie = suite::TabellaPerIntero<Maniglia*>;

// A database file's path with its hash: the names the archives are opened by keep the hash of
// their file (NomeRisolto), so that an open looks up its connection without hashing the long
// path again.
struct ChiaveFile {
    std::string_view file;
    size_t hash;
    bool operator==(const ChiaveFile& o) const { return file == o.file; }
};
struct HashFile {
    size_t operator()(const ChiaveFile& k) const { return k.hash; }
};
inline size_t HashDi(std::string_view file) { return std::hash<std::string_view>{}(file); }
inline ChiaveFile ChiaveDi(std::string_view file) { return {file, HashDi(file)}; }
// A database file's path kept with its hash (HashDi), looked up by a ChiaveFile: the open has
// the hash at hand, and neither the lookup nor the keeping hashes the path again.
struct FileNoto {
    std::string file;
    size_t hash;
};
struct HashFileNoto {
    using is_transparent = void;
    size_t operator()(const FileNoto& f) const { return f.hash; }
    size_t operator()(const ChiaveFile& k) const { return k.hash; }
};
struct UgualeFileNoto {
    using is_transparent = void;
    static std::string_view Vista(const FileNoto& f) { return f.file; }
    static std::string_view Vista(const ChiaveFile& k) { return k.file; }
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
        return Vista(a) == Vista(b);
    }
};

// The lock of the table of handles and connections, which every call of the archives takes once:
// a word of three states (free, held, held with others waiting) that the holder takes and gives
// back with one atomic step, and that sleeps on the kernel only when another thread holds it.
// The engines make hundreds of calls for every declaration, where a library mutex costs several
// times the call's own work around it.
class Serratura {
public:
    [[gnu::always_inline]] void lock() {
        int atteso = kLibera;
        if (!stato_.compare_exchange_strong(atteso, kPresa, std::memory_order_acquire, std::memory_order_relaxed))
            Attendi(atteso);
    }
    bool try_lock() {
        int atteso = kLibera;
        return stato_.compare_exchange_strong(atteso, kPresa, std::memory_order_acquire, std::memory_order_relaxed);
    }
    [[gnu::always_inline]] void unlock() {
        if (stato_.exchange(kLibera, std::memory_order_release) == kAttesa) Sveglia();
    }

private:
    static constexpr int kLibera = 0, kPresa = 1, kAttesa = 2;
    void Attendi(int visto) {
        if (visto != kAttesa) visto = stato_.exchange(kAttesa, std::memory_order_acquire);
        while (visto != kLibera) {
            syscall(SYS_futex, reinterpret_cast<int*>(&stato_), FUTEX_WAIT_PRIVATE, kAttesa, nullptr, nullptr, 0);
            visto = stato_.exchange(kAttesa, std::memory_order_acquire);
        }
    }
    void Sveglia() { syscall(SYS_futex, reinterpret_cast<int*>(&stato_), FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0); }
    std::atomic<int> stato_{kLibera};
    static_assert(sizeof(std::atomic<int>) == sizeof(int) && std::atomic<int>::is_always_lock_free);
};

struct Stato {
    Serratura m;
    TabellaManiglie maniglie;  // its entries are owned by the table of handles while open
    // The entries of closed handles, for the next opens: the engines open and close the same
    // archives many times for every declarant, and each open would otherwise allocate one.
    std::vector<std::unique_ptr<Maniglia>> libere;
    int ultima = 0;                       // the handle Trova found last
    Maniglia* ultimaManiglia = nullptr;   // and its entry
    std::map<std::string, std::unique_ptr<Connessione>> connessioni;
    // The same connections by file, for the lookups of every open and close (the paths share
    // their long beginnings, which the ordered table compares again at every step).
    std::unordered_map<ChiaveFile, Connessione*, HashFile> perFile;
    // Counts the connections closed (and the tables dropped in a child): a connection found for a
    // name is still the file's while this has not moved (NomeRisolto::connessione).
    uint64_t congedi = 0;
    int prossima = 1;
    pid_t pid = 0;
    // The thread that ends the scans' snapshots once they are too old.
    std::condition_variable_any* sveglia = new std::condition_variable_any;
    bool custode = false;        // started in this process
    bool custodeMancato = false; // could not be started: scans do not keep their statement
    // When the watcher looks next (max: it waits for a wake-up; min: it is about to look). A
    // deadline entrusted to it no earlier than this needs no wake-up: it finds it when it looks.
    Orologio::time_point custodePrevisto = Orologio::time_point::max();
    uint64_t affidati = 0;  // deadlines entrusted so far: the watcher waits on while they come
    // The pool of connections whose last handle closed.
    int inattive = 0;
    uint64_t turno = 0;
    uint64_t aperte = 0;
    bool uscita = false;  // the process is ending: connections close with their last handle
    // The common batch: open, and the connections that joined it.
    bool lottoComune = false;
    uint64_t numeroLotto = 0;  // of the common batch open or last opened
    std::vector<Connessione*> comuni;
    int archiviScritti = 0;  // how many of them it wrote
    // The database files found missing while the common batch is open, with the number of the
    // batch that found them so: a batch (one declaration of an import) opens the archives of every
    // quadro many times, and most never exist. A name stays missing until this process makes or
    // releases a file of its own, or the batch ends: the next batch looks at the file again, and
    // finds the entry of a name that is still missing ready for its own number.
    std::unordered_map<FileNoto, uint64_t, HashFileNoto, UgualeFileNoto> mancantiNelLotto;
    // The group of reads: how many are open (nested), the number of the outermost, and the files
    // whose connections began a read transaction in it.
    int letture = 0;
    uint64_t numeroLetture = 0;
    uint64_t numeroTransazioni = 0;  // read transactions begun for groups, never reused
    uint64_t numeroScritture = 0;    // write transactions begun (Connessione::scrittura)
    // Held by pointer, so that the end of a group looks up no file: a connection closed while the
    // group is open leaves its entry empty (Congeda).
    std::vector<Connessione*> inLettura;
    // The batch of groups of reads: how many are open (nested), and the number of its view of
    // the files (a new one when this process makes or lets go of files).
    int lottoLetture = 0;
    uint64_t numeroLottoLetture = 0;
    // The handles left open for the batch's next groups (isam::TieniNelLottoLetture): closed at its
    // end, and before this process lets go of files.
    std::vector<int> tenute;
    // The journal files this process holds, by folder; the folders looked through for batches left
    // in doubt; set while a batch is being settled (its own reads and writes look for no other).
    std::map<std::string, std::unique_ptr<gl::File>> giornali;
    std::set<std::string> cartelleEsaminate;
    bool inRisoluzione = false;
    // The batches in doubt found without marks that could not be settled (a root that cannot be
    // written, a full disk): each database of one, with its journal file. Their reads and writes
    // settle them first, or fail.
    std::map<std::string, std::string> dubbi;
    // The journals this process found damaged or lost (their path, generation and number), and
    // the folders it told the office about: each is told once.
    std::set<std::string> giornaliDetti;
    std::set<std::string> cartelleDette;
};

extern std::atomic<bool> g_figlio;  // set in the child of a fork until its first call

Stato* NuovoStato();
// The table of the process, made at the first call.
inline Stato& S() {
    static Stato* s = NuovoStato();
    return *s;
}
// A child made by fork() lets go of its parent's table (custode.cpp).
void LasciaIlPadre(Stato& s);
// Every call asks, with the table's lock held.
inline void ControllaProcesso(Stato& s) {
    if (g_figlio.load(std::memory_order_relaxed)) [[unlikely]]
        LasciaIlPadre(s);
}

// The handle last looked up is kept: a scan asks for the same one at every step.
// A connection whose read transaction waits for the next group is taken up by the first call
// that reaches it (Riprendi).
void Riprendi(Stato& s, Connessione& c);
inline Maniglia* Trova(Stato& s, int h) {
    Maniglia* m = nullptr;
    if (h == s.ultima && s.ultimaManiglia) {
        m = s.ultimaManiglia;
    } else {
        Maniglia* const* trovata = s.maniglie.Trova(h);
        if (!trovata) return nullptr;
        m = *trovata;
        s.ultima = h;
        s.ultimaManiglia = m;
    }
    if (m->c->sospesa) [[unlikely]]
        Riprendi(s, *m->c);
    return m;
}


// `n` bytes from `p` into `dest`, as dest.assign(p, n) leaves it. The reads copy keys and records
// into strings that already have their length (the room kept from read to read, the keys of one
// index all of one length): only the bytes are copied then, without the general replace.
inline void Copia(std::string& dest, const char* p, size_t n) {
    if (dest.size() != n) dest.resize(n);
    if (n) std::memcpy(dest.data(), p, n);
}

// The column's value is taken once: each sqlite3_column_* call looks the column up again.
inline void AssegnaBlob(std::string& dest, sqlite3_stmt* st, int i) {
    sqlite3_value* v = sqlite3_column_value(st, i);
    const void* p = sqlite3_value_blob(v);
    int n = sqlite3_value_bytes(v);
    if (p)
        Copia(dest, static_cast<const char*>(p), static_cast<size_t>(n));
    else
        dest.clear();
}

// The handle of the scan takes the keys of the record its statement stands on.
inline void PrendiChiave(Connessione& c) {
    Cursore& k = c.cursore;
    Maniglia* m = k.mh;
    if (!k.st || !m || !m->chiaveNelCursore) return;
    m->chiaveNelCursore = false;
    AssegnaBlob(m->kn, k.st, 1);
    const int i = m->indice;
    if (i > 0 && c.def.indici[static_cast<size_t>(i)].duplicati) AssegnaBlob(m->k0, k.st, 2);
}

inline void FermaCursore(Connessione& c) {
    if (!c.cursore.st) return;
    PrendiChiave(c);
    sqlite3_reset(c.cursore.st);
    sqlite3_clear_bindings(c.cursore.st);
    c.cursore.st = nullptr;
    c.cursore.mh = nullptr;
    c.cursore.corsa = -1;
}

// A cached statement of the connection, prepared on first use; nullptr when it cannot be.
inline sqlite3_stmt* Prepara(Connessione& c, sqlite3_stmt*& posto, const char* sql) {
    if (!posto) {
        c.conIstruzioni = true;
        if (sqlite3_prepare_v3(c.conn, sql, -1, SQLITE_PREPARE_PERSISTENT, &posto, nullptr) != SQLITE_OK) {
            sqlite3_finalize(posto);
            posto = nullptr;
        }
    }
    return posto;
}

inline void Lega(sqlite3_stmt* st, int i, const std::string& v) {
    sqlite3_bind_blob(st, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
}
// For a statement that is reset before `v` changes.
inline void LegaFisso(sqlite3_stmt* st, int i, const std::string& v) {
    sqlite3_bind_blob(st, i, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
}
// Declared before a call's lock: once the call has let go of the table, the notices it raised
// (avvisi.h) go out, with the call's result kept for its caller.
struct ConsegnaAvvisi {
    ~ConsegnaAvvisi() {
        if (!isam::avvisi::InAttesa()) [[likely]]
            return;
        const int errore = t_errno;
        isam::avvisi::Consegna();
        t_errno = errore;
    }
};

// The statements of the writes, and the places they are kept in Connessione::scritture.
inline constexpr const char* kSqlAggiungi = "INSERT INTO rec(data, k0, k1, k2, k3, k4) VALUES(?1, ?2, ?3, ?4, ?5, ?6)";
inline constexpr const char* kSqlRiscrivi = "UPDATE rec SET data = ?1, k1 = ?3, k2 = ?4, k3 = ?5, k4 = ?6 WHERE k0 = ?2";
inline constexpr const char* kSqlCancella = "DELETE FROM rec WHERE k0 = ?1";
// Their places in Connessione::scritture.
inline constexpr int kScritturaAggiungi = 0, kScritturaRiscrivi = 1, kScritturaCancella = 2;

// The connection's other statements, by Altra.
inline constexpr const char* kSqlAltre[kAltre] = {
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
    "SELECT data FROM rec WHERE k0 = ?1",
    "SELECT valore FROM meta WHERE chiave = ?1",
    "UPDATE meta SET valore = ?2 WHERE chiave = ?1",
    "INSERT INTO meta(chiave, valore) VALUES(?1, ?2)",
    "UPDATE meta SET valore = ?2 WHERE rowid = ?3 AND chiave = ?1",
    "SELECT rowid FROM meta WHERE chiave = ?1",
    "BEGIN",
    "PRAGMA data_version",
    "SELECT coalesce(max(id), 0) FROM rec",
    "PRAGMA synchronous=NORMAL",
    "PRAGMA synchronous=FULL",
};

// Salva: a rewrite, or the add when there is no such record, answering as the two in turn.
enum class Scrittura { Aggiungi, Riscrivi, Cancella, Salva };

using Segno = isam::pagina::Segno;

// The roots of the process, as the marks and the journals name their files against them.
struct RadiciProcesso {
    fs::path dati, precedente;  // precedente: "" when it is the data root itself
};

// ---- what each file gives the others

// archivio.cpp
std::optional<DefinizioneArchivio> LeggiDefinizione(sqlite3* db);
bool Pragmi(sqlite3* db);
int CreaArchivio(const fs::path& base, const DefinizioneArchivio& def);

// connessioni.cpp
bool Pieno(sqlite3* db);
int CodiceSqlite(int rc, sqlite3* db = nullptr);
bool Esegui(sqlite3* db, const char* sql);
int EseguiAltra(Connessione& c, Altra a);
void AnnullaSeAperta(Connessione& c);
Connessione* Connetti(Stato& s, const fs::path& base, const std::string& db, size_t hash,
                      Connessione* nota = nullptr, bool perLeggere = false);
void Rilascia(Stato& s, Connessione* c);
bool RilasciaSotto(Stato& s, std::string p);

// custode.cpp
bool AffidaAlCustode(Stato& s, Orologio::time_point scadenza);

// nomi.cpp
std::optional<fs::path> Risolvi(const char* nome, suite::ModoNome modo);
int ChiudiSu(Stato& s, int h);  // isamcl with the table locked
bool LegamiFuori(const fs::path& base, const std::string& db, bool* mancante = nullptr);

// blocchi.cpp
void AzzeraSeNessuno(Connessione& c);
uint64_t* Presenza(Connessione& c);
bool ForseBloccato(Connessione& c);
void Scontati(Maniglia& mh);
int Blocca(Maniglia& mh, const std::string& k0);
bool BloccatoDaAltri(Maniglia& mh, const std::string& k0);

// sommari.cpp
// Whether the index's leading segments are text and cover the record's first `n` bytes, in order
// from byte 0: a keyed read on it then finds only records with the key's first `n` bytes.
bool GuidatoDa(const IndiceIsam& ix, size_t n);

// gruppi.cpp
void FineLettura(Connessione& c);
Intestazione LeggiIntestazione(Connessione& c);
// Whether the file's header is now `x` (known), compared where it lies, without a copy.
bool IntestazioneOra(Connessione& c, const Intestazione& x);
bool LeggiVersione(Connessione& c, const Intestazione& prima);
void IniziaLettura(Stato& s, Connessione& c);
void ChiudiTenute(Stato& s);

// scritture.cpp
void CalcolaChiavi(Connessione& c, const char* rec);
void LegaRecord(Connessione& c, sqlite3_stmt* st, const char* rec, Legami& l);
int LeggiDati(Connessione& c, const std::string& k0, gl::Immagine& im);
void RendiToccati(Connessione& c);
// After a write that changed the connection's count of changes from `prima`: the notes follow
// it (an add or save under a note's beginning raises it or drops it, a delete drops it).
void SeguiNote(Connessione& c, const std::string& k0, Scrittura tipo, int64_t prima);

// lotti.cpp
int IniziaScrittura(Stato& s, Connessione& c, bool delLottoComune = false);
// The connection's commits synced again (synchronous=FULL) when a common batch left them unsynced:
// before any write transaction that is not the common batch's.
void Sincronizzate(Connessione& c);

// conferma.cpp
int ConfermaInsieme(Stato& s, const std::vector<Connessione*>& comuni, const std::vector<Connessione*>& membri);
int SincronizzaLog(const std::string& db);
int SincronizzaLog(Connessione& c);
int RendiDurevoli(gl::File& g);
void RendiDurevoliTutti(Stato& s, const std::string& db = {});

// sospesi.cpp
int ScriviSegnoArchivio(Connessione& c, uint64_t generazione, uint64_t numero);
char* Pagina(Connessione& c);
inline bool Segnato(Connessione& c) {
    return c.presenza && isam::pagina::Segnato(reinterpret_cast<const char*>(c.presenza));
}
bool LeggiSegno(Connessione& c, Segno& sg);
void Segna(Connessione& c, uint64_t generazione, uint64_t numero, const std::string& testo);
void TogliSegno(Connessione& c, uint64_t generazione, uint64_t numero);
RadiciProcesso Radici();
int RisolviLotto(Stato& s, const gl::Lotto& l, const gl::Radici& radici);
int RisolviGiornale(Stato& s, gl::File& f, std::vector<std::string>* membri = nullptr);
int LottoInSospeso(Stato& s, Connessione& c, bool scrittura, isam::Attesa* attesa = nullptr);
void DiCartellaGiornali(Stato& s, const fs::path& cartella, int errore);
int RifiutoInRete(Stato& s, const std::string& file);
void EsaminaCartelle(Stato& s);

}  // namespace isam::interno

#pragma GCC visibility pop
