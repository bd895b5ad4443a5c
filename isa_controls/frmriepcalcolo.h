#pragma once
// The summary window of a sheet's last calculation, opened by a click on the calculation picture
// of the status box: the calculation summary control and "Chiudi". One window for the whole
// library, made at first use and dropped when closed.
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

protected:
    void showEvent(QShowEvent* e) override;

private:
    ucRiepilogoCalcolo* m_Riepilogo = nullptr;
};

// The library's window, made on first use; nullptr once closed until the next use.
frmRiepCalcolo* FinestraRiepilogoCalcolo();

}  // namespace kelelecont23ctl
