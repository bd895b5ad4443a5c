#include "registrazione.h"

#include "com/colbus.h"
#include "ret/istruzioni.h"
#include "isa/registrazione.h"
#include "isa_controls/registrazione.h"
#include "instalments/kelrd4rat02lib.h"
#include "programs/kelrd4adeglib.h"
#include "services/wizard/kelrd4ser02lib.h"
#include "engines/expenses/aggancio_rp.h"
#include "engines/sections/hook_form.h"
#include "engines/totals/aggancio_rn.h"
#include "import/credimpte.h"
#include "ret/kelunibusarc01.h"
#include "telem/kelts_caching.h"
#include "panels/common/kelrd6man4ctl/kelrd6man4ctl.h"
#include "panels/individual/kelrd4man3ctl/kelrd4man3ctl.h"
#include "panels/partnership/kelrd5man3ctl/kelrd5man3ctl.h"
#include "ret/contabilita.h"
#include "ret/disattivazione.h"
#include "ui/codicitributo.h"
#include "com/kelrd3ser03lib.h"
#include "ui/formmotore.h"

void RegistraLibrerieProgramma() {
    // The suite's deactivation objects the panels bind their records to, and its accounting bus.
    suite::RegistraClassi_Disattivazione();
    suite::RegistraClassi_ColBus();
    // The suite's tax-code list object of the DI panels.
    RegistraClassi_KelRedSrv02Lib();
    // The suite's zip class, whose entries' list the telematic files dialog reads.
    suite::RegistraClassi_KelRd3Ser03lib();
    // The suite's instructions object (the ISA sheet window opens the ministry's PDFs with it).
    suite::RegistraClassi_Istruzioni();
    // The suite's accounting, whose companies, activities and turnover rebuild the accounting
    // turnover file.
    RegistraClassi_Contabilita();
    // KelRd6Man4Ctl: the 760 panels of quadro OP and the RU section panels of the 760.
    RegistraClassi_KelRd6Man4Ctl();
    // KelRd4man3Ctl and KelRd5man3Ctl: the RU section panels of the 740 and of the 750.
    RegistraClassi_KelRd4man3Ctl();
    RegistraClassi_KelRd5man3Ctl();
    // KelRedImpTeQuaLib: the telematic-file import that quadro RU's "Riporto da telematico" drives.
    RegistraClassi_KelRedImpTeQuaLib();
    RegistraClassi_KelTSCachingLib();
    RegistraClassi_KelUniBusArc01Lib();
    // KelRd4rat02Lib: the instalment plan and the second-advance redetermination, started from
    // the menu by ProgID.
    RegistraClassi_KelRd4rat02Lib();
    // KelRd4AdegLib: the stand-in of the suite's adaptation module, started from the menu
    // ("Adeguamento degli archivi") and by the first activation when the archives are not adapted.
    RegistraClassi_KelRd4AdegLib();
    // KelRd4ser02Lib: the selection wizard of the service jobs and its menu line.
    RegistraClassi_KelRd4ser02Lib();
    // KelRedISA23Lib: the ISA sheet window, started from the menu by ProgID ("cStudi").
    RegistraClassi_KelRedISA23Lib();
    // KelEleCont23Ctl: the ISA status box of the business quadri and its demo host in the menu.
    RegistraClassi_KelEleCont23Ctl();
    // KelRd4OneriW32 and KelRd4qrn02W32: quadri RP and RN in the form engine's window.
    suite::ui::RegistraHookQuadro("740_RP", TabellaHookRP());
    suite::ui::RegistraHookQuadro("740_RN", TabellaHookRN());
    for (const char* sezione : {"740_RN1", "740_RN2"}) suite::ui::RegistraHookQuadro(sezione, TabellaHookSezioneRN());
    // KelRd4qrn02W32 also drives the forms of quadro CR.
    for (const char* forma : {"740_CR1", "740_CR2", "740_CR3", "740_CR4", "740_CR5"})
        suite::ui::RegistraHookQuadro(forma, TabellaHookCR());
    suite::ui::RegistraHookQuadro(QuadroCR, TabellaHookCRPadre());
    // KelRd4man03W32: quadri RS, IVS, RQ, RT and the losses prospect.
    for (const auto& q : man03::QuadriMan03()) suite::ui::RegistraHookQuadro(q, man03::TabellaHookMan03(q));
}
