#pragma once
// The records of quadro RS's sections D and E ("/usr/diz4/qs", subtypes "D" and "E"), as the step
// carries them on template "RD4QRS07" record 0. The fields are made from the template's
// descriptor at build time (campi_generati/rd4qrs07_0.h); those whose meaning no form gives keep
// the template's own names (SE0111 is the field at 111).
#include "campi_generati/rd4qrs07_0.h"

namespace adeg::sezione {

// The bytes taken from S as they stand: every byte before the state bytes.
inline constexpr int Chiave = PrimoStato;

}  // namespace adeg::sezione
