#include "kelrd4man3ctl.h"

#include "panels/credits/pannelli/registrazioneru.h"

void RegistraClassi_KelRd4man3Ctl() { PANNELLI_NS::RegistraPannelliRU({"740"}); }
