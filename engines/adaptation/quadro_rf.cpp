// Step 10: quadro RF (business income, ordinary accounting, archive "qf"): the main and prospect
// records of each module carried from last year on the quadro's templates, the prospect flags and
// tables moved one year on, and the exemption elements of "qaprosp".
#include <cstring>
#include <string>

#include "engines/adaptation/impresa.h"
#include "engines/adaptation/passo_quadro.h"
#include "engines/adaptation/quadri.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "services/kelrd4prospimpr.h"

namespace adeg {
namespace {

using passo::Campo;

constexpr const char* Archivio = "qf";
constexpr const char* Prospetti = "qaprosp";
constexpr const char* Attivita = "/usr/base/stuatt07";
constexpr const char* TestoModelli = "loadrecord RF";
constexpr const char* TestoScrittura = "Scrittura Quadro RF.";
constexpr const char* TestoEsenzione = "Scrittura Quadro RF Elementi esenzione";

namespace rf {
inline constexpr int Semplificato = 48;   // "X": the module's prospects are carried
inline constexpr int Adeguato = 50;       // "X"
inline constexpr int PrimoStato = 22;
inline constexpr int SecondoStato = 23;
inline constexpr int Stato93 = 93;
inline constexpr int Codice = 1135;       // activity code, 6
inline constexpr int CodiceIsa = 1141;    // 5
inline constexpr int AnnoIsa = 1146;      // 2-byte integer
}  // namespace rf
constexpr Campo RiportatiPrincipale[] = {{48, 1}, {30, 1}, {79, 7}, {86, 7}};
constexpr Campo RiportatiSemplificato[] = {{749, 1}, {29, 1}};
constexpr Campo Riportato248 = {248, 1};
constexpr Campo RiportatoCodiceModulo = {24, 4};
// The prospects whose flags are set, in order; those of `soloAdeguamento` not in a simulation.
struct Tipo {
    int tipo;
    bool soloAdeguamento;
};
constexpr Tipo TipiSegnati[] = {{17, false}, {3, false}, {18, false}, {13, false}, {25, true}, {12, true}, {26, false}, {27, false}};
constexpr int ProspettiCalcolati[] = {17, 3, 18, 13, 20, 26, 27};

// The exemption elements record of "qaprosp": "F", tax code, "D", module, 0 at 22.
namespace esenzione {
inline constexpr char Tipo = 'F';
inline constexpr char Sottotipo = 'D';
inline constexpr int Numero = 22;         // 2-byte integer
inline constexpr int Segno = 24;          // "X"
inline constexpr int Byte159 = 159;
inline constexpr int Testo27 = 27;        // 20
inline constexpr int Importo257 = 257;    // into 271, and into 243 when 208-236 are zero
inline constexpr int Importo271 = 271;
inline constexpr int Importo243 = 243;
inline constexpr int Controllati[] = {208, 215, 222, 229, 236};
}  // namespace esenzione

struct Modelli {
    char principale[LunghezzaQuadro];
    char prospetto[LunghezzaQuadro];
    char esenzione[LunghezzaQuadro];
};

// Last year's RF record with S's key and the given subtype into `r`.
bool fnLeggiRecordRF(int h, char sottotipo, const char* s, char* r) {
    std::memcpy(r, s, LunghezzaQuadro);
    r[Sottotipo] = sottotipo;
    return isamrk(h, r, 0) == 0;
}

void CostruisciPrincipale(char* t, const char* s, const Modelli& m, int ricerca, int tabella, bool simulazione) {
    std::memcpy(t, m.principale, LunghezzaQuadro);
    impresa::Chiave(t, s, '1');
    passo::Copia(t, s, RiportatiPrincipale);
    t[rf::Adeguato] = 'X';
    passo::Stato(t, rf::PrimoStato, rf::SecondoStato);
    t[rf::Stato93] = 'N';
    if (t[rf::Semplificato] != 'X') {
        passo::Copia(t, s, RiportatoCodiceModulo);
        return;
    }
    if (!simulazione) passo::Copia(t, s, Riportato248);
    passo::Copia(t, s, RiportatiSemplificato);
    char prospetto[LunghezzaQuadro];
    if (fnLeggiRecordRF(ricerca, '2', s, prospetto))
        for (const Tipo& k : TipiSegnati)
            if (!(k.soloAdeguamento && simulazione)) impresa::sbSegnaProspettiRF(prospetto, t, k.tipo);
    passo::Copia(t, s, rf::Codice, 6);
    passo::sbLeggiCodiceStudio(tabella, AnnoPrecedente, t, rf::Codice, rf::CodiceIsa, rf::AnnoIsa);
}

void CostruisciProspetto(char* t, const char* s, const Modelli& m, int ricerca) {
    std::memcpy(t, m.prospetto, LunghezzaQuadro);
    impresa::Chiave(t, s, '2');
    impresa::SegniProspetto(t);
    char principale[LunghezzaQuadro];
    if (fnLeggiRecordRF(ricerca, '1', s, principale) && principale[rf::Semplificato] == 'X') {
        impresa::sbRiportaRigheProspetto(t, s);
        impresa::RiportaImportiProspetto(t, s);
    }
    for (int p : ProspettiCalcolati) fnCalcoliProspImprW32(t, p, AnnoPrecedente, -1, "QOV", "RF");
}

// The exemption elements of the module of S.
void RiportaEsenzione(const char* s, const Modelli& m, int origine, int destinazione) {
    if (origine < 0 || destinazione < 0) return;
    char r[LunghezzaQuadro];
    std::memset(r, ' ', sizeof r);
    r[TipoRecord] = esenzione::Tipo;
    std::memcpy(r + CodiceFiscale, s + CodiceFiscale, LunghezzaCodice);
    r[Sottotipo] = esenzione::Sottotipo;
    std::memcpy(r + NumeroModulo, s + NumeroModulo, 2);
    stint(0, r + esenzione::Numero);
    if (isamrk(origine, r, 0) != 0) return;
    char t[LunghezzaQuadro];
    std::memcpy(t, m.esenzione, LunghezzaQuadro);
    t[TipoRecord] = esenzione::Tipo;
    std::memcpy(t + CodiceFiscale, r + CodiceFiscale, LunghezzaCodice);
    t[Sottotipo] = esenzione::Sottotipo;
    std::memcpy(t + NumeroModulo, r + NumeroModulo, 2);
    stint(0, t + esenzione::Numero);
    t[esenzione::Byte159] = r[esenzione::Byte159];
    passo::Copia(t, r, esenzione::Testo27, 20);
    passo::MuoviImporto(t, esenzione::Importo271, r, esenzione::Importo257);
    bool vuoti = true;
    for (int off : esenzione::Controllati) vuoti = vuoti && TestCampo(t, off, 7, 5) == 0;
    if (vuoti) passo::MuoviImporto(t, esenzione::Importo243, r, esenzione::Importo257);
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
    passo::Archivio tabella(Attivita, "r");
    passo::Archivio origine, ricerca, destinazione;
    if (!passo::ApriPasso(passo::NomePrecedente(Archivio), Archivio, origine, ricerca, destinazione)) return 0;
    passo::Archivio prospettiOrigine(passo::NomePrecedente(Prospetti), "r");
    passo::Archivio prospettiDestinazione = passo::ApriCorrente(Prospetti);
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
            if (s[rf::Semplificato] == 'X') ricordato = codice;
            sbMostraDichiarante(s);
            CostruisciPrincipale(t, s, m, ricerca.Handle(), tabella.Handle(), simulazione);
        } else if (s[Sottotipo] == '2') {
            char r[LunghezzaQuadro];
            if (codice != ricordato || !fnLeggiRecordRF(ricerca.Handle(), '1', s, r)) continue;
            CostruisciProspetto(t, s, m, ricerca.Handle());
        } else {
            continue;
        }
        if (!passo::Scrivi(destinazione.Handle(), t, true, TestoScrittura)) continue;
        if (principale && t[rf::Semplificato] != 'X')
            RiportaEsenzione(s, m, prospettiOrigine.Handle(), prospettiDestinazione.Handle());
    }
    prospettiDestinazione.Chiudi(TestoEsenzione);
    return destinazione.Chiudi(TestoScrittura);
}

}  // namespace adeg
