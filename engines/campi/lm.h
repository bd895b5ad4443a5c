#pragma once
// Quadro LM, the advantage and flat-rate regimes (archive "/usr/diz4/qcm", descriptor "rd4qcm02").
// The key is that of every quadro record (engines/campi/chiave.h). Offsets are 0-based bytes;
// amounts 7 bytes, marks one character.
//
// The fields are made from the descriptor at build time, each named by its NOME line or else by
// the descriptor's key: the main record of section "1", module 1 (campi_generati/rd4qcm02_0.h,
// quadri::lm: the advantage regime's income and prior-year losses, the kind of activity and the
// holder's share of a family business, the regime "1" advantage or "2" flat-rate, the second
// advance as typed and as computed, the RU credits the quadro used and the tax credits set against
// the substitute tax) and the module records of section "2" (campi_generati/rd4qcm02_3.h,
// quadri::lm2: the flat-rate regime, the same terms per module, LM34 to LM38). A business is marked
// "Impresa" or "Impresa familiare"; the holder's share is blank when the business is not a family
// one. "Perdite illimitate" (PerditaSecondaColonna): the loss of the year may be carried forward
// without limit, so the losses prospect takes it as a loss of the second target.
#include "campi_generati/rd4qcm02_0.h"
#include "campi_generati/rd4qcm02_3.h"
#include "engines/campi/chiave.h"

namespace quadri::lm {
// Not a field of the descriptor: no LM panel writes this amount (it falls inside the activity's
// description); the RN gathering copies these bytes, which no computation reads, where it always did.
inline constexpr int LMIMP0139 = 139;
}  // namespace quadri::lm
