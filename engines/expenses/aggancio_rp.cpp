#include "aggancio_rp.h"

#include <string>

#include "base/release.h"
#include "engines/common/tabella_hook.h"
#include "kel32/kel32.h"
#include "aggancio_oneri.h"
#include "kelrd4oneri.h"
#include "oneri.h"
#include "services/kelmessaggi.h"

namespace {

// The pages of the quadro's form in the order the engine numbers them: the pre-save checks of
// each page, then those of the whole quadro (-1). The form is saved as a whole, so F10 runs them
// all into the one message log the form engine opened.
constexpr int kPagineControlli[] = {0, 5, 9, 12, 13, 14, -1};

// The case code of the S/N switches in the quadro's description (the calculation switch's own).
constexpr int kCasoCalcolo = 11005;

// The byte of the field the user is about to change, taken when the form engine asks whether the
// field is open: the after-field hook then knows whether a detail switch went from "S" to "N".
struct CampoInEntrata {
    int campo = -1;
    char byte = ' ';
};
CampoInEntrata g_entrata;

// A detail switch of the main record: the flag byte of a prospect kind (the descriptor table's
// Posizione within the stored record).
bool SwitchDettaglio(const char* record, int campo) {
    if (record[oneri740::OffLettera] != 'M' || campo <= oneri740::OffCalcolo || campo >= oneri740::LunghezzaRecord)
        return false;
    char lettera = ' ';
    short sotto = 0, multi = 0;
    const int i = WInfoProspetti_Oneri(campo, "    ", 1, &lettera, &sotto, &multi);
    return i >= 0 && i < oneri740::NumeroDescrittori;
}

int SettaAmbiente() {
    WsbSettaAmbienteQOVOneri();
    // The per-expense limits are read once the context knows whether a simulation is open (the
    // limits of its year then apply); without them no expense is brought down to its limit.
    if (FnEsisteLimitiOneriW32() == 0)
        KelMessaggio(0, 0, 0, 4,
                     ("Attenzione! La tabella dei limiti degli oneri per l'anno " +
                      std::to_string(rilascio::AnnoImposta + oneri740::fnSimulazioneAttiva()) +
                      " non è presente: i limiti di spesa delle righe del quadro RP non verranno applicati.")
                         .c_str());
    return 0;
}
void Ingresso(MotoreForm& m) {
    g_entrata = {};
    // The form shows the calculation switch with the field-enable answer of its case code, which
    // gives a blank switch (a quadro being created) its automatic "N" before the open computes.
    if (m.Record()[oneri740::OffCalcolo] == ' ')
        fnAbilitaDisabilitaCampoW32(m.Record(), oneri740::OffCalcolo, kCasoCalcolo, m.Esistente() ? 1 : 0);
    sbChiamateW32(m.Record(), m.Modo());
}
// The row `occorrenza` (from 1) of a multi-row buffer.
char* Riga(MotoreForm& m, int occorrenza) {
    return m.Record() + oneri740::InizioRighe + oneri740::LunghezzaRiga * (occorrenza - 1);
}

int AbilitaCampo(MotoreForm& m, int campo, int caso) {
    // A field of a row is asked about on the row itself (its offset is the row's), whose bytes
    // the rules of the rows read.
    const int riga = m.Occorrenza();
    if (riga > 0) {
        g_entrata = {};
        return fnAbilitaDisabilitaCampoW32(Riga(m, riga), campo, caso, m.Esistente() ? 1 : 0);
    }
    if (campo >= 0 && campo < m.LunghezzaRecord()) g_entrata = {campo, m.Record()[campo]};
    return fnAbilitaDisabilitaCampoW32(m.Record(), campo, caso, m.Esistente() ? 1 : 0);
}
int DopoCampo(MotoreForm& m, int campo, int caso) {
    char* r = m.Record();
    // A detail switch put back to simple entry: the prospect's data go first, once the user
    // confirms; a refusal puts the switch back to "S" and keeps the user on the field.
    if (m.Occorrenza() == 0 && SwitchDettaglio(r, campo) && r[campo] == 'N' && g_entrata.campo == campo &&
        g_entrata.byte == 'S') {
        g_entrata = {};
        if (fnPassaggioAnaliticoNormaleW32(r, campo, 1) != 0) return -1;
    }
    return fnDopoCaseW32(r, m.Occorrenza(), campo, caso);
}

// Prospect records: the kind chosen (a new record) or a stored one opened, with the main record
// the window holds; its checks, save and delete bring that main record up to date in memory
// (the window writes it afterwards).
void DopoSelezione(MotoreForm& m, int posizione) {
    g_entrata = {};
    sbDopoSelezioneProspW32(m.Record(), m.Esistente() ? 1 : 0, m.Principale(), posizione);
}
int PrimaRegistrazioneProspetto(MotoreForm& m) {
    return fnControlliPrimaF10QuadroPMultiploW32(m.Record(), m.Principale(), m.Posizione(), 0);
}
// Mode 0 rewrites the stored record, 1 adds a new one.
int RegistrazioneProspetto(MotoreForm& m) {
    return fnRegistraQuadroPMultiploW32(m.Record(), m.Esistente() ? 0 : 1, m.Principale());
}
int CancellazioneProspetto(MotoreForm& m) {
    sbCancellazioneQuadroPMultiploW32(m.Record(), m.Principale(), 0);
    return 0;
}
int PrimaRegistrazione(MotoreForm& m) {
    for (int pagina : kPagineControlli) oneri740::sbControlliQuadro(m.Record(), pagina);
    return 0;
}
// Mode 0 rewrites the record read at the entry, 1 adds a new one.
int Registrazione(MotoreForm& m) { return fnRegistrazioneW32(m.Record(), m.Esistente() ? 0 : 1); }
int Cancellazione(MotoreForm& m) {
    sbCancellazioneW32(m.Record());
    return 0;
}
void Chiusura(MotoreForm&) { UnLoadOneriW32(); }

}  // namespace

TabellaHook TabellaHookRP() {
    TabellaHook t = hook_quadro::Principale(SettaAmbiente, Ingresso, AbilitaCampo, DopoCampo, PrimaRegistrazione,
                                            Registrazione, Cancellazione);
    t.chiaveRecord = ChiaveRecordPrincipaleOneri();
    t.Chiusura = Chiusura;
    t.DopoSelezione = DopoSelezione;
    t.PrimaRegistrazioneProspetto = PrimaRegistrazioneProspetto;
    t.RegistrazioneProspetto = RegistrazioneProspetto;
    t.CancellazioneProspetto = CancellazioneProspetto;
    return t;
}
