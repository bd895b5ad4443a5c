#include "kelrd4ser02lib.h"

#include <memory>

#include "com/registro.h"
#include "services/wizard/cselezionedichiaranti.h"
#include "services/wizard/valori.h"

void RegistraClassi_KelRd4ser02Lib() {
    suite::RegistraClasse("KelRd4ser02Lib.CMSelSelection", [] { return std::make_shared<wizard::CMSelSelection>(); });
    suite::RegistraClasse("KelRd4ser02Lib.cSelezioneDichiaranti",
                          [] { return std::make_shared<wizard::cSelezioneDichiaranti>(); });
}
