// A record's key written from its archive line: every text part at its own width, cut or
// blank-padded, and nothing written past the end of the record.
#include <string>

#include "import/routine_importazione.h"
#include "motore_fixture.h"

using namespace telematico_prova;

namespace {

class Chiavi : public MotoreProva {
protected:
    void SetUp() override {
        MotoreProva::SetUp();
        CreaArchivio("IMPCAMPI", 0);
        telematico->AggiungiDichiarazione(kDichiarante);
        ASSERT_TRUE(pds.Load("IMPCAMPI")) << pds.UltimoErrore();
        auto& d = ModContr::Stato().ArchivioCorrente;
        d = DescrittoreArchivio{};
        d.Record = pds.Record(0);
        // A mark in every byte, so that each byte a part writes shows.
        d.Record->setBuffer(std::string(d.Record->buffer().size(), '#'));
    }

    Pds pds;
};

TEST_F(Chiavi, TextPartsAreWrittenAtTheirWidthCutOrPaddedAndNeverPastTheRecord) {
    auto& d = ModContr::Stato().ArchivioCorrente;
    const std::string prima = d.Record->buffer();
    const long fine = static_cast<long>(prima.size());
    ASSERT_GT(fine, 50);
    d.PosRegimeIva = 0;
    d.PosTipoRecord = 1;
    d.ValTipoRecord = "AB";  // one character of two
    d.PosLetteraQuadro = 2;
    d.ValLetteraQuadro = "R";  // padded to three
    d.LenLetteraQuadro = 3;
    d.PosCodiceFiscale = 5;
    d.PosCodiceEstinto = 21;
    d.NumeroAltreChiavi = 2;
    d.PosAltreChiavi = {0, 37, static_cast<int16_t>(fine - 2)};
    d.ValAltreChiavi = {"", "XY", "LMNOP"};
    d.TipoAltreChiavi = {0, TipoTesto, TipoTesto};
    d.LenAltreChiavi = {0, 4, 5};

    importazione::InizializzaChiave(d);

    const std::string& b = d.Record->buffer();
    const std::string regime = (importazione::DichiarazioneCorrente().Regime() + " ").substr(0, 1);
    EXPECT_EQ(b.substr(0, 42), regime + "A" + "R  " + kDichiarante + std::string(16, ' ') + "XY  " + "#");
    // The last part finds room for two of its five characters; the record keeps its length.
    EXPECT_EQ(b.size(), prima.size());
    EXPECT_EQ(b.substr(static_cast<size_t>(fine - 3)), "#LM");
    EXPECT_EQ(b.substr(42, static_cast<size_t>(fine - 45)), prima.substr(42, static_cast<size_t>(fine - 45)));
    EXPECT_TRUE(messaggi->Mostrati().empty());
}

}  // namespace
