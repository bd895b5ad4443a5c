/*
 * Puts one interface in front of a CPrintWizard: texts, record, selections, cancel flag and
 * archive name are forwarded to it, while the style, the parameters, the quadri lists and the
 * print options are kept here. Jobs reach it through plain getters and setters. SetStep describes
 * a step by number, with the name of its control, and GetStepControl gives that control back by
 * the same number. Before a quadro moves, SelectionChanging turns the request into an event, so
 * the job can refuse it. Because several values live in the inner wizard's selections, a getter
 * can show what the user entered during Show.
 */
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/evento.h"
#include "com/variante.h"
#include "records/records.h"
#include "ret/childapp.h"
#include "services/wizard/cprintwizard.h"
#include "ui/listaquadri.h"

// The selection wizard as the service jobs use it: a job creates one, sets Parametri, Style,
// IconStyle, its texts and steps (SetStep) and its selection archive, shows it modally, answers
// its events while the window is open, reads Cancel and Selections after Show, does its work and
// only then releases it (the release restores the selection archive saved before a group run).
namespace suite::ui {
// The header holds HelpHtml just through a shared_ptr, for which an incomplete type is enough, so
// its full header isn't needed here.
class HelpHtml;
}

namespace wizard {

class ControlloPasso;

class cRedWizard : public suite::ui::IQuadriNotify, public EventiPasso {
public:
    cRedWizard();
    ~cRedWizard() override;
    // The object is sole owner of the inner wizard and of the lookup archives through unique_ptr
    // members, so there is no copy to offer. Pass it by reference.
    cRedWizard(const cRedWizard&) = delete;
    cRedWizard& operator=(const cRedWizard&) = delete;

    // Like the other forwarding accessors, this dereferences m_oPrintWizard without a null test.
    // The pointer has to be filled before the first of them is called, and the reference returned
    // lasts no longer than the inner wizard.
    CPrintWizard& PrintWizard() { return *m_oPrintWizard; }
    void Parametri(const Variante& NewParams);
    const Variante& Parametri() const { return parametri_; }
    // Goes to the inner wizard's Style and leaves style_ here alone. Style() below reads style_,
    // so the two numbers can differ and a job sets both.
    void IconStyle(std::int32_t v) { m_oPrintWizard->Style(v); }
    // The help object's help file.
    void HtmlFileName(const std::string& n);
    const std::string& HtmlFileName() const { return htmlFileName_; }
    // The help object, handed to every step control.
    const std::shared_ptr<suite::ui::HelpHtml>& Help() const { return help_; }
    void Style(std::int32_t v);
    std::int32_t Style() const { return style_; }
    frmPrnWizard& WizardForm() { return m_oPrintWizard->WizardForm(); }
    void DefaultSelectionType(std::int32_t v);
    void Caption(const std::string& c) { m_oPrintWizard->Caption(c); }
    std::shared_ptr<::Record> Record() const { return m_oPrintWizard->Record(); }
    void Record(std::shared_ptr<::Record> r) { m_oPrintWizard->Record(std::move(r)); }
    CSelections& Selections() { return m_oPrintWizard->Selections(); }
    CSelections& DefaultSelections() { return m_oPrintWizard->DefaultSelections(); }
    CFieldSettings& CodSettings() { return m_oPrintWizard->CodSettings(); }
    CFieldSettings& DesSettings() { return m_oPrintWizard->DesSettings(); }
    bool Cancel() const { return m_oPrintWizard->Cancel(); }
    bool AbilitaSelezioneQuadri() const { return abilitaSelezioneQuadri_; }
    void AbilitaSelezioneQuadri(bool v) { abilitaSelezioneQuadri_ = v; }
    void AbilitaSelezioneDichiaranti(bool v);
    // The quadri lists (names of quadri); nullptr without the quadri step.
    suite::ui::ListaQuadri* QuadriSelezionati() { return abilitaSelezioneQuadri_ ? &quadriSelezionati_ : nullptr; }
    suite::ui::ListaQuadri* ElencoQuadri() { return abilitaSelezioneQuadri_ ? &elencoQuadri_ : nullptr; }
    void AbilitaTipoBrogliaccio(std::int32_t v) { abilitaTipoBrogliaccio_ = v; }
    std::int32_t TipoBrogliaccio() const { return tipoBrogliaccio_; }
    void TipoBrogliaccio(std::int32_t v) { tipoBrogliaccio_ = v; }
    void AbilitaTipoStampaGrafica(std::int32_t v) { abilitaTipoStampaGrafica_ = v; }
    std::int32_t TipoStampaGrafica() const { return tipoStampaGrafica_; }
    void TipoStampaGrafica(std::int32_t v) { tipoStampaGrafica_ = v; }
    void AbilitaDataStampa(std::int32_t v) { abilitaDataStampa_ = v; }
    // The print date has no field here. It is read from and written to the inner wizard's
    // selections, and the getter can't be const because Selections() hands out a modifiable
    // reference.
    const Variante& DataStampa() { return Selections().DataStampa(); }
    void DataStampa(const Variante& v) { Selections().DataStampa(v); }
    const std::string& ArchivioMSelect() const { return m_oPrintWizard->ArchivioMSelect(); }
    void ArchivioMSelect(const std::string& a) { m_oPrintWizard->ArchivioMSelect(a); }
    std::string ArchivioMReq();
    void ArchivioMReq(const std::string& a);
    void MessaggioNoLimiti(bool v) { messaggioNoLimiti_ = v; }
    void AbilitaRistampa(std::int32_t v) { abilitaRistampa_ = v; }
    bool Ristampa() const { return ristampa_; }
    void Ristampa(bool v) { ristampa_ = v; }
    const std::string& StringaQuadriSelezionati() const { return stringaQuadri_; }
    bool Desc2Enabled() const;
    void Desc2Enabled(bool v);
    bool OnlyByCode() const;
    void OnlyByCode(bool v) { m_oPrintWizard->OnlyByCode(v); }
    // The search key exists under style 10 alone: with another style the getter gives 0 and the
    // setter drops the value silently. Style(10) must therefore come before KeyForSearch(2); in
    // the opposite order, starting from style 0, the 2 is lost and keyForSearch_ stays 0.
    std::int16_t KeyForSearch() const { return style_ == 10 ? keyForSearch_ : 0; }
    void KeyForSearch(std::int16_t v) {
        if (style_ == 10) keyForSearch_ = v;
    }
    const std::string& ProceduraPerViste() const { return proceduraPerViste_; }
    void ProceduraPerViste(const std::string& p) { proceduraPerViste_ = p; }
    std::int32_t HwndOwner() const { return hwndOwner_; }
    void HwndOwner(std::int32_t h) { hwndOwner_ = h; }
    bool ShowBar() const { return showBar_; }
    void ShowBar(bool v) { showBar_ = v; }
    void MSelAddSelection(const std::string& Desc, std::int16_t Spz, std::int16_t LenByte, std::int16_t Tipo,
                          std::int16_t Key, const std::string& Vista, std::int32_t TastoVista, bool MatchExactly,
                          bool UseAsFilter);
    void MSelAddCampoDisplay(std::int16_t Spz, std::int16_t LenByte, std::int16_t Tipo, std::int16_t Lenl,
                             std::int16_t Dec, const std::string& Descrizione);
    void MSelAddParteFissa(std::int16_t Spz, std::int16_t LenByte, std::int16_t Tipo, std::int16_t Lenl,
                           const Variante& Value);
    void Show(const Variante& Params = Variante::Mancante());
    void SetStep(std::int32_t IDStep, bool Enabled, const std::string& NewCtl, const std::string& StepTitolo,
                 const std::string& StepDescrizione);
    // The caller gets a share in the control, so a pointer kept after the wizard's end still holds
    // the control alive.
    std::shared_ptr<ControlloPasso> GetStepControl(std::int32_t IDStep) const;
    bool Cyclic() const { return m_oPrintWizard->Cyclic(); }
    void Cyclic(bool v) { m_oPrintWizard->Cyclic(v); }
    bool GestioneGruppo() const { return m_oPrintWizard->GestioneGruppo; }
    void GestioneGruppo(bool v) { m_oPrintWizard->GestioneGruppo = v; }
    void WizardStyleLayout(std::int32_t v) { m_oPrintWizard->WizardStyleLayout = v; }

    // The lookup archive of the style (for the tests).
    int HandleRicerca() const { return m_oFileRicerca ? m_oFileRicerca->Handle() : -1; }

    // Events to the job (besides EventiPasso's).
    Evento<const suite::ui::ListaQuadri&, const suite::ui::ListaQuadri&, const std::string&, bool&> SelQuadriChanging;

    // The quadri step asks the job before each move.
    void SelectionChanging(const suite::ui::ListaQuadri& Source, const suite::ui::ListaQuadri& Dest,
                           const std::string& ItemKey, bool& Cancel) override {
        // No decision is taken here. Cancel travels by reference, so what the handlers leave in it
        // is what the quadri step finds on return.
        SelQuadriChanging(Source, Dest, ItemKey, Cancel);
    }

private:
    void sbProceduraDaStile();
    void LeggiOpzioni();
    void ApriRicerca();
    bool fnLimitiVuoti();
    void m_oPrintWizard_OnChangeLimite(std::int32_t IndexLimite, std::int32_t TipoLimite, const Variante& Value,
                                       Variante& Description);
    std::string fnDescrizioneLimiteGenerica(const Variante& Value);
    std::string DescrizioneCodice(bool conTipo, int tipo, const Variante& Value);
    std::string fnDescrizioneLimiteCpf(std::int32_t TipoLimite, const Variante& Value, const Variante& Description);
    std::string fnDescrizioneLimiteSostituti(std::int32_t TipoLimite, const Variante& Value, const Variante& Description);

    // Declared first and so destroyed last: the step controls, the lookup record and the archives
    // below go before it when members are torn down. Moving this line changes that order.
    std::unique_ptr<CPrintWizard> m_oPrintWizard;
    ChildApp app_;
    std::int32_t style_ = 0;
    // Valid indexes are 0 to 12. The subscript operator of std::array checks nothing, so a step
    // number from outside needs its own range test.
    std::array<std::string, 13> classi_, titoli_, descrizioni_;
    std::map<std::string, std::shared_ptr<ControlloPasso>> controlli_;
    Variante parametri_;
    std::string proceduraPerViste_, htmlFileName_;
    std::shared_ptr<suite::ui::HelpHtml> help_;
    std::unique_ptr<FileIsam> m_oFileRicerca;
    // Held by pointer, so that a FileIsam keeps its address when the vector grows.
    std::vector<std::unique_ptr<FileIsam>> precedenti_;
    // Stands after m_oFileRicerca so that the record is destroyed before the archive object.
    std::unique_ptr<::Record> m_oRecordRicerca;
    bool showBar_ = false, abilitaSelezioneQuadri_ = false, messaggioNoLimiti_ = false, conferma_ = false;
    suite::ui::ListaQuadri elencoQuadri_, quadriSelezionati_;
    std::string stringaQuadri_;
    std::int32_t abilitaDataStampa_ = 0, abilitaTipoBrogliaccio_ = 0, abilitaRistampa_ = 0, abilitaTipoStampaGrafica_ = 0;
    std::int32_t tipoBrogliaccio_ = 0, tipoStampaGrafica_ = 0;
    bool ristampa_ = false;
    std::int16_t keyForSearch_ = 0;
    std::int32_t hwndOwner_ = 0;
};

}  // namespace wizard
