#pragma once
// The fields of the income quadri that the IVS record, quadro RQ, the losses prospect and the
// State-aid gathering read. Offsets
// are 0-based bytes of each quadro's record; amounts 7 bytes, marks one character. The key and
// the quadri named for every engine are in engines/campi.
#include "engines/campi/chiave.h"
#include "engines/campi/di.h"
#include "engines/campi/lm.h"
#include "engines/campi/rc.h"
#include "engines/campi/rd.h"
#include "engines/campi/re.h"
#include "engines/campi/rf.h"
#include "engines/campi/rg.h"
#include "engines/campi/rh.h"
#include "engines/campi/rn.h"
#include "engines/campi/rp.h"
#include "engines/campi/rs.h"
#include "engines/campi/ru.h"
#include "engines/campi/ve.h"

namespace quadri {

// Last year's VE ("rd4precsez" layout 2): its number at 17 (2-byte integer) and the amount quadro
// RQ carries.
namespace ve_precedente {
inline constexpr int Numero = 17;
inline constexpr int Importo = 773;  // VE0773
}  // namespace ve_precedente

}  // namespace quadri
