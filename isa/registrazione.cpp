#include "isa/registrazione.h"

#include <string>

#include "base/release.h"
#include "com/registro.h"
#include "isa/engine/imptelem.h"

void RegistraClassi_KelRedISA23Lib() {
    const std::string libreria = std::string("KelRedIsa") + rilascio::SiglaAnnoDich + "Lib.";
    suite::RegistraClasse(libreria + "cImpTelem", [] { return std::make_shared<cImpTelem>(); });
    suite::RegistraClasse(libreria + "cTelemStudi", [] { return std::make_shared<cTelemStudi>(); });
    suite::RegistraClasse(libreria + "cColTracciati", [] { return std::make_shared<cColTracciati>(); });
}
