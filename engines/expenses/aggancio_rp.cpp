#include "aggancio_rp.h"

#include <string>

#include "kel32/kel32.h"
#include "aggancio_oneri.h"
#include "kelrd4oneri.h"

namespace {

int SettaAmbiente() {
    WsbSettaAmbienteQOVOneri();
    return 0;
}
void Ingresso(MotoreForm& m) { sbChiamateW32(m.Record(), m.Modo()); }
int AbilitaCampo(MotoreForm& m, int campo, int caso) {
    return fnAbilitaDisabilitaCampoW32(m.Record(), campo, caso, m.Esistente() ? 1 : 0);
}
int DopoCampo(MotoreForm& m, int campo, int caso) { return fnDopoCaseW32(m.Record(), 0, campo, caso); }
int PrimaRegistrazione(MotoreForm& m) { return fnControlliPrimaF10W32(m.Record(), -1); }
// Mode 0 rewrites the record read at the entry, 1 adds a new one.
int Registrazione(MotoreForm& m) { return fnRegistrazioneW32(m.Record(), m.Esistente() ? 0 : 1); }
int Cancellazione(MotoreForm& m) {
    sbCancellazioneW32(m.Record());
    return 0;
}
void Chiusura(MotoreForm&) { UnLoadOneriW32(); }

}  // namespace

TabellaHook TabellaHookRP() {
    TabellaHook t;
    t.chiaveRecord = ChiaveRecordPrincipaleOneri();
    t.SettaAmbiente = SettaAmbiente;
    t.Ingresso = Ingresso;
    t.AbilitaCampo = AbilitaCampo;
    t.DopoCampo = DopoCampo;
    t.PrimaRegistrazione = PrimaRegistrazione;
    t.Registrazione = Registrazione;
    t.Cancellazione = Cancellazione;
    t.Chiusura = Chiusura;
    return t;
}
