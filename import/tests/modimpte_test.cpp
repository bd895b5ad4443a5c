// The shared routines of the post-import classes: region and country names, two-digit codes,
// the commitment-to-transmit record.
#include "import/modimpte.h"

#include "cartelle_prova.h"
#include "import/routine_interno.h"

namespace {

// Each test runs between Prepara and Ripristina, inherited from CartelleImportazione, so a test
// that needs a table or an archive lays or opens it itself.
class RoutineComuni : public ::testing::Test, protected CartelleImportazione {
protected:
    void SetUp() override {
        Prepara("modimpte");
        // The descriptors the routines open by name are the program's own.
        Pds::ImpostaCartellaDescrittori(std::filesystem::path(REDDITI_DATA_DIR) / "descriptors");
    }
    void TearDown() override { Ripristina(); }
};

TEST_F(RoutineComuni, RegionsByTheirTwoDigitCode) {
    EXPECT_EQ(ModImpTe::fnDescrizioneRegione("21"), "Veneto");
    EXPECT_EQ(ModImpTe::fnDescrizioneRegione("01"), "Abruzzo");
    // The code must match in full: "1" does not find the region of "01". A miss gives 21 blanks,
    // not an empty string as the country lookup does.
    for (const char* c : {"22", "00", "", "1", "veneto"}) EXPECT_EQ(ModImpTe::fnDescrizioneRegione(c), std::string(21, ' ')) << c;
}

TEST_F(RoutineComuni, CountriesFromTheDemonstrationTable) {
    // This lookup has to stay ahead of PosaTabellaPaesiDemo, since afterwards the same code gives
    // "Francia".
    EXPECT_EQ(ModImpTe::fnDescrizionePaese("FR"), "");  // no table yet
    std::string errore;
    ASSERT_TRUE(importazione::PosaTabellaPaesiDemo(&errore)) << errore;
    EXPECT_EQ(ModImpTe::fnDescrizionePaese("FR"), "Francia");
    EXPECT_EQ(ModImpTe::fnDescrizionePaese("ZZ"), "");
}

TEST_F(RoutineComuni, AWholeNumberFromOneToNineGetsItsLeadingZero) {
    Record r;
    r.Fields().Add("Z", TipoTesto, 0, 2, 2, 0);
    // The field is two wide, so the raw value shows the padding: "9" becomes "09", while "0" stays
    // outside the range and keeps its trailing blank, as "A" does.
    const std::pair<const char*, const char*> casi[] = {{"9", "09"}, {"1", "01"}, {"0", "0 "}, {"12", "12"}, {"A", "A "}, {"", "  "}};
    for (const auto& [valore, atteso] : casi) {
        r.Clear();
        r.Field("Z").SetValue(valore);
        ModImpTe::sbZeroInizialeCampo(r, "Z");
        EXPECT_EQ(r.Field("Z").RawValue(), atteso) << valore;
    }
}

TEST_F(RoutineComuni, TheCommitmentToTransmitIsWrittenAndUpdated) {
    ModImpTe::sbScriviImpegnoTrasmissione(7, 2022, "740", "RSSMRA80A01H501U", "20230315", "1", "X", "");
    Pds pds;
    ASSERT_TRUE(pds.Load("unimpegn")) << pds.UltimoErrore();
    ASSERT_GE(pds.ApriArchivio(0), 1);
    auto r = pds.Record(0);
    // Fills the four key fields and repositions on them, with 0 taken as found. Clearing first
    // keeps values of an earlier read from satisfying the checks that follow.
    auto leggi = [&] {
        r->Clear();
        r->Field("IMPTRANNO").SetValue(2022);
        r->Field("IMPTRPROC").SetValue("740");
        r->Field("IMPTRCOFIDITTA").SetValue("RSSMRA80A01H501U");
        r->Field("IMPCODINTER").SetValue(7);
        return r->Reposition(false) == 0;
    };
    ASSERT_TRUE(leggi());
    EXPECT_EQ(r->Field("IMPTRDATA").Testo(), "20230315");
    EXPECT_EQ(r->Field("IMPTRPRECONTRIB").RawValue(), "X");
    EXPECT_EQ(r->Field("IMPTRPREINTERME").RawValue(), " ");
    EXPECT_EQ(r->Field("IMPRICAVVTEL").Testo(), "X");
    EXPECT_EQ(r->Field("IMPAVVTEL").Testo(), "2");
    EXPECT_EQ(r->Field("IMPTRANNODICH").Intero(), 2023);
    // Prepared by the intermediary, no notice: the same record updated.
    ModImpTe::sbScriviImpegnoTrasmissione(7, 2022, "740", "RSSMRA80A01H501U", "20230401", "0", "", "X");
    // The second call repeats year, procedure, tax code and intermediary 7, so the same key finds
    // it. The sixth argument going from "1" to "0" must blank IMPTRPRECONTRIB as well as set
    // IMPTRPREINTERME.
    ASSERT_TRUE(leggi());
    EXPECT_EQ(r->Field("IMPTRDATA").Testo(), "20230401");
    EXPECT_EQ(r->Field("IMPTRPRECONTRIB").RawValue(), " ");
    EXPECT_EQ(r->Field("IMPTRPREINTERME").RawValue(), "X");
    EXPECT_EQ(r->Field("IMPAVVTEL").Testo(), "1");
    EXPECT_EQ(r->Field("IMPINVTELINT").Testo(), "X");
}

}  // namespace
