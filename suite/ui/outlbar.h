#pragma once
#include <QElapsedTimer>
#include <QIcon>
#include <QString>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "base/evento.h"

class QListWidget;
class QListWidgetItem;
class QPushButton;
class QVBoxLayout;

// The suite's side bar (KelOutBar.KelOutLBar): groups, each a header button with its entries
// below it; one group is open (the current one) and shows its entries, with large icons (view
// 0, the icon above its caption) or small icons (view 1, the icon beside it). Groups and entries
// carry a key, a caption and a tag text; entries an image position in the side bar's image lists
// (slot 0 large, slot 1 small; positions from 1, 0 for none). An entry without an image of its
// own (position 0 or beyond the list) shows a generic one, a tile with its caption's initial.
// Captions wrap to the bar's width, between words and, for a word wider than the bar, inside it,
// so no caption is cut.
//
// A group can be hidden (Visible False): its header is not shown and it cannot be opened. The
// open group is the first shown one until another is opened; when the open group is hidden or
// removed, the first shown group opens (without HeaderClick).
//
// Events: ItemClick(entry) on a click (or Enter) on an entry, once for a double click;
// HeaderClick(group, Cancel) on a click on a group's header, before it opens: Cancel True keeps it
// closed; MenuContestuale (Button, Shift, x, y) on a right click, where the frame opens its popup
// menu.
namespace suite::ui {

class KelOutLBar;
class DelegatoVoceOutLBar;

class VoceOutLBar {
public:
    std::string Key, Caption, Tag;
    int Image = 0;
};

class VociOutLBar {
public:
    int Count() const { return static_cast<int>(voci_.size()); }
    VoceOutLBar& Add(const std::string& key, const std::string& caption, int image = 0);
    // The entry with that key; nullptr when there is none.
    VoceOutLBar* Item(const std::string& key);
    VoceOutLBar* Item(int posizione);  // from 1

private:
    friend class KelOutLBar;
    friend class GruppiOutLBar;
    KelOutLBar* bar_ = nullptr;
    std::vector<std::unique_ptr<VoceOutLBar>> voci_;
};

class GruppoOutLBar {
public:
    std::string Key, Tag;
    const std::string& Caption() const { return caption_; }
    void Caption(const std::string& c);
    int Position() const;  // from 1
    int View() const { return view_; }
    void View(int v);
    bool Visible() const { return visibile_; }
    void Visible(bool v);
    VociOutLBar& Items() { return voci_; }

private:
    friend class GruppiOutLBar;
    friend class KelOutLBar;
    KelOutLBar* bar_ = nullptr;
    std::string caption_;
    int view_ = 0;
    bool visibile_ = true;
    VociOutLBar voci_;
    QPushButton* testa_ = nullptr;
};

class GruppiOutLBar {
public:
    int Count() const { return static_cast<int>(gruppi_.size()); }
    GruppoOutLBar& Add(const std::string& key, const std::string& caption);
    GruppoOutLBar* Item(int posizione);  // from 1; nullptr outside
    GruppoOutLBar* Item(const std::string& key);
    void Remove(int posizione);
    void Clear();

private:
    friend class KelOutLBar;
    friend class GruppoOutLBar;
    KelOutLBar* bar_ = nullptr;
    std::vector<std::unique_ptr<GruppoOutLBar>> gruppi_;
};

class KelOutLBar : public QWidget {
    Q_OBJECT
public:
    explicit KelOutLBar(QWidget* parent = nullptr);
    ~KelOutLBar() override;

    GruppiOutLBar& Groups() { return gruppi_; }
    // The key of the open group (empty when none).
    const std::string& CurrentGroup() const { return corrente_; }
    // Opens a shown group without HeaderClick (the program's own choice, not the user's click).
    // False, and the open group stays, when there is no such group or it is hidden.
    bool CurrentGroup(const std::string& key);
    // Opens a group as a click on its header does (HeaderClick first). False when cancelled or
    // there is no such group.
    bool ApriGruppo(const std::string& key);
    // A click on an entry of the open group.
    bool CliccaVoce(const std::string& key);
    void MenuContestuale(int x, int y);

    // The image lists: slot 0 large icons, slot 1 small; images by position from 1.
    void ImageList(int slot, const std::vector<QIcon>& immagini);

    Evento<VoceOutLBar&> ItemClick;
    Evento<GruppoOutLBar&, bool&> HeaderClick;
    Evento<int /*Button*/, int /*Shift*/, int /*x*/, int /*y*/> ContextMenu;

    void Ridisegna();

    // The lines in which the open group's entry `key` shows its caption at the bar's present
    // width (empty when the entry is not shown).
    std::vector<QString> RigheVoce(const std::string& key) const;
    // The picture an entry shows (its own, else the generic one); a null icon when not shown.
    QIcon IconaVoce(const std::string& key) const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void MostraVoci();
    GruppiOutLBar gruppi_;
    std::string corrente_;
    std::vector<QIcon> immagini_[2];
    QVBoxLayout* layout_ = nullptr;
    QListWidget* lista_ = nullptr;
    DelegatoVoceOutLBar* delegato_ = nullptr;
    std::string ultimoClic_;
    QElapsedTimer orologioClic_;
};

}  // namespace suite::ui
