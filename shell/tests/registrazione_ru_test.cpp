// The program's start-up registration reaches the control libraries linked into it.
#include <gtest/gtest.h>

#include "com/registro.h"
#include "registrazione.h"
#include "ui/pannello.h"

namespace {

TEST(RegistrazioneProgramma, TheControlLibrariesAndTheSuitesObjectsAreRegisteredAtStartUp) {
    RegistraLibrerieProgramma();
    EXPECT_EQ(suite::ui::PannelloDelQuadro("740_RU1"), "KelRd4man3Ctl.UC_RU_Sezione1");
    EXPECT_EQ(suite::ui::PannelloDelQuadro("750_RU3"), "KelRd5man3Ctl.UC_RU_CreditiRic_Tras");
    EXPECT_EQ(suite::ui::PannelloDelQuadro("760_RU5"), "KelRd6Man4Ctl.UC_RU_Eccedenze");
    EXPECT_EQ(suite::ui::PannelloDelQuadro("760_OP"), "KelRd6Man4Ctl.ucRd6op");
    // Quadro RU opens from the chooser with the section manager of its model.
    EXPECT_EQ(suite::ui::PannelloDelQuadro("740_RU"), "KelRd4man3Ctl.UC_RU_SezioniMan");
    EXPECT_EQ(suite::ui::PannelloDelQuadro("750_RU"), "KelRd5man3Ctl.UC_RU_SezioniMan");
    EXPECT_EQ(suite::ui::PannelloDelQuadro("760B_RU"), "KelRd6Man4Ctl.UC_RU_SezioniMan");
    EXPECT_EQ(suite::ui::PannelloDelQuadro("760_RU6"), "KelRd6Man4Ctl.UC_RU_Titolare");
    for (const char* progid : {"KelRd4DisattivaLib.Cdisattivazione", "KelUniColRedBusLib.cColBus",
                               "KelRd4man3Ctl.UC_RU_Sezione1", "KelRd6Man4Ctl.UC_RU_Sezione1"})
        EXPECT_TRUE(suite::ClasseRegistrata(progid)) << progid;
}

}  // namespace
