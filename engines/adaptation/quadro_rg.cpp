// Step 11: quadro RG (business income, simplified accounting, archive "qg"): the main record of
// each module carried from last year on the quadro's templates, its RG41 record of "qaprosp" and
// its prospect record with the tables moved one year on.
#include <cstring>

#include "engines/adaptation/impresa.h"
#include "engines/adaptation/passo_quadro.h"
#include "engines/adaptation/quadri.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "services/kelrd4prospimpr.h"

namespace adeg {
namespace {

using passo::Campo;

constexpr const char* Archivio = "qg";
constexpr const char* Prospetti = "qaprosp";
constexpr const char* Attivita = "/usr/base/stuatt07";
constexpr const char* TestoModelli = "loadrecord RG";
constexpr const char* TestoScrittura = "Scrittura Quadro RG";
constexpr const char* TestoRG41 = "Scrittura Quadro RG41";
constexpr const char* TestoProspetti = "Scrittura Quadro RG Prospetti";

namespace rg {
inline constexpr int PrimoStato = 22;
inline constexpr int SecondoStato = 23;
inline constexpr int Stato24 = 24;
inline constexpr int Semplificato = 435;  // "X": the activity's ISA code is looked up
inline constexpr int Codice = 30;         // activity code, 6
inline constexpr int CodiceIsa = 42;      // 5
inline constexpr int AnnoIsa = 47;        // 2-byte integer
inline constexpr int Adeguato = 442;      // "X"
}  // namespace rg
constexpr Campo RiportatiSimulazioneIsa[] = {{30, 6}, {42, 5}, {47, 2}};
constexpr int ByteRiportati[] = {80, 84, 86, 439, 1277, 1278, 1279, 1281, 1283, 1286, 1287, 1288, 1289, 1291};
constexpr int ByteRiportatiAdeguamento[] = {83, 85, 437, 863, 1282, 1284, 1285};
constexpr Campo ImportiRiportati[] = {{87, 7}, {94, 7}, {749, 7}};
constexpr int ProspettiCalcolati[] = {17, 3, 18, 13, 20, 26, 27, 28, 29};

// The RG41 record of "qaprosp": "G", tax code, "D", module, 0 at 22.
namespace rg41 {
inline constexpr char Tipo = 'G';
inline constexpr char Sottotipo = 'D';
inline constexpr int SecondoNumero = 20;  // 2
inline constexpr int Numero = 22;         // 2-byte integer
inline constexpr int Segno = 24;          // "X"
inline constexpr int Stato26 = 26;        // "N"
inline constexpr int Byte159 = 159;
inline constexpr int Testo27 = 27;        // 25
inline constexpr int Codice188 = 188;     // 4
inline constexpr int Importo257 = 257;    // into 243 and 271
inline constexpr int Importo243 = 243;
inline constexpr int Importo271 = 271;
}  // namespace rg41

struct Modelli {
    char principale[LunghezzaQuadro];
    char prospetto[LunghezzaQuadro];
    char rg41[LunghezzaQuadro];
};

void CostruisciPrincipale(char* t, const char* s, const Modelli& m, int tabella, bool simulazione) {
    std::memcpy(t, m.principale, LunghezzaQuadro);
    impresa::Chiave(t, s, '1');
    passo::Stato(t, rg::PrimoStato, rg::SecondoStato);
    t[rg::Stato24] = 'N';
    t[rg::Semplificato] = s[rg::Semplificato];
    if (t[rg::Semplificato] == 'X') {
        if (simulazione) {
            passo::Copia(t, s, RiportatiSimulazioneIsa);
        } else {
            passo::Copia(t, s, rg::Codice, 6);
            passo::sbLeggiCodiceStudio(tabella, AnnoPrecedente, t, rg::Codice, rg::CodiceIsa, rg::AnnoIsa);
        }
    }
    for (int off : ByteRiportati) t[off] = s[off];
    if (!simulazione)
        for (int off : ByteRiportatiAdeguamento) t[off] = s[off];
    passo::Copia(t, s, ImportiRiportati);
    t[rg::Adeguato] = 'X';
}

void RiportaRG41(const char* s, const Modelli& m, int origine, int destinazione) {
    if (origine < 0 || destinazione < 0) return;
    char r[LunghezzaQuadro];
    std::memset(r, ' ', sizeof r);
    r[TipoRecord] = rg41::Tipo;
    std::memcpy(r + CodiceFiscale, s + CodiceFiscale, LunghezzaCodice);
    r[Sottotipo] = rg41::Sottotipo;
    std::memcpy(r + NumeroModulo, s + NumeroModulo, 2);
    stint(0, r + rg41::Numero);
    if (isamrk(origine, r, 0) != 0) return;
    char t[LunghezzaQuadro];
    std::memcpy(t, m.rg41, LunghezzaQuadro);
    std::memcpy(t, r, NumeroModulo + 2);
    passo::Copia(t, r, rg41::SecondoNumero, 2);
    t[rg41::Stato26] = 'N';
    t[rg41::Byte159] = r[rg41::Byte159];
    passo::Copia(t, r, rg41::Testo27, 25);
    passo::Copia(t, r, rg41::Codice188, 4);
    passo::MuoviImporto(t, rg41::Importo243, r, rg41::Importo257);
    passo::MuoviImporto(t, rg41::Importo271, r, rg41::Importo257);
    t[rg41::Segno] = 'X';
    stint(0, t + rg41::Numero);
    passo::Scrivi(destinazione, t, true, TestoRG41);
}

void RiportaProspetto(const char* s, const Modelli& m, int ricerca, int destinazione) {
    char p[LunghezzaQuadro];
    std::memcpy(p, s, LunghezzaQuadro);
    p[Sottotipo] = '2';
    if (isamrk(ricerca, p, 0) != 0) return;
    char t[LunghezzaQuadro];
    std::memcpy(t, m.prospetto, LunghezzaQuadro);
    impresa::Chiave(t, p, '2');
    impresa::SegniProspetto(t);
    impresa::sbRiportaRigheProspetto(t, p);
    impresa::RiportaImportiProspetto(t, p);
    for (int n : ProspettiCalcolati) fnCalcoliProspImprW32(t, n, AnnoPrecedente, -1, "QOV", "RG");
    passo::Scrivi(destinazione, t, true, TestoProspetti);
}

}  // namespace

int fnAdeguaQuadroRG(const char*) {
    static Modelli m;
    // A template that cannot be loaded fails the step: the quadro would not be adapted.
    if (!passo::Modello(modello::RG, modello::RGPrincipale, m.principale, LunghezzaQuadro, TestoModelli) ||
        !passo::Modello(modello::RG, modello::RGProspetto, m.prospetto, LunghezzaQuadro, TestoModelli) ||
        !passo::Modello(modello::RG, modello::RG41, m.rg41, LunghezzaQuadro, TestoModelli))
        return -1;
    passo::Archivio prospettiOrigine(passo::NomePrecedente(Prospetti), "r");
    passo::Archivio prospettiDestinazione = passo::ApriCorrente(Prospetti);
    passo::Archivio tabella(Attivita, "r");
    passo::Archivio origine, ricerca, destinazione;
    if (!passo::ApriPasso(passo::NomePrecedente(Archivio), Archivio, origine, ricerca, destinazione)) return 0;
    const bool simulazione = passo::InSimulazione();
    Contesto& c = Ctx();
    char* s = c.origine;
    char* t = c.destinazione;
    passo::ChiaveIniziale(s, 'A', '1');
    for (int rc = isamrg(origine.Handle(), s, 0); rc == 0; rc = isamrn(origine.Handle(), s, 0)) {
        if (s[TipoRecord] != 'A' || !passo::DelDichiarante(s)) break;
        if (s[Sottotipo] != '1' || !passo::Ammesso(s)) continue;
        sbMostraDichiarante(s);
        CostruisciPrincipale(t, s, m, tabella.Handle(), simulazione);
        if (!passo::Scrivi(destinazione.Handle(), t, true, TestoScrittura)) continue;
        if (s[rg::Semplificato] != 'X')
            RiportaRG41(s, m, prospettiOrigine.Handle(), prospettiDestinazione.Handle());
        RiportaProspetto(s, m, ricerca.Handle(), destinazione.Handle());
    }
    prospettiDestinazione.Chiudi(TestoRG41);
    return destinazione.Chiudi(TestoScrittura);
}

}  // namespace adeg
