#pragma once
// The ACE records of "/usr/diz4/qs1" (kind 1) and their participated subjects (kinds 2 and 4), as
// the ACE step carries them on template "RD4QS102" record 1. The fields are those the RN
// computation reads too, made from the template's layout at build time
// (campi_generati/rd4qs102_1.h, rn::qs1): each byte has the one name the descriptor gives it, and
// the amounts whose meaning no form or computation gives keep the layout's own names (ACE0205 is
// the field at 205). Declared here is only what is no field.
#include "campi_generati/rd4qs102_1.h"

namespace adeg::ace {
using namespace ::rn::qs1;
// The bytes carried from last year ahead of the state bytes: the key and the subject numbers.
inline constexpr int LunghezzaChiave = PrimoStato;
inline constexpr int LunghezzaCodiceModulo = 4;
}  // namespace adeg::ace
