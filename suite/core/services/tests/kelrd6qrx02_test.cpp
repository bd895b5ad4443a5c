// The capital-goods accounting update of the suite as the RU panels call it: fixed 6144-byte
// images, recorded, the old one rewritten in place when the stand-in is told to.
#include <gtest/gtest.h>

#include <string>

#include "services/kelrd6qrx02.h"

namespace {

TEST(AggiornaCedutoBNS, EveryCallIsRecordedAndTheOldImageMayBeRewritten) {
    suite::AzzeraCedutoBNS();
    std::string vecchio(suite::LunghezzaBufferBNS, 'v');
    std::string nuovo(suite::LunghezzaBufferBNS, 'n');
    WsbAggiornaCedutoRUinBNS(vecchio.data(), nuovo.data(), 6935, 0);
    EXPECT_EQ(vecchio, std::string(suite::LunghezzaBufferBNS, 'v'));
    suite::StatoCedutoBNS().vecchioRiscritto = "RISCRITTO";
    WsbAggiornaCedutoRUinBNS(vecchio.data(), nuovo.data(), 6937, 1);
    EXPECT_EQ(vecchio.substr(0, 10), "RISCRITTO ");
    EXPECT_EQ(vecchio.size(), suite::LunghezzaBufferBNS);
    const auto& c = suite::StatoCedutoBNS().chiamate;
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].codiceTributo, 6935);
    EXPECT_EQ(c[0].modo, 0);
    EXPECT_EQ(c[1].codiceTributo, 6937);
    EXPECT_EQ(c[1].modo, 1);
    EXPECT_EQ(c[1].vecchio, std::string(suite::LunghezzaBufferBNS, 'v'));
    EXPECT_EQ(c[1].nuovo, nuovo);
    suite::AzzeraCedutoBNS();
}

}  // namespace
