// The sheet window's command surface: toolbar, note strip, command verbs, sections and the items
// of its five drop-down menus (calculation, precompiled data, offline exchange, instructions,
// carry-over).
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QToolBar>

#include <filesystem>

#include "base/cp1252.h"
#include "base/release.h"
#include "base/resolver.h"
#include "isa/engine/riepilogo.h"
#include "isa/percorsi.h"
#include "isa/precompiled/precompilati.h"
#include "isa/sheet/isadichiarante.h"
#include "isa/sheet/schedaisa.h"
#include "isa/visualizzatore.h"
#include "isa/window/frmschedaisa.h"
#include "isa/window/frmschedaisa_finestra.h"
#include "isa/window/frmschedaisa_interno.h"
#include "isa/window/modimpostazioni.h"
#include "isa/window/modstudi.h"
#include "isa/window/servizi_scheda.h"
#include "kelisa23lib/layoutisa.h"
#include "ret/dichiarazione.h"
#include "services/apertura.h"
#include "services/messaggi.h"
#include "settings/kelutility.h"
#include "settings/utilita.h"
#include "ucisapanel.h"
#include "ui/logmessaggi.h"
#include "ui/pannello.h"

using namespace isa::finestra;
namespace fs = std::filesystem;

namespace {

// False for an empty path. The error_code overload keeps a path that can't be read from throwing:
// it counts as not existing.
bool Esiste(const std::string& percorso) {
    std::error_code ec;
    return !percorso.empty() && fs::exists(percorso, ec);
}

// Shows a file's folder (the file itself when it is a folder) with the user's file manager: the
// path goes to the opener as it is, never into a command line.
void MostraNellaCartella(const std::string& file) {
    // "C:/x/a.exe" opens "C:/x"; a bare file name has no parent path and goes to the opener
    // unchanged.
    const fs::path p(file);
    suite::ApriDocumento(p.has_parent_path() ? p.parent_path().string() : file);
}

}  // namespace

// ---- enabling --------------------------------------------------------------------------------

void frmSchedaISA::AggiornaComandi() {
    // Works in one direction for the sheet's commands: it switches them off when no sheet is held
    // and leaves them untouched when one is. Switching them on is the work of sbAbilitaToolbar.
    if (!finestra_) return;
    // Without a sheet only the window's own commands work: the sheet's are disabled.
    const bool conScheda = scheda_ != nullptr;
    for (const char* k : {"NOTE", "ISTRUZIONI", "VERIFY", "IMPORT", "PRECOMP", "OFFLINE", "CALC"})
        if (!conScheda) finestra_->Pulsante(QString::fromLatin1(k))->setEnabled(false);
    // PRINT stays available with just a declarant, because fnStampa then prints all of the
    // declarant's sheets instead of the one held.
    if (!conScheda) finestra_->Pulsante(QStringLiteral("PRINT"))->setEnabled(dichiarazione_ != nullptr);
    for (QMenu* m : finestra_->menu)
        for (QAction* a : m->actions())
            if (!conScheda) a->setEnabled(false);
}

// Sets buttons and menu items from three facts: whether the declaration is closed, whether the
// program is in simulation, and whether the sheet has precompiled data. The order matters: items
// are hidden first, then enabled as a group, then the exception at the end is applied.
void frmSchedaISA::sbAbilitaToolbar() {
    if (!finestra_) return;
    isa::FinestraSchedaISA& w = *finestra_;
    // Reads the closed state again at each call and keeps it in the member that
    // DichiarazioneChiusa() returns. Without a sheet the procedure passed is 0.
    m_DichiarazioneChiusa = ModStudi::fnDichiarazioneChiusa(dichiarazione_, scheda_ ? static_cast<int>(scheda_->Procedura()) : 0);
    // These two have to be hidden before the menu loop below, which skips hidden "mnuRiporto"
    // items. Nothing in this method makes them visible again.
    if (fnStatoRecord() != cSchedaISA::StatoNessunaScheda) {
        w.Voce(QStringLiteral("mnuRiportoElecont"))->setVisible(false);
        w.Voce(QStringLiteral("mnuRiportoModcont"))->setVisible(false);
    }
    // On a closed declaration NOTE, ISTRUZIONI and PRINT remain. On an open one in simulation
    // VERIFY, PRECOMP and CALC work too, while IMPORT and OFFLINE stay off.
    const bool aperta = !m_DichiarazioneChiusa;
    const bool simulazione = ModStudi::fnInSimulazione();
    for (const char* k : {"NOTE", "ISTRUZIONI", "PRINT"}) w.Pulsante(QString::fromLatin1(k))->setEnabled(true);
    for (const char* k : {"VERIFY", "PRECOMP", "CALC"}) w.Pulsante(QString::fromLatin1(k))->setEnabled(aperta);
    for (const char* k : {"IMPORT", "OFFLINE"}) w.Pulsante(QString::fromLatin1(k))->setEnabled(aperta && !simulazione);
    // Enables every menu item except the carry-over ones that are hidden at this moment.
    for (QMenu* m : w.menu)
        for (QAction* a : m->actions())
            if (!a->objectName().startsWith(QLatin1String("mnuRiporto")) || a->isVisible()) a->setEnabled(true);
    // Must follow the loop, which has just enabled this item too. Deleting precompiled data is
    // offered when the sheet has some, in internal mode, or when there is no sheet to ask.
    w.Voce(QStringLiteral("mnuImportAEEliminaPrecompilati"))
        ->setEnabled(ModStudi::fnModalitaInterna() || !scheda_ || scheda_->TipoPrecompilato() != cSchedaISA::tpNonPresente);
}

// ---- toolbar ---------------------------------------------------------------------------------

std::string frmSchedaISA::CartellaSimulazione() const {
    // For archive year 2024 the result is the data root plus
    // "/REDDITI/DDRR24/REDDITI/SIM01/Studi/2023/": two digits of the archive year in the first
    // part, the full previous year in the last. Empty without a sheet.
    if (!scheda_) return {};
    const int anno = scheda_->AnnoArchivi();
    const std::string aa = std::to_string(anno % 100);
    // Takes the data path from the hosting application when there is one, otherwise from
    // ChildApp(). Trailing slashes are dropped so that the join below gives exactly one.
    std::string radice = isa::Barre(ModStudi::m_oChildApp ? ModStudi::m_oChildApp->PathDati() : ChildApp().PathDati());
    while (!radice.empty() && radice.back() == '/') radice.pop_back();
    // The year is padded to two digits: 2005 gives "5" and then "DDRR05".
    return radice + "/REDDITI/DDRR" + (aa.size() < 2 ? "0" + aa : aa) + "/REDDITI/SIM01/Studi/" + std::to_string(anno - 1) +
           "/";
}

namespace {
// A folder under the data root, found without regard to letter case.
bool EsisteCartella(const std::string& cartella) {
    // A path that PercorsoIsa can't resolve, a plain file and a file system error all give false,
    // with no exception from the directory test.
    auto p = isa::PercorsoIsa(cartella);
    std::error_code ec;
    return p && fs::is_directory(*p, ec);
}
}  // namespace

// Runs the button with the given key. Buttons with a menu first bring the items that depend on the
// sheet up to date and then open it, so the menu shows the state at the click. A key not listed
// does nothing.
void frmSchedaISA::Toolbar_ButtonClick(const std::string& chiave) {
    if (!finestra_) return;
    isa::FinestraSchedaISA& w = *finestra_;
    if (chiave == "NOTE") {
        // The button is a toggle, and its checked state already tells whether the note strip has
        // to open or close.
        const bool premuto = w.Pulsante(QStringLiteral("NOTE"))->isChecked();
        if (premuto) {
            // Signals are blocked so that filling the box from the sheet isn't taken for typing,
            // which would write the note back into the sheet.
            const QSignalBlocker b(w.txtNote);
            w.txtNote->setPlainText(Q(suite::Cp1252ToUtf8(Campo(scheda_, "N", "STUXNOTE"))));
        } else {
            // Moves the focus out of the note box before the box is disabled and its strip hidden.
            w.SectionBar1->setFocus();
        }
        w.FraNote->setVisible(premuto);
        w.txtNote->setEnabled(premuto);
        // The strip has just taken or given back its room, so the layout is worked out again.
        Form_Resize();
    } else if (chiave == "ISTRUZIONI") {
        // The letter belongs to the sheet held, so the text is rebuilt at each opening: a sheet
        // with quadro "F" shows "Elementi Contabili (F)".
        w.Voce(QStringLiteral("mnuIstruzioniEleCont"))
            ->setText(Q("Elementi Contabili (" + (scheda_ ? scheda_->QuadroElementiContabili() : std::string()) + ")"));
        w.ApriMenu(QStringLiteral("mnuIstruzioni"), QStringLiteral("ISTRUZIONI"));
    } else if (chiave == "PRINT") {
        Execute("SALVAEANTEPRIMA");
    } else if (chiave == "VERIFY") {
        // Runs the calculation in verify mode first and the checks after it, then opens the
        // message panel. The salva flag is required by ControlliF10 but its value isn't used here.
        if (!scheda_) return;
        scheda_->Calcola(cSchedaISA::teVerifica);
        bool salva = false;
        scheda_->ControlliF10(&salva, nullptr);
        MostraLog(true);
    } else if (chiave == "IMPORT") {
        // The carry-over from simulation makes no sense from inside a simulation, so the item is
        // hidden there. Elsewhere it is visible, but can be chosen only if the previous year's
        // simulation folder exists.
        QAction* sim = w.Voce(QStringLiteral("mnuRiportoSimulazione"));
        if (ModStudi::fnInSimulazione()) {
            sim->setVisible(false);
        } else {
            sim->setVisible(true);
            sim->setEnabled(EsisteCartella(CartellaSimulazione()));
        }
        w.ApriMenu(QStringLiteral("mnuriporti"), QStringLiteral("IMPORT"));
    } else if (chiave == "PRECOMP") {
        w.ApriMenu(QStringLiteral("mnuImportAE"), QStringLiteral("PRECOMP"));
    } else if (chiave == "OFFLINE") {
        w.ApriMenu(QStringLiteral("mnuOffline"), QStringLiteral("OFFLINE"));
    } else if (chiave == "CALC") {
        // Launching needs an ISA code in the G record. Viewing and clearing need a loaded sheet
        // that has been calculated.
        w.Voce(QStringLiteral("mnuCalcoloLancia"))->setEnabled(!Campo(scheda_, "G", "STUCODSTUDIO").empty());
        const bool calcolata = scheda_ && scheda_->SchedaCaricata() && scheda_->SchedaCalcolata();
        w.Voce(QStringLiteral("mnuCalcoloVisualizza"))->setEnabled(calcolata);
        w.Voce(QStringLiteral("mnuCalcoloAzzera"))->setEnabled(calcolata);
        w.ApriMenu(QStringLiteral("mnuCalcolo"), QStringLiteral("CALC"));
    }
}

// Keeps the note as a single line of at most 1796 characters and copies it to the N record at each
// change.
void frmSchedaISA::txtNote_Change() {
    if (!finestra_ || !scheda_) return;
    QPlainTextEdit* t = finestra_->txtNote;
    QString s = t->toPlainText();
    const QString prima = s;
    // Line breaks are removed without putting a space in their place: "ab", a break and "cd"
    // become "abcd".
    s.remove(QStringLiteral("\r\n"));
    s.remove(QLatin1Char('\r'));
    s.remove(QLatin1Char('\n'));
    if (s.size() > 1796) s.truncate(1796);
    // The box is rewritten only if the text had to be altered, with signals blocked so that this
    // method isn't entered again. setPlainText puts the cursor at the start, hence the move to the
    // end.
    if (s != prima) {
        const QSignalBlocker b(t);
        t->setPlainText(s);
        t->moveCursor(QTextCursor::End);
    }
    // The sheet's fields hold Windows-1252 text, so the note is converted here, and back to UTF-8
    // when the NOTE button fills the box.
    ImpostaCampo(scheda_, "N", "STUXNOTE", suite::Utf8ToCp1252(s.toStdString()));
}

// ---- verbs -----------------------------------------------------------------------------------

bool frmSchedaISA::Execute(const std::string& sAzione) {
    // A verb can arrive while the user is still in the note box. The Tab moves the focus on, and
    // processing the events lets that happen before the verb runs.
    if (finestra_ && finestra_->txtNote->hasFocus()) {
        Utilita::Istanza().SendKeys("{TAB}");
        QApplication::processEvents();
    }
    std::string v = sAzione;
    // Verbs are compared in upper case, so "Save" works like "SAVE". The cast to unsigned char is
    // needed because toupper has no defined result for negative char values.
    for (auto& c : v) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Both verbs go through the normal closing, with its reminders and questions; neither writes
    // the sheet here. True comes back even if the user chose to keep the window open, so it
    // doesn't mean that the window has closed.
    if (v == "SAVE" || v == "EXIT") {
        Chiudi();
        return true;
    }
    // Asks only when the sheet has changes. If the user declines, everything stays as it was and
    // the result is still true.
    if (v == "NEW") {
        bool via = true;
        if (scheda_ && scheda_->SomeThingChanged())
            via = ModImpostazioni::fnChiediConferma(true, true, "Attenzione!!!", nullptr);
        if (via) {
            LasciaScheda();
            if (finestra_) {
                finestra_->IsaPanel1->Detach();
                finestra_->IsaPanel1->Rilascia();
                finestra_->IsaPanel1->setVisible(false);
                // Removing the current tab makes a tab bar announce a new current one. Blocking
                // the signals avoids showing sections of a sheet that has just been let go.
                finestra_->SectionBar1->blockSignals(true);
                while (finestra_->SectionBar1->count()) finestra_->SectionBar1->removeTab(0);
                finestra_->SectionBar1->blockSignals(false);
                finestra_->KelInfoPanel1->ClearMessages();
                // sbMostraSezione returns at once for the key it already holds. Without this
                // reset, a next sheet whose first section has the same key would not be drawn.
                m_SezioneCorrente.clear();
                AggiornaComandi();
            }
        }
        return true;
    }
    if (v == "DELETE") {
        // The setting and the declarant's states are updated only after a deletion that succeeded.
        // The verb returns true in any case, even without a sheet.
        if (scheda_ && scheda_->Delete()) {
            Utilita::Istanza().SalvaImpostazione(suite::ApplicazioneAttiva() + "\\Settings", "LastQuadroExitState", "DOSCROLL");
            if (dichiarazione_) dichiarazione_->RileggiStati();
        }
        return true;
    }
    if (v == "SALVAEANTEPRIMA" || v == "SALVAEPDF") return fnStampa();
    // Here the result carries meaning: it is the outcome of the checks, and false when there is no
    // sheet to check.
    if (v == "CHECKFIELDS") {
        if (!scheda_) return false;
        bool salva = false;
        return scheda_->ControlliF10(&salva, nullptr);
    }
    // A verb that isn't known is accepted without doing anything.
    return true;
}

// Prints the loaded sheet or, without one, all sheets of the declarant. False means that printing
// the single sheet gave no file; the declarant's branch returns true even when there was nothing
// to print.
bool frmSchedaISA::fnStampa() {
    // Override cursors are stacked, so this call needs its restore at the end. An early return
    // added in between would leave the wait cursor on for the whole application.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool esito = true;
    if (scheda_ && scheda_->SchedaCaricata()) {
        const std::string p = scheda_->PrintScheda("AutoAnteprimaIsa", true);
        if (!p.empty()) isa::MostraFile({p, "La stampa della scheda ISA", "il visualizzatore PDF", "Stampa scheda ISA"});
        esito = !p.empty();
    } else if (dichiarazione_) {
        // Year, procedure and tax code select the archive of sheets, so all three are set before
        // Schede() is read. atol gives 0 for an archive type that isn't a number.
        cIsaDichiarante d;
        d.anno(ModStudi::m_nAnnoStudi);
        d.Procedura(std::atol(ModStudi::m_sTipoArchivio.c_str()));
        d.CodiceFiscale(dichiarazione_->Dichiarante().CodiceFiscale());
        if (d.Schede().empty()) {
            suite::MostraMessaggio("Nessuna scheda presente per il dichiarante corrente", suite::Pulsanti::OK,
                                   suite::Icona::Informazione, "ATTENZIONE!!!");
        } else {
            const std::string p = d.StampaSchede();
            if (!p.empty() && Esiste(p))
                isa::MostraFile({p, "La stampa delle schede ISA", "il visualizzatore PDF", "Stampa schede ISA"});
        }
    }
    QApplication::restoreOverrideCursor();
    return esito;
}

// ---- sections --------------------------------------------------------------------------------

void frmSchedaISA::sbCaricaSezioni() {
    // Empties the bar before testing the sheet, so without a loaded sheet or its layout the bar is
    // left with no tabs rather than with old ones.
    if (!finestra_) return;
    auto* b = finestra_->SectionBar1;
    b->blockSignals(true);
    while (b->count()) b->removeTab(0);
    b->blockSignals(false);
    if (!scheda_ || !scheda_->SchedaCaricata() || !scheda_->LST()) return;
    b->blockSignals(true);
    for (const auto& p : scheda_->LST()->Pannelli()) {
        // Panels without fields and those whose code starts with K get no tab.
        if (p->Campi.Count() == 0 || p->Codice.rfind('K', 0) == 0) continue;
        std::string lettera = p->Codice.substr(0, 1);
        // Changes the visible letter only. Panel "F" on a sheet whose income type isn't 1 reads
        // "Quadro H", while its tab data stays "QUADROF", the key by which the panel is found.
        if (lettera == "F" && scheda_->TipoReddito() != 1) lettera = "H";
        const int i = b->addTab(Q("Quadro " + lettera + "\n" + suite::Cp1252ToUtf8(p->Descrizione)));
        b->setTabData(i, Q("QUADRO" + p->Codice));
        b->setTabToolTip(i, Q(suite::Cp1252ToUtf8(p->Descrizione)));
    }
    b->setCurrentIndex(b->count() ? 0 : -1);
    b->blockSignals(false);
    // The tabs were added with signals blocked, so no change of tab was announced and the first
    // section has to be shown by this call.
    if (b->count()) sbMostraSezione(b->tabData(0).toString().toStdString());
}

// Shows the panel named by a tab key, "QUADRO" followed by the panel code, and hides the summary
// frame.
void frmSchedaISA::sbMostraSezione(const std::string& Chiave) {
    if (!finestra_ || !scheda_) return;
    // Asking for the section already shown does nothing, which also spares the user the loss of an
    // open input.
    if (Chiave == m_SezioneCorrente) return;
    m_SezioneCorrente = Chiave;
    isa::FinestraSchedaISA& w = *finestra_;
    if (w.SectionBar1->currentIndex() < 0 || Chiave.empty()) return;
    ucIsaPanel* p = w.IsaPanel1;
    // Any open input is closed while the old panel is still the one displayed, before the panel is
    // exchanged.
    p->ChiudiInput();
    std::string k = Chiave;
    for (auto& c : k) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string codice = k == "QUADROI" ? std::string("I") : Chiave.substr(6);
    // Without a layout the control is given a null panel.
    PannelloIsa* pannello = scheda_->LST() ? scheda_->LST()->Pannelli().Trova(codice) : nullptr;
    p->Pannello(pannello);
    w.Frame1->setEnabled(false);
    w.Frame1->setVisible(false);
    const bool mostra = Chiave.rfind("QUADRO", 0) == 0;
    // Attaching and detaching follow a change of visibility. Moving from one section to another
    // leaves the control visible, so it isn't attached again.
    if (p->isVisible() != mostra) {
        p->setVisible(mostra);
        p->setEnabled(mostra);
        if (mostra) {
            p->raise();
            p->Attach(suite::ui::HandleDi(finestra_));
        } else {
            p->Detach();
        }
    }
    m_SezionePrecedente = Chiave;
    if (w.KelCheck1->isVisible() && w.KelCheck1->isEnabled()) w.KelCheck1->setFocus();
}

// Replaces the key frame with the sheet's body. The window must exist, since finestra_ is used
// without a test.
void frmSchedaISA::sbAttivaCorpoScheda() {
    isa::FinestraSchedaISA& w = *finestra_;
    w.FraChiave->setEnabled(false);
    w.FraChiave->setVisible(false);
    w.fraCorpo->setEnabled(true);
    w.IsaPanel1->Attach(suite::ui::HandleDi(finestra_));
    // The panel is attached but stays disabled until sbMostraSezione makes it visible and enables
    // it.
    w.IsaPanel1->setEnabled(false);
    w.Frame1->setEnabled(true);
    w.Frame1->setVisible(true);
    w.pctUcLog->setVisible(true);
    w.piccheck->setVisible(true);
    // The check edits the sheet's G record.
    const QSignalBlocker b(w.KelCheck1);
    // The box is checked for "S" and unchecked for anything else. Signals are still blocked, so
    // showing the stored value doesn't write to the sheet.
    w.KelCheck1->setChecked(Campo(scheda_, "G", "STUDEFINITIVO") == "S");
    // This method runs again for each sheet shown. Dropping the old connections first keeps one
    // handler on the check instead of one more per sheet. The handler reads scheda_ when clicked,
    // so it works on the sheet held at that time.
    QObject::disconnect(w.KelCheck1, nullptr, nullptr, nullptr);
    QObject::connect(w.KelCheck1, &QCheckBox::toggled, w.KelCheck1, [this](bool v) {
        ImpostaCampo(scheda_, "G", "STUDEFINITIVO", v ? "S" : "");
    });
    w.KelCheck1->setFocus();
    // Comes once the sheet's body is in place, because buttons, precompiled type and origin are
    // all read from the sheet.
    sbAbilitaToolbar();
    sbMostraTipoPrecompilato();
    sbMostraProvenienza();
}

// ---- menu: calculation -----------------------------------------------------------------------

void frmSchedaISA::mnuCalcoloLancia_Click() {
    // Checks, calculates if the checks allow it, then checks again so that the messages describe
    // the sheet as the calculation left it.
    if (!scheda_) return;
    bool salva = false;
    scheda_->ControlliF10(&salva, nullptr);
    // One message of type 2 in the log is enough to skip the calculation. A sheet without a log is
    // calculated.
    if (!scheda_->KelLog() || scheda_->KelLog()->NumMessaggiPerTipo(2) == 0) scheda_->Calcola(cSchedaISA::teCalcolo);
    scheda_->ControlliF10(&salva, nullptr);
    AttaccaLog();
    if (!finestra_) return;
    // The outcome stays in sight beside the checks: the result page may open elsewhere, or not at
    // all when the run stopped.
    suite::ui::Log* p = finestra_->KelInfoPanel1;
    p->setActiveSection(QStringLiteral("ISA - Calcolo"));
    // The outcome is judged by the state of the sheet, not by a result of Calcola. A score field
    // left empty is reported as "non indicato".
    if (scheda_->SchedaCalcolata()) {
        finestra_->Riepilogo->Refresh(*scheda_);
        const std::string punteggio = Campo(scheda_, "G", "IIISAAFF");
        p->AddMessaggio(7, Q("Calcolo eseguito: punteggio di affidabilità " + (punteggio.empty() ? "non indicato" : punteggio) +
                             ". Il risultato si rivede con \"Visualizza Calcolo\" (Shift+F3)."));
    } else {
        p->AddMessaggio(7, QStringLiteral("Calcolo non eseguito: la scheda non risulta calcolata."));
    }
    p->SynchMessages();
    p->Show();
}

void frmSchedaISA::mnuCalcoloVisualizza_Click() {
    if (scheda_) scheda_->VisualizzaCalcolo();
}

void frmSchedaISA::mnuCalcoloAzzera_Click() {
    if (!scheda_) return;
    scheda_->AzzeraDatiCalcolo();
    // Visibility follows the sheet's own state after clearing, so the frame goes away only if the
    // sheet no longer counts as calculated.
    if (finestra_) finestra_->fraCalcolo->setVisible(scheda_->SchedaCalcolata());
}

void frmSchedaISA::mnuCalcoloServiceEsportaTelematico_Click() {
    if (!scheda_) return;
    // The name joins ISA code and tax code, so sheets of different declarants or codes don't share
    // a file in the temporary folder.
    const std::string file =
        ModStudi::fnCartellaTemp() + "TestTeleISA_" + scheda_->CodiceIsa() + "_" + scheda_->CodiceFiscale() + ".trc";
    // Only 0 means success. Starting from -1, and going back to it on an exception, sends every
    // other outcome to the failure message.
    std::int16_t esito = -1;
    try {
        esito = scheda_->EsportaTracciato(file, true, 0, 0, -1);
    } catch (const std::exception&) {
        esito = -1;
    }
    if (esito == 0)
        suite::MostraMessaggio("Tracciato esportato correttamente", suite::Pulsanti::OK, suite::Icona::Informazione,
                               "ATTENZIONE");
    else
        suite::MostraMessaggio("Esportazione del tracciato non riuscita", suite::Pulsanti::OK, suite::Icona::Critico,
                               "ATTENZIONE");
}

// Opens the result frames even for a sheet not yet calculated; the figures are refreshed only when
// there is a calculation to show.
void frmSchedaISA::mnuCalcoloServiceVisualizza_Click() {
    if (!finestra_) return;
    finestra_->Frame1->setVisible(true);
    finestra_->fraCalcolo->setVisible(true);
    if (scheda_ && scheda_->SchedaCalcolata()) finestra_->Riepilogo->Refresh(*scheda_);
}

// ---- menu: precompiled data ------------------------------------------------------------------

void frmSchedaISA::mnuImportAE_Click() {
    if (!finestra_ || !scheda_) return;
    // Works out the item again, because TipoPrecompilato can change after sbAbilitaToolbar ran:
    // the deletion below resets it, for instance.
    finestra_->Voce(QStringLiteral("mnuImportAEEliminaPrecompilati"))
        ->setEnabled(ModStudi::fnModalitaInterna() || scheda_->TipoPrecompilato() != cSchedaISA::tpNonPresente);
}

void frmSchedaISA::mnuImportAEImportaPrecompilati_Click() {
    if (!scheda_) return;
    isa::FinestraPrecompilatiCorrente().Mostra(*scheda_);
    // The other window works directly on this sheet, so a visible panel is redrawn to show the
    // values it now has.
    if (finestra_ && finestra_->IsaPanel1->isVisible()) finestra_->IsaPanel1->Refresh();
}

void frmSchedaISA::mnuImportAEEliminaPrecompilati_Click() {
    if (!scheda_) return;
    const char* titolo = "Eliminazione dati precompilati";
    // Internal mode goes on even when the sheet says it has no precompiled data, which allows the
    // store to be cleared as well.
    if (scheda_->TipoPrecompilato() == cSchedaISA::tpNonPresente && !ModStudi::fnModalitaInterna()) {
        suite::MostraMessaggio("Nessun dato Precompilato presente!", suite::Pulsanti::OK, suite::Icona::Informazione, titolo);
        return;
    }
    if (suite::MostraMessaggio("Eliminare i dati precompilati dall'Agenzia delle Entrate precedentemente Importati?",
                               suite::Pulsanti::SiNo, suite::Icona::Domanda, "ATTENZIONE!!!") != suite::vbYes)
        return;
    // Blanks the fields of the E record whose names start with "IDF" and leaves its other fields
    // alone. A missing S record or E record simply skips the step.
    if (Record* e = scheda_->RecordS() ? scheda_->RecordS()->Trova("E") : nullptr)
        for (int i = 0; i < e->Fields().Count(); ++i)
            if (e->Fields().Item(i).Name().rfind("IDF", 0) == 0) e->Fields().Item(i).SetValue("");
    scheda_->TipoPrecompilato(cSchedaISA::tpNonPresente);
    if (finestra_ && finestra_->IsaPanel1->isVisible()) finestra_->IsaPanel1->Refresh();
    // The declarant out of the precompiled-data store. No store at all: nothing was stored.
    std::string cf = scheda_->CodiceFiscale();
    // The sheet has already been cleared at this point and isn't restored if the store fails,
    // which is why the failure message tells the two apart.
    const bool riuscito = isa::EliminaIsaIdf(ModStudi::fnCodiceFiscaleCorrente(cf));
    if (riuscito)
        suite::MostraMessaggio("Eliminazione effettuata correttamente!", suite::Pulsanti::OK, suite::Icona::Informazione, titolo);
    else
        suite::MostraMessaggio("Impossibile eliminare il dichiarante dall'archivio dei dati precompilati: i dati della "
                               "scheda sono stati eliminati, quelli dell'archivio no.",
                               suite::Pulsanti::OK, suite::Icona::Critico, titolo);
}

// ---- menu: record file, instructions, carry-over ---------------------------------------------

void frmSchedaISA::mnuOfflineImportaDaTracciato_Click() {
    if (!scheda_) return;
    std::string nome, filtro = "Tracciati (*.trc)|*.trc";
    const std::string file = isa::DialoghiFileCorrenti().SceltaFileApri("", "", nome, filtro);
    // An empty name means that the dialog was cancelled, and the import ends without a message.
    if (file.empty() || !Esiste(file)) return;
    try {
        scheda_->ImportaDaTracciato(file, false, false, true);
    } catch (const std::exception& e) {
        suite::MostraMessaggio(std::string("Importazione non riuscita: ") + e.what(), suite::Pulsanti::OK,
                               suite::Icona::Critico, "ATTENZIONE");
    }
    // Also reached after a failed import, so that the panel shows whatever the sheet holds by
    // then.
    if (finestra_ && finestra_->IsaPanel1->isVisible()) finestra_->IsaPanel1->Refresh();
}

void frmSchedaISA::mnuIstruzioniGenerali_Click() {
    // The folder is joined directly to the file name, so m_sCartellaIsa must end with a separator.
    // If the file can't be resolved, the plain name is passed on.
    auto p = isa::PercorsoIsa(m_sCartellaIsa + "Generale.PDF");
    ModImpostazioni::fnApriIstruzioniMinisteriali(contenitore_.get(), p ? p->string() : m_sCartellaIsa + "Generale.PDF");
}

void frmSchedaISA::mnuIstruzioniEleCont_Click() {
    if (!scheda_) return;
    // The instructions depend on the sheet's accounting quadro: "F" leads to "QuadroF.PDF".
    const std::string nome = m_sCartellaIsa + "Quadro" + scheda_->QuadroElementiContabili() + ".PDF";
    auto p = isa::PercorsoIsa(nome);
    ModImpostazioni::fnApriIstruzioniMinisteriali(contenitore_.get(), p ? p->string() : nome);
}

void frmSchedaISA::mnuRiportoAdeguameto_Click() {
    if (!scheda_) return;
    const char* titolo = "Ripresa dati da Anno Precedente";
    ImpostaCampo(scheda_, "G", "STUADEGUATA", "1");
    // True selects the carry-over from the previous year's return; mnuRiportoSimulazione_Click
    // makes the same call with false to take the data from the simulation.
    bool dichiarativo = true;
    if (scheda_->AdeguaScheda(dichiarativo, true))
        suite::MostraMessaggio("Ripresa Effettuata correttamente.", suite::Pulsanti::OK, suite::Icona::Informazione, titolo);
    else
        suite::MostraMessaggio("Non è stato possibile effettuare la ripresa dei dati.\r\nVerificare che la scheda "
                               "dell'anno precedente sia compatibile con quella dell'anno in corso.",
                               suite::Pulsanti::OK, suite::Icona::Esclamazione, titolo);
    if (finestra_ && finestra_->IsaPanel1->isVisible()) finestra_->IsaPanel1->Refresh();
}

void frmSchedaISA::mnuRiportoSimulazione_Click() {
    if (!scheda_) return;
    const char* titolo = "Ripresa dati da Simulazione Imposte";
    if (suite::MostraMessaggio("La ripresa dati da simulazione sostituirà, ove possibile, tutti i dati extracontabili, "
                               "presenti nella scheda ISA, del presente periodo d'imposta, con quelli provenienti dalla "
                               "scheda ISA presente in simulazione imposte.\r\nSi conferma l'operazione?",
                               suite::Pulsanti::SiNo, suite::Icona::Domanda, "ATTENZIONE!!!") != suite::vbYes)
        return;
    ImpostaCampo(scheda_, "G", "STUADEGUATA", "1");
    bool dichiarativo = false;
    if (scheda_->AdeguaScheda(dichiarativo, true)) {
        // The sheet is marked as filled from the simulation only after the carry-over succeeded.
        ImpostaCampo(scheda_, "G", "STDRIPCOPIASIM", "S");
        suite::MostraMessaggio("Ripresa Effettuata correttamente.", suite::Pulsanti::OK, suite::Icona::Informazione, titolo);
    } else {
        suite::MostraMessaggio("Non è stato possibile effettuare la ripresa dei dati.\r\nVerificare che in Simulazione "
                               "Imposte sia presente una scheda ISA compatibile con il codice " +
                                   scheda_->CodiceIsa() + ".",
                               suite::Pulsanti::OK, suite::Icona::Esclamazione, titolo);
    }
    if (finestra_ && finestra_->IsaPanel1->isVisible()) finestra_->IsaPanel1->Refresh();
}

// ---- menu: offline exchange ------------------------------------------------------------------

void frmSchedaISA::mnuOfflineEsportaScheda_Click() {
    if (!scheda_) return;
    // Without a declaration the company code in the name is "0". Code 12 in year 2023 with sheet
    // "XX" gives "ISA [Codice 12][Anno 2023][Scheda XX].exe"; in simulation the month is added and
    // the year is the simulation's.
    const std::string codice = dichiarazione_ ? std::to_string(dichiarazione_->Dichiarante().CodiceAzienda()) : "0";
    const std::string isa = Campo(scheda_, "G", "STUCODSTUDIO");
    std::string nome = ModStudi::fnInSimulazione()
                           ? "Simulazione ISA [Codice " + codice + "][Mese " + std::to_string(ModStudi::m_nMeseSimulazione) +
                                 "][Anno " + std::to_string(ModStudi::m_nAnnoSimulazione) + "][Scheda " + isa + "].exe"
                           : "ISA [Codice " + codice + "][Anno " + std::to_string(ModStudi::m_nAnnoStudi) + "][Scheda " +
                                 isa + "].exe";
    std::string filtro = "Studi self-extractor (*.exe)|*.exe";
    auto& d = isa::DialoghiFileCorrenti();
    const std::string file = d.SceltaFileSalva(d.CartellaDocumenti(), "Esportazione per OffLine", nome, filtro);
    if (file.empty()) return;
    if (Esiste(file) && suite::MostraMessaggio("File già esistente. Sovrascrivere?", suite::Pulsanti::SiNo,
                                               suite::Icona::Domanda, "Attenzione !!!") != suite::vbYes)
        return;
    // A false result brings no message from here and leaves the folder closed.
    if (isa::ScambioOfflineCorrente().PreparaOffline(*scheda_, dichiarazione_, file)) {
        suite::MostraMessaggio("Esportazione effettuata con successo.", suite::Pulsanti::OK, suite::Icona::Informazione,
                               "Esportazione per OffLine");
        MostraNellaCartella(file);
    }
}

void frmSchedaISA::mnuOfflineeMail_Click(bool bZip) {
    if (!scheda_) return;
    bool zip = bZip;
    isa::ScambioOfflineCorrente().PreparaEmailOffLine(*scheda_, dichiarazione_, zip);
}

void frmSchedaISA::mniOfflineImportImporta_Click() {
    if (!scheda_) return;
    // Consent is asked before the file is chosen, since the import replaces data already in the
    // sheet.
    if (suite::MostraMessaggio("L'importazione da Scheda Offline sostituirà tutti i dati extracontabili attualmente "
                               "presenti nella scheda con quelli presenti sul modello Offline.\r\nSi conferma "
                               "l'operazione?",
                               suite::Pulsanti::SiNo, suite::Icona::Domanda, "Attenzione!!!") != suite::vbYes)
        return;
    auto& d = isa::DialoghiFileCorrenti();
    std::string nome, filtro;
    const std::string file = d.SceltaFileApri(d.CartellaDocumenti(), "Importazione da OffLine", nome, filtro);
    if (file.empty() || !Esiste(file)) return;
    // The && puts the question about printing only after a successful import.
    if (isa::ScambioOfflineCorrente().Importa(*scheda_, file, dichiarazione_) &&
        suite::MostraMessaggio("Si desidera stampare i dati riportati dalla scheda OffLine ?", suite::Pulsanti::SiNo,
                               suite::Icona::Domanda, "Attenzione!!!") == suite::vbYes) {
        const std::string p = scheda_->PrintScheda(ModStudi::fnCartellaTemp() + "AnteprimaOffline.pdf", true);
        if (!p.empty())
            isa::MostraFile({p, "La stampa dei dati riportati dalla scheda OffLine", "il visualizzatore PDF",
                             "Importazione da OffLine"});
    }
    // Runs whether or not the import succeeded; a refusal or a cancelled choice of file has
    // already returned above.
    if (finestra_) finestra_->IsaPanel1->Refresh();
}
