// Quadro RD's named fields against its descriptors.
#include "engines/campi/rd.h"
#include "engines/sections/tests/campi_descrittore.h"

#include <iterator>
#include <vector>

namespace {

using campi_descrittore::ControllaLarghezze;
using campi_descrittore::ControllaNominati;
// These tests compare the quadro RD offset constants with two descriptors of one record:
// "rd4quard" for the fields with a meaning of their own, and "rd4adegu" for what the adaptation
// carries. Named fields are matched by key and width. Offsets that exist only in a table or come
// from a formula have no key to match, so they are gathered in a vector and checked for width
// alone.
constexpr int LunghezzaImporto = 7;

TEST(CampiRD, Sezione1Modulo1) {
    using namespace quadri::rd;
    // QuotaTitolare fills 787 to 793, and the one-byte CodiceRientro follows at 794. The key
    // A1RIPRED holds no offset, so that pairing cannot be checked by eye.
    ControllaNominati("rd4quard", 0, {
        {Reddito, "RDIMP0863", LunghezzaImporto},
        {QuotaTitolare, "RD0787", LunghezzaImporto},
        {CodiceRientro, "RD0794", 1},
        {RedditoPrimaPerditePregresse, "RD0715", LunghezzaImporto},
        {RedditoDopoPerdite, "RDIMP0722", LunghezzaImporto},
        {PerditePregresseUtilizzate, "RD0743", LunghezzaImporto},
        {RitenuteAcconto, "RDIMP0757", LunghezzaImporto},
        {CausaEsclusioneIsa, "A1RIPRED", 1},
        {PerditePregresseUtilizzateSecondoGruppo, "RD0954", LunghezzaImporto},
    });
}

// What the adaptation carries, on its own descriptor of the same record.
TEST(CampiRD, RiportatiDallAdeguamento) {
    using namespace quadri::rd;
    // The activity fields abut: the description takes 100 bytes from 987, and CodiceIsa starts at
    // 1087.
    ControllaNominati("rd4adegu", 49, {
        {PrimoStato, "RD0020", 1}, {SecondoStato, "RD0021", 1}, {Importi1, "RD0022", LunghezzaImporto},
        {Importi2, "RD0804", LunghezzaImporto}, {CapiA, "RD0120", LunghezzaImporto}, {CapiB, "RD0260", LunghezzaImporto},
        {RD0780, "RD0780", LunghezzaImporto}, {QuotaTitolare, "RD0787", LunghezzaImporto}, {RD0803, "RD0803", 1},
        {RD0853, "RD0853", 1}, {CapiC, "RD0933", LunghezzaImporto}, {CodiceAttivita, "RD0981", LunghezzaCodiceAttivita},
        {DescrizioneAttivita, "RD0987", 100}, {CodiceIsa, "RD1087", 5}, {RD1142, "RD1142", 35},
    });
    // Starts from the table and then adds the two runs of amounts.
    std::vector<int> importi(std::begin(AzzeratiRipresa), std::end(AzzeratiRipresa));
    // Importi bounds both runs. From 804, k = 6 gives 846, whose 7 bytes end just before the
    // one-byte field at 853; k = 7 would land on that field.
    for (int k = 0; k < Importi; ++k) {
        importi.push_back(Importi1 + LunghezzaImporto * k);
        importi.push_back(Importi2 + LunghezzaImporto * k);
    }
    ControllaLarghezze("rd4adegu", 49, importi, LunghezzaImporto);
}

}  // namespace
