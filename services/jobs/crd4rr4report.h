#pragma once
// cRd4RR4report ("Controllo RR4"): the list of the 740 declarants whose line RR15, column 13
// "Contributo da detrarre", holds a value other than 900.00 euro. Reading the returns, comparing
// and listing are the suite's (job name "RD4QR402"); the job confirms on the wizard's
// introduction page (archive style 0: no declarant step, the wizard's starting choice goes to
// the routines) under the exclusive workstation semaphore.
#include <string>

#include "services/jobs/cornice.h"

namespace lavori {

inline constexpr const char* DescrittoreRR4 = "RD4QR402";

class cRd4RR4report : public cLavoro {
public:
    std::string NomeClasse() const override { return "cRd4RR4report"; }
    std::string ProgId() const override { return "KelRd4ser02Lib.cRd4RR4report"; }
    // The shell's mode and launch arguments are not read: the public Show with an empty text.
    void Show(std::int16_t& Mode, Variante& Param) override;
    // Always True: the shell's module sweep keeps the module.
    bool IsActive() override { return true; }

    void Show(const std::string& szParam);
    // The hand-over of the wizard's choice; 1 done, 0 after an error (shown).
    int Elabora();

private:
    bool fnCaricaDescrittore();
};

}  // namespace lavori
