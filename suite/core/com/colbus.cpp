#include "com/colbus.h"

#include "com/registro.h"

cColBus::cColBus() {
    RegistraMetodo("ShowDettaglioElaborazione", [this](Argomenti& a) {
        ShowDettaglioElaborazione(Argomento(a, 0).Testo());
        return Variante();
    });
}

void cColBus::ShowDettaglioElaborazione(const std::string& sChiavi) { dettagli_.push_back(sChiavi); }

namespace suite {

void RegistraClassi_ColBus() {
    RegistraClasse(ProgIdColBus, [] { return std::make_shared<cColBus>(); });
}

}  // namespace suite
