/*
 * Carries what the credit panels have in common: it creates and places their controls in twips,
 * ties them to the fields of one record, and opens, reads, saves and closes that record. InitUSC
 * loads the descriptor and record first, then lays out the form, and only then sets
 * inizializzato_, which the verbs, reads and control events test before doing anything. Each
 * factory method puts its control in controlli_, the list used to tie controls to the record and
 * to find them by macro name. Derived panels join in through hooks such as DopoChiave,
 * DopoDescrittore and DopoInit, called at fixed points of that sequence. TerminaUSC takes the ties
 * apart again and clears the flag.
 */
#include "baseru.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QResizeEvent>

#include <algorithm>
#include <functional>

#include "base/errore.h"
#include "com/registro.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/colori.h"
#include "panels/common/supporto/disattivazione.h"
#include "panels/common/supporto/immagine.h"
#include "panels/common/supporto/meccanica.h"
#include "panels/common/supporto/sottopannello.h"
#include "panels/common/supporto/tipi.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/lookup_ru.h"
#include "panels/credits/statoru.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "ucrucrediti.h"
#include "ui/frontiera.h"
#include "ui/listascelta.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

// Height beyond this in a captioned or numbered box goes to the caption and column number above
// the control.
constexpr int AltezzaRiga = 315;  // one line of an input box, twips
constexpr int LarghezzaColonna = 165;

// Changes ASCII letters only, so the bytes of UTF-8 characters pass through untouched.
std::string Maiuscolo(std::string s) {
    for (auto& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// Integer division: a remainder smaller than one pixel is dropped.
int Px(int twip) { return twip / TwipPerPixel; }

// Follows the link from a control to its caption or column label, kept as a QObject pointer in a
// dynamic property. A control without that property gives null.
QWidget* Collegato(const QWidget* w, const char* nome) {
    if (!w) return nullptr;
    return qobject_cast<QWidget*>(w->property(nome).value<QObject*>());
}

// One boundary for the event handlers of the three panels: an error is shown, never thrown into Qt.
void Confine(const std::function<void()>& corpo) {
    suite::ui::Frontiera(suite::ui::Avviso{sTitoloQuadro, suite::Icona::Critico, suite::ui::Cattura::Eccezioni,
                                           suite::ui::TestoErroreSenzaNumero},
                         corpo);
}

}  // namespace

void LogRU::AddMessaggio(int nLivello, const std::string& sTesto, const std::string& sCampo) {
    log_.AddMessaggio(nLivello, QString::fromStdString(sTesto), QString::fromStdString(sCampo));
}

ucRUBase::ucRUBase() {
    FraCorpo->setObjectName(QStringLiteral("fraCorpo"));
    SectionTitler1->setCaption(QStringLiteral(" - "));
    // A credit section reads as state 0 until its first load.
    statoRecord_ = 0;
}

// InitUSC can return or throw with the hourglass still on, so a panel destroyed without TerminaUSC
// must restore the cursor here.
ucRUBase::~ucRUBase() { cursore_.Ripristina(); }

// ---- form helpers ------------------------------------------------------------------------------

void ucRUBase::Colloca(QWidget* w, int left, int top, int width, int height) {
    if (!w) return;
    // The box is stored as it was asked for, before rounding to pixels and before any shift.
    // Geometria hands back these values, so placing a control again and again never adds up
    // rounding or shifts.
    w->setProperty("twLeft", left);
    w->setProperty("twTop", top);
    w->setProperty("twWidth", width);
    w->setProperty("twHeight", height);
    QWidget* testo = Collegato(w, "didascalia");
    QWidget* colonna = Collegato(w, "colonna");
    if ((testo || colonna) && height > AltezzaRiga) {
        // A captioned box 540 twips high is split into 225 for the caption and 315 for the
        // control, which starts 225 below the top.
        const int alto = height - AltezzaRiga;
        // Inside a frame with a title, a caption starts below the title's band rather than on
        // the frame's border; the control below it moves with it.
        int giu = 0;
        // The shift is only the part of the title band that the requested top does not already
        // clear; a control low enough in the frame gets 0.
        if (auto* box = qobject_cast<QGroupBox*>(w->parentWidget()); box && !box->title().isEmpty())
            giu = std::max(0, box->contentsRect().top() - Px(top));
        // A column number of two digits takes the room it needs; the caption follows it.
        const int larghezzaColonna = colonna ? std::max(Px(LarghezzaColonna), colonna->sizeHint().width()) : 0;
        if (colonna) colonna->setGeometry(Px(left), Px(top) + giu, larghezzaColonna, Px(alto));
        const int l = Px(left) + larghezzaColonna;
        // A caption longer than its box runs on to the right rather than being cut.
        if (testo)
            testo->setGeometry(l, Px(top) + giu, std::max(std::max(0, Px(left + width) - l), testo->sizeHint().width()),
                               Px(alto));
        // The control keeps the full requested width, while the caption above it starts after the
        // column number.
        w->setGeometry(Px(left), Px(top + alto) + giu, Px(width), Px(AltezzaRiga));
        // Stored even when it is 0, so that a control placed again without need of a shift loses
        // the old one.
        w->setProperty("spostamentoRiquadro", giu);
        return;
    }
    // A control that keeps to a moved row (the "..." of a row) moves with it.
    top += w->property("spostamentoRiquadro").toInt() * TwipPerPixel;
    if (auto* k = dynamic_cast<KelCheck*>(w)) {
        // The screen's font may be wider than the form's: a check box's caption is never cut.
        w->setGeometry(Px(left), Px(top), std::max(Px(width), k->Box()->sizeHint().width() + 4),
                       std::max(Px(height), k->Box()->sizeHint().height()));
        return;
    }
    w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

// Gives the box last passed to Colloca, caption part included, not what is on the screen. A widget
// that Colloca never placed is measured in pixels and converted to twips.
Posizione ucRUBase::Geometria(const QWidget* w) const {
    if (!w) return {};
    if (!w->property("twTop").isValid())
        return {w->x() * TwipPerPixel, w->y() * TwipPerPixel, w->width() * TwipPerPixel, w->height() * TwipPerPixel};
    return {w->property("twLeft").toInt(), w->property("twTop").toInt(), w->property("twWidth").toInt(),
            w->property("twHeight").toInt()};
}

// Goes through Colloca rather than moving the widget, so the caption and column number come along
// and the stored box stays true.
void ucRUBase::SpostaTop(QWidget* w, int top) {
    if (!w) return;
    Posizione p = Geometria(w);
    Colloca(w, p.left, top, p.width, p.height);
}

void ucRUBase::SpostaLeft(QWidget* w, int left) {
    if (!w) return;
    Posizione p = Geometria(w);
    Colloca(w, left, p.top, p.width, p.height);
}

void ucRUBase::Didascalie(QWidget* c, KelLabel* testo) {
    // The caption of a box: one line in the box's top part, in a smaller type.
    testo->Label()->setWordWrap(false);
    testo->Label()->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    QFont f = testo->font();
    f.setPixelSize(11);
    testo->setFont(f);
    // Only the link is made here. Colloca gives the label its place, so the callers place the
    // control after this call.
    c->setProperty("didascalia", QVariant::fromValue(static_cast<QObject*>(testo)));
}

QString ucRUBase::Didascalia(const QWidget* c) const {
    if (auto* k = dynamic_cast<const KelCheck*>(c)) return k->Caption();
    if (auto* l = qobject_cast<KelLabel*>(Collegato(c, "didascalia"))) return l->Caption();
    return {};
}

// A check box holds its own caption; other controls have a linked label, which is created here
// when it does not exist yet.
void ucRUBase::ImpostaDidascalia(QWidget* c, const QString& testo) {
    if (auto* k = dynamic_cast<KelCheck*>(c)) {
        k->setCaption(testo);
        return;
    }
    if (auto* l = qobject_cast<KelLabel*>(Collegato(c, "didascalia"))) {
        l->setCaption(testo);
        // A longer caption takes the room it needs.
        Posizione p = Geometria(c);
        Colloca(c, p.left, p.top, p.width, p.height);
        return;
    }
    if (!c || !c->parentWidget()) return;
    // The label starts with no size. Colloca gives it room only if the control's box is higher
    // than one line.
    auto* l = NuovaEtichetta(c->parentWidget(), testo, c, 0, 0, 0, 0);
    Didascalie(c, l);
    Posizione p = Geometria(c);
    Colloca(c, p.left, p.top, p.width, p.height);
    // A child added to a parent already on screen must be shown explicitly. isHidden is used
    // because isVisible would also be false when merely the parent is not shown yet.
    l->setVisible(!c->isHidden());
}

QString ucRUBase::NumeroColonna(const QWidget* c) const {
    if (auto* l = qobject_cast<QLabel*>(Collegato(c, "colonna"))) return l->text();
    return {};
}

// The grey number label is created at the first call and reused afterwards.
void ucRUBase::ImpostaNumeroColonna(QWidget* c, const QString& numero) {
    if (!c) return;
    auto* l = qobject_cast<QLabel*>(Collegato(c, "colonna"));
    if (!l) {
        if (!c->parentWidget()) return;
        l = NuovaLabel(c->parentWidget(), QString(), 0, 0, 0, 0);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, ColoreQt(0x808080));
        l->setPalette(p);
        c->setProperty("colonna", QVariant::fromValue(static_cast<QObject*>(l)));
        l->setVisible(!c->isHidden());
    }
    l->setText(numero);
    // The label's width follows its text, so a new number means placing the control again to move
    // the caption beside it.
    Posizione p = Geometria(c);
    Colloca(c, p.left, p.top, p.width, p.height);
}

// Use this instead of setVisible on the control, which would leave its caption and column number
// on the screen.
void ucRUBase::Visibile(QWidget* w, bool visibile) {
    if (!w) return;
    w->setVisible(visibile);
    for (const char* n : {"didascalia", "colonna"})
        if (QWidget* a = Collegato(w, n)) a->setVisible(visibile);
}

// Adds the control to the list that ties fields to the record, and connects its events when asked.
// Focus help works at once; the other three handlers do nothing until the panel is open, so values
// set during opening start no checks.
void ucRUBase::Registra(KelControlloBase* c, bool conEventi) {
    controlli_.push_back(c);
    if (!conEventi) return;
    connect(c, &KelControlloBase::GotFocus, this, [this, c](int) {
        sbGestioneFocusHelp(ucScroller(), c, TestoHelp(), 0);
    });
    connect(c, &KelControlloBase::Change, this, [this, c](int, bool& Cancel) {
        if (!inizializzato_) return;
        // Cancel is passed on by reference, so ControlloCambiato can refuse the change.
        Confine([&] { ControlloCambiato(*c, Cancel); });
    });
    connect(c, &KelControlloBase::KelAzione, this, [this, c](int, const QString& azione) {
        if (!inizializzato_) return;
        Confine([&] { AzioneControllo(*c, azione); });
    });
    connect(c, &KelControlloBase::InfoToolTip, this, [this, c](int, int&, int&, QString& Text) {
        if (!inizializzato_) return;
        Confine([&] { InfoControllo(*c, Text); });
    });
}

KelInput* ucRUBase::NuovoInput(QWidget* padre, int indice, const std::string& macro, int left, int top, int width,
                               int height, const QString& caption, int caso) {
    auto* c = new KelInput(padre);
    c->setIndex(indice);
    c->setKelMacro(macro);
    c->setKelCase(caso);
    // Remembers the starting case, so that CasoPredefinito can still return it after the control's
    // own case has been changed.
    c->setProperty("CasoPredefinito", QString::number(caso));
    // A tall box gets a label even without text. Without one Colloca would not split the box, and
    // the input would stretch over its whole height.
    if (!caption.isEmpty() || height > AltezzaRiga) Didascalie(c, NuovaEtichetta(padre, caption, c, 0, 0, 0, 0));
    Colloca(c, left, top, width, height);
    Registra(c, true);
    return c;
}

KelDisplay* ucRUBase::NuovoDisplay(QWidget* padre, int indice, const std::string& macro, int left, int top, int width,
                                   int height, const QString& caption) {
    auto* c = new KelDisplay(padre);
    c->setIndex(indice);
    c->setKelMacro(macro);
    if (!caption.isEmpty() || height > AltezzaRiga) Didascalie(c, NuovaEtichetta(padre, caption, c, 0, 0, 0, 0));
    Colloca(c, left, top, width, height);
    // Registered without events: a display is tied to the record and found by its macro, but
    // raises no focus help, change or action here.
    Registra(c, false);
    return c;
}

KelCheck* ucRUBase::NuovoCheck(QWidget* padre, int indice, const std::string& macro, const QString& caption, int left,
                               int top, int width, int height, int caso) {
    auto* c = new KelCheck(padre);
    c->setIndex(indice);
    c->setKelMacro(macro);
    c->setCaption(caption);
    c->setKelCase(caso);
    c->setProperty("CasoPredefinito", QString::number(caso));
    // No linked label is needed: the caption belongs to the check box, and Colloca widens the
    // control when the caption needs more room.
    Colloca(c, left, top, width, height);
    Registra(c, true);
    return c;
}

KelCombo* ucRUBase::NuovoCombo(QWidget* padre, int indice, const std::string& macro, const QString& lista, int left,
                               int top, int width, int height, const QString& caption) {
    auto* c = new KelCombo(padre);
    c->setIndex(indice);
    c->setKelMacro(macro);
    c->setLista(lista);
    c->setProperty("CasoPredefinito", QStringLiteral("0"));
    if (!caption.isEmpty() || height > AltezzaRiga) Didascalie(c, NuovaEtichetta(padre, caption, c, 0, 0, 0, 0));
    Colloca(c, left, top, width, height);
    Registra(c, true);
    return c;
}

KelCF* ucRUBase::NuovoCF(QWidget* padre, int indice, const std::string& macro, const QString& azioni, int left, int top,
                         int width, int height, const QString& caption) {
    auto* c = new KelCF(padre);
    c->setIndex(indice);
    c->setKelMacro(macro);
    c->setKelAzioni(azioni);
    c->setProperty("CasoPredefinito", QStringLiteral("0"));
    if (!caption.isEmpty() || height > AltezzaRiga) Didascalie(c, NuovaEtichetta(padre, caption, c, 0, 0, 0, 0));
    Colloca(c, left, top, width, height);
    Registra(c, true);
    return c;
}

// Labels made here wrap their text; when one becomes the caption of a control, Didascalie turns
// wrapping off again.
KelLabel* ucRUBase::NuovaEtichetta(QWidget* padre, const QString& caption, QWidget* controllo, int left, int top,
                                   int width, int height) {
    auto* l = new KelLabel(padre);
    l->setCaption(caption);
    l->setKelControl(controllo);
    l->Label()->setWordWrap(true);
    Colloca(l, left, top, width, height);
    return l;
}

QLabel* ucRUBase::NuovaLabel(QWidget* padre, const QString& testo, int left, int top, int width, int height) {
    auto* l = new QLabel(testo, padre);
    Colloca(l, left, top, width, height);
    return l;
}

QPushButton* ucRUBase::NuovoPulsante(QWidget* padre, const QString& testo, int left, int top, int width, int height) {
    auto* b = new QPushButton(testo, padre);
    b->setEnabled(false);  // every button starts disabled
    Colloca(b, left, top, width, height);
    pulsanti_.push_back(b);
    return b;
}

QGroupBox* ucRUBase::NuovoRiquadro(QWidget* padre, const QString& caption, int left, int top, int width, int height) {
    auto* g = new QGroupBox(caption, padre);
    QFont f = g->font();
    f.setBold(true);
    g->setFont(f);
    // The title clears the row number that the form puts at the frame's top left.
    g->setStyleSheet(QStringLiteral("QGroupBox::title { subcontrol-origin: margin; left: 80px; }"));
    Colloca(g, left, top, width, height);
    return g;
}

void ucRUBase::DimensioniCorpo(int width, int height) {
    Colloca(FraCorpo, 0, 0, width, height);
    setMinimumSize(Px(width), Px(height + 15));
}

void ucRUBase::resizeEvent(QResizeEvent* e) {
    SottoPannello::resizeEvent(e);
    sbAdattaCorpo(*this, *FraCorpo, *SectionTitler1);
}

// Compares without regard to ASCII case and returns the first control registered with that macro,
// or null when none matches.
KelControlloBase* ucRUBase::Controllo(const std::string& macro) const {
    const std::string m = Maiuscolo(macro);
    for (const auto& c : controlli_)
        if (c && Maiuscolo(c->KelMacro()) == m) return c;
    return nullptr;
}

// Keeps the controls a user can fill in, chosen by type name; displays are left out, and a new
// kind of input control must be added to the test.
std::vector<KelControlloBase*> ucRUBase::ControlliAbilitabili() const {
    std::vector<KelControlloBase*> v;
    for (const auto& c : controlli_) {
        if (!c) continue;
        const std::string tipo = NomeTipo(c);
        if (tipo == "KelInput" || tipo == "KelCheck" || tipo == "KelCombo" || tipo == "KelCF") v.push_back(c);
    }
    return v;
}

int ucRUBase::CasoPredefinito(const KelControlloBase& c) {
    return static_cast<int>(ValoreNumerico(c.property("CasoPredefinito").toString()));
}

// Null while the panel has no scroller, so callers that may run without one must test it.
Log* ucRUBase::LogMessaggi() const { return ucScroller() ? ucScroller()->Log() : nullptr; }

QString ucRUBase::TestoHelp() const { return m_oHelp ? m_oHelp->TestoHelp() : QString(); }

// Without a record every field counts as empty, in line with Testo, which then gives the empty
// text.
bool ucRUBase::Vuoto(const std::string& campo) const { return !m_oRecord || m_oRecord->Field(campo).IsEmpty(); }

std::string ucRUBase::Testo(const std::string& campo) const {
    return m_oRecord ? m_oRecord->Field(campo).Testo() : std::string();
}

void ucRUBase::Svuota(const std::string& campo) {
    if (m_oRecord) m_oRecord->Field(campo).SetValue("");
}

// The parent's data are refreshed before its checks run, so the checks come after the update.
void ucRUBase::AggiornaPadre(bool bCheckFields) {
    if (!Padre()) return;
    Padre()->AggiornaDati();
    if (bCheckFields) Padre()->CheckFields();
}

QString ucRUBase::TitoloSezione() const {
    if (!m_oQuadro) return QStringLiteral(" - ");
    return QString::fromStdString(fnPrimoElemento(m_oQuadro->DescrizioneBreve(), "@") + " - " + m_oQuadro->Descrizione());
}

void ucRUBase::RegistraControllaDisattivazione() {
    RegistraMetodo("ControllaDisattivazione", [this](Argomenti& a) {
        std::vector<std::string> immagini;
        // The third argument may be one image or an array of images; both end up as a list.
        if (const Variante& v = Argomento(a, 2); v.EArray())
            for (const auto& e : v.Elementi()) immagini.push_back(e.Testo());
        else
            immagini.push_back(v.Testo());
        bool escludi = Facoltativo(a, 3, Variante(false)).Booleano();
        ClassDisattivazione_ControllaDisattivazione(Argomento(a, 0).Testo(), Argomento(a, 1).Testo(), immagini, escludi);
        // The flag goes both ways: the value left by the call is written back, but only if the
        // caller passed a fourth argument to receive it.
        if (a.size() > 3) a[3] = Variante(escludi);
        return Variante();
    });
}

// ---- opening -------------------------------------------------------------------------------------

void ucRUBase::InitUSC() {
    // The hourglass is set before the first step that can fail.
    cursore_.Imposta();
    // The declaration must have been handed in before opening, because the title, the quadro and
    // the descriptor all come from it.
    if (!Dichiarazione()) throw Errore(91, "Variabile oggetto o variabile del blocco With non impostata");
    sTitoloQuadro = fnCaptionQuadro(Dichiarazione());
    gTitoloQuadro = sTitoloQuadro;
    m_oQuadro = Dichiarazione()->Quadro(Dichiarazione()->QuadroAttivo());
    if (!fnCaricaDescrittore()) {
        // The hourglass stays until TerminaUSC: the panel has nothing to show.
        MostraErroreDescrittore(m_oQuadro->NomeDescrittore());
        // inizializzato_ stays false on this way out, so saves are refused and reads and control
        // events do nothing.
        return;
    }
    // Help is optional: without a help file m_oHelp is not created and TestoHelp gives an empty
    // text.
    if (const std::string file = m_oPds->HelpFile(); !file.empty()) m_oHelp = fnNuovoAiuto(*this, file);
    ImpostaLayout();
    cursore_.Ripristina();
    sbColoraTitolo(*SectionTitler1, TitoloSezione());
    Colloca(SectionTitler1, 0, 0, Geometria(FraCorpo).width, AltezzaTitolo());
    // Set after the layout, so that changes raised while the form is built are ignored, and before
    // DopoInit, so that this hook can already read elements and run verbs.
    inizializzato_ = true;
    DopoInit();
}

// Loads the descriptor, opens the record and ties it to the controls. Any failure, exceptions
// included, becomes false, and once the descriptor is loaded Attiva is called on every way out.
bool ucRUBase::fnCaricaDescrittore() {
    try {
        m_oPds = std::make_unique<Pds>();
        if (!m_oPds->Load(m_oQuadro->NomeDescrittore())) return false;
        sTitoloQuadro = fnCaptionQuadro(Dichiarazione());
        gTitoloQuadro = sTitoloQuadro;
        const int h = m_oPds->Handle(0);
        if (h < 0) {
            m_oPds->Attiva();
            return false;
        }
        // The events of an earlier record are dropped before m_oRecord is replaced.
        eventi_.Scollega();
        m_oRecord = m_oPds->Record(m_oQuadro->LayoutPrimoRecord());
        m_oRecord->fdArchivio(h);
        if (!m_oQuadro->Vista().empty()) m_oRecord->SetVista(m_oQuadro->Vista());
        m_oDisattivazione = NuovaDisattivazione({m_oRecord}, Dichiarazione()->QuadroAttivo());
        // The key is filled in before the controls and the event handler are tied to the record,
        // so these first writes do not reach them.
        sbImpostaChiaveElemento();
        DopoDescrittore();
        sbCollegaControlli(true);
        // The record can ask for a save through this callback. Execute refuses it until
        // inizializzato_ is set.
        eventi_.Collega(m_oRecord, statoRecord_, [this] { return Execute("SaveContinue", 0); });
        m_oPds->Attiva();
        return true;
    } catch (...) {
        if (m_oPds && m_oPds->Caricato()) m_oPds->Attiva();
        return false;
    }
}

std::shared_ptr<Cdisattivazione> ucRUBase::NuovaDisattivazione(const std::vector<std::shared_ptr<Record>>& record,
                                                               const std::string& sQuadro) {
    // The deactivation library of this control library; by the model kind when it is missing.
    auto o = std::dynamic_pointer_cast<Cdisattivazione>(suite::ProvaCreaOggetto(ProgIdDisattivazioneLibreria));
    // The cast gives null when the object cannot be created or has another type. The result can
    // still be null after this call, so callers test it before use.
    SetClasseDisattivazione(o, Dichiarazione(), record, sQuadro);
    return o;
}

void ucRUBase::sbCollegaControlli(bool bCollega) {
    sbCollegaControlliRecord(controlli_, m_oRecord, bCollega, true);
}

// ---- loading -------------------------------------------------------------------------------------

void ucRUBase::sbImpostaChiaveElemento() {
    // Empties the record and fills in only what identifies the element: four fields copied from
    // the image in buffer() and the company code of the declaration. DopoChiave lets the derived
    // panel add its own.
    if (!m_oRecord || !Dichiarazione()) return;
    m_oRecord->Clear();
    CopiaCampiDaImmagine(*m_oRecord, buffer(), {"QQTR", "QQCOFI", "QRTRSEZ", "QUNUQUA"});
    m_oRecord->Field("QRCODIC").SetValue(Dichiarazione()->Dichiarante().CodiceAzienda());
    DopoChiave();
    // Comes last, so that filling in the key does not count as a change by the user, which Changed
    // would otherwise report.
    m_oRecord->setChanged(false);
}

void ucRUBase::CaricaElemento() {
    if (!inizializzato_) return;
    sbImpostaChiaveElemento();
    fnLeggiElemento();
}

void ucRUBase::fnLeggiElemento() {
    // The shared read gets two callbacks, one to rebuild the key and one to find the next module
    // number, and returns the state.
    const int s = fnLeggiElementoSezione([this] { sbImpostaChiaveElemento(); },
                                         [this] { return fnProssimoModuloRU(*m_oRecord, *m_oPds, *m_oQuadro); });
    // State 1 is a new element, and 0 or any other positive state one that was read. A negative
    // state calls neither hook, but sbDopoLettura runs in every case.
    if (s == 1) ElementoNuovo();
    else if (s >= 0) ElementoLetto();
    sbDopoLettura();
}

bool ucRUBase::fnNuovoElemento() {
    try {
        // The first callback prepares the empty element, key before PrimaDelNuovo, and the second
        // reads it. An exception from either one ends here as false.
        sbNuovoElemento(
            [this] {
                sbImpostaChiaveElemento();
                PrimaDelNuovo();
            },
            [this] { fnLeggiElemento(); });
        return true;
    } catch (...) {
        return false;
    }
}

// ---- verbs ---------------------------------------------------------------------------------------

bool ucRUBase::Execute(const std::string& sAzione, std::int16_t TipoAzione) {
    const std::string v = Maiuscolo(sAzione);
    const bool salva = v == "SAVE" || v == "SAVECONTINUE";
    // Before opening, a save reports failure because nothing was written; every other verb does
    // nothing and reports success.
    if (!inizializzato_) return !salva;
    // The derived panel's fnRegistraElemento does the actual writing; here the verb and the action
    // type are only passed on.
    if (salva) return EseguiSalvataggio(*this, v, TipoAzione, [this](bool chiudi) { return fnRegistraElemento(chiudi); });
    if (v == "NEW") {
        fnNuovoElemento();
        return true;  // whatever happened inside, as the multi-record control expects
    }
    if (v == "CHECKFIELDS") return Controlli(TipoAzione);
    return true;
}

// True means stop: the last read failed and the user has been told. Saving would write a record
// that does not hold the stored element.
bool ucRUBase::LetturaFallita() {
    if (!letturaFallita_) return false;
    suite::MostraMessaggio(MessaggioLetturaFallitaRU, suite::Pulsanti::OK, suite::Icona::Esclamazione, sTitoloQuadro);
    return true;
}

bool ucRUBase::ScriviElemento() { return fnScriviRecord(*m_oRecord, sTitoloQuadro); }

bool ucRUBase::RegistraElementoSemplice(bool bChiudi, const std::function<void()>& dopoScrittura) {
    if (LetturaFallita()) return false;
    // Makes the field being edited give up its focus first, so that its value can reach the record
    // before the write. A nonzero result ends the save with nothing written.
    if (sbInviaKillFocus() != 0) return false;
    if (!ScriviElemento()) return false;
    // The state of the quadro, the deactivation and dopoScrittura follow only after a successful
    // write; a failed one leaves them all untouched.
    Dichiarazione()->AggiornaStatoQuadro(m_oQuadro->Chiave(), true, false);
    // Skipped during the telematic carry-over, as in ConcludiCancellazione, and when no
    // deactivation object could be made.
    if (!fnRiportoTelematicoRU() && m_oDisattivazione) m_oDisattivazione->Disattiva(false);
    if (dopoScrittura) dopoScrittura();
    return fnSalvato(bChiudi);
}

void ucRUBase::ListaInInput(const QString& titolo, const std::vector<std::string>& righe, KelInput* input) {
    ListaScelta l;
    l.Titolo(titolo);
    // Columns are separated by a bar; the header has level 0 and the rows level 1.
    l.AddRow(QStringLiteral("Codice|Descrizione"), 0);
    for (const auto& r : righe) l.AddRow(QString::fromStdString(r), 1);
    // Goes in as the text now in the field and comes back as the code chosen. When the list is
    // cancelled, the field is not touched.
    QString valore = input->Editor()->text();
    if (!l.Show(valore, this)) return;
    // The code chosen is taken as if the user had typed it and confirmed it: the field's change
    // (description, enabling of the rows, engine) follows at once, and the focus stays on it.
    input->ConfermaDigitato(valore);
    input->Editor()->setFocus(Qt::OtherFocusReason);
}

void ucRUBase::CodiceTributoF5(KelInput* input, const cCodiceCredito* k) {
    // A credit code with a tax code of its own offers just its list; without a credit code, or
    // with tax code 0, the general search opens.
    if (k && k->nCodiceTributo != 0)
        ListaInInput(QStringLiteral("Lista codici tributo"), fnRigheCodiciTributoRU(*k, fnIndiceModello(Dichiarazione())), input);
    else
        RicercaCodiceTributo(input);
}

void ucRUBase::RicercaCodiceTributo(KelInput* input) {
    bool scelto = false;
    const std::string codice = fnCercaCodiceTributoRU(Testo(input->KelMacro()), scelto);
    // The code goes into the record's field rather than into the editor; if nothing was chosen,
    // only the focus returns to the input.
    if (scelto) m_oRecord->Field(input->KelMacro()).SetValue(codice);
    else input->Editor()->setFocus(Qt::OtherFocusReason);
}

// Action 0 refreshes the info panel and succeeds; action 1 shows the messages and returns what
// Show answers; other values succeed without any display. The first two need a scroller.
bool ucRUBase::EsitoControlli(std::int16_t TipoAzione) {
    if (TipoAzione == 0) {
        ucScroller()->InfoPanel()->Refresh();
        return true;
    }
    if (TipoAzione == 1) {
        LogMessaggi()->SynchMessages();
        return LogMessaggi()->Show();
    }
    return true;
}

// Builds a record with the layout of the panel's own from a text. Events are switched off before
// the buffer is set, so that loading it raises none.
std::shared_ptr<Record> ucRUBase::RecordDiLavoro(const std::string& testo) {
    auto r = m_oPds->Record(m_oQuadro->LayoutPrimoRecord());
    r->setEventi(false);
    r->setBuffer(testo);
    return r;
}

// ---- deletion ------------------------------------------------------------------------------------

bool ucRUBase::RecordCancellato(const std::string& sChiave, const std::string& sImmagine, Pds& pds,
                                std::shared_ptr<Record>& r, DescrittoreQuadro** quadro) {
    // The deleted record may belong to another quadro than the open one, so its descriptor is
    // found by key and loaded into the caller's pds. r and quadro are set only on success; on
    // false they keep what they held.
    DescrittoreQuadro* q = Dichiarazione() ? Dichiarazione()->TrovaQuadro(sChiave) : nullptr;
    if (!q || !pds.Load(q->NomeDescrittore()) || pds.Handle(0) < 0) return false;
    r = pds.Record(q->LayoutPrimoRecord());
    r->fdArchivio(pds.Handle(0));
    r->setEventi(false);
    // The contents come from the image handed in; nothing is read from the archive here.
    r->setBuffer(sImmagine);
    if (quadro) *quadro = q;
    return true;
}

void ucRUBase::ConcludiCancellazione(const std::shared_ptr<Record>& r, const std::string& sChiave) {
    if (!fnRiportoTelematicoRU())
        if (auto dis = NuovaDisattivazione({r}, sChiave)) {
            // SetVario comes before Disattiva, which gets true here, where the save passes false.
            dis->SetVario();
            dis->Disattiva(true);
        }
    // The state is updated even when the deactivation was skipped.
    Dichiarazione()->AggiornaStatoQuadro(sChiave, true, false);
}

// ---- the other members of the contract -----------------------------------------------------------

std::string ucRUBase::BufferCorrente() { return inizializzato_ && m_oRecord ? m_oRecord->buffer() : std::string(); }

void ucRUBase::BufferCorrente(const std::string& testo) {
    if (!inizializzato_ || !m_oRecord) return;
    // The fields are enabled again afterwards, because which ones are open can depend on the
    // values just loaded.
    m_oRecord->setBuffer(testo);
    sbAbilitaCampi();
}

bool ucRUBase::Changed() { return inizializzato_ && m_oRecord && m_oRecord->Changed(); }

void ucRUBase::TerminaUSC() {
    m_oDisattivazione.reset();
    cursore_.Ripristina();
    // Needs m_oRecord, so it runs before sbRilasciaElemento lets the element go.
    sbCollegaControlli(false);
    sbRilasciaElemento();
    Dichiarazione(nullptr);
    m_oQuadro = nullptr;
    Contenitore(nullptr);
    // From here on verbs, reads and control events are turned away as before opening, until
    // InitUSC runs again with a new declaration.
    inizializzato_ = false;
}

}  // namespace PANNELLI_NS
