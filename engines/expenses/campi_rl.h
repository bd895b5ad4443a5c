#pragma once
// Fields of quadro RL ("/usr/diz4/ql", layout 3 of "rd4quarl": the records of section "2")
// that the expenses engine carries into quadro RP.

namespace campi_rl {

inline constexpr int RLIMP0418 = 418;  // 7

}  // namespace campi_rl
