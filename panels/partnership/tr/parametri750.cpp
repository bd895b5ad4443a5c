#include "pannellitr750.h"
#include "panels/common/supporto/registrazione.h"

namespace PANNELLI_NS {

const ParametriTR& Parametri750TR() {
    static const ParametriTR p = [] {
        ParametriTR t;
        t.chiaveQuadro = "750_TR";
        // TR2, (no TR5-TR6 section in this model), TR11, TR12-TR20.
        t.chiaviSezioni[0] = "750_TR2";
        t.chiaviSezioni[1] = "";
        t.chiaviSezioni[2] = "750_TR3";
        t.chiaviSezioni[3] = "750_TR4";
        t.sezioneHost = 'A';
        t.sezioneTR2 = 'B';
        t.sezioneTR11 = 'C';
        t.sezioneTR12 = 'D';
        t.fileAiutoHost = "\\HRD6.chm";
        t.fileAiutoSezioni = "\\HRD5.chm";
        t.testoElementiCollegati =
            "Esistono elementi collegati nella sezione II - B (righi TR12-TR20), è necessario cancellare tali "
            "elementi per effettuare l'operazione richiesta";
        t.vistaElementi = "RD5QTRV2";
        t.campoAccordo = "QTRSTAORG";
        return t;
    }();
    return p;
}

void RegistraPannelliTR750() {
    RegistraPannello<ucRd5qtr02>("ucRd5qtr02", "750_TR");
    RegistraPannello<ucRd5qtr03>("ucRd5qtr03", "750_TR2");
    RegistraPannello<ucRd5qtr04>("ucRd5qtr04", "750_TR3");
    RegistraPannello<ucRd5qtr05>("ucRd5qtr05", "750_TR4");
}

}  // namespace PANNELLI_NS
