/*
 * Carries one element record of a section from opening to release, with a computation library
 * deciding its rules. InitUSC opens the archive and prepares a blank element; CaricaElemento or
 * the verb NEW then reads by key through fnLeggiRecord, which ends in sbDopoLettura. The open,
 * enable and after-field hooks work on a text copy of the record that is stored back, and the
 * changed flag is set by hand after the store. m_sBufferLetto links the steps: the load fills it,
 * a field exit compares with it, and a save passes it to the flag update as the old text.
 */
#include "sottopannello760.h"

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
#include "ui/frontiera.h"
#include "ui/kelcontrolli.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"

namespace PANNELLI_NS {

using namespace suite::ui;

ucSottoPannello760::ucSottoPannello760(const Libreria760& libreria) : libreria_(libreria) {
    // The method is registered by name, and a call without arguments passes an empty text. The
    // call inside the lambda is virtual, so a derived panel's override runs.
    RegistraMetodo("DopoCancellazione", [this](Argomenti& a) {
        DopoCancellazione(a.empty() ? std::string() : a[0].Testo());
        return Variante();
    });
}

// The record handlers capture this panel, so they are disconnected here too, for a panel destroyed
// without TerminaUSC.
ucSottoPannello760::~ucSottoPannello760() {
    ScollegaRecord();
    cursore_.Ripristina();
}

void ucSottoPannello760::ScollegaRecord() { eventi_.Scollega(); }

void ucSottoPannello760::CollegaControllo(KelControlloBase* c) {
    // The order of registration is the order in which controls are attached, enabled and
    // refreshed.
    collegati_.push_back(c);
    CollegaFocusECampo760(this, this, c, m_oHelp, [this, c] { return fnDopoCampo(*c) != 0; });
    connect(c, &KelControlloBase::KelAzione, this, [this, c](int, const QString& azione) {
        suite::ui::FrontieraErrori(gTitoloQuadro, [&] {
            AzioneControllo(*c, azione);
        });
    });
}

void ucSottoPannello760::InitUSC() {
    // The return must be set before this point: both the title and the quadro come from it, the
    // quadro being the one active at this moment.
    if (!Dichiarazione()) throw Errore(91, "Variabile oggetto o variabile del blocco With non impostata");
    cursore_.Imposta();
    gTitoloQuadro = fnCaptionQuadro(Dichiarazione());
    m_oQuadro = Dichiarazione()->Quadro(Dichiarazione()->QuadroAttivo());
    if (!m_oQuadro || !fnApriArchivio()) {
        MostraErroreDescrittore(m_oQuadro ? m_oQuadro->NomeDescrittore() : std::string());
        return;
    }
    // Needs the descriptor set that fnApriArchivio has just loaded, hence its place after the
    // open.
    m_oHelp = CreaAiuto760(*m_oPds, Padre(), ChildApp().get(), Dichiarazione(), HelpPredefinito());
    cursore_.Ripristina();
}

void ucSottoPannello760::keyReleaseEvent(QKeyEvent* e) {
    // F1 asks the help of the focused control; the key goes no further than this panel.
    if (TastoF1Aiuto760(this, e, m_oHelp.get())) return;
    suite::ui::SottoPannello::keyReleaseEvent(e);
}

bool ucSottoPannello760::fnApriArchivio() {
    try {
        m_oPds = std::make_unique<Pds>();
        if (!m_oPds->Load(m_oQuadro->NomeDescrittore())) return false;
        LibSettaAmbiente();
        gTitoloQuadro = fnCaptionQuadro(Dichiarazione());
        bool esito = false;
        const int h = m_oPds->Handle(0);
        // A negative handle means archive 0 is not open: the descriptor set is still activated
        // below, but the answer is False and no record is taken.
        if (h >= 0) {
            ScollegaRecord();
            m_oRecord = m_oPds->Record(m_oQuadro->LayoutPrimoRecord());
            // The events call the verb with type 0, so saving from the will-change question runs
            // the checks first, and refused checks count as a failed save.
            eventi_.Collega(m_oRecord, statoRecord_, [this] { return Execute("SaveContinue", 0); });
            SetClasseDisattivazione(m_oDisattivazione, Dichiarazione(), {m_oRecord}, Dichiarazione()->QuadroAttivo());
            if (!m_oQuadro->DefinizioneChiave().empty()) m_oRecord->SetKey(m_oQuadro->DefinizioneChiave());
            // The blank element is ready before the controls are attached, so they bind to a
            // record that already has its key and defaults.
            sbNuovoRecord();
            for (KelControlloBase* c : collegati_) c->Attach(m_oRecord);
            m_oRecord->fdArchivio(m_oPds->Handle(0));
            esito = true;
        }
        m_oPds->Attiva();
        return esito;
    } catch (...) {
        return false;
    }
}

void ucSottoPannello760::sbNuovoRecord() {
    m_oRecord->Clear();
    const std::string& b = buffer();
    for (const std::string& nome : CampiChiave()) {
        ::Field* f = m_oRecord->Fields().Trova(nome);
        if (!f) continue;
        const auto inizio = static_cast<std::size_t>(f->Start());
        // A key field is copied only when the host's text holds it whole: with start 10 and length
        // 5 the text needs at least 15 characters. Otherwise the field keeps its cleared value.
        if (b.size() >= inizio + static_cast<std::size_t>(f->Length()))
            f->SetRawValue(std::string_view(b).substr(inizio, static_cast<std::size_t>(f->Length())));
    }
    ValoriNuovi(*m_oRecord);
    // Key and defaults are not the user's edits; left marked as changed, an untouched new element
    // would ask to be saved.
    m_oRecord->setChanged(false);
}

void ucSottoPannello760::CaricaElemento() {
    if (!m_oRecord) return;
    sbNuovoRecord();
    fnLeggiRecord();
}

void ucSottoPannello760::fnLeggiRecord() {
    const int s = m_oRecord->Leggi(true);
    // Any negative result rebuilds the element from the host's key, then goes on as for a new one;
    // a real read error differs only by its message.
    if (s < 0) sbLetturaFallita();
    // No such element: a new one, numbered by the library when it has no number yet.
    if (s < 0 || s == 1) sbNumeraNuovo();
    sbDopoLettura();
}

void ucSottoPannello760::LibSettaAmbiente() { libreria_.entrate->SettaAmbiente(); }

void ucSottoPannello760::LibApertura(std::string& b) {
    AperturaDi(libreria_, b, static_cast<int32_t>(StatoRecord()), Dichiarazione());
}

bool ucSottoPannello760::LibAbilitato(std::string& b, int campo, int caso) {
    return libreria_.entrate->Abilitato(libreria_.chiamante, b, campo, caso, static_cast<int32_t>(StatoRecord()));
}

bool ucSottoPannello760::LibDopoCampo(std::string& b, int campo, int caso) {
    return libreria_.entrate->DopoCampo(libreria_.chiamante, b, campo, caso);
}

void ucSottoPannello760::LibControlli(const std::string& b) { libreria_.entrate->Controlli(b, libreria_.modoControlli.value()); }

void ucSottoPannello760::LibAggiornaFlag(const std::string& b, std::string& vecchio, const std::string& quadro) {
    libreria_.entrate->AggiornaFlag(b, vecchio, quadro);
}

void ucSottoPannello760::sbLetturaFallita() {
    // The code is taken before sbNuovoRecord clears and refills the record.
    const int e = m_oRecord->Iserrno();
    if (e != records::ErrNonTrovato && e != records::ErrFineDati)
        suite::MostraMessaggio("LETTURA NEWREC:" + std::to_string(e));
    sbNuovoRecord();
}

void ucSottoPannello760::sbNumeraNuovo() {
    m_oPds->Attiva();
    ::Field& numero = m_oRecord->Field(CampoNumero());
    // A number already in the key is kept: element 7, not on file, stays 7, while 0 is replaced by
    // the section's next number.
    if (numero.Intero() == 0) numero.SetValue(static_cast<long long>(LibNumeroNuovo(m_oRecord->buffer())));
    statoRecord_ = 0;
}

void ucSottoPannello760::sbDopoLettura() {
    std::string b = m_oRecord->buffer();
    LibApertura(b);
    m_oRecord->setBuffer(b);
    const std::string definitivo = CampoDefinitivo();
    // Set after the open hook, whose returned text would otherwise overwrite it, and only for an
    // element on file (state 1).
    if (statoRecord_ == 1 && !definitivo.empty() && fnDefinitivoPredefinito(Dichiarazione()))
        m_oRecord->Field(definitivo).SetValue("S");
    m_oRecord->setChanged(false);
    sbAbilitaCampi();
    // Taken last, so it includes what the open hook, the option and the enable pass wrote;
    // fnDopoCampo then sees only later differences.
    m_sBufferLetto = m_oRecord->buffer();
    if (m_oDisattivazione) m_oDisattivazione->SetVario();
}

void ucSottoPannello760::sbAbilitaCampi() {
    if (!m_oRecord) return;
    std::string b = m_oRecord->buffer();
    for (KelControlloBase* c : collegati_) {
        if (!PartecipaAbilitazione(*c)) continue;
        ::Field* f = m_oRecord->Fields().Trova(c->KelMacro());
        if (!f) continue;
        // The same text goes through every control's rule, so what one rule rewrites is what the
        // next one reads. A control without a field in the record keeps its state.
        c->setEnabled(LibAbilitato(b, f->Start(), c->KelCase()));
    }
    const bool cambiato = m_oRecord->Changed();
    m_oRecord->setBuffer(b);
    m_oRecord->setChanged(cambiato);
}

int ucSottoPannello760::fnDopoCampo(KelControlloBase& c) {
    if (!m_oRecord) return 0;
    ::Field* f = m_oRecord->Fields().Trova(c.KelMacro());
    if (!f) return 0;
    std::string b = m_oRecord->buffer();
    const bool rifiutato = LibDopoCampo(b, f->Start(), c.KelCase());
    const bool cambiato = m_oRecord->Changed();
    m_oRecord->setBuffer(b);
    // The record counts as changed if it already was, or if its text now differs from the one kept
    // at the load. A rule that leaves an untouched record identical does not mark it.
    m_oRecord->setChanged(cambiato || b != m_sBufferLetto);
    for (KelControlloBase* k : collegati_)
        if (k != &c) k->AggiornaDaRecord();
    // The rewritten text is already stored and shown at this point; a refusal only skips the
    // enable pass and the host's update.
    if (rifiutato) return 1;
    sbAbilitaCampi();
    if (Padre()) {
        Padre()->AggiornaDati();
        Padre()->CheckFields();
    }
    return 0;
}

bool ucSottoPannello760::Execute(const std::string& sAzione, std::int16_t TipoAzione) {
    const std::string v = Maiuscolo760(sAzione);
    if (v == "SAVE" || v == "SAVECONTINUE") {
        // The inner call uses type 1. With any type other than 0 the save starts without checks.
        if (TipoAzione == 0 && !Execute("CHECKFIELDS", 1)) return false;
        const bool ok = fnSalva(v == "SAVE");
        if (ok) sbSalvaImpostazione("Settings", "LastQuadroExitState", "DOSCROLL", "");
        return ok;
    }
    if (v == "NEW") {
        fnNuovo();
        return true;
    }
    if (v == "CHECKFIELDS") {
        Log* log = ucScroller() ? ucScroller()->Log() : nullptr;
        std::string b;
        // Mode 2 checks another element and keeps the messages already in the log; the other modes
        // check the shown element and clear the log first.
        if (TipoAzione == 2) {
            b = BufferAltroElemento();
        } else {
            b = BufferCorrente();
            if (log) log->ClearMessages();
        }
        LibControlli(b);
        return EsitoControlli760(ucScroller(), log, TipoAzione);
    }
    return true;
}

bool ucSottoPannello760::fnNuovo() {
    try {
        if (!m_oRecord) return false;
        sbChiaveNuova();
        // Follows sbChiaveNuova, which may have copied the shown element's number from the host;
        // with 0 the read looks for no existing element's number.
        m_oRecord->Field(CampoNumero()).SetValue(0);
        m_oRecord->setChanged(false);
        fnLeggiRecord();
        return true;
    } catch (...) {
        return false;
    }
}

bool ucSottoPannello760::fnSalva(bool aggiornaBuffer) {
    try {
        if (!m_oRecord) return false;
        // A pending edit the control refuses to commit fails the save, as a refused check does.
        if (sbInviaKillFocus() == -1) return false;
        // Nothing below runs after a failed write, so the quadro's state, the flags and the
        // changed mark stay as they were.
        if (!ScriviElemento()) return false;
        std::string chiave = ChiaveQuadro();
        Dichiarazione()->AggiornaStatoQuadro(chiave, true, false);
        // m_sBufferLetto goes in as the old text and may come back rewritten; that text is then
        // the reference for later field exits and for the next save.
        LibAggiornaFlag(m_oRecord->buffer(), m_sBufferLetto, Dichiarazione()->QuadroAttivo());
        if (m_oDisattivazione) m_oDisattivazione->Disattiva(false);
        return fnSalvato(aggiornaBuffer);
    } catch (...) {
        return false;
    }
}

bool ucSottoPannello760::fnSalvato(bool aggiornaBuffer) {
    m_oRecord->setChanged(false);
    // True for SAVE only: after SAVECONTINUE the host's text still holds the element as it was
    // before the save.
    if (aggiornaBuffer) buffer(m_oRecord->buffer());
    statoRecord_ = 1;
    return true;
}

bool ucSottoPannello760::ScriviElemento() { return fnScriviRecord(*m_oRecord); }

void ucSottoPannello760::TerminaUSC() {
    cursore_.Ripristina();
    // Controls are detached and events disconnected while the record still exists; the objects are
    // released last.
    for (KelControlloBase* c : collegati_) c->Detach();
    ScollegaRecord();
    sbRilasciaOggettiPannello(*this, m_oDisattivazione, m_oRecord, m_oPds, m_oHelp, m_oQuadro);
}

void ucSottoPannello760::SincronizzaAmbiente() {
    // fnSalva takes the quadro key for its flag update from the active quadro, so this panel's own
    // must be put back when another one has been active.
    if (Dichiarazione() && m_oQuadro) Dichiarazione()->QuadroAttivo(m_oQuadro->Chiave());
    LibSettaAmbiente();
    if (m_oPds) m_oPds->Attiva();
}

void ucSottoPannello760::AzzeraDati() { sbAzzeraRecord(m_oRecord.get()); }

void ucSottoPannello760::DopoCancellazione(const std::string&) {
    std::vector<std::shared_ptr<::Record>> rec;
    if (m_oRecord) rec.push_back(m_oRecord);
    // Uses the section's fixed key, not the active quadro as fnApriArchivio does, and an empty
    // record list when none is open. The deleted element's text is not used.
    SetClasseDisattivazione(m_oDisattivazione, Dichiarazione(), rec, ChiaveQuadro());
    if (m_oDisattivazione) {
        m_oDisattivazione->SetVario();
        m_oDisattivazione->Disattiva(true);
    }
}

}  // namespace PANNELLI_NS
