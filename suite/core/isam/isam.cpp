#include "isam/isam.h"

#include <fcntl.h>
#include <linux/futex.h>
#include <linux/openat2.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <pthread.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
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
#include <unordered_map>
#include <unordered_set>

#include "base/resolver.h"
#include "base/tabella_interi.h"
#include "isam/apertura.h"
#include "isam/attesa.h"
#include "isam/avvisi.h"
#include "isam/giornale.h"
#include "isam/pagina.h"
#include "isam/rete.h"

namespace fs = std::filesystem;
namespace gl = isam::giornale;

namespace {

constexpr const char* kFormato = "redditi-isam";
constexpr const char* kVersione = "1";
constexpr int kMaxIndici = 5;
constexpr int kMaxLunghezzaRecord = 1 << 20;
constexpr int kAttesaMs = 5000;

thread_local int t_errno = 0;

// SQLite counts the memory it takes, for its statistics and its soft heap limit, under one mutex of
// the process: every allocation of every read and write locks and unlocks it. Nothing of the suite
// reads those counts or sets a limit, so they are turned off while the library loads, before any
// thread or connection; a library that some other code started first keeps counting (SQLite then
// refuses the setting, and nothing else changes).
[[maybe_unused]] const bool g_senzaConteggiMemoria = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;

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

void Chiave(const PianoChiave& p, const char* rec, std::string& k) {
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
enum Altra : int { AInizio, AConferma, AAnnulla, ALeggiDati, ALeggiSegno, ASegna, AAggiungiSegno, AInizioLettura, AVersione, AUltimo, kAltre };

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

// The header of an archive's log index, as every connection of the file shares it (the first 48
// bytes of its shared-memory file). SQLite rewrites it at every commit of any connection, with a
// counter that only grows, and at every restart of the log: two equal headers read at two moments
// mean that nothing was committed to the file in between. Its layout is part of the file format
// that processes running different versions of SQLite share, so it does not change under us.
struct Intestazione {
    std::array<unsigned char, 48> byte{};
    bool nota = false;
    bool operator==(const Intestazione& o) const { return nota && o.nota && byte == o.byte; }
};

// The distinct beginnings of one index's keys (their first `lunghezza` bytes) that an archive
// holds, while they are few, as one read transaction saw them: the version of the file that
// other connections leave (SQLite's data version) and the count of this connection's own changes
// at that moment. Either changing makes it stale. It is made only after the archive has been
// asked a few times under one such state, so that an archive that changes all the time never
// pays for it; one that holds too many beginnings is answered "may hold" without looking at its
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
    std::vector<std::string> inizi;  // sorted as the keys are (bytes, unsigned)
    // The log index's header of the state the summary describes, when it is known: while the
    // file's header is still this one (and this connection changed nothing), the summary holds
    // without a read transaction.
    Intestazione intestazione;
};

// A statement that is stepping through the archive for one handle, holding its read snapshot.
struct Cursore {
    sqlite3_stmt* st = nullptr;
    int maniglia = 0;
    Maniglia* mh = nullptr;
    bool avanti = true;
    Orologio::time_point inizio{};
};

struct Connessione {
    std::string db;    // "<path>.db"
    std::string base;  // "<path>"
    sqlite3* conn = nullptr;
    DefinizioneArchivio def{};
    PianoChiave piani[kMaxIndici];  // of def's indexes
    int usi = 0;
    // The file the connection has open: the path names it while it has this device and inode.
    // The connection keeps the file open, so no other file can take its inode meanwhile.
    dev_t dispositivo = 0;
    ino_t inode = 0;
    // While no handle uses it: its turn in the pool (the oldest goes first); 0 while in use.
    uint64_t inattivaDa = 0;
    bool lotto = false;
    bool comune = false;  // the batch is the common one's, which holds one use of the connection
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
    sqlite3_stmt* altre[kAltre] = {};
    // Some statement was prepared and kept (Prepara): the connection's other statements are
    // finalized where they are made, so without one the connection has none that could be busy.
    bool conIstruzioni = false;
    // In the common batch: the image before the batch of every record it wrote, by primary key,
    // and the one its last write left (what the batch's transaction holds for it now).
    std::unordered_map<std::string, Toccato, HashChiave> toccati;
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
    uint64_t numero = 0;  // which connection of the process it is (for Impronta)
    // The file's data version as the group's read transaction `versioneDi` sees it.
    uint64_t versioneDi = 0;
    int64_t versione = 0;
    std::vector<Sommario> sommari;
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
size_t HashDi(std::string_view file) { return std::hash<std::string_view>{}(file); }
ChiaveFile ChiaveDi(std::string_view file) { return {file, HashDi(file)}; }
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
    bool custodeFermo = false;   // waiting with no deadline: wake it for a new scan
    bool custodeMancato = false; // could not be started: scans do not keep their statement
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
    // Held by pointer, so that the end of a group looks up no file: a connection closed while the
    // group is open leaves its entry empty (Congeda).
    std::vector<Connessione*> inLettura;
    // The batch of groups of reads: how many are open (nested), and the number of its view of
    // the files (a new one when this process makes or lets go of files).
    int lottoLetture = 0;
    uint64_t numeroLottoLetture = 0;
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

std::atomic<bool> g_figlio{false};  // set in the child of a fork until its first call

void AzzeraSeNessuno(Connessione& c);
void FineLettura(Connessione& c);
void Scontati(Maniglia& mh);
uint64_t* Presenza(Connessione& c);
void EsaminaCartelle(Stato& s);
int RifiutoInRete(Stato& s, const std::string& file);

Stato* NuovoStato();
// The table of the process, made at the first call.
inline Stato& S() {
    static Stato* s = NuovoStato();
    return *s;
}
void AllaFine();
// A fork waits for the calls of the other threads, so that the child finds the table whole.
void PrimaDelFork() { S().m.lock(); }
void DopoNelPadre() { S().m.unlock(); }
void DopoNelFiglio() {
    g_figlio.store(true);
    S().m.unlock();
}

// Never destroyed: handles may still be closed by objects that outlive static destruction.
[[gnu::noinline]] Stato* NuovoStato() {
    auto* n = new Stato;
    n->pid = getpid();
    pthread_atfork(PrimaDelFork, DopoNelPadre, DopoNelFiglio);
    std::atexit(AllaFine);
    return n;
}

// A child made by fork() must not touch its parent's connections, and must not keep the
// parent's lock descriptors (an inherited descriptor would hold the parent's record locks).
[[gnu::noinline]] void LasciaIlPadre(Stato& s) {
    g_figlio.store(false);
    s.maniglie.PerOgni([](Maniglia* m) {
        if (m->fdBlocchi >= 0) ::close(m->fdBlocchi);
    });
    // The open handles' entries are left to the parent, as its connections are.
    for (auto& [p, c] : s.connessioni) c.release();   // NOLINT: left to the parent
    s.maniglie.Svuota();
    s.libere.clear();
    s.ultimaManiglia = nullptr;
    s.connessioni.clear();
    s.perFile.clear();
    ++s.congedi;
    s.inattive = 0;
    s.comuni.clear();
    s.archiviScritti = 0;
    s.lottoComune = false;
    s.mancantiNelLotto.clear();
    s.letture = 0;
    s.inLettura.clear();
    s.lottoLetture = 0;
    // The parent's journal files and their locks are the parent's: the child takes its own.
    for (auto& [c, g] : s.giornali) gl::Abbandona(*g);
    s.giornali.clear();
    s.cartelleEsaminate.clear();
    s.inRisoluzione = false;
    s.dubbi.clear();
    s.pid = getpid();
    // The parent's thread did not come along, and its wait state must not be inherited.
    s.sveglia = new std::condition_variable_any;  // NOLINT: the parent's is left as it is
    s.custode = s.custodeFermo = s.custodeMancato = false;
}
// Every call asks, with the table's lock held.
inline void ControllaProcesso(Stato& s) {
    if (g_figlio.load(std::memory_order_relaxed)) [[unlikely]]
        LasciaIlPadre(s);
}

// The handle last looked up is kept: a scan asks for the same one at every step.
// A connection whose read transaction waits for the next group is taken up by the first call
// that reaches it (Riprendi).
void Riprendi(Stato& s, Connessione& c);
Maniglia* Trova(Stato& s, int h) {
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

void AssegnaBlob(std::string& dest, sqlite3_stmt* st, int i);

// The handle of the scan takes the keys of the record its statement stands on.
void PrendiChiave(Connessione& c) {
    Cursore& k = c.cursore;
    Maniglia* m = k.mh;
    if (!k.st || !m || !m->chiaveNelCursore) return;
    m->chiaveNelCursore = false;
    AssegnaBlob(m->kn, k.st, 1);
    const int i = m->indice;
    if (i > 0 && c.def.indici[static_cast<size_t>(i)].duplicati) AssegnaBlob(m->k0, k.st, 2);
}

void FermaCursore(Connessione& c) {
    if (!c.cursore.st) return;
    PrendiChiave(c);
    sqlite3_reset(c.cursore.st);
    sqlite3_clear_bindings(c.cursore.st);
    c.cursore.st = nullptr;
    c.cursore.mh = nullptr;
}

void Custode() {
    Stato& s = S();
    std::unique_lock<Serratura> l(s.m);
    for (;;) {
        const auto ora = Orologio::now();
        std::optional<Orologio::time_point> prossima;
        for (auto& [p, c] : s.connessioni) {
            if (c->sospesa) {
                // A transaction that waits for the next group gives its snapshot back as a scan does.
                auto scadenza = c->inizioTransazione + kAbbandonoCursore;
                if (scadenza <= ora)
                    FineLettura(*c);
                else if (!prossima || scadenza < *prossima)
                    prossima = scadenza;
            }
            if (!c->cursore.st) continue;
            auto scadenza = c->cursore.inizio + kAbbandonoCursore;
            if (scadenza <= ora)
                FermaCursore(*c);
            else if (!prossima || scadenza < *prossima)
                prossima = scadenza;
        }
        std::condition_variable_any* cv = s.sveglia;
        s.custodeFermo = !prossima;
        if (prossima)
            cv->wait_until(l, *prossima);
        else
            cv->wait(l);
    }
}

// Makes sure a new scan's snapshot (or a transaction left waiting for the next group) will be
// ended in time; false when that cannot be promised.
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
sqlite3_stmt* Prepara(Connessione& c, sqlite3_stmt*& posto, const char* sql) {
    if (!posto) {
        c.conIstruzioni = true;
        if (sqlite3_prepare_v3(c.conn, sql, -1, SQLITE_PREPARE_PERSISTENT, &posto, nullptr) != SQLITE_OK) {
            sqlite3_finalize(posto);
            posto = nullptr;
        }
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
// For a statement that is reset before `v` changes.
void LegaFisso(sqlite3_stmt* st, int i, const std::string& v) {
    sqlite3_bind_blob(st, i, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
}

void AssegnaBlob(std::string& dest, sqlite3_stmt* st, int i) {
    const void* p = sqlite3_column_blob(st, i);
    int n = sqlite3_column_bytes(st, i);
    if (p)
        dest.assign(static_cast<const char*>(p), static_cast<size_t>(n));
    else
        dest.clear();
}

// Whether the last failure of the connection's file system was a full disk or quota.
bool Pieno(sqlite3* db) {
    if (!db) return false;
    const int e = sqlite3_system_errno(db);
    return e == ENOSPC || e == EDQUOT;
}

// The error code of a failed SQLite call; `db`, when given, tells a full disk from other I/O
// errors (a log or shared-memory file that cannot grow fails as I/O, not as SQLITE_FULL).
int CodiceSqlite(int rc, sqlite3* db = nullptr) {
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

// `altroFile`: the path no longer names the connection's file (replaced or deleted). The log and
// shared-memory files go by the path, so they may now belong to the file that took its place:
// the connection then closes without its checkpoint and without removing them.
void ChiudiConnessione(Connessione& c, bool altroFile = false) {
    FermaCursore(c);
    if (!sqlite3_get_autocommit(c.conn)) Esegui(c.conn, "ROLLBACK");  // a batch, or a group's read
    c.lotto = false;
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

// `mancante`, when given, is set when the look found that `db` named nothing (SenzaLegami).
bool LegamiFuori(const fs::path& base, const std::string& db, bool* mancante = nullptr) {
    if (!SenzaLegami(db, mancante) && !suite::LegamiDentroLeRadici(db)) return true;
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
        // The shared page, for the marks of batches in doubt that every read looks at.
        Presenza(*c);
        c->inRete = !isam::rete::FileSystemDiRete(db).empty();
        return c;
    }
}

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
                      Connessione* nota = nullptr, bool perLeggere = false) {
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
    // Most archives opened and closed again were only asked for their definition.
    if (c->conIstruzioni)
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
    // Whoever lets go of files is about to change them.
    s.mancantiNelLotto.clear();
    ++s.numeroLottoLetture;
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

// At the end of the process the pool closes its connections, so that their logs are checkpointed
// and removed as after any last close.
void AllaFine() {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    s.uscita = true;
    RilasciaSotto(s, "");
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

// ---------------------------------------------------------------------------------------------
// Names

// Every name, a path under one of the roots included, is read by the resolver: one reading of
// names, with its refusals (control characters, "..", over-long names) for every call.
std::optional<fs::path> Risolvi(const char* nome, suite::ModoNome modo) {
    if (!nome) return std::nullopt;
    return suite::RisolviArchivio(nome, modo);
}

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
    Maniglia* const* voce = s.maniglie.Trova(h);
    if (!voce) return Fallito(isam::NonAperto);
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

// ---------------------------------------------------------------------------------------------
// Locks

// An open-file-description lock request on the bytes [inizio, inizio + lunghezza) of the lock
// file (lunghezza 0: to the end and beyond).
struct flock Intervallo(short tipo, off_t inizio, off_t lunghezza) {
    struct flock fl {};
    fl.l_type = tipo;
    fl.l_whence = SEEK_SET;
    fl.l_start = inizio;
    fl.l_len = lunghezza;
    fl.l_pid = 0;
    return fl;
}

// A write must not replace a record that another process holds locked, and asking the kernel
// about the record's lock byte at every write costs as much as the write's own work. So the
// ".lck" file also holds, in its first 8 bytes (shared memory), how many record locks the handles
// of every process hold on the archive: a handle counts a lock after taking it and uncounts it
// after dropping it, and a write asks about its record only while the count is not zero. A
// process that ended without uncounting leaves the count too high: writes then ask as always,
// until a connection finds no lock at all in the file and sets the count back to zero. Without
// the shared page (a file that cannot be mapped) every write asks.
void AzzeraSeNessuno(Connessione& c) {
    if (!c.presenza || c.presenzaSolaLettura) return;
    std::atomic_ref<uint64_t> n(*c.presenza);
    uint64_t visto = n.load();
    if (visto == 0) return;
    // The record locks lie below the byte every connection holds while it has the page.
    struct flock fl = Intervallo(F_WRLCK, 0, isam::pagina::kBytePresenza);
    if (::fcntl(c.fdPresenza, F_OFD_GETLK, &fl) == 0 && fl.l_type == F_UNLCK)
        n.compare_exchange_strong(visto, 0);
}

// The connection's share of the byte that says the page is in use (pagina.h): taken before the
// page is looked at, so that no process lays it again meanwhile; waited for while another lays it.
bool PrendiPresenza(int fd) {
    isam::Attesa attesa{std::chrono::milliseconds(1000)};
    for (;;) {
        struct flock fl = Intervallo(F_RDLCK, isam::pagina::kBytePresenza, 1);
        if (::fcntl(fd, F_OFD_SETLK, &fl) == 0) return true;
        if ((errno != EAGAIN && errno != EACCES) || !attesa.Ancora()) return false;
    }
}

// A page that is not ours (random bytes, another program's file) is laid again when no other
// process has the archive: the byte is then ours alone for the moment it takes.
bool PosaSeSola(int fd, char* p) {
    struct flock fl = Intervallo(F_WRLCK, isam::pagina::kBytePresenza, 1);
    if (::fcntl(fd, F_OFD_SETLK, &fl) != 0) return false;
    isam::pagina::Posa(p);
    fl = Intervallo(F_RDLCK, isam::pagina::kBytePresenza, 1);
    ::fcntl(fd, F_OFD_SETLK, &fl);
    return true;
}

uint64_t* Presenza(Connessione& c) {
    if (c.presenza || c.presenzaMancata) return c.presenza;
    c.presenzaMancata = true;
    std::string p = c.base + ".lck";
    int fd = ::open(p.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    c.presenzaPiena = fd < 0 && (errno == ENOSPC || errno == EDQUOT);
    // A root that cannot be written: the page is read as it stands, for the marks it holds.
    const bool solaLettura = fd < 0 && (errno == EROFS || errno == EACCES || errno == EPERM);
    if (solaLettura) fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return nullptr;
    struct stat st {};
    void* m = MAP_FAILED;
    // The page's blocks are allocated before it is mapped: a store into a mapped page that the
    // file system cannot back (a full disk) would end the process.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        if (solaLettura) {
            if (st.st_size >= static_cast<off_t>(kPaginaPresenza))
                m = ::mmap(nullptr, kPaginaPresenza, PROT_READ, MAP_SHARED, fd, 0);
        } else {
            const int e = ::posix_fallocate(fd, 0, static_cast<off_t>(kPaginaPresenza));
            c.presenzaPiena = e == ENOSPC || e == EDQUOT;
            if (e == 0) m = ::mmap(nullptr, kPaginaPresenza, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        }
    }
    if (m != MAP_FAILED && !PrendiPresenza(fd)) {
        ::munmap(m, kPaginaPresenza);
        m = MAP_FAILED;
    }
    if (m != MAP_FAILED) {
        char* pagina = static_cast<char*>(m);
        c.paginaEstranea = !isam::pagina::Nostra(pagina) && (solaLettura || !PosaSeSola(fd, pagina));
        if (c.paginaEstranea) {
            ::munmap(m, kPaginaPresenza);
            m = MAP_FAILED;
        } else if (!solaLettura) {
            isam::pagina::Firma(pagina);
        }
    }
    if (m == MAP_FAILED) {
        ::close(fd);
        return nullptr;
    }
    c.fdPresenza = fd;
    c.presenza = static_cast<uint64_t*>(m);
    c.presenzaSolaLettura = solaLettura;
    c.presenzaMancata = false;
    AzzeraSeNessuno(c);
    return c.presenza;
}

// Whether some process may hold a record lock on the archive.
bool ForseBloccato(Connessione& c) {
    uint64_t* p = Presenza(c);
    return !p || std::atomic_ref<uint64_t>(*p).load() != 0;
}

// The handle's locks were dropped: they leave the shared count.
void Scontati(Maniglia& mh) {
    if (mh.contati > 0 && mh.c->presenza && !mh.c->presenzaSolaLettura) {
        std::atomic_ref<uint64_t> n(*mh.c->presenza);
        uint64_t v = n.load();
        const auto k = static_cast<uint64_t>(mh.contati);
        while (!n.compare_exchange_weak(v, v > k ? v - k : 0)) {
        }
    }
    mh.contati = 0;
}

bool ApriFileBlocchi(Maniglia& mh) {
    if (mh.fdBlocchi >= 0) return true;
    std::string p = mh.c->base + ".lck";
    mh.fdBlocchi = ::open(p.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    return mh.fdBlocchi >= 0;
}

// Takes the record lock through the handle; 0, or the error code.
int Blocca(Maniglia& mh, const std::string& k0) {
    if (!ApriFileBlocchi(mh)) return isam::ErroreIO;
    off_t o = OffsetBlocco(k0);
    if (mh.blocchi.count(o)) return 0;
    struct flock fl = Intervallo(F_WRLCK, o, 1);
    if (::fcntl(mh.fdBlocchi, F_OFD_SETLK, &fl) != 0)
        return (errno == EAGAIN || errno == EACCES) ? isam::RecordBloccato : isam::ErroreIO;
    mh.blocchi.insert(o);
    ++mh.c->blocchiProcesso[o];
    if (uint64_t* p = Presenza(*mh.c); p && !mh.c->presenzaSolaLettura) {
        std::atomic_ref<uint64_t>(*p).fetch_add(1);
        ++mh.contati;
    }
    return 0;
}

// Whether another process holds the record's lock.
bool BloccatoDaAltri(Maniglia& mh, const std::string& k0) {
    if (!ApriFileBlocchi(mh)) return false;  // no lock file can be made: no one can lock
    off_t o = OffsetBlocco(k0);
    if (mh.c->blocchiProcesso.count(o)) return false;
    struct flock fl = Intervallo(F_WRLCK, o, 1);
    if (::fcntl(mh.fdBlocchi, F_OFD_GETLK, &fl) != 0) return false;
    return fl.l_type != F_UNLCK;
}

// ---------------------------------------------------------------------------------------------
// The common batch's commit (see isam.h): the statements it needs beside the reads and writes,
// the marks of a batch in doubt in the archives' shared pages and in the archives themselves,
// and the settling of such a batch.

constexpr const char* kSqlAggiungi = "INSERT INTO rec(data, k0, k1, k2, k3, k4) VALUES(?1, ?2, ?3, ?4, ?5, ?6)";
constexpr const char* kSqlRiscrivi = "UPDATE rec SET data = ?1, k1 = ?3, k2 = ?4, k3 = ?5, k4 = ?6 WHERE k0 = ?2";
constexpr const char* kSqlCancella = "DELETE FROM rec WHERE k0 = ?1";
// Their places in Connessione::scritture.
constexpr int kScritturaAggiungi = 0, kScritturaRiscrivi = 1, kScritturaCancella = 2;

constexpr const char* kSqlAltre[kAltre] = {
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
    "SELECT data FROM rec WHERE k0 = ?1",
    "SELECT valore FROM meta WHERE chiave = ?1",
    "UPDATE meta SET valore = ?2 WHERE chiave = ?1",
    "INSERT INTO meta(chiave, valore) VALUES(?1, ?2)",
    "BEGIN",
    "PRAGMA data_version",
    "SELECT coalesce(max(id), 0) FROM rec",
};

// Steps a statement of the connection that answers no row: SQLITE_OK or the failure.
int EseguiAltra(Connessione& c, Altra a) {
    sqlite3_stmt* st = Prepara(c, c.altre[a], kSqlAltre[a]);
    if (!st) return sqlite3_errcode(c.conn) != SQLITE_OK ? sqlite3_errcode(c.conn) : SQLITE_ERROR;
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void AnnullaSeAperta(Connessione& c) {
    if (!sqlite3_get_autocommit(c.conn)) EseguiAltra(c, AAnnulla);
}

// Ends the read transaction the connection holds for the group of reads, if any.
void FineLettura(Connessione& c) {
    if (!c.lettura) return;
    c.lettura = 0;
    c.sospesa = false;
    const bool leggera = c.leggera;
    c.leggera = false;
    FermaCursore(c);
    if (leggera || c.lotto || sqlite3_get_autocommit(c.conn)) return;
    if (EseguiAltra(c, AConferma) != SQLITE_OK) AnnullaSeAperta(c);
}

// The header of the file's log index as it stands now (see Intestazione); not known when the file
// is not in write-ahead-log mode, its shared memory cannot be reached, or a commit is rewriting
// the header at this moment. The header is kept twice: a commit writes the second copy first and
// the first one last, so two equal copies read first to second are one whole header.
Intestazione LeggiIntestazione(Connessione& c) {
    Intestazione r;
    if (!c.indice) {
        if (!c.wal || !c.file) return r;
        void volatile* p = nullptr;
        if (c.file->pMethods->xShmMap(c.file, 0, 32 * 1024, 0, &p) != SQLITE_OK || !p) return r;
        c.indice = static_cast<const volatile unsigned char*>(p);
    }
    // Copied as SQLite copies it: the fences keep the two copies apart and read afresh.
    const auto* b = const_cast<const unsigned char*>(c.indice);
    std::array<unsigned char, 48> seconda;
    std::atomic_thread_fence(std::memory_order_seq_cst);
    std::memcpy(r.byte.data(), b, r.byte.size());
    std::atomic_thread_fence(std::memory_order_seq_cst);
    std::memcpy(seconda.data(), b + 48, seconda.size());
    // Byte 12 is set once the index is built.
    r.nota = r.byte == seconda && r.byte[12] != 0;
    return r;
}

// Reads the file's data version in the read transaction just begun, which takes its snapshot:
// the header `prima`, read before, is the snapshot's when it is read again unchanged. False when
// the version cannot be read.
bool LeggiVersione(Connessione& c, const Intestazione& prima) {
    sqlite3_stmt* st = Prepara(c, c.altre[AVersione], kSqlAltre[AVersione]);
    if (!st) return false;
    const bool ok = sqlite3_step(st) == SQLITE_ROW;
    if (ok) c.versione = sqlite3_column_int64(st, 0);
    sqlite3_reset(st);
    if (!ok) return false;
    c.versioneDi = c.transazione;
    if (prima.nota && LeggiIntestazione(c) == prima) {
        c.intestazione = prima;
        c.intestazioneDi = c.transazione;
    }
    return true;
}

// Within a batch of groups: the connection's read transaction may wait for the next group, or be
// read on by it, at `ora`: its snapshot's header is known, and it is younger than a scan's
// snapshot may be, so that it does not hold back the other processes' checkpoints.
bool PuoAttendere(const Connessione& c, Orologio::time_point ora) {
    return !c.lotto && !sqlite3_get_autocommit(c.conn) && c.intestazioneDi == c.transazione &&
           ora - c.inizioTransazione < kAbbandonoCursore;
}

// The first read of an archive in the group of reads begins its read transaction. One whose view
// the group holds without a transaction (Connessione::leggera) begins it now: under the same
// number when the transaction reads the state of that view (the header unchanged around the read
// that takes its snapshot), under a new one otherwise.
void IniziaLettura(Stato& s, Connessione& c) {
    if (s.letture == 0 || (c.lettura == s.numeroLetture && !c.leggera) || c.lotto ||
        !sqlite3_get_autocommit(c.conn))
        return;
    if (c.lettura == s.numeroLetture) {
        c.leggera = false;
        FermaCursore(c);
        const Intestazione prima = LeggiIntestazione(c);
        if (EseguiAltra(c, AInizioLettura) != SQLITE_OK) {
            c.lettura = 0;
            return;
        }
        // Reading the version takes the transaction's snapshot.
        sqlite3_stmt* st = Prepara(c, c.altre[AVersione], kSqlAltre[AVersione]);
        const bool ok = st && sqlite3_step(st) == SQLITE_ROW;
        if (ok) c.versione = sqlite3_column_int64(st, 0);
        if (st) sqlite3_reset(st);
        c.inizioTransazione = Orologio::now();
        if (ok && prima == c.vista && LeggiIntestazione(c) == prima) {
            c.intestazioneDi = c.transazione;
            c.intestazione = prima;
        } else {
            c.transazione = ++s.numeroTransazioni;
        }
        if (ok) c.versioneDi = c.transazione;
        return;
    }
    // Within a batch of groups the snapshot is taken here, with the header read around it: the
    // transaction may then wait for the next group, which takes it up while the file still stands
    // so.
    const Intestazione prima = s.lottoLetture > 0 ? LeggiIntestazione(c) : Intestazione{};
    if (EseguiAltra(c, AInizioLettura) != SQLITE_OK) return;
    c.lettura = c.vistaNelleLetture = s.numeroLetture;
    c.transazione = ++s.numeroTransazioni;
    c.inizioTransazione = Orologio::now();
    s.inLettura.push_back(&c);
    if (prima.nota) LeggiVersione(c, prima);
}

void Riprendi(Stato& s, Connessione& c) {
    c.sospesa = false;
    // Nothing committed to the file since the snapshot (every commit of any connection rewrites
    // the header) and nothing changed by this connection: the snapshot is the file as it stands,
    // and the group reads on in it, under the same number.
    if (s.letture > 0 && PuoAttendere(c, Orologio::now()) && c.modificheSospesa == sqlite3_total_changes64(c.conn) &&
        LeggiIntestazione(c) == c.intestazione) {
        c.lettura = c.vistaNelleLetture = s.numeroLetture;
        s.inLettura.push_back(&c);
        return;
    }
    FineLettura(c);
}

// The sort keys of a record into the connection's room for them.
void CalcolaChiavi(Connessione& c, const char* rec) {
    for (size_t i = 0; i < c.def.indici.size(); ++i) Chiave(c.piani[i], rec, c.chiavi[i]);
}

// Binds a record and its keys (CalcolaChiavi first) to an insert or an update.
void LegaRecord(Connessione& c, sqlite3_stmt* st, const char* rec) {
    sqlite3_bind_blob(st, 1, rec, c.def.lunghezzaRecord, SQLITE_STATIC);
    LegaFisso(st, 2, c.chiavi[0]);
    const int nIdx = static_cast<int>(c.def.indici.size());
    for (int i = 1; i < kMaxIndici; ++i)
        if (i < nIdx) LegaFisso(st, i + 2, c.chiavi[i]);  // undefined indexes stay NULL
}

// The record of primary key `k0` as the connection sees it; on failure `errore` is set.
gl::Immagine LeggiDati(Connessione& c, const std::string& k0, int& errore) {
    gl::Immagine im;
    errore = 0;
    sqlite3_stmt* st = Prepara(c, c.altre[ALeggiDati], kSqlAltre[ALeggiDati]);
    if (!st) {
        errore = CodiceSqlite(sqlite3_errcode(c.conn), c.conn);
        return im;
    }
    LegaFisso(st, 1, k0);
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        im.presente = true;
        AssegnaBlob(im.dati, st, 0);
    } else if (rc != SQLITE_DONE) {
        errore = CodiceSqlite(rc, c.conn);
    }
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return im;
}

// ---- the archive's own mark: in its meta table, per journal file (by the file's generation),
// the number of the last batch of that file it holds. A batch's numbers grow within a file, and a
// file takes a batch only once the one before is settled, so an archive holds the batch a journal
// names exactly when its number there is at least the batch's. Written in the same transaction as
// the batch's records, so that the two are never apart.

std::string ChiaveSegno(uint64_t generazione) {
    char b[32];
    std::snprintf(b, sizeof b, "lotto:%016llx", static_cast<unsigned long long>(generazione));
    return b;
}

int LeggiSegnoArchivio(Connessione& c, uint64_t generazione, uint64_t& numero) {
    numero = 0;
    sqlite3_stmt* st = Prepara(c, c.altre[ALeggiSegno], kSqlAltre[ALeggiSegno]);
    if (!st) return CodiceSqlite(sqlite3_errcode(c.conn), c.conn);
    const std::string k = ChiaveSegno(generazione);
    sqlite3_bind_text(st, 1, k.c_str(), -1, SQLITE_STATIC);
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(st, 0);
        numero = t ? std::strtoull(reinterpret_cast<const char*>(t), nullptr, 10) : 0;
    }
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rc == SQLITE_ROW || rc == SQLITE_DONE ? 0 : CodiceSqlite(rc, c.conn);
}

// The mark of a journal file is rewritten in place once the archive holds one (after its first
// batch of that file): a rewrite of the value costs half what replacing the row would.
int ScriviSegnoArchivio(Connessione& c, uint64_t generazione, uint64_t numero) {
    const std::string k = ChiaveSegno(generazione);
    const std::string v = std::to_string(numero);
    for (Altra a : {ASegna, AAggiungiSegno}) {
        sqlite3_stmt* st = Prepara(c, c.altre[a], kSqlAltre[a]);
        if (!st) return CodiceSqlite(sqlite3_errcode(c.conn), c.conn);
        sqlite3_bind_text(st, 1, k.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 2, v.c_str(), -1, SQLITE_STATIC);
        const int rc = sqlite3_step(st);
        const int cambiati = sqlite3_changes(c.conn);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        if (rc != SQLITE_DONE) return CodiceSqlite(rc, c.conn);
        if (cambiati > 0) break;
    }
    return 0;
}

// ---- the mark in the shared page of the archive's ".lck" file: the batch in doubt on it and its
// journal file. Set, under the archive's write lock, by the process that commits the batch before
// it commits anything; taken away once the batch is settled. Every read looks at it (one load),
// and every write transaction once it holds the archive's write lock: no other process can set it
// then, and none can write the archive while it stands.

using Segno = isam::pagina::Segno;

char* Pagina(Connessione& c) { return reinterpret_cast<char*>(c.presenza); }

bool Segnato(Connessione& c) { return c.presenza && isam::pagina::Segnato(Pagina(c)); }

// The mark as it stands; false when there is none (or it cannot be read).
bool LeggiSegno(Connessione& c, Segno& sg) { return c.presenza && isam::pagina::LeggiSegno(Pagina(c), sg); }

void Segna(Connessione& c, uint64_t generazione, uint64_t numero, const std::string& testo) {
    isam::pagina::Segna(Pagina(c), generazione, numero, testo);
}

void TogliSegno(Connessione& c, uint64_t generazione, uint64_t numero) {
    if (c.presenza && !c.presenzaSolaLettura) isam::pagina::Togli(Pagina(c), generazione, numero);
}

// The roots of the process, as the marks and the journals name their files against them.
struct RadiciProcesso {
    fs::path dati, precedente;  // precedente: "" when it is the data root itself
};
RadiciProcesso Radici() {
    RadiciProcesso r{suite::RadiceDati(), suite::RadiceAnnoPrecedente()};
    if (r.precedente == r.dati) r.precedente.clear();
    return r;
}
// The previous year's root against which a journal of root `radice` names databases: the
// process's, for the journal of its data root only.
fs::path PrecedenteDi(const fs::path& radice) {
    const RadiciProcesso r = Radici();
    return !r.dati.empty() && radice == r.dati ? r.precedente : fs::path();
}

// ---- settling a batch in doubt

// While a batch is settled, its own reads and writes look for no other batch and no folder.
struct InRisoluzione {
    Stato& s;
    bool prima;
    explicit InRisoluzione(Stato& st) : s(st), prima(st.inRisoluzione) { s.inRisoluzione = true; }
    ~InRisoluzione() { s.inRisoluzione = prima; }
    InRisoluzione(const InRisoluzione&) = delete;
    InRisoluzione& operator=(const InRisoluzione&) = delete;
};

// Brings one archive of the batch to the batch's images of one side (`avanti`: after; otherwise
// before) with its mark, in one transaction, unless its mark says it is there already.
int Applica(Connessione& c, const gl::Membro& m, const gl::Lotto& l, bool avanti) {
    FineLettura(c);
    FermaCursore(c);
    if (c.lotto || !sqlite3_get_autocommit(c.conn)) return isam::RecordBloccato;  // a batch of ours is on it
    int rc = EseguiAltra(c, AInizio);
    if (rc != SQLITE_OK) return CodiceSqlite(rc, c.conn);
    auto fallisce = [&](int e) {
        AnnullaSeAperta(c);
        return e;
    };
    uint64_t preso = 0;
    if (int e = LeggiSegnoArchivio(c, l.generazione, preso)) return fallisce(e);
    if ((preso >= l.numero) != avanti) {
        sqlite3_stmt* cancella = Prepara(c, c.scritture[kScritturaCancella], kSqlCancella);
        sqlite3_stmt* aggiungi = Prepara(c, c.scritture[kScritturaAggiungi], kSqlAggiungi);
        if (!cancella || !aggiungi) return fallisce(CodiceSqlite(sqlite3_errcode(c.conn), c.conn));
        // Every record of the batch goes first, then the images come back: an image's unique keys
        // never meet a record that another image replaces.
        for (const auto& v : m.voci) {
            LegaFisso(cancella, 1, v.k0);
            rc = sqlite3_step(cancella);
            sqlite3_reset(cancella);
            sqlite3_clear_bindings(cancella);
            if (rc != SQLITE_DONE) return fallisce(CodiceSqlite(rc, c.conn));
        }
        for (const auto& v : m.voci) {
            const gl::Immagine& im = avanti ? v.dopo : v.prima;
            if (!im.presente) continue;
            if (im.dati.size() != static_cast<size_t>(c.def.lunghezzaRecord)) return fallisce(isam::ArchivioNonValido);
            CalcolaChiavi(c, im.dati.data());
            LegaRecord(c, aggiungi, im.dati.data());
            rc = sqlite3_step(aggiungi);
            sqlite3_reset(aggiungi);
            sqlite3_clear_bindings(aggiungi);
            if (rc != SQLITE_DONE) return fallisce(CodiceSqlite(rc, c.conn));
        }
        if (int e = ScriviSegnoArchivio(c, l.generazione, avanti ? l.numero : l.numero - 1)) return fallisce(e);
    }
    rc = EseguiAltra(c, AConferma);
    if (rc != SQLITE_OK) return fallisce(CodiceSqlite(rc, c.conn));
    return 0;
}

// The archive of a database a journal names, connected for settling its batch (and held: the
// caller lets it go with Rilascia); nullptr with `errore` 0 when it is gone from the disk. A
// database that a link carries out of the journal's roots is never reached.
Connessione* ArchivioDelLotto(Stato& s, const std::string& db, const gl::Radici& radici, int& errore) {
    errore = 0;
    if (db.size() <= 3 || db.compare(db.size() - 3, 3, ".db") != 0) {
        errore = isam::ArchivioNonValido;
        return nullptr;
    }
    if (!gl::DentroLaRadice(db, radici.propria) && (radici.precedente.empty() || !gl::DentroLaRadice(db, radici.precedente))) {
        errore = isam::NomeNonValido;
        return nullptr;
    }
    Connessione* c = Connetti(s, fs::path(db.substr(0, db.size() - 3)), db, HashDi(db));
    if (!c) {
        if (t_errno != isam::ArchivioMancante) errore = t_errno;
        return nullptr;
    }
    ++c->usi;
    FermaCursore(*c);
    return c;
}

// Settles a batch, with its journal file's byte 1 held: a batch being committed when its process
// ended (InCorso) is completed in the archives that do not hold it, one whose commit failed
// (Annullato, or InCorso with a mark saying that its commit failed when the journal could not) is
// undone in those that do; a batch that no archive holds was never committed anywhere and is left
// as it is. An archive gone from the disk is passed over. 0 when every archive of the batch is
// settled (their marks then go); otherwise the error of the first that could not be, and the batch
// stays in doubt.
int RisolviLotto(Stato& s, const gl::Lotto& l, const gl::Radici& radici) {
    InRisoluzione guardia(s);
    std::vector<Connessione*> archivi(l.membri.size(), nullptr);
    std::vector<bool> presi(l.membri.size(), false);
    bool qualcuno = false, annullato = l.stato == gl::StatoLotto::Annullato;
    int errore = 0;
    for (size_t i = 0; i < l.membri.size() && !errore; ++i) {
        Connessione* c = ArchivioDelLotto(s, l.membri[i].db, radici, errore);
        if (!c) continue;
        archivi[i] = c;
        Segno sg;
        if (LeggiSegno(*c, sg) && sg.generazione == l.generazione && sg.numero == l.numero && sg.annullato) annullato = true;
        uint64_t preso = 0;
        errore = LeggiSegnoArchivio(*c, l.generazione, preso);
        presi[i] = preso >= l.numero;
        qualcuno = qualcuno || presi[i];
    }
    const bool avanti = !annullato;
    if (!errore && qualcuno)
        for (size_t i = 0; i < l.membri.size() && !errore; ++i)
            if (archivi[i] && presi[i] != avanti) errore = Applica(*archivi[i], l.membri[i], l, avanti);
    for (Connessione* c : archivi) {
        if (!c) continue;
        if (!errore) TogliSegno(*c, l.generazione, l.numero);
        Rilascia(s, c);
    }
    return errore;
}

// ---- journals that cannot be read, and journals lost
//
// A journal whose header or body cannot be read, one that is gone while marks still name its batch
// (deleted by hand, its folder removed), or one that an earlier release named by a path outside the
// root being opened: its batch cannot be settled, and nothing of it is applied. The office is told
// once which archives it touched (those its marks and what can still be read of it name) and that
// their last unit of work may be incomplete; a damaged journal is kept aside for inspection, the
// marks go, and work goes on.

using Guasto = isam::avvisi::Guasto;

std::string ChiaveGuasto(const fs::path& giornale, uint64_t generazione, uint64_t numero) {
    return giornale.string() + "|" + std::to_string(generazione) + "|" + std::to_string(numero);
}

// An archive as a notice names it: its path without extension.
std::string NomeArchivio(std::string p) {
    if (p.size() > 3 && p.compare(p.size() - 3, 3, ".db") == 0) p.resize(p.size() - 3);
    return p;
}

// Tells the office of a journal whose batch cannot be settled (see above) and lets work go on: the
// marks of its batch under its root (and the previous year's) go, found by the batch (`segno`, when
// a mark led here) or by the journal they name, and a damaged journal is moved aside. Told once:
// by the process that moved the journal aside or, for one that is not there, took away the first
// of its marks; in this process, once for each journal and batch.
void TrattaGuasto(Stato& s, Guasto g, const fs::path& giornale, const fs::path& radice, const Segno* segno,
                  std::vector<std::string> archivi) {
    const std::string chiave = ChiaveGuasto(giornale, segno ? segno->generazione : 0, segno ? segno->numero : 0);
    if (s.giornaliDetti.count(chiave)) return;
    const RadiciProcesso radici = Radici();
    const fs::path precedente = PrecedenteDi(radice);
    auto tieni = [&](const isam::pagina::Trovato& t) {
        if (segno) return t.segno.generazione == segno->generazione && t.segno.numero == segno->numero;
        isam::pagina::Luogo l;
        return isam::pagina::Risolvi(t.segno.testo, t.base, radici.dati, radici.precedente, l) && l.giornale == giornale;
    };
    std::vector<isam::pagina::Trovato> segni = isam::pagina::SegniSotto(radice, tieni);
    if (!precedente.empty()) {
        auto altri = isam::pagina::SegniSotto(precedente, tieni);
        segni.insert(segni.end(), altri.begin(), altri.end());
    }
    std::sort(segni.begin(), segni.end(), [](const auto& a, const auto& b) { return a.base < b.base; });
    bool primo = false;
    for (size_t i = 0; i < segni.size(); ++i) {
        archivi.push_back(segni[i].base);
        const bool tolto = isam::pagina::TogliSegnoDi(segni[i].base, segni[i].segno.generazione, segni[i].segno.numero);
        if (i == 0) primo = tolto;
    }
    for (std::string& a : archivi) a = NomeArchivio(std::move(a));
    std::sort(archivi.begin(), archivi.end());
    archivi.erase(std::unique(archivi.begin(), archivi.end()), archivi.end());
    std::string aParte;
    bool dire = false;
    std::error_code ec;
    if ((g == Guasto::Danneggiato || g == Guasto::ArchiviFuori) && !gl::File::Tenuto(giornale)) {
        aParte = gl::File::MettiDaParte(giornale);
        // Not moved: gone meanwhile (another process moved it, and tells), or a folder that cannot
        // be written (this process tells, once).
        dire = !aParte.empty() || fs::exists(fs::symlink_status(giornale, ec));
    } else {
        dire = segni.empty() || primo;
    }
    s.giornaliDetti.insert(chiave);
    if (dire) isam::avvisi::Accoda({"Registrazione forse incompleta", isam::avvisi::TestoGuasto(g, giornale.string(), archivi, aParte)});
}

// Whether every database named is there and holds nothing of the batch.
bool NessunoLoHa(Stato& s, const std::vector<std::string>& archivi, const gl::Radici& radici, uint64_t generazione,
                 uint64_t numero) {
    InRisoluzione guardia(s);
    bool nessuno = true;
    for (const std::string& db : archivi) {
        int errore = 0;
        Connessione* c = nessuno ? ArchivioDelLotto(s, db, radici, errore) : nullptr;
        if (!c) {
            nessuno = false;
            continue;
        }
        uint64_t preso = 0;
        nessuno = LeggiSegnoArchivio(*c, generazione, preso) == 0 && preso < numero;
        Rilascia(s, c);
    }
    return nessuno;
}

// Settles the batch a journal file holds, with the file's byte 1 held. 0 when none is in doubt
// any longer (a journal that cannot be read is told and kept aside: see above). `membri`, when
// given, gets the databases of a batch that stays in doubt.
int RisolviGiornale(Stato& s, gl::File& f, std::vector<std::string>* membri = nullptr) {
    if (!f.LeggiIntestazione()) {
        TrattaGuasto(s, Guasto::Danneggiato, f.Percorso(), f.Radice(), nullptr,
                     gl::File::RestiDi(f.Percorso(), PrecedenteDi(f.Radice())).archivi);
        return 0;
    }
    if (f.Stato() == gl::StatoLotto::Concluso) return 0;
    const gl::Radici radici{f.Radice().string(), PrecedenteDi(f.Radice()).string()};
    gl::Lotto l;
    gl::Resti resti;
    if (!f.LeggiLotto(l, radici.precedente, &resti)) {
        // A body that is not whole while every database it names is still without the batch never
        // reached the disk before its sync (the machine stopped): nothing of it was committed.
        if (!resti.fuori && resti.tutti && NessunoLoHa(s, resti.archivi, radici, f.Generazione(), f.Numero())) {
            f.ScriviStato(gl::StatoLotto::Concluso, false);
            return 0;
        }
        Segno sg;
        sg.generazione = f.Generazione();
        sg.numero = f.Numero();
        TrattaGuasto(s, resti.fuori ? Guasto::ArchiviFuori : Guasto::Danneggiato, f.Percorso(), f.Radice(), &sg, resti.archivi);
        return 0;
    }
    if (int e = RisolviLotto(s, l, radici)) {
        if (membri)
            for (const auto& m : l.membri) membri->push_back(m.db);
        return e;
    }
    // The archives' own marks say it already; this spares the next reader a look at them.
    f.ScriviStato(gl::StatoLotto::Concluso, false);
    return 0;
}

// The batches found in doubt without marks that could not be settled: their archives' reads and
// writes try again first.
void RegistraDubbi(Stato& s, const std::string& giornale, const std::vector<std::string>& membri) {
    for (const std::string& db : membri) {
        s.dubbi[db] = giornale;
        if (auto c = s.perFile.find(ChiaveDi(db)); c != s.perFile.end()) c->second->inDubbio = true;
    }
}
void TogliDubbi(Stato& s, const std::string& giornale) {
    for (auto it = s.dubbi.begin(); it != s.dubbi.end();) {
        if (it->second != giornale) {
            ++it;
            continue;
        }
        if (auto c = s.perFile.find(ChiaveDi(it->first)); c != s.perFile.end()) c->second->inDubbio = false;
        it = s.dubbi.erase(it);
    }
}

// What a reader or writer answers for a batch that could not be settled: a root that cannot be
// written says that its archive holds a unit of work left half done.
int ErroreDiSospeso(int e) { return e == isam::SolaLettura ? isam::LottoNonConcluso : e; }

// The root of the process that holds the archive `base`; its folder for an archive under neither.
fs::path RadiceDi(const std::string& base) {
    const RadiciProcesso r = Radici();
    for (const fs::path& radice : {r.precedente, r.dati})
        if (!radice.empty() && isam::pagina::Sotto(base, radice.string())) return radice;
    return fs::path(base).parent_path();
}

// The batch found without marks on the archive of `c` (Stato::dubbi), settled now if it can be.
int SaldaDubbio(Stato& s, Connessione& c) {
    const auto it = s.dubbi.find(c.db);
    if (it == s.dubbi.end()) {
        c.inDubbio = false;
        return 0;
    }
    const std::string giornale = it->second;
    auto f = gl::File::Apri(giornale);
    int e = 0;
    if (f) {
        if (!f->BloccaLotto(0)) return isam::RecordBloccato;  // being settled by another process
        e = RisolviGiornale(s, *f);
        f->SbloccaLotto();
    } else {
        // Gone or damaged since it was found: its batch cannot be settled any longer.
        std::vector<std::string> archivi;
        for (const auto& [db, g] : s.dubbi)
            if (g == giornale) archivi.push_back(db);
        std::error_code ec;
        TrattaGuasto(s, fs::exists(fs::symlink_status(giornale, ec)) ? Guasto::Danneggiato : Guasto::Mancante, giornale,
                     fs::path(giornale).parent_path().parent_path(), nullptr, archivi);
    }
    if (e) return ErroreDiSospeso(e);
    TogliDubbi(s, giornale);
    return 0;
}

// Whether the mark that led to a journal still stands (a page that cannot be written keeps it).
bool AncoraSegnato(Connessione& c, const Segno& sg) {
    Segno ora;
    return LeggiSegno(c, ora) && ora.generazione == sg.generazione && ora.numero == sg.numero;
}

// A batch in doubt on the archive of `c` (its mark stands, or Stato::dubbi names it): settled here,
// unless its process is still committing it or someone else is settling it; a writer
// (`scrittura`) then waits for that (`attesa`, isam::Attesa), a reader goes on. 0 when the archive
// holds no batch in doubt any longer (or a reader goes on); RecordBloccato when a writer waited in
// vain; the error that kept the batch from being settled (LottoNonConcluso where its root cannot be
// written).
int LottoInSospeso(Stato& s, Connessione& c, bool scrittura, isam::Attesa* attesa = nullptr) {
    if (s.inRisoluzione) return 0;
    isam::Attesa propria;
    isam::Attesa& a = attesa ? *attesa : propria;
    const RadiciProcesso radici = Radici();
    for (;;) {
        Segno sg;
        if (!LeggiSegno(c, sg)) return c.inDubbio ? SaldaDubbio(s, c) : 0;
        // A batch found settled whose mark could not be taken away (a page for reading only).
        if (sg.generazione == c.segnoSaldatoGenerazione && sg.numero == c.segnoSaldato) return 0;
        isam::pagina::Luogo luogo;
        if (!isam::pagina::Risolvi(sg.testo, c.base, radici.dati, radici.precedente, luogo)) {
            // A batch of another data root (the previous year's archive of a root this process
            // does not have as its data root): that root settles it.
            if (sg.testo.front() == '1') return isam::LottoNonConcluso;
            TrattaGuasto(s, Guasto::Fuori, fs::path(sg.testo.substr(0, sg.testo.find('\0'))), RadiceDi(c.base), &sg, {});
            TogliSegno(c, sg.generazione, sg.numero);
            if (AncoraSegnato(c, sg)) return 0;
            continue;
        }
        // Journals behind a link out of their root are never read: the archive is refused as one
        // reached through such a link.
        if (!gl::CartellaDentro(gl::Cartella(luogo.radice), luogo.radice)) return isam::NomeNonValido;
        if (s.giornaliDetti.count(ChiaveGuasto(luogo.giornale, sg.generazione, sg.numero))) {
            TogliSegno(c, sg.generazione, sg.numero);
            if (AncoraSegnato(c, sg)) return 0;
            continue;
        }
        std::error_code ec;
        auto f = gl::File::Apri(luogo.giornale);
        // Gone, another journal in its place, or one that no longer holds the batch: it cannot be
        // settled from there.
        if (!f || f->Generazione() != sg.generazione || f->Numero() < sg.numero) {
            // A file there that cannot be read, or that no longer holds the batch (an older copy
            // of its header, a file restored from elsewhere), is a damaged journal.
            const bool danneggiato = f ? f->Generazione() == sg.generazione : fs::exists(fs::symlink_status(luogo.giornale, ec));
            TrattaGuasto(s, danneggiato ? Guasto::Danneggiato : Guasto::Mancante, luogo.giornale, luogo.radice, &sg, {});
            TogliSegno(c, sg.generazione, sg.numero);
            if (AncoraSegnato(c, sg)) return 0;
            continue;
        }
        if (!f->BloccaLotto(0)) {
            if (!scrittura) return 0;
            if (!a.Ancora()) return isam::RecordBloccato;
            continue;
        }
        int e = 0;
        if (!f->LeggiIntestazione() || f->Numero() == sg.numero) e = RisolviGiornale(s, *f);
        f->SbloccaLotto();
        if (e) return ErroreDiSospeso(e);
        TogliSegno(c, sg.generazione, sg.numero);
        if (AncoraSegnato(c, sg)) {
            c.segnoSaldatoGenerazione = sg.generazione;
            c.segnoSaldato = sg.numero;
            return 0;
        }
    }
}

// The refusal of a write on an archive of a network share (rete.h), told once for its folder.
void DiCartella(Stato& s, const std::string& chiave, const std::string& titolo, const std::string& testo) {
    if (s.cartelleDette.insert(chiave).second) isam::avvisi::Accoda({titolo, testo});
}
// The journal folder `cartella` cannot be used (a link out of its root, a folder that cannot be
// written): the office is told which, once.
void DiCartellaGiornali(Stato& s, const fs::path& cartella, int errore) {
    if (errore == isam::NomeNonValido || errore == isam::ErroreIO)
        DiCartella(s, "giornali:" + cartella.string(), "Cartella dei giornali delle registrazioni",
                   isam::avvisi::TestoCartellaGiornali(cartella.string(), errore == isam::NomeNonValido));
}
int RifiutoInRete(Stato& s, const std::string& file) {
    if (isam::rete::ScritturaConsentita()) return 0;
    const RadiciProcesso r = Radici();
    fs::path cartella = fs::path(file).parent_path();
    for (const fs::path& radice : {r.dati, r.precedente})
        if (!radice.empty() && isam::pagina::Sotto(file, radice.string())) cartella = radice;
    DiCartella(s, "rete:" + cartella.string(), "Cartella dei dati su un disco di rete",
               isam::rete::Spiegazione(cartella, isam::rete::FileSystemDiRete(file)));
    return isam::RadiceInRete;
}

// Opens the write transaction of a write or a batch on the archive. A batch in doubt on it is
// settled (or waited for) first, with the archive's write lock let go meanwhile.
int IniziaScrittura(Stato& s, Connessione& c) {
    // A write starts from the archive as it stands, not from a group's snapshot.
    FineLettura(c);
    if (c.inRete) [[unlikely]] {
        if (int e = RifiutoInRete(s, c.db)) return e;
        c.inRete = false;
    }
    // A page that was not ours is laid again once no other process holds the archive.
    if (c.paginaEstranea) [[unlikely]] {
        c.presenzaMancata = false;
        Presenza(c);
    }
    isam::Attesa attesa;
    for (;;) {
        const int rc = EseguiAltra(c, AInizio);
        if (rc != SQLITE_OK) return CodiceSqlite(rc, c.conn);
        if (s.inRisoluzione || (!Segnato(c) && !c.inDubbio)) return 0;
        // Under the archive's write lock no other process sets a mark: one that cannot be read is
        // no batch's (bytes that are not ours) and does not stop the write.
        Segno sg;
        if (!c.inDubbio && !LeggiSegno(c, sg)) return 0;
        EseguiAltra(c, AAnnulla);
        if (int e = LottoInSospeso(s, c, true, &attesa)) return e;
        // Another batch of another process met after this one: the same wait goes on.
        if ((Segnato(c) || c.inDubbio) && !attesa.Ancora()) return isam::RecordBloccato;
    }
}

// The first archive this process opens under a root: the root's journals are looked through for
// batches left in doubt whose marks went with the machine (a power cut), so that no archive of the
// root is read before they are settled. A journal file that a live process holds is that
// process's to settle (its marks still stand). A batch that cannot be settled now (a root that
// cannot be written, a full disk) is kept in Stato::dubbi: its archives' reads and writes try
// again, and fail while it cannot be.
void EsaminaCartelle(Stato& s) {
    if (s.inRisoluzione) return;
    const RadiciProcesso radici = Radici();
    for (const fs::path& r : {radici.dati, radici.precedente}) {
        if (r.empty()) continue;
        const fs::path cartella = gl::Cartella(r);
        if (!s.cartelleEsaminate.insert(cartella.string()).second) continue;
        std::error_code ec;
        if (!fs::is_directory(cartella, ec)) continue;
        if (!gl::CartellaDentro(cartella, r)) {
            DiCartellaGiornali(s, cartella, isam::NomeNonValido);
            continue;
        }
        for (const auto& p : gl::File::Elenco(cartella)) {
            auto f = gl::File::Apri(p);
            if (!f) {
                // No header that can be read: a damaged journal when the file holds a body (a file
                // laid just now holds none).
                if (gl::File::HaCorpo(p) && !gl::File::Tenuto(p))
                    TrattaGuasto(s, Guasto::Danneggiato, p, r, nullptr, gl::File::RestiDi(p, PrecedenteDi(r)).archivi);
                continue;
            }
            if (f->Stato() == gl::StatoLotto::Concluso || f->TenutoDaAltri() || !f->BloccaLotto(0)) continue;
            std::vector<std::string> membri;
            if (RisolviGiornale(s, *f, &membri) != 0) RegistraDubbi(s, f->Percorso(), membri);
            f->SbloccaLotto();
        }
    }
}

// The journal file of this process in the folder, taken at its first batch there. A batch it left
// in doubt (a commit that failed and could not be undone) is settled before the next one.
gl::File* GiornaleDelProcesso(Stato& s, const fs::path& cartella, int& errore) {
    errore = 0;
    auto& g = s.giornali[cartella.string()];
    if (!g) g = gl::File::Prendi(cartella, errore);
    if (!g) {
        s.giornali.erase(cartella.string());
        if (!errore) errore = isam::ErroreIO;
        DiCartellaGiornali(s, cartella, errore);
        return nullptr;
    }
    if (g->LeggiIntestazione() && g->Stato() != gl::StatoLotto::Concluso) {
        if (!g->BloccaLotto(static_cast<int>(isam::kAttesaScrittore.count()))) {
            errore = isam::RecordBloccato;
            return nullptr;
        }
        errore = RisolviGiornale(s, *g);
        g->SbloccaLotto();
        if (errore) return nullptr;
        // A journal that could not be read was moved aside: the next batch takes another file.
        if (!g->AlSuoPosto()) {
            s.giornali.erase(cartella.string());
            return GiornaleDelProcesso(s, cartella, errore);
        }
    }
    return g.get();
}

// The folder that holds every archive of `membri`.
fs::path CartellaComune(const std::vector<Connessione*>& membri) {
    fs::path comune = fs::path(membri.front()->db).parent_path();
    for (Connessione* c : membri)
        while (!isam::pagina::Sotto(c->db, comune.string()) && comune.has_parent_path() && comune.parent_path() != comune)
            comune = comune.parent_path();
    return comune;
}

// Commits a common batch that wrote more than one archive (`membri`, in the order they joined;
// `comuni` every archive joined), whole or not at all. Every joined archive's transaction is ended.
// 0, or the error of the commit (the batch is then undone where it was committed, or left for the
// next reader to undo when even that cannot be written now).
int ConfermaInsieme(Stato& s, const std::vector<Connessione*>& comuni, const std::vector<Connessione*>& membri) {
    auto annullaAperte = [&] {
        for (Connessione* c : comuni) AnnullaSeAperta(*c);
    };
    auto rinuncia = [&](int e) {
        annullaAperte();
        return e;
    };
    // The journal's root: the data root, which every process of the office looks through, when
    // every archive lies under it or under its previous year's root; otherwise (a process without a
    // data root) the folder that holds them all. The journal and the marks name the archives
    // relative to the root that holds them.
    RadiciProcesso radici = Radici();
    const auto sotto = [](const fs::path& r, const std::string& db) {
        return !r.empty() && isam::pagina::Sotto(db, r.string()) && db.size() > r.string().size();
    };
    if (radici.dati.empty() || !std::all_of(membri.begin(), membri.end(), [&](Connessione* c) {
            return sotto(radici.dati, c->db) || sotto(radici.precedente, c->db);
        })) {
        radici.dati = CartellaComune(membri);
        radici.precedente.clear();
    }
    int errore = 0;
    gl::File* g = GiornaleDelProcesso(s, gl::Cartella(radici.dati), errore);
    if (!g) return rinuncia(errore);
    std::vector<std::string> testi;
    testi.reserve(membri.size());
    const std::string giornale = ".lotti/" + fs::path(g->Percorso()).filename().string();
    for (Connessione* c : membri) {
        const bool propria = sotto(radici.dati, c->db);
        testi.push_back(isam::pagina::Testo(
            {propria ? '0' : '1', giornale, isam::pagina::Relativo(c->base, (propria ? radici.dati : radici.precedente).string())}));
        if (testi.back().size() > isam::pagina::kMassimoTesto) return rinuncia(isam::ErroreIO);
    }
    // Every archive needs its shared page for the mark (one that could not be made before is tried
    // again: the disk may have room now).
    for (Connessione* c : membri) {
        c->presenzaMancata = false;
        if (!Presenza(*c) || c->presenzaSolaLettura) return rinuncia(c->presenzaPiena ? isam::DiscoPieno : isam::ErroreIO);
    }
    if (!g->BloccaLotto(static_cast<int>(isam::kAttesaScrittore.count()))) return rinuncia(isam::RecordBloccato);

    // 1. the journal: every record written, before and after, synced before any commit
    gl::Lotto l;
    l.generazione = g->Generazione();
    l.numero = g->Numero() + 1;
    l.stato = gl::StatoLotto::InCorso;
    for (Connessione* c : membri) {
        gl::Membro m;
        m.db = c->db;
        m.voci.reserve(c->toccati.size());
        // The image after, when kept, is the one the batch's last write of the record left: the
        // batch's transaction holds the archive's write lock, so nothing else changed it since.
        while (!c->toccati.empty()) {
            auto n = c->toccati.extract(c->toccati.begin());
            Toccato& t = n.mapped();
            if (!t.dopoNoto) {
                t.dopo = LeggiDati(*c, n.key(), errore);
                if (errore) {
                    g->SbloccaLotto();
                    return rinuncia(errore);
                }
            }
            m.voci.push_back(gl::Voce{std::move(n.key()), std::move(t.prima), std::move(t.dopo)});
        }
        l.membri.push_back(std::move(m));
    }
    if (int e = g->ScriviLotto(l, radici.precedente)) {
        g->SbloccaLotto();
        return rinuncia(e);
    }
    // 2. the marks, then 3. the commits, each with the archive's own mark of the batch
    for (size_t i = 0; i < membri.size(); ++i) Segna(*membri[i], l.generazione, l.numero, testi[i]);
    int fallito = 0;
    for (Connessione* c : membri) {
        fallito = ScriviSegnoArchivio(*c, l.generazione, l.numero);
        if (!fallito) {
            const int rc = EseguiAltra(*c, AConferma);
            if (rc != SQLITE_OK) fallito = CodiceSqlite(rc, c->conn);
        }
        if (fallito) break;
    }
    annullaAperte();  // the archives that wrote nothing, and after a failure those not committed
    if (!fallito) {
        g->ScriviStato(gl::StatoLotto::Concluso, false);
        for (Connessione* c : membri) TogliSegno(*c, l.generazione, l.numero);
        g->SbloccaLotto();
        return 0;
    }
    // 4. a failed commit: the batch is undone where it was committed, as its caller is told. The
    // marks say so first (their pages need no room on the disk), then the journal, so that whoever
    // settles it after this process undoes it too, even when the disk refused the journal's word.
    for (Connessione* c : membri) {
        isam::pagina::Annulla(Pagina(*c), l.generazione, l.numero);
        ::msync(c->presenza, kPaginaPresenza, MS_SYNC);
    }
    g->ScriviStato(gl::StatoLotto::Annullato, true);
    l.stato = gl::StatoLotto::Annullato;
    if (RisolviLotto(s, l, gl::Radici{radici.dati.string(), radici.precedente.string()}) == 0)
        g->ScriviStato(gl::StatoLotto::Concluso, false);
    g->SbloccaLotto();
    return fallito;
}

// ---------------------------------------------------------------------------------------------
// Reads

enum class Lettura { Esatta, DaChiave, Successiva, Precedente, Prima, Ultima };

isam::OsservatoreLetture g_osservatore = nullptr;  // set and read with the table locked

void Osserva(const Connessione& c, sqlite3_stmt* st, const std::string* k1, const std::string* k2) {
    isam::LetturaOsservata o{&c.db, st ? sqlite3_sql(st) : nullptr, {k1, k2}, (k1 ? 1 : 0) + (k2 ? 1 : 0)};
    g_osservatore(o);
}

int LeggiSu(Stato& s, Maniglia* mh, int h, char* buf, int lock, Lettura tipo);

// The record of primary key `k0` as the common batch's last write of it left it, when the batch
// keeps that image (Toccato::dopo, kept once the batch writes a second archive): the batch's
// transaction holds the archive's write lock, and every write of this process to it goes through
// Scrivi, which keeps the image, so the database holds exactly that record under that key (none,
// after a delete). nullptr when it is not known so: the read asks the database.
const gl::Immagine* ScrittoNelLotto(const Connessione& c, const std::string& k0) {
    if (!c.comune || sqlite3_get_autocommit(c.conn)) return nullptr;  // no batch, or one lost
    const auto t = c.toccati.find(k0);
    if (t == c.toccati.end() || !t->second.dopoNoto) return nullptr;
    const gl::Immagine& im = t->second.dopo;
    if (im.presente && im.dati.size() != static_cast<size_t>(c.def.lunghezzaRecord)) return nullptr;
    return &im;
}

int Leggi(int h, char* buf, int lock, Lettura tipo) {
    ConsegnaAvvisi consegna;
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    return LeggiSu(s, Trova(s, h), h, buf, lock, tipo);
}

// A read through the handle, with the table locked.
int LeggiSu(Stato& s, Maniglia* mh, int h, char* buf, int lock, Lettura tipo) {
    if (!mh) return Fallito(isam::NonAperto);
    if (!buf) return Fallito(isam::ArgomentoErrato);
    Connessione& c = *mh->c;
    // No read finds half of a batch that stays half.
    if (Segnato(c) || c.inDubbio) [[unlikely]]
        if (int e = LottoInSospeso(s, c, false)) return Fallito(e);
    // A locked read reads the record as it stands; the others of a group read in its transaction.
    if (lock)
        FineLettura(c);
    else
        IniziaLettura(s, c);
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
    std::string& chiave = c.chiavi[0];
    Cursore& k = c.cursore;
    bool continua = scorre && k.st && k.maniglia == h && k.avanti == avanti &&
                    mh->pos == Posizione::Su && Orologio::now() - k.inizio < kVitaCursore;
    // A refused lock leaves the position where it was: its keys are taken before the step.
    if (continua && lock) PrendiChiave(c);
    sqlite3_stmt* st = continua ? k.st : nullptr;
    if (continua && g_osservatore) Osserva(c, nullptr, nullptr, nullptr);
    int rc = continua ? sqlite3_step(st) : SQLITE_OK;
    if (continua && !lock && rc == SQLITE_ROW) {
        // The scan goes on: the next record is all there is to take.
        sqlite3_value* v = sqlite3_column_value(st, 0);
        const void* dati = sqlite3_value_blob(v);
        if (dati && sqlite3_value_bytes(v) == c.def.lunghezzaRecord) {
            std::memcpy(buf, dati, static_cast<size_t>(c.def.lunghezzaRecord));
            return Riuscito();
        }
    }
    // An exact read of the primary index in the common batch, of a key the batch wrote: the batch's
    // image of the record answers, with the same effects on the handle as the database's answer
    // (the key found is the key asked). Not while reads are observed: each read there is a
    // statement.
    bool chiaveFatta = false;
    if (tipo == Lettura::Esatta && i == 0 && !lock && c.comune && !g_osservatore) {
        FermaCursore(c);
        Chiave(c.piani[i], buf, chiave);
        chiaveFatta = true;
        if (const gl::Immagine* im = ScrittoNelLotto(c, chiave)) {
            if (im->presente) {
                std::memcpy(buf, im->dati.data(), im->dati.size());
                mh->pos = Posizione::Su;
                mh->kn = chiave;
                return Riuscito();
            }
            mh->pos = Posizione::PrimaDi;
            mh->kn = chiave;
            mh->k0.clear();
            return Fallito(isam::ChiaveNonTrovata);
        }
    }
    for (bool primo = true;; primo = false) {
        if (!(primo && continua)) {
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
            st = c.letture[i][f];
            if (!st) st = Prepara(c, c.letture[i][f], SqlLettura(c.def, i, f).c_str());
            if (!st) return Fallito(CodiceSqlite(sqlite3_errcode(c.conn)));
            if (tipo == Lettura::Esatta || tipo == Lettura::DaChiave) {
                // A read of one record: the statement is reset before the key changes.
                if (!chiaveFatta) Chiave(c.piani[i], buf, chiave);
                LegaFisso(st, 1, chiave);
                if (g_osservatore) Osserva(c, st, &chiave, nullptr);
            } else if (legami == Chiave1) {
                Lega(st, 1, mh->kn);
                if (g_osservatore) Osserva(c, st, &mh->kn, nullptr);
            } else if (legami == Posizione2) {
                Lega(st, 1, mh->kn);
                Lega(st, 2, mh->k0);
                if (g_osservatore) Osserva(c, st, &mh->kn, &mh->k0);
            } else if (g_osservatore) {
                Osserva(c, st, nullptr, nullptr);
            }
            rc = sqlite3_step(st);
        }
        if (continua && rc != SQLITE_ROW && mh->chiaveNelCursore) {
            // The statement left the record whose keys it held for the handle.
            mh->chiaveNelCursore = false;
            if (rc != SQLITE_DONE) {
                // They went with the failed statement: the next step starts afresh.
                FermaCursore(c);
                mh->pos = Posizione::Nessuna;
                return Fallito(CodiceSqlite(rc));
            }
        }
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
    if (rc != SQLITE_ROW) {
        chiudi();
        if (scorre) mh->pos = Posizione::Nessuna;
        return Fallito(CodiceSqlite(rc));
    }
    sqlite3_value* valore = sqlite3_column_value(st, 0);
    const void* dati = sqlite3_value_blob(valore);
    int nd = sqlite3_value_bytes(valore);
    const int colonnaK0 = i == 0 ? 1 : 2;
    if (!dati || nd != c.def.lunghezzaRecord) {
        // A scan stands on the damaged record, so that its next step goes past it.
        if (scorre) {
            mh->chiaveNelCursore = false;
            AssegnaBlob(mh->kn, st, 1);
            if (doppia) AssegnaBlob(mh->k0, st, colonnaK0);
            mh->pos = Posizione::Su;
        }
        chiudi();
        return Fallito(isam::ArchivioNonValido);
    }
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
    if (!scorre) {
        AssegnaBlob(mh->kn, st, 1);
        if (doppia) AssegnaBlob(mh->k0, st, colonnaK0);
        chiudi();
        return Riuscito();
    }
    // The scan goes on with this statement: the keys stay in it until it stops.
    mh->chiaveNelCursore = true;
    if (!continua) {
        k.st = st;
        k.maniglia = h;
        k.mh = mh;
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
    ConsegnaAvvisi consegna;
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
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
        if (int e = IniziaScrittura(s, c)) return Fallito(e);
        c.lotto = c.comune = true;
        ++c.usi;
        s.comuni.push_back(&c);
    }
    // A single write is a transaction of its own, committed before it returns: opened explicitly,
    // so that it holds the archive's write lock when it looks for a batch in doubt.
    const bool singola = !c.lotto;
    if (singola)
        if (int e = IniziaScrittura(s, c)) return Fallito(e);
    auto fallisce = [&](int e) {
        if (singola) AnnullaSeAperta(c);
        return Fallito(e);
    };

    CalcolaChiavi(c, rec);
    const std::string& k0 = c.chiavi[0];
    if (tipo != Scrittura::Aggiungi && ForseBloccato(c) && BloccatoDaAltri(*mh, k0))
        return fallisce(isam::RecordBloccato);
    // In the common batch the record as it stood before the batch is kept at its first write, for
    // the journal of a commit over several archives, and so is the record each write leaves.
    auto toccato = c.comune ? c.toccati.find(k0) : c.toccati.end();
    const bool registra = c.comune && toccato == c.toccati.end();
    gl::Immagine prima;
    if (registra && tipo != Scrittura::Aggiungi) {
        int e = 0;
        prima = LeggiDati(c, k0, e);
        if (e) return fallisce(e);
    }

    const int posto = tipo == Scrittura::Aggiungi   ? kScritturaAggiungi
                      : tipo == Scrittura::Riscrivi ? kScritturaRiscrivi
                                                    : kScritturaCancella;
    const char* sql = tipo == Scrittura::Aggiungi ? kSqlAggiungi : tipo == Scrittura::Riscrivi ? kSqlRiscrivi : kSqlCancella;
    sqlite3_stmt* st = Prepara(c, c.scritture[posto], sql);
    if (!st) return fallisce(CodiceSqlite(sqlite3_errcode(c.conn), c.conn));
    if (tipo == Scrittura::Cancella)
        LegaFisso(st, 1, k0);
    else
        LegaRecord(c, st, rec);
    int rc = sqlite3_step(st);
    const int errore = rc == SQLITE_DONE ? 0 : sqlite3_extended_errcode(c.conn);
    const int cambiati = sqlite3_changes(c.conn);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (rc != SQLITE_DONE) return fallisce(CodiceSqlite(errore, c.conn));
    if (tipo != Scrittura::Aggiungi && cambiati == 0) return fallisce(isam::RecordAssente);
    if (singola) {
        rc = EseguiAltra(c, AConferma);
        if (rc != SQLITE_OK) return fallisce(CodiceSqlite(rc, c.conn));
    }
    if (c.comune) {
        if (registra) {
            if (c.toccati.empty()) ++s.archiviScritti;
            toccato = c.toccati.emplace(k0, Toccato{std::move(prima), {}, false}).first;
        }
        Toccato& t = toccato->second;
        t.dopoNoto = s.archiviScritti >= 2;
        t.dopo.presente = t.dopoNoto && tipo != Scrittura::Cancella;
        if (t.dopo.presente)
            t.dopo.dati.assign(rec, static_cast<size_t>(c.def.lunghezzaRecord));
        else
            t.dopo.dati.clear();
    }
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
int isam::ApriRedirezionato(std::string_view nome, bool aggiornamento) {
    return ApriNome(nome, aggiornamento, suite::ModoNome::Reindirizza);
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

namespace {
// The key copy and the stored image read the archive's whole record length from `rec`.
int ScriviStringa(int h, const std::string& rec, Scrittura tipo) {
    const int lunghezza = isam::LunghezzaRecord(h);
    if (lunghezza < 0) return Fallito(isam::NonAperto);
    if (rec.size() < static_cast<size_t>(lunghezza)) return Fallito(isam::ArgomentoErrato);
    return Scrivi(h, rec.data(), tipo);
}
}  // namespace

int isamwa(int h, const std::string& rec) { return ScriviStringa(h, rec, Scrittura::Aggiungi); }
int isamrw(int h, const std::string& rec) { return ScriviStringa(h, rec, Scrittura::Riscrivi); }
int isamdr(int h, const std::string& rec) { return ScriviStringa(h, rec, Scrittura::Cancella); }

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

int Passo(int h, char* buf, int verso, uint64_t& spostamenti) {
    ConsegnaAvvisi consegna;
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    Maniglia* mh = Trova(s, h);
    if (mh && mh->spostamenti != spostamenti) return 1;
    int r = LeggiSu(s, mh, h, buf, 0, verso < 0 ? Lettura::Precedente : Lettura::Successiva);
    if (mh) spostamenti = mh->spostamenti;
    return r;
}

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
    // The connection's own statements, kept: a cache asks for the print at every use.
    auto intero = [&](Altra a, int64_t& v) {
        sqlite3_stmt* st = Prepara(c, c.altre[a], kSqlAltre[a]);
        if (!st) return false;
        const bool ok = sqlite3_step(st) == SQLITE_ROW;
        if (ok) v = sqlite3_column_int64(st, 0);
        sqlite3_reset(st);
        return ok;
    };
    Impronta i;
    int64_t versione = 0;
    if (!intero(AVersione, versione) || !intero(AUltimo, i.ultimo)) return {};
    i.connessione = c.numero;
    i.versione = static_cast<uint64_t>(versione);
    return i;
}

int Crea(const fs::path& file, const DefinizioneArchivio& def) {
    if (file.empty()) return Fallito(ArgomentoErrato);
    fs::path base = file;
    if (base.extension() == ".db") base.replace_extension();
    return CreaArchivio(base, def);
}

namespace {

int Lotto(int h, int azione) {
    ConsegnaAvvisi consegna;
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    Maniglia* mh = Trova(s, h);
    if (!mh) return Fallito(NonAperto);
    Connessione& c = *mh->c;
    FermaCursore(c);
    if (azione == 0) {
        if (!mh->scrittura) return Fallito(SolaLettura);
        if (c.lotto) return Fallito(LottoErrato);
        if (int e = IniziaScrittura(s, c)) return Fallito(e);
        c.lotto = true;
        return Riuscito();
    }
    if (!c.lotto || c.comune) return Fallito(LottoErrato);
    c.lotto = false;
    if (sqlite3_get_autocommit(c.conn)) return Fallito(LottoErrato);  // already dropped
    if (azione == 1) {
        int rc = EseguiAltra(c, AConferma);
        if (rc == SQLITE_OK) return Riuscito();
        const int e = CodiceSqlite(rc, c.conn);
        AnnullaSeAperta(c);
        return Fallito(e == DiscoPieno ? DiscoPieno : ErroreIO);
    }
    Esegui(c.conn, "ROLLBACK");
    return Riuscito();
}

// Ends the common batch: commits every joined archive, or drops them all.
int FineLottoComune(bool conferma) {
    ConsegnaAvvisi consegna;
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    if (!s.lottoComune) return Fallito(LottoErrato);
    s.lottoComune = false;
    std::vector<Connessione*> comuni = std::move(s.comuni);
    s.comuni.clear();
    s.archiviScritti = 0;
    const bool perso = std::any_of(comuni.begin(), comuni.end(),
                                   [](Connessione* c) { return sqlite3_get_autocommit(c->conn) != 0; });
    for (Connessione* c : comuni) FermaCursore(*c);
    int esito = 0;
    if (conferma && !perso) {
        std::vector<Connessione*> membri;
        for (Connessione* c : comuni)
            if (!c->toccati.empty()) membri.push_back(c);
        if (membri.size() >= 2) {
            esito = ConfermaInsieme(s, comuni, membri);
        } else {
            // One archive written: its own commit is the batch's (the others wrote nothing).
            for (Connessione* c : comuni) {
                const int rc = EseguiAltra(*c, AConferma);
                if (rc != SQLITE_OK && !esito) esito = CodiceSqlite(rc, c->conn);
                AnnullaSeAperta(*c);
            }
        }
    } else {
        for (Connessione* c : comuni) AnnullaSeAperta(*c);
    }
    for (Connessione* c : comuni) {
        c->toccati.clear();
        c->lotto = c->comune = false;
        Rilascia(s, c);
    }
    if (conferma && perso) return Fallito(LottoErrato);
    if (esito == DiscoPieno || esito == RecordBloccato || esito == LottoErrato || esito == NomeNonValido ||
        esito == LottoNonConcluso || esito == RadiceInRete)
        return Fallito(esito);
    return esito ? Fallito(ErroreIO) : Riuscito();
}

}  // namespace

int InizioLottoComune() {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    if (s.lottoComune) return Fallito(LottoErrato);
    s.lottoComune = true;
    ++s.numeroLotto;  // the names found missing by earlier batches are looked at again
    return Riuscito();
}
int ConfermaLottoComune() { return FineLottoComune(true); }
int AnnullaLottoComune() { return FineLottoComune(false); }
bool LottoComuneAperto() {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    return s.lottoComune;
}

int RilasciaFile(const fs::path& file) {
    if (file.empty()) return Fallito(ArgomentoErrato);
    std::error_code ec;
    fs::path p = fs::absolute(file, ec);
    if (ec) return Fallito(ArgomentoErrato);
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    return RilasciaSotto(s, p.lexically_normal().string()) ? Riuscito() : Fallito(RecordBloccato);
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

int InizioLotto(int h) { return Lotto(h, 0); }
int ConfermaLotto(int h) { return Lotto(h, 1); }
int AnnullaLotto(int h) { return Lotto(h, 2); }

void InizioLetture() {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    if (s.letture++ == 0) ++s.numeroLetture;
}

void FineLetture() {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    if (s.letture == 0 || --s.letture > 0) return;
    const auto ora = s.lottoLetture > 0 ? Orologio::now() : Orologio::time_point{};
    for (Connessione* c : s.inLettura) {
        if (!c || c->lettura != s.numeroLetture) continue;
        // Within a batch of groups a transaction that may wait for the next group does, instead
        // of ending (its begin and end take the file's locks); the watchdog ends it in time.
        if (s.lottoLetture > 0 && !c->leggera && PuoAttendere(*c, ora) && AffidaAlCustode(s)) {
            FermaCursore(*c);
            c->sospesa = true;
            c->modificheSospesa = sqlite3_total_changes64(c->conn);
            continue;
        }
        FineLettura(*c);
    }
    s.inLettura.clear();
}

void InizioLottoLetture() {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    if (s.lottoLetture++ == 0) ++s.numeroLottoLetture;
}

void FineLottoLetture() {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    if (s.lottoLetture == 0 || --s.lottoLetture > 0) return;
    for (auto& [p, c] : s.connessioni)
        if (c->sospesa) FineLettura(*c);
}

}  // namespace isam

namespace {

// How many asks under one state of the archive before its summary is made, at first; an archive
// found to hold too many beginnings waits four times longer each time, up to the last figure.
constexpr int kRichiestePrimaDelSommario = 8;
constexpr int kRichiesteMassime = 1 << 16;
// The most distinct beginnings a summary keeps.
constexpr size_t kMassimoInizi = 1024;

// Whether the index's leading segments are text and cover the record's first `n` bytes, in order
// from byte 0: a keyed read on it then finds only records with the key's first `n` bytes.
bool GuidatoDa(const IndiceIsam& ix, size_t n) {
    size_t copre = 0;
    for (const auto& seg : ix.segmenti) {
        if (seg.inizio != static_cast<int>(copre) || seg.tipo != 0 || seg.lunghezza <= 0) break;
        copre += static_cast<size_t>(seg.lunghezza);
        if (copre >= n) break;
    }
    return copre >= n;
}

// Makes the summary by stepping from one beginning to the next: one keyed read for each.
// False when the archive holds more than the summary keeps, or a read fails.
bool FaiSommario(Connessione& c, Sommario& sm) {
    sm.inizi.clear();
    const std::string kn{'k', static_cast<char>('0' + sm.indice)};
    sqlite3_stmt* st = Prepara(c, c.salti[sm.indice],
                               ("SELECT " + kn + " FROM rec WHERE " + kn + " >= ?1 ORDER BY " + kn + " LIMIT 1").c_str());
    if (!st) return false;
    std::string da;  // the empty key comes before every other
    for (;;) {
        sqlite3_bind_blob(st, 1, da.data(), static_cast<int>(da.size()), SQLITE_STATIC);
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_DONE) {
            sqlite3_reset(st);
            break;
        }
        const void* k = rc == SQLITE_ROW ? sqlite3_column_blob(st, 0) : nullptr;
        const int n = k ? sqlite3_column_bytes(st, 0) : 0;
        if (!k || static_cast<size_t>(n) < sm.lunghezza || sm.inizi.size() >= kMassimoInizi) {
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
            sm.inizi.clear();
            return false;
        }
        sm.inizi.emplace_back(static_cast<const char*>(k), sm.lunghezza);
        sqlite3_reset(st);
        // Past every key with this beginning: the beginning with its last byte below 0xFF raised
        // and the bytes after it dropped.
        da = sm.inizi.back();
        while (!da.empty() && static_cast<unsigned char>(da.back()) == 0xFF) da.pop_back();
        if (da.empty()) break;
        da.back() = static_cast<char>(static_cast<unsigned char>(da.back()) + 1);
    }
    sqlite3_clear_bindings(st);
    return true;
}

}  // namespace

namespace isam {

bool IndiciGuidati(int h, int lunghezza) {
    const DefinizioneArchivio* def = Definizione(h);
    if (!def || def->indici.empty() || lunghezza <= 0) return false;
    return std::all_of(def->indici.begin(), def->indici.end(),
                       [&](const IndiceIsam& i) { return GuidatoDa(i, static_cast<size_t>(lunghezza)); });
}

bool ForseHaRecord(int h, std::string_view inizio) {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    t_errno = 0;
    Maniglia* mh = Trova(s, h);
    if (!mh || inizio.empty() || s.letture == 0) return true;
    Connessione& c = *mh->c;
    // A batch of this process, or one in doubt that a read would settle first: ask the records.
    if (c.lotto || Segnato(c) || c.inDubbio) return true;
    // An index whose leading text segments are the record's first bytes, as many as asked: the
    // first such, the one a summary of beginnings of that length was made on.
    Sommario* sm = nullptr;
    for (auto& x : c.sommari)
        if (x.lunghezza == inizio.size()) sm = &x;
    if (!sm) {
        int indice = -1;
        for (size_t i = 0; i < c.def.indici.size() && indice < 0; ++i)
            if (GuidatoDa(c.def.indici[i], inizio.size())) indice = static_cast<int>(i);
        if (indice < 0) return true;
        if (c.sommari.size() >= 4) return true;
        sm = &c.sommari.emplace_back();
        sm->indice = indice;
        sm->lunghezza = inizio.size();
        sm->soglia = kRichiestePrimaDelSommario;
    }
    bool turno = false;  // a full one's turn to be made again, whatever its state
    if (sm->troppi) {
        if (++sm->richieste < sm->soglia) return true;
        sm->troppi = false;
        turno = true;
    }
    auto cerca = [&] {
        return std::binary_search(sm->inizi.begin(), sm->inizi.end(), inizio,
                                  [](std::string_view a, std::string_view b) { return a < b; });
    };
    const bool inTransazione = c.lettura == s.numeroLetture && !c.leggera;
    // A summary of the file as it still stands answers without a read transaction: nothing was
    // committed to the file since (the log index's header is the summary's) and this connection
    // changed nothing. The group then holds its view of the archive at that state.
    if (!inTransazione && sm->fatto && sqlite3_get_autocommit(c.conn) &&
        sm->modifiche == sqlite3_total_changes64(c.conn)) {
        const Intestazione ora = LeggiIntestazione(c);
        if (ora == sm->intestazione && (!c.leggera || ora == c.vista)) {
            if (cerca()) {
                // The caller reads the records: their read transaction begins here.
                IniziaLettura(s, c);
                return true;
            }
            if (!c.leggera) {
                c.lettura = c.vistaNelleLetture = s.numeroLetture;
                c.leggera = true;
                c.vista = ora;
                c.transazione = ++s.numeroTransazioni;
                s.inLettura.push_back(&c);
            }
            return false;
        }
    }
    // Begun here, the transaction takes its snapshot at the version read below: the header read
    // around it tells the state that snapshot reads.
    const uint64_t primaDi = c.transazione;
    if (!inTransazione) FermaCursore(c);
    IniziaLettura(s, c);
    if (c.lettura != s.numeroLetture || sqlite3_get_autocommit(c.conn)) return true;
    if (c.versioneDi != c.transazione) {
        // Reading the version takes the transaction's snapshot, which the later reads of the
        // group then read in.
        FermaCursore(c);
        const bool nuova = !inTransazione && c.transazione != primaDi;
        if (!LeggiVersione(c, nuova ? LeggiIntestazione(c) : Intestazione{})) return true;
    }
    const int64_t modifiche = sqlite3_total_changes64(c.conn);
    if (sm->versione != c.versione || sm->modifiche != modifiche) {
        sm->versione = c.versione;
        sm->modifiche = modifiche;
        sm->fatto = false;
        sm->richieste = 0;
        sm->inizi.clear();
        sm->intestazione = {};
    }
    // The summary describes the state this transaction reads; so does the header, when known.
    if (c.intestazioneDi == c.transazione) sm->intestazione = c.intestazione;
    if (!sm->fatto) {
        if (!turno && ++sm->richieste < kRichiestePrimaDelSommario) return true;
        sm->richieste = 0;
        FermaCursore(c);
        if (!FaiSommario(c, *sm)) {
            sm->troppi = true;
            sm->soglia = std::min(sm->soglia * 4, kRichiesteMassime);
            return true;
        }
        sm->fatto = true;
        sm->soglia = kRichiestePrimaDelSommario;
    }
    return cerca();
}

uint64_t VistaLetture(int h) {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    Maniglia* mh = Trova(s, h);
    if (!mh || s.letture == 0) return 0;
    const Connessione& c = *mh->c;
    if (c.lettura != s.numeroLetture || c.lotto || (!c.leggera && sqlite3_get_autocommit(c.conn))) return 0;
    return c.transazione;
}

void OsservaLetture(OsservatoreLetture f) {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    g_osservatore = f;
}

int Sblocca(int h) {
    Stato& s = S();
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    Maniglia* mh = Trova(s, h);
    if (!mh) return Fallito(NonAperto);
    if (mh->fdBlocchi >= 0) {
        struct flock fl = Intervallo(F_UNLCK, 0, 0);
        ::fcntl(mh->fdBlocchi, F_OFD_SETLK, &fl);
    }
    Scontati(*mh);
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
    std::lock_guard<Serratura> g(s.m);
    ControllaProcesso(s);
    // The pool lets go of the file first; a connection in use refuses.
    if (!RilasciaSotto(s, db)) return Fallito(RecordBloccato);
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
