#pragma once
// UC_RU_Titolare: the sub-panel of quadro RU for the beneficial owner (rows RU150 and RU151,
// section "9", sub-quadro "<model>_RU6"), inside the section manager's multi-record section. One
// element is one RU3 row of the model's RU archive. Every field follows the enable rule of case
// 411 (the section-I totals of the codes F7, L1, L3, 2L, 3L); the foreign states take their
// names from "\usr\base\paesi", the municipality from "\usr\base\comuni". The individual return
// hides the owner's identity and the foreign residence and skips the RU150 checks.
#include <array>
#include <string>
#include <vector>

#include "baseru.h"

class QGroupBox;

namespace PANNELLI_NS {

class UC_RU_Titolare : public ucRUBase {
public:
    UC_RU_Titolare();
    std::string NomeClasse() const override { return "UC_RU_Titolare"; }

    bool Execute(const std::string& sAzione, std::int16_t TipoAzione) override;
    void DopoCancellazioneConChiave(const std::string& sImmagine, const std::string& sChiave) override;

    // The checks of one element (its image), into the log.
    void sbControlliTitolare(const std::string& sBuffer);
    // Fills or empties the description of a foreign-state code field; a code the table lacks is
    // emptied with the warning "Paese estero inesistente".
    void sbDescrizioneStatoEstero(const std::string& sCampo);
    // The name of a municipality; empty when the table lacks it.
    std::string fnDescrizioneComune(const std::string& sCodice);
    void sbListaCodiciCredito();
    void sbListaStatiEsteri(suite::ui::KelInput* input);
    void sbAbilitaDisabilitaCampi();

    // ---- the form, for the tests ----
    suite::ui::KelInput* KelInput(int i) const;
    suite::ui::KelCheck* KelCheck(int i) const { return i >= 0 && i < 3 ? check_[i] : nullptr; }
    suite::ui::KelCombo* KelCombo1() const { return anno_; }
    suite::ui::KelCF* KelCF1() const { return cf_; }
    QGroupBox* Frame(int i) const { return i >= 1 && i <= 4 ? frame_[i] : nullptr; }

protected:
    void ImpostaLayout() override;
    void sbDopoLettura() override;
    bool Controlli(std::int16_t TipoAzione) override;
    bool fnRegistraElemento(bool bChiudi) override;
    void sbAbilitaCampi() override { sbAbilitaDisabilitaCampi(); }
    void ControlloCambiato(suite::ui::KelControlloBase& c, bool& Cancel) override;
    void AzioneControllo(suite::ui::KelControlloBase& c, const QString& azione) override;

private:
    short fnDopoModifica();

    std::vector<suite::ui::KelInput*> input_;
    std::array<suite::ui::KelCheck*, 3> check_{};
    std::array<suite::ui::KelDisplay*, 3> display_{};
    std::array<QGroupBox*, 5> frame_{};
    suite::ui::KelCF* cf_ = nullptr;
    suite::ui::KelCombo* anno_ = nullptr;
    suite::ui::KelDisplay* comune_ = nullptr;
};

}  // namespace PANNELLI_NS
