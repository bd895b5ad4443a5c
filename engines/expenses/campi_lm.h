#pragma once
// Fields of quadro LM ("/usr/diz4/qcm") that the expenses engine reads to tell whether the
// quadro holds the social-security contributions (rows LM7 and LM35), which then do not belong
// in row RP21. No field of the quadro's descriptor starts at these offsets: the engine reads the
// 7-byte amounts where the records keep them.

namespace campi_lm {

// Section "1", module 1: the contributions carried into RP21 and the amount that tells they
// were paid.
inline constexpr int ContributiRP21 = 181;
inline constexpr int ContributiSezione1 = 69;
// The records of section "2": the contributions of a module.
inline constexpr int ContributiSezione2 = 167;

}  // namespace campi_lm
