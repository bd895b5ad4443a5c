// Quadro RE's named fields against its descriptors.
#include "engines/campi/re.h"
#include "engines/sections/tests/campi_descrittore.h"

namespace {

using campi_descrittore::ControllaNominati;
// The quadro RE offset constants are compared with layout 0 of "rd4quare", and an amount is 7
// bytes wide.
constexpr int LunghezzaImporto = 7;

TEST(CampiRE, Sezione1Modulo1) {
    using namespace quadri::re;
    // Constants without a name of their own repeat the descriptor's key, so their digits show the
    // offset. CodiceRientro is the one field here that is not an amount: it takes 1 byte at 610.
    ControllaNominati("rd4quare", 0, {
        {RE21Col1, "REIMP0584", LunghezzaImporto},
        {CodiceRientro, "RE0610", 1},
        {RedditoLordo, "REIMP0591", LunghezzaImporto},
        {Deduzioni, "REIMP1464", LunghezzaImporto},
        {REIMP0252, "REIMP0252", LunghezzaImporto},
        {REIMP0329, "REIMP0329", LunghezzaImporto},
        {RitenuteAcconto, "REIMP0350", LunghezzaImporto},
        {RedditoDopoPerdite, "REIMP0418", LunghezzaImporto},
        {REIMP1450, "REIMP1450", LunghezzaImporto},
    });
}

}  // namespace
