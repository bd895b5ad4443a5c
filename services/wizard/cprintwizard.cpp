/*
 * Holds the wizard's settings and choices and stands between the window and the job. Setters store
 * a value or hand it to the window, Show runs the window modally, and the sbGenera raisers turn
 * the window's calls into events whose handlers answer through reference arguments. The default
 * currency is worked out from the accounting calls, which need the firm read into a buffer before
 * its years can be taken from it.
 */
#include "cprintwizard.h"

#include <cstdio>
#include <map>

#include "base/clock.h"
#include "base/errore.h"
#include "services/wizard/contabilita_wizard.h"
#include "services/wizard/controllo_passo.h"
#include "services/wizard/frmprnwizard.h"

namespace wizard {

std::string OggiTesto() {
    const auto d = suite::Adesso();
    char b[16];
    std::snprintf(b, sizeof b, "%02d/%02d/%04d", d.giorno, d.mese, d.anno);
    return b;
}

CPrintWizard::CPrintWizard()
    : selections_(std::make_unique<CSelections>()),
      defaultSelections_(std::make_unique<CSelections>()),
      codSettings_(std::make_unique<CFieldSettings>()),
      desSettings_(std::make_unique<CFieldSettings>()) {
    // Built in the body, so that the members are already initialised when the window receives this
    // object; the defaults below are not set yet at that moment.
    finestra_ = std::make_unique<frmPrnWizard>(*this);
    defaultSelections_->DataStampa(Variante(OggiTesto()));
    defaultSelections_->Pollici = 1;
    codSettings_->Caption = "Codice";
    codSettings_->KelLenB = 2;
    codSettings_->KelLenL = 4;
    codSettings_->KelTipo = 1;
    desSettings_->Caption = "Descrizione";
    desSettings_->KelLenB = 40;
    desSettings_->KelLenL = 40;
    desSettings_->KelTipo = 0;
}

// Members go in reverse order of declaration, so the lists, strings and flags declared after
// finestra_ would be gone before the window, which was given a reference to this object. The
// explicit reset makes the window go first.
CPrintWizard::~CPrintWizard() { finestra_.reset(); }

std::int32_t CPrintWizard::Hwnd() const {
    try {
        return finestra_->Hwnd();
    } catch (...) {
        // a window that is gone has no handle: 0
        return 0;
    }
}

void CPrintWizard::OnlyByCode(bool v) {
    // The two restrictions exclude each other: turning one on clears the other, while turning one
    // off leaves the other alone, so both can be false but not both true.
    onlyByCode_ = v;
    if (v) onlyByDesc_ = false;
}
void CPrintWizard::OnlyByDesc(bool v) {
    onlyByDesc_ = v;
    if (v) onlyByCode_ = false;
}

std::shared_ptr<::Record> CPrintWizard::Record() const { return finestra_->Record(); }
void CPrintWizard::Record(std::shared_ptr<::Record> r) { finestra_->Record(std::move(r)); }

void CPrintWizard::Caption(const std::string& c) {
    caption_ = c;
    if (finestra_->Mostrata()) finestra_->ImpostaCaption(c);
}

void CPrintWizard::Show() {
    try {
        finestra_->PrintWizard(this);
    } catch (...) {
        // each step of the show on its own: the window is shown whatever the hand-over gave
    }
    try {
        finestra_->MostraModale();
    } catch (...) {
        // a window that cannot be shown leaves the choices as they were; the hand-back still runs
    }
    try {
        finestra_->PrintWizard(nullptr);
    } catch (...) {
        // the wizard is left without its owner whatever the window gave
    }
    try {
        // Read last, because the user's choice is settled once the modal call has returned.
        cancel_ = finestra_->Cancel();
    } catch (...) {
        // a window that cannot answer keeps the cancel flag as it was
    }
}

bool CPrintWizard::StepEnabled(std::int32_t n) const {
    if (n < 0 || n > 11) throw Errore(9, "Indice non compreso nell'intervallo");
    return passi_[static_cast<size_t>(n)];
}

void CPrintWizard::StepEnabled(std::int32_t n, bool v) {
    if (n < 0 || n > 11) throw Errore(9, "Indice non compreso nell'intervallo");
    passi_[static_cast<size_t>(n)] = v;
    // Step 1 keeps step 2 on: (1, true) also sets step 2, and (2, false) has no effect while step
    // 1 is on. To turn both off, clear step 1 first and then step 2.
    passi_[2] = passi_[2] || passi_[1];
}

void CPrintWizard::MSelAddSelection(const std::string& Desc, std::int16_t Spz, std::int16_t LenByte, std::int16_t Tipo,
                                    std::int16_t Key, const std::string& Vista, std::int32_t TastoVista,
                                    bool MatchExactly, bool UseAsFilter) {
    auto s = std::make_shared<CMSelSelection>();
    s->Desc = Desc;
    s->Spz = Spz;
    s->LenByte = LenByte;
    s->Tipo = Tipo;
    s->Key = Key;
    s->Vista = Vista;
    s->TastoVista = TastoVista;
    s->MatchExactly = MatchExactly;
    s->UseAsFilter = UseAsFilter;
    selezioniMSel_.push_back(std::move(s));
}

void CPrintWizard::MSelAddParteFissa(std::int16_t Spz, std::int16_t LenByte, std::int16_t Tipo, std::int16_t Lenl,
                                     const Variante& Value) {
    // A fixed part has no decimals, hence the 0, and its value travels as text in the place where
    // a display column keeps its heading.
    partiFisse_.push_back(CampoLista{Spz, LenByte, Tipo, Lenl, 0, Value.Testo()});
}

void CPrintWizard::MSelAddCampoDisplay(std::int16_t Spz, std::int16_t LenByte, std::int16_t Tipo, std::int16_t Lenl,
                                       std::int16_t Dec, const std::string& Descrizione) {
    campiDisplay_.push_back(CampoLista{Spz, LenByte, Tipo, Lenl, Dec, Descrizione});
}

void CPrintWizard::RefreshStepStates() { finestra_->RefreshStepStates(); }

void CPrintWizard::Procedura(const std::string& p) {
    procedura_ = p;
    finestra_->Procedura(p);
}

std::int16_t CPrintWizard::KeyForCode() const {
    if (selezioniMSel_.empty()) throw Errore(5, "Chiamata di routine o argomento non validi");
    // The list keeps the order of the MSelAddSelection calls, so the first criterion added
    // decides.
    return selezioniMSel_.front()->Key;
}

std::int32_t CPrintWizard::fnMonetaDaAzienda() {
    if (codiceAziendaCont_ <= 0) return 1;
    std::string buffer(2048, ' ');
    if (kelsrvcon02w32::fnLeggeAzienda(buffer, codiceAziendaCont_) != 0) return 1;
    // AnnoRiferimento 1 asks for the previous accounting year, any other value for the current
    // one.
    const int y = kelsrvcon02w32::fnAnnoCont(buffer, selections_->AnnoRiferimento == 1 ? 1 : 0);
    const int e = kelsrvcon02w32::fnAnnoEuroUnica(0, codiceAziendaCont_, 0);
    // With euro from 2002, year 2001 gives 0 and year 2002 gives 1; a firm whose euro year is 0
    // gives 0 for any year.
    return (e == 0 || y < e) ? 0 : 1;
}

void CPrintWizard::sbGeneraOnBack(std::int32_t iNumStep, std::shared_ptr<ControlloPasso>& oStepCtl,
                                  std::string& lblStepTitle, std::string& lblStepDesc) {
    OnBack(iNumStep, oStepCtl, lblStepTitle, lblStepDesc);
}

void CPrintWizard::sbGeneraOnStep(std::int32_t iNumStep, std::shared_ptr<ControlloPasso>& oStepCtl,
                                  std::int32_t& StepAction, std::string& sCtlStep, std::shared_ptr<::Record>& oRecord,
                                  std::int32_t& DisplaySize, std::string& lblStepTitle, std::string& lblStepDesc) {
    // Zeroed before the handlers run, so a value left from an earlier step cannot pass for an
    // answer. The other references go in as the window filled them and keep that content unless a
    // handler changes it.
    StepAction = 0;
    OnStep(iNumStep, oStepCtl, StepAction, sCtlStep, oRecord, DisplaySize, lblStepTitle, lblStepDesc);
}

void CPrintWizard::sbGeneraOnInitCtl(std::int32_t iNumStep, std::shared_ptr<ControlloPasso>& oStepCtl) {
    OnInitCtl(iNumStep, oStepCtl);
}

void CPrintWizard::sbGeneraOnValidateStep(std::int32_t iNumStep, bool& Cancel) {
    Cancel = false;
    OnValidateStep(iNumStep, Cancel);
}

void CPrintWizard::sbGeneraOnActivate(std::int32_t hWndWizard) { OnActivate(hWndWizard); }
void CPrintWizard::sbGeneraOnTermina() { OnTermina(); }

void CPrintWizard::sbGeneraOnChangeLimite(std::int32_t IndexLimite, std::int32_t TipoLimite, const Variante& Value,
                                          Variante& Description) {
    OnChangeLimite(IndexLimite, TipoLimite, Value, Description);
}

void CPrintWizard::m_frmWizard_OnSelect(CSelections&, bool& StopWizard) {
    bool ferma = false;
    // The notifier gets this object's own choices, not the argument, and without a notifier the
    // wizard is not stopped.
    if (selectionNotify_) selectionNotify_->OnSelections(*selections_, ferma);
    StopWizard = ferma;
}

}  // namespace wizard
