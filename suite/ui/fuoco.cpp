/*
 * Hands a synthetic focus-out to the focused widget after ruling out combo boxes and invalid line
 * edits.
 */
#include "fuoco.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

namespace suite::ui {

std::int32_t InviaKillFocus() {
    QWidget* w = QApplication::focusWidget();
    if (!w) return 0;
    QWidget* padre = w->parentWidget();
    if (qobject_cast<QComboBox*>(w) || (padre && qobject_cast<QComboBox*>(padre))) return 0;
    if (auto* le = qobject_cast<QLineEdit*>(w); le && !le->hasAcceptableInput()) return -1;
    QFocusEvent e(QEvent::FocusOut, Qt::OtherFocusReason);
    // Delivery is synchronous, so the widget's handlers have run before the caller continues.
    QCoreApplication::sendEvent(w, &e);
    return 0;
}

}  // namespace suite::ui
