// Step 3: quadro AC (condominium administrator), archive "qac", carried from last year.
#include <cstring>

#include "engines/adaptation/campi_ac.h"
#include "engines/adaptation/passo_quadro.h"
#include "engines/adaptation/quadri.h"
#include "isam/isam.h"
#include "kel32/kel32.h"

namespace adeg {
namespace {

using passo::Campo;

constexpr const char* Archivio = "qac";
constexpr const char* TestoLayout = "loadrecord AC 1";
constexpr const char* TestoScrittura = "Scrittura Quadro AC";
constexpr char SottotipoAC = '1';

// Copied at the same offset in both records. The subtype and ac::Numero are not among them, so the
// loop sets both by hand.
constexpr Campo Riportati[] = {{CodiceFiscale, LunghezzaCodice}, {NumeroModulo, 2}, {ac::AA0022, 2},
                               {ac::AA0027, 16},                 {ac::AA0043, 40},  {ac::AA0083, 25}};

}  // namespace

// Gives -1 when the layout does not load and 0 when the archives do not open; after the walk, the
// result is that of closing the destination.
int fnAdeguaQuadroAC(const char*) {
    if (!passo::Layout(layout::AC, TestoLayout)) return -1;
    passo::Archivio origine, destinazione;
    if (!passo::ApriPasso(passo::NomeOrigine(Archivio), Archivio, origine, destinazione)) return 0;
    Contesto& c = Ctx();
    char* s = c.origine;
    char* t = c.destinazione;
    passo::ChiaveIniziale(s, 'A', SottotipoAC);
    // In key order the one declarant's records come together: past them nothing is of it.
    for (int rc = isamrg(origine.Handle(), s, 0); rc == 0; rc = isamrn(origine.Handle(), s, 0)) {
        if (s[TipoRecord] != 'A' || !passo::DelDichiarante(s)) break;
        // Another subtype, or a record Ammesso turns down, is only skipped, while a change of type
        // or declarant ends the walk.
        if (s[Sottotipo] != SottotipoAC || !passo::Ammesso(s)) continue;
        // The same buffer serves each record of the walk: clearing it keeps fields outside
        // Riportati from holding the previous record's data.
        passo::Pulisci(t, LunghezzaQuadro);
        t[TipoRecord] = 'A';
        passo::Copia(t, s, Riportati);
        t[Sottotipo] = SottotipoAC;
        stint(0, t + ac::Numero);
        passo::Stato(t, ac::PrimoStato, ac::SecondoStato);
        passo::Scrivi(destinazione.Handle(), t, false, TestoScrittura);
    }
    return destinazione.Chiudi(TestoScrittura);
}

}  // namespace adeg
