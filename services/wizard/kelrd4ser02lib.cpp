/*
 * Ties ProgID strings to factories, so that the selection classes and service jobs can be created
 * by name without the caller knowing their C++ types. It also installs the progress display that
 * the per-declarant routines use. The function has to run before the first request for one of
 * these names.
 */
#include "kelrd4ser02lib.h"

#include <memory>

#include "com/registro.h"
#include "outside/KelRd4ser02W32/kelrd4ser02w32.h"
#include "services/jobs/cgestriportcif.h"
#include "services/jobs/cimpsocit.h"
#include "services/jobs/crd4autoh.h"
#include "services/jobs/crd4contrrv.h"
#include "services/jobs/crd4rr4report.h"
#include "services/jobs/crd4sci.h"
#include "services/jobs/crd4stu01.h"
#include "services/jobs/crd4veicipatcher.h"
#include "services/jobs/creportiiacc.h"
#include "services/jobs/crinumterrfabbr.h"
#include "services/jobs/finestra_avanzamento.h"
#include "services/wizard/cselezionedichiaranti.h"
#include "services/wizard/valori.h"

void RegistraClassi_KelRd4ser02Lib() {
    // Each factory captures nothing and makes a new object per call, so two requests for a ProgID
    // share no state through it. The string is the lookup key: renaming the C++ class leaves
    // callers untouched, changing the string does not.
    suite::RegistraClasse("KelRd4ser02Lib.CMSelSelection", [] { return std::make_shared<wizard::CMSelSelection>(); });
    suite::RegistraClasse("KelRd4ser02Lib.cSelezioneDichiaranti",
                          [] { return std::make_shared<wizard::cSelezioneDichiaranti>(); });
    suite::RegistraClasse("KelRd4ser02Lib.cRd4autoh", [] { return std::make_shared<lavori::cRd4autoh>(); });
    suite::RegistraClasse("KelRd4ser02Lib.cImpSociT", [] { return std::make_shared<lavori::cImpSociT>(); });
    suite::RegistraClasse("KelRd4ser02Lib.CGestRiportCif", [] { return std::make_shared<lavori::CGestRiportCif>(); });
    suite::RegistraClasse("KelRd4ser02Lib.cReportIIACC", [] { return std::make_shared<lavori::cReportIIACC>(); });
    suite::RegistraClasse("KelRd4ser02Lib.cRd4contrRV", [] { return std::make_shared<lavori::cRd4contrRV>(); });
    suite::RegistraClasse("KelRd4ser02Lib.cRd4RR4report", [] { return std::make_shared<lavori::cRd4RR4report>(); });
    suite::RegistraClasse("KelRd4ser02Lib.cRd4stu01", [] { return std::make_shared<lavori::cRd4stu01>(); });
    suite::RegistraClasse("KelRd4ser02Lib.cRd4Sci", [] { return std::make_shared<lavori::cRd4Sci>(); });
    suite::RegistraClasse("KelRd4ser02Lib.cRd4VEICIpatcher", [] { return std::make_shared<lavori::cRd4VEICIpatcher>(); });
    // The VEICI job has this registration of its own besides its ProgID, so the two calls belong
    // together.
    lavori::RegistraPassoVEICI();
    suite::RegistraClasse("KelRd4ser02Lib.cRinumTerrFabbr", [] { return std::make_shared<lavori::cRinumTerrFabbr>(); });
    suite::RegistraClasse("KelRd4ser02Lib.cRd4Fabb", [] { return std::make_shared<lavori::cRd4Fabb>(); });
    // the walk of the per-declarant routines shows its progress window with a Stop button
    kelrd4ser02w32::InstallaAvanzamento(std::make_shared<lavori::AvanzamentoQt>());
}
