#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

#include "ui/posamdi.h"

using namespace suite::ui;

namespace {

void Attendi() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

TEST(PosaMdi, AWindowIsMovedInAndCutToTheArea) {
    struct Caso {
        QRect finestra;
        QSize minima;
        QRect atteso;
    } const casi[] = {
        {{10, 20, 300, 200}, {0, 0}, {10, 20, 300, 200}},      // inside: unchanged
        {{500, 300, 300, 200}, {0, 0}, {300, 200, 300, 200}},  // half out right and below: moved in
        {{-40, -10, 300, 200}, {0, 0}, {0, 0, 300, 200}},      // past the corner: at the corner
        {{100, 50, 900, 500}, {0, 0}, {0, 0, 600, 400}},       // larger than the area: cut to it
        {{100, 50, 900, 300}, {800, 100}, {0, 50, 800, 300}},  // least size wider: at the left edge
    };
    for (const auto& c : casi) EXPECT_EQ(GeometriaNellArea(c.finestra, c.minima, {600, 400}), c.atteso) << c.finestra.x();
}

// In a live area: a window shown half outside comes in; one wider than its least size allows
// stands at the corner with the area's scroll bar; a smaller area brings the windows back in.
TEST(PosaMdi, TheAreaKeepsItsWindowsInside) {
    QMainWindow frame;
    auto* area = new QMdiArea(&frame);
    frame.setCentralWidget(area);
    frame.resize(800, 600);
    TieniFinestreNellArea(area);
    frame.show();
    Attendi();
    const QSize vista = area->viewport()->size();

    auto* fuori = area->addSubWindow(new QWidget);
    fuori->setGeometry(vista.width() - 100, 40, 400, 300);
    fuori->show();
    Attendi();
    EXPECT_LE(fuori->geometry().right(), area->viewport()->width() - 1);
    EXPECT_EQ(fuori->geometry().size(), QSize(400, 300));

    auto* largo = new QWidget;
    largo->setMinimumSize(vista.width() + 200, 100);
    auto* grande = area->addSubWindow(largo);
    grande->move(50, 50);
    grande->show();
    Attendi();
    EXPECT_EQ(grande->geometry().left(), 0);
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    grande->close();
    Attendi();

    frame.resize(500, 400);
    Attendi();
    EXPECT_LE(fuori->geometry().right(), area->viewport()->width() - 1);
    EXPECT_LE(fuori->geometry().bottom(), area->viewport()->height() - 1);
}

}  // namespace
