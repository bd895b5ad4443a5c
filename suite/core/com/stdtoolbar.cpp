/*
 * Keeps the enabled operations as bits, changed through Imposta whether the call is direct or by
 * name.
 */
#include "com/stdtoolbar.h"

StdToolBar::StdToolBar() {
    RegistraMetodo("Enable", [this](Argomenti& a) {
        Enable(Argomento(a, 0).Long());
        return Variante();
    });
    RegistraMetodo("Disable", [this](Argomenti& a) {
        Disable(Argomento(a, 0).Long());
        return Variante();
    });
    RegistraMetodo("Test", [this](Argomenti& a) { return Variante(Test(Argomento(a, 0).Long())); });
}

void StdToolBar::Enable(std::int32_t bits) { Imposta(bits_ | (bits & Tutti)); }

void StdToolBar::Disable(std::int32_t bits) { Imposta(bits_ & ~(bits & Tutti)); }

bool StdToolBar::Test(std::int32_t bits) const {
    bits &= Tutti;
    // With only 4 enabled, Test(5) is false, since 4 & 5 gives 4.
    return bits != 0 && (bits_ & bits) == bits;
}

void StdToolBar::Imposta(std::int32_t nuovi) {
    // Stored before the event, so handlers of Change read the new bits.
    bits_ = nuovi;
    Change();
}
