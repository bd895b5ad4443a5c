/*
 * Checks a status bar built on a bare frame: its visibility flag, the panels' initial texts,
 * writes to a panel, and the error raised for panel numbers outside the range.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QStatusBar>

#include "base/errore.h"
#include "frame.h"
#include "statusbar.h"

TEST(ClStatusBar, VisibilitaPannelliEIndiciFuoriIntervallo) {
    frmMdiDravonWindows f;
    ClStatusBar s(f);
    // False until the first call, although the control is there.
    EXPECT_FALSE(s.b_isVisible());
    s.Visibile(true);
    EXPECT_TRUE(s.b_isVisible());
    s.Visibile(false);
    EXPECT_FALSE(s.b_isVisible());
    EXPECT_TRUE(f.StatusBar->isHidden());

    // The design texts of panels 3 to 5, hidden until their Parts show them.
    EXPECT_EQ(s.Pannello(3)->text().toStdString(), "Quadro RDC da confermare");
    EXPECT_EQ(s.Pannello(4)->text().toStdString(), "Promemoria");
    EXPECT_EQ(s.Pannello(5)->text().toStdString(), "Dichiarazione chiusa");
    EXPECT_TRUE(s.Pannello(3)->isHidden());

    // Two writes to one panel: the second replaces the first and is not appended to it.
    s.StatusPanel("Utente: uno", 2);
    s.StatusPanel("Utente: due", 2);
    EXPECT_EQ(s.Pannello(2)->text().toStdString(), "Utente: due");
    s.StatusPanel("Suggerimento è qui", 1);
    EXPECT_EQ(s.Pannello(1)->text(), QString::fromUtf8("Suggerimento è qui"));

    // 0 and 6 lie just outside panels 1 to 5; -1 covers a negative index. Returning without an
    // exception counts as a failure too.
    for (std::int16_t i : {0, 6, -1}) {
        try {
            s.StatusPanel("x", i);
            ADD_FAILURE() << i;
        } catch (const Errore& e) {
            EXPECT_EQ(e.Numero(), 35600) << i;
        }
    }
}
