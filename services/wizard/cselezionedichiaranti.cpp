/*
 * Runs the wizard with a fixed style, texts and steps 7 and 2, then copies the outcome of a
 * confirmed run into one static CSelections, which UltimaScelta hands out by reference.
 */
#include "cselezionedichiaranti.h"

#include "services/wizard/credwizard.h"

namespace wizard {

namespace {
CSelections& Ultima() {
    static CSelections s;
    return s;
}
}  // namespace

const CSelections& cSelezioneDichiaranti::UltimaScelta() { return Ultima(); }

void cSelezioneDichiaranti::Show(std::int16_t&, Variante& Param) {
    cRedWizard w;
    // A Param that holds no text counts as "1".
    w.Parametri(Variante(Param.ETesto() ? Param.Testo() : std::string("1")));
    w.Style(2);
    w.IconStyle(2);
    w.Caption("Selezione dei dichiaranti");
    w.SetStep(7, true, "", "Selezione dei dichiaranti",
              "Scelta dei dichiaranti su cui lavorano i servizi: per limiti di codice o di nome, con una scelta "
              "selettiva dall'elenco o per gruppi di aziende.");
    w.SetStep(2, true, "", "Selezione dichiaranti", "");
    w.MessaggioNoLimiti(true);
    w.Show();
    cancel_ = w.Cancel();
    if (!cancel_) {
        const auto& s = w.Selections();
        // The wizard ends with this call, so the values are copied out. A cancelled run leaves the
        // earlier choice as it was.
        auto& u = Ultima();
        u.TipoSelezione = s.TipoSelezione;
        u.TipoLimite = s.TipoLimite;
        u.SelectedCount = s.SelectedCount;
        u.Limite1(s.Limite1());
        u.Limite2(s.Limite2());
        u.Limite1Des2(s.Limite1Des2());
        u.Limite2Des2(s.Limite2Des2());
    }
}

}  // namespace wizard
