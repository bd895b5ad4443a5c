/*
 * Puts a scrollable form body above a lower panel that holds a row of shortcut buttons, a help
 * page and a message log. The outer widget owns the splitter and passes info texts and page
 * switches down to the panel; log signals and pad clicks travel up as signals for the host. Help
 * requests are resolved to plain text from the help pages before display. The panel addresses its
 * tabs by number, so the order in which they are added matters.
 */
#include "scroller.h"

#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QTextDocument>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

#include "help.h"

namespace suite::ui {

// ---- InfoPanel ---------------------------------------------------------------------------------

InfoPanel::InfoPanel(QWidget* parent)
    : QWidget(parent),
      log_(new ::suite::ui::Log),
      tab_(new QTabWidget(this)),
      barraPad_(new QWidget(this)),
      help_(new QLabel),
      info_(new QLabel) {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(4, 4, 4, 4);
    lay->setSpacing(4);
    auto* padLay = new QHBoxLayout(barraPad_);
    padLay->setContentsMargins(0, 0, 0, 0);
    padLay->setSpacing(4);
    // This stretch stays the last item of the row: it keeps the buttons to the left, and
    // SetLinkPad counts on it when it empties the row.
    padLay->addStretch(1);
    // The height of a throwaway button is reserved, so the panel does not jump when a pad without
    // visible entries replaces one with buttons.
    barraPad_->setMinimumHeight(QPushButton().sizeHint().height());
    lay->addWidget(barraPad_);

    auto* pagHelp = new QWidget;
    auto* hl = new QVBoxLayout(pagHelp);
    hl->setContentsMargins(6, 6, 6, 6);
    help_->setWordWrap(true);
    // Plain text keeps Qt from reading angle brackets in a text as markup.
    help_->setTextFormat(Qt::PlainText);
    help_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    info_->setWordWrap(true);
    info_->setTextFormat(Qt::PlainText);
    info_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    info_->setStyleSheet(QStringLiteral("QLabel { background: #fff8dc; border: 1px solid #d8c98a; padding: 4px; }"));
    info_->hide();
    hl->addWidget(help_);
    hl->addWidget(info_);
    hl->addStretch(1);
    tab_->addTab(pagHelp, QStringLiteral("Aiuto"));
    // Second page, hence index 1 in MostraPagina and AggiornaTitoloMessaggi.
    tab_->addTab(log_, QStringLiteral("Messaggi"));
    lay->addWidget(tab_, 1);

    connect(log_, &Log::MostraRichiesto, this, [this] { MostraPagina(1); });
    AggiornaTitoloMessaggi();
}

// Replaces the whole row of buttons; a null pad leaves it empty.
void InfoPanel::SetLinkPad(std::shared_ptr<KelLinkPad> pad) {
    pad_ = std::move(pad);
    auto* lay = static_cast<QHBoxLayout*>(barraPad_->layout());
    // Stops at the stretch: with three buttons the count is 4, and three items are taken out.
    // takeAt hands over the layout item but not its widget, so both are deleted.
    while (lay->count() > 1) {
        QLayoutItem* it = lay->takeAt(0);
        delete it->widget();
        delete it;
    }
    if (!pad_) return;
    int pos = 0;
    for (const auto& v : pad_->Voci()) {
        if (!v.visibile) continue;
        auto* b = new QPushButton(QStringLiteral("%1  %2").arg(v.tasto, v.caption), barraPad_);
        b->setFocusPolicy(Qt::NoFocus);  // the focus stays on the control the pad belongs to
        // Copied by value because the click comes long after the loop variable is gone.
        const QString azione = v.azione;
        connect(b, &QPushButton::clicked, this, [this, azione] { emit AzionePad(azione); });
        // pos counts only the visible entries, so they keep the pad's order and stay ahead of the
        // stretch.
        lay->insertWidget(pos++, b);
    }
}

namespace {

// The text of topic `contesto` of the help file `file` (HelpHtml's pages): the page as plain text;
// empty when the file or the page is missing, cannot be read or holds no text.
QString TestoArgomento(double contesto, const QString& file) {
    HelpHtml guida;
    guida.FileHelp(file.toStdString());
    const std::filesystem::path pagina = guida.Pagina(static_cast<int>(contesto));
    if (pagina.empty()) return {};
    QFile f(QString::fromStdString(pagina.string()));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QTextDocument documento;
    documento.setHtml(QString::fromUtf8(f.readAll()));
    // Trimming makes a page of mere white space count as empty, which ShowHelp then reports as
    // missing help.
    return documento.toPlainText().trimmed();
}

}  // namespace

// testo is the help file's name. A negative contesto clears the area, 0 shows the not-available
// text without a lookup, and a positive one looks up the topic, falling back to the same text.
void InfoPanel::ShowHelp(double contesto, const QString& testo) {
    contesto_ = contesto;
    testoHelp_ = testo;
    // The help area shows the topic's text, never the help file's name: a control without help
    // shows nothing, a field without a topic or a topic the help data lacks says so.
    QString mostrato;
    if (contesto >= 0) {
        if (contesto > 0) mostrato = TestoArgomento(contesto, testo);
        if (mostrato.isEmpty()) mostrato = QString::fromUtf8(GuidaNonDisponibile);
    }
    help_->setText(mostrato);
    help_->setToolTip(contesto > 0 ? QStringLiteral("Argomento della guida n. %1").arg(static_cast<long long>(contesto))
                                   : QString());
}

// An empty text hides the box, so callers clear it by passing one.
void InfoPanel::MostraInfo(const QString& testo) {
    QString t = testo;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    info_->setText(t);
    info_->setVisible(!t.isEmpty());
}

void InfoPanel::Refresh() {
    log_->Refresh();
    AggiornaTitoloMessaggi();
}

// Any number other than 1 selects the help page.
void InfoPanel::MostraPagina(int pagina) {
    AggiornaTitoloMessaggi();
    tab_->setCurrentIndex(pagina == 1 ? 1 : 0);
}

void InfoPanel::AggiornaTitoloMessaggi() {
    int n = log_->Messaggi().size();
    tab_->setTabText(1, n > 0 ? QStringLiteral("Messaggi (%1)").arg(n) : QStringLiteral("Messaggi"));
}

// ---- ucScroller --------------------------------------------------------------------------------

ucScroller::ucScroller(QWidget* parent) : QWidget(parent), area_(new QScrollArea), info_(new ::suite::ui::InfoPanel) {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* split = new QSplitter(Qt::Vertical, this);
    area_->setWidgetResizable(true);
    area_->setFrameShape(QFrame::NoFrame);
    split->addWidget(area_);
    split->addWidget(info_);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    split->setChildrenCollapsible(false);
    lay->addWidget(split);
    connect(info_->Log(), &Log::MessaggioScelto, this, &ucScroller::MessaggioScelto);
    connect(info_->Log(), &Log::MostraRichiesto, this, [this] { info_->MostraPagina(1); });
}

// The scroll area takes ownership of the body and deletes the one it held before.
void ucScroller::setCorpo(QWidget* corpo) { area_->setWidget(corpo); }
QWidget* ucScroller::Corpo() const { return area_->widget(); }

void ucScroller::EnsureVisible(QWidget* controllo) {
    QWidget* corpo = area_->widget();
    if (!controllo || !corpo || !corpo->isAncestorOf(controllo)) return;
    constexpr int margine = 50;
    area_->ensureWidgetVisible(controllo, margine, margine);
    // A control wider than the view is shown from its left edge, beside the row's label, rather
    // than by its middle with the labels scrolled away.
    const int sinistra = controllo->mapTo(corpo, QPoint(0, 0)).x();
    QScrollBar* barra = area_->horizontalScrollBar();
    // With a view 800 wide, a control 900 wide at x 120 and the bar at 400, 900 + 100 exceeds 800
    // and 400 is past 120, so the bar goes to 70. At x 30 the result is held at 0.
    if (controllo->width() + 2 * margine > area_->viewport()->width() && barra->value() > sinistra)
        barra->setValue(std::max(0, sinistra - margine));
}

// The panel is updated even without a control; the tooltip, placed at the control's lower left
// corner, needs a visible control and a text.
void ucScroller::ShowInfoToolTip(QString& testo, QWidget* controllo) {
    info_->MostraInfo(testo);
    if (controllo && !testo.isEmpty() && controllo->isVisible())
        QToolTip::showText(controllo->mapToGlobal(QPoint(0, controllo->height())), testo, controllo);
}

}  // namespace suite::ui

namespace suite::ui {

// Only the count is remembered, the latest per tag; visibile just travels with the signal.
void ucScroller::SetMulState(const QString& tag, int elementi, bool visibile) {
    elementiMul_[tag] = elementi;
    emit StatoMulCambiato(tag, elementi, visibile);
}

void ucScroller::TabIsVisible(QWidget* frame, bool visibile) {
    if (frame) emit VisibilitaScheda(frame, visibile);
}

}  // namespace suite::ui
