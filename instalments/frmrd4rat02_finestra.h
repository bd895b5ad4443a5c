#pragma once
// The Qt widget of the instalment plan window: the controls as the window lays them out, and the
// widget events handed to frmRd4rat02. The widget belongs to Qt (to the MDI area's sub-window
// when it has one); frmRd4rat02 reaches it through a guarded pointer.
#include <QWidget>

#include <array>

#include "ui/kelcontrolli.h"
#include "ui/kelspread.h"

class QComboBox;
class QLabel;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QAction;

namespace kelrd4rat02lib {

class frmRd4rat02;
class MdiClient;
class ucKelRedChgSSTabColor;
class ucTestata;

class FinestraRd4rat02 : public QWidget {
    Q_OBJECT
public:
    explicit FinestraRd4rat02(frmRd4rat02* form);
    ~FinestraRd4rat02() override;

    // Cuts the tie to the window object (it goes first when the module is released).
    void Sgancia() { form_ = nullptr; }
    // Closes without asking: the window has already unloaded itself.
    void ChiudiSenzaDomanda();

    // ---- controls, by their names in the window ----
    ucTestata* ucTestata1 = nullptr;
    ucKelRedChgSSTabColor* ucKelRedChgSSTabColor1 = nullptr;
    MdiClient* mdiClient = nullptr;
    std::array<suite::ui::KelCheck*, 16> KelCheck{};
    std::array<suite::ui::KelInput*, 11> KelInput{};
    std::array<suite::ui::KelDisplay*, 20> KelDisplay{};
    std::array<suite::ui::KelCombo*, 2> KelCombo{};
    QComboBox* KelComboExt = nullptr;
    suite::ui::KelSpread* grdRiep = nullptr;
    suite::ui::KelSpread* grdRata = nullptr;
    bool grdRiepDelayInit = true;
    bool grdRataDelayInit = true;
    QTabWidget* SSTab = nullptr;
    std::array<QWidget*, 4> fraTab{};
    QLabel* Label8 = nullptr;
    QLabel* lbStudi = nullptr;
    QLabel* lblDeleghe = nullptr;
    QLabel* lblProroga = nullptr;
    QLabel* lblSoggettiInteressati = nullptr;
    // The hint to choose an instalment table, on the general tab and on the instalments' tab.
    std::array<QLabel*, 2> lblSceltaTabella{};
    QToolBar* Toolbar = nullptr;
    std::array<QAction*, 5> pulsanti{};  // New, Delete, Save, Help, Exit
    QStatusBar* sbChild = nullptr;
    QLabel* pannelloInfo = nullptr;
    QLabel* pannelloStato = nullptr;

    QAction* Pulsante(const QString& chiave) const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    frmRd4rat02* form_;
    bool chiusuraLibera_ = false;
};

}  // namespace kelrd4rat02lib
