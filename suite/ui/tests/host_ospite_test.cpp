#include <gtest/gtest.h>

#include "pannello_prova_quadro.h"
#include "ui/host_ospite.h"
#include "ui/ucredquadrimul.h"

using namespace suite::ui;

namespace {

using OspiteQuadriTest = prova_quadro::AmbienteQuadro;

TEST_F(OspiteQuadriTest, OpensTheRegisteredPanelAndGivesItsWindowHandle) {
    OspiteQuadriMdi ospite(area_, dich_.get());
    EXPECT_EQ(ospite.ClasseQuadro(*dich_->Quadro("PRV_MA")), "KelProvaCtl.ucProvaMan");
    Variante p;
    const std::int32_t h = ospite.ApriQuadro("PRV_MA", "KelProvaCtl.ucProvaMan", 0, p);
    ASSERT_GT(h, 0);
    EXPECT_EQ(WidgetDaHandle(h), ospite.Ultimo());
    EXPECT_EQ(ospite.Ultimo()->Chiave(), "PRV_MA");
    // A quadro without a panel does not open.
    EXPECT_EQ(ospite.ApriQuadro("PRV_MA", "", 0, p), 0);
    EXPECT_EQ(area_->subWindowList().size(), 1);
}

// A section, whose registered class is a sub-panel, opens its quadro's panel on its own tab; a
// section the panel leaves out for the return opens the quadro on its first tab and says so.
TEST_F(OspiteQuadriTest, ASectionOpensItsQuadroOnItsTab) {
    OspiteQuadriMdi ospite(area_, dich_.get());
    const std::string classe = ospite.ClasseQuadro(*dich_->Quadro("PRV_OS1"));
    EXPECT_EQ(classe, "KelProvaCtl.ucProvaOsp");
    EXPECT_EQ(ospite.ClasseQuadro(*dich_->Quadro("PRV_OS")), classe);
    Variante p;
    ASSERT_GT(ospite.ApriQuadro("PRV_OS1", classe, 0, p), 0);
    HostQuadro* h = ospite.Ultimo();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Chiave(), "PRV_OS");
    ASSERT_NE(h->MulCorrente(), nullptr);
    EXPECT_EQ(h->MulCorrente()->chiavequadro(), "PRV_OS1");
    EXPECT_TRUE(msg_->Testi().empty());
    ASSERT_TRUE(h->Chiudi());

    ASSERT_GT(ospite.ApriQuadro("PRV_OS2", classe, 0, p), 0);
    ASSERT_NE(ospite.Ultimo(), nullptr);
    EXPECT_EQ(ospite.Ultimo()->Chiave(), "PRV_OS");
    EXPECT_EQ(msg_->Testi(), std::vector<std::string>{"La sezione \"Sezione II\" non è compilabile per questo "
                                                      "dichiarante: il quadro OS si apre sulla sua prima sezione."});
}

}  // namespace
