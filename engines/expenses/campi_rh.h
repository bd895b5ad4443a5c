#pragma once
// Fields of quadro RH ("/usr/diz4/qh", layout 0 of "rd4quarh") that the expenses engine reads:
// the participation's mark and its income, carried into quadro RP when marked "X".

namespace campi_rh {

inline constexpr int RHFLAG0103 = 103;  // 1
inline constexpr int RHIMP0199 = 199;   // 7

}  // namespace campi_rh
