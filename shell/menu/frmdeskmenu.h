#pragma once
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <algorithm>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/evento.h"

class QLabel;
class QListWidget;
class QMdiSubWindow;
class QScrollArea;
class QVBoxLayout;
class IAppContainer;
class IFrameMenu;
class MenuFrame;
class frmMdiDravonWindows;

// ---- the desk-menu control ----------------------------------------------------------------------
// Shows the procedure's menu entries as sections (one per top-level popup of the menu file, its
// entries below) and, above them, one "gadget" tile for every side-bar entry of the file. Before
// an entry is shown it asks FiltroVoce (answer True on entry); a click asks for a launch through
// LanciaVoce or LanciaGadget. Entries of the shell's own commands ("*" and "?" class names) are
// not shown here: they belong to the menu bar and the toolbar.
class ucDeskMenuWithGadget : public QWidget {
    Q_OBJECT
public:
    struct Gadget {
        std::string Caption;
        std::string Argomenti;  // separated by "|"
        std::string NomeClasse;
        std::int16_t Modo = 0;
        std::string Identificativo;
        long hWndModulo = 0;  // set by the launch
    };
    struct Voce {
        std::string Sezione;
        std::string Caption;
        std::string NomeClasse;
        std::string Argomenti;
        std::int16_t Modo = 0;
        bool Abilitata = true;
        std::string Icona;
    };

    explicit ucDeskMenuWithGadget(QWidget* parent = nullptr);

    // Set-up values, in the order the desk menu hands them over.
    QPointer<QWidget> Promemoria;
    int Impostazione1 = 0, Impostazione2 = 0, Impostazione3 = 0;
    std::string MainPath, UserPath, DllResourceName, MenuName;
    long hWndContenitore = 0;
    bool Compatto = false;
    // Text of the gadgets' button.
    std::string gadgetcaption = "Apri";

    // Reads the menu file (MainPath + MenuName) and builds the sections and gadgets.
    void Costruisci();
    const std::vector<Voce>& Voci() const { return voci_; }
    const std::vector<Gadget>& Gadgets() const { return gadget_; }
    // A click on entry / gadget n (from 0).
    void CliccaVoce(int n);
    void CliccaGadget(int n);

    Evento<const std::string& /*NomeClasse*/, const std::string& /*Argomenti*/, std::int16_t /*Modo*/, long& /*hWnd*/>
        LanciaVoce;
    Evento<Gadget&> LanciaGadget;
    Evento<int, const std::string& /*NomeClasse*/, int, const std::string& /*Argomenti*/, bool& /*Risposta*/>
        FiltroVoce;
    Evento<> Attivato, Scorrimento, Ridimensionato;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void Disponi();
    // Columns of sections and of gadgets for a width.
    static int ColonneSezioni(int larghezza) { return larghezza >= 700 ? 2 : 1; }
    static int ColonneGadget(int larghezza) { return std::clamp((larghezza - 32) / 128, 1, 8); }
    // True for the second click of a double click on the same entry (gadgets count from -1).
    bool Ripetuto(int chi);
    int colonne_ = 2, colonneGadget_ = 6;
    int ultimoClic_ = 0;
    QElapsedTimer orologioClic_;
    std::vector<Voce> voci_;
    std::vector<Gadget> gadget_;
    QScrollArea* area_ = nullptr;
    QWidget* contenuto_ = nullptr;
};

// ---- the reminder control -------------------------------------------------------------------------
// The user's reminders and alerts for the open declarant. Nothing in this system writes
// reminders yet, so the list shows that there are none; the calls are the ones the desk menu
// makes.
class ucBackPromemoria : public QWidget {
    Q_OBJECT
public:
    explicit ucBackPromemoria(QWidget* parent = nullptr);

    void ModuloAbilitato(bool& abilitato) { abilitato_ = abilitato; }
    void Contenitore(std::shared_ptr<IAppContainer> c) { contenitore_ = std::move(c); }
    void Procedura(const std::string& p) { procedura_ = p; }
    const std::string& Procedura() const { return procedura_; }
    // Loads the reminders of the user for the declarant (company code, 0 = none).
    void Carica(long& UserID, long CodiceAzienda);
    void MostraAvvisi();
    void Chiudi();
    int Avvisi() const { return avvisi_; }
    int Caricamenti() const { return caricamenti_; }

    Evento<> Cliccato;
    Evento<bool> Aggiornato;

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    bool abilitato_ = false;
    std::shared_ptr<IAppContainer> contenitore_;
    std::string procedura_;
    int avvisi_ = 0;
    int caricamenti_ = 0;
    QLabel* titolo_ = nullptr;
    QListWidget* lista_ = nullptr;
};

// ---- the desk menu ---------------------------------------------------------------------------------
// In desk-menu mode it covers the frame's MDI client area, beneath every module window, and
// accepts input only while no module window is shown (a window kept hidden in the area, as the
// quadro chooser's between declarants, does not count). It hands its two controls their set-up,
// filters their entries through the frame's menu-parse handler and turns their launch requests
// into deferred launches of the frame.
class frmDeskMenu : public QWidget {
    Q_OBJECT
public:
    frmDeskMenu(IFrameMenu& frame, QWidget* parent);
    // The program's frame: placed in its MDI client area.
    explicit frmDeskMenu(frmMdiDravonWindows& frame);
    ~frmDeskMenu() override;

    // ---- properties set by the frame before the load ------------------------------------------
    bool ModuloAbilitato() const { return moduloAbilitato_; }
    void ModuloAbilitato(bool v) { moduloAbilitato_ = v; }
    void Contenitore(std::shared_ptr<IAppContainer> c) { contenitore_ = std::move(c); }
    void CodiceAzienda(long v) { codiceAzienda_ = v; }
    long CodiceAzienda() const { return codiceAzienda_; }
    void RagioneSocialeAzienda(const std::string& v) { ragioneSociale_ = v; }
    void MainPath(const std::string& v) { mainPath_ = v; }
    void UserPath(const std::string& v) { userPath_ = v; }
    void MenuName(const std::string& v) { menuName_ = v; }
    void DllResourceName(const std::string& v) { dllResourceName_ = v; }
    void UserID(long v) { userID_ = v; }
    // The frame's menu members, whose parse handler judges the entries.
    void Gestore(MenuFrame* g) { gestore_ = g; }

    void RefreshInfo(long CodiceAziendaDichiarante, long UserID);
    void RigeneraStatistiche(long) {}
    bool IsLonely() const;
    void ShowAlert();
    int Avvisi() const;
    long hWnd();
    bool Caricato() const { return caricato_; }

    // Loads (the first time) and shows the desk menu at the bottom of the client area.
    void Mostra();
    // The unload: restores the client area and closes the reminder control.
    void Scarica();

    // The close query of the frame reads it (a member of the desk-menu control).
    bool ChiusuraBloccata = false;

    ucDeskMenuWithGadget* ucDeskMenuWithGadget1() const { return desk_; }
    ucBackPromemoria* ucBackPromemoria1() const { return promemoria_; }

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Form_Load();
    void InFondo();
    void Filtro(const std::string& classe, const std::string& argomenti, bool& risposta);
    void RichiestaVoce(const std::string& classe, const std::string& argomenti, std::int16_t modo, long& hwnd);
    void RichiestaGadget(ucDeskMenuWithGadget::Gadget& g);
    long fnFinestraModulo(const std::string& classe);
    void ControllaFinestre();
    void ControllaPiuTardi();
    void Osserva(QMdiSubWindow* s);

    IFrameMenu* frame_ = nullptr;
    std::unique_ptr<IFrameMenu> proprio_;  // the adapter of the program's frame
    QPointer<MenuFrame> gestore_;
    ucDeskMenuWithGadget* desk_ = nullptr;
    ucBackPromemoria* promemoria_ = nullptr;
    bool moduloAbilitato_ = false;
    std::shared_ptr<IAppContainer> contenitore_;
    long codiceAzienda_ = 0;
    std::string ragioneSociale_, mainPath_, userPath_, menuName_, dllResourceName_;
    long userID_ = 0;
    bool caricato_ = false;
    bool scaricato_ = false;
};
