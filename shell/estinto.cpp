/*
 * Lets the user pick, in a modal dialog, the subject a return is entered for, and hands the chosen
 * tax code to the return. The dialog revolves around one shared record, rec_: the controls are
 * attached to it, and typed lookups, the arrows and the F5 list all change its contents.
 * Confirming reads the code from that record unless bSenzaSoggetto says the declarant itself is
 * meant. The archive is opened by each MyShow that needs it and released on every way out, so rec_
 * is null between runs and the handlers test it first. Callers read the outcome from Annullato.
 */
#include "estinto.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "clmdi.h"
#include "frame.h"
#include "ret/dichiarazione.h"
#include "ret/soggetto_estinto.h"
#include "services/messaggi.h"
#include "ui/kelinput.h"

namespace {

// Integer division drops the remainder: a width of 200 twips gives 13 pixels, and 6180 gives 412.
constexpr int Tw = 15;  // twips per pixel
QRect R(int x, int y, int w, int h) { return QRect(x / Tw, y / Tw, w / Tw, h / Tw); }

// Strips trailing blanks and NULs, then leading blanks, so that padded field text and typed text
// compare equal. A text of blanks only becomes empty.
std::string Rifila(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.substr(i);
}

// Characters `da` (from 1) to `a` of a fixed-width text; shorter texts give what they hold.
std::string Tratto(const std::string& s, std::size_t da, std::size_t a) {
    // Without this test substr would throw when the text ends well before the start position. `da`
    // must be at least 1, since da - 1 is unsigned and would wrap. For 20 to 59 the call below is
    // substr(19, 40).
    if (s.size() < da) return {};
    return s.substr(da - 1, a - da + 1);
}

constexpr const char* kTitolo = "Selezione sostituto / sogg. estinto";
constexpr const char* kEtichetta = "Sostituto dichiarante o soggetto estinto";
constexpr const char* kVistaRecord = "rd7sos0v";  // the declarant's subjects of the year

}  // namespace

frmEstinto::frmEstinto(ClMdi& contenitore, QWidget* parent) : QDialog(parent), contenitore_(contenitore) {
    setObjectName(QStringLiteral("frmEstinto"));
    setWindowTitle(QString::fromUtf8(kTitolo));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(6180 / Tw, 3645 / Tw);

    auto* cornice = new QFrame(this);
    cornice->setObjectName(QStringLiteral("Frame1"));
    cornice->setFrameShape(QFrame::Box);
    cornice->setFrameShadow(QFrame::Sunken);
    cornice->setGeometry(R(60, 90, 6050, 3030));

    auto* etichetta = new QLabel(QString::fromUtf8(kEtichetta), cornice);
    etichetta->setGeometry(R(105, 945, 5850, 240));
    const char* azioni[] = {"Vista;Lista Soggetti Estinti;F5;True|", "Vista;Soggetti Estinti;F5;True|"};
    const char* campi[] = {"SOSCODFISDIC", "SOSCODFISSOS"};
    const int larghezze[] = {2790, 2760};
    for (int i = 0; i < 2; ++i) {
        auto* k = new suite::ui::KelInput(cornice);
        k->setObjectName(QStringLiteral("KelInput_%1").arg(i));
        // The index must equal the slot in the array, because KelInput_FunctionKey uses the Index
        // it receives as a subscript of KelInput.
        k->setIndex(i);
        k->setKelMacro(campi[i]);
        k->setKelAzioni(QString::fromUtf8(azioni[i]));
        // Both inputs take the same place; sbModoInserimento keeps just one of them visible.
        k->Move(105, 1185, larghezze[i], 300);
        k->Editor()->installEventFilter(this);
        // Cancel is passed on by reference, so KelInput_Validate's answer reaches the control that
        // raised the event.
        connect(k, &suite::ui::KelControlloBase::Change, this, [this](int Index, bool& Cancel) { KelInput_Validate(Index, Cancel); });
        connect(k, &suite::ui::KelControlloBase::KelAzione, this,
                [this](int Index, const QString& Tasto) { KelInput_FunctionKey(Index, Tasto); });
        KelInput[static_cast<std::size_t>(i)] = k;
    }
    KelDisplay3 = new suite::ui::KelDisplay(cornice);
    KelDisplay3->setObjectName(QStringLiteral("KelDisplay_3"));
    KelDisplay3->setKelMacro("SOSCOGNDEN");
    KelDisplay3->Move(105, 1590, 5850, 315);
    KelDisplay2 = new suite::ui::KelDisplay(cornice);
    KelDisplay2->setObjectName(QStringLiteral("KelDisplay_2"));
    KelDisplay2->setKelMacro("SOSNOME");
    KelDisplay2->Move(105, 1920, 5850, 315);

    CmdPrev = new QPushButton(QStringLiteral("▲"), cornice);
    CmdPrev->setObjectName(QStringLiteral("CmdPrev"));
    CmdPrev->setGeometry(R(2910, 1170, 200, 150));
    CmdNext = new QPushButton(QStringLiteral("▼"), cornice);
    CmdNext->setObjectName(QStringLiteral("CmdNext"));
    CmdNext->setGeometry(R(2910, 1335, 195, 150));
    for (QPushButton* b : {CmdPrev, CmdNext}) {
        // A click on an arrow must not take the focus from TxtScroll, where the Up and Down keys
        // are caught.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        QFont f = b->font();
        f.setPixelSize(8);
        b->setFont(f);
        b->hide();
    }
    connect(CmdPrev, &QPushButton::clicked, this, [this] { CmdPrev_Click(); });
    connect(CmdNext, &QPushButton::clicked, this, [this] { CmdNext_Click(); });
    TxtScroll = new QLineEdit(cornice);
    TxtScroll->setObjectName(QStringLiteral("TxtScroll"));
    TxtScroll->setGeometry(R(2475, 1170, 210, 300));
    TxtScroll->installEventFilter(this);
    TxtScroll->hide();

    CmdOKEs = new QPushButton(QStringLiteral("Ok"), this);
    CmdOKEs->setObjectName(QStringLiteral("CmdOKEs"));
    CmdOKEs->setGeometry(R(3630, 3195, 1140, 360));
    cmdCancel = new QPushButton(QStringLiteral("Annulla"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(R(4950, 3195, 1140, 360));
    for (QPushButton* b : {CmdOKEs, cmdCancel}) {
        // With these flags off a focused button does not act on Enter itself; the key goes up to
        // keyPressEvent and so to TastoInvio.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(CmdOKEs, &QPushButton::clicked, this, [this] { CmdOKEs_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    // Must come last: it uses the inputs, the arrows and TxtScroll, which all have to exist by
    // now.
    sbModoInserimento(true);
}

// The controls can still be detached here, since Qt deletes child widgets later, in the base class
// destructor.
frmEstinto::~frmEstinto() { sbChiudiArchivioSostituti(); }

std::string frmEstinto::CodiceDichiarante() const { return contenitore_.DichiaranteCorrente().CodiceFiscale(); }

void frmEstinto::MyShow() {
    // Set first, so that every early return below counts as a refusal unless it clears the flag
    // itself.
    Annullato = true;
    ::Dichiarante& dichiarante = contenitore_.DichiaranteCorrente();
    ::Dichiarazione* d = contenitore_.Dichiarazione();
    if (!d) return;
    if (dichiarante.Anno() == 0) {
        if (auto studio = d->RecordStudio(2)) {
            dichiarante.Anno(static_cast<int>(studio->Field("STCOO2LP").Intero()));
            d->Anno(dichiarante.Anno());
        }
    }
    bool richiesto = false;
    d->RichiestaSoggetto(richiesto);
    if (!richiesto) {
        Annullato = false;
        return;
    }
    // 4. Without its archive the dialog has nothing to choose from: the launch is refused.
    if (!sbApriArchivioSostituti()) {
        // A failed opening can leave pds_ allocated with no record; this brings both back to null.
        sbChiudiArchivioSostituti();
        suite::MostraMessaggio("L'archivio dei sostituti e dei soggetti estinti non è disponibile: "
                               "il quadro non può essere aperto.",
                               suite::Pulsanti::OK, suite::Icona::Esclamazione, sTitoloApplicazione);
        return;
    }
    rec_->setPathArchivio("\\usr\\red7\\sostitut");
    rec_->setNomeDescrittore(kVista);
    rec_->SetVista(kVistaRecord);
    // The dialog object is reused, and the last run may have ended in browse mode.
    sbModoInserimento(true);
    sbImpostaChiaveSostituti();
    // Blocks until the dialog is hidden. By then the archive has been released and Annullato holds
    // the answer; the result of exec() is not used.
    exec();
}

// Hiding the dialog ends the loop of exec() in MyShow. Focus calls still queued do nothing
// afterwards, because they test isVisible() first.
void frmEstinto::MyHide() {
    hide();
    sbChiudiArchivioSostituti();
}

// On false the caller has to call sbChiudiArchivioSostituti, as nothing is undone here.
bool frmEstinto::sbApriArchivioSostituti() {
    pds_ = std::make_unique<Pds>();
    if (!pds_->Load(kDescrittore) || pds_->ApriArchivio(0) < 0) return false;
    rec_ = pds_->Record(0);
    sbCollegaControlliSostituti(true);
    rec_->fdArchivio(pds_->Handle(0));
    sbAzzeraRecordSostituti();
    return true;
}

// Releases in the reverse order of opening: controls, record, descriptor set. It may run
// repeatedly, for instance from MyHide and then the destructor; with nothing open it only detaches
// the controls again.
void frmEstinto::sbChiudiArchivioSostituti() {
    sbCollegaControlliSostituti(false);
    rec_.reset();
    pds_.reset();
}

void frmEstinto::sbAzzeraRecordSostituti() {
    rec_->Clear();
    // The handle is given again after Clear, so the emptied record is tied to the open archive in
    // any case.
    if (pds_) rec_->fdArchivio(pds_->Handle(0));
}

void frmEstinto::sbCollegaControlliSostituti(bool collega) {
    for (suite::ui::KelControlloBase* c :
         {static_cast<suite::ui::KelControlloBase*>(KelInput[0]), static_cast<suite::ui::KelControlloBase*>(KelInput[1]),
          static_cast<suite::ui::KelControlloBase*>(KelDisplay2), static_cast<suite::ui::KelControlloBase*>(KelDisplay3)}) {
        if (!c) continue;
        // Asking to attach while there is no record detaches instead, so no control is handed a
        // null record.
        if (collega && rec_)
            c->Attach(rec_);
        else
            c->Detach();
    }
}

void frmEstinto::sbModoInserimento(bool inserimento) {
    inserimento_ = inserimento;
    KelInput[0]->setVisible(inserimento);
    KelInput[1]->setVisible(!inserimento);
    CmdPrev->setVisible(!inserimento);
    CmdNext->setVisible(!inserimento);
    TxtScroll->setVisible(!inserimento);
    // Keeps the box behind its siblings: it is there to hold the keyboard focus in browse mode,
    // not to be read.
    TxtScroll->lower();
    // After the input's own key handling: the entry input, or the arrows' box in browse mode.
    QTimer::singleShot(0, this, [this] {
        // The mode is read when the timer fires, so after two quick changes the last one decides
        // the focus. The visibility test covers the call from the constructor and a dialog closed
        // meanwhile.
        if (isVisible()) (inserimento_ ? static_cast<QWidget*>(KelInput[0]) : TxtScroll)->setFocus();
    });
}

// With true it prepares a search: record type "A" and the declarant's year. With false the year is
// 0 and the record type stays as it was. SOSCODFISSOS is never touched, so a caller that searches
// by subject must set it.
void frmEstinto::ChiaveDichiarante(bool conTipoEAnno) {
    const ::Dichiarante& dichiarante = contenitore_.DichiaranteCorrente();
    if (conTipoEAnno) rec_->Field("SOSTIPOREC").SetValue("A");
    rec_->Field("SOSANNOCONT").SetValue(conTipoEAnno ? dichiarante.Anno() : 0);
    rec_->Field("SOSCODFISDIC").SetValue(dichiarante.CodiceFiscale());
    rec_->Field("SOSCODAZI").SetValue(static_cast<long long>(dichiarante.CodiceAzienda()));
}

void frmEstinto::sbImpostaChiaveSostituti() {
    if (!rec_) return;
    ChiaveDichiarante(false);
    const std::string anagrafica = contenitore_.AnagProcedura();
    // The name parts are cut from fixed columns: 40 characters from column 20, then 25 from column
    // 60. A shorter text gives shorter or empty parts.
    rec_->Field("SOSCOGNDEN").SetValue(Tratto(anagrafica, 20, 59));
    rec_->Field("SOSNOME").SetValue(Tratto(anagrafica, 60, 84));
    // SOSCODFISSOS may still hold a code from an earlier lookup, so Conferma relies on this flag
    // and not on the field being empty.
    bSenzaSoggetto = true;
}

void frmEstinto::Conferma() {
    // 1. The declarant itself hands an empty code.
    std::string codice;
    // The code must be copied before MyHide below, which releases the record.
    if (!bSenzaSoggetto && rec_) codice = rec_->Field("SOSCODFISSOS").Testo();
    if (::Dichiarazione* d = contenitore_.Dichiarazione()) d->CodiceSoggetto(codice);
    Annullato = false;
    MyHide();
}

void frmEstinto::CmdOKEs_Click() { Conferma(); }

void frmEstinto::cmdCancel_Click() {
    Annullato = true;
    MyHide();
}

// At either end the record stays where it is, and stands there again, so that the next step
// the other way leaves it at once.
void frmEstinto::CmdNext_Click() {
    if (rec_ && rec_->MoveNext() != 0) rec_->Reposition(false);
}

void frmEstinto::CmdPrev_Click() {
    if (rec_ && rec_->MovePrevious() != 0) rec_->Reposition(false);
}

// Looks up the text of the entry input, whichever input raised the event. It ends in one of three
// ways: the declarant confirmed, browse mode on the subject found, or the declarant's data put
// back with Cancel set.
void frmEstinto::KelInput_Validate(int /*Index*/, bool& Cancel) {
    if (!rec_ || inValidazione_) return;
    // Changing mode or fields below may raise the event again; the flag makes such a nested call
    // return at once. Every exit has to clear it, or later codes would no longer be validated.
    inValidazione_ = true;
    const std::string testo = Rifila(KelInput[0]->Editor()->text().toStdString());
    const ::Dichiarante& dichiarante = contenitore_.DichiaranteCorrente();
    if (testo == Rifila(dichiarante.CodiceFiscale())) {
        inValidazione_ = false;
        // Conferma closes the archive and empties rec_, so nothing after it may use the record.
        Conferma();
        return;
    }
    // 2. The first of the declarant's subjects of the year at or after the typed code.
    ChiaveDichiarante(true);
    rec_->Field("SOSCODFISSOS").SetValue(testo);
    int stato = rec_->Requery();
    // A search at or after a key can land past the declarant's own records, so type, tax code and
    // year are checked again, and a mismatch counts as not found.
    if (stato == 0 && (rec_->Field("SOSTIPOREC").Testo() != "A" ||
                       rec_->Field("SOSCODFISDIC").Testo() != Rifila(dichiarante.CodiceFiscale()) ||
                       rec_->Field("SOSANNOCONT").Intero() != dichiarante.Anno()))
        stato = 1;
    const std::string trovato = rec_->Field("SOSCODFISSOS").Testo();
    // rfind from position 0 tests for a prefix: "AB" accepts "AB12" but not "CAB1". Empty text is
    // excluded because it is a prefix of every code.
    if (stato == 0 && !testo.empty() && trovato.rfind(testo, 0) == 0) {
        sbModoInserimento(false);
        bSenzaSoggetto = false;
    } else {
        sbImpostaChiaveSostituti();
        Cancel = true;
        QTimer::singleShot(0, this, [this] {
            // Deferred so that the focus change in progress finishes first and cannot override
            // this one.
            if (inserimento_ && isVisible()) KelInput[0]->setFocus();
        });
    }
    inValidazione_ = false;
}

void frmEstinto::KelInput_FunctionKey(int Index, const QString& /*Tasto*/) {
    if (!rec_) return;
    ChiaveDichiarante(true);
    // The list works on a copy of the record, which is written back only after a pick, when Mostra
    // returns 0.
    std::string buffer = rec_->buffer();
    if (!lista_) lista_ = std::make_unique<suite::ui::ListaVista>();
    if (lista_->Mostra(kVista, buffer, "", 1) == 0) {
        rec_->setBuffer(buffer);
        bSenzaSoggetto = false;
        Conferma();
        return;
    }
    if (KelInput[static_cast<std::size_t>(Index)]->isVisible()) KelInput[static_cast<std::size_t>(Index)]->setFocus();
}

// In browse mode, or with the declarant's own code in the input, Enter confirms directly.
// Otherwise leaving the input triggers the lookup, so a confirmation still needs a second Enter
// once a subject is found.
void frmEstinto::TastoInvio() {
    if (!inserimento_) {
        Conferma();
        return;
    }
    if (Rifila(KelInput[0]->Editor()->text().toStdString()) == Rifila(CodiceDichiarante())) {
        Conferma();
        return;
    }
    // A Tab, so that the input is validated as it is left.
    if (QWidget* w = focusWidget())
        QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
}

void frmEstinto::TastoEsc() {
    if (inserimento_) {
        Annullato = true;
        MyHide();
        return;
    }
    // The record still stands on a subject here, so the declarant's data are written back after
    // the switch.
    sbModoInserimento(true);
    sbImpostaChiaveSostituti();
}

// Sees the keys of both inputs' editors and of TxtScroll before they do. Returning true consumes a
// key, which also keeps it from travelling up to keyPressEvent and being handled twice.
bool frmEstinto::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // On the entry input a typed code is validated by the input itself, as Enter leaves it.
            if (inserimento_ && o == KelInput[0]->Editor() &&
                Rifila(KelInput[0]->Editor()->text().toStdString()) != Rifila(CodiceDichiarante()))
                return false;
            TastoInvio();
            return true;
        case Qt::Key_Escape: TastoEsc(); return true;
        case Qt::Key_Down:
            // Up and Down step through the records only from TxtScroll; in the inputs they keep
            // their usual handling.
            if (o != TxtScroll) break;
            CmdNext_Click();
            return true;
        case Qt::Key_Up:
            if (o != TxtScroll) break;
            CmdPrev_Click();
            return true;
        default: break;
    }
    return QDialog::eventFilter(o, e);
}

// Serves the keys that no filtered editor consumed, such as Enter on a button. Enter and Escape do
// not reach QDialog, whose own handling would click a default button or reject.
void frmEstinto::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: TastoInvio(); return;
        case Qt::Key_Escape: TastoEsc(); return;
        default: QDialog::keyPressEvent(e);
    }
}

void frmEstinto::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Form_Activate: the entry input when it is shown, else "Annulla".
    QTimer::singleShot(0, this, [this] {
        if (KelInput[0]->isVisible())
            KelInput[0]->setFocus();
        else if (cmdCancel->isVisible())
            cmdCancel->setFocus();
    });
}

void frmEstinto::closeEvent(QCloseEvent* e) {
    // The close box: no choice, the launch is refused.
    Annullato = true;
    // Only the archive is released here: Qt hides the window once the close is accepted, and that
    // ends exec().
    sbChiudiArchivioSostituti();
    e->accept();
}

// Replaces QDialog's version, so a rejection coming from Qt itself also releases the archive.
void frmEstinto::reject() {
    Annullato = true;
    MyHide();
}
