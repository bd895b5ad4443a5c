#include <cstring>
#include <string>

#include "aggancio_rn.h"
#include "engines/common/tabella_hook.h"
#include "isam/isam.h"
#include "kelrd4qrn02.h"
#include "ret/dichiarazione.h"

namespace {

// The exit checks of CR1 are asked group by group, one per section of the form that has any;
// the other forms check the same whatever the group.
constexpr int GruppiCR1[] = {0, 3, 5};

// The form the window works: the parent quadro shows the first form.
bool Forma(const MotoreForm& m, const char* chiave) {
    return (m.Quadro() == QuadroCR ? std::string(PrimaFormaCR) : m.Quadro()) == chiave;
}

// CR1 carries last year's amounts and its row totals at entry; CR3 and CR4 take the amounts the
// F24 delegations give for a new record.
void Ingresso(MotoreForm& m) {
    const int presente = m.Esistente() ? 1 : 0;
    if (Forma(m, "740_CR1")) WfnChiamateCR1(m.Record(), presente);
    else if (Forma(m, "740_CR3")) WsbLeggiDelegaF24CR3(m.Record(), presente);
    else if (Forma(m, "740_CR4")) WsbLeggiDelegaF24CR4(m.Record(), presente);
}

// The field hooks take (record, field offset, case code[, flag]); the flag tells a stored record.
int AbilitaCampo(MotoreForm& m, int campo, int caso) {
    return WfnSaltaCampiCR1_2_3(m.Record(), campo, caso, m.Esistente() ? 1 : 0);
}
int DopoCampo(MotoreForm& m, int campo, int caso) { return WfnDopoCaseCR1(m.Record(), campo, caso); }

int PrimaRegistrazione(MotoreForm& m) {
    if (!Forma(m, "740_CR1")) return WfnKelPadCR1_2_3(m.Record(), 0);
    for (int gruppo : GruppiCR1) WfnKelPadCR1_2_3(m.Record(), gruppo);
    return 0;
}

// The library has no save or delete hook of its own: the engine writes the stored record (the
// first 2048 bytes of the buffer), then the library's follow-up compares it with the record as
// it was opened (the instalment delegation, the quadro's mark in the return).
int Registrazione(MotoreForm& m) {
    const int h = m.Handle();
    if (isamwa(h, m.Record()) != 0 && isamrw(h, m.Record()) != 0) return 1;
    std::string apertura = m.RecordApertura();
    WsbDisabCredDelegaAggFlagCR(m.Record(), apertura.data(), 0);
    return 0;
}

int Cancellazione(MotoreForm& m) {
    if (isamdr(m.Handle(), m.Record()) != 0) return 1;
    std::string apertura = m.RecordApertura();
    WsbDisabCredDelegaAggFlagCR(m.Record(), apertura.data(), 0);
    return 0;
}

// The parent quadro: while it is open the return's active quadro is its first form, so that the
// library checks and follows it up as that form; at closing the parent is the active quadro again,
// which the engine then puts back as it found it.
int SettaAmbientePadre() {
    if (Dichiarazione* d = Dichiarazione::Corrente()) d->QuadroAttivo(PrimaFormaCR);
    return WsbSettaAmbienteRd4qrn02();
}
void ChiusuraPadre(MotoreForm& m) {
    if (Dichiarazione* d = Dichiarazione::Corrente(); d && d->QuadroAttivo() == PrimaFormaCR) d->QuadroAttivo(m.Quadro());
}

}  // namespace

TabellaHook TabellaHookCRPadre() {
    TabellaHook t = TabellaHookCR();
    t.SettaAmbiente = SettaAmbientePadre;
    t.Chiusura = ChiusuraPadre;
    return t;
}

TabellaHook TabellaHookCR() {
    return hook_quadro::Principale(WsbSettaAmbienteRd4qrn02, Ingresso, AbilitaCampo, DopoCampo, PrimaRegistrazione,
                                   Registrazione, Cancellazione);
}
