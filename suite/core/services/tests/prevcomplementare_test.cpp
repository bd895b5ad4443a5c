/*
 * Looks up a tax code in data set by the test and checks the return value, the bytes written to
 * the output buffer and the recorded call. The data and the calls live in one shared state, which
 * the fixture clears before and after each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "services/prevcomplementare.h"

namespace {

class PrevComplementare : public ::testing::Test {
protected:
    void SetUp() override { suite::AzzeraPrevComplementare(); }
    void TearDown() override { suite::AzzeraPrevComplementare(); }
};

TEST_F(PrevComplementare, NotFoundByDefaultLeavesTheOutputUntouched) {
    char out[80];
    // The fill makes any byte written by the lookup visible.
    std::memset(out, 'z', sizeof out);
    EXPECT_EQ(WFnLeggiOldPrevComplementare_QOV(out, "RSSMRA80A01H501U", "/tmp/red422", 0), 0);
    EXPECT_EQ(std::string(out, sizeof out), std::string(sizeof out, 'z'));
    EXPECT_EQ(WFnLeggiOldPrevComplementare_QOV(nullptr, "RSSMRA80A01H501U", "", 0), 0);
    EXPECT_EQ(WFnLeggiOldPrevComplementare_QOV(out, nullptr, "", 0), 0);
}

// The engines pass the 16 bytes of a record: no NUL, a shorter code blank-padded.
TEST_F(PrevComplementare, FoundCopiesTheSetDataPaddedWithZeros) {
    suite::StatoPrevComplementare().dati["BNCLRA82C45F20"] = "ABCDEFG";
    char record[32];
    std::memset(record, 'q', sizeof record);
    // Only the first 16 bytes are read: 14 of code and two blanks, which are trimmed to match the
    // key above. "XYZ" must not become part of the code.
    std::memcpy(record, "BNCLRA82C45F20  XYZ", 19);
    char out[80];
    std::memset(out, 'z', sizeof out);
    EXPECT_EQ(WFnLeggiOldPrevComplementare_QOV(out, record, "/dir", 1), 1);
    EXPECT_EQ(std::string(out, 7), "ABCDEFG");
    EXPECT_EQ(std::string(out + 7, suite::LunghezzaPrevComplementareAP - 7),
              std::string(suite::LunghezzaPrevComplementareAP - 7, '\0'));
    // The zeros stop at the declared length; the byte after it is still the caller's.
    EXPECT_EQ(out[suite::LunghezzaPrevComplementareAP], 'z');
    ASSERT_EQ(suite::StatoPrevComplementare().chiamate.size(), 1u);
    EXPECT_EQ(suite::StatoPrevComplementare().chiamate[0].codiceFiscale, "BNCLRA82C45F20");
    EXPECT_EQ(suite::StatoPrevComplementare().chiamate[0].cartella, "/dir");
    EXPECT_EQ(suite::StatoPrevComplementare().chiamate[0].flag, 1);
}

}  // namespace
