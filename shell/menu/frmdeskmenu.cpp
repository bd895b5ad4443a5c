/*
 * Shows the desk menu, a page of launch buttons behind the module windows of the MDI area, with a
 * reminder panel beside it. Form_Load connects the events of both controls and then calls
 * Costruisci, which reads the menu file into voci_ and gadget_; Disponi turns these lists into
 * widgets. A click travels back as a list index, raises LanciaVoce or LanciaGadget, and reaches
 * AsyncRunModule of the frame through RichiestaVoce or RichiestaGadget. Event filters on the
 * parent and its MDI windows post ControllaFinestre, which enables the desk only while no such
 * window is shown.
 */
#include "menu/frmdeskmenu.h"

#include <QApplication>
#include <QChildEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <fstream>

#include "base/cp1252.h"
#include "com/variante.h"
#include "menu/cmenuitem.h"
#include "menu/immagini.h"
#include "menu/menu_frame.h"
#include "ui/pannello.h"

namespace {

// QString::fromStdString expects UTF-8, while the menu texts are CP1252 bytes. Without the
// conversion accented letters would be garbled.
QString Qt8(const std::string& cp1252) { return QString::fromStdString(suite::Cp1252ToUtf8(cp1252)); }

// Counterpart of Dividi: "A", "" and "B" become "A||B", which splits back into the same three
// elements. A single empty element becomes the empty text, which Dividi returns as no elements.
std::string Unisci(const std::vector<std::string>& v, char sep) {
    std::string s;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i) s += sep;
        s += v[i];
    }
    return s;
}

// Empty elements are kept, also at the end: "A|" gives "A" and "". Only a wholly empty text gives
// an empty list, which callers take as "no arguments".
std::vector<std::string> Dividi(const std::string& s, char sep) {
    std::vector<std::string> v;
    if (s.empty()) return v;
    std::size_t a = 0;
    for (std::size_t p; (p = s.find(sep, a)) != std::string::npos; a = p + 1) v.push_back(s.substr(a, p - a));
    v.push_back(s.substr(a));
    return v;
}

// Gives the plain class name to launch or compare. The 8 is the length of "#NOCOPIA", and each
// search starts again from the beginning until no tag is left. Trimming comes last because
// removing the tag can leave a blank: "Stampa #NOCOPIA" becomes "Stampa". A text of blanks alone
// gives "".
std::string SenzaNoCopia(std::string classe) {
    for (std::size_t p; (p = classe.find("#NOCOPIA")) != std::string::npos;) classe.erase(p, 8);
    const auto a = classe.find_first_not_of(" \t");
    const auto b = classe.find_last_not_of(" \t");
    return a == std::string::npos ? std::string() : classe.substr(a, b - a + 1);
}

// A class name with one of these marks stands for a menu command, not for a module, so the desk
// has nothing to launch for it.
bool Comando(const std::string& classe) { return !classe.empty() && (classe[0] == '*' || classe[0] == '?'); }

// The resource name is built from the icon id and the size: "STAMPA" at 16 gives "IDI_STAMPA_16",
// and any size above 16 takes the "_32" figure. When the constant is 0 the icon is empty and the
// button shows its text alone.
QIcon IconaMenu(const std::string& nome, int lato) {
    if (nome.empty()) return {};
    const int n = RisorseKel::Istanza().Costante("IDI_" + nome + (lato > 16 ? "_32" : "_16"));
    return n ? QIcon(RisorseKel::Istanza().Figura(n, lato)) : QIcon();
}

}  // namespace

// ---- desk-menu control ---------------------------------------------------------------------------

ucDeskMenuWithGadget::ucDeskMenuWithGadget(QWidget* parent) : QWidget(parent) {
    setObjectName("ucDeskMenuWithGadget1");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    area_ = new QScrollArea(this);
    // The page follows the width of the area, and Disponi chooses the number of columns from that
    // width, so the horizontal scroll bar is kept off.
    area_->setWidgetResizable(true);
    area_->setFrameShape(QFrame::NoFrame);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->addWidget(area_);
}

// Can be called again, since both lists start empty. When the menu file cannot be opened the read
// loop ends at once and the desk shows only its title.
void ucDeskMenuWithGadget::Costruisci() {
    voci_.clear();
    gadget_.clear();
    // The two parts are joined as they are, so the separator between them has to be in one of them
    // already. Backslashes are turned into "/" below, because elsewhere than on Windows they do
    // not separate folders.
    std::string percorso = MainPath + MenuName;
    for (char& c : percorso)
        if (c == '\\') c = '/';
    std::ifstream in(percorso, std::ios::binary);
    std::vector<cMenuItem> righe;
    std::string riga;
    while (std::getline(in, riga)) {
        // The file is read in binary mode, so lines ending in CR LF still carry the CR. Left in
        // place it would become part of the last field.
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        if (riga.empty() || riga[0] == ';') continue;
        cMenuItem m;
        m.PackedString(riga);
        if (m.rNodeType() != 6) righe.push_back(m);
    }
    // Sections: the top-level popups; entries below them, at any depth, with the caption of the
    // popup they hang under when that is not the section itself.
    std::vector<std::string> percorsi(12);
    for (const auto& m : righe) {
        if (m.rNodeType() == 5) continue;
        // The limit of 10 keeps every index inside the 12 slots of percorsi, also the livello + 1
        // below, whatever level the file gives.
        const int livello = std::clamp(m.rLivello(), 0, 10);
        if (m.rNodeType() == 1) {
            // Clearing the deeper slots stops captions of an earlier branch from being used again.
            // After "Archivi" (level 0) and "Stampe" (level 1), a new popup at level 0 empties
            // slot 1, so "Stampe" no longer appears in front of later entries.
            percorsi[static_cast<std::size_t>(livello)] = m.FilteredCaption();
            for (std::size_t l = static_cast<std::size_t>(livello) + 1; l < percorsi.size(); ++l) percorsi[l].clear();
            continue;
        }
        if (m.rNodeType() == 4 || Comando(m.rClassName()) || m.rClassName().empty()) continue;
        bool risposta = true;
        const std::string argomenti = m.rArgs().size() == 1 && m.rArgs()[0].empty() ? "" : Unisci(m.rArgs(), '|');
        // The answer starts as true, so an entry stays unless a handler refuses it. The handler
        // has to be connected before this method runs.
        FiltroVoce(0, m.rClassName(), 0, argomenti, risposta);
        if (!risposta) continue;
        Voce v;
        // An entry at level 0 hangs under no popup and goes to the common section. The others go
        // under their top-level popup, however deep they are.
        v.Sezione = livello == 0 ? "Altre voci" : percorsi[0];
        v.Caption = m.FilteredCaption();
        // Only the nearest popup is put in front. With "Archivi" at level 0 and "Stampe" at level
        // 1, the level 2 entry "Elenco" lands in section "Archivi" as "Stampe - Elenco". A level 1
        // entry keeps its plain caption, since its popup is already the section title.
        if (livello >= 2 && !percorsi[static_cast<std::size_t>(livello - 1)].empty())
            v.Caption = percorsi[static_cast<std::size_t>(livello - 1)] + " - " + v.Caption;
        v.NomeClasse = m.rClassName();
        v.Argomenti = argomenti;
        v.Modo = m.rIsModal() ? 1 : 0;
        // A disabled entry stays on the page as a grey button, whereas a gadget whose target is
        // disabled gets no tile at all.
        v.Abilitata = !m.Disabled();
        v.Icona = m.rIconId();
        voci_.push_back(v);
    }
    // Gadgets: the side-bar entries, each launching the menu line it names.
    for (const auto& m : righe) {
        if (m.rNodeType() != 5 || m.rLivello() == 0) continue;
        std::int32_t chiave = 0;
        // In a side-bar line the class name field carries the key of the menu line to launch, not
        // a class.
        cMenuItem::NumeroIniziale(m.rClassName(), chiave);
        for (const auto& r : righe) {
            // The first line with this key decides. Every path after this test leaves the inner
            // loop, so a later line with the same key is not tried even when the first one cannot
            // be launched.
            if (r.rNodeType() == 5 || r.rNodeType() == 6 || r.rKey() != chiave) continue;
            if (r.Disabled() || r.rNodeType() == 4 || Comando(r.rClassName()) || r.rClassName().empty()) break;
            Gadget g;
            // The caption comes from the side-bar line, while class, arguments, mode and
            // identifier come from the menu line it points to.
            g.Caption = m.FilteredCaption();
            g.Argomenti = r.rArgs().size() == 1 && r.rArgs()[0].empty() ? "" : Unisci(r.rArgs(), '|');
            bool risposta = true;
            FiltroVoce(0, r.rClassName(), 0, g.Argomenti, risposta);
            if (!risposta) break;
            g.NomeClasse = r.rClassName();
            g.Modo = r.rIsModal() ? 1 : 0;
            g.Identificativo = r.rProcId();
            gadget_.push_back(g);
            break;
        }
    }
    Disponi();
}

void ucDeskMenuWithGadget::Disponi() {
    // The column counts are remembered so that resizeEvent can tell whether a new width needs a
    // new arrangement.
    colonne_ = ColonneSezioni(width());
    colonneGadget_ = ColonneGadget(width());
    // Deleting the old page also deletes its buttons and their connections, so no click can arrive
    // with an index from an earlier arrangement.
    delete contenuto_;
    contenuto_ = new QWidget;
    contenuto_->setObjectName("contenutoDesk");
    // The rules with "#" match object names. Renaming "contenutoDesk" or "voceDesk" in the code
    // without changing them here would lose the styling.
    contenuto_->setStyleSheet(
        "#contenutoDesk { background: white; }"
        "QGroupBox { font-weight: bold; border: 1px solid #c5cae9; border-radius: 6px; margin-top: 14px; "
        "background: #f7f8fc; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; color: #1a237e; }"
        "QPushButton#voceDesk { border: none; text-align: left; padding: 3px 6px; background: transparent; }"
        "QPushButton#voceDesk:hover { background: #e8eaf6; }"
        "QPushButton#voceDesk:disabled { color: #9e9e9e; }");
    auto* l = new QVBoxLayout(contenuto_);
    l->setContentsMargins(16, 12, 16, 12);
    auto* titolo = new QLabel(QStringLiteral("Menu principale"), contenuto_);
    QFont f = titolo->font();
    f.setPointSize(f.pointSize() + 5);
    f.setBold(true);
    titolo->setFont(f);
    titolo->setStyleSheet("color: #1a237e;");
    l->addWidget(titolo);

    if (!gadget_.empty()) {
        auto* riga = new QGridLayout;
        riga->setHorizontalSpacing(8);
        for (std::size_t i = 0; i < gadget_.size(); ++i) {
            auto* tile = new QFrame(contenuto_);
            tile->setStyleSheet("QFrame { background: #e3f2fd; border-radius: 6px; }");
            auto* tl = new QVBoxLayout(tile);
            auto* c = new QLabel(Qt8(gadget_[i].Caption), tile);
            c->setWordWrap(true);
            c->setAlignment(Qt::AlignCenter);
            auto* b = new QPushButton(QString::fromStdString(gadgetcaption), tile);
            const int n = static_cast<int>(i);
            // The button carries only its index, not a reference into gadget_. CliccaGadget checks
            // the index against the list when the click comes.
            connect(b, &QPushButton::clicked, this, [this, n] { CliccaGadget(n); });
            tl->addWidget(c);
            tl->addWidget(b);
            tile->setFixedWidth(120);
            // Tiles fill row by row: with 4 columns, index 5 goes to row 1, column 1.
            riga->addWidget(tile, n / colonneGadget_, n % colonneGadget_);
        }
        // The empty column after the last tile takes the spare width, so the tiles stay together
        // at the left.
        riga->setColumnStretch(colonneGadget_, 1);
        l->addLayout(riga);
    }

    auto* griglia = new QGridLayout;
    griglia->setHorizontalSpacing(14);
    griglia->setVerticalSpacing(10);
    std::vector<std::pair<std::string, QVBoxLayout*>> sezioni;
    for (std::size_t i = 0; i < voci_.size(); ++i) {
        const Voce& v = voci_[i];
        QVBoxLayout* dove = nullptr;
        // Sections are matched by caption, in order of first appearance. Two top-level popups with
        // the same caption therefore share one box.
        for (auto& [nome, lay] : sezioni)
            if (nome == v.Sezione) dove = lay;
        if (!dove) {
            auto* box = new QGroupBox(Qt8(v.Sezione), contenuto_);
            dove = new QVBoxLayout(box);
            dove->setSpacing(1);
            // Taken before the section is added to the list, so it is the index of the new box:
            // the third section (2) with 2 columns goes to row 1, column 0.
            const int k = static_cast<int>(sezioni.size());
            griglia->addWidget(box, k / colonne_, k % colonne_, Qt::AlignTop);
            sezioni.emplace_back(v.Sezione, dove);
        }
        auto* b = new QPushButton(Qt8(v.Caption), contenuto_);
        b->setObjectName("voceDesk");
        b->setFlat(true);
        b->setIcon(IconaMenu(v.Icona, 16));
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setEnabled(v.Abilitata);
        b->setCursor(Qt::PointingHandCursor);
        const int n = static_cast<int>(i);
        connect(b, &QPushButton::clicked, this, [this, n] { CliccaVoce(n); });
        dove->addWidget(b);
    }
    for (auto& [nome, lay] : sezioni) lay->addStretch(1);
    l->addLayout(griglia);
    l->addStretch(1);
    // Comes last because the layout should be in place when the scroll area receives the page. The
    // area also takes ownership of it.
    area_->setWidget(contenuto_);
}

// Each call stores the entry and restarts the clock, also when the click is refused. In a run of
// quick clicks on one entry only the first starts it, while a click on another entry counts at
// once.
bool ucDeskMenuWithGadget::Ripetuto(int chi) {
    // The second click of a double click on the same entry does not start it again.
    const bool ripetuto = chi == ultimoClic_ && orologioClic_.isValid() &&
                          orologioClic_.elapsed() < QApplication::doubleClickInterval();
    ultimoClic_ = chi;
    orologioClic_.start();
    return ripetuto;
}

void ucDeskMenuWithGadget::CliccaVoce(int n) {
    if (n < 0 || n >= static_cast<int>(voci_.size()) || !voci_[static_cast<std::size_t>(n)].Abilitata) return;
    if (Ripetuto(n)) return;
    // A copy, so the values stay valid even if a handler rebuilds the desk and clears voci_ during
    // the launch.
    const Voce v = voci_[static_cast<std::size_t>(n)];
    long hwnd = 0;
    LanciaVoce(v.NomeClasse, v.Argomenti, v.Modo, hwnd);
}

void ucDeskMenuWithGadget::CliccaGadget(int n) {
    if (n < 0 || n >= static_cast<int>(gadget_.size())) return;
    // Gadgets 0, 1, 2 become -1, -2, -3. They share ultimoClic_ with the entries, whose indexes
    // start at 0, and so can never be mistaken for one of them.
    if (Ripetuto(-1 - n)) return;
    // Passes the element of the list itself, so the window handle written by RichiestaGadget stays
    // with the gadget.
    LanciaGadget(gadget_[static_cast<std::size_t>(n)]);
}

void ucDeskMenuWithGadget::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    const int c = ColonneSezioni(width()), g = ColonneGadget(width());
    // Rebuilds the page only when a column count changes. Otherwise the layout just stretches,
    // which saves recreating every button at each step of a resize.
    if (contenuto_ && (c != colonne_ || g != colonneGadget_)) {
        colonne_ = c;
        colonneGadget_ = g;
        Disponi();
    }
    Ridimensionato();
}

void ucDeskMenuWithGadget::mousePressEvent(QMouseEvent* e) {
    QWidget::mousePressEvent(e);
    Attivato();
}

// ---- reminder control ----------------------------------------------------------------------------

ucBackPromemoria::ucBackPromemoria(QWidget* parent) : QWidget(parent) {
    setObjectName("ucBackPromemoria1");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(8, 12, 8, 8);
    titolo_ = new QLabel(QStringLiteral("Promemoria"), this);
    QFont f = titolo_->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    titolo_->setFont(f);
    titolo_->setStyleSheet("color: #4e342e;");
    lista_ = new QListWidget(this);
    lista_->setStyleSheet("QListWidget { background: #fffde7; border: 1px solid #ffe082; border-radius: 4px; }");
    l->addWidget(titolo_);
    l->addWidget(lista_);
    // The integer division gives 319 pixels. The width is fixed, so the desk control beside it
    // takes up all changes in size.
    setFixedWidth(4785 / 15);
}

void ucBackPromemoria::Carica(long& UserID, long CodiceAzienda) {
    ++caricamenti_;
    lista_->clear();
    (void)UserID;
    lista_->addItem(CodiceAzienda > 0 ? QStringLiteral("Nessun promemoria per il dichiarante.")
                                      : QStringLiteral("Nessun promemoria."));
}

void ucBackPromemoria::MostraAvvisi() { ++avvisi_; }

void ucBackPromemoria::Chiudi() { lista_->clear(); }

void ucBackPromemoria::mousePressEvent(QMouseEvent* e) {
    QWidget::mousePressEvent(e);
    Cliccato();
}

// ---- desk menu -----------------------------------------------------------------------------------

frmDeskMenu::frmDeskMenu(IFrameMenu& frame, QWidget* parent) : QWidget(parent), frame_(&frame) {
    setObjectName("frmDeskMenu");
    // Together with the white palette this makes the widget paint its whole area, so the MDI
    // background does not show through.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setWindowFlags(Qt::Widget | Qt::FramelessWindowHint);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    desk_ = new ucDeskMenuWithGadget(this);
    promemoria_ = new ucBackPromemoria(this);
    l->addWidget(desk_, 1);
    l->addWidget(promemoria_);
    // It covers its parent (the MDI client area) whatever size that takes.
    if (parent) parent->installEventFilter(this);
}

// Serves two kinds of watched objects, the parent area and the MDI windows in it. It only
// observes: the result comes from the base class, so events go on to their receiver.
bool frmDeskMenu::eventFilter(QObject* o, QEvent* e) {
    if (o == parentWidget()) {
        if (e->type() == QEvent::Resize && !isHidden())
            setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
        // A module window placed in the area is watched: its showing and hiding decide whether
        // the desk menu takes input.
        // (A window added during its own construction is known for what it is once polished.)
        if (e->type() == QEvent::ChildAdded || e->type() == QEvent::ChildPolished)
            if (auto* s = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(e)->child())) Osserva(s);
        // The child is not examined here, because on removal it may already be partly destroyed
        // and no longer recognisable as an MDI window. Any removal therefore leads to a check.
        if (e->type() == QEvent::ChildRemoved) ControllaPiuTardi();
    } else if (qobject_cast<QMdiSubWindow*>(o)) {
        if (e->type() == QEvent::Show || e->type() == QEvent::Hide || e->type() == QEvent::Close) ControllaPiuTardi();
    }
    return QWidget::eventFilter(o, e);
}

void frmDeskMenu::Osserva(QMdiSubWindow* s) {
    if (!s) return;
    // The same window can arrive from ChildAdded, from ChildPolished and from the list in
    // Form_Load. Removing the filter first keeps it installed just once.
    s->removeEventFilter(this);
    s->installEventFilter(this);
    ControllaPiuTardi();
}

void frmDeskMenu::ControllaPiuTardi() {
    // An event filter runs before the window has handled the event, so its hidden state may still
    // be the old one. The zero timer puts the check after the current event, and with "this" as
    // context it is dropped if the desk is destroyed first.
    QTimer::singleShot(0, this, [this] { ControllaFinestre(); });
}

frmDeskMenu::~frmDeskMenu() = default;

void frmDeskMenu::Form_Load() {
    // Override cursors are stacked, so this call needs exactly one restore. The catch below keeps
    // an exception from skipping it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // the window watch: disabled while another child window is open
        if (QMdiArea* mdi = frame_->MdiClient()) {
            connect(mdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow*) { ControllaPiuTardi(); });
            // Windows opened before the desk was created sent their ChildAdded event before the
            // filter was in place, so they are picked up here.
            for (QMdiSubWindow* s : mdi->subWindowList()) Osserva(s);
        }
        // The form's two controls are no tab stops of their own; the entries and tiles inside
        // the desk-menu control are, so Tab walks through them.
        desk_->setFocusPolicy(Qt::NoFocus);
        promemoria_->setFocusPolicy(Qt::NoFocus);
        bool abilitato = moduloAbilitato_;
        promemoria_->ModuloAbilitato(abilitato);
        promemoria_->Contenitore(contenitore_);
        desk_->Promemoria = promemoria_;
        std::string procedura;
        // Upper case comes first so that the extension is found in any spelling: "Menu.mew"
        // becomes "MENU". The cast to unsigned char is needed because CP1252 letters above 0x7F
        // can be negative as char, which toupper does not accept.
        for (char c : menuName_) procedura += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (std::size_t p; (p = procedura.find(".MEW")) != std::string::npos;) procedura.erase(p, 4);
        promemoria_->Procedura(procedura);
        desk_->Impostazione1 = 401;
        desk_->Impostazione2 = 516;
        desk_->Impostazione3 = 406;
        desk_->MainPath = mainPath_;
        desk_->UserPath = userPath_;
        desk_->DllResourceName = dllResourceName_;
        desk_->MenuName = menuName_;
        desk_->hWndContenitore = hWnd();
        desk_->Compatto = false;
        // The handlers have to be connected before Costruisci below, which raises FiltroVoce while
        // it reads the file. Connected later, the filter would miss the entries.
        desk_->FiltroVoce.Collega([this](int, const std::string& c, int, const std::string& a, bool& r) {
            Filtro(c, a, r);
        });
        desk_->LanciaVoce.Collega([this](const std::string& c, const std::string& a, std::int16_t m, long& h) {
            RichiestaVoce(c, a, m, h);
        });
        desk_->LanciaGadget.Collega([this](ucDeskMenuWithGadget::Gadget& g) { RichiestaGadget(g); });
        desk_->Attivato.Collega([this] { InFondo(); });
        desk_->Scorrimento.Collega([this] { InFondo(); });
        desk_->Ridimensionato.Collega([this] { InFondo(); });
        promemoria_->Cliccato.Collega([this] { InFondo(); });
        promemoria_->Aggiornato.Collega([this](bool b) {
            // Only a false argument reloads the reminders, using the last codes stored by
            // RefreshInfo. With true the desk is just sent to the back.
            if (!b) {
                long id = userID_;
                promemoria_->Carica(id, codiceAzienda_);
            }
            InFondo();
        });
        desk_->Costruisci();
        RefreshInfo(codiceAzienda_, userID_);
        caricato_ = true;
    } catch (...) {
        // the desk stays as far as it was built; the cursor is given back below
    }
    QApplication::restoreOverrideCursor();
}

void frmDeskMenu::Mostra() {
    if (!caricato_) Form_Load();
    // The size is set here because eventFilter ignores resizes of the parent while the desk is
    // hidden.
    if (QWidget* p = parentWidget()) setGeometry(0, 0, p->width(), p->height());
    show();
    InFondo();
    ControllaFinestre();
}

void frmDeskMenu::Scarica() {
    // Makes a second call harmless: the disconnection and the closing of the reminders happen
    // once.
    if (scaricato_) return;
    scaricato_ = true;
    if (QMdiArea* mdi = frame_ ? frame_->MdiClient() : nullptr) disconnect(mdi, nullptr, this, nullptr);
    promemoria_->Chiudi();
    contenitore_.reset();
}

void frmDeskMenu::RefreshInfo(long CodiceAziendaDichiarante, long UserID) {
    // Both codes are kept for the Aggiornato handler, which reloads the reminders later without
    // being given them again.
    codiceAzienda_ = CodiceAziendaDichiarante;
    userID_ = UserID;
    long id = userID_;
    promemoria_->Carica(id, codiceAzienda_);
}

bool frmDeskMenu::IsLonely() const {
    QMdiArea* mdi = frame_ ? frame_->MdiClient() : nullptr;
    // Without an MDI area no window can cover the desk, so it counts as alone and stays enabled.
    if (!mdi) return true;
    // A window kept hidden in the area (the quadro chooser between declarants) is no form the
    // user sees: only the ones shown count.
    for (QMdiSubWindow* s : mdi->subWindowList())
        if (!s->isHidden()) return false;
    return true;
}

// Disabling the desk disables all its children too, so its buttons take neither clicks nor keys
// while a window is open.
void frmDeskMenu::ControllaFinestre() { setEnabled(IsLonely()); }

void frmDeskMenu::ShowAlert() { promemoria_->MostraAvvisi(); }

int frmDeskMenu::Avvisi() const { return promemoria_->Avvisi(); }

long frmDeskMenu::hWnd() { return suite::ui::HandleDi(this); }

// The desk and the module windows are siblings in the same area, and showing or activating the
// desk could bring it in front of them. That is why so many handlers end with this call.
void frmDeskMenu::InFondo() { lower(); }

void frmDeskMenu::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    InFondo();
}

void frmDeskMenu::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    InFondo();
}

void frmDeskMenu::mousePressEvent(QMouseEvent* e) {
    QWidget::mousePressEvent(e);
    InFondo();
}

void frmDeskMenu::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    InFondo();
}

void frmDeskMenu::Filtro(const std::string& classe, const std::string& argomenti, bool& risposta) {
    try {
        const std::vector<std::string> elementi = Dividi(argomenti, '|');
        // An entry with neither the tag nor arguments is not put to the menu manager, and the
        // caller's answer stands.
        if (classe.find("#NOCOPIA") == std::string::npos && elementi.empty()) return;
        cMenuItem voce;
        voce.rLivello(0);
        if (!elementi.empty()) {
            voce.rArgs(elementi);
            // Arguments set the answer to true whatever the caller passed, so the manager is
            // asked. A tagged entry without arguments is put to the manager only if the caller's
            // answer was already true.
            risposta = true;
        }
        if (risposta) {
            voce.rClassName(classe);
            if (gestore_) gestore_->m_oMenuBar_OnParseMenuItem(voce, risposta);
        }
    } catch (...) {
        // an item that cannot be parsed is not filtered: the answer stays as the caller set it
    }
}

void frmDeskMenu::RichiestaVoce(const std::string& classe, const std::string& argomenti, std::int16_t modo,
                                long& hwnd) {
    // The tag matters only to Filtro, which receives the class name unchanged. The module has to
    // be started under the name without it.
    const std::string nome = SenzaNoCopia(classe);
    Variante param = Variante::Testi(Dividi(argomenti, '|'));
    InFondo();
    std::int16_t m = modo;
    frame_->AsyncRunModule(nome, m, param, Variante::Mancante());
    // The start is asynchronous, so the handle is 0 when the module is not yet in the frame's
    // list.
    hwnd = fnFinestraModulo(nome);
}

void frmDeskMenu::RichiestaGadget(ucDeskMenuWithGadget::Gadget& g) {
    Variante param = Variante::Testi(Dividi(g.Argomenti, '|'));
    const std::string nome = SenzaNoCopia(g.NomeClasse);
    InFondo();
    // Unlike an entry of the page, a gadget also passes the identifier of its menu line.
    frame_->AsyncRunModule(nome, g.Modo, param, Variante(g.Identificativo));
    g.hWndModulo = fnFinestraModulo(nome);
}

// Compares without regard to case and returns the handle of the first match, so with several
// modules of one class the earliest in the list wins. The result is 0 when none matches.
long frmDeskMenu::fnFinestraModulo(const std::string& classe) {
    const std::string nome = SenzaNoCopia(classe);
    std::string cercata;
    for (char c : nome) cercata += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& m : frame_->Moduli()) {
        std::string k;
        for (char c : m.classe) k += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (k == cercata) return m.finestra;
    }
    return 0;
}
