/*
 * Gathers the registrars of the panel groups into one call; the RU one is told which return to
 * register for, "750".
 */
#include "kelrd5man3ctl.h"

#include "panels/credits/pannelli/registrazioneru.h"
#include "panels/partnership/di/pannellidi750.h"
#include "panels/partnership/op/sezioniop750.h"
#include "panels/partnership/tr/pannellitr750.h"

void RegistraClassi_KelRd5man3Ctl() {
    PANNELLI_NS::RegistraPannelliRU({"750"});
    PANNELLI_NS::RegistraPannelliOP750();
    PANNELLI_NS::RegistraPannelliDI750();
    PANNELLI_NS::RegistraPannelliTR750();
}
