#pragma once
// Quadro RE, self-employment income (descriptor "rd4quare"): section "1", module 1.
// The key is that of every quadro record (engines/campi/chiave.h). Offsets are 0-based bytes;
// amounts 7 bytes, marks one character.
#include "engines/campi/chiave.h"

// Quadro RE, section "1", module 1: RE21 column 1, the returning-worker code and the income terms.
namespace quadri::re {
inline constexpr int RE21Col1 = 584, CodiceRientro = 610, RedditoLordo = 591, Deduzioni = 1464;
// The amounts the RN gathering reads, by their descriptor names.
inline constexpr int REIMP0252 = 252, REIMP0329 = 329, REIMP0350 = 350, REIMP0418 = 418;
inline constexpr int REIMP1450 = 1450;
}  // namespace quadri::re
