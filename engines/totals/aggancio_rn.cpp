#include "aggancio_rn.h"

#include <string>

#include "engines/totals/campi_chiave.h"
#include "kelrd4qrn02.h"
#include "ret/dichiarazione.h"
#include "services/kelmessaggi.h"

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
// The field hooks take both pairs, the case code, the field's offset and the buffer flag.
int AbilitaCampo(MotoreForm& m, int campo, int caso) { return WfnSaltaCampi(m.Record(), m.Secondo(), caso, campo, 0); }
int DopoCampo(MotoreForm& m, int campo, int caso) { return WfnDopoCase(m.Record(), m.Secondo(), caso, campo, 0); }
// The six groups of checks one after another, each judged on its own log.
int PrimaRegistrazione(MotoreForm& m) {
    for (int gruppo = 1; gruppo <= 6; ++gruppo) {
        WfnKelPad(m.Record(), m.Secondo(), gruppo);
        if (KelLog_Show(8) != 0) return 1;
    }
    return 0;
}
int Registrazione(MotoreForm& m) { return WfnRegistra(m.Record(), m.Secondo()); }
int Cancellazione(MotoreForm& m) { return WfnCancella(m.Record(), m.Secondo()); }

// A section of quadro RN: while it is open the return's active quadro is RN itself, so that the
// library computes the whole quadro (both record pairs, the log) as it does for RN; at closing the
// section is the active quadro again, which the engine then puts back as it found it.
int SettaAmbienteSezione() {
    if (Dichiarazione* d = Dichiarazione::Corrente()) d->QuadroAttivo(QuadroRN);
    return WsbSettaAmbienteRd4qrn02();
}
void ChiusuraSezione(MotoreForm& m) {
    if (Dichiarazione* d = Dichiarazione::Corrente(); d && d->QuadroAttivo() == QuadroRN) d->QuadroAttivo(m.Quadro());
}

}  // namespace

TabellaHook TabellaHookRN() {
    TabellaHook t;
    // Record "N", the first of the first pair (the return's key integer is 0).
    t.chiaveRecord = {{quadri::rn::NumeroDichiarazione, std::string(2, '\0')}, {quadri::rn::CodiceRecord, "N"}};
    t.SettaAmbiente = WsbSettaAmbienteRd4qrn02;
    t.Ingresso = Ingresso;
    t.AbilitaCampo = AbilitaCampo;
    t.DopoCampo = DopoCampo;
    t.PrimaRegistrazione = PrimaRegistrazione;
    t.giudicaLog = false;
    t.Registrazione = Registrazione;
    t.Cancellazione = Cancellazione;
    t.modoLog = 8;
    return t;
}

TabellaHook TabellaHookSezioneRN() {
    TabellaHook t = TabellaHookRN();
    t.SettaAmbiente = SettaAmbienteSezione;
    t.Chiusura = ChiusuraSezione;
    return t;
}
