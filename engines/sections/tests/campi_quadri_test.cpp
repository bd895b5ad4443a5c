// The fields the engines read from the income quadri against those quadri's descriptors,
// where the descriptor lays a field at the same offset.
#include "campi_descrittore.h"
#include "engines/sections/campi_quadri.h"
#include "engines/sections/tabelle_demo.h"

namespace {

using namespace quadri;
using campi_descrittore::ControllaNominati;
constexpr int Importo = 7;

TEST(CampiNominatiAltriQuadri, OgniCostanteEIlCampoDelDescrittoreDelSuoQuadro) {
    ControllaNominati("rd4precsez", 2, {{ve_precedente::Importo, "VE0773", Importo}});
}

TEST(CampiNominatiAltriQuadri, LeTabelleDimostrative) {
    ControllaNominati("redprovince", 0, {
        {man03::tabella_province::Sigla, "PRSIGLA", 2},
        {man03::tabella_province::Nome, "PRNOME", 40},
        {man03::tabella_province::Regione, "PRREGIONE", 2},
    });
    ControllaNominati("redcoef", 0, {
        {man03::tabella_attivita::Codice, "ATT07CODATT", man03::tabella_attivita::LunghezzaCodice},
        {man03::tabella_attivita::Descrizione, "ATT07DESCRATT", man03::tabella_attivita::LunghezzaDescrizione},
    });
}

}  // namespace
