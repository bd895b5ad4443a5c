#pragma once
// The control library of the company return (760), KelRd6Man4Ctl: the panel support modules in
// this library's build (namespace kelrd6man4ctl, panels/common/supporto), the panels of quadro OP
// and the RU section panels (panels/credits/pannelli). The program and the tests call the
// registration once at start-up.
#include "panels/common/supporto/libreria.h"

namespace PANNELLI_NS {

// The ProgIDs of the library's panels.
inline constexpr const char* ProgIdOP = "KelRd6Man4Ctl.ucRd6op";
inline constexpr const char* ProgIdOP1 = "KelRd6Man4Ctl.ucRd6op1";
inline constexpr const char* ProgIdOP2 = "KelRd6Man4Ctl.ucRd6op2";
inline constexpr const char* ProgIdOP3 = "KelRd6Man4Ctl.ucRd6op3";
inline constexpr const char* ProgIdOP4 = "KelRd6Man4Ctl.ucRd6op4";

// Library-wide: True when no record of the declarant's quadro RS rows of the patent box holds a
// number of goods. Set by every start of the OP main panel, read by the section IV sub-panel; it
// keeps its last value between starts.
inline bool bNumeroBeniRSVuoto = true;

}  // namespace PANNELLI_NS

// Registers the library's panels under their ProgIDs, and the main panel of quadro OP and the
// sub-panels of its sections under the quadro keys ("760_OP", "760_OP1".."760_OP4", and the same
// for the non-commercial bodies' "760B_OP"), and the RU section panels for "760_RU1", "760_RU3",
// "760_RU4", "760_RU5" and the same for "760B", the RJ, RV, TN2 and PN2 panels, so that the quadro chooser and the quadro host
// open them.
void RegistraClassi_KelRd6Man4Ctl();
