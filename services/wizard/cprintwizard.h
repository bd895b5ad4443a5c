#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/evento.h"
#include "records/records.h"
#include "services/wizard/valori.h"

// The step engine of the selection wizard: what the window must know before it opens (steps,
// offered options, field settings, archives, the selective list's configuration, the defaults)
// and what the window decides (the current choices, the cancel flag). It owns the window and
// turns each of its decisions into one of its own events.
namespace wizard {

class frmPrnWizard;
class ControlloPasso;

// The events of the wizard's steps that the step engine raises and the wizard object of the jobs
// passes on: a step shown, its control made, a step to validate, the window activated, the end.
struct EventiPasso {
    Evento<std::int32_t, std::shared_ptr<ControlloPasso>&, std::int32_t&, std::string&, std::shared_ptr<::Record>&,
           std::int32_t&, std::string&, std::string&>
        OnStep;
    Evento<std::int32_t, std::shared_ptr<ControlloPasso>&> OnInitCtl;
    Evento<std::int32_t, bool&> OnValidateStep;
    Evento<std::int32_t> OnActivate;
    Evento<> OnTermina;
};

class CPrintWizard : public EventiPasso {
public:
    CPrintWizard();
    ~CPrintWizard();
    CPrintWizard(const CPrintWizard&) = delete;
    CPrintWizard& operator=(const CPrintWizard&) = delete;

    std::int32_t Hwnd() const;
    std::int32_t CodiceAziendaCont() const { return codiceAziendaCont_; }
    void CodiceAziendaCont(std::int32_t v) { codiceAziendaCont_ = v; }
    bool OnlyByCode() const { return onlyByCode_; }
    void OnlyByCode(bool v);
    bool OnlyByDesc() const { return onlyByDesc_; }
    void OnlyByDesc(bool v);
    std::int32_t Style() const { return style_; }  // icon style
    void Style(std::int32_t v) { style_ = v; }
    std::shared_ptr<::Record> Record() const;
    void Record(std::shared_ptr<::Record> r);
    bool Cancel() const { return cancel_; }
    void Cancel(bool v) { cancel_ = v; }
    bool Cyclic() const { return cyclic_; }
    void Cyclic(bool v) { cyclic_ = v; }
    const std::string& Caption() const { return caption_; }
    void Caption(const std::string& c);
    void Show();

    bool LireEuroEnabled = false, LireEuroVisible = true;
    bool PolliciEnabled = false, PolliciVisible = true;
    bool DataStampaEnabled = false, DataStampaVisible = true;
    bool Desc2Enabled = false;
    bool RequestCancel = true;
    bool StepSaveSelection = false;
    bool GestioneGruppo = true;
    std::int32_t WizardStyleLayout = 0;

    CSelections& Selections() { return *selections_; }
    CSelections& DefaultSelections() { return *defaultSelections_; }
    CFieldSettings& CodSettings() { return *codSettings_; }
    CFieldSettings& DesSettings() { return *desSettings_; }

    // Step flags, steps 0 to 11; another number fails with Errore 9.
    bool StepEnabled(std::int32_t nStep) const;
    void StepEnabled(std::int32_t nStep, bool valore);

    ISelectionNotify* SelectionNotify() const { return selectionNotify_; }
    void SelectionNotify(ISelectionNotify* n) { selectionNotify_ = n; }

    void MSelAddSelection(const std::string& Desc, std::int16_t Spz, std::int16_t LenByte, std::int16_t Tipo,
                          std::int16_t Key, const std::string& Vista, std::int32_t TastoVista, bool MatchExactly,
                          bool UseAsFilter);
    void MSelAddParteFissa(std::int16_t Spz, std::int16_t LenByte, std::int16_t Tipo, std::int16_t Lenl,
                           const Variante& Value);
    void MSelAddCampoDisplay(std::int16_t Spz, std::int16_t LenByte, std::int16_t Tipo, std::int16_t Lenl,
                             std::int16_t Dec, const std::string& Descrizione);

    const std::string& ArchivioMSelect() const { return archivioMSelect_; }
    void ArchivioMSelect(const std::string& a) { archivioMSelect_ = a; }
    const std::string& ArchivioMReq() const { return archivioMReq_; }
    void ArchivioMReq(const std::string& a) { archivioMReq_ = a; }

    frmPrnWizard& WizardForm() { return *finestra_; }
    void RefreshStepStates();
    void Procedura(const std::string& p);
    const std::string& Procedura() const { return procedura_; }
    // Key of the first search key; with none, Errore 5.
    std::int16_t KeyForCode() const;

    // For the window.
    const ListaCampi& CampiDisplay() const { return campiDisplay_; }
    const ListaCampi& PartiFisse() const { return partiFisse_; }
    const std::vector<std::shared_ptr<CMSelSelection>>& SelezioniMSel() const { return selezioniMSel_; }
    // The default currency of an accounting firm: 1 euro, 0 lire.
    std::int32_t fnMonetaDaAzienda();

    // The events (besides EventiPasso's), raised by the window through the raisers below.
    Evento<std::int32_t, std::shared_ptr<ControlloPasso>&, std::string&, std::string&> OnBack;
    Evento<std::int32_t, std::int32_t, const Variante&, Variante&> OnChangeLimite;

    void sbGeneraOnBack(std::int32_t iNumStep, std::shared_ptr<ControlloPasso>& oStepCtl, std::string& lblStepTitle,
                        std::string& lblStepDesc);
    void sbGeneraOnStep(std::int32_t iNumStep, std::shared_ptr<ControlloPasso>& oStepCtl, std::int32_t& StepAction,
                        std::string& sCtlStep, std::shared_ptr<::Record>& oRecord, std::int32_t& DisplaySize,
                        std::string& lblStepTitle, std::string& lblStepDesc);
    void sbGeneraOnInitCtl(std::int32_t iNumStep, std::shared_ptr<ControlloPasso>& oStepCtl);
    void sbGeneraOnValidateStep(std::int32_t iNumStep, bool& Cancel);
    void sbGeneraOnActivate(std::int32_t hWndWizard);
    void sbGeneraOnTermina();
    void sbGeneraOnChangeLimite(std::int32_t IndexLimite, std::int32_t TipoLimite, const Variante& Value,
                                Variante& Description);
    // The window's OnSelect (cyclic mode).
    void m_frmWizard_OnSelect(CSelections& Selections, bool& StopWizard);

private:
    std::unique_ptr<CSelections> selections_, defaultSelections_;
    std::unique_ptr<CFieldSettings> codSettings_, desSettings_;
    std::unique_ptr<frmPrnWizard> finestra_;
    ListaCampi campiDisplay_, partiFisse_;
    std::vector<std::shared_ptr<CMSelSelection>> selezioniMSel_;
    std::array<bool, 12> passi_{};
    std::int32_t codiceAziendaCont_ = -1;
    bool onlyByCode_ = false, onlyByDesc_ = false;
    std::int32_t style_ = 1;
    bool cancel_ = false, cyclic_ = false;
    std::string caption_, archivioMSelect_, archivioMReq_, procedura_;
    ISelectionNotify* selectionNotify_ = nullptr;
};

// Today as the window's default print date, "dd/mm/yyyy".
std::string OggiTesto();

}  // namespace wizard
