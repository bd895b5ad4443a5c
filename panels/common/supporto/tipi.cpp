/*
 * Gives the support modules a uniform view of a control: a type name to compare, the number at the
 * start of a text, and its colours as the panels' integer values. The colour functions convert
 * between that integer and Qt's colours and work on the widget's palette, and like the type name
 * they accept a null widget. The wait cursor keeps its own flag, so setting and restoring stay
 * paired.
 */
#include "tipi.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>

#include "colori.h"
#include "ui/kelcontrolli.h"
#include "ui/kelspread.h"
#include "ui/pannello.h"
#include "ui/scroller.h"
#include "ui/ucredquadrimul.h"

namespace PANNELLI_NS {

std::string NomeTipo(const QWidget* w) {
    using namespace suite::ui;
    if (!w) return "";
    // Most derived first: a tax-code control is an input, a display is an input.
    if (dynamic_cast<const KelCF*>(w)) return "KelCF";
    if (dynamic_cast<const KelDisplay*>(w)) return "KelDisplay";
    if (dynamic_cast<const KelInput*>(w)) return "KelInput";
    if (dynamic_cast<const KelCheck*>(w)) return "KelCheck";
    if (dynamic_cast<const KelCombo*>(w)) return "KelCombo";
    if (dynamic_cast<const KelLabel*>(w)) return "KelLabel";
    if (dynamic_cast<const KelComune*>(w)) return "KelComune";
    if (dynamic_cast<const KelSpread*>(w)) return "KelSpread";
    if (dynamic_cast<const SectionTitler*>(w)) return "SectionTitler";
    if (dynamic_cast<const ucScroller*>(w)) return "ucScroller";
    if (dynamic_cast<const ucRedQuadriMul*>(w)) return "ucRedQuadriMul";
    // The Qt classes come after the suite's own, so a suite control built on one of them keeps its
    // own name.
    if (dynamic_cast<const QRadioButton*>(w)) return "OptionButton";
    if (dynamic_cast<const QPushButton*>(w)) return "CommandButton";
    if (dynamic_cast<const QLabel*>(w)) return "Label";
    if (dynamic_cast<const QStackedWidget*>(w) || dynamic_cast<const QTabWidget*>(w)) return "SSTab";
    if (dynamic_cast<const QGroupBox*>(w)) return "Frame";
    // Labels and stacked widgets are QFrames too. The exact class is compared, so another class
    // derived from QFrame with its own meta-object falls through to its class name.
    if (auto* f = dynamic_cast<const QFrame*>(w); f && f->metaObject() == &QFrame::staticMetaObject) return "Frame";
    return w->metaObject()->className();
}

// Reading stops at the first character that is no digit, sign and separators included: "12,5"
// gives 12 and "-3" gives 0.
double ValoreNumerico(const QString& testo) {
    QString cifre;
    for (QChar c : testo.trimmed()) {
        if (!c.isDigit()) break;
        cifre += c;
    }
    return cifre.isEmpty() ? 0.0 : cifre.toDouble();
}

std::int32_t ColoreSfondo(const QWidget* w) { return w ? ColoreVB(w->palette().color(w->backgroundRole())) : 0; }

void ImpostaColoreSfondo(QWidget* w, std::int32_t colore) {
    if (!w) return;
    QPalette p = w->palette();
    p.setColor(w->backgroundRole(), ColoreQt(colore));
    p.setColor(QPalette::Window, ColoreQt(colore));
    w->setPalette(p);
    // Without this a child widget may leave its background to the parent, and the new colour would
    // not show.
    w->setAutoFillBackground(true);
}

void ImpostaColoreTesto(QWidget* w, std::int32_t colore) {
    if (!w) return;
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, ColoreQt(colore));
    p.setColor(w->foregroundRole(), ColoreQt(colore));
    w->setPalette(p);
}

void CursoreAttesa::Imposta() {
    // Qt stacks override cursors, so a second set would need a second restore. Without a
    // QApplication there is no cursor to change.
    if (impostato_ || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    impostato_ = true;
}

void CursoreAttesa::Ripristina() {
    if (!impostato_) return;
    QApplication::restoreOverrideCursor();
    impostato_ = false;
}

}  // namespace PANNELLI_NS
