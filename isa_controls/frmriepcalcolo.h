#pragma once
// The summary window of a sheet's last calculation, opened by a click on the calculation picture
// of the status box: the calculation summary control and "Chiudi"; its "i" mark opens this
// library's copy of the benefits window. One window for the whole library, made at first use and
// dropped when closed.
#include <QDialog>

class cSchedaISA;
class ucRiepilogoCalcolo;

namespace kelelecont23ctl {

class frmRiepCalcolo : public QDialog {
    Q_OBJECT
public:
    explicit frmRiepCalcolo(QWidget* parent = nullptr);
    // Fills the summary from the sheet and shows the window modally.
    void ShowCalcolo(cSchedaISA& scheda);
    ucRiepilogoCalcolo* ucRiepilogoCalcolo1() const { return m_Riepilogo; }
    // The benefits tied to the score, in this library's window (8-point descriptions), modally.
    void sbMostraBenefici();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    ucRiepilogoCalcolo* m_Riepilogo = nullptr;
    QObject* marcaBenefici_ = nullptr;
};

// The library's window, made on first use; nullptr once closed until the next use.
frmRiepCalcolo* FinestraRiepilogoCalcolo();

}  // namespace kelelecont23ctl
