/*
 * Shows the losses prospect as a modal dialog and lets the user edit its fields in the record the
 * caller passed. The dialog takes the record and a snapshot of its buffer first, and only when
 * shown creates the grid control by ProgID and gives it that same record. Each change then goes
 * through the computation library on a copy of the buffer, which replaces the record's buffer
 * before check box, grid and enabling are brought up to date. Annulla and Esc put the snapshot
 * back, while OK and the close box leave the edits in the record. Nothing here writes to an
 * archive: that is left to whoever owns the record.
 */
#include "prospettoperdite.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QApplication>
#include <QTimer>
#include <QVBoxLayout>

#include "base/errore.h"
#include "com/registro.h"
#include "panels/common/supporto/anni.h"
#include "panels/common/supporto/colori.h"
#include "panels/common/supporto/disattivazione.h"
#include "panels/common/supporto/tipi.h"
#include "panels/company/common/chiamate760.h"
#include "services/messaggi.h"
#include "ui/kelcontrolli.h"
#include "ui/kelspread.h"

namespace PANNELLI_NS {

using namespace suite::ui;
namespace c760 = chiamate760;

namespace {

// The darkened panel colour of the current palette (the prospect's background), the window
// colour when the palette is not set.
std::int32_t ColoreProspetto(const QWidget* w) {
    if (fnPaletteValida()) return gColoreDialogo[gIndiceColore];
    return ColoreSfondo(w);
}

// The two inputs of the previous return, always open.
bool SempreAperto(const std::string& macro) { return macro == "Q1HPERCONSEMP" || macro == "Q1HPERILTPRPEO"; }

// `testo` has two roles, chosen by `tipo`: a caption for static cells, a field name for KelInput
// and KelDisplay. `caso` is handed to the library when the cell changes.
struct Cella {
    const char* tipo;   // "Static Text", "KelInput", "KelDisplay", "Campo nullo"
    const char* testo;  // text of a static cell, field of the others
    int caso;
};

// The prospect's six rows of six cells.
const Cella kGriglia[6][6] = {
    {{"Static Text", "RS261 col.2", 0},
     {"KelInput", "Q1HPERCONSEMP", 15701},
     {"KelDisplay", "Q1HPERCONSEMPUT", 0},
     {"Static Text", "", 0},
     {"Static Text", "Anni precedenti misura limitata", 0},
     {"KelInput", "Q1HPEREPEIMPD", 15600}},
    {{"Static Text", "", 0},
     {"Static Text", "", 0},
     {"Static Text", "", 0},
     {"Static Text", "RS261 col.1", 0},
     {"Static Text", "Perdite misura limitata presente periodo", 0},
     {"KelInput", "Q1HPERLIMPRES", 0}},
    {{"Static Text", "", 0},
     {"Static Text", "", 0},
     {"Static Text", "", 0},
     {"Static Text", "RS261 col.2", 0},
     {"Static Text", "Perdite utilizzabili in misura limitata", 0},
     {"KelInput", "Q1HPEREQUAPE", 0}},
    {{"Static Text", "RS262 col.2", 0},
     {"KelInput", "Q1HPERILTPRPEO", 15701},
     {"KelDisplay", "Q1HRHPERC2", 0},
     {"Static Text", "", 0},
     {"Static Text", "Anno precedente senza limiti di tempo", 0},
     {"KelInput", "Q1HPEREQUIPE", 0}},
    {{"Campo nullo", "", 0},
     {"Campo nullo", "", 0},
     {"Campo nullo", "", 0},
     {"Static Text", "RS262 col.1", 0},
     {"Static Text", "di cui presente periodo d'imposta", 0},
     {"KelInput", "Q1HPERILTPRPE", 0}},
    {{"Campo nullo", "", 0},
     {"Campo nullo", "", 0},
     {"Campo nullo", "", 0},
     {"Static Text", "RS262 col.2", 0},
     {"Static Text", "Perdite senza limiti di tempo", 0},
     {"KelInput", "Q1HPERILTTOT", 0}},
};

}  // namespace

// ---- the control ---------------------------------------------------------------------------------

ucPePeImNoCo::ucPePeImNoCo() {
    fraUC_ = new QWidget(this);
    setMinimumSize(1050, 300);
    auto* l = new QVBoxLayout(fraUC_);
    check_ = new suite::ui::KelCheck(fraUC_);
    check_->setCaption(QStringLiteral("Calcoli manuali"));
    check_->setKelMacro("QH1INSMANPRO");
    check_->setKelCase(10501);
    check_->setValoreAttivo(QStringLiteral("S"));
    check_->setValoreNonAttivo(QStringLiteral("N"));
    l->addWidget(check_);
    auto* fraSpread = new QWidget(fraUC_);
    auto* ls = new QVBoxLayout(fraSpread);
    ls->setContentsMargins(0, 0, 0, 0);
    griglia_ = new suite::ui::KelSpread(fraSpread);
    griglia_->setIntestazioni(QString::fromUtf8("Rigo|Dichiarazione 2022|Utilizzo|Rigo|Dichiarazione 2023|Perdite")
                                  .split(QLatin1Char('|')));
    // The table counts from 0 and the grid from 1: kGriglia[0][1] becomes the cell at row 1,
    // column 2, bound to Q1HPERCONSEMP with case 15701.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) {
            const Cella& k = kGriglia[r][c];
            const QString tipo = QString::fromUtf8(k.tipo);
            const bool campo = tipo == QLatin1String("KelInput") || tipo == QLatin1String("KelDisplay");
            // Cells that are not fields get an empty macro, which is how sbAbilitaCampi later
            // recognises and skips them.
            KelCellaGriglia& cella = griglia_->DefinisciCella(r + 1, c + 1, campo ? k.testo : "", tipo);
            if (!campo) cella.setKelControlProperty(QStringLiteral("Text"), QString::fromUtf8(k.testo));
            if (campo) {
                cella.setKelControlProperty(QStringLiteral("KelCase"), k.caso);
                cella.setKelControlProperty(QStringLiteral("KelTipo"), 5);
            }
            if (c == 0 || c == 3) cella.setKelControlProperty(QStringLiteral("Bold"), true);
        }
    const int larghezze[6] = {140, 120, 120, 80, 210, 120};
    // Multiplying before dividing keeps the 1.3 scale in integers: 140 gives 182 and 210 gives
    // 273, whereas 13 / 10 taken first would give 1.
    for (int c = 0; c < 6; ++c) griglia_->KelGrid().setColWidth(c + 1, larghezze[c] * 13 / 10);
    // The six rows and the header in view, with the buttons below.
    griglia_->setMinimumHeight(7 * 30 + 12);
    griglia_->Tabella()->setMinimumHeight(7 * 30 + 12);
    ls->addWidget(griglia_);
    l->addWidget(fraSpread);
    auto* txtFittizio = new QLineEdit(fraUC_);
    txtFittizio->setFixedSize(0, 0);
    l->addWidget(txtFittizio);

    // Initialize: the background published as the window property, the controls painted.
    const std::int32_t colore = ColoreProspetto(this);
    setProperty(ProprietaSfondo, colore);
    for (QWidget* w : {fraUC_, fraSpread, static_cast<QWidget*>(check_), static_cast<QWidget*>(griglia_)})
        sbColoraControlli(w, ColoreSfondo(this), true);
    ImpostaColoreSfondo(this, colore);

    // Cancel is always cleared, so a change is never refused, whatever the library makes of it.
    connect(check_, &KelControlloBase::Change, this, [this](int, bool& Cancel) {
        sbDopoCampo(check_->KelMacro(), check_->KelCase());
        Cancel = false;
    });
    // The grid reports only the field name, so the case is looked up on its cell; without a cell,
    // case 0 is used.
    connect(griglia_, &suite::ui::KelSpread::CellChange, this, [this](int, const QString& macro, bool& Cancel) {
        const KelCellaGriglia* c = griglia_->Field(macro.toStdString());
        sbDopoCampo(macro.toStdString(), c ? c->KelControlProperty(QStringLiteral("KelCase")).toInt() : 0);
        Cancel = false;
    });
}

ucPePeImNoCo::~ucPePeImNoCo() { Termina(); }

// Runs once per binding: the dialog calls it on unloading and the destructor again, which then
// finds nothing to do. Record() with a record re-arms it.
void ucPePeImNoCo::Termina() {
    if (terminato_) return;
    terminato_ = true;
    // This detaches the check box only; the grid has its own call below. Both come before the
    // record is released.
    AttachDetach(false);
    try {
        griglia_->Detach();
    } catch (...) {
        // ending goes on: a grid that cannot be detached holds nothing the record lacks
    }
    m_oRecord.reset();
    setProperty(ProprietaSfondo, QVariant());
}

// A null record ends here, with nothing bound. Otherwise the order matters: the flag gets its
// default, then the controls are bound, then the enabling reads the flag.
void ucPePeImNoCo::Record(std::shared_ptr<::Record> r) {
    m_oRecord = std::move(r);
    if (!m_oRecord) return;
    terminato_ = false;
    // A blank flag becomes "N", the check box's unchecked value, before binding. The dialog took
    // its snapshot earlier, so cancelling brings the blank back.
    if (::Field* f = m_oRecord->Fields().Trova("QH1INSMANPRO"); f && f->IsEmpty()) f->SetValue("N");
    AttachDetach(true);
    sbAbilitaCampi();
}

void ucPePeImNoCo::AttachDetach(bool attacca) {
    // Each control on its own: one that cannot be bound does not stop the others.
    try {
        if (attacca) check_->Attach(m_oRecord);
        else check_->Detach();
    } catch (...) {
        // a check box that cannot be bound stays empty; the grid is bound all the same
    }
    if (!attacca) return;
    try {
        griglia_->Attach(m_oRecord);
    } catch (...) {
        // a grid that cannot be bound stays empty; the record is untouched
    }
}

// With the flag at "S" all the inputs are open; with any other value, or without the field, the
// six computed ones close, such as Q1HPEREPEIMPD, and Q1HPERCONSEMP and Q1HPERILTPRPEO are left as
// they are.
void ucPePeImNoCo::sbAbilitaCampi() {
    if (!m_oRecord) return;
    ::Field* f = m_oRecord->Fields().Trova("QH1INSMANPRO");
    const bool manuale = f && f->Testo() == "S";
    bool fuoco = false;
    for (int r = 1; r <= griglia_->KelGrid().Rows(); ++r)
        for (int c = 1; c <= griglia_->CelleRiga(r); ++c) {
            KelCellaGriglia* cella = griglia_->FieldFromCoords(r, c);
            if (!cella || cella->KelMacro().empty()) continue;
            if (cella->KelControlName() == QLatin1String("KelInput") && !SempreAperto(cella->KelMacro()))
                cella->setEnabled(manuale);
            // Read after the enabling above, so the grid accepts the focus only if at least one
            // input is open now.
            if (cella->KelControlName() == QLatin1String("KelInput") && cella->Enabled()) fuoco = true;
        }
    griglia_->setFocusPolicy(fuoco ? Qt::StrongFocus : Qt::NoFocus);
}

// Does nothing without a record or when it lacks the field, since the library needs the field's
// start position in the buffer.
void ucPePeImNoCo::sbDopoCampo(const std::string& macro, int caso) {
    if (!m_oRecord) return;
    ::Field* f = m_oRecord->Fields().Trova(macro);
    if (!f) return;
    std::string b = m_oRecord->buffer();
    // The library's answer is not read: the field exit always succeeds.
    c760::man03::DopoCampoSulRecord(b, f->Start(), caso);
    // The changed mark is saved and put back around the buffer's replacement, so the library's
    // recalculation does not alter it.
    const bool cambiato = m_oRecord->Changed();
    m_oRecord->setBuffer(b);
    m_oRecord->setChanged(cambiato);
    // The library may have rewritten other fields too, so both views are reread. The enabling
    // comes last because it depends on the flag in the new buffer.
    check_->AggiornaDaRecord();
    griglia_->KelRefresh();
    sbAbilitaCampi();
}

void ucPePeImNoCo::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The frame is in no layout of the control, so it must follow its size by hand.
    fraUC_->setGeometry(0, 0, width(), height());
}

// ---- the dialog ------------------------------------------------------------------------------------

frmPePeImNoCo::frmPePeImNoCo(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8("Perdite d'impresa degli esercizi precedenti non compensate nell'anno"));
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint &
                   ~Qt::WindowMinMaxButtonsHint);
    setModal(true);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    annulla_ = new QPushButton(QStringLiteral("Annulla"), this);
    for (QPushButton* b : {ok_, annulla_}) {
        b->setProperty("Grafico", true);
        // Qt makes the push buttons of a dialog auto-default; left so, Enter in a field could
        // press one.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(ok_, &QPushButton::clicked, this, [this] {
        Scarica();
        accept();
    });
    connect(annulla_, &QPushButton::clicked, this, [this] {
        // The restore must precede Scarica, which drops the record: in the other order sbAnnulla
        // would return without restoring.
        sbAnnulla();
        Scarica();
        reject();
    });
    auto* l = new QVBoxLayout(this);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    pulsanti->addWidget(ok_);
    pulsanti->addWidget(annulla_);
    l->addLayout(pulsanti);
    resize(1100, 400);
}

frmPePeImNoCo::~frmPePeImNoCo() { Scarica(); }

// Must be called before Mostra, because the control receives the record when it is created. A null
// record is reported as "91 - ..." in a message instead of reaching the caller, and a record set
// before stays with its snapshot.
void frmPePeImNoCo::Record(std::shared_ptr<::Record> r) {
    try {
        if (!r) throw Errore(91, "Variabile oggetto o variabile del blocco With non impostata");
        m_oRecord = std::move(r);
        m_sBufferIniziale = m_oRecord->buffer();
    } catch (const Errore& e) {
        suite::MostraMessaggio(std::to_string(e.Numero()) + " - " + e.Descrizione(), suite::Pulsanti::OK);
    }
}

void frmPePeImNoCo::Carica() {
    if (caricato_) return;
    caricato_ = true;
    sbImpostaColoriModello("760USC");
    const std::int32_t colore = ColoreProspetto(this);
    setProperty(ProprietaSfondo, colore);
    sbAbilitaPulsante(ok_, true);
    sbAbilitaPulsante(annulla_, true);
    sbCreaProspetto();
    sbColoraControlli(this, ColoreSfondo(this), true);
    ImpostaColoreSfondo(this, colore);
}

void frmPePeImNoCo::Mostra() {
    Carica();
    exec();
}

void frmPePeImNoCo::sbCreaProspetto() {
    // If the object created is not a ucPePeImNoCo the cast gives null, and the dialog opens with
    // its buttons alone.
    myCtl_ = std::dynamic_pointer_cast<ucPePeImNoCo>(suite::CreaOggetto(ProgIdProspettoPerdite));
    if (!myCtl_) return;
    myCtl_->setObjectName(QStringLiteral("myCtl"));
    auto* l = qobject_cast<QVBoxLayout*>(layout());
    l->insertWidget(0, myCtl_.get(), 1);
    myCtl_->setVisible(true);
    // Dialog and control share one record object, so the snapshot restored by sbAnnulla replaces
    // what the control edited.
    myCtl_->Record(m_oRecord);
    // Tab order: the check, the grid, then the two buttons (the control sits above them).
    myCtl_->installEventFilter(this);
    // A Qt event filter does not extend to children, so each descendant gets its own; a widget
    // added later would need one too.
    for (QObject* o : myCtl_->findChildren<QWidget*>()) o->installEventFilter(this);
    setTabOrder(myCtl_->KelCheck(), ok_);
    setTabOrder(ok_, annulla_);
}

// Only the buffer goes back; the changed mark keeps its value at the time of cancelling. The
// control is not refreshed, as the callers unload it straight after.
void frmPePeImNoCo::sbAnnulla() {
    if (!m_oRecord) return;
    const bool cambiato = m_oRecord->Changed();
    m_oRecord->setBuffer(m_sBufferIniziale);
    m_oRecord->setChanged(cambiato);
}

// Every way out passes here, the destructor included, and only the first call acts.
void frmPePeImNoCo::Scarica() {
    if (scaricato_) return;
    scaricato_ = true;
    setProperty(ProprietaSfondo, QVariant());
    if (myCtl_) {
        myCtl_->Termina();
        myCtl_->hide();
        if (layout()) layout()->removeWidget(myCtl_.get());
        // The layout had made the dialog the control's Qt parent. Without this the dialog would
        // delete an object that the shared pointer also owns.
        myCtl_->setParent(nullptr);
        // The control may be handling the key that closes the dialog: it goes once that is over.
        std::shared_ptr<ucPePeImNoCo> ctl = std::move(myCtl_);
        // The lambda holds the last reference of the dialog's. The application is the context, not
        // the dialog, which may be gone before the timer fires.
        QTimer::singleShot(0, qApp, [ctl] {});
    }
    m_oRecord.reset();
}

bool frmPePeImNoCo::eventFilter(QObject* o, QEvent* e) {
    // Key preview: Esc is the dialog's, whichever control has the focus; Enter reaches the dialog
    // when the control leaves it.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape) {
            keyPressEvent(k);
            // The key stops here, so the focused control never sees Esc.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void frmPePeImNoCo::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // Handled before the base class, whose own Esc would reject the dialog without restoring
        // the buffer.
        sbAnnulla();
        Scarica();
        reject();
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Enter moves to the next field; it never presses "OK".
        focusNextChild();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void frmPePeImNoCo::closeEvent(QCloseEvent* e) {
    // The close box keeps the changes, as "OK".
    Scarica();
    // Qt's close handling rejects the dialog, so its result alone does not tell whether the edits
    // were kept.
    QDialog::closeEvent(e);
}

}  // namespace PANNELLI_NS
