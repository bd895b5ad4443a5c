#include "segnali.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <iterator>

#include "frame.h"

namespace {

constexpr int kSegnali[] = {SIGTERM, SIGINT};
// How long a request waits before it looks again whether the nested event loop has ended.
constexpr int kAttesaCicloAnnidatoMs = 100;

// The pipe: [0] read on the UI thread, [1] written by the handler (-1 when not installed).
int g_lettura = -1;
volatile sig_atomic_t g_scrittura = -1;
struct sigaction g_precedenti[std::size(kSegnali)];
bool g_installato[std::size(kSegnali)] = {};

extern "C" void GestoreSegnale(int numero) {
    const int salvato = errno;
    const int fd = g_scrittura;
    if (fd >= 0) {
        const unsigned char b = static_cast<unsigned char>(numero);
        // A full pipe already holds a request: the byte may be lost.
        [[maybe_unused]] ssize_t n = write(fd, &b, 1);
    }
    errno = salvato;
}

// Reads what the pipe holds; true when at least one byte was there.
bool SvuotaPipe() {
    if (g_lettura < 0) return false;
    bool letto = false;
    unsigned char buf[64];
    for (;;) {
        ssize_t n = read(g_lettura, buf, sizeof buf);
        if (n > 0) {
            letto = true;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        break;  // empty (EAGAIN), or closed
    }
    return letto;
}

}  // namespace

bool InstallaGestoriSegnali() {
    if (g_scrittura >= 0) return true;
    int fd[2];
    if (pipe2(fd, O_NONBLOCK | O_CLOEXEC) != 0) return false;
    g_lettura = fd[0];
    g_scrittura = fd[1];
    struct sigaction sa {};
    sa.sa_handler = GestoreSegnale;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    bool ok = true;
    for (std::size_t i = 0; i < std::size(kSegnali) && ok; ++i) {
        g_installato[i] = false;
        ok = sigaction(kSegnali[i], nullptr, &g_precedenti[i]) == 0;
        // A signal ignored from the start (a job in the background) stays ignored.
        if (!ok || g_precedenti[i].sa_handler == SIG_IGN) continue;
        ok = sigaction(kSegnali[i], &sa, nullptr) == 0;
        g_installato[i] = ok;
    }
    if (ok) return true;
    // A handler failed: the signals keep the actions they had.
    RimuoviGestoriSegnali();
    return false;
}

void RimuoviGestoriSegnali() {
    for (std::size_t i = 0; i < std::size(kSegnali); ++i) {
        if (g_installato[i]) sigaction(kSegnali[i], &g_precedenti[i], nullptr);
        g_installato[i] = false;
    }
    const int fd = g_scrittura;
    g_scrittura = -1;
    if (fd >= 0) close(fd);
    if (g_lettura >= 0) close(g_lettura);
    g_lettura = -1;
}

ChiusuraSuSegnale::ChiusuraSuSegnale(QObject* parent) : QObject(parent) {
    attesa_ = new QTimer(this);
    attesa_->setSingleShot(true);
    attesa_->setInterval(kAttesaCicloAnnidatoMs);
    connect(attesa_, &QTimer::timeout, this, &ChiusuraSuSegnale::Esegui);
    if (g_lettura < 0) return;
    notifica_ = new QSocketNotifier(g_lettura, QSocketNotifier::Read, this);
    connect(notifica_, &QSocketNotifier::activated, this, &ChiusuraSuSegnale::Leggi);
    // Signals that came before the watcher wait in the pipe.
    QTimer::singleShot(0, this, &ChiusuraSuSegnale::Leggi);
}

ChiusuraSuSegnale::~ChiusuraSuSegnale() = default;

void ChiusuraSuSegnale::Leggi() {
    if (SvuotaPipe()) Esegui();
}

void ChiusuraSuSegnale::Esegui() {
    if (inCorso_) return;  // a signal that arrives while the frame is closing asks nothing more
    if (QThread::currentThread()->loopLevel() > 1) {
        attesa_->start();
        return;
    }
    inCorso_ = true;
    bool chiuso = true;
    if (auto* f = frmMdiDravonWindows::Istanza(); f && !f->Scaricato()) chiuso = f->close();
    ++richieste_;
    // The closed frame ends the program even when another top-level window is still shown.
    if (chiuso && QThread::currentThread()->loopLevel() == 1) QCoreApplication::quit();
    inCorso_ = false;
    emit Eseguita(chiuso);
}
