// The archive layer's notices reach the office through the message service and the message log.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "isam/isam.h"
#include "messaggi_prova.h"
#include "radice_prova.h"

namespace {

namespace fs = std::filesystem;

using AvvisiArchivi = RadiceProva;

TEST_F(AvvisiArchivi, AJournalThatCannotBeReadIsShownOnceAndKeptInTheMessageLog) {
    const DefinizioneArchivio def{32, {IndiceIsam{{{0, 8, 0}}, false}}};
    ASSERT_EQ(ais_build("/usr/diz4/qa", def), 0);
    // A journal whose header is gone, with what was its body.
    Scrivi(radice / ".lotti" / "giornale-01", std::string(4096, '\0') + std::string(64, 'x'));
    KelLog_Init();
    const int h = isamoo("/usr/diz4/qa", "r", "m");
    ASSERT_GE(h, 1) << get_iserrno();
    isamcl(h);
    const std::string giornale = (radice / ".lotti" / "giornale-01").string();
    ASSERT_EQ(messaggi->Mostrati().size(), 1u);
    const auto& m = messaggi->Mostrati().front();
    EXPECT_EQ(m.titolo, "Registrazione forse incompleta");
    EXPECT_EQ(m.icona, suite::Icona::Esclamazione);
    EXPECT_NE(m.testo.find(giornale), std::string::npos) << m.testo;
    EXPECT_EQ(suite::prova::VociLogCon(giornale).size(), 1u);
    EXPECT_FALSE(suite::LogBloccante());
    EXPECT_FALSE(fs::exists(giornale));
    EXPECT_FALSE(fs::is_empty(radice / ".lotti" / "danneggiati"));
    isam::RilasciaFile(radice);
}

}  // namespace
