// Step 11: quadro RG (business income, simplified accounting, archive "qg"): the main record of
// each module carried from last year on the quadro's templates, its RG41 record of "qaprosp" and
// its prospect record with the tables moved one year on.
#include <cstring>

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

using passo::Campo;

constexpr const char* Archivio = "qg";
constexpr const char* TestoModelli = "loadrecord RG";
constexpr const char* TestoScrittura = "Scrittura Quadro RG";
constexpr const char* TestoRG41 = "Scrittura Quadro RG41";
constexpr const char* TestoProspetti = "Scrittura Quadro RG Prospetti";

// A simulation copies the ISA code and its year as they are; outside it they are looked up again
// from the activity code.
constexpr Campo RiportatiSimulazioneIsa[] = {
    {rg::Codice, rg::LunghezzaCodiceAttivita}, {rg::CodiceIsa, rg::LunghezzaCodiceIsa}, {rg::AnnoIsa, 2}};
// Single bytes copied to the same offset in the new record, in a simulation too. Those in
// ByteRiportatiAdeguamento are copied only outside a simulation.
constexpr int ByteRiportati[] = {rg::CodiceRiduzione, rg::RGFLAG0084, rg::RGFLAG0086, rg::RGFLAG0439, rg::RGFLAG1277,
                                 rg::RGFLAG1278,      rg::RGFLAG1279, rg::RGFLAG1281, rg::RGFLAG1283, rg::RGFLAG1286,
                                 rg::RGFLAG1287,      rg::RGFLAG1288, rg::RGFLAG1289, rg::RGFLAG1291};
constexpr int ByteRiportatiAdeguamento[] = {rg::RGFLAG0083, rg::RGFLAG0085, rg::RGFLAG0437, rg::RGFLAG0863,
                                            rg::RGFLAG1282, rg::RGFLAG1284, rg::RGFLAG1285};
constexpr Campo ImportiRiportati[] = {{rg::RGIMP0087, passo::LunghezzaImporto},
                                      {rg::Percentuale, passo::LunghezzaImporto},
                                      {rg::RGIMP0749, passo::LunghezzaImporto}};
// The calculations run in this order; 28 and 29 are not in the list used for RF.
constexpr int ProspettiCalcolati[] = {17, 3, 18, 13, 20, 26, 27, 28, 29};

// Loaded once per call and then only copied from, so each record starts from the same contents.
struct Modelli {
    char principale[LunghezzaQuadro];
    char prospetto[LunghezzaQuadro];
    char rg41[LunghezzaQuadro];
};

// Builds the main record over its template. Only the activity and ISA codes depend on
// Semplificato; the flags and amounts are carried for every record.
void CostruisciPrincipale(char* t, const char* s, const Modelli& m, int tabella, bool simulazione) {
    std::memcpy(t, m.principale, LunghezzaQuadro);
    impresa::Chiave(t, s, '1');
    passo::Stato(t, rg::PrimoStato, rg::SecondoStato);
    t[rg::RGFLAG0024] = 'N';
    t[rg::Semplificato] = s[rg::Semplificato];
    if (t[rg::Semplificato] == 'X') {
        if (simulazione) {
            passo::Copia(t, s, RiportatiSimulazioneIsa);
        } else {
            passo::Copia(t, s, rg::Codice, rg::LunghezzaCodiceAttivita);
            // Reads the activity code from `t`, so it must follow the copy above; the ISA code and
            // its year are the fields it is given to fill.
            passo::sbLeggiCodiceStudio(tabella, AnnoPrecedente, t, rg::Codice, rg::CodiceIsa, rg::AnnoIsa);
        }
    }
    for (int off : ByteRiportati) t[off] = s[off];
    if (!simulazione)
        for (int off : ByteRiportatiAdeguamento) t[off] = s[off];
    passo::Copia(t, s, ImportiRiportati);
    t[rg::Adeguato] = 'X';
}

// Carries the RG41 record of the module of `s`. It returns without writing when either archive is
// not open or last year has no such record.
void RiportaRG41(const char* s, const Modelli& m, int origine, int destinazione) {
    if (origine < 0 || destinazione < 0) return;
    char r[LunghezzaQuadro];
    if (!impresa::LeggiProspettoModulo(origine, s, rg41::Tipo, rg41::Sottotipo, rg41::Numero, r)) return;
    char t[LunghezzaQuadro];
    std::memcpy(t, m.rg41, LunghezzaQuadro);
    // Copies everything from the start of the record through the 2-byte module number, so the key
    // fields up to there come from last year in one move. It must follow the template copy, which
    // would otherwise overwrite them.
    std::memcpy(t, r, NumeroModulo + 2);
    passo::Copia(t, r, rg41::SecondoNumero, 2);
    t[rg41::R40026] = 'N';
    t[rg41::R40159] = r[rg41::R40159];
    passo::Copia(t, r, rg41::R40027, rg41::LunghezzaTesto27);
    passo::Copia(t, r, rg41::Codice, rg41::LunghezzaCodiceModulo);
    // The same old amount goes to two fields with no condition, whereas RF fills its EE0243 only
    // after a check. With 500.00 at R40257, both R40243 and R40271 become 500.00.
    passo::MuoviImporto(t, rg41::R40243, r, rg41::R40257);
    passo::MuoviImporto(t, rg41::R40271, r, rg41::R40257);
    t[rg41::Segno] = 'X';
    stint(0, t + rg41::Numero);
    passo::Scrivi(destinazione, t, true, TestoRG41);
}

// Looks up last year's prospect of the same module and builds the new one from it. With no such
// record nothing is written and the main record stands alone.
void RiportaProspetto(const char* s, const Modelli& m, int ricerca, int destinazione) {
    char p[LunghezzaQuadro];
    // `s` is const and belongs to the scan, so the key is changed in a copy, which then also
    // receives the record read.
    std::memcpy(p, s, LunghezzaQuadro);
    p[Sottotipo] = '2';
    if (isamrk(ricerca, p, 0) != 0) return;
    char t[LunghezzaQuadro];
    std::memcpy(t, m.prospetto, LunghezzaQuadro);
    impresa::Chiave(t, p, '2');
    impresa::SegniProspetto(t);
    // Rows and amounts are carried whatever the main record has at Semplificato; RF does this only
    // for "X".
    impresa::sbRiportaRigheProspetto(t, p);
    impresa::RiportaImportiProspetto(t, p);
    // The calculations follow the carried rows and amounts, because they work on the record as
    // filled so far.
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
    // These may fail to open without stopping the step: RiportaRG41 checks both handles and does
    // nothing when one is negative.
    passo::Archivio prospettiOrigine(passo::NomePrecedente(impresa::ArchivioProspetti), "r");
    passo::Archivio prospettiDestinazione = passo::ApriCorrente(impresa::ArchivioProspetti);
    passo::Archivio tabella(passo::TabellaAttivita, "r");
    passo::Archivio origine, ricerca, destinazione;
    if (!passo::ApriPasso(passo::NomePrecedente(Archivio), Archivio, origine, ricerca, destinazione)) return 0;
    const bool simulazione = passo::InSimulazione();
    // The callback handles one main record at a time. Its early return gives up that record alone,
    // so neither RG41 nor the prospect is written for a main record whose write failed.
    passo::GiroPrincipali(origine.Handle(), '1', [&](const char* s, char* t) {
        CostruisciPrincipale(t, s, m, tabella.Handle(), simulazione);
        if (!passo::Scrivi(destinazione.Handle(), t, true, TestoScrittura)) return;
        // RG41 goes only with main records that do not have "X", while the prospect is tried for
        // every one written.
        if (s[rg::Semplificato] != 'X')
            RiportaRG41(s, m, prospettiOrigine.Handle(), prospettiDestinazione.Handle());
        RiportaProspetto(s, m, ricerca.Handle(), destinazione.Handle());
    });
    prospettiDestinazione.Chiudi(TestoRG41);
    return destinazione.Chiudi(TestoScrittura);
}

}  // namespace adeg
