#pragma once
#include <QFont>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/evento.h"
#include "com/interfacce.h"
#include "com/modulo.h"
#include "com/variante.h"

class Dichiarazione;
class DescrittoreQuadro;
class QTreeWidget;
class QTreeWidgetItem;
class QToolButton;
class QPushButton;
class QMenu;
class QHBoxLayout;
class QFrame;

// The quadro chooser of the suite (KelSceltaQuadri5): the window in which the user picks a quadro
// of the open return. It lists the quadri of the selected procedure group with their states,
// carries the function bar (buttons with drop-down items), the four chooser buttons, the group
// buttons and the status panel of labels, and raises the frame's events around each launch.
//
// A launch (LanciaQuadro, a double click, Enter on a quadro):
//   1. the return's QuadroAttivo becomes the quadro's key;
//   2. BeforeQuadroLanciato(classe, Modo, Parametri, IDPrivacy, Cancel); Cancel True stops the
//      launch here: QuadroAttivo goes back to what it was and nothing else is raised;
//   3. the host opens the quadro's window (IOspiteQuadri::ApriQuadro); when it opened,
//      OnQuadroLoading(hwnd, classe) with QuadroAttivo still the quadro's key;
//   4. AfterQuadroLanciato(classe, Modo, Parametri, IDPrivacy, QuadroPartito) with QuadroPartito
//      True when the window opened. A window that did not open puts QuadroAttivo back.
// When the host closes the quadro's window it calls QuadroChiuso(hwnd): OnQuadroUnLoading(hwnd)
// runs with QuadroAttivo still the key, then QuadroAttivo is cleared (unless the handler launched
// a follow-on quadro, which then stays the active one), and the list takes the keys again.
//
// What the chooser passes (its own choices): `classe` is the class the host names for the
// quadro; `Modo` 0; `Parametri` the quadro's attribute text from the dictionary (so that a
// dictionary can mark a quadro "NOT_ACTIVATE"); `IDPrivacy` the quadro's key.
//
// Other choices of this chooser:
//   - `Pronto`: nothing is listed before it is set True; setting it lists the quadri.
//   - `FiltroQuadri` applies to the quadri of the return's first procedure, `FiltroQuadriSecondo`
//     to the others: "ALL" or empty lists every quadro, otherwise a list of group codes
//     (`Gruppo` of the dictionary) separated by "|" or ",".
//   - `Opzioni` bits: &H80 the simulation menu offers a new simulation, &H100 the simulation
//     menu is shown, &H200 the status panel is shown. Other bits are kept and not read.
//   - Buttons 0-3 (`ImpostaPulsante`): a text "caption||&Hbbggrr|" gives the caption and the
//     button's background colour. Button 0 shows its first text while `StatoChiusa` is "X" and
//     its second text otherwise; its BTNClick carries `flag` "X" when it asks to close the
//     declaration and " " when it asks to reopen it. The other buttons carry an empty `flag`.
//   - `Numero` of a function-bar button and `Riservato` of an item are kept and not read; a
//     chosen item runs the container's RunModule(ClassName, 0, Parametri).
//   - Groups: a click selects the group (KeyProceduraCorrente becomes its KeyProcedura, the list
//     follows, SelezioneProcedura(KeyProcedura) is raised), except a group whose KeyProcedura is
//     not a procedure of the return (as "CONIUGE"): its click raises RapidLinkClick. The group's
//     key code (117 = F6 ...) is its shortcut.
//   - A click on a status-panel label raises InfoLinkClick(label name).
//   - Simulation menu. In the return proper: "Nuova simulazione" raises AzioniSimulazione(1, 1)
//     while the declarant has no simulation 1 (bit &H80 set); "Dichiarazione in simulazione"
//     (" n" after it for a level above 1) raises (0, n) for each simulation the declarant has
//     (SimulazioniDelDichiarante); "Ripresa dati da simulazione" raises (6, 0) when he has
//     simulation 1, the one the resume takes. In a simulation: "Nuova simulazione" (1, next
//     level) with bit &H80, "Torna alla dichiarazione" (0, 0) and "Elimina simulazione" (2,
//     current level), raised only after the user confirmed the question "Eliminare la
//     simulazione n del dichiarante?...". Before showing the menu the chooser asks actions 5 (is
//     simulation available) and 3 (does the model take one): when either answers False the menu
//     offers nothing.
namespace suite::ui {

// The quadro host as the chooser needs it; the shell wires the real host (suite/ui/host*).
class IOspiteQuadri {
public:
    virtual ~IOspiteQuadri() = default;
    // The class (ProgID) of the quadro's module; empty when the host cannot open the quadro.
    virtual std::string ClasseQuadro(const DescrittoreQuadro& quadro) = 0;
    // Opens the quadro's window; its window handle (> 0), or 0 when it did not open.
    virtual std::int32_t ApriQuadro(const std::string& chiave, const std::string& classe,
                                    std::int16_t Modo, Variante& Parametri) = 0;
};

class SceltaQuadri;

// An item of a function-bar button's drop-down menu.
class VoceBarra {
public:
    std::string Key, ClassName, Descrizione, Riservato, Testo;
    Variante Parametri;
    int Tipo = 0;  // 2 = separator
    bool Enabled() const { return enabled_; }
    void Enabled(bool e);

private:
    friend class VociBarra;
    friend class SceltaQuadri;
    SceltaQuadri* owner_ = nullptr;
    bool enabled_ = true;
};

class VociBarra {
    friend class PulsantiBarra;

public:
    VoceBarra& Add(const std::string& Key, const std::string& ClassName, const Variante& Parametri,
                   const std::string& Descrizione, const std::string& Riservato, bool Enabled);
    VoceBarra& AddEx(const std::string& Key, const std::string& ClassName, const Variante& Parametri,
                     const std::string& Descrizione, const std::string& Riservato, bool Enabled,
                     const std::string& Testo, int Tipo);
    void Clear();
    // The item with that key; nullptr when there is none.
    VoceBarra* Item(const std::string& Key);
    int Count() const { return static_cast<int>(voci_.size()); }
    VoceBarra& operator[](int i) { return *voci_.at(static_cast<size_t>(i)); }

private:
    friend class SceltaQuadri;
    SceltaQuadri* owner_ = nullptr;
    std::vector<std::unique_ptr<VoceBarra>> voci_;
};

// A function-bar button.
class PulsanteBarra {
public:
    std::string Key;
    int Numero = 0;
    const std::string& Caption() const { return caption_; }
    void Caption(const std::string& c);
    const std::string& ToolTipText() const { return tooltip_; }
    void ToolTipText(const std::string& t);
    bool Enabled() const { return enabled_; }
    void Enabled(bool e);
    VociBarra& Voci() { return voci_; }
    QToolButton* Bottone() const { return bottone_; }

private:
    friend class PulsantiBarra;
    friend class SceltaQuadri;
    SceltaQuadri* owner_ = nullptr;
    std::string caption_, tooltip_;
    bool enabled_ = true;
    VociBarra voci_;
    QToolButton* bottone_ = nullptr;
};

class PulsantiBarra {
public:
    PulsanteBarra& Add(const std::string& Key, const std::string& Caption,
                       const std::string& ToolTipText, int Numero);
    // nullptr when there is none.
    PulsanteBarra* Item(const std::string& Key);
    int Count() const { return static_cast<int>(pulsanti_.size()); }

private:
    friend class SceltaQuadri;
    SceltaQuadri* owner_ = nullptr;
    std::vector<std::unique_ptr<PulsanteBarra>> pulsanti_;
};

// A procedure group button.
class GruppoScelta {
public:
    std::string Key, Nome;
    int KeyCode = 0;
    int Larghezza = 0;  // twips
    const std::string& KeyProcedura() const { return keyProcedura_; }
    void KeyProcedura(const std::string& k) { keyProcedura_ = k; }
    const std::string& Caption() const { return caption_; }
    void Caption(const std::string& c);
    const std::string& ToolTipText() const { return tooltip_; }
    void ToolTipText(const std::string& t);
    QPushButton* Bottone() const { return bottone_; }

private:
    friend class GruppiScelta;
    friend class SceltaQuadri;
    std::string keyProcedura_, caption_, tooltip_;
    QPushButton* bottone_ = nullptr;
};

class GruppiScelta {
public:
    GruppoScelta& Add(const std::string& key, const std::string& name, const std::string& caption,
                      const std::string& tooltip, int keycode, int width);
    GruppoScelta* Item(const std::string& key);
    int Count() const { return static_cast<int>(gruppi_.size()); }
    GruppoScelta& operator[](int i) { return *gruppi_.at(static_cast<size_t>(i)); }

private:
    friend class SceltaQuadri;
    SceltaQuadri* owner_ = nullptr;
    std::vector<std::unique_ptr<GruppoScelta>> gruppi_;
};

// A label of the status panel.
class EtichettaScelta {
public:
    std::string Nome;
    const std::string& Caption() const { return caption_; }
    void Caption(const std::string& c);
    long ForeColor() const { return foreColor_; }  // &HBBGGRR; -1 = the panel's default
    void ForeColor(long c);
    bool Visible() const { return visible_; }
    void Visible(bool v);
    QLabel* Label() const { return label_; }
    // Place in twips, from the placement arguments.
    int Sinistra = 0, Alto = 0, Altezza = 0;

private:
    friend class EtichetteScelta;
    friend class SceltaQuadri;
    std::string caption_;
    SceltaQuadri* owner_ = nullptr;
    std::string rif_;
    int vOff_ = 0, hOff_ = 0;
    long foreColor_ = -1;
    bool visible_ = true;
    QLabel* label_ = nullptr;
};

class EtichetteScelta {
public:
    // name, two numbers (kept), the label it is placed against (empty: the panel's corner), the
    // vertical and horizontal offsets from that label's place, the height (twips), a flag (kept)
    // and the font.
    EtichettaScelta& Add(const std::string& name, int a, int b, const std::string& refItem,
                         int vOffset, int hOffset, int height, bool flag, const QFont& font);
    EtichettaScelta* Item(const std::string& key);
    int Count() const { return static_cast<int>(etichette_.size()); }

private:
    friend class SceltaQuadri;
    SceltaQuadri* owner_ = nullptr;
    std::vector<std::unique_ptr<EtichettaScelta>> etichette_;
};

class SceltaQuadri : public QWidget {
    Q_OBJECT
public:
    explicit SceltaQuadri(QWidget* parent = nullptr);
    ~SceltaQuadri() override;

    void Init(QWidget* frame, std::shared_ptr<IAppContainer> container,
              std::shared_ptr<CollezioneModuli> m_Modules, const std::string& procedura);
    // The return object; Dichiarazione::Corrente() unless set.
    void ImpostaDichiarazione(::Dichiarazione* d) { dich_ = d; }
    ::Dichiarazione* Dichiarazione() const;
    void ImpostaOspite(IOspiteQuadri* ospite) { ospite_ = ospite; }

    int Anno() const { return anno_; }
    void Anno(int a) { anno_ = a; }
    const std::string& KeyProceduraCorrente() const { return keyProcedura_; }
    const std::string& NomeProcedura() const { return nomeProcedura_; }

    // Launches a quadro as if the user had picked it. True when its window opened.
    bool LanciaQuadro(const std::string& chiave);
    // The host reports that the window of the launched quadro closed.
    void QuadroChiuso(std::int32_t hwnd);

    void Nascondi();
    // Shows the chooser in front, its list taking the keys.
    void Mostra();
    // Makes the chooser's window the active one and gives its list the focus.
    void PrendiFuoco();
    bool Visibile() const;
    void RicaricaDichiarante();
    void Refresh();

    const std::string& StatoChiusa() const { return statoChiusa_; }
    void StatoChiusa(const std::string& s);
    const std::string& StatoChiusaConiuge() const { return statoChiusaConiuge_; }
    void StatoChiusaConiuge(const std::string& s) { statoChiusaConiuge_ = s; }
    const std::string& FiltroQuadri() const { return filtro_; }
    void FiltroQuadri(const std::string& f);
    const std::string& FiltroQuadriSecondo() const { return filtroSecondo_; }
    void FiltroQuadriSecondo(const std::string& f);
    bool Pronto() const { return pronto_; }
    void Pronto(bool p);
    long Opzioni() const { return opzioni_; }
    void Opzioni(long o);
    void ImpostaPulsante(int index, bool shown, bool enabled, const std::string& text,
                         const std::string& text2);

    PulsantiBarra& Pulsanti() { return pulsanti_; }
    GruppiScelta& Gruppi() { return gruppi_; }
    EtichetteScelta& Etichette() { return etichette_; }

    // Events, as the frame answers them.
    Evento<const std::string& /*classe*/, std::int16_t /*Modo*/, Variante& /*Parametri*/,
           const std::string& /*IDPrivacy*/, bool& /*Cancel*/>
        BeforeQuadroLanciato;
    Evento<const std::string& /*classe*/, std::int16_t /*Modo*/, Variante& /*Parametri*/,
           const std::string& /*IDPrivacy*/, bool /*QuadroPartito*/>
        AfterQuadroLanciato;
    Evento<std::int32_t /*hwnd*/, const std::string& /*classe*/> OnQuadroLoading;
    Evento<std::int32_t /*hwnd*/> OnQuadroUnLoading;
    Evento<int /*Tipo*/, int /*newSimulazione*/, bool& /*bCancel*/> AzioniSimulazione;
    Evento<int /*Index*/, const std::string& /*flag*/, bool& /*Cancel*/> BTNClick;
    Evento<const std::string& /*KeyProcedura*/> RapidLinkClick;
    Evento<const std::string& /*KeyProcedura*/> SelezioneProcedura;
    Evento<const std::string& /*Key*/> InfoLinkClick;

    // For the shell and the tests: what a user does.
    void ScegliGruppo(const std::string& key);
    void PremiPulsante(int index);
    // Runs a function-bar item as a click on it does; False when the item is absent or disabled.
    bool ScegliVoce(const std::string& pulsante, const std::string& voce);
    void CliccaEtichetta(const std::string& nome);
    // The simulation menu's actions as they are offered now (text, Tipo, level).
    struct AzioneSimulazione {
        QString testo;
        int tipo;
        int livello;
    };
    std::vector<AzioneSimulazione> AzioniSimulazioneOfferte();
    void EseguiAzioneSimulazione(int tipo, int livello);

    // The key of the quadro launched whose window is open now; "" when none is.
    const std::string& QuadroAperto() const { return quadroAperto_; }
    // The keys of the quadri listed now, in list order (parents before their children).
    std::vector<std::string> QuadriElencati() const;
    QTreeWidget* Lista() const { return lista_; }
    QPushButton* Bottone(int index) const;
    // The state text the list shows for a quadro ("Compilato", "Stampato", "Escluso", joined
    // by ", "; empty when none).
    static QString TestoStato(const DescrittoreQuadro& q);
    // How a message names a quadro: "quadro RV" for a short description "RV" as for "Quadro RV"
    // (the word once), the key when the quadro has no short description.
    static std::string NomeNeiMessaggi(const DescrittoreQuadro& q);
    // The quadro has no window in this program (no panel, no form): not a fault of the workstation.
    static std::string MessaggioSenzaPannello(const DescrittoreQuadro& q);

    // Called by the collections when something visible changed.
    void Ridisegna();
    void AggiornaBarra();

private:
    void CostruisciLista();
    void AggiornaStati();
    void AggiornaPulsanti();
    void DisponiEtichette();
    void LanciaDaLista(QTreeWidgetItem* item);
    bool Filtrato(const DescrittoreQuadro& q, bool primaProcedura) const;
    int LivelloCorrente();

    ::Dichiarazione* dich_ = nullptr;
    IOspiteQuadri* ospite_ = nullptr;
    QPointer<QWidget> frame_;
    std::shared_ptr<IAppContainer> container_;
    std::shared_ptr<CollezioneModuli> moduli_;
    std::string nomeProcedura_;
    int anno_ = 0;
    std::string keyProcedura_;
    std::string statoChiusa_ = " ";
    std::string statoChiusaConiuge_ = " ";
    std::string filtro_, filtroSecondo_;
    bool pronto_ = false;
    long opzioni_ = 0;

    struct BottoneScelta {
        bool shown = false, enabled = false;
        std::string text, text2;
        QPushButton* widget = nullptr;
    };
    BottoneScelta bottoni_[4];

    PulsantiBarra pulsanti_;
    GruppiScelta gruppi_;
    EtichetteScelta etichette_;

    // The launched quadro whose window is open: its key and handle.
    std::string quadroAperto_;
    std::int32_t hwndAperto_ = 0;

    QHBoxLayout* barra_ = nullptr;
    QHBoxLayout* rigaGruppi_ = nullptr;
    QHBoxLayout* rigaBottoni_ = nullptr;
    QWidget* pannello_ = nullptr;
    QToolButton* simulazione_ = nullptr;
    QTreeWidget* lista_ = nullptr;
    QLabel* titolo_ = nullptr;
    // Whose list is shown (declarant, group, simulation level): a list built again for the same
    // keeps its branches, its row and its scroll position.
    std::string firmaLista_;
};

}  // namespace suite::ui
