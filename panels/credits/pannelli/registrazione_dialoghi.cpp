// The modal dialogs of quadro RU, registered under "<library>.<form>" where the panels' openers
// look them up.
#include "com/registro.h"
#include "frmaltricreditiru.h"
#include "frmcrediticompru.h"
#include "frmgriglione.h"
#include "frmrate.h"
#include "registrazioneru.h"

namespace PANNELLI_NS {

void RegistraDialoghiRU() {
    suite::RegistraClasse(ProgIdDialogoRU(FormCreditiCompRU), [] { return std::make_shared<frmCreditiCompRU>(); });
    suite::RegistraClasse(ProgIdDialogoRU(FormRateRU), [] { return std::make_shared<frmRate>(); });
    suite::RegistraClasse(ProgIdDialogoRU(FormGriglioneRU), [] { return std::make_shared<frmGriglione>(); });
    suite::RegistraClasse(ProgIdDialogoRU(FormAltriCreditiRU), [] { return std::make_shared<frmAltriCreditiRU>(); });
}

}  // namespace PANNELLI_NS
