// The binding of the ten land and buildings libraries: the model index chooses the library,
// every text crosses as an 8-bit buffer and comes back whole.
#include <array>
#include <cstring>
#include <vector>

#include "base/errore.h"
#include "import/modterfab.h"

namespace ModTerFab {

namespace {

using Tabella = const terfab::Esportazioni* (*)();
// The position in this table is the model index, and kStandIn and Sostituite are read with the
// same index, so the three must keep one order. Each slot holds a function, called only when
// Libreria needs that library's table.
constexpr std::array<Tabella, 10> kLibrerie = {
    &KelRd3FabW32_Esportazione, &KelRd4FabW32_Esportazione, &KelRd5FabW32_Esportazione,
    &KelRd6FabW32_Esportazione, &KelRd6BFabW32_Esportazione, &KelRd3TerW32_Esportazione,
    &KelRd4TerW32_Esportazione, &KelRd5TerW32_Esportazione, &KelRd6TerW32_Esportazione,
    &KelRd6bTerW32_Esportazione};

using Accesso = terfab::StandIn& (*)();
constexpr std::array<Accesso, 10> kStandIn = {
    nullptr, &KelRd4FabW32_StandIn, &KelRd5FabW32_StandIn, &KelRd6FabW32_StandIn, &KelRd6BFabW32_StandIn,
    &KelRd3TerW32_StandIn, &KelRd4TerW32_StandIn, &KelRd5TerW32_StandIn, &KelRd6TerW32_StandIn,
    &KelRd6bTerW32_StandIn};

// One array for the whole process, built at first use with null slots. A null slot means that the
// library's own table serves the index.
std::array<const terfab::Esportazioni*, 10>& Sostituite() {
    static std::array<const terfab::Esportazioni*, 10> s{};
    return s;
}

// Guards every use of the index on the arrays, which do no range check of their own. With
// soloFabbricati the upper bound drops from 9 to 4, so index 5 passes the plain test and fails the
// narrow one.
bool Valido(int indice, bool soloFabbricati = false) { return indice >= 0 && indice <= (soloFabbricati ? 4 : 9); }

// The export of the library, or the run-time error of a missing entry point.
template <typename F>
F Entrata(int indice, F terfab::Esportazioni::*membro, const char* nome) {
    // Going through Libreria makes a replaced table take effect for every operation.
    const terfab::Esportazioni* t = Libreria(indice);
    if (!t) throw Errore(48, std::string("Errore durante il caricamento della DLL ") + nome);
    F f = t->*membro;
    // Only the entry being called is checked, so a test's table may leave the others null as long
    // as nothing calls them.
    if (!f) throw Errore(453, std::string("Impossibile trovare il punto di ingresso della DLL ") + nome);
    return f;
}

// A caller's text as an 8-bit buffer of its length plus the NUL; back into the text, whole. The
// text's own bytes are lent, the NUL appended for the call and taken off after it: the buffers
// are several kilobytes and every call of a row takes five (each a text of its own).
class Buffer {
public:
    // The append changes the text's size and may move its bytes, so p() must be read after
    // construction, and the caller's text must not be resized while the Buffer lives. A text of
    // 200 characters measures 201 during the call and 200 again afterwards.
    explicit Buffer(std::string* testo) : testo_(testo) {
        if (testo_) testo_->push_back('\0');
    }
    ~Buffer() {
        // Removes the last byte without looking at it. A NUL the library writes earlier does not
        // shorten the text: it stays inside, and the length is the one the caller passed.
        if (testo_) testo_->pop_back();
    }
    // A copy would take off a second byte for a single append, cutting a real character from the
    // text.
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    char* p() { return testo_ ? testo_->data() : nullptr; }

private:
    std::string* testo_;
};

}  // namespace

const terfab::Esportazioni* Libreria(int indice) {
    if (!Valido(indice)) return nullptr;
    // A replacement wins over the built-in table, whose function is then not called.
    if (Sostituite()[indice]) return Sostituite()[indice];
    return kLibrerie[indice]();
}

terfab::StandIn* StandInProprio(int indice) {
    if (!Valido(indice) || Sostituite()[indice] || !kStandIn[indice]) return nullptr;
    return &kStandIn[indice]();
}

// The pointer is stored as it is, so the table must outlive its use here. An index outside 0-9 is
// ignored.
void SostituisciLibreria(int indice, const terfab::Esportazioni* tabella) {
    if (Valido(indice)) Sostituite()[indice] = tabella;
}

// The comparison is exact: "A" gives 'D', while "a", "A " and an empty text give 'C'.
char ByteTipo(const std::string& tipo) { return tipo == "A" ? 'D' : 'C'; }

void sbSettaAmbienteTerFab(int indice) {
    // Tested before Entrata, so a bad index ends quietly instead of raising error 48.
    if (!Valido(indice)) return;
    Entrata(indice, &terfab::Esportazioni::sbSettaAmbiente, "sbSettaAmbiente")();
}

int32_t fnLeggiPrecedenteElementoPrincipaleTerFab(int indice, std::string& record) {
    if (!Valido(indice)) return 0;
    // The member pointer selects the entry; the name goes only into the error text, which is why
    // the two may differ.
    auto f = Entrata(indice, &terfab::Esportazioni::fnLeggiPrecedente, "sbLeggiPrecedenteElementoPrincipale");
    Buffer r(&record);
    return f(r.p());
}

int32_t fnCreateCacheTerFab(int indice, std::string& codiceFiscale, std::string& tipo) {
    if (!Valido(indice)) return 0;
    auto f = Entrata(indice, &terfab::Esportazioni::fnCreateCache, "fnCreateCache");
    Buffer c(&codiceFiscale), t(&tipo);
    return f(c.p(), t.p());
}

int32_t fnGetFromCacheTerFab(int indice, int32_t numero, std::string* b1, std::string* b2, std::string* b3,
                             std::string* b4, std::string* b5) {
    if (!Valido(indice)) return 0;
    auto f = Entrata(indice, &terfab::Esportazioni::fnGetFromCache, "fnGetFromCache");
    Buffer x1(b1), x2(b2), x3(b3), x4(b4), x5(b5);
    // The result is computed before the Buffers are destroyed, so the texts are back to their own
    // length when the caller gets it.
    return f(numero, x1.p(), x2.p(), x3.p(), x4.p(), x5.p());
}

int32_t fnSetBuffersTerFab(int indice, std::string& b1, std::string& b2, std::string& b3, std::string& b4,
                           std::string& b5, int32_t codice, std::string& codiceFiscale, int32_t numero, char tipo) {
    if (!Valido(indice)) return 0;
    auto f = Entrata(indice, &terfab::Esportazioni::fnSetBuffers, "fnSetBuffers");
    Buffer x1(&b1), x2(&b2), x3(&b3), x4(&b4), x5(&b5), c(&codiceFiscale);
    // The numbers and the type byte cross by value; only the texts can bring anything back.
    return f(x1.p(), x2.p(), x3.p(), x4.p(), x5.p(), codice, c.p(), numero, tipo);
}

int32_t fnLoopOnCacheTerFab(int indice, int32_t a, std::string& giro, std::string* testo, int32_t b, int32_t c) {
    if (!Valido(indice)) return 0;
    auto f = Entrata(indice, &terfab::Esportazioni::fnLoopOnCache, "fnLoopOnCache");
    Buffer g(&giro), t(testo);
    return f(a, g.p(), t.p(), b, c);
}

int32_t fnAddInCacheTerFab(int indice, std::string& b1, std::string& b2, std::string& b3, std::string& b4,
                           std::string& b5) {
    if (!Valido(indice)) return 0;
    auto f = Entrata(indice, &terfab::Esportazioni::fnAddInCache, "fnAddInCache");
    Buffer x1(&b1), x2(&b2), x3(&b3), x4(&b4), x5(&b5);
    return f(x1.p(), x2.p(), x3.p(), x4.p(), x5.p());
}

void sbChiamateTerFab(int indice, std::string& b1, std::string& b2, std::string& b3, std::string& b4,
                      std::string& b5, int32_t a, int32_t b, int32_t c) {
    if (!Valido(indice)) return;
    auto f = Entrata(indice, &terfab::Esportazioni::sbChiamate, "sbChiamate");
    Buffer x1(&b1), x2(&b2), x3(&b3), x4(&b4), x5(&b5);
    f(x1.p(), x2.p(), x3.p(), x4.p(), x5.p(), a, b, c);
}

int32_t fnRegistraTerFab(int indice, std::string& b1, std::string& b2, std::string& b3, std::string& b4,
                         std::string& b5, int32_t a, int32_t b, int32_t c) {
    if (!Valido(indice)) return 0;
    auto f = Entrata(indice, &terfab::Esportazioni::fnRegistra, "fnRegistra");
    Buffer x1(&b1), x2(&b2), x3(&b3), x4(&b4), x5(&b5);
    return f(x1.p(), x2.p(), x3.p(), x4.p(), x5.p(), a, b, c);
}

int32_t fnDestroyCacheTerFab(int indice, int32_t a) {
    if (!Valido(indice)) return 0;
    return Entrata(indice, &terfab::Esportazioni::fnDestroyCache, "fnDestroyCache")(a);
}

void sbFreeRTOOLSTerFab(int indice) {
    if (!Valido(indice)) return;
    Entrata(indice, &terfab::Esportazioni::sbFreeRTOOLS, "sbFreeRTOOLS")();
}

int32_t fnCacheMulDataOpTerFab(int indice, std::string& operazione, int32_t numero, int32_t a, std::string* record) {
    // The narrow check: a land index such as 7 gives 0 here without its table being consulted.
    if (!Valido(indice, true)) return 0;
    auto f = Entrata(indice, &terfab::Esportazioni::fnCacheMulDataOp, "fnCacheMulDataOp");
    Buffer o(&operazione), r(record);
    return f(o.p(), numero, a, r.p());
}

void sbReadDescrComuniPrecompTerFab(int indice, std::string& record) {
    if (!Valido(indice, true)) return;
    auto f = Entrata(indice, &terfab::Esportazioni::sbReadDescrComuniPrecomp, "sbReadDescrComuniPrecomp");
    Buffer r(&record);
    // No length is passed, so the caller must size the record beforehand for what the library
    // writes into it.
    f(r.p());
}

}  // namespace ModTerFab
