#pragma once
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/evento.h"
#include "com/variante.h"
#include "menu/cmenuitem.h"

class QToolBar;
class KelMenuCtl;
class ListaImmagini;
namespace suite::ui {
class KelOutLBar;
class GruppoOutLBar;
}  // namespace suite::ui

// The loaded menu entries, in file order, keyed by their key written as plain digits.
class CollezioneVociMenu {
public:
    int Count() const { return static_cast<int>(voci_.size()); }
    // By position from 1; nullptr outside.
    std::shared_ptr<cMenuItem> Item(int posizione) const;
    // By key (plain digits); nullptr when there is none.
    std::shared_ptr<cMenuItem> Item(const std::string& chiave) const;
    bool Contiene(const std::string& chiave) const { return chiavi_.count(chiave) != 0; }
    // False, nothing added, when the key is already there (an empty key is never taken).
    bool Add(std::shared_ptr<cMenuItem> voce, const std::string& chiave = "");
    void Clear() { voci_.clear(); chiavi_.clear(); }
    auto begin() const { return voci_.begin(); }
    auto end() const { return voci_.end(); }

private:
    std::vector<std::shared_ptr<cMenuItem>> voci_;
    std::map<std::string, std::size_t> chiavi_;
};

// The keyword values of the menu file, by name without regard to letter case.
class ParoleChiave {
public:
    int Count() const { return static_cast<int>(valori_.size()); }
    bool Contiene(const std::string& nome) const;
    // The value; Errore 5 when there is no such keyword (the callers trap it).
    const std::string& Item(const std::string& nome) const;
    // False when the name is already there.
    bool Add(const std::string& valore, const std::string& nome);
    void Clear() { valori_.clear(); }

private:
    std::map<std::string, std::string> valori_;  // by name in lower case
};

// The menu engine of the main frame. The frame binds it (MdiParent, MenuItemComodo, hwnd,
// ImageList 0 and 1, OutLookBar, NomeFile) and calls Setup, which loads the icons named in the
// menu file, then reads the file into the menu component (the frame's menu bar) and into the
// side bar, keeping a copy of every loaded entry and every keyword. Launches come back as the
// events OnItemClick (a module) and OnSpecialCommand (a built-in command of the shell).
//
// The menu file is PathEXE + "/etc/" + NomeFile, PathEXE being the setting of section "General"
// under the registry root, or the program folder when the setting is absent. Texts inside the
// engine are the file's (CP1252); the Qt controls get them as UTF-8.
//
// A malformed line does not stop the load: its message is shown, the line (and the lines that
// would hang under it) are left out, and the rest of the file is loaded.
class ClMenu {
public:
    ClMenu();
    ~ClMenu();
    ClMenu(const ClMenu&) = delete;
    ClMenu& operator=(const ClMenu&) = delete;

    // ---- bindings (the frame sets them before Setup and clears them at its unload) ----------
    QPointer<QWidget> MdiParent;
    QPointer<QMenu> MenuItemComodo;
    // The side bar (a suite::ui::KelOutLBar); none means no side bar.
    QPointer<QWidget> OutLookBar;
    // 0: the 16-pixel icon list, 1: the 32-pixel one (ListaImmagini objects).
    std::vector<QPointer<QObject>> ImageList = std::vector<QPointer<QObject>>(2);
    long hwnd = 0;
    std::string NomeFile;

    bool OnlyGroupKey = false;
    bool NoInterface = false;
    bool EnableEvents() const;
    void EnableEvents(bool v);

    const CollezioneVociMenu& MenuItems() const { return menuItems_; }
    const ParoleChiave& Keywords() const { return keywords_; }
    // Nullptr while NoInterface holds (or before Setup).
    KelMenuCtl* MenuComponent() const { return componente_.get(); }

    // Loads the menu; false after an unexpected failure (shown as "Menu Setup").
    bool Setup();
    // Stores the side-bar group views and takes the menus down; a second call does no harm.
    void Quit();
    bool Chiuso() const { return chiuso_; }
    int NumeroQuit() const { return quit_; }

    // ---- launching ---------------------------------------------------------------------------
    void LanciaApplicazione(const cMenuItem* oMenuItem);
    // A side-bar entry's tag: launches the menu line that the entry names, read from the file.
    void LanciaApplicazioneOutlookBar(const std::string& Reference);
    void OutlookHeaderClicked(suite::ui::GruppoOutLBar& gruppo, bool& Cancel);
    // Mirrors the enabled state of the toolbar's buttons (looked up by key, the action's object
    // name) onto the menu entries of the built-in commands with the same name.
    void RefreshToolbar(QToolBar* Barra);
    std::vector<std::shared_ptr<cMenuItem>> FindMenuItems(const std::string& sCriteria) const;
    // Replaces every element exactly "#HWND" by hwnd written as a blank and its digits.
    void RisolviParametri(std::vector<std::string>& ArrayParametri) const;
    void RisolviParametri(Variante& ArrayParametri) const;

    // Handlers of the menu component's events.
    void MenuClick(std::int32_t id, const std::string& caption, const std::string& tag);
    void MenuSelect(std::int32_t id, const std::string& caption, const std::string& descrizione);

    // The folder of the menu file (PathEXE + "/etc/") and the file itself.
    std::string CartellaMenu() const;
    std::string PercorsoFile() const;

    // ---- events --------------------------------------------------------------------------------
    Evento<const std::string& /*NomeClasse*/, bool /*Modal*/, std::vector<std::string>& /*Parametri*/,
           const std::string& /*Identificativo*/>
        OnItemClick;
    Evento<const std::string& /*Comando*/> OnSpecialCommand;
    Evento<bool& /*Cancel*/> OnRequestAzienda;
    Evento<const std::string& /*MenuCaption*/, const std::string& /*DescStatus*/> OnSelectMenuItem;
    Evento<cMenuItem& /*mnuItem*/, bool& /*bAddItem*/> OnParseMenuItem;

    // The command entries tied to toolbar buttons (for the tests).
    struct ClMenuSpecial {
        std::int32_t lItem = 0;
        bool bEnabled = true;
        std::string sComando;
    };
    const std::vector<ClMenuSpecial>& ComandiSpeciali() const { return speciali_; }

private:
    void CaricaIcone();
    void CaricaMenu();
    void LanciaDaRiga(const std::string& riga);
    void RipristinaViste();
    void SalvaViste();
    ListaImmagini* Lista(int i) const;
    suite::ui::KelOutLBar* Barra() const;

    std::string pathExe_;
    std::unique_ptr<KelMenuCtl> componente_;
    CollezioneVociMenu menuItems_;
    ParoleChiave keywords_;
    std::vector<ClMenuSpecial> speciali_;
    bool chiuso_ = false;
    int quit_ = 0;
};
