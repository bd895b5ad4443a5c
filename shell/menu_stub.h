#pragma once
#include <QAction>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "com/stdtoolbar.h"
#include "com/variante.h"

class frmMdiDravonWindows;
class QLabel;
class QMenu;
class QToolBar;

// The least of the menu subsystem that the frame needs: the menu engine `ClMenu`, the toolbar
// definition `ClToolbar` and the desk menu `frmDeskMenu`, with the members the shell calls. The
// menu engine proper (menu files, side-bar groups, desk-menu items, find dialog) replaces this
// file as a whole, with the same members.

// The menu engine.
class ClMenu {
public:
    // Object properties the frame binds at set-up and clears at unload.
    QPointer<frmMdiDravonWindows> MdiParent;
    QPointer<QMenu> MenuItemComodo;
    QPointer<QWidget> OutLookBar;
    std::vector<QPointer<QObject>> ImageList = std::vector<QPointer<QObject>>(2);
    long hwnd = 0;
    std::string NomeFile;

    // Loads the menu file NomeFile from the program folder's etc/ when it is there (an empty menu
    // otherwise).
    void Setup();
    // Releases the menu tree; a second call does nothing.
    void Quit();
    bool Chiuso() const { return chiuso_; }
    int NumeroQuit() const { return quit_; }
    // Replaces, in place, every element "#HWND" of an array by hwnd in decimal; anything else is
    // left as it is.
    void RisolviParametri(Variante& Param) const;
    // The lines of the loaded file (the menu engine proper parses them).
    const std::vector<std::string>& Righe() const { return righe_; }

private:
    std::vector<std::string> righe_;
    bool chiuso_ = false;
    int quit_ = 0;
};

// The toolbar definition: the buttons of the frame's Toolbar1 by key and by index.
class ClToolbar {
public:
    explicit ClToolbar(frmMdiDravonWindows& frame);

    // Shows or hides the frame's toolbar and remembers the state.
    void Visibile(bool b);
    bool Visibile() const { return visibile_; }
    void TBWord(bool b);
    void TBExcel(bool b);
    void TBIExplorer(bool b);
    // The check-fields operation is enabled for the active module window.
    bool TBCheckFields() const;

    // A button by key or by index; nullptr when there is none.
    QAction* Pulsante(const std::string& chiave) const;
    QAction* Pulsante(int indice) const;
    // Check-style buttons: Value 1 pressed, 0 released.
    void Value(const std::string& chiave, int valore);
    int Value(const std::string& chiave) const;
    void Tag(const std::string& chiave, const std::string& tag);
    std::string Tag(const std::string& chiave) const;

    // Takes the enabled state of the module operations from a standard button set.
    void ApplicaBottoni(const StdToolBar& set);

private:
    QPointer<QToolBar> barra_;
    std::map<std::string, QPointer<QAction>> perChiave_;
    std::map<int, std::string> perIndice_;
    bool visibile_ = false;
};

// The desk menu: in desk-menu mode it fills the frame's client area.
class frmDeskMenu : public QWidget {
    Q_OBJECT
public:
    explicit frmDeskMenu(frmMdiDravonWindows& frame);
    ~frmDeskMenu() override;

    void ShowAlert();
    int Avvisi() const { return avvisi_; }
    // True when the frame's MDI client holds no child window.
    bool IsLonely() const;
    // The member of the desk-menu control that holds the frame's close.
    bool ChiusuraBloccata = false;
    long hWnd();

private:
    QPointer<frmMdiDravonWindows> frame_;
    QLabel* titolo_ = nullptr;
    int avvisi_ = 0;
};
