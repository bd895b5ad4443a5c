// Step 10: quadro RF (business income, ordinary accounting, archive "qf"): the main and prospect
// records of each module carried from last year on the quadro's templates, the prospect flags and
// tables moved one year on, and the exemption elements of "qaprosp".
#include <cstring>
#include <string>

#include "engines/adaptation/impresa.h"
#include "engines/adaptation/passo_quadro.h"
#include "engines/adaptation/quadri.h"
#include "engines/campi/rf.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "services/kelrd4prospimpr.h"

namespace adeg {
namespace {

namespace rf = quadri::rf;
namespace esenzione = quadri::rf_esenzione;

using passo::Campo;

constexpr const char* Archivio = "qf";
constexpr const char* TestoModelli = "loadrecord RF";
constexpr const char* TestoScrittura = "Scrittura Quadro RF.";
constexpr const char* TestoEsenzione = "Scrittura Quadro RF Elementi esenzione";

// Copied for every main record. RiportatiSemplificato is added only when the byte at Semplificato
// is "X", RiportatoCodiceModulo only when it is not.
constexpr Campo RiportatiPrincipale[] = {{rf::Semplificato, 1},
                                         {rf::RFFLAG0030, 1},
                                         {rf::RFIMP0079, passo::LunghezzaImporto},
                                         {rf::Percentuale, passo::LunghezzaImporto}};
constexpr Campo RiportatiSemplificato[] = {{rf::CodiceRiduzione, 1}, {rf::RFFLAG0029, 1}};
// Kept out of RiportatiSemplificato because a simulation does not carry it.
constexpr Campo Riportato248 = {rf::RFFLAG0248, 1};
constexpr Campo RiportatoCodiceModulo = {rf::CodiceModulo, rf::LunghezzaCodiceModulo};
// The prospects whose flags are set, in order; those of `soloAdeguamento` not in a simulation.
struct Tipo {
    int tipo;
    bool soloAdeguamento;
};
// In a simulation types 25 and 12 are skipped, which leaves six of the eight, in the same order.
constexpr Tipo TipiSegnati[] = {
    {.tipo = 17, .soloAdeguamento = false}, {.tipo = 3, .soloAdeguamento = false},
    {.tipo = 18, .soloAdeguamento = false}, {.tipo = 13, .soloAdeguamento = false},
    {.tipo = 25, .soloAdeguamento = true},  {.tipo = 12, .soloAdeguamento = true},
    {.tipo = 26, .soloAdeguamento = false}, {.tipo = 27, .soloAdeguamento = false}};
// This list is not the same as TipiSegnati: 20 is calculated without being flagged there, while 25
// and 12 are flagged but not calculated here.
constexpr int ProspettiCalcolati[] = {17, 3, 18, 13, 20, 26, 27};

// Templates loaded once at the start of the step. The builders take them by const reference and
// begin each record with a fresh copy, so nothing passes from one module to the next.
struct Modelli {
    char principale[LunghezzaQuadro];
    char prospetto[LunghezzaQuadro];
    char esenzione[LunghezzaQuadro];
};

// Last year's RF record with S's key and the given subtype into `r`.
bool fnLeggiRecordRF(int h, char sottotipo, const char* s, char* r) {
    // The copy of `s` supplies the whole key and only the subtype changes, so the record found
    // belongs to the same declarant and module. `r` must be a buffer other than `s`, since the
    // read overwrites it.
    std::memcpy(r, s, LunghezzaQuadro);
    r[Sottotipo] = sottotipo;
    return isamrk(h, r, 0) == 0;
}

// Lays last year's fields over the template. A record without "X" at Semplificato stops early with
// its module code; the others go on to the prospect flags and the ISA code.
void CostruisciPrincipale(char* t, const char* s, const Modelli& m, int ricerca, int tabella, bool simulazione) {
    std::memcpy(t, m.principale, LunghezzaQuadro);
    impresa::Chiave(t, s, '1');
    passo::Copia(t, s, RiportatiPrincipale);
    t[rf::Adeguato] = 'X';
    passo::Stato(t, rf::PrimoStato, rf::SecondoStato);
    t[rf::RFFLAG0093] = 'N';
    // Copia has already brought this byte from last year's record, so the test on `t` gives the
    // same answer as one on `s`.
    if (t[rf::Semplificato] != 'X') {
        passo::Copia(t, s, RiportatoCodiceModulo);
        return;
    }
    if (!simulazione) passo::Copia(t, s, Riportato248);
    passo::Copia(t, s, RiportatiSemplificato);
    char prospetto[LunghezzaQuadro];
    // The read goes through the `ricerca` handle, so that it does not disturb the sequential scan
    // on `origine`. Without a prospect record no flags are set and the rest of the record is still
    // built.
    if (fnLeggiRecordRF(ricerca, '2', s, prospetto))
        for (const Tipo& k : TipiSegnati)
            if (!(k.soloAdeguamento && simulazione)) impresa::sbSegnaProspettiRF(prospetto, t, k.tipo);
    passo::Copia(t, s, rf::Codice, rf::LunghezzaCodiceAttivita);
    passo::sbLeggiCodiceStudio(tabella, AnnoPrecedente, t, rf::Codice, rf::CodiceIsa, rf::AnnoIsa);
}

void CostruisciProspetto(char* t, const char* s, const Modelli& m, int ricerca) {
    std::memcpy(t, m.prospetto, LunghezzaQuadro);
    impresa::Chiave(t, s, '2');
    impresa::SegniProspetto(t);
    char principale[LunghezzaQuadro];
    // Rows and amounts are carried only if this module's own main record has "X"; otherwise the
    // prospect keeps the template's contents before the calculations.
    if (fnLeggiRecordRF(ricerca, '1', s, principale) && principale[rf::Semplificato] == 'X') {
        impresa::sbRiportaRigheProspetto(t, s);
        impresa::RiportaImportiProspetto(t, s);
    }
    // Runs last, on a record that already holds the carried rows and amounts.
    for (int p : ProspettiCalcolati) fnCalcoliProspImprW32(t, p, AnnoPrecedente, -1, "QOV", "RF");
}

// The exemption elements of the module of S.
void RiportaEsenzione(const char* s, const Modelli& m, int origine, int destinazione) {
    // Missing "qaprosp" archives skip the exemption elements without failing the step.
    if (origine < 0 || destinazione < 0) return;
    char r[LunghezzaQuadro];
    if (!impresa::LeggiProspettoModulo(origine, s, esenzione::Tipo, esenzione::Sottotipo, esenzione::Numero, r)) return;
    char t[LunghezzaQuadro];
    std::memcpy(t, m.esenzione, LunghezzaQuadro);
    t[TipoRecord] = esenzione::Tipo;
    std::memcpy(t + CodiceFiscale, r + CodiceFiscale, LunghezzaCodice);
    t[Sottotipo] = esenzione::Sottotipo;
    std::memcpy(t + NumeroModulo, r + NumeroModulo, 2);
    stint(0, t + esenzione::Numero);
    t[esenzione::EE0159] = r[esenzione::EE0159];
    passo::Copia(t, r, esenzione::EE0027, esenzione::LunghezzaTesto27);
    passo::MuoviImporto(t, esenzione::EE0271, r, esenzione::EE0257);
    // EE0243 gets the amount too, but only when all the checked amounts of the new record are
    // zero. With 500.00 at EE0257 last year, EE0271 becomes 500.00 in either case; EE0243 becomes
    // 500.00 only if no checked amount is filled.
    bool vuoti = true;
    for (int off : esenzione::Controllati) vuoti = vuoti && TestCampo(t, off, 7, 5) == 0;
    if (vuoti) passo::MuoviImporto(t, esenzione::EE0243, r, esenzione::EE0257);
    t[esenzione::Segno] = 'X';
    passo::Scrivi(destinazione, t, true, TestoEsenzione);
}

}  // namespace

int fnAdeguaQuadroRF(const char*) {
    static Modelli m;
    // A template that cannot be loaded fails the step: the quadro would not be adapted.
    if (!passo::Modello(modello::RF, modello::RFPrincipale, m.principale, LunghezzaQuadro, TestoModelli) ||
        !passo::Modello(modello::RF, modello::RFProspetto, m.prospetto, LunghezzaQuadro, TestoModelli) ||
        !passo::Modello(modello::RF, modello::RFEsenzione, m.esenzione, LunghezzaQuadro, TestoModelli))
        return -1;
    passo::Archivio tabella(passo::TabellaAttivita, "r");
    // `origine` is scanned in key order and `ricerca` serves the keyed reads of the companion
    // records.
    passo::Archivio origine, ricerca, destinazione;
    if (!passo::ApriPasso(passo::NomePrecedente(Archivio), Archivio, origine, ricerca, destinazione)) return 0;
    passo::Archivio prospettiOrigine(passo::NomePrecedente(impresa::ArchivioProspetti), "r");
    passo::Archivio prospettiDestinazione = passo::ApriCorrente(impresa::ArchivioProspetti);
    const bool simulazione = passo::InSimulazione();
    Contesto& c = Ctx();
    char* s = c.origine;
    char* t = c.destinazione;
    std::string ricordato;  // the declarant with a module of "X" at 48
    passo::ChiaveIniziale(s, 'A', '1');
    for (int rc = isamrg(origine.Handle(), s, 0); rc == 0; rc = isamrn(origine.Handle(), s, 0)) {
        if (s[TipoRecord] != 'A' || !passo::DelDichiarante(s)) break;
        if (!passo::Ammesso(s)) continue;
        const std::string codice(s + CodiceFiscale, LunghezzaCodice);
        const bool principale = s[Sottotipo] == '1';
        if (principale) {
            // Remembered for the prospect records met later in the scan, so the main records must
            // come before them. It is never cleared: a new declarant is told apart by comparing
            // the tax code.
            if (s[rf::Semplificato] == 'X') ricordato = codice;
            sbMostraDichiarante(s);
            CostruisciPrincipale(t, s, m, ricerca.Handle(), tabella.Handle(), simulazione);
        } else if (s[Sottotipo] == '2') {
            char r[LunghezzaQuadro];
            // The test is by declarant, not by module. If module 1 has "X" and module 2 does not,
            // the prospect of module 2 is still written, but CostruisciProspetto carries no rows
            // into it. A prospect whose main record is not found is dropped.
            if (codice != ricordato || !fnLeggiRecordRF(ricerca.Handle(), '1', s, r)) continue;
            CostruisciProspetto(t, s, m, ricerca.Handle());
        } else {
            continue;
        }
        if (!passo::Scrivi(destinazione.Handle(), t, true, TestoScrittura)) continue;
        // Reached only after a successful write, so the exemption elements are not carried for a
        // main record that was not written.
        if (principale && t[rf::Semplificato] != 'X')
            RiportaEsenzione(s, m, prospettiOrigine.Handle(), prospettiDestinazione.Handle());
    }
    prospettiDestinazione.Chiudi(TestoEsenzione);
    return destinazione.Chiudi(TestoScrittura);
}

}  // namespace adeg
