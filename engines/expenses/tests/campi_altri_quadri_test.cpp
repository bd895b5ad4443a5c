// The fields of the records only the expenses engine reads (the CU totals and last year's RN),
// against the descriptors of their records. The quadri other engines read too are checked with
// their shared headers.
#include "engines/expenses/campi_anagrafiche.h"
#include "engines/expenses/campi_cu.h"
#include "engines/expenses/campi_rn_precedente.h"
#include "engines/sections/tests/campi_descrittore.h"

namespace {

using campi_descrittore::ControllaNominati;
constexpr int Importo = 7;

TEST(CampiNominatiQuadriLetti, OgniCostanteEIlCampoDelDescrittoreDiQuelNome) {
    ControllaNominati("rd4lav01", 0, {
        {campi_cu::QUNUQUA, "QUNUQUA", 2},
        {campi_cu::CaniGuida, "CUI1154", Importo},
        {campi_cu::SpeseSanitarieRateAnno1, "CUI1315", Importo},
        {campi_cu::SpeseSanitarieRateAnno2, "CUI1336", Importo},
        {campi_cu::SpeseSanitarieRateAnno3, "CUI1350", Importo},
        {campi_cu::CUI1068, "CUI1068", Importo},
        {campi_cu::CUI1119, "CUI1119", Importo},
        {campi_cu::CUI1126, "CUI1126", Importo},
        {campi_cu::CUI1133, "CUI1133", Importo},
        {campi_cu::CUI1140, "CUI1140", Importo},
        {campi_cu::CUI1147, "CUI1147", Importo},
        {campi_cu::CUI1161, "CUI1161", Importo},
        {campi_cu::CUI1168, "CUI1168", Importo},
        {campi_cu::CUI1175, "CUI1175", Importo},
        {campi_cu::CUI1182, "CUI1182", Importo},
        {campi_cu::CUI1189, "CUI1189", Importo},
        {campi_cu::CUI1196, "CUI1196", Importo},
        {campi_cu::CUI1203, "CUI1203", Importo},
        {campi_cu::CUI1210, "CUI1210", Importo},
        {campi_cu::CUI1217, "CUI1217", Importo},
        {campi_cu::CUI1224, "CUI1224", Importo},
        {campi_cu::CUI1231, "CUI1231", Importo},
        {campi_cu::CUI1238, "CUI1238", Importo},
        {campi_cu::CUI1245, "CUI1245", Importo},
        {campi_cu::CUI1252, "CUI1252", Importo},
        {campi_cu::CUI1259, "CUI1259", Importo},
        {campi_cu::CUI1266, "CUI1266", Importo},
        {campi_cu::CUI1273, "CUI1273", Importo},
        {campi_cu::CUI1280, "CUI1280", Importo},
        {campi_cu::CUI1287, "CUI1287", Importo},
        {campi_cu::CUI1294, "CUI1294", Importo},
        {campi_cu::CUI1308, "CUI1308", Importo},
        {campi_cu::CUI1322, "CUI1322", Importo},
        {campi_cu::CUI1329, "CUI1329", Importo},
        {campi_cu::CUI1343, "CUI1343", Importo},
        {campi_cu::CUI1357, "CUI1357", Importo},
        {campi_cu::CUI1364, "CUI1364", Importo},
        {campi_cu::CUI1371, "CUI1371", Importo},
        {campi_cu::CUI1378, "CUI1378", Importo},
        {campi_cu::CUI1385, "CUI1385", Importo},
        {campi_cu::CUI1392, "CUI1392", Importo},
        {campi_cu::CUI1399, "CUI1399", Importo},
        {campi_cu::CUI1406, "CUI1406", Importo},
        {campi_cu::CUI1413, "CUI1413", Importo},
        {campi_cu::CUI1462, "CUI1462", Importo},
        {campi_cu::CUI1490, "CUI1490", Importo},
        {campi_cu::CUI1497, "CUI1497", Importo},
        {campi_cu::CUI1504, "CUI1504", Importo},
        {campi_cu::CUI1511, "CUI1511", Importo},
        {campi_cu::CUI1518, "CUI1518", Importo},
        {campi_cu::CUI1525, "CUI1525", Importo},
        {campi_cu::CUI1532, "CUI1532", Importo},
        {campi_cu::CUI1612, "CUI1612", Importo},
        {campi_cu::CUI1619, "CUI1619", Importo},
    });
    {
        using namespace campi_rn_precedente;
        ControllaNominati("rd4annoprec", 0, {
            {RNCODICE, "RNCODICE", 1},
            {RNPI0041, "RNPI0041", Importo},
            {RNPI0687, "RNPI0687", Importo},
            {RNPI0708, "RNPI0708", Importo},
        });
        ControllaNominati("rd4annoprec", 1, {
            {RNCODICE, "RNCODICE", 1},
            {RNPI0189, "RNPI0189", Importo},
            {RNPI0336, "RNPI0336", Importo},
        });
        ControllaNominati("rd3annoprec", 0, {
            {RNCODICE, "RNCODICE", 1},
            {RNRI0244, "RNRI0244", Importo},
            {RNRI0251, "RNRI0251", Importo},
            {RNRI0937, "RNRI0937", Importo},
            {RNRI0944, "RNRI0944", Importo},
            {RNRI0979, "RNRI0979", Importo},
            {RNRI0986, "RNRI0986", Importo},
        });
        ControllaNominati("rd3annoprec", 1, {
            {RNCODICE, "RNCODICE", 1},
            {RNNI0164, "RNNI0164", Importo},
            {RNNI0171, "RNNI0171", Importo},
            {RNNI1627, "RNNI1627", Importo},
            {RNNI1634, "RNNI1634", Importo},
        });
        ControllaNominati("rd3annoprec", 2, {{D3COFICON, "D3COFICON", 16}});
    }
}

TEST(CampiNominatiQuadriLetti, LeAnagraficheDeiDichiarantiEDelRegistro) {
    using namespace campi_anagrafiche;
    ControllaNominati("rd4anag4", 0, {
        {dichiaranti::Codice, "D4CODICE", 2},
        {dichiaranti::Cognome, "D4COGNOME", 40},
        {dichiaranti::Nome, "D4NOME", 25},
    });
    ControllaNominati("rd3anag3", 0, {
        {dichiaranti::Codice, "A3CODICE", 2},
        {dichiaranti::Cognome, "A3COGNOME", 40},
        {dichiaranti::Nome, "A3NOME", 25},
    });
    ControllaNominati("rd3annoprec", 2, {
        {dichiaranti::FlagConiuge, "D3FLAGCON", 1},
        {dichiaranti::CodiceFiscaleConiuge, "D3COFICON", 16},
    });
    ControllaNominati("redunica", 0, {
        {unica::CodiceFiscale, "AUCODFI", 16},
        {unica::CodiceFiscaleUfficio, "AUCODFIATT", 16},
        {unica::FlagUfficio, "AUFLAGCF", 1},
    });
}

}  // namespace
