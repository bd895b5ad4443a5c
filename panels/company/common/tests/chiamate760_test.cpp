// The calling layer of the 760 panels: what each caller makes of a library's answer, and what
// goes to the libraries and comes back.
#include <gtest/gtest.h>

#include <string>

#include "outside/KelRd6Man03W32/kelrd6man03.h"
#include "outside/KelRd6Mul02W32/kelrd6mul02.h"
#include "outside/KelRd6Mul03W32/kelrd6mul03.h"
#include "panels/company/common/chiamate760.h"

using namespace chiamate760;

namespace {

// Clears the three registries before each test. They hold both the programmed answers and the
// recorded calls, so without this an answer could leak into the next test and index 0 could point
// to an earlier call.
class Chiamate760 : public ::testing::Test {
protected:
    void SetUp() override {
        kelrd6man03::Registro().Azzera();
        kelrd6mul02::Registro().Azzera();
        kelrd6mul03::Registro().Azzera();
    }
};

// The same number means different things to different callers: 1 is refused for RJ2 but accepted
// for RVOperazioni, where -1 is refused, and RJ1 refuses both 2 and -1. Each row fixes one such
// pair, so a caller moved to another rule shows up here.
TEST(Significati, RifiutoDelCampoPerChiamante) {
    struct Caso {
        Chiamante c;
        int32_t risultato;
        bool rifiutato;
    };
    const Caso casi[] = {
        {Chiamante::RJ2, 1, true},           {Chiamante::RJ2, -1, false},          {Chiamante::RJ2, 2, false},
        {Chiamante::RH, 1, true},            {Chiamante::RV1, 1, true},            {Chiamante::RV1, -1, false},
        {Chiamante::RJ1, 2, true},           {Chiamante::RJ1, -1, true},           {Chiamante::RJ1, 0, false},
        {Chiamante::RVOperazioni, 1, false}, {Chiamante::RVOperazioni, -1, true},  {Chiamante::RHSotto, -1, true},
        {Chiamante::RHSotto, 1, false},      {Chiamante::RT, 1, true},             {Chiamante::RT, 2, false},
        {Chiamante::RTProspetti, 2, true},   {Chiamante::RTElementi, 1, true},     {Chiamante::RTElementi, -1, false},
        {Chiamante::RTProspettoIII, -5, true}, {Chiamante::TN2, 1, false},         {Chiamante::PN2, 1, true},
        {Chiamante::PN2, 2, false},
    };
    for (const auto& k : casi) {
        // Names the failing row by the caller's enum number and the library's result, since the
        // loop runs one shared assertion.
        SCOPED_TRACE(std::to_string(static_cast<int>(k.c)) + " / " + std::to_string(k.risultato));
        EXPECT_EQ(DopoCampoRifiutato(k.c, k.risultato), k.rifiutato);
    }
    // The library of each caller.
    EXPECT_EQ(SignificatoDi(Chiamante::RJ2).libreria, Libreria::Man03);
    EXPECT_EQ(SignificatoDi(Chiamante::RJ1).libreria, Libreria::Mul02);
    EXPECT_EQ(SignificatoDi(Chiamante::RVOperazioni).libreria, Libreria::Mul03);
    EXPECT_EQ(SignificatoDi(Chiamante::RT).libreria, Libreria::Man02);
}

// For the callers in the list only 0 opens a field; 1, -1 and 7 stand for any other answer and
// close it.
TEST(Significati, AbilitazionePerChiamante) {
    for (Chiamante c : {Chiamante::RJ2, Chiamante::RJ1, Chiamante::RV1, Chiamante::RVOperazioni, Chiamante::RT,
                        Chiamante::TN2, Chiamante::PN2}) {
        EXPECT_TRUE(CampoAbilitato(c, 0));
        EXPECT_FALSE(CampoAbilitato(c, 1));
        EXPECT_FALSE(CampoAbilitato(c, -1));
        EXPECT_FALSE(CampoAbilitato(c, 7));
    }
    // The RT prospect dialogs close a field on 1 only.
    EXPECT_TRUE(CampoAbilitato(Chiamante::RTProspetti, 7));
    EXPECT_FALSE(CampoAbilitato(Chiamante::RTProspetti, 1));
}

// The record has 300 characters, the library must receive 4096, and the caller must get 300 back.
// The padding is blanks and may not remain in the record.
TEST_F(Chiamate760, IlDopoCampoPassaQuattromilaNovantaseiCaratteriERiprendeIlBufferSempre) {
    std::string rec(300, 'r');
    std::string atteso = rec;
    atteso.replace(0, 3, "XYZ");
    // Programmed for case 12 only: the library answers 1, a refusal for RJ2, and writes XYZ over
    // the start of the text. Positions 3 to 299 must keep their r.
    kelrd6man03::Registro().Programma("fnDopoCaseW32", 12, outside::Risposta{1, std::string("XYZ")});
    EXPECT_TRUE(man03::DopoCampo(Chiamante::RJ2, rec, 40, 12));
    EXPECT_EQ(rec, atteso);  // refused, and the rewritten record stored all the same
    const auto c = kelrd6man03::Registro().Chiamate("fnDopoCaseW32");
    ASSERT_EQ(c.size(), 1u);
    ASSERT_EQ(c[0].buffer[0].size(), 4096u);
    EXPECT_EQ(c[0].buffer[0].substr(0, 300), std::string(300, 'r'));
    EXPECT_EQ(c[0].buffer[0].substr(300), std::string(4096 - 300, ' '));
    // Field start first, then the case, as given in the call.
    EXPECT_EQ(c[0].interi, (std::vector<int32_t>{40, 12}));

    // Mul03 accepts 1 on the operation pages, refuses -1; its RV section-1 rule refuses 1.
    kelrd6mul03::Registro().Programma("fnDopoCaseW32", outside::QualsiasiCaso, 1);
    EXPECT_FALSE(mul03::DopoCampo(Chiamante::RVOperazioni, rec, 0, 1));
    // Programming the same function again replaces its earlier answer, so one record serves both
    // results.
    kelrd6mul03::Registro().Programma("fnDopoCaseW32", outside::QualsiasiCaso, -1);
    EXPECT_TRUE(mul03::DopoCampo(Chiamante::RVOperazioni, rec, 0, 1));
    kelrd6mul03::Registro().Programma("fnDopoCaseRVW32", outside::QualsiasiCaso, 1);
    EXPECT_TRUE(mul03::DopoCampoRV(rec, 0, 1));
    // The call gives only 0 and 1; the third integer, 1, is added by the calling layer.
    EXPECT_EQ(kelrd6mul03::Registro().Chiamate("fnDopoCaseRVW32")[0].interi, (std::vector<int32_t>{0, 1, 1}));
    // Mul02 (the RJ rows) refuses 2.
    kelrd6mul02::Registro().Programma("fnDopoCaseW32", outside::QualsiasiCaso, 2);
    EXPECT_TRUE(mul02::DopoCampo(Chiamante::RJ1, rec, 0, 1));
}

// Unlike the after-field rule, the open hook gets the record at its own length, 120 characters
// here, without padding.
TEST_F(Chiamate760, LeAltreChiamatePassanoIlRecordSemplice) {
    std::string rec(120, 'a');
    kelrd6man03::Registro().Programma("sbChiamateW32", outside::NessunCaso, outside::Risposta{0, std::string("NEW")});
    man03::Apertura(rec, 1);
    // The fourth character is the first one the library did not write, so the a shows that the
    // rest of the record survived.
    EXPECT_EQ(rec.substr(0, 4), "NEWa");  // taken back
    EXPECT_EQ(kelrd6man03::Registro().Chiamate("sbChiamateW32")[0].buffer[0].size(), 120u);

    // Answer 3 for case 9 closes the field, as any value but 0 does. Case 8 has no programmed
    // answer and counts as enabled.
    kelrd6man03::Registro().Programma("fnAbilitaDisabilitaCampoW32", 9, 3);
    EXPECT_FALSE(man03::Abilitato(Chiamante::RJ2, rec, 5, 9, 0));
    EXPECT_TRUE(man03::Abilitato(Chiamante::RJ2, rec, 5, 8, 0));
    EXPECT_EQ(kelrd6man03::Registro().Chiamate("fnAbilitaDisabilitaCampoW32")[0].interi, (std::vector<int32_t>{5, 9, 0}));

    // The checks get a copy: what the library writes is dropped.
    kelrd6man03::Registro().Programma("fnControlliPrimaF10W32", outside::QualsiasiCaso, outside::Risposta{0, std::string("ZZZ")});
    const std::string prima = rec;
    man03::Controlli(rec, 2);
    EXPECT_EQ(rec, prima);
    // The caller passes only the mode, 2; the -1 before it comes from the calling layer.
    EXPECT_EQ(kelrd6man03::Registro().Chiamate("fnControlliPrimaF10W32")[0].interi, (std::vector<int32_t>{-1, 2}));

    // The flag update rewrites the old buffer, not the new one.
    std::string vecchio(120, 'v');
    kelrd6man03::Registro().Programma("WsbAggiornaFlag760Man03", outside::NessunCaso, outside::Risposta{0, std::string("Q")});
    man03::AggiornaFlag(rec, vecchio, "760_RJ2");
    const auto f = kelrd6man03::Registro().Chiamate("WsbAggiornaFlag760Man03");
    ASSERT_EQ(f.size(), 1u);
    // The registry keeps the text as it was sent, so the old buffer shows its 120 v and not the
    // programmed Q.
    EXPECT_EQ(f[0].buffer[1], std::string(120, 'v'));
    EXPECT_EQ(f[0].testi[0], "760_RJ2");
    // The closing 1 is added by the calling layer, not passed by the caller.
    EXPECT_EQ(f[0].interi, std::vector<int32_t>{1});
    // The new text is only read: it must still equal the copy taken before the checks.
    EXPECT_EQ(rec, prima);

    // Mul03's write refused: the save fails.
    kelrd6mul03::Registro().Programma("fnRegistrazioneW32", outside::NessunCaso, -1);
    // An answer of -1 from the library becomes False for the caller.
    EXPECT_FALSE(mul03::Registra(rec, 0));
}

}  // namespace
