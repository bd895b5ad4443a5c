/*
 * Turns keys into movements over the sections of a scrolling body: search by caption, step between
 * sections, page. ComandoScroller picks the command and the other functions carry it out on the
 * scroll area found inside the scroller. No position is stored: the current section is worked out
 * again at each key from the focus and the scroll bar. Section indexes refer to the list without
 * hidden sections, so both sides must filter it the same way.
 */
#include "instalments/ridacc/comandi_scroller.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

#include "ui/kelcontrolli.h"
#include "ui/pannello.h"
#include "ui/scroller.h"

namespace ridacc {
namespace {

// Null when the scroller holds no scroll area; callers test for it.
QScrollArea* Area(suite::ui::ucScroller& s) { return s.findChild<QScrollArea*>(); }

std::vector<QWidget*> Visibili(const std::vector<QWidget*>& sezioni) {
    std::vector<QWidget*> v;
    // isHidden looks at the section's own flag, so a section still counts while its parent is not
    // yet on screen.
    for (QWidget* w : sezioni)
        if (w && !w->isHidden()) v.push_back(w);
    return v;
}

// The first control of the widget that can take the focus, in the focus chain's order.
QWidget* PrimoFocalizzabile(QWidget* contenitore) {
    for (QWidget* w = contenitore->nextInFocusChain(); w && w != contenitore; w = w->nextInFocusChain()) {
        // The chain runs on through the whole window; the first widget outside the container ends
        // the search, so the focus cannot land in another section.
        if (!contenitore->isAncestorOf(w)) break;
        if (w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus)) return w;
    }
    return nullptr;
}

// The control that a caption names: a check box names itself; a label the control that follows
// it in the focus chain (the control written beside it).
QWidget* ControlloDellaDidascalia(QWidget* didascalia) {
    // Anything but a label is returned as it is, without checking that it can take the focus.
    if (!qobject_cast<QLabel*>(didascalia)) return didascalia;
    for (QWidget* w = didascalia->nextInFocusChain(); w && w != didascalia; w = w->nextInFocusChain())
        if (w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus)) return w;
    return nullptr;
}

void Pagina(suite::ui::ucScroller& s, int verso) {
    if (QScrollArea* a = Area(s)) {
        QScrollBar* b = a->verticalScrollBar();
        // The scroll bar keeps the value within its range, so paging past either end stops there.
        b->setValue(b->value() + verso * b->pageStep());
    }
}

}  // namespace

int SezioneCorrente(suite::ui::ucScroller& s, const std::vector<QWidget*>& sezioni) {
    const auto v = Visibili(sezioni);
    QScrollArea* a = Area(s);
    // Also -1 when there is no scroll area or it has no content widget.
    if (v.empty() || !a || !a->widget()) return -1;
    // The section that holds the focus, else the one at the top of the view.
    if (QWidget* f = QApplication::focusWidget())
        for (int i = 0; i < static_cast<int>(v.size()); ++i)
            if (v[static_cast<size_t>(i)]->isAncestorOf(f)) return i;
    const int cima = a->verticalScrollBar()->value();
    int corrente = 0;
    for (int i = 0; i < static_cast<int>(v.size()); ++i) {
        const QPoint p = v[static_cast<size_t>(i)]->mapTo(a->widget(), QPoint(0, 0));
        // The last section starting at or above the top of the view wins, with one pixel of
        // tolerance. With starts at 0, 300 and 700 and the view at 299, the second is current.
        if (p.y() <= cima + 1) corrente = i;
    }
    return corrente;
}

void MostraSezione(suite::ui::ucScroller& s, QWidget* sezione) {
    if (!sezione) return;
    if (QScrollArea* a = Area(s); a && a->widget()) {
        // A section with a title band above it (its "titolo") is shown from its title.
        QWidget* cima = sezione;
        if (auto* t = qobject_cast<QWidget*>(sezione->property("titolo").value<QObject*>()); t && t->isVisible())
            cima = t;
        const QPoint p = cima->mapTo(a->widget(), QPoint(0, 0));
        // The position is measured in the content widget's coordinates, the same scale as the
        // scroll bar's value.
        a->verticalScrollBar()->setValue(p.y());
    }
    if (QWidget* w = PrimoFocalizzabile(sezione)) w->setFocus(Qt::OtherFocusReason);
}

bool TrovaCampo(suite::ui::ucScroller& s, const std::vector<QWidget*>& sezioni, const QString& testo) {
    const QString t = testo.trimmed();
    // Every caption contains an empty text, so without this test a blank search would stop at the
    // first visible widget.
    if (t.isEmpty()) return false;
    for (QWidget* sezione : Visibili(sezioni)) {
        for (QWidget* w : sezione->findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            QString didascalia;
            if (auto* l = qobject_cast<QLabel*>(w)) didascalia = l->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(w)) didascalia = b->text();
            // Widgets that are neither labels nor buttons have an empty caption here and never
            // match.
            if (!didascalia.contains(t, Qt::CaseInsensitive)) continue;
            QWidget* c = ControlloDellaDidascalia(w);
            // If no control can take the focus, the caption itself is brought into view and the
            // search still succeeds.
            s.EnsureVisible(c ? c : w);
            if (c) c->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return false;
}

bool ComandoScroller(suite::ui::ucScroller& s, std::int16_t KeyCode, std::int16_t Shift,
                     const std::vector<QWidget*>& sezioni) {
    const auto v = Visibili(sezioni);
    switch (KeyCode) {
        case TastoF: {
            // Ctrl must be the only modifier; otherwise the key is reported as not handled.
            if (Shift != suite::ui::vbCtrlMask) return false;
            bool ok = false;
            const QString testo = QInputDialog::getText(s.window(), QString::fromUtf8(TitoloTrova),
                                                        QString::fromUtf8(DomandaTrova), QLineEdit::Normal, QString(), &ok);
            // The window takes the keys again once the question is gone.
            s.window()->activateWindow();
            // Cancelling or finding nothing still answers true, because the key was the
            // scroller's.
            if (ok) TrovaCampo(s, sezioni, testo);
            return true;
        }
        case TastoF6:
        case TastoF7: {
            if (v.empty()) return true;
            const int corrente = SezioneCorrente(s, sezioni);
            const int n = static_cast<int>(v.size());
            // The movement stops at the ends without wrapping: with 4 sections, F6 on index 3
            // stays on 3 and F7 on 0 stays on 0. Even a current index of -1 gives 0 either way.
            const int prossima = KeyCode == TastoF6 ? std::min(corrente + 1, n - 1) : std::max(corrente - 1, 0);
            MostraSezione(s, v[static_cast<size_t>(prossima)]);
            return true;
        }
        case TastoPaginaGiu: Pagina(s, 1); return true;
        case TastoPaginaSu: Pagina(s, -1); return true;
        default: return false;
    }
}

}  // namespace ridacc
