#pragma once
// Quadro RE, self-employment income (descriptor "rd4quare"): section "1", module 1.
// The key is that of every quadro record (engines/campi/chiave.h). Offsets are 0-based bytes;
// amounts 7 bytes, marks one character. The fields are made from the descriptor at build time
// (campi_generati/rd4quare_0.h), each named by its NOME line or else by the descriptor's key: RE21
// column 1, the returning-worker code, the terms of the exempt portion, the income before and after
// the prior-year losses, the withholdings.
#include "campi_generati/rd4quare_0.h"
#include "engines/campi/chiave.h"
