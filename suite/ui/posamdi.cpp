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
    const int w = std::max(minima.width(), std::min(finestra.width(), area.width()));
    const int h = std::max(minima.height(), std::min(finestra.height(), area.height()));
    const int x = std::max(0, std::min(finestra.x(), area.width() - w));
    const int y = std::max(0, std::min(finestra.y(), area.height() - h));
    return {x, y, w, h};
}

namespace {

constexpr const char* kProprieta = "suite_tieni_nell_area";

class PosaMdi : public QObject {
public:
    explicit PosaMdi(QMdiArea* area) : QObject(area), area_(area) {
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area->viewport()->installEventFilter(this);
        for (QMdiSubWindow* s : area->subWindowList()) s->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!area_) return false;
        if (o == area_->viewport()) {
            if (e->type() == QEvent::ChildAdded)
                if (auto* s = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(e)->child()))
                    s->installEventFilter(this);
            if (e->type() == QEvent::Resize)
                for (QMdiSubWindow* s : area_->subWindowList()) Adatta(s);
            return false;
        }
        if (e->type() == QEvent::Show) {
            // After the area has placed the window and its own code has sized it.
            QPointer<QMdiSubWindow> s = qobject_cast<QMdiSubWindow*>(o);
            QTimer::singleShot(0, this, [this, s] {
                if (s) Adatta(s);
            });
        }
        return false;
    }

private:
    void Adatta(QMdiSubWindow* s) {
        if (!area_ || !s || !s->isVisible() || s->isMaximized() || s->isMinimized()) return;
        const QSize minima = s->minimumSizeHint().expandedTo(s->minimumSize());
        const QRect g = GeometriaNellArea(s->geometry(), minima, area_->viewport()->size());
        if (g != s->geometry()) s->setGeometry(g);
    }

    QPointer<QMdiArea> area_;
};

}  // namespace

void TieniFinestreNellArea(QMdiArea* area) {
    if (!area || area->property(kProprieta).toBool()) return;
    area->setProperty(kProprieta, true);
    new PosaMdi(area);
}

}  // namespace suite::ui
