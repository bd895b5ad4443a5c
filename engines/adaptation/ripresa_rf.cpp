// The resume of quadro RF from the simulation: each module of the simulation goes back under the
// return's module of the same module code (overwriting it), or under the next free one, with its
// prospect record and its exemption elements.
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

constexpr const char* Archivio = "qf";

// The exemption elements: "F", tax code, "D", module.
constexpr int PrefissoEsenzioni = NumeroModulo + 2;

constexpr impresa::CampiRipresa kRipresa = {rf::Numeri, rf::CausaEsclusioneIsa, rf::RFIMP0854, rf::Azzerati};

// The return's module whose main record carries the module code; 0 when none.
int fnCercaModuloRF(int h, const char* codiceModulo, const char* record) {
    char r[LunghezzaQuadro];
    impresa::ChiaveModulo(r, record + CodiceFiscale, 'A', '1', 0);
    for (int rc = isamrg(h, r, 0); rc == 0; rc = isamrn(h, r, 0)) {
        if (std::memcmp(r, record, Sottotipo + 1) != 0) break;
        if (std::memcmp(r + rf::CodiceModulo, codiceModulo, rf::LunghezzaConfronto) == 0) return ldint(r + NumeroModulo);
    }
    return 0;
}

void sbSegnalaErroreModuloRF(const char* t) {
    const int modulo = ldint(t + NumeroModulo);
    char testo[64];
    std::snprintf(testo, sizeof testo, modulo == 1 ? "Agg. RF (Mod.principale %c %d)" : "Agg. RF (Mod.secondario %c %d)",
                  t[Sottotipo], modulo);
    errdisp(2, testo);
}

// Builds T from the simulation's record S of the old module.
bool sbRiprendiModuloRF(int simulazione, bool nuovo, int nuovoModulo, const char* s, char* t) {
    const char sottotipo = s[Sottotipo];
    if (nuovo) {
        char testo[32];
        std::snprintf(testo, sizeof testo, "loadrecord RF %c", sottotipo);
        const int record = sottotipo == '1' ? modello::RFPrincipale : modello::RFProspetto;
        if (!passo::Modello(modello::RF, record, t, LunghezzaQuadro, testo)) return false;
        std::memcpy(t, s, Sottotipo + 1);
        stint(nuovoModulo, t + NumeroModulo);
        std::memcpy(t + rf::SecondoNumero, s + rf::SecondoNumero, 2);
    }
    if (sottotipo == '1') {
        std::memcpy(t + rf::PrimoCopiato, s + rf::PrimoCopiato, LunghezzaQuadro - rf::PrimoCopiato);
        t[rf::PrimoStato] = 'N';
        t[rf::SecondoStato] = 'N';
        t[rf::Adeguato] = 'R';
        t[rf::RFFLAG0552] = ' ';
        impresa::RiprendiPrincipale(simulazione, s, t, kRipresa);
        t[rf::RFFLAG0546] = ' ';
        std::memset(t + rf::RFTXT1886, ' ', LunghezzaQuadro - rf::RFTXT1886);
    } else {
        impresa::RiprendiProspetto(t, s, "RF");
    }
    return true;
}

// The main and prospect records of the old module under the new one: the failed writes.
int fnRiprendiModuliRF(int simulazione, int corrente, const char* record, int modulo, int nuovoModulo) {
    return impresa::RiprendiModuli(
        simulazione, corrente, record + CodiceFiscale, modulo, nuovoModulo, impresa::ChiaveModulo,
        [&](bool nuovo, const char* s, char* t) { return sbRiprendiModuloRF(simulazione, nuovo, nuovoModulo, s, t); },
        sbSegnalaErroreModuloRF);
}

// The simulation's exemption elements of the old module under the new one: the failed writes.
int fnRiprendiProspettiRF(int simulazione, int corrente, const char* record, int modulo, int nuovoModulo) {
    int falliti = 0;
    char r[LunghezzaQuadro];
    impresa::ChiaveModulo(r, record + CodiceFiscale, esenzione::Tipo, esenzione::Sottotipo, modulo);
    stint(0, r + PrefissoEsenzioni + 2);  // the first number of the key, from its lowest value
    const std::string inizio(r, PrefissoEsenzioni);
    for (int rc = isamrg(simulazione, r, 0); rc == 0; rc = isamrn(simulazione, r, 0)) {
        if (std::memcmp(r, inizio.data(), inizio.size()) != 0) break;
        char t[LunghezzaQuadro];
        std::memcpy(t, r, LunghezzaQuadro);
        stint(nuovoModulo, t + NumeroModulo);
        if (isamrw(corrente, t) != 0 && isamwa(corrente, t) != 0) {
            sbSegnalaErroreModuloRF(t);
            ++falliti;
        }
    }
    return falliti;
}

}  // namespace

int fnRipresaSimulazioneRF(const char* codiceFiscale) {
    const int n = passo::NumeroRipresa();
    if (n < 1 || !codiceFiscale) return 0;
    std::string codice(codiceFiscale, strnlen(codiceFiscale, LunghezzaCodice));
    codice.resize(LunghezzaCodice, ' ');
    passo::Archivio prospettiSimulazione(passo::NomeSimulazione(impresa::ArchivioProspetti, n), "r");
    if (!prospettiSimulazione.Aperto()) return 0;
    passo::Archivio simulazione(passo::NomeSimulazione(Archivio, n), "r");
    passo::Archivio ricerca(passo::NomeSimulazione(Archivio, n), "r");
    passo::Archivio prospetti = passo::ApriCorrente(impresa::ArchivioProspetti);
    passo::Archivio corrente = passo::ApriCorrente(Archivio);
    if (!simulazione.Aperto() || !ricerca.Aperto() || !prospetti.Aperto() || !corrente.Aperto()) return 0;
    int falliti = 0;
    char* s = Ctx().origine;
    impresa::ChiaveModulo(s, codice.c_str(), 'A', '1', 0);
    const std::string inizio(s, Sottotipo + 1);
    for (int rc = isamrg(simulazione.Handle(), s, 0); rc == 0; rc = isamrn(simulazione.Handle(), s, 0)) {
        if (std::memcmp(s, inizio.data(), inizio.size()) != 0) break;
        const int modulo = ldint(s + NumeroModulo);
        int nuovo = 1;
        if (modulo != 1 || s[rf::Semplificato] != 'X') {
            nuovo = fnCercaModuloRF(corrente.Handle(), s + rf::CodiceModulo, s);
            if (nuovo == 0) nuovo = passo::fnProssimoModulo(s, corrente.Handle());
        }
        falliti += fnRiprendiModuliRF(ricerca.Handle(), corrente.Handle(), s, modulo, nuovo);
        falliti += fnRiprendiProspettiRF(prospettiSimulazione.Handle(), prospetti.Handle(), s, modulo, nuovo);
    }
    if (prospetti.Chiudi("Agg. RF") != 0) ++falliti;
    if (corrente.Chiudi("Agg. RF") != 0) ++falliti;
    return falliti;
}

}  // namespace adeg
