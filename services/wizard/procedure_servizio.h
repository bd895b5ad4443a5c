#pragma once
#include <cstdint>
#include <string>

// The shell's shared helpers in the service library's own build.
namespace wizard {

// The active application's name ("740"), "" when the suite gives none.
std::string fnApplicazioneAttiva();
// The main frame's window handle recorded in the settings; 0 when none.
std::int32_t fnHwndPrincipale();

}  // namespace wizard
