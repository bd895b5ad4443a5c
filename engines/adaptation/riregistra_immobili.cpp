// After steps 5 and 6, outside a simulation: every declarant's land and buildings registered
// again through the suite's land and buildings libraries, and each building's quadro LC
// computed anew.
#include <cstring>
#include <functional>
#include <string>

#include "engines/adaptation/immobili.h"
#include "engines/adaptation/passi_immobili.h"
#include "engines/adaptation/passo_comune.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/contesto_pds.h"
#include "services/quadro_lc.h"
#include "services/terreni_fabbricati.h"

namespace adeg {
namespace {

using namespace immobili;

// The five buffers the libraries take.
struct Buffer {
    char b[5][LunghezzaCoppia];
};

// Calls `f` with the anagraphic record of every declarant of "/usr/DIZ4/anag4", or of the one
// declarant of ADEDICH.
void PerOgniDichiarante(const std::function<void(const char*)>& f) {
    Archivio anag("/usr/DIZ4/anag4", "r");
    if (!anag.Aperto() || anag.Lunghezza() != LunghezzaQuadro) return;
    char a[LunghezzaQuadro];
    std::memset(a, ' ', sizeof a);
    if (const auto codice = CodiceAdedich()) {
        a[TipoRecord] = 'A';
        std::memcpy(a + CodiceFiscale, codice->data(), LunghezzaCodice);
        if (isamrk(anag.Handle(), a, 0) == 0) f(a);
        return;
    }
    for (int rc = isamrf(anag.Handle(), a, 0); rc == 0; rc = isamrn(anag.Handle(), a, 0)) f(a);
}

void sbRiregistraTerreniDichiarante(const char* anagrafico) {
    char cf[LunghezzaCodice + 1];
    std::memcpy(cf, anagrafico + CodiceFiscale, LunghezzaCodice);
    cf[LunghezzaCodice] = '\0';
    fnCreateTersCacheQOVW32(cf, "A");
    Buffer b;
    char r[LunghezzaQuadro];
    for (int rc = fnLoopOnTersFromCacheQOVW32(0, r, 0, 0, 0); rc > 0; rc = fnLoopOnTersFromCacheQOVW32(0, r, 0, 1, 0)) {
        if (fnGetTerFromCacheQOVW32(ldint(r + Numero), b.b[0], b.b[1], b.b[2], b.b[3], b.b[4]) != 0) continue;
        sbChiamateTerQOVW32(b.b[0], b.b[1], b.b[2], b.b[3], b.b[4], 1, 1, 1);
        fnRegistraTerQOVW32(b.b[0], b.b[1], b.b[2], b.b[3], b.b[4], -99, 1, 1);
    }
    fnDestroyTersCacheQOVW32(0);
}

// The quadro LC of the building in `fabbricato`: written when the calculation gives it rents.
void fnAggiornaQuadroLC(const char* fabbricato, const char* modello, int lc) {
    WsbSettaAmbienteRd4Man01();
    if (lc < 0) return;
    char r[quadrolc::LunghezzaRecord];
    std::memcpy(r, modello, sizeof r);
    r[TipoRecord] = 'A';
    std::memcpy(r + quadrolc::CodiceFiscale, fabbricato + CodiceFiscale, LunghezzaCodice);
    stint(ldint(fabbricato + Numero), r + quadrolc::Riga);
    WsbCalcoliQuadroLC(r);
    if (TestCampo(r, quadrolc::Importo50, quadrolc::LunghezzaImporto, 5) == 0 &&
        TestCampo(r, quadrolc::Importo156, quadrolc::LunghezzaImporto, 5) == 0)
        return;
    std::memcpy(r + quadrolc::Importo279, r + quadrolc::Importo156, quadrolc::LunghezzaImporto);
    r[quadrolc::Flag491] = 'X';
    if (!AggiungiORiscrivi(lc, r)) errdisp(2, "Aggiornamento Quadro LC - Locazione cedolare secca");
}

// 1 when the declarant's buildings were registered, 0 when the LC template does not load.
int fnRiregistraFabbricatiDichiarante(const char* anagrafico, const char* tipo, int lc) {
    char modello[quadrolc::LunghezzaRecord];
    if (WfnLoadRecordLite(SetQuadroLC, RecordQuadroLC, modello, sizeof modello) != 0) return 0;
    char cf[LunghezzaCodice + 1];
    std::memcpy(cf, anagrafico + CodiceFiscale, LunghezzaCodice);
    cf[LunghezzaCodice] = '\0';
    fnCreateFabsCacheQOVW32(cf, tipo);
    Buffer b;
    char r[LunghezzaQuadro];
    for (int rc = fnLoopOnFabsFromCacheQOVW32(0, r, 0, 0, 0); rc > 0; rc = fnLoopOnFabsFromCacheQOVW32(0, r, 0, 1, 0)) {
        if (fnGetFabFromCacheQOVW32(ldint(r + Numero), b.b[0], b.b[1], b.b[2], b.b[3], b.b[4]) != 0) continue;
        sbChiamateFabQOVW32(b.b[0], b.b[1], b.b[2], b.b[3], b.b[4], 1, 1, 1);
        fnRegistraFabQOVW32(b.b[0], b.b[1], b.b[2], b.b[3], b.b[4], -99, 1, 1);
        fnAggiornaQuadroLC(b.b[0], modello, lc);
    }
    fnDestroyFabsCacheQOVW32(0);
    return 1;
}

}  // namespace

int sbRiregistraTerreni(const char*) {
    sbSettaAmbienteTerQOVW32();
    {
        // The registrations of the whole office go to disk at once.
        Archivio terreni(TerreniCorrente, "u");
        Lotto lotto(terreni.Handle(), "qa");
        PerOgniDichiarante(sbRiregistraTerreniDichiarante);
    }
    sbFreeTerRTOOLSQOVW32();
    return 0;
}

int sbRiregistraFabbricati(const char*) {
    sbSettaAmbienteFabQOVW32();
    {
        Archivio fabbricati(FabbricatiCorrente, "u");
        Archivio lc(quadrolc::Archivio, "u");
        Lotto lottoFabbricati(fabbricati.Handle(), "qb"), lottoLC(lc.Handle(), "qlc");
        bool senzaModello = false;
        PerOgniDichiarante([&](const char* a) {
            if (fnRiregistraFabbricatiDichiarante(a, "A", lc.Handle()) == 0) senzaModello = true;
        });
        // Without the LC template no building was registered: said once, not per declarant.
        if (senzaModello) errdisp(99, "loadrecord RD4QUALC");
    }
    sbFreeFabRTOOLSQOVW32();
    return 0;
}

}  // namespace adeg
