#pragma once
#include <QObject>
#include <QPointer>

class frmMdiDravonWindows;

// The message hook on the frame's window: raises the frame's Hook_BeforeMessage before the frame
// paints (uMsg 15, the paint message); other messages are not passed on.
class AggancioMessaggi : public QObject {
    Q_OBJECT
public:
    static constexpr long WM_PAINT = 15;

    explicit AggancioMessaggi(frmMdiDravonWindows& frame);
    ~AggancioMessaggi() override;
    // Stops delivering (the unload detaches the hook before dropping it).
    void Stacca();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QPointer<frmMdiDravonWindows> frame_;
};
