// The popup menu object: items numbered from 1, the tag of the chosen item, events switched off.
#include <gtest/gtest.h>

#include "ui/popup.h"

namespace {

// Scegli counts items from 1, so 0 and 4 are refused with three items. Its result tells whether
// the item could be chosen, not whether a handler ran.
TEST(PopUp, LaSceltaRestituisceIndiceCaptionETag) {
    suite::ui::PopUpMenu m;
    m.Add("1 - Quadro: \"RE\"", "ISA|87.5", 1, 0, true, 0, 0);
    m.Add("2 - Quadro: \"RF\"", "ISA|9", 1, 0, true, 0, 0);
    m.Add("Coniuge", "CATASTO|2", 1, 0, false, 0, 0);
    std::vector<std::string> visti;
    m.PopUpClick.Collega([&](int i, const std::string& c, const std::string& t) {
        visti.push_back(std::to_string(i) + " " + c + " " + t);
    });
    EXPECT_TRUE(m.Scegli(2));
    EXPECT_FALSE(m.Scegli(3));  // disabled
    EXPECT_FALSE(m.Scegli(0));
    EXPECT_FALSE(m.Scegli(4));
    m.EnableEvents(false);
    // Still true with events off, but the handler stays silent, so visti holds just the entry for
    // item 2.
    EXPECT_TRUE(m.Scegli(1));
    EXPECT_EQ(visti, (std::vector<std::string>{"2 2 - Quadro: \"RF\" ISA|9"}));
    EXPECT_EQ(m.Item(3).tag, "CATASTO|2");
}

TEST(PopUp, UnGestoreCheRifaIlMenuNonRompeLaScelta) {
    suite::ui::PopUpMenu m;
    m.Add("Icone Grandi", "IG");
    m.Add("Icone Piccole", "IP");
    std::string tag;
    m.PopUpClick.Collega([&](int, const std::string&, const std::string& t) {
        // Clear destroys the chosen item before t is read, so the tag handed over must not refer
        // into the menu's own storage.
        m.Clear();
        tag = t;
    });
    EXPECT_TRUE(m.Scegli(2));
    EXPECT_EQ(tag, "IP");
    EXPECT_EQ(m.Count(), 0);
}

}  // namespace
