/*
 * Runs a main panel from loading to teardown: InitUSC picks the quadro, calls the derived class's
 * Carica, Completa and Concludi, then builds the tab-order table that focus handling reads.
 * Execute turns the host's verbs into Salva and Controlla, and TerminaUSC undoes the setup through
 * Rilascia. The record-owning panel fills these hooks with a record opened from a descriptor set,
 * whose events keep statoRecord_ and the changed flag in step. A read that fails for a real error
 * is remembered and blocks later saves. Free functions at the end build the help object and attach
 * multi-record sections.
 */
#include "pannello_principale.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStackedWidget>

#include "barra_fluida.h"
#include "base/errore.h"
#include "colori.h"
#include "disattivazione.h"
#include "meccanica.h"
#include "panels/common/redditi.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "settings/utilita.h"
#include "sottopannello.h"
#include "testo.h"
#include "tipi.h"
#include "ui/kelcontrolli.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"
#include "ui/ucredquadrimul.h"
#include "records/stati.h"

namespace PANNELLI_NS {

using namespace suite::ui;

ucPannelloPrincipaleBase::ucPannelloPrincipaleBase() : didascalia_(new QLabel(picBar())) {
    didascalia_->setStyleSheet(QStringLiteral("font-weight: bold; padding-left: 6px;"));
    // The bar's controls go on as many lines as the window's width needs.
    auto* l = new BarraFluida(picBar());
    l->setContentsMargins(4, 2, 4, 2);
    l->addWidget(didascalia_);
    l->addStretch(1);
    picBar()->setMinimumHeight(24);
    ordineTab_.resize(1);  // one empty slot from creation
}

// The wrapper ignores whatever arguments the caller passes and answers an empty Variante, so `f`
// needs neither the argument nor the return type of a registered method.
void ucPannelloPrincipaleBase::RegistraSenzaArgomenti(std::string_view nome, std::function<void()> f) {
    RegistraMetodo(nome, [f = std::move(f)](Argomenti&) {
        f();
        return Variante();
    });
}

void ucPannelloPrincipaleBase::RegistraCancellazioneConChiave(
    std::function<void(const std::string&, const std::string&)> f) {
    RegistraMetodo("DopoCancellazioneConChiave", CorpoCancellazioneConChiave(std::move(f)));
}

bool ucPannelloPrincipaleBase::ControllaTabManuali(Log& log, const std::function<void(int)>& controlli) {
    for (int i = 0; i < fratab().size(); ++i) {
        // A tag such as "A|B|MAN" splits into A, B and MAN: the tab is checked and A becomes the
        // active log section. Tags with fewer than three parts, or ending in MUL, are passed over.
        const QStringList parti = Tag(fratab(i)).split(QLatin1Char('|'));
        if (parti.size() < 3 || parti[2] != QLatin1String("MAN")) continue;
        log.setActiveSection(parti[0]);
        controlli(i);
        // Synchronised once per tab, before the next one changes the active section.
        log.SynchMessages();
    }
    return true;
}

void ucPannelloPrincipaleBase::PassaContesto(ucRedQuadriMul& m) {
    m.Contenitore(Contenitore());
    m.Dichiarazione(Dichiarazione());
    m.ChildApp(ChildApp());
    m.ucScroller(ucScroller());
    bool nm = NoModifica();
    m.NoModifica(nm);
}

void ucPannelloPrincipaleBase::EtichettaSezione(QWidget* scheda, const DescrittoreQuadro& s) {
    // The third part, MUL, is what makes ControllaTabManuali skip this tab.
    ImpostaTag(scheda, QString::fromStdString(s.DescrizioneBreve() + "|" + s.Descrizione() + "|MUL"));
}

bool ucPannelloPrincipaleBase::ConcludiSalvataggio(Record& r, bool chiudi) {
    std::string chiave = m_oQuadro->Chiave();
    Dichiarazione()->AggiornaStatoQuadro(chiave, true, false);
    // Cleared only after the quadro's state has been updated: if that update throws, the record
    // still counts as changed.
    r.setChanged(false);
    return Salvato(chiudi);
}

ucPannelloPrincipaleBase::~ucPannelloPrincipaleBase() {
    // The connected lambda uses this object and ordineTab_. QObject would drop the connection only
    // in its own destructor, after the members here are gone, so a focus change during destruction
    // must not reach it.
    if (fuoco_) disconnect(fuoco_);
    RipristinaCursore();
}

void ucPannelloPrincipaleBase::ImpostaCursore() { cursore_.Imposta(); }

void ucPannelloPrincipaleBase::RipristinaCursore() { cursore_.Ripristina(); }

void ucPannelloPrincipaleBase::InitUSC() {
    // Everything below dereferences Dichiarazione(), so its absence is dealt with before any other
    // step.
    if (!Dichiarazione()) Oggetto91();
    // 1. Panels with PanelChanged ask the host to call it.
    if (ConPanelChanged() && Padre()) Padre()->ChiamaPanelChanged(true);
    // 2.-3. The hourglass and the current quadro's descriptor.
    ImpostaCursore();
    m_oQuadro = Dichiarazione()->Quadro(Dichiarazione()->QuadroAttivo());
    // 4. The bold setting of the component.
    Utilita::Istanza().SalvaImpostazione(fnApplicazioneAttiva() + "\\" + (ChildApp() ? ChildApp()->Nome() : "") + "\\Run",
                                         "Grassetto", "1");
    // 5.-6. The caption text and Enter as Tab.
    gTitoloQuadro = fnCaptionQuadro(Dichiarazione());
    RetAsTab(true);
    // 7. The palette of the quadro's family; picBar in its section colour.
    sbImpostaColoriModello(m_oQuadro->KeyProcedura());
    // gIndiceColore is used as an array index only when the palette is valid; otherwise the bar
    // and the caption keep the style given in the constructor.
    if (fnPaletteValida()) {
        ImpostaColoreSfondo(picBar(), gColoreSezione[gIndiceColore]);
        didascalia_->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; padding-left: 6px;")
                                       .arg(ColoreQt(gColoreIntestazione[gIndiceColore]).name()));
    }
    didascalia_->setText(QString::fromStdString(gTitoloQuadro));
    // 8. Record state -1 until the load has read one.
    statoRecord_ = -1;
    // 9. The load.
    bool caricato = false;
    // Only Errore is turned into a failed load here; another exception type thrown by Carica
    // leaves InitUSC. ucPannelloConRecord::Carica catches everything itself and answers false.
    try {
        caricato = Carica();
    } catch (const Errore&) {
        caricato = false;
    }
    if (!caricato) {
        MostraErroreDescrittore(m_oQuadro->NomeDescrittore());
        // Leaves before the tab-order table and the focus connection exist, so a panel that failed
        // to load does not react to focus changes. The pointer is restored by TerminaUSC or the
        // destructor.
        return;
    }
    // 10.-12. The completion, the pointer back and the fixed bar.
    Completa();
    RipristinaCursore();
    if (Padre()) Padre()->SetFixedPanel(picBar());
    // 13.-14. The end of each kind and the tab-order table.
    Concludi();
    // Built after Carica, Completa and Concludi, so that controls those steps create or reorder
    // are in the table. A control added later is missing from it until it is rebuilt.
    CostruisciOrdineTab();
    // The test avoids a second connection, which would run FuocoEntrato twice per focus change.
    // After TerminaUSC has disconnected it the handle tests false, so a new InitUSC connects
    // again.
    if (!fuoco_)
        fuoco_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* v, QWidget* n) { FuocoEntrato(v, n); });
}

void ucPannelloPrincipaleBase::CostruisciOrdineTab() {
    ordineTab_.clear();
    // Qt's focus chain is circular and spans the whole window: the walk ends on coming back to the
    // panel, and widgets outside it are filtered out. Entries are QPointers, so a widget destroyed
    // later reads as null, which the users of the table test.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (isAncestorOf(w)) ordineTab_.push_back(w);
}

void ucPannelloPrincipaleBase::FuocoEntrato(QWidget* vecchio, QWidget* nuovo) {
    // Only an entry from outside counts. Moves between two controls of the panel are ignored,
    // while a null `vecchio` is treated as coming from outside.
    if (!nuovo || !isAncestorOf(nuovo) || (vecchio && isAncestorOf(vecchio))) return;
    std::int16_t n = NumSezione();
    if (Padre()) Padre()->SezioneGotFocus(n);
    // Backwards (Shift+Tab or Shift+Enter): the last control that can take the focus.
    if (!CamminoIndietro() || !(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier)) return;
    for (auto it = ordineTab_.rbegin(); it != ordineTab_.rend(); ++it) {
        QWidget* w = *it;
        if (w && fnControlloAttivo(w)) {
            // This setFocus makes focusChanged fire again, but then the old widget is inside the
            // panel and the first test returns, so the walk does not repeat.
            if (w != nuovo) w->setFocus(Qt::BacktabFocusReason);
            return;
        }
    }
}

void ucPannelloPrincipaleBase::GestioneTasti(std::int16_t& KeyCode, std::int16_t Shift) {
    (void)Shift;
    if (KeyCode != vbKeyReturn || !ActiveControl() || !RetAsTab()) return;
    // Enter moves on like Tab, through the focus chain of the panel itself.
    const QWidget* attivo = ActiveControl();
    // The active control, its editor and its container are one stop of the chain.
    sbFuocoDopo([attivo](const QWidget* w) { return w == attivo || w->isAncestorOf(attivo) || attivo->isAncestorOf(w); });
    // The key is consumed even when no later control can take the focus, so Enter on the last one
    // does nothing more.
    KeyCode = 0;
}

// Entries matching the stop are skipped, and the first usable one after them gets the focus. With
// the table A, editor of A, B (disabled), C and a stop that recognises A and its editor, the focus
// goes to C. There is no wrap to the start: after the last entry the focus stays where it is.
void ucPannelloPrincipaleBase::sbFuocoDopo(const std::function<bool(const QWidget*)>& fermata) {
    bool dopo = false;
    for (const auto& w : ordineTab_) {
        if (!w) continue;
        if (fermata(w)) {
            dopo = true;
            continue;
        }
        if (dopo && fnControlloAttivo(w)) {
            w->setFocus(Qt::TabFocusReason);
            break;
        }
    }
}

void ucPannelloPrincipaleBase::sbAgganciaRecord(std::shared_ptr<Cdisattivazione>& disattivazione,
                                                const std::shared_ptr<Record>& r, int h,
                                                const std::function<void()>& aggancia) {
    SetClasseDisattivazione(disattivazione, Dichiarazione(), {r}, Dichiarazione()->QuadroAttivo());
    aggancia();
    // A virtual call: for a panel with a record it also activates the descriptor set, so m_oPds
    // must already be set when this method runs.
    SincronizzaAmbiente();
    r->fdArchivio(h);
    // With an empty definition SetKey is not called and the record keeps the key it has.
    if (!m_oQuadro->DefinizioneChiave().empty()) r->SetKey(m_oQuadro->DefinizioneChiave());
}

bool ucPannelloPrincipaleBase::Salva(bool chiudi) {
    (void)chiudi;
    try {
        // Makes the control being edited commit its value. An exception raised by that becomes a
        // False answer to the verb.
        sbInviaKillFocus();
        return true;
    } catch (...) {
        return false;
    }
}

// Closing leaves statoRecord_ as it was, since the host is about to drop the quadro.
bool ucPannelloPrincipaleBase::Salvato(bool chiudi) {
    if (chiudi) {
        if (Padre()) Padre()->SetFocus();
    } else {
        statoRecord_ = 1;
    }
    return true;
}

bool ucPannelloPrincipaleBase::Execute(const std::string& sAzione, bool) {
    // Verbs are compared in upper case, so "SaveContinue" and "SAVECONTINUE" are the same. A verb
    // not handled here is answered True.
    const std::string v = Maiuscolo(sAzione);
    if (v == "SAVE" || v == "SAVECONTINUE") {
        const bool ok = Salva(v == "SAVE");
        // Written only after a successful save; a refused one leaves the stored setting alone.
        if (ok) sbSalvaImpostazione("Settings", "LastQuadroExitState", "DOSCROLL", "");
        return ok;
    }
    if (v == "CHECKFIELDS") return Controlla();
    return true;
}

void ucPannelloPrincipaleBase::TerminaUSC() {
    RipristinaCursore();
    // Disconnected before Rilascia, so that focus changes caused by detaching controls do not
    // reach a half-dismantled panel.
    if (fuoco_) disconnect(fuoco_);
    for (auto& w : ordineTab_) w = nullptr;
    ordineTab_.clear();
    // Runs while the child application and the container are still set, because the derived
    // class's release may need them.
    Rilascia();
    ChildApp(nullptr);
    Contenitore(nullptr);
}

void ucPannelloPrincipaleBase::SincronizzaAmbiente() {
    // Makes this panel's quadro the active one again. Before InitUSC has found the descriptor
    // there is nothing to set.
    if (Dichiarazione() && m_oQuadro) Dichiarazione()->QuadroAttivo(m_oQuadro->Chiave());
}

// ---- panel with a record ---------------------------------------------------------------------------

ucPannelloConRecord::ucPannelloConRecord() = default;

// The handlers capture this panel, while the record is shared and may outlive it, so they are
// removed here. After Rilascia m_oRecord is null and this does nothing.
ucPannelloConRecord::~ucPannelloConRecord() {
    if (m_oRecord) {
        m_oRecord->ChangeRecord.Scollega(evChange_);
        m_oRecord->WillChangeRecord.Scollega(evWill_);
        m_oRecord->FieldChange.Scollega(evField_);
    }
}

KelControlloBase* ucPannelloConRecord::ControlloProprioConFuoco() const {
    KelControlloBase* c = fnControlloConFuoco(const_cast<ucPannelloConRecord*>(this));
    if (!c) return nullptr;
    // A control of a section's sub-panel answers its own help keys.
    for (QWidget* w = c->parentWidget(); w && w != this; w = w->parentWidget())
        if (dynamic_cast<suite::ui::SottoPannello*>(w)) return nullptr;
    // Controls without a field name, or outside the first tab, are not the panel's own for the
    // help keys.
    for (KelControlloBase* k : ControlliLegati())
        if (k == c) return c;
    return nullptr;
}

void ucPannelloConRecord::GestioneTasti(std::int16_t& KeyCode, std::int16_t Shift) {
    constexpr std::int16_t vbKeyM = 77;
    // Ctrl+Alt+M is not taken. When no control of the panel's own has the focus, the key goes on
    // to the base class unconsumed.
    if (KeyCode == vbKeyM && (Shift & vbCtrlMask) && !(Shift & vbAltMask)) {
        if (KelControlloBase* c = ControlloProprioConFuoco()) {
            fnMostraHelpControllo(m_oHelp ? m_oHelp->TestoHelp() : QString(), c, (Shift & vbShiftMask) != 0, 0);
            KeyCode = 0;
            return;
        }
    }
    ucPannelloPrincipaleBase::GestioneTasti(KeyCode, Shift);
}

bool ucPannelloConRecord::eventFilter(QObject* o, QEvent* e) {
    // Key-up F1 on a bound control: seen on its editor, which takes the key-up for itself.
    if (e->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_F1 && k->modifiers() == Qt::NoModifier) {
            // Climbs from the editor to the nearest enclosing input control and stops at the
            // panel. Answering true keeps the key-up from the editor itself.
            for (QWidget* w = qobject_cast<QWidget*>(o); w && w != this; w = w->parentWidget())
                if (auto* c = dynamic_cast<KelControlloBase*>(w)) {
                    sbAiutoF1(c, m_oHelp.get());
                    return true;
                }
        }
    }
    return ucPannelloPrincipaleBase::eventFilter(o, e);
}

// Searched afresh at each call and at every depth of the tab, so the result follows the field
// names the controls have at that moment.
std::vector<KelControlloBase*> ucPannelloConRecord::ControlliLegati() const {
    std::vector<KelControlloBase*> v;
    QWidget* scheda = fratab(0);
    if (!scheda) return v;
    for (KelControlloBase* c : scheda->findChildren<KelControlloBase*>())
        if (!c->KelMacro().empty()) v.push_back(c);
    return v;
}

std::string ucPannelloConRecord::CampoDefinitivo() const {
    if (!m_oRecord) return "";
    for (int i = 0; i < m_oRecord->Fields().Count(); ++i) {
        const std::string& n = m_oRecord->Fields().Item(i).Name();
        // Compares the last six characters in any letter case; the first match in field order
        // wins. The length test comes first because on a shorter name the unsigned subtraction
        // would wrap and substr would throw.
        if (n.size() >= 6 && Maiuscolo(n.substr(n.size() - 6)) == "DEFINI") return n;
    }
    return "";
}

void ucPannelloConRecord::ChiaveNuova() {
    m_oRecord->Clear();
    m_oRecord->Field("QQTR").SetValue("A");
    m_oRecord->Field("QQCOFI").SetValue(Dichiarazione()->Dichiarante().CodiceFiscale());
    const std::string macro =
        m_oQuadro->Definizione().macroNumElementi.empty() ? "QUNUQUA" : m_oQuadro->Definizione().macroNumElementi;
    // A record layout without this field is accepted: the number is then left out of the key.
    if (::Field* f = m_oRecord->Fields().Trova(macro)) {
        auto rk = Padre() ? Padre()->reckey() : nullptr;
        f->SetValue(rk && rk->Fields().Trova(macro) ? rk->Field(macro).Intero() : 1);
    }
    for (const auto& filtro : m_oQuadro->Definizione().filtro) {
        std::string b = m_oRecord->buffer();
        // A filter overwrites as many bytes as its text has, so the fields behind it do not shift.
        // One with offset 10 and a text of 2 characters needs a buffer of at least 12 bytes; if it
        // does not fit, it is skipped.
        if (b.size() >= filtro.offset + filtro.testo.size()) {
            b.replace(static_cast<std::size_t>(filtro.offset), filtro.testo.size(), filtro.testo);
            m_oRecord->setBuffer(b);
        }
    }
    // Filling in the key is not an edit by the user, so it must not trigger the save question.
    m_oRecord->setChanged(false);
}

bool ucPannelloConRecord::Carica() {
    try {
        // Fills m_oPds, from which the record is then taken.
        const int h = ApriDescrittoreQuadro(m_oPds, *m_oQuadro);
        if (h < 0) return false;
        m_oRecord = m_oPds->Record(m_oQuadro->LayoutPrimoRecord());
        sbAgganciaRecord(m_oDisattivazione, m_oRecord, h, [this] {
            for (KelControlloBase* c : ControlliLegati()) {
                c->Attach(m_oRecord);
                (c->focusProxy() ? c->focusProxy() : c)->installEventFilter(this);
            }
        });
        // The handlers are connected before the first read, so that it already goes through them.
        evChange_ = m_oRecord->ChangeRecord.Collega([this] {
            // A status other than StatoFatto gives -1, a good status at either end of the archive
            // gives 0, and anything else gives 1.
            statoRecord_ = m_oRecord->State() != records::StatoFatto ? -1 : ((m_oRecord->Eof() || m_oRecord->Bof()) ? 0 : 1);
            m_oRecord->setChanged(false);
        });
        evField_ = m_oRecord->FieldChange.Collega([this](::Field&) {
            if (statoRecord_ == -1) m_oRecord->setChanged(false);
        });
        evWill_ = m_oRecord->WillChangeRecord.Collega([this](bool& Cancel, long) {
            // In state -1 nothing was read, so there are no changes worth asking about.
            if (statoRecord_ != -1 && m_oRecord->Changed()) {
                const int r = suite::MostraMessaggio(DomandaSalvataggio, suite::Pulsanti::SiNoAnnulla,
                                                     suite::Icona::Domanda, gTitoloQuadro);
                if (r == suite::vbCancel) {
                    Cancel = true;
                    return;
                }
                if (r == suite::vbYes && Padre()) Padre()->Execute("SaveContinue");
            }
            m_oRecord->setChanged(false);
        });
        // Must precede LeggiRecord, which reads by the key set here.
        ChiaveNuova();
        LeggiRecord();
        return true;
    } catch (...) {
        return false;
    }
}

void ucPannelloConRecord::LeggiRecord() {
    const int s = m_oRecord->Leggi(true);
    letturaFallita_ = false;
    if (s < 0) {
        const int e = m_oRecord->Iserrno();
        // A missing record is the normal case of a quadro not yet filled in. Any other error sets
        // letturaFallita_, and Salva then refuses, so that a blank record cannot overwrite the
        // stored one.
        if (e != records::ErrNonTrovato && e != records::ErrFineDati) {
            suite::MostraMessaggio("LETTURA NEWREC:" + std::to_string(e));
            letturaFallita_ = true;
        }
        // Starts again from a blank record with its key, so nothing left by the failed read shows
        // in the controls.
        ChiaveNuova();
        statoRecord_ = -1;
    } else if (s == 1) {
        statoRecord_ = 0;
    } else {
        statoRecord_ = 1;
    }
    const std::string definitivo = CampoDefinitivo();
    // Only a record really read gets the default "S". The changed flag is cleared below, so the
    // default alone does not make the panel count as changed.
    if (statoRecord_ == 1 && !definitivo.empty() && fnDefinitivoPredefinito(Dichiarazione()))
        m_oRecord->Field(definitivo).SetValue("S");
    RegoleVisualizzazione();
    m_oRecord->setChanged(false);
    if (m_oDisattivazione) m_oDisattivazione->SetVario();
}

std::unique_ptr<AiutoPannello> fnAiutoPannelloPrincipale(const ContestoPannello& p, const std::string& sDocumento,
                                                         const char* sFile) {
    // An empty entry means no help: callers get nullptr and test for it.
    if (sDocumento.empty()) return nullptr;
    auto h = std::make_unique<AiutoPannello>();
    h->Owner(p.Padre() ? p.Padre()->hwnd() : 0);
    const std::string programma = p.ChildApp() ? p.ChildApp()->PathProgramma() : std::string();
    h->HelpFile(Utilita::Istanza().PercorsoFile(sDocumento, programma, sFile));
    h->AnnoRiferimento(fnAnnoRiferimento(p.Dichiarazione()));
    return h;
}

void ucPannelloConRecord::Completa() {
    // Runs after Carica because the help entry comes from the descriptor set loaded there.
    m_oHelp = fnAiutoPannelloPrincipale(*this, m_oPds ? m_oPds->HelpFile() : std::string(), FileAiuto());
}

void ucPannelloConRecord::Concludi() {
    if (m_oRecord) m_oRecord->setChanged(false);
    // Controlla takes the part before the first "|" as the name of the log section.
    ImpostaTag(fratab(0), QString::fromStdString(m_oQuadro->DescrizioneBreve() + "|" + m_oQuadro->Descrizione() + "|MAN"));
}

void ucPannelloConRecord::Rilascia() {
    // Controls are detached while the record still exists, and its handlers are removed before the
    // panel gives up its share of it. The events' identifiers are of use only with this record.
    for (KelControlloBase* c : ControlliLegati()) c->Detach();
    if (m_oRecord) {
        m_oRecord->ChangeRecord.Scollega(evChange_);
        m_oRecord->WillChangeRecord.Scollega(evWill_);
        m_oRecord->FieldChange.Scollega(evField_);
    }
    m_oRecord.reset();
    m_oPds.reset();
    m_oHelp.reset();
    m_oDisattivazione.reset();
}

void ucPannelloConRecord::SincronizzaAmbiente() {
    ucPannelloPrincipaleBase::SincronizzaAmbiente();
    if (m_oPds) m_oPds->Attiva();
}

void ucPannelloConRecord::AggiornaDati() {
    if (!m_oRecord) return;
    Aggiorna();
    // With the host's Stato() at 0 the record is marked as changed even if Aggiorna altered
    // nothing, so SomeThingChanged answers true.
    if (Padre() && Padre()->Stato() == 0) m_oRecord->setChanged(true);
}

bool ucPannelloConRecord::Salva(bool chiudi) {
    try {
        if (!m_oRecord) return false;
        if (letturaFallita_) {
            suite::MostraMessaggio(MessaggioLetturaFallita, suite::Pulsanti::OK, suite::Icona::Esclamazione,
                                   gTitoloQuadro);
            return false;
        }
        // The pending edit has to reach the record before Save writes it, or the last value typed
        // would be missing.
        sbInviaKillFocus();
        if (m_oRecord->Save(1) != 0) {
            suite::MostraMessaggio("SCRITTURA:" + std::to_string(m_oRecord->Iserrno()), suite::Pulsanti::OK,
                                   suite::Icona::Nessuna, gTitoloQuadro);
            // The changed flag is left set, so the edits still count as unsaved after a failed
            // write.
            return false;
        }
        if (m_oDisattivazione) m_oDisattivazione->Disattiva(false);
        std::string chiave = Dichiarazione()->QuadroAttivo();
        Dichiarazione()->AggiornaStatoQuadro(chiave, true, false);
        m_oRecord->setChanged(false);
        statoRecord_ = 1;
        // The host closes the quadro after a True "SAVE": the focus goes back to it, nothing is
        // sent to the active window.
        if (chiudi) {
            if (Padre()) Padre()->SetFocus();
        } else {
            // Recomputed only when the quadro stays open. It runs after the flag is cleared, so a
            // value it changes can mark the record as changed again.
            Aggiorna();
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool ucPannelloConRecord::Controlla() {
    Log* log = ucScroller() ? ucScroller()->Log() : nullptr;
    // Without a log or a record there is nothing to check, and the verb is still answered True.
    if (!log || !m_oRecord) return true;
    log->setActiveSection(Tag(fratab(0)).section(QLatin1Char('|'), 0, 0));
    sbControlli(*m_oRecord, *log);
    log->SynchMessages();
    return true;
}

void sbCollegaSezioneMul(ucPannelloPrincipaleBase& p, ucRedQuadriMul& m, QWidget* frame, const std::shared_ptr<Record>& r) {
    m.Contenitore(p.Contenitore());
    m.Dichiarazione(p.Dichiarazione());
    m.ChildApp(p.ChildApp());
    m.ucScroller(p.ucScroller());
    m.RecordPadre(r);
    bool nm = p.NoModifica();
    m.NoModifica(nm);
    DescrittoreQuadro* s = p.Dichiarazione()->Quadro(m.chiavequadro());
    ImpostaTag(frame, QString::fromStdString(s->TitoloSezione() + "|" + s->Descrizione() + "|MUL"));
    // Comes last: the container, the parent record and the read-only state must be in place when
    // the section attaches.
    m.Attach();
}

}  // namespace PANNELLI_NS
