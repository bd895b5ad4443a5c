// Quadro DI's named fields against its descriptors.
#include "engines/campi/di.h"
#include "engines/sections/tests/campi_descrittore.h"

namespace {

using campi_descrittore::ControllaNominati;
constexpr int LunghezzaImporto = 7;

TEST(CampiDI, Riga) {
    using namespace quadri::di;
    ControllaNominati("rd4quadi", 0, {
        {Colonna2, "QRDIMACRE", LunghezzaImporto},
    });
}

}  // namespace
