// The instalment plan window once loaded: the verbs of Execute and the toolbar, saving with the
// mandatory-field test, deleting, the keys, activation and closing.
#include <QApplication>
#include <QTimer>

#include "com/risorse.h"
#include "engines/instalments/kelrd4rat02.h"
#include "engines/instalments/piano.h"
#include "frmrd4rat02.h"
#include "frmrd4rat02_finestra.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/libreria.h"
#include "panels/common/supporto/meccanica.h"
#include "panels/common/supporto/sottopannello.h"
#include "records/records.h"
#include "records/stati.h"
#include "ret/childapp.h"
#include "ret/contesto_pds.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "servizi_finestre.h"
#include "testata.h"
#include "testi_rd4rat02.h"
#include "ui/help.h"
#include "ui/pannello.h"

namespace kelrd4rat02lib {
namespace {

constexpr const char* kUscitaQuadro = "LastQuadroExitState";
constexpr const char* kDoScroll = "DOSCROLL";

// The cast to unsigned char comes first because toupper is undefined for negative values, which
// accented characters can give where char is signed.
std::string Maiuscolo(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Trims blanks and line ends on both sides; text made only of them gives an empty string.
std::string Rifila(const std::string& s) {
    const auto a = s.find_first_not_of(" \r\n");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \r\n") - a + 1);
}

}  // namespace

// Verbs are compared in capitals, so the toolbar's "CheckFields" and "CHECKFIELDS" take the same
// branch. PRINT, PREVIEW and unknown verbs answer true without doing anything.
bool frmRd4rat02::Execute(const std::string& sAction) {
    const std::string a = Maiuscolo(sAction);
    if (a == "NEXT" || a == "PREVIOUS" || a == "FIRST" || a == "LAST") return fnMuovi(a);
    if (a == "SAVE" || a == "SAVECONTINUE") {
        // The verb obeys the toolbar even when it arrives by another way: with no toolbar, or when
        // the Save test fails, nothing is saved.
        if (!m_oStdToolBar || !m_oStdToolBar->Test(StdToolBar::Save)) return false;
        // SAVE passes true and closes the window afterwards; SAVECONTINUE passes false and keeps
        // it open.
        const bool esito = fnSalva(a == "SAVE");
        if (esito) sbSalvaImpostazione("Settings", kUscitaQuadro, kDoScroll, "");
        return esito;
    }
    if (a == "NEW") return fnNuovo();
    if (a == "DELETE") {
        if (!m_oStdToolBar || !m_oStdToolBar->Test(StdToolBar::Delete)) return false;
        const bool esito = fnCancella();
        if (esito) sbSalvaImpostazione("Settings", kUscitaQuadro, kDoScroll, "");
        return esito;
    }
    if (a == "PRINT" || a == "PREVIEW") return true;
    if (a == "CHECKFIELDS") {
        if (m_oRecord) {
            // The check works on a copy, blank-padded or cut to LunghezzaRiepilogo, so whatever it
            // writes there does not reach the record. The verb answers false in every case.
            std::string riep = m_oRecord->buffer();
            riep.resize(rat02::LunghezzaRiepilogo, ' ');
            rat02::ControlliPrimaF10W32(riep.data());
        }
        return false;
    }
    if (a == "EXIT") {
        Chiudi();
        return true;
    }
    return true;
}

void frmRd4rat02::Toolbar_ButtonClick(const std::string& chiave) {
    if (chiave == "New" || chiave == "Delete" || chiave == "Save" || chiave == "Help" || chiave == "Exit" ||
        chiave == "CheckFields")
        Execute(chiave);
}

// Expects one of the four capitalised verbs that Execute lets through: any other text would fall
// into the last branch and move to the last record.
bool frmRd4rat02::fnMuovi(const std::string& sAzione) {
    if (!m_oRecord) return false;
    try {
        if (sAzione == "NEXT") m_oRecord->MoveNext();
        else if (sAzione == "PREVIOUS") m_oRecord->MovePrevious();
        else if (sAzione == "FIRST") m_oRecord->MoveFirst();
        else m_oRecord->MoveLast();
        // The move returns nothing used here; its outcome is read from the record's state.
        return m_oRecord->State() == records::StatoFatto;
    } catch (...) {
        // a move that fails answers False; the record stays where it was
        return false;
    }
}

// ---- saving -----------------------------------------------------------------------------------

bool frmRd4rat02::fnSalva(bool bChiudi) {
    try {
        // Runs before the mandatory test and before the buffer is read; an answer of -1 ends the
        // save with nothing registered.
        if (sbInviaKillFocus() == -1) return false;
        if (!fnCampiObbligatori()) return false;
        // Registration works on a fixed-length copy. The record takes that copy back only when the
        // result is not negative, so a refused save leaves its buffer unchanged.
        std::string riep = m_oRecord->buffer();
        riep.resize(rat02::LunghezzaRiepilogo, ' ');
        if (rat02::fnRegistraW32(riep.data()) < 0) return false;
        m_oRecord->setBuffer(riep);
        if (dichiarazione_) dichiarazione_->AggiornaStatoQuadro(std::string(), true, false);
        m_oRecord->setChanged(false);
        salvato_ = true;
        // Three endings: staying open puts the plan in the Variazione state, which fnCancella
        // requires; a window opened by link hands its data back and unloads at once; otherwise the
        // close waits for the event loop.
        if (!bChiudi) {
            sbImpostaStato(stato_record::Variazione);
        } else if (byLink_) {
            // Must be copied before ScaricaFinestra, because Form_Unload releases m_oRecord.
            buffer_ = m_oRecord->buffer();
            cancel_ = false;
            ScaricaFinestra();
        } else {
            sbChiudiDopo();
        }
        return true;
    } catch (...) {
        // a save that fails answers False with no message; the window stays open on its data
        return false;
    }
}

// Marks every control with this name, without stopping at the first; a name that matches none
// changes nothing. The description becomes that control's line in the missing-fields message.
void frmRd4rat02::ImpostaObbligatorio(const QString& nome, const QString& descrizione) {
    for (auto& c : controlli_)
        if (c.nome == nome) {
            c.obbligatorio = true;
            c.descrizione = descrizione;
        }
}

// Goes through all the controls before speaking, so that one message lists every missing field
// instead of stopping at the first.
bool frmRd4rat02::fnCampiObbligatori() {
    std::string elenco;
    suite::ui::KelControlloBase* primo = nullptr;
    for (const auto& c : controlli_) {
        if (c.tipo != QLatin1String("KelCombo") && c.tipo != QLatin1String("KelInput")) continue;
        // isVisibleTo asks whether the control would show within the window, so one inside a
        // hidden container is skipped even though it is mandatory.
        if (!c.obbligatorio || !c.controllo->isVisibleTo(finestra_)) continue;
        ::Field* f = m_oRecord->Fields().Trova(c.controllo->KelMacro());
        // A control whose macro finds no field in the record is passed over, just like one already
        // filled.
        if (!f || !f->IsEmpty()) continue;
        elenco += c.descrizione.toStdString() + "\r\n";
        // A disabled control is still listed, but the focus goes to the first missing one that is
        // enabled.
        if (!primo && c.controllo->isEnabled()) primo = c.controllo;
    }
    // Drops the line end left by the last entry: "A\r\nB\r\n" becomes "A\r\nB".
    elenco = Rifila(elenco);
    if (!elenco.empty())
        suite::MostraMessaggio(std::string(TestoCampiObbligatori) + "\r\n" + elenco, suite::Pulsanti::OK,
                               suite::Icona::Esclamazione, TitoloCampiObbligatori);
    if (primo) primo->setFocus(Qt::OtherFocusReason);
    return elenco.empty();
}

// ---- deleting and a new plan ----------------------------------------------------------------------

bool frmRd4rat02::fnCancella() {
    try {
        // Only a plan in the Variazione state can be deleted; in another state the answer is false
        // and no question is asked.
        if (statoRecord_ != stato_record::Variazione) return false;
        const int risposta = suite::MostraMessaggio(TestoConfermaCancellazione, suite::Pulsanti::SiNo,
                                                    suite::Icona::Domanda, caption_, 1);
        if (risposta == suite::vbYes) {
            // An answer of 1 means the deletion did not take place: the return's status is not
            // updated and the window stays open.
            if (rat02::fnCancellaW32() == 1) return false;
            salvato_ = true;
            if (dichiarazione_) dichiarazione_->AggiornaStatoQuadro(std::string(), true, false);
            sbChiudiDopo();
            return true;
        }
        // Declining the question counts as a handled verb: the plan is untouched, the window gets
        // the focus back and the answer is true.
        if (finestra_) finestra_->setFocus(Qt::OtherFocusReason);
        return true;
    } catch (...) {
        // a delete that fails answers False with no message; the window stays open on its data
        return false;
    }
}

bool frmRd4rat02::fnNuovo() {
    try {
        sbNuovoRecord();
        // Set after the record has been prepared, so an exception in the preparation leaves the
        // earlier state in force.
        sbImpostaStato(stato_record::Selezione);
        return true;
    } catch (...) {
        // a new plan that cannot be prepared answers False; the window keeps what it showed
        return false;
    }
}

// ---- keys and activation --------------------------------------------------------------------------

void frmRd4rat02::Form_KeyDown(std::int16_t& KeyCode, std::int16_t& Shift) {
    // KeyCode is passed by reference and zero means "consumed": if the common handler clears it,
    // nothing below runs. Windows opened by link skip that handler.
    if (!byLink_) KeyDownForm(KeyCode, Shift);
    if (KeyCode == 0) return;
    // Ctrl+M (Shift 2) or Ctrl+Shift+M (Shift 3); the last argument tells the two apart.
    if (KeyCode == 77 && (Shift == 2 || Shift == 3)) {
        fnMostraHelpControllo(m_oHelp ? m_oHelp->TestoHelp() : QString(), fnControlloConFuoco(finestra_), Shift == 3);
        KeyCode = 0;
        return;
    }
    if (KeyCode == 27) {
        KeyCode = 0;
        // After the key event is done: closing deletes the widget that is delivering it.
        QPointer<FinestraRd4rat02> w = finestra_;
        // Two guards protect the delayed call: the timer is dropped if vita_ is destroyed first,
        // so "this" stays valid, and w turns null if the window has gone meanwhile.
        QTimer::singleShot(0, &vita_, [this, w] {
            if (w) Chiudi();
        });
        return;
    }
    sbTastiSalvaCancella(KeyCode, Shift, *this);
}

void frmRd4rat02::Form_KeyUp(std::int16_t& KeyCode, std::int16_t& Shift) {
    if (!byLink_) KeyUpForm(KeyCode, Shift);
    // F1, acted on at release.
    if (KeyCode != 112 || !m_oHelp) return;
    try {
        // The active control: the bound control whose editor holds the focus.
        if (auto* c = fnControlloConFuoco(finestra_)) {
            // Text that is not a number converts to 0.
            c->setHelpContextID(c->KelHelp().toInt());
            m_oHelp->MostraHelp(c);
        }
    } catch (...) {
        // help is a courtesy: the window goes on without it
    }
}

void frmRd4rat02::lblSoggettiInteressati_Click() {
    if (!m_oHelp || !finestra_) return;
    try {
        // The link is a label, not a bound control: its topic is opened by number.
        if (!guidaArgomenti_) guidaArgomenti_ = std::make_unique<suite::ui::HelpHtml>();
        // The help window is created at the first click and kept until Form_Unload, but its owner
        // and file are set again at each click.
        guidaArgomenti_->Finestra(finestra_);
        guidaArgomenti_->FileHelp(m_oHelp->HelpFile());
        guidaArgomenti_->MostraArgomento(ArgomentoSoggettiInteressati);
    } catch (...) {
        // help is a courtesy: the window goes on without it
    }
}

void frmRd4rat02::Form_Activate() {
    // Several windows can each hold a context: on activation this one's becomes the current one,
    // through the shared pointer lpPds.
    if (contestoPds_) {
        if (Pds* set = pds::PdsDelContesto(contestoPds_)) set->Attiva();
        lpPds = contestoPds_;
    }
    if (childApp_ && finestra_) {
        bool esito = false;
        childApp_->ImpostaFinestra(suite::ui::HandleDi(finestra_), esito);
    }
    try {
        // With no active panel the caption is left alone.
        if (dichiarazione_ && !dichiarazione_->QuadroAttivo().empty()) {
            gTitoloQuadro = fnCaptionQuadro(dichiarazione_);
            caption_ = gTitoloQuadro;
            if (finestra_) finestra_->setWindowTitle(QString::fromStdString(caption_));
        }
    } catch (...) {
        // the caption stays as it was
    }
    if (!byLink_ && m_oStdToolBar) StdTbChange(m_oStdToolBar);
}

void frmRd4rat02::Form_Resize() {
    // Only windows opened by link keep a minimum size; a minimised one is skipped, since its small
    // size is intended.
    if (!byLink_ || !finestra_ || finestra_->isMinimized()) return;
    const MdiClient& m = *finestra_->mdiClient;
    QWidget* w = finestra_->parentWidget() && finestra_->parentWidget()->inherits("QMdiSubWindow")
                     ? finestra_->parentWidget()
                     : finestra_.data();
    // The minimum concerns the inner window, so the frame's extra is added back. With frame 620,
    // inner 600 and minimum 800 the frame becomes 620 - 600 + 800 = 820. The max keeps a dimension
    // that is already large enough.
    if (finestra_->height() < m.AltezzaMinima() || finestra_->width() < m.LarghezzaMinima())
        w->resize(std::max(w->width(), w->width() - finestra_->width() + m.LarghezzaMinima()),
                  std::max(w->height(), w->height() - finestra_->height() + m.AltezzaMinima()));
}

// ---- closing ----------------------------------------------------------------------------------

bool frmRd4rat02::Chiudi() {
    // A window already closed counts as success.
    if (!finestra_) return true;
    QPointer<FinestraRd4rat02> w = finestra_;
    if (QWidget* p = w->parentWidget(); p && p->inherits("QMdiSubWindow"))
        p->close();
    else
        w->close();
    // Form_Unload clears finestra_, so a pointer still set means that the close was refused.
    return !finestra_;
}

// Called from within fnSalva and fnCancella, which are still running: the close is left to the
// event loop so that they can return first.
void frmRd4rat02::sbChiudiDopo() {
    chiusuraDifferita_ = false;
    QPointer<FinestraRd4rat02> w = finestra_;
    QTimer::singleShot(0, &vita_, [this, w] {
        if (w) Chiudi();
    });
}

void frmRd4rat02::ScaricaFinestra() {
    if (!finestra_) return;
    // Kept in a local because Form_Unload clears finestra_. This path unloads first and then
    // closes without the question of Form_QueryUnload.
    FinestraRd4rat02* w = finestra_;
    Form_Unload();
    w->Sgancia();
    w->ChiudiSenzaDomanda();
}

bool frmRd4rat02::Form_QueryUnload() {
    // A window that failed to load closes without asking about changes.
    if (caricamentoFallito_) return true;
    return fnConfermaUscita(true, fnDatiVariati(), caption_, nullptr, finestra_);
}

void frmRd4rat02::Form_Unload() {
    // Stops a second entry during the unloading, and a repeated call after it, when finestra_ is
    // already null.
    if (scaricando_ || !finestra_) return;
    scaricando_ = true;
    FinestraRd4rat02* w = finestra_;
    if (!byLink_ && m_oStdToolBar) {
        // The buttons are switched off and the change announced while the toolbar object still
        // exists; it is released further down.
        m_oStdToolBar->Disable(StdToolBar::Tutti);
        StdTbChange(m_oStdToolBar);
    }
    if (w->ucKelRedChgSSTabColor1) w->ucKelRedChgSSTabColor1->Scollega();
    w->setProperty("BKCOLOR", QVariant());
    rat02::FreeCodTribDebitiW32();
    // Controls, grids and event handlers are detached before the records are released, so none of
    // them is left tied to a record being destroyed.
    sbCollegaControlli(false);
    if (w->grdRiep) w->grdRiep->Detach();
    if (w->grdRata) w->grdRata->Detach();
    if (m_oRecord) {
        m_oRecord->ChangeRecord.ScollegaTutti();
        m_oRecord->FieldChange.ScollegaTutti();
        m_oRecord->WillChangeRecord.ScollegaTutti();
    }
    eventiRecord_.clear();
    m_oRecord.reset();
    m_oRecordRat.reset();
    if (contestoPds_) {
        // Another window may have made its own context current since; lpPds is cleared only if it
        // still points to this one.
        if (lpPds == contestoPds_) lpPds = nullptr;
        RilasciaPds(contestoPds_);
        contestoPds_ = nullptr;
    }
    m_oStdToolBar.reset();
    m_oHelp.reset();
    guidaArgomenti_.reset();
    // The active panel is blanked only while it is still this window's, so that one opened later
    // keeps its place.
    if (ripristinaQuadro_ && dichiarazione_ && dichiarazione_->QuadroAttivo() == sQuadro_) dichiarazione_->QuadroAttivo("");
    childApp_.reset();
    dichiarazione_ = nullptr;
    m_oQuadro = nullptr;
    // The suite's shared object, which the windows reset when they close.
    sbAzzeraServizioCondiviso();
    w->Sgancia();
    finestra_ = nullptr;
    scaricando_ = false;
}

}  // namespace kelrd4rat02lib
