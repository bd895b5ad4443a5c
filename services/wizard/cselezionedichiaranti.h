#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "com/gestione_modale.h"
#include "com/interfacce.h"
#include "services/wizard/valori.h"

// The declarant selection of the service jobs, on its own menu line: it shows the selection
// wizard over the 740 declarants (style 2) as a "MULTI" run of a job does, and keeps the last
// choice made. Like every job it does its whole work inside Show.
namespace wizard {

class cSelezioneDichiaranti : public GestioneModale {
public:
    std::string NomeClasse() const override { return "cSelezioneDichiaranti"; }
    void Show(std::int16_t& Mode, Variante& Param) override;

    // The choice of the last finished run (TipoSelezione 0 limits, 1 selection archive).
    static const CSelections& UltimaScelta();
};

}  // namespace wizard
