// Step 19, the ZFU records (subtype "H" of "qs"): carried for the one declarant with the totals
// record, and the declarant's zone records of the kinds carried copied into the shared archive.
#include <cstring>
#include <string>

#include "base/release.h"
#include "engines/adaptation/passo_quadro.h"
#include "engines/adaptation/quadri.h"
#include "engines/adaptation/rs.h"
#include "isam/isam.h"
#include "kel32/kel32.h"

namespace adeg::rs {
namespace {

constexpr const char* TestoModello = "loadrecord RS - ZFU";
constexpr const char* TestoScrittura = "Scrittura Quadro ZFU";
constexpr const char* TestoTotali = "Registrazione Quadro RS - ZFU MAN";
constexpr const char* TestoRedzfu = "Scrittura REDZFU";
constexpr char SottotipoZFU = 'H';
constexpr char TipoTotali = 'T';
constexpr int KindNonRiportato = 62;
constexpr int Kinds = 1000;

namespace zfu {
inline constexpr int Copiati = 106;       // 0-105 from S
inline constexpr int PrimoStato = 22;
inline constexpr int SecondoStato = 23;
inline constexpr int Stato26 = 26;        // "S"
inline constexpr int Kind = 28;           // 2-byte integer
inline constexpr int ImportoTotali = 121; // the totals record's amount, cleared
}  // namespace zfu

// The shared zone records: the tax code at 1, the kind at 19; key 2 begins with the tax code.
namespace redzfu {
inline constexpr int Kind = 19;
inline constexpr int IndiceCodice = 2;
}  // namespace redzfu

// Where the zone records come from: last year's, in the year-named folder of last year's shared
// archives ("red22"), or in a resume simulation n's, which the create filled.
std::string NomeRedzfuOrigine() {
    const int n = passo::NumeroRipresa();
    if (n >= 1) return NomeZoneSimulazione(n);
    return std::string("/usr/red") + rilascio::SiglaAnnoImposta + "/redzfu|S_0";
}

void Chiave(char* r, char tipo, const std::string& codice, char sottotipo, int modulo) {
    std::memset(r, ' ', LunghezzaQuadro);
    r[TipoRecord] = tipo;
    std::memcpy(r + CodiceFiscale, codice.data(), LunghezzaCodice);
    r[Sottotipo] = sottotipo;
    stint(modulo, r + NumeroModulo);
}

// The declarant's zone records of the kinds marked: 1 at the first write that failed.
int fnCopiaRedzfu(const std::string& codice, const bool* kinds) {
    passo::Archivio origine(NomeRedzfuOrigine(), "r");
    if (!origine.Aperto() || !origine.Indice(redzfu::IndiceCodice)) return 0;
    passo::Archivio destinazione(ArchivioZone, "u", true);
    if (!destinazione.Aperto()) return 0;
    const int lunghezza = isam::LunghezzaRecord(origine.Handle());
    if (lunghezza < redzfu::Kind + 2) return 0;
    std::string r(static_cast<size_t>(lunghezza), ' ');
    std::memcpy(r.data() + CodiceFiscale, codice.data(), LunghezzaCodice);
    for (int rc = isamrg(origine.Handle(), r.data(), 0); rc == 0; rc = isamrn(origine.Handle(), r.data(), 0)) {
        if (r.compare(CodiceFiscale, LunghezzaCodice, codice) != 0) break;
        const int kind = ldint(r.data() + redzfu::Kind);
        if (kind < 0 || kind >= Kinds || !kinds[kind]) continue;
        if (!passo::Scrivi(destinazione.Handle(), r.data(), true, TestoRedzfu)) return 1;
    }
    return destinazione.Chiudi(TestoRedzfu) == 0 ? 0 : 1;
}

}  // namespace

void sbCancellaRecordRS(int h, const char* codiceFiscale, char sottotipo, int posizione, char valore, bool totali) {
    const std::string codice(codiceFiscale, LunghezzaCodice);
    char r[LunghezzaQuadro];
    Chiave(r, 'A', codice, sottotipo, 1);
    const std::string inizio(r, Sottotipo + 1);
    bool saltato = false;
    for (int rc = isamrg(h, r, 0); rc == 0; rc = fnLeggiIsam(h, r, 0, saltato ? 1 : 0)) {
        if (std::memcmp(r, inizio.data(), inizio.size()) != 0) break;
        saltato = (posizione >= 0 && r[posizione] != valore) || isamdr(h, r) != 0;
    }
    if (totali) {
        Chiave(r, TipoTotali, codice, sottotipo, 1);
        if (isamrk(h, r, 0) == 0) isamdr(h, r);
    }
}

int fnAdeguaQuadroZFU(int origine, int destinazione) {
    static char modelloZFU[LunghezzaCoppia];
    if (!passo::Modello(modello::RSZfu, 0, modelloZFU, LunghezzaCoppia, TestoModello)) return 1;
    const auto adedich = CodiceAdedich();
    if (!adedich) return 0;  // the ZFU records are carried for the one declarant only
    const std::string& codice = *adedich;
    bool kinds[Kinds] = {};
    int esito = 0;
    bool riportati = false;
    Contesto& c = Ctx();
    char* s = c.origine;
    char* t = c.destinazione;
    Chiave(s, 'A', codice, SottotipoZFU, 1);
    for (int rc = isamrg(origine, s, 0); rc == 0; rc = isamrn(origine, s, 0)) {
        if (s[TipoRecord] != 'A' || s[Sottotipo] != SottotipoZFU ||
            std::memcmp(s + CodiceFiscale, codice.data(), LunghezzaCodice) != 0)
            break;
        const int kind = ldint(s + zfu::Kind);
        if (kind == KindNonRiportato) continue;
        std::memcpy(t, modelloZFU, LunghezzaCoppia);
        std::memcpy(t, s, zfu::Copiati);
        if (kind >= 0 && kind < Kinds) kinds[kind] = true;
        if (!riportati) sbCancellaRecordRS(destinazione, codice.c_str(), SottotipoZFU, -1, 'S', false);
        riportati = true;
        passo::Stato(t, zfu::PrimoStato, zfu::SecondoStato);
        t[zfu::Stato26] = 'S';
        if (!passo::Scrivi(destinazione, t, false, TestoScrittura)) esito = 1;
    }
    if (!riportati) return esito;
    if (fnCopiaRedzfu(codice, kinds) != 0) esito = 1;
    Chiave(s, TipoTotali, codice, SottotipoZFU, 1);
    if (isamrk(origine, s, 0) == 0) {
        cfinit(s, zfu::ImportoTotali, 7, 5);
        if (!passo::Scrivi(destinazione, s, true, TestoTotali)) esito = 1;
    }
    return esito;
}

}  // namespace adeg::rs
