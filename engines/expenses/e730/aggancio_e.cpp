#include "engines/expenses/e730/aggancio_e.h"

#include <cstdlib>
#include <string>

#include "engines/expenses/aggancio_oneri.h"
#include "engines/expenses/e730/kelrd3oneri.h"
#include "kel32/kel32.h"

namespace oneri730 {

namespace {

// The entry point of the library's table with the given type; a name the table lacks is a fault
// of the build, not of the data, and stops the program at once.
template <typename F>
F* Punto(const char* nome) {
    void* p = KelRd3OneriW32_Esportazione(nome);
    if (!p) std::abort();
    return reinterpret_cast<F*>(p);
}

int SettaAmbiente() {
    Punto<void()>("WsbSettaAmbienteRd3Oneri")();
    return 0;
}
void Ingresso(MotoreForm& m) { Punto<void(char*, int)>("sbChiamateW32")(m.Record(), m.Modo()); }
int AbilitaCampo(MotoreForm& m, int campo, int caso) {
    return Punto<int(char*, int, int, int)>("fnAbilitaDisabilitaCampoW32")(m.Record(), campo, caso,
                                                                           m.Esistente() ? 1 : 0);
}
int DopoCampo(MotoreForm& m, int campo, int caso) {
    return Punto<int(char*, int, int, int)>("fnDopoCaseW32")(m.Record(), 0, campo, caso);
}
int PrimaRegistrazione(MotoreForm& m) { return Punto<int(char*, int)>("fnControlliPrimaF10W32")(m.Record(), -1); }
// Mode 0 rewrites the record read at the entry, 1 adds a new one.
int Registrazione(MotoreForm& m) {
    return Punto<int(char*, int)>("fnRegistrazioneW32")(m.Record(), m.Esistente() ? 0 : 1);
}
int Cancellazione(MotoreForm& m) {
    Punto<void(char*)>("sbCancellazioneW32")(m.Record());
    return 0;
}
void Chiusura(MotoreForm&) { Punto<void()>("UnLoadOneriW32")(); }

}  // namespace

TabellaHook TabellaHookE() {
    return {SettaAmbiente, Ingresso,      AbilitaCampo,  DopoCampo, PrimaRegistrazione,
            Registrazione, Cancellazione, Chiusura,      true,      ChiaveRecordPrincipaleOneri(), 0};
}

}  // namespace oneri730
