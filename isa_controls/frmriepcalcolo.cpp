/*
 * Shows the summary of a sheet's calculation in one shared modal window. FinestraRiepilogoCalcolo
 * makes the window when there is none, ShowCalcolo fills and runs it, and closing destroys it, so
 * the next use starts from a new one. A click on the summary's "i" mark is caught by an event
 * filter and opens the benefits text.
 */
#include "isa_controls/frmriepcalcolo.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "isa/engine/riepilogo.h"
#include "isa_controls/frmdisplayinfo.h"
#include "ui/kelinput.h"

namespace kelelecont23ctl {

namespace {
constexpr int Px(int twip) { return twip / suite::ui::TwipPerPixel; }
// A QPointer turns null by itself when the window is destroyed; a plain pointer would dangle after
// the first close.
QPointer<frmRiepCalcolo> g_Finestra;
}  // namespace

frmRiepCalcolo* FinestraRiepilogoCalcolo() {
    if (!g_Finestra) g_Finestra = new frmRiepCalcolo;
    return g_Finestra;
}

frmRiepCalcolo::frmRiepCalcolo(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmRiepCalcolo"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Px(14565), Px(3165));
    m_Riepilogo = new ucRiepilogoCalcolo(this);
    m_Riepilogo->setGeometry(0, Px(30), Px(14475), Px(2535));
    auto* striscia = new QWidget(this);
    striscia->setAutoFillBackground(true);
    QPalette p = striscia->palette();
    p.setColor(QPalette::Window, Qt::white);
    striscia->setPalette(p);
    striscia->setGeometry(0, height() - Px(525), width(), Px(525));
    auto* chiudi = new QPushButton(QStringLiteral("Chiudi"), striscia);
    chiudi->setObjectName(QStringLiteral("KelButton1"));
    chiudi->setStyleSheet(QStringLiteral("QPushButton{color:white;background:#00c000;font:bold 8.25pt 'Tahoma';}"));
    chiudi->setGeometry(Px(13080), Px(120), Px(1365), Px(360));
    connect(chiudi, &QPushButton::clicked, this, [this] {
        m_Riepilogo->Termina();
        close();
    });
    // The "i" mark of the summary opens this library's own benefits window.
    if (QLabel* i = m_Riepilogo->findChild<QLabel*>(QStringLiteral("Label2"))) {
        // Kept just to be compared in eventFilter; without a "Label2" in the summary it stays null
        // and no click matches.
        marcaBenefici_ = i;
        i->installEventFilter(this);
    }
}

void frmRiepCalcolo::sbMostraBenefici() {
    FrmDisplayInfo finestra(this);
    finestra.DisplayText(ucRiepilogoCalcolo::TestoBenefici(), ucRiepilogoCalcolo::TitoloBenefici);
    finestra.exec();
}

bool frmRiepCalcolo::eventFilter(QObject* o, QEvent* e) {
    if (o == marcaBenefici_ && e->type() == QEvent::MouseButtonRelease) {
        sbMostraBenefici();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void frmRiepCalcolo::ShowCalcolo(cSchedaISA& scheda) {
    m_Riepilogo->Refresh(scheda);
    // With WA_DeleteOnClose set, QDialog deletes the window as exec returns: nothing may touch a
    // member after this call, here or in the caller.
    exec();
}

void frmRiepCalcolo::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->geometry();
        move((r.width() - width()) / 2, (r.height() - height()) / 2);
    }
}

}  // namespace kelelecont23ctl
