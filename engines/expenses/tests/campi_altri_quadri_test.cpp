// The fields of the records only the expenses engine reads (the CU totals and last year's RN),
// against the descriptors of their records. The quadri other engines read too are checked with
// their shared headers.
#include "engines/expenses/campi_anagrafiche.h"
#include "engines/expenses/campi_cu.h"
#include "engines/expenses/campi_rn_precedente.h"
#include "engines/sections/tests/campi_descrittore.h"

namespace {

using campi_descrittore::ControllaNominati;
// Width in bytes of an amount field. The numbers in the amount names step by it: CUI1119, CUI1126,
// CUI1133, CUI1140 and CUI1147 are five amounts laid side by side.
constexpr int Importo = 7;

// Each row ties a header constant to the descriptor field it must stand for and to that field's
// width. The lists are written out by hand, so a constant added to a header is not covered by this
// test until it gets a row here.
TEST(CampiNominatiQuadriLetti, OgniCostanteEIlCampoDelDescrittoreDiQuelNome) {
    // The totals do not follow the order of the rows and codes of quadro RP: column 2 of RP1
    // (CUI1119) comes before column 1 (CUI1126), code 29 of RP8 lies between RP4 and RP7, and
    // column 2 of RP7 is far away at CUI1619. A position therefore can't be worked out from a
    // code, and each total needs its own constant and its own row.
    ControllaNominati("rd4lav01", 0, {
        {campi_cu::QUNUQUA, "QUNUQUA", 2},
        {campi_cu::CaniGuida, "CUI1154", Importo},
        {campi_cu::SpeseSanitarieRateAnno1, "CUI1315", Importo},
        {campi_cu::SpeseSanitarieRateAnno2, "CUI1336", Importo},
        {campi_cu::SpeseSanitarieRateAnno3, "CUI1350", Importo},
        {campi_cu::RP8Cod46TotaleCU, "CUI1068", Importo},
        {campi_cu::RP1Col2TotaleCU, "CUI1119", Importo},
        {campi_cu::RP1Col1TotaleCU, "CUI1126", Importo},
        {campi_cu::RP2TotaleCU, "CUI1133", Importo},
        {campi_cu::RP3TotaleCU, "CUI1140", Importo},
        {campi_cu::RP4TotaleCU, "CUI1147", Importo},
        {campi_cu::RP8Cod29TotaleCU, "CUI1161", Importo},
        {campi_cu::RP7Col1TotaleCU, "CUI1168", Importo},
        {campi_cu::RP8Cod8TotaleCU, "CUI1175", Importo},
        {campi_cu::RP8Cod9TotaleCU, "CUI1182", Importo},
        {campi_cu::RP8Cod10TotaleCU, "CUI1189", Importo},
        {campi_cu::RP8Cod11TotaleCU, "CUI1196", Importo},
        {campi_cu::RP8Cod36TotaleCU, "CUI1203", Importo},
        {campi_cu::RP8Cod13TotaleCU, "CUI1210", Importo},
        {campi_cu::RP8Cod14TotaleCU, "CUI1217", Importo},
        {campi_cu::RP8Cod62TotaleCU, "CUI1224", Importo},
        {campi_cu::RP8Cod61TotaleCU, "CUI1231", Importo},
        {campi_cu::RP8Cod21TotaleCU, "CUI1238", Importo},
        {campi_cu::RP8Cod40TotaleCU, "CUI1245", Importo},
        {campi_cu::RP8Cod43TotaleCU, "CUI1252", Importo},
        {campi_cu::RP8Cod24TotaleCU, "CUI1259", Importo},
        {campi_cu::RP8Cod25TotaleCU, "CUI1266", Importo},
        {campi_cu::RP8Cod26TotaleCU, "CUI1273", Importo},
        {campi_cu::RP8Cod27TotaleCU, "CUI1280", Importo},
        {campi_cu::RP8Cod28TotaleCU, "CUI1287", Importo},
        {campi_cu::RP8Cod99TotaleCU, "CUI1294", Importo},
        {campi_cu::RP83Cod1TotaleCU, "CUI1308", Importo},
        {campi_cu::RP8Cod30TotaleCU, "CUI1322", Importo},
        {campi_cu::RP83Cod2TotaleCU, "CUI1329", Importo},
        {campi_cu::RP8Cod15TotaleCU, "CUI1343", Importo},
        {campi_cu::RP8Cod16TotaleCU, "CUI1357", Importo},
        {campi_cu::RP8Cod17TotaleCU, "CUI1364", Importo},
        {campi_cu::RP8Cod18TotaleCU, "CUI1371", Importo},
        {campi_cu::RP8Cod31TotaleCU, "CUI1378", Importo},
        {campi_cu::RP8Cod20TotaleCU, "CUI1385", Importo},
        {campi_cu::RP8Cod35TotaleCU, "CUI1392", Importo},
        {campi_cu::RP8Cod44TotaleCU, "CUI1399", Importo},
        {campi_cu::RP8Cod39TotaleCU, "CUI1406", Importo},
        {campi_cu::RP8Cod33TotaleCU, "CUI1413", Importo},
        {campi_cu::RP8Cod32TotaleCU, "CUI1462", Importo},
        {campi_cu::RP8Cod12TotaleCU, "CUI1490", Importo},
        {campi_cu::RP8Cod38TotaleCU, "CUI1497", Importo},
        {campi_cu::RP8Cod71TotaleCU, "CUI1504", Importo},
        {campi_cu::RP8Cod45TotaleCU, "CUI1511", Importo},
        {campi_cu::RP8Cod76TotaleCU, "CUI1518", Importo},
        {campi_cu::RP8Cod81TotaleCU, "CUI1525", Importo},
        {campi_cu::RP8Cod22TotaleCU, "CUI1532", Importo},
        {campi_cu::RP8Cod47TotaleCU, "CUI1612", Importo},
        {campi_cu::RP7Col2TotaleCU, "CUI1619", Importo},
    });
    {
        using namespace campi_rn_precedente;
        // The number after the descriptor name selects one of its records, and the same name is
        // checked again below with other numbers and other fields. The inner namespaces stay
        // written out because LetteraRecord exists in four of them.
        ControllaNominati("rd4annoprec", 0, {
            {redditi_n::LetteraRecord, "RNCODICE", 1},
            {redditi_n::EccedenzaErogazioniPrima, "RNPI0041", Importo},
            {redditi_n::ResiduoRP33, "RNPI0687", Importo},
            {redditi_n::EccedenzaRP36Col5, "RNPI0708", Importo},
        });
        // Of the three excess amounts of donations, the first is in record 0 and the second and
        // third are in record 1, so a reader that wants all three needs both records.
        ControllaNominati("rd4annoprec", 1, {
            {redditi_1::LetteraRecord, "RNCODICE", 1},
            {redditi_1::EccedenzaErogazioniSeconda, "RNPI0189", Importo},
            {redditi_1::EccedenzaErogazioniTerza, "RNPI0336", Importo},
        });
        // In the 730 the split is the other way round: the second and third excess and the RP33
        // residue are in record 0, the first excess in record 1. The declarant's and the spouse's
        // amounts stand in pairs seven bytes apart, such as RNRI0244 and RNRI0251.
        ControllaNominati("rd3annoprec", 0, {
            {modello730_r::LetteraRecord, "RNCODICE", 1},
            {modello730_r::ResiduoRP33Dichiarante, "RNRI0244", Importo},
            {modello730_r::ResiduoRP33Coniuge, "RNRI0251", Importo},
            {modello730_r::EccedenzaErogazioniSecondaDichiarante, "RNRI0937", Importo},
            {modello730_r::EccedenzaErogazioniSecondaConiuge, "RNRI0944", Importo},
            {modello730_r::EccedenzaErogazioniTerzaDichiarante, "RNRI0979", Importo},
            {modello730_r::EccedenzaErogazioniTerzaConiuge, "RNRI0986", Importo},
        });
        // The RP36 excess sits here with the first donation excess, while in the 740 both share
        // record 0 with the RP33 residue.
        ControllaNominati("rd3annoprec", 1, {
            {modello730_n::LetteraRecord, "RNCODICE", 1},
            {modello730_n::EccedenzaErogazioniPrimaDichiarante, "RNNI0164", Importo},
            {modello730_n::EccedenzaErogazioniPrimaConiuge, "RNNI0171", Importo},
            {modello730_n::EccedenzaRP36Col5Dichiarante, "RNNI1627", Importo},
            {modello730_n::EccedenzaRP36Col5Coniuge, "RNNI1634", Importo},
        });
        // The test below checks this same field through the constant of another header. Both rows
        // name D3COFICON, so the two constants can't drift apart unnoticed.
        ControllaNominati("rd3annoprec", 2, {{anagrafica730::CodiceFiscaleConiuge, "D3COFICON", 16}});
    }
}

// One set of constants in dichiaranti serves two different descriptors, the 740 one and the 730
// one.
TEST(CampiNominatiQuadriLetti, LeAnagraficheDeiDichiarantiEDelRegistro) {
    using namespace campi_anagrafiche;
    ControllaNominati("rd4anag4", 0, {
        {dichiaranti::Codice, "D4CODICE", 2},
        {dichiaranti::Cognome, "D4COGNOME", 40},
        {dichiaranti::Nome, "D4NOME", 25},
    });
    // Code, surname and name are the very constants checked just above against rd4anag4. The two
    // registers must therefore keep these fields at the same place and width (2, 40 and 25);
    // moving one in a single descriptor fails one of the two checks.
    ControllaNominati("rd3anag3", 0, {
        {dichiaranti::Codice, "A3CODICE", 2},
        {dichiaranti::Cognome, "A3COGNOME", 40},
        {dichiaranti::Nome, "A3NOME", 25},
    });
    ControllaNominati("rd3annoprec", 2, {
        {dichiaranti::FlagConiuge, "D3FLAGCON", 1},
        {dichiaranti::CodiceFiscaleConiuge, "D3COFICON", 16},
    });
    // Two tax codes of 16 characters and a one-byte flag; the second code and the flag are the
    // office's.
    ControllaNominati("redunica", 0, {
        {unica::CodiceFiscale, "AUCODFI", 16},
        {unica::CodiceFiscaleUfficio, "AUCODFIATT", 16},
        {unica::FlagUfficio, "AUFLAGCF", 1},
    });
}

}  // namespace
