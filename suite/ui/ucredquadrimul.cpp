/*
 * Shows one section of a return's quadro as a list of whole record images and lets the user move
 * through, add, save and delete them by way of a hosted sub-panel. Attach builds the sub-panel and
 * the key ranges, LeggiElementi fills the list from the archive, and Carica or NuovoElemento hands
 * one image to the sub-panel. The position shown lives in corrente_ and nuovo_. Reading the list
 * does not touch these two, so each caller sets the position again after a read. Moves pass
 * through PuoLasciare first, which may itself save and read the list again.
 */
#include "ucredquadrimul.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

#include "base/errore.h"
#include "base/testo.h"
#include "com/errori_com.h"
#include "frontiera.h"
#include "com/registro.h"
#include "records/records.h"
#include "kelinput.h"
#include "logmessaggi.h"
#include "ret/dichiarazione.h"
#include "scroller.h"
#include "services/messaggi.h"

namespace suite::ui {

namespace {

constexpr const char* kDomandaSalvataggio =
    "I dati risultano essere variati. Si desidera effettuare il salvataggio?";
constexpr const char* kDomandaCancellazione = "Si desidera cancellare l'elemento visualizzato?";
constexpr const char* kDomandaCancellaSezione = "Si desidera cancellare tutti gli elementi della sezione?";

using testo::Maiuscolo;

// The answer of ControllaCancellazione: nothing to confirm (Empty, 0 or False), confirmed by the
// user in the panel's own question (2), or refused (anything else; the panel gave its message).
enum class Risposta { Nessuna, Confermata, Rifiutata };
// Empty and missing answers are tested before the conversion to a number. So 0 gives Nessuna and
// the standard question still follows, 2 gives Confermata and skips it, and 1 or -1 gives
// Rifiutata.
Risposta Consenso(const Variante& v) {
    if (v.EVuoto() || v.EMancante()) return Risposta::Nessuna;
    try {
        const auto n = v.Intero();
        if (n == 0) return Risposta::Nessuna;
        return n == 2 ? Risposta::Confermata : Risposta::Rifiutata;
    } catch (const Errore&) {
        // an answer that is not a number counts as a refusal
        return Risposta::Rifiutata;
    }
}

QToolButton* Pulsante(QWidget* padre, const QString& testo, const QString& suggerimento) {
    auto* b = new QToolButton(padre);
    b->setText(testo);
    b->setToolTip(suggerimento);
    b->setFocusPolicy(Qt::NoFocus);  // the keyboard stays on the element's fields
    b->setAutoRaise(true);
    return b;
}

}  // namespace

// The bar is declared before the label and the buttons in the class, so it exists when they take
// it as their parent. Keep that member order, because initialisation follows the declarations and
// not this list.
ucRedQuadriMul::ucRedQuadriMul(QWidget* parent)
    : QWidget(parent),
      barra_(new QWidget(this)),
      etichetta_(new QLabel(barra_)),
      bPrimo_(Pulsante(barra_, QStringLiteral("|◀"), QStringLiteral("Primo elemento"))),
      bPrec_(Pulsante(barra_, QStringLiteral("◀"), QStringLiteral("Elemento precedente"))),
      bSucc_(Pulsante(barra_, QStringLiteral("▶"), QStringLiteral("Elemento successivo"))),
      bUltimo_(Pulsante(barra_, QStringLiteral("▶|"), QStringLiteral("Ultimo elemento"))),
      bNuovo_(Pulsante(barra_, QStringLiteral("Nuovo"), QStringLiteral("Nuovo elemento"))),
      bCancella_(Pulsante(barra_, QStringLiteral("Cancella"), QStringLiteral("Cancella l'elemento"))),
      area_(new QWidget(this)) {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(2);
    auto* bl = new QHBoxLayout(barra_);
    bl->setContentsMargins(4, 2, 4, 2);
    bl->setSpacing(2);
    bl->addWidget(bPrimo_);
    bl->addWidget(bPrec_);
    etichetta_->setMinimumWidth(140);
    etichetta_->setAlignment(Qt::AlignCenter);
    bl->addWidget(etichetta_);
    bl->addWidget(bSucc_);
    bl->addWidget(bUltimo_);
    bl->addStretch(1);
    bl->addWidget(bNuovo_);
    bl->addWidget(bCancella_);
    barra_->setObjectName(QStringLiteral("barraElementi"));
    barra_->setStyleSheet(QStringLiteral("#barraElementi { background: #eef2f7; border-bottom: 1px solid #c8d0dc; }"));
    auto* al = new QVBoxLayout(area_);
    al->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(barra_);
    lay->addWidget(area_, 1);

    // Each button runs inside its own boundary: a failure is shown, never thrown into Qt.
    auto con = [this](QToolButton* b, auto azione) {
        // The control is the context object of the connection, so Qt drops the connection when the
        // control is destroyed and the captured pointer is not used after that.
        connect(b, &QToolButton::clicked, this, [this, azione] {
            FrontieraErrori(Titolo(), [&] {
                azione();
            });
        });
    };
    con(bPrimo_, [this] { Primo(); });
    con(bPrec_, [this] { Precedente(); });
    con(bSucc_, [this] { Successivo(); });
    con(bUltimo_, [this] { Ultimo(); });
    con(bNuovo_, [this] { Nuovo(); });
    con(bCancella_, [this] { Cancella(); });
    // No sub-panel exists yet, so this first call leaves the label blank and all six buttons
    // disabled until Attach.
    AggiornaBarra();
}

ucRedQuadriMul::~ucRedQuadriMul() {
    // The sub-panel's widget is ours only while it is shown: take it out before the reference
    // goes, so that Qt does not delete it a second time.
    if (sotto_) {
        sotto_->setParent(nullptr);
        sotto_.reset();
    }
}

void ucRedQuadriMul::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    AdattaBarra();
}

void ucRedQuadriMul::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    AdattaBarra();
}

// Widens the bar's right margin by the part of the control that lies beyond its container. With
// the control at x 300 and 500 wide in a container 700 wide, right() is 799, the excess is 800 -
// 700 = 100, and the margin becomes 104. The 4 is the right margin set in the constructor, so the
// two must change together.
void ucRedQuadriMul::AdattaBarra() {
    const QWidget* contenitore = parentWidget();
    const int oltre = contenitore ? std::max(0, geometry().right() + 1 - contenitore->width()) : 0;
    QMargins m = barra_->layout()->contentsMargins();
    // An unchanged excess ends here, which spares a new layout pass on each move or resize.
    if (m.right() == 4 + oltre) return;
    m.setRight(4 + oltre);
    barra_->layout()->setContentsMargins(m);
}

// Looks the quadro up with TrovaQuadro and tests the result, so a title is available even without
// a return or with a key it does not know. Error boxes can therefore use it at any stage.
std::string ucRedQuadriMul::Titolo() const {
    if (dichiarazione_)
        if (auto* q = dichiarazione_->TrovaQuadro(chiave_)) return q->Descrizione();
    return "Attenzione!";
}

void ucRedQuadriMul::ExternTables(int n) {
    externTables_ = std::max(0, n);
    // The storage grows but does not shrink: going from 3 to 1 sets the count to 1 and keeps the
    // three descriptions.
    if (tabelle_.size() < static_cast<std::size_t>(externTables_)) tabelle_.resize(static_cast<std::size_t>(externTables_));
}

// Growing here leaves the count of ExternTables as it was. The reference points into a vector, so
// a later call that grows it makes earlier references invalid.
TabellaEsterna& ucRedQuadriMul::Table(int k) {
    if (k < 1) com_errori::Solleva(com_errori::IndiceFuoriIntervallo, com_errori::TestoIndiceFuoriIntervallo);
    if (tabelle_.size() < static_cast<std::size_t>(k)) tabelle_.resize(static_cast<std::size_t>(k));
    return tabelle_[static_cast<std::size_t>(k - 1)];
}

// Gives a new instance its context only. The parent, the settings and InitUSC are left to Attach,
// because Rimuovi needs an instance that has not been through them. It relies on progid_, which
// Attach sets.
std::shared_ptr<SottoPannello> ucRedQuadriMul::CreaSottoPannello() const {
    auto o = CreaOggetto(progid_);
    auto p = std::dynamic_pointer_cast<SottoPannello>(o);
    if (!p) com_errori::Solleva(com_errori::TipoNonCorrispondente, com_errori::TestoTipoNonCorrispondente);
    p->Contenitore(contenitore_);
    p->Dichiarazione(dichiarazione_);
    p->ChildApp(childApp_);
    p->ucScroller(scroller_);
    p->NoModifica(noModifica_);
    return p;
}

// Starts with Detach, so attaching again replaces the previous sub-panel. An error raised before
// sotto_ is assigned leaves the control detached, with an empty list.
void ucRedQuadriMul::Attach() {
    Detach();
    if (!dichiarazione_) com_errori::Solleva(com_errori::OggettoNonImpostato, com_errori::TestoOggettoNonImpostato);
    DescrittoreQuadro* q = dichiarazione_->Quadro(chiave_);  // Errore 9 for an unknown key
    progid_ = PannelloDelQuadro(chiave_);
    if (progid_.empty())
        com_errori::Solleva(com_errori::CreazioneImpossibile, com_errori::TestoCreazioneImpossibile);

    // The key of the section's records: the index that the quadro names, else the primary one.
    chiave_parti_.clear();
    {
        Pds pds;
        if (pds.Load(q->NomeDescrittore())) {
            const Descrittore& d = pds.Descrizione();
            const LayoutDescrittore* l = d.Layout(q->LayoutPrimoRecord());
            // Without a layout for the first record, archive 0 is used to look for the index.
            int arch = l ? l->archivio : 0;
            const IndiceDescrittore* ind = nullptr;
            if (!q->DefinizioneChiave().empty()) ind = d.IndicePerNome(q->DefinizioneChiave(), arch);
            // Reached when the quadro names no key and also when the name is not found in this
            // archive.
            if (!ind) ind = d.Indice(arch, 0);
            if (ind)
                for (const auto& s : ind->segmenti) chiave_parti_.emplace_back(s.inizio, s.lunghezza);
        }
    }

    auto p = CreaSottoPannello();
    p->ImpostaPadre(this);
    // The sub-panel takes the section as the return's current quadro at InitUSC.
    dichiarazione_->QuadroAttivo(chiave_);
    p->UltImpostazioni(*this);
    if (PannelloPrincipale* o = Ospite()) o->UlterioriImpostazioniPadre(*this);
    // From here on the control counts as attached, so calls that the sub-panel makes back during
    // InitUSC find it in place. During UltImpostazioni it is not yet set.
    sotto_ = p;
    // The layout makes area_ the Qt parent of the widget while sotto_ also holds a reference. Both
    // the destructor and Detach have to take account of this double hold.
    area_->layout()->addWidget(p.get());
    p->InitUSC();
    p->show();
    LeggiElementi();
    // With an empty section Nuovo prepares the element, but it refuses when noModifica_ is set, so
    // a read-only empty section shows no new element.
    if (!elementi_.empty()) Carica(0);
    else Nuovo();
}

void ucRedQuadriMul::Detach() {
    if (sotto_) {
        // This second reference keeps the panel alive through TerminaUSC and the reset of sotto_,
        // until it is handed to RilasciaPiuTardi.
        auto p = sotto_;
        try {
            p->TerminaUSC();
        } catch (...) {
            // Releasing goes on whatever the panel's end raised.
        }
        sotto_.reset();
        RilasciaPiuTardi(std::move(p));
    }
    // The position is reset together with the list, since an old index would point outside it.
    elementi_.clear();
    corrente_ = -1;
    nuovo_ = false;
    AggiornaBarra();
}

// Walks up the parents and takes the nearest main panel. Null when the control stands outside one,
// so the callers test the result.
PannelloPrincipale* ucRedQuadriMul::Ospite() const {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* p = dynamic_cast<PannelloPrincipale*>(w)) return p;
    return nullptr;
}

// A missing return, quadro or register, or an archive that does not open, leaves the list empty
// without an error.
void ucRedQuadriMul::LeggiElementi() {
    elementi_.clear();
    if (!dichiarazione_) return;
    DescrittoreQuadro* q = dichiarazione_->TrovaQuadro(chiave_);
    RegistroQuadro* reg = q ? q->Reg(0) : nullptr;
    if (!reg) return;
    if (!reg->Apri(1, 0, 0, 0)) return;
    // Tells whether a record carries every byte piece shared with the host's element. A piece
    // "001" at offset 17 needs a record of at least 20 bytes with "001" in bytes 17 to 19. With no
    // pieces each record passes.
    auto dellOspite = [this](const std::string& b) {
        for (const auto& [offset, pezzo] : chiaveElementi_)
            if (offset < 0 || b.size() < static_cast<std::size_t>(offset) + pezzo.size() ||
                b.compare(static_cast<std::size_t>(offset), pezzo.size(), pezzo) != 0)
                return false;
        return true;
    };
    while (!reg->Fine() && reg->Record()) {
        // The image is copied, since the register then moves on to the next record.
        const std::string b = reg->Record()->buffer();
        if (dellOspite(b)) elementi_.push_back(b);
        if (reg->Successivo() != 0) break;
    }
    reg->Chiudi();
}

bool ucRedQuadriMul::SeguiElementoOspite() {
    if (!sotto_) return false;
    // The question comes before the list is read again, so a refusal leaves the list and the
    // element shown as they were.
    if (!PuoLasciare()) return false;
    LeggiElementi();
    if (!elementi_.empty()) return Carica(0);
    // A new element of the section, as Attach prepares one, without the question Nuovo asks.
    if (noModifica_) return false;
    return NuovoElemento();
}

// Joins the key's byte ranges into one string for comparison. Ranges (0, 1) and (1, 16) give the
// first 17 bytes of the record.
std::string ucRedQuadriMul::ChiaveDi(const std::string& record) const {
    std::string k;
    for (auto [inizio, lunghezza] : chiave_parti_) {
        // A range that starts past the end of a short record stops the key here, because substr
        // would throw. A range that only runs over the end is cut by substr.
        if (inizio >= static_cast<int>(record.size())) break;
        k += record.substr(static_cast<std::size_t>(inizio), static_cast<std::size_t>(lunghezza));
    }
    return k;
}

// Compares keys and not whole images, so an element is found again after its other fields have
// changed.
int ucRedQuadriMul::Posizione(const std::string& record) const {
    const std::string k = ChiaveDi(record);
    for (std::size_t i = 0; i < elementi_.size(); ++i)
        if (ChiaveDi(elementi_[i]) == k) return static_cast<int>(i);
    return -1;
}

// Builds the image in layers, and a later layer overwrites an earlier one: the cleared record, the
// kind and the declarant, the quadro's fixed bytes, then the bytes shared with the host's element.
// The result is empty when the quadro or its descriptor cannot be found.
std::string ucRedQuadriMul::BufferNuovo() const {
    DescrittoreQuadro* q = dichiarazione_ ? dichiarazione_->TrovaQuadro(chiave_) : nullptr;
    if (!q) return {};
    Pds pds;
    if (!pds.Load(q->NomeDescrittore())) return {};
    auto r = pds.Record(q->LayoutPrimoRecord());
    r->Clear();
    std::string b = r->buffer();
    // The record kind and the declarant, as the return lists the quadro's records, then the
    // quadro's fixed bytes (its section); the module number stays empty.
    auto metti = [&b](int offset, const std::string& testo) {
        if (offset < 0) return;
        // Pads with blanks up to the end of the piece. With 10 bytes in the buffer, a piece of 2
        // at offset 12 first extends it to 14.
        if (b.size() < static_cast<std::size_t>(offset) + testo.size()) b.resize(static_cast<std::size_t>(offset) + testo.size(), ' ');
        b.replace(static_cast<std::size_t>(offset), testo.size(), testo);
    };
    std::string cf = dichiarazione_->Dichiarante().CodiceFiscale();
    // Padded or cut to exactly 16 bytes, so that it fills offsets 1 to 16 whatever its length.
    cf.resize(16, ' ');
    metti(0, "A");
    metti(1, cf);
    for (const auto& f : q->Definizione().filtro) metti(f.offset, f.testo);
    for (const auto& [offset, pezzo] : chiaveElementi_) metti(offset, pezzo);
    return b;
}

// Asks nothing about unsaved changes, so a caller that may lose some goes through PuoLasciare
// first. The buffer must be set before CaricaElemento, which works on the record just given.
bool ucRedQuadriMul::Carica(int i) {
    if (!sotto_ || i < 0 || i >= static_cast<int>(elementi_.size())) return false;
    sotto_->SincronizzaAmbiente();
    sotto_->buffer(elementi_[static_cast<std::size_t>(i)]);
    sotto_->CaricaElemento();
    corrente_ = i;
    nuovo_ = false;
    AggiornaBarra();
    return true;
}

// True means that the caller may replace the element. After No the changes are still in the
// sub-panel, and it is the caller's next load that drops them. After Yes the list has been read
// again.
bool ucRedQuadriMul::PuoLasciare() {
    if (!sotto_ || !sotto_->Changed()) return true;
    int r = MostraMessaggio(kDomandaSalvataggio, Pulsanti::SiNoAnnulla, Icona::Domanda, Titolo());
    if (r == vbCancel) return false;
    if (r == vbYes) return Salva(true);
    return true;
}

bool ucRedQuadriMul::Vai(int i) {
    if (!sotto_ || i < 0 || i >= static_cast<int>(elementi_.size())) return false;
    // Asking for the stored element already shown succeeds without the save question and without a
    // reload.
    if (i == corrente_ && !nuovo_) return true;
    if (!PuoLasciare()) return false;
    // A save may have added the element shown: the list is read again, so look the target up
    // by its key.
    return Carica(i);
}

bool ucRedQuadriMul::Primo() { return Vai(0); }
bool ucRedQuadriMul::Ultimo() { return Vai(static_cast<int>(elementi_.size()) - 1); }
bool ucRedQuadriMul::Successivo() {
    // A new element counts as standing after the last one, so nothing follows it. At the last
    // stored element Vai refuses the index instead.
    if (nuovo_) return false;
    return Vai(corrente_ + 1);
}
bool ucRedQuadriMul::Precedente() {
    // From a new element the previous one is the last stored: with 3 elements this is index 2.
    if (nuovo_) return Vai(static_cast<int>(elementi_.size()) - 1);
    return Vai(corrente_ - 1);
}

bool ucRedQuadriMul::Nuovo() {
    if (!sotto_) return false;
    if (noModifica_) return false;
    if (!PuoLasciare()) return false;
    return NuovoElemento();
}

bool ucRedQuadriMul::Salva(bool continua) {
    if (!sotto_ || noModifica_) return false;
    // A value a field of the sub-panel refused is never written.
    if (!ValoriAccettati(sotto_.get(), Titolo())) return false;
    sotto_->SincronizzaAmbiente();
    if (!sotto_->Execute(continua ? "SAVECONTINUE" : "SAVE", 0)) return false;
    ultimoSalvato_ = continua ? sotto_->BufferCorrente() : sotto_->buffer();
    LeggiElementi();
    // The saved record may stand at another place in the list, so it is looked up by key. When it
    // is not among the elements listed, the position is -1 and the element shown counts as new.
    int i = Posizione(ultimoSalvato_);
    corrente_ = i;
    nuovo_ = i < 0;
    AggiornaBarra();
    // Sent after the list, the position and the bar are up to date, so a slot that asks for
    // nElemento gets the new state.
    emit ElementoSalvato(QByteArray(ultimoSalvato_.data(), static_cast<qsizetype>(ultimoSalvato_.size())));
    return true;
}

// Deletes in the archive only. The list, the position and the signal are left to Cancella and
// CancellaSezione. Quadro raises an error for an unknown key, unlike the TrovaQuadro used
// elsewhere.
bool ucRedQuadriMul::Rimuovi(const std::string& rigo) {
    DescrittoreQuadro* q = dichiarazione_->Quadro(chiave_);
    {
        // The inner block ends the life of the descriptor and its record before the sub-panel's
        // hook runs.
        Pds pds;
        if (!pds.Load(q->NomeDescrittore())) {
            MostraMessaggio("Errore nel caricamento del descrittore <" + q->NomeDescrittore() + ".x>",
                            Pulsanti::OK, Icona::Critico, Titolo());
            return false;
        }
        auto r = pds.Record(q->LayoutPrimoRecord());
        const LayoutDescrittore* l = pds.Layout(q->LayoutPrimoRecord());
        r->fdArchivio(pds.Handle(l ? l->archivio : 0));
        if (!q->DefinizioneChiave().empty()) r->SetKey(q->DefinizioneChiave());
        r->setBuffer(rigo);
        if (r->Delete() != 0) {
            MostraMessaggio("CANCELLAZIONE:" + std::to_string(r->Iserrno()), Pulsanti::OK, Icona::Nessuna, Titolo());
            return false;
        }
    }
    // The hook with the key runs on an instance of its own that had no InitUSC: it leaves the
    // instance without records, and the sub-panel shown must keep its own.
    if (sotto_->HaMembro("DopoCancellazioneConChiave", Oggetto::TipoChiamata::Metodo)) {
        auto fresco = CreaSottoPannello();
        Oggetto::Argomenti a{Variante::Array({Variante(rigo), Variante(chiave_)})};
        // The record is already gone at this point, so a failure of the hook is shown and the
        // method still answers true.
        FrontieraErrori(Titolo(), [&] {
            fresco->Chiama("DopoCancellazioneConChiave", Oggetto::TipoChiamata::Metodo, a);
        });
    } else if (sotto_->HaMembro("DopoCancellazione", Oggetto::TipoChiamata::Metodo)) {
        Oggetto::Argomenti a{Variante(rigo)};
        sotto_->Chiama("DopoCancellazione", Oggetto::TipoChiamata::Metodo, a);
    }
    return true;
}

bool ucRedQuadriMul::Cancella() {
    if (!sotto_ || noModifica_) return false;
    if (nuovo_ || corrente_ < 0) {
        // Nothing of it is in the archive: drop it and show what is there.
        if (!elementi_.empty()) return Carica(static_cast<int>(elementi_.size()) - 1);
        sotto_->buffer(BufferNuovo());
        sotto_->Execute("NEW", 0);
        AggiornaBarra();
        return true;
    }
    // A copy is needed, because reading the list again clears elementi_ while the signal and the
    // hooks still need the deleted image.
    const std::string rigo = elementi_[static_cast<std::size_t>(corrente_)];
    Risposta risposta = Risposta::Nessuna;
    if (sotto_->HaMembro("ControllaCancellazione", Oggetto::TipoChiamata::Metodo)) {
        Oggetto::Argomenti a{Variante(rigo)};
        risposta = Consenso(sotto_->Chiama("ControllaCancellazione", Oggetto::TipoChiamata::Metodo, a));
        if (risposta == Risposta::Rifiutata) return false;
    }
    // A deletion the panel's own question confirmed is not asked about again.
    if (risposta != Risposta::Confermata &&
        MostraMessaggio(kDomandaCancellazione, Pulsanti::SiNo, Icona::Domanda, Titolo(), 1) != vbYes)
        return false;

    if (!Rimuovi(rigo)) return false;
    std::string k = chiave_;
    dichiarazione_->AggiornaStatoQuadro(k, true, true);
    emit ElementoCancellato(QByteArray(rigo.data(), static_cast<qsizetype>(rigo.size())));

    int dove = corrente_;
    LeggiElementi();
    if (elementi_.empty()) {
        NuovoElemento();
    } else {
        // The element that moved into the freed place is shown, or the last one. Deleting index 0
        // of 3 shows index 0 again, and deleting index 2 of 3 gives min(2, 1) = 1.
        Carica(std::min(dove, static_cast<int>(elementi_.size()) - 1));
    }
    if (PannelloPrincipale* o = Ospite()) o->CheckFields();
    return true;
}

// Reads the list first, so that the check and the deletion work on what the archive holds now. The
// sub-panel's check runs even when the section is empty.
bool ucRedQuadriMul::CancellaSezione(bool mostraMessaggi) {
    if (!sotto_ || noModifica_) return false;
    LeggiElementi();
    if (sotto_->HaMembro("ControllaCancellaSezione", Oggetto::TipoChiamata::Metodo)) {
        Oggetto::Argomenti a{Variante::Array({Variante(mostraMessaggi), Variante(chiave_ + "|X"), Variante(true)})};
        Variante r = sotto_->Chiama("ControllaCancellaSezione", Oggetto::TipoChiamata::Metodo, a);
        bool rifiuta = false;
        try {
            // The sense differs from ControllaCancellazione: here a true answer refuses, Empty or
            // false lets the deletion go on, and there is no answer that replaces the user's
            // question.
            rifiuta = !r.EVuoto() && r.Booleano();
        } catch (const Errore&) {
            rifiuta = true;
        }
        if (rifiuta) return false;
    }
    if (elementi_.empty()) return true;
    if (MostraMessaggio(kDomandaCancellaSezione, Pulsanti::SiNo, Icona::Domanda, Titolo(), 1) != vbYes) return false;
    // One element after the other, each with its own hook, from the last.
    while (!elementi_.empty()) {
        // The position follows the element being deleted, so a hook that asks for nElemento gets
        // its number.
        corrente_ = static_cast<int>(elementi_.size()) - 1;
        nuovo_ = false;
        const std::size_t prima = elementi_.size();
        const std::string rigo = elementi_.back();
        if (!Rimuovi(rigo)) return false;
        emit ElementoCancellato(QByteArray(rigo.data(), static_cast<qsizetype>(rigo.size())));
        LeggiElementi();
        if (elementi_.size() >= prima) break;  // the archive kept it: do not loop
    }
    std::string k = chiave_;
    dichiarazione_->AggiornaStatoQuadro(k, true, true);
    NuovoElemento();
    if (PannelloPrincipale* o = Ospite()) o->CheckFields();
    // False when the loop stopped with elements still in the archive.
    return elementi_.empty();
}

// Needs a sub-panel, which the callers have checked, and asks no save question. The position
// becomes that of a new element even when the NEW verb answers false.
bool ucRedQuadriMul::NuovoElemento() {
    sotto_->SincronizzaAmbiente();
    sotto_->buffer(BufferNuovo());
    const bool ok = sotto_->Execute("NEW", 0);
    nuovo_ = true;
    corrente_ = -1;
    AggiornaBarra();
    return ok;
}

bool ucRedQuadriMul::EseguiVerbo(const std::string& verbo) {
    // Only the comparison uses capitals. A verb not listed here goes on to the sub-panel as it was
    // written.
    const std::string v = Maiuscolo(verbo);
    if (v == "NEW") return Nuovo();
    if (v == "NEXT") return Successivo();
    if (v == "PREVIOUS") return Precedente();
    if (v == "FIRST") return Primo();
    if (v == "LAST") return Ultimo();
    if (v == "SAVE") return Salva(false);
    if (v == "SAVECONTINUE") return Salva(true);
    if (v == "DELETE") return Cancella();
    if (v == "CHECKFIELDS") return ControllaSezione();
    return Execute(verbo, false);
}

bool ucRedQuadriMul::ControllaSezione() {
    if (!sotto_) return true;
    ::suite::ui::Log* log = scroller_ ? scroller_->Log() : nullptr;
    sotto_->SincronizzaAmbiente();
    // The element shown (mode 0 clears the log first), then every other stored element through
    // `buffer` (mode 2), each message filed under its element's number.
    if (log) log->setCurrentNumeroElemento(nElemento());
    bool ok = sotto_->Execute("CHECKFIELDS", 0);
    // The loop overwrites the sub-panel's buffer with the other elements, so the image of the
    // element shown is kept here and put back afterwards.
    const std::string tenuto = sotto_->buffer();
    for (std::size_t i = 0; i < elementi_.size(); ++i) {
        // A new element has no place in the list, so all the stored ones are checked in that case.
        if (!nuovo_ && static_cast<int>(i) == corrente_) continue;
        if (log) log->setCurrentNumeroElemento(static_cast<int>(i) + 1);
        sotto_->buffer(elementi_[i]);
        // The call stands to the left of the &&, so each element is checked even after an earlier
        // one has failed.
        ok = sotto_->Execute("CHECKFIELDS", 2) && ok;
    }
    sotto_->buffer(tenuto);
    if (log) {
        log->setCurrentNumeroElemento(nElemento());
        log->SynchMessages();
        // Show is called first for the same reason: the log appears even when a check has already
        // failed.
        return log->Show() && ok;
    }
    return ok;
}

// Each return that leaves KeyCode unchanged passes the key on to the hosting panel.
void ucRedQuadriMul::GestioneTasti(std::int16_t& KeyCode, std::int16_t Shift) {
    (void)Shift;
    constexpr std::int16_t Invio = 13;
    if (KeyCode != Invio || !sotto_) return;
    QWidget* attivo = QApplication::focusWidget();
    if (!attivo || !sotto_->isAncestorOf(attivo)) return;
    // The sub-panel's controls follow one another in the focus chain; leaving the sub-panel
    // means the control was its last one.
    for (QWidget* w = attivo->nextInFocusChain(); w && w != attivo; w = w->nextInFocusChain()) {
        if (!sotto_->isAncestorOf(w)) return;
        // Skips the inner parts of a composite control and its outer widget, so that Enter leaves
        // the whole control and does not stop inside it.
        if (w->isAncestorOf(attivo) || attivo->isAncestorOf(w)) continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            KeyCode = 0;
            return;
        }
    }
}

bool ucRedQuadriMul::Execute(const std::string& sAzione, bool bParam) {
    if (!sotto_) return true;
    return sotto_->Execute(sAzione, static_cast<std::int16_t>(bParam ? -1 : 0));
}

long ucRedQuadriMul::hwnd() { return HandleDi(window()); }

void ucRedQuadriMul::CheckFields() {
    if (PannelloPrincipale* o = Ospite()) o->CheckFields();
}

void ucRedQuadriMul::AggiornaDati() {
    if (PannelloPrincipale* o = Ospite()) o->AggiornaDati();
}

// With 3 stored elements and a new one on show the answer is 4. With an empty list it is 1, also
// when no sub-panel is attached.
std::int16_t ucRedQuadriMul::nElemento() {
    if (nuovo_ || corrente_ < 0) return static_cast<std::int16_t>(elementi_.size() + 1);
    return static_cast<std::int16_t>(corrente_ + 1);
}

std::int16_t ucRedQuadriMul::nElementi() { return static_cast<std::int16_t>(elementi_.size()); }

void ucRedQuadriMul::Refresh() {
    // Copied before the list is cleared, then looked up by key, because records added or removed
    // elsewhere shift the indexes. The sub-panel is not loaded again, so its fields stay as they
    // are.
    std::string mostrato = (!nuovo_ && corrente_ >= 0) ? elementi_[static_cast<std::size_t>(corrente_)] : std::string();
    LeggiElementi();
    if (!mostrato.empty()) {
        corrente_ = Posizione(mostrato);
        nuovo_ = corrente_ < 0;
    }
    AggiornaBarra();
}

// Has to run after each change of the list, the position or the sub-panel, since the label, the
// buttons and the signal ElementoMostrato all depend on it. With 3 stored elements and a new one
// shown, first, previous and last are enabled and next is not. With the only element shown, all
// four are disabled.
void ucRedQuadriMul::AggiornaBarra() {
    const int n = static_cast<int>(elementi_.size());
    if (!sotto_) etichetta_->setText(QString());
    else if (nuovo_ || corrente_ < 0) etichetta_->setText(QStringLiteral("Nuovo elemento (%1 registrati)").arg(n));
    else etichetta_->setText(QStringLiteral("Elemento %1 di %2").arg(corrente_ + 1).arg(n));
    const bool c = sotto_ != nullptr;
    bPrimo_->setEnabled(c && n > 0 && (nuovo_ || corrente_ > 0));
    bPrec_->setEnabled(c && n > 0 && (nuovo_ || corrente_ > 0));
    bSucc_->setEnabled(c && !nuovo_ && corrente_ + 1 < n);
    bUltimo_->setEnabled(c && n > 0 && (nuovo_ || corrente_ + 1 < n));
    bNuovo_->setEnabled(c && !noModifica_);
    bCancella_->setEnabled(c && !noModifica_);
    emit ElementoMostrato(nElemento(), n);
}

}  // namespace suite::ui
