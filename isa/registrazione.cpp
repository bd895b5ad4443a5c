/*
 * Makes the library's classes available by name and installs its implementations of printing, PDF
 * join and offline exchange. Code that creates objects by name, or uses those three services,
 * needs this call first.
 */
#include "isa/registrazione.h"

#include <string>

#include "base/release.h"
#include "com/registro.h"
#include "isa/engine/imptelem.h"
#include "isa/offline/coffline.h"
#include "isa/precompiled/finestre.h"
#include "isa/precompiled/precompilati.h"
#include "isa/print/cisaprinter.h"
#include "isa/print/pdfservices.h"
#include "isa/sheet/isadichiarante.h"
#include "isa/window/cstudi.h"

void RegistraClassi_KelRedISA23Lib() {
    // The prefix contains the year's sign from the release constants, so every registered name
    // changes with it and callers must build theirs to match.
    const std::string libreria = std::string("KelRedIsa") + rilascio::SiglaAnnoDich + "Lib.";
    suite::RegistraClasse(libreria + "cImpTelem", [] { return std::make_shared<cImpTelem>(); });
    suite::RegistraClasse(libreria + "cTelemStudi", [] { return std::make_shared<cTelemStudi>(); });
    suite::RegistraClasse(libreria + "cColTracciati", [] { return std::make_shared<cColTracciati>(); });
    suite::RegistraClasse(libreria + "cIsaDichiarante", [] { return std::make_shared<cIsaDichiarante>(); });
    suite::RegistraClasse(libreria + "cStudi", [] { return std::make_shared<isa::cStudi>(); });
    suite::RegistraClasse(libreria + "cAdeStudio", [] { return std::make_shared<cAdeStudio>(); });
    // The registered name differs from the C++ class: callers ask for "cPrecompilatoDichiarante"
    // and get a DichiarantePrecompilato.
    suite::RegistraClasse(libreria + "cPrecompilatoDichiarante",
                          [] { return std::make_shared<isa::DichiarantePrecompilato>(); });
    suite::RegistraClasse(libreria + "cGestPrecompilati", [] { return std::make_shared<isa::cGestPrecompilati>(); });
    isa::InstallaFinestraPrecompilatiScheda();
    // The library's own printing, PDF join and offline exchange behind the faces of the sheet
    // and of its window.
    InstallaStampanteScheda(std::make_shared<StampanteSchedaPdf>());
    // One shared object serves every later join; UnionePdfQpdf has no fields of its own, so
    // nothing carries over between calls.
    InstallaUnionePdf(std::make_shared<UnionePdfQpdf>());
    isa::InstallaScambioOffline(std::make_shared<ScambioOfflineScheda>());
}
