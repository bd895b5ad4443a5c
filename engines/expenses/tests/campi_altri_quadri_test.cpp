// The fields of the other quadri that the expenses engine reads or carries, against the
// descriptors of their records.
#include "engines/expenses/campi_rc.h"
#include "engines/expenses/campi_rh.h"
#include "engines/expenses/campi_rl.h"
#include "engines/expenses/campi_rn_oneri.h"
#include "engines/sections/tests/campi_descrittore.h"

namespace {

using campi_descrittore::ControllaNominati;
constexpr int Importo = 7;

TEST(CampiNominatiQuadriLetti, OgniCostanteEIlCampoDelDescrittoreDiQuelNome) {
    ControllaNominati("rd4quarh", 0, {
        {campi_rh::RHFLAG0103, "RHFLAG0103", 1},
        {campi_rh::RHIMP0199, "RHIMP0199", Importo},
    });
    ControllaNominati("rd4quarl", 3, {
        {campi_rl::RLIMP0418, "RLIMP0418", Importo},
    });
    using namespace campi_rc;
    ControllaNominati("rd4quarc", 0, {
        {RCFLAG0180, "RCFLAG0180", 1},
        {RCIMP0482, "RCIMP0482", Importo},
        {RCIMP0489, "RCIMP0489", Importo},
        {RCIMP0496, "RCIMP0496", Importo},
        {RCIMP0503, "RCIMP0503", Importo},
        {RCIMP0510, "RCIMP0510", Importo},
        {RCIMP0517, "RCIMP0517", Importo},
        {RCIMP0545, "RCIMP0545", Importo},
    });
    ControllaNominati("rd4qrn01", 0, {
        {campi_rn_oneri::RNIMP1464, "RNIMP1464", Importo},
    });
}

}  // namespace
