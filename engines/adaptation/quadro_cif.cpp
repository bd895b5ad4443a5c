// Step 16: quadro CIF (archive "rd4col") carried from last year; in a resume taken back from the
// simulation.
#include <cstring>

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

namespace cif {
inline constexpr int PrimoStato = 22;
inline constexpr int SecondoStato = 269;
inline constexpr int Tipo146 = 146;        // 2-byte integer: 2 sets 246 to 1
inline constexpr int Numero246 = 246;      // 2-byte integer
inline constexpr int Simulazione291 = 291; // "X" in a simulation
inline constexpr int Adeguamento268 = 268; // "N" otherwise
}  // namespace cif

constexpr Campo Riportati[] = {
    {1, 16},  {18, 2},   {20, 2},  {23, 16},  {39, 40},  {79, 30},  {109, 1}, {110, 25},
    {135, 2}, {137, 4},  {141, 2}, {146, 2},  {197, 7},  {270, 1},  {292, 6}, {348, 1},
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
    if (passo::InRipresa()) {
        passo::ChiaveIniziale(t, 'A', SottotipoCIF);
        passo::CancellaIntervallo(destinazione.Handle(), t, Sottotipo + 1);
    }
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
