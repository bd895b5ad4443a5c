/*
 * Fills the message log, shows it and checks the verdict that comes back. KelLog adds entries,
 * KelLog_Show hands them to the installed view and returns 1 if a blocking entry is among them,
 * and KelLog_Init empties the log. The log and the view outlive a single test, so the tests call
 * KelLog_Init before logging and leave the null view installed.
 */
#include <gtest/gtest.h>

#include "services/kelmessaggi.h"
#include "services/messaggi.h"

using namespace suite;

namespace {
// Keeps the arguments of the last Mostra and counts the calls, so a test can tell a view that was
// not called from one given an empty log.
class VistaCopione : public VistaLog {
public:
    void Mostra(const std::vector<VoceLog>& v, int m, bool b) override {
        voci = v;
        modo = m;
        bloccante = b;
        ++mostrato;
    }
    std::vector<VoceLog> voci;
    int modo = -1;
    bool bloccante = false;
    int mostrato = 0;
};
}  // namespace

// The verdict rule: a level-32 entry blocks, every other level does not.
TEST(KelLog, VerdictRule) {
    // Level 33 contains the bit of 32 and still gives 0, so the level is compared whole, not as a
    // mask. Two entries of level 32 give 1: the verdict is not a count.
    struct Caso { std::vector<int> livelli; int verdetto; } casi[] = {
        {{}, 0}, {{0}, 0}, {{1, 4}, 0}, {{512}, 0}, {{0, 32}, 1}, {{32, 32, 1}, 1},
        {{33}, 0}, {{16}, 0},
    };
    auto vista = std::make_shared<VistaCopione>();
    InstallaVistaLog(vista);
    for (const auto& c : casi) {
        KelLog_Init();
        for (int l : c.livelli) KelLog(0, 0, 0, l, "messaggio", "");
        EXPECT_EQ(KelLog_Show(0), c.verdetto);
        EXPECT_EQ(KelLog_Show(8), c.verdetto);  // the mode does not change it
        EXPECT_EQ(LogBloccante(), c.verdetto == 1);
    }
    InstallaVistaLog(nullptr);
}

TEST(KelLog, EntriesKeepLevelTextAndFieldUntilInit) {
    auto vista = std::make_shared<VistaCopione>();
    InstallaVistaLog(vista);
    KelLog_Init();
    KelLog(0, 0, 0, 1, "Gli importi elencati saranno riprodotti nel modello F24 del 'Titolare'.", nullptr);
    KelLog(0, 0, 0, 32, "Compilare il campo Codice categoria (Dati generali).", "IVS_1271");
    auto v = VociLog();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].livello, 1);
    // The null field passed above is kept as an empty string.
    EXPECT_EQ(v[0].campo, "");
    EXPECT_EQ(v[1].campo, "IVS_1271");
    EXPECT_EQ(KelLog_Show(0), 1);
    EXPECT_EQ(vista->mostrato, 1);
    EXPECT_TRUE(vista->bloccante);
    EXPECT_EQ(vista->voci.size(), 2u);
    EXPECT_EQ(VociLog().size(), 2u);  // showing keeps them
    KelLog_Init();
    EXPECT_TRUE(VociLog().empty());
    EXPECT_EQ(KelLog_Show(0), 0);
    EXPECT_EQ(vista->mostrato, 1);  // an empty log shows nothing
    InstallaVistaLog(nullptr);
}

TEST(KelLog, BuiltInViewGoesThroughTheMessageService) {
    auto s = InstallaCopioneMessaggi();
    // With null installed, KelLog_Show uses the built-in view, which puts the entries in one box.
    InstallaVistaLog(nullptr);
    KelLog_Init();
    KelLog(0, 0, 0, 4, "primo", "");
    KelLog(0, 0, 0, 0, "secondo", "");
    EXPECT_EQ(KelLog_Show(0), 0);
    ASSERT_EQ(s->Mostrati().size(), 1u);
    EXPECT_EQ(s->Mostrati()[0].testo, "primo\nsecondo");
    // Level 4 sets the icon although a level 0 entry came after it.
    EXPECT_EQ(s->Mostrati()[0].icona, Icona::Esclamazione);
    KelLog(0, 0, 0, 32, "terzo", "");
    EXPECT_EQ(KelLog_Show(0), 1);
    // Showing did not empty the log, so this second box covers all three entries and the new level
    // 32 decides its icon.
    EXPECT_EQ(s->Mostrati()[1].icona, Icona::Critico);
    KelLog_Init();
    InstallaServizioMessaggi(nullptr);
}
