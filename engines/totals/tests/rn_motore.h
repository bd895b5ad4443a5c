#pragma once
// The form-engine harness bound to the hooks of quadri RN and CR through the library's own
// bindings (engines/totals/aggancio_rn.h).
#include <string>

#include "engines/totals/aggancio_rn.h"
#include "engines/totals/kelrd4qrn02.h"
#include "isam/isam.h"
#include "rn_fixture.h"
#include "ret/motore.h"
#include "services/kelmessaggi.h"

namespace rnprova {

// The key of RN record 'N' of the fixture's declarant.
inline std::string ChiaveN() {
    std::string k = std::string("A") + RadiceRN::kCF;
    k.push_back('\0');
    k.push_back('\0');
    k.push_back('N');
    return k;
}

// Quadro RN as the form engine drives it: the library's own binding.
inline TabellaHook HookRN() { return TabellaHookRN(); }

// The CR forms as the form engine drives them: the library's own binding.
inline TabellaHook HookCR() { return TabellaHookCR(); }

// The key of a CR record of the fixture's declarant: type 'B', the section, numbers 1 and n.
inline std::string ChiaveCR(char sezione, int numero = 1) {
    std::string k = std::string("B") + RadiceRN::kCF;
    k.push_back(sezione);
    k.append(4, '\0');
    stint(1, k.data() + 18);
    stint(numero, k.data() + 20);
    return k;
}

}  // namespace rnprova
