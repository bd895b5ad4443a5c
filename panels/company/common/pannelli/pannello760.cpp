/*
 * Runs a 760 main panel around one record: it opens and reads it, lets the computation library
 * rewrite it, enables the controls, handles field exits, saves and checks. Library calls go
 * through the Lib... hooks, which by default use the table in libreria_. Carica must come first,
 * as it creates the descriptor set and the record the other steps work on. Three things tie the
 * steps together: statoRecord_, the record's Changed flag, and m_sBufferLetto, the text as it
 * stood after the last read.
 */
#include "pannello760.h"

#include <QKeyEvent>

#include "base/errore.h"
#include "comune760.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/disattivazione.h"
#include "panels/common/supporto/meccanica.h"
#include "panels/common/supporto/sottopannello.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "settings/utilita.h"
#include "ui/kelcontrolli.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"
#include "records/stati.h"

namespace PANNELLI_NS {

using namespace suite::ui;

// Registers DopoCancellazione under its name so it can be invoked through the method registry; a
// call without arguments passes an empty text.
ucPannello760::ucPannello760(const Libreria760& libreria) : libreria_(libreria) {
    RegistraMetodo("DopoCancellazione", [this](Argomenti& a) {
        DopoCancellazione(a.empty() ? std::string() : a[0].Testo());
        return Variante();
    });
}

// The handlers hold raw pointers to this panel and its statoRecord_, so they must be gone before
// the panel is, even if somebody else still shares the record.
ucPannello760::~ucPannello760() { ScollegaRecord(); }

void ucPannello760::ScollegaRecord() { eventi_.Scollega(); }

// Drops the earlier subscriptions first, so calling it again never doubles the handlers. A null
// record just leaves everything disconnected. The handlers capture the raw pointer, since a
// shared_ptr held inside the record's own events would keep the record alive forever; r_ holds the
// shared ownership until Scollega.
void EventiRecordPannello760::Collega(const std::shared_ptr<::Record>& r, long& statoRecord,
                                      std::function<void()> dopoCambio, std::function<void()> salvaContinua) {
    Scollega();
    if (!r) return;
    r_ = r;
    ::Record* rec = r.get();
    long* stato = &statoRecord;
    // The state becomes -1 while the record is not in StatoFatto, 0 at either end of the data, and
    // 1 on an actual record. It is set before dopoCambio, which reads it, and the Changed flag is
    // cleared afterwards, so that what dopoCambio writes does not count as a user's edit.
    change_ = r->ChangeRecord.Collega([rec, stato, dopoCambio = std::move(dopoCambio)] {
        *stato = rec->State() != records::StatoFatto ? -1 : ((rec->Eof() || rec->Bof()) ? 0 : 1);
        if (dopoCambio) dopoCambio();
        rec->setChanged(false);
    });
    // Field changes that arrive while the state is -1 are not edits by the user, so they must not
    // raise the save question.
    field_ = r->FieldChange.Collega([rec, stato](::Field&) {
        if (*stato == -1) rec->setChanged(false);
    });
    will_ = r->WillChangeRecord.Collega([rec, stato, salva = std::move(salvaContinua)](bool& Cancel, long) {
        // The question appears only for a modified record in a settled state. Cancel returns
        // before the flag is cleared, so the edits still count as unsaved; No moves on without
        // saving.
        if (*stato != -1 && rec->Changed()) {
            const int risposta = suite::MostraMessaggio(DomandaSalvataggio, suite::Pulsanti::SiNoAnnulla,
                                                        suite::Icona::Domanda, gTitoloQuadro);
            if (risposta == suite::vbCancel) {
                Cancel = true;
                return;
            }
            if (risposta == suite::vbYes && salva) salva();
        }
        rec->setChanged(false);
    });
}

void EventiRecordPannello760::Scollega() {
    // An empty r_ means nothing is connected, which makes a second call harmless: Rilascia and the
    // destructor both get here.
    if (!r_) return;
    if (change_) r_->ChangeRecord.Scollega(change_);
    if (field_) r_->FieldChange.Scollega(field_);
    if (will_) r_->WillChangeRecord.Scollega(will_);
    change_ = field_ = will_ = 0;
    r_.reset();
}

std::vector<KelControlloBase*> ucPannello760::Controlli() const { return collegati_; }

void ucPannello760::CollegaControllo(KelControlloBase* c) {
    collegati_.push_back(c);
    // m_oHelp is passed by reference because Completa may fill it after the controls are
    // connected, and Rilascia empties it.
    CollegaFocusECampo760(this, this, c, m_oHelp, [this, c] { return fnDopoCampo(*c); });
}

// The field's start position doubles as the field number the library receives. -1 stands for no
// record or no field of that name, and callers skip the library call.
int ucPannello760::InizioCampo(const std::string& macro) const {
    if (!m_oRecord) return -1;
    ::Field* f = m_oRecord->Fields().Trova(macro);
    return f ? f->Start() : -1;
}

// ---- open -----------------------------------------------------------------------------------------

bool ucPannello760::Carica() {
    // Order matters: the old record is disconnected before m_oRecord is replaced, the events are
    // connected before the first read so that it sets statoRecord_, and sbNuovoRecord fills the
    // key fields before fnLeggiRecord reads. Any exception on the way gives False.
    try {
        m_oPds = std::make_unique<Pds>();
        if (!m_oPds->Load(m_oQuadro->NomeDescrittore())) return false;
        const int h = m_oPds->Handle(0);
        if (h < 0) return false;
        ScollegaRecord();
        m_oRecord = m_oPds->Record(m_oQuadro->LayoutPrimoRecord());
        eventi_.Collega(
            m_oRecord, statoRecord_,
            [this] {
                // While fnLeggiRecord is reading, inLettura_ holds this back, because that method
                // calls sbDopoLettura itself and the library's open hook would otherwise run
                // twice.
                if (DopoLetturaSuCambio() && !inLettura_) sbDopoLettura();
            },
            [this] {
                if (Padre()) Padre()->Execute("SaveContinue");
            });
        sbAgganciaRecord(m_oDisattivazione, m_oRecord, h, [this] { AttachDetach(true); });
        sbNuovoRecord();
        fnLeggiRecord();
        return true;
    } catch (...) {
        return false;
    }
}

void ucPannello760::AttachDetach(bool attacca) {
    for (auto [m, frame] : Multirecord()) {
        try {
            if (!attacca) {
                m->Detach();
                continue;
            }
            // Context and parent record are handed over before Attach, so the multi-record control
            // already has them when it attaches. A section missing from the return only leaves its
            // tab label as it is.
            PassaContesto(*m);
            m->RecordPadre(m_oRecord);
            if (DescrittoreQuadro* s = Dichiarazione()->Quadro(m->chiavequadro())) EtichettaSezione(fratab(frame), *s);
            m->Attach();
        } catch (...) {
            // each multi-record control on its own
        }
    }
    for (KelControlloBase* c : collegati_) {
        if (attacca) c->Attach(m_oRecord);
        else c->Detach();
    }
}

void ucPannello760::sbNuovoRecord() {
    m_oRecord->Clear();
    // Quadri whose key fields have names of their own set them in ValoriNuovi.
    if (::Field* f = m_oRecord->Fields().Trova("QQTR")) f->SetValue("A");
    if (::Field* f = m_oRecord->Fields().Trova("QQCOFI")) f->SetValue(Dichiarazione()->Dichiarante().CodiceFiscale());
    // The quadro's fixed key bytes (its section code, the fixed part of a module key).
    for (const auto& filtro : m_oQuadro->Definizione().filtro) {
        std::string b = m_oRecord->buffer();
        // A key piece that does not fit entirely is skipped: 3 characters at offset 10 need a
        // record of at least 13. Replacing equal lengths keeps the record's size.
        if (b.size() >= filtro.offset + filtro.testo.size()) {
            b.replace(static_cast<std::size_t>(filtro.offset), filtro.testo.size(), filtro.testo);
            m_oRecord->setBuffer(b);
        }
    }
    // Runs after the common key values, so a panel can override them. The flag is cleared last, so
    // a fresh record does not raise the save question.
    ValoriNuovi(*m_oRecord);
    m_oRecord->setChanged(false);
}

bool ucPannello760::NuovoElemento(long n) {
    // Every refusal comes before the first write, so a False leaves both the parent's key and the
    // record untouched.
    if (n < 0 || !m_oRecord) return false;
    auto rk = Padre() ? Padre()->reckey() : nullptr;
    if (!rk || !rk->Fields().Trova("QUNUQUA")) return false;
    // The number goes into the parent's key before the record is rebuilt, so ValoriNuovi can
    // already read it there.
    rk->Field("QUNUQUA").SetValue(static_cast<long long>(n));
    sbNuovoRecord();
    return true;
}

void ucPannello760::CaricaElemento() {
    if (!m_oRecord) return;
    // The key fields have to be in place first, since fnLeggiRecord sets none before reading.
    sbNuovoRecord();
    fnLeggiRecord();
}

void ucPannello760::fnLeggiRecord() {
    try {
        inLettura_ = true;
        // A result of 1 gives state 0 and a result of 0 gives state 1. A negative result leaves
        // the state as it was and starts a new record; record not found and end of data are normal
        // here and show no message, any other error is reported first.
        const int s = m_oRecord->Leggi(true);
        inLettura_ = false;
        if (s < 0) {
            const int e = m_oRecord->Iserrno();
            if (e != records::ErrNonTrovato && e != records::ErrFineDati)
                suite::MostraMessaggio("LETTURA NEWREC:" + std::to_string(e));
            sbNuovoRecord();
        } else if (s == 1) {
            statoRecord_ = 0;
        } else if (s == 0) {
            statoRecord_ = 1;
        }
        sbDopoLettura();
    } catch (const Errore&) {
        // the read stops where it failed
        inLettura_ = false;
    }
}

void ucPannello760::sbDopoLettura() {
    // The definitive mark is preset only in state 1, and only when the panel names such a field
    // and the return asks for it. It is set before the library call so the open hook already sees
    // it.
    const std::string definitivo = CampoDefinitivo();
    if (statoRecord_ == 1 && !definitivo.empty() && fnDefinitivoPredefinito(Dichiarazione()))
        m_oRecord->Field(definitivo).SetValue("S");
    std::string b = m_oRecord->buffer();
    LibApertura(b);
    m_oRecord->setBuffer(b);
    sbAbilitaCampi();
    m_oRecord->setChanged(false);
    // Taken after the library and the enabling pass have rewritten the record, so their changes
    // belong to the baseline. fnDopoCampo compares against this text, and Salva hands it to the
    // library as the old one.
    m_sBufferLetto = m_oRecord->buffer();
    bufferArchivio_ = m_sBufferLetto;
    if (m_oDisattivazione) m_oDisattivazione->SetVario();
}

void ucPannello760::sbAbilitaCampi() {
    if (!m_oRecord) return;
    // One working copy passes through all the controls in connection order, so what the library
    // writes for one is visible to the next. A control whose macro matches no field keeps its
    // current enabled state.
    std::string b = m_oRecord->buffer();
    for (KelControlloBase* c : collegati_) {
        const int inizio = InizioCampo(c->KelMacro());
        if (inizio < 0) continue;
        c->setEnabled(LibAbilitato(b, inizio, c->KelCase()));
    }
    // Writing the copy back is no edit by the user, so the Changed flag is put back as it was.
    const bool cambiato = m_oRecord->Changed();
    m_oRecord->setBuffer(b);
    m_oRecord->setChanged(cambiato);
}

// True refuses the exit. The library's version of the record is written back in either case, but
// enabling and checks run only when the exit is accepted.
bool ucPannello760::fnDopoCampo(KelControlloBase& c) {
    if (!m_oRecord) return false;
    const int inizio = InizioCampo(c.KelMacro());
    if (inizio < 0) return false;
    std::string b = m_oRecord->buffer();
    const bool rifiutato = LibDopoCampo(b, inizio, c.KelCase());
    const bool cambiato = m_oRecord->Changed();
    m_oRecord->setBuffer(b);
    // The record counts as modified if it already was, or if it now differs from the text last
    // read. Leaving a field without changing anything therefore raises no save question, while
    // typing the old value back does not clear an earlier mark.
    m_oRecord->setChanged(cambiato || b != m_sBufferLetto);
    // The other controls reload because the library may have changed their fields; `c` is left
    // out, as its own exit is still in progress.
    for (KelControlloBase* k : collegati_)
        if (k != &c) k->AggiornaDaRecord();
    if (rifiutato) return true;
    sbAbilitaCampi();
    CheckFields();
    return false;
}

void ucPannello760::Completa() {
    if (m_oPds) m_oHelp = CreaAiuto760(*m_oPds, Padre(), ChildApp().get(), Dichiarazione(), HelpPredefinito());
}

void ucPannello760::keyReleaseEvent(QKeyEvent* e) {
    // F1 asks the help of the focused control (a sub-panel answers its own controls first).
    if (TastoF1Aiuto760(this, e, m_oHelp.get())) return;
    ucPannelloPrincipaleBase::keyReleaseEvent(e);
}

void ucPannello760::Concludi() {
    if (m_oRecord) m_oRecord->setChanged(false);
}

void ucPannello760::Rilascia() {
    // Controls let go while the record still exists, then the events, and only afterwards are the
    // objects released, the record before the descriptor set it came from.
    AttachDetach(false);
    ScollegaRecord();
    m_oDisattivazione.reset();
    m_oRecord.reset();
    m_oPds.reset();
    m_oHelp.reset();
}

// ---- verbs ----------------------------------------------------------------------------------------

bool ucPannello760::Execute(const std::string& sAzione, bool bManaged) {
    // Verbs are compared in upper case, so "new" and "NEW" are equal, while the base class
    // receives the text as it was given.
    const std::string v = Maiuscolo760(sAzione);
    if (VerboSpostamento(v)) {
        if (!m_oRecord) return false;
        return SpostaRecord(*m_oRecord, v);
    }
    if (v == "NEW") {
        fnNuovo();
        return true;
    }
    return ucPannelloPrincipaleBase::Execute(sAzione, bManaged);
}

bool ucPannello760::fnNuovo() {
    try {
        if (!m_oRecord) return false;
        sbNuovoRecord();
        return true;
    } catch (...) {
        return false;
    }
}

bool ucPannello760::Salva(bool chiudi) {
    try {
        if (!m_oRecord) return false;
        // A pending edit the control refuses to commit fails the save.
        if (sbInviaKillFocus() == -1) return false;
        if (m_oRecord->Save(1) != 0) {
            // The record stays modified: nothing was written, so closing still asks.
            suite::MostraMessaggio("SCRITTURA:" + std::to_string(m_oRecord->Iserrno()), suite::Pulsanti::OK,
                                   suite::Icona::Nessuna, gTitoloQuadro);
            return false;
        }
        m_oRecord->setChanged(false);
        bufferArchivio_ = m_oRecord->buffer();
        if (MarcaQuadroSalvato()) Dichiarazione()->AggiornaStatoQuadro(m_oQuadro->Chiave(), true, false);
        // Needs the text from before the edits, so m_sBufferLetto must still hold the last read at
        // this point. It is passed by writable reference and the library may alter it.
        LibAggiornaFlag(m_oRecord->buffer(), m_sBufferLetto, Dichiarazione()->QuadroAttivo());
        if (m_oDisattivazione) m_oDisattivazione->Disattiva(false);
        // Cleared a second time because the steps since the write may have touched the record.
        m_oRecord->setChanged(false);
        if (AggiornaRiepilogo()) sbAggiornaRS13(Dichiarazione(), Contenitore());
        if (chiudi) {
            // The host closes the quadro after a True "SAVE"; the focus goes back to it.
            if (Padre()) Padre()->SetFocus();
        } else {
            // The panel stays open on a record that now exists, so it continues in state 1 as if
            // it had been read.
            statoRecord_ = 1;
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool ucPannello760::Controlla() {
    Log* log = ucScroller() ? ucScroller()->Log() : nullptr;
    if (!m_oRecord) return true;
    // Tab 0 is skipped, so with three tabs sections 1 and 2 are checked. The log's active section
    // is set before each pass from the tab's tag up to the first "|" ("2|x" gives "2"), so that
    // messages fall under the right section. The answer is True whatever the checks find; findings
    // are left to the log.
    for (int i = 1; i < fratab().size(); ++i) {
        if (log) log->setActiveSection(Tag(fratab(i)).section(QLatin1Char('|'), 0, 0));
        LibControlli(m_oRecord->buffer(), i);
        if (log) log->SynchMessages();
    }
    return true;
}

// ---- the library ---------------------------------------------------------------------------------

void ucPannello760::LibSettaAmbiente() { libreria_.entrate->SettaAmbiente(); }

void ucPannello760::LibApertura(std::string& b) {
    AperturaDi(libreria_, b, static_cast<int32_t>(StatoRecord()), Dichiarazione());
}

bool ucPannello760::LibAbilitato(std::string& b, int campo, int caso) {
    return libreria_.entrate->Abilitato(libreria_.chiamante, b, campo, caso, static_cast<int32_t>(StatoRecord()));
}

bool ucPannello760::LibDopoCampo(std::string& b, int campo, int caso) {
    return libreria_.entrate->DopoCampo(libreria_.chiamante, b, campo, caso);
}

void ucPannello760::LibControlli(const std::string& b, int sezione) {
    // A fixed mode wins over the section: with modoControlli at -1 each pass sends -1, and without
    // one the passes send 1, 2 and so on.
    libreria_.entrate->Controlli(b, libreria_.modoControlli.value_or(sezione));
}

void ucPannello760::LibAggiornaFlag(const std::string& b, std::string& vecchio, const std::string& quadro) {
    libreria_.entrate->AggiornaFlag(b, vecchio, quadro);
}

// ---- small members ---------------------------------------------------------------------------------

void ucPannello760::AggiornaDati() {
    if (!m_oRecord) return;
    Totali();
    // Under a parent in state 0 the record is marked modified even if the totals changed nothing.
    if (Padre() && Padre()->Stato() == 0) m_oRecord->setChanged(true);
}

void ucPannello760::SincronizzaAmbiente() {
    ucPannelloPrincipaleBase::SincronizzaAmbiente();
    // The library's environment is set again after the base has synchronized, and the descriptor
    // set, absent before Carica, is made active last.
    LibSettaAmbiente();
    if (m_oPds) m_oPds->Attiva();
}

void ucPannello760::AzzeraDati() {
    if (!m_oRecord) return;
    // Unlike sbNuovoRecord, this leaves the key fields empty too.
    m_oRecord->Clear();
    m_oRecord->setChanged(false);
}

void ucPannello760::DopoCancellazione(const std::string& BufferVario) {
    const std::string chiave = ChiaveQuadroFissa();
    // Works on its own descriptor set and an emptied record, so the panel's record and edits are
    // not involved and Carica need not have run. If the quadro or its descriptor cannot be found,
    // nothing is updated.
    auto pds = std::make_unique<Pds>();
    std::shared_ptr<::Record> rec;
    DescrittoreQuadro* q = Dichiarazione() ? Dichiarazione()->Quadro(chiave) : nullptr;
    if (q && pds->Load(q->NomeDescrittore()) && pds->Handle(0) >= 0) {
        rec = pds->Record(q->LayoutPrimoRecord());
        rec->Clear();
        // This path may run without SincronizzaAmbiente before it, so the library's environment is
        // set just ahead of the flag update.
        LibSettaAmbiente();
        std::string vario = BufferVario;
        LibAggiornaFlag(rec->buffer(), vario, chiave);
        // A local pointer, so the panel's m_oDisattivazione keeps its object whatever is assigned
        // here.
        std::shared_ptr<Cdisattivazione> dis = m_oDisattivazione;
        SetClasseDisattivazione(dis, Dichiarazione(), {rec}, chiave);
        if (dis) {
            dis->SetVario();
            dis->Disattiva(true);
        }
        sbAggiornaRS13(Dichiarazione(), Contenitore());
    }
}

}  // namespace PANNELLI_NS
