#include "aggancio_rn.h"

#include <string>

#include "kelrd4qrn02.h"

namespace {

// The receiving buffer of the entry hook: the expenses record as the second pass left it. The
// form engine keeps no third buffer, so the binding keeps it for the quadro's whole life.
std::string& Ricevente() {
    static std::string r(static_cast<size_t>(rn::LunghezzaRecord), ' ');
    return r;
}

void Ingresso(MotoreForm& m) {
    WfnChiamate(m.Record(), Ricevente().data(), m.Secondo(), m.Esistente() ? 1 : 0);
}
int Registrazione(MotoreForm& m) { return WfnRegistra(m.Record(), m.Secondo()); }
int Cancellazione(MotoreForm& m) { return WfnCancella(m.Record(), m.Secondo()); }

}  // namespace

TabellaHook TabellaHookRN() {
    TabellaHook t;
    t.SettaAmbiente = WsbSettaAmbienteRd4qrn02;
    t.Ingresso = Ingresso;
    t.Registrazione = Registrazione;
    t.Cancellazione = Cancellazione;
    t.modoLog = 8;
    return t;
}
