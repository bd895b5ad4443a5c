#pragma once
#include <QPointer>
#include <QStatusBar>

#include <cstdint>
#include <string>

class frmMdiDravonWindows;
class QLabel;

// The status-bar wrapper `ClStatusBar`: one instance, created by the container and shared with
// the frame, through which the shell writes the panels of the frame's status bar and switches it
// on and off.
//
// The frame's status bar has five panels, counted from 1: 1 the hint of the menu item under the
// mouse, 2 "Utente: " and the user, 3 "Quadro RDC da confermare", 4 "Promemoria", 5 "Dichiarazione
// chiusa" (the texts they carry at design; 3 to 5 start hidden and are shown by the Parts that
// drive them, through Pannello).
class ClStatusBar {
public:
    static constexpr int NumeroPannelli = 5;

    // Binds to the frame's status bar (inizializzazione).
    explicit ClStatusBar(frmMdiDravonWindows& frame);

    void inizializzazione(frmMdiDravonWindows& frame);
    // The visibility last set through Visibile; False until the first call.
    bool b_isVisible() const { return visibile_; }
    void Visibile(bool b_Visible);
    // Sets the text of panel Index (from 1). An index without a panel raises Errore 35600, as
    // the control did.
    void StatusPanel(const std::string& sStringa, std::int16_t Index);
    // The panel itself (from 1), for showing and hiding; Errore 35600 out of range.
    QLabel* Pannello(std::int16_t Index) const;
    QStatusBar* Controllo() const { return barra_; }

private:
    QPointer<QStatusBar> barra_;
    bool visibile_ = false;
};

// Builds the panels of a status bar (the frame's design).
void CreaPannelliBarraStato(QStatusBar& barra);
