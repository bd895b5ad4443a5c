// The VE step's fields against the plan of last year's VE records and the IVS record.
#include "engines/adaptation/campi_ve.h"
#include "engines/sections/tests/campi_descrittore.h"

namespace {

using campi_descrittore::ControllaNominati;
using namespace adeg::campi_ve;

TEST(CampiNominatiVE, OgniCostanteEIlCampoDelDescrittoreDelSuoRecord) {
    ControllaNominati("rd4qrx01", 0, {
        {PianoSezione, "QQRTTIPOREC", 1},
        {PianoNumero, "QUNUQUA", 2},
        {PianoRate, "QRTNRAT_01", 2},
        {RateRiga(1), "QRTNRAT_02", 2},
    });
    ControllaNominati("rd4quaiv", 2, {{IvsRate1, "IV1299", 2}, {IvsRate2, "IV1139", 2}});
}

}  // namespace
