// The status controls' summary window: its "i" mark opens the library's own benefits window,
// whose descriptions are in 8-point type where the ISA library's window uses 11; a picture of it
// into build/artefatti.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTimer>

#include <filesystem>

#include "isa/engine/riepilogo.h"
#include "isa_controls/frmdisplayinfo.h"
#include "isa_controls/frmriepcalcolo.h"

using namespace kelelecont23ctl;

namespace {

// The point sizes of one row: the two thresholds and the description.
struct Punti {
    int soglia, media, descrizione;
    // The defaulted comparison lets one EXPECT_EQ check the three sizes of a row together.
    bool operator==(const Punti&) const = default;
};
// item() returns null for a cell that was never filled, so the row must exist and have all three
// columns set.
Punti PuntiRiga(QTableWidget* g, int r) {
    return {g->item(r, 0)->font().pointSize(), g->item(r, 1)->font().pointSize(), g->item(r, 2)->font().pointSize()};
}

TEST(BeneficiStato, DescrizioniAOttoPuntiSoglieComeNellaFinestraDellaLibreria) {
    ::FrmDisplayInfo libreria;
    // Both windows get the same text and title, so a difference in type size can come only from
    // the window class.
    libreria.DisplayText(ucRiepilogoCalcolo::TestoBenefici(), ucRiepilogoCalcolo::TitoloBenefici);
    kelelecont23ctl::FrmDisplayInfo stato;
    stato.DisplayText(ucRiepilogoCalcolo::TestoBenefici(), ucRiepilogoCalcolo::TitoloBenefici);
    QTableWidget* g = stato.Griglia();
    // Asserted, not just expected: the loop reads both grids with the same row number and would
    // dereference null if one were shorter.
    ASSERT_EQ(g->rowCount(), libreria.Griglia()->rowCount());
    ASSERT_EQ(g->rowCount(), 6);
    EXPECT_EQ(stato.windowTitle(), libreria.windowTitle());
    for (int r = 0; r < g->rowCount(); ++r) {
        EXPECT_EQ(PuntiRiga(libreria.Griglia(), r), (Punti{15, 15, 11})) << r;
        EXPECT_EQ(PuntiRiga(g, r), (Punti{15, 15, 8})) << r;
        EXPECT_FALSE(g->item(r, 2)->font().bold()) << r;
        EXPECT_TRUE(g->item(r, 0)->font().bold()) << r;
        EXPECT_EQ(g->item(r, 0)->foreground().color(), QColor(255, 0, 0)) << r;
        for (int c = 0; c < 3; ++c) EXPECT_EQ(g->item(r, c)->text(), libreria.Griglia()->item(r, c)->text()) << r << "," << c;
        // The integer arithmetic gives 10560 / 240 = 44 pixels as the least height of a row.
        EXPECT_GE(g->rowHeight(r), 110 * 96 / 240) << r;
    }
    // The text of benefits A and B still fits its row at the smaller type.
    EXPECT_LE(g->rowHeight(2), libreria.Griglia()->rowHeight(2));
}

TEST(BeneficiStato, LaMarcaDelRiepilogoApreLaCopiaDellaLibreriaDiStato) {
    frmRiepCalcolo finestra;
    finestra.show();
    QApplication::processEvents();
    QLabel* marca = finestra.ucRiepilogoCalcolo1()->findChild<QLabel*>(QStringLiteral("Label2"));
    ASSERT_NE(marca, nullptr);
    int aperte = 0, copieStato = 0;
    // Queued before the click because sendEvent does not return while the opened window is running
    // its own event loop. The timer fires inside that loop, inspects the window and closes it with
    // accept(); without it the test would hang.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<::FrmDisplayInfo*>(w); f && f->isVisible()) {
                ++aperte;
                // The library's window would pass the first cast but not this one, giving one open
                // window and no copies. Only the pair 1 and 1 proves that the mark opens the
                // status version.
                if (auto* s = dynamic_cast<kelelecont23ctl::FrmDisplayInfo*>(f)) {
                    ++copieStato;
                    EXPECT_EQ(s->Griglia()->item(0, 2)->font().pointSize(), 8);
                    EXPECT_EQ(s->windowTitle().toStdString(), "Benefici Affidabilità ISA");
                }
                // Lets pending layout and paint events run before the picture is taken.
                QApplication::processEvents();
                std::filesystem::create_directories(REDDITI_ARTEFATTI);
                f->grab().save(QStringLiteral(REDDITI_ARTEFATTI "/isa_stato_benefici.png"));
                f->accept();
            }
    });
    // The release of the left button alone is enough to trigger the mark; no press is sent.
    QMouseEvent clic(QEvent::MouseButtonRelease, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(marca, &clic);
    EXPECT_EQ(aperte, 1);
    EXPECT_EQ(copieStato, 1);
}

}  // namespace
