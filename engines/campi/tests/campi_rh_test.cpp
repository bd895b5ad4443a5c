// Quadro RH's named fields against its descriptor; the marks the sections library reads also
// against the participations' own descriptor.
#include "engines/campi/rh.h"
#include "engines/sections/tests/campi_descrittore.h"

namespace {

using campi_descrittore::ControllaNominati;
constexpr int Importo = 7;

TEST(CampiRH, Partecipazioni) {
    using namespace quadri::rh;
    ControllaNominati("rd4quarh", 0, {
        {RHFLAG0103, "RHFLAG0103", 1}, {CodiceRientro, "RHFLAG0191", 1}, {Reddito, "RHIMP0199", Importo},
        {RHIMP0213, "RHIMP0213", Importo}, {RHIMP0257, "RHIMP0257", Importo}, {RHFLAG0270, "RHFLAG0270", 1},
        {Segnata, "RHFLAG0278", 1}, {RedditoAlternativo, "RHIMP0372", Importo}, {RHIMP0424, "RHIMP0424", Importo},
    });
    ControllaNominati("rd4quarh", 2, {
        {CodiceRientro, "RHFLAG0191", 1}, {Reddito, "RHIMP0199", Importo}, {RHIMP0257, "RHIMP0257", Importo},
        {Segnata, "RHFLAG0278", 1}, {RedditoAlternativo, "RHIMP0372", Importo},
    });
    ControllaNominati("rd4h1d02", 0, {{Segnata, "RH0278", 1}, {CodiceRientro, "RH0191", 1}});
}

TEST(CampiRH, Totali) {
    using namespace quadri::rh2;
    ControllaNominati("rd4quarh", 1, {
        {PerditeAnnoUsate, "RHIMP0064", Importo}, {PerditeSecondoGruppo, "RHIMP0078", Importo},
        {PerditePrimoGruppo, "RHIMP0293", Importo},
        {RHIMP0029, "RHIMP0029", Importo}, {RHIMP0071, "RHIMP0071", Importo}, {RHIMP0093, "RHIMP0093", Importo},
        {RHIMP0100, "RHIMP0100", Importo}, {RHIMP0121, "RHIMP0121", Importo}, {RHIMP0151, "RHIMP0151", Importo},
        {RHIMP0158, "RHIMP0158", Importo}, {RHIMP0171, "RHIMP0171", Importo}, {RHIMP0185, "RHIMP0185", Importo},
        {RHIMP0192, "RHIMP0192", Importo}, {RHIMP0206, "RHIMP0206", Importo}, {RHIMP0213, "RHIMP0213", Importo},
        {RHIMP0237, "RHIMP0237", Importo}, {RHIMP0286, "RHIMP0286", Importo}, {RHIMP0308, "RHIMP0308", Importo},
        {RHIMP0329, "RHIMP0329", Importo}, {RHIMP0336, "RHIMP0336", Importo}, {RHIMP0357, "RHIMP0357", Importo},
        {RHIMP0518, "RHIMP0518", Importo},
    });
}

TEST(CampiRH, RiportatiDallAdeguamento) {
    namespace rh = quadri::rh;
    namespace rh2 = quadri::rh2;
    ControllaNominati("rd4h1d02", 0, {
        {rh::SecondoNumero, "RH0020", 2}, {rh::RH0022, "RH0022", 16}, {rh::RH0038, "RH0038", 25},
        {rh::RH0063, "RH0063", 40},       {rh::RH0104, "RH0104", 6},  {rh::CodiceRientro, "RH0191", 1},
        {rh::Stato273, "RH0273", 1},      {rh::Segnata, "RH0278", 1},  {rh::Tipo364, "RH0364", 1},
        {rh::Importo365, "RH0365", Importo},
    });
    ControllaNominati("rd4h3d02", 0, {
        {rh::SecondoNumero, "RH0020", 2}, {rh::RH0022, "RH0022", 16}, {rh::RH0038, "RH0038", 25},
        {rh::RH0063, "RH0063", 40},       {rh::RH0104, "RH0104", 6},  {rh::CodiceRientro, "RH0191", 1},
        {rh::Stato273, "RH0273", 1},      {rh::Segnata, "RH0278", 1},  {rh::Importo365, "RH0365", Importo},
        {rh::RH0408, "RH0408", 1},
    });
    ControllaNominati("rd4h2d02", 0, {
        {rh::SecondoNumero, "RH0020", 2}, {rh2::Stato220, "RH0220", 1}, {rh2::Stato307, "RH0307", 1},
    });
}

}  // namespace
