#pragma once
// The main-panel contract on the panel side: the skeleton every main panel of the control
// libraries follows in the quadro host (suite/ui/host.h). Two kinds build on it:
//
//   ucPannelloPrincipaleBase   a hosting panel (quadro OP): its tabs hold multi-record controls,
//                              it holds no record; "SAVE" only commits the pending edit.
//   ucPannelloConRecord        a panel with a record of its own on its first tab ("...|MAN").
//
// InitUSC, in order: ChiamaPanelChanged (panels that have PanelChanged), hourglass, the current
// quadro's descriptor, the setting Grassetto = "1" ("<active application>\<ChildApp>\Run"), the
// caption text, RetAsTab, the palette of the quadro's procedure with picBar in its section colour
// (left as it is for an unknown family), record state -1, the load (Carica; a failure shows
// "Errore nel caricamento del descrittore <name.x>" and ends InitUSC with the hourglass still
// set), the completion, the pointer back, SetFixedPanel, the tab-order table.
//
// Keys: Enter with RetAsTab moves the focus to the next control directly (nothing is sent to the
// active window). Entering the panel backwards (Shift+Tab) gives the focus to the last control
// that can take it. After "SAVE" a panel with a record gives the focus to its parent, which
// closes the quadro.
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "focus.h"
#include "libreria.h"
#include "tipi.h"
#include "records/records.h"
#include "ret/disattivazione.h"
#include "ui/pannello.h"

class DescrittoreQuadro;
namespace suite::ui {
class Log;
class KelControlloBase;
class ucRedQuadriMul;
}

namespace PANNELLI_NS {

// The help object of a main panel: for a descriptor set whose help entry `sDocumento` is not empty,
// bound to the host's window, on the help file `sFile` ("\\HRD6.chm") that the settings utility
// locates from that entry and the program folder, for the return's year of reference; nullptr
// when the entry is empty.
std::unique_ptr<AiutoPannello> fnAiutoPannelloPrincipale(const suite::ui::ContestoPannello& p,
                                                         const std::string& sDocumento, const char* sFile);

class ucPannelloPrincipaleBase : public suite::ui::PannelloPrincipale {
public:
    ucPannelloPrincipaleBase();
    ~ucPannelloPrincipaleBase() override;

    void InitUSC() override;
    void GestioneTasti(std::int16_t& KeyCode, std::int16_t Shift) override;
    bool Execute(const std::string& sAzione, bool bManaged) override;
    void TerminaUSC() override;
    void SincronizzaAmbiente() override;
    bool SomeThingChanged() override { return false; }
    void AggiornaDati() override {}

    long StatoRecord() const { return statoRecord_; }
    DescrittoreQuadro* QuadroPannello() const { return m_oQuadro; }
    // The caption shown in picBar.
    QLabel* Didascalia() const { return didascalia_; }
    // The tab-order table (index = position in the panel's focus chain).
    const std::vector<QPointer<QWidget>>& OrdineTab() const { return ordineTab_; }

protected:
    // Panels with PanelChanged ask the host to call it.
    virtual bool ConPanelChanged() const { return false; }
    // The load of InitUSC: a hosting panel marks its NOLOAD tabs and attaches its sections, a
    // panel with a record runs its loader. False (or an Errore) is the load failure.
    virtual bool Carica() = 0;
    // After a successful load (the OP panel's RS scan, a record panel's help object).
    virtual void Completa() {}
    // The end of InitUSC of each kind (a record panel's Tag "...|MAN", borders).
    virtual void Concludi() {}
    // TerminaUSC of each kind: detach the sections or unbind the controls.
    virtual void Rilascia() {}
    // "SAVE"/"SAVECONTINUE": a hosting panel commits the pending edit.
    virtual bool Salva(bool chiudi);
    // "CHECKFIELDS": nothing in a hosting panel.
    virtual bool Controlla() { return true; }
    // Focus arriving backwards (Shift+Tab, Shift+Enter) goes to the last control that can take
    // it; panels without that walk leave it where the host put it.
    virtual bool CamminoIndietro() const { return true; }

    void ImpostaCursore();
    void RipristinaCursore();
    // The end of a "SAVE" that wrote the record: closing hands the focus back to the host, which
    // closes the quadro on the True answer; "SAVECONTINUE" keeps it open with the record state 1.
    // Always true, the verb's answer.
    bool Salvato(bool chiudi);
    // After the panel's record `r` was written: the quadro marked filled in, `r` unchanged, then
    // Salvato.
    bool ConcludiSalvataggio(Record& r, bool chiudi);
    // A member the host calls by name without arguments ("CaricaElemento", "PanelChanged").
    void RegistraSenzaArgomenti(std::string_view nome, std::function<void()> f);
    // "DopoCancellazioneConChiave": the deleted element's image and the quadro key.
    void RegistraCancellazioneConChiave(std::function<void(const std::string&, const std::string&)> f);
    // The checks of every tab tagged "<section>|...|MAN": `controlli` with the tab's index, under
    // the tab's section name in the log, then the log synchronised. True, the verb's answer.
    bool ControllaTabManuali(suite::ui::Log& log, const std::function<void(int)>& controlli);
    // A section's multi-record control handed the host's context: the container, the return, the
    // child link, the scroller and the panel's read-only state.
    void PassaContesto(suite::ui::ucRedQuadriMul& m);
    // The Tag of a section's tab from its quadro: "<short description>|<description>|MUL".
    static void EtichettaSezione(QWidget* scheda, const DescrittoreQuadro& s);
    // The panel's record `r` joined to the quadro: the deactivation registered on it, the
    // controls attached (`aggancia`), the environment synchronised, then the record on archive
    // `h` with the quadro's key definition.
    void sbAgganciaRecord(std::shared_ptr<Cdisattivazione>& disattivazione, const std::shared_ptr<Record>& r, int h,
                          const std::function<void()>& aggancia);
    // Enter as Tab: the focus to the first enabled control of the focus chain after the stop
    // `fermata` recognises (one stop may span several entries of the chain).
    void sbFuocoDopo(const std::function<bool(const QWidget*)>& fermata);

    DescrittoreQuadro* m_oQuadro = nullptr;
    long statoRecord_ = -1;

private:
    void CostruisciOrdineTab();
    void FuocoEntrato(QWidget* vecchio, QWidget* nuovo);

    QLabel* didascalia_;
    std::vector<QPointer<QWidget>> ordineTab_;
    CursoreAttesa cursore_;
    QMetaObject::Connection fuoco_;
};

// What every main panel that edits a record of its own holds: the quadro's descriptor set, the
// record, the record's deactivation object and the help object. The panel has changed when its
// record has.
class ucPannelloPrincipaleRecord : public ucPannelloPrincipaleBase {
public:
    bool SomeThingChanged() override { return m_oRecord && m_oRecord->Changed(); }
    std::shared_ptr<Record> RecordPannello() const { return m_oRecord; }

protected:
    std::unique_ptr<Pds> m_oPds;
    std::shared_ptr<Record> m_oRecord;
    std::shared_ptr<Cdisattivazione> m_oDisattivazione;
    std::unique_ptr<AiutoPannello> m_oHelp;
};

// A main panel with a record of its own, bound to the input controls of its first tab.
class ucPannelloConRecord : public ucPannelloPrincipaleRecord {
public:
    ucPannelloConRecord();
    ~ucPannelloConRecord() override;

    void AggiornaDati() override;
    void SincronizzaAmbiente() override;
    // Ctrl+M (Ctrl+Shift+M: the flag True) on one of the panel's own controls opens the help at
    // its topic (fnMostraHelpControllo) and consumes the key; other keys as every main panel.
    void GestioneTasti(std::int16_t& KeyCode, std::int16_t Shift) override;

    const std::shared_ptr<Cdisattivazione>& Disattivazione() const { return m_oDisattivazione; }

protected:
    // The checks of the record, into the log.
    virtual void sbControlli(Record& r, suite::ui::Log& log) {
        (void)r;
        (void)log;
    }
    // The panel's own display rules after a read.
    virtual void RegoleVisualizzazione() {}
    // The panel's own update step (its computations over the record).
    virtual void Aggiorna() {}
    // The key of a new record: "A", the declarant's tax code, the module number of the host's
    // key record (1 without one).
    virtual void ChiaveNuova();
    // The definitive-flag field (its name ends in "DEFINI"); empty when the record has none.
    virtual std::string CampoDefinitivo() const;
    // The help file of the panel's library.
    virtual const char* FileAiuto() const { return "\\HRD6.chm"; }

    bool Carica() override;
    void Completa() override;
    void Concludi() override;
    void Rilascia() override;
    bool Salva(bool chiudi) override;
    bool Controlla() override;
    // Key-up F1 on one of the panel's own bound controls: its HelpContextID from its KelHelp, then
    // the help object shows its topic (nothing without a help object). A control of a section
    // keeps F1 for its own sub-panel.
    bool eventFilter(QObject* o, QEvent* e) override;

    void LeggiRecord();
    // The bound controls: every input control of the first tab with a field name.
    std::vector<suite::ui::KelControlloBase*> ControlliLegati() const;

private:
    // The panel's own control that holds the focus (a bound control of its first tab).
    suite::ui::KelControlloBase* ControlloProprioConFuoco() const;

    bool letturaFallita_ = false;
    std::size_t evChange_ = 0, evWill_ = 0, evField_ = 0;
};

// Hands a multi-record section of a panel the panel's context (container, return, child
// application, scroller, `r` as the sections' parent record, NoModifica), writes the Tag of its
// frame from the section's quadro (title, "|", description, "|MUL") and attaches it. Failures
// raise as Attach raises them, for the caller's trap.
void sbCollegaSezioneMul(ucPannelloPrincipaleBase& p, suite::ui::ucRedQuadriMul& m, QWidget* frame,
                         const std::shared_ptr<Record>& r);

}  // namespace PANNELLI_NS
