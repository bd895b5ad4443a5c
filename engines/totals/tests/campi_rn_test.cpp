// The named fields of the RN work buffer against the form environment's descriptor, read through
// the record layer: a constant that drifts from the layout would read a neighbour's bytes.
#include <gtest/gtest.h>

#include "engines/common/importi.h"
#include "engines/totals/campi_rn.h"
#include "records/records.h"

namespace {

using namespace rn::campo;
using importi::LunghezzaImporto;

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
        {rn::oneri::RP71Cod1Percentuale, "RPPERC0853", LunghezzaImporto},
        {rn::oneri::GiorniCanoneConvenzionale, "RPGG0493", 2},
        {rn::oneri::RP71Cod2Percentuale, "RPPERC0495", LunghezzaImporto},
        {rn::oneri::GiorniTrasferimentoLavoro, "RPGG0503", 2},
        {rn::oneri::RP72Percentuale, "RPPERC0505", LunghezzaImporto},
        {rn::oneri::GiorniGiovaniInquilini, "RPGG0861", 2},
        {rn::oneri::RP71Cod4Percentuale, "RPPERC0863", LunghezzaImporto},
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
