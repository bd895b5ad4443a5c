#pragma once
// The panels of quadro RJ of the company return (income of shipping companies under the tonnage
// tax): the main panel with rows RJ8 to RJ21 and the quadro's flags, hosting the ship rows
// ("760_RJ1") on its first section.
#include <map>
#include <string>

#include "panels/common/supporto/controlli_ui.h"
#include "panels/company/common/pannelli/pannello760.h"
#include "panels/company/common/pannelli/sottopannello760.h"

namespace PANNELLI_NS {

inline constexpr const char* ProgIdRJ2 = "KelRd6Man4Ctl.ucRd6ManRT2";
inline constexpr const char* ProgIdRJ1 = "KelRd6Man4Ctl.ucRd6MulRT1";

class ucRd6ManRT2 : public ucPannello760 {
public:
    ucRd6ManRT2();
    std::string NomeClasse() const override { return "ucRd6ManRT2"; }

    suite::ui::ucRedQuadriMul* ucRedQuadriMul1(int i) const { return i == 0 ? mul_ : nullptr; }
    suite::ui::KelInput* KelInput(int i) const;
    suite::ui::KelCheck* KelCheck(int i) const;
    suite::ui::KelCombo* KelCombo(int i) const { return i == 0 ? combo_ : nullptr; }

protected:
    void Totali() override;
    void ValoriNuovi(::Record& r) override;
    std::string CampoDefinitivo() const override { return "QRT2DEFINI"; }
    std::string ChiaveQuadroFissa() const override { return "760_RJ2"; }
    std::vector<std::pair<suite::ui::ucRedQuadriMul*, int>> Multirecord() const override { return {{mul_, 0}}; }

private:
    // A ship row shown as the archive holds it (after a move): the totals follow it, and a record
    // that then holds what its archive holds has nothing to save.
    void DopoNaveMostrata();

    suite::ui::ucRedQuadriMul* mul_ = nullptr;
    std::map<int, suite::ui::KelInput*> input_;
    std::map<int, suite::ui::KelCheck*> check_;
    suite::ui::KelCombo* combo_ = nullptr;
};

// One ship row of quadro RJ ("760_RJ1"): rows RJ1 to RJ7 of one record per ship.
class ucRd6MulRT1 : public ucSottoPannello760 {
public:
    ucRd6MulRT1();
    std::string NomeClasse() const override { return "ucRd6MulRT1"; }
    void InitUSC() override;
    void TerminaUSC() override;
    suite::ui::KelInput* KelInput(int i) const;

protected:
    std::string ChiaveQuadro() const override { return "760_RJ1"; }
    std::string CampoDefinitivo() const override { return "QRT1DEFINI"; }
    std::vector<std::string> CampiChiave() const override { return {"QQTR", "QQCOFI", "QRT1TRSEZ", "QUNUQUA"}; }
    void ValoriNuovi(::Record& r) override;
    // The library numbers the row in the quadro's archive.
    int32_t LibNumeroNuovo(const std::string& buffer) override;
    void AzioneControllo(suite::ui::KelControlloBase& c, const QString& azione) override;

private:
    std::map<int, suite::ui::KelInput*> input_;
    suite::ui::KelControlloBase* display_ = nullptr;
    suite::ui::KelControlloBase* totale_ = nullptr;
};

// Registers the RJ panels under their ProgIDs and quadro keys.
void RegistraPannelliRJ();

}  // namespace PANNELLI_NS
