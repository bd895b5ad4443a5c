// Step 21 (before CR): the carry-over record RIP ("qs", "A", subtype "B", module 1) of every
// declarant of last year, filled by the suite's carry-over library; in a resume its amounts come
// back from the simulation.
#include <cstring>

#include "engines/adaptation/passo_quadro.h"
#include "engines/adaptation/quadri.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "services/kelrd4man05.h"

namespace adeg {
namespace {

constexpr const char* Anagrafico = "anag4";
constexpr const char* Archivio = "qs";
constexpr const char* TestoLayout = "loadrecord RIP";
constexpr const char* TestoScrittura = "Scrittura Quadro RIP";
constexpr const char* TestoRipresa = "Scrittura Quadro RIP - Ripresa sim.";
constexpr char SottotipoRIP = 'B';

namespace rip {
inline constexpr int CodiceAzienda = 20;  // 2: the anagraphic record's 17/2
inline constexpr int Stato = 1469;        // "N"
inline constexpr int PrimoImporto = 1189; // 40 amounts, 1189-1468
inline constexpr int Importi = 40;
inline constexpr int Byte45 = 45;
inline constexpr int Numeri[] = {158, 160};  // 2-byte integers cleared in a resume
}  // namespace rip

void Chiave(char* t, const char* codice) {
    t[TipoRecord] = 'A';
    std::memcpy(t + CodiceFiscale, codice, LunghezzaCodice);
    t[Sottotipo] = SottotipoRIP;
    stint(1, t + NumeroModulo);
}

// The 40 amounts from the simulation's record: false when it has none for the declarant.
bool fnRiprendiRIPSimulazione(char* t, int simulazione) {
    char r[LunghezzaQuadro];
    std::memset(r, ' ', sizeof r);
    Chiave(r, t + CodiceFiscale);
    if (simulazione < 0 || isamrk(simulazione, r, 0) != 0) return false;
    std::memcpy(t + rip::PrimoImporto, r + rip::PrimoImporto, rip::Importi * 7);
    return true;
}

}  // namespace

int fnAdeguaQuadroRIP(const char*) {
    if (!passo::Layout(layout::RIP, TestoLayout)) return -1;
    passo::Archivio anagrafico(passo::NomePrecedente(Anagrafico), "r");
    if (!anagrafico.Aperto()) return 0;
    passo::Archivio destinazione = passo::ApriCorrente(Archivio);
    if (!destinazione.Aperto()) return 0;
    const bool ripresa = passo::InRipresa();
    const bool adeguamento = passo::InAdeguamento();
    passo::Archivio simulazione;
    if (ripresa) simulazione = passo::ApriOrigine(Archivio);
    Contesto& c = Ctx();
    char* a = c.origine;
    char* t = c.destinazione;
    passo::ChiaveIniziale(a, 'A', '\0');
    for (int rc = isamrg(anagrafico.Handle(), a, 0); rc == 0; rc = isamrn(anagrafico.Handle(), a, 0)) {
        if (a[TipoRecord] != 'A' || !passo::DelDichiarante(a)) break;
        if (adeguamento) {
            if (!passo::Ammesso(a)) continue;
            sbMostraDichiarante(a);
        }
        passo::Pulisci(t, LunghezzaCoppia);
        Chiave(t, a + CodiceFiscale);
        t[rip::Stato] = 'N';
        if (ripresa) {
            char corrente[LunghezzaQuadro];
            std::memcpy(corrente, t, LunghezzaQuadro);
            if (isamrk(destinazione.Handle(), corrente, 0) == 0) std::memcpy(t, corrente, LunghezzaQuadro);
            if (!fnRiprendiRIPSimulazione(t, simulazione.Handle())) continue;
            t[rip::Byte45] = ' ';
            for (int off : rip::Numeri) stint(0, t + off);
            if (isamrw(destinazione.Handle(), t) != 0 && isamwa(destinazione.Handle(), t) != 0) errdisp(2, TestoRipresa);
            continue;
        }
        if (RiportiQuadroRIPExtW32(t, 0) == 0) continue;
        std::memcpy(t + rip::CodiceAzienda, a + anag4::CodiceAzienda, 2);
        passo::Scrivi(destinazione.Handle(), t, false, TestoScrittura);
    }
    return destinazione.Chiudi(TestoScrittura);
}

}  // namespace adeg
