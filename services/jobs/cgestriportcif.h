#pragma once
// CGestRiportCif: carries into the open declarant's return, for each collaborator of quadro CIF,
// the withholdings re-attributed to the company named in quadro RN. The carry-over is the suite's
// (WRipresaCollaboratori); the job asks for confirmation and hands over the tax code. No
// semaphore, no closed-return check, no busy flag.
#include <string>

#include "services/jobs/cornice.h"

namespace lavori {

class CGestRiportCif : public cLavoro {
public:
    std::string NomeClasse() const override { return "CGestRiportCif"; }
    std::string ProgId() const override { return "KelRd4Ser02Lib.CGestRiportCif"; }
    void Show(std::int16_t& Mode, Variante& Param) override;
    bool RequireSelection() override { return true; }

    CGestRiportCif();
    // The class's own Show and Execute, which a module driving the job by link reaches by member
    // name: the job cannot run that way.
    void ShowClasse(std::int16_t& Mode, Variante& Param);
    bool ExecuteClasse(const std::string&) { return false; }
};

}  // namespace lavori
