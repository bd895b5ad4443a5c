/*
 * Makes the panels of the 740 return known by calling the registrations of the RU, NR, DI and TR
 * groups in turn.
 */
#include "kelrd4man3ctl.h"

#include "panels/credits/pannelli/registrazioneru.h"
#include "panels/individual/di/pannellidi.h"
#include "panels/individual/nr/pannellinr.h"
#include "panels/individual/tr/pannelli740.h"

void RegistraClassi_KelRd4man3Ctl() {
    PANNELLI_NS::RegistraPannelliRU({"740"});
    PANNELLI_NS::RegistraPannelliNR();
    PANNELLI_NS::RegistraPannelliDI();
    PANNELLI_NS::RegistraPannelliTR740();
}
