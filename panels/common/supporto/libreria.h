#pragma once
// The panel support modules are one source compiled into each control library that shows panels
// (the 760 library KelRd6Man4Ctl, the 740 and 750 libraries, the instalment library). Each build
// lives in a namespace of its own with its own library-wide state (the palette, the caption text
// of the message boxes), shared by every panel and dialog of that library and by nothing else.
//
// A library chooses, through its compile definitions:
//   PANNELLI_NS                  the namespace of its build (kelrd6man4ctl for the 760 library);
//   PANNELLI_SEZIONE_COLLEGAMENTO the section letter of quadro TR that links elements ('G' in the
//                                760 library, 'E' in the 740, 'D' in the 750);
//   PANNELLI_LIBRERIA            the library's own name, the first part of its ProgIDs;
//   PANNELLI_DISATTIVAZIONE      the ProgID of the deactivation object of the library's model.
#include <string>

#ifndef PANNELLI_NS
#define PANNELLI_NS kelrd6man4ctl
#endif
#ifndef PANNELLI_SEZIONE_COLLEGAMENTO
#define PANNELLI_SEZIONE_COLLEGAMENTO 'G'
#endif
#ifndef PANNELLI_LIBRERIA
#define PANNELLI_LIBRERIA "KelRd6Man4Ctl"
#endif
#ifndef PANNELLI_DISATTIVAZIONE
#define PANNELLI_DISATTIVAZIONE "KelRd6DisattivaLib.Cdisattivazione"
#endif

namespace PANNELLI_NS {

// Library-wide caption text: every panel sets it to fnCaptionQuadro of its return in InitUSC; the
// title of the panels' message boxes. The last panel initialised sets it.
inline std::string gTitoloQuadro;

inline constexpr const char* NomeLibreria = PANNELLI_LIBRERIA;
inline constexpr const char* ProgIdDisattivazioneLibreria = PANNELLI_DISATTIVAZIONE;

}  // namespace PANNELLI_NS
