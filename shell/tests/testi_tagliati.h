#pragma once
// What a user cannot read on a window: a caption wider than its label, check box or group box, a
// list box whose chosen text does not fit, a label drawn over a sibling control or across the
// border of a group box beside it. Only what is shown counts (hidden tabs and pages are passed
// over); each finding names the widget and the text.
#include <QCheckBox>
#include <QComboBox>
#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractButton>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QScrollBar>
#include <QToolButton>
#include <QWidget>

#include <string>
#include <vector>

namespace prova_testi {

inline std::string Nome(const QWidget* w, const QString& testo) {
    QString n = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) n += QLatin1Char('#') + w->objectName();
    if (const QWidget* p = w->parentWidget(); p && !p->objectName().isEmpty()) n = p->objectName() + QLatin1Char('/') + n;
    return (n + QStringLiteral(" \"") + testo.simplified() + QLatin1Char('"')).toStdString();
}

inline bool Mostrato(const QWidget* w, const QWidget* radice) {
    return w->isVisibleTo(radice) && w->width() > 0 && w->height() > 0;
}

// The part of a label that its text covers (by its alignment), in the parent's coordinates.
inline QRect AreaTesto(const QLabel* l) {
    if (l->wordWrap())
        return l->fontMetrics()
            .boundingRect(l->contentsRect(), static_cast<int>(l->alignment()) | Qt::TextWordWrap, l->text())
            .intersected(l->contentsRect())
            .translated(l->pos());
    const QSize t = l->fontMetrics().size(Qt::TextShowMnemonic, l->text());
    QRect r = l->contentsRect();
    const int w = std::min(r.width(), t.width() + 2 * l->margin());
    const Qt::Alignment a = l->alignment();
    if (a & Qt::AlignRight) r.setLeft(r.right() - w);
    else if (a & Qt::AlignHCenter) r.setLeft(r.left() + (r.width() - w) / 2);
    r.setWidth(w);
    const int h = std::min(r.height(), t.height());
    if (a & Qt::AlignBottom) r.setTop(r.bottom() - h);
    else if (a & Qt::AlignVCenter) r.setTop(r.top() + (r.height() - h) / 2);
    r.setHeight(h);
    return r.translated(l->pos());
}

inline std::vector<std::string> TestiTagliati(const QWidget& radice) {
    std::vector<std::string> v;
    for (QWidget* w : radice.findChildren<QWidget*>()) {
        if (!Mostrato(w, &radice)) continue;
        // A caption or button that runs past the edge of the box or frame holding it is cut there.
        if (QWidget* padre = w->parentWidget(); padre && !w->isWindow() && !padre->inherits("QAbstractScrollArea") &&
                                                !padre->inherits("QScrollArea") && padre->objectName() != QLatin1String("qt_scrollarea_viewport") &&
                                                (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) ||
                                                 qobject_cast<QPushButton*>(w)) &&
                                                w->geometry().right() >= padre->width()) {
            const auto* b = qobject_cast<QAbstractButton*>(w);
            v.push_back("tagliato dal bordo: " + Nome(w, b ? b->text() : QString()));
        } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty() && !w->isWindow()) {
            // A button whose bar or control reaches past the edge of a box that holds it further
            // up (a scrolled page's own edge aside) is cut there as well.
            for (QWidget* sopra = padre; sopra && sopra->parentWidget() && sopra != &radice && !sopra->isWindow();
                 sopra = sopra->parentWidget()) {
                QWidget* su = sopra->parentWidget();
                if (su->inherits("QAbstractScrollArea") || su->objectName() == QLatin1String("qt_scrollarea_viewport")) break;
                if (w->mapTo(su, QPoint(w->width() - 1, 0)).x() >= su->width()) {
                    v.push_back("tagliato dal bordo di " + Nome(su, QString()) + ": " + Nome(w, b->text()));
                    break;
                }
            }
        }
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().trimmed().isEmpty() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text()))
                continue;
            const QSize t = l->fontMetrics().size(Qt::TextShowMnemonic, l->text());
            const QRect c = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
            int parola = 0;  // a wrapped caption cannot break inside a word
            for (const QString& w : l->text().split(QRegularExpression(QStringLiteral("[\\s-]+")), Qt::SkipEmptyParts))
                parola = std::max(parola, l->fontMetrics().horizontalAdvance(w));
            if (l->wordWrap() ? l->heightForWidth(l->width()) > l->height() + 1 || parola > c.width() + 1
                              : t.width() > c.width() + 1 || t.height() > c.height() + 3)
                v.push_back("tagliato: " + Nome(l, l->text()));
            // Drawn over a sibling, or across the border of the group box that holds it or of one
            // beside it. A label wrapped alone in a control of its own (a caption control) is
            // seen where that control sits.
            QWidget* portatore = l;
            QRect testo = AreaTesto(l);
            while (portatore->parentWidget() && !portatore->parentWidget()->isWindow() &&
                   portatore->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size() == 1 &&
                   !qobject_cast<QGroupBox*>(portatore->parentWidget())) {
                testo.translate(portatore->parentWidget()->pos());
                portatore = portatore->parentWidget();
            }
            QWidget* padre = portatore->parentWidget();
            if (!padre) continue;
            if (auto* box = qobject_cast<QGroupBox*>(padre); box && !box->contentsRect().contains(testo.translated(0, 0)))
                v.push_back("sul bordo di \"" + box->title().toStdString() + "\": " + Nome(l, l->text()));
            testo.adjust(2, 2, -2, -2);  // a pixel of rounding between neighbours is not an overlap
            for (QObject* o : padre->children()) {
                auto* s = qobject_cast<QWidget*>(o);
                if (!s || s == portatore || !Mostrato(s, &radice) || s->isWindow()) continue;
                const QRect g = s->geometry();
                if (!g.intersects(testo)) continue;
                if (auto* box = qobject_cast<QGroupBox*>(s)) {
                    // Inside the box's body a label reads well; on its frame it does not.
                    const QRect corpo = g.adjusted(3, box->fontMetrics().height(), -3, -3);
                    if (!corpo.contains(testo)) v.push_back("sul bordo di \"" + box->title().toStdString() + "\": " + Nome(l, l->text()));
                    continue;
                }
                if (s->inherits("QScrollArea") || s->inherits("QStackedWidget") || s->inherits("QTabWidget") ||
                    (s->inherits("QFrame") && !qobject_cast<QLabel*>(s) && !s->inherits("QAbstractScrollArea")))
                    continue;  // a container drawn behind
                if (s->isAncestorOf(l) || l->isAncestorOf(s)) continue;
                if (s->geometry().contains(portatore->geometry())) continue;  // a background the label sits on
                // Another caption: only where their texts meet (a caption control by its label).
                QLabel* altra = qobject_cast<QLabel*>(s);
                QRect areaAltra = altra ? AreaTesto(altra) : QRect();
                if (!altra) {
                    const auto figli = s->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
                    if (figli.size() == 1 && (altra = qobject_cast<QLabel*>(figli[0])))
                        areaAltra = AreaTesto(altra).translated(s->pos());
                }
                if (altra && (altra->text().trimmed().isEmpty() || !areaAltra.intersects(testo))) continue;
                v.push_back("sovrapposto a " + Nome(s, QString()) + ": " + Nome(l, l->text()) +
                            QStringLiteral(" (%1,%2 %3x%4 su %5,%6 %7x%8)")
                                .arg(testo.x()).arg(testo.y()).arg(testo.width()).arg(testo.height())
                                .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()).toStdString());
            }
        } else if (auto* b = qobject_cast<QCheckBox*>(w); b && !b->text().isEmpty()) {
            if (b->sizeHint().width() > b->width() + 1) v.push_back("tagliato: " + Nome(b, b->text()));
        } else if (auto* r = qobject_cast<QRadioButton*>(w); r && !r->text().isEmpty()) {
            if (r->sizeHint().width() > r->width() + 1) v.push_back("tagliato: " + Nome(r, r->text()));
        } else if (auto* g = qobject_cast<QGroupBox*>(w); g && !g->title().isEmpty()) {
            if (g->fontMetrics().horizontalAdvance(g->title()) + 16 > g->width())
                v.push_back("tagliato: " + Nome(g, g->title()));
        } else if (auto* b = qobject_cast<QAbstractButton*>(w);
                   b && !b->text().isEmpty() && (qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w))) {
            // The text with a few pixels either side (a style's minimum width is no matter here).
            int serve = b->fontMetrics().size(Qt::TextShowMnemonic, b->text()).width() + 8;
            if (auto* t = qobject_cast<QToolButton*>(w)) {
                if (t->toolButtonStyle() == Qt::ToolButtonIconOnly) continue;
                if (t->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !t->icon().isNull())
                    serve += t->iconSize().width() + 4;
            }
            if (serve > b->width()) v.push_back("tagliato: " + Nome(b, b->text()));
        } else if (auto* h = qobject_cast<QHeaderView*>(w); h && h->orientation() == Qt::Horizontal && h->model()) {
            // A column heading wider than its column (the header draws it cut, or elided).
            for (int i = 0; i < h->count(); ++i) {
                if (h->isSectionHidden(i) || h->sectionSize(i) == 0) continue;
                const QString testo = h->model()->headerData(i, Qt::Horizontal).toString();
                if (!testo.trimmed().isEmpty() && h->sectionSizeHint(i) > h->sectionSize(i) + 1)
                    v.push_back("tagliato: " + Nome(h, testo) + " colonna " + std::to_string(i + 1));
            }
        } else if (auto* e = qobject_cast<QLineEdit*>(w);
                   e && !e->text().isEmpty() && !qobject_cast<QComboBox*>(w->parentWidget())) {
            // A value shown in part reads as another value.
            const QRect campo = e->contentsRect().adjusted(e->textMargins().left() + 2, 0, -e->textMargins().right() - 2, 0);
            if (e->fontMetrics().horizontalAdvance(e->displayText()) > campo.width() + 1)
                v.push_back("tagliato: " + Nome(e, e->text()));
        } else if (auto* c = qobject_cast<QComboBox*>(w); c && !c->currentText().isEmpty()) {
            QStyleOptionComboBox o;
            o.initFrom(c);
            o.editable = c->isEditable();
            const QRect campo = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
            if (c->fontMetrics().horizontalAdvance(c->currentText()) > campo.width() + 1)
                v.push_back("tagliato: " + Nome(c, c->currentText()));
        }
    }
    return v;
}

// The lists and pages that show only part of their width: a horizontal scroll bar with somewhere
// to go. A row of columns that does not fit is read a piece at a time.
inline std::vector<std::string> ScorrimentiOrizzontali(const QWidget& radice) {
    std::vector<std::string> v;
    for (auto* a : radice.findChildren<QAbstractScrollArea*>()) {
        if (!Mostrato(a, &radice) || a->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) continue;
        if (const QScrollBar* b = a->horizontalScrollBar(); b && b->maximum() > 0)
            v.push_back("scorrimento orizzontale di " + std::to_string(b->maximum()) + " px: " + Nome(a, QString()));
    }
    return v;
}

// The pages that are not at their top: a window opened this way hides its first lines (the
// section's band, the element bar with its buttons) above the view.
inline std::vector<std::string> ScorrimentiVerticali(const QWidget& radice) {
    std::vector<std::string> v;
    for (auto* a : radice.findChildren<QAbstractScrollArea*>()) {
        if (!Mostrato(a, &radice)) continue;
        if (const QScrollBar* b = a->verticalScrollBar(); b && b->value() > b->minimum())
            v.push_back("aperto scorso in basso di " + std::to_string(b->value() - b->minimum()) + " px: " + Nome(a, QString()));
    }
    return v;
}

}  // namespace prova_testi
