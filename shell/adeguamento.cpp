/*
 * Holds one replaceable table of functions through which the shell reaches the adaptation
 * libraries; its functions choose the library call by procedure number or model code. Adeguamento
 * hands the table out by reference, so a member assigned through it is what later callers run
 * until RipristinaAdeguamento fills the table again.
 */
#include "adeguamento.h"

#include "engines/adaptation/kelrd4adeg.h"
#include "ret/dichiarazione_chiusa.h"
#include "services/servizisuite.h"

namespace {

int PatchDelleLibrerie(std::int32_t procedura) {
    switch (procedura) {
        // Procedure 8 shares the 740 entry patches with 4 but has no case in
        // SimulazioneDelleLibrerie, where it gives 0.
        case 4: case 8: return WfnPatchIngresso_740();
        case 5: return WfnPatchIngresso_750();
        case 6: return WfnPatchIngresso_760();
        case 9: return WfnPatchIngresso_730();
        default: return 0;
    }
}

int SimulazioneDelleLibrerie(std::int32_t procedura, const char* codiceFiscale, const char* quadro) {
    switch (procedura) {
        case 4: return WfnCreaSimulazione_740(codiceFiscale, quadro);
        case 5: return WfnCreaSimulazione_750(codiceFiscale, quadro);
        case 6: return WfnCreaSimulazione_760(codiceFiscale, quadro);
        default: return 0;
    }
}

int RipresaDelleLibrerie(const std::string& modello, const char* codiceFiscale, const char* lista) {
    if (modello == "740") return WfnRipresaSimulazione_740(codiceFiscale, lista);
    if (modello == "750") return WfnRipresaSimulazione_750(codiceFiscale, lista);
    if (modello == "760") return WfnRipresaSimulazione_760(codiceFiscale, lista);
    // Not 0, which would read as a resume done: "730" ends here.
    return 1;
}

EsportazioniAdeguamento Librerie() { return {PatchDelleLibrerie, SimulazioneDelleLibrerie, RipresaDelleLibrerie}; }

}  // namespace

EsportazioniAdeguamento& Adeguamento() {
    static EsportazioniAdeguamento e = Librerie();
    return e;
}

void RipristinaAdeguamento() { Adeguamento() = Librerie(); }
