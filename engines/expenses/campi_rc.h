#pragma once
// Fields of the employment-income quadro (RC, layout 0 of "rd4quarc"; C in the 730, on the same
// offsets) that the expenses engine carries: the supplementary-pension section of the prospect
// "Oneri detraibili e deducibili", its fund type and its amounts.

namespace campi_rc {

inline constexpr int RCFLAG0180 = 180;  // 1: the fund type
inline constexpr int RCIMP0482 = 482, RCIMP0489 = 489, RCIMP0496 = 496, RCIMP0503 = 503, RCIMP0510 = 510,
                     RCIMP0517 = 517, RCIMP0545 = 545;  // 7

}  // namespace campi_rc
