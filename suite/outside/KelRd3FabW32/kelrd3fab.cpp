/*
 * Keeps buildings in one map per tax code and part, and works on whichever map was opened last.
 * fnCreateFabsCache730W32 selects the map and merges the stored records into it; the get, loop,
 * add, lease and register calls name no cache, so they need that call first. The maps, the open
 * key and the call log are statics that last for the process.
 */
#include "KelRd3FabW32/kelrd3fab.h"

#include <algorithm>

#include "kel32/kel32.h"
#include "terfab/terfab.h"

namespace kelrd3fab {

namespace {
constexpr int PosizioneNumero = 17;
// Key of the open cache. Cache() looks it up at each use, so changing it redirects all the later
// calls.
std::string& CacheAperta() {
    static std::string chiave;
    return chiave;
}
void Registra(const std::string& voce) { Chiamate().push_back(voce); }
// The number takes bytes 17 and 18, so a record needs at least 19 bytes; a shorter one counts as
// number 0.
int Numero(const std::string& b) { return b.size() > PosizioneNumero + 1 ? ldint(b.data() + PosizioneNumero) : 0; }
std::map<std::string, std::map<int, Fabbricato>>& Magazzino() {
    static std::map<std::string, std::map<int, Fabbricato>> a;
    return a;
}
// The caches read through within the current scope of reads (terfab::ImpostaAmbitoLetture).
terfab::LettureTenute& Letture() {
    static terfab::LettureTenute l;
    return l;
}
// Creates an empty map the first time a key is used.
std::map<int, Fabbricato>& Cache() { return Magazzino()[CacheAperta()]; }

// The buildings the return keeps stored, over what the process held of them; a building held
// that the archive no longer keeps was deleted in its form and goes. True when read through.
bool DallArchivio(const std::string& cf, char parte) {
    std::vector<int> registrati;
    // Merges each stored record over the held building: only the first n bytes of buffer 1 change.
    // A record of 2000 bytes over a held buffer of 6144 leaves bytes 2000 to 6143, buffers 2 to 5
    // and the lease rows as they were.
    const bool letto = terfab::ElementiArchiviati(cf, parte, [&registrati](const std::string& registrato) {
        const size_t n = std::min(registrato.size(), DimensioneBuffer);
        const int numero = Numero(registrato);
        registrati.push_back(numero);
        auto& cache = Cache();
        const bool tenuto = cache.count(numero) != 0;
        Fabbricato& f = cache[numero];
        // A new building, or one whose first buffer is shorter than the record, gets all five
        // buffers blanked to full size first.
        if (!tenuto || f.buffer[0].size() < n)
            for (std::string& b : f.buffer) b.assign(DimensioneBuffer, ' ');
        f.buffer[0].replace(0, n, registrato, 0, n);
    });
    // Removal waits for a complete read: after a failed one, the list of numbers may be partial
    // and would drop buildings still stored.
    if (letto) std::erase_if(Cache(), [&registrati](const auto& f) {
        return std::find(registrati.begin(), registrati.end(), f.first) == registrati.end();
    });
    return letto;
}
}  // namespace

std::map<std::string, std::map<int, Fabbricato>>& Archivio() {
    // Forgetting happens at this call, not at the later change, so fetch the map again for changes
    // made after a cache has been opened.
    Letture().Dimentica();  // the caller may change what a cache read holds
    return Magazzino();
}

std::vector<std::string>& Chiamate() {
    static std::vector<std::string> c;
    return c;
}

void Azzera() {
    Letture().Dimentica();
    Magazzino().clear();
    Chiamate().clear();
    CacheAperta().clear();
}

}  // namespace kelrd3fab

using namespace kelrd3fab;

void sbSettaAmbienteFab730W32() { Registra("sbSettaAmbienteFab730W32"); }

int fnCreateFabsCache730W32(std::string& codiceFiscale, const std::string& tipo) {
    std::string cf = codiceFiscale.substr(0, 16);
    while (!cf.empty() && cf.back() == ' ') cf.pop_back();
    // The key must be set before DallArchivio runs, since that fills Cache(). Type "A" gives a key
    // ending in "|D" while the archive is asked for part 'A'; other types use C for both.
    CacheAperta() = cf + "|" + (tipo == "A" ? "D" : "C");
    Registra("fnCreateFabsCache730W32 " + cf + " " + tipo);
    // read once in a scope of reads: what its rows registered since is what the archive holds
    const char parte = tipo == "A" ? 'A' : 'C';
    // Marked as read only after a full read, so a failed one is tried again at the next opening.
    if (!Letture().Tenuta(CacheAperta()) && DallArchivio(cf, parte)) Letture().Letta(CacheAperta());
    return static_cast<int>(Cache().size());
}

int fnGetFabFromCache730W32(int numero, std::string* b1, std::string* b2, std::string* b3, std::string* b4,
                            std::string* b5) {
    Registra("fnGetFabFromCache730W32 " + std::to_string(numero));
    auto it = Cache().find(numero);
    // A missing building leaves the caller's buffers untouched.
    if (it == Cache().end()) return 0;
    std::string* b[5] = {b1, b2, b3, b4, b5};
    for (int i = 0; i < 5; ++i)
        if (b[i]) *b[i] = it->second.buffer[i];
    return 1;
}

void fnSetFabBuffers730W32(std::string& b1, std::string& b2, std::string& b3, std::string& b4, std::string& b5,
                           int codice, std::string& codiceFiscale, int numero, int parte) {
    Registra("fnSetFabBuffers730W32 " + std::to_string(numero) + " " + std::to_string(parte) + " " +
             std::to_string(codice));
    // Sizing the buffers first makes the fixed positions below valid whatever length the caller
    // passed.
    for (std::string* b : {&b1, &b2, &b3, &b4, &b5}) b->assign(DimensioneBuffer, ' ');
    b1[0] = parte == 'D' ? 'A' : 'C';
    // Padding and then cutting keeps the key at 16 characters: an 11-character code gets 5 blanks,
    // and the number still starts at 17.
    b1.replace(1, 16, (codiceFiscale + std::string(16, ' ')).substr(0, 16));
    stint(numero, b1.data() + PosizioneNumero);
}

int fnLoopOnFabsFromCache730W32(int, std::string& buffer, int, int, int) {
    Registra("fnLoopOnFabsFromCache730W32");
    if (Cache().empty()) return 0;
    // The map is ordered, so this is the building with the lowest number.
    buffer = Cache().begin()->second.buffer[0];
    return 1;
}

void fnAddFabInCache730W32(std::string& b1, std::string& b2, std::string& b3, std::string& b4, std::string& b5) {
    Registra("fnAddFabInCache730W32 " + std::to_string(Numero(b1)));
    // Replaces the buffers of a building with the same number but keeps its lease rows.
    auto& f = Cache()[Numero(b1)];
    f.buffer[0] = b1, f.buffer[1] = b2, f.buffer[2] = b3, f.buffer[3] = b4, f.buffer[4] = b5;
}

void sbChiamateFab730W32(std::string&, std::string&, std::string&, std::string&, std::string&, int, int, int) {
    Registra("sbChiamateFab730W32");
}

void fnDopoCaseFab730W32(std::string&, std::string&, std::string&, std::string&, std::string&, int, int campo, int,
                         int) {
    Registra("fnDopoCaseFab730W32 " + std::to_string(campo));
}

void fnCacheMulDataOp730W32(const std::string& operazione, int numero, int, const std::string* record) {
    Registra("fnCacheMulDataOp730W32 " + operazione + " " + std::to_string(numero));
    // The building is created here if absent, even when the operation then changes no rows.
    auto& f = Cache()[numero];
    if (operazione == "DELETEALL") f.contratti.clear();
    else if (operazione == "ADD" && record) f.contratti.push_back(*record);
}

void fnRegistraFab730W32(std::string& b1, std::string& b2, std::string& b3, std::string& b4, std::string& b5, int,
                         int, int) {
    Registra("fnRegistraFab730W32 " + std::to_string(Numero(b1)));
    // Unlike fnAddFabInCache730W32, a record with no kind letter is logged but not stored.
    if (b1.empty() || b1[0] == ' ') return;
    auto& f = Cache()[Numero(b1)];
    f.buffer[0] = b1, f.buffer[1] = b2, f.buffer[2] = b3, f.buffer[3] = b4, f.buffer[4] = b5;
}

void fnDestroyFabsCache730W32(int) {
    Registra("fnDestroyFabsCache730W32");
    // Only the selection ends; the buildings stay in memory and are found again when the same key
    // is reopened.
    CacheAperta().clear();
}

void sbFreeFabRTOOLS730W32() { Registra("sbFreeFabRTOOLS730W32"); }

void sbReadDescrComuniPrecomp730W32(std::string&) { Registra("sbReadDescrComuniPrecomp730W32"); }
