#pragma once
// The other records of the totals engine's form environment "rd4qrn01" (the expenses record, the CR
// record, the family record); the RN work buffer itself is named in engines/campi/rn.h, which the
// engine reaches as rn::campo.
#include "campi_generati/rd4qrn01_4.h"
#include "campi_generati/rd4qrn01_5.h"
#include "campi_generati/rd4qrn01_6.h"
#include "engines/campi/rn.h"
#include "engines/campi/rp.h"

namespace rn {
namespace campo = quadri::rn;
}  // namespace rn

// The RN figures the computation hands back in its caller's record (the expenses record of
// quadro RP, layout 4 of the environment). The fields are made from the descriptor at build time
// (campi_generati/rd4qrn01_4.h): those quadro RP's descriptor gives a meaning are reached by it
// (rows RP1-RP3, the RN figures, the rent rows), the others by the environment's key.
namespace rn::oneri {
inline constexpr int DeduzioneImponibile = 1229;  // not a field of the expenses layout

}  // namespace rn::oneri

// The CR section-2 record (layout 6 of the environment) as the credits of row RN24 read it, and the
// family record (layout 5), are made from the descriptor as they stand: rn::crediti, rn::familiari.

// The family record (layout 5 of the environment: the records 'F' and 'G' of the declarant's
// dependants, one behind the other) as the family detractions read it.
namespace rn::familiari {
// The 'G' record right behind the 'F' one holds two more 2-byte month counts per member, at its
// own offsets 21 and 81 (the layout covers the 'F' record only): M3 and M4 after the descriptor's
// FAMESIM0_00-FAMESIM2_00.
inline constexpr int FAMESIM3_00 = 2048 + 21;
inline constexpr int FAMESIM4_00 = 2048 + 81;

}  // namespace rn::familiari
