#pragma once
// The TR5-TR6 rows of quadro TR: the suspended gains (overall gain, net equity, still suspended,
// suspended tax, realised gain, tax due, transparent company) and the contributions (tax code and
// suspended gain). The realised gain is column 1 less column 3 while column 1 is filled, and can
// be typed only while it is empty.
#include "sezione_tr.h"

namespace PANNELLI_NS {

class ucSezioneTR5 : public ucSezioneTR {
public:
    explicit ucSezioneTR5(const ParametriTR& parametri);

    void sbCalcolaPlusvalenzaTR5();
    void sbAbilitaCampiTR5();

protected:
    void sbControlli(Record& r, suite::ui::Log& log) override;
    void DopoCarica() override;
    bool DopoModifica(suite::ui::KelControlloBase& c) override;
    void AzioneControllo(suite::ui::KelControlloBase& c, const QString& azione) override;
    void PrimaDiCollegare() override;

private:
    suite::ui::KelCF* cf_[2] = {nullptr, nullptr};
};

}  // namespace PANNELLI_NS
