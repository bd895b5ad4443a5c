/*
 * Carries one element of a quadro section from the archive to the controls and back, and keeps a
 * header record beside it for the fields that the section shares. Opening loads the descriptor
 * named by the active quadro, prepares the keys, binds the controls and links the record events,
 * in that order; loading an element then reads it, merges the header's fields and sets which
 * controls are enabled. Verbs arrive through Execute, where a save runs the checks, refuses an
 * element whose read failed, and writes element and header. The module number QUNUQUA runs through
 * all of it: 0 asks for the next number. The state shared between these steps is statoRecord_,
 * letturaFallita_ and the host's buffer.
 */
#include "sottopannello.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QResizeEvent>
#include <QShortcut>

#include <algorithm>

#include "base/errore.h"
#include "colori.h"
#include "disattivazione.h"
#include "meccanica.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/immagine.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "testo.h"
#include "tipi.h"
#include "ui/frontiera.h"
#include "ui/fuoco.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"
#include "ui/vistalib.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

// Whole pixels: the integer division drops the remainder of a measure that is not a multiple of
// TwipPerPixel.
int Px(int twip) { return twip / TwipPerPixel; }

}  // namespace

std::int32_t sbInviaKillFocus() { return suite::ui::InviaKillFocus(); }

void MostraErroreDescrittore(const std::string& sDescrittore) {
    suite::MostraMessaggio("Errore nel caricamento del descrittore <" + sDescrittore + ".x>", suite::Pulsanti::OK,
                           suite::Icona::Critico, gTitoloQuadro);
}

// Save answers 0 when the record is written; with any other answer the user sees the record's
// error number and the caller gets false, so callers can stop without a message of their own.
bool fnScriviRecord(Record& r, const std::string& titolo) {
    if (r.Save(1) == 0) return true;
    suite::MostraMessaggio("SCRITTURA:" + std::to_string(r.Iserrno()), suite::Pulsanti::OK, suite::Icona::Nessuna,
                           titolo);
    return false;
}

// True means refused. The message is shown here, so the callers just leave.
bool fnRifiutaLetturaFallita(bool letturaFallita) {
    if (!letturaFallita) return false;
    suite::MostraMessaggio(MessaggioLetturaFallita, suite::Pulsanti::OK, suite::Icona::Esclamazione, gTitoloQuadro);
    return true;
}

bool fnScriviElemento(Record& r, bool letturaFallita) {
    if (fnRifiutaLetturaFallita(letturaFallita)) return false;
    // The focus loss is sent before the write, so what it triggers in the control being edited
    // happens while the record can still take it.
    sbInviaKillFocus();
    return fnScriviRecord(r);
}

// Expects the verb already in upper case: "SaveContinue" as written does not match. Execute
// converts it first.
bool VerboSalvataggio(const std::string& verbo) { return verbo == "SAVE" || verbo == "SAVECONTINUE"; }

// With TipoAzione 0 the save first runs CHECKFIELDS in mode 1, which shows the message log, and a
// refusal there ends it before anything is written. Other values skip the checks. The callback
// gets true for "SAVE" and false for "SAVECONTINUE", which decides whether the host's buffer is
// updated.
bool EseguiSalvataggio(SottoPannello& p, const std::string& verbo, std::int16_t TipoAzione,
                       const std::function<bool(bool)>& registra) {
    if (TipoAzione == 0 && !p.Execute("CHECKFIELDS", 1)) return false;
    const bool ok = registra(verbo == "SAVE");
    // Recorded after a successful save, so a refused one leaves the earlier setting in place.
    if (ok) sbSalvaImpostazione("Settings", "LastQuadroExitState", "DOSCROLL", "");
    return ok;
}

// ---- the section with one element record ---------------------------------------------------------

ucSezioneElemento::ucSezioneElemento() : FraCorpo(new QWidget(this)), SectionTitler1(new SectionTitler(FraCorpo)) {
    FraCorpo->setObjectName(QStringLiteral("FraCorpo"));
    RegistraMetodo("DopoCancellazioneConChiave",
                   CorpoCancellazioneConChiave([this](const std::string& buffer, const std::string& chiave) {
                       DopoCancellazioneConChiave(buffer, chiave);
                   }));
    // The control's key preview: Ctrl+M (Ctrl+Shift+M) and F1 for the control that has the focus.
    sbTastiAiuto(this, [this] { return m_oHelp.get(); });
}

// The event link goes first, while the members that its callbacks use still exist.
ucSezioneElemento::~ucSezioneElemento() { eventi_.Scollega(); }

void ucSezioneElemento::BufferCorrente(const std::string& testo) {
    if (!m_oRecord) Oggetto91();
    m_oRecord->setBuffer(testo);
}

// Makes this section's quadro and descriptor the current ones again. Before the section is opened,
// or without a return, there is nothing to restore and it does nothing.
void ucSezioneElemento::SincronizzaAmbiente() {
    if (!Dichiarazione() || !m_oQuadro) return;
    Dichiarazione()->QuadroAttivo(m_oQuadro->Chiave());
    if (m_oPds) m_oPds->Attiva();
}

// The common frame of an opening; the caller supplies the loading step. m_oQuadro and the shared
// message title are set before `carica` runs because that step reads the descriptor name from the
// quadro. A false answer becomes the one message about the descriptor, so the step itself need not
// report.
bool ucSezioneElemento::fnApriSezione(const std::function<bool()>& carica) {
    cursore_.Imposta();
    if (!Dichiarazione()) Oggetto91();
    gTitoloQuadro = fnCaptionQuadro(Dichiarazione());
    m_oQuadro = Dichiarazione()->Quadro(Dichiarazione()->QuadroAttivo());
    if (carica()) return true;
    MostraErroreDescrittore(m_oQuadro->NomeDescrittore());
    return false;
}

std::string ucSezioneElemento::fnTitoloDescrizione() const {
    return fnPrimoElemento(m_oQuadro->TitoloSezione(), "@") + " - " + m_oQuadro->Descrizione();
}

void ucSezioneElemento::sbMostraTitolo(const std::string& titolo) {
    sbColoraTitolo(*SectionTitler1, QString::fromStdString(titolo));
    // Move takes twips, while width() is in pixels, hence the multiplication.
    SectionTitler1->Move(0, 0, FraCorpo->width() * TwipPerPixel, 765);
}

// Reads the element and sorts out the answer: below 0 nothing usable was read and the key is
// prepared again; 1 is an element to be prepared, with its number if it lacks one; any other
// answer leaves the record as read. The answer goes back to the caller unchanged.
int ucSezioneElemento::fnLeggiElementoSezione(const std::function<void()>& preparaChiave,
                                             const std::function<long long()>& prossimoModulo) {
    const int s = m_oRecord->Leggi(true);
    letturaFallita_ = false;
    if (s < 0) {
        // A negative answer is not by itself a failure: fnLetturaFallita tells the two apart, and
        // just the real failure blocks a later save.
        letturaFallita_ = fnLetturaFallita(*m_oRecord);
        preparaChiave();
    } else if (s == 1) {
        m_oPds->Attiva();
        // A number already in the key is kept: an element asked for as module 3 stays 3, and one
        // with 0 takes the next number.
        if (m_oRecord->Field("QUNUQUA").Intero() == 0) NumeraElementoNuovo(prossimoModulo);
        statoRecord_ = 0;
    }
    return s;
}

void ucSezioneElemento::NumeraElementoNuovo(const std::function<long long()>& prossimoModulo) {
    try {
        m_oRecord->Field("QUNUQUA").SetValue(prossimoModulo());
    } catch (const Errore&) {
        // No number for it (the section's last module is 32767): the element is not prepared and
        // may not be saved under module 0; the error goes on to the window's boundary.
        letturaFallita_ = true;
        // The state goes back with the flag, so the element is not taken for a prepared one while
        // the error travels up.
        statoRecord_ = -1;
        throw;
    }
}

// The order matters: preparing the key may bring back the module number of the element shown. With
// module 3 in the host's buffer the key is first built with 3, then set to 0, and so the read that
// follows asks for a new number.
void ucSezioneElemento::sbNuovoElemento(const std::function<void()>& preparaChiave,
                                        const std::function<void()>& leggi) {
    preparaChiave();
    m_oRecord->Field("QUNUQUA").SetValue(0);
    // Cleared before the read, so that the key just written does not count as a user's change.
    m_oRecord->setChanged(false);
    leggi();
}

Log& ucSezioneElemento::LogControlli(std::int16_t TipoAzione) {
    Log* log = ucScroller() ? ucScroller()->Log() : nullptr;
    if (!log || !m_oRecord) Oggetto91();
    // Mode 2 checks elements one after another, so the messages of the earlier ones must stay; the
    // other modes start from an empty log.
    if (TipoAzione != 2) log->ClearMessages();
    return *log;
}

DescrittoreQuadro* ucSezioneElemento::QuadroCancellato(const std::string& sChiave) {
    if (!Dichiarazione()) Oggetto91();
    return Dichiarazione()->Quadro(sChiave);
}

// What follows a successful write: no pending changes, state 1 for a stored element, and the image
// handed to the host when the panel is closing.
bool ucSezioneElemento::fnSalvato(bool chiudi) {
    m_oRecord->setChanged(false);
    if (chiudi) buffer(m_oRecord->buffer());
    statoRecord_ = 1;
    return true;
}

// The owners are passed by reference, so the caller's own members end up empty. The quadro
// descriptor is not owned here: its pointer is set to null and nothing is destroyed.
void sbRilasciaOggettiPannello(suite::ui::SottoPannello& p, std::shared_ptr<Cdisattivazione>& disattivazione,
                               std::shared_ptr<Record>& record, std::unique_ptr<Pds>& pds,
                               std::unique_ptr<AiutoPannello>& aiuto, DescrittoreQuadro*& quadro) {
    disattivazione.reset();
    p.ChildApp(nullptr);
    record.reset();
    pds.reset();
    aiuto.reset();
    quadro = nullptr;
    p.Contenitore(nullptr);
}

void sbAzzeraRecord(Record* r) {
    if (!r) return;
    r->Clear();
    // Clearing the fields is not an edit, so the changed mark is taken off afterwards.
    r->setChanged(false);
}

void ucSezioneElemento::sbRilasciaElemento() {
    sbSganciaEtichette(this);
    // Detached while the record still exists; the record is released two lines below.
    eventi_.Scollega();
    ChildApp(nullptr);
    m_oRecord.reset();
    m_oPds.reset();
    m_oHelp.reset();
}

// ---- the section with a header record ------------------------------------------------------------

ucSottoPannelloBase::ucSottoPannelloBase() = default;

ucSottoPannelloBase::~ucSottoPannelloBase() {
    ScollegaEventiRecord();
    RipristinaCursore();
}

// ---- form helpers ------------------------------------------------------------------------------

void ucSottoPannelloBase::CollegaControllo(KelControlloBase* c) {
    controlli_.push_back(c);
    connect(c, &KelControlloBase::GotFocus, this, [this, c](int) {
        sbGestioneFocusHelp(ucScroller(), c, m_oHelp ? m_oHelp->TestoHelp() : QString(), 0);
    });
    connect(c, &KelControlloBase::Change, this, [this, c](int, bool& Cancel) {
        suite::ui::FrontieraErrori(gTitoloQuadro, [&] {
            // True refuses the new value. The assignment happens when the check returns, so an
            // exception inside it leaves Cancel as it arrived.
            Cancel = fnControllaCampo(c->KelMacro());
        });
    });
    connect(c, &KelControlloBase::KelAzione, this, [this, c](int, const QString& azione) {
        suite::ui::FrontieraErrori(gTitoloQuadro, [&] {
            AzioneControllo(*c, azione);
        });
    });
}

KelCheck* ucSottoPannelloBase::NuovoCheck(QWidget* padre, int indice, const std::string& macro, const QString& caption,
                                          const QString& si, const QString& no, int left, int top, int width, int height) {
    auto* c = new KelCheck(padre);
    c->setIndex(indice);
    c->setKelMacro(macro);
    c->setCaption(caption);
    c->setValoreAttivo(si);
    c->setValoreNonAttivo(no);
    c->Move(left, top, width, height);
    // The screen's font may be wider than the form's: the caption is never cut.
    c->resize(std::max(c->width(), c->Box()->sizeHint().width() + 4), std::max(c->height(), c->Box()->sizeHint().height()));
    CollegaControllo(c);
    return c;
}

KelInput* ucSottoPannelloBase::NuovoInput(QWidget* padre, int indice, const std::string& macro, int left, int top,
                                          int width, int height) {
    auto* c = new KelInput(padre);
    c->setIndex(indice);
    c->setKelMacro(macro);
    c->Move(left, top, width, height);
    CollegaControllo(c);
    return c;
}

KelDisplay* ucSottoPannelloBase::NuovoDisplay(QWidget* padre, int indice, const std::string& macro, int left, int top,
                                              int width, int height) {
    auto* c = new KelDisplay(padre);
    c->setIndex(indice);
    c->setKelMacro(macro);
    c->Move(left, top, width, height);
    // Added to the list directly, without CollegaControllo: a display is bound to the record like
    // the others but gets no focus, change or action handlers.
    controlli_.push_back(c);
    return c;
}

KelCF* ucSottoPannelloBase::NuovoCF(QWidget* padre, int indice, const std::string& macro, const QString& azioni,
                                    int left, int top, int width, int height) {
    auto* c = new KelCF(padre);
    c->setIndex(indice);
    c->setKelMacro(macro);
    c->setKelAzioni(azioni);
    c->Move(left, top, width, height);
    CollegaControllo(c);
    return c;
}

KelCombo* ucSottoPannelloBase::NuovoCombo(QWidget* padre, int indice, const std::string& macro, const QString& lista,
                                          int left, int top, int width, int height) {
    auto* c = new KelCombo(padre);
    c->setIndex(indice);
    c->setKelMacro(macro);
    c->setLista(lista);
    c->Move(left, top, width, height);
    CollegaControllo(c);
    return c;
}

KelLabel* ucSottoPannelloBase::NuovaEtichetta(QWidget* padre, const QString& caption, QWidget* controllo, int left,
                                              int top, int width, int height) {
    auto* l = new KelLabel(padre);
    l->setCaption(caption);
    l->setKelControl(controllo);
    l->Move(left, top, width, height);
    // As tall as the caption needs at its width (a wrapping label's own hint is for a narrower
    // one); a caption above its control grows upwards, never over the control.
    const QRect forma = l->geometry();
    const int w = std::max(forma.width(), l->Label()->sizeHint().width() + 4);
    const int testo = l->Label()->heightForWidth(w);
    int h = std::max(forma.height(), testo);
    // The label counts as above its control when both have the same parent and the control starts
    // at or below the label's last row. QRect::bottom() is y + height - 1: a label at y 100, 17
    // high, ends at 116, so a control at 120 qualifies.
    const bool sopra = controllo && controllo->parentWidget() == padre && controllo->y() >= forma.bottom();
    // Growing upwards keeps the lower edge: with that label and a caption needing 34, y becomes
    // 116 + 1 - 34 = 83 and the last row is still 116. The maximum with 0 stops it at the parent's
    // top.
    int y = sopra ? std::max(0, forma.bottom() + 1 - h) : forma.y();
    // In a titled frame it starts below the title, not on the frame's border, as far as the room
    // above its control allows.
    if (auto* box = qobject_cast<QGroupBox*>(padre); box && sopra && y < box->contentsRect().top()) {
        // With the frame's contents starting at 90 and the control at 120, the caption of 34 can
        // go down to min(90, 120 - 34) = 86. It then fills the room from 86 to the control. If
        // this is no lower than y, the position stays.
        const int giu = std::min(box->contentsRect().top(), controllo->y() - testo);
        if (giu > y) {
            y = giu;
            h = controllo->y() - y;
        }
    }
    l->setGeometry(forma.x(), y, w, h);
    return l;
}

// The measures are twips, as in the other helpers. The bold font also reaches child widgets that
// have not set their own weight, since Qt passes fonts from parent to child.
QGroupBox* RiquadroGrassetto(QWidget* padre, const QString& caption, int left, int top, int width, int height) {
    auto* g = new QGroupBox(caption, padre);
    QFont f = g->font();
    f.setBold(true);
    g->setFont(f);
    g->setGeometry(Px(left), Px(top), Px(width), Px(height));
    return g;
}

QGroupBox* ucSottoPannelloBase::NuovoRiquadro(QWidget* padre, const QString& caption, int left, int top, int width,
                                              int height) {
    return RiquadroGrassetto(padre, caption, left, top, width, height);
}

QLabel* ucSottoPannelloBase::NumeroColonna(QWidget* padre, const QString& numero, int left, int top) {
    auto* l = new QLabel(numero, padre);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, ColoreQt(0x808080));
    l->setPalette(p);
    l->move(Px(left), Px(top));
    return l;
}

void ucSottoPannelloBase::DimensioniCorpo(int width, int height) {
    FraCorpo->setGeometry(0, 0, Px(width), Px(height));
    // Kept in twips, unlike the geometry just set, which is in pixels.
    corpoAltezza_ = height;
    setMinimumSize(Px(width), Px(FraCorpo->y() * TwipPerPixel + height + 15));
}

void ucSottoPannelloBase::resizeEvent(QResizeEvent* e) {
    SottoPannello::resizeEvent(e);
    sbAdattaCorpo(*this, *FraCorpo, *SectionTitler1);
}

// The comparison ignores case. Controls that have been destroyed are passed over, and null means
// that no control has this macro.
KelControlloBase* ucSottoPannelloBase::Controllo(const std::string& macro) const {
    for (const auto& c : controlli_)
        if (c && Maiuscolo(c->KelMacro()) == Maiuscolo(macro)) return c;
    return nullptr;
}

Log* ucSottoPannelloBase::LogMessaggi() const { return ucScroller() ? ucScroller()->Log() : nullptr; }

// Only the exact text "S" counts as ticked; without a record the answer is false.
bool ucSottoPannelloBase::Spuntato(const char* campo) const {
    return m_oRecord && m_oRecord->Field(campo).Testo() == "S";
}

void ucSottoPannelloBase::ImpostaCursore() { cursore_.Imposta(); }

void ucSottoPannelloBase::RipristinaCursore() { cursore_.Ripristina(); }

// ---- opening -------------------------------------------------------------------------------------

void ucSottoPannelloBase::InitUSC() {
    // The help file takes its name from the quadro, which is set while the section opens, so
    // nothing below can run if the opening fails.
    if (!fnApriSezione([this] { return fnCaricaDescrittore(); })) return;
    m_oHelp = fnNuovoAiuto(*this, m_oQuadro->NomeDescrittore() + ".h");
    RipristinaCursore();
    sbMostraTitolo(TitoloSezione());
}

// Anything that goes wrong, exceptions included, becomes false, and fnApriSezione then shows the
// descriptor message.
bool ucSottoPannelloBase::fnCaricaDescrittore() {
    try {
        m_oPds = std::make_unique<Pds>();
        if (!m_oPds->Load(m_oQuadro->NomeDescrittore())) return false;
        gTitoloQuadro = fnCaptionQuadro(Dichiarazione());
        // The links belong to the previous record, so they are removed before m_oRecord is
        // replaced.
        ScollegaEventiRecord();
        m_oRecord = m_oPds->Record(0);
        m_oRecordQuadro = m_oPds->Record(LayoutTestata());
        SetClasseDisattivazione(m_oDisattivazione, Dichiarazione(), {m_oRecord}, Dichiarazione()->QuadroAttivo());
        sbImpostaChiavi(false);
        sbCollegaControlli(true);
        const int h = m_oPds->Handle(0);
        if (h < 0) return false;
        // Element and header live in the same archive and share one handle; the record kind in
        // their keys keeps them apart.
        m_oRecord->fdArchivio(h);
        m_oRecordQuadro->fdArchivio(h);
        // The key that the quadro names, for the element and for the header alike.
        if (!m_oQuadro->DefinizioneChiave().empty()) {
            m_oRecord->SetKey(m_oQuadro->DefinizioneChiave());
            m_oRecordQuadro->SetKey(m_oQuadro->DefinizioneChiave());
        }
        // Linked after the keys are filled and the controls bound, so those steps do not reach the
        // record events.
        CollegaEventiRecord();
        m_oPds->Attiva();
        return true;
    } catch (...) {
        return false;
    }
}

void ucSottoPannelloBase::CollegaEventiRecord() {
    // The verb goes through Execute with mode 0, so a save started by the record events passes the
    // same checks as one asked for by the user and leaves the host's buffer alone.
    eventi_.Collega(m_oRecord, statoRecord_, [this] { return Execute("SaveContinue", 0); });
}

void ucSottoPannelloBase::ScollegaEventiRecord() { eventi_.Scollega(); }

// ---- loading -------------------------------------------------------------------------------------

void ucSottoPannelloBase::sbImpostaChiavi(bool soloTestata) {
    if (!m_oRecord || !m_oRecordQuadro || !Dichiarazione()) Oggetto91();
    const std::string cf = Dichiarazione()->Dichiarante().CodiceFiscale();
    if (!soloTestata) {
        m_oRecord->Clear();
        // The record kind of the elements ("A", the one the return lists a declarant's quadro
        // records by): the original took it from the layout's initial value.
        m_oRecord->Field("QQTR").SetValue("A");
        m_oRecord->Field(CampoCodiceDitta()).SetValue(Dichiarazione()->Dichiarante().CodiceAzienda());
        m_oRecord->Field("QQCOFI").SetValue(cf);
        // The section and the module number come from the image the host holds, so this is what
        // selects the element that the next read looks for.
        CopiaCampiDaImmagine(*m_oRecord, buffer(), {"QQTRSEZ", "QUNUQUA"});
        m_oRecord->Field(CampoDefinitivo()).SetValue("S");
        m_oRecord->Field(CampoStampato()).SetValue("N");
        m_oRecord->setChanged(false);
    }
    m_oRecordQuadro->Clear();
    m_oRecordQuadro->Field(CampoCodiceDitta()).SetRawValue(m_oRecord->Field(CampoCodiceDitta()).RawValue());
    m_oRecordQuadro->Field("QQCOFI").SetValue(cf);
    ChiaveTestata(*m_oRecordQuadro);
    m_oRecord->setChanged(false);
}

// The header key is the element's with kind "M" and module fixed at 1. Elements 1, 2 and 3 of a
// section, all of kind "A", thus share a single header.
void ucSottoPannelloBase::ChiaveTestata(Record& t) {
    t.Field("QQTR").SetValue("M");
    t.Field("QQTRSEZ").SetRawValue(m_oRecord->Field("QQTRSEZ").RawValue());
    t.Field("QUNUQUA").SetValue(1);
}

void ucSottoPannelloBase::CaricaElemento() {
    sbImpostaChiavi(false);
    fnLeggiElemento();
}

// Reads the element whose key is prepared, then runs sbDopoLettura whatever the outcome, so the
// controls match the record even after a failed read. The return value is 0 in every case: the
// outcome is in statoRecord_ and letturaFallita_.
int ucSottoPannelloBase::fnLeggiElemento() {
    const int s = m_oRecord->Leggi(true);
    if (s < 0) {
        // Raised here but not lowered: a negative answer that is no failure leaves an earlier flag
        // standing until a read answers 0 or more.
        if (fnLetturaFallita(*m_oRecord)) letturaFallita_ = true;
        statoRecord_ = -1;
        // The key fields may no longer be reliable after such a read, so they are built again from
        // the host's buffer.
        sbImpostaChiavi(false);
    } else if (s == 1) {
        letturaFallita_ = false;
        m_oPds->Attiva();
        // The next number is computed for a key with module 0; a key that already names a module
        // is left alone.
        if (m_oRecord->Field("QUNUQUA").Intero() == 0) NumeraElementoNuovo([this] { return fnProssimoNumeroModulo(*m_oRecord, *m_oPds); });
        statoRecord_ = 0;
    } else {
        letturaFallita_ = false;
    }
    sbDopoLettura();
    return 0;
}

// The header's fields are copied between the two hooks, so DopoLettura sees the element alone and
// DopoTestata sees it with the shared values.
void ucSottoPannelloBase::sbDopoLettura() {
    if (statoRecord_ == 1 && fnDefinitivoPredefinito(Dichiarazione())) m_oRecord->Field(CampoDefinitivo()).SetValue("S");
    DopoLettura();
    sbLeggiRecordQuadro(false);
    DopoTestata();
    // After the hooks and the header copy, all of which may write to the record; earlier, the
    // panel would open as already modified.
    m_oRecord->setChanged(false);
    sbAbilitaControlli();
    if (m_oDisattivazione) m_oDisattivazione->SetVario();
}

// Copies the shared fields from header to element. If no header is read the element keeps its own
// values. The deletion comes last, when the values have been taken.
void ucSottoPannelloBase::sbLeggiRecordQuadro(bool cancella) {
    if (m_oRecordQuadro->Leggi(false) != 0) return;
    for (const auto& c : CampiCondivisi()) m_oRecord->Field(c.elemento).SetValue(m_oRecordQuadro->Field(c.testata).Value());
    if (cancella) m_oRecordQuadro->Delete();
}

// ---- verbs ---------------------------------------------------------------------------------------

bool ucSottoPannelloBase::Execute(const std::string& sAzione, std::int16_t TipoAzione) {
    // The verbs are compared in upper case, so callers may write "SaveContinue". A verb not
    // handled here answers true.
    const std::string v = Maiuscolo(sAzione);
    if (VerboSpostamento(v)) {
        if (!m_oRecord) Oggetto91();
        return SpostaRecord(*m_oRecord, v);
    }
    if (v == "NEW") {
        // The answer of fnNuovo is not used, but its overflow error still passes through as an
        // exception.
        fnNuovo();
        return true;  // whatever happened inside, as the multi-record control expects
    }
    if (VerboSalvataggio(v)) return EseguiSalvataggio(*this, v, TipoAzione, [this](bool chiudi) { return fnRegistra(chiudi); });
    if (v == "CHECKFIELDS") return Controlli(TipoAzione);
    return true;
}

bool ucSottoPannelloBase::Controlli(std::int16_t TipoAzione) {
    Log& log = LogControlli(TipoAzione);
    std::shared_ptr<Record> r = m_oRecord;
    if (TipoAzione == 2) {
        // The element the multi-record control hands over, not the one shown.
        r = m_oPds->Record(0);
        r->setBuffer(buffer());
    }
    log.setKelPadOutput(true);
    sbControlli(*r, log);
    return RispostaControlli(*this, log, TipoAzione);
}

// Mode 1 puts the decision in log.Show(): its answer is what lets a save go on or stops it. Mode 0
// refreshes the information panel, and the remaining modes leave the log to the caller; both
// answer true.
bool RispostaControlli(const suite::ui::ContestoPannello& p, Log& log, std::int16_t TipoAzione) {
    if (TipoAzione == 0) {
        p.ucScroller()->InfoPanel()->Refresh();
        return true;
    }
    if (TipoAzione == 1) {
        log.SynchMessages();
        return log.Show();
    }
    return true;
}

// The key lambda rebuilds the key from the host's buffer, and sbNuovoElemento then sets the module
// to 0, so the read gives the element a new number.
bool ucSottoPannelloBase::fnNuovo() {
    try {
        sbNuovoElemento([this] { sbImpostaChiavi(false); }, [this] { fnLeggiElemento(); });
        return true;
    } catch (const Errore& e) {
        // The element that has no module number left is told at the window's boundary.
        if (e.Numero() == ErroreOverflow) throw;
        return false;
    } catch (...) {
        return false;
    }
}

// Writes element and header, then updates the deactivation and the quadro's state. Each early
// false comes before those updates, so they reflect a completed save.
bool ucSottoPannelloBase::fnRegistra(bool chiudi) {
    try {
        if (!m_oRecord || !m_oRecordQuadro) return false;
        if (fnRifiutaLetturaFallita(letturaFallita_)) return false;
        sbInviaKillFocus();
        // After the focus loss, so that a value still being edited when the save began is in the
        // element before it is copied to the header.
        for (const auto& c : CampiCondivisi()) m_oRecordQuadro->Field(c.testata).SetValue(m_oRecord->Field(c.elemento).Value());
        if (TestataPrima()) {
            if (!fnScriviRecord(*m_oRecordQuadro)) return false;
            if (Padre()) Padre()->Refresh();
            if (!fnScriviRecord(*m_oRecord)) return false;
        } else {
            // The stored element as it was, so that a header that cannot be written leaves the
            // archive as it found it: the save is all or nothing.
            auto prima = m_oPds->Record(0);
            // The earlier version is read on the second handle, apart from the first one that the
            // element and the header use for their writes.
            prima->fdArchivio(m_oPds->SecondoHandle(0));
            prima->setBuffer(m_oRecord->buffer());
            const bool esisteva = prima->Leggi(false) == 0;
            if (!fnScriviRecord(*m_oRecord)) return false;
            if (!fnScriviRecord(*m_oRecordQuadro)) {
                if (esisteva) {
                    // Undo for an existing element: if the archive held 100 and the user saved
                    // 150, a failed header write puts 100 back. For a new element there is no
                    // earlier version, so the one just written is deleted below by its own key.
                    prima->Save(1);
                } else {
                    prima->setBuffer(m_oRecord->buffer());
                    prima->Delete();
                }
                return false;
            }
        }
        if (m_oDisattivazione) m_oDisattivazione->Disattiva(false);
        std::string chiave = Dichiarazione()->QuadroAttivo();
        Dichiarazione()->AggiornaStatoQuadro(chiave, true, false);
        return fnSalvato(chiudi);
    } catch (...) {
        return false;
    }
}

// ---- deletion, release ---------------------------------------------------------------------------

void ucSottoPannelloBase::DopoCancellazioneConChiave(const std::string& sBuffer, const std::string& sChiave) {
    DescrittoreQuadro* q = QuadroCancellato(sChiave);
    m_oPds = std::make_unique<Pds>();
    if (m_oPds->Load(q->NomeDescrittore())) {
        const int n = q->LayoutPrimoRecord();
        m_oRecord = m_oPds->Record(n);
        m_oRecordQuadro = m_oPds->Record(LayoutTestata());
        const int h = m_oPds->Handle(0);
        m_oRecord->fdArchivio(h);
        m_oRecordQuadro->fdArchivio(h);
        if (!q->DefinizioneChiave().empty()) {
            m_oRecord->SetKey(q->DefinizioneChiave());
            m_oRecordQuadro->SetKey(q->DefinizioneChiave());
        }
        m_oRecord->setBuffer(sBuffer);
        // Module 0 asks for the next number in the section. If it is 1, no element is left and the
        // header may go; if elements 1 and 2 remain it is 3 and the header stays.
        m_oRecord->Field("QUNUQUA").SetValue(0);
        bool fallita = false;
        const int prossimo = fnProssimoNumeroModulo(*m_oRecord, *m_oPds, fallita);
        // The deleted image is put back because the module was set to 0 and the lookup worked on
        // this same record; the steps below need its key.
        m_oRecord->setBuffer(sBuffer);
        // An unreadable archive also gives no usable number, so the header is kept and the user is
        // told, instead of treating the section as empty.
        if (fallita) {
            suite::MostraMessaggio(MessaggioModuliIlleggibili, suite::Pulsanti::OK, suite::Icona::Esclamazione,
                                   gTitoloQuadro);
        } else if (prossimo == 1 && CancellaTestataVuota()) {
            // Just the header key is rebuilt: a full rebuild would clear the deleted image from
            // the element.
            sbImpostaChiavi(true);
            sbLeggiRecordQuadro(true);
        }
        sbDisattivaCancellato(m_oDisattivazione, Dichiarazione(), {m_oRecord}, sChiave);
        std::string chiave = sChiave;
        Dichiarazione()->AggiornaStatoQuadro(chiave, true, false);
    }
    m_oRecord.reset();
    m_oRecordQuadro.reset();
    m_oPds.reset();
}

void ucSottoPannelloBase::TerminaUSC() {
    RipristinaCursore();
    // Controls and events are detached while the records still exist; the records are released
    // before the descriptor that produced them.
    sbCollegaControlli(false);
    sbSganciaEtichette(this);
    ScollegaEventiRecord();
    m_oDisattivazione.reset();
    ChildApp(nullptr);
    m_oRecord.reset();
    m_oRecordQuadro.reset();
    m_oPds.reset();
    m_oHelp.reset();
    Contenitore(nullptr);
}

// ---- the other members of the contract -----------------------------------------------------------

void ucSottoPannelloBase::AzzeraDati() { sbAzzeraRecord(m_oRecord.get()); }

// ---- field changes, enabling, binding ------------------------------------------------------------

bool ucSottoPannelloBase::fnControllaCampo(const std::string& macro) {
    const bool rifiuta = fnReazioneCampo(macro);
    // After the reaction, which may change other fields or the rules that decide what is enabled.
    sbAbilitaControlli();
    if (Padre()) Padre()->CheckFields();
    return rifiuta;
}

// The basic rule: the printed mark can be edited only on an element in state 1, the one a
// successful save sets.
bool ucSottoPannelloBase::fnCampoDisabilitato(const KelControlloBase& c) {
    return Maiuscolo(c.KelMacro()) == Maiuscolo(CampoStampato()) && statoRecord_ != 1;
}

void ucSottoPannelloBase::sbAbilitaControlli() {
    for (const auto& c : controlli_) {
        if (!c) continue;
        const std::string tipo = NomeTipo(c);
        // Other kinds, such as KelCF and KelDisplay, keep the enabled state they have.
        if (tipo != "KelInput" && tipo != "KelCombo" && tipo != "KelCheck") continue;
        try {
            c->setEnabled(!fnCampoDisabilitato(*c));
        } catch (...) {
            // a rule that cannot be read leaves the control as it is
        }
    }
}

void ucSottoPannelloBase::sbCollegaControlli(bool collega) {
    sbCollegaControlliRecord(controlli_, m_oRecord, collega, true);
    try {
        CollegaAltri(collega);
    } catch (...) {
        // the panel's other bindings are its own courtesy: the main controls are bound already
    }
}

// ---- registry lookups ----------------------------------------------------------------------------

std::shared_ptr<Record> ucSottoPannelloBase::LeggiAnagrafica(const std::string& sCodiceFiscale) {
    if (!m_oPds) return nullptr;
    auto r = m_oPds->Record(1);
    const int h = m_oPds->Handle(2);
    if (h < 0 || !r->Fields().Trova("ANCOFI")) return nullptr;
    r->fdArchivio(h);
    r->Clear();
    r->Field("ANCOFI").SetValue(sCodiceFiscale);
    return r->Leggi(false) == 0 ? r : nullptr;
}

std::string ucSottoPannelloBase::fnDenominazioneAnagrafica(const std::string& sCodiceFiscale) {
    auto r = LeggiAnagrafica(sCodiceFiscale);
    return r ? r->Field("ANCOGNO").Testo() : std::string();
}

void ucSottoPannelloBase::ListaAnagrafica(KelCF& c) {
    // One buffer serves both ways: the code typed goes in its first 11 characters and the choice
    // comes back there. "ABC" goes in followed by blanks, and trailing blanks are removed from the
    // choice before it is stored. A longer code is cut to 11 characters.
    std::string testo(2048, ' ');
    std::string codice = c.KelValue().toStdString();
    if (codice.size() > 11) codice.resize(11);
    testo.replace(0, codice.size(), codice);
    ListaVista lista;
    // Any answer other than 0 leaves the field as it was.
    if (lista.Mostra("unianav2", testo, "", 1) != 0) return;
    std::string scelto = testo.substr(0, 11);
    while (!scelto.empty() && scelto.back() == ' ') scelto.pop_back();
    if (m_oRecord) m_oRecord->Field(c.KelMacro()).SetValue(scelto);
}

// Moves the focus to the first usable control registered after `da`. The search does not wrap:
// from the last control, or from a widget not in the list, the focus stays where it is.
void ucSottoPannelloBase::ProssimoControllo(QWidget* da) {
    bool dopo = false;
    for (const auto& c : controlli_) {
        if (!c) continue;
        if (dopo && c->CanGetFocus() && c->isVisibleTo(this)) {
            // A KelInput takes the focus through its inner editor, where the typing happens.
            if (auto* in = dynamic_cast<KelInput*>(c.data())) in->Editor()->setFocus(Qt::TabFocusReason);
            else c->setFocus(Qt::TabFocusReason);
            return;
        }
        if (c == da) dopo = true;
    }
}

}  // namespace PANNELLI_NS
