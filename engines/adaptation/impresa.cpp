// The prospect moves and flags that the RF and RG steps share.
#include "engines/adaptation/impresa.h"

#include <cstring>

#include "engines/adaptation/adeg_interno.h"
#include "engines/adaptation/campi_impresa.h"
#include "engines/adaptation/passo_quadro.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "services/kelrd4prospimpr.h"

namespace adeg::impresa {
using namespace prospetto;

// Overwrites just the key fields, so `t` must already hold its template or record. The two numbers
// go across as raw bytes, still in their stored integer form.
void Chiave(char* t, const char* s, char sottotipo) {
    t[TipoRecord] = 'A';
    std::memcpy(t + CodiceFiscale, s + CodiceFiscale, LunghezzaCodice);
    t[Sottotipo] = sottotipo;
    std::memcpy(t + NumeroModulo, s + NumeroModulo, 2);
    std::memcpy(t + SecondoNumero, s + SecondoNumero, 2);
}

// The offsets in Righe are those of the new layout; last year's field lies Scostamento bytes
// before each. `s` and `t` must be separate buffers, since the sum still reads `s` after the row's
// first two amounts were written to `t`.
void sbRiportaRigheProspetto(char* t, const char* s) {
    for (const Riga& r : Righe) {
        passo::MuoviImporto(t, r.importo, s, r.importo - Scostamento);
        passo::MuoviImporto(t, r.utilizzato, s, r.utilizzato - Scostamento);
        piu_dec(s + r.cumulato - Scostamento, s + r.utilizzato - Scostamento, t + r.cumulato);
        // Needs the amount and the new total already in `t`. With amount 100, total 60 and used 40
        // last year, the new total is 100 and the used amount is cleared; with total 50 it becomes
        // 90 and the 40 stays.
        if (cfcmp(t + r.importo, t + r.cumulato, 5, 7) == 0) cfinit(t, r.utilizzato, 7, 5);
    }
}

void RiportaImportiProspetto(char* t, const char* s) {
    for (const Spostamento& m : ImportiSpostati) {
        passo::MuoviImporto(t, m.a, s, m.da);
        // A zero `a2` means the amount has a single destination.
        if (m.a2) passo::MuoviImporto(t, m.a2, s, m.da);
    }
    t[PR0840] = s[PR0840];
}

void SegniProspetto(char* t) {
    for (int off : Segni) t[off] = 'N';
}

// One non-zero amount is enough: the first one found sets its flag and ends the search. A flag
// already set in `t` is not cleared when all amounts are zero.
void sbSegnaProspettiRF(const char* prospetto, char* t, int tipo) {
    for (const Segno& g : SegniRF) {
        if (g.tipo != tipo) continue;
        for (int off : g.posizioni)
            if (TestCampo(prospetto, off, 7, 5) != 0) {
                t[g.flag] = 'X';
                return;
            }
    }
}

// `r` serves as both the key and the read buffer, so its earlier content is lost even when the
// result is false. False covers every non-zero outcome of the read, not just a missing record.
bool LeggiProspettoModulo(int h, const char* s, char tipo, char sottotipo, int numero, char* r) {
    std::memset(r, ' ', LunghezzaQuadro);
    r[TipoRecord] = tipo;
    std::memcpy(r + CodiceFiscale, s + CodiceFiscale, LunghezzaCodice);
    r[Sottotipo] = sottotipo;
    std::memcpy(r + NumeroModulo, s + NumeroModulo, 2);
    stint(0, r + numero);
    return isamrk(h, r, 0) == 0;
}

bool CodiceDaAzzerare(const char* c) { return c[0] == '1' && (c[1] == '5' || c[1] == '6' || c[1] == '7'); }

namespace ripresa {
using namespace prospetto::ripresa;
inline constexpr int Ricalcolati[] = {25, 12};  // the prospects recomputed
}  // namespace ripresa

// The lookup works on a copy, which leaves the main record `s` untouched when its subtype becomes
// '2'. If the record is missing or its amount is zero, `t` keeps what it had at `a`.
void RiprendiImportoProspetto(int simulazione, const char* s, char* t, int a) {
    char p[LunghezzaQuadro];
    std::memcpy(p, s, LunghezzaQuadro);
    p[Sottotipo] = '2';
    if (isamrk(simulazione, p, 0) == 0 && TestCampo(p, prospetto::ImportoProspetto, 7, 5) != 0)
        passo::MuoviImporto(t, a, p, prospetto::ImportoProspetto);
}

void RiprendiProspetto(char* t, const char* s, const char* quadro) {
    std::memcpy(t + ripresa::PrimoCopiato, s + ripresa::PrimoCopiato, LunghezzaQuadro - ripresa::PrimoCopiato);
    for (int off : ripresa::Azzerati) cfinit(t, off, 7, 5);
    t[prospetto::PR2036] = ' ';
    // Comes last because the recalculation must start from the copied and cleared amounts.
    for (int n : ripresa::Ricalcolati) fnCalcoliProspImprW32(t, n, AnnoPrecedente, -1, "QOV", quadro);
}

void RiprendiPrincipale(int simulazione, const char* s, char* t, const CampiRipresa& c) {
    for (int off : c.numeri) stint(0, t + off);
    if (CodiceDaAzzerare(t + c.codiceModulo)) cfinit(t, c.codiceModulo, 2, 0);
    RiprendiImportoProspetto(simulazione, s, t, c.importoProspetto);
    // Clearing after the prospect amount was taken means that an offset listed in `azzerati` ends
    // at zero, whatever was put there before.
    for (int off : c.azzerati) cfinit(t, off, 7, 5);
}

void ChiaveModulo(char* r, const char* codice, char tipo, char sottotipo, int modulo) {
    std::memset(r, ' ', LunghezzaQuadro);
    r[TipoRecord] = tipo;
    std::memcpy(r + CodiceFiscale, codice, LunghezzaCodice);
    r[Sottotipo] = sottotipo;
    stint(modulo, r + NumeroModulo);
    stint(0, r + NumeroModulo + 2);
}

// The two subtypes are handled independently: a failure on the main record does not stop the
// prospect record, so the result ranges from 0 to 2. A record the simulation does not hold is
// skipped and not counted.
int RiprendiModuli(int simulazione, int corrente, const char* codice, int modulo, int nuovoModulo, PosaChiave chiave,
                   const std::function<bool(bool nuovo, const char* s, char* t)>& riprendi,
                   const std::function<void(const char* t)>& scritturaFallita) {
    int falliti = 0;
    for (char sottotipo : {'1', '2'}) {
        char s[LunghezzaQuadro], t[LunghezzaQuadro];
        chiave(s, codice, 'A', sottotipo, modulo);
        if (isamrk(simulazione, s, 0) != 0) continue;
        chiave(t, codice, 'A', sottotipo, nuovoModulo);
        const bool nuovo = isamrk(corrente, t, 0) != 0;
        // A refusal counts as a failure but does not reach `scritturaFallita`, which hears write
        // errors alone.
        if (!riprendi(nuovo, s, t)) {
            ++falliti;
            continue;
        }
        const bool scritto = nuovo ? isamwa(corrente, t) == 0 : isamrw(corrente, t) == 0;
        if (!scritto) {
            scritturaFallita(t);
            ++falliti;
        }
    }
    return falliti;
}

}  // namespace adeg::impresa
