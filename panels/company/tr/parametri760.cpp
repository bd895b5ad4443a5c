#include "pannellitr760.h"
#include "panels/common/supporto/registrazione.h"

namespace PANNELLI_NS {

const ParametriTR& Parametri760TR() {
    static const ParametriTR p = [] {
        ParametriTR t;
        t.chiaveQuadro = "760_TR";
        // TR1 elements, TR2 rows, TR11 subjects, TR12-TR20 rows.
        t.chiaviSezioni[0] = "760_TR2";
        t.chiaviSezioni[1] = "760_TR3";
        t.chiaviSezioni[2] = "760_TR6";
        t.chiaviSezioni[3] = "760_TR7";
        t.sezioneHost = 'A';
        t.sezioneTR2 = 'B';
        t.sezioneTR11 = 'F';
        t.sezioneTR12 = 'G';
        t.fileAiutoHost = "\\HRD6.chm";
        t.fileAiutoSezioni = "\\HRD6.chm";
        t.testoElementiCollegati =
            "Esistono elementi collegati nella sezione VII (righi TR12-TR20), è necessario cancellare tali elementi per "
            "effettuare l'operazione richiesta";
        t.vistaElementi = "RD6QTRV5";
        t.campoAccordo = "QTROPSTRA";
        t.layoutSocieta = 1;
        t.calcoliManualiElemento = true;
        t.nuovoSempreVero = true;
        return t;
    }();
    return p;
}

void RegistraPannelliTR760() {
    RegistraPannello<ucrd6qtr02>("ucrd6qtr02", "760_TR");
    RegistraPannello<ucrd6qtr03>("ucrd6qtr03", "760_TR2");
    RegistraPannello<ucrd6qtr04>("ucrd6qtr04", "760_TR3");
    RegistraPannello<ucrd6qtr05>("ucrd6qtr05", "760_TR4");
    RegistraPannello<ucrd6qtr06>("ucrd6qtr06", "760_TR5");
    RegistraPannello<ucrd6qtr07>("ucrd6qtr07", "760_TR6");
    RegistraPannello<ucrd6qtr08>("ucrd6qtr08", "760_TR7");
}

}  // namespace PANNELLI_NS
