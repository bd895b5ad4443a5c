#pragma once
// Fields of the RN work buffer (RecRNOneri, laid as layout 0 of "rd4qrn01") that the expenses
// engine reads and that the totals engine does not name (engines/totals/campi_rn.h names the
// rest). Named as the descriptor names them; amounts are 7 bytes.

namespace campi_rn_oneri {

inline constexpr int RNIMP1464 = 1464;

}  // namespace campi_rn_oneri
