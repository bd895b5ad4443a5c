/*
 * Asks the suite for the active application's name and uses it to pick the settings section that
 * holds the main frame's window handle.
 */
#include "procedure_servizio.h"

#include <cstdlib>

#include "settings/kelutility.h"
#include "settings/utilita.h"

namespace wizard {

std::string fnApplicazioneAttiva() {
    char b[128] = {};
    if (GetKelActiveApplication(b, sizeof b) != 0) return {};
    return Utilita::TroncaAlNull(std::string(b, sizeof b));
}

std::int32_t fnHwndPrincipale() {
    try {
        const std::string app = fnApplicazioneAttiva();
        auto leggi = [](const std::string& sezione) {
            return std::atol(Utilita::Istanza().LeggiImpostazione(sezione, "hwnd", "0").c_str());
        };
        long h = leggi(app + "\\General");
        // For "740" a zero in "740\General" leads to a second look in "740_rid\General"; other
        // applications have one section.
        if (h == 0 && app == "740") h = leggi(app + "_rid\\General");
        return static_cast<std::int32_t>(h);
    } catch (...) {
        // an unreadable setting means no main frame recorded: 0, as for none
        return 0;
    }
}

}  // namespace wizard
