// The key the quadro records open with, against a sectioned record.
#include "engines/campi/chiave.h"
#include "engines/sections/tests/campi_descrittore.h"

namespace {

TEST(CampiChiave, QuadroConSezioni) {
    using namespace quadri::chiave;
    campi_descrittore::ControllaNominati("rd4quarc", 0, {
        {Tipo, "QQTR", 1},
        {CodiceFiscale, "QQCOFI", 16},
        {Sezione, "QQTRSEZ", 1},
        {Modulo, "QUNUQUA", 2},
    });
}

}  // namespace
