// The resume of quadro RG from the simulation: each module goes back under the return's module
// whose RG41 record carries the same code (overwriting it), or under the next free one, with its
// prospect record and its RG41 record.
#include <cstring>
#include <string>

#include "engines/adaptation/impresa.h"
#include "engines/adaptation/passo_quadro.h"
#include "engines/adaptation/quadri.h"
#include "engines/campi/rg.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "services/kelrd4prospimpr.h"

namespace adeg {
namespace {

namespace rg = quadri::rg;
namespace rg41 = quadri::rg41;

constexpr const char* Archivio = "qg";
constexpr const char* TestoErrore = "fnRipresaSimulazione_RG";

// Template records for modules the return does not have yet: one for the main record (subtype
// '1'), one for the prospect record.
struct Modelli {
    char principale[LunghezzaQuadro];
    char prospetto[LunghezzaQuadro];
};

constexpr impresa::CampiRipresa kRipresa = {rg::Numeri, rg::CausaEsclusioneIsa, rg::RGIMP0420, rg::Azzerati};

// The module key with the RG41 record's number zero as well.
void Chiave(char* r, const char* codice, char tipo, char sottotipo, int modulo) {
    impresa::ChiaveModulo(r, codice, tipo, sottotipo, modulo);
    // Number 0 serves both uses of this key: the exact read finds the record with number 0, and a
    // walk with module 0 starts from the lowest key.
    stint(0, r + rg41::Numero);
}

// The return's module whose RG41 record carries the module code of the simulation's; 0 when none.
int fnCercaModuloRG(int prospettiSimulazione, int prospetti, const char* record) {
    char r[LunghezzaQuadro];
    // The simulation's RG41 record is found under the simulation's own module number; if it is
    // missing there is no code to look for, and the caller takes the next free module.
    Chiave(r, record + CodiceFiscale, rg41::Tipo, rg41::Sottotipo, ldint(record + NumeroModulo));
    if (isamrk(prospettiSimulazione, r, 0) != 0) return 0;
    // Copied out because r is reused below as the key and buffer of the walk.
    const std::string codiceModulo(r + rg41::Codice, rg41::LunghezzaConfronto);
    Chiave(r, record + CodiceFiscale, rg41::Tipo, rg41::Sottotipo, 0);
    // Key bytes up to and including the subtype: the walk ends at the first record with another
    // declarant, type or subtype.
    const std::string inizio(r, Sottotipo + 1);
    for (int rc = isamrg(prospetti, r, 0); rc == 0; rc = isamrn(prospetti, r, 0)) {
        if (std::memcmp(r, inizio.data(), inizio.size()) != 0) break;
        if (ldint(r + rg41::Numero) == 0 && codiceModulo.compare(0, rg41::LunghezzaConfronto, r + rg41::Codice, rg41::LunghezzaConfronto) == 0)
            return ldint(r + NumeroModulo);
    }
    return 0;
}

void sbRiprendiModuloRG(int simulazione, bool nuovo, int nuovoModulo, const char* s, char* t, const Modelli& m) {
    const char sottotipo = s[Sottotipo];
    if (nuovo) {
        // The template fills what the copies below do not reach; the key then comes from the
        // simulation, except for the module number. For a record already in the return, t is taken
        // as it stands.
        std::memcpy(t, sottotipo == '1' ? m.principale : m.prospetto, LunghezzaQuadro);
        std::memcpy(t, s, Sottotipo + 1);
        stint(nuovoModulo, t + NumeroModulo);
        std::memcpy(t + rg::SecondoNumero, s + rg::SecondoNumero, 2);
    }
    if (sottotipo == '1') {
        std::memcpy(t + rg::PrimoCopiato, s + rg::PrimoCopiato, LunghezzaQuadro - rg::PrimoCopiato);
        // These settings follow the block copy because it runs to the end of the record and would
        // overwrite them with the simulation's values.
        passo::Stato(t, rg::PrimoStato, rg::SecondoStato);
        t[rg::Adeguato] = 'R';
        t[rg::RGFLAG0441] = ' ';
        t[rg::RGFLAG1290] = ' ';
        impresa::RiprendiPrincipale(simulazione, s, t, kRipresa);
    } else {
        impresa::RiprendiProspetto(t, s, "RG");
    }
}

int fnRiprendiModuliRG(int simulazione, int corrente, const char* record, int modulo, int nuovoModulo, const Modelli& m) {
    return impresa::RiprendiModuli(
        simulazione, corrente, record + CodiceFiscale, modulo, nuovoModulo, Chiave,
        [&](bool nuovo, const char* s, char* t) {
            // Building a record cannot fail here, as both templates were loaded beforehand; the
            // error callback is empty because the caller reports once for the whole module.
            sbRiprendiModuloRG(simulazione, nuovo, nuovoModulo, s, t, m);
            return true;
        },
        [](const char*) {});
}

int fnRiprendiProspettoRG(int simulazione, int corrente, const char* record, int modulo, int nuovoModulo) {
    char r[LunghezzaQuadro];
    Chiave(r, record + CodiceFiscale, rg41::Tipo, rg41::Sottotipo, modulo);
    // A module without an RG41 record in the simulation is no failure.
    if (isamrk(simulazione, r, 0) != 0) return 0;
    stint(nuovoModulo, r + NumeroModulo);
    r[rg41::Segno] = 'X';
    r[rg41::R40026] = 'N';
    // Tries to add, then to rewrite when the add is refused, as for a key already there; it counts
    // 1 when both fail.
    return isamwa(corrente, r) == 0 || isamrw(corrente, r) == 0 ? 0 : 1;
}

}  // namespace

int fnRipresaSimulazioneRG(const char* codiceFiscale) {
    static Modelli m;
    if (!passo::Modello(modello::RG, modello::RGPrincipale, m.principale, LunghezzaQuadro) ||
        !passo::Modello(modello::RG, modello::RGProspetto, m.prospetto, LunghezzaQuadro))
        return 1;
    const int n = passo::NumeroRipresa();
    if (n < 1 || !codiceFiscale) return 0;
    std::string codice(codiceFiscale, strnlen(codiceFiscale, LunghezzaCodice));
    codice.resize(LunghezzaCodice, ' ');
    passo::Archivio prospettiSimulazione(passo::NomeSimulazione(impresa::ArchivioProspetti, n), "r");
    passo::Archivio simulazione(passo::NomeSimulazione(Archivio, n), "r");
    // A second handle on the same archive: the outer walk depends on the current position of its
    // own handle, which the reads made for each module must not move.
    passo::Archivio ricerca(passo::NomeSimulazione(Archivio, n), "r");
    if (!prospettiSimulazione.Aperto() || !simulazione.Aperto() || !ricerca.Aperto()) return 0;
    passo::Archivio prospetti = passo::ApriCorrente(impresa::ArchivioProspetti);
    passo::Archivio corrente = passo::ApriCorrente(Archivio);
    if (!prospetti.Aperto() || !corrente.Aperto()) return 0;
    int falliti = 0;
    char* s = Ctx().origine;
    Chiave(s, codice.c_str(), 'A', '1', 0);
    const std::string inizio(s, Sottotipo + 1);
    for (int rc = isamrg(simulazione.Handle(), s, 0); rc == 0; rc = isamrn(simulazione.Handle(), s, 0)) {
        if (std::memcmp(s, inizio.data(), inizio.size()) != 0) break;
        const int modulo = ldint(s + NumeroModulo);
        // Module 1 stays module 1 with no search. Simulation module 3 goes to module 2 if the
        // return's module 2 has its code, otherwise to the number fnProssimoModulo gives.
        int nuovo = 1;
        if (modulo != 1) {
            nuovo = fnCercaModuloRG(prospettiSimulazione.Handle(), prospetti.Handle(), s);
            if (nuovo == 0) nuovo = passo::fnProssimoModulo(s, corrente.Handle());
        }
        falliti += fnRiprendiModuliRG(ricerca.Handle(), corrente.Handle(), s, modulo, nuovo, m);
        falliti += fnRiprendiProspettoRG(prospettiSimulazione.Handle(), prospetti.Handle(), s, modulo, nuovo);
        // Stops at the first module with a failed write, so the message appears once and later
        // modules are not taken back.
        if (falliti > 0) {
            errdisp(2, TestoErrore);
            break;
        }
    }
    // Closed explicitly because a failed close also counts as a failure in the result.
    if (prospetti.Chiudi(TestoErrore) != 0) ++falliti;
    if (corrente.Chiudi(TestoErrore) != 0) ++falliti;
    return falliti;
}

}  // namespace adeg
