#pragma once
// The land and buildings libraries of the suite, one pair per income model: what the import's
// binding calls in each of them (its entry table) and the recording stand-in that takes their
// place here.
//
// A library is reached through its entry table: every text crosses as a NUL-terminated 8-bit
// buffer of exactly the caller's length, which the library may rewrite in place; integers are
// 32-bit, the record kind of a new element one byte. The buildings libraries have two entries
// more (contract rows, municipality descriptions); a land library leaves them null.
//
// The stand-in keeps the elements of the declarant whose cache was opened last, by part, as five
// buffers of 6144 bytes and, for buildings, the contract rows of each element: the elements of
// other tax codes go when another tax code's cache opens, so that a run over many declarants
// holds no more than one declarant's elements. A cache opens on what is stored: the records the
// current return's active quadro keeps under that declarant's element keys become buffer 1 of
// their elements (over the bytes the process held, which are otherwise kept), so that an element
// written in an earlier process, or edited in its form since, is found as it stands; an element
// held that the archive no longer keeps (deleted in its form) goes, with its contract rows, and a
// row of its number is a new element again; within a scope of reads (ImpostaAmbitoLetture) a cache
// read through once is not read again. Buffer 1
// begins with the element's key: kind at 0, tax code at 1, element number
// as a 2-byte ISAM integer at 17 (the characters 18-19 that the cache walk hands back). Every
// call is recorded as its export name and its numbers ("fnGetTerFromCacheUSCW32 3"); the record
// holds the last ChiamateTenute calls at most. The record is kept as one block of the calls'
// operations and values and given out as the vector of their texts when asked for, so that a run
// nobody reads makes no text per call (a vector kept from an earlier ask holds the calls up to
// that ask: ask again for the later ones).
// The element nodes of a declarant gone serve the next one's elements, so a new element finds its
// buffers' room already made. Three answers can be set by a test: the count of the cache
// creation, the answer of a read, the previous main element. A contract row crosses as a
// NUL-terminated text whose length the stand-in cannot know: it keeps it up to its first NUL
// byte (a test that needs the whole row reads it in a double of the entry).
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace terfab {

inline constexpr std::size_t DimensioneBuffer = 6144;
inline constexpr std::size_t PosizioneNumero = 17;
inline constexpr std::size_t ChiamateTenute = 1 << 16;

struct Esportazioni {
    const char* libreria = "";
    void (*sbSettaAmbiente)() = nullptr;
    int32_t (*fnCreateCache)(char* codiceFiscale, char* tipo) = nullptr;
    int32_t (*fnGetFromCache)(int32_t numero, char* b1, char* b2, char* b3, char* b4, char* b5) = nullptr;
    int32_t (*fnSetBuffers)(char* b1, char* b2, char* b3, char* b4, char* b5, int32_t codice, char* codiceFiscale,
                            int32_t numero, char tipo) = nullptr;
    int32_t (*fnLoopOnCache)(int32_t a, char* giro, char* testo, int32_t b, int32_t c) = nullptr;
    int32_t (*fnAddInCache)(char* b1, char* b2, char* b3, char* b4, char* b5) = nullptr;
    void (*sbChiamate)(char* b1, char* b2, char* b3, char* b4, char* b5, int32_t a, int32_t b, int32_t c) = nullptr;
    int32_t (*fnRegistra)(char* b1, char* b2, char* b3, char* b4, char* b5, int32_t a, int32_t b,
                          int32_t c) = nullptr;
    int32_t (*fnDestroyCache)(int32_t a) = nullptr;
    void (*sbFreeRTOOLS)() = nullptr;
    int32_t (*fnLeggiPrecedente)(char* record) = nullptr;
    int32_t (*fnCacheMulDataOp)(char* operazione, int32_t numero, int32_t a, char* record) = nullptr;
    void (*sbReadDescrComuniPrecomp)(char* record) = nullptr;
};

// Calls `f` with each record of the declarant `codice` of element kind `tipo` ('A' or 'C') that
// the current return's active quadro keeps in its archive: the libraries' stored elements are the
// records under the element's key (kind at 0, tax code at 1, number at 17), in their key order.
// Nothing is called without a current return standing on a declarant, or when its quadro keeps no
// archive (a missing archive is not made). True when the archive was read through, so that `f` saw
// every element it keeps; false when it was not read or a read failed.
bool ElementiArchiviati(std::string_view codice, char tipo, const std::function<void(const std::string&)>& f);

// The scope of a caller's run of rows over which the stored elements of a cache, once read through,
// change only by what the calls of those rows register (a declaration's rows of an import, each
// stored as the element the library registered): a cache of that scope opened again is not read
// from the archive again, the library holds it as it stands. 0 (the start): no such scope, every
// cache opens on what is stored. The caller sets it around its rows' calls and gives a new number
// whenever the archive may have changed otherwise.
void ImpostaAmbitoLetture(std::uint64_t ambito);
std::uint64_t AmbitoLetture();

// The caches a library opened on what is stored and read through within the current scope.
class LettureTenute {
public:
    // Whether cache `chiave` was read through within the current scope (never outside one).
    bool Tenuta(std::string_view chiave);
    // Cache `chiave` read through now.
    void Letta(std::string_view chiave);
    void Dimentica() { chiavi_.clear(); }

private:
    std::uint64_t ambito_ = 0;
    std::vector<std::string> chiavi_;
};

// Answers a test can impose (unset: the stand-in's own).
struct Risultati {
    std::optional<int32_t> conteggio;   // cache creation
    std::optional<int32_t> lettura;     // read of an element (its buffers are still copied when held)
    std::optional<int32_t> precedente;  // previous main element (own answer: 0)
};

struct Elemento {
    std::string buffer[5];
    std::vector<std::string> contratti;
    // Where each buffer's blank tail begins, as far as it is known: every byte from usato[i] on is
    // a blank (DimensioneBuffer: nothing known).
    std::size_t usato[5] = {DimensioneBuffer, DimensioneBuffer, DimensioneBuffer, DimensioneBuffer,
                            DimensioneBuffer};
};

class StandIn {
public:
    // `fabbricati`: a buildings library (else land); `modello`: "QOV", "USP", "USC", "ENC".
    StandIn(std::string libreria, bool fabbricati, std::string modello);

    const std::string& Libreria() const { return libreria_; }
    // The export name of an operation ("fnCreateCache" -> "fnCreateFabsCacheUSCW32").
    std::string NomeEsportazione(const std::string& operazione) const;

    std::vector<std::string>& Chiamate();
    Risultati& Imposta() { return risultati_; }
    // Elements by (tax code + "|" + part letter) and number: the last declarant's.
    std::map<std::string, std::map<int, Elemento>>& Archivio() {
        aperto_ = nullptr;  // the caller may take the open cache's entry away
        letture_.Dimentica();  // or change what a cache read holds
        return archivio_;
    }
    void Azzera();

    void sbSettaAmbiente();
    int32_t fnCreateCache(char* cf, char* tipo);
    int32_t fnGetFromCache(int32_t n, char* b[5]);
    int32_t fnSetBuffers(char* b[5], int32_t codice, char* cf, int32_t n, char tipo);
    int32_t fnLoopOnCache(char* giro);
    int32_t fnAddInCache(char* b[5]);
    void sbChiamate(char* b[5], int32_t a, int32_t c, int32_t d);
    int32_t fnRegistra(char* b[5], int32_t a, int32_t c, int32_t d);
    int32_t fnDestroyCache(int32_t a);
    void sbFreeRTOOLS();
    int32_t fnLeggiPrecedente(char* record);
    int32_t fnCacheMulDataOp(char* op, int32_t n, char* record);
    void sbReadDescrComuniPrecomp(char* record);

    // The same calls, recorded the same, for a caller that knows where its buffers' blank tails
    // begin: `usato[i]` says that every byte of b[i] from there on is a blank (DimensioneBuffer:
    // nothing known), and comes back saying the same of what the call left. Only the bytes that
    // can differ from blanks are laid and copied; what the buffers and the elements hold after a
    // call is byte for byte what the calls above leave. A null b[i] is a buffer not passed.
    int32_t fnGetFromCache(int32_t n, char* b[5], std::size_t usato[5]);
    int32_t fnSetBuffers(char* b[5], std::size_t usato[5], int32_t codice, char* cf, int32_t n, char tipo);
    int32_t fnAddInCache(char* b[5], const std::size_t usato[5]);
    int32_t fnRegistra(char* b[5], const std::size_t usato[5], int32_t a, int32_t c, int32_t d);
    // fnLoopOnCache for a caller that reads only the element number of the loop buffer: 1 with the
    // number the buffer would hold (characters 18-19 of the first element's buffer 1), else 0.
    int32_t fnLoopOnCache(int32_t& numero);

private:
    enum Operazione {
        OpSettaAmbiente, OpCreateCache, OpGetFromCache, OpSetBuffers, OpLoopOnCache, OpAddInCache, OpChiamate,
        OpRegistra, OpDestroyCache, OpFreeRTOOLS, OpLeggiPrecedente, OpCacheMulDataOp, OpReadDescrComuni, OpQuante
    };
    // One value of a call: a number or a text.
    struct Valore {
        Valore(long long n) : numero(n) {}
        Valore(std::string_view t) : testo(t), eTesto(true) {}
        long long numero = 0;
        std::string_view testo;
        bool eTesto = false;
    };
    // Records a call and its values in order, laid into the record in one go.
    void Registra(Operazione operazione, std::initializer_list<Valore> valori = {});
    // Makes room in a full record: the older half goes, first the calls given out, then the later ones.
    void Sfoltisci();
    // The elements of the open cache (archivio_[aperta_]), found once while aperta_ and the
    // entries of archivio_ stay as they are: every call of a row reaches them.
    std::map<int, Elemento>& Cache() {
        if (!aperto_) aperto_ = &archivio_[aperta_];
        return *aperto_;
    }
    // The element of that number in the open cache, made from a node left by an earlier declarant
    // when there is one (its buffers keep their room).
    Elemento& Nuovo(int numero);
    // The declarant's elements of kind `tipo` that the current return keeps stored, into the open
    // cache: stored bytes over what the process held, elements it did not hold added, and, once the
    // archive was read through, the elements it no longer keeps dropped (the user deleted them).
    // True when it was read through.
    bool DallArchivio(std::string_view codice, char tipo);
    // Drops from the open cache every element whose number is not among `registrati`.
    void Scarta(std::vector<int>& registrati);

    std::string libreria_, modello_;
    bool fabbricati_;
    std::string aperta_;
    std::map<int, Elemento>* aperto_ = nullptr;  // archivio_[aperta_] once found; nullptr: to find
    std::string dichiarante_;  // the tax code of the elements held
    std::vector<std::string> chiamate_;  // the calls given out
    std::string attesa_;                 // the calls since, one after the other, as their values
    std::vector<std::size_t> fini_;      // where each of them ends in attesa_
    std::string nomi_[OpQuante];         // export names by operation
    Risultati risultati_;
    std::map<std::string, std::map<int, Elemento>> archivio_;
    std::vector<std::map<int, Elemento>::node_type> riserva_;  // nodes of declarants gone
    LettureTenute letture_;
};

// The entry table over a stand-in given by its accessor.
template <StandIn& (*S)()>
const Esportazioni& Tabella(bool fabbricati) {
    static const Esportazioni e = [fabbricati] {
        Esportazioni t;
        t.libreria = "";
        t.sbSettaAmbiente = [] { S().sbSettaAmbiente(); };
        t.fnCreateCache = [](char* cf, char* tipo) { return S().fnCreateCache(cf, tipo); };
        t.fnGetFromCache = [](int32_t n, char* b1, char* b2, char* b3, char* b4, char* b5) {
            char* b[5] = {b1, b2, b3, b4, b5};
            return S().fnGetFromCache(n, b);
        };
        t.fnSetBuffers = [](char* b1, char* b2, char* b3, char* b4, char* b5, int32_t codice, char* cf, int32_t n,
                            char tipo) {
            char* b[5] = {b1, b2, b3, b4, b5};
            return S().fnSetBuffers(b, codice, cf, n, tipo);
        };
        t.fnLoopOnCache = [](int32_t, char* giro, char*, int32_t, int32_t) { return S().fnLoopOnCache(giro); };
        t.fnAddInCache = [](char* b1, char* b2, char* b3, char* b4, char* b5) {
            char* b[5] = {b1, b2, b3, b4, b5};
            return S().fnAddInCache(b);
        };
        t.sbChiamate = [](char* b1, char* b2, char* b3, char* b4, char* b5, int32_t a, int32_t c, int32_t d) {
            char* b[5] = {b1, b2, b3, b4, b5};
            S().sbChiamate(b, a, c, d);
        };
        t.fnRegistra = [](char* b1, char* b2, char* b3, char* b4, char* b5, int32_t a, int32_t c, int32_t d) {
            char* b[5] = {b1, b2, b3, b4, b5};
            return S().fnRegistra(b, a, c, d);
        };
        t.fnDestroyCache = [](int32_t a) { return S().fnDestroyCache(a); };
        t.sbFreeRTOOLS = [] { S().sbFreeRTOOLS(); };
        t.fnLeggiPrecedente = [](char* r) { return S().fnLeggiPrecedente(r); };
        if (fabbricati) {
            t.fnCacheMulDataOp = [](char* op, int32_t n, int32_t, char* r) { return S().fnCacheMulDataOp(op, n, r); };
            t.sbReadDescrComuniPrecomp = [](char* r) { S().sbReadDescrComuniPrecomp(r); };
        }
        return t;
    }();
    return e;
}

}  // namespace terfab

// The libraries. Index 0 (KelRd3FabW32) is the 730 buildings engine of its own folder; the other
// nine are StandIn instances.
const terfab::Esportazioni* KelRd3FabW32_Esportazione();
terfab::Risultati& KelRd3FabW32_Risultati();
#define TERFAB_DICHIARA(LIB)                    \
    const terfab::Esportazioni* LIB##_Esportazione(); \
    terfab::StandIn& LIB##_StandIn();
TERFAB_DICHIARA(KelRd4FabW32)
TERFAB_DICHIARA(KelRd5FabW32)
TERFAB_DICHIARA(KelRd6FabW32)
TERFAB_DICHIARA(KelRd6BFabW32)
TERFAB_DICHIARA(KelRd3TerW32)
TERFAB_DICHIARA(KelRd4TerW32)
TERFAB_DICHIARA(KelRd5TerW32)
TERFAB_DICHIARA(KelRd6TerW32)
TERFAB_DICHIARA(KelRd6bTerW32)
#undef TERFAB_DICHIARA

// Defines library LIB as a StandIn.
#define TERFAB_LIBRERIA(LIB, FABBRICATI, MODELLO)                                          \
    terfab::StandIn& LIB##_StandIn() {                                                     \
        static terfab::StandIn s(#LIB, FABBRICATI, MODELLO);                               \
        return s;                                                                          \
    }                                                                                      \
    const terfab::Esportazioni* LIB##_Esportazione() {                                     \
        static const terfab::Esportazioni e = [] {                                         \
            terfab::Esportazioni t = terfab::Tabella<&LIB##_StandIn>(FABBRICATI);          \
            t.libreria = #LIB;                                                             \
            return t;                                                                      \
        }();                                                                               \
        return &e;                                                                         \
    }
