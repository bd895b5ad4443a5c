/*
 * Keeps one shared table in a function-local static, so it exists even when registration runs
 * during static initialization.
 */
#include "engines/expenses/ponte_rn.h"

namespace ponte_rn {

namespace {
PonteRN& Tabella() {
    static PonteRN t;
    return t;
}
}  // namespace

void RegistraPonteRN(const PonteRN& ponte) { Tabella() = ponte; }

const PonteRN& PonteRNCorrente() { return Tabella(); }

}  // namespace ponte_rn
