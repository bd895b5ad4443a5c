// Quadro RF's named fields against its descriptors.
#include "engines/campi/rf.h"
#include "engines/sections/tests/campi_descrittore.h"

#include <iterator>
#include <vector>

namespace {

using campi_descrittore::ControllaLarghezze;
using campi_descrittore::ControllaNominati;
// These tests hold the quadro RF constants to the descriptors "rd4quarf" and "rd4qrf01", and those
// of the exemption record, in rf_esenzione, to another layout of "rd4qrf01". Fields with a key are
// checked by name and width. The two offset tables, Azzerati and Controllati, are checked for the
// 7-byte width only. Percentuale appears in both descriptors and has to agree with each.
constexpr int LunghezzaImporto = 7;

// The same rf constants serve both calls, though most of them are looked up in one descriptor
// only.
TEST(CampiRF, Sezione1Modulo1) {
    using namespace quadri::rf;
    // The amounts from 1612 to 1640 stand 7 bytes apart, so a wrong width or a shifted constant
    // there would run into the neighbouring amount.
    ControllaNominati("rd4quarf", 0, {
        {RFIMP0058, "RFIMP0058", LunghezzaImporto},
        {Percentuale, "RFIMP0086", LunghezzaImporto},
        {RFIMP0122, "RFIMP0122", LunghezzaImporto},
        {RFIMP0234, "RFIMP0234", LunghezzaImporto},
        {RFIMP0241, "RFIMP0241", LunghezzaImporto},
        {RFIMP0270, "RFIMP0270", LunghezzaImporto},
        {RFIMP0305, "RFIMP0305", LunghezzaImporto},
        {RFIMP0319, "RFIMP0319", LunghezzaImporto},
        {RFIMP0389, "RFIMP0389", LunghezzaImporto},
        {RedditoNetto, "RFIMP0396", LunghezzaImporto},
        {RFIMP0489, "RFIMP0489", LunghezzaImporto},
        {RFIMP0598, "RFIMP0598", LunghezzaImporto},
        {RFIMP1050, "RFIMP1050", LunghezzaImporto},
        {RFIMP1325, "RFIMP1325", LunghezzaImporto},
        {RFIMP1395, "RFIMP1395", LunghezzaImporto},
        {RFIMP1458, "RFIMP1458", LunghezzaImporto},
        {RFIMP1514, "RFIMP1514", LunghezzaImporto},
        {RFIMP1612, "RFIMP1612", LunghezzaImporto},
        {RFIMP1619, "RFIMP1619", LunghezzaImporto},
        {RitenuteAcconto, "RFIMP1626", LunghezzaImporto},
        {RFIMP1633, "RFIMP1633", LunghezzaImporto},
        {RFIMP1640, "RFIMP1640", LunghezzaImporto},
        {RFIMP1692, "RFIMP1692", LunghezzaImporto},
    });
    // The reduction code and the two groups of losses are checked under the keys of "rd4qrf01",
    // where 686 plus 7 gives 693, the second group.
    ControllaNominati("rd4qrf01", 2, {
        {CodiceRiduzione, "RF0749", 1},
        {PerditePrimoGruppo, "RF0686", LunghezzaImporto},
        {PerditeSecondoGruppo, "RF0693", LunghezzaImporto},
        {Percentuale, "RF0086", LunghezzaImporto},
    });
}

// Aliases are used in place of using directives so that each entry shows which of the two records
// its offset belongs to.
TEST(CampiRF, RiportatiDallAdeguamentoConLEsenzione) {
    namespace rf = quadri::rf;
    namespace esenzione = quadri::rf_esenzione;
    // The code at 1135, the 5-byte CodiceIsa at 1141 and the 2-byte AnnoIsa at 1146 abut, which
    // leaves 6 bytes for the code. The two Numeri are far apart, 1186 and 1409, so the second
    // cannot be computed from the first.
    ControllaNominati("rd4qrf01", 2, {
        {rf::SecondoNumero, "RF0020", 2}, {rf::PrimoStato, "RF0022", 1}, {rf::SecondoStato, "RF0023", 1},
        {rf::CodiceModulo, "RF0024", rf::LunghezzaCodiceModulo}, {rf::RFFLAG0029, "RF0029", 1}, {rf::RFFLAG0030, "RF0030", 1},
        {rf::Semplificato, "RF0048", 1}, {rf::Adeguato, "RF0050", 1}, {rf::RFIMP0079, "RF0079", LunghezzaImporto},
        {rf::Percentuale, "RF0086", LunghezzaImporto}, {rf::RFFLAG0093, "RF0093", 1}, {rf::RFFLAG0248, "RF0248", 1},
        {rf::RFFLAG0546, "RF0546", 1}, {rf::RFFLAG0552, "RF0552", 1}, {rf::CausaEsclusioneIsa, "RF0633", 2},
        {rf::CodiceRiduzione, "RF0749", 1}, {rf::RFIMP0854, "RF0854", LunghezzaImporto},
        {rf::Codice, "RF1135", rf::LunghezzaCodiceAttivita}, {rf::CodiceIsa, "RF1141", 5}, {rf::AnnoIsa, "RF1146", 2},
        {rf::Numeri[0], "RF1186", 2}, {rf::Numeri[1], "RF1409", 2},
        {rf::RFTXT1886, "RF1886", rf::LunghezzaTesto1886},
    });
    // The table is passed whole, so an offset added to Azzerati is covered without a change here;
    // it must be the start of a 7-byte field.
    ControllaLarghezze("rd4qrf01", 2, {std::begin(rf::Azzerati), std::end(rf::Azzerati)}, LunghezzaImporto);
    // The exemption record is layout 7, whose keys start with EE.
    ControllaNominati("rd4qrf01", 7, {
        {esenzione::Numero, "EE0022", 2}, {esenzione::Segno, "EE0024", 1},
        {esenzione::EE0027, "EE0027", esenzione::LunghezzaTesto27}, {esenzione::EE0159, "EE0159", 1},
        {esenzione::EE0243, "EE0243", LunghezzaImporto}, {esenzione::EE0257, "EE0257", LunghezzaImporto},
        {esenzione::EE0271, "EE0271", LunghezzaImporto},
    });
    // Controllati belongs to the exemption record and must go with layout 7, not with layout 2.
    ControllaLarghezze("rd4qrf01", 7, {std::begin(esenzione::Controllati), std::end(esenzione::Controllati)}, LunghezzaImporto);
}

}  // namespace
