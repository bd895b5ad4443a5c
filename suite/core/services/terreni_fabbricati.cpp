/*
 * Keeps one declarant's records of one kind letter in memory, separately for land and for
 * buildings, and writes the records a caller hands in back to their archive. The exported
 * functions at the end pick a Famiglia constant and the matching Cache and pass both to shared
 * code. Creating a cache opens the archive and leaves the handle open; fetching by number and
 * registering go through that same handle, so both answer -1 before a create or after a destroy.
 * The looping functions read memory alone and leave no entry in the process-wide list of calls.
 */
#include "services/terreni_fabbricati.h"

#include <cstring>
#include <string>
#include <vector>

#include "isam/isam.h"
#include "kel32/kel32.h"

namespace suite {

std::vector<std::string>& ChiamateTerreniFabbricati() {
    // Built on the first call, and handed out by reference so that a caller can read or clear the
    // same list the functions below append to.
    static std::vector<std::string> c;
    return c;
}

}  // namespace suite

namespace {

constexpr int LunghezzaRecord = 2048;
constexpr int LunghezzaLogica = 4096;
constexpr int CodiceFiscale = 1;
constexpr int LunghezzaCodice = 16;
constexpr int Numero = 17;  // 2-byte integer
// Kind (1) + tax code (16) + number (2) = 19 bytes, from offset 0.
constexpr int LunghezzaChiave = 19;
// A building's second half repeats the key in its first 128 bytes; the rest lies at 2176 of
// the logical record.
constexpr int TestaSecondaMeta = 128;
// 2048 + 128 = 2176; the 1920 bytes that follow (2048 - 128) end exactly at 4096.
constexpr int SecondaMetaLogica = 2176;

// One of the two libraries: its archive and how a record's companion is found and kept.
struct Famiglia {
    const char* nome;         // the library's prefix in the recorded calls ("Ter", "Fab")
    const char* archivio;
    char compagnoDiA, compagnoDiC;
    bool logico;              // building: the companion is the second half of one logical record
};
constexpr Famiglia kTerreni{"Ter", "/usr/diz4/qa", 'I', 'L', false};
constexpr Famiglia kFabbricati{"Fab", "/usr/diz4/qb", 'S', 'T', true};

// A snapshot of the archive taken at creation. Assigning Cache{} resets it but does not close the
// handle, so isamcl must come first.
struct Cache {
    int handle = -1;
    std::vector<std::string> record;  // the cached records in number order
    size_t prossimo = 0;
    char tipo = ' ';
};
Cache g_terreni, g_fabbricati;

std::string Rifilato(std::string c) {
    while (!c.empty() && c.back() == ' ') c.pop_back();
    return c;
}

// The tax code of a record, trailing blanks dropped.
std::string Codice(const char* r) { return Rifilato(std::string(r + CodiceFiscale, LunghezzaCodice)); }

std::string Chiamata(const char* prima, const Famiglia& f, const char* dopo) {
    return std::string(prima) + f.nome + dopo;
}

// Any letter other than 'A' gets the companion letter meant for 'C'.
char Compagno(const Famiglia& f, char tipo) { return tipo == 'A' ? f.compagnoDiA : f.compagnoDiC; }

int Crea(const Famiglia& f, Cache& c, const char* codiceFiscale, const char* tipo) {
    if (c.handle >= 0) isamcl(c.handle);
    c = Cache{};
    // Reads at most 16 bytes, so a code that fills the field needs no terminator. A shorter one is
    // padded with blanks to compare equal to the field in the archive; null becomes a blank code.
    std::string cf = codiceFiscale ? std::string(codiceFiscale, strnlen(codiceFiscale, LunghezzaCodice)) : "";
    cf.resize(LunghezzaCodice, ' ');
    c.tipo = tipo && *tipo ? *tipo : 'A';
    suite::ChiamateTerreniFabbricati().push_back(Chiamata("fnCreate", f, "sCacheQOVW32 ") + Rifilato(cf));
    c.handle = isamoo(f.archivio, "u", "m");
    if (c.handle < 0) return -1;
    std::string r(LunghezzaRecord, ' ');
    r[0] = c.tipo;
    std::memcpy(r.data() + CodiceFiscale, cf.data(), LunghezzaCodice);
    // The lowest 2-byte signed value, so the search starts ahead of whatever numbers this
    // declarant has.
    stint(-32768, r.data() + Numero);
    for (int rc = isamrg(c.handle, r.data(), 0); rc == 0; rc = isamrn(c.handle, r.data(), 0)) {
        // Records arrive in key order, so the first one with another kind or tax code ends the
        // group.
        if (r[0] != c.tipo || r.compare(CodiceFiscale, LunghezzaCodice, cf) != 0) break;
        c.record.push_back(r);
    }
    // With no records this is 0 and the archive stays open, so registering still works.
    return static_cast<int>(c.record.size());
}

int Giro(Cache& c, char* buffer, int successivo) {
    if (!buffer) return 0;
    if (!successivo) c.prossimo = 0;
    if (c.prossimo >= c.record.size()) return 0;
    std::memcpy(buffer, c.record[c.prossimo++].data(), LunghezzaRecord);
    return 1;
}

// The companion of a cached record, read by its key; blank when missing.
std::string LeggiCompagno(const Famiglia& f, const Cache& c, const std::string& r) {
    std::string k = r;
    // Only the kind letter of the key changes: building "A", number 2 looks for "S", number 2
    // under the same tax code.
    k[0] = Compagno(f, r[0]);
    if (isamrk(c.handle, k.data(), 0) != 0) return std::string(LunghezzaRecord, ' ');
    return k;
}

int Prendi(const Famiglia& f, Cache& c, int numero, char* b1, char* b2) {
    suite::ChiamateTerreniFabbricati().push_back(Chiamata("fnGet", f, "FromCacheQOVW32 ") + std::to_string(numero));
    if (!b1 || c.handle < 0) return -1;
    for (const auto& r : c.record) {
        if (ldint(r.data() + Numero) != numero) continue;
        // The companion is read from the archive now, while r is the snapshot; registering a
        // record does not refresh the snapshot.
        const std::string compagno = LeggiCompagno(f, c, r);
        if (f.logico) {
            // Bytes 2048-2175 are not filled by either half and stay blank, as does the rest of
            // the second half when it is missing.
            std::memset(b1, ' ', LunghezzaLogica);
            std::memcpy(b1, r.data(), LunghezzaRecord);
            if (compagno[0] != ' ')
                std::memcpy(b1 + SecondaMetaLogica, compagno.data() + TestaSecondaMeta, LunghezzaRecord - TestaSecondaMeta);
        } else {
            std::memcpy(b1, r.data(), LunghezzaRecord);
            if (b2) std::memcpy(b2, compagno.data(), LunghezzaRecord);
        }
        return 0;
    }
    return -1;
}

// Tries to rewrite the record with this key, then to add it; false means both failed.
bool Scrivi(int h, const char* r) { return isamrw(h, r) == 0 || isamwa(h, r) == 0; }

int Registra(const Famiglia& f, Cache& c, const char* b1, const char* b2) {
    if (!b1) return -1;
    suite::ChiamateTerreniFabbricati().push_back(Chiamata("fnRegistra", f, "QOVW32 ") + Codice(b1) + " " +
                                                 std::to_string(ldint(b1 + Numero)));
    if (c.handle < 0) return -1;
    bool ok = Scrivi(c.handle, b1);
    if (f.logico) {
        // Starting from the first half gives the second one its key in the leading 128 bytes; the
        // letter is then swapped and the rest replaced.
        std::string s(b1, LunghezzaRecord);
        s[0] = Compagno(f, b1[0]);
        std::memcpy(s.data() + TestaSecondaMeta, b1 + SecondaMetaLogica, LunghezzaRecord - TestaSecondaMeta);
        // Scrivi stands before ok so that the second half is written even when the first write
        // failed; the result is still -1.
        ok = Scrivi(c.handle, s.data()) && ok;
    } else if (b2 && b2[0] != ' ' && std::memcmp(b2 + CodiceFiscale, b1 + CodiceFiscale, LunghezzaChiave - 1) == 0) {
        // Reached only when the 18 bytes of tax code and number match b1. The kind is left out of
        // the comparison because the two letters differ.
        ok = Scrivi(c.handle, b2) && ok;
    }
    return ok ? 0 : -1;
}

int Distruggi(const Famiglia& f, Cache& c) {
    suite::ChiamateTerreniFabbricati().push_back(Chiamata("fnDestroy", f, "sCacheQOVW32"));
    if (c.handle >= 0) isamcl(c.handle);
    c = Cache{};
    return 0;
}

}  // namespace

void sbSettaAmbienteTerQOVW32() { suite::ChiamateTerreniFabbricati().push_back("sbSettaAmbienteTerQOVW32"); }
int fnCreateTersCacheQOVW32(const char* codiceFiscale, const char* tipo) {
    return Crea(kTerreni, g_terreni, codiceFiscale, tipo);
}
int fnLoopOnTersFromCacheQOVW32(int, char* buffer, int, int successivo, int) { return Giro(g_terreni, buffer, successivo); }
int fnGetTerFromCacheQOVW32(int numero, char* b1, char* b2, char*, char*, char*) {
    return Prendi(kTerreni, g_terreni, numero, b1, b2);
}
void sbChiamateTerQOVW32(char* b1, char*, char*, char*, char*, int, int, int) {
    suite::ChiamateTerreniFabbricati().push_back("sbChiamateTerQOVW32 " + (b1 ? Codice(b1) + " " + std::to_string(ldint(b1 + Numero)) : std::string()));
}
int fnRegistraTerQOVW32(char* b1, char* b2, char*, char*, char*, int, int, int) { return Registra(kTerreni, g_terreni, b1, b2); }
int fnDestroyTersCacheQOVW32(int) { return Distruggi(kTerreni, g_terreni); }
void sbFreeTerRTOOLSQOVW32() { suite::ChiamateTerreniFabbricati().push_back("sbFreeTerRTOOLSQOVW32"); }

void sbSettaAmbienteFabQOVW32() { suite::ChiamateTerreniFabbricati().push_back("sbSettaAmbienteFabQOVW32"); }
int fnCreateFabsCacheQOVW32(const char* codiceFiscale, const char* tipo) {
    return Crea(kFabbricati, g_fabbricati, codiceFiscale, tipo);
}
int fnLoopOnFabsFromCacheQOVW32(int, char* buffer, int, int successivo, int) { return Giro(g_fabbricati, buffer, successivo); }
int fnGetFabFromCacheQOVW32(int numero, char* b1, char*, char*, char*, char*) {
    // A building's companion travels inside b1, so the caller's second buffer is not used.
    return Prendi(kFabbricati, g_fabbricati, numero, b1, nullptr);
}
void sbChiamateFabQOVW32(char* b1, char*, char*, char*, char*, int, int, int) {
    suite::ChiamateTerreniFabbricati().push_back("sbChiamateFabQOVW32 " + (b1 ? Codice(b1) + " " + std::to_string(ldint(b1 + Numero)) : std::string()));
}
int fnRegistraFabQOVW32(char* b1, char*, char*, char*, char*, int, int, int) { return Registra(kFabbricati, g_fabbricati, b1, nullptr); }
int fnDestroyFabsCacheQOVW32(int) { return Distruggi(kFabbricati, g_fabbricati); }
void sbFreeFabRTOOLSQOVW32() { suite::ChiamateTerreniFabbricati().push_back("sbFreeFabRTOOLSQOVW32"); }
