#pragma once
// Focus, help and info panel: what the got-focus handlers of the panels' input controls show in
// the scroller's info panel (function-key pad, help of the control, the field macro F1 acts on),
// the help key Ctrl+M, the panel help object, and four small form helpers.
#include <QDialog>
#include <QPointer>
#include <QString>

#include <memory>
#include <string>

#include "libreria.h"
#include "ui/help.h"

class QWidget;
namespace suite::ui {
class ucScroller;
}

namespace PANNELLI_NS {

// True in the in-house diagnostic mode: the environment variable KEL begins with "KEL".
bool fnModalitaInterna();

// Updates the info panel for the control that got the focus: clears the F1 macro; for an enabled
// control scrolls it into view, then sets the pad, the help (context and `sTestoHelp`) and the
// macro by the control's type. Nothing for no scroller.
void sbGestioneFocusHelp(suite::ui::ucScroller* oScroller, QWidget* oControllo, const QString& sTestoHelp,
                         short nRiservato = 0);

// Ctrl+M: opens the help at the control's topic (a municipality control's HelpContextID, else
// the numeric value of its KelHelp, rounded to 16 bits) through the suite's help object, with
// `sTestoHelp` as the help file. True when the help was asked for; False on any failure. The flag
// (Ctrl+Shift+M) and the integer are handed on and not read by the help object.
bool fnMostraHelpControllo(const QString& sTestoHelp, QWidget* oControllo, bool bFlag = false, short nIntero = 0);

// Records the window just loaded: "LastCtl" of section "General" under the registry root, "0" for
// no window, else the window's id (suite::ui::HandleDi). Errors are ignored.
void sbSalvaUltimoControllo(QWidget* oFinestra);

// A KelInput or KelDisplay of KelTipo 7 becomes KelTipo 5 without thousands truncation.
void sbCorreggiTipoCampo(QWidget* oControllo);

// After a dialog opened by a command button of `oPannello`: lets the pending events run and, when
// a command button still has the focus of the panel's window, moves it on as Tab does, so that
// Enter goes on with the fields instead of pressing the button again. The window's own focus is
// looked at, which is where the focus comes back when the dialog has closed.
void sbLasciaPulsante(QWidget* oPannello);

// Unhooks every KelLabel among the widgets under `oContenitore` from its control.
void sbSganciaEtichette(QWidget* oContenitore);

// In the in-house mode only: the developer's warning of kind 0 (a host tab frame without Tag).
void sbMessaggioErroreManutenzione(int nTipo);

// The suite's shared pop-up: the one floating info window that the input controls and the
// scroller show beside a control (ShowInfoToolTip). True while it is shown.
bool fnPopUpCondivisoAttivo();
// Closes the shared pop-up at once (a panel that starts a new element drops the previous one's).
void sbAzzeraPopUpCondiviso();

// The help object of a panel: its owner window, its help file, the reference year, and the help
// of a control shown at the control's HelpContextID.
class AiutoPannello {
public:
    void Owner(long hwnd) { owner_ = hwnd; }
    long Owner() const { return owner_; }
    void HelpFile(const std::string& f) { file_ = f; }
    // The help file, the "help text" the panels hand to the focus and help routines.
    const std::string& HelpFile() const { return file_; }
    QString TestoHelp() const { return QString::fromStdString(file_); }
    void AnnoRiferimento(int a) { anno_ = a; }
    int AnnoRiferimento() const { return anno_; }
    // Shows the help topic of the control (its HelpContextID); False when it has none.
    bool MostraHelp(QWidget* oControllo);

private:
    long owner_ = 0;
    std::string file_;
    int anno_ = 0;
    suite::ui::HelpHtml help_;
};

}  // namespace PANNELLI_NS
