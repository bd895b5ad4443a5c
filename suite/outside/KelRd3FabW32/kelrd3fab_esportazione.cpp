// The entry table of the 730 buildings engine, as the land and buildings binding of the import
// reaches it (index 0): 8-bit buffers in place of the engine's own texts, and the answers a test
// can impose (terfab::Risultati).
#include <cstring>

#include "KelRd3FabW32/kelrd3fab.h"
#include "terfab/terfab.h"

namespace {

// Copies a fixed length without stopping at a zero byte, so a non-null buffer must hold at least
// terfab::DimensioneBuffer bytes.
std::string Da(const char* b) { return b ? std::string(b, terfab::DimensioneBuffer) : std::string(); }
// Adds no terminator; when the text is shorter than the buffer, the bytes after it keep their old
// content.
void A(const std::string& s, char* b) {
    if (b) std::memcpy(b, s.data(), std::min(s.size(), terfab::DimensioneBuffer));
}

// Five buffers over the caller's, written back when the object ends.
struct Cinque {
    char* c[5];
    // Working copies, passed directly where the engine takes references. For a null caller buffer
    // the copy starts empty and its result is dropped.
    std::string s[5];
    Cinque(char* b1, char* b2, char* b3, char* b4, char* b5) : c{b1, b2, b3, b4, b5} {
        for (int i = 0; i < 5; ++i) s[i] = Da(c[i]);
    }
    // Runs after the return value has been computed, so the caller sees the changed buffers as
    // soon as the table function returns.
    ~Cinque() {
        for (int i = 0; i < 5; ++i) A(s[i], c[i]);
    }
    // Keeps a null buffer null, so that fnGetFabFromCache730W32 skips it.
    std::string* P(int i) { return c[i] ? &s[i] : nullptr; }
};

}  // namespace

// One shared set of imposed answers. The table functions read it at each call, so a change takes
// effect even after the table has been built.
terfab::Risultati& KelRd3FabW32_Risultati() {
    static terfab::Risultati r;
    return r;
}

const terfab::Esportazioni* KelRd3FabW32_Esportazione() {
    // Filled once, at the first request; later calls return the same table.
    static const terfab::Esportazioni e = [] {
        terfab::Esportazioni t;
        t.libreria = "KelRd3FabW32";
        t.sbSettaAmbiente = [] { sbSettaAmbienteFab730W32(); };
        t.fnCreateCache = [](char* cf, char* tipo) -> int32_t {
            std::string c = cf ? cf : "";
            const int32_t n = fnCreateFabsCache730W32(c, tipo ? tipo : "");
            // An imposed count replaces only the answer: the cache has already been opened and the
            // call logged. With 3 imposed and 1 building held, the caller gets 3 but the cache
            // still holds 1.
            return KelRd3FabW32_Risultati().conteggio.value_or(n);
        };
        t.fnGetFromCache = [](int32_t n, char* b1, char* b2, char* b3, char* b4, char* b5) -> int32_t {
            Cinque b(b1, b2, b3, b4, b5);
            const int32_t r = fnGetFabFromCache730W32(n, b.P(0), b.P(1), b.P(2), b.P(3), b.P(4));
            // The buffers follow the cache, not the imposed answer: with 0 imposed, a building
            // that was found is still copied out.
            return KelRd3FabW32_Risultati().lettura.value_or(r);
        };
        t.fnSetBuffers = [](char* b1, char* b2, char* b3, char* b4, char* b5, int32_t codice, char* cf, int32_t n,
                            char tipo) -> int32_t {
            Cinque b(b1, b2, b3, b4, b5);
            std::string c = cf ? cf : "";
            // The part letter widens to its character code here, so 'D' arrives as 68.
            fnSetFabBuffers730W32(b.s[0], b.s[1], b.s[2], b.s[3], b.s[4], codice, c, n, tipo);
            return 0;
        };
        t.fnLoopOnCache = [](int32_t a, char* giro, char*, int32_t c, int32_t d) -> int32_t {
            std::string g = Da(giro);
            const int32_t r = fnLoopOnFabsFromCache730W32(a, g, 0, c, d);
            // With an empty cache the engine leaves the text alone, so the caller gets its own
            // bytes back.
            A(g, giro);
            return r;
        };
        t.fnAddInCache = [](char* b1, char* b2, char* b3, char* b4, char* b5) -> int32_t {
            Cinque b(b1, b2, b3, b4, b5);
            fnAddFabInCache730W32(b.s[0], b.s[1], b.s[2], b.s[3], b.s[4]);
            return 1;
        };
        t.sbChiamate = [](char* b1, char* b2, char* b3, char* b4, char* b5, int32_t x, int32_t y, int32_t z) {
            Cinque b(b1, b2, b3, b4, b5);
            sbChiamateFab730W32(b.s[0], b.s[1], b.s[2], b.s[3], b.s[4], x, y, z);
        };
        t.fnRegistra = [](char* b1, char* b2, char* b3, char* b4, char* b5, int32_t x, int32_t y,
                          int32_t z) -> int32_t {
            Cinque b(b1, b2, b3, b4, b5);
            fnRegistraFab730W32(b.s[0], b.s[1], b.s[2], b.s[3], b.s[4], x, y, z);
            return 1;
        };
        t.fnDestroyCache = [](int32_t a) -> int32_t {
            fnDestroyFabsCache730W32(a);
            return 1;
        };
        t.sbFreeRTOOLS = [] { sbFreeFabRTOOLS730W32(); };
        t.fnLeggiPrecedente = [](char*) -> int32_t {
            // No engine function stands behind this entry, so it writes to the call log itself;
            // the answer is 0 unless one is imposed.
            kelrd3fab::Chiamate().push_back("sbLeggiPrecedenteElementoPrincipale730W32");
            return KelRd3FabW32_Risultati().precedente.value_or(0);
        };
        t.fnCacheMulDataOp = [](char* op, int32_t n, int32_t a, char* record) -> int32_t {
            // The row is read up to its first zero byte. The pointer passed on stays null for a
            // null record, because "ADD" stores a row only when it gets one.
            const std::string r = record ? std::string(record) : std::string();
            fnCacheMulDataOp730W32(op ? op : "", n, a, record ? &r : nullptr);
            return 1;
        };
        t.sbReadDescrComuniPrecomp = [](char* record) {
            std::string r = record ? record : "";
            sbReadDescrComuniPrecomp730W32(r);
            // Writes back the text's length without a terminator, which relies on the engine
            // function leaving that length unchanged.
            if (record) std::memcpy(record, r.data(), r.size());
        };
        return t;
    }();
    return &e;
}
