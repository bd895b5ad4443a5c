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

constexpr Campo Riportati[] = {
    {CodiceFiscale, LunghezzaCodice}, {NumeroModulo, 2},  {cif::SecondoNumero, 2}, {cif::AI0023, 16},
    {cif::AI0039, 40},                {cif::AI0079, 30},  {cif::AI0109, 1},        {cif::AI0110, 25},
    {cif::AI0135, 2},                 {cif::AI0137, 4},   {cif::AI0141, 2},        {cif::Tipo146, 2},
    {cif::Importo197, passo::LunghezzaImporto}, {cif::AI0270, 1}, {cif::AI0292, 6}, {cif::AI0348, 1},
};

}  // namespace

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
    passo::CancellaInRipresa(destinazione.Handle(), t, 'A', SottotipoCIF);
    passo::ChiaveIniziale(s, 'A', SottotipoCIF);
    for (int rc = isamrg(origine.Handle(), s, 0); rc == 0; rc = isamrn(origine.Handle(), s, 0)) {
        if (s[TipoRecord] != 'A' || !passo::DelDichiarante(s)) break;
        if (s[Sottotipo] != SottotipoCIF) continue;
        if (adeguamento) {
            if (!passo::Ammesso(s)) continue;
            sbMostraDichiarante(s);
        }
        passo::Pulisci(t, LunghezzaQuadro);
        t[TipoRecord] = 'A';
        t[Sottotipo] = SottotipoCIF;
        passo::Copia(t, s, Riportati);
        passo::Stato(t, cif::PrimoStato, cif::SecondoStato);
        if (ldint(t + cif::Tipo146) == 2) stint(1, t + cif::Numero246);
        if (simulazione)
            t[cif::Simulazione291] = 'X';
        else
            t[cif::Adeguamento268] = 'N';
        passo::Scrivi(destinazione.Handle(), t, true, TestoScrittura);
    }
    return destinazione.Chiudi(TestoScrittura);
}

}  // namespace adeg
