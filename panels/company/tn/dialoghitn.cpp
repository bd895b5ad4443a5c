/*
 * Implements the modal dialogs opened from the TN and PN panels and the function that picks one by
 * index. DialogoTN is the common frame of four of them: it takes a column table, builds a cell for
 * each row and column under a field name, then binds the grid to a record, while the derived
 * classes add buttons, locked cells and their own load step. frmAbruzzo stands apart, with a plain
 * grid that it fills with text from a list of records. PreparaDialogoTN hands over the data and
 * loads the grid in a fixed order, and RegistraDialoghiTN installs the callback that shows the
 * dialog. On closing, done drops the references to the record and the return, so nothing may read
 * them from the dialog after exec.
 */
#include "dialoghitn.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

#include "base/errore.h"
#include "chiamatetn.h"
#include "grigliakel.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/anni.h"
#include "panels/common/supporto/colori.h"
#include "panels/common/supporto/disattivazione.h"
#include "panels/common/supporto/tipi.h"
#include "panels/credits/pannelli/dialogoru.h"
#include "prospetti.h"
#include "ret/childapp.h"
#include "services/messaggi.h"

namespace PANNELLI_NS {

using suite::ui::KelCellaGriglia;

namespace {

constexpr int Twip = 15;  // twips per pixel

// Index 0 or below means no palette; fnPaletteValida is then not called. Checking this first also
// keeps the index into gColoreDialogo above zero.
bool PaletteInUso() { return gIndiceColore > 0 && fnPaletteValida(); }

// A failure while a record property is set: its number and description in a box with OK.
void SegnalaErrore(const Errore& e) {
    suite::MostraMessaggio(std::to_string(e.Numero()) + " - " + e.Descrizione(), suite::Pulsanti::OK, suite::Icona::Nessuna, "");
}

}  // namespace

// Computes the top left corner of a box from a placement code. Some codes place it against the
// container's edges or centre, those from 15 to 22 just below or above an anchor. The unit is the
// caller's, and nothing is clamped: a box larger than its container gets negative coordinates.
void sbCalcolaPosizione(const DescrizioneRiquadro& d, int& x, int& y, int codice) {
    // Halves to even, as the rounding of the form's arithmetic does.
    const int cx = static_cast<int>(std::nearbyint(d.larghezzaContenitore / 2.0 - d.larghezza / 2.0));
    // With a container height of 300, a box of 101 gives 99.5 and so 100, while a box of 103 gives
    // 98.5 and so 98.
    const int cy = static_cast<int>(std::nearbyint(d.altezzaContenitore / 2.0 - d.altezza / 2.0));
    const int destra = d.larghezzaContenitore - d.larghezza, basso = d.altezzaContenitore - d.altezza;
    // The 15 leaves a gap of one pixel when the sizes are in twips. An anchor at 1500 with height
    // 300 puts the box below at 1815; a box 400 high goes above at 1085.
    const int sotto = d.ancoraTop + d.ancoraAltezza + 15, sopra = d.ancoraTop - d.altezza - 15;
    switch (codice) {
        // Code 0 yields -1, -1, which differs from the 0, 0 given for an unlisted code.
        case 0: x = -1, y = -1; break;
        case 1: x = cx, y = cy; break;
        case 3: x = cx, y = 0; break;
        case 4: x = destra, y = 0; break;
        case 5: x = 0, y = cy; break;
        case 7: x = destra, y = cy; break;
        case 8: x = 0, y = basso; break;
        case 9: x = cx, y = basso; break;
        case 10: x = destra, y = basso; break;
        case 15: x = 0, y = sotto; break;
        case 16: x = cx, y = sotto; break;
        case 17: x = destra, y = sotto; break;
        case 20: x = 0, y = sopra; break;
        case 21: x = cx, y = sopra; break;
        case 22: x = destra, y = sopra; break;
        default: x = 0, y = 0; break;
    }
}

// ---- the common frame ----------------------------------------------------------------------------

DialogoTN::DialogoTN(const char* nome, const char* caption, int righe, std::vector<Colonna> colonne)
    : QDialog(nullptr), caption_(caption), righe_(righe), colonne_(std::move(colonne)) {
    // The caption is only stored at construction; Carica puts it in the title bar at the first
    // load.
    setObjectName(QString::fromUtf8(nome));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    auto* lay = new QVBoxLayout(this);
    auto* fra = new QGroupBox(this);
    fra->setObjectName(QStringLiteral("Frame1"));
    auto* lf = new QVBoxLayout(fra);
    griglia_ = new suite::ui::KelSpread(fra);
    griglia_->setObjectName(QStringLiteral("KelSpread"));
    griglia_->Tabella()->verticalHeader()->hide();
    QStringList intestazioni;
    // Headings follow the order of colonne_, as do the cells: entry c of the table is grid column
    // c + 1.
    for (const Colonna& c : colonne_) intestazioni << QString::fromUtf8(c.caption);
    griglia_->setIntestazioni(intestazioni);
    lf->addWidget(griglia_);
    lay->addWidget(fra);
}

DialogoTN::~DialogoTN() = default;

// Returns null when the dialog has no button of that name, so callers test the result.
QPushButton* DialogoTN::Bottone(const char* nome) const { return findChild<QPushButton*>(QString::fromUtf8(nome)); }

// Only stores the record; the grid is bound to it later, in LoadSpread. frmRedditiImpEstere has
// its own version, which also keeps a copy of the buffer.
void DialogoTN::setRecord(std::shared_ptr<::Record> r) { record_ = std::move(r); }

// The frame is prepared at the first call only, while the cells are rebuilt at each one. Zero
// selects the TN field names, any other value the PN ones. In the TN case a failure while building
// the cells is dropped and the binding still goes ahead with the cells made so far.
void DialogoTN::LoadSpread(short nPannello) {
    if (!caricato_) Carica();
    try {
        sbCaricaGriglia(nPannello != 0);
    } catch (const Errore&) {
        // The PN2 layout stops at a failure, before the record is bound.
        if (nPannello != 0) return;
    }
    // Binding has to follow the building of the cells, because SvuotaRighe and DefinisciCella
    // replace what the grid holds.
    sbCollegaRecord(true);
    griglia_->KelRefresh();
}

void DialogoTN::Carica() {
    caricato_ = true;
    if (PaletteInUso()) setProperty("BKCOLOR", gColoreDialogo[gIndiceColore]);
    // The derived dialog's own step runs before the window title and the palette are applied.
    PassoProprio();
    // PreparaDialogoTN passes the child application after the load, so on that path the
    // registration happens in changeEvent, when the window becomes active.
    if (child_) RegistraFinestra();
    setProperty("IconaApplicazione", fnIconaApplicazione());
    setWindowTitle(QString::fromUtf8(caption_));
    if (PaletteInUso()) {
        // The controls are coloured using the background read before the next line changes it;
        // swapping the two lines would hand over the new colour instead.
        sbColoraControlli(this, ColoreSfondo(this), true);
        ImpostaColoreSfondo(this, gColoreDialogo[gIndiceColore]);
    }
}

// Builds righe_ rows of cells from the column table. The field name is the stem followed by the
// row number without padding: stem TN3CFCONT in row 12 gives TN3CFCONT12. Rows and columns count
// from 1.
void DialogoTN::sbCaricaGriglia(bool pn) {
    // Repainting is held back while the cells are replaced.
    griglia_->setUpdatesEnabled(false);
    griglia_->SvuotaRighe();
    for (int r = 1; r <= righe_; ++r) {
        for (std::size_t c = 0; c < colonne_.size(); ++c) {
            const Colonna& k = colonne_[c];
            const std::string campo = std::string(pn ? k.stemmaPN : k.stemmaTN) + std::to_string(r);
            KelCellaGriglia& cella = griglia_->DefinisciCella(r, static_cast<int>(c) + 1, campo, QString::fromUtf8(k.tipo));
            // The lista member has two uses: for a KelCombo it is the list of choices, for a
            // KelCheck the value that means ticked.
            if (std::string(k.tipo) == "KelCombo") cella.setKelControlProperty(QStringLiteral("Lista"), QString::fromUtf8(k.lista));
            if (std::string(k.tipo) == "KelCheck") cella.setKelControlProperty(QStringLiteral("ValoreAttivo"), QString::fromUtf8(k.lista));
            // A caso of zero means the column has no case, and the property is left unset.
            if (k.caso) cella.setKelControlProperty(QStringLiteral("KelCase"), k.caso);
            // The width belongs to the column, so setting it during the first row is enough.
            if (r == 1) griglia_->KelGrid().setColWidth(static_cast<int>(c) + 1, k.larghezza);
        }
        // Called once the row's cells exist, because the derived versions look them up by
        // coordinates. The record is not bound yet at this point, so a rule that depends on data
        // must read the record and not the cells.
        Abilita(r);
    }
    griglia_->setUpdatesEnabled(true);
}

// Asking to bind without a record does nothing: the grid is neither attached nor detached. Because
// failures are swallowed here, Scarica can go on to release its references even when Detach
// throws.
void DialogoTN::sbCollegaRecord(bool bCollega) {
    try {
        if (bCollega && record_) griglia_->Attach(record_);
        else if (!bCollega) griglia_->Detach();
    } catch (...) {
        // binding failures are passed over
    }
}

// Callers check child_ first. The outcome that Prepara writes into esito is passed on with the
// window handle, so the two calls must stay in this order.
void DialogoTN::RegistraFinestra() {
    bool esito = false;
    child_->Prepara(esito);
    child_->ImpostaFinestra(static_cast<long>(winId()), esito);
}

void DialogoTN::changeEvent(QEvent* e) {
    // Qt sends ActivationChange both when the window gains and when it loses activation;
    // isActiveWindow keeps only the gain.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && child_) RegistraFinestra();
    QDialog::changeEvent(e);
}

// The grid is detached while the record is still held, and only then are the references dropped.
// Resetting record_ first could destroy the record while the grid is still bound to it.
void DialogoTN::Scarica() {
    setProperty("BKCOLOR", QVariant());
    sbCollegaRecord(false);
    child_.reset();
    dich_ = nullptr;
    record_.reset();
}

// accept and reject both end here, so this is the one place where the references are released. The
// flag keeps Scarica from running twice if done is called again.
void DialogoTN::done(int r) {
    if (!scaricato_) {
        scaricato_ = true;
        Scarica();
    }
    QDialog::done(r);
}

// ---- the three read-only dialogs ---------------------------------------------------------------

namespace {
// Adds a right-aligned button row at the bottom of the dialog. The cast is unchecked, so the
// dialog must already have a QVBoxLayout as its layout, as the DialogoTN constructor provides. The
// button belongs to the dialog, and a click ends it with accept.
QPushButton* Chiudi(QDialog* d, bool grafico) {
    auto* b = new QPushButton(QStringLiteral("Chiudi"), d);
    b->setObjectName(QStringLiteral("cmdChiudi"));
    if (grafico) b->setProperty("Grafico", true);
    auto* riga = new QHBoxLayout;
    riga->addStretch();
    riga->addWidget(b);
    static_cast<QVBoxLayout*>(d->layout())->addLayout(riga);
    QObject::connect(b, &QPushButton::clicked, d, &QDialog::accept);
    return b;
}
}  // namespace

// Each table row gives the TN stem, the PN stem, the cell type, the width and the heading. Both
// stems are the same here, so the layout flag makes no difference. With 29 rows the fields run
// from R6CODCRED1 to R6CODCRED29, and likewise for the other columns.
frmCreditiImposta::frmCreditiImposta()
    : DialogoTN("frmCreditiImposta", "Crediti d'imposta ceduti ai beneficiari", 29,
                {{"R6CODCRED", "R6CODCRED", "KelDisplay", 80, "Codice credito"},
                 {"R6CODTRIB", "R6CODTRIB", "KelDisplay", 45, "Tributo"},
                 {"R6ANNOCRED", "R6ANNOCRED", "KelDisplay", 40, "Anno"},
                 {"R6IMPORTOA", "R6IMPORTOA", "KelDisplay", 120, "Importo ceduto"},
                 {"R6QTACRIMP", "R6QTACRIMP", "KelDisplay", 120, "Quota credito"}}) {
    Chiudi(this, false);
    // Sizes are written in twips: 6615 by 6030 becomes 441 by 402 pixels.
    resize(6615 / Twip, 6030 / Twip);
}

void frmCreditiImposta::PassoProprio() {
    if (QPushButton* b = Bottone("cmdChiudi")) b->setProperty("KelCancel", 1);
}

// The button's property set by PassoProprio is cleared before the common release, which knows
// nothing of it.
void frmCreditiImposta::Scarica() {
    if (QPushButton* b = Bottone("cmdChiudi")) b->setProperty("KelCancel", QVariant());
    DialogoTN::Scarica();
}

// The combo's list joins text and value with a semicolon and closes each entry with a bar, so the
// entry starting with "1 -" has the value 1.
frmImpPagataEstero::frmImpPagataEstero()
    : DialogoTN("frmImpPagataEstero", "Redditi prodotti all'estero e relative imposte", 40,
                {{"R6STATOEST", "R6STATOEST", "KelDisplay", 50, "Codice"},
                 {"R6DESSTATOEST", "R6DESSTATOEST", "KelDisplay", 125, "Stato estero"},
                 {"R6ANNO", "R6ANNO", "KelDisplay", 50, "Anno"},
                 {"R6IMESTCREIND", "R6IMESTCREIND", "KelCombo", 280, "Credito indiretto",
                  "1 - credito d'imposta indiretto;1|2 - cred. imp. indir. ed ex art.165, c.1;2|"},
                 {"R6REDDEST", "R6REDDEST", "KelDisplay", 120, "Reddito est."},
                 {"R6ARTICOLO", "R6ARTICOLO", "KelDisplay", 130, "Art. 165 c.5"},
                 {"R6IMPOSTAEST", "R6IMPOSTAEST", "KelDisplay", 120, "Imposta est."}}) {
    Chiudi(this, false);
    resize(13845 / Twip, 4260 / Twip);
}

// Column 4 is the combo, the one column here that is not a KelDisplay; disabling it stops the user
// from changing the choice.
void frmImpPagataEstero::Abilita(int riga) {
    if (KelCellaGriglia* c = griglia_->FieldFromCoords(riga, 4)) c->setEnabled(false);
}

frmEccedenzeImposta::frmEccedenzeImposta()
    : DialogoTN("frmEccedenzeImposta", "Eccedenze d'imposta di cui all'art.165, comma 6, del Tuir", 39,
                {{"R6ANNOFORM", "R6ANNOFORM", "KelDisplay", 105, "Anno di formazione"},
                 {"R6CODEST", "R6CODEST", "KelDisplay", 60, "  Codice"},
                 {"R6DESCEST", "R6DESCEST", "KelDisplay", 180, "                 Stato estero"},
                 {"R6IMPNAZIONAL", "R6IMPNAZIONAL", "KelDisplay", 130, "Quota Ecced. Nazionale"},
                 {"R6IMPESTERA", "R6IMPESTERA", "KelDisplay", 120, "Quota Ecced. Estera"},
                 {"R6CHKART168TU", "R6CHKART168TU", "KelCheck", 95, "Art. 168-ter TUIR", "X"}}) {
    Chiudi(this, true);
    resize(11355 / Twip, 4260 / Twip);
    // The mark's field holds one character: the ticked value " X" compares without its blank.
}

void frmEccedenzeImposta::PassoProprio() {
    if (QPushButton* b = Bottone("cmdChiudi")) sbAbilitaPulsante(b, true);
}

// Column 6 holds the check mark, which is shown but cannot be changed.
void frmEccedenzeImposta::Abilita(int riga) {
    if (KelCellaGriglia* c = griglia_->FieldFromCoords(riga, 6)) c->setEnabled(false);
}

// ---- frmRedditiImpEstere ------------------------------------------------------------------------------

frmRedditiImpEstere::frmRedditiImpEstere()
    : DialogoTN("frmRedditiImpEstere", "Redditi derivanti da partecipazioni in soggetti controllati non residenti", 12,
                {{"TN3CFCONT", "PN3CFCONT", "KelDisplay", 140, "Codice fiscale della Controllante"},
                 {"TN3DENCONT", "PN3DENCONT", "KelDisplay", 110, "Denominazione della società estera"},
                 {"TN3SOGRES", "PN3SOGRES", "KelCheck", 30, "No Res", "X"},
                 {"TN3QTASAL", "PN3QTASAL", "KelInput", 97, "Quota saldo finale REDDITI XXXX"},
                 {"TN3QTASALN", "PN3QTASALN", "KelInput", 97, "Quota saldo finale REDDITI XXXX+1"},
                 {"TN3QTARED", "PN3QTARED", "KelDisplay", 97, "Quota reddito"},
                 {"TN3QTAIES", "PN3QTAIES", "KelDisplay", 97, "Quota imposta pagata all'estero"},
                 {"TN3QTAIAP", "PN3QTAIAP", "KelInput", 97, "Quota imposte anno prec. pagate da società estera", "", 7100},
                 {"TN3QTAIUT", "PN3QTAIUT", "KelInput", 97, "Quota imposta pagata sugli utili distribuiti", "", 7100}}) {
    // The header strip: one label per column, over the grid's own header.
    auto* striscia = new QFrame(this);
    // Labels replace the grid's header here because sbAggiornaAnniCaption is later given this
    // dialog and the XXXX mark that two captions contain.
    striscia->setObjectName(QStringLiteral("FrameIntestazioni"));
    auto* hl = new QHBoxLayout(striscia);
    hl->setContentsMargins(0, 0, 0, 0);
    hl->setSpacing(0);
    // lblHeader(i) of each column, left to right.
    const int indici[9] = {5, 0, 1, 2, 8, 3, 6, 7, 4};
    // indici maps a grid column to its label number, and the order is not sequential: column 0
    // gets lblHeader5 and column 4 gets lblHeader8. header_ is filled by label number, not by
    // column.
    for (int c = 0; c < 9; ++c) {
        auto* l = new QLabel(QString::fromUtf8(colonne_[static_cast<std::size_t>(c)].caption), striscia);
        l->setObjectName(QStringLiteral("lblHeader%1").arg(indici[c]));
        l->setProperty("Tag", QStringLiteral("@HEADER"));
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        // The label has the width of its grid column, and the strip has no margins or spacing;
        // changing either shifts the headings away from their columns.
        l->setFixedWidth(colonne_[static_cast<std::size_t>(c)].larghezza);
        header_[indici[c]] = l;
        hl->addWidget(l);
    }
    hl->addStretch();
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, striscia);
    griglia_->Tabella()->horizontalHeader()->hide();
    // The information box is a child of the dialog but is in no layout, so sbInfoCella can move it
    // freely over the other controls.
    info_ = new QFrame(this);
    info_->setObjectName(QStringLiteral("InfoToolTip"));
    info_->setAutoFillBackground(true);
    info_->setPalette(QPalette(QApplication::palette().color(QPalette::ToolTipBase)));
    info_->hide();
    testoInfo_ = new QLabel(QStringLiteral("["), info_);
    testoInfo_->setObjectName(QStringLiteral("sInfoToolTip"));
    auto* bottoni = new QHBoxLayout;
    bottoni->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    auto* annulla = new QPushButton(QStringLiteral("Annulla"), this);
    annulla->setObjectName(QStringLiteral("cmdAnnulla"));
    bottoni->addWidget(ok);
    bottoni->addWidget(annulla);
    static_cast<QVBoxLayout*>(layout())->addLayout(bottoni);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(annulla, &QPushButton::clicked, this, [this] {
        // Puts back the whole buffer as it was when the record was handed over. It must come
        // before reject, which leads to done and Scarica, where record_ is released.
        if (record_) record_->setBuffer(bufferIniziale_);
        reject();
    });
    // Moving to a cell passes its field name on, and the information box is refreshed for that
    // field.
    connect(griglia_, &suite::ui::KelSpread::CellGotFocus, this,
            [this](int, const QString& macro) { sbInfoCella(macro.toStdString()); });
    resize(13200 / Twip, 4980 / Twip);
}

// Keeps the buffer as it stands at the handover, the state Annulla returns to. The copy has to be
// taken before the grid is bound and the user can edit. A failure is shown in a box here and goes
// no further.
void frmRedditiImpEstere::setRecord(std::shared_ptr<::Record> r) {
    record_ = std::move(r);
    try {
        if (record_) bufferIniziale_ = record_->buffer();
    } catch (const Errore& e) {
        SegnalaErrore(e);
    }
}

// Needs dich_ already set, and runs only once, during Carica; a return handed over later would not
// change the headings.
void frmRedditiImpEstere::PassoProprio() { sbAggiornaAnniCaption(dich_, this, true, "XXXX", 0); }

// Decides whether a row's balance quotas can be typed in: yes if the element's manual flag is "S",
// or if the row names no controlling company. With the flag empty, a row whose TN3CFCONT field is
// filled is locked and a blank row is open.
bool frmRedditiImpEstere::Modificabile(int riga) const {
    // The layout is recognised from the field name of the row's first cell, so that cell must
    // already be defined; without it the TN names are used.
    const bool pn = griglia_->FieldFromCoords(riga, 1) && griglia_->FieldFromCoords(riga, 1)->KelMacro().rfind("PN3", 0) == 0;
    const std::string flag = elemento_ && elemento_->Fields().Trova(pn ? "PN2CALCMAN" : "TN2CALCMAN")
                                 ? elemento_->Field(pn ? "PN2CALCMAN" : "TN2CALCMAN").Testo()
                                 : std::string();
    const std::string campo = std::string(pn ? "PN3CFCONT" : "TN3CFCONT") + std::to_string(riga);
    // A missing record or an unknown field counts as an empty one, which leaves the row open. The
    // record is read directly because the cells are not bound yet when Abilita runs.
    const bool senzaControllante = !record_ || !record_->Fields().Trova(campo) || record_->Field(campo).IsEmpty();
    return flag == "S" || senzaControllante;
}

// Column 3 is locked in each row, and columns 4 and 5 follow Modificabile. Columns 8 and 9 are
// inputs too, but are left as DefinisciCella made them.
void frmRedditiImpEstere::Abilita(int riga) {
    if (KelCellaGriglia* c = griglia_->FieldFromCoords(riga, 3)) c->setEnabled(false);
    const bool si = Modificabile(riga);
    for (int col : {4, 5})
        if (KelCellaGriglia* c = griglia_->FieldFromCoords(riga, col)) c->setEnabled(si);
}

// Asks the library for a text about the focused cell and shows it in a floating box. The previous
// box is hidden first, so a cell without a text, or a field the record lacks, leaves none on
// screen.
void frmRedditiImpEstere::sbInfoCella(const std::string& campo) {
    if (infoVisibile_) {
        infoVisibile_ = false;
        info_->hide();
    }
    KelCellaGriglia* cella = griglia_->Field(campo);
    if (!cella || !record_ || !record_->Fields().Trova(campo)) return;
    std::string griglia = record_->buffer();
    const std::string elemento = elemento_ ? elemento_->buffer() : std::string();
    const int32_t inizio = record_->Field(campo).Start();
    const int32_t esito = chiamatetn::InfoToolTip(griglia, elemento, inizio, testoInfo2100_);
    // The grid buffer goes back into the record before the result is tested, so what the library
    // wrote there is kept even when there is no text to show.
    record_->setBuffer(griglia);
    if (esito == 0) return;
    // The text ends at its first NUL, its trailing blanks dropped.
    std::string t = testoInfo2100_.substr(0, testoInfo2100_.find('\0'));
    while (!t.empty() && t.back() == ' ') t.pop_back();
    // The library's text has one byte per character and is read as Latin-1.
    testoInfo_->setText(QString::fromLatin1(t.c_str()));
    // The label takes its size from the new text first, because the frame's size, and then its
    // position, are computed from it.
    testoInfo_->adjustSize();
    info_->resize(testoInfo_->width() + 1, testoInfo_->height() + 1);
    info_->show();
    info_->raise();
    infoVisibile_ = true;
    QTableWidget* t2 = griglia_->Tabella();
    // Cell coordinates count from 1, the table widget's from 0. The rectangle is relative to the
    // viewport, so the next line adds the offsets of the viewport and the grid.
    const QRect rc = t2->visualItemRect(t2->item(cella->Row() - 1, cella->Col() - 1));
    const int top = (griglia_->y() + t2->viewport()->y() + rc.top()) * Twip;
    // Near the top there is no room above the cell, so the anchor is pushed down. A top of 600
    // gives 630, which is not above 1500, and the anchor becomes 1800; a top of 2000 gives 2030.
    const int ancora = top + 30 > 1500 ? top + 30 : top + 1200;
    DescrizioneRiquadro d;
    d.larghezzaContenitore = width() * Twip;
    d.altezzaContenitore = height() * Twip;
    d.larghezza = info_->width() * Twip;
    d.altezza = info_->height() * Twip;
    d.ancoraTop = ancora;
    d.ancoraLeft = rc.left() * Twip;
    d.ancoraLarghezza = rc.width() * Twip;
    d.ancoraAltezza = rc.height() * Twip;
    int x = 0, y = 0;
    // Code 21 centres the box across the dialog and puts it above the anchor. With the anchor at
    // 1800 and a box 300 high, y is 1800 - 300 - 15 = 1485 twips, or 99 pixels.
    sbCalcolaPosizione(d, x, y, 21);
    // The box is shifted right of the centre by 1200 twips, which is 80 pixels.
    info_->move((x + 1200) / Twip, y / Twip);
}

// Repeats the steps of the common version, with the grid detached first, and also lets go of the
// element. A step added to DialogoTN::Scarica has to be added here as well, since that one is not
// called.
void frmRedditiImpEstere::Scarica() {
    setProperty("BKCOLOR", QVariant());
    sbCollegaRecord(false);
    child_.reset();
    dich_ = nullptr;
    record_.reset();
    elemento_.reset();
}

// ---- frmAbruzzo ------------------------------------------------------------------------------------

frmAbruzzo::frmAbruzzo() : QDialog(nullptr) {
    setObjectName(QStringLiteral("frmAbruzzo"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setWindowTitle(QStringLiteral("Crediti d'imposta per gli immobili colpiti dal sisma dell'Abruzzo"));
    auto* lay = new QVBoxLayout(this);
    frame_ = new QGroupBox(QStringLiteral("Quote ripartizionate Abruzzo"), this);
    frame_->setObjectName(QStringLiteral("Frame1"));
    auto* lf = new QVBoxLayout(frame_);
    griglia_ = new GrigliaKel(frame_);
    griglia_->setObjectName(QStringLiteral("KelGrid"));
    griglia_->setBackColor(16777215);
    lf->addWidget(griglia_);
    lay->addWidget(frame_);
    auto* riga = new QHBoxLayout;
    riga->addStretch();
    chiudi_ = new QPushButton(QStringLiteral("Chiudi"), this);
    chiudi_->setObjectName(QStringLiteral("cmdChiudi"));
    // Without auto-default, Enter pressed elsewhere in the dialog does not press this button.
    chiudi_->setAutoDefault(false);
    riga->addWidget(chiudi_);
    lay->addLayout(riga);
    connect(chiudi_, &QPushButton::clicked, this, &QDialog::accept);
    // The frame is 10800 twips wide after the load: the dialog is widened to hold it.
    resize((10800 + 2 * 30) / Twip + 12, 5790 / Twip);
}

frmAbruzzo::~frmAbruzzo() = default;

void frmAbruzzo::Carica() {
    // A second call returns at once, so the rows are read from abruzzo_ only at the first load and
    // the list must be set before it.
    if (caricato_) return;
    caricato_ = true;
    if (PaletteInUso()) setProperty("BKCOLOR", gColoreDialogo[gIndiceColore]);
    sbCaricaGrigliaQuote();
    if (PaletteInUso()) {
        sbColoraControlli(this, ColoreSfondo(this), true);
        ImpostaColoreSfondo(this, gColoreDialogo[gIndiceColore]);
    }
}

// Sets up the columns, then adds one row per record of the list.
void frmAbruzzo::sbCaricaGrigliaQuote() {
    GrigliaKel& g = *griglia_;
    g.Clear(true);
    g.ImpostaImmagini({QStringLiteral("DESEL"), QStringLiteral("SEL")});
    const struct {
        const char* chiave;
        const char* caption;
        int larghezza;
    } colonne[] = {{"IMPPROF", "Imp./Prof.", 60},        {"CODFISC", "Codice Fiscale", 130}, {"NUMRATA", "N.Rata", 60},
                   {"RATEAZ", "Rateazione", 90},          {"TOTCRED", "Totale credito", 120}, {"QUOTANN", "Quota annuale", 120},
                   {"QUOTASOC", "Quota socio", 120}};
    for (const auto& c : colonne) g.AddColumn(QString::fromUtf8(c.chiave), QString::fromUtf8(c.caption), 2, -1, c.larghezza);
    g.setMinimumWidth(10600 / Twip);
    // Each division drops its remainder: 10600 / 15 is 706 and 200 / 15 is 13, so the frame is at
    // least 719 pixels wide.
    frame_->setMinimumWidth(10600 / Twip + 200 / Twip);
    auto* p = dynamic_cast<ProspettoBase*>(abruzzo_);
    // With no list, or an object of another type, the grid keeps its columns and stays without
    // rows.
    if (!p) return;
    // Items count from 1 up to and including Count. An empty item is skipped and leaves no gap,
    // because the row number comes from the grid and not from i.
    for (short i = 1; i <= p->Count(); ++i)
        if (auto r = p->Item(i)) sbAggiungiRigaQuota(*r);
}

// Inserts a dot between groups of three, working from the right: "1234567" becomes "1.234.567".
// Each character counts as a digit, so the text is expected to be bare digits.
QString frmAbruzzo::fnFormattaImporto(const QString& importo) {
    if (importo.size() <= 3) return importo;
    QString t;
    int n = 0;
    for (qsizetype i = importo.size() - 1; i >= 0; --i) {
        t.prepend(importo[i]);
        // The test on i avoids a leading dot: "123456" reaches its sixth digit at i = 0 and stays
        // "123.456".
        if (++n % 3 == 0 && i > 0) t.prepend(QLatin1Char('.'));
    }
    return t;
}

void frmAbruzzo::sbAggiungiRigaQuota(::Record& r) {
    GrigliaKel& g = *griglia_;
    const int n = g.Rows() + 1;
    g.AddRow(-1, QString::number(n));
    for (int c = 1; c <= g.Cols(); ++c) {
        g.setCellBackColor(n, c, 14737632);
        // The first four columns get one alignment and the three amounts, columns 5 to 7, the
        // other.
        g.setCellAlignment(n, c, c <= 4 ? 1 : 2);
        sbImpostaGrassettoCella(n, c, g);
    }
    auto testo = [&r](const char* campo) { return QString::fromStdString(r.Field(campo).Testo()); };
    QString rate = testo("RATEAZI");
    // The word is added only when there is a number of instalments, so an empty field stays blank.
    if (!r.Field("RATEAZI").IsEmpty()) rate += QStringLiteral(" quote");
    // The values follow the column order of sbCaricaGrigliaQuote, by position and not by key: the
    // record calls its fields RATEAZI and QUOSOCI where the columns are RATEAZ and QUOTASOC. A new
    // column needs a new entry here and a higher count in the loop below.
    const QString v[7] = {testo("IMPPROF"),
                          testo("CODFISC"),
                          testo("NUMRATA"),
                          rate,
                          fnFormattaImporto(testo("TOTCRED")),
                          fnFormattaImporto(testo("QUOTANN")),
                          fnFormattaImporto(testo("QUOSOCI"))};
    for (int c = 0; c < 7; ++c) g.setCellValue(n, c + 1, v[c]);
    g.setRedraw(true);
}

void frmAbruzzo::keyPressEvent(QKeyEvent* e) {
    // Escape closes only when it reaches the dialog itself: no key preview, no cancel button.
    if (e->key() == Qt::Key_Escape) {
        // While a child such as the grid or the button has the focus, the key is accepted but does
        // nothing. It is not passed to QDialog, whose own handling of Escape would close the
        // dialog.
        QWidget* f = focusWidget();
        if (!f || f == this) reject();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void frmAbruzzo::changeEvent(QEvent* e) {
    // Same activation step as in DialogoTN, written out because this class derives directly from
    // QDialog.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && child_) {
        bool esito = false;
        child_->Prepara(esito);
        child_->ImpostaFinestra(static_cast<long>(winId()), esito);
    }
    QDialog::changeEvent(e);
}

// Releases the references before the dialog ends. Running it twice is harmless, as the second pass
// finds them empty. abruzzo_ is only set to null, not deleted.
void frmAbruzzo::done(int r) {
    record_.reset();
    dich_ = nullptr;
    child_.reset();
    abruzzo_ = nullptr;
    setProperty("BKCOLOR", QVariant());
    QDialog::done(r);
}

// ---- the opener ---------------------------------------------------------------------------------------

std::unique_ptr<QDialog> PreparaDialogoTN(const RichiestaDialogo& r) {
    // frmAbruzzo is not a DialogoTN, so it has its own branch. The list is set before LoadSpread,
    // and these steps are not wrapped: an Errore thrown here reaches the caller.
    if (r.indice == 4) {
        auto d = std::make_unique<frmAbruzzo>();
        d->setAbruzzo(r.abruzzo);
        d->setRecord(r.record);
        d->setDichiarazione(r.dichiarazione);
        d->LoadSpread(0);
        d->setChildApp(r.childApp);
        if (r.icona) d->setProperty("IconaApplicazione", r.icona);
        return d;
    }
    std::unique_ptr<DialogoTN> d;
    switch (r.indice) {
        case 0: d = std::make_unique<frmCreditiImposta>(); break;
        case 1: d = std::make_unique<frmImpPagataEstero>(); break;
        case 2: d = std::make_unique<frmRedditiImpEstere>(); break;
        case 3: d = std::make_unique<frmEccedenzeImposta>(); break;
        // An unknown index gives null, which the registered callback reports as false.
        default: return nullptr;
    }
    // Each step on its own: a failing one does not stop the next. The return is handed over
    // before the load, so that the year headers are those of its study year.
    auto passo = [](auto f) {
        // Only Errore is held back; an exception of another type still leaves the function.
        try {
            f();
        } catch (const Errore& e) {
            (void)e;
        }
    };
    passo([&] { d->setRecordMan(r.recordMan); });
    passo([&] {
        try {
            d->setRecord(r.record);
        } catch (const Errore& e) {
            // This failure is shown to the user, while those of the other steps pass silently.
            SegnalaErrore(e);
        }
    });
    passo([&] { d->setDichiarazione(r.dichiarazione); });
    // A layout of 0 selects the TN field names, any other value the PN ones.
    passo([&] { d->LoadSpread(static_cast<short>(r.layoutGriglia)); });
    passo([&] { d->setChildApp(r.childApp); });
    // Must follow the load, because Carica writes the same property with the application's icon
    // and would overwrite the caller's.
    if (r.icona) d->setProperty("IconaApplicazione", r.icona);
    return d;
}

// Installs the function that opens a dialog on request. It returns true once the dialog has been
// shown, whichever button closed it: the result of exec is not read, so the caller finds the
// outcome only in the record. The dialog is destroyed when the callback returns.
void RegistraDialoghiTN() {
    ImpostaDialoghiTN([](const RichiestaDialogo& r) {
        std::unique_ptr<QDialog> d = PreparaDialogoTN(r);
        if (!d) return false;
        d->exec();
        return true;
    });
}

}  // namespace PANNELLI_NS
