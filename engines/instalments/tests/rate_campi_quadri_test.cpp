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
        {rm::SecondoAccontoTassazioneSeparata, "RMIMP0363", Importo},
        {rm::SecondoAccontoTassazioneSeparataRiserva, "RMIMP0342", Importo},
        {rm::SecondoAccontoRM32, "RMIMP0876", Importo},
        {rm::SecondoAccontoRM32Riserva, "RMIMP0855", Importo},
    });
    ControllaNominati("rd4quarq", 0, {
        {rq::SecondoAccontoTassaEtica, "RQ0584", Importo},
        {rq::SecondoAccontoTassaEticaRiserva, "RQ0563", Importo},
    });
    ControllaNominati("rd4qualc", 0, {
        {lc::SecondoAccontoCedolare, "LC0272", Importo},
        {lc::SecondoAccontoCedolareRiserva, "LC0251", Importo},
    });
}

}  // namespace
