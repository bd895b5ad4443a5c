// The fields the RP step names against the expenses descriptor ("rd4qup02": the main record and
// the prospects' rows) and the adaptation's layouts of the prospects it copies.
#include "engines/adaptation/campi_qp.h"
#include "engines/sections/tests/campi_descrittore.h"

namespace {

using campi_descrittore::ControllaNominati;
// Width in bytes of an amount field in these records.
constexpr int Importo = 7;

// Each entry pairs a constant with the name and the width its field has in the layout, so a
// constant pointing at a neighbour is caught even when both have the same width.
TEST(CampiNominatiRP, OgniCostanteEIlCampoDelDescrittoreDelSuoRecord) {
    namespace m = qp::principale;
    ControllaNominati("rd4qup02", 0, {
        {m::RP21ProspettoDettaglio, "RPF0290", 1},
        {m::RPI2032, "RPI2032", Importo},
        {m::RP21TotaleContributi, "RPI2039", Importo},
        {m::TotaleOneriDeducibiliIndicati, "RPI0456", Importo},
        {m::TotaleOneriDeducibiliAmmessi, "RPI1201", Importo},
        {m::SezIVProspettoInterventi, "RPF0463", 1},
        {m::RP33Col1SommeRestituiteAnno, "REDSOMMERESANNO", Importo},
        {m::RP33Col2ResiduoPrecedenteDichiarazione, "RPI1264", Importo},
        {m::RP33Totale, "RPI1686", Importo},
    });
    // This field of the main record is checked against the adaptation's own layout, unlike those
    // above.
    ControllaNominati("rd4adegu", 18, {{m::RP21ContributiPrevidenzialiAssistenziali, "RPI0291", Importo}});
    ControllaNominati("rd4qup02", 15, {
        {qp::riga::RRMODULO, "RRMODULO", 2},
        {qp::riga::RRIMPORTO, "RRIMPORTO", Importo},
        {qp::riga::RRDESCRIZIONE, "RRDESCRIZIONE", qp::riga::LunghezzaDescrizione},
    });
    // The same StatoProspetto serves two prospects, layouts 14 and 8, so it may change only if it
    // stays right for both.
    ControllaNominati("rd4adegu", 14,
                      {{qp::StatoProspetto, "RPPF2047", 1}, {qp::coniuge::REDCODFISCALPRO, "RPPT0023", 16}});
    ControllaNominati("rd4adegu", 8, {{qp::StatoProspetto, "RPLF2047", 1}});
    namespace e = qp::pace;
    ControllaNominati("rd4adegu", 31, {
        {e::RPEF0161, "RPEF0161", 1}, {e::StatoRiga, "RPEF0173", 1}, {e::Anno, "RPEN0153", 2},
        {e::RPEN0155, "RPEN0155", 2}, {e::Tipologia, "RPEN0157", 2}, {e::RPEN0159, "RPEN0159", 2},
        {e::REDANNO_COL, "RPEN0175", 2}, {e::REDSPESEATTR, "RPEI0025", Importo}, {e::Spesa, "RPEI0055", Importo},
        {e::REDCODFIS, "RPET0039", 16},
    });
    namespace k = qp::risparmio;
    ControllaNominati("rd4adegu", 36, {
        {k::Codice, "RPKN0022", 2}, {k::Anno, "RPKN0024", 2}, {k::Immobile, "RPKN0118", 2},
        {k::NumeroRata, "RPKN0120", 2}, {k::Rate2008, "RPKN0122", 2}, {k::StatoRiga, "RPKF0126", 1},
        {k::Periodo2013, "RPKF0261", 1}, {k::SpesaTotale, "RPKI0027", Importo}, {k::PrimaRata, "RPKI0048", Importo},
        {k::Superbonus, "RPKT2046", 2},
    });
}

}  // namespace
