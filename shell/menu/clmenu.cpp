/*
 * Reads a line-based menu file and turns it into menu entries, side-bar groups and a keyword
 * table, then launches the entry the user picks. Setup must run first: it fixes the program
 * folder, connects the menu component, loads the icons, then the menu, then the saved side-bar
 * views. The packed line of an entry travels as its tag, so a click brings the whole line back and
 * LanciaDaRiga parses it again before raising OnSpecialCommand or OnItemClick. A side-bar item
 * instead holds the key of a menu entry, which is looked up in the file at launch. Quit saves the
 * views and closes the component.
 */
#include "menu/clmenu.h"

#include <QAction>
#include <QToolBar>

#include <array>
#include <fstream>
#include <set>

#include "base/cp1252.h"
#include "base/errore.h"
#include "com/oggetto.h"
#include "com/registro.h"
#include "menu/immagini.h"
#include "menu/kelmenuctl.h"
#include "ret/childapp.h"
#include "services/messaggi.h"
#include "settings/impostazioni.h"
#include "settings/kelutility.h"
#include "ui/outlbar.h"

namespace {

constexpr const char* CRLF = "\r\n";
// The application named by the program's own title: where older installations kept the
// side-bar group views.
constexpr const char* TitoloProgramma = "qov";

// The menu file's texts are kept in CP1252; they are converted here where they go into a message
// or the side bar.
std::string Utf8(const std::string& cp1252) { return suite::Cp1252ToUtf8(cp1252); }

// Works byte by byte on CP1252 text, where 0xC8 (È) becomes 0xE8 (è). UTF-8 text must not pass
// through it, because its multi-byte characters would be altered.
std::string Minuscolo(std::string s) {
    for (char& c : s) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u >= 'A' && u <= 'Z') c = static_cast<char>(u + 32);
        // CP1252 upper-case accented letters (0xC0-0xDE, not the multiplication sign)
        else if (u >= 0xC0 && u <= 0xDE && u != 0xD7) c = static_cast<char>(u + 32);
    }
    return s;
}

// Strips blanks and tabs only. Once a first other character is found a last one exists too, so the
// second search needs no check.
std::string Trim(const std::string& s) {
    std::size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    std::size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

// The menu file is opened in binary mode, so the carriage return of a CRLF line end is still there
// and is dropped here; otherwise it would stick to the last field.
bool LeggiRiga(std::istream& in, std::string& riga) {
    if (!std::getline(in, riga)) return false;
    if (!riga.empty() && riga.back() == '\r') riga.pop_back();
    return true;
}

void MostraCritico(const std::string& testo, const std::string& titolo) {
    suite::MostraMessaggio(testo, suite::Pulsanti::OK, suite::Icona::Critico, titolo);
}

// Decides whether the entries tagged #ASSISTENTE appear in the menu. An object that cannot be
// created counts as an inactive assistant, so the menu loads without it.
bool AssistenteAttivo() {
    try {
        auto o = suite::ProvaCreaOggetto("KelAssistant.AssistantManager");
        if (!o) return false;
        return CallByName(o, "Activated", Oggetto::TipoChiamata::Leggi).Booleano();
    } catch (...) {
        // an assistant that cannot be reached is not active
        return false;
    }
}

}  // namespace

// ---- collections ---------------------------------------------------------------------------------

std::shared_ptr<cMenuItem> CollezioneVociMenu::Item(int posizione) const {
    // Positions count from 1, as in the callers' loops; anything outside 1..Count() gives null
    // instead of an exception.
    if (posizione < 1 || posizione > Count()) return nullptr;
    return voci_[static_cast<std::size_t>(posizione - 1)];
}

// chiavi_ maps a key to the zero-based index in voci_, so it stays right only while entries are
// appended or the whole collection is cleared.
std::shared_ptr<cMenuItem> CollezioneVociMenu::Item(const std::string& chiave) const {
    auto it = chiavi_.find(chiave);
    return it == chiavi_.end() ? nullptr : voci_[it->second];
}

// An entry with an empty key is still stored, but can be reached by position only. A key already
// in use refuses the entry and leaves both containers as they were.
bool CollezioneVociMenu::Add(std::shared_ptr<cMenuItem> voce, const std::string& chiave) {
    if (!chiave.empty()) {
        if (chiavi_.count(chiave)) return false;
        // The size before the append is the index the new entry is about to take, so this must
        // come before push_back.
        chiavi_[chiave] = voci_.size();
    }
    voci_.push_back(std::move(voce));
    return true;
}

bool ParoleChiave::Contiene(const std::string& nome) const { return valori_.count(Minuscolo(nome)) != 0; }

// Names are compared without regard to case. A missing name throws, so a caller that is not sure
// of it asks Contiene first.
const std::string& ParoleChiave::Item(const std::string& nome) const {
    auto it = valori_.find(Minuscolo(nome));
    if (it == valori_.end())
        throw Errore(5, "La parola chiave \"" + nome + "\" non è presente nel file del menu.");
    return it->second;
}

bool ParoleChiave::Add(const std::string& valore, const std::string& nome) {
    // emplace does not overwrite: the first definition of a name stays and a second one returns
    // false, which CaricaMenu reports as a duplicate.
    return valori_.emplace(Minuscolo(nome), valore).second;
}

// ---- engine ------------------------------------------------------------------------------------

ClMenu::ClMenu() = default;

// Destruction does not call Quit, so the owner must call it beforehand if the side-bar views are
// to be saved.
ClMenu::~ClMenu() = default;

// The component exists only after a Setup with an interface; before that the getter answers false
// and the setter has no effect.
bool ClMenu::EnableEvents() const { return componente_ ? componente_->EnableEvents() : false; }

void ClMenu::EnableEvents(bool v) {
    if (componente_) componente_->EnableEvents(v);
}

// Index 0 is the list of 16-pixel icons and index 1 that of 32-pixel ones. The result is null for
// a missing index, an empty pointer or an object of another class, so each use has to test it.
ListaImmagini* ClMenu::Lista(int i) const {
    if (i < 0 || i >= static_cast<int>(ImageList.size())) return nullptr;
    return qobject_cast<ListaImmagini*>(ImageList[static_cast<std::size_t>(i)].data());
}

suite::ui::KelOutLBar* ClMenu::Barra() const {
    return qobject_cast<suite::ui::KelOutLBar*>(OutLookBar.data());
}

// The folder fixed by Setup wins, then the PathEXE setting, then the program's own path.
// Separators become forward slashes and "etc/" is added: "C:\App" gives "C:/App/etc/".
std::string ClMenu::CartellaMenu() const {
    std::string base = pathExe_;
    if (base.empty()) {
        base = suite::LeggiImpostazione(suite::RadiceRegistro(), "General", "PathEXE", "");
        if (base.empty()) base = ChildApp().PathProgramma();
    }
    for (char& c : base)
        if (c == '\\') c = '/';
    if (base.empty() || base.back() != '/') base += '/';
    return base + "etc/";
}

// Throws on a name that is empty or holds a path separator, so callers need a handler for Errore.
std::string ClMenu::PercorsoFile() const {
    // The name must stay a plain file name inside the menu folder.
    if (NomeFile.empty() || NomeFile.find('/') != std::string::npos ||
        NomeFile.find('\\') != std::string::npos || NomeFile == "." || NomeFile == "..")
        throw Errore(52, "Nome del file di menu non valido: \"" + NomeFile + "\".");
    return CartellaMenu() + NomeFile;
}

bool ClMenu::Setup() {
    // Reopens the engine after a Quit, so that the next Quit saves the views again.
    chiuso_ = false;
    try {
        // Cleared first because CartellaMenu prefers a stored path: without this a second Setup
        // would keep the old folder and miss a changed setting. "C:/App/etc/" then loses its last
        // four characters and "C:/App/" is stored.
        pathExe_.clear();
        pathExe_ = CartellaMenu();
        pathExe_.resize(pathExe_.size() - 4);  // without "etc/"
        for (auto& l : ImageList) {
            if (auto* lista = qobject_cast<ListaImmagini*>(l.data())) {
                if (MdiParent) lista->BackColor = MdiParent->palette().color(QPalette::Window);
                lista->UseMaskColor = false;
            }
        }
        if (!NoInterface) {
            if (!componente_) componente_ = std::make_unique<KelMenuCtl>();
            // Setup may run again on the same component. Without disconnecting first, the handlers
            // would add up and one click would launch its entry twice.
            componente_->MenuClick.ScollegaTutti();
            componente_->MenuSelect.ScollegaTutti();
            componente_->MenuClick.Collega(
                [this](std::int32_t id, const std::string& c, const std::string& t) { MenuClick(id, c, t); });
            componente_->MenuSelect.Collega(
                [this](std::int32_t id, const std::string& c, const std::string& d) { MenuSelect(id, c, d); });
            // The icons must be in place before CaricaMenu, which asks list 0 for the position of
            // each entry's icon.
            CaricaIcone();
        }
    } catch (const Errore& e) {
        MostraCritico("Errore " + std::to_string(e.Numero()) + " in fase di inizializzazione del Menu: " +
                          e.Descrizione(),
                      "Menu Setup");
        return false;
    } catch (const std::exception& e) {
        MostraCritico(std::string("Errore 0 in fase di inizializzazione del Menu: ") + e.what(), "Menu Setup");
        return false;
    }
    // CaricaMenu shows its own errors and returns nothing, so the true below speaks of the
    // initialisation and not of the menu's content.
    CaricaMenu();
    // The views are applied to the side-bar groups, so they can be restored only once CaricaMenu
    // has created them.
    RipristinaViste();
    return true;
}

// Reads the menu file once just for its icon names and gives each distinct name one position.
// Without list 0 nothing is loaded, while list 1 is optional.
void ClMenu::CaricaIcone() {
    ListaImmagini* l0 = Lista(0);
    if (!l0) return;
    ListaImmagini* l1 = Lista(1);
    l0->RimuoviTutte();
    l0->ImageWidth = l0->ImageHeight = 16;
    if (l1) {
        l1->RimuoviTutte();
        l1->ImageWidth = l1->ImageHeight = 32;
    }
    const std::string percorso = PercorsoFile();
    std::ifstream in(percorso, std::ios::binary);
    if (!in) throw Errore(53, "Impossibile trovare il file " + Utf8(percorso) + ".");
    RisorseKel& ris = RisorseKel::Istanza();
    cMenuItem w;
    std::string riga;
    // Positions start at 1 because 0 means "no icon", both in the test for an icon already loaded
    // and in CaricaMenu.
    int prossima = 1;
    while (LeggiRiga(in, riga)) {
        w.PackedString(riga);
        const std::string icona = w.rIconId();
        if (w.rNodeType() == 6 || icona.empty() || l0->Posizione(icona) != 0) continue;
        const int n16 = ris.Costante("IDI_" + icona + "_16");
        QPixmap p16 = n16 ? ris.Figura(n16, 16) : QPixmap();
        // An icon without a 16-pixel picture is left out before a position is taken, so the
        // numbering of list 0 has no holes.
        if (p16.isNull()) continue;
        const int posizione = prossima++;
        l0->Aggiungi(posizione, icona, p16);
        const int n32 = ris.Costante("IDI_" + icona + "_32");
        QPixmap p32 = n32 ? ris.Figura(n32, 32) : QPixmap();
        // The large picture goes under the same position as the small one. If the second of three
        // icons has no 32-pixel picture, list 0 holds 1, 2, 3 and list 1 holds 1 and 3.
        if (l1 && !p32.isNull()) l1->Aggiungi(posizione, icona, p32);
    }
    if (auto* barra = Barra()) {
        // The side bar numbers its lists the other way round from ImageList: 1 takes the small
        // icons and 0 the large ones.
        barra->ImageList(1, l0->Icone());
        barra->ImageList(0, l1 ? l1->Icone() : std::vector<QIcon>());
    }
}

// Rebuilds the menu from scratch in one pass over the file. A bad line is reported and left out
// while loading goes on; an exception ends the loading and keeps what was read so far.
void ClMenu::CaricaMenu() {
    speciali_.clear();
    menuItems_.Clear();
    keywords_.Clear();
    // Without a component the entries are still checked and stored, with -1 as their menu id.
    KelMenuCtl* comp = componente_.get();
    suite::ui::KelOutLBar* barra = Barra();

    // Counts blank and comment lines too, so the number shown in a message is the line's real
    // place in the file.
    int contatore = 0;
    auto erroreSintassi = [&](const std::string& messaggio) {
        MostraCritico(std::string("Errore di sintassi nel Menu:     ") + CRLF + CRLF + "File:\t" + Utf8(NomeFile) +
                          CRLF + "Riga:\t" + std::to_string(contatore) + CRLF + CRLF + messaggio + ".     ",
                      "Attenzione!");
    };
    auto erroreRiga = [&](const std::string& descrizione) {
        MostraCritico("Errore: " + descrizione + " (file " + Utf8(NomeFile) + ", riga " +
                          std::to_string(contatore) + "; la riga è stata ignorata).",
                      "InitMenuCalls");
    };

    try {
        const std::string percorso = PercorsoFile();
        std::ifstream in(percorso, std::ios::binary);
        if (!in) throw Errore(53, "Impossibile trovare il file " + Utf8(percorso) + ".");

        // Slot n holds the parent id and the path prefix for entries of level n. Levels run from 0
        // to 9 and an entry prepares the slot below its own, hence eleven slots. In padri, -1
        // means no open submenu and -2 a submenu that was refused.
        std::array<std::int32_t, 11> padri{};
        std::array<std::string, 11> percorsi{};
        if (comp) {
            comp->Clear();
            padri.fill(-1);
            padri[0] = comp->Start(hwnd, MenuItemComodo.data());
        }
        if (barra) barra->Groups().Clear();

        cMenuItem lavoro;
        int livelloPrecedente = 0;
        std::int32_t gruppoCorrente = 0;
        std::set<std::string> gruppiMancanti;  // group keys with a missing reference
        bool accettata = true;
        // After a malformed line: lines deeper than this level are left out without further
        // messages (-1: none).
        int salta = -1;

        std::string riga;
        while (LeggiRiga(in, riga)) {
            ++contatore;
            if (riga.empty() || riga[0] == ';') continue;
            lavoro.PackedString(riga);

            // On a keyword line the class name is the keyword and the caption its value. These
            // lines come before the OnlyGroupKey filter, so keywords are loaded whatever that
            // filter says.
            if (lavoro.rNodeType() == 6) {
                if (!keywords_.Add(lavoro.rCaption(), lavoro.rClassName()))
                    erroreRiga("la parola chiave \"" + Utf8(lavoro.rClassName()) + "\" è già definita");
                continue;
            }
            if (OnlyGroupKey && lavoro.GroupKey().empty()) continue;

            int icona = 0;
            if (ListaImmagini* l0 = Lista(0); l0 && !lavoro.rIconId().empty()) icona = l0->Posizione(lavoro.rIconId());
            const std::int32_t chiave = lavoro.rKey();
            const std::string sChiave = std::to_string(chiave);

            // Side-bar lines: level 0 opens a group, and a deeper level adds an item to the group
            // opened last.
            if (lavoro.rNodeType() == 5) {
                if (!barra) continue;
                if (lavoro.rLivello() == 0) {
                    accettata = true;
                    // Only a group header that carries arguments is put to OnParseMenuItem; one
                    // without them is accepted directly.
                    if (!lavoro.rArgs().empty()) OnParseMenuItem(lavoro, accettata);
                    if (!accettata) continue;
                    if (barra->Groups().Item("b" + sChiave)) {
                        erroreRiga("il gruppo " + sChiave + " della barra laterale è già definito");
                        accettata = false;
                        continue;
                    }
                    auto& g = barra->Groups().Add("b" + sChiave, Utf8(lavoro.FilteredCaption()));
                    g.Tag = lavoro.PackedString();
                    gruppoCorrente = chiave;
                } else {
                    // After a refused header gruppoCorrente still names the previous group; the
                    // accettata test is what keeps the refused group's items from landing there.
                    if (gruppoCorrente == 0 || !accettata) continue;
                    auto* g = barra->Groups().Item("b" + std::to_string(gruppoCorrente));
                    if (!g) continue;
                    // The item's class name is the key of a menu entry, matched as text against
                    // entries already stored, so that entry must come earlier in the file: " 12 "
                    // finds key 12, "012" does not.
                    auto voce = menuItems_.Item(Trim(lavoro.rClassName()));
                    if (!voce) {
                        gruppiMancanti.insert(g->Key);
                        continue;
                    }
                    // An item pointing to a disabled entry or a separator is left out without
                    // marking the group as having a missing reference, so the group stays even if
                    // this empties it.
                    if (voce->Disabled() || voce->rNodeType() == 4) continue;
                    if (g->Items().Item("i" + sChiave)) {
                        erroreRiga("la voce " + sChiave + " della barra laterale è già definita nel gruppo");
                        continue;
                    }
                    auto& v = g->Items().Add("i" + sChiave, Utf8(lavoro.FilteredCaption()), icona);
                    v.Tag = lavoro.PackedString();
                }
                continue;
            }

            const int livello = lavoro.rLivello();
            // Skips the children of a malformed line in silence, so one mistake gives one message;
            // the first line back at level salta or above ends the skipping.
            if (salta >= 0) {
                if (livello > salta) continue;
                salta = -1;
            }
            // A line may go down one level at a time. After level 1, a line of level 3 is an error
            // and sets salta to 2: lines of level 3 or deeper are dropped until one of level 2 or
            // less.
            if (livello - livelloPrecedente > 1) {
                erroreSintassi("Salto di livello non corretto");
                salta = livelloPrecedente + 1;
                accettata = false;
                continue;
            }
            // The jump test lets negative levels through, as well as 10 after 9. This check keeps
            // the indexes into padri and percorsi within bounds, including the slot at livello +
            // 1.
            if (livello < 0 || livello > 9) {
                erroreRiga("livello " + std::to_string(livello) + " non valido (sono ammessi i livelli da 0 a 9)");
                accettata = false;
                continue;
            }
            livelloPrecedente = livello;

            int tipo = 1;
            bool tipo3 = false;
            bool abilitata = true;
            std::string caption = lavoro.rCaption();
            // Turns the file's node type into the component's kind: 0 a submenu, which alone can
            // hold children, 2 a separator, 3 the file's type 3, and 1 an ordinary command.
            switch (lavoro.rNodeType()) {
                case 1: tipo = 0; break;
                case 3: tipo = 3; tipo3 = true; break;
                case 4: tipo = 2; caption = "-"; break;
                default: tipo = 1; break;
            }
            // A #DISABLED entry stays in the menu, greyed out, whereas a failed #ASSISTENTE test
            // removes the entry altogether.
            if (lavoro.CheckTag("#DISABLED")) abilitata = false;
            accettata = true;
            if (lavoro.CheckTag("#ASSISTENTE")) accettata = AssistenteAttivo();
            // Children of a refused submenu are refused before OnParseMenuItem is raised, so its
            // handler is not asked about them.
            if (accettata && padri[static_cast<std::size_t>(livello)] == -2) accettata = false;
            if (accettata) OnParseMenuItem(lavoro, accettata);
            if (accettata && menuItems_.Contiene(sChiave)) {
                erroreRiga("la chiave " + sChiave + " è già usata da un'altra voce del menu");
                accettata = false;
            }

            if (accettata) {
                std::int32_t id = -1;
                if (comp) {
                    const std::int32_t padre = padri[static_cast<std::size_t>(livello)];
                    // The line one level up was not a submenu. For a level 1 entry after a level 0
                    // command, salta becomes 0 and everything deeper is dropped until the next
                    // level 0 line.
                    if (padre == -1) {
                        erroreSintassi("Livello precedente non definito");
                        salta = livello - 1;
                        livelloPrecedente = std::max(0, livello - 1);
                        accettata = false;
                        continue;
                    }
                    id = comp->Add(padre, caption, tipo, lavoro.rShortcut(), lavoro.rComment(), icona, tipo3,
                                   abilitata, "", 0, lavoro.PackedString());
                }
                // lavoro is overwritten by the next line, so the collection gets an entry of its
                // own, rebuilt from the packed text.
                auto copia = std::make_shared<cMenuItem>();
                copia->PackedString(lavoro.PackedString());
                copia->IDMenu(id);
                // Only ordinary commands get a path, for example "File -> Stampa -> Prova";
                // FindMenuItems searches this text.
                if (tipo == 1)
                    copia->Path(percorsi[static_cast<std::size_t>(livello)] + " -> " + copia->FilteredCaption());
                menuItems_.Add(copia, sChiave);
                const std::string classe = lavoro.rClassName();
                // Starred commands are recorded as enabled, with their menu id, so that
                // RefreshToolbar can later bring them in line with the toolbar buttons.
                if (!classe.empty() && classe[0] == '*')
                    speciali_.push_back({id, true, cMenuItem::NomeComando(classe)});
                const std::size_t sotto = static_cast<std::size_t>(livello) + 1;
                // Opens the next level under a submenu and closes it after anything else, so a
                // deeper line cannot attach itself to a submenu that has already ended.
                padri[sotto] = tipo == 0 ? id : -1;
                if (tipo == 0)
                    percorsi[sotto] = livello == 0 ? lavoro.FilteredCaption()
                                                   : percorsi[static_cast<std::size_t>(livello)] + " -> " +
                                                         lavoro.FilteredCaption();
                else
                    percorsi[sotto].clear();
            } else if (tipo == 0) {
                // A refused submenu marks all deeper levels, so its whole branch disappears
                // without messages. An accepted submenu later overwrites the mark in the slot
                // below it.
                for (std::size_t l = static_cast<std::size_t>(livello) + 1; l <= 10; ++l) {
                    padri[l] = -2;
                    percorsi[l].clear();
                }
            }
        }

        if (barra) {
            // Runs backwards because removing a group moves the later ones down. A group goes only
            // if it is empty and at least one of its references was missing.
            for (int p = barra->Groups().Count(); p >= 1; --p) {
                auto* g = barra->Groups().Item(p);
                if (g && g->Items().Count() == 0 && gruppiMancanti.count(g->Key)) barra->Groups().Remove(p);
            }
            barra->Ridisegna();
        }
        if (comp) comp->Complete(hwnd, Lista(0), -1, -1, 0);
    } catch (const Errore& e) {
        MostraCritico("Errore: " + e.Descrizione(), "InitMenuCalls");
    } catch (const std::exception& e) {
        MostraCritico(std::string("Errore: ") + e.what(), "InitMenuCalls");
    }
}

// ---- launching -----------------------------------------------------------------------------------

void ClMenu::LanciaDaRiga(const std::string& riga) {
    // Common end of all launches. Window-handle parameters are resolved first; a class name
    // starting with * or ? then goes out as a special command, without its arguments, and any
    // other goes to OnItemClick.
    cMenuItem voce;
    voce.PackedString(riga);
    std::vector<std::string> argomenti = voce.rArgs();
    RisolviParametri(argomenti);
    const std::string classe = voce.rClassName();
    if (!classe.empty() && (classe[0] == '*' || classe[0] == '?')) {
        OnSpecialCommand(cMenuItem::NomeComando(classe));
        return;
    }
    OnItemClick(classe, voce.rIsModal(), argomenti, voce.rProcId());
}

void ClMenu::LanciaApplicazione(const cMenuItem* oMenuItem) {
    if (!oMenuItem) return;
    LanciaDaRiga(oMenuItem->PackedString());
}

// The tag is the packed line given to the component when the entry was added, so the id and the
// caption are not needed.
void ClMenu::MenuClick(std::int32_t, const std::string&, const std::string& tag) { LanciaDaRiga(tag); }

void ClMenu::MenuSelect(std::int32_t, const std::string& caption, const std::string& descrizione) {
    OnSelectMenuItem(caption, descrizione);
}

// Reference is a side-bar item's packed line, whose class name begins with the key to launch. The
// key is sought in the file again and not in menuItems_, and the first line carrying it is
// launched.
void ClMenu::LanciaApplicazioneOutlookBar(const std::string& Reference) {
    try {
        cMenuItem lavoro;
        lavoro.PackedString(Reference);
        std::int32_t cercata = 0;
        cMenuItem::NumeroIniziale(lavoro.rClassName(), cercata);
        lavoro.Reset(true);
        const std::string percorso = PercorsoFile();
        std::ifstream in(percorso, std::ios::binary);
        if (!in) throw Errore(53, "Impossibile trovare il file " + Utf8(percorso) + ".");
        std::string riga;
        LeggiRiga(in, riga);  // the first line is never taken
        while (LeggiRiga(in, riga)) {
            lavoro.PackedString(riga);
            if (lavoro.rKey() == cercata) {
                // Closed before the launch, so the menu file is not held open while the launched
                // module runs.
                in.close();
                LanciaDaRiga(lavoro.PackedString());
                return;
            }
        }
        MostraCritico("Applicazione non riconosciuta (riferimento " + std::to_string(cercata) + ").", "Attenzione!");
    } catch (const Errore& e) {
        MostraCritico("Errore: " + e.Descrizione(), "LaunchAppOutbar");
    } catch (const std::exception& e) {
        MostraCritico(std::string("Errore: ") + e.what(), "LaunchAppOutbar");
    }
}

void ClMenu::OutlookHeaderClicked(suite::ui::GruppoOutLBar& gruppo, bool& Cancel) {
    try {
        cMenuItem voce;
        voce.PackedString(gruppo.Tag);
        Cancel = false;
        // On a group header the modal flag means that OnRequestAzienda is asked first, and its
        // answer can stop the group from opening.
        if (voce.rIsModal()) OnRequestAzienda(Cancel);
    } catch (...) {
        // a header without a menu item behind it opens its group as a plain one
    }
}

// Copies the enabled state of the toolbar buttons to the starred menu entries, matching a button's
// object name with the command regardless of case.
void ClMenu::RefreshToolbar(QToolBar* Barra) {
    if (!Barra) return;
    for (auto& s : speciali_) {
        try {
            QAction* pulsante = nullptr;
            const QString chiave = QString::fromStdString(s.sComando);
            for (QAction* a : Barra->actions())
                if (a->objectName().compare(chiave, Qt::CaseInsensitive) == 0) {
                    pulsante = a;
                    break;
                }
            // The component is called only on a change, against the state recorded in speciali_. A
            // command without a button on this toolbar keeps its state.
            if (!pulsante || pulsante->isEnabled() == s.bEnabled) continue;
            s.bEnabled = pulsante->isEnabled();
            if (componente_) componente_->ChangeEnabled(s.lItem, s.bEnabled);
        } catch (...) {
            // a button that cannot be read keeps its recorded state; the next one is synchronised
        }
    }
}

// Finds the entries whose path contains every word of the criteria at the start of a word, in any
// order. Empty criteria match every entry outside the File menu. Both texts are lowered as CP1252.
std::vector<std::shared_ptr<cMenuItem>> ClMenu::FindMenuItems(const std::string& sCriteria) const {
    std::vector<std::string> parole;
    if (!sCriteria.empty()) {
        std::size_t inizio = 0;
        while (true) {
            std::size_t p = sCriteria.find(' ', inizio);
            // Two blanks in a row give an empty word, which does no harm: the searched text starts
            // with a blank, so an empty word is always found.
            parole.push_back(Minuscolo(sCriteria.substr(inizio, p == std::string::npos ? p : p - inizio)));
            if (p == std::string::npos) break;
            inizio = p + 1;
        }
    }
    std::vector<std::shared_ptr<cMenuItem>> trovate;
    for (const auto& voce : menuItems_) {
        const std::string percorso = Minuscolo(voce->Path());
        if (percorso.rfind("file -> ", 0) == 0) continue;
        // The added blank lets the first word of the path match like the others. The apostrophe
        // form finds "imposta" in "dell'imposta", while "posta" matches neither.
        const std::string testo = " " + percorso;
        bool tutte = true;
        for (const auto& w : parole) {
            if (testo.find(" " + w) == std::string::npos && testo.find("'" + w) == std::string::npos) {
                tutte = false;
                break;
            }
        }
        if (tutte) trovate.push_back(voce);
    }
    return trovate;
}

void ClMenu::RisolviParametri(std::vector<std::string>& ArrayParametri) const {
    // Only an element that is exactly "#HWND" is replaced. The value starts with a blank, so
    // handle 1234 becomes " 1234", and whoever reads it must accept that blank.
    for (auto& e : ArrayParametri)
        if (e == "#HWND") e = " " + std::to_string(hwnd);
}

void ClMenu::RisolviParametri(Variante& ArrayParametri) const {
    try {
        if (!ArrayParametri.EArray()) return;
        // The type is tested before the text is read, so numbers and other values in the list stay
        // untouched.
        for (auto& e : ArrayParametri.Elementi())
            if (e.ETesto() && e.Testo() == "#HWND") e = Variante(" " + std::to_string(hwnd));
    } catch (...) {
        // parameters that are not a list carry no window handle to resolve
    }
}

// ---- group views -------------------------------------------------------------------------------

void ClMenu::RipristinaViste() {
    auto* barra = Barra();
    if (!barra) return;
    const std::string radice = suite::RadiceRegistro();
    const std::string sezione = suite::ApplicazioneAttiva() + "\\OTLB";
    // Views are stored under the group's position and not its key, so a change in the order of the
    // groups in the file moves the saved views to other groups.
    const int gruppi = barra->Groups().Count();
    // Every group reads its value before the older section goes, so that each of them, not only
    // the first, carries its view over from there.
    std::vector<std::string> valori(static_cast<std::size_t>(gruppi));
    for (int i = 1; i <= gruppi; ++i) {
        try {
            const std::string nome = std::to_string(i);
            std::string valore = suite::LeggiImpostazione(radice, sezione, nome, "");
            // The older section is consulted only when the current one has no value; "0" is the
            // view of a group never saved in either.
            if (valore.empty()) valore = suite::LeggiImpostazione(TitoloProgramma, "OTLB", nome, "0");
            valori[static_cast<std::size_t>(i - 1)] = valore;
        } catch (...) {
            // an unreadable setting leaves that group's view at its default
        }
    }
    // Then the older section goes whole, values past today's groups included (the original deleted
    // it once for every group: with no group nothing is deleted).
    if (gruppi > 0) {
        // From here the values carried over exist only in memory, and then in the groups, until
        // SalvaViste writes them to the current section.
        try {
            suite::CancellaSezione(TitoloProgramma, "OTLB");
        } catch (...) {
            // a store that cannot be written keeps the older values; the views are read all the same
        }
    }
    for (int i = 1; i <= gruppi; ++i) {
        std::int32_t vista = 0;
        cMenuItem::NumeroIniziale(valori[static_cast<std::size_t>(i - 1)], vista);
        if (auto* g = barra->Groups().Item(i)) g->View(vista);
    }
}

// Writes under the same section and positions that RipristinaViste reads; the two must change
// together.
void ClMenu::SalvaViste() {
    auto* barra = Barra();
    if (!barra) return;
    const std::string radice = suite::RadiceRegistro();
    const std::string sezione = suite::ApplicazioneAttiva() + "\\OTLB";
    for (int i = 1; i <= barra->Groups().Count(); ++i)
        if (auto* g = barra->Groups().Item(i))
            suite::SalvaImpostazione(radice, sezione, std::to_string(i), std::to_string(g->View()));
}

void ClMenu::Quit() {
    // Counts every call, repeated ones included, while chiuso_ lets the closing work run once per
    // Setup.
    ++quit_;
    if (chiuso_) return;
    chiuso_ = true;
    SalvaViste();
    if (componente_) componente_->Complete(0, nullptr, -1, -1, 0);
}
