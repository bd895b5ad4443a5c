#pragma once
#include <QString>
#include <QVector>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "com/interfacce.h"
#include "com/oggetto.h"

class ChildApp;
class Dichiarazione;
class QKeyEvent;
class QStackedWidget;
class Record;

// The two panel families that the quadro host and the multi-record control drive, and what the
// panels may call on the component that holds them.
//
//   PannelloPrincipale  a main panel, shown by the quadro host (host.h) in an MDI child; created
//                       by ProgID ("KelRd6Man4Ctl.ucRd6op").
//   SottoPannello       a section sub-panel, created and driven by the multi-record control
//                       ucRedQuadriMul (ucredquadrimul.h) inside a hosting main panel.
//   PadrePannello       the panel's parent: the host for a main panel, the multi-record control
//                       for a sub-panel (`Parent` of the panels' code).
//
// A panel is both a QWidget and an Oggetto: the registry creates it by ProgID, the holder keeps
// the shared reference and places the widget in its window, and takes the widget out of its
// window again before it lets the reference go (the widget is never owned by a Qt parent that
// outlives the reference). The members of the contract are C++ virtuals; the mandatory ones are
// also registered for calls by member name under their own names. Optional members (PanelChanged,
// CaricaElemento, DopoCancellazione, DopoCancellazioneConChiave, AzzeraDati, ControlliAggiuntivi,
// FunzioniIngresso, EnterUSC, ControllaCancellazione, ControllaCancellaSezione, ...) are
// registered by the panels that have them (RegistraMetodo in the constructor); the holders look
// them up by name and call them only when present.
//
// Record images travel as std::string of CP1252 bytes, as everywhere in the record layer.
//
// Closing after "SAVE": a panel with a record that saved with its close flag gives the focus to
// its parent (`SetFocus`) and sends nothing: the host closes the quadro itself when the "SAVE" it
// forwarded answers True. A panel must not send "{ESC}" for that.
namespace suite::ui {

class ucRedQuadriMul;
class ucScroller;

// Key codes and shift bits of GestioneTasti, as the panels compare them.
inline constexpr std::int16_t vbKeyTab = 9;
inline constexpr std::int16_t vbKeyReturn = 13;
inline constexpr std::int16_t vbKeyEscape = 27;
inline constexpr std::int16_t vbKeyF1 = 112;
inline constexpr std::int16_t vbShiftMask = 1;
inline constexpr std::int16_t vbCtrlMask = 2;
inline constexpr std::int16_t vbAltMask = 4;

// The key code and shift bits of a Qt key event (letters as upper-case codes 65-90, digits
// 48-57, F1-F12 112-123, arrows 37-40, ...). False for a key without a code (a bare modifier).
bool CodiceTasto(const QKeyEvent& e, std::int16_t& KeyCode, std::int16_t& Shift);

// The `Tag` of a widget (the tab frames' protocol: "<short>|<description>|MAN",
// "<short>|<description>|MUL", "NOLOAD"), kept as a dynamic property.
QString Tag(const QWidget* w);
void ImpostaTag(QWidget* w, const QString& tag);

// A window handle for `hwnd`: a number that stands for the widget for as long as it lives (the
// help object binds to it); 0 for nullptr. WidgetDaHandle gives the widget back (nullptr once it
// is gone or for an unknown number).
long HandleDi(QWidget* w);
QWidget* WidgetDaHandle(long hwnd);

// Lets a panel go once the events being delivered now are done: its widget is hidden and taken
// out of its window at once, and the reference is dropped at the next deferred deletion. A panel
// is never destroyed while one of its controls is still inside an event handler.
void RilasciaPiuTardi(std::shared_ptr<Oggetto> pannello);

// Which panel shows which quadro: the control libraries register, in their registration
// function, the ProgID of the main panel of each quadro key and of the sub-panel of each section
// key ("760_OP" -> "KelRd6Man4Ctl.ucRd6op", "760_OP1" -> "KelRd6Man4Ctl.ucRd6op1"). Keys match
// without regard to letter case; a key registered again takes the new ProgID.
void RegistraPannelloQuadro(std::string_view chiaveQuadro, std::string_view progid);
// The ProgID for a quadro key; empty when none is registered.
std::string PannelloDelQuadro(std::string_view chiaveQuadro);

// What a panel may call on its parent. Each holder answers what its family uses; the rest keep
// these defaults.
class PadrePannello {
public:
    virtual ~PadrePannello();

    // Owner window for the help object.
    virtual long hwnd() = 0;

    // ---- host of a main panel ----
    // The panel's top bar, shown fixed above the sections.
    virtual void SetFixedPanel(QWidget* picBar) { (void)picBar; }
    virtual void SezioneGotFocus(std::int16_t& NumSezione) { (void)NumSezione; }
    // The mark of the panel's section is to be refreshed.
    virtual void sbSetIconElem(std::int16_t& NumSezione) { (void)NumSezione; }
    // 0: the quadro is open for editing (AggiornaDati marks the record changed).
    virtual int Stato() { return 0; }
    // A verb asked by the panel itself ("SaveContinue" after Yes to the save question).
    virtual bool Execute(const std::string& sAzione, bool bManaged = false) {
        (void)sAzione;
        (void)bManaged;
        return true;
    }
    virtual void SetFocus() {}
    // True: the host calls the panel's PanelChanged when another panel changed.
    virtual void ChiamaPanelChanged(bool valore) { (void)valore; }
    // The host's key record (the module number of the element shown); nullptr when none.
    virtual std::shared_ptr<Record> reckey() { return nullptr; }

    // ---- multi-record control of a sub-panel ----
    virtual void CheckFields() {}
    virtual void AggiornaDati() {}
    // Number of the element shown (1 for the first) and number of elements.
    virtual std::int16_t nElemento() { return 0; }
    virtual std::int16_t nElementi() { return 0; }
    // The hosting panel's record; nullptr when it has none.
    virtual std::shared_ptr<Record> RecordPadre() { return nullptr; }
    virtual void Refresh() {}
};

// The context a host or a multi-record control gives a panel before its InitUSC.
class ContestoPannello {
public:
    ::suite::ui::ucScroller* ucScroller() const { return scroller_; }
    void ucScroller(::suite::ui::ucScroller* s) { scroller_ = s; }
    bool NoModifica() const { return noModifica_; }
    void NoModifica(bool b) { noModifica_ = b; }
    const std::shared_ptr<IAppContainer>& Contenitore() const { return contenitore_; }
    void Contenitore(std::shared_ptr<IAppContainer> c) { contenitore_ = std::move(c); }
    ::Dichiarazione* Dichiarazione() const { return dichiarazione_; }
    void Dichiarazione(::Dichiarazione* d) { dichiarazione_ = d; }
    const std::shared_ptr<::ChildApp>& ChildApp() const { return childApp_; }
    void ChildApp(std::shared_ptr<::ChildApp> c) { childApp_ = std::move(c); }
    PadrePannello* Padre() const { return padre_; }
    void ImpostaPadre(PadrePannello* p) { padre_ = p; }

protected:
    ::suite::ui::ucScroller* scroller_ = nullptr;
    bool noModifica_ = false;
    std::shared_ptr<IAppContainer> contenitore_;
    ::Dichiarazione* dichiarazione_ = nullptr;
    std::shared_ptr<::ChildApp> childApp_;
    PadrePannello* padre_ = nullptr;
};

// ---- main panel ------------------------------------------------------------------------------
//
// Form: the base builds the panel's body: `picBar` at the top (the panel colours it and hands
// it to the host with SetFixedPanel) and the tab control `SSTab1`, a stack of the tab frames
// `fratab` that AggiungiScheda creates. The host reads each frame's Tag after InitUSC, shows a
// tab for each frame that is labelled "...|MAN" or "...|MUL", and switches the stack to the frame
// of the tab chosen (MostraScheda). Frames with "NOLOAD" or without Tag are not shown.
class PannelloPrincipale : public QWidget, public ContestoPannello, public virtual Oggetto {
    Q_OBJECT
public:
    explicit PannelloPrincipale(QWidget* parent = nullptr);
    ~PannelloPrincipale() override;

    std::string NomeClasse() const override { return "PannelloPrincipale"; }

    // ---- context, set by the host before InitUSC ----
    std::int16_t NumSezione() const { return numSezione_; }
    void NumSezione(std::int16_t n) { numSezione_ = n; }

    // The control that holds the focus inside the panel; nullptr when none.
    QWidget* ActiveControl() const;
    bool RetAsTab() const { return retAsTab_; }
    void RetAsTab(bool b) { retAsTab_ = b; }

    // ---- the contract ----
    virtual void InitUSC() = 0;
    virtual void GestioneTasti(std::int16_t& KeyCode, std::int16_t Shift) = 0;
    virtual bool Execute(const std::string& sAzione, bool bManaged) = 0;
    virtual void TerminaUSC() = 0;
    // Asked before the quadro closes; Cancel other than 0 keeps it open. Main panels set 0.
    virtual void PreExit(std::int16_t& Cancel, QWidget* Frm) {
        (void)Frm;
        Cancel = 0;
    }
    virtual void SincronizzaAmbiente() = 0;
    virtual bool SomeThingChanged() = 0;
    virtual void AggiornaDati() = 0;
    // Calls the parent's sbSetIconElem with NumSezione.
    virtual void CheckFields();
    // Further options of one of the panel's multi-record controls, asked by that control while it
    // attaches; nothing by default.
    virtual void UlterioriImpostazioniPadre(ucRedQuadriMul& UCQuadriMul1) { (void)UCQuadriMul1; }

    // ---- form parts ----
    QWidget* picBar() const { return picBar_; }
    QStackedWidget* SSTab1() const { return stack_; }
    // The tab frames in index order.
    const QVector<QWidget*>& fratab() const { return fratab_; }
    QWidget* fratab(int i) const { return i >= 0 && i < fratab_.size() ? fratab_[i] : nullptr; }
    // Adds tab frame fratab(n) (n = the number of frames so far) and returns it.
    QWidget* AggiungiScheda();
    // Shows frame i in SSTab1.
    void MostraScheda(int i);

private:
    std::int16_t numSezione_ = 0;
    bool retAsTab_ = false;
    QWidget* picBar_;
    QStackedWidget* stack_;
    QVector<QWidget*> fratab_;
};

// ---- sub-panel -------------------------------------------------------------------------------
class SottoPannello : public QWidget, public ContestoPannello, public virtual Oggetto {
    Q_OBJECT
public:
    explicit SottoPannello(QWidget* parent = nullptr);
    ~SottoPannello() override;

    std::string NomeClasse() const override { return "SottoPannello"; }

    // ---- context, set by the multi-record control before InitUSC ----

    // Exchange text with the multi-record control: the element to load or create, the element
    // to check in "CHECKFIELDS" mode 2, the saved record after "SAVE".
    const std::string& buffer() const { return buffer_; }
    void buffer(std::string b) { buffer_ = std::move(b); }

    QWidget* ActiveControl() const;

    // ---- the contract ----
    // The whole text of the panel's record.
    virtual std::string BufferCorrente() = 0;
    virtual void BufferCorrente(const std::string& testo) = 0;
    virtual void InitUSC() = 0;
    virtual bool Execute(const std::string& sAzione, std::int16_t TipoAzione) = 0;
    virtual void TerminaUSC() = 0;
    virtual void CaricaElemento() = 0;
    virtual bool Changed() = 0;
    virtual void SincronizzaAmbiente() = 0;
    virtual void AzzeraDati() {}
    // Further options of the multi-record control that hosts the panel (external tables, ...),
    // asked by that control while it attaches; nothing by default.
    virtual void UltImpostazioni(ucRedQuadriMul& UCQuadriMul1) { (void)UCQuadriMul1; }

private:
    std::string buffer_;
};

}  // namespace suite::ui
