#include "kelrd4man3ctl.h"

#include "panels/credits/pannelli/registrazioneru.h"
#include "panels/individual/di/pannellidi.h"
#include "panels/individual/nr/pannellinr.h"

void RegistraClassi_KelRd4man3Ctl() {
    PANNELLI_NS::RegistraPannelliRU({"740"});
    PANNELLI_NS::RegistraPannelliNR();
    PANNELLI_NS::RegistraPannelliDI();
}
