#pragma once
// The ISA sheet window, `frmSchedaISA`: one sheet of one declarant, panel by panel in the ISA
// panel control, with its header, toolbar, note strip, section bar, message panel and summary
// frame, inside the program's MDI area. Its face towards the plug-in class `cStudi` is
// IMainForm; the sheet comes with Show (element 0 of Param, a SchedaParam). The window never
// stores the sheet: the sheet is stored with the business quadro of the return, and the window
// reminds the user of that when it closes with changes, naming the quadro and how it is confirmed
// ("Registra (F10)" in the quadro's form, "Conferma" in the host of the business quadri); a
// sheet the window opened itself from its key frame belongs to no quadro, so closing it with
// changes says where sheets are saved and asks first, since the values typed are lost.
//
// Shown modally (Mode 1, the business quadro's "Compila"), the window opens on its own over the
// window that opened it, modal in its turn, and by link: Esc closes it as "Chiudi" does, leaving
// the sheet to its quadro; otherwise it goes into the frame's MDI area.
//
// Sizes are kept in twips (15 to a pixel): the window opens at the size of the settings section
// "IsaSettings" (`WindowState`, `Width`, `Height`; first opening 18525 x 9270) and never gets
// smaller than that; the unload writes them back.
//
// Without a sheet (opened from the menu, or after "NEW") the window waits for a sheet in its key
// frame: the declarant's stored sheets and the ISA codes whose layout is installed are offered
// there, and the chosen one is shown. While no sheet is held, the commands that work on a sheet
// are disabled.
//
// The offline exchange and the precompiled-data window are faces (isa/window/servizi_scheda.h)
// that the parts building them install; until then they refuse with a message.
#include <QPointer>
#include <QSize>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/evento.h"
#include "com/finestra_modulo.h"
#include "com/interfacce.h"
#include "isa/window/frmschedaisa_finestra.h"

class cSchedaISA;
class cColBus;
class cIVA;
class CampoIsa;
class Dichiarazione;
class PannelloIsa;
class Record;
class QString;

namespace suite::ui {
class HelpHtml;
class ListaCodici;
}

namespace isa {

// Keys of the toolbar buttons, in order (index 1 to 9; the fifth is a separator).
inline constexpr const char* PulsantiToolbar[] = {"NOTE", "ISTRUZIONI", "PRINT", "VERIFY", "",
                                                  "IMPORT", "PRECOMP", "OFFLINE", "CALC"};

// The ProgID under which the window registers itself while loaded (cStudi's IsActive).
bool FinestraRegistrata(const std::string& progid);
// The registration of a window of the library under a ProgID while it is loaded, and its end.
void RegistraFinestra(const std::string& progid);
void RimuoviFinestra(const std::string& progid);

}  // namespace isa

class frmSchedaISA : public FinestraModulo {
public:
    frmSchedaISA();
    ~frmSchedaISA() override;
    std::string NomeClasse() const override { return "frmSchedaISA"; }

    // ---- IMainForm, in slot order (ByLink, Buffer and Flags: FinestraModulo) ----
    bool Execute(const std::string& sAzione) override;
    // Takes the sheet from element 0 of Param (a SchedaParam), loads the window at its first
    // show and shows it (Mode 1: modally, Show returns when the window is closed).
    void Show(std::int16_t& Mode, Variante& Param) override;
    std::string Caption() override { return caption_; }
    bool Cancel() override { return m_Cancel; }

    // ---- public members ----
    const std::shared_ptr<IAppContainer>& contenitore() const { return contenitore_; }
    void contenitore(std::shared_ptr<IAppContainer> c);
    bool SelectDefaultPrinter(const std::string& DeviceName);
    bool RetAsTab() const { return retAsTab_; }
    void RetAsTab(bool v) { retAsTab_ = v; }

    Evento<std::int16_t&, std::int16_t&> KeyDownForm;
    Evento<std::int16_t&, std::int16_t&> KeyUpForm;

    // ---- state, for the plug-in class, the widget and the tests ----
    bool Caricata() const { return finestra_ != nullptr; }
    isa::FinestraSchedaISA* Widget() const { return finestra_; }
    cSchedaISA* SchedaISA() const { return scheda_; }
    ::Dichiarazione* Dichiarazione() const { return dichiarazione_; }
    // The size the window has, in twips, and the window state (0 normal, 1 minimised, 2 maximised).
    int LarghezzaTwip() const;
    int AltezzaTwip() const;
    int StatoFinestra() const;
    int LarghezzaSezioni() const { return larghezzaSezioni_; }
    const std::string& SezioneCorrente() const { return m_SezioneCorrente; }
    bool DichiarazioneChiusa() const { return m_DichiarazioneChiusa; }
    bool QuadroAbilitatoColBus() const { return m_QuadroAbilitatoColBus; }
    const std::shared_ptr<cColBus>& ColBus() const { return m_ColBus; }
    bool InAttesaDiScheda() const;
    // The ISA codes offered in the key frame: stored sheets first ("MD<quadro>"), then new ones.
    struct SceltaScheda {
        std::string descrizione;
        std::string chiaveArchivio;  // "MD<quadro>" of a stored sheet, "" for a new one
        std::string attivita, codiceIsa;
        long quadro = 0;
    };
    std::vector<SceltaScheda> ScelteScheda() const;
    // Shows the chosen sheet of the key frame (the window then owns it).
    bool ApriScheda(const SceltaScheda& s);

    // ---- window events ----
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    // True when the window may close. A changed sheet of a business quadro is reminded to be
    // confirmed there; a changed sheet the window opened itself (from the menu) is lost on closing,
    // so the user is told where a sheet is saved and asked whether to close (No: the window stays).
    bool Form_QueryUnload();
    // "RE", "RF" or "RG": the business quadro of the sheet held; "" without one.
    std::string QuadroImpresaScheda() const;
    // True when the window unloaded (False: it stays).
    bool Form_Unload();
    void Form_KeyDown(std::int16_t& KeyCode, std::int16_t& Shift);
    void Form_KeyUp(std::int16_t& KeyCode, std::int16_t& Shift);
    // Closes the window as the close button does.
    bool Chiudi();

    // ---- panel control and sheet events ----
    void IsaPanel_ImpostaCampo(CampoIsa* campo);
    void IsaPanel_CampoAttivato(const QString& macro, bool& mostra, QString& testo);
    void IsaPanel_Comando(Record* record, const QString& macro, const QString& comando);
    void Scheda_CaricataScheda(const std::string& CodiceStudio);
    void Scheda_DopoLettura();
    void Scheda_PrimaSalvataggio(bool& Cancel);
    void Scheda_DopoSalvataggio();
    void Scheda_PrimaCancellazione(bool& Cancel);
    void Scheda_DopoCancellazione();
    void Scheda_FieldChange(const std::string& Tiporecord, const std::string& Macro);
    void SectionBar_PrimaCambio(bool& Cancel);

    // ---- toolbar, note, sections ----
    void Toolbar_ButtonClick(const std::string& chiave);
    void txtNote_Change();
    void sbCaricaSezioni();
    void sbMostraSezione(const std::string& Chiave);
    void sbAbilitaToolbar();
    void sbMostraTipoPrecompilato();
    void sbControlliCaricamento();
    void sbCaricaSetMerceologici(suite::ui::ListaCodici& lista);
    void sbInizializzaColBus(bool bMessaggio);
    void sbMostraProvenienza();
    // The folder of the previous year's simulation sheets ("Riporto da Simulazione Imposte").
    std::string CartellaSimulazione() const;

    // ---- menu commands ----
    void mnuCalcoloLancia_Click();
    void mnuCalcoloVisualizza_Click();
    void mnuCalcoloAzzera_Click();
    void mnuCalcoloServiceEsportaTelematico_Click();
    void mnuCalcoloServiceVisualizza_Click();
    void mnuImportAE_Click();
    void mnuImportAEImportaPrecompilati_Click();
    void mnuImportAEEliminaPrecompilati_Click();
    void mnuOfflineImportaDaTracciato_Click();
    void mnuIstruzioniGenerali_Click();
    void mnuIstruzioniEleCont_Click();
    void mnuRiportoAdeguameto_Click();
    void mnuRiportoSimulazione_Click();
    void mnuOfflineEsportaScheda_Click();
    void mnuOfflineeMail_Click(bool bZip);
    void mniOfflineImportImporta_Click();

private:
    void CreaFinestra();
    void sbApplicaColori();
    void AttaccaLog();
    void MostraLog(bool mostra);
    void RefreshCampo(const std::string& macro);
    void sbAttivaCorpoScheda();
    void sbAggiornaStatoBarra();
    void sbImpostaControlliSimulazione();
    void sbImpostaLinksInformazioni();
    void AggiornaComandi();
    void PrendiScheda(cSchedaISA* s);
    void LasciaScheda();
    int fnStatoRecord() const;
    std::int16_t InviaKillFocus();
    bool fnStampa();

    QPointer<isa::FinestraSchedaISA> finestra_;
    std::shared_ptr<IAppContainer> contenitore_;
    ::Dichiarazione* dichiarazione_ = nullptr;
    cSchedaISA* scheda_ = nullptr;
    // A sheet the window made or read itself from its key frame.
    std::unique_ptr<cSchedaISA> propria_;
    std::vector<std::function<void()>> legami_;
    std::unique_ptr<cIVA> iva_;
    // The window's help object (F1) and the second one of the information links, made at load.
    std::unique_ptr<suite::ui::HelpHtml> m_Help, m_HelpLinks;
    std::shared_ptr<cColBus> m_ColBus;
    bool m_QuadroAbilitatoColBus = false;
    bool m_AbilitaIsa = false;
    bool m_Cancel = true;
    bool retAsTab_ = false;
    bool m_DichiarazioneChiusa = false;
    bool modale_ = false;
    bool scaricando_ = false;
    std::string caption_;
    std::string m_SezioneCorrente, m_SezionePrecedente;
    std::string m_sCartellaIsa;
    int larghezzaSezioni_ = 1695;
    // The least size: 18525 x 9270 twips, bounded by the room the window opened in.
    QSize minima_{18525 / 15, 9270 / 15};
};
