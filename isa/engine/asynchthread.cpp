/*
 * Runs an external program and waits for its end while the Qt event loop keeps turning, optionally
 * behind a splash window that the user cannot dismiss. StartExternalProcess prepares the run,
 * fnAvviaProcesso launches the child and enters a local loop, and a timer polls the child's state
 * until mytimer_ThatTime sees an end or an error. With the window there are two nested loops, the
 * dialog's outside and the local one inside. FineAttesa is the common way out: it marks the run
 * finished, allows the window to close and ends both loops. A path that skipped it would leave the
 * caller waiting.
 */
#include "isa/engine/asynchthread.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include <cmath>

#include "base/errore.h"
#include "isa/engine/timer.h"
#include "services/messaggi.h"

namespace {

// Twips (1/1440 inch) of the window's design, at 96 dots per inch.
constexpr int Twip(int t) { return (t + 7) / 15; }
// Design sizes in twips, 15 to the pixel, with 7 added to round to the nearest: 4185 becomes 4192
// / 15 = 279 pixels and 960 becomes 64.
constexpr int LarghezzaFinestra = 4185, AltezzaFinestra = 960;
constexpr int SinistraEtichetta = 165, AltoEtichetta = 675, LarghezzaEtichetta = 3855, AltezzaEtichetta = 240;
constexpr int SinistraFigura = 1755, AltoFigura = 15, LatoFigura = 600;
constexpr int MargineDestro = 200;
constexpr int IntervalloAnimazione = 200;  // ms

// The frames of the animation: a ring of dots, one of them lit, turning.
std::vector<QPixmap> Fotogrammi(int lato, int n) {
    // Returns n pictures of the same ring; in picture k the dot k is the dark one, so showing them
    // in order makes it travel round.
    std::vector<QPixmap> v;
    for (int k = 0; k < n; ++k) {
        QPixmap p(lato, lato);
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(Qt::NoPen);
        // For a side of 40 pixels the ring has radius 14.4 and the dots 4.4; together they reach
        // 18.8 from the centre, inside the half side of 20.
        const double r = lato * 0.36, punto = lato * 0.11;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * M_PI * i / n;
            g.setBrush(i == k ? QColor(43, 56, 144) : QColor(190, 196, 220));
            g.drawEllipse(QPointF(lato / 2.0 + r * std::cos(a), lato / 2.0 + r * std::sin(a)), punto, punto);
        }
        v.push_back(p);
    }
    return v;
}

// The busy pointer for the length of a call.
class PuntatoreAttesa {
public:
    // Qt keeps override cursors on a stack. attivo_ records whether one was really pushed, so the
    // destructor pops exactly what this object added, also when an exception ends the block.
    explicit PuntatoreAttesa(bool attivo) : attivo_(attivo && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        if (attivo_) QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~PuntatoreAttesa() {
        if (attivo_) QApplication::restoreOverrideCursor();
    }
    PuntatoreAttesa(const PuntatoreAttesa&) = delete;
    PuntatoreAttesa& operator=(const PuntatoreAttesa&) = delete;

private:
    bool attivo_;
};

}  // namespace

// Lets pending events run; without an application object it does nothing.
void isa::LasciaScorrereEventi() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

// ---- frmSplashForm ----------------------------------------------------------------------------

frmSplashForm::frmSplashForm(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplashForm"));
    setModal(true);
    setFixedSize(Twip(LarghezzaFinestra), Twip(AltezzaFinestra));
    lblMessage_ = new QLabel(this);
    lblMessage_->setObjectName(QStringLiteral("lblMessage"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    lblMessage_->setFont(f);
    lblMessage_->setAttribute(Qt::WA_TranslucentBackground);
    lblMessage_->setGeometry(Twip(SinistraEtichetta), Twip(AltoEtichetta), Twip(LarghezzaEtichetta), Twip(AltezzaEtichetta));
    lblMessage_->setText(QString::fromUtf8(testi_motore::AttesaPredefinita));
    imgload_ = new QLabel(this);
    imgload_->setObjectName(QStringLiteral("imgload"));
    imgload_->setGeometry(Twip(SinistraFigura), Twip(AltoFigura), Twip(LatoFigura), Twip(LatoFigura));
    fotogrammi_ = Fotogrammi(Twip(LatoFigura), NumeroFotogrammi);
    imgload_->setPixmap(fotogrammi_.front());
    TimerAnim_.setInterval(150);
    QObject::connect(&TimerAnim_, &QTimer::timeout, this, [this] { Anima(); });
    // Has to come last: Message calls Centra, which moves imgload_ as well, so both labels must
    // exist by now.
    Message(testi_motore::AttesaPredefinita);
}

void frmSplashForm::Message(const std::string& testo) {
    lblMessage_->setText(QString::fromUtf8(testo.c_str()));
    lblMessage_->adjustSize();
    Centra();
}

std::string frmSplashForm::Message() const { return lblMessage_->text().toStdString(); }

void frmSplashForm::Centra() {
    // The window follows the text: a label 300 pixels wide at left 11, with the right margin of
    // 13, gives a width of 324. The height stays as designed.
    const int larghezza = lblMessage_->width() + lblMessage_->x() + Twip(MargineDestro);
    setFixedSize(larghezza, height());
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        // The screen's own origin is part of the sum, otherwise on a second monitor the window
        // would land on the wrong one.
        const QRect r = s->geometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
    // The picture is centred again because the window's width has just changed.
    imgload_->move((width() - imgload_->width()) / 2, imgload_->y());
}

void frmSplashForm::Anima() {
    // The counter runs from 1 to NumeroFotogrammi and the vector from 0: after the last frame it
    // goes back to 1, which shows element 0.
    int n = fotogramma_ + 1;
    if (n == NumeroFotogrammi + 1) n = 1;
    fotogramma_ = n;
    imgload_->setPixmap(fotogrammi_[static_cast<size_t>(n - 1)]);
}

void frmSplashForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Centra();
    // A later show must not raise IsShowing again, as that would start the child a second time.
    if (!primaAttivazione_) return;
    primaAttivazione_ = false;
    TimerAnim_.setInterval(IntervalloAnimazione);
    TimerAnim_.start();
    // Once the window is up and its loop runs: the child starts from inside the modal wait.
    QTimer::singleShot(0, this, [this] { IsShowing(); });
}

// chiusuraAmmessa_ is set by FineAttesa; until then a request to close is ignored.
void frmSplashForm::closeEvent(QCloseEvent* e) {
    // No cancel: only the end of the child closes the window.
    if (chiusuraAmmessa_) QDialog::closeEvent(e);
    else e->ignore();
}

void frmSplashForm::keyPressEvent(QKeyEvent* e) {
    // QDialog turns Escape into reject(), which would end exec() while the child is still running,
    // so the key is swallowed until closing is allowed.
    if (e->key() == Qt::Key_Escape && !chiusuraAmmessa_) return;
    QDialog::keyPressEvent(e);
}

// ---- cAsynchThread -----------------------------------------------------------------------------

cAsynchThread::cAsynchThread() = default;

cAsynchThread::~cAsynchThread() {
    // The timer's handler holds this object's address, so no tick may arrive after the destructor.
    if (mytimer_) mytimer_->DestroyTimer();
}

bool cAsynchThread::StartExternalProcess(const std::string& Programma, const std::vector<std::string>& Argomenti,
                                         const std::string& FromDir, bool WaitForEnd, const std::string& SplashMessage,
                                         bool ShowWindow) {
    attesa_ = WaitForEnd;
    finestra_ = ShowWindow;
    comando_ = suite::AvvioProcesso{Programma, Argomenti, FromDir};
    // Both flags are reset so that the same object can serve another run.
    esito_ = false;
    finito_ = false;
    if (WaitForEnd) {
        PuntatoreAttesa puntatore(true);
        try {
            if (ShowWindow) {
                // A window needs a Qt application; without one nothing is started.
                if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
                    frmSplashForm finestra;
                    // The window lives on the stack of this block; FineAttesa reaches it through
                    // this pointer, which is cleared as soon as exec() returns.
                    SplashForm_ = &finestra;
                    finestra.Message(SplashMessage);
                    // No error may cross the window's event loop: one that stops the start
                    // closes the window and the call answers False.
                    finestra.IsShowing.Collega([this] {
                        try {
                            // Runs inside the dialog's loop, so its result travels through esito_
                            // and not through the value of exec().
                            esito_ = fnAvviaProcesso();
                        } catch (const Errore&) {
                            esito_ = false;
                            FineAttesa();
                        }
                    });
                    finestra.exec();
                    SplashForm_ = nullptr;
                }
            } else {
                esito_ = fnAvviaProcesso();
            }
        } catch (const Errore&) {
            // a timer that could not be made: the run is not watched, so it counts as failed
            SplashForm_ = nullptr;
            esito_ = false;
        }
    }
    // Reached after a normal end and after a caught error alike, so no timer outlives the call.
    if (mytimer_) {
        mytimer_->DestroyTimer();
        mytimer_.reset();
    }
    return esito_;
}

bool cAsynchThread::fnAvviaProcesso() {
    esitoAttesa_ = false;
    mytimer_ = std::make_shared<CTimer>();
    mytimer_->ThatTime.Collega([this] { mytimer_ThatTime(); });
    processo_ = suite::NuovoEsecutoreProcesso();
    if (!processo_->Avvia(comando_)) {
        // Without this a failed start would leave the splash window open and its exec() would not
        // return.
        FineAttesa();
        return false;
    }
    try {
        // Polling begins after the child has been launched. Setting the interval can throw; the
        // wait is then closed first and the error passed on to the caller, which answers False.
        mytimer_->Interval(IntervalloControllo);
    } catch (const Errore&) {
        FineAttesa();
        throw;
    }
    if (!attesa_) return true;
    // The run may already be over here. A quit sent before exec() has no effect, so entering the
    // loop then would wait for ever.
    if (!finito_) {
        QEventLoop ciclo;
        ciclo_ = &ciclo;
        ciclo.exec();
        ciclo_ = nullptr;
    }
    return esitoAttesa_;
}

void cAsynchThread::mytimer_ThatTime() {
    // Ignores ticks that come after the end or before there is a process to ask.
    if (finito_ || !processo_) return;
    const suite::StatoProcesso stato = processo_->Stato();
    if (stato == suite::StatoProcesso::InEsecuzione) return;
    if (stato == suite::StatoProcesso::Illeggibile || stato == suite::StatoProcesso::NonAvviato) {
        // Shown once; the wait ends, or it would never end.
        if (mytimer_) mytimer_->DestroyTimer();
        // The timer is stopped before the message because the box runs its own event loop, in
        // which further ticks would show it again.
        suite::MostraMessaggio(testi_motore::LetturaStatoFallita + processo_->UltimoErrore(), suite::Pulsanti::OK,
                               suite::Icona::Critico);
        esitoAttesa_ = false;
        FineAttesa();
        return;
    }
    if (mytimer_) mytimer_->DestroyTimer();
    // Listeners are told while the wait is still on, so a splash window is still up when they run.
    // True then means that the child was seen to end; its exit code is not looked at here.
    ProcessEnded();
    esitoAttesa_ = true;
    FineAttesa();
}

// Can be called more than once and with or without a window or a loop. Both loops are merely asked
// to stop: the local one unwinds first, then fnAvviaProcesso returns into the dialog's loop, which
// ends in its turn.
void cAsynchThread::FineAttesa() {
    finito_ = true;
    if (mytimer_) mytimer_->DestroyTimer();
    if (SplashForm_) {
        SplashForm_->chiusuraAmmessa_ = true;
        SplashForm_->TimerAnim_.stop();
        SplashForm_->done(QDialog::Accepted);
    }
    if (ciclo_) ciclo_->quit();
}
