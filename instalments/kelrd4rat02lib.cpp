#include "kelrd4rat02lib.h"

#include <memory>

#include "com/registro.h"
#include "instalments/ridacc/credridacc.h"

void RegistraClassi_KelRd4rat02Lib() {
    suite::RegistraClasse("KelRd4rat02Lib.cRedRidAcc", [] { return std::make_shared<cRedRidAcc>(); });
}
