/*
 * Registers a factory for each of the five OP panels under its ProgId, ties the quadro keys of the
 * 760 and 760B returns to those ProgIds, then calls the registration functions of the other
 * quadri's panels. A host can so go from a quadro key to a ProgId, and from the ProgId to a new
 * panel object.
 */
#include "com/registro.h"
#include "panels/company/rh/pannellirh.h"
#include "panels/company/rj/pannellirj.h"
#include "panels/company/rt/pannellirt.h"
#include "panels/company/rv/pannellirv.h"
#include "panels/company/tn/pannellitn.h"
#include "panels/company/tr/pannellitr760.h"
#include "panels/credits/pannelli/registrazioneru.h"
#include "sezioniop.h"
#include "ui/pannello.h"

void RegistraClassi_KelRd6Man4Ctl() {
    using namespace PANNELLI_NS;
    suite::RegistraClasse(ProgIdOP, [] { return std::make_shared<ucRd6op>(); });
    suite::RegistraClasse(ProgIdOP1, [] { return std::make_shared<ucRd6op1>(); });
    suite::RegistraClasse(ProgIdOP2, [] { return std::make_shared<ucRd6op2>(); });
    suite::RegistraClasse(ProgIdOP3, [] { return std::make_shared<ucRd6op3>(); });
    suite::RegistraClasse(ProgIdOP4, [] { return std::make_shared<ucRd6op4>(); });
    struct Voce {
        const char* quadro;
        const char* progid;
    };
    // Both returns share the same classes: "760_OP2" and "760B_OP2" lead to ProgIdOP2. What
    // differs between them has to be settled by the panel once it is open.
    const Voce quadri[] = {
        {"760_OP", ProgIdOP},    {"760_OP1", ProgIdOP1},  {"760_OP2", ProgIdOP2},  {"760_OP3", ProgIdOP3},
        {"760_OP4", ProgIdOP4},  {"760B_OP", ProgIdOP},   {"760B_OP1", ProgIdOP1}, {"760B_OP2", ProgIdOP2},
        {"760B_OP3", ProgIdOP3}, {"760B_OP4", ProgIdOP4},
    };
    for (const auto& q : quadri) suite::ui::RegistraPannelloQuadro(q.quadro, q.progid);
    RegistraPannelliRU({"760", "760B"});
    RegistraPannelliRJ();
    RegistraPannelliRV();
    RegistraPannelliRH();
    RegistraPannelliRT();
    RegistraPannelliTN();
    RegistraPannelliTR760();
}
