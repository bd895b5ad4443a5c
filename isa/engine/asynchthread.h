#pragma once
#include <QDialog>
#include <QPixmap>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "base/evento.h"
#include "isa/engine/testi_motore.h"
#include "services/processi.h"

class QLabel;
class CTimer;

namespace isa {
// Lets the events that are waiting be processed (nothing without a Qt application).
void LasciaScorrereEventi();
}  // namespace isa

// The wait window of an engine run (frmSplashForm): a small topmost window with one line of text
// and an animated picture, without a close box. Its first showing raises IsShowing (once), which
// is what sets the child process going; the window offers no cancel.
class frmSplashForm : public QDialog {
public:
    explicit frmSplashForm(QWidget* parent = nullptr);
    // The line shown; the window widens to the label and stays centred.
    void Message(const std::string& testo);
    std::string Message() const;
    // The number of the animation frame shown (1-based; 0 before the first tick).
    int Fotogramma() const { return fotogramma_; }
    static constexpr int NumeroFotogrammi = 8;

    Evento<> IsShowing;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Centra();
    void Anima();
    QLabel* lblMessage_;
    QLabel* imgload_;
    QTimer TimerAnim_;
    std::vector<QPixmap> fotogrammi_;
    int fotogramma_ = 0;
    bool primaAttivazione_ = true;
    bool chiusuraAmmessa_ = false;
    friend class cAsynchThread;
};

// Runs an outside program as a child process and waits for its end on the UI thread
// (cAsynchThread): with the wait window up (modal), the child's state is read every 250 ms by a
// CTimer while events go on being processed; the call returns when the child has ended.
//
// The program and its arguments go to the process runner (services/processi.h) item by item;
// FromDir becomes the child's working folder. Result: True when the child was started and (with
// WaitForEnd) has ended; its exit code is not looked at. False, with the window closed and the
// pointer restored, when the child could not be started, when the wait window cannot be shown
// (no Qt application) or when the child's state cannot be read (shown once as "Failed: " and the
// reason, critical icon). A call without WaitForEnd starts nothing and answers False.
// ProcessEnded is raised when the end is seen.
class cAsynchThread {
public:
    cAsynchThread();
    ~cAsynchThread();
    cAsynchThread(const cAsynchThread&) = delete;
    cAsynchThread& operator=(const cAsynchThread&) = delete;

    bool StartExternalProcess(const std::string& Programma, const std::vector<std::string>& Argomenti,
                              const std::string& FromDir, bool WaitForEnd = false,
                              const std::string& SplashMessage = testi_motore::AttesaPredefinitaChiamata,
                              bool ShowWindow = true);

    Evento<> ProcessEnded;

    static constexpr int IntervalloControllo = 250;  // ms between two reads of the child's state

private:
    bool fnAvviaProcesso();
    void mytimer_ThatTime();
    void FineAttesa();

    suite::AvvioProcesso comando_;
    std::unique_ptr<suite::EsecutoreProcesso> processo_;
    bool attesa_ = false;
    bool finestra_ = false;
    bool esito_ = false;
    bool finito_ = false;
    bool esitoAttesa_ = false;  // how the wait ended: True when the end of the child was seen
    std::shared_ptr<CTimer> mytimer_;
    frmSplashForm* SplashForm_ = nullptr;
    class QEventLoop* ciclo_ = nullptr;
};
