#pragma once
// Fields of quadro LM ("/usr/diz4/qcm", descriptor "rd4qcm02") that the expenses engine reads to
// tell whether the quadro holds the social-security contributions (rows LM7 and LM35), which then
// do not belong in row RP21, and to take the contributions LM sends on to RP21. Each constant is
// named after what it holds, with its descriptor field beside it.

namespace campi_lm {

// Section "1", module 1 (layout 0): the contributions LM carries into RP21 (QCMCONTRP) and the
// contributions paid of row LM7, column 1 (QCMCONPREV1).
inline constexpr int ContributiRP21 = 387;
inline constexpr int ContributiSezione1 = 254;
// The module records of section "2" (layout 3): the contributions paid of row LM35, column 1
// (QCMCONPREV1F).
inline constexpr int ContributiSezione2 = 267;

}  // namespace campi_lm
