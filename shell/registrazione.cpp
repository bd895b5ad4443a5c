#include "registrazione.h"

#include "engines/expenses/aggancio_rp.h"
#include "engines/sections/hook_form.h"
#include "engines/totals/aggancio_rn.h"
#include "panels/common/kelrd6man4ctl/kelrd6man4ctl.h"
#include "ret/disattivazione.h"
#include "ui/formmotore.h"

void RegistraLibrerieProgramma() {
    // The suite's deactivation objects the panels bind their records to.
    suite::RegistraClassi_Disattivazione();
    // KelRd6Man4Ctl: the 760 panels of quadro OP.
    RegistraClassi_KelRd6Man4Ctl();
    // KelRd4OneriW32 and KelRd4qrn02W32: quadri RP and RN in the form engine's window.
    suite::ui::RegistraHookQuadro("740_RP", TabellaHookRP());
    suite::ui::RegistraHookQuadro("740_RN", TabellaHookRN());
    // KelRd4man03W32: quadri RS, IVS, RQ, RT and the losses prospect.
    for (const auto& q : man03::QuadriMan03()) suite::ui::RegistraHookQuadro(q, man03::TabellaHookMan03(q));
}
