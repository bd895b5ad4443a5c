#pragma once
// The TR12-TR20 rows of quadro TR: one monitored asset or liability per row, tied to a TR11
// element by its number (QTRELEM). Entering or choosing the number copies the element's code and
// name and its module number (its place among the declarant's TR11 elements); a number that
// matches no element is refused. The element number can be entered only while the TR11 section
// holds data; a row holds either an asset value or a liability value.
#include "com/variante.h"
#include "sezione_tr.h"

namespace PANNELLI_NS {

class ucSezioneTR12 : public ucSezioneTR {
public:
    explicit ucSezioneTR12(const ParametriTR& parametri);

    // The TR11 element of the row's QTRELEM: its code, name and module number into the row; false
    // (the row untouched) when the declarant has no such element.
    bool fnCercaElementoTR11();
    void sbAbilitaCampiTR12();
    // False lets the host delete the sections of `Param` ({show, "key|mark@...", flag}).
    bool ControllaCancellaSezione(const std::vector<Variante>& Param);

protected:
    void sbControlli(Record& r, suite::ui::Log& log) override {
        (void)r;
        (void)log;
    }
    void DopoCarica() override;
    bool DopoModifica(suite::ui::KelControlloBase& c) override;
    void AzioneControllo(suite::ui::KelControlloBase& c, const QString& azione) override;
    bool Verbo(const std::string& verbo, bool& gestito) override;
};

}  // namespace PANNELLI_NS
