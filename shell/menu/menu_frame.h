#pragma once
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "com/stdtoolbar.h"
#include "com/variante.h"
#include "menu/frmdeskmenu.h"
#include "menu/frmfindmenuitem.h"
#include "menu/immagini.h"

class QMdiArea;
class QMenu;
class QWidget;
class ClMenu;
class ClToolbar;
class cMenuItem;
class frmDeskMenu;
class frmFindMenuItem;
class ListaImmagini;
namespace suite::ui {
class KelOutLBar;
class PopUpMenu;
class GruppoOutLBar;
class VoceOutLBar;
}  // namespace suite::ui

// What the menus ask of the main frame: its launcher, dispatcher and session, the state they read
// and the controls they place. The program's frame answers through its own members; the tests
// answer with a recording frame.
class IFrameMenu {
public:
    virtual ~IFrameMenu() = default;

    virtual long hWnd() = 0;
    virtual QWidget* Finestra() = 0;

    // ---- launcher, dispatcher, session -------------------------------------------------------
    virtual bool RunModule(const std::string& sKeyProcedure, const std::string& sClassName,
                           std::int16_t Mode, Variante& Param, const Variante& IdentificativoPrivacy) = 0;
    virtual void AsyncRunModule(const std::string& sClassName, std::int16_t Mode, Variante& Param,
                                const Variante& IdentificativoPrivacy) = 0;
    virtual void sbEseguiComando(const std::string& sKey) = 0;
    virtual bool fnRichiediDichiarante(bool bRichiesta) = 0;
    virtual bool fnVerificaQuadroAttivabile(const Variante& Param) = 0;
    virtual bool fnControllaAltroQuadroAttivo(const std::string& sClassName) = 0;
    virtual std::string fnNomeProcedura(int procedura) = 0;
    virtual std::string fnFileMenu(int procedura) = 0;
    virtual void MDIForm_Resize() = 0;
    virtual void sbInviaAltF4() = 0;
    // Enables or disables the entries that carry a group key (after the engine's Setup).
    virtual void sbAbilitaVociMenu(ClMenu& menu) = 0;

    // ---- state --------------------------------------------------------------------------------
    virtual bool bSiCopia() = 0;
    virtual bool bSimulazioneDisponibile() = 0;
    virtual bool& bMenuDesk() = 0;
    virtual int Procedura() = 0;
    virtual int ProceduraAttiva() = 0;
    // The open declarant: tax code ("" when none) and company code (0 when none).
    virtual std::string CodiceFiscaleDichiarante() = 0;
    virtual long CodiceAzienda() = 0;
    // The return: the current quadro key ("" when none), the closed-declaration flag, and the
    // current quadro's descriptor: attribute text, child flag, parent key, save-and-PDF flag.
    virtual std::string QuadroAttivo() = 0;
    virtual bool DichiarazioneChiusa() = 0;
    struct Quadro {
        bool esiste = false;
        std::string attributi;
        bool figlio = false;
        std::string chiavePadre;
        bool salvaEPdf = false;
    };
    virtual Quadro DescrittoreQuadro(const std::string& chiave) = 0;
    // The suite's simulation switch (WfnIsSimulazione).
    virtual bool SimulazioneAttiva() = 0;
    virtual bool SceltaQuadriPresente() = 0;
    // The loaded modules: class name (the holder's key), privacy identifier, IsActive, window.
    struct Modulo {
        std::string classe;
        std::string identificativo;
        bool attivo = false;
        long finestra = 0;
    };
    virtual std::vector<Modulo> Moduli() = 0;
    // The access level of the user (-1 when there is no access manager).
    virtual int LivelloAccesso(const std::string& codice, const std::string& procedura,
                               const std::string& identificativo) = 0;
    virtual std::string fnCodiceProceduraPrivacy() = 0;
    virtual std::string fnLeggiImpostazione(const std::string& sezione, const std::string& chiave,
                                            const std::string& predefinito) = 0;
    virtual void sbSalvaImpostazione(const std::string& sezione, const std::string& chiave,
                                     const std::string& valore) = 0;
    // Status bar: panel text, visibility.
    virtual void StatusPanel(int pannello, const std::string& testo) = 0;
    virtual void InvertiBarraStato() = 0;
    virtual long UserID() = 0;

    // ---- what the frame keeps of the menus ----------------------------------------------------
    virtual std::shared_ptr<ClMenu>& MenuBar() = 0;
    virtual QPointer<frmDeskMenu>& DeskMenu() = 0;
    virtual ClToolbar* Toolbar() = 0;
    virtual std::shared_ptr<StdToolBar> StdToolBarFrame() = 0;
    // The side bar's container (its width 0 hides it) and the side bar; the MDI client.
    virtual QWidget* pctOutLookBar() = 0;
    virtual suite::ui::KelOutLBar* OutLookBar() = 0;
    virtual QMdiArea* MdiClient() = 0;
    // A new desk menu for this frame (not yet shown).
    virtual frmDeskMenu* NuovoDeskMenu() = 0;
};

// The frame's menu members: the menu set-up, the handlers of the menu engine's events and of
// the side bar, the toolbar refresh, the side-menu modes and the find dialog. One per frame.
class MenuFrame : public QObject {
    Q_OBJECT
public:
    // Width of the side bar's container when shown.
    static constexpr int LarghezzaBarraTwips = 1920;
    static constexpr int TwipsPerPixel = 15;

    explicit MenuFrame(IFrameMenu& frame, QObject* parent = nullptr);
    ~MenuFrame() override;

    void sbInizializzaMenu();
    void sbMostraMenuLaterale(bool bMostra);
    void sbCreaDeskMenu();
    bool fnModuliAttiviPresenti();
    void sbVisualizzaMenu();
    void sbVisualizzaBarraStato();
    void sbEsci();
    void sbCercaVoceMenu();
    void sbLanciaVoceBarraLaterale(const std::string& chiave, const std::string& caption);
    // The chooser's group of the side bar (the group whose header opens the quadro chooser and
    // never opens as a group) is shown only while the chooser exists: without it the header
    // would do nothing. The open group is never the chooser's: when it would be, the first
    // other shown group opens. Run after the menu set-up and whenever the side bar is shown.
    void sbAggiornaGruppiBarraLaterale();
    // Opens the side bar's first shown group other than the chooser's, without a header click
    // (which could ask for a declarant).
    void sbPrimoGruppoBarraLaterale();
    std::string fnIdentificativoModulo(const std::string& sClassName);
    void RefreshToolbar(const std::shared_ptr<StdToolBar>& m_oMyToolbar);
    // The dispatcher command "AttivaNuovoMenu".
    void sbAttivaNuovoMenu();

    // Handlers of the menu engine's events.
    void m_oMenuBar_OnItemClick(const std::string& NomeClasse, bool Modal, const Variante& Parametri,
                                const std::string& Identificativo);
    void m_oMenuBar_OnParseMenuItem(cMenuItem& mnuItem, bool& bAddItem);
    void m_oMenuBar_OnRequestAzienda(bool& Cancel);
    void m_oMenuBar_OnSelectMenuItem(const std::string& MenuCaption, const std::string& DescStatus);
    void m_oMenuBar_OnSpecialCommand(const std::string& Comando);
    // Handlers of the side bar and of its popup menu.
    void OutLookBar_HeaderClick(suite::ui::GruppoOutLBar& gruppo, bool& Cancel);
    void OutLookBar_ItemClick(suite::ui::VoceOutLBar& voce);
    void OutLookBar_ContextMenu();
    void m_OutLookPopUpMenu_PopUpClick(int IndexMenu, const std::string& CaptionMenu, const std::string& szTag);

    // The find dialog (created at the first search).
    frmFindMenuItem* FindMenuItem() const { return m_frmFindMenuItem.data(); }
    suite::ui::PopUpMenu* PopUpBarra() const { return popup_.get(); }
    ListaImmagini* imlMenu(int i) const;
    QMenu* mnuComodo() const { return mnuComodo_; }
    // Takes the menus down (the frame's unload): quits the engine, clears its bindings, unloads
    // the find dialog.
    void Scarica();

private:
    bool fnAperturaDichiarazioneAttiva();

    IFrameMenu& frame_;
    QPointer<frmFindMenuItem> m_frmFindMenuItem;
    std::unique_ptr<suite::ui::PopUpMenu> popup_;
    QPointer<ListaImmagini> iml_[2];
    QMenu* mnuComodo_ = nullptr;
};
