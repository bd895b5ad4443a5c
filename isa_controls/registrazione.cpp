/*
 * Binds ProgID strings to factories, so that a caller holding only the name can create the
 * control. One routine makes the class registrations and then calls the one that registers the ISA
 * box.
 */
#include "isa_controls/registrazione.h"

#include "com/registro.h"
#include "isa_controls/compagno_form.h"
#include "isa_controls/cvistamultirecqi.h"
#include "isa_controls/ospite.h"
#include "isa_controls/ucisaec.h"
#include "isa_controls/ucstatoisa.h"

void RegistraClassi_KelEleCont23Ctl() {
    // The lambda holds no instance: each time it runs it builds a new object.
    suite::RegistraClasse(kelelecont23ctl::ProgIdStatoIsa, [] { return std::make_shared<kelelecont23ctl::ucStatoISA>(); });
    suite::RegistraClasse(kelelecont23ctl::ProgIdElementiContabili, [] { return std::make_shared<kelelecont23ctl::ucISAEC>(); });
    suite::RegistraClasse(kelelecont23ctl::ProgIdVistaMultiRec,
                          [] { return std::make_shared<kelelecont23ctl::cVistaMultiRecQi>(); });
    suite::RegistraClasse(kelelecont23ctl::ProgIdDimostrazione,
                          [] { return std::make_shared<kelelecont23ctl::cDimostrazioneQuadriImpresa>(); });
    // The ISA box of the business quadri in the form window of the individual return.
    kelelecont23ctl::RegistraRiquadriIsaForm();
}
