// Step 16: quadro CIF (archive "rd4col") carried from last year; in a resume taken back from the
// simulation.
#include <cstring>

#include "engines/adaptation/campi_cif.h"
#include "engines/adaptation/passo_quadro.h"
#include "engines/adaptation/quadri.h"
#include "isam/isam.h"
#include "kel32/kel32.h"

namespace adeg {
namespace {

using passo::Campo;

constexpr const char* Archivio = "rd4col";
constexpr const char* TestoLayout = "loadrecord CIF";
constexpr const char* TestoScrittura = "Scrittura Quadro CIF";
constexpr char SottotipoCIF = '1';

// Each pair is an offset and a length. What is neither listed here nor set in the loop below stays
// as Pulisci left it in the new record.
constexpr Campo Riportati[] = {
    {CodiceFiscale, LunghezzaCodice}, {NumeroModulo, 2}, {cif::SecondoNumero, 2},
    {cif::CodiceFiscaleCollaboratore, 16}, {cif::Cognome, 40}, {cif::Nome, 30}, {cif::Sesso, 1},
    {cif::ComuneNascita, 25}, {cif::ProvinciaNascita, 2}, {cif::DataNascita, 4}, {cif::GradoParentela, 2},
    {cif::TipoImpresa, 2}, {cif::QuotaPartecipazioneUtili, passo::LunghezzaImporto}, {cif::AI0270, 1},
    {cif::CodiceAttivita, 6}, {cif::AI0348, 1},
};

}  // namespace

// Returns -1 when the layout cannot be loaded and 0 when either archive does not open, so a
// missing archive ends the step quietly. Otherwise the result is that of Chiudi.
int fnAdeguaQuadroCIF(const char*) {
    if (!passo::Layout(layout::CIF, TestoLayout)) return -1;
    passo::Archivio destinazione = passo::ApriCorrente(Archivio);
    if (!destinazione.Aperto()) return 0;
    passo::Archivio origine = passo::ApriOrigine(Archivio);
    if (!origine.Aperto()) return 0;
    const bool simulazione = passo::InSimulazione();
    const bool adeguamento = passo::InAdeguamento();
    Contesto& c = Ctx();
    char* s = c.origine;
    char* t = c.destinazione;
    // This has to come before the loop, because a removal after the first Scrivi could take away
    // records just carried over. It is given t as its buffer, which Pulisci resets before each new
    // record.
    passo::CancellaInRipresa(destinazione.Handle(), t, 'A', SottotipoCIF);
    passo::ChiaveIniziale(s, 'A', SottotipoCIF);
    for (int rc = isamrg(origine.Handle(), s, 0); rc == 0; rc = isamrn(origine.Handle(), s, 0)) {
        // Another record type or declarant ends the scan, while a different subtype is merely
        // stepped over.
        if (s[TipoRecord] != 'A' || !passo::DelDichiarante(s)) break;
        if (s[Sottotipo] != SottotipoCIF) continue;
        // The Ammesso filter applies in the adaptation alone; in the other modes each CIF record
        // of the declarant is carried.
        if (adeguamento) {
            if (!passo::Ammesso(s)) continue;
            sbMostraDichiarante(s);
        }
        passo::Pulisci(t, LunghezzaQuadro);
        t[TipoRecord] = 'A';
        t[Sottotipo] = SottotipoCIF;
        passo::Copia(t, s, Riportati);
        passo::Stato(t, cif::PrimoStato, cif::SecondoStato);
        // Reads TipoImpresa back from t, so it must follow Copia. A value of 2 sets MarcaConiugale
        // to 1; any other value leaves it as cleared.
        if (ldint(t + cif::TipoImpresa) == 2) stint(1, t + cif::MarcaConiugale);
        if (simulazione)
            t[cif::MarcaSimulazione] = 'X';
        else
            t[cif::MarcaAdeguamento] = 'N';
        passo::Scrivi(destinazione.Handle(), t, true, TestoScrittura);
    }
    return destinazione.Chiudi(TestoScrittura);
}

}  // namespace adeg
