// Step 15: the free notes of the declarants carried from last year's "annot".
#include <cstring>

#include "engines/adaptation/adeg_interno.h"
#include "engines/adaptation/campi_registri.h"
#include "isam/isam.h"
#include "isam/lotto.h"
#include "kel32/kel32.h"
#include "services/kelmessaggi.h"

namespace adeg {
namespace {

// The notes that the land ("A"), buildings ("B") and RW ("W") steps carry with their own records.

bool PortataDaAltroPasso(char quadro) { return quadro == 'A' || quadro == 'B' || quadro == 'W'; }

}  // namespace

int fnAdeguaNote() {
    int hs = RED_isamoo("/usr/red422/annot", "r", "m");
    if (hs < 0) return 0;
    int ht = isamoo("/usr/diz4/annot", "u", "m");
    if (ht < 0) {
        isamcl(hs);
        return 0;
    }
    const auto codice = CodiceAdedich();
    char* r = Ctx().origine;
    std::memset(r, ' ', LunghezzaQuadro);
    r[TipoRecord] = 'A';
    if (codice) std::memcpy(r + CodiceFiscale, codice->data(), LunghezzaCodice);
    r[nota::Tipo] = ' ';
    stint(-32768, r + nota::Numero);  // the lowest number: the start key precedes every note
    r[nota::Quadro] = '\0';

    // The notes go in as one batch, committed at the end.
    isam::Lotto lotto(ht);
    for (int rc = isamrg(hs, r, 0); rc == 0; rc = isamrn(hs, r, 0)) {
        if (r[TipoRecord] != 'A') break;
        if (codice && std::memcmp(r + CodiceFiscale, codice->data(), LunghezzaCodice) != 0) continue;
        if (fnVerificaDichiaranteAnnoPrec(r) == -1) continue;
        if (PortataDaAltroPasso(r[nota::Quadro])) continue;
        if (isamwa(ht, r) != 0) errdisp(2, "Scrittura Note");
    }
    int esito = 0;
    if (lotto.Aperto() && lotto.Conferma() != 0) {
        errdisp(2, "Scrittura Note");
        esito = -1;  // nothing of the batch was stored
    }
    isamcl(ht);
    isamcl(hs);
    return esito;
}

}  // namespace adeg
