#pragma once
// The instalment library of the individual return, KelRd4rat02Lib: the plug-in modules that the
// shell starts by ProgID and their windows.

// Registers the library's modules under their ProgIDs ("KelRd4rat02Lib.cRd4rat02", the instalment
// plan; "KelRd4rat02Lib.cRedRidAcc", the second-advance redetermination), one line per class. The
// program calls it once at start-up (shell/registrazione.cpp); calling it again is harmless.
void RegistraClassi_KelRd4rat02Lib();
