#pragma once
#include <QDialog>

#include <memory>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QStatusBar;
class ClMenu;
class cMenuItem;

// The dialog "Ricerca voce di menu": the user types words, the dialog lists the menu paths of
// the entries that match them (the menu engine's FindMenuItems, run on every change of the text)
// and hands the chosen entry back to the frame. It is created once and kept hidden between
// searches, so text, results and current row are still there the next time.
//
// Its placement is kept under the registry root in the active application's section "FINDMENU":
// WinState (0, or 2 maximised), LastHeight and LastWidth in twips (15 twips per pixel); it is
// read when the dialog is created and stored when the frame unloads it (Scarica).
class frmFindMenuItem : public QDialog {
    Q_OBJECT
public:
    static constexpr int TwipsPerPixel = 15;
    static constexpr int AltezzaMinima = 5000;   // twips
    static constexpr int LarghezzaMinima = 7000;  // twips

    explicit frmFindMenuItem(QWidget* parent = nullptr);
    ~frmFindMenuItem() override;

    bool Cancel() const { return cancel_; }
    std::shared_ptr<cMenuItem> MenuItem() const { return menuItem_; }
    std::shared_ptr<ClMenu> MenuBar() const { return menuBar_; }
    void MenuBar(std::shared_ptr<ClMenu> m) { menuBar_ = std::move(m); }

    // Shows the dialog modally; returns when it hides.
    void MostraModale();
    // The frame's unload: stores the placement and lets the dialog close.
    void Scarica();

    // ---- for the tests: the controls and the gestures ----------------------------------------
    QLineEdit* txtSearch() const { return txtSearch_; }
    QLabel* lblCount() const { return lblCount_; }
    QTableWidget* grdResult() const { return grdResult_; }
    QPushButton* cmdOK() const { return cmdOK_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }
    // The current row from 1; 0 when none.
    int RigaCorrente() const;
    void Cerca();
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void RipristinaPosizione();
    void SalvaPosizione();
    void ImpostaRiga(int riga);

    bool cancel_ = true;
    bool scaricato_ = false;
    std::shared_ptr<cMenuItem> menuItem_;
    std::shared_ptr<ClMenu> menuBar_;
    std::vector<std::shared_ptr<cMenuItem>> risultati_;

    QLabel* lblSearch_ = nullptr;
    QLineEdit* txtSearch_ = nullptr;
    QLabel* lblRisultati_ = nullptr;
    QLabel* lblCount_ = nullptr;
    QTableWidget* grdResult_ = nullptr;
    QPushButton* cmdFind_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QStatusBar* StatusBar1_ = nullptr;
};
