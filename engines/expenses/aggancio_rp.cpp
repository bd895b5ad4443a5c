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
// A field of a row passes its offset within the row and the row's number as the occurrence.
int DopoCampo(MotoreForm& m, int campo, int caso) { return fnDopoCaseW32(m.Record(), m.Occorrenza(), campo, caso); }
int PrimaRegistrazione(MotoreForm& m) { return fnControlliPrimaF10W32(m.Record(), -1); }
// Mode 0 rewrites the record read at the entry, 1 adds a new one.
int Registrazione(MotoreForm& m) { return fnRegistrazioneW32(m.Record(), m.Esistente() ? 0 : 1); }
int Cancellazione(MotoreForm& m) {
    sbCancellazioneW32(m.Record());
    return 0;
}
void Chiusura(MotoreForm&) { UnLoadOneriW32(); }

// Prospect records: the kind chosen for a new one (flag 0) or a stored one opened (flag 1), with
// the main record the form holds under it.
void DopoSelezione(MotoreForm& m, int posizione) {
    sbDopoSelezioneProspW32(m.Record(), m.Esistente() ? 1 : 0, m.Principale(), posizione);
}
// The extra value 1 lets the start-up row (RP80) be computed before its checks, as at F10.
int PrimaRegistrazioneProspetto(MotoreForm& m) {
    return fnControlliPrimaF10QuadroPMultiploW32(m.Record(), m.Principale(), m.Posizione(), 1);
}
// Mode 0 rewrites the prospect read, 1 adds a new one; the main record follows in the form's buffer.
int RegistrazioneProspetto(MotoreForm& m) {
    return fnRegistraQuadroPMultiploW32(m.Record(), m.Esistente() ? 0 : 1, m.Principale());
}
int CancellazioneProspetto(MotoreForm& m) {
    sbCancellazioneQuadroPMultiploW32(m.Record(), m.Principale(), 0);
    return 0;
}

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
    t.DopoSelezione = DopoSelezione;
    t.PrimaRegistrazioneProspetto = PrimaRegistrazioneProspetto;
    t.RegistrazioneProspetto = RegistrazioneProspetto;
    t.CancellazioneProspetto = CancellazioneProspetto;
    return t;
}
