#pragma once
// The registration of KelRd4rat02Lib: the ProgIDs of its plug-in modules, one line per class.
// The program calls it once at start-up (shell/registrazione.cpp); calling it again is harmless.
void RegistraClassi_KelRd4rat02Lib();
