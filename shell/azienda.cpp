/*
 * Runs the modal dialog in which the user searches for and picks a declarant for the current
 * procedure. Tables keyed by procedure number say which office set-up must exist, where the chosen
 * record holds its tax code and company code, and which archive and key lock it. MyShow checks the
 * set-up, builds the search list and blocks in exec; the list's states and the buttons lead to OK
 * or cancel, and both finish in MyHide. The outcome is left in annullato_, NewDichiarante and
 * pbAnagrafica, and a lock taken by OK outlives the dialog's hiding until bEndLock, another lock
 * attempt or the destructor releases it.
 */
#include "azienda.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

#include <cstring>

#include "base/clock.h"
#include "base/errore.h"
#include "clmdi.h"
#include "com/oggetto.h"
#include "frame_risorse.h"
#include "kel32/kel32.h"
#include "procedure.h"
#include "procedure_configurazione.h"
#include "services/messaggi.h"
#include "ui/mreq.h"
#include "ui/pannello.h"

namespace {

constexpr int TwipsPerPixel = 15;
// Integer division drops the remainder: the designed 6255 by 4620 twips become 417 by 308 pixels.
int Px(int twips) { return twips / TwipsPerPixel; }

// Procedures whose dialog takes no record lock.
bool SenzaBlocco(std::int32_t p) { return p == 7 || p == 12 || p == 15 || p == 16 || p == 19; }

// ---- the office set-up each procedure needs before the dialog shows ---------------------------
struct Prerequisito {
    std::int32_t procedura;
    // The number handed to RecordStudio; the set-up counts as present when that call gives a
    // record.
    int record;
    const char* messaggio;
};
constexpr const char* kStudio = "Non è stata inserita la personalizzazione dello studio.";
constexpr const char* kAnnoContabile = "Non è stato selezionato l'anno contabile con il quale si vuole operare.";
// MyShow acts on the first row of the procedure, so a second row for the same number would have no
// effect. A procedure without a row, such as 9, opens with no set-up check.
const Prerequisito kPrerequisiti[] = {
    {.procedura = 1, .record = 1, .messaggio = kStudio},   {.procedura = 4, .record = 0, .messaggio = kStudio},
    {.procedura = 5, .record = 0, .messaggio = kStudio},   {.procedura = 6, .record = 0, .messaggio = kStudio},
    {.procedura = 8, .record = 0, .messaggio = kStudio},   {.procedura = 7, .record = 2, .messaggio = kAnnoContabile},
    {.procedura = 10, .record = 3, .messaggio = kStudio},  {.procedura = 11, .record = 4, .messaggio = kStudio},
    {.procedura = 12, .record = 5, .messaggio = kAnnoContabile}, {.procedura = 13, .record = 6, .messaggio = kStudio},
    {.procedura = 14, .record = 7, .messaggio = kStudio},  {.procedura = 17, .record = 8, .messaggio = kStudio},
    {.procedura = 19, .record = 9, .messaggio = kAnnoContabile}, {.procedura = 20, .record = 10, .messaggio = kAnnoContabile},
};

// ---- how OK reads the chosen record --------------------------------------------------------------
// Positions from 1. `codice` 0: where fnCodiceAziendaDaBuffer reads it for the procedure.
struct LetturaScelta {
    std::int32_t procedura;
    // Position of the first character of the tax code, counted from 1: the value 4 means offset 3
    // in the record.
    int codiceFiscale;
    int codice;
    // The set-up record whose field campoAnno holds the year. The two go together: campoAnno is
    // null exactly where this is -1, and cmdOK_Click does not touch it then.
    int recordAnno;  // -1: no year from the set-up
    const char* campoAnno;
    // True makes OK give the declarant the current month from the suite's clock.
    bool meseDiOggi;
};
const LetturaScelta kLetture[] = {
    {.procedura = 1, .codiceFiscale = 4, .codice = 2, .recordAnno = -1, .campoAnno = nullptr, .meseDiOggi = false},
    {.procedura = 7, .codiceFiscale = 4, .codice = 2, .recordAnno = 2, .campoAnno = "STCOO2LP", .meseDiOggi = false},
    {.procedura = 10, .codiceFiscale = 8, .codice = 4, .recordAnno = -1, .campoAnno = nullptr, .meseDiOggi = false},
    {.procedura = 11, .codiceFiscale = 2, .codice = 18, .recordAnno = 4, .campoAnno = "DELSTUANNO", .meseDiOggi = true},
    {.procedura = 12, .codiceFiscale = 4, .codice = 2, .recordAnno = 5, .campoAnno = "STCICOO2LP", .meseDiOggi = false},
    {.procedura = 13, .codiceFiscale = 2, .codice = 18, .recordAnno = -1, .campoAnno = nullptr, .meseDiOggi = false},
    {.procedura = 15, .codiceFiscale = 2, .codice = 18, .recordAnno = -1, .campoAnno = nullptr, .meseDiOggi = false},
    {.procedura = 16, .codiceFiscale = 2, .codice = 18, .recordAnno = -1, .campoAnno = nullptr, .meseDiOggi = false},
    {.procedura = 18, .codiceFiscale = 2, .codice = 18, .recordAnno = -1, .campoAnno = nullptr, .meseDiOggi = false},
    {.procedura = 14, .codiceFiscale = 2, .codice = 18, .recordAnno = 7, .campoAnno = "SSPANNO", .meseDiOggi = false},
    {.procedura = 17, .codiceFiscale = 2, .codice = 18, .recordAnno = 8, .campoAnno = "CSOANNO", .meseDiOggi = false},
    {.procedura = 21, .codiceFiscale = 4, .codice = 0, .recordAnno = -1, .campoAnno = nullptr, .meseDiOggi = false},
};
// Every other procedure: tax code at 2, the code where fnCodiceAziendaDaBuffer reads it, and for
// the income returns the year of set-up record 2 when that record exists.
LetturaScelta LetturaPer(std::int32_t p) {
    // The table goes before the general rule, so a row added for an income return would replace
    // its default reading, year included.
    for (const auto& l : kLetture)
        if (l.procedura == p) return l;
    // For procedure 4 this gives tax code at 2 and the year from STCOO2LP of record 2; for 9 the
    // same tax code position and no year.
    const bool redditi = p == 4 || p == 5 || p == 6 || p == 8;
    return {.procedura = p, .codiceFiscale = 2, .codice = 0, .recordAnno = redditi ? 2 : -1,
            .campoAnno = redditi ? "STCOO2LP" : nullptr, .meseDiOggi = false};
}

// ---- the lock key of each procedure -------------------------------------------------------------
enum class Chiave { CodiceFiscale, Codice, Cpf };
struct Blocco {
    std::int32_t procedura;
    const char* archivio;
    Chiave chiave;
};
// The procedures named by SenzaBlocco have no row here. The two lists have to agree: a row for one
// of them would make OK take a lock that bEndLock and the cancel button then decline to release.
const Blocco kBlocchi[] = {
    {.procedura = 1, .archivio = "\\usr\\iva\\aniva11", .chiave = Chiave::Codice},
    {.procedura = 4, .archivio = "\\usr\\diz4\\anag4", .chiave = Chiave::CodiceFiscale},
    {.procedura = 8, .archivio = "\\usr\\diz4\\anag4", .chiave = Chiave::CodiceFiscale},
    {.procedura = 5, .archivio = "\\usr\\red5\\anag5", .chiave = Chiave::CodiceFiscale},
    {.procedura = 6, .archivio = "\\usr\\red6\\anag6", .chiave = Chiave::CodiceFiscale},
    {.procedura = 9, .archivio = "\\usr\\red3\\anag3", .chiave = Chiave::CodiceFiscale},
    {.procedura = 10, .archivio = "\\usr\\cpf\\qfd", .chiave = Chiave::Cpf},
    {.procedura = 11, .archivio = "\\usr\\del\\anadel", .chiave = Chiave::CodiceFiscale},
    {.procedura = 13, .archivio = "\\usr\\ria\\anaria", .chiave = Chiave::CodiceFiscale},
    {.procedura = 14, .archivio = "\\usr\\ssp\\anassp", .chiave = Chiave::CodiceFiscale},
    {.procedura = 17, .archivio = "\\usr\\cso\\anacso", .chiave = Chiave::CodiceFiscale},
    {.procedura = 18, .archivio = "\\usr\\cmu\\anacmu", .chiave = Chiave::CodiceFiscale},
    {.procedura = 20, .archivio = "\\usr\\tss\\anatss", .chiave = Chiave::Codice},
    {.procedura = 21, .archivio = "\\usr\\ivp\\ivpana", .chiave = Chiave::Codice},
    {.procedura = 23, .archivio = "\\usr\\dfe\\anadfe", .chiave = Chiave::CodiceFiscale},
};
const Blocco* BloccoPer(std::int32_t p) {
    for (const auto& b : kBlocchi)
        if (b.procedura == p) return &b;
    // No row means nothing to lock, which fnControllaLock reports as 0, the same as a lock
    // obtained.
    return nullptr;
}

// The 16 characters from `posizione` (from 1), trailing blanks dropped.
std::string CodiceFiscaleDa(const std::string& r, int posizione) {
    // Position 2 becomes offset 1. The length test comes before substr, which throws when the
    // offset is past the end; a record of one character therefore gives an empty code.
    const size_t da = static_cast<size_t>(posizione - 1);
    if (r.size() <= da) return {};
    // Near the end of the record substr takes what is left, so fewer than 16 characters can come
    // back. Blanks are then dropped at both ends.
    std::string cf = r.substr(da, 16);
    while (!cf.empty() && cf.back() == ' ') cf.pop_back();
    while (!cf.empty() && cf.front() == ' ') cf.erase(cf.begin());
    return cf;
}

// The search list as the shell's configuration reaches it: its members by name.
class OggettoRicerca : public Oggetto {
public:
    // The list is held by plain pointer and not owned, so this object must not be used after the
    // MReq is deleted.
    explicit OggettoRicerca(suite::ui::MReq* r) : r_(r) {
        RegistraScrittura("NomeArchivio", [this](const Variante& v) { r_->NomeArchivio(v.Testo()); });
        RegistraLettura("NomeArchivio", [this] { return Variante(r_->NomeArchivio()); });
        // Arguments are taken by position and handed on in the same order. The eighth may be left
        // out and then counts as false.
        RegistraMetodo("AggiungiChiave", [this](Argomenti& a) {
            r_->AggiungiChiave(Argomento(a, 0).Testo(), Argomento(a, 1).Intero(), Argomento(a, 2).Intero(),
                               Argomento(a, 3).Intero(), Argomento(a, 4).Intero(), Argomento(a, 5).Testo(),
                               Argomento(a, 6).Intero(), Facoltativo(a, 7, Variante(false)).Booleano());
            return Variante();
        });
        RegistraMetodo("AggiungiPrefisso", [this](Argomenti& a) {
            r_->AggiungiPrefisso(Argomento(a, 0).Intero(), Argomento(a, 1).Intero(), Argomento(a, 2).Intero(),
                                 Argomento(a, 3).Intero(), Argomento(a, 4).Testo());
            return Variante();
        });
        RegistraMetodo("AggiungiColonna", [this](Argomenti& a) {
            r_->AggiungiColonna(Argomento(a, 0).Intero(), Argomento(a, 1).Intero(), Argomento(a, 2).Intero(),
                                Argomento(a, 3).Intero(), Argomento(a, 4).Intero(), Argomento(a, 5).Testo());
            return Variante();
        });
    }
    std::string NomeClasse() const override { return "MReq"; }

private:
    suite::ui::MReq* r_;
};

}  // namespace

std::string frmAzienda::ArchivioBlocco(std::int32_t procedura) {
    const Blocco* b = BloccoPer(procedura);
    // An empty string stands for a procedure without a lock archive.
    return b ? b->archivio : "";
}

frmAzienda::frmAzienda(ClMdi& contenitore, QWidget* parent) : QDialog(parent), contenitore_(contenitore) {
    // Load.
    setObjectName("frmAzienda");
    setWindowTitle(QStringLiteral("Selezione Dichiarante"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    // At least the designed size; wider or taller where the search list's columns or the notice
    // need it (AdattaDimensioni), so that nothing is cut.
    setFixedSize(Px(6255), Px(4620));

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(Px(90), Px(75), Px(90), Px(75));
    auto* Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setMinimumHeight(Px(1380));
    auto* h = new QHBoxLayout(Frame1);
    auto* Image1 = new QLabel(Frame1);
    Image1->setObjectName("Image1");
    Image1->setPixmap(RisorseSuite().Immagine(46).scaled(Px(600), Px(555), Qt::KeepAspectRatio));
    Image1->setFixedSize(Px(600), Px(555));
    LabelMsg = new QLabel(Frame1);
    LabelMsg->setObjectName("LabelMsg");
    LabelMsg->setWordWrap(true);
    LabelMsg->setText(QString::fromUtf8(
        "Gli importi devono essere imputati all'unità di Euro, tranne dove espressamente specificato.\n"
        "Si consiglia la compilazione dei quadri seguendo l'ordine in cui sono esposti nel menù."));
    h->addWidget(Image1);
    // The stretch of 1 gives the notice the width left by the fixed-size picture, and its word
    // wrap follows that width.
    h->addWidget(LabelMsg, 1);
    v->addWidget(Frame1);

    Fratab1 = new QFrame(this);
    Fratab1->setObjectName("Fratab1");
    auto* t = new QVBoxLayout(Fratab1);
    // The frame's layout stays empty until MyShow puts the search list in it.
    t->setContentsMargins(Px(30), 0, 0, 0);
    v->addWidget(Fratab1, 1);

    auto* b = new QHBoxLayout;
    CmdCerca = new QPushButton(QStringLiteral("Cerca"), this);
    CmdCerca->setObjectName("CmdCerca");
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName("cmdOK");
    cmdCancel = new QPushButton(QStringLiteral("Annulla"), this);
    cmdCancel->setObjectName("cmdCancel");
    for (auto* p : {CmdCerca, cmdOK, cmdCancel}) p->setFixedSize(Px(1140), Px(360));
    b->addWidget(CmdCerca);
    b->addStretch(1);
    b->addWidget(cmdOK);
    b->addWidget(cmdCancel);
    v->addLayout(b);
    cmdOK->setDefault(true);
    connect(CmdCerca, &QPushButton::clicked, this, [this] { CmdCerca_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    bool esito = false;
    contesto_.Imposta("SelezioneDichiarante", suite::ui::HandleDi(this), esito);
    // MyShow stops before building the list unless this is set.
    contestoPronto_ = true;
    NewDichiarante.CodiceAzienda(0);
    NewDichiarante.CodiceFiscale("");
    // Starts as cancelled, so that a dialog which ends by any way other than an accepted OK reads
    // as a cancel.
    annullato_ = true;
    pbAnagrafica.clear();
}

frmAzienda::~frmAzienda() {
    // Unload: the search list, the declarant, the context and the lock go.
    scaricando_ = true;
    // Deleted here while the dialog's members still exist. Left to Qt, the child would go in the
    // base destructor, after the members that its state callback uses are gone.
    if (ricerca_) delete ricerca_.data();
    bool esito = false;
    contesto_.Imposta("", 0, esito);
    blocco_.Rilascia();
}

std::int32_t frmAzienda::Procedura() const { return contenitore_.Procedura; }
bool frmAzienda::ProceduraSenzaBlocco() const { return SenzaBlocco(Procedura()); }

// Returns after the dialog has closed, or at once when the set-up is missing; the caller then
// looks at annullato_ before using the declarant.
void frmAzienda::MyShow() {
    ::Dichiarazione* d = contenitore_.Dichiarazione();
    if (d) d->PreparaAvvio();
    // 2. The office set-up of the procedure.
    for (const auto& p : kPrerequisiti) {
        if (p.procedura != Procedura()) continue;
        // With no declaration at all a procedure listed in the table is refused too, with the same
        // message as for a missing record.
        if (!d || !d->RecordStudio(p.record)) {
            suite::MostraMessaggio(p.messaggio, suite::Pulsanti::OK, suite::Icona::Esclamazione, "Attenzione");
            annullato_ = true;
            hide();
            return;
        }
        break;
    }
    if (!contestoPronto_) return;
    bool esito = false;
    contesto_.Prepara(esito);
    contesto_.ImpostaFinestra(suite::ui::HandleDi(this), esito);
    // 5. The search list, configured by the shell.
    ricerca_ = new suite::ui::MReq(Fratab1);
    ricerca_->setObjectName("MioMReq1");
    // In pixels 405 - 4 = 401 by 170 - 4 = 166, the smallest size the list may take inside the
    // frame.
    ricerca_->setMinimumSize(Px(6075) - Px(60), Px(2550) - Px(60));
    Fratab1->layout()->addWidget(ricerca_);
    sbConfiguraRicercaDichiaranti(std::make_shared<OggettoRicerca>(ricerca_));
    // Connected after the configuration, so states raised while the list is being set up do not
    // reach the buttons; StatoRicerca(0) below puts them in their starting state.
    ricerca_->Stato.Collega([this](int s) { StatoRicerca(s); });
    ricerca_->show();
    StatoRicerca(0);
    // Has to follow the configuration, because the size depends on the columns just added.
    AdattaDimensioni();
    // Blocks in the dialog's own event loop until MyHide calls done.
    exec();
}

void frmAzienda::AdattaDimensioni() {
    // Forces the pending layout work now; otherwise the size hint could still be the one from
    // before the list or its columns changed.
    layout()->activate();
    QSize voluta = layout()->totalSizeHint().expandedTo(QSize(Px(6255), Px(4620)));
    // Never larger than the screen the dialog is on.
    if (const QScreen* schermo = screen()) voluta = voluta.boundedTo(schermo->availableGeometry().size());
    // A list that grew with a search widens the dialog; nothing makes it shrink while shown.
    if (isVisible()) voluta = voluta.expandedTo(size());
    // Skipped when the size is already right, so repeated searches do not set it again.
    if (voluta != size()) setFixedSize(voluta);
}

// The common end of OK, cancel and window close. It detaches the context from the window and drops
// the list, so whatever is needed from the list must be read before this call.
void frmAzienda::MyHide() {
    bool esito = false;
    contesto_.ImpostaFinestra(0, esito);
    // The search list may be the one raising the event that hides the dialog: it goes once the
    // event is over.
    if (ricerca_) {
        ricerca_->hide();
        ricerca_->deleteLater();
        // Cleared at once although the object lives until the event loop deletes it: a late click
        // on Cerca or OK then finds no list and does nothing.
        ricerca_ = nullptr;
    }
    // OK ends with Rejected as well, so the result of exec does not tell the two apart; annullato_
    // does.
    if (isVisible()) done(QDialog::Rejected);
}

// Receives the list's states: 0 leaves Cerca available and OK not, 1 the reverse, and 2 acts as a
// press of OK. Other values leave both buttons enabled or disabled as they were.
void frmAzienda::StatoRicerca(int stato) {
    switch (stato) {
        case 0:
            // A search was made: its rows may ask for wider columns.
            if (isVisible()) AdattaDimensioni();
            cmdOK->setEnabled(false);
            CmdCerca->setEnabled(true);
            break;
        case 1:
            cmdOK->setEnabled(true);
            CmdCerca->setEnabled(false);
            break;
        case 2:
            cmdOK_Click();
            // Leaves without touching the default button, since cmdOK_Click has normally hidden
            // the dialog and released the list by now.
            return;
        default:
            break;
    }
    // The default mark follows the enabled state, so Enter is offered to OK only while it can be
    // pressed.
    cmdOK->setDefault(cmdOK->isEnabled());
    cmdOK->setAutoDefault(cmdOK->isEnabled());
}

void frmAzienda::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Activation: the search list takes the focus (its errors are ignored).
    if (ricerca_) {
        ricerca_->Attiva(1);
    }
}

void frmAzienda::CmdCerca_Click() {
    if (!Fratab1->isEnabled() || !ricerca_) return;
    // The search list searches on the Enter key of its search text.
    auto* testo = ricerca_->findChild<QLineEdit*>();
    if (!testo) return;
    testo->setFocus();
    // A local event is enough because sendEvent delivers it before returning and does not take
    // ownership; postEvent would need one on the heap.
    QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(testo, &invio);
}

void frmAzienda::cmdOK_Click() {
    // After MyHide there is no list, so a second OK for the same choice ends here and annullato_
    // keeps its value.
    if (!ricerca_) return;
    annullato_ = false;
    // 2. The chosen record, read as the procedure lays it.
    const std::string r = ricerca_->RecordCorrente();
    const LetturaScelta l = LetturaPer(Procedura());
    ::Dichiarante nuovo;
    nuovo.CodiceFiscale(CodiceFiscaleDa(r, l.codiceFiscale));
    if (l.codice > 0) {
        const size_t da = static_cast<size_t>(l.codice - 1);
        // The code is a two-byte integer, so both bytes must lie inside the record. For procedure
        // 1, position 2 is offset 1 and the record needs at least 3 bytes; a shorter one gives
        // code 0.
        nuovo.CodiceAzienda(r.size() >= da + 2 ? ldint(r.data() + da) : 0);
    } else {
        nuovo.CodiceAzienda(fnCodiceAziendaDaBuffer(r, Procedura()));
    }
    if (l.recordAnno >= 0) {
        ::Dichiarazione* d = contenitore_.Dichiarazione();
        try {
            // No declaration or no such set-up record leaves the year unset, and the choice goes
            // on without it.
            if (auto s = d ? d->RecordStudio(l.recordAnno) : nullptr)
                nuovo.Anno(static_cast<int>(s->Field(l.campoAnno).Intero()));
        } catch (const Errore&) {
            // a set-up record without the field gives no year
        }
    }
    if (l.meseDiOggi) nuovo.Mese(suite::Adesso().mese);
    pbAnagrafica = r;
    nuovo.Tipo(1);
    // Stored before the lock is tried and not undone on a refusal, as is pbAnagrafica: after a
    // refused choice both still describe that record, and annullato_ alone marks it as not chosen.
    NewDichiarante = nuovo;
    // 4. A declarant that is not locked is not chosen, and the user is told why: in use on
    // another workstation, or its record not found.
    const bool rifiutato = fnControllaLock(NewDichiarante) != 0;
    if (rifiutato) annullato_ = true;
    MyHide();
    // Shown after MyHide, so the message does not appear on top of the selection dialog.
    if (rifiutato) blocco_.MostraRifiuto();
}

// Releases the lock under three conditions: the procedure uses locks, the container's current
// declarant has a code other than 0, and the lock archive is open. Otherwise the lock stays as it
// is and the dialog just closes as cancelled.
void frmAzienda::cmdCancel_Click() {
    if (!ProceduraSenzaBlocco() && contenitore_.DichiaranteCorrente().CodiceAzienda() != 0 && blocco_.Aperto())
        blocco_.Rilascia();
    annullato_ = true;
    MyHide();
}

// Replaces QDialog's own reject, which would hide the dialog without setting annullato_, dropping
// the list or detaching the context.
void frmAzienda::reject() {
    // Esc inside an active search stays with the search list.
    if (ricerca_ && ricerca_->RicercaAttiva()) return;
    cmdCancel_Click();
}

void frmAzienda::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        reject();
        // Accepted even when reject left the search running, so that Esc does not travel on to a
        // parent widget.
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void frmAzienda::closeEvent(QCloseEvent* e) {
    // A dialog being destroyed or already hidden has nothing left to cancel, so the event is let
    // through.
    if (scaricando_ || !isVisible()) {
        e->accept();
        return;
    }
    // Closing the window is a cancel; the lock archive is not touched.
    e->ignore();
    annullato_ = true;
    MyHide();
}

// Gives 0 when the declarant is locked or the procedure needs no lock, and another value when the
// lock is refused. The earlier lock is released even if the new one then fails.
std::int16_t frmAzienda::fnControllaLock(const ::Dichiarante& d) {
    // The lock of the previous call goes first.
    blocco_.Rilascia();
    std::string chiave;
    const Blocco* b = BloccoPer(Procedura());
    if (!b) return 0;
    // Cut to 16 characters so that it fits the fixed field of the Cpf key; a longer code would run
    // into the number stored at offset 19.
    const std::string cf = d.CodiceFiscale().substr(0, 16);
    switch (b->chiave) {
        case Chiave::CodiceFiscale:
            chiave = "A" + cf;
            break;
        case Chiave::Codice:
            chiave = "A  ";
            // Overwrites the two blanks after the "A" with the company code as a two-byte integer,
            // which makes a key of 3 bytes. The blanks are there to reserve that room.
            stint(static_cast<int>(d.CodiceAzienda()), chiave.data() + 1);
            break;
        case Chiave::Cpf:
            // The key has 21 bytes: the number 0 at offsets 0 and 1, "A" at 2, the tax code from 3
            // to 18 and the number 1 at 19 and 20. A tax code of 11 characters fills 3 to 13 and
            // leaves blanks up to 18.
            chiave = std::string(21, ' ');
            stint(0, chiave.data());
            chiave[2] = 'A';
            chiave.replace(3, cf.size(), cf);
            stint(1, chiave.data() + 19);
            break;
    }
    return static_cast<std::int16_t>(blocco_.Blocca(b->archivio, chiave));
}

// Ends the lock kept since OK. False also when there was none to end; otherwise the answer is that
// of the release.
bool frmAzienda::bEndLock() {
    if (ProceduraSenzaBlocco() || !blocco_.Aperto()) return false;
    return blocco_.Rilascia();
}
