// The declared functions the RN and CR hooks call: their default answers and the settable ones.
#include <gtest/gtest.h>

#include <string>

#include "kel32/kel32.h"
#include "services/servizirn.h"

using namespace suite;

namespace {

// Clears the shared answers and recorded calls before and after each test, so the sizes checked
// below count that test's calls alone.
class ServiziRN : public ::testing::Test {
protected:
    void SetUp() override { AzzeraStatoServiziRN(); }
    void TearDown() override { AzzeraStatoServiziRN(); }
};

TEST_F(ServiziRN, TheDelegationMonthIsTheStartMonthUnlessSet) {
    char data[4];
    ASSERT_EQ(stdata("20230716", data, 8), 0);
    // This overload takes year, month and day as numbers, and its default answer is the month
    // argument, 7 here.
    EXPECT_EQ(WFnNewMeseDaRateizzazione(2023, 7, 16, 0, data), 7);
    StatoServiziRNCorrente().meseDelega = 11;
    EXPECT_EQ(WFnNewMeseDaRateizzazione(2023, 7, 16, 0, data), 11);
    ASSERT_EQ(StatoServiziRNCorrente().chiamateMese.size(), 2u);
    EXPECT_EQ(StatoServiziRNCorrente().chiamateMese[0].anno, 2023);
    EXPECT_EQ(StatoServiziRNCorrente().chiamateMese[0].giorno, 16);
}

TEST_F(ServiziRN, ATaxCodeKeyIsItsNumericValue) {
    struct Caso {
        const char* codice;
        int atteso;
    };
    // Leading zeros are dropped, so 0001 becomes 1. A letter or a blank in one of the four places
    // gives -1, even when the rest are digits, as in 401 followed by a blank.
    const Caso casi[] = {{"4001", 4001}, {"0001", 1}, {"9999", 9999}, {"1816", 1816},
                         {"40A1", -1},   {"401 ", -1}, {"    ", -1},   {"LM01", -1}};
    for (const auto& c : casi) EXPECT_EQ(CotribuString2IntW32(c.codice), c.atteso) << c.codice;
    EXPECT_EQ(CotribuString2IntW32(nullptr), -1);
}

TEST_F(ServiziRN, TheZfuFillerLeavesItsAmountAt4106) {
    // 4113 bytes are 4106 of record plus the 7 of the amount, which therefore ends exactly at the
    // buffer's end.
    std::string b(4113, ' ');
    b[0] = 'A';
    sbCalcola_FillerZFU_W32(b.data(), 0);
    char t[40];
    cfload(t, b.data(), 4106, 7, 5, 13, 2);
    EXPECT_STREQ(t, "0.00");
    StatoServiziRNCorrente().importoFillerZFU = "123.45";
    sbCalcola_FillerZFU_W32(b.data(), 0);
    cfload(t, b.data(), 4106, 7, 5, 13, 2);
    EXPECT_STREQ(t, "123.45");
    ASSERT_EQ(StatoServiziRNCorrente().buffersFillerZFU.size(), 2u);
    // The recorded copy stops where the amount begins, so it holds the input and not the result.
    EXPECT_EQ(StatoServiziRNCorrente().buffersFillerZFU[0].size(), 4106u);
    EXPECT_EQ(StatoServiziRNCorrente().buffersFillerZFU[0][0], 'A');
}

}  // namespace
