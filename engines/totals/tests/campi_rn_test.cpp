// The named fields of the RN work buffer against the form environment's descriptor, read through
// the record layer: a constant that drifts from the layout would read a neighbour's bytes.
#include <gtest/gtest.h>

#include "engines/common/importi.h"
#include "engines/totals/campi_rn.h"
#include "records/records.h"

namespace {

using namespace rn::campo;
using importi::LunghezzaImporto;

TEST(CampiNominatiRN, EveryNamedFieldIsTheDescriptorsFieldOfThatWidth) {
    Pds pds;
    ASSERT_TRUE(pds.Load("rd4qrn01")) << pds.UltimoErrore();
    const LayoutDescrittore* buffer = pds.Layout(0);
    ASSERT_NE(buffer, nullptr);
    struct Caso {
        int offset;
        const char* nome;
        int lunghezza;
    };
    const Caso casi[] = {
        {FlagCalcolo, "RNFLAG0272", 1},
        {RedditoImponibileNegativo, "RNFLAG1447", 1},
        {ImpostaLordaAzzerata, "RNFLAG1341", 1},
        {ImpostaNettaNegativa, "RNFLAG1448", 1},
        {RiportoSecondoPassaggio, "RNFLAG1338", 1},
        {ManualeAgevolazioneUsata, "RNFLAG1627", 1},
        {ManualeRedditoImponibile, "RNFLAG2008", 1},
        {ManualeImpostaLorda, "RNFLAG2009", 1},
        {ManualeCreditoRN24Col1, "RNFLAG2010", 1},
        {ManualeCreditoRN24Col2, "RNFLAG2011", 1},
        {ManualeCreditoRN24Col3, "RNFLAG0273", 1},
        {ManualeCreditoRN24Col4, "RNFLAG1091", 1},
        {ManualeCreditoRN24Col5, "RNFLAG2068", 1},
        {ManualeCreditoRN24Col6, "RNFLAG2769", 1},
        {ManualeCreditoRN29, "RNFLAG2004", 1},
        {ManualeAltreRitenute, "RNFLAG1548", 1},
        {ManualeRitenuteTotali, "RNFLAG1556", 1},
        {Manuale132, "RNFLAG1321", 1},
        {Manuale1733, "RNFLAG1449", 1},
        {ManualeRipartoResiduo, "RNFLAG1322", 1},
        {ManualeTrattamentoIntegrativo, "RNFLAG2771", 1},
        {SommaRedditi, "RNIMP0883", LunghezzaImporto},
        {SommaPerdite, "RNIMP0167", LunghezzaImporto},
        {DeduzioniRedditiSpecifici, "RNIMP0048", LunghezzaImporto},
        {RedditoDopoPerdite, "RNIMP0216", LunghezzaImporto},
        {QuotaRegimeSeparato, "RNIMP0237", LunghezzaImporto},
        {AgevolazioneUsata, "RNIMP1606", LunghezzaImporto},
        {AgevolazioneResidua, "RNIMP1613", LunghezzaImporto},
        {AgevolazioneData, "RNIMP1620", LunghezzaImporto},
        {AgevolazioneTotale, "RNIMP1628", LunghezzaImporto},
        {RedditoComplessivoProvvisorio, "RNIMP0244", LunghezzaImporto},
        {RedditoComplessivoCalcolato, "RNIMP1973", LunghezzaImporto},
        {RedditoComplessivo, "RNIMP0890", LunghezzaImporto},
        {RedditoComplessivoEsteso, "RNIMP1044", LunghezzaImporto},
        {DeduzioneImponibile, "RNIMP1698", LunghezzaImporto},
        {RedditoAssorbePerdite, "RNIMP0209", LunghezzaImporto},
        {PerditeAssorbite, "RNIMP0540", LunghezzaImporto},
        {OneriDeducibili, "RNIMP1187", LunghezzaImporto},
        {RedditoImponibile, "RNIMP1201", LunghezzaImporto},
        {RedditoFondoScaglioni, "RNIMP1901", LunghezzaImporto},
        {ImpostaFondoScaglioni, "RNIMP1987", LunghezzaImporto},
        {BaseScaglioni, "RNIMP0223", LunghezzaImporto},
        {ImpostaScaglioni, "RNIMP0230", LunghezzaImporto},
        {ImpostaLorda, "RNIMP1002", LunghezzaImporto},
        {ImpostaLordaRideterminata, "RNIMP0027", LunghezzaImporto},
        {CreditoEntroTrentaPerCento, "RNIMP1492", LunghezzaImporto},
        {DetrazioneConiuge, "RNIMP1740", LunghezzaImporto},
        {DetrazioneFigli, "RNIMP1747", LunghezzaImporto},
        {DetrazioneFamigliaNumerosa, "RNIMP1754", LunghezzaImporto},
        {DetrazioneAltriFamiliari, "RNIMP1917", LunghezzaImporto},
        {DetrazioneLavoroDipendente, "RNIMP1924", LunghezzaImporto},
        {DetrazionePensione, "RNIMP1852", LunghezzaImporto},
        {DetrazioneAltriRedditi, "RNIMP2027", LunghezzaImporto},
        {FlagDetrazioniLavoro, "RNFLAG2012", 1},
        {TotaleDetrazioniFamigliaLavoro, "RNIMP0547", LunghezzaImporto},
        {DetrazioneInquilini, "RNIMP1705", LunghezzaImporto},
        {DetrazioneCanoneConvenzionale, "RNIMP1712", LunghezzaImporto},
        {DetrazioneGiovaniInquilini, "RNIMP1824", LunghezzaImporto},
        {DetrazioneTrasferimentoLavoro, "RNIMP1831", LunghezzaImporto},
        {DetrazioniCanoni, "RNIMP1838", LunghezzaImporto},
        {DetrazioniCanoniUsate, "RNIMP0456", LunghezzaImporto},
        {DetrazioniCanoniNonUsate, "RNIMP0393", LunghezzaImporto},
        {DetrazioneOneri, "RNIMP0146", LunghezzaImporto},
        {DetrazioneSpeseMediche, "RNIMP1642", LunghezzaImporto},
        {TotaleDetrazioni, "RNIMP0918", LunghezzaImporto},
        {ImpostaNetta, "RNIMP1030", LunghezzaImporto},
        {RedditoCampione, "RNIMP2013", LunghezzaImporto},
        {RiduzioneCampione, "RNIMP1131", LunghezzaImporto},
        {RiduzioneZes, "RNIMP2419", LunghezzaImporto},
        {CreditoRN24Col1, "RNIMP1649", LunghezzaImporto},
        {CreditoRN24Col2, "RNIMP1656", LunghezzaImporto},
        {CreditoRN24Col3, "RNIMP1425", LunghezzaImporto},
        {CreditoRN24Col4, "RNIMP1432", LunghezzaImporto},
        {CreditoRN24Col5, "RNIMP2118", LunghezzaImporto},
        {CreditoRN24Col6, "RNIMP1138", LunghezzaImporto},
        {TotaleCrediti, "RNIMP1663", LunghezzaImporto},
        {CreditoRN29Col1, "RNIMP1789", LunghezzaImporto},
        {CreditoRN29, "RNIMP0020", LunghezzaImporto},
        {RitenuteNonUtilizzate, "RNIMP1271", LunghezzaImporto},
        {RitenuteTotali, "RNIMP0202", LunghezzaImporto},
        {AltreRitenuteSubite, "RNIMP1803", LunghezzaImporto},
        {Differenza, "RNIMP1037", LunghezzaImporto},
        {CreditiUtilizzati, "QNCREDDIMSAL", LunghezzaImporto},
        {SaldoDebito, "RNIMP1065", LunghezzaImporto},
        {SaldoCredito, "RNIMP1072", LunghezzaImporto},
        {TrattamentoDovuto, "RNIMP1513", LunghezzaImporto},
        {TrattamentoDaRicevere, "RNIMP1534", LunghezzaImporto},
        {TrattamentoDaRestituire, "RNIMP1541", LunghezzaImporto},
        {PrimoAcconto, "RNIMP1051", LunghezzaImporto},
        {SecondoAcconto, "RNIMP1058", LunghezzaImporto},
        {PrimoAccontoIndicato, "RNIMP1110", LunghezzaImporto},
        {SecondoAccontoIndicato, "RNIMP1117", LunghezzaImporto},
        {PrimoAccontoUsato, "RNIMP1009", LunghezzaImporto},
        {SecondoAccontoUsato, "RNIMP1016", LunghezzaImporto},
        {CreditoSulPrimoAcconto, "RNIMP1243", LunghezzaImporto},
        {CreditoSulSecondoAcconto, "RNIMP1250", LunghezzaImporto},
        {PrimoAccontoResiduo, "RNIMP1400", LunghezzaImporto},
        {SecondoAccontoResiduo, "RNIMP1407", LunghezzaImporto},
        {TotaleAcconti, "RNIMP1264", LunghezzaImporto},
        {ZfuRedditoComplessivo, "RNIMP0743", LunghezzaImporto},
        {ZfuOneriDeducibili, "RNIMP1194", LunghezzaImporto},
        {ZfuRedditoImponibile, "RNIMP0757", LunghezzaImporto},
        {ZfuImpostaLorda, "RNIMP1635", LunghezzaImporto},
        {ZfuTotaleDetrazioniFamigliaLavoro, "RNIMP1557", LunghezzaImporto},
        {ZfuTotaleDetrazioni, "RNIMP1585", LunghezzaImporto},
        {ZfuTotaleCrediti, "RNIMP1677", LunghezzaImporto},
        {ZfuImpostaNetta, "RNIMP1599", LunghezzaImporto},
        {ZfuDifferenza, "RNIMP1180", LunghezzaImporto},
        {RigoRN19Col1, "RNIMP0617", LunghezzaImporto},
        {RigoRN20Col1, "RNIMP2195", LunghezzaImporto},
        {RigoRN21Col1, "RNIMP0561", LunghezzaImporto},
        {RigoRN28Col1, "RNIMP1159", LunghezzaImporto},
        {RigoRN30Col2, "RNIMP0645", LunghezzaImporto},
        {RigoRN30Col5, "RNIMP2244", LunghezzaImporto},
        {RigoRN30Col7, "RNIMP2188", LunghezzaImporto},
        {RigoRN32Col4, "RNIMP0139", LunghezzaImporto},
        {RigoRN32Col7, "RNIMP0519", LunghezzaImporto},
        {RigoRN32Col11, "RNIMP2426", LunghezzaImporto},
        {RigoRN32Col12, "RNIMP2433", LunghezzaImporto},
        {RigoRN32Col16, "RNIMP2629", LunghezzaImporto},
        {RigoRN32Col17, "RNIMP2643", LunghezzaImporto},
        {RigoRN32Col18, "RNIMP2657", LunghezzaImporto},
        {RigoRN32Col19, "RNIMP2671", LunghezzaImporto},
        {ResiduoRN47Col1, "RNIMP1478", LunghezzaImporto},
        {ResiduoRN47Col2, "RNIMP2230", LunghezzaImporto},
        {ResiduoRN47Col3, "RNIMP0673", LunghezzaImporto},
        {ResiduoRN47Col6, "RNIMP1564", LunghezzaImporto},
        {ResiduoRN47Col11, "RNIMP1571", LunghezzaImporto},
        {ResiduoRN47Col12, "RNIMP1578", LunghezzaImporto},
        {ResiduoRN47Col13, "RNIMP1450", LunghezzaImporto},
        {ResiduoRN47Col14, "RNIMP1457", LunghezzaImporto},
        {ResiduoRN47Col15, "RNIMP2125", LunghezzaImporto},
        {ResiduoRN47Col21, "RNIMP0953", LunghezzaImporto},
        {ResiduoRN47Col26, "RNIMP1761", LunghezzaImporto},
        {ResiduoRN47Col27, "RNIMP2265", LunghezzaImporto},
        {ResiduoRN47Col28, "RNIMP2272", LunghezzaImporto},
        {ResiduoRN47Col31, "RNIMP1865", LunghezzaImporto},
        {ResiduoRN47Col32, "RNIMP2279", LunghezzaImporto},
        {ResiduoRN47Col33, "RNIMP2111", LunghezzaImporto},
        {ResiduoRN47Col36, "RNIMP0687", LunghezzaImporto},
        {ResiduoRN47Col37, "RNIMP0708", LunghezzaImporto},
        {ResiduoRN47Col38, "RNIMP0041", LunghezzaImporto},
        {ResiduoRN47Col39, "RNIMP0946", LunghezzaImporto},
        {ResiduoRN47Col40, "RNIMP1372", LunghezzaImporto},
        {ResiduoRN47Col42, "RNIMP1592", LunghezzaImporto},
        {ResiduoRN47Col43, "RNIMP2237", LunghezzaImporto},
        {ResiduoRN47Col44, "RNIMP2349", LunghezzaImporto},
        {ResiduoRN47Col45, "RNIMP2370", LunghezzaImporto},
        {ResiduoRN47Col46, "RNIMP2377", LunghezzaImporto},
        {ResiduoRN47Col47, "RNIMP2384", LunghezzaImporto},
        {ResiduoRN47Col48, "RNIMP2517", LunghezzaImporto},
        {ResiduoRN47Col51, "RNIMP2524", LunghezzaImporto},
        {ResiduoRN47Col52, "RNIMP2531", LunghezzaImporto},
        {ResiduoRN47Col53, "RNIMP2538", LunghezzaImporto},
        {ResiduoRN47Col54, "RNIMP2545", LunghezzaImporto},
        {ResiduoRS347Col1, "RNIMP1931", LunghezzaImporto},
        {ResiduoRS347Col2, "RNIMP2286", LunghezzaImporto},
        {ResiduoRS347Col3, "RNIMP0596", LunghezzaImporto},
        {ResiduoRS347Col6, "RNIMP0750", LunghezzaImporto},
        {ResiduoRS347Col11, "RNIMP0771", LunghezzaImporto},
        {ResiduoRS347Col12, "RNIMP0778", LunghezzaImporto},
        {ResiduoRS347Col13, "RNIMP1471", LunghezzaImporto},
        {ResiduoRS347Col14, "RNIMP1684", LunghezzaImporto},
        {ResiduoRS347Col15, "RNIMP2139", LunghezzaImporto},
        {ResiduoRS347Col21, "RNIMP1084", LunghezzaImporto},
        {ResiduoRS347Col26, "RNIMP1994", LunghezzaImporto},
        {ResiduoRS347Col27, "RNIMP2293", LunghezzaImporto},
        {ResiduoRS347Col28, "RNIMP2300", LunghezzaImporto},
        {ResiduoRS347Col31, "RNIMP1023", LunghezzaImporto},
        {ResiduoRS347Col32, "RNIMP2307", LunghezzaImporto},
        {ResiduoRS347Col33, "RNIMP2146", LunghezzaImporto},
        {ResiduoRS347Col36, "RNIMP1363", LunghezzaImporto},
        {ResiduoRS347Col37, "RNIMP1386", LunghezzaImporto},
        {ResiduoRS347Col38, "RNIMP1342", LunghezzaImporto},
        {ResiduoRS347Col39, "RNIMP1393", LunghezzaImporto},
        {ResiduoRS347Col40, "RNIMP1414", LunghezzaImporto},
        {ResiduoRS347Col42, "RNIMP1768", LunghezzaImporto},
        {ResiduoRS347Col43, "RNIMP2356", LunghezzaImporto},
        {ResiduoRS347Col44, "RNIMP2391", LunghezzaImporto},
        {ResiduoRS347Col45, "RNIMP2398", LunghezzaImporto},
        {ResiduoRS347Col46, "RNIMP2405", LunghezzaImporto},
        {ResiduoRS347Col47, "RNIMP2412", LunghezzaImporto},
        {ResiduoRS347Col48, "RNIMP2559", LunghezzaImporto},
    };
    for (const auto& c : casi) {
        const CampoDescrittore* trovato = nullptr;
        for (const auto& f : buffer->campi)
            if (f.nome == c.nome) trovato = &f;
        ASSERT_NE(trovato, nullptr) << c.nome;
        EXPECT_EQ(trovato->offset, c.offset) << c.nome;
        EXPECT_EQ(trovato->dimensione, c.lunghezza) << c.nome;
    }
}

// The fields of the expenses record the computation names (the RN figures it hands back, the rent
// rows it reads) stand where the record's layout lays them.
TEST(CampiNominatiRN, TheNamedFieldsOfTheExpensesRecordAreItsLayouts) {
    Pds pds;
    ASSERT_TRUE(pds.Load("rd4qrn01")) << pds.UltimoErrore();
    const LayoutDescrittore* oneri = pds.Layout(4);
    ASSERT_NE(oneri, nullptr);
    struct Caso {
        int offset;
        const char* nome;
        int lunghezza;
    };
    const Caso casi[] = {
        {rn::oneri::RedditoComplessivo, "RPIMP1208", LunghezzaImporto},
        {rn::oneri::RedditoComplessivoEsteso, "RPIMP1215", LunghezzaImporto},
        {rn::oneri::AgevolazioneTotale, "RPIMP1222", LunghezzaImporto},
        {rn::oneri::ImpostaLorda, "RPIMP1236", LunghezzaImporto},
        {rn::oneri::GiorniInquilini, "RPGG0851", 2},
        {rn::oneri::GiorniInquilini + 2, "RPPERC0853", 2},
        {rn::oneri::GiorniCanoneConvenzionale, "RPGG0493", 2},
        {rn::oneri::GiorniCanoneConvenzionale + 2, "RPPERC0495", 2},
        {rn::oneri::GiorniTrasferimentoLavoro, "RPGG0503", 2},
        {rn::oneri::GiorniTrasferimentoLavoro + 2, "RPPERC0505", 2},
        {rn::oneri::GiorniGiovaniInquilini, "RPGG0861", 2},
        {rn::oneri::GiorniGiovaniInquilini + 2, "RPPERC0863", 2},
        {rn::oneri::CanoneGiovaniInquilini, "RPIMP1438", LunghezzaImporto},
    };
    for (const auto& c : casi) {
        const CampoDescrittore* trovato = nullptr;
        for (const auto& f : oneri->campi)
            if (f.nome == c.nome) trovato = &f;
        ASSERT_NE(trovato, nullptr) << c.nome;
        EXPECT_EQ(trovato->offset, c.offset) << c.nome;
        EXPECT_EQ(trovato->dimensione, c.lunghezza) << c.nome;
    }
}

}  // namespace
