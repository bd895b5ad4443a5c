#pragma once
#include <QObject>
#include <QPoint>
#include <QString>

#include <string>
#include <vector>

#include "base/evento.h"

class QWidget;
class QMenu;

// The suite's popup menu object: items with a caption and a tag, shown at the pointer, whose
// choice comes back as PopUpClick(IndexMenu, CaptionMenu, szTag). IndexMenu counts the items
// from 1 in the order they were added. The further arguments of Add (the callers pass 1, 0,
// True, 0, 0) are kept; the third is the item's enabled state. While EnableEvents is False a
// choice raises nothing.
namespace suite::ui {

class PopUpMenu {
public:
    struct Voce {
        std::string caption, tag;
        int a = 1, b = 0;
        bool enabled = true;
        int c = 0, d = 0;
    };
    void Add(const std::string& caption, const std::string& tag, int a = 1, int b = 0, bool enabled = true,
             int c = 0, int d = 0);
    void Clear() { voci_.clear(); }
    int Count() const { return static_cast<int>(voci_.size()); }
    const Voce& Item(int indice) const { return voci_.at(static_cast<size_t>(indice - 1)); }
    bool EnableEvents() const { return eventi_; }
    void EnableEvents(bool e) { eventi_ = e; }

    // Shows the menu over `finestra`; x and y -1 show it at the mouse position, else at that point
    // of the window (pixels). Returns when the menu closes (after PopUpClick, when chosen).
    void Show(QWidget* finestra, int x = -1, int y = -1);
    // The choice of item `indice` (from 1), as a click on it. False for no such enabled item.
    bool Scegli(int indice);

    Evento<int /*IndexMenu*/, const std::string& /*CaptionMenu*/, const std::string& /*szTag*/> PopUpClick;

private:
    std::vector<Voce> voci_;
    bool eventi_ = true;
};

}  // namespace suite::ui
