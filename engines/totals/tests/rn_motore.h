#pragma once
// The form-engine harness bound to the hooks of quadri RN and CR, as the form engine calls them:
// RN's field hooks with (first pair, second pair, case code, field offset, buffer flag), CR's
// as quadro RP's with (record, field offset, case code[, flag]).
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

// The CR forms: the entry hook of CR1, the field hooks, the exit checks of the groups the form
// engine asks for (0, 3 and 5 for CR1, any for the others) and the save by the engine itself,
// followed by the library's follow-up.
inline TabellaHook HookCR() {
    TabellaHook t;
    t.SettaAmbiente = WsbSettaAmbienteRd4qrn02;
    t.Ingresso = [](MotoreForm& m) {
        if (m.Quadro() == "740_CR1") WfnChiamateCR1(m.Record(), m.Esistente() ? 1 : 0);
    };
    t.AbilitaCampo = [](MotoreForm& m, int campo, int caso) {
        return WfnSaltaCampiCR1_2_3(m.Record(), campo, caso, m.Esistente() ? 1 : 0);
    };
    t.DopoCampo = [](MotoreForm& m, int campo, int caso) { return WfnDopoCaseCR1(m.Record(), campo, caso); };
    t.PrimaRegistrazione = [](MotoreForm& m) {
        if (m.Quadro() != "740_CR1") return WfnKelPadCR1_2_3(m.Record(), 0);
        for (int gruppo : {0, 3, 5}) WfnKelPadCR1_2_3(m.Record(), gruppo);
        return 0;
    };
    t.Registrazione = [](MotoreForm& m) {
        int h = m.Handle();
        if (isamwa(h, m.Record()) != 0 && isamrw(h, m.Record()) != 0) return 1;
        std::string apertura = m.RecordApertura();
        WsbDisabCredDelegaAggFlagCR(m.Record(), apertura.data(), 0);
        return 0;
    };
    return t;
}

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
