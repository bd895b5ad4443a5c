// The step dispatcher: a step number of WfnAdeguaQuadriRd4 becomes the routine that adapts one
// quadro (or the base work that belongs to the step).
#include <string>

#include "engines/adaptation/adeg_interno.h"
#include "engines/adaptation/passi_immobili.h"
#include "engines/adaptation/passo_rp.h"
#include "engines/adaptation/quadri.h"
#include "services/servizisuite.h"

namespace adeg {
namespace {

// An empty slot gives 0, the same result as a step that was done.
int Esegui(RoutinePasso r, const std::string& opzioni) { return r ? r(opzioni.c_str()) : 0; }

int Dispatch(int passo, const std::string& opzioni, bool unDichiarante);

}  // namespace

// Land, buildings, VE and IVS come from RegistraPassiImmobili; the other slots are filled here. A
// new quadro needs both its slot here and a case in Dispatch. The two simulation slots are not
// reached through Dispatch.
RoutineQuadri RoutinePredefinite() {
    RoutineQuadri r;
    RegistraPassiImmobili(r);
    r.fnAdeguaQuadroRP = fnAdeguaQuadroRP;
    r.fnAdeguaFrontespizio = fnAdeguaFrontespizio;
    r.fnAdeguaQuadroPRE = fnAdeguaQuadroPRE;
    r.fnAdeguaQuadroAC = fnAdeguaQuadroAC;
    r.fnAdeguaQuadroFA = fnAdeguaQuadroFA;
    r.fnAdeguaQuadroRC = fnAdeguaQuadroRC;
    r.fnAdeguaQuadroRD = fnAdeguaQuadroRD;
    r.fnAdeguaQuadroRE = fnAdeguaQuadroRE;
    r.fnAdeguaQuadroRF = fnAdeguaQuadroRF;
    r.fnAdeguaQuadroRG = fnAdeguaQuadroRG;
    r.fnAdeguaQuadroRH = fnAdeguaQuadroRH;
    r.fnAdeguaQuadroCIF = fnAdeguaQuadroCIF;
    r.fnAdeguaQuadroRL = fnAdeguaQuadroRL;
    r.fnAdeguaQuadroRS = fnAdeguaQuadroRS;
    r.fnAdeguaQuadroFC = fnAdeguaQuadroFC;
    r.fnAdeguaQuadroRIP = fnAdeguaQuadroRIP;
    r.fnAdeguaQuadroCR = fnAdeguaQuadroCR;
    r.fnAdeguaQuadroRW = fnAdeguaQuadroRW;
    r.fnRipresaSimulazioneRF = fnRipresaSimulazioneRF;
    r.fnRipresaSimulazioneRG = fnRipresaSimulazioneRG;
    return r;
}

// The table is built at the first call and shared from then on. Dispatch fetches it again at each
// step, so a slot changed through this reference takes effect from the next step.
RoutineQuadri& Routine() {
    static RoutineQuadri r = RoutinePredefinite();
    return r;
}

int EseguiPasso(int passo, const char* opzioni) {
    // The result is held in a variable so that the archive is closed after the step has finished
    // and before the caller gets the outcome.
    const int esito = Dispatch(passo, OpzioniPasso(opzioni), CodiceAdedich().has_value());
    // Last year's anagraphic archive stays open only while one step walks its declarants.
    ChiudiVerificaAnnoPrec();
    return esito;
}

namespace {

int Dispatch(int passo, const std::string& opzioni, bool unDichiarante) {
    const RoutineQuadri& r = Routine();
    switch (passo) {
        case 0: {
            int esito = Esegui(r.fnAdeguaFrontespizio, opzioni);
            // The register is converted for the whole office only, and even when the frontispiece
            // step failed; the step still returns the frontispiece's result.
            if (!unDichiarante) sbConvertiRegistroDichiaranti();
            return esito;
        }
        // The base work concerns the whole office, so in the one-declarant mode the step reports 0
        // without doing anything.
        case 1: return unDichiarante ? 0 : PassoAnagraficaBase();
        case 2: return Esegui(r.fnAdeguaQuadroPRE, opzioni);
        case 3: return Esegui(r.fnAdeguaQuadroAC, opzioni);
        case 4: return Esegui(r.fnAdeguaQuadroFA, opzioni);
        case 5: {
            int esito = Esegui(r.fnAdeguaTerreni, opzioni);
            // Outside a simulation the re-registration follows whatever the adaptation returned,
            // and its own result is dropped. If the adaptation gives -1, the land is still
            // re-registered and the step returns -1. Step 6 follows the same pattern for
            // buildings.
            if (WfnIsSimulazione() == 0) Esegui(r.sbRiregistraTerreni, opzioni);
            return esito;
        }
        case 6: {
            int esito = Esegui(r.fnAdeguaFabbricati, opzioni);
            if (WfnIsSimulazione() == 0) Esegui(r.sbRiregistraFabbricati, opzioni);
            return esito;
        }
        case 7: return Esegui(r.fnAdeguaQuadroRC, opzioni);
        case 8: return Esegui(r.fnAdeguaQuadroRD, opzioni);
        case 9: return Esegui(r.fnAdeguaQuadroRE, opzioni);
        case 10: return Esegui(r.fnAdeguaQuadroRF, opzioni);
        case 11: return Esegui(r.fnAdeguaQuadroRG, opzioni);
        case 12: return Esegui(r.fnAdeguaQuadroRH, opzioni);
        case 13: return Esegui(r.fnAdeguaQuadroRP, opzioni);
        case 14: return Esegui(r.fnAdeguaQuadroVE, opzioni);
        // Called directly and not through the table, so replacing slots does not affect the notes.
        case 15: return fnAdeguaNote();
        case 16: return Esegui(r.fnAdeguaQuadroCIF, opzioni);
        case 17: return Esegui(r.fnAdeguaQuadroIVS, opzioni);
        case 18: return Esegui(r.fnAdeguaQuadroRL, opzioni);
        case 19: return Esegui(r.fnAdeguaQuadroRS, opzioni);
        case 20: return Esegui(r.fnAdeguaQuadroFC, opzioni);
        case 21: {
            int esito = Esegui(r.fnAdeguaQuadroRIP, opzioni);
            // CR follows only when RIP gave 0; otherwise RIP's failure is the step's result. Step
            // 22 calls CR without looking at what happened here.
            if (esito == 0) esito = Esegui(r.fnAdeguaQuadroCR, opzioni);
            return esito;
        }
        case 22: return Esegui(r.fnAdeguaQuadroCR, opzioni);
        case 23: return Esegui(r.fnAdeguaQuadroRW, opzioni);
        default: return 0;  // -1, 99 and numbers outside the table do no quadro work
    }
}

}  // namespace

}  // namespace adeg
