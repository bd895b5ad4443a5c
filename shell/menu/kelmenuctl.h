#pragma once
#include <QObject>
#include <QMenuBar>
#include <QPointer>

#include <cstdint>
#include <string>
#include <vector>

#include "base/evento.h"
#include "com/variante.h"

class QMenu;
class QMenuBar;
class QAction;
class ListaImmagini;

// The suite's menu component: a menu bar built from entries added one by one under a parent
// identifier. Entries are kept as data (what the tests read) and turned into Qt menus by the
// completion call, on the menu bar of the window whose handle it is given (or the bar set with
// ImpostaBarra). Texts handed in are the menu file's (CP1252); the Qt menus show them as UTF-8.
//
// Kinds: 0 popup, 1 entry, 2 separator, 3 an entry shown in bold (the node-type-3 flag).
// Events: MenuClick(identifier, caption, tag) when an entry is chosen, MenuSelect(identifier,
// caption, description) when one is highlighted; neither is raised while EnableEvents is False.
class KelMenuCtl : public QObject {
    Q_OBJECT
public:
    struct Voce {
        std::int32_t id = 0;
        std::int32_t padre = 0;
        std::string caption;
        int tipo = 1;
        std::string shortcut;
        std::string descrizione;
        int icona = 0;
        bool tipo3 = false;
        bool abilitato = true;
        bool evidenziata = false;  // the fifth argument of UpdateItem
        std::string tag;
    };

    explicit KelMenuCtl(QObject* parent = nullptr);
    ~KelMenuCtl() override;

    void Clear();
    // Starts a new menu for the window: answers the root identifier.
    std::int32_t Start(long hwnd, QMenu* comodo);
    std::int32_t Add(std::int32_t padre, const std::string& caption, int tipo,
                     const std::string& shortcut, const std::string& descrizione, int icona,
                     bool tipo3, bool abilitato, const std::string& vuoto, std::int32_t zero,
                     const std::string& tag);
    // The completion call: with a window handle builds the menus on that window's menu bar;
    // with 0 takes them down again.
    void Complete(long hwnd, ListaImmagini* lista, int a, int b, int c);
    void ChangeEnabled(std::int32_t id, bool abilitato);
    // The identifier of the first entry with that caption ("&" marks ignored); -1 when none.
    std::int32_t FindItem(const std::string& caption) const;
    // Updates an entry: nine optional arguments (Variante::Mancante() for omitted ones); the
    // first is the caption, the fifth the highlighted flag, the sixth the enabled state.
    void UpdateItem(std::int32_t id, const std::vector<Variante>& argomenti);

    bool EnableEvents() const { return eventi_; }
    void EnableEvents(bool v) { eventi_ = v; }

    // The bar to build on, instead of the window's (tests, and frames without a QMainWindow).
    void ImpostaBarra(QMenuBar* barra) { barra_ = barra; }
    QMenuBar* Barra() const { return barra_; }

    const std::vector<Voce>& Voci() const { return voci_; }
    const Voce* VoceDi(std::int32_t id) const;
    bool Completato() const { return completato_; }
    // The Qt action of an entry once the menus are built (nullptr before).
    QAction* Azione(std::int32_t id) const;
    // A choice of the entry, as a click on it.
    void Clicca(std::int32_t id);
    void Evidenzia(std::int32_t id);

    Evento<std::int32_t, const std::string&, const std::string&> MenuClick;
    Evento<std::int32_t, const std::string&, const std::string&> MenuSelect;

private:
    void Costruisci(ListaImmagini* lista);
    void Smonta();
    Voce* Trova(std::int32_t id);

    std::vector<Voce> voci_;
    std::vector<std::pair<std::int32_t, QPointer<QAction>>> azioni_;
    std::vector<QPointer<QMenu>> menu_;
    QPointer<QMenuBar> barra_;
    std::int32_t prossimo_ = 1;
    std::int32_t radice_ = 0;
    bool eventi_ = true;
    bool completato_ = false;
};
