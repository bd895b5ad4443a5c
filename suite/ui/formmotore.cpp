/*
 * Shows a quadro's record as pages of editors and carries what the user types to the engine and
 * back. Opening reads the form's description, checks it, opens the engine and builds the editors;
 * after that a value goes from an editor through Lascia to the engine, and MostraValori brings the
 * engine's values back. The record lives in the engine, while the window keeps the text last
 * shown, the unsaved flags and the last refused value. Moves between records go through Vai, and
 * the exits end in Congeda. The host at the end picks a window class for a quadro and maps handles
 * to open windows.
 */
#include "formmotore.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QPointer>
#include <QToolButton>
#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

#include "base/cp1252.h"
#include "base/errore.h"
#include "base/resolver.h"
#include "base/testo.h"
#include "kel32/kel32.h"
#include "etichetta_titolo.h"
#include "frontiera.h"
#include "kelinput.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "settings/kelutility.h"
#include "settings/utilita.h"

namespace suite::ui {

namespace fs = std::filesystem;

namespace {

// Searched before the other folders for a form's description; while it is empty it is skipped.
fs::path g_cartella;
// A static inside the function is built at its first use, so a hook can be registered from another
// source's static initialiser, whatever the order of initialisation.
std::map<std::string, TabellaHook>& Registro() {
    static std::map<std::string, TabellaHook> r;
    return r;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

using testo::Maiuscolo;

constexpr int LunghezzaChiave = 17;  // "A" and the tax code: shown by the window's title

}  // namespace

void ImpostaCartellaForm(const fs::path& cartella) { g_cartella = cartella; }

// Looks in the folder set by ImpostaCartellaForm, then in the data root's moduli folder, then in
// the forms folder fixed at build time; the first match wins, so an earlier folder overrides a
// later one. No match is not an error here: Apri then lays the form out from the engine's layout.
std::optional<fs::path> TrovaDescrizioneForm(const std::string& quadro) {
    // A key is a plain name: nothing that could leave the folders.
    if (quadro.empty() || quadro.find_first_of("/\\.") != std::string::npos) return std::nullopt;
    std::vector<fs::path> cartelle;
    if (!g_cartella.empty()) cartelle.push_back(g_cartella);
    if (!RadiceDati().empty()) cartelle.push_back(RadiceDati() / "moduli");
#ifdef REDDITI_DATA_DIR
    cartelle.push_back(fs::path(REDDITI_DATA_DIR) / "forms");
#endif
    // Both names are compared in upper case, so for the key "ab" a file called AB.frm is found
    // also where the file system tells case apart.
    const std::string voluto = Maiuscolo(quadro + ".frm");
    for (const auto& c : cartelle) {
        // With an error code a missing or unreadable folder throws nothing: the loop does not run
        // and the next folder is tried.
        std::error_code ec;
        for (fs::directory_iterator it(c, ec), fine; !ec && it != fine; it.increment(ec))
            if (Maiuscolo(it->path().filename().string()) == voluto && it->is_regular_file(ec)) return it->path();
    }
    return std::nullopt;
}

// A second registration for the same key replaces the first. Unlike the search for the
// description, this key is matched with its case.
void RegistraHookQuadro(const std::string& quadro, const TabellaHook& hook) { Registro()[quadro] = hook; }

namespace {
std::map<std::string, FabbricaCompagnoForm>& Compagni() {
    static std::map<std::string, FabbricaCompagnoForm> m;
    return m;
}
}  // namespace

void RegistraCompagnoForm(const std::string& quadro, FabbricaCompagnoForm fabbrica) {
    // An empty factory takes the registration away, so a form opened later gets no companion; one
    // already built stays with its window.
    if (fabbrica) Compagni()[quadro] = std::move(fabbrica);
    else Compagni().erase(quadro);
}

// The pointer leads into the map and stays good while other quadri are registered, since map nodes
// do not move. Registering the same key again overwrites the hook it points to.
const TabellaHook* HookQuadro(const std::string& quadro) {
    auto it = Registro().find(quadro);
    return it == Registro().end() ? nullptr : &it->second;
}

const TabellaHook& HookQuadroSemplice() {
    // No hook: the engine reads, adds, rewrites and deletes the records itself, and the empty
    // message log of a save shows nothing.
    static const TabellaHook t;
    return t;
}

// ---- the window ----------------------------------------------------------------------------------

namespace {

constexpr int LarghezzaMinimaEtichetta = 12;  // characters: short labels still line up

QString TestoVoceTipo(const RecordForm& r, const QString& titolo) { return r.nome.isEmpty() ? titolo : r.nome; }

}  // namespace

// Lays out the fixed parts only: title, record bar, an empty set of tabs, status line and buttons.
// The fields depend on the quadro and come with Apri, which has to succeed before there is
// something to edit.
FinestraMotore::FinestraMotore(const TabellaHook& hook, QWidget* parent) : QWidget(parent), motore_(hook) {
    setObjectName(QStringLiteral("FinestraMotore"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(8, 8, 8, 8);
    titolo_ = NuovaEtichettaTitolo(this);
    v->addWidget(titolo_);

    // The record bar: the kind of record, the records of a kind, a new one.
    barra_ = new QWidget(this);
    barra_->setObjectName(QStringLiteral("BarraRecord"));
    auto* b = new QHBoxLayout(barra_);
    b->setContentsMargins(0, 0, 0, 0);
    tipi_ = new QComboBox(barra_);
    tipi_->setObjectName(QStringLiteral("TipoRecord"));
    tipi_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    precedente_ = new QToolButton(barra_);
    precedente_->setArrowType(Qt::LeftArrow);
    precedente_->setToolTip(QStringLiteral("Record precedente"));
    successivo_ = new QToolButton(barra_);
    successivo_->setArrowType(Qt::RightArrow);
    successivo_->setToolTip(QStringLiteral("Record successivo"));
    posizione_ = new QLabel(barra_);
    posizione_->setObjectName(QStringLiteral("PosizioneRecord"));
    nuovo_ = new QPushButton(QStringLiteral("Nuovo"), barra_);
    nuovo_->setAutoDefault(false);
    b->addWidget(tipi_);
    b->addWidget(precedente_);
    b->addWidget(posizione_);
    b->addWidget(successivo_);
    b->addWidget(nuovo_);
    b->addStretch(1);
    v->addWidget(barra_);
    // activated comes from the user's pick and not from setCurrentIndex. By then the box already
    // shows the new entry, so when the move is refused its index is put back to the kind the
    // engine is still on.
    connect(tipi_, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        Frontiera(windowTitle().toStdString(), [&] {
            if (!ScegliTipo(i)) {
                QSignalBlocker blocco(tipi_);
                tipi_->setCurrentIndex(motore_.Tipo());
            }
        });
    });
    connect(precedente_, &QToolButton::clicked, this, [this] { Frontiera(windowTitle().toStdString(), [&] { Precedente(); }); });
    connect(successivo_, &QToolButton::clicked, this, [this] { Frontiera(windowTitle().toStdString(), [&] { Successivo(); }); });
    connect(nuovo_, &QPushButton::clicked, this, [this] { Frontiera(windowTitle().toStdString(), [&] { Nuovo(); }); });

    pagine_ = new QTabWidget(this);
    pagine_->setUsesScrollButtons(true);
    v->addWidget(pagine_, 1);
    auto* sotto = new QHBoxLayout;
    stato_ = new QLabel(this);
    stato_->setObjectName(QStringLiteral("StatoForm"));
    sotto->addWidget(stato_, 1);
    auto* salva = new QPushButton(QStringLiteral("Registra (F10)"), this);
    auto* cancella = new QPushButton(QStringLiteral("Cancella"), this);
    auto* chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    salva->setObjectName(QStringLiteral("Registra"));
    cancella->setObjectName(QStringLiteral("Cancella"));
    chiudi->setObjectName(QStringLiteral("Chiudi"));
    for (auto* p : {salva, cancella, chiudi}) {
        // Tab focus only: a click on one of these buttons leaves the focus in the field being
        // edited. Registra and ChiudiQuadro rely on it, because they store the pending text by
        // looking up focusWidget().
        p->setFocusPolicy(Qt::TabFocus);
        p->setAutoDefault(false);
        sotto->addWidget(p);
    }
    connect(salva, &QPushButton::clicked, this, [this] { Frontiera(windowTitle().toStdString(), [&] { Salva(); }); });
    connect(cancella, &QPushButton::clicked, this, [this] { Frontiera(windowTitle().toStdString(), [&] { CancellaRecord(); }); });
    connect(chiudi, &QPushButton::clicked, this, [this] { Frontiera(windowTitle().toStdString(), [&] { ChiudiQuadro(); }); });
    v->addLayout(sotto);
}

FinestraMotore::~FinestraMotore() {
    // The companion was built with a reference to this window, so it is destroyed first, while the
    // engine is still open and the widgets still exist.
    compagno_.reset();
    // A window taken away without its close still gives the library its Chiusura.
    motore_.Chiudi();
}

// Two sources of unsaved changes: the record, tracked here, and the companion, which keeps its own
// count. A new exit path should ask this and not modificato_ alone.
bool FinestraMotore::DaSalvare() const { return modificato_ || (compagno_ && compagno_->Modificato()); }

std::string FinestraMotore::DomandaSalvataggio() const {
    std::string d = "I dati risultano essere variati. Si desidera effettuare il salvataggio?";
    // The companion's warning goes ahead of the question only when it has changes to lose and a
    // text to show for them.
    if (compagno_ && compagno_->Modificato() && !compagno_->AvvisoPerdita().empty())
        d = compagno_->AvvisoPerdita() + "\r\n" + d;
    return d;
}

const RecordForm& FinestraMotore::Corrente() const {
    const int t = motore_.Tipo();
    // An index outside the description falls back to the first kind, so descr_.record has to hold
    // at least one entry whenever this is called.
    return t >= 0 && t < static_cast<int>(descr_.record.size()) ? descr_.record[static_cast<size_t>(t)] : descr_.record[0];
}

// The order matters: the description is read and checked, its record kinds are handed to the
// engine, the engine opens, and only then are titles, editors and the companion made from what it
// holds. A failure shows its message, leaves the text in errore_ and returns false before an
// editor is built.
bool FinestraMotore::Apri(const std::string& quadro, std::string_view chiave) {
    errore_.clear();
    Dichiarazione* d = Dichiarazione::Corrente();
    DescrittoreQuadro* q = d ? d->TrovaQuadro(quadro) : nullptr;
    auto fallito = [&](const std::string& e) {
        errore_ = e;
        MostraMessaggio(e, Pulsanti::OK, Icona::Esclamazione, "Attenzione");
        return false;
    };
    // The description is read and checked against the descriptor set before any hook runs.
    descr_ = DescrizioneForm{};
    descr_.quadro = quadro;
    std::optional<DescrizioneForm> letta;
    // No file is a normal case and leaves letta empty. A file that is found but cannot be parsed
    // stops the opening instead of falling back to the plain layout.
    if (auto file = TrovaDescrizioneForm(quadro)) {
        std::ifstream in(*file, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string e;
        letta = LeggiDescrizioneForm(ss.str(), e);
        if (!letta) return fallito("Descrizione del quadro " + quadro + " non valida (" + file->filename().string() + "), " + e);
        // The file was found by name without regard to case, while the quadro named inside it must
        // equal the key exactly.
        if (letta->quadro != quadro)
            return fallito("Descrizione del quadro " + quadro + " non valida (" + file->filename().string() +
                           "): descrive il quadro " + letta->quadro);
    }
    // The check needs both a description and a descriptor that loads. If the descriptor does not
    // load, the description is used unchecked and it is left to the engine to open or refuse the
    // quadro.
    if (q && !q->NomeDescrittore().empty() && letta) {
        Pds set;
        if (set.Load(q->NomeDescrittore())) {
            std::string e;
            if (!VerificaDescrizioneForm(*letta, set.Descrizione(), q->LayoutPrimoRecord(), e))
                return fallito("Descrizione del quadro " + quadro + " non valida, " + e);
#ifdef REDDITI_DATA_DIR
            // A data root laid by an earlier version keeps descriptors without the labels: the
            // shipped descriptor's give them, and the root's own, when it has them, win.
            std::string nome = q->NomeDescrittore();
            if (fs::path(nome).extension().empty()) nome += ".x";
            std::string es;
            if (auto spedito = CaricaDescrittore(fs::path(REDDITI_DATA_DIR) / "descriptors" / fs::path(nome).filename(), es))
                EtichetteDalDescrittore(*letta, *spedito, q->LayoutPrimoRecord());
#endif
            EtichetteDalDescrittore(*letta, set.Descrizione(), q->LayoutPrimoRecord());
        }
    }
    if (letta) descr_ = *letta;
    // The engine receives the kinds in the order of descr_.record, and the combo box is filled in
    // that order too. One index therefore means the same kind in all three places; reordering one
    // of them alone would mix the records up.
    std::vector<TipoRecordForm> tipi;
    for (const auto& r : descr_.record) tipi.push_back(r.tipo);
    motore_.ImpostaTipi(std::move(tipi));
    if (!motore_.Apri(quadro, chiave, descr_.Principale().tipo.lunghezza))
        return fallito("Impossibile aprire il quadro " + quadro + ": " + motore_.Errore());
    // The layout is asked of the engine, so this fallback has to follow its opening. Offsets 0 to
    // 16 are the key and get no editor; a field at offset 17 is the first that can be shown.
    if (!letta) {
        // Without a description: every field of the layout after the key, case code 0.
        for (const auto& f : motore_.Layout()->campi)
            if (f.offset >= LunghezzaChiave)
                descr_.Principale().campi.push_back(
                    CampoForm{f.nome, 0, f.etichetta.empty() ? Q(f.nome) : QString::fromUtf8(f.etichetta.c_str()), {}, 0, false, -1});
    }
    if (descr_.titolo.isEmpty())
        descr_.titolo = q ? QString::fromUtf8(q->DescrizioneBreve().c_str()) + QStringLiteral(" - ") +
                                QString::fromUtf8(q->Descrizione().c_str())
                          : Q(quadro);
    setWindowTitle(descr_.titolo);
    titolo_->setText(descr_.titolo);
    {
        // Filling the box changes its current index; blocked, it tells nobody about a choice the
        // user did not make.
        QSignalBlocker blocco(tipi_);
        tipi_->clear();
        const QString principale = q && !q->DescrizioneBreve().empty() ? QString::fromUtf8(q->DescrizioneBreve().c_str())
                                                                       : QStringLiteral("Quadro principale");
        for (const auto& r : descr_.record) tipi_->addItem(TestoVoceTipo(r, principale));
    }
    modificato_ = false;
    modificatoPrincipale_ = false;
    rifiuto_.reset();
    // -1 matches no kind, so nothing counts as built yet. Costruisci then records the kind and the
    // number of rows it built for, and the MostraValori that follows finds them matching and only
    // fills the editors.
    tipoCostruito_ = -1;
    Costruisci();
    MostraValori();
    stato_->setText(motore_.Esistente() ? QString() : QStringLiteral("Nuovo quadro"));
    // The companion is made once per window, after the engine is open and the values are shown, so
    // its factory is given a working form. Its panel, if it has one, goes just above the pages.
    if (!compagno_)
        if (auto f = Compagni().find(quadro); f != Compagni().end() && f->second) {
            compagno_ = f->second(*this);
            if (QWidget* w = compagno_ ? compagno_->Riquadro() : nullptr)
                if (auto* v = qobject_cast<QVBoxLayout*>(layout())) v->insertWidget(v->indexOf(pagine_), w);
        }
    // The MostraValori above ran before a companion made just now existed, so it learns of the
    // first record here.
    if (compagno_) compagno_->RecordMostrato();
    return true;
}

// ---- building the pages --------------------------------------------------------------------------

namespace {

// An editor as wide as what the field holds: a flag is a small box, a description a long one.
int LarghezzaEditor(const QFontMetrics& fm, const CampoDescrittore& campo) {
    const int t = campo.tipo;
    // Width in characters, with two added below for the frame. An amount gets 16 + 2 = 18 digits;
    // a text of 1 is raised to 2 and takes 4, one of 80 is cut to 50 and takes 52. A long text
    // still holds its full length and scrolls.
    const int caratteri = t == TipoImporto ? 16
                          : t == TipoData ? 10
                          : t == TipoIntero || t == TipoLungo ? 8
                                                             : std::clamp(campo.dimensione, 2, 50);
    return fm.horizontalAdvance(QLatin1Char('0')) * (caratteri + 2);
}

// A column's caption that wraps over the width of its field, or of its longest word, so that a row
// of many columns fits the window instead of running past its edge.
void AVoltaDiColonna(QLabel& titolo, int larghezzaCampo) {
    titolo.setWordWrap(true);
    const QFontMetrics fm(titolo.font());
    // Starts from the field's width and grows to the longest word, because wrapping cannot break
    // inside one. With a field of 40 pixels and a longest word of 55 the caption is 57 wide.
    int larghezza = larghezzaCampo;
    for (const QString& parola : titolo.text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        larghezza = std::max(larghezza, fm.horizontalAdvance(parola) + 2);
    titolo.setFixedWidth(larghezza);
    titolo.setAlignment(Qt::AlignLeft | Qt::AlignBottom);
}

// The columns of a row of the model side by side, going on to a further line where the window is
// too narrow for them all; on each line the fields stand level under captions of any height.
class LineaColonne : public QLayout {
public:
    explicit LineaColonne(QWidget* padre) : QLayout(padre) { setContentsMargins(0, 0, 0, 0); }
    // A layout owns its items but not the widgets in them. takeAt only hands an item over, so each
    // one is deleted here.
    ~LineaColonne() override {
        while (QLayoutItem* i = takeAt(0)) delete i;
    }
    void addItem(QLayoutItem* i) override { voci_.push_back(i); }
    int count() const override { return static_cast<int>(voci_.size()); }
    QLayoutItem* itemAt(int i) const override { return i >= 0 && i < count() ? voci_[static_cast<size_t>(i)] : nullptr; }
    QLayoutItem* takeAt(int i) override {
        if (i < 0 || i >= count()) return nullptr;
        QLayoutItem* v = voci_[static_cast<size_t>(i)];
        voci_.erase(voci_.begin() + i);
        return v;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    // Measuring and placing share Disponi, so the height promised for a width is the height the
    // placed columns take.
    int heightForWidth(int larghezza) const override { return Disponi(QRect(0, 0, larghezza, 0), false); }
    void setGeometry(const QRect& r) override {
        QLayout::setGeometry(r);
        Disponi(r, true);
    }
    QSize sizeHint() const override {
        // All on one line.
        QSize s;
        // Each column brings its gap, the last one too: widths of 100 and 80 give 204. Disponi
        // needs only 100 + 12 + 80 = 192 to keep them on one line, so the hint is always enough.
        for (QLayoutItem* i : voci_) s = QSize(s.width() + Misura(i).width() + Spazio, std::max(s.height(), Misura(i).height()));
        return s;
    }
    QSize minimumSize() const override {
        // One column a line: the widest.
        QSize m;
        for (QLayoutItem* i : voci_) m = m.expandedTo(i->minimumSize());
        return m;
    }

private:
    static constexpr int Spazio = 12;
    static constexpr int Interlinea = 4;

    // A column at its width, as high as its wrapped caption needs there.
    static QSize Misura(const QLayoutItem* i) {
        const QSize s = i->sizeHint();
        // A wrapped caption's plain hint may be for another width; asking for the height at the
        // width the column really gets keeps its last line from being cut.
        return i->hasHeightForWidth() ? QSize(s.width(), i->heightForWidth(s.width())) : s;
    }

    // The height the columns take in r's width; with `applica` they are placed too.
    int Disponi(const QRect& r, bool applica) const {
        // Works line by line: a first pass finds which columns fit and the tallest of them, a
        // second places them. The height has to be known before placing, since the columns are
        // aligned at the foot.
        int y = r.y();
        size_t inizio = 0;
        while (inizio < voci_.size()) {
            // The columns of this line, and its height.
            size_t fine = inizio;
            int x = r.x(), alta = 0;
            while (fine < voci_.size()) {
                const QSize s = Misura(voci_[fine]);
                // The first column of a line is taken even if it is too wide, or the loop would
                // not advance. In a width of 200 three columns of 90 go two and one: the second
                // ends at 102 + 90 = 192, the third would end at 204 + 90 = 294.
                if (fine > inizio && x + s.width() > r.x() + r.width()) break;
                x += s.width() + Spazio;
                alta = std::max(alta, s.height());
                ++fine;
            }
            if (applica) {
                x = r.x();
                for (size_t i = inizio; i < fine; ++i) {
                    const QSize s = Misura(voci_[i]);
                    voci_[i]->setGeometry(QRect(QPoint(x, y + alta - s.height()), s));
                    x += s.width() + Spazio;
                }
            }
            y += alta + Interlinea;
            inizio = fine;
        }
        // The gap after the last line is taken off: lines of 40 and 30 give 40 + 4 + 30 = 74.
        // Without columns the sum is -4, held at 0.
        return std::max(0, y - Interlinea - r.y());
    }

    std::vector<QLayoutItem*> voci_;
};

}  // namespace

// Needs v.campo already set, since type and size come from it, and stores the new editor in v. The
// editor has no parent yet; the layout the caller adds it to gives it one.
QLineEdit* FinestraMotore::NuovoEditor(Voce& v) {
    auto* e = new QLineEdit;
    e->setObjectName(Q(v.riga ? "Riga" + std::to_string(v.riga) + "_" + v.def.nome : "Campo_" + v.def.nome));
    const int t = v.campo->tipo;
    // A text is limited to the size of its field. The other types get 24 characters, as the user
    // may type more than is stored, and Lascia parses the text.
    e->setMaxLength(t == TipoTesto ? v.campo->dimensione : 24);
    e->setFixedWidth(LarghezzaEditor(e->fontMetrics(), *v.campo));
    if (t != TipoTesto) e->setAlignment(Qt::AlignRight);
    // Key fields are shown on the window's background and cannot be typed in; Entra refuses them
    // as well, without asking the engine.
    if (v.chiave) {
        e->setReadOnly(true);
        QPalette p = e->palette();
        p.setColor(QPalette::Base, palette().color(QPalette::Window));
        e->setPalette(p);
    }
    // The window sees the editor's events first: that is how entering a field asks its hook, and
    // how Enter, F10 and Escape reach the form.
    e->installEventFilter(this);
    v.editor = e;
    return e;
}

// Throws away every page and editor and makes those of the current kind, empty; MostraValori fills
// them. A pointer or reference to a Voce taken before this call is dead after it.
void FinestraMotore::Costruisci() {
    // The editors go with their pages: nothing refers to the old ones after this.
    voci_.clear();
    // The old pages go once the event being handled is over: it may come from one of their
    // editors or buttons.
    while (pagine_->count() > 0) {
        // removeTab only detaches the page, which stays alive as a child until deleteLater takes
        // it.
        QWidget* w = pagine_->widget(0);
        pagine_->removeTab(0);
        w->hide();
        w->deleteLater();
    }
    const RecordForm& r = Corrente();
    tipoCostruito_ = motore_.Tipo();
    // Stays at -1 for a kind without rows; CostruisciRighe writes the real number.
    righeCostruite_ = -1;
    voci_.reserve(r.campi.size() + r.colonne.size() * static_cast<size_t>(std::max(motore_.Righe(), 0)) + 8);
    struct Pagina {
        QGridLayout* griglia = nullptr;
        int riga = 0;
        int rigo = -2;            // the RIGO whose line is being filled
        LineaColonne* linea = nullptr;
    };
    std::map<QString, Pagina> pagine;
    const int minimo = fontMetrics().horizontalAdvance(QLatin1Char('0')) * LarghezzaMinimaEtichetta;
    // Makes a page the first time its name is met, so the tabs follow the order of the description
    // and not that of the map. The reference returned stays good while further pages are added, as
    // map entries do not move.
    auto pagina = [&](const QString& nome) -> Pagina& {
        auto it = pagine.find(nome);
        if (it != pagine.end()) return it->second;
        auto* area = new QScrollArea(pagine_);
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        auto* dentro = new QWidget(area);
        auto* g = new QGridLayout(dentro);
        g->setHorizontalSpacing(10);
        g->setColumnMinimumWidth(0, minimo);
        g->setColumnStretch(2, 1);
        area->setWidget(dentro);
        pagine_->addTab(area, nome.isEmpty() ? QStringLiteral("Quadro") : nome);
        return pagine[nome] = Pagina{g, 0, -2, nullptr};
    };
    auto etichetta = [](const QString& t) {
        auto* l = new QLabel(t);
        l->setWordWrap(false);
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    for (const auto& c : r.campi) {
        Pagina& p = pagina(c.pagina);
        if (c.testo) {
            auto* l = etichetta(c.etichetta);
            QFont ft = l->font();
            ft.setBold(true);
            l->setFont(ft);
            p.griglia->addWidget(l, p.riga++, 0, 1, 3);
            // No field has rigo -2, so the line in progress ends here: columns after the heading
            // start a new line even if their rigo is the same as before.
            p.rigo = -2;
            continue;
        }
        Voce v;
        v.def = c;
        v.campo = motore_.Campo(c.nome);
        // A field of the description that the engine does not know gets no editor and no label.
        if (!v.campo) continue;
        v.chiave = motore_.CampoDiChiave(*v.campo);
        QLineEdit* e = NuovoEditor(v);
        if (c.rigo >= 0 && c.rigo < static_cast<int>(r.righi.size())) {
            // A row of the model: its label, then its columns side by side, each under its label.
            if (p.rigo != c.rigo) {
                // The label and the container of columns share one grid row: p.riga moves on only
                // when the container is added, two lines below.
                p.griglia->addWidget(etichetta(r.righi[static_cast<size_t>(c.rigo)].etichetta), p.riga, 0,
                                     Qt::AlignLeft | Qt::AlignBottom);
                auto* contenitore = new QWidget;
                p.linea = new LineaColonne(contenitore);
                p.griglia->addWidget(contenitore, p.riga++, 1, 1, 2);
                p.rigo = c.rigo;
            }
            auto* colonna = new QVBoxLayout;
            colonna->setSpacing(1);
            auto* titolo = etichetta(c.etichetta);
            QFont ft = titolo->font();
            ft.setPointSizeF(ft.pointSizeF() * 0.9);
            titolo->setFont(ft);
            // NuovoEditor gave the editor a fixed width, so its maximum width is its real one, and
            // the caption wraps over exactly that.
            AVoltaDiColonna(*titolo, e->maximumWidth());
            colonna->setContentsMargins(0, 0, 0, 0);
            // The stretch gives spare height to the caption, whose text stands at its bottom, so
            // the caption stays close to its field.
            colonna->addWidget(titolo, 1);
            colonna->addWidget(e, 0, Qt::AlignLeft);
            auto* pezzo = new QWidget;
            pezzo->setLayout(colonna);
            p.linea->addWidget(pezzo);
        } else {
            p.griglia->addWidget(etichetta(c.etichetta), p.riga, 0);
            p.griglia->addWidget(e, p.riga++, 1, Qt::AlignLeft);
            p.rigo = -2;
        }
        voci_.push_back(std::move(v));
    }
    // p.riga is the first free row; giving it the spare height keeps the fields together at the
    // top of the page.
    for (auto& [nome, p] : pagine) p.griglia->setRowStretch(p.riga, 1);
    // A kind with neither fields nor rows still gets one blank page, so the tabs are not left
    // without any.
    if (pagine_->count() == 0 && !r.tipo.HaRighe()) pagina(QString());
    // Comes after the fields' pages, because it looks at how many there are to decide where the
    // rows go.
    CostruisciRighe();
    for (auto& v : voci_) {
        QLineEdit* e = v.editor;
        // The slot keeps the editor and looks its Voce up when called, since the entries are
        // replaced at each rebuild. An old editor that still fires while waiting to be deleted
        // finds no entry and is ignored.
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            if (Voce* x = VocePer(e)) Lascia(*x);
        });
    }
    AggiornaBarra();
}

void FinestraMotore::CostruisciRighe() {
    const RecordForm& r = Corrente();
    if (!r.tipo.HaRighe()) return;
    const int n = motore_.Righe();
    righeCostruite_ = n;
    // A kind whose one page only titles its rows shows the rows on that page, under the title,
    // rather than an empty page beside a page of rows.
    QGridLayout* titolo = nullptr;
    // The rows join the page only when it is the sole one and holds no editor; otherwise they get
    // a tab of their own.
    if (pagine_->count() == 1)
        if (auto* a = qobject_cast<QScrollArea*>(pagine_->widget(0)); a && a->widget())
            if (a->widget()->findChildren<QLineEdit*>().isEmpty()) titolo = qobject_cast<QGridLayout*>(a->widget()->layout());
    QScrollArea* area = nullptr;
    QWidget* dentro = nullptr;
    if (titolo) {
        dentro = new QWidget;
        const int riga = titolo->rowCount();
        // Costruisci gave the spare height to the row under the title. It is cleared, so the rows
        // stand right beneath the title, and set again below them.
        for (int i = 0; i < riga; ++i) titolo->setRowStretch(i, 0);
        titolo->addWidget(dentro, riga, 0, 1, 3);
        titolo->setRowStretch(riga + 1, 1);
    } else {
        area = new QScrollArea(pagine_);
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        dentro = new QWidget(area);
    }
    dentro->setObjectName(QStringLiteral("PaginaRighe"));
    auto* v = new QVBoxLayout(dentro);
    if (titolo) v->setContentsMargins(0, 0, 0, 0);
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(8);
    auto intestazione = [](const QString& testo) {
        auto* t = new QLabel(testo);
        QFont ft = t->font();
        ft.setBold(true);
        t->setFont(ft);
        return t;
    };
    g->addWidget(intestazione(QStringLiteral("Riga")), 0, 0);
    for (size_t j = 0; j < r.colonne.size(); ++j) {
        QLabel* t = intestazione(r.colonne[j].etichetta);
        // The heading wraps over the same width that NuovoEditor gives the fields below it, so the
        // columns line up.
        if (const CampoDescrittore* campo = motore_.CampoRiga(r.colonne[j].nome))
            AVoltaDiColonna(*t, LarghezzaEditor(fontMetrics(), *campo));
        g->addWidget(t, 0, static_cast<int>(j) + 1, Qt::AlignBottom);
    }
    // Rows count from 1, as in the engine, and grid row 0 holds the headings, so i serves as both.
    // In a Voce riga 0 is therefore free to mean a field of the record itself.
    for (int i = 1; i <= n; ++i) {
        g->addWidget(new QLabel(QString::number(i)), i, 0);
        for (size_t j = 0; j < r.colonne.size(); ++j) {
            Voce x;
            x.def = r.colonne[j];
            x.campo = motore_.CampoRiga(x.def.nome);
            // An unknown column leaves its cells empty but keeps its place, so the later columns
            // stay under their headings.
            if (!x.campo) continue;
            x.riga = i;
            g->addWidget(NuovoEditor(x), i, static_cast<int>(j) + 1);
            voci_.push_back(std::move(x));
        }
    }
    g->setColumnStretch(static_cast<int>(r.colonne.size()) + 1, 1);
    v->addLayout(g);
    auto* bottoni = new QHBoxLayout;
    auto* aggiungi = new QPushButton(QStringLiteral("Aggiungi riga"));
    auto* elimina = new QPushButton(QStringLiteral("Elimina riga"));
    aggiungi->setObjectName(QStringLiteral("AggiungiRiga"));
    elimina->setObjectName(QStringLiteral("EliminaRiga"));
    for (auto* b : {aggiungi, elimina}) {
        b->setAutoDefault(false);
        bottoni->addWidget(b);
    }
    bottoni->addStretch(1);
    v->addLayout(bottoni);
    if (!titolo) v->addStretch(1);
    connect(aggiungi, &QPushButton::clicked, this, [this] { Frontiera(windowTitle().toStdString(), [&] { AggiungiRiga(); }); });
    connect(elimina, &QPushButton::clicked, this, [this] {
        Frontiera(windowTitle().toStdString(), [&] {
            // The row of the field last entered, else the last one.
            Voce* x = VocePer(focusWidget());
            EliminaRiga(x && x->riga > 0 ? x->riga : motore_.Righe());
        });
    });
    // Under a title the rows are already on a page in the tabs; only a separate area has to be
    // added.
    if (!area) return;
    area->setWidget(dentro);
    pagine_->addTab(area, QStringLiteral("Righe"));
}

void FinestraMotore::AggiornaBarra() {
    const RecordForm& r = Corrente();
    const bool tipiMultipli = descr_.record.size() > 1;
    const bool numerato = !r.tipo.campoNumero.empty();
    barra_->setVisible(tipiMultipli || numerato);
    tipi_->setVisible(tipiMultipli);
    {
        // The bar follows the engine here; the box is only brought in line, with its signals held.
        QSignalBlocker blocco(tipi_);
        tipi_->setCurrentIndex(motore_.Tipo());
    }
    // The list is asked of the engine only while it is open; closed, it counts as empty and both
    // arrows are off.
    const auto numeri = motore_.Aperto() ? motore_.Numeri(motore_.Tipo()) : std::vector<int>{};
    const auto it = std::find(numeri.begin(), numeri.end(), motore_.Numero());
    precedente_->setVisible(numerato);
    successivo_->setVisible(numerato);
    nuovo_->setVisible(numerato);
    // A new record is not in the list yet, but can still go back. With records 1, 2 and 3 saved
    // and a new number 4 shown, previous is on and next is off; on record 1 it is the other way
    // round.
    precedente_->setEnabled(numerato && ((it != numeri.end() && it != numeri.begin()) ||
                                         (it == numeri.end() && !numeri.empty())));
    successivo_->setEnabled(numerato && it != numeri.end() && it + 1 != numeri.end());
    posizione_->setText(Posizione());
}

QString FinestraMotore::Posizione() const {
    const RecordForm& r = Corrente();
    if (!motore_.Aperto()) return {};
    // The main record alone says it in the status line.
    if (r.tipo.campoNumero.empty())
        return motore_.Esistente() || motore_.Tipo() == 0 ? QString() : QStringLiteral("Nuovo record");
    const auto numeri = motore_.Numeri(motore_.Tipo());
    const auto it = std::find(numeri.begin(), numeri.end(), motore_.Numero());
    if (it == numeri.end() || !motore_.Esistente())
        return QStringLiteral("Nuovo record (n. %1)").arg(motore_.Numero());
    // Gives the place in the list, not the record's number: with records 1, 3 and 7, number 3
    // reads "Record 2 di 3".
    return QStringLiteral("Record %1 di %2").arg(it - numeri.begin() + 1).arg(numeri.size());
}

// ---- values ----------------------------------------------------------------------------------------

QString FinestraMotore::Mostra(const Voce& v) const {
    // Turns the engine's value into what the editor shows. Lascia does the reverse, so a change to
    // a format here has to be matched there.
    std::string t = v.riga ? motore_.TestoRiga(v.riga, v.campo->nome) : motore_.Testo(v.campo->nome);
    switch (v.campo->tipo) {
        case TipoTesto: {
            while (!t.empty() && (t.back() == ' ' || t.back() == '\0')) t.pop_back();
            // The engine's text is in code page 1252; it is stripped of trailing blanks and nulls
            // first, so the padding of a fixed-length field does not show.
            return Q(Cp1252ToUtf8(t));
        }
        case TipoIntero:
        case TipoLungo:
            // Zero shows as an empty field, and Lascia turns an empty field back into "0".
            return t == "0" ? QString() : Q(t);
        case TipoImporto: {
            if (t.empty()) return {};
            // Catches zero however it is written, such as "0", "0.00" or "-0.00", and shows it as
            // an empty field.
            bool zero = std::all_of(t.begin(), t.end(), [](char c) { return c == '0' || c == '.' || c == '-'; });
            if (zero) return {};
            std::string b = t;
            // FormatStr rewrites the text in place, and grouping makes it longer, hence 16 spare
            // bytes. Reading back through c_str drops the nulls left over.
            b.resize(b.size() + 16, '\0');
            FormatStr(b.data(), TipoImporto, 24, 0);
            return Q(std::string(b.c_str()));
        }
        case TipoData: {
            if (t.empty()) return {};
            std::string b = t;
            b.resize(b.size() + 8, '\0');
            FormatStr(b.data(), TipoData, 10, 0);
            return Q(std::string(b.c_str()));
        }
        default:
            return Q(t);
    }
}

// Brings every editor in line with the engine, because a hook run for one field may have changed
// others. It may rebuild the pages, so a caller must not use a Voce it held before; it has to look
// the field up again.
void FinestraMotore::MostraValori() {
    // Rows added or removed by a hook, or another kind: the pages follow.
    if (tipoCostruito_ != motore_.Tipo() || (Corrente().tipo.HaRighe() && righeCostruite_ != motore_.Righe())) {
        // The same kind keeps the tab the user was on; another kind starts from its first.
        const bool stesso = tipoCostruito_ == motore_.Tipo();
        int pagina = stesso ? pagine_->currentIndex() : 0;
        Costruisci();
        // A kind whose record shows no field of its own: its rows are what the user works.
        if (!stesso && Corrente().tipo.HaRighe() &&
            std::none_of(voci_.begin(), voci_.end(), [](const Voce& v) { return v.riga == 0; }))
            pagina = pagine_->count() - 1;
        // The rebuild may have left fewer pages, so the index is held to the last one.
        pagine_->setCurrentIndex(std::min(pagina, pagine_->count() - 1));
    }
    for (auto& v : voci_) {
        // This text is the reference for later: Lascia takes the field as changed only when the
        // editor differs from it.
        v.mostrato = Mostra(v);
        QSignalBlocker b(v.editor);
        v.editor->setText(v.mostrato);
        // Without this a long text would show its end, where setText leaves the cursor.
        v.editor->setCursorPosition(0);
    }
    AggiornaBarra();
    if (compagno_) compagno_->RecordMostrato();
}

// Names match without regard to case. riga 0 gives the record's own field, a number from 1 that
// row's. The pointer is good only until the next Costruisci.
FinestraMotore::Voce* FinestraMotore::VocePer(const std::string& campo, int riga) {
    for (auto& v : voci_)
        if (v.riga == riga && Maiuscolo(v.def.nome) == Maiuscolo(campo)) return &v;
    return nullptr;
}

// A widget that is not one of the current editors gives nullptr, and so does a null one, so
// callers can pass focusWidget() as it is.
FinestraMotore::Voce* FinestraMotore::VocePer(QObject* editor) {
    for (auto& v : voci_)
        if (v.editor == editor) return &v;
    return nullptr;
}

QLineEdit* FinestraMotore::Editor(const std::string& campo) const {
    for (const auto& v : voci_)
        if (v.riga == 0 && Maiuscolo(v.def.nome) == Maiuscolo(campo)) return v.editor;
    return nullptr;
}

QLineEdit* FinestraMotore::EditorRiga(int n, const std::string& campo) const {
    for (const auto& v : voci_)
        if (v.riga == n && Maiuscolo(v.def.nome) == Maiuscolo(campo)) return v.editor;
    return nullptr;
}

QString FinestraMotore::TestoMostrato(const std::string& campo) const {
    QLineEdit* e = Editor(campo);
    // An unknown field also reads as empty; Editor tells the two cases apart.
    return e ? e->text() : QString();
}

QString FinestraMotore::TestoMostratoRiga(int n, const std::string& campo) const {
    QLineEdit* e = EditorRiga(n, campo);
    return e ? e->text() : QString();
}

bool FinestraMotore::Entra(const std::string& campo) {
    Voce* v = VocePer(campo);
    return v && Entra(*v);
}

// Asks the engine, and through it the quadro's hook, whether the field is open now. The answer can
// change with other values, so it is asked at each entry and the editor is locked or unlocked to
// match.
bool FinestraMotore::Entra(Voce& v) {
    if (!motore_.Aperto()) return false;
    if (v.chiave) return false;
    int r = 0;
    // While dentro_ is set, focus changes caused by the hook, for example by a message it shows,
    // neither enter nor leave a field. Without it the hook could be called again from inside
    // itself.
    dentro_ = true;
    FrontieraErrori(windowTitle().toStdString(), [&] {
        r = v.riga ? motore_.AbilitatoRiga(v.riga, v.campo->offset, v.def.caso)
                   : motore_.Abilitato(v.campo->offset, v.def.caso);
    });
    dentro_ = false;
    v.editor->setReadOnly(r != 0);
    QPalette p = v.editor->palette();
    // The open colour comes from the application's palette, because the editor's own may still
    // hold the grey of an earlier refusal.
    p.setColor(QPalette::Base, r != 0 ? palette().color(QPalette::Window) : QApplication::palette().color(QPalette::Base));
    v.editor->setPalette(p);
    return r == 0;
}

// Drives a field from code by the user's own path: enter, set the text, leave. Hooks and checks
// run as they do for typing, and a closed field is left untouched.
EsitoCampo FinestraMotore::Digita(const std::string& campo, const QString& testo) {
    Voce* v = VocePer(campo);
    if (!v) return EsitoCampo::CampoSconosciuto;
    if (!Entra(*v)) return EsitoCampo::Disabilitato;
    v->editor->setText(testo);
    return Lascia(*v);
}

EsitoCampo FinestraMotore::DigitaRiga(int n, const std::string& campo, const QString& testo) {
    Voce* v = VocePer(campo, n);
    // Row 0 would find a field of the record itself, so numbers below 1 are refused here.
    if (!v || n < 1) return EsitoCampo::CampoSconosciuto;
    if (!Entra(*v)) return EsitoCampo::Disabilitato;
    v->editor->setText(testo);
    return Lascia(*v);
}

// Takes what was typed to the engine: the text is converted to the stored form by type, handed
// over with its hook, and then the whole form is shown again. v may be dead on return, since the
// pages may have been rebuilt.
EsitoCampo FinestraMotore::Lascia(Voce& v) {
    if (dentro_ || !motore_.Aperto()) return EsitoCampo::Accettato;
    const QString t = v.editor->text();
    // Unchanged text is not sent, so moving through the fields sets no unsaved flag. It also makes
    // a second call harmless, as when Enter stores a value and the focus then leaves the field.
    if (t == v.mostrato) return EsitoCampo::Accettato;
    if (v.editor->isReadOnly()) {
        v.editor->setText(v.mostrato);
        return EsitoCampo::Disabilitato;
    }
    std::string valore;
    QString err;
    switch (v.campo->tipo) {
        case TipoImporto:
            if (auto x = ImportoDaDigitato(t, v.campo->decimali, err)) valore = *x;
            break;
        case TipoData:
            if (auto x = DataDaDigitato(t, err)) valore = *x;
            break;
        case TipoIntero:
        case TipoLungo: {
            QString s = t.trimmed();
            bool ok = true;
            // Blanks around the number are dropped and the rest must be a whole number: " 12 " is
            // stored as "12", "1,5" gives the error, and an empty field becomes "0".
            if (!s.isEmpty()) s.toLongLong(&ok);
            if (!ok) err = QStringLiteral("Il valore deve essere un numero intero.");
            valore = s.isEmpty() ? "0" : s.toStdString();
            break;
        }
        default:
            valore = Utf8ToCp1252(t.toStdString());
            break;
    }
    // The text could not be converted: the engine has not been called, so the record is unchanged
    // and the former text goes back.
    if (!err.isEmpty()) {
        AvvisoValore(err);
        v.editor->setText(v.mostrato);
        // The user stays on the field, to type the value again.
        QPointer<QLineEdit> e = v.editor;
        // The focus may be moving right now, so it is taken back only once the current event is
        // over. By then a rebuild may have deleted the editor, hence the guarded pointer.
        QTimer::singleShot(0, this, [e] {
            if (e) {
                e->setFocus(Qt::OtherFocusReason);
                e->selectAll();
            }
        });
        return EsitoCampo::ValoreRifiutato;
    }
    EsitoCampo e = EsitoCampo::NonAperto;
    // Copies, because from here on v may no longer exist: the engine's hook or MostraValori can
    // lead to a rebuild of voci_.
    const CampoForm def = v.def;
    const int riga = v.riga;
    QPointer<QLineEdit> editor = v.editor;
    const QString mostrato = v.mostrato;
    dentro_ = true;
    FrontieraErrori(windowTitle().toStdString(), [&] {
        e = riga ? motore_.ImmettiCampoRiga(riga, def.nome, def.caso, valore) : motore_.ImmettiCampo(def.nome, def.caso, valore);
    });
    dentro_ = false;
    // A new value for the field that was refused clears the old refusal; the result below decides
    // whether it is set again. Refusals are kept for one field at a time, the last.
    if (rifiuto_ && rifiuto_->campo == def.nome && rifiuto_->riga == riga) rifiuto_.reset();
    switch (e) {
        case EsitoCampo::Accettato:
            modificato_ = true;
            MostraValori();
            break;
        case EsitoCampo::Rifiutato: {
            // The hook keeps the user on the field; the buffer is as the hook left it.
            modificato_ = true;
            MostraValori();
            // The pages may have been built again: the field's editor now.
            QLineEdit* ora = riga ? EditorRiga(riga, def.nome) : Editor(def.nome);
            // A value the hook left as typed is one it refused: it is not saved while it stays.
            if (Voce* x = VocePer(def.nome, riga); x && !x->mostrato.trimmed().isEmpty() &&
                NormaleDigitato(*x, t) == x->mostrato.trimmed())
                rifiuto_ = Rifiuto{def.nome, riga, x->mostrato};
            // The editor itself is the timer's context, so if it is destroyed first the call is
            // dropped.
            if (ora) QTimer::singleShot(0, ora, [ora] { ora->setFocus(); ora->selectAll(); });
            break;
        }
        case EsitoCampo::ValoreRifiutato:
            AvvisoValore(QStringLiteral("Il valore digitato non è valido per il campo %1.").arg(def.etichetta));
            if (editor) editor->setText(mostrato);
            break;
        default:
            // Also reached when the engine call did not complete, as e starts at NonAperto: the
            // editor goes back to what it showed.
            if (editor) editor->setText(mostrato);
            break;
    }
    return e;
}

// ---- saving, deleting, moving ---------------------------------------------------------------------

EsitoRegistrazione FinestraMotore::Registra() {
    // The steps go from what can still be stopped to what cannot: the field in focus, a value
    // refused earlier, the companion's checks, the engine's write, and last the companion's own
    // save.
    if (!motore_.Aperto()) return EsitoRegistrazione::NonAperto;
    // Cleared at each try, because Salva and ConfermaUscita read it after the call to learn
    // whether the companion's part failed.
    compagnoNonSalvato_ = false;
    // A field being edited is stored first.
    if (Voce* v = VocePer(focusWidget())) {
        EsitoCampo e = Lascia(*v);
        if (e != EsitoCampo::Accettato) return EsitoRegistrazione::RifiutatoControlli;
    }
    // A value refused by the quadro's hook is never written: the user is taken back to it.
    if (Voce* v = rifiuto_ ? VocePer(rifiuto_->campo, rifiuto_->riga) : nullptr) {
        // The refusal holds only while the field shows the same text. If another field's hook has
        // changed it since, the refusal is dropped and the save goes on.
        if (v->mostrato == rifiuto_->mostrato) {
            MostraMessaggio("Il campo \"" + v->def.etichetta.toStdString() +
                                "\" contiene un valore non accettato: correggerlo prima di salvare.",
                            Pulsanti::OK, Icona::Esclamazione, windowTitle().toStdString());
            // The field's tab has to be in front before the focus is set, or the user would not
            // see the field.
            MostraPaginaDi(v->editor);
            v->editor->setFocus(Qt::OtherFocusReason);
            v->editor->selectAll();
            stato_->setText(QStringLiteral("Registrazione non eseguita: correggere i dati segnalati."));
            return EsitoRegistrazione::RifiutatoControlli;
        }
        rifiuto_.reset();
    }
    const bool prospetto = motore_.InProspetto();
    // The companion's checks come before the record is written: the user's No to what they
    // found leaves the quadro unsaved, never half saved.
    if (compagno_ && !prospetto && !compagno_->PrimaRegistrazione()) {
        stato_->setText(QStringLiteral("Registrazione non eseguita: correggere i dati segnalati."));
        return EsitoRegistrazione::BloccatoDalLog;
    }
    EsitoRegistrazione r = EsitoRegistrazione::NonAperto;
    dentro_ = true;
    if (!FrontieraErrori(windowTitle().toStdString(), [&] {
        r = motore_.Registra();
    })) r = EsitoRegistrazione::ErroreScrittura;
    dentro_ = false;
    // Done also after a failed save, since hooks that ran for it may have changed values.
    MostraValori();
    switch (r) {
        case EsitoRegistrazione::Salvato:
            modificato_ = false;
            // The main record was written with the prospect.
            if (prospetto) modificatoPrincipale_ = false;
            stato_->setText(prospetto ? QStringLiteral("Prospetto registrato") : QStringLiteral("Quadro registrato"));
            // The companion saves only once the record is written, and not for a prospect. A
            // failure here leaves the result at Salvato, as the record is saved, and is told
            // through the flag instead.
            compagnoNonSalvato_ = compagno_ && !prospetto && !compagno_->DopoRegistrazione();
            break;
        case EsitoRegistrazione::BloccatoDalLog:
        case EsitoRegistrazione::RifiutatoControlli:
            stato_->setText(QStringLiteral("Registrazione non eseguita: correggere i dati segnalati."));
            break;
        case EsitoRegistrazione::ErroreScrittura:
            stato_->setText(QStringLiteral("Registrazione non riuscita: i dati sono rimasti nel quadro."));
            break;
        default:
            break;
    }
    return r;
}

// Save and leave: a main record saved in full closes the window, a prospect goes back to its main
// record. When something was not saved the window stays open on the data.
EsitoRegistrazione FinestraMotore::Salva() {
    const bool prospetto = motore_.InProspetto();
    const EsitoRegistrazione r = Registra();
    if (r != EsitoRegistrazione::Salvato) return r;
    if (compagnoNonSalvato_) {
        stato_->setText(QStringLiteral("Quadro registrato; i dati del riquadro non sono stati salvati."));
        // The record is written but the companion is not: a result other than Salvato keeps
        // ChiudiQuadro from reporting the window as closed.
        return EsitoRegistrazione::BloccatoDalLog;
    }
    if (prospetto) {
        // F10 on a prospect: back to the main record, which the save brought up to date.
        const int prima = motore_.Tipo();
        motore_.TornaAlPrincipale();
        modificato_ = false;
        DopoSpostamento(prima);
        stato_->setText(QStringLiteral("Prospetto registrato"));
        return r;
    }
    SegnaRegistrato();
    motore_.Chiudi();
    Congeda();
    return r;
}

void FinestraMotore::SegnaRegistrato() {
    // As the panels do after a successful save: the shell opens the follow-on quadro on it.
    try {
        Utilita::Istanza().SalvaImpostazione(suite::ApplicazioneAttiva() + "\\Settings", "LastQuadroExitState",
                                             "DOSCROLL");
    } catch (...) {
        // the record is saved: a setting that cannot be written only keeps the follow-on closed
    }
}

// True means the record on show may be left. Yes counts only if both the record and the
// companion's part were saved; Annulla or a failed save keeps the user where they are.
bool FinestraMotore::ConfermaUscita() {
    if (Voce* v = VocePer(focusWidget())) Lascia(*v);
    if (!DaSalvare()) return true;
    const int r = MostraMessaggio(DomandaSalvataggio(), Pulsanti::SiNoAnnulla, Icona::Domanda, windowTitle().toStdString());
    if (r == vbCancel) return false;
    if (r == vbYes) return Registra() == EsitoRegistrazione::Salvato && !compagnoNonSalvato_;
    modificato_ = false;
    return true;
}

void FinestraMotore::MostraPaginaDi(QWidget* w) {
    for (int i = 0; i < pagine_->count(); ++i)
        if (pagine_->widget(i)->isAncestorOf(w)) pagine_->setCurrentIndex(i);
}

QString FinestraMotore::NormaleDigitato(const Voce& v, const QString& digitato) const {
    // What the form would show for the typed text: an amount with its grouping and decimals.
    if (v.campo->tipo != TipoImporto) return digitato.trimmed();
    QString err;
    auto x = ImportoDaDigitato(digitato, v.campo->decimali, err);
    if (!x || x->empty()) return digitato.trimmed();
    std::string b = *x;
    if (v.campo->decimali > 0) {
        const auto punto = b.find('.');
        // Brings the decimals to the field's number, as the form shows them. With two decimals
        // "1234.5" has its point at 4, so 6 - 4 - 1 = 1 decimal and one zero is added: "1234.50";
        // "1234" gets the point and two zeros.
        const int dec = punto == std::string::npos ? 0 : static_cast<int>(b.size() - punto - 1);
        if (punto == std::string::npos) b += '.';
        b.append(static_cast<size_t>(v.campo->decimali - dec), '0');
    }
    b.resize(b.size() + 16, '\0');
    FormatStr(b.data(), TipoImporto, 24, 0);
    return Q(std::string(b.c_str()));
}

// tipoPrima must be read before the move, as the engine is already on the new record here. The
// refused value belonged to the old record and is forgotten.
void FinestraMotore::DopoSpostamento(int tipoPrima) {
    rifiuto_.reset();
    const bool prospettoPrima = tipoPrima >= 0 && tipoPrima < static_cast<int>(descr_.record.size()) &&
                                descr_.record[static_cast<size_t>(tipoPrima)].tipo.Prospetto();
    // Back from a prospect, the main record is the one kept in memory, so its unsaved mark returns
    // with it. Without this its changes could be closed away without a question.
    if (prospettoPrima && !motore_.InProspetto()) modificato_ = modificatoPrincipale_;
    MostraValori();
    stato_->setText(motore_.Esistente() ? QString() : QStringLiteral("Nuovo record"));
}

// The moves asked for by the user pass here: another kind, next, previous, new, and back from a
// prospect. With nuovo set, numero is not used.
bool FinestraMotore::Vai(int tipo, int numero, bool nuovo) {
    if (!motore_.Aperto() || tipo < 0 || tipo >= static_cast<int>(descr_.record.size())) return false;
    const int prima = motore_.Tipo();
    if (!motore_.InProspetto() && descr_.record[static_cast<size_t>(tipo)].tipo.Prospetto()) {
        // Into a prospect from the main record: the main record stays in memory, its unsaved
        // changes with it (a prospect's save writes it).
        if (Voce* v = VocePer(focusWidget())) Lascia(*v);
        // Put aside because modificato_ now starts to speak for the prospect; DopoSpostamento puts
        // it back.
        modificatoPrincipale_ = modificato_;
    } else if (!ConfermaUscita()) {
        return false;
    }
    modificato_ = false;
    bool ok = false;
    dentro_ = true;
    FrontieraErrori(windowTitle().toStdString(), [&] {
        // Going back this way returns to the main record in memory; opening it by number would be
        // another request to the engine and is kept for the other moves.
        if (motore_.InProspetto() && !descr_.record[static_cast<size_t>(tipo)].tipo.Prospetto() && tipo == 0 && !nuovo)
            ok = motore_.TornaAlPrincipale();
        else
            ok = nuovo ? motore_.NuovoRecord(tipo) : motore_.ApriRecord(tipo, numero);
    });
    dentro_ = false;
    // Runs even if the move failed, so the form shows whatever record the engine is on.
    DopoSpostamento(prima);
    return ok;
}

bool FinestraMotore::ScegliTipo(int tipo) {
    // Picking the kind already shown is no move: no save question is asked.
    if (tipo == motore_.Tipo()) return true;
    return Vai(tipo, 0, false);
}

bool FinestraMotore::Successivo() {
    const auto numeri = motore_.Numeri(motore_.Tipo());
    // The first number above the current one; it needs the list in rising order. With 1, 3 and 7,
    // from 3 it opens 7 and from 7 there is nothing further.
    auto it = std::upper_bound(numeri.begin(), numeri.end(), motore_.Numero());
    if (it == numeri.end()) return false;
    return Vai(motore_.Tipo(), *it, false);
}

bool FinestraMotore::Precedente() {
    const auto numeri = motore_.Numeri(motore_.Tipo());
    // The first number not below the current one, so the entry before it is the previous record:
    // with 1, 3 and 7, from 3 it opens 1, and from a new record 8 it opens 7.
    auto it = std::lower_bound(numeri.begin(), numeri.end(), motore_.Numero());
    if (it == numeri.begin()) return false;
    return Vai(motore_.Tipo(), *(it - 1), false);
}

bool FinestraMotore::Nuovo() { return Vai(motore_.Tipo(), 0, true); }

bool FinestraMotore::AggiungiRiga() {
    if (!motore_.AggiungiRiga()) return false;
    modificato_ = true;
    // The engine's number of rows no longer matches the one built for, so this rebuilds the pages
    // with the new row.
    MostraValori();
    return true;
}

// n counts from 1. When the engine refuses, nothing is marked as changed and the form stays as it
// is.
bool FinestraMotore::EliminaRiga(int n) {
    if (!motore_.EliminaRiga(n)) return false;
    modificato_ = true;
    MostraValori();
    return true;
}

bool FinestraMotore::CancellaRecord() {
    if (!motore_.Aperto()) return false;
    // Refers to the description, which the moves below leave alone, so it still tells the kind of
    // the deleted record once the engine is elsewhere.
    const RecordForm& r = Corrente();
    // The main record of one record holds the whole quadro (its library deletes the prospects too).
    const bool unico = motore_.Tipo() == 0 && r.tipo.campoNumero.empty();
    if (MostraMessaggio(unico ? "Si desidera cancellare i dati del quadro?" : "Si desidera cancellare il record visualizzato?",
                        Pulsanti::SiNo, Icona::Domanda, windowTitle().toStdString(), 1) != vbYes)
        return false;
    const bool prospetto = motore_.InProspetto();
    // Kind and number are taken before the delete, as they are needed afterwards to find the
    // neighbouring record.
    const int tipo = motore_.Tipo();
    const int numero = motore_.Numero();
    // Anything but 0 counts as not deleted, including a call that did not complete and left the
    // -1.
    int esito = -1;
    dentro_ = true;
    FrontieraErrori(windowTitle().toStdString(), [&] {
        esito = motore_.Cancella();
    });
    dentro_ = false;
    if (esito != 0) {
        MostraValori();
        return false;
    }
    modificato_ = false;
    if (prospetto) {
        // A prospect deleted: back to the main record, which the delete brought up to date.
        modificatoPrincipale_ = false;
        motore_.TornaAlPrincipale();
    } else if (!r.tipo.campoNumero.empty()) {
        // The record now at that place, else the last one, else a new one.
        const auto numeri = motore_.Numeri(tipo);
        // Deleting 3 from 1, 2, 3 and 4 opens 4; deleting 4 finds nothing above it and opens 3,
        // the last.
        auto it = std::upper_bound(numeri.begin(), numeri.end(), numero);
        if (it != numeri.end())
            motore_.ApriRecord(tipo, *it);
        else if (!numeri.empty())
            motore_.ApriRecord(tipo, numeri.back());
        else
            motore_.ApriRecord(tipo, 1);
    }
    DopoSpostamento(tipo);
    // Set after DopoSpostamento, which writes the status line itself.
    stato_->setText(prospetto ? QStringLiteral("Prospetto cancellato") : QStringLiteral("Quadro cancellato"));
    return true;
}

// One level at a time: from a prospect to its main record, from the main record out of the window.
bool FinestraMotore::Esci() {
    if (!motore_.InProspetto()) return ChiudiQuadro();
    return Vai(0, 0, false);
}

bool FinestraMotore::ChiudiQuadro() {
    // Closing the widget calls closeEvent again; once Congeda has begun there is nothing more to
    // ask.
    if (chiudendo_) return true;
    if (motore_.Aperto()) {
        // A prospect shown: its changes first, then the main record's.
        if (motore_.InProspetto()) {
            // Vai asks about the prospect's changes and brings back the main record's unsaved
            // mark, which the check below then reads.
            if (!Vai(0, 0, false)) return false;
        }
        if (Voce* v = VocePer(focusWidget())) Lascia(*v);
        if (DaSalvare()) {
            int r = MostraMessaggio(DomandaSalvataggio(), Pulsanti::SiNoAnnulla, Icona::Domanda, windowTitle().toStdString());
            if (r == vbCancel) return false;
            // Salva closes the engine and dismisses the window itself when it succeeds, so nothing
            // is left to do here.
            if (r == vbYes) return Salva() == EsitoRegistrazione::Salvato;
        }
        FrontieraErrori(windowTitle().toStdString(), [&] {
            motore_.Chiudi();
        });
    }
    Congeda();
    return true;
}

void FinestraMotore::Congeda() {
    if (chiudendo_) return;
    chiudendo_ = true;
    // Sent while the window still exists, so the host can drop its handle before the widget goes.
    emit Chiusa();
    // The MDI sub-window that holds the window goes with it: no empty frame is left.
    if (auto* s = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // Closing the sub-window closes this widget too; closeEvent accepts it at once because
        // chiudendo_ is set.
        s->close();
        return;
    }
    close();
}

void FinestraMotore::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F10) {
        Frontiera(windowTitle().toStdString(), [&] { Salva(); });
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        Frontiera(windowTitle().toStdString(), [&] { Esci(); });
        return;
    }
    QWidget::keyPressEvent(e);
}

void FinestraMotore::closeEvent(QCloseEvent* e) {
    // A close from the window's frame asks the same questions as the button, and a refusal keeps
    // the window open.
    if (!chiudendo_ && !ChiudiQuadro()) {
        e->ignore();
        return;
    }
    e->accept();
}

bool FinestraMotore::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn && !dentro_) {
        if (Voce* v = VocePer(o); v && !v->chiave && !Entra(*v)) {
            // A closed field is passed over, in the direction the user was going.
            auto motivo = static_cast<QFocusEvent*>(e)->reason();
            // The focus is moved after the current focus event has ended. Shift+Tab goes on
            // backwards, any other way of entering goes forwards; the next field is asked in its
            // turn.
            QTimer::singleShot(0, this, [this, motivo] { focusNextPrevChild(motivo != Qt::BacktabFocusReason); });
        }
    } else if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && VocePer(o)) {
            Voce* v = VocePer(o);
            // Enter works like Tab, and with Shift like Shift+Tab, but moves on only if the value
            // was accepted. v is not used after Lascia, which may have rebuilt the entries.
            if (Lascia(*v) == EsitoCampo::Accettato) focusNextPrevChild(!(k->modifiers() & Qt::ShiftModifier));
            return true;
        }
        if (k->key() == Qt::Key_F10 || k->key() == Qt::Key_Escape) {
            // Handled before the editor sees them, so these two keys do the same from a field as
            // from the rest of the window.
            keyPressEvent(k);
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// ---- host face ----------------------------------------------------------------------------------

bool OspiteFormMotore::QuadroSemplice(const DescrittoreQuadro& quadro) {
    if (quadro.NomeDescrittore().empty() || !quadro.Definizione().haArchivio) return false;
    // The descriptor must be there: a quadro whose descriptor is missing has nothing to show.
    Pds set;
    // A quadro without a hook qualifies only if its descriptor loads and describes the archive its
    // records are kept in. The descriptor is loaded anew at each call.
    return set.Load(quadro.NomeDescrittore()) && set.Descrizione().Archivio(quadro.ArchivioRecord()) != nullptr;
}

std::string OspiteFormMotore::ClasseQuadro(const DescrittoreQuadro& quadro) {
    // Order of choice: a registered hook, then the other host's panel, then the plain form for a
    // quadro that can do without a hook. An empty string means that no window serves it.
    if (HookQuadro(quadro.Chiave())) return Classe(quadro.Chiave());
    // A panel of the control libraries keeps its quadro.
    std::string altra = altro_ ? altro_->ClasseQuadro(quadro) : std::string();
    if (!altra.empty()) return altra;
    return QuadroSemplice(quadro) ? Classe(quadro.Chiave()) : std::string();
}

std::int32_t OspiteFormMotore::ApriQuadro(const std::string& chiave, const std::string& classe, std::int16_t Modo,
                                          Variante& Parametri) {
    // A class that is not this host's goes to the other host; without one the answer is 0, the
    // same as for a failed opening.
    if (classe != Classe(chiave)) return altro_ ? altro_->ApriQuadro(chiave, classe, Modo, Parametri) : 0;
    const TabellaHook* hook = HookQuadro(chiave);
    auto* area = qobject_cast<QMdiArea*>(genitore_);
    // In an MDI area the form starts without a parent, since addSubWindow gives it one. Elsewhere
    // it has the host's parent, and the Window flag below keeps it a window of its own instead of
    // a part of that parent.
    auto* f = new FinestraMotore(hook ? *hook : HookQuadroSemplice(), area ? nullptr : genitore_);
    f->Contenitore(Contenitore());
    if (!area) f->setWindowFlag(Qt::Window, true);
    f->setAttribute(Qt::WA_DeleteOnClose, true);
    if (!f->Apri(chiave)) {
        // The form was not shown and Chiusa is not connected yet, so it is deleted directly and
        // leaves no handle behind.
        delete f;
        return 0;
    }
    const std::int32_t hwnd = ++prossimo_;
    finestre_[hwnd] = f;
    QObject::connect(f, &FinestraMotore::Chiusa, f, [this, hwnd] {
        // The handle goes first, so while the chooser is being told, Finestra no longer finds the
        // closing window.
        finestre_.erase(hwnd);
        if (scelta_) scelta_->QuadroChiuso(hwnd);
    });
    if (area) {
        QMdiSubWindow* s = area->addSubWindow(f);
        // The frame is deleted on closing, and the form inside it as its child.
        s->setAttribute(Qt::WA_DeleteOnClose, true);
        s->setWindowTitle(f->windowTitle());
        // As the panels: over the whole area, in front of the chooser, the same size each time.
        if (area->viewport()) s->setGeometry(area->viewport()->rect());
        s->show();
        s->raise();
        area->setActiveSubWindow(s);
    } else {
        f->show();
    }
    return hwnd;
}

FinestraMotore* OspiteFormMotore::Finestra(std::int32_t hwnd) const {
    // A handle that is unknown or already closed gives nullptr.
    auto it = finestre_.find(hwnd);
    return it == finestre_.end() ? nullptr : it->second.data();
}

}  // namespace suite::ui
