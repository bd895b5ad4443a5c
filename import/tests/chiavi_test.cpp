// A record's key written from its archive line: every text part at its own width, cut or
// blank-padded, and nothing written past the end of the record.
#include <functional>
#include <string>
#include <vector>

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

// A key that does not hold (an element number its field cannot hold or that falls outside the
// record, a further part that does not fit its integer) is said once and leaves the record as it
// held, none of the parts written before it kept.
TEST_F(Chiavi, ARefusedKeyLeavesTheRecordAsItHeld) {
    auto& d = ModContr::Stato().ArchivioCorrente;
    const std::string prima = d.Record->buffer();
    const auto fine = static_cast<int16_t>(prima.size());
    struct Caso {
        const char* nome;
        std::function<void(DescrittoreArchivio&)> prepara;
        const char* titolo;
    };
    const std::vector<Caso> casi = {
        {"element number too long",
         [](DescrittoreArchivio& x) { x.PosNumeroElemento = 40, x.LenNumeroElemento = 1, x.ValNumeroElemento = 12; },
         "frmProgress::LeggiScriviNumeroElemento"},
        {"prospect number too long after the element number",
         [](DescrittoreArchivio& x) {
             x.PosNumeroElemento = 40, x.LenNumeroElemento = 2, x.ValNumeroElemento = 7;
             x.PosNumElemProsp = 42, x.LenNumElemProsp = 1, x.ValNumElemProsp = 34;
         },
         "frmProgress::LeggiScriviNumeroElemento"},
        {"element number past the record",
         [fine](DescrittoreArchivio& x) { x.PosNumeroElemento = fine - 1, x.LenNumeroElemento = 3; },
         "frmProgress::LeggiScriviNumeroElemento"},
        {"further integer part too large",
         [](DescrittoreArchivio& x) {
             x.NumeroAltreChiavi = 2;
             x.PosAltreChiavi = {0, 44, 48};
             x.ValAltreChiavi = {"", "KL", "99999"};
             x.TipoAltreChiavi = {0, TipoTesto, TipoIntero};
             x.LenAltreChiavi = {0, 2, 2};
         },
         "FrmProgress::InizializzaChiave"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto record = d.Record;
        d = DescrittoreArchivio{};
        d.Record = record;
        d.PosRegimeIva = 0;
        d.PosTipoRecord = 1;
        d.ValTipoRecord = "A";
        d.PosCodiceFiscale = 5;
        c.prepara(d);
        messaggi->Pulisci();
        importazione::InizializzaChiave(d);
        EXPECT_EQ(d.Record->buffer(), prima);
        ASSERT_EQ(messaggi->Mostrati().size(), 1u);
        EXPECT_EQ(messaggi->Mostrati()[0].titolo, c.titolo);
    }
}

}  // namespace
