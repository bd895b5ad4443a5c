/*
 * Keeps the subwindows of an MDI area inside its viewport, as far as their minimum sizes allow. An
 * event filter owned by the area watches the viewport for new subwindows and resizes, and each
 * subwindow for being shown. Both paths end in Adatta, which applies the rectangle computed by
 * GeometriaNellArea.
 */
#include "posamdi.h"

#include <QChildEvent>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QVariant>

#include <algorithm>

namespace suite::ui {

QRect GeometriaNellArea(const QRect& finestra, const QSize& minima, const QSize& area) {
    // The minimum wins over the area. In an 800 wide area, a window at x 700 and 300 wide moves to
    // x 500; with a minimum of 900 it becomes 900 wide at x 0 and extends past the right edge.
    const int w = std::max(minima.width(), std::min(finestra.width(), area.width()));
    const int h = std::max(minima.height(), std::min(finestra.height(), area.height()));
    const int x = std::max(0, std::min(finestra.x(), area.width() - w));
    const int y = std::max(0, std::min(finestra.y(), area.height() - h));
    return {x, y, w, h};
}

namespace {

constexpr const char* kProprieta = "suite_tieni_nell_area";

// Reaches its area only through checked casts: the area may be going while its viewport still
// sends events.
class PosaMdi : public QObject {
public:
    explicit PosaMdi(QMdiArea* area) : QObject(area), vista_(area->viewport()) {
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area->viewport()->installEventFilter(this);
        for (QMdiSubWindow* s : area->subWindowList()) s->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == vista_) {
            if (e->type() == QEvent::ChildAdded)
                if (auto* s = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(e)->child()))
                    s->installEventFilter(this);
            if (e->type() == QEvent::Resize)
                if (auto* area = qobject_cast<QMdiArea*>(parent()))
                    for (QMdiSubWindow* s : area->subWindowList()) Adatta(s);
            return false;
        }
        if (e->type() == QEvent::Show) {
            // After the area has placed the window and its own code has sized it.
            QPointer<QMdiSubWindow> s = qobject_cast<QMdiSubWindow*>(o);
            // The window may be deleted before the timer fires, hence the QPointer; with this as
            // context, the call is dropped if the filter goes first.
            QTimer::singleShot(0, this, [s] {
                if (s) Adatta(s);
            });
        }
        return false;
    }

private:
    static void Adatta(QMdiSubWindow* s) {
        QMdiArea* area = s ? s->mdiArea() : nullptr;
        // Hidden windows are skipped here and fitted on their next Show.
        if (!area || !s->isVisible() || s->isMaximized() || s->isMinimized()) return;
        const QSize minima = s->minimumSizeHint().expandedTo(s->minimumSize());
        const QRect g = GeometriaNellArea(s->geometry(), minima, area->viewport()->size());
        if (g != s->geometry()) s->setGeometry(g);
    }

    QObject* vista_;  // compared only, never reached
};

}  // namespace

void TieniFinestreNellArea(QMdiArea* area) {
    // The property marks an area already handled, so a repeated call adds no second filter.
    if (!area || area->property(kProprieta).toBool()) return;
    area->setProperty(kProprieta, true);
    new PosaMdi(area);
}

}  // namespace suite::ui
