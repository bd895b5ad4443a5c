// The redetermination window: its verbs, the edit state with the toolbar and the status bar, the
// field rules, the change events of the controls and the events of the record.
#include <QApplication>
#include <QFocusEvent>
#include <QMessageBox>

#include <algorithm>
#include <cctype>

#include "base/errore.h"
#include "frmredridacc.h"
#include "panels/common/redditi.h"
#include "records/records.h"
#include "records/stati.h"
#include "ret/dichiarazione.h"
#include "ridacc.h"
#include "services/messaggi.h"
#include "ui/frontiera.h"
#include "ui/kelcontrolli.h"
#include "ui/kelinput.h"
#include "ui/pannello.h"
#include "ui/scroller.h"

using suite::ui::KelCheck;
using suite::ui::KelControlloBase;
using suite::ui::KelDisplay;

namespace {

// Least length of the copy fnCancella keeps of the record: a 2048-byte buffer is padded with
// blanks to 2200, a longer one stays whole.
constexpr int LunghezzaCopiaCancellazione = 2200;

// The characters pass as unsigned char because toupper is undefined for negative values, which
// accented letters can have where char is signed.
std::string Maiuscolo(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// A control without the property gives 0, the unused entry of m_sImposte; its name is empty, so
// sbAbilitaCampi disables such a control.
int IndiceImposta(const QWidget* c) { return c->property("indiceImposta").toInt(); }

// A field the record does not have counts as empty, so a rule can ask about it without a check of
// its own.
bool Vuoto(Record& r, const std::string& campo) {
    ::Field* f = r.Fields().Trova(campo);
    return !f || f->IsEmpty();
}

// An error of a control's event: shown once with the window's caption, the window goes on.
template <typename F>
void Frontiera(F&& f) {
    suite::ui::Frontiera(sCaptionRidAcc, std::forward<F>(f));
}

}  // namespace

// ---- verbs ---------------------------------------------------------------------------------------

bool frmRedRidAcc::Execute(const std::string& sAction) {
    // Verbs match in any case: OnWillChangeRecord passes "SaveContinue" and reaches the
    // SAVECONTINUE branch.
    const std::string verbo = Maiuscolo(sAction);
    bool esito = true;
    if (verbo == "SAVE") {
        esito = fnSalva(true);
    } else if (verbo == "SAVECONTINUE") {
        esito = fnSalva(false);
    } else if (verbo == "NEW") {
        fnNuovo();
        return true;
    } else if (verbo == "DELETE") {
        esito = fnCancella(true);
    } else if (verbo == "EXIT") {
        Chiudi();
        return true;
    } else if (verbo == "CHECKFIELDS") {
        ControlliCampi();
        return true;
    } else {
        suite::MostraMessaggio("Azione <" + sAction + "> non gestita", suite::Pulsanti::OK, suite::Icona::Esclamazione,
                               "Attenzione !!");
        return true;
    }
    // Reached by SAVE, SAVECONTINUE and DELETE alone, the other verbs having returned; a refused
    // save or a declined delete leaves the setting as it was.
    if (esito) sbSalvaImpostazione("Settings", "LastQuadroExitState", "DOSCROLL", "");
    return esito;
}

// The order matters: the pending edit first, then the checks that read it, then the write, and
// last the window's state. Each False leaves before the window is told to unload.
bool frmRedRidAcc::fnSalva(bool chiudi) {
    try {
        if (!m_oRecord || !m_oPds) return false;
        // 1. A pending edit reaches the record.
        if (QWidget* f = QApplication::focusWidget(); f && isAncestorOf(f)) {
            // A toolbar click or a shortcut need not take the focus from the control being edited,
            // so leaving it is simulated. sendEvent returns after the handlers have run, so the
            // checks below already see the result.
            QFocusEvent uscita(QEvent::FocusOut, Qt::OtherFocusReason);
            QApplication::sendEvent(f, &uscita);
        }
        // 2-3. The fields' checks; a blocking message in the log stops the save.
        ControlliCampi();
        suite::ui::Log* log = ucScroller1->Log();
        log->setKelPadOutput(false);
        if (!log->Show()) return false;
        if (!ridacc::sbRegistraRecordRid(*m_oPds, *m_oRecord, m_oDichiarazione, m_sChiaveQuadro)) return false;
        // 5-7. The window stays on the record, or unloads handing the buffer back to a linked caller.
        if (!chiudi) {
            // A record just inserted now exists, so it passes to Variazione, which also offers
            // Delete when the window is not linked.
            sbImpostaStato(stato_record::Variazione);
        } else if (m_bByLink) {
            // Taken after the write, so the caller receives the record as saved.
            m_sBuffer = m_oRecord->buffer();
            m_bCancel = false;
            ScaricaPiuTardi();
        } else {
            // Only the number is set, with no refresh of the status bar or the buttons, since the
            // window is about to unload.
            m_nStato = stato_record::Variazione;
            ScaricaPiuTardi();
        }
        return true;
    } catch (...) {
        // the save answers False with no message; the window and its data stay as they are
        return false;
    }
}

bool frmRedRidAcc::fnNuovo() {
    try {
        if (m_oRecord) ridacc::sbInizializzaRecordRid(*m_oRecord, m_oDichiarazione);
        return true;
    } catch (...) {
        // a new record that cannot be prepared answers False; the window keeps what it showed
        return false;
    }
}

bool frmRedRidAcc::fnCancella(bool chiudi) {
    // True also means that there was nothing to delete; False means a declined question or a
    // failure.
    try {
        // 1. Nothing to delete.
        if (m_nStato != stato_record::Variazione || !m_oRecord || !m_oPds) return true;
        // Copied before Delete, so that what is put back at the end does not depend on what the
        // deletion leaves in the buffer.
        std::string copia = m_oRecord->buffer();
        copia.resize(std::max<size_t>(copia.size(), LunghezzaCopiaCancellazione), ' ');
        if (suite::MostraMessaggio("Conferma cancellazione?", suite::Pulsanti::SiNo, suite::Icona::Domanda,
                                   sCaptionRidAcc, 1) != suite::vbYes) {
            setFocus();
            return false;
        }
        // 4-7. The record goes, the quadro's state and the delegations follow it.
        if (m_oRecord->Delete() != 0) return false;
        if (m_oDichiarazione) {
            // The call gets a local copy, so it cannot alter the window's own key.
            std::string chiave = m_sChiaveQuadro;
            m_oDichiarazione->AggiornaStatoQuadro(chiave, true, false);
        }
        // Must run before the copy is put back: it compares the buffer as read with the record's
        // present fields, and restoring first would make it compare the figures from before the
        // deletion.
        ridacc::sbDisattivaDelegheF24(ridacc::m_sBufferLetto, *m_oPds, *m_oRecord, m_oDichiarazione);
        if (chiudi) {
            m_oRecord->setBuffer(copia);
            // Putting the buffer back must not pass for an edit: with the flag down, fnDatiVariati
            // answers False.
            m_oRecord->setChanged(false);
            ScaricaPiuTardi();
        }
        return true;
    } catch (...) {
        // a delete that fails answers False with no message; the window stays open on its data
        return false;
    }
}

void frmRedRidAcc::ControlliCampi() {
    suite::ui::Log* log = ucScroller1->Log();
    // Clearing comes first, otherwise it would wipe the heir warning added next.
    log->ClearMessages();
    sbAvvisoErede(-1);
    for (QWidget* fra : fraTab) {
        const QString tag = suite::ui::Tag(fra);
        // A frame without a tag has no section of its own in the log; for the others the text
        // before the first '|' names it.
        if (tag.isEmpty()) continue;
        log->setActiveSection(tag.section('|', 0, 0));
        log->SynchMessages();
    }
    ucScroller1->InfoPanel()->Refresh();
}

void frmRedRidAcc::sbAvvisoErede(int indice) {
    // Only the whole-window call (-1) can add the warning, and only for a 740 (model 0) whose
    // declarant code is 7, the heir.
    if (indice != -1 || ridacc::IndiceModello(m_oDichiarazione) != 0 ||
        ridacc::m_nCodiceSoggetto != ridacc::CodiceErede)
        return;
    ucScroller1->Log()->AddMessaggio(ridacc::LivelloAvvisoErede, QString::fromUtf8(ridacc::TestoAvvisoErede), QString());
}

bool frmRedRidAcc::fnDatiVariati() const {
    // A changed flag alone is not enough: Save must be enabled too, so a state that offers no Save
    // never reports pending data.
    if (!m_oRecord || !m_oStdToolBar) return false;
    return m_oRecord->Changed() && m_oStdToolBar->Test(StdToolBar::Save);
}

// ---- edit state ----------------------------------------------------------------------------------

void frmRedRidAcc::sbImpostaStato(int stato, bool aggiorna) {
    m_nStato = stato;
    if (!aggiorna) return;
    // The clamp only protects the lookup of the text; m_nStato keeps the number as given.
    if (pannelloStato) pannelloStato->setText(QString::fromUtf8(stato_record::Testo(std::clamp(stato, stato_record::Selezione, stato_record::Variazione))));
    sbImpostaPulsanti();
}

void frmRedRidAcc::sbImpostaPulsanti() {
    if (!m_oStdToolBar) return;
    // Starting from all buttons off keeps those of the previous state from surviving; Selezione
    // adds none back.
    m_oStdToolBar->Disable(StdToolBar::Tutti);
    if (m_nStato == stato_record::Inserimento) m_oStdToolBar->Enable(StdToolBar::Save);
    // A linked window can save but not delete the record.
    if (m_nStato == stato_record::Variazione) m_oStdToolBar->Enable(m_bByLink ? StdToolBar::Save : StdToolBar::Save | StdToolBar::Delete);
    RiferisciPulsanti();
}

void frmRedRidAcc::RiferisciPulsanti() {
    if (m_bByLink)
        sbAggiornaToolbar();
    else
        StdTbChange(m_oStdToolBar);
}

void frmRedRidAcc::sbAggiornaToolbar() {
    // Actions are found by object name; a toolbar lacking one of them is simply skipped.
    if (!Toolbar || !m_oStdToolBar) return;
    for (auto [chiave, bit] : {std::pair{"New", StdToolBar::New}, {"Delete", StdToolBar::Delete},
                               {"Save", StdToolBar::Save}, {"Help", StdToolBar::Help}})
        if (auto* a = Toolbar->findChild<QAction*>(QString::fromUtf8(chiave))) a->setEnabled(m_oStdToolBar->Test(bit));
}

// ---- field rules ---------------------------------------------------------------------------------

void frmRedRidAcc::sbAbilitaCampi() {
    if (!m_oRecord) return;
    Record& r = *m_oRecord;
    const std::int16_t modello = ridacc::IndiceModello(m_oDichiarazione);
    const bool societa = modello == 2 || modello == 3;
    const bool consolidante = ridacc::fnConsolidante(m_oDichiarazione);
    for (KelControlloBase* c : controlli_) {
        // The try is inside the loop, so one failing control does not stop the rules for those
        // after it.
        try {
            const int n = IndiceImposta(c);
            const std::string campo = c->KelMacro();
            // Displays are only shown or hidden, together with the label held in their "etichetta"
            // property; the enabling rules below do not concern them.
            if (dynamic_cast<KelDisplay*>(c)) {
                bool visibile = true;
                if (!societa && campo.find("RIDNOF24") != std::string::npos) visibile = false;
                if (campo == "RIDECCCREDRK") visibile = societa && !consolidante;
                c->setVisible(visibile);
                if (auto* e = qobject_cast<QWidget*>(c->property("etichetta").value<QObject*>())) e->setVisible(visibile);
                continue;
            }
            const std::string& imposta = ridacc::m_sImposte[static_cast<size_t>(n)];
            if (imposta.empty()) {
                c->setEnabled(false);
                continue;
            }
            // This test must precede the next one: the check box has to stay enabled while empty,
            // or an unticked tax could never be ticked again.
            if (campo == ridacc::NomeCampo("RIDABILITA", n)) {
                c->setEnabled(true);
                continue;
            }
            if (Vuoto(r, ridacc::NomeCampo("RIDABILITA", n))) {
                c->setEnabled(false);
                continue;
            }
            // Fields with no rule below are open once their tax is ticked. The others follow a
            // field of the same tax: RID2RATAVER3 opens only when RIDVERSATA3 is ticked.
            bool abilitato = true;
            if (campo == ridacc::NomeCampo("RID2RATAVER", n))
                abilitato = !Vuoto(r, ridacc::NomeCampo("RIDVERSATA", n));
            else if (campo == ridacc::NomeCampo("RID2RATARIDI", n))
                abilitato = !Vuoto(r, ridacc::NomeCampo("RID2RATARIDD", n));
            else if (campo == ridacc::NomeCampo("RIDRIPORTO", n)) {
                // Here the surplus is split between two fields, so either one opens the
                // carry-over. With a cap of 300, a surplus of 500 gives 300 to RIDECCCREDRK and
                // 200 to RIDECCCRED; a surplus of 200 goes wholly to RIDECCCREDRK and leaves
                // RIDECCCRED empty.
                if (societa && imposta == "Ires" && !consolidante)
                    abilitato = !(Vuoto(r, ridacc::NomeCampo("RIDECCCRED", n)) && Vuoto(r, "RIDECCCREDRK"));
                else
                    abilitato = !Vuoto(r, ridacc::NomeCampo("RIDECCCRED", n));
            }
            c->setEnabled(abilitato);
        } catch (...) {
            // a control whose field cannot be read keeps its state; the rules go on
        }
    }
}

// ---- change events -------------------------------------------------------------------------------

void frmRedRidAcc::CambioCheck(KelControlloBase* c, bool& Cancel) {
    Frontiera([&] {
        if (!m_oRecord) return;
        Record& r = *m_oRecord;
        const std::string campo = c->KelMacro();
        const int n = IndiceImposta(c);
        auto* k = static_cast<KelCheck*>(c);
        if (campo.find("RIDABILITA") != std::string::npos) {
            // The quadri are read before the recomputation, which starts from RIDIMPONIB.
            // Unticking skips the read, and the recomputation then clears the tax's fields.
            if (k->Value()) ridacc::sbCaricaImportiQuadri(n, r, m_oDichiarazione);
            Cancel = ridacc::fnRideterminaAcconto(n, r, m_oDichiarazione) != 0;
        } else if (campo.find("RIDVERSATA") != std::string::npos) {
            // Ticking proposes the instalment found in the VE archive as the amount paid; on
            // unticking, the recomputation empties RID2RATAVER.
            if (k->Value())
                r.Field(ridacc::NomeCampo("RID2RATAVER", n)).SetValue(r.Field(ridacc::NomeCampo("RID2RATAVE2", n)).Value());
            // For instance, an advance due on a base of 1000 totals 900; less a first instalment
            // of 400 it leaves 500, and with 100 paid and no credit RID2RATARIDD becomes 400.
            Cancel = ridacc::fnRideterminaAcconto(n, r, m_oDichiarazione) != 0;
        }
    });
    // Runs after the recomputation because the rules read the fields it writes: when RID2RATARIDD
    // is emptied, RID2RATARIDI must close. It also runs when the event failed, since Frontiera has
    // already dealt with the error.
    sbAbilitaCampi();
    Execute("CHECKFIELDS");
}

void frmRedRidAcc::CambioInput(KelControlloBase* c, bool& Cancel) {
    Frontiera([&] {
        if (!m_oRecord) return;
        // Nothing is reloaded from the quadri here, so the figures typed by the user are the ones
        // computed with; an amount in RID2RATARIDI, for example, takes the place of RID2RATARIDD
        // in RIDIIACC.
        Cancel = ridacc::fnRideterminaAcconto(IndiceImposta(c), *m_oRecord, m_oDichiarazione) != 0;
    });
    sbAbilitaCampi();
    Execute("CHECKFIELDS");
}

// ---- record events -------------------------------------------------------------------------------

void frmRedRidAcc::OnChangeRecord() {
    if (!m_oRecord) return;
    int stato = stato_record::Selezione;
    // A completed read standing before the first or past the last record has no current record,
    // hence Inserimento; any other record state gives Selezione.
    if (m_oRecord->State() == records::StatoFatto)
        stato = m_oRecord->Bof() || m_oRecord->Eof() ? stato_record::Inserimento : stato_record::Variazione;
    sbImpostaStato(stato);
    // A record just reached starts without changes, so moving on at once does not ask about
    // saving.
    m_oRecord->setChanged(false);
    RiferisciPulsanti();
}

void frmRedRidAcc::OnFieldChange() {
    if (!m_oRecord) return;
    // With no record being edited, a field change is not the user's, and the flag is dropped so
    // that OnWillChangeRecord stays silent.
    if (m_nStato == stato_record::Selezione) {
        m_oRecord->setChanged(false);
        return;
    }
    if (!m_oStdToolBar) return;
    m_oStdToolBar->Enable(StdToolBar::Save);
    RiferisciPulsanti();
}

void frmRedRidAcc::OnWillChangeRecord(bool& Cancel) {
    if (m_nStato == stato_record::Selezione || !m_oRecord || !m_oRecord->Changed()) return;
    const int r = suite::MostraMessaggio(DomandaDatiVariati, suite::Pulsanti::SiNoAnnulla, suite::Icona::Domanda,
                                         sCaptionRidAcc);
    // The flag stays up on Cancel, so the next attempt to move asks again.
    if (r == suite::vbCancel) {
        Cancel = true;
        return;
    }
    // SaveContinue rather than Save, because the window must stay open while the record changes.
    if (r == suite::vbYes) Execute("SaveContinue");
    m_oRecord->setChanged(false);
}
