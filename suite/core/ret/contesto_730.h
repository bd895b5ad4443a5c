#pragma once
// The joint data of a 730 return that the procedures "730_DICH" and "730_CON" carry: whether a
// second declarant files with the declarant and his tax code, and the register code of the
// spouse (the 16 characters that key the unified register "/usr/base/unica"). The individual
// return has none of them; a 730 harness or test sets them, and WGetStructProcedura fills them
// into the two structures while a declarant is open (strproc::Dich730SecondoDichiarante,
// Dich730CodiceFiscale2, Con730CodiceFiscale). Cleared, the structures keep 0 and blanks.
#include <string>

namespace contesto {

struct Dati730 {
    long secondoDichiarante = 0;     // > 0: a second declarant is present
    std::string codiceFiscale2;      // the second declarant's tax code (at most 16)
    std::string codiceConiuge;       // the spouse's register code (at most 16)
};

void ImpostaDati730(const Dati730& dati);
void AzzeraDati730();

}  // namespace contesto
