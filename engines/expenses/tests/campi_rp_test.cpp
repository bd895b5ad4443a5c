// The main record's fields of quadro RP that the detraction steps name, against the quadro's
// descriptor.
#include "engines/expenses/campi_rp.h"
#include "engines/sections/tests/campi_descrittore.h"

namespace {

using namespace campi_rp;
using campi_descrittore::ControllaNominati;
// Width in bytes of an amount field in the quadro's main record.
constexpr int Importo = 7;

// A failure here means that a constant and the descriptor no longer agree on a field.
TEST(CampiNominatiRP, OgniCostanteEIlCampoDelDescrittoreDiQuelNome) {
    // The numbers in the names advance by the widths, which helps to check a new row: 1381 plus 1
    // gives 1382, four amounts of 7 lead to 1389, 1396, 1403 and 1410, and the 4-byte date ends at
    // 1414. LeasingTotale3 is listed before LeasingTotale2, but its place is after it.
    ControllaNominati("rd4qup02", 0, {
        {Leasing, "RPF1381", 1},
        {LeasingMarca1051, "RPF1051", 1},
        {LeasingMarca2046, "RPF2046", 1},
        {LeasingMarca2047, "RPF2047", 1},
        {LeasingData, "RPD1410", 4},
        {LeasingTotale1, "RPI1382", Importo},
        {LeasingTotale3, "RPI1396", Importo},
        {LeasingTotale2, "RPI1389", Importo},
        {LeasingTotale4, "RPI1403", Importo},
        {LeasingNumero, "RPN1414", 2},
        {StartUp, "RPF1001", 1},
        {StartUpCodiceFiscale, "RPC1009", 16},
        {StartUpIdEstero, "RPC1582", 16},
        {StartUpImportoRiga, "REDIMPSTARTUP1", Importo},
        {StartUpImporto, "RPI1029", Importo},
        {StartUpTotale, "RPI1036", Importo},
        {StartUpIntero, "RPN1025", 2},
        {StartUpCodice, "RPN1027", 2},
        {SocietaPartecipataImporto, "RPI0978", Importo},
        {AbitazioniLocate, "REDCHKABIT_LOC", 1},
        {AbitazioniData, "RPD1280", 4},
        {AbitazioniColonna1, "RPI1284", Importo},
        {AbitazioniColonna2, "RPI1291", Importo},
        {AbitazioniTotale, "RPI1298", Importo},
    });
}

}  // namespace
