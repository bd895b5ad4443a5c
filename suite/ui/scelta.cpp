/*
 * Shows the quadri of the open return as a tree and launches the one the user picks, with a bar of
 * menus, group buttons, four push buttons and a panel of clickable labels around it. The
 * collections hold plain data and call back their owner after a change; AggiornaBarra and
 * Ridisegna then create the missing widgets and bring the others up to date. CostruisciLista
 * rebuilds the rows and settles the current procedure, while AggiornaStati only repaints the title
 * and the rows already there. The list stays empty until Pronto(true). A launch goes through
 * LanciaQuadro and ends in QuadroChiuso, and quadroAperto_ links the two.
 */
#include "scelta.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <set>
#include <functional>

#include "base/cp1252.h"
#include "base/errore.h"
#include "etichetta_titolo.h"
#include "frontiera.h"
#include "kelinput.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"

namespace suite::ui {

namespace {

constexpr const char* TitoloScelta = "Scelta quadri";
// Role under which column 0 of a row holds the key of its quadro. The rows are identified by this
// key and not by their text, which is a description.
constexpr int RuoloChiave = Qt::UserRole + 1;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A drop-down button keeps its arrow clear of its caption: room for the arrow and a gap on the
// right, the caption centred in the rest.
void SpazioFreccia(QToolButton* b) {
    // The arrow's width is asked of the style in use, so the padding follows it: an arrow of 12
    // pixels gives 18 on the right.
    QStyleOptionToolButton o;
    o.initFrom(b);
    const int freccia = b->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &o, b);
    b->setStyleSheet(QStringLiteral("QToolButton { padding-right: %1px; }").arg(freccia + 6));
}

// Every handler of a user action runs inside this boundary: an error is shown, not raised.
void Confine(const std::function<void()>& f) {
    // Control comes back to the caller even when f failed, so a result that f was to set must have
    // been given its failure value beforehand.
    Frontiera(TitoloScelta, [&] {
        f();
    });
}

// "&HBBGGRR" (or a decimal number) as a colour; invalid when it is not one.
QColor ColoreVB(const std::string& t) {
    // The lowest byte is red, the reverse of the usual RRGGBB. "&HC0FFFF&" loses its prefix and
    // closing "&", reads as 0xC0FFFF and gives red 255, green 255, blue 192. A negative number
    // gives an invalid colour too.
    QString s = Q(t).trimmed();
    bool ok = false;
    long v = 0;
    if (s.startsWith(QLatin1String("&H"), Qt::CaseInsensitive))
        v = s.mid(2).remove(QLatin1Char('&')).toLong(&ok, 16);
    else
        v = s.toLong(&ok, 10);
    if (!ok || v < 0) return {};
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>((v >> 16) & 0xFF));
}

// A button text "caption||&Hcolour|": the caption and the colour.
void TestoBottone(const std::string& testo, QString& caption, QColor& colore) {
    // "Chiudi||&HC0FFFF|" gives the caption "Chiudi" and the colour &HC0FFFF. The closing bar may
    // be missing: the colour then runs to the end of the text. Without "||" the whole text is the
    // caption and the colour is invalid, which callers read as no colour.
    auto p = testo.find("||");
    if (p == std::string::npos) {
        caption = Q(testo);
        colore = {};
        return;
    }
    caption = Q(testo.substr(0, p));
    std::string resto = testo.substr(p + 2);
    auto fine = resto.find('|');
    colore = ColoreVB(resto.substr(0, fine));
}

// Splits a filter at bars and commas. Spaces are dropped wherever they stand and empty pieces are
// skipped, so "A, B||C" gives A, B and C, and "A 1" gives A1.
std::vector<std::string> GruppiDelFiltro(const std::string& filtro) {
    std::vector<std::string> v;
    std::string cur;
    for (char c : filtro) {
        if (c == '|' || c == ',') {
            if (!cur.empty()) v.push_back(cur);
            cur.clear();
        } else if (c != ' ') {
            cur += c;
        }
    }
    if (!cur.empty()) v.push_back(cur);
    return v;
}

// An empty or blank filter, or the word ALL in either case, lets everything through.
bool TuttiIQuadri(const std::string& f) {
    QString s = Q(f).trimmed();
    return s.isEmpty() || s.compare(QLatin1String("ALL"), Qt::CaseInsensitive) == 0;
}

// A label that tells its chooser when it is clicked.
class FiltroClic : public QObject {
public:
    // The chooser is the parent and so owns the filter, which keeps s_ valid for as long as the
    // filter exists. The name is kept by value and finds its way back to CliccaEtichetta.
    FiltroClic(SceltaQuadri* s, std::string nome) : QObject(s), s_(s), nome_(std::move(nome)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            // The release is consumed here and does not reach the label; other events go on as
            // usual.
            s_->CliccaEtichetta(nome_);
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    SceltaQuadri* s_;
    std::string nome_;
};

}  // namespace

// ---- collections -------------------------------------------------------------------------------

void VoceBarra::Enabled(bool e) {
    // The value is stored first because AggiornaBarra reads it back from the collections.
    enabled_ = e;
    if (owner_) owner_->AggiornaBarra();
}

// An ordinary entry: type 0 and no extra text. Type 2 is the one treated apart, as a separator.
VoceBarra& VociBarra::Add(const std::string& Key, const std::string& ClassName, const Variante& Parametri,
                          const std::string& Descrizione, const std::string& Riservato, bool Enabled) {
    return AddEx(Key, ClassName, Parametri, Descrizione, Riservato, Enabled, std::string(), 0);
}

VoceBarra& VociBarra::AddEx(const std::string& Key, const std::string& ClassName, const Variante& Parametri,
                            const std::string& Descrizione, const std::string& Riservato, bool Enabled,
                            const std::string& Testo, int Tipo) {
    // A duplicate key is refused before anything is created, so the collection is unchanged when
    // this throws. Keys are compared exactly, upper and lower case apart.
    if (Item(Key)) throw Errore(457, "Questa chiave è già associata a un elemento dell'insieme");
    auto v = std::make_unique<VoceBarra>();
    v->Key = Key;
    v->ClassName = ClassName;
    v->Parametri = Parametri;
    v->Descrizione = Descrizione;
    v->Riservato = Riservato;
    v->Testo = Testo;
    v->Tipo = Tipo;
    // Written straight to the field, not through the setter: the bar is refreshed once, below,
    // when the entry is complete and already in the collection.
    v->enabled_ = Enabled;
    v->owner_ = owner_;
    voci_.push_back(std::move(v));
    if (owner_) owner_->AggiornaBarra();
    // The entry lives on the heap, so the reference stays good while others are added; Clear ends
    // it.
    return *voci_.back();
}

// Destroys the entries, so a pointer got from Item must not be used after this. ScegliVoce copies
// what it needs for that reason.
void VociBarra::Clear() {
    voci_.clear();
    if (owner_) owner_->AggiornaBarra();
}

// Linear search by exact key; null when there is none, which Add also uses as its test for
// duplicates.
VoceBarra* VociBarra::Item(const std::string& Key) {
    for (auto& v : voci_)
        if (v->Key == Key) return v.get();
    return nullptr;
}

// The three setters of a bar button work alike: keep the value, then let the owner bring the whole
// bar up to date. Without an owner the value is only kept.
void PulsanteBarra::Caption(const std::string& c) {
    caption_ = c;
    if (owner_) owner_->AggiornaBarra();
}
void PulsanteBarra::ToolTipText(const std::string& t) {
    tooltip_ = t;
    if (owner_) owner_->AggiornaBarra();
}
void PulsanteBarra::Enabled(bool e) {
    enabled_ = e;
    if (owner_) owner_->AggiornaBarra();
}

// Adds a button at the end of the bar. The position in the collection is the position on screen,
// and the widget is made by AggiornaBarra, not here.
PulsanteBarra& PulsantiBarra::Add(const std::string& Key, const std::string& Caption,
                                  const std::string& ToolTipText, int Numero) {
    if (Item(Key)) throw Errore(457, "Questa chiave è già associata a un elemento dell'insieme");
    auto p = std::make_unique<PulsanteBarra>();
    p->Key = Key;
    p->caption_ = Caption;
    p->tooltip_ = ToolTipText;
    p->Numero = Numero;
    p->owner_ = owner_;
    // The button's own entries get the same owner, so that a change to one of them refreshes the
    // bar as well.
    p->voci_.owner_ = owner_;
    pulsanti_.push_back(std::move(p));
    if (owner_) owner_->AggiornaBarra();
    return *pulsanti_.back();
}

PulsanteBarra* PulsantiBarra::Item(const std::string& Key) {
    for (auto& p : pulsanti_)
        if (p->Key == Key) return p.get();
    return nullptr;
}

// Unlike the bar buttons, a group changes its own widget. Before Ridisegna has made that widget
// only the value is kept, and Ridisegna applies it later.
void GruppoScelta::Caption(const std::string& c) {
    caption_ = c;
    if (bottone_) bottone_->setText(Q(c));
}
void GruppoScelta::ToolTipText(const std::string& t) {
    tooltip_ = t;
    if (bottone_) bottone_->setToolTip(Q(t));
}

// Adds a group and has it drawn at once. keycode is the key that chooses it (only F1 to F12 take
// effect, see Ridisegna) and width is in twips, 0 or less leaving the button its natural width.
GruppoScelta& GruppiScelta::Add(const std::string& key, const std::string& name, const std::string& caption,
                                const std::string& tooltip, int keycode, int width) {
    if (Item(key)) throw Errore(457, "Questa chiave è già associata a un elemento dell'insieme");
    auto g = std::make_unique<GruppoScelta>();
    g->Key = key;
    g->Nome = name;
    g->caption_ = caption;
    g->tooltip_ = tooltip;
    g->KeyCode = keycode;
    g->Larghezza = width;
    gruppi_.push_back(std::move(g));
    if (owner_) owner_->Ridisegna();
    return *gruppi_.back();
}

GruppoScelta* GruppiScelta::Item(const std::string& key) {
    for (auto& g : gruppi_)
        if (g->Key == key) return g.get();
    return nullptr;
}

// A new caption changes the label's width, and labels placed against this one may have to move,
// hence the full redraw.
void EtichettaScelta::Caption(const std::string& c) {
    caption_ = c;
    if (owner_) owner_->Ridisegna();
}
// The colour has red in its lowest byte, so 255 is pure red. A negative value goes back to the
// application's own text colour. No redraw is needed, since a colour does not change the layout.
void EtichettaScelta::ForeColor(long c) {
    foreColor_ = c;
    if (label_) {
        QPalette p = label_->palette();
        QColor col = c < 0 ? QApplication::palette().color(QPalette::WindowText)
                           : QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                                    static_cast<int>((c >> 16) & 0xFF));
        p.setColor(QPalette::WindowText, col);
        label_->setPalette(p);
    }
}
void EtichettaScelta::Visible(bool v) {
    visible_ = v;
    if (label_) label_->setVisible(v);
    if (owner_) owner_->Ridisegna();
}

// Adds a label placed against an earlier one. The two numbers after the name and the flag before
// the font are accepted but not used.
EtichettaScelta& EtichetteScelta::Add(const std::string& name, int, int, const std::string& refItem,
                                      int vOffset, int hOffset, int height, bool, const QFont& font) {
    if (Item(name)) throw Errore(457, "Questa chiave è già associata a un elemento dell'insieme");
    auto e = std::make_unique<EtichettaScelta>();
    e->Nome = name;
    int x = 0, y = 0;
    if (!refItem.empty()) {
        // A label that names no earlier label is placed from the panel's corner.
        if (EtichettaScelta* r = Item(refItem)) {
            // Positions add up along the chain of references, in twips: against a label at left
            // 100 and top 200, offsets of 50 across and 0 down give 150 and 200. The place on
            // screen is worked out apart, by DisponiEtichette, from the offsets kept below.
            x = r->Sinistra;
            y = r->Alto;
        }
    }
    e->Sinistra = x + hOffset;
    e->Alto = y + vOffset;
    e->Altezza = height;
    e->rif_ = refItem;
    e->vOff_ = vOffset;
    e->hOff_ = hOffset;
    e->owner_ = owner_;
    if (owner_) {
        // The panel is found by the object name the constructor gives it, and the two must agree:
        // a label without a parent would show as a window of its own.
        e->label_ = new QLabel(owner_->findChild<QWidget*>(QStringLiteral("PannelloStato")));
        e->label_->setObjectName(Q("Etichetta_" + name));
        e->label_->setFont(font);
        e->label_->setCursor(Qt::PointingHandCursor);
        e->label_->installEventFilter(new FiltroClic(owner_, name));
        e->label_->show();
    }
    etichette_.push_back(std::move(e));
    if (owner_) owner_->Ridisegna();
    return *etichette_.back();
}

EtichettaScelta* EtichetteScelta::Item(const std::string& key) {
    for (auto& e : etichette_)
        if (e->Nome == key) return e.get();
    return nullptr;
}

// ---- the chooser -------------------------------------------------------------------------------

SceltaQuadri::SceltaQuadri(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SceltaQuadri"));
    setWindowTitle(QString::fromUtf8("Scelta quadri"));
    // The collections reach the chooser only through these pointers; from here on, adding to them
    // draws at once.
    pulsanti_.owner_ = this;
    gruppi_.owner_ = this;
    etichette_.owner_ = this;

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(6, 6, 6, 6);
    v->setSpacing(4);

    titolo_ = NuovaEtichettaTitolo(this);
    v->addWidget(titolo_);

    barra_ = new QHBoxLayout;
    barra_->setSpacing(2);
    // The stretch parts the bar's buttons from the simulation button. AggiornaBarra inserts from
    // position 0, hence always to the left of it.
    barra_->addStretch(1);
    simulazione_ = new QToolButton(this);
    simulazione_->setText(QStringLiteral("Simulazione"));
    simulazione_->setPopupMode(QToolButton::InstantPopup);
    simulazione_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    SpazioFreccia(simulazione_);
    auto* menuSim = new QMenu(simulazione_);
    simulazione_->setMenu(menuSim);
    // Filled anew at each opening, because what is offered depends on the declarant and on the
    // simulation open at that moment.
    connect(menuSim, &QMenu::aboutToShow, this, [this, menuSim] {
        menuSim->clear();
        for (const auto& a : AzioniSimulazioneOfferte()) {
            // Copied out, because the action's handler runs long after this loop variable has
            // gone.
            int tipo = a.tipo, liv = a.livello;
            menuSim->addAction(a.testo, this, [this, tipo, liv] { EseguiAzioneSimulazione(tipo, liv); });
        }
        // A disabled line tells the user that nothing is offered, in place of an empty menu.
        if (menuSim->isEmpty()) menuSim->addAction(QString::fromUtf8("Simulazione non disponibile"))->setEnabled(false);
    });
    barra_->addWidget(simulazione_);
    v->addLayout(barra_);

    pannello_ = new QFrame(this);
    pannello_->setObjectName(QStringLiteral("PannelloStato"));
    static_cast<QFrame*>(pannello_)->setFrameShape(QFrame::StyledPanel);
    pannello_->setAutoFillBackground(true);
    pannello_->setVisible(false);
    v->addWidget(pannello_);

    auto* riga = new QHBoxLayout;
    rigaGruppi_ = new QHBoxLayout;
    rigaGruppi_->setSpacing(2);
    riga->addLayout(rigaGruppi_);
    riga->addStretch(1);
    rigaBottoni_ = new QHBoxLayout;
    rigaBottoni_->setSpacing(4);
    // The four buttons exist from the start and stay hidden until ImpostaPulsante shows them. Each
    // handler keeps its index, which is what BTNClick receives.
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("Pulsante%1").arg(i));
        b->setVisible(false);
        // Reached with Tab only: a click on the button does not take the keyboard away from the
        // list.
        b->setFocusPolicy(Qt::TabFocus);
        connect(b, &QPushButton::clicked, this, [this, i] { PremiPulsante(i); });
        bottoni_[i].widget = b;
        rigaBottoni_->addWidget(b);
    }
    riga->addLayout(rigaBottoni_);
    v->addLayout(riga);

    lista_ = new QTreeWidget(this);
    lista_->setObjectName(QStringLiteral("ListaQuadri"));
    lista_->setColumnCount(3);
    lista_->setHeaderLabels({QStringLiteral("Quadro"), QStringLiteral("Descrizione"), QStringLiteral("Stato")});
    lista_->setRootIsDecorated(true);
    lista_->setAlternatingRowColors(true);
    lista_->setUniformRowHeights(true);
    lista_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    lista_->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    lista_->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    // The tree would otherwise stretch its last column; the spare width is meant for the
    // description alone.
    lista_->header()->setStretchLastSection(false);
    // A double click opens the quadro; it does not also open or close the quadro's branch, which
    // the user would find changed once the quadro is closed.
    lista_->setExpandsOnDoubleClick(false);
    // Activation covers the Enter key as well as the double click.
    connect(lista_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* it, int) { LanciaDaLista(it); });
    v->addWidget(lista_, 1);
    // The keys go to the list whenever the chooser gets the focus (its window activated, shown
    // again, given the focus by the frame).
    setFocusProxy(lista_);

    // Brings the widgets in line with the default options and button states. It must come after
    // they are built, since both calls use them without testing for null.
    Opzioni(opzioni_);
    AggiornaPulsanti();
}

SceltaQuadri::~SceltaQuadri() = default;

// Only stores its arguments: nothing is read from the return and no row is built until
// Pronto(true). Without a container ScegliVoce finds nothing to run and returns false.
void SceltaQuadri::Init(QWidget* frame, std::shared_ptr<IAppContainer> container,
                        std::shared_ptr<CollezioneModuli> m_Modules, const std::string& procedura) {
    frame_ = frame;
    container_ = std::move(container);
    moduli_ = std::move(m_Modules);
    nomeProcedura_ = procedura;
}

::Dichiarazione* SceltaQuadri::Dichiarazione() const { return dich_ ? dich_ : ::Dichiarazione::Corrente(); }

// Null for an index outside 0 to 3, unlike ImpostaPulsante, which throws.
QPushButton* SceltaQuadri::Bottone(int index) const {
    return index >= 0 && index < 4 ? bottoni_[index].widget : nullptr;
}

// ---- launching -----------------------------------------------------------------------------------

bool SceltaQuadri::LanciaQuadro(const std::string& chiave) {
    ::Dichiarazione* d = Dichiarazione();
    // Launching takes these steps in order: find the quadro, make it active, ask
    // BeforeQuadroLanciato, open it through the host, then report the outcome with
    // AfterQuadroLanciato. True means that a window is open.
    if (!d || !d->Aperta()) {
        MostraMessaggio("Nessuna dichiarazione aperta.", Pulsanti::OK, Icona::Esclamazione, TitoloScelta);
        return false;
    }
    DescrittoreQuadro* q = d->TrovaQuadro(chiave);
    if (!q) {
        MostraMessaggio("Il quadro " + chiave + " non fa parte della dichiarazione.", Pulsanti::OK,
                        Icona::Esclamazione, TitoloScelta);
        return false;
    }
    // An empty class means that no panel exists for the quadro; the launch then ends in a message
    // further down, but only after BeforeQuadroLanciato has had its say.
    const std::string classe = ospite_ ? ospite_->ClasseQuadro(*q) : std::string();
    // Kept so that a launch that is refused or opens nothing can put the earlier active quadro
    // back.
    const std::string prima = d->QuadroAttivo();
    std::int16_t Modo = 0;
    Variante Parametri(q->Attributi());
    const std::string IDPrivacy = chiave;
    bool Cancel = false;

    // Set ahead of the call, so that code run by BeforeQuadroLanciato already finds the new quadro
    // active.
    d->QuadroAttivo(chiave);
    try {
        BeforeQuadroLanciato(classe, Modo, Parametri, IDPrivacy, Cancel);
    } catch (...) {
        // The frame's guard has no trap of its own: its error ends the launch here.
        d->QuadroAttivo(prima);
        throw;
    }
    // A cancelled launch ends here, without AfterQuadroLanciato and without a refresh of the list.
    if (Cancel) {
        d->QuadroAttivo(prima);
        return false;
    }

    // Stays 0 when nothing opens; from here on only a positive value counts as an open window.
    std::int32_t hwnd = 0;
    if (classe.empty() || !ospite_) {
        MostraMessaggio(MessaggioSenzaPannello(*q), Pulsanti::OK, Icona::Informazione, TitoloScelta);
    } else {
        hwnd = ospite_->ApriQuadro(chiave, classe, Modo, Parametri);
    }
    if (hwnd > 0) {
        // Recorded before OnQuadroLoading: QuadroChiuso relies on this key to know which quadro
        // has closed. The active quadro is set once more, whatever the opening did to it.
        quadroAperto_ = chiave;
        hwndAperto_ = hwnd;
        d->QuadroAttivo(chiave);
        OnQuadroLoading(hwnd, classe);
    } else {
        d->QuadroAttivo(prima);
    }
    // Called for a launch that opened nothing as well; the last argument tells the two apart.
    AfterQuadroLanciato(classe, Modo, Parametri, IDPrivacy, hwnd > 0);
    if (hwnd <= 0) {
        // Nothing stays open: the frame may sweep the modules that have finished.
        OnQuadroUnLoading(-1);
    }
    AggiornaStati();
    return hwnd > 0;
}

// To be called when a quadro's window has closed; it undoes what LanciaQuadro recorded.
void SceltaQuadri::QuadroChiuso(std::int32_t hwnd) {
    ::Dichiarazione* d = Dichiarazione();
    // The key is copied and the fields emptied before the handler runs. The handler may launch
    // another quadro, which fills them again; emptying them afterwards would lose that new window.
    const std::string k = quadroAperto_;
    quadroAperto_.clear();
    hwndAperto_ = 0;
    // The quadro that closed is active while OnQuadroUnLoading runs, so the handler can tell which
    // one it was.
    if (d && !k.empty()) d->QuadroAttivo(k);
    OnQuadroUnLoading(hwnd);
    // A follow-on quadro launched by the handler stays the active one.
    if (d && d->QuadroAttivo() == k && quadroAperto_.empty()) d->QuadroAttivo("");
    AggiornaStati();
    // Back to the list once the quadro's window has gone (the area activates a window of its
    // own choice meanwhile), unless a follow-on quadro opened.
    QPointer<SceltaQuadri> io = this;
    // Run on the next turn of the event loop. The conditions are tested then and not now, since a
    // quadro may open or the chooser may be hidden in the meantime.
    QTimer::singleShot(0, this, [io] {
        if (io && io->quadroAperto_.empty() && io->isVisible()) io->PrendiFuoco();
    });
}

// Activating a subwindow can itself move the focus, so the list is given the focus last. Outside
// an MDI area only that second step applies.
void SceltaQuadri::PrendiFuoco() {
    if (auto* finestra = qobject_cast<QMdiSubWindow*>(parentWidget()))
        if (QMdiArea* area = finestra->mdiArea()) area->setActiveSubWindow(finestra);
    lista_->setFocus(Qt::OtherFocusReason);
}

void SceltaQuadri::LanciaDaLista(QTreeWidgetItem* item) {
    if (!item) return;
    // The key is copied out before launching, so the launch does not depend on the row still being
    // there. A row without a key does nothing.
    std::string k = item->data(0, RuoloChiave).toString().toStdString();
    if (k.empty()) return;
    Confine([&] { LanciaQuadro(k); });
}

// ---- visibility and refresh ----------------------------------------------------------------------

void SceltaQuadri::Nascondi() { hide(); }
void SceltaQuadri::Mostra() {
    show();
    raise();
    PrendiFuoco();
}
bool SceltaQuadri::Visibile() const { return isVisible(); }

// The list comes first: it settles keyProcedura_, which Ridisegna needs to show the right group as
// chosen.
void SceltaQuadri::RicaricaDichiarante() {
    CostruisciLista();
    Ridisegna();
}

// Updates the title, the states and the buttons of the rows already listed. When quadri have been
// added or removed, or the declarant has changed, RicaricaDichiarante is the call to use.
void SceltaQuadri::Refresh() {
    AggiornaStati();
    Ridisegna();
}

// "X" stands for closed and anything else for open; the caption of the first button depends on it.
void SceltaQuadri::StatoChiusa(const std::string& s) {
    statoChiusa_ = s;
    AggiornaPulsanti();
}

// This filter applies to the first procedure of the return, the second one to all the others.
// Before Pronto(true) they are only stored, so both can be set without building the list twice.
void SceltaQuadri::FiltroQuadri(const std::string& f) {
    filtro_ = f;
    if (pronto_) CostruisciLista();
}
void SceltaQuadri::FiltroQuadriSecondo(const std::string& f) {
    filtroSecondo_ = f;
    if (pronto_) CostruisciLista();
}

// Going back to false does not empty the list at once; the next rebuild does.
void SceltaQuadri::Pronto(bool p) {
    pronto_ = p;
    if (p) RicaricaDichiarante();
}

// Bit 0x100 shows the simulation button and 0x200 the panel, the latter only once it has a label.
// Bit 0x80 is read when the simulation menu opens, so it needs no action here.
void SceltaQuadri::Opzioni(long o) {
    opzioni_ = o;
    simulazione_->setVisible((o & 0x100) != 0);
    pannello_->setVisible((o & 0x200) != 0 && etichette_.Count() > 0);
}

// Sets one of the four buttons, index 0 to 3. text2 matters for button 0 alone, as its caption
// while the state is not closed.
void SceltaQuadri::ImpostaPulsante(int index, bool shown, bool enabled, const std::string& text,
                                   const std::string& text2) {
    if (index < 0 || index > 3) throw Errore(9, "Indice non compreso nell'intervallo");
    bottoni_[index].shown = shown;
    bottoni_[index].enabled = enabled;
    bottoni_[index].text = text;
    bottoni_[index].text2 = text2;
    AggiornaPulsanti();
}

void SceltaQuadri::AggiornaPulsanti() {
    for (int i = 0; i < 4; ++i) {
        auto& b = bottoni_[i];
        QString caption;
        QColor colore;
        // Button 0 switches between two captions: with state "X" it shows text, with any other
        // state, the empty one included, text2. The other buttons show text.
        const std::string& t = (i == 0 && statoChiusa_ != "X") ? b.text2 : b.text;
        TestoBottone(t, caption, colore);
        b.widget->setText(caption);
        b.widget->setVisible(b.shown);
        b.widget->setEnabled(b.enabled);
        // Without a valid colour the style sheet is emptied, so a button that had a coloured
        // caption before goes back to the native look.
        if (colore.isValid())
            b.widget->setStyleSheet(QStringLiteral("QPushButton{background:%1;padding:3px 10px;}"
                                                   "QPushButton:disabled{color:#808080;}")
                                        .arg(colore.name()));
        else
            b.widget->setStyleSheet(QString());
    }
}

// A disabled button is refused here too, because this can be called without a click.
void SceltaQuadri::PremiPulsante(int index) {
    if (index < 0 || index > 3 || !bottoni_[index].enabled) return;
    Confine([&] {
        // Button 0 passes the state being asked for: " " when the return is closed, "X" when it is
        // not. The other buttons pass an empty text. The caption changes only when StatoChiusa is
        // called with the new state.
        std::string flag = index == 0 ? (statoChiusa_ == "X" ? " " : "X") : "";
        bool Cancel = false;
        BTNClick(index, flag, Cancel);
        AggiornaStati();
    });
}

void SceltaQuadri::CliccaEtichetta(const std::string& nome) {
    Confine([&] { InfoLinkClick(nome); });
}

void SceltaQuadri::ScegliGruppo(const std::string& key) {
    GruppoScelta* g = gruppi_.Item(key);
    if (!g) return;
    Confine([&] {
        ::Dichiarazione* d = Dichiarazione();
        // A group without a procedure of its own is taken by its key.
        const std::string kp = g->KeyProcedura().empty() ? g->Key : g->KeyProcedura();
        // When the return does not hold the procedure there is nothing to list: the choice is
        // passed on through RapidLinkClick, and the current list stays as it is.
        if (!d || !d->Aperta() || !d->Procedure(kp)) {
            RapidLinkClick(kp);
            return;
        }
        // CostruisciLista keeps a procedure that the return holds, so setting it beforehand is
        // what changes the list. SelezioneProcedura comes last, when the new rows are already in
        // place.
        keyProcedura_ = kp;
        CostruisciLista();
        Ridisegna();
        SelezioneProcedura(kp);
    });
}

// Runs a menu entry by its keys. False when the button or entry is unknown or disabled, when the
// entry is a separator, when there is no container or when the run ended in an error; otherwise
// the answer of RunModule.
bool SceltaQuadri::ScegliVoce(const std::string& pulsante, const std::string& voce) {
    PulsanteBarra* p = pulsanti_.Item(pulsante);
    VoceBarra* v = p ? p->Voci().Item(voce) : nullptr;
    if (!p || !v || !p->Enabled() || !v->Enabled() || v->Tipo == 2) return false;
    bool esito = false;
    // Copies: the module may rebuild the bar while it runs.
    std::string classe = v->ClassName;
    Variante par = v->Parametri;
    Confine([&] {
        if (container_) esito = container_->RunModule(classe, 0, par);
    });
    return esito;
}

// ---- simulation ----------------------------------------------------------------------------------

int SceltaQuadri::LivelloCorrente() { return WfnGetLivelloSimulazione(); }

std::vector<SceltaQuadri::AzioneSimulazione> SceltaQuadri::AzioniSimulazioneOfferte() {
    std::vector<AzioneSimulazione> v;
    bool disponibile = false, modello = false;
    // Both questions answer through their last argument. An error leaves the answer at false, and
    // then nothing is offered.
    Confine([&] {
        AzioniSimulazione(5, 0, disponibile);
        AzioniSimulazione(3, 0, modello);
    });
    ::Dichiarazione* d = Dichiarazione();
    if (!disponibile || !modello || !d || !d->DichiaranteAperto()) return v;
    const int livello = LivelloCorrente();
    // Level 0 is the return itself. With simulations 1 and 2 present the menu offers entering
    // either of them and the resume. With none it offers a new simulation at most, and only if
    // option 0x80 is set.
    if (livello == 0) {
        // The return proper: a simulation the declarant has is entered again (a new one would
        // replace it, and the resume always takes simulation 1).
        const std::vector<int> esistenti = SimulazioniDelDichiarante(d->Chiave(), d->Dichiarante().CodiceFiscale());
        const bool primaEsiste = std::find(esistenti.begin(), esistenti.end(), 1) != esistenti.end();
        if ((opzioni_ & 0x80) && !primaEsiste) v.push_back({QString::fromUtf8("Nuova simulazione"), 1, 1});
        // The first simulation goes without a number: 1 reads "Dichiarazione in simulazione" and 2
        // adds " 2".
        for (int n : esistenti) {
            QString testo = QString::fromUtf8("Dichiarazione in simulazione");
            if (n > 1) testo += QStringLiteral(" %1").arg(n);
            v.push_back({testo, 0, n});
        }
        if (primaEsiste) v.push_back({QString::fromUtf8("Ripresa dati da simulazione"), 6, 0});
        return v;
    }
    // Inside a simulation: from level 1, a new one would be level 2, the way back goes to level 0
    // and the deletion concerns level 1 itself.
    if (opzioni_ & 0x80) v.push_back({QString::fromUtf8("Nuova simulazione"), 1, livello + 1});
    v.push_back({QString::fromUtf8("Torna alla dichiarazione"), 0, 0});
    v.push_back({QString::fromUtf8("Elimina simulazione"), 2, livello});
    return v;
}

void SceltaQuadri::EseguiAzioneSimulazione(int tipo, int livello) {
    // A deletion loses what the user worked out in the simulation: it is asked first.
    if (tipo == 2 &&
        MostraMessaggio("Eliminare la simulazione " + std::to_string(livello) +
                            " del dichiarante?\nI dati inseriti nella simulazione andranno persi.",
                        Pulsanti::SiNo, Icona::Domanda, "Attenzione!!", 1) != vbYes)
        return;
    // An error is shown inside Confine and the method goes on, so the refresh below runs in either
    // case and the title tells the level really open.
    Confine([&] {
        bool bCancel = false;
        AzioniSimulazione(tipo, livello, bCancel);
    });
    Refresh();
}

// ---- the list ------------------------------------------------------------------------------------

bool SceltaQuadri::Filtrato(const DescrittoreQuadro& q, bool primaProcedura) const {
    // A group must match one piece of the filter exactly. A filter made only of separators, such
    // as ",", is not empty but yields no piece, and so hides all the quadri.
    const std::string& f = primaProcedura ? filtro_ : filtroSecondo_;
    if (TuttiIQuadri(f)) return true;
    for (const auto& g : GruppiDelFiltro(f))
        if (g == q.Gruppo()) return true;
    return false;
}

// The states that hold, in a fixed order, as in "Compilato, Stampato"; empty when there is none.
QString SceltaQuadri::TestoStato(const DescrittoreQuadro& q) {
    QStringList s;
    const StatoQuadro& st = q.Stato();
    if (st.Compilato()) s << QStringLiteral("Compilato");
    if (st.Stampato()) s << QStringLiteral("Stampato");
    if (st.Escluso()) s << QStringLiteral("Escluso");
    return s.join(QStringLiteral(", "));
}

std::string SceltaQuadri::NomeNeiMessaggi(const DescrittoreQuadro& q) {
    std::string breve = q.DescrizioneBreve();
    while (!breve.empty() && breve.front() == ' ') breve.erase(breve.begin());
    while (!breve.empty() && breve.back() == ' ') breve.pop_back();
    // A description that is empty or all spaces gives way to the key, so the message still names
    // something.
    if (breve.empty()) breve = q.Chiave();
    // A short description that already begins with the word does not get it twice.
    const QString b = Q(breve);
    // The word and its space are 7 characters: "Quadro AB" becomes "AB" and comes out as "quadro
    // AB", with a small initial whatever the case it had.
    if (b.startsWith(QLatin1String("quadro "), Qt::CaseInsensitive)) breve = b.mid(7).trimmed().toStdString();
    return "quadro " + breve;
}

std::string SceltaQuadri::MessaggioSenzaPannello(const DescrittoreQuadro& q) {
    return "Il " + NomeNeiMessaggi(q) + " non ha un pannello in questo programma: non viene aperto.";
}

void SceltaQuadri::CostruisciLista() {
    // The same list built again (the same declarant, group and simulation) keeps what the user
    // made of it: the branches closed, the row chosen and the scroll position, so that no row
    // moves under the mouse. Another list opens with every branch open, at its first row.
    std::set<std::string> chiusi;
    std::string scelto;
    int scorrimento = 0;
    // The signature of the list about to go, taken before it is cleared; compared further down
    // with that of the new list.
    const std::string firmaPrima = firmaLista_;
    if (lista_->topLevelItemCount() > 0) {
        // The closed branches are noted, not the open ones, so that a branch new to the list opens
        // by default.
        for (QTreeWidgetItemIterator it(lista_); *it; ++it)
            if ((*it)->childCount() > 0 && !(*it)->isExpanded())
                chiusi.insert((*it)->data(0, RuoloChiave).toString().toStdString());
        if (QTreeWidgetItem* c = lista_->currentItem()) scelto = c->data(0, RuoloChiave).toString().toStdString();
        scorrimento = lista_->verticalScrollBar()->value();
    }
    lista_->clear();
    // Emptied here so that the early return below leaves no signature: the next full build then
    // counts as a different list and starts from its first row.
    firmaLista_.clear();
    ::Dichiarazione* d = Dichiarazione();
    if (!pronto_ || !d || !d->Aperta()) {
        AggiornaStati();
        return;
    }
    // The current procedure is kept while the return still holds it. Otherwise the first group
    // whose procedure is present decides, and failing that the return's first procedure; these are
    // counted from 1.
    if (keyProcedura_.empty() || !d->Procedure(keyProcedura_)) {
        keyProcedura_.clear();
        for (int i = 0; i < gruppi_.Count() && keyProcedura_.empty(); ++i)
            if (d->Procedure(gruppi_[i].KeyProcedura())) keyProcedura_ = gruppi_[i].KeyProcedura();
        if (keyProcedura_.empty() && d->NumeroProcedure() > 0) keyProcedura_ = d->Procedure(1)->Chiave();
    }
    const ProceduraDichiarazione* prima = d->NumeroProcedure() > 0 ? d->Procedure(1) : nullptr;
    // Chooses which of the two filters Filtrato applies.
    const bool primaProcedura = prima && prima->Chiave() == keyProcedura_;
    std::map<std::string, QTreeWidgetItem*> voci;
    for (const auto& qp : d->Quadri()) {
        const DescrittoreQuadro& q = *qp;
        if (q.KeyProcedura() != keyProcedura_) continue;
        if (!Filtrato(q, primaProcedura)) continue;
        // A quadro goes under its parent only if the parent already has a row. When the parent was
        // filtered out or comes later in the return, the quadro stands at the top level and is not
        // lost.
        QTreeWidgetItem* padre = nullptr;
        if (!q.Keypadre().empty())
            if (auto it = voci.find(q.Keypadre()); it != voci.end()) padre = it->second;
        auto* item = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(lista_);
        item->setText(0, Q(q.DescrizioneBreve().empty() ? q.Chiave() : q.DescrizioneBreve()));
        item->setText(1, Q(q.Descrizione()));
        item->setData(0, RuoloChiave, Q(q.Chiave()));
        // Registered under its key so that the quadri after it can find it as their parent.
        voci[q.Chiave()] = item;
    }
    // What makes two lists the same: tax code, company code, procedure and simulation level,
    // joined by bars. Anything else that should make the list start afresh has to be added here.
    firmaLista_ = d->Dichiarante().CodiceFiscale() + "|" + std::to_string(d->Dichiarante().CodiceAzienda()) + "|" +
                  keyProcedura_ + "|" + std::to_string(LivelloCorrente());
    const bool stessa = !firmaPrima.empty() && firmaPrima == firmaLista_;
    {
        // The list does not move while its rows are put back.
        const QSignalBlocker blocco(lista_);
        lista_->setUpdatesEnabled(false);
        // With a different list all the branches open. With the same one only those not noted as
        // closed do, so a branch the user had shut stays shut.
        for (QTreeWidgetItemIterator it(lista_); *it; ++it)
            if ((*it)->childCount() > 0)
                (*it)->setExpanded(!stessa || !chiusi.count((*it)->data(0, RuoloChiave).toString().toStdString()));
        AggiornaStati();
        // The row chosen before is looked up by key, since its item was destroyed with the old
        // list. If it is no longer listed, the first row takes its place.
        QTreeWidgetItem* corrente = nullptr;
        if (stessa)
            for (QTreeWidgetItemIterator it(lista_); *it && !corrente; ++it)
                if ((*it)->data(0, RuoloChiave).toString().toStdString() == scelto) corrente = *it;
        if (!corrente && lista_->topLevelItemCount() > 0) corrente = lista_->topLevelItem(0);
        if (corrente) lista_->setCurrentItem(corrente);
        lista_->setUpdatesEnabled(true);
    }
    // Set last, because making a row current can scroll the list to it.
    lista_->verticalScrollBar()->setValue(stessa ? scorrimento : 0);
}

void SceltaQuadri::AggiornaStati() {
    ::Dichiarazione* d = Dichiarazione();
    // Title: the open declarant.
    if (d && d->DichiaranteAperto()) {
        // The title grows from left to right: company code in brackets, tax code, name if there is
        // one, procedure in parentheses, and the simulation number when the level is not 0.
        QString t = QStringLiteral("[%1] %2").arg(d->Dichiarante().CodiceAzienda()).arg(Q(d->Dichiarante().CodiceFiscale()));
        if (auto g = d->RecordGenerale()) {
            // The surname and first name of a person, the company name of a company or a
            // partnership, whichever the general record of the return holds.
            QString nome;
            // Surnames and company names come before first names. Fields the record lacks are
            // skipped and blank ones vanish when the spaces are reduced. The contents are in code
            // page 1252 and must be converted before Qt reads them as UTF-8.
            for (const char* campo : {"D4COGNOME", "D5RAGSOC", "D6RAGSOC", "D4NOME", "D5NOME", "D6NOME"})
                if (auto* f = g->Fields().Trova(campo)) nome += QLatin1Char(' ') + Q(Cp1252ToUtf8(f->Testo()));
            if (!nome.trimmed().isEmpty()) t += QStringLiteral(" - ") + nome.simplified();
        }
        if (auto* p = d->Procedure(keyProcedura_)) t += QStringLiteral("   (") + Q(p->Descrizione()) + QLatin1Char(')');
        if (LivelloCorrente() != 0) t += QStringLiteral("   SIMULAZIONE %1").arg(LivelloCorrente());
        titolo_->setText(t);
    } else {
        titolo_->setText(QString::fromUtf8("Nessun dichiarante aperto"));
    }
    if (!d) return;
    // Handles a row and then its children. It is held in a std::function captured by reference,
    // which lets it call itself.
    std::function<void(QTreeWidgetItem*)> aggiorna = [&](QTreeWidgetItem* it) {
        const std::string k = it->data(0, RuoloChiave).toString().toStdString();
        // A row whose quadro is no longer found keeps its look, but its children are still
        // visited.
        if (DescrittoreQuadro* q = d->TrovaQuadro(k)) {
            const StatoQuadro& st = q->Stato();
            it->setText(2, TestoStato(*q));
            QFont f = lista_->font();
            f.setBold(st.Compilato());
            f.setItalic(st.Escluso());
            // For the text, excluded comes before compiled; for the coloured mark in the state
            // column it is the other way round. A quadro with both states shows in grey bold
            // italics with a green mark. The plain colour and the empty mark are set explicitly,
            // so that a state that has gone leaves no trace.
            QBrush colore = st.Escluso() ? QBrush(QColor(0x80, 0x80, 0x80))
                            : st.Compilato() ? QBrush(QColor(0x00, 0x30, 0xA0))
                                             : QBrush(lista_->palette().color(QPalette::Text));
            for (int c = 0; c < 3; ++c) {
                it->setFont(c, f);
                it->setForeground(c, colore);
            }
            it->setData(2, Qt::DecorationRole,
                        st.Compilato() ? QColor(0x2E, 0x8B, 0x57) : st.Escluso() ? QColor(0xB0, 0xB0, 0xB0) : QVariant());
        }
        for (int i = 0; i < it->childCount(); ++i) aggiorna(it->child(i));
    };
    for (int i = 0; i < lista_->topLevelItemCount(); ++i) aggiorna(lista_->topLevelItem(i));
}

// The keys in the order of the tree, each parent before its children; rows inside closed branches
// are included.
std::vector<std::string> SceltaQuadri::QuadriElencati() const {
    std::vector<std::string> v;
    std::function<void(QTreeWidgetItem*)> visita = [&](QTreeWidgetItem* it) {
        v.push_back(it->data(0, RuoloChiave).toString().toStdString());
        for (int i = 0; i < it->childCount(); ++i) visita(it->child(i));
    };
    for (int i = 0; i < lista_->topLevelItemCount(); ++i) visita(lista_->topLevelItem(i));
    return v;
}

// ---- drawing the bar, the groups and the panel ------------------------------------------------

void SceltaQuadri::AggiornaBarra() {
    // Brings the bar in line with the collections. It runs at every change, so a widget is created
    // only the first time, and later calls just update it.
    int pos = 0;
    for (auto& p : pulsanti_.pulsanti_) {
        if (!p->bottone_) {
            p->bottone_ = new QToolButton(this);
            p->bottone_->setObjectName(Q("Barra_" + p->Key));
            p->bottone_->setPopupMode(QToolButton::InstantPopup);
            p->bottone_->setToolButtonStyle(Qt::ToolButtonTextOnly);
            p->bottone_->setAutoRaise(false);
            SpazioFreccia(p->bottone_);
            auto* menu = new QMenu(p->bottone_);
            p->bottone_->setMenu(menu);
            // The button's data lives on the heap, so this pointer holds while other buttons are
            // added; it relies on the button staying in the collection.
            PulsanteBarra* pp = p.get();
            // The entries are read when the menu opens, so changes made to them since the last
            // opening show up without further calls.
            connect(menu, &QMenu::aboutToShow, this, [this, pp, menu] {
                menu->clear();
                for (int i = 0; i < pp->Voci().Count(); ++i) {
                    VoceBarra& v = pp->Voci()[i];
                    if (v.Tipo == 2) {
                        menu->addSeparator();
                        continue;
                    }
                    // The handler keeps keys and not pointers: by the time it runs the entry may
                    // have been replaced, and ScegliVoce looks it up again.
                    std::string bk = pp->Key, vk = v.Key;
                    QAction* a = menu->addAction(Q(v.Descrizione));
                    a->setEnabled(v.Enabled());
                    // Run after the menu has closed: the item may rebuild this very menu.
                    connect(a, &QAction::triggered, this,
                            [this, bk, vk] { QMetaObject::invokeMethod(this, [this, bk, vk] { ScegliVoce(bk, vk); }, Qt::QueuedConnection); });
                }
            });
        }
        // Taken out and put back at its place, so that the order on screen is that of the
        // collection.
        barra_->removeWidget(p->bottone_);
        barra_->insertWidget(pos++, p->bottone_);
        p->bottone_->setText(Q(p->caption_));
        p->bottone_->setToolTip(Q(p->tooltip_));
        p->bottone_->setEnabled(p->enabled_);
    }
}

void SceltaQuadri::Ridisegna() {
    // Groups.
    int pos = 0;
    for (auto& g : gruppi_.gruppi_) {
        // As in the bar, the widget and its shortcut are made once, at the first drawing after the
        // group was added.
        if (!g->bottone_) {
            g->bottone_ = new QPushButton(this);
            g->bottone_->setObjectName(Q("Gruppo_" + g->Key));
            g->bottone_->setCheckable(true);
            g->bottone_->setFocusPolicy(Qt::TabFocus);
            std::string k = g->Key;
            connect(g->bottone_, &QPushButton::clicked, this, [this, k] { ScegliGruppo(k); });
            // Codes 112 to 123 are F1 to F12: 115 gives F1 + 3, that is F4. Any other code leaves
            // the group without a key.
            if (g->KeyCode >= 112 && g->KeyCode <= 123) {
                auto* sc = new QShortcut(QKeySequence(Qt::Key_F1 + (g->KeyCode - 112)), this);
                // The key works only while the focus is in the chooser, so other windows of the
                // frame can use the same key.
                sc->setContext(Qt::WidgetWithChildrenShortcut);
                connect(sc, &QShortcut::activated, this, [this, k] { ScegliGruppo(k); });
            }
        }
        rigaGruppi_->removeWidget(g->bottone_);
        rigaGruppi_->insertWidget(pos++, g->bottone_);
        g->bottone_->setText(Q(g->caption_));
        g->bottone_->setToolTip(Q(g->tooltip_));
        if (g->Larghezza > 0) g->bottone_->setMinimumWidth(g->Larghezza / TwipPerPixel);
        // A click on a checkable button switches its mark by itself; here the mark is set again
        // from the current procedure. This does not count as a click, so ScegliGruppo is not
        // called again.
        g->bottone_->setChecked(!keyProcedura_.empty() && g->KeyProcedura() == keyProcedura_);
    }
    DisponiEtichette();
}

void SceltaQuadri::DisponiEtichette() {
    // The offsets are twips from the label placed against. Rows are opened a little (a twip row of
    // the original is tighter than a line of today's fonts), and a label on the same row as its
    // reference never starts over the reference's text.
    constexpr int TwipPerRiga = 12;
    // Where each label has been put so far, in pixels. Labels are placed in the order they were
    // added, so a reference is found only if it comes earlier.
    std::map<std::string, QRect> posto;
    int alto = 0, largo = 0;
    for (auto& e : etichette_.etichette_) {
        if (!e->label_) continue;
        e->label_->setText(Q(e->caption_));
        e->label_->adjustSize();
        // The starting corner, for a label without a reference or with one that has not been
        // placed.
        QRect rif(6, 4, 0, 0);
        if (auto it = posto.find(e->rif_); it != posto.end()) rif = it->second;
        int x = rif.left() + e->hOff_ / TwipPerPixel;
        // Vertical offsets use their own divisor: 240 twips give 20 pixels.
        int y = rif.top() + e->vOff_ / TwipPerRiga;
        // Applies only to a label to the right of its reference with no vertical offset. If the
        // reference ends at pixel 80 and the offset would start this label at 50, it starts at 86.
        if (e->vOff_ == 0 && e->hOff_ > 0 && posto.count(e->rif_) && !rif.isEmpty() &&
            x < rif.right() + 6)
            x = rif.right() + 6;
        const QSize sz = e->label_->sizeHint();
        // The height asked for holds unless the text needs more: 240 twips give 20 pixels, but a
        // font that needs 24 gets 24.
        int h = std::max(e->Altezza / TwipPerRiga, sz.height());
        QRect r(x, y, sz.width(), h);
        // An empty caption still holds its place for the labels placed against it.
        posto[e->Nome] = e->caption_.empty() ? QRect(x, y, 1, h) : r;
        e->label_->setGeometry(r);
        e->label_->setVisible(e->visible_);
        // Hidden labels count as well, so the panel does not change size when one is shown or
        // hidden.
        alto = std::max(alto, r.bottom());
        largo = std::max(largo, r.right());
    }
    pannello_->setMinimumHeight(alto + 8);
    pannello_->setMinimumWidth(largo + 8);
    // The same rule as in Opzioni, repeated because labels can be added after the options were
    // set.
    pannello_->setVisible((opzioni_ & 0x200) != 0 && etichette_.Count() > 0);
}

}  // namespace suite::ui
