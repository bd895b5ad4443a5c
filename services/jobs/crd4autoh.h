#pragma once
// cRd4autoh: quadri RH, section VI-A of RU and section ZFU of RS of the collaborators of a family
// business, filled from quadro CIF by the suite's routines. Two runs: the declarant open in the
// shell, and ("MULTI") the declarants chosen in the selection wizard, handed to the per-declarant
// routines under the exclusive workstation semaphore.
#include <string>

#include "services/jobs/cornice.h"

namespace lavori {

inline constexpr const char* DescrittoreRd4autoh = "rd4autoh";

class cRd4autoh : public cLavoro {
public:
    std::string NomeClasse() const override { return "cRd4autoh"; }
    std::string ProgId() const override { return "KelRd4ser02Lib.cRd4autoh"; }
    void Show(std::int16_t& Mode, Variante& Param) override;
    // A new context answers for the job's ProgID (the job keeps none after Show).
    bool IsActive() override { return ContestoLavoro::FinestraFiglia(ProgId()); }

    // "1" many declarants through the wizard, any other text the open declarant.
    void Show(const std::string& szParam);
    // The hand-over of the wizard's choice; 1 done, 0 after an error (shown).
    int Elabora();

private:
    void ShowUnDichiarante();
    void ShowMulti();
    bool fnCaricaDescrittore();
    void ImpostaWizard();
};

}  // namespace lavori
