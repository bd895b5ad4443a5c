#pragma once
#include <cstdint>
#include <memory>
#include <string>

class Pds;
struct LayoutDescrittore;

// The shared pointers of the computation libraries and the layout services they call.
//
// `lpPds` is the descriptor-set context of the open form (or of a layout set a library loads):
// an array of NumeroSlot 4-byte slots.
//   slot 529 + k   the layout handle of record layout k of the loaded set (0 = no layout)
//   slot 693 + n   the ISAM handle of the form's archive n (-1 = none). Slot 693 is the open
//                  quadro's own archive, the following slots the further archives of the form
//                  in descriptor order. They are handles of the one handle space: isamrk and
//                  the rest take them as they are. The libraries may write their own handle into
//                  slot 693 (the adaptation library does) and put -1 back.
// Every other slot is 0 and free for the libraries.
//
// A layout handle names one layout of a loaded set, process-wide; it stays valid until the set
// is released (RilasciaPds). AdeguaLoadrecord also takes a layout number k (0..MassimoLayout-1)
// together with the context, and then reads the handle in slot 529 + k.
//
// `lpKelWinEnviroment` is the window environment block (DimensioneAmbiente bytes, zero at
// creation; the report step writes 72 into the 32-bit words at byte offsets 528 and 532).
// `g_lpSemaforoEnv` is the semaphore environment handed to SemaforoServ32; it is never null.
namespace pds {

inline constexpr int NumeroSlot = 1024;
inline constexpr int PrimoLayout = 529;
inline constexpr int MassimoLayout = 164;   // layouts 0..163: slots 529..692
inline constexpr int PrimoArchivio = 693;
inline constexpr int MassimoArchivi = 64;   // slots 693..756
inline constexpr int NessunHandle = -1;
inline constexpr int DimensioneAmbiente = 4096;
// AdeguaLoadrecord fills at most this many fields (the callers' tables hold 600).
inline constexpr int MassimoCampiLayout = 600;
// Layout handles start here, so that they never look like a layout number.
inline constexpr int32_t BaseHandleLayout = 100000;

constexpr int SlotLayout(int k) { return PrimoLayout + k; }
constexpr int SlotArchivio(int n) { return PrimoArchivio + n; }

// Slots the libraries name. They follow from the rule above: a form's descriptor puts the layout
// or archive at the number that lands there.
inline constexpr int SlotLayoutRsIvs = 531;         // layout 2: what the RS and IVS routines load
inline constexpr int SlotLayoutPrincipaleRP = 547;  // layout 18 of the adaptation sets: RP main
inline constexpr int SlotArchivioQuadro = 693;      // archive of the open quadro
inline constexpr int SlotUfficiInps = 695;          // the IVS forms' INPS office table
inline constexpr int SlotTabellaContributi = 696;   // the IVS forms' contribution table
// Slot 624 holds the number of the RP listing form, not a layout handle: a set that has a layout
// 95 would take it, so the adaptation sets have none; it is 0 (form 0) unless a library sets it.
inline constexpr int SlotModuloStampaRP = 624;

// The context of a descriptor set: a new one with every layout slot 0 and every archive slot -1.
// It owns a record-layer `Pds` once a set is loaded into it.
int32_t* CreaContesto();
// Loads the descriptor set `nome` into the context: layouts into slots 529 + k (replacing the
// previous ones). With `apriArchivi` every archive of the set is opened (created from the
// descriptor when its file is missing) and published from slot 693: the archive `primo` first,
// then the others in descriptor order. False when the set does not load or an archive does not
// open; `errore` says why (Italian) and the context keeps nothing of the failed load.
bool CaricaNelContesto(int32_t* contesto, const std::string& nome, bool apriArchivi, int primo,
                       std::string& errore);
// The record-layer set loaded into the context (nullptr for none, or for a pointer that is not a
// context of ours).
Pds* PdsDelContesto(const int32_t* contesto);
bool ContestoValido(const int32_t* contesto);

}  // namespace pds

extern int32_t* lpPds;
extern char* lpKelWinEnviroment;
extern void* g_lpSemaforoEnv;

// InitEnvironment (name, environment, descriptor set): creates a new environment block and a new
// descriptor-set context and puts them into *ambiente and *contesto (the callers pass the shared
// pointers, which it thereby publishes). The name "NULL" (or an empty one) gives an empty set;
// any other name loads that descriptor set with its archives opened (the RN environment
// "rd4qrn01"). 0 when done; -1 on failure, with both pointers left as they were.
int InitEnvironment(const char* nome, char** ambiente, int32_t** contesto);
// WInitRtools (layout-set name, environment, descriptor set): loads the layouts of the set into
// the context (a new context when *contesto is null; a new environment when *ambiente is null).
// Archives are not opened: the libraries publish their own. 0 when done, -1 on failure.
int WInitRtools(const char* nome, char** ambiente, int32_t** contesto);
// Release a context (its record-layer set closes the archives it opened; handles already closed
// with ais_close are skipped) and an environment block. Null or unknown pointers are ignored.
// The shared pointers are set to null when they point to what was released.
int RilasciaPds(int32_t* contesto);
int RilasciaEnv(char* ambiente);

// AdeguaLoadrecord (layout handle, offsets, lengths, types, digits, decimals, context): fills the
// field tables of the layout in layout order and gives the number of fields (at most
// MassimoCampiLayout; a table may be null). The first argument is a layout handle, or a layout
// number k that the context's slot 529 + k resolves. An unknown layout gives -1 and leaves the
// tables untouched. The result is the count: fields 0..count-1 are filled.
int AdeguaLoadrecord(int32_t layout, int* offset, int* lunghezza, int* tipo, int* cifre,
                     int* decimali, const int32_t* contesto);

// The layout AdeguaLoadrecord would read for the same arguments, with the descriptor that holds
// it: while it is held, the same pointer is the same layout with the same fields (a descriptor
// never changes once loaded), so a caller may keep what it derived from the field tables.
// nullptr where AdeguaLoadrecord answers -1.
std::shared_ptr<const LayoutDescrittore> LayoutDiAdegua(int32_t layout, const int32_t* contesto);

// WfnLoadRecordLite (layout-set name, record index, buffer, size): the blank template of layout
// `record` of the set: `dimensione` blanks, then every field that lies wholly inside them reset
// with cfinit (zero amounts and integers, empty dates). 0 when done; -1 for an unknown set or
// layout, a null buffer or a size below 1 (the buffer untouched).
int WfnLoadRecordLite(const char* nomeSet, int record, char* buffer, int dimensione);

// AllocIsRecs (handle[, records]): a buffer for `numero` records of the open archive, blank
// filled, with one NUL byte after them; nullptr for a handle that is not open. Free it with
// KelGlobalFree. KelGlobalMalloc (bytes): a zero-filled block (nullptr for a size below 1).
char* AllocIsRecs(int handle, int numero = 1);
void* KelGlobalMalloc(int dimensione);
int KelGlobalFree(void* blocco);
