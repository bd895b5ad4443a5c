#pragma once
#include <QObject>

class QSocketNotifier;
class QTimer;

// The end of the program on SIGTERM and SIGINT: the signal closes the frame as its close button
// does (the close query, then the unload, which stores the placement), the event loop ends and
// main lets go of the single instance (its lock file and socket).
//
// The handlers only write the signal's number into a pipe of the process (write(2) is safe in a
// signal handler; nothing else is done there). The read end is watched on the UI thread by
// ChiusuraSuSegnale, which does the closing. Signals that arrive between InstallaGestoriSegnali
// and the watcher's creation wait in the pipe and are handled as soon as the event loop runs.
//
// While a nested event loop runs (a message box, a modal dialog) the request waits until that
// loop has ended, so no code below the dialog finds the frame taken apart under it. A close that
// the frame refuses (a quadro being launched, a module still in maintenance and the user answers
// No) leaves the program running, as the close button would; a later signal asks again.

// Installs the handlers of SIGTERM and SIGINT (one ignored from the start, as in a job in the
// background, stays ignored). False, and the signals keep the actions they had,
// when the pipe or a handler cannot be set up. A second call does nothing and answers True.
bool InstallaGestoriSegnali();
// Puts the previous actions back and closes the pipe (the watcher stops receiving).
void RimuoviGestoriSegnali();

class ChiusuraSuSegnale : public QObject {
    Q_OBJECT
public:
    // Watches the pipe of InstallaGestoriSegnali (nothing to watch when it was not installed).
    explicit ChiusuraSuSegnale(QObject* parent = nullptr);
    ~ChiusuraSuSegnale() override;

    // The close requests handled so far (a deferred request counts once it is carried out).
    int Richieste() const { return richieste_; }

signals:
    // A request has been carried out: `chiuso` tells whether the frame closed (or was gone).
    void Eseguita(bool chiuso);

private:
    void Leggi();
    void Esegui();

    QSocketNotifier* notifica_ = nullptr;
    QTimer* attesa_ = nullptr;
    bool inCorso_ = false;
    int richieste_ = 0;
};
