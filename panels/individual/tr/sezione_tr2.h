#pragma once
// The TR2 rows of quadro TR: the income received by transparency from a participated company
// (received, of which may be paid in instalments, the taxation, the company's tax code). F5 on
// the tax code lists the register of subjects; F4 lists the companies whose returns name the
// declarant as a partner and carries the picked company's code and income into the row, with
// each company's name filled from the register. The host totals the stored rows in TR3.
#include "sezione_tr.h"

namespace PANNELLI_NS {

class ucSezioneTR2 : public ucSezioneTR {
public:
    explicit ucSezioneTR2(const ParametriTR& parametri);

    // F4 "Lista Società Trasparenti".
    void sbRiportaSocietaTR2();

protected:
    void sbControlli(Record& r, suite::ui::Log& log) override;
    void AzioneControllo(suite::ui::KelControlloBase& c, const QString& azione) override;
    void PrimaDiCollegare() override;

private:
    suite::ui::KelCF* cf_ = nullptr;
};

}  // namespace PANNELLI_NS
