// The fields the RP step names against the expenses descriptor ("rd4qup02": the main record and
// the prospects' rows) and the adaptation's layouts of the prospects it copies.
#include "engines/adaptation/campi_qp.h"
#include "engines/sections/tests/campi_descrittore.h"

namespace {

using campi_descrittore::ControllaNominati;
constexpr int Importo = 7;

TEST(CampiNominatiRP, OgniCostanteEIlCampoDelDescrittoreDelSuoRecord) {
    namespace m = qp::principale;
    ControllaNominati("rd4qup02", 0, {
        {m::RP21DaContributi, "RPF0290", 1},
        {m::RPI2032, "RPI2032", Importo},
        {m::RPI2039, "RPI2039", Importo},
        {m::RPI0456, "RPI0456", Importo},
        {m::RPI1201, "RPI1201", Importo},
        {m::RiportoRisparmioEnergetico, "RPF0463", 1},
        {m::REDSOMMERESANNO, "REDSOMMERESANNO", Importo},
        {m::RPI1264, "RPI1264", Importo},
        {m::RPI1686, "RPI1686", Importo},
    });
    ControllaNominati("rd4adegu", 18, {{m::TotaleRP21, "RPI0291", Importo}});
    ControllaNominati("rd4qup02", 15, {
        {qp::riga::Modulo, "RRMODULO", 2},
        {qp::riga::Importo, "RRIMPORTO", Importo},
        {qp::riga::Descrizione, "RRDESCRIZIONE", qp::riga::LunghezzaDescrizione},
    });
    ControllaNominati("rd4adegu", 14,
                      {{qp::StatoProspetto, "RPPF2047", 1}, {qp::coniuge::CodiceFiscale, "RPPT0023", 16}});
    ControllaNominati("rd4adegu", 8, {{qp::StatoProspetto, "RPLF2047", 1}});
    namespace e = qp::pace;
    ControllaNominati("rd4adegu", 31, {
        {e::RPEF0161, "RPEF0161", 1}, {e::RPEF0173, "RPEF0173", 1}, {e::RPEN0153, "RPEN0153", 2},
        {e::RPEN0155, "RPEN0155", 2}, {e::RPEN0157, "RPEN0157", 2}, {e::RPEN0159, "RPEN0159", 2},
        {e::RPEN0175, "RPEN0175", 2}, {e::RPEI0025, "RPEI0025", Importo}, {e::RPEI0055, "RPEI0055", Importo},
        {e::RPET0039, "RPET0039", 16},
    });
    namespace k = qp::risparmio;
    ControllaNominati("rd4adegu", 36, {
        {k::RPKN0022, "RPKN0022", 2}, {k::RPKN0024, "RPKN0024", 2}, {k::RPKN0118, "RPKN0118", 2},
        {k::RPKN0120, "RPKN0120", 2}, {k::RPKN0122, "RPKN0122", 2}, {k::RPKF0126, "RPKF0126", 1},
        {k::RPKF0261, "RPKF0261", 1}, {k::RPKI0027, "RPKI0027", Importo}, {k::RPKI0048, "RPKI0048", Importo},
        {k::RPKT2046, "RPKT2046", 2},
    });
}

}  // namespace
