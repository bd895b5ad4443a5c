// Quadro RG's named fields against its descriptors.
#include "engines/campi/rg.h"
#include "engines/sections/tests/campi_descrittore.h"

#include <iterator>
#include <vector>

namespace {

using campi_descrittore::ControllaLarghezze;
using campi_descrittore::ControllaNominati;
// These tests hold the quadro RG constants to "rd4quarg" and "rd4qrg02", and those of the RG41
// record to layout 9 of "rd4qrg02". As the main record is described twice, Percentuale must
// satisfy both descriptors. Fields with a key are checked by name and width, while the offsets of
// the table Azzerati are checked for width alone. Every amount is 7 bytes.
constexpr int LunghezzaImporto = 7;

// One using directive is enough here, since both calls describe the rg record.
TEST(CampiRG, Sezione1Modulo1) {
    using namespace quadri::rg;
    // Several amounts abut: 983, 990 and 997 are 7 bytes apart, and so are 1011 and 1018. The last
    // of the first three is PerditeImpresaCompensabili, so an error of one field there would read
    // another amount without any visible sign.
    ControllaNominati("rd4quarg", 0, {
        {Percentuale, "RGIMP0094", LunghezzaImporto},
        {RGIMP0215, "RGIMP0215", LunghezzaImporto},
        {RGIMP0307, "RGIMP0307", LunghezzaImporto},
        {Reddito, "RGIMP0370", LunghezzaImporto},
        {RGIMP0392, "RGIMP0392", LunghezzaImporto},
        {RedditoNetto, "RGIMP0399", LunghezzaImporto},
        {PerditeImpresa, "RGIMP0427", LunghezzaImporto},
        {RGIMP0518, "RGIMP0518", LunghezzaImporto},
        {RGIMP0798, "RGIMP0798", LunghezzaImporto},
        {RGIMP0855, "RGIMP0855", LunghezzaImporto},
        {RGIMP0885, "RGIMP0885", LunghezzaImporto},
        {RGIMP0899, "RGIMP0899", LunghezzaImporto},
        {RGIMP0913, "RGIMP0913", LunghezzaImporto},
        {RitenuteAcconto, "RGIMP0927", LunghezzaImporto},
        {RGIMP0941, "RGIMP0941", LunghezzaImporto},
        {RGIMP0955, "RGIMP0955", LunghezzaImporto},
        {RGIMP0969, "RGIMP0969", LunghezzaImporto},
        {RGIMP0983, "RGIMP0983", LunghezzaImporto},
        {RGIMP0990, "RGIMP0990", LunghezzaImporto},
        {PerditeImpresaCompensabili, "RGIMP0997", LunghezzaImporto},
        {RGIMP1011, "RGIMP1011", LunghezzaImporto},
        {RGIMP1018, "RGIMP1018", LunghezzaImporto},
        {RGIMP1051, "RGIMP1051", LunghezzaImporto},
    });
    // CodiceRiduzione is matched only through this descriptor's keys, not through "rd4quarg".
    ControllaNominati("rd4qrg02", 0, {
        {CodiceRiduzione, "RG0080", 1},
        {Percentuale, "RG0094", LunghezzaImporto},
    });
}

// Both namespaces declare SecondoNumero and Codice, so two using directives would make those names
// ambiguous; the aliases keep them apart.
TEST(CampiRG, RiportatiDallAdeguamentoConRG41) {
    namespace rg = quadri::rg;
    namespace rg41 = quadri::rg41;
    // Four one-byte flags at 83 to 86 lead straight into the amount at 87, which ends where
    // Percentuale starts, at 94. The flags from 1277 to 1291 are listed one by one: 1280 is not
    // among them, so a loop over the range would test an offset that has no constant here.
    ControllaNominati("rd4qrg02", 0, {
        {rg::SecondoNumero, "RG0020", 2}, {rg::PrimoStato, "RG0022", 1},  {rg::SecondoStato, "RG0023", 1},
        {rg::RGFLAG0024, "RG0024", 1},       {rg::Codice, "RG0030", rg::LunghezzaCodiceAttivita},
        {rg::CodiceIsa, "RG0042", rg::LunghezzaCodiceIsa}, {rg::AnnoIsa, "RG0047", 2},
        {rg::Semplificato, "RG0435", 1},  {rg::Adeguato, "RG0442", 1},    {rg::RGFLAG0441, "RG0441", 1},
        {rg::RGFLAG1290, "RG1290", 1},      {rg::Numeri[0], "RG0458", 2},   {rg::Numeri[1], "RG0460", 2},
        {rg::CausaEsclusioneIsa, "RG1035", 2},    {rg::RGIMP0420, "RG0420", LunghezzaImporto},
        {rg::CodiceRiduzione, "RG0080", 1}, {rg::RGFLAG0083, "RG0083", 1}, {rg::RGFLAG0084, "RG0084", 1}, {rg::RGFLAG0085, "RG0085", 1},
        {rg::RGFLAG0086, "RG0086", 1}, {rg::RGFLAG0437, "RG0437", 1}, {rg::RGFLAG0439, "RG0439", 1}, {rg::RGFLAG0863, "RG0863", 1},
        {rg::RGFLAG1277, "RG1277", 1}, {rg::RGFLAG1278, "RG1278", 1}, {rg::RGFLAG1279, "RG1279", 1}, {rg::RGFLAG1281, "RG1281", 1},
        {rg::RGFLAG1282, "RG1282", 1}, {rg::RGFLAG1283, "RG1283", 1}, {rg::RGFLAG1284, "RG1284", 1}, {rg::RGFLAG1285, "RG1285", 1},
        {rg::RGFLAG1286, "RG1286", 1}, {rg::RGFLAG1287, "RG1287", 1}, {rg::RGFLAG1288, "RG1288", 1}, {rg::RGFLAG1289, "RG1289", 1},
        {rg::RGFLAG1291, "RG1291", 1}, {rg::RGIMP0087, "RG0087", LunghezzaImporto}, {rg::Percentuale, "RG0094", LunghezzaImporto},
        {rg::RGIMP0749, "RG0749", LunghezzaImporto},
    });
    // Passing the table from begin to end keeps this check in step with its length.
    ControllaLarghezze("rd4qrg02", 0, {std::begin(rg::Azzerati), std::end(rg::Azzerati)}, LunghezzaImporto);
    // In these keys R4 is the prefix and the last four digits are the offset, so R40022 stands for
    // 22 and not for 40022. Codice has the length of a module code here, whereas rg::Codice has
    // that of an activity code.
    ControllaNominati("rd4qrg02", 9, {
        {rg41::SecondoNumero, "R40020", 2}, {rg41::Numero, "R40022", 2},    {rg41::Segno, "R40024", 1},
        {rg41::R40026, "R40026", 1},       {rg41::R40027, "R40027", rg41::LunghezzaTesto27},
        {rg41::R40159, "R40159", 1},       {rg41::Codice, "R40188", rg41::LunghezzaCodiceModulo},
        {rg41::R40243, "R40243", LunghezzaImporto}, {rg41::R40257, "R40257", LunghezzaImporto},
        {rg41::R40271, "R40271", LunghezzaImporto},
    });
}

}  // namespace
