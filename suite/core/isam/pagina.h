#pragma once
#include <sys/types.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The shared page at the start of an archive's ".lck" file (mapped by every connection of every
// process on the archive): the count of record locks (isam.cpp, Locks) and the mark of a common
// batch in doubt on the archive (isam.cpp, The common batch's commit).
//
// Layout (native byte order: the page is shared by the processes of one machine):
//   0     u64  record locks held by every process
//   8     u64  number of the batch in doubt; 0 none
//   16    u64  generation of its journal file
//   24    u32  length of the mark's text
//   28    the text: where the journal lies (Nome)
//   8176  u32  1 when the batch's commit failed and it is to be undone wherever it was committed
//   8184  "REDLCK02", the page's signature
// A page without the signature is one laid by an earlier release (taken as ours while its fields
// read as such a page's, and signed) or one that is not ours at all (random bytes, another file):
// that one is laid again as soon as no process holds the archive.
//
// Every connection holds a shared lock on byte kBytePresenza of the file while it has the page
// mapped (record locks lie below it): the page is laid again only under the exclusive lock.
namespace isam::pagina {

constexpr size_t kDimensione = 8192;
constexpr size_t kBlocchi = 0;
constexpr size_t kLotto = 8;
constexpr size_t kGenerazione = 16;
constexpr size_t kLunghezza = 24;
constexpr size_t kTesto = 28;
constexpr size_t kAnnullato = 8176;
constexpr size_t kFirma = 8184;
constexpr size_t kMassimoTesto = kAnnullato - kTesto;
constexpr off_t kBytePresenza = off_t{1} << 62;

// Whether the bytes are a page of ours (signed, laid by an earlier release, or never written).
bool Nostra(const char* p);
// Signs a page of ours that is not signed yet.
void Firma(char* p);
// Lays the page afresh: no lock counted, no mark, signed.
void Posa(char* p);

struct Segno {
    uint64_t numero = 0;
    uint64_t generazione = 0;
    bool annullato = false;
    std::string testo;
};
// The mark as it stands; false when there is none, or when its text cannot be read (a page changed
// under the reader is read again a few times).
bool LeggiSegno(const char* p, Segno& sg);
// Whether a mark stands (one load). Asked before every read and every emptiness ask: inline, so
// that the one load is all it costs.
inline bool Segnato(const char* p) {
    return std::atomic_ref<uint64_t>(*reinterpret_cast<uint64_t*>(const_cast<char*>(p) + kLotto))
               .load(std::memory_order_acquire) != 0;
}
void Segna(char* p, uint64_t generazione, uint64_t numero, std::string_view testo);
// Takes the mark away when it is still that batch's; true when it was.
bool Togli(char* p, uint64_t generazione, uint64_t numero);
// Says in the mark that the batch is to be undone, when the mark is still that batch's.
void Annulla(char* p, uint64_t generazione, uint64_t numero);

// The text of a mark names the journal and the archive relative to a root, so that a root copied
// or moved keeps marks that lead to its own journal: `radice` '0' when the archive lies under the
// root of the journal, '1' when it lies under the previous year's root of that data root. Marks
// written by the earlier releases hold the journal's absolute path instead.
struct Nome {
    char radice = '0';
    std::string giornale;  // relative to the journal's root (".lotti/giornale-01")
    std::string archivio;  // the archive's path without extension, relative to its root
};
std::string Testo(const Nome& n);

// Where the journal named by a mark found on the archive `base` (its path without extension)
// lies: its file and the root it belongs to (the folder that holds ".lotti"). `radici` are the
// data root and the previous year's root of the process. False when the mark leads outside the
// roots it may name (an absolute path of an earlier release that names a file outside the root
// being opened, a mark whose archive is not this one) or is malformed: it is never followed.
struct Luogo {
    std::filesystem::path giornale, radice;
};
bool Risolvi(std::string_view testo, const std::string& base, const std::filesystem::path& radiceDati,
             const std::filesystem::path& radicePrecedente, Luogo& l);

// Whether the path `p` names `radice` or lies below it (both lexically normal and absolute).
bool Sotto(std::string_view p, std::string_view radice);
// `p` relative to `radice` (below it); "" when it is not below it.
std::string Relativo(std::string_view p, std::string_view radice);
// Whether `r` is a relative path of plain names (no "." or "..", no empty part, no control byte).
bool RelativoSemplice(std::string_view r);

// The marks of the archives under `radice`: for each ".lck" whose page holds a mark, the archive
// (its path without extension) and the mark; for one test of which to keep.
struct Trovato {
    std::string base;
    Segno segno;
};
std::vector<Trovato> SegniSotto(const std::filesystem::path& radice, const std::function<bool(const Trovato&)>& tieni);
// Takes away the mark of that batch on the archive `base` (its ".lck" opened and mapped for this);
// true when this call took it away.
bool TogliSegnoDi(const std::string& base, uint64_t generazione, uint64_t numero);

}  // namespace isam::pagina
