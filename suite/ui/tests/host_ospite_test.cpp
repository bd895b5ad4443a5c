#include <gtest/gtest.h>

#include "pannello_prova_quadro.h"
#include "ui/host_ospite.h"

using namespace suite::ui;

namespace {

using OspiteQuadriTest = prova_quadro::AmbienteQuadro;

TEST_F(OspiteQuadriTest, OpensTheRegisteredPanelAndGivesItsWindowHandle) {
    OspiteQuadriMdi ospite(area_, dich_.get());
    EXPECT_EQ(ospite.ClasseQuadro(*dich_->Quadro("PRV_MA")), "KelProvaCtl.ucProvaMan");
    EXPECT_EQ(ospite.ClasseQuadro(*dich_->Quadro("PRV_OS1")), "KelProvaCtl.ucProvaSez");
    Variante p;
    const std::int32_t h = ospite.ApriQuadro("PRV_MA", "KelProvaCtl.ucProvaMan", 0, p);
    ASSERT_GT(h, 0);
    EXPECT_EQ(WidgetDaHandle(h), ospite.Ultimo());
    EXPECT_EQ(ospite.Ultimo()->Chiave(), "PRV_MA");
    // A quadro without a panel does not open.
    EXPECT_EQ(ospite.ApriQuadro("PRV_MA", "", 0, p), 0);
    EXPECT_EQ(area_->subWindowList().size(), 1);
}

}  // namespace
