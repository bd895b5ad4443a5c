// The message log object without a window: groups, kinds and the count that stops a caller.
#include <gtest/gtest.h>

#include "services/registrolog.h"

// Kinds 1 and 2 count, while 3 and 7 are only kept: four entries, count 2.
TEST(RegistroMessaggi, OnlyRulesAndMissingValuesCount) {
    suite::RegistroMessaggi log;
    EXPECT_EQ(log.Conteggio(), 0);
    log.TitoloGruppo("ISA - Personale");
    log.AddMessaggio(3, "consiglio");
    log.AddMessaggio(7, "avviso", "A0100101");
    EXPECT_EQ(log.Conteggio(), 0);
    log.AddMessaggio(1, "regola");
    log.TitoloGruppo("ISA - Multiattività");
    log.AddMessaggio(2, "mancante");
    EXPECT_EQ(log.Conteggio(), 2);
    EXPECT_EQ(log.NumMessaggi(), 4);
    EXPECT_EQ(log.NumMessaggiPerTipo(3), 1);
    EXPECT_EQ(log.Voci()[1].campo, "A0100101");
    // An entry keeps the group current when it was added; the later title does not change it.
    EXPECT_EQ(log.Voci()[2].gruppo, "ISA - Personale");
    EXPECT_EQ(log.Voci()[3].gruppo, "ISA - Multiattività");
    log.Clear();
    EXPECT_EQ(log.NumMessaggi(), 0);
    // Clear drops the current group too, not only the entries.
    EXPECT_EQ(log.Gruppo(), "");
}
