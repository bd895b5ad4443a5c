// Quadro RH's named fields against its descriptor; the marks the sections library reads also
// against the participations' own descriptor.
#include "engines/campi/rh.h"
#include "engines/sections/tests/campi_descrittore.h"

namespace {

using campi_descrittore::ControllaNominati;
// These tests check the quadro RH constants for two kinds of record: the participations, in rh,
// and the totals, in rh2. Each is compared with its layouts of "rd4quarh", and the fields that the
// adaptation carries are compared with the separate descriptors "rd4h1d02", "rd4h3d02" and
// "rd4h2d02". One constant may therefore be held to several layouts at once, and moving it means
// that all of them must agree. Amounts are 7 bytes wide.
constexpr int Importo = 7;

// The participations have two layouts, 0 and 2, read through the same rh constants.
TEST(CampiRH, Partecipazioni) {
    using namespace quadri::rh;
    ControllaNominati("rd4quarh", 0, {
        {SocietaTerreni, "RHFLAG0103", 1}, {CodiceRientro, "RHFLAG0191", 1}, {Reddito, "RHIMP0199", Importo},
        {RHIMP0213, "RHIMP0213", Importo}, {RitenuteAcconto, "RHIMP0257", Importo}, {RHFLAG0270, "RHFLAG0270", 1},
        {Segnata, "RHFLAG0278", 1}, {RedditoAlternativo, "RHIMP0372", Importo}, {RHIMP0424, "RHIMP0424", Importo},
    });
    // Only the five fields listed here are held to layout 2 as well.
    ControllaNominati("rd4quarh", 2, {
        {CodiceRientro, "RHFLAG0191", 1}, {Reddito, "RHIMP0199", Importo}, {RitenuteAcconto, "RHIMP0257", Importo},
        {Segnata, "RHFLAG0278", 1}, {RedditoAlternativo, "RHIMP0372", Importo},
    });
    // The two marks have to stand at the same offsets in the participations' own descriptor.
    ControllaNominati("rd4h1d02", 0, {{Segnata, "RH0278", 1}, {CodiceRientro, "RH0191", 1}});
}

// An offset can mean different things in the two records: 213 is RHIMP0213 in rh but
// AltriRedditiPartecipazione in rh2.
TEST(CampiRH, Totali) {
    using namespace quadri::rh2;
    // The losses of the year at 64, RHIMP0071 and the second group's losses at 78 abut, 7 bytes
    // each.
    ControllaNominati("rd4quarh", 1, {
        {PerditeAnnoUsate, "RHIMP0064", Importo}, {PerditeSecondoGruppo, "RHIMP0078", Importo},
        {PerditePrimoGruppo, "RHIMP0293", Importo},
        {RedditoPartecipazioneImprese, "RHIMP0029", Importo}, {RHIMP0071, "RHIMP0071", Importo}, {RHIMP0093, "RHIMP0093", Importo},
        {RitenuteAcconto, "RHIMP0100", Importo}, {RHIMP0121, "RHIMP0121", Importo}, {RHIMP0151, "RHIMP0151", Importo},
        {RHIMP0158, "RHIMP0158", Importo}, {RHIMP0171, "RHIMP0171", Importo}, {RHIMP0185, "RHIMP0185", Importo},
        {RHIMP0192, "RHIMP0192", Importo}, {RedditoPartecipazioneLavoroAutonomo, "RHIMP0206", Importo}, {AltriRedditiPartecipazione, "RHIMP0213", Importo},
        {RedditiEsenti, "RHIMP0237", Importo}, {RHIMP0286, "RHIMP0286", Importo}, {RHIMP0308, "RHIMP0308", Importo},
        {RHIMP0329, "RHIMP0329", Importo}, {RHIMP0336, "RHIMP0336", Importo}, {CreditoImposta, "RHIMP0357", Importo},
        {RHIMP0518, "RHIMP0518", Importo},
    });
}

// StatoRichiesta exists in both namespaces, at 273 in rh and at 307 in rh2, so the entries name
// theirs through an alias.
TEST(CampiRH, RiportatiDallAdeguamento) {
    namespace rh = quadri::rh;
    namespace rh2 = quadri::rh2;
    // The opening fields leave no gap: 2 bytes at 20, 16 at 22, 25 at 38 and 40 at 63, which end
    // at 103.
    ControllaNominati("rd4h1d02", 0, {
        {rh::SecondoNumero, "RH0020", 2}, {rh::CodiceFiscaleSocieta, "RH0022", 16}, {rh::DenominazioneSocieta, "RH0038", 25},
        {rh::RHTXT0063, "RH0063", 40},       {rh::RHTXT0104, "RH0104", 6},  {rh::CodiceRientro, "RH0191", 1},
        {rh::StatoRichiesta, "RH0273", 1},      {rh::Segnata, "RH0278", 1},  {rh::Tipo, "RH0364", 1},
        {rh::RHIMP0365, "RH0365", Importo},
    });
    // This descriptor shares most offsets with the previous one; Tipo is not checked here, and the
    // flag at 408 is added.
    ControllaNominati("rd4h3d02", 0, {
        {rh::SecondoNumero, "RH0020", 2}, {rh::CodiceFiscaleSocieta, "RH0022", 16}, {rh::DenominazioneSocieta, "RH0038", 25},
        {rh::RHTXT0063, "RH0063", 40},       {rh::RHTXT0104, "RH0104", 6},  {rh::CodiceRientro, "RH0191", 1},
        {rh::StatoRichiesta, "RH0273", 1},      {rh::Segnata, "RH0278", 1},  {rh::RHIMP0365, "RH0365", Importo},
        {rh::RHFLAG0408, "RH0408", 1},
    });
    // The totals record takes SecondoNumero from rh, as the number lies at 20 in both records.
    ControllaNominati("rd4h2d02", 0, {
        {rh::SecondoNumero, "RH0020", 2}, {rh2::RHFLAG0220, "RH0220", 1}, {rh2::StatoRichiesta, "RH0307", 1},
    });
}

}  // namespace
