// Quadro VE's named fields against its descriptor.
#include "engines/campi/ve.h"
#include "engines/sections/tests/campi_descrittore.h"

namespace {

TEST(CampiVE, Record) {
    using namespace quadri::ve;
    // The width scan takes only the constant and the quoted field from each entry, so the width
    // can be a name.
    constexpr int Importo7 = 7;
    // The field numbers repeat 581 apart: 0019, 0600, 1181, then 0432 and 1013, 0467 and 1048.
    campi_descrittore::ControllaNominati("rd4quave", 0, {
        {Colonna1, "VE0019", Importo7}, {Colonna2, "VE0600", Importo7}, {Colonna3, "VE1181", Importo7},
        {VE0432, "VE0432", Importo7}, {VE0502, "VE0502", Importo7}, {VE0509, "VE0509", Importo7},
        {VE1013, "VE1013", Importo7}, {VE1083, "VE1083", Importo7}, {VE1090, "VE1090", Importo7},
        {TotaleRQ, "VE0467", Importo7}, {TotaleRQTipoMinuscolo, "VE1048", Importo7},
    });
}

}  // namespace
