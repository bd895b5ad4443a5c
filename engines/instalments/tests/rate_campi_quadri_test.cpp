// The second-advance fields the summary takes from quadri RR, RM, RQ and LC against their
// descriptors.
#include "engines/instalments/piano.h"
#include "engines/sections/tests/campi_descrittore.h"

namespace {

using campi_descrittore::ControllaNominati;
using namespace rat02;
constexpr int Importo = 7;

TEST(CampiQuadriRate, SecondiAccontiDeiQuadri) {
    ControllaNominati("rd4quarr", 2, {
        {rr::SecondoAcconto, "QR3IIACC", Importo},
        {rr::SecondoAccontoCalcolato, "QR3IIACCCALC", Importo},
    });
    ControllaNominati("rd4quarm", 0, {
        {rm::RMIMP0363, "RMIMP0363", Importo},
        {rm::RMIMP0342, "RMIMP0342", Importo},
        {rm::RMIMP0876, "RMIMP0876", Importo},
        {rm::RMIMP0855, "RMIMP0855", Importo},
    });
    ControllaNominati("rd4quarq", 0, {
        {rq::RQ0584, "RQ0584", Importo},
        {rq::RQ0563, "RQ0563", Importo},
    });
    ControllaNominati("rd4qualc", 0, {
        {lc::LC0272, "LC0272", Importo},
        {lc::LC0251, "LC0251", Importo},
    });
}

}  // namespace
