#pragma once
// The redetermination window `frmRedRidAcc`: one section per tax of the return's model, each with
// the enabling check, the redetermined second instalment and the credit surplus, over the
// redetermination record (ridacc.h). It answers the verbs the shell, its toolbar and the keys send
// it ("SAVE", "SAVECONTINUE", "NEW", "DELETE", "EXIT", "CHECKFIELDS"), keeps the toolbar and the
// status bar in step with the edit state (-1 "Selezione", 0 "Inserimento", 1 "Variazione") and asks
// before unsaved changes are lost.
//
// Failures: the record that cannot be opened shows "Errore nel caricamento del descrittore <" +
// name + ".x>" and the window does not open (Show leaves it unloaded); a save or a delete that
// fails in any other way answers False with no message and keeps the window and the data; a
// refused write shows "SCRITTURA:" + the code.
#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <QToolBar>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/evento.h"
#include "com/interfacce.h"
#include "com/stato_record.h"
#include "com/stdtoolbar.h"
#include "com/variante.h"

class ChildApp;
class Dichiarazione;
class DescrittoreQuadro;
class Pds;
class Record;
class QMdiSubWindow;

namespace suite::ui {
class HelpHtml;
class KelCheck;
class KelControlloBase;
class ucScroller;
}  // namespace suite::ui
namespace kelrd4rat02lib {
class ucTestata;
}

// The help topics of a tax section: its enabling check, the redetermined second instalment and
// the credit surplus.
inline constexpr int ArgomentoAbilitazione = 30;
inline constexpr int ArgomentoSecondaRata = 31;
inline constexpr int ArgomentoEccedenza = 32;

inline constexpr const char* DomandaDatiVariati =
    "I dati risultano essere variati. Si desidera effettuare il salvataggio?";

class frmRedRidAcc : public QWidget, public IMainForm {
    Q_OBJECT
public:
    frmRedRidAcc();
    ~frmRedRidAcc() override;
    std::string NomeClasse() const override { return "frmRedRidAcc"; }

    // ---- IMainForm ----
    bool ByLink() override { return m_bByLink; }
    void ByLink(bool valore) override { m_bByLink = valore; }
    std::string Buffer() override { return m_sBuffer; }
    void Buffer(const std::string& valore) override { m_sBuffer = valore; }
    bool Execute(const std::string& sAction) override;
    void Show(std::int16_t& Mode, Variante& Param) override;
    std::string Caption() override;
    bool Cancel() override { return m_bCancel; }
    std::int32_t Flags() override { return m_nFlags; }
    void Flags(std::int32_t valore) override { m_nFlags = valore; }

    // ---- public members ----
    ::Dichiarazione* Dichiarazione() const { return m_oDichiarazione; }
    void Dichiarazione(::Dichiarazione* d) { m_oDichiarazione = d; }
    const std::shared_ptr<::ChildApp>& ChildApp() const { return m_oChildApp; }
    void ChildApp(std::shared_ptr<::ChildApp> c) { m_oChildApp = std::move(c); }
    bool RetAsTab() const { return m_bRetAsTab; }
    void RetAsTab(bool v) { m_bRetAsTab = v; }
    // The quadro the window works on; empty: the return's current quadro.
    void ChiaveQuadro(const std::string& k) { m_sChiaveQuadro = k; }

    Evento<std::int16_t&, std::int16_t&> KeyUpForm;
    Evento<std::int16_t&, std::int16_t&> KeyDownForm;
    Evento<std::shared_ptr<StdToolBar>&> StdTbChange;

    // ---- state, for the plug-in and the tests ----
    bool Caricata() const { return m_bCaricata; }
    int StatoRecord() const { return m_nStato; }
    const std::shared_ptr<::Record>& RecordRid() const { return m_oRecord; }
    const std::shared_ptr<StdToolBar>& BarraPulsanti() const { return m_oStdToolBar; }
    suite::ui::ucScroller* Scroller() const { return ucScroller1; }
    QString TestoStato() const;
    // The control bound to a field; nullptr when none.
    suite::ui::KelControlloBase* Controllo(const std::string& campo) const;
    QWidget* Sezione(int i) const { return fraTab.at(static_cast<size_t>(i)); }
    // The tax sections in their order, for the scroller's commands.
    std::vector<QWidget*> Sezioni() const { return {fraTab.begin(), fraTab.end()}; }
    // The help object, made at load when the descriptor names a help file; nullptr otherwise.
    suite::ui::HelpHtml* Aiuto() const { return m_oHelp.get(); }
    kelrd4rat02lib::ucTestata* Testata() const { return ucTestata1; }
    QLabel* EtichettaConsolidante() const { return Label1; }
    QToolBar* BarraStrumenti() const { return Toolbar; }
    // The unsaved-changes test of the closing question.
    bool fnDatiVariati() const;
    // The field rules (public: the change events and the tests run them).
    void sbAbilitaCampi();
    void sbAvvisoErede(int indice);
    // Closes the window as the frame's close button does (with the closing question).
    bool Chiudi();
    // Takes the window out of the frame's MDI window and deletes that (later, or at once).
    void LasciaSottofinestra(bool piuTardi);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Load, opening, activation, unload.
    bool Carica();
    bool fnApriRecord();
    void Attivazione();
    void Scarica();
    void CostruisciFinestra();
    QWidget* CostruisciSezione(int i);
    void sbCollegaControlli(bool collega);
    void sbImpostaStato(int stato, bool aggiorna = true);
    void sbImpostaPulsanti();
    void sbAggiornaToolbar();
    void RiferisciPulsanti();
    void ImpostaColori();
    // Verbs.
    bool fnSalva(bool chiudi);
    bool fnNuovo();
    bool fnCancella(bool chiudi);
    void ControlliCampi();
    // Events of the controls and the record.
    void CambioCheck(suite::ui::KelControlloBase* c, bool& Cancel);
    void CambioInput(suite::ui::KelControlloBase* c, bool& Cancel);
    void OnChangeRecord();
    void OnFieldChange();
    void OnWillChangeRecord(bool& Cancel);
    void TastoGiu(std::int16_t& KeyCode, std::int16_t Shift, QWidget* fuoco);
    void TastoSu(std::int16_t KeyCode);
    void ScaricaPiuTardi();

    ::Dichiarazione* m_oDichiarazione = nullptr;
    std::shared_ptr<::ChildApp> m_oChildApp;
    bool m_bRetAsTab = false;
    bool m_bByLink = false;
    bool m_bCancel = true;
    std::string m_sBuffer;
    std::int32_t m_nFlags = 0;
    Variante m_vParam;
    std::shared_ptr<::Record> m_oRecord;
    std::vector<std::size_t> m_vEventiRecord;
    std::shared_ptr<StdToolBar> m_oStdToolBar;
    std::unique_ptr<Pds> m_oPds;
    DescrittoreQuadro* m_oQuadro = nullptr;
    std::string m_sChiaveQuadro;
    int m_nStato = stato_record::Selezione;
    bool m_bPrimaAttivazione = false;
    bool m_bCaricata = false;
    bool m_bCostruita = false;
    bool m_bScaricando = false;

    kelrd4rat02lib::ucTestata* ucTestata1 = nullptr;
    std::unique_ptr<suite::ui::HelpHtml> m_oHelp;
    QToolBar* Toolbar = nullptr;
    QWidget* fraCorpo = nullptr;
    suite::ui::ucScroller* ucScroller1 = nullptr;
    std::array<QWidget*, 8> fraTab{};
    QLabel* Label1 = nullptr;
    QStatusBar* sbChild = nullptr;
    QLabel* pannelloInfo = nullptr;
    QLabel* pannelloStato = nullptr;
    QPointer<QMdiSubWindow> sottofinestra_;
    std::vector<suite::ui::KelControlloBase*> controlli_;
};

// The module-wide caption of the window: the title of the closing questions.
inline std::string sCaptionRidAcc;
