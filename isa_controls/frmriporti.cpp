/*
 * Shows the lines of a cProspetto as rows of a dialog, some with an input, and recalculates the
 * prospect on opening and on "Chiudi". SetProspetto calculates, makes one ucRigaRiporti per line
 * and sizes the window around them. Each row hooks its line's ValueChanged; a change is passed on
 * to the dialog, which has all rows read their values again. The rows hold plain pointers to the
 * lines and unhook in their destructors, so the prospect has to outlive the window. CmdOKClick
 * commits the input in focus, recalculates and ends in done.
 */
#include "isa_controls/frmriporti.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>

#include "isa/sheet/prospetto.h"
#include "isa_controls/formati.h"
#include "isa/window/modstudi.h"
#include "panels/common/supporto/colori.h"
#include "panels/common/supporto/focus.h"
#include "ui/kelinput.h"

namespace kelelecont23ctl {

namespace {

constexpr int Px(int twip) { return static_cast<int>(std::lround(twip / double(suite::ui::TwipPerPixel))); }

QString Sfondo(std::int32_t colore) {
    return QStringLiteral("background:%1;").arg(ColoreQt(colore).name());
}

// The model colour of the palette in force (light grey before any model was chosen).
std::int32_t ColoreModello() { return fnPaletteValida() ? gColoreSezione[gIndiceColore] : 0xE0E0E0; }

QLabel* Etichetta(QWidget* padre, int x, int y, int w, int h, Qt::Alignment a, bool grassetto) {
    auto* l = new QLabel(padre);
    l->setGeometry(Px(x), Px(y), Px(w), Px(h));
    l->setAlignment(a | Qt::AlignVCenter);
    l->setAutoFillBackground(true);
    QFont f(QStringLiteral("Tahoma"), 9);
    f.setBold(grassetto);
    l->setFont(f);
    return l;
}

}  // namespace

std::string FormattaRiporto(double valore) { return FormattaNumero(valore, "##,##"); }

// ---- ucRigaRiporti ---------------------------------------------------------------------------

ucRigaRiporti::ucRigaRiporti(QWidget* parent) : QWidget(parent) {
    resize(Px(8730), Px(300));
    setAutoFillBackground(true);
    m_lblCodRigo = Etichetta(this, 0, 0, 735, 285, Qt::AlignHCenter, true);
    m_lblCol = Etichetta(this, 750, 0, 1230, 285, Qt::AlignHCenter, false);
    m_lblDescrizione = Etichetta(this, 1995, 0, 4395, 285, Qt::AlignLeft, false);
    m_lblValore2 = Etichetta(this, 0, 0, 735, 285, Qt::AlignRight, true);
    m_lblValore2->hide();
    m_lblValore = Etichetta(this, 6555, 0, 735, 285, Qt::AlignRight, true);
    m_Input = new suite::ui::KelInput(this);
    m_Input->Move(6375, 0, 2025, 315);
    connect(m_Input, &suite::ui::KelControlloBase::InfoToolTip, this, [this](int, int& Width, int& Top, QString& Text) {
        // m_Rigo is read when the tip is asked for, so this one connection serves whatever line
        // the row shows at that time; without a tip text the arguments stay as they came.
        if (!m_Rigo || !m_Rigo->isInput || m_Rigo->Tooltip().empty()) return;
        Text = QString::fromStdString(m_Rigo->Tooltip());
        Width = m_Input->x() - static_cast<int>(1.2 * fontMetrics().horizontalAdvance(Text));
        Top -= 630;
    });
    Colori();
}

ucRigaRiporti::~ucRigaRiporti() { Scollega(); }

// Undoes RigoToDisplay: both steps need the old line, so m_Rigo is cleared last. A second call
// finds it null and does nothing.
void ucRigaRiporti::Scollega() {
    if (!m_Rigo) return;
    if (m_tok) m_Rigo->ValueChanged.Scollega(m_tok);
    m_tok = 0;
    if (m_Rigo->isInput) m_Input->Detach();
    m_Rigo = nullptr;
}

void ucRigaRiporti::Colori() {
    const std::int32_t c = ColoreModello();
    for (QLabel* l : {m_lblCodRigo, m_lblCol, m_lblDescrizione})
        l->setStyleSheet(Sfondo(fnVariaLuminositaColore(c, 70)));
    m_lblValore->setStyleSheet(Sfondo(fnVariaLuminositaColore(c, 30)));
    m_lblValore2->setStyleSheet(Sfondo(fnVariaLuminositaColore(c, 30)) + QStringLiteral("color:black;"));
    QPalette p = palette();
    p.setColor(QPalette::Window, ColoreQt(fnVariaLuminositaColore(c, -15)));
    setPalette(p);
}

void ucRigaRiporti::RigoToDisplay(cRigoProspetto* r) {
    // The old line is let go before m_Rigo is overwritten, else its handler could no longer be
    // removed. A null line leaves the row unbound with its last texts.
    Scollega();
    m_Rigo = r;
    if (!r) return;
    m_tok = r->ValueChanged.Collega([this](cRigoProspetto&) {
        Refresh();
        emit ValueChanged(this);
    });
    // A second value needs a field name, a record and a line that is not an input. Refresh relies
    // on this flag to dereference UlterioreRecord, and resizeEvent to leave room for the label, so
    // a row is to be laid out after it is bound.
    m_bDoppioValore = !r->UlterioreMacro.empty() && r->UlterioreRecord() && !r->isInput;
    m_Input->setEnabled(r->isInput);
    m_Input->setVisible(r->isInput);
    m_lblValore->setVisible(!r->isInput);
    if (r->isInput) {
        m_Input->setKelMacro(r->Macro);
        if (r->RecordRiga()) m_Input->Attach(r->RecordRiga());
        m_Input->AggiornaDaRecord();
    }
    Refresh();
    setVisible(true);
}

void ucRigaRiporti::Refresh() {
    Colori();
    if (!m_Rigo) return;
    const cRigoProspetto& r = *m_Rigo;
    m_lblCodRigo->setText(QString::fromStdString(r.CodRigo));
    m_lblCol->setText(QString::fromStdString(r.CodColonna));
    m_lblDescrizione->setText(QString::fromStdString(r.Descrizione));
    for (QLabel* l : {m_lblDescrizione, m_lblValore, m_lblValore2}) {
        QFont f = l->font();
        f.setBold(r.isBold);
        l->setFont(f);
    }
    m_lblValore->clear();
    m_lblValore2->clear();
    // A line with no field name shows no first value. With a name but no record the value comes
    // from Value(); with a record it is shown only if the record has that field, otherwise the
    // cell stays blank.
    if (!r.Macro.empty()) {
        if (!r.RecordRiga()) {
            m_lblValore->setText(QString::fromStdString(FormattaRiporto(r.Value())));
        } else if (ModStudi::fnEsisteCampo(r.RecordRiga().get(), r.Macro)) {
            if (r.isInput) m_Input->AggiornaDaRecord();
            else m_lblValore->setText(QString::fromStdString(FormattaRiporto(r.Value())));
        }
    }
    if (m_bDoppioValore && ModStudi::fnEsisteCampo(r.UlterioreRecord().get(), r.UlterioreMacro))
        m_lblValore2->setText(
            QString::fromStdString(FormattaRiporto(r.UlterioreRecord()->Field(r.UlterioreMacro).Numero())));
    m_lblValore2->setVisible(m_bDoppioValore);
}

void ucRigaRiporti::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    const int H = height();
    // Laid out from the right edge, the input keeping its width: in a row of 600 pixels with an
    // input of 135, input and first value start at 465 and the second value at 465 - 135 - 1 =
    // 329. The description gets what is left, never below zero. The labels are one pixel shorter
    // than the row, which leaves a line of its background between rows.
    m_Input->setGeometry(width() - m_Input->width(), 0, m_Input->width(), H);
    m_lblValore->setGeometry(m_Input->x(), 0, m_Input->width(), H - 1);
    if (m_bDoppioValore) m_lblValore2->setGeometry(m_Input->x() - m_Input->width() - 1, 0, m_Input->width(), H - 1);
    m_lblCodRigo->setGeometry(0, 0, m_lblCodRigo->width(), H - 1);
    m_lblCol->setGeometry(m_lblCodRigo->width() + 1, 0, m_lblCol->width(), H - 1);
    const int sinistra = m_lblCol->x() + m_lblCol->width() + 1;
    const int limite = m_bDoppioValore ? m_lblValore2->x() : m_Input->x();
    m_lblDescrizione->setGeometry(sinistra, 0, std::max(0, limite - (m_lblCol->x() + m_lblCol->width() + 2)), H - 1);
}

// ---- frmRiporti -------------------------------------------------------------------------------

frmRiporti::frmRiporti(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmRiporti"));
    setWindowTitle(QStringLiteral("Riporti dal quadro contabile"));
    resize(Px(13530), Px(3735));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(pal);
    m_lblTitolo = new QLabel(this);
    m_lblTitolo->setGeometry(0, 0, Px(10995), Px(330));
    m_lblTitolo->setAlignment(Qt::AlignCenter);
    m_lblTitolo->setStyleSheet(QStringLiteral("color:white;background:#8080ff;font:bold 12pt 'Tahoma';"));
    const char* testi[2] = {"da Contabilità", "da Quadro RE"};
    const int x[2] = {7065, 9030};
    for (int i = 0; i < 2; ++i) {
        m_Label1[i] = new QLabel(QString::fromUtf8(testi[i]), this);
        m_Label1[i]->setGeometry(Px(x[i]), Px(330), Px(2025), Px(270));
        m_Label1[i]->setAlignment(Qt::AlignCenter);
    }
    // Never bound to a line: it gives the place and size of the first row and is hidden by
    // SetProspetto.
    m_Modello = new ucRigaRiporti(this);
    m_Modello->setGeometry(Px(15), Px(570), Px(11010), Px(300));
    m_Picture1 = new QWidget(this);
    m_Picture1->setAutoFillBackground(true);
    QPalette pb = m_Picture1->palette();
    pb.setColor(QPalette::Window, Qt::white);
    m_Picture1->setPalette(pb);
    m_CmdOK = new QPushButton(QStringLiteral("Chiudi"), m_Picture1);
    m_CmdOK->setObjectName(QStringLiteral("CmdOK"));
    m_CmdOK->setStyleSheet(QStringLiteral("QPushButton{color:white;background:#00c000;font:bold 8.25pt 'Tahoma';}"));
    m_CmdOK->setGeometry(Px(12045), Px(75), Px(1365), Px(360));
    // Keeps Enter on this button from clicking it, so that the key reaches keyPressEvent and moves
    // the focus.
    m_CmdOK->setAutoDefault(false);
    connect(m_CmdOK, &QPushButton::clicked, this, [this] { CmdOKClick(); });
    // Load: the model colour as the window's property; every key is seen by the window first.
    setProperty(ProprietaSfondo, static_cast<qlonglong>(ColoreModello()));
    qApp->installEventFilter(this);
}

frmRiporti::~frmRiporti() { setProperty(ProprietaSfondo, QVariant()); }

void frmRiporti::done(int r) {
    setProperty(ProprietaSfondo, QVariant());
    // Only the dialog's own pointer is dropped here; the rows stay bound to their lines until they
    // are destroyed.
    m_oProspetto = nullptr;
    m_HtmlHelp.reset();
    QDialog::done(r);
}

bool frmRiporti::eventFilter(QObject* o, QEvent* e) {
    // The filter sits on the whole application, so it sees the events of other windows too;
    // whatever is not the release of F1 inside this window goes on untouched.
    if (e->type() != QEvent::KeyRelease || static_cast<QKeyEvent*>(e)->key() != Qt::Key_F1) return false;
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->window() != this || !m_HtmlHelp) return false;
    // F1: the help of the active control (an input, not its inner editor); a failure is ignored.
    try {
        QWidget* attivo = QApplication::focusWidget() && QApplication::focusWidget()->window() == this
                              ? QApplication::focusWidget()
                              : focusWidget();
        QWidget* c = attivo;
        while (c && c != this && !dynamic_cast<suite::ui::KelControlloBase*>(c)) c = c->parentWidget();
        if (attivo) m_HtmlHelp->MostraHelp(c && c != this ? c : attivo);
    } catch (...) {
        // help is a convenience: the window stays as it is
    }
    return true;
}

// To be called once per window: rows are added to m_Righe and none is removed.
void frmRiporti::SetProspetto(cProspetto* p) {
    m_oProspetto = p;
    if (!p) return;
    m_lblTitolo->setText(QString::fromStdString(p->Title()));
    m_Label1[1]->setText(QString::fromStdString(p->SubTitle()));
    // Calculated before the rows are made, so that they open with worked-out values.
    p->Calcola(true);
    m_Modello->hide();
    bool bContabilita = false;
    QRect prima = m_Modello->geometry();
    const auto* righi = p->Righi();
    for (std::size_t i = 0; righi && i < righi->size(); ++i) {
        cRigoProspetto* r = (*righi)[i].second.get();
        auto* riga = new ucRigaRiporti(this);
        riga->RigoToDisplay(r);
        if (p->MacroRiporto() == "F0101203" && r->UlterioreRecord() && !r->UlterioreMacro.empty()) bContabilita = true;
        // The first row takes the model's place and each later one starts where the previous ends:
        // with top 38 and height 20 the rows are at 38, 58 and 78.
        const int top = prima.top() + (i > 0 ? prima.height() : 0);
        riga->setGeometry(prima.left(), top, prima.width(), prima.height());
        prima = riga->geometry();
        // A change in one line may alter the value of others, so every row is refreshed, not the
        // sender alone.
        connect(riga, &ucRigaRiporti::ValueChanged, this, [this](ucRigaRiporti*) {
            for (auto* r2 : m_Righe) r2->Refresh();
        });
        m_Righe.push_back(riga);
    }
    // The model's widths were drawn for a narrower font than the system's: the window widens by
    // what the longest description lacks, so that every row reads whole (never past the screen).
    int manca = 0;
    for (auto* r : m_Righe) {
        const QLabel* d = r->lblDescrizione();
        const int serve = d->fontMetrics().horizontalAdvance(d->text()) + 2 * d->margin() + 4;
        // A text that needs 320 pixels in a label of 293 adds 27 to the window; the largest lack
        // wins. resizeEvent hands the extra width to the rows, whose description is the part that
        // grows.
        manca = std::max(manca, serve - d->width());
    }
    int larghezza = width() + manca;
    if (const QScreen* s = QGuiApplication::primaryScreen()) larghezza = std::min(larghezza, s->availableGeometry().width());
    // Below the last row there is room for the button strip, which resizeEvent pins to the bottom
    // with height Px(495), plus a margin. The window is never made narrower than it is.
    resize(std::max(width(), larghezza), prima.top() + prima.height() + Px(495) + Px(600));
    setWindowTitle(QString());
    m_Label1[0]->setVisible(bContabilita);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move((s->geometry().width() - width()) / 2, (s->geometry().height() - height()) / 2);
}

void frmRiporti::CmdOKClick() {
    // The focused input commits what was typed before the total is worked out: it is told that
    // it lost the focus (a combo's edit field is left alone).
    QWidget* f = QApplication::focusWidget();
    if (!f || f->window() != this) f = focusWidget();
    if (f && !qobject_cast<QComboBox*>(f->parentWidget())) {
        QFocusEvent uscita(QEvent::FocusOut, Qt::OtherFocusReason);
        QApplication::sendEvent(f, &uscita);
    }
    // Follows the commit, so that the typed value counts, and precedes accept, because done clears
    // m_oProspetto.
    if (m_oProspetto) m_oProspetto->Calcola(true);
    accept();
}

void frmRiporti::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    const int w = width();
    m_Modello->resize(w, m_Modello->height());
    for (auto* r : m_Righe) r->resize(w, r->height());
    // The right heading moves first, as the left one is placed against its new position.
    m_Label1[1]->move(w - m_Label1[1]->width(), m_Label1[1]->y());
    m_Label1[0]->move(m_Label1[1]->x() - m_Label1[0]->width(), m_Label1[0]->y());
    m_lblTitolo->resize(w, m_lblTitolo->height());
    m_Picture1->setGeometry(0, height() - Px(495), w, Px(495));
    m_CmdOK->move(w - 5 - m_CmdOK->width(), m_CmdOK->y());
}

void frmRiporti::keyPressEvent(QKeyEvent* e) {
    // Enter moves to the next control; there is no Escape: "Chiudi" closes the window.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        focusNextChild();
        return;
    }
    // QDialog would reject the window on Escape, skipping the commit and the recalculation of
    // CmdOKClick.
    if (e->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(e);
}

}  // namespace kelelecont23ctl
