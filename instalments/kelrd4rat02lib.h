#pragma once
// The instalment library of the individual return, KelRd4rat02Lib: the plug-in modules that the
// shell starts by ProgID and their windows. The program and the tests call the registration once
// at start-up.

// Registers the library's modules under their ProgIDs ("KelRd4rat02Lib.cRd4rat02", the instalment
// plan, ...).
void RegistraClassi_KelRd4rat02Lib();
