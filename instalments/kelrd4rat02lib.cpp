/*
 * Registers the library's two modules by ProgID, each with a factory that makes a new shared
 * instance per call.
 */
#include "kelrd4rat02lib.h"

#include <memory>

#include "com/registro.h"
#include "crd4rat02.h"
#include "instalments/ridacc/credridacc.h"

void RegistraClassi_KelRd4rat02Lib() {
    suite::RegistraClasse("KelRd4rat02Lib.cRd4rat02", [] { return std::make_shared<kelrd4rat02lib::cRd4rat02>(); });
    suite::RegistraClasse("KelRd4rat02Lib.cRedRidAcc", [] { return std::make_shared<cRedRidAcc>(); });
}
