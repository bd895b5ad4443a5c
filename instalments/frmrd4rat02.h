#pragma once
// The window of the 740 instalment plan, `frmRd4rat02`: the plan's options, its 72 debt lines in
// two grids and one instalment at a time, edited through the back end KelRd4rat02W32, which alone
// computes the plan and reads and writes its fifteen records. The window owns the two records
// (the summary record, layout 0 of "rd4qrx01", and the instalment record, layout 2) and hands
// their whole buffers to the back end at every step, storing what comes back.
//
// The window's face towards its opener is IMainForm; its Qt widget (Finestra()) lives as long as
// the window is loaded and goes away when the window unloads: after that the object only answers
// its members (Caption, Cancel, Buffer, Flags) and `Caricata()` is False.
//
// Record state (StatoRecord_get): -1 selection, 0 a new plan ("Inserimento"), 1 a stored plan
// ("Variazione").
//
// Faults of the original that this window does not repeat:
//   - a failed read of the stored plan (other than "not found") ended in a new plan that a save
//     would have written over the unreadable one: after "LETTURA NEWREC:" the load fails
//     ("Errore in fase di caricamento") and the window closes, so nothing can be saved.
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/evento.h"
#include "com/finestra_modulo.h"
#include "com/interfacce.h"
#include "com/stato_record.h"
#include "com/stdtoolbar.h"
#include "engines/instalments/kelrd4rat02.h"
#include "panels/common/supporto/focus.h"

class ChildApp;
class Dichiarazione;
class DescrittoreQuadro;
class Pds;
class Record;
class QCheckBox;
class QComboBox;
class QLabel;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QWidget;

namespace suite::ui {
class HelpHtml;
class KelControlloBase;
class KelCellaGriglia;
class KelSpread;
}  // namespace suite::ui

namespace kelrd4rat02lib {

class FinestraRd4rat02;

// Tab indexes of the window.
inline constexpr int SchedaGenerale = 0;
inline constexpr int SchedaRiepilogo = 1;
inline constexpr int SchedaRate = 2;
inline constexpr int SchedaSecondoAcconto = 3;

// The smallest size of the window (twips), the MDI-client control's.
inline constexpr int LarghezzaMinimaMdi = 12075;
inline constexpr int AltezzaMinimaMdi = 9255;
// The help topic of the link "Soggetti interessati".
inline constexpr int ArgomentoSoggettiInteressati = 21;

// The grids of the refresh pass.
inline constexpr int GrigliaRiepilogo = 1;
inline constexpr int GrigliaRate = 2;
inline constexpr int GrigliaTutte = -1;

// The back end's read of the stored summary, as the window calls it at loading; a test puts a
// failing read in its place.
inline int (*gLeggiQuadro)(char* riepilogo) = &rat02::fnLeggiQuadroW32;

// A bound control of the window: its control, the kind it is ("KelCheck", "KelInput",
// "KelDisplay", "KelCombo"), its record ("1" summary, "2" instalment) and, for the inputs,
// whether it must be filled and what it is called in the mandatory-field list.
struct ControlloFinestra {
    suite::ui::KelControlloBase* controllo = nullptr;
    QString tipo;
    QString nome;  // "KelCheck(0)", "KelInput(10)", ...
    QString tag;
    bool obbligatorio = false;
    QString descrizione;
};

class frmRd4rat02 : public FinestraModulo {
public:
    frmRd4rat02();
    ~frmRd4rat02() override;
    std::string NomeClasse() const override { return "frmRd4rat02"; }

    // ---- IMainForm, in slot order (ByLink, Buffer and Flags: FinestraModulo) ----
    bool Execute(const std::string& sAction) override;
    // Loads the window (its widget made, the plan read) and shows it; Param is not used.
    void Show(std::int16_t& Mode, Variante& Param) override;
    std::string Caption() override;
    bool Cancel() override { return cancel_; }

    // ---- set by the module class before showing ----
    void ChildApp(std::shared_ptr<::ChildApp> c) { childApp_ = std::move(c); }
    const std::shared_ptr<::ChildApp>& ChildApp() const { return childApp_; }
    void Dichiarazione(::Dichiarazione* d) { dichiarazione_ = d; }
    ::Dichiarazione* Dichiarazione() const { return dichiarazione_; }
    bool RetAsTab() const { return retAsTab_; }
    void RetAsTab(bool v) { retAsTab_ = v; }
    long StatoRecord_get() const { return statoRecord_; }

    // The enable pass and the after-field step of a control (1 refused, 0 accepted).
    void sbAttivaDisattivaCampi();
    std::int16_t fnDopoCase(suite::ui::KelControlloBase& ctrl, bool bSkipEnabling);
    std::int16_t fnDopoCase(suite::ui::KelCellaGriglia& cella, bool bSkipEnabling);
    // The unsaved-changes test of closing.
    bool fnDatiVariati();

    // Raised only outside linked mode.
    Evento<std::int16_t&, std::int16_t&> KeyUpForm;
    Evento<std::int16_t&, std::int16_t&> KeyDownForm;
    Evento<const std::shared_ptr<StdToolBar>&> StdTbChange;

    // ---- what the module class, the window's widget and the tests reach ----
    bool Caricata() const { return finestra_ != nullptr; }
    // Loaded once and unloaded since: a new window takes its place at the next showing.
    bool Scaricata() const { return usata_ && finestra_ == nullptr; }
    QWidget* Finestra() const;
    FinestraRd4rat02* Widget() const { return finestra_; }
    const std::shared_ptr<Record>& RecordRiepilogo() const { return m_oRecord; }
    const std::shared_ptr<Record>& RecordRata() const { return m_oRecordRat; }
    const std::shared_ptr<StdToolBar>& ToolBarSet() const { return m_oStdToolBar; }
    const std::vector<ControlloFinestra>& Controlli() const { return controlli_; }
    // The bound control of that name ("KelCheck(0)"), nullptr when there is none.
    suite::ui::KelControlloBase* Controllo(const QString& nome) const;
    bool Salvato() const { return salvato_; }
    // Marks a bound input or list as mandatory, with its name in the list of missing fields.
    void ImpostaObbligatorio(const QString& nome, const QString& descrizione);
    // The module made the plan's quadro the return's active one: the window gives it back at
    // unloading.
    void RipristinaQuadroAllaChiusura(bool v) { ripristinaQuadro_ = v; }
    bool CaricamentoFallito() const { return caricamentoFallito_; }
    AiutoPannello* Aiuto() const { return m_oHelp.get(); }
    suite::ui::HelpHtml* GuidaArgomenti() const { return guidaArgomenti_.get(); }

    // Unloads the window as Esc does: the unsaved-changes question unless saved or failed;
    // False when the unload was cancelled.
    bool Chiudi();

    // ---- the window widget's events ----
    void Form_KeyDown(std::int16_t& KeyCode, std::int16_t& Shift);
    void Form_KeyUp(std::int16_t& KeyCode, std::int16_t& Shift);
    void Form_Activate();
    // In linked mode a window smaller than the MDI-client control's smallest size grows back to it.
    void Form_Resize();
    // True when the window may close.
    bool Form_QueryUnload();
    void Form_Unload();
    void SSTab_Click(int PreviousTab);
    void KelComboExt_Validate(bool& Cancel);
    void lblSoggettiInteressati_Click();
    void Toolbar_ButtonClick(const std::string& chiave);

private:
    friend class FinestraRd4rat02;

    // ---- loading ----
    void Form_Load();
    bool fnApriQuadro();
    void sbNuovoRecord();
    bool fnCaricaDati();
    void sbCollegaControlli(bool bCollega);
    void sbImpostaStato(long n);
    void sbImpostaToolbar(long n);
    void sbPubblicaToolbar();
    void sbAggiornaToolbarPropria();
    void sbValoriPredefiniti();
    void sbInizializzaSchede();
    void sbAbilitaSchedeGriglie();
    // The hint that a table must be chosen: shown while the plan has debts and its first
    // instalment no due date.
    void sbAvvisoTabella();

    // ---- fields ----
    std::int16_t fnDopoCaseElemento(const std::string& sTag, int nCase, const std::string& sMacro,
                                    bool bSkipEnabling);
    bool fnDopoCaseGriglia(int nCase, int nPosizione);
    void KelCheck_Validate(int Index, bool& Cancel);
    void KelCombo_Validate(int Index, bool& Cancel);
    void KelInput_Validate(int Index, bool& Cancel);
    void KelInput_Command(int Index, const QString& sComando);
    void grdRiep_Change(const QString& Macro, bool& Cancel);
    void grdRata_Change(const QString& Macro, bool& Cancel);
    void sbCercaTabella();
    int PosizioneCampo(Record& r, const std::string& nome) const;

    // ---- grids ----
    void sbCaricaGrigliaRiepilogo();
    void sbCaricaGrigliaRate();
    void sbAggiornaGriglie(bool bTutti, const std::string& sCampo, int vGriglia);
    void sbCaricaComboRate();

    // ---- verbs ----
    bool fnSalva(bool bChiudi);
    bool fnCampiObbligatori();
    bool fnCancella();
    bool fnNuovo();
    bool fnMuovi(const std::string& sAzione);
    void sbChiudiDopo();
    void ScaricaFinestra();

    // Builds the widget and its controls (frmrd4rat02_layout.cpp).
    void CreaFinestra();

    QPointer<FinestraRd4rat02> finestra_;
    std::shared_ptr<::ChildApp> childApp_;
    ::Dichiarazione* dichiarazione_ = nullptr;
    DescrittoreQuadro* m_oQuadro = nullptr;
    std::string sQuadro_;
    std::unique_ptr<Pds> m_oPds;
    std::int32_t* contestoPds_ = nullptr;
    std::shared_ptr<Record> m_oRecord;
    std::shared_ptr<Record> m_oRecordRat;
    std::shared_ptr<StdToolBar> m_oStdToolBar;
    std::unique_ptr<AiutoPannello> m_oHelp;
    // The window of the help topics the window opens by number (the link "Soggetti interessati").
    std::unique_ptr<suite::ui::HelpHtml> guidaArgomenti_;
    std::vector<ControlloFinestra> controlli_;
    std::vector<std::size_t> eventiRecord_;

    long statoRecord_ = 0;
    bool cancel_ = false;
    bool retAsTab_ = false;
    bool salvato_ = false;
    bool caricamentoFallito_ = false;
    bool titolarePiva_ = false;
    bool statoF24_ = false;
    bool rientroScheda_ = false;
    bool scaricando_ = false;
    bool chiusuraDifferita_ = false;
    bool ripristinaQuadro_ = false;
    bool usata_ = false;
    int schedaCorrente_ = 0;
    std::string caption_;
    // The context of the closings queued for later: they are dropped when this object goes,
    // even while its window still waits for its own deletion.
    QObject vita_;
};

}  // namespace kelrd4rat02lib
