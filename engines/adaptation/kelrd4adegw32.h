#pragma once
// The two exports of the adaptation library KelRd4AdegW32 that the shell calls: the one-off
// entry patches, run at the first activation and before a declarant is chosen, and the creation
// of a declarant's simulation, offered when a quadro is launched inside a simulation.
//
// The library itself (the step routines of the year adaptation) is not built yet. Until it is,
// these declarations answer what the state below says, so that the shell's sequences around them
// run and can be tested:
//   WfnPatchIngresso_740     the number of patches that failed (0 = none failed or nothing was
//                            due); with `erroreTrappato` set it raises that error instead, as a
//                            library that fails inside its call does;
//   WfnCreaSimulazione_740   its result: 0 done, 1 the environment could not be set up (nothing
//                            carried), other values a step that failed. The default is 1: this
//                            build carries nothing into a simulation.
// Every call is recorded (the simulations with their tax code and quadro key, "" for a null key).
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/errore.h"

namespace adeg740 {

struct StatoAdeguamento740 {
    int patchFallite = 0;
    std::optional<Errore> erroreTrappato;
    int chiamatePatch = 0;
    int esitoSimulazione = 1;
    std::vector<std::pair<std::string, std::string>> simulazioni;
};

inline StatoAdeguamento740& Stato() {
    static StatoAdeguamento740 s;
    return s;
}
inline void AzzeraStato() { Stato() = StatoAdeguamento740{}; }

}  // namespace adeg740

inline int WfnPatchIngresso_740() {
    auto& s = adeg740::Stato();
    ++s.chiamatePatch;
    if (s.erroreTrappato) throw *s.erroreTrappato;
    return s.patchFallite;
}

inline int WfnCreaSimulazione_740(const char* codiceFiscale, const char* quadro) {
    auto& s = adeg740::Stato();
    s.simulazioni.emplace_back(codiceFiscale ? codiceFiscale : "", quadro ? quadro : "");
    return s.esitoSimulazione;
}
