// The fields the quadro steps and the demo name, against the adaptation descriptor's layouts of
// their records. The flags 777 and 796 lie inside the frontispiece's flag block (one field,
// 776-816) and are left out.
#include "engines/adaptation/campi_fa.h"
#include "engines/adaptation/campi_fd.h"
#include "engines/adaptation/campi_qfc.h"
#include "engines/adaptation/campi_registri.h"
#include "engines/sections/tests/campi_descrittore.h"
#include "engines/totals/campi_cr.h"

#include <iterator>

namespace {

using campi_descrittore::ControllaNominati;
using namespace adeg;
namespace cr = rn::cr2;
constexpr int Importo = 7;

TEST(CampiNominatiPassi, OgniCostanteEIlCampoDelDescrittoreDelSuoRecord) {
    ControllaNominati("rd4adegu", 43, {
        {fa::CodiceAzienda, "AD0017", 2}, {fa::Cognome, "AD0019", 40},  {fa::Nome, "AD0059", 25},
        {fa::Relazione, "AD0125", 1},     {fa::CodiceFiscale, "AD0155", 16}, {fa::Mesi1, "AD1325", 2},
        {fa::Mesi2, "AD1385", 2},         {fa::MesiMinore3, "AD1712", 2}, {fa::Percentuale, "AD1475", Importo},
    });
    ControllaNominati("rd4adegu", 44, {
        {fc::SecondoNumero, "AC0020", 2},
        {fc::Contatore, "AC0950", 2},
        {fc::Importo1905, "AC1905", Importo},
        {fc::Importo1336, "AC1336", Importo},
    });
    ControllaNominati("rd4adegu", 45, {
        {cr::SecondoNumero, "AR0020", 2}, {cr::TerzoNumero, "AR0022", 2}, {cr::Tipo, "AR0027", 1},
        {cr::Piano, "AR0045", 1},         {cr::Importo, "AR0046", Importo}, {cr::Contatore, "AR0060", 2},
        {cr::PrimoStato, "AR0024", 1},    {cr::SecondoStato, "AR0025", 1}, {cr::TerzoStato, "AR0026", 1},
        {cr::CR2FLAG28, "AR0028", 1},        {cr::IdentificativoImmobile, "AR0029", 16},     {cr::Rata, "AR0053", Importo},
    });
    // The amounts a resume clears in the records of section "2" lie on the same layout.
    campi_descrittore::ControllaLarghezze(
        "rd4adegu", 45, {std::begin(rn::cr1::AzzeratiRipresa), std::end(rn::cr1::AzzeratiRipresa)}, Importo);
    ControllaNominati("rd4adegu", 40, {
        {fd::PrefissoTelefono, "AF0100", 4},     {fd::Telefono, "AF0404", 14}, {fd::FlagBlocco, "AF0309", 1},
        {fd::MeseResidenza, "AF0372", 2}, {fd::AnnoResidenza, "AF0374", 2},     {fd::PeriodoDa, "AF0396", 4},
        {fd::PeriodoA, "AF0400", 4},      {fd::InizioBlocco, "AF0776", fd::FineBlocco - fd::InizioBlocco + 1},
    });
    ControllaNominati("rd4adegu", 0, {
        {anagra::CodiceFiscale, "ANCOFI", 16}, {anagra::Cognome, "ANCOGNOME", 40}, {anagra::Nome, "ANNOME", 25},
        {anagra::Campo189, "ANCAMPO189", 25},  {anagra::Marca, "ANMARCA", 1},
    });
}

}  // namespace
