#pragma once
// The accounting link bus of the suite (KelUniColRedBusLib.cColBus): the RU section manager
// creates one when it opens quadro RU and the section-I panel asks it to show the accounting
// detail behind an amount carried over from the accounting modules. The accounting belongs to
// the suite; the stand-in records what it was asked to show.
#include <string>
#include <vector>

#include "com/oggetto.h"

class cColBus : public Oggetto {
public:
    cColBus();
    std::string NomeClasse() const override { return "cColBus"; }

    // Shows the detail of the accounting elaborations named by the keys ("|"-separated list).
    void ShowDettaglioElaborazione(const std::string& sChiavi);
    // The key lists asked for so far, in order.
    const std::vector<std::string>& DettagliMostrati() const { return dettagli_; }

private:
    std::vector<std::string> dettagli_;
};

namespace suite {
inline constexpr const char* ProgIdColBus = "KelUniColRedBusLib.cColBus";
// Registers the bus under its ProgID.
void RegistraClassi_ColBus();
}  // namespace suite
