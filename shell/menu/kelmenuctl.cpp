/*
 * Keeps the menu entries as plain data in voci_ and derives the Qt menus from them, so the menus
 * can be dropped and rebuilt without losing an entry. Add fills the list, and Complete has
 * Costruisci walk it in order to create the actions. Qt's signals carry back only an identifier,
 * which Clicca and Evidenzia look up again before raising the events. ChangeEnabled and UpdateItem
 * write to both the entry and its live action, so the two stay in step.
 */
#include "menu/kelmenuctl.h"

#include <QAction>
#include <QFont>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <map>

#include "base/cp1252.h"
#include "menu/immagini.h"
#include "ui/pannello.h"

namespace {

QString Qt8(const std::string& cp1252) {
    return QString::fromStdString(suite::Cp1252ToUtf8(cp1252));
}

// Drops every "&", so "&File" and "Fi&le" both become "File"; a doubled "&&" vanishes as well.
std::string SenzaMarche(const std::string& s) {
    std::string r;
    for (char c : s)
        if (c != '&') r += c;
    return r;
}

}  // namespace

KelMenuCtl::KelMenuCtl(QObject* parent) : QObject(parent) {}

KelMenuCtl::~KelMenuCtl() { Smonta(); }

// Numbering restarts at 1, so identifiers handed out earlier may come to mean other entries. The
// bar itself is kept for the next build.
void KelMenuCtl::Clear() {
    Smonta();
    voci_.clear();
    prossimo_ = 1;
    completato_ = false;
}

std::int32_t KelMenuCtl::Start(long hwnd, QMenu* /*comodo*/) {
    // A bar already set wins over the window's, which is how one given through ImpostaBarra stays
    // in use.
    if (!barra_) {
        if (auto* w = qobject_cast<QMainWindow*>(suite::ui::WidgetDaHandle(hwnd))) barra_ = w->menuBar();
    }
    // The root is 0 and entries are numbered from 1, so no entry can be mistaken for the root.
    radice_ = 0;
    return radice_;
}

std::int32_t KelMenuCtl::Add(std::int32_t padre, const std::string& caption, int tipo,
                             const std::string& shortcut, const std::string& descrizione,
                             int icona, bool tipo3, bool abilitato, const std::string&,
                             std::int32_t, const std::string& tag) {
    Voce v;
    v.id = prossimo_++;
    v.padre = padre;
    v.caption = caption;
    v.tipo = tipo;
    v.shortcut = shortcut;
    v.descrizione = descrizione;
    v.icona = icona;
    v.tipo3 = tipo3;
    v.abilitato = abilitato;
    v.tag = tag;
    voci_.push_back(std::move(v));
    return voci_.back().id;
}

// The pointer is into voci_ and holds only until the next Add or Clear.
KelMenuCtl::Voce* KelMenuCtl::Trova(std::int32_t id) {
    for (auto& v : voci_)
        if (v.id == id) return &v;
    return nullptr;
}

const KelMenuCtl::Voce* KelMenuCtl::VoceDi(std::int32_t id) const {
    for (const auto& v : voci_)
        if (v.id == id) return &v;
    return nullptr;
}

QAction* KelMenuCtl::Azione(std::int32_t id) const {
    for (const auto& [i, a] : azioni_)
        if (i == id) return a.data();
    return nullptr;
}

// The entry is updated even when no action exists yet, so a later build starts from this state. An
// unknown identifier changes nothing.
void KelMenuCtl::ChangeEnabled(std::int32_t id, bool abilitato) {
    if (Voce* v = Trova(id)) v->abilitato = abilitato;
    if (QAction* a = Azione(id)) a->setEnabled(abilitato);
}

std::int32_t KelMenuCtl::FindItem(const std::string& caption) const {
    const std::string cercata = SenzaMarche(caption);
    for (const auto& v : voci_)
        if (SenzaMarche(v.caption) == cercata) return v.id;
    return -1;
}

void KelMenuCtl::UpdateItem(std::int32_t id, const std::vector<Variante>& a) {
    Voce* v = Trova(id);
    if (!v) return;
    // The size test comes first, so a list shorter than nine arguments is accepted and its missing
    // tail leaves the entry's values alone.
    auto dato = [&](std::size_t i) { return i < a.size() && !a[i].EMancante() && !a[i].EVuoto(); };
    if (dato(0)) v->caption = a[0].Testo();
    if (dato(4)) v->evidenziata = a[4].Booleano();
    if (dato(5)) v->abilitato = a[5].Booleano();
    if (QAction* az = Azione(id)) {
        az->setText(Qt8(v->caption));
        az->setEnabled(v->abilitato);
        QFont f = az->font();
        f.setBold(v->tipo3 || v->evidenziata);
        az->setFont(f);
    }
}

void KelMenuCtl::Complete(long hwnd, ListaImmagini* lista, int, int, int) {
    // Only the Qt side goes; voci_ stays, so a later call with a handle can build the same menus
    // again.
    if (hwnd == 0) {
        Smonta();
        completato_ = false;
        return;
    }
    if (!barra_) {
        if (auto* w = qobject_cast<QMainWindow*>(suite::ui::WidgetDaHandle(hwnd))) barra_ = w->menuBar();
    }
    Costruisci(lista);
    completato_ = true;
}

void KelMenuCtl::Smonta() {
    if (barra_) barra_->clear();
    // deleteLater waits for the event loop, because the call may come from a handler of one of
    // these very menus. The null test skips menus Qt has already destroyed.
    for (auto& m : menu_)
        if (m) m->deleteLater();
    menu_.clear();
    azioni_.clear();
}

void KelMenuCtl::Costruisci(ListaImmagini* lista) {
    Smonta();
    if (!barra_) return;
    // Popups met so far, by identifier. A popup must therefore precede its children in voci_, and
    // a skipped popup takes its whole subtree with it: with popup 1, entry 2 under it and popup 3
    // under 2, both 3 and its children are left out.
    std::map<std::int32_t, QMenu*> popup;
    for (const Voce& v : voci_) {
        QMenu* padre = nullptr;
        if (v.padre != radice_) {
            auto it = popup.find(v.padre);
            if (it == popup.end()) continue;  // under an entry that is not a popup
            padre = it->second;
        }
        // The handlers capture this copy, not the entry, since a reference into voci_ would dangle
        // once the vector grows or is cleared.
        const std::int32_t id = v.id;
        if (v.tipo == 2) {
            QAction* a = padre ? padre->addSeparator() : barra_->addSeparator();
            azioni_.emplace_back(id, a);
            continue;
        }
        if (v.tipo == 0) {
            QMenu* m = padre ? padre->addMenu(Qt8(v.caption)) : barra_->addMenu(Qt8(v.caption));
            menu_.emplace_back(m);
            m->menuAction()->setEnabled(v.abilitato);
            m->menuAction()->setStatusTip(Qt8(v.descrizione));
            // on the bar itself a picture would take the caption's place
            if (padre && lista && v.icona > 0) m->setIcon(QIcon(lista->Figura(v.icona)));
            connect(m->menuAction(), &QAction::hovered, this, [this, id] { Evidenzia(id); });
            azioni_.emplace_back(id, m->menuAction());
            popup[id] = m;
            continue;
        }
        QAction* a = padre ? padre->addAction(Qt8(v.caption)) : barra_->addAction(Qt8(v.caption));
        a->setEnabled(v.abilitato);
        a->setStatusTip(Qt8(v.descrizione));
        if (!v.shortcut.empty()) {
            QKeySequence k(QString::fromStdString(suite::Cp1252ToUtf8(v.shortcut)));
            if (!k.isEmpty()) a->setShortcut(k);
        }
        if (padre && lista && v.icona > 0) a->setIcon(QIcon(lista->Figura(v.icona)));
        // Bold follows these two flags; the value of tipo has no part in it.
        if (v.tipo3 || v.evidenziata) {
            QFont f = a->font();
            f.setBold(true);
            a->setFont(f);
        }
        connect(a, &QAction::triggered, this, [this, id] { Clicca(id); });
        connect(a, &QAction::hovered, this, [this, id] { Evidenzia(id); });
        azioni_.emplace_back(id, a);
    }
}

void KelMenuCtl::Clicca(std::int32_t id) {
    const Voce* v = VoceDi(id);
    // The enabled state is tested here too, because Clicca can be called directly, without Qt's
    // own block on disabled actions.
    if (!v || !eventi_ || !v->abilitato) return;
    const Voce copia = *v;  // a handler may rebuild the menu
    MenuClick(copia.id, copia.caption, copia.tag);
}

void KelMenuCtl::Evidenzia(std::int32_t id) {
    const Voce* v = VoceDi(id);
    if (!v || !eventi_) return;
    const Voce copia = *v;
    MenuSelect(copia.id, copia.caption, copia.descrizione);
}
