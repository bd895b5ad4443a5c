// The side bar: groups by position and key, entries with their tags, the header click that may
// be cancelled, the entry click, the views.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QListWidget>

#include "base/errore.h"
#include "ui/outlbar.h"

namespace {

using suite::ui::KelOutLBar;

class OutLBar : public ::testing::Test {
protected:
    void SetUp() override {
        auto& g1 = bar.Groups().Add("b10", "Scelta Quadri");
        g1.Tag = "10,Scelta Quadri";
        auto& g2 = bar.Groups().Add("b20", "Stampe");
        g2.Tag = "20,Stampe,*,1";
        g2.Items().Add("i21", "Stampa dichiarazione", 1).Tag = "21,x";
        g2.Items().Add("i22", "Stampa F24", 2).Tag = "22,y";
        bar.Groups().Add("b30", "Utilità");
    }
    KelOutLBar bar;
};

TEST_F(OutLBar, GruppiPerPosizioneEPerChiave) {
    EXPECT_EQ(bar.Groups().Count(), 3);
    EXPECT_EQ(bar.Groups().Item(2)->Key, "b20");
    EXPECT_EQ(bar.Groups().Item("b30")->Position(), 3);
    EXPECT_EQ(bar.Groups().Item(4), nullptr);
    EXPECT_EQ(bar.Groups().Item("b99"), nullptr);
    EXPECT_EQ(bar.Groups().Item("b20")->Items().Item("i99"), nullptr);
    EXPECT_THROW(bar.Groups().Add("b20", "Doppio"), Errore);
    bar.Groups().Remove(1);
    EXPECT_EQ(bar.Groups().Item("b30")->Position(), 2);
    EXPECT_EQ(bar.CurrentGroup(), "b20");  // the open group went away: the first opens
    bar.Groups().Clear();
    EXPECT_EQ(bar.Groups().Count(), 0);
    EXPECT_EQ(bar.CurrentGroup(), "");
}

TEST_F(OutLBar, UnClicSullaTestataAnnullatoLasciaIlGruppoChiuso) {
    std::vector<std::string> visti;
    bar.HeaderClick.Collega([&](suite::ui::GruppoOutLBar& g, bool& Cancel) {
        visti.push_back(g.Caption());
        if (g.Key == "b10") Cancel = true;
    });
    EXPECT_EQ(bar.CurrentGroup(), "b10");
    EXPECT_TRUE(bar.ApriGruppo("b20"));
    EXPECT_FALSE(bar.ApriGruppo("b10"));
    EXPECT_EQ(bar.CurrentGroup(), "b20");
    EXPECT_EQ(visti, (std::vector<std::string>{"Stampe", "Scelta Quadri"}));
}

TEST_F(OutLBar, UnClicSullaVocePassaLaVoceConIlSuoTag) {
    std::vector<std::string> visti;
    bar.ItemClick.Collega([&](suite::ui::VoceOutLBar& v) { visti.push_back(v.Key + " " + v.Tag); });
    EXPECT_FALSE(bar.CliccaVoce("i21"));  // not in the open group
    bar.ApriGruppo("b20");
    EXPECT_TRUE(bar.CliccaVoce("i22"));
    EXPECT_EQ(visti, (std::vector<std::string>{"i22 22,y"}));
    auto* lista = bar.findChild<QListWidget*>(QStringLiteral("VociBarra"));
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->iconSize(), QSize(32, 32));
    bar.Groups().Item("b20")->View(1);
    EXPECT_EQ(lista->iconSize(), QSize(16, 16));
    int menu = 0;
    bar.ContextMenu.Collega([&](int, int, int, int) { ++menu; });
    bar.MenuContestuale(5, 5);
    EXPECT_EQ(menu, 1);
}

TEST_F(OutLBar, SiDisegnaInUnaImmagine) {
    QPixmap p(32, 32);
    p.fill(QColor(0x2E, 0x6D, 0xB4));
    bar.ImageList(0, {QIcon(p), QIcon(p)});
    bar.ImageList(1, {QIcon(p.scaled(16, 16)), QIcon(p.scaled(16, 16))});
    bar.ApriGruppo("b20");
    bar.resize(180, 360);
    bar.show();
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(REDDITI_ARTEFATTI));
    EXPECT_TRUE(bar.grab().save(QStringLiteral(REDDITI_ARTEFATTI "/barra_laterale.png")));
}

}  // namespace
