#include "kelrd5man3ctl.h"

#include "panels/credits/pannelli/registrazioneru.h"

void RegistraClassi_KelRd5man3Ctl() { PANNELLI_NS::RegistraPannelliRU({"750"}); }
