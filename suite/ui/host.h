#pragma once
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSet>
#include <QSplitter>
#include <QTabBar>
#include <QVector>

#include <cstdint>
#include <memory>
#include <string>

#include "pannello.h"

class StdToolBar;

class ChildApp;
class Dichiarazione;
class Record;

// The quadro host: one quadro of the open return in an MDI child of the program's frame.
//
// Opening (HostQuadro::Apri): the quadro's main panel is created by ProgID (the one given, else
// the table of panels by quadro key, pannello.h); the quadro becomes the return's current quadro;
// the panel gets `Contenitore`, `Dichiarazione`, `ChildApp` (its own, named after the quadro),
// `ucScroller` (the host's), `NumSezione`, `NoModifica` and the host as its parent, then
// `InitUSC`. Afterwards the panel's entry checks run when it has them (`ControlliAggiuntivi`,
// `FunzioniIngresso`, `EnterUSC`, by name): a False answer (the panel gave its own warning)
// closes the quadro at once. The tabs are those tab frames whose Tag is "<short>|<desc>|MAN" or
// "...|MUL"; "NOLOAD" and untagged frames are left out. The window shows the tab of the section
// the options name (OpzioniHost::sezione), else the first tab.
//
// Window: the panel's fixed bar (SetFixedPanel) on top, the section tabs, then the scroller with
// the panel's body and the info panel with the message log. A fixed bar without controls of its
// own (the colour band of a hosting panel) shows the quadro's caption (Titolo). Choosing a message that names a field
// takes the user to that field's control.
//
// Keys (the window previews them, like the panels' key preview): Esc closes the quadro; every
// other key goes to the panel's GestioneTasti first, and a KeyCode set to 0 consumes it. Enter
// and Tab inside an input control are left to the control, which moves on by itself.
//
// Verbs (EseguiVerbo, the toolbar): "NEW", "NEXT", "PREVIOUS", "FIRST", "LAST", "DELETE",
// "SAVE", "SAVECONTINUE", "CHECKFIELDS" and any other. On a "|MUL" tab they go to that tab's
// multi-record control, which drives its sub-panel; a successful "SAVE" or "SAVECONTINUE" there
// is followed by the main panel's own verb (it commits the pending edit and records the exit
// state). On a "|MAN" tab they go to the main panel's Execute. "DELETE" on the main panel of a
// quadro of many elements whose dictionary entry gives an archive list ("ListaArchivi": the TN2
// and PN2 partners) is the host's own: after "Si desidera cancellare l'elemento visualizzato?"
// the element shown and its linked records (the records of its archive with the same key in every
// byte but the section letter, whatever section no other quadro of the descriptor claims) are
// deleted in one batch; then the panel's DopoCancellazione (the deleted buffer) or
// DopoCancellazioneConChiave (an array of the buffer and the quadro key), and the panel loads the
// first remaining element (CaricaElemento on the key record's number). "DELETE" on the main panel
// of a quadro of one record (not Multiplo, with a Filtro) whose panel has one of those two
// members is the host's too: after the same question the quadro's own record (record type "A",
// the declarant's tax code, the quadro's fixed bytes) is deleted, the panel's after-deletion
// member follows with the same arguments, and the panel starts a new record ("NEW"). After a True "SAVE" the quadro
// closes; after any successful save or deletion the panels that asked for PanelChanged
// (ChiamaPanelChanged True) in every open host are told.
//
// Refused values: before "SAVE", "SAVECONTINUE" (the toolbar's and the panel's own) and the Yes
// of the question below, the edit under way is committed and, while a field holds a value that
// its panel refused (kelinput.h, AvvisoValoreRifiutato), nothing is saved: the message names the
// field and the user is taken to it.
//
// Closing (Esc, "SAVE", the window's close button, Chiudi): when the panel reports unsaved
// changes (SomeThingChanged) the user is asked "I dati risultano essere variati. Si desidera
// effettuare il salvataggio?": Yes saves with "SAVECONTINUE" and stays open when that fails, No
// closes, Cancel stays. Then PreExit (a Cancel other than 0 keeps the quadro open) and
// TerminaUSC, last. The window is deleted after closing.
//
// Stato: 1 while the quadro opens, 0 while it is open for editing, 2 when it is read-only
// (NoModifica), 3 once it is closing.
//
// reckey: a record of the quadro's first layout (its descriptor set) with the declarant's key:
// QQTR "A", QQCOFI the tax code, QQCODIC (when the layout has it) the company code, the module-number field (the quadro's MacroNumElementi, else
// QUNUQUA) 1; the panels of multi-module quadri read and write their module number there.
//
// Every event handler runs inside a boundary: an Errore shows "Errore: <n> - <description>"
// (critical icon, the quadro's caption as title) and the host goes on.
namespace suite::ui {

class ucScroller;
class ucRedQuadriMul;
class KelControlloBase;

struct OpzioniHost {
    std::shared_ptr<IAppContainer> contenitore;
    // The main panel's ProgID; empty: the one registered for the quadro key.
    std::string progid;
    bool noModifica = false;
    std::int16_t numSezione = 0;
    // A section of the quadro (the key of a child quadro whose multi-record control the panel
    // hosts): the window opens on that section's tab; empty: on the first tab.
    std::string sezione;
};

class HostQuadro : public QMdiSubWindow, public PadrePannello {
    Q_OBJECT
public:
    // Opens quadro `chiave` of the return in a new child of `area`; nullptr when the panel could
    // not be created or started (the reason was shown).
    static HostQuadro* Apri(QMdiArea* area, ::Dichiarazione* dichiarazione, const std::string& chiave,
                            const OpzioniHost& opzioni = {});
    ~HostQuadro() override;

    const std::string& Chiave() const { return chiave_; }
    PannelloPrincipale* Pannello() const { return pannello_.get(); }
    ::suite::ui::ucScroller* Scroller() const { return scroller_; }
    QTabBar* Schede() const { return schede_; }
    // Tab frames shown, in tab order (indexes into the panel's fratab).
    const QVector<int>& SchedeMostrate() const { return mostrate_; }
    // Shows tab `tab` (an index of the tab bar).
    void MostraScheda(int tab);
    // Shows the tab of section `chiaveSezione` (the key of the multi-record control it holds,
    // letter case aside). False, with the tab shown unchanged, when no tab shown now holds it.
    bool MostraSezione(const std::string& chiaveSezione);
    // The multi-record control of the tab shown; nullptr on a "|MAN" tab.
    ucRedQuadriMul* MulCorrente() const;
    // Whether the tab of a frame is shown (false for a frame without tab or a hidden tab). The
    // panel hides and shows tabs through its scroller (TabIsVisible, SetMulState).
    bool SchedaVisibile(QWidget* frame) const;

    // A toolbar verb (see above). False when the verb failed or was refused.
    bool EseguiVerbo(const std::string& verbo);
    // Closes the quadro as Esc does; False when it stays open.
    bool Chiudi();
    bool Chiuso() const { return chiuso_; }

    // ---- what the panel calls on its parent ----
    long hwnd() override;
    void SetFixedPanel(QWidget* picBar) override;
    void SezioneGotFocus(std::int16_t& NumSezione) override;
    void sbSetIconElem(std::int16_t& NumSezione) override;
    int Stato() override { return stato_; }
    // A verb of the panel itself ("SaveContinue"): goes to the panel's Execute.
    bool Execute(const std::string& sAzione, bool bManaged = false) override;
    void SetFocus() override;
    void ChiamaPanelChanged(bool valore) override { chiamaPanelChanged_ = valore; }
    bool ChiamaPanelChanged() const { return chiamaPanelChanged_; }
    std::shared_ptr<Record> reckey() override;

    // For tests and the shell: calls of sbSetIconElem and SezioneGotFocus so far, the last
    // section number passed.
    int ChiamateIcona() const { return chiamateIcona_; }
    int SezioneAttiva() const { return sezioneAttiva_; }
    // The caption of the quadro (title of the window and of its message boxes).
    std::string Titolo() const;

signals:
    void QuadroChiuso(const QString& chiave);

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    HostQuadro(QMdiArea* area, ::Dichiarazione* d, std::string chiave, const OpzioniHost& o);
    bool Avvia();
    // A fixed bar that the panel left empty (a colour band) shows the quadro's caption.
    void TitolaBarra(QWidget* picBar);
    void CostruisciSchede();
    // The question, PreExit and TerminaUSC; false: the quadro stays open.
    bool PreparaChiusura();
    void Termina();
    void Rilascia();
    void AndaAlCampo(const QString& macro);
    // Brings the control's tab forward and scrolls to it.
    void MostraSchedaDi(KelControlloBase& c);
    // Before a save: the edit under way committed, and no field holding a value it refused
    // (else its message, the user on that field, False).
    bool ValoriDaSalvareAccettati();
    void DopoModifica();
    bool TastoPanel(QKeyEvent* k);
    // "DELETE" on the main panel of a quadro of many elements with an archive list
    // (host_elementi.cpp); False when nothing was deleted.
    bool CancellaElementoPrincipale();
    bool ElementiConArchivi() const;
    // "DELETE" on the main panel of a quadro of one record whose panel follows deletions
    // (DopoCancellazione or DopoCancellazioneConChiave); False when nothing was deleted.
    bool CancellaQuadroPrincipale();
    bool QuadroConCancellazione() const;
    void DopoCancellazionePannello(const std::string& cancellato);
    void VisibilitaFrame(QWidget* frame, bool visibile);
    void StatoSezione(const QString& tag, int elementi, bool visibile);
    // True when the panel or one of its sections holds changes not yet saved.
    bool DaSalvare() const;
    // The shell's toolbar follows the quadro: "Salva" while there is something to save (sent
    // only when the state changed, or always with `sempre`).
    void AggiornaBarra(bool sempre = false);

    ::Dichiarazione* dichiarazione_;
    std::string chiave_;
    OpzioniHost opzioni_;
    std::shared_ptr<PannelloPrincipale> pannello_;
    std::shared_ptr<::ChildApp> childApp_;
    std::shared_ptr<Record> reckey_;

    QWidget* corpo_;
    QWidget* fisso_;
    QTabBar* schede_;
    ::suite::ui::ucScroller* scroller_;
    QWidget* supporto_;  // the scroller's body; the panel sits in it
    QVector<int> mostrate_;
    QSet<QWidget*> nascosti_;  // frames whose tab the panel hid
    QPointer<QWidget> picBar_;

    int stato_ = 1;
    bool chiamaPanelChanged_ = false;
    bool chiuso_ = false;
    bool terminato_ = false;
    bool inChiusura_ = false;
    bool divisoreMosso_ = false;
    QPointer<QSplitter> divisore_;  // between the panel's body and the info panel
    int chiamateIcona_ = 0;
    int sezioneAttiva_ = -1;
    std::shared_ptr<StdToolBar> barra_;
    int bitsInviati_ = -1;
    bool barraInAttesa_ = false;
};

}  // namespace suite::ui
