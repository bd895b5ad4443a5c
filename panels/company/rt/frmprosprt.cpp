// The prospect dialogs of quadro RT: losses of earlier years spread over their years of origin,
// in grids bound to the RT main record. The dialogs compute nothing: the RT libraries say which
// cells are open, what follows a change, whether OK may go on, and recompute the quadro.
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

#include "comune_rt.h"
#include "pannellirt.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/colori.h"
#include "panels/common/supporto/disattivazione.h"
#include "panels/common/supporto/focus.h"
#include "panels/common/supporto/meccanica.h"
#include "panels/common/supporto/tipi.h"
#include "panels/company/common/chiamate760.h"
#include "records/records.h"
#include "ret/childapp.h"
#include "settings/utilita.h"
#include "ui/kelcontrolli.h"
#include "ui/kelspread.h"
#include "ui/pannello.h"

namespace PANNELLI_NS {

namespace {

// The window property the suite's controls read for the dialog's cancel button.
inline constexpr const char* ProprietaAnnulla = "KelCancel";

}  // namespace

// Prepara reports through its reference argument, and that result is passed on with the window's
// handle. It runs on opening and again at each activation, so the context follows the window in
// use. Without a context nothing happens.
void RegistraFinestraRT(const std::shared_ptr<::ChildApp>& c, QWidget* w) {
    if (!c) return;
    bool esito = false;
    c->Prepara(esito);
    c->ImpostaFinestra(HandleDi(w), esito);
}

// ---- the frame ---------------------------------------------------------------------------------------

frmProspRTBase::frmProspRTBase(Impostazioni imp, QWidget* parent) : QDialog(parent), imp_(std::move(imp)) {
    setWindowTitle(imp_.caption);
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint &
                   ~Qt::WindowMinMaxButtonsHint);
    // A width of zero or less leaves the dialog free to size itself. A fixed size set here can
    // still grow in IntestazioniSuDueRighe and in MostraModale.
    if (imp_.larghezza > 0) setFixedSize(imp_.larghezza, imp_.altezza);
    setModal(true);
}

// The frame's Chiusura leaves these two references in place, so they last until the dialog itself
// goes.
frmProspRTBase::~frmProspRTBase() {
    // Release: the references to the opener's record and help go with the dialog.
    RecordMan.reset();
    HtmlHelp = nullptr;
}

namespace {

// The column headings of a prospect grid wrap onto two lines inside their column instead of
// running past its edges ("Minusvalenze Redditi 2022"); the grid grows by the second line.
void IntestazioniSuDueRighe(KelSpread* g) {
    QHeaderView* h = g->Tabella()->horizontalHeader();
    // The one-line height is taken before the wrapping and the fixed height are set, because it is
    // what the growth is measured from.
    const int prima = h->sizeHint().height();
    h->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
    const int alta = 2 * h->fontMetrics().height() + 6;
    h->setFixedHeight(alta);
    // With a font height of 15 the header becomes 36; if it was 24 before, the grid grows by 12
    // and a dialog of fixed height by the same 12. A header that was already taller gives 0, so
    // nothing shrinks.
    const int piu = std::max(0, alta - prima);
    // Equal minimum and maximum mean a fixed height. Callers must therefore fix the grid's height
    // before calling, or the second heading line would take room from the rows.
    if (g->minimumHeight() == g->maximumHeight()) g->setFixedHeight(g->height() + piu);
    // A dialog of fixed size grows with it, so that it still shows all its rows.
    if (QWidget* d = g->window(); d && d != g && d->minimumHeight() == d->maximumHeight() && d->height() > 0)
        d->setFixedHeight(d->height() + piu);
}

}  // namespace

// Builds a grid from a small cell notation: "in X" is an input on field X, "shown X" a read-only
// display of X, "-" an empty cell, and anything else fixed text. In {"2018", "in QTMVAS1_03_05",
// "-"} the cells are the text 2018, an input on QTMVAS1_03_05 and a blank. The prefixes include
// their blank, which is why 3 and 6 characters are cut off.
KelSpread* frmProspRTBase::NuovaGriglia(QWidget* padre, const std::vector<std::vector<std::string>>& righe,
                                        const std::vector<int>& larghezze) {
    auto* g = new suite::ui::KelSpread(padre);
    // Grids are numbered from 0 in the order in which they are created, since griglie_ grows by
    // one at the end of each call.
    g->setIndex(static_cast<int>(griglie_.size()));
    int r = 1;
    for (const auto& riga : righe) {
        int c = 1;
        for (const auto& x : riga) {
            if (x.rfind("in ", 0) == 0) {
                auto& k = g->DefinisciCella(r, c, x.substr(3), QStringLiteral("KelInput"));
                k.setKelControlProperty(QStringLiteral("KelTipo"), 5);
                k.setKelControlProperty(QStringLiteral("KelDec"), 0);
                k.setKelControlProperty(QStringLiteral("KelLenL"), 9);
                // Inputs carry the dialog's case, which goes back to the RT library with each
                // change and each enable request. Displays get none, so the library is asked about
                // them with case 0.
                k.setKelControlProperty(QStringLiteral("KelCase"), imp_.caso);
            } else if (x.rfind("shown ", 0) == 0) {
                auto& k = g->DefinisciCella(r, c, x.substr(6), QStringLiteral("KelDisplay"));
                k.setKelControlProperty(QStringLiteral("KelTipo"), 5);
                k.setKelControlProperty(QStringLiteral("KelDec"), 0);
                k.setKelControlProperty(QStringLiteral("KelLenL"), 9);
            } else if (x == "-") {
                g->DefinisciCella(r, c, "", QStringLiteral("Campo nullo"));
            } else {
                auto& k = g->DefinisciCella(r, c, "", QStringLiteral("Static Text"));
                k.setKelControlProperty(QStringLiteral("Text"), QString::fromUtf8(x.c_str()));
            }
            ++c;
        }
        ++r;
    }
    for (std::size_t c = 0; c < larghezze.size(); ++c) g->KelGrid().setColWidth(static_cast<int>(c) + 1, larghezze[c]);
    // No header row unless the dialog gives one (setIntestazioni and MostraIntestazione).
    g->Tabella()->verticalHeader()->setVisible(false);
    g->Tabella()->horizontalHeader()->setVisible(false);
    g->Tabella()->horizontalHeader()->setStretchLastSection(false);
    // Room for the rows without a heading: six rows of 30 pixels give 184. A dialog that shows the
    // heading must set its own height afterwards.
    g->setFixedHeight(static_cast<int>(righe.size()) * g->Tabella()->verticalHeader()->defaultSectionSize() + 4);
    // Every row and column is shown: the grid is as wide as its columns, with no scroll bar taking
    // the room of its rows, and the dialog widens to it when it opens.
    g->Tabella()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->Tabella()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setMinimumWidth(g->Tabella()->horizontalHeader()->length() + 2 * g->Tabella()->frameWidth());
    // Setting Cancel to true refuses the edit. The signal names the field, so the cell is looked
    // up again for its case; 0 is passed if no cell has that name.
    connect(g, &KelSpread::CellChange, this, [this, g](int, const QString& macro, bool& Cancel) {
        KelCellaGriglia* c = g->Field(macro.toStdString());
        Cancel = DopoCambio(macro.toStdString(), c ? c->KelControlProperty(QStringLiteral("KelCase")).toInt() : 0);
    });
    // Attaching, enabling, refreshing and detaching all walk griglie_, so a grid left out of it
    // would never be bound to the record.
    griglie_.push_back(g);
    return g;
}

// Makes a heading strip to stand above a grid that has no header of its own. The first width is
// blank space over the year column and title i takes width i + 1, so the strip and its grid must
// be given the same widths to line up. A title beyond the list gets 140.
QWidget* frmProspRTBase::Intestazioni(QWidget* padre, const std::vector<QString>& titoli, const std::vector<int>& larghezze) {
    auto* w = new QWidget(padre);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addSpacing(larghezze.empty() ? 50 : larghezze[0]);
    QFont f = w->font();
    f.setBold(true);
    for (std::size_t i = 0; i < titoli.size(); ++i) {
        auto* h = new QLabel(titoli[i], w);
        h->setFont(f);
        h->setAlignment(Qt::AlignCenter);
        h->setWordWrap(true);
        h->setFrameShape(QFrame::Box);
        h->setProperty("Tag", QStringLiteral("@HEADER"));
        h->setFixedWidth(i + 1 < larghezze.size() ? larghezze[i + 1] : 140);
        h->setMinimumHeight(34);
        // The fit measures the label's inner width and font, so the width, the frame and the bold
        // font must be set before it.
        rt_comune::AdattaIntestazione(h);
        l->addWidget(h);
    }
    l->addStretch(1);
    return w;
}

// Creates the two buttons and returns their row. Until a dialog calls this, ok_ and annulla_ are
// not set up, so the frame's other methods test them before use.
QHBoxLayout* frmProspRTBase::Pulsanti() {
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    annulla_ = new QPushButton(QStringLiteral("Annulla"), this);
    // Without automatic default, Return does not press a button; keyPressEvent uses that key to
    // move to the next field.
    ok_->setAutoDefault(false);
    annulla_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, [this] { Conferma(); });
    connect(annulla_, &QPushButton::clicked, this, [this] {
        // Set before done, because Chiusura reads the flag there to decide whether the record goes
        // back to its opening state.
        m_bRipristina = true;
        done(QDialog::Rejected);
    });
    auto* b = new QHBoxLayout;
    b->addStretch(1);
    b->addWidget(ok_);
    b->addWidget(annulla_);
    return b;
}

// Sizes the dialog, runs the opening steps and then blocks until it is closed. The record and the
// other references must be set before this call. The result code is not returned, so an opener
// finds the outcome in the record.
void frmProspRTBase::MostraModale() {
    setWindowTitle(ProspCaption.isEmpty() ? imp_.caption : ProspCaption);
    // A dialog of fixed size grows to what its grids and headings need.
    if (QLayout* l = layout(); l && minimumSize() == maximumSize()) {
        // A dialog of 769 by 509 whose layout needs 780 by 500 becomes 780 by 509: each side grows
        // on its own and neither shrinks.
        const QSize serve = l->totalMinimumSize();
        if (serve.width() > width() || serve.height() > height())
            setFixedSize(std::max(width(), serve.width()), std::max(height(), serve.height()));
    }
    Apertura();
    exec();
}

// The RT library knows a field by its start position in the record, not by its name. With no
// record or an unknown name the answer is 0.
int frmProspRTBase::InizioCampo(const std::string& macro) const {
    ::Field* f = RecordMan ? RecordMan->Fields().Trova(macro) : nullptr;
    return f ? f->Start() : 0;
}

// Gives the library a copy of exactly LunghezzaPrincipale characters, filled with blanks or cut as
// needed. The record itself changes only when ScriviMan writes a copy back.
std::string frmProspRTBase::CopiaMan() const {
    return Pad(RecordMan ? RecordMan->buffer() : std::string(), rt::LunghezzaPrincipale);
}

void frmProspRTBase::ScriviMan(const std::string& b) {
    if (!RecordMan) return;
    const std::size_t n = RecordMan->buffer().size();
    // Compared before setBuffer, while the old text is still there. The flag stays set if it was
    // set, and becomes set if one of the record's own characters differs; a library call that
    // changes nothing leaves the record unchanged.
    const bool cambiato = RecordMan->Changed() || b.substr(0, n) != RecordMan->buffer().substr(0, n);
    // The record keeps its own length n. With a record of 10 characters and a copy of 12, the last
    // two are dropped.
    RecordMan->setBuffer(Pad(b, std::max(n, rt::LunghezzaPrincipale)).substr(0, n));
    RecordMan->setChanged(cambiato);
}

// Marks the dialog as open, registers it and returns the background colour, which MostraFinestra
// applies once the controls are bound. From here on done runs the closing steps and activation
// events are handled.
std::int32_t frmProspRTBase::ApriFinestra() {
    aperto_ = true;
    RegistraFinestraRT(ChildApp, this);
    sbImpostaColoriModello(gFamigliaModelloRT);
    const std::int32_t sfondo = fnPaletteValida() ? gColoreDialogo[gIndiceColore] : ColoreSfondo(this);
    setProperty(ProprietaSfondoRT, sfondo);
    return sfondo;
}

void frmProspRTBase::MostraFinestra(std::int32_t sfondo) {
    if (annulla_) annulla_->setProperty(ProprietaAnnulla, 1);
    sbColoraControlli(this, ColoreSfondo(this), true);
    ImpostaColoreSfondo(this, sfondo);
    for (auto* g : griglie_) g->KelRefresh();
    // Restoring is the default: until Conferma clears this flag, every way of closing puts the
    // opening state back.
    m_bRipristina = true;
}

// Frame step 1, opening.
void frmProspRTBase::Apertura() {
    const std::int32_t sfondo = ApriFinestra();
    if (imp_.contesto) rt::sbSettaAmbienteRT();
    // The snapshot comes before the binding and the recomputation, so that Annulla also undoes
    // what opening the dialog changed.
    m_sBufferIniziale = RecordMan ? RecordMan->buffer() : std::string();
    m_bChangedIniziale = RecordMan && RecordMan->Changed();
    sbCollegaControlli(true);
    sbAbilitaCampi();
    // Recomputed before MostraFinestra refreshes the grids, so that the first values seen are the
    // new ones.
    if (imp_.ricalcolo && RecordMan) {
        std::string b = CopiaMan();
        rt::CalcoliQuadroRT(b);
        ScriviMan(b);
    }
    MostraFinestra(sfondo);
}

// Frame step 2, activation: the descriptor set made current, the window handed to the context.
bool frmProspRTBase::event(QEvent* e) {
    // The test on aperto_ matters because Chiusura drops PDS and ChildApp; an activation outside
    // the open period must not use them.
    if (e->type() == QEvent::WindowActivate && aperto_) {
        if (PDS) PDS->Attiva();
        RegistraFinestraRT(ChildApp, this);
    }
    return QDialog::event(e);
}

// Frame step 3.
void frmProspRTBase::sbCollegaControlli(bool collega) {
    for (KelControlloBase* c : controlli_) {
        try {
            if (collega && RecordMan) c->Attach(RecordMan);
            else if (!collega) c->Detach();
        } catch (...) {
            // each control on its own
        }
    }
    // Detaching stops here: this method releases the single controls, and the grids have
    // StaccaGriglie of their own.
    if (!collega) return;
    for (auto* g : griglie_) {
        try {
            if (RecordMan) g->Attach(RecordMan);
        } catch (...) {
            // each grid on its own: one that cannot be bound stays empty
        }
    }
}

// The library works on a local copy that is then thrown away, so asking about a cell cannot alter
// the record.
int32_t frmProspRTBase::Abilitazione(int32_t campo, int32_t caso) {
    std::string b = CopiaMan();
    return rt::fnAbilitaDisabilitaCampoRT(b, campo, caso);
}

// Walks the cells of each grid and lets the callback set their state; its answer says whether the
// cell is an open input. The walk does not stop at the first open cell, because each call also
// enables or disables its own cell.
void frmProspRTBase::AbilitaGriglie(const std::function<bool(KelCellaGriglia&)>& abilita) {
    for (auto* g : griglie_) {
        bool apribile = false;
        for (int r = 1; r <= g->KelGrid().Rows(); ++r)
            for (int c = 2; c <= g->CelleRiga(r); ++c) {
                try {
                    KelCellaGriglia* k = g->FieldFromCoords(r, c);
                    // Cells without a field, such as fixed text and blanks, have nothing to ask
                    // the library about.
                    if (!k || k->KelMacro().empty()) continue;
                    if (abilita(*k)) apribile = true;
                } catch (...) {
                    // a failing cell is skipped
                }
            }
        // A grid with no open cell is disabled as a whole.
        g->setEnabled(apribile);
        g->KelRefresh();
    }
}

// Frame step 4, the enable pass: nothing written into the record.
void frmProspRTBase::sbAbilitaCampi() {
    if (!RecordMan) return;
    AbilitaGriglie([this](KelCellaGriglia& k) {
        const QString tipo = k.KelControlName();
        const bool input = tipo == QLatin1String("KelInput") || tipo == QLatin1String("KelCheck");
        // In a dialog limited to inputs, displays are left as they are and the library is not
        // asked about them.
        if (imp_.soloInput && !input) return false;
        const int32_t esito = Abilitazione(InizioCampo(k.KelMacro()), k.KelControlProperty(QStringLiteral("KelCase")).toInt());
        k.setEnabled(c760::CampoAbilitato(c760::Chiamante::RTProspetti, esito));
        // A display never counts as open, even when it is enabled, so a grid made of displays
        // alone ends up disabled.
        return input && k.Enabled();
    });
}

// Frame step 5: the change is refused for any answer but 0; the library's buffer stays.
bool frmProspRTBase::DopoCambio(const std::string& macro, int caso) {
    // Returns true when the change must be refused; without a record nothing is refused.
    if (!RecordMan) return false;
    std::string b = CopiaMan();
    const int32_t r = rt::fnDopoCaseRT(b, InizioCampo(macro), caso);
    ScriviMan(b);
    // One change can open or close other cells, so the enable pass runs again on the record just
    // written, also when the change is refused.
    sbAbilitaCampi();
    return c760::DopoCampoRifiutato(c760::Chiamante::RTProspetti, r);
}

// The prospect kind given in the constructor chooses which check the library makes. It gets a
// copy, so the check leaves the record as it is.
bool frmProspRTBase::ControlloOk() {
    return !c760::ProspettoRifiutato(rt::fnMessF10Prospetto(imp_.controllo, CopiaMan()));
}

// Frame step 6, OK.
void frmProspRTBase::Conferma() {
    if (imp_.validazione) {
        // A value still being typed is committed before the record is read.
        if (QWidget* f = QApplication::focusWidget(); f && isAncestorOf(f)) {
            // Moving the focus to OK makes the editor in use lose it, which commits its value;
            // processEvents then lets queued events finish before the check reads the record.
            if (ok_) ok_->setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
        }
    }
    // A refused check leaves the dialog open with the restore flag still set, so the user can
    // correct the values or leave with Annulla.
    if (!ControlloOk()) return;
    // The recomputation on OK does not depend on the ricalcolo setting, which governs the opening
    // only.
    if (RecordMan) {
        std::string b = CopiaMan();
        rt::CalcoliQuadroRT(b);
        ScriviMan(b);
    }
    // Cleared after the check and the recomputation, just before closing, so that a failure on the
    // way still leads to a restore.
    m_bRipristina = false;
    done(QDialog::Accepted);
}

// Frame step 7: the close box and Escape are Annulla; a close asked by the program keeps the flag.
void frmProspRTBase::closeEvent(QCloseEvent* e) {
    if (e->spontaneous()) m_bRipristina = true;
    QDialog::closeEvent(e);
}

void frmProspRTBase::reject() {
    m_bRipristina = true;
    done(QDialog::Rejected);
}

// Frame step 8, closing.
void frmProspRTBase::done(int r) {
    // The flag drops before Chiusura runs, so a second call to done cannot restore or detach
    // twice. The record is settled before QDialog::done ends the modal loop, so the opener sees
    // its final state when MostraModale returns.
    if (aperto_) {
        aperto_ = false;
        Chiusura();
    }
    QDialog::done(r);
}

// The flag is put back after the buffer, with the value it had at opening: a record that was
// already changed stays marked as changed.
void frmProspRTBase::RipristinaMan() {
    if (!RecordMan) return;
    RecordMan->setBuffer(m_sBufferIniziale);
    RecordMan->setChanged(m_bChangedIniziale);
}

void frmProspRTBase::StaccaGriglie() {
    for (auto* g : griglie_) {
        try {
            g->Detach();
        } catch (...) {
            // each grid on its own: the window is closing and the record is kept already
        }
    }
}

// Settles the record first, then lets go of the controls and grids. RecordMan is kept here, unlike
// in frmProspRT_III, because the destructor releases it.
void frmProspRTBase::Chiusura() {
    if (m_bRipristina) RipristinaMan();
    sbCollegaControlli(false);
    StaccaGriglie();
    setProperty(ProprietaSfondoRT, QVariant());
    if (annulla_) annulla_->setProperty(ProprietaAnnulla, QVariant());
    PDS = nullptr;
    ChildApp.reset();
}

// Frame step 10, the dialog's own keys.
void frmProspRTBase::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Return moves on like Tab, so finishing a value with it does not confirm the dialog.
            focusNextChild();
            e->accept();
            return;
        case Qt::Key_Escape:
            reject();
            e->accept();
            return;
        case Qt::Key_F1:
            try {
                sbAiutoF1(fnControlloConFuoco(this), HtmlHelp);
            } catch (...) {
                // help failures are ignored
            }
            e->accept();
            return;
        default:
            QDialog::keyPressEvent(e);
    }
}

// ---- RT4 and RT24 ------------------------------------------------------------------------------------

namespace {

// The year column and five amount columns. Heading strips and grids of the RT4 and RT24 dialogs
// share this list, which keeps the titles above their columns; strips with fewer titles use just
// the first widths.
const std::vector<int> kLarghezze6 = {50, 140, 140, 140, 140, 140};

}  // namespace

frmProspRT_I::frmProspRT_I(QWidget* parent)
    : frmProspRTBase({QStringLiteral("Prospetto RT4- Eccedenza minusvalenze"), 769, 509, 13400, true, true, true, true,
                      rt::Prospetto::I},
                     parent) {
    auto* l = new QVBoxLayout(this);
    l->addWidget(Intestazioni(this,
                              {QStringLiteral("Minusvalenze RT92/2022"), QStringLiteral("Eccedenza comp. in RT4 c.1"),
                               QStringLiteral("Residuo"), QStringLiteral("      da compensare        in RT24"),
                               QStringLiteral("RT92")},
                              kLarghezze6));
    // The field endings do not follow the years: 2018 uses _05, while 2019 to 2022 use _01 to _04.
    // In QTECC1, _04 is the total and not a year, so take care when moving the rows on by a year.
    l->addWidget(NuovaGriglia(this,
                              {{"2018", "in QTMVAS1_03_05", "in QTECC1_03_05", "shown QTRES1_03_05", "-", "-"},
                               {"2019", "in QTMVAS1_03_01", "in QTECC1_03_01", "shown QTRES1_03_01", "-", "-"},
                               {"2020", "in QTMVAS1_03_02", "in QTECC1_03_02", "shown QTRES1_03_02", "-", "-"},
                               {"2021", "in QTMVAS1_03_03", "in QTECC1_03_03", "shown QTRES1_03_03", "-", "-"},
                               {"2022", "-", "-", "shown QTRES1_03_04", "in QTCMP1_1_03_03", "shown QTRT9_03_03"},
                               {" ", "Totale compensato", "shown QTECC1_03_04", "-", "-", "-"}},
                              kLarghezze6));
    l->addWidget(Intestazioni(this,
                              {QStringLiteral("Minusvalenze  RT93/2022"), QStringLiteral("Eccedenza comp. in RT4 c.1"),
                               QStringLiteral("Residuo")},
                              kLarghezze6));
    // The order differs from the grid above: 2018 is _01, 2019 to 2021 are _03 to _05, and _02
    // holds the total.
    suite::ui::KelSpread* g1 = NuovaGriglia(this,
                                 {{"2018", "in QTMVAS1_05_01", "in QTECC1_05_01", "shown QTRES1_05_01"},
                                  {"2019", "in QTMVAS1_05_03", "in QTECC1_05_03", "shown QTRES1_05_03"},
                                  {"2020", "in QTMVAS1_05_04", "in QTECC1_05_04", "shown QTRES1_05_04"},
                                  {"2021", "in QTMVAS1_05_05", "in QTECC1_05_05", "shown QTRES1_05_05"},
                                  {" ", "Totale compensato ", "shown QTECC1_05_02", "-"}},
                                 kLarghezze6);
    // Row 5, column 3, counted from 1, is the total QTECC1_05_02. The cell must exist already, so
    // this follows NuovaGriglia, and it replaces the length of 9 set there.
    g1->FieldFromCoords(5, 3)->setKelControlProperty(QStringLiteral("KelLenL"), 8);
    l->addWidget(g1);
    l->addWidget(Intestazioni(this,
                              {QStringLiteral("RT3 - RT4 col.1"), QStringLiteral("     Proveniente da     sezione II"),
                               QStringLiteral(" Eccedenza  compensata")},
                              kLarghezze6));
    // A grid of displays alone: the enable pass finds no open input in it and disables it as a
    // whole.
    l->addWidget(NuovaGriglia(this, {{"2022", "shown QTDIFF1_04_01", "shown QTPR1_04_01_01", "shown QTECC1_04_01"}}, kLarghezze6));
    l->addLayout(Pulsanti());
}

frmProspRT_IIA::frmProspRT_IIA(QWidget* parent)
    : frmProspRTBase({QStringLiteral("Prospetto RT24  - Eccedenza minusvalenze"), 770, 450, 13500, false, true, true, false,
                      rt::Prospetto::IIA},
                     parent) {
    auto* l = new QVBoxLayout(this);
    l->addWidget(Intestazioni(this,
                              {QStringLiteral("Minusvalenze RT92/2022"), QStringLiteral("Eccedenza comp. in RT24 c.1"),
                               QStringLiteral("RT92 x 76,92%")},
                              kLarghezze6));
    // The first column shows the QTRES1_03 residues that the RT4 dialog also shows; here they
    // cannot be edited. In QTECC2_02 the year 2018 is _04, 2019 to 2021 are _01 to _03 and _05 is
    // the total.
    l->addWidget(NuovaGriglia(this,
                              {{"2018", "shown QTRES1_03_05", "in QTECC2_02_04", "shown QTECC3_1"},
                               {"2019", "shown QTRES1_03_01", "in QTECC2_02_01", "shown QTECC3_2"},
                               {"2020", "shown QTRES1_03_02", "in QTECC2_02_02", "shown QTECC3_3"},
                               {"2021", "shown QTRES1_03_03", "in QTECC2_02_03", "shown QTECC3_4"},
                               {" ", "Totale compensato ", "shown QTECC2_02_05", "-"}},
                              kLarghezze6));
    l->addWidget(Intestazioni(this,
                              {QStringLiteral("Minusvalenze RT93/2022"), QStringLiteral("Eccedenza comp. in RT24 c.1"),
                               QStringLiteral("RT93"), QStringLiteral("      da compensare        in RT4"), QStringLiteral("RT93")},
                              kLarghezze6));
    // QTECC2_03_03 is the total, set in the 2022 row beside its caption, so the years 2018 to 2021
    // use _01, _02, _04 and _05.
    l->addWidget(NuovaGriglia(this,
                              {{"2018", "shown QTRES1_05_01", "in QTECC2_03_01", "shown QTECC4_1", "-", "-"},
                               {"2019", "shown QTRES1_05_03", "in QTECC2_03_02", "shown QTECC4_2", "-", "-"},
                               {"2020", "shown QTRES1_05_04", "in QTECC2_03_04", "shown QTECC4_3", "-", "-"},
                               {"2021", "shown QTRES1_05_05", "in QTECC2_03_05", "shown QTECC4_4", "-", "-"},
                               {"2022", "Totale compensato", "shown QTECC2_03_03", "shown QTRES2_03_03", "in QTCMP2_1_03_03",
                                "shown QTECC4_5"}},
                              kLarghezze6));
    l->addWidget(Intestazioni(this,
                              {QStringLiteral("RT23 - RT24 col.1"), QStringLiteral("     Proveniente da     sezione I"),
                               QStringLiteral("Proveniente da sezione III (Anni precedenti)"),
                               QStringLiteral("     Proveniente da     sezione III 2022"), QStringLiteral(" Eccedenza  compensata")},
                              kLarghezze6));
    l->addWidget(NuovaGriglia(this,
                              {{"2022", "shown QTDIFF2_04_01", "shown QTPR2_04_01_01", "shown QTPR2_04_03_02",
                                "shown QTPR2_04_03_01", "shown QTECC2_04_01"}},
                              kLarghezze6));
    l->addLayout(Pulsanti());
}

// ---- RT86 and the intermediaries' losses -------------------------------------------------------------

frmProspRT_IV::frmProspRT_IV(QWidget* parent)
    : frmProspRTBase({QStringLiteral("Prospetto RT86 - Eccedenza minusvalenze anni precedenti"), 487, 178, 13100, false,
                      false, false, true, rt::Prospetto::IV},
                     parent) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(8, 8, 8, 8);
    // The two digits in the QTMVA names run backwards, from 07 for 2018 to 04 for 2021, while
    // those of the other two columns rise with the year. The year 2022 has only its last column.
    suite::ui::KelSpread* g = NuovaGriglia(this,
                                {{"2018", "in QTMVA07SEZIII", "in QTR25MI_04", "in QTRT25_04"},
                                 {"2019", "in QTMVA06SEZIII", "in QTR25MI_05", "in QTRT25_05"},
                                 {"2020", "in QTMVA05SEZIII", "in QTR25MI_06", "in QTRT25_06"},
                                 {"2021", "in QTMVA04SEZIII", "in QTR25MI_07", "in QTRT25_07"},
                                 {"2022", "-", "-", "in QTRT25_08"}},
                                {50, 140, 140, 140});
    g->setIntestazioni({QStringLiteral("Anno"), QStringLiteral("Minusvalenze Redditi 2022"),
                        QStringLiteral("da utilizzare in RT86"), QStringLiteral("RT96")});
    g->Tabella()->horizontalHeader()->setVisible(true);
    // The columns need 50 + 3 * 140 = 470 pixels. This replaces the height that NuovaGriglia
    // worked out without a heading, and it must come before IntestazioniSuDueRighe, which adds the
    // second line to a fixed height.
    g->setFixedSize(473, 122);
    IntestazioniSuDueRighe(g);
    l->addWidget(g);
    l->addLayout(Pulsanti());
}

frmProspIntermediari::frmProspIntermediari(QWidget* parent)
    : frmProspRTBase({QStringLiteral("Prospetto minusvalenze certificate dagli intermediari"), 764, 191, 13000, true, false,
                      false, true, rt::Prospetto::Intermediari},
                     parent) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(8, 24, 8, 8);
    // The digits 97 to 01 in the names stand for the rows 2018 to 2022. The fourth use exists for
    // 2022 alone, and 2018 has no residue because its last cell is blank.
    suite::ui::KelSpread* g = NuovaGriglia(
        this,
        {{"2018", "in QTMVA97INT", "in QTMVA97INT2", "in QTMVA97INT3", "-", "-"},
         {"2019", "in QTMVA98INT", "in QTMVA98INT2", "in QTMVA98INT3", "-", "shown QTMVA98RES"},
         {"2020", "in QTMVA99INT", "in QTMVA99INT2", "in QTMVA99INT3", "-", "shown QTMVA99RES"},
         {"2021", "in QTMVA00INT", "in QTMVA00INT2", "in QTMVA00INT3", "-", "shown QTMVA00RES"},
         {"2022", "in QTMVA01INT", "in QTMVA01INT2", "in QTMVA01INT3", "in QTMVA01INT4", "shown QTMVA01RES"}},
        {50, 140, 140, 140, 140, 140});
    // The residues carry no case of their own: the enable pass asks with 0 and they stay read only.
    for (int r = 2; r <= 5; ++r) g->FieldFromCoords(r, 6)->setKelControlProperty(QStringLiteral("KelLenL"), 0);
    g->setIntestazioni({QStringLiteral("Anno"), QStringLiteral("Minusvalenze 2022"), QStringLiteral("da compensare in RT5"),
                        QStringLiteral("da compensare in RT25"), QStringLiteral("da compensare in RT35"),
                        QStringLiteral("Residuo")});
    g->Tabella()->horizontalHeader()->setVisible(true);
    g->setFixedSize(754, 123);
    IntestazioniSuDueRighe(g);
    l->addWidget(g);
    l->addLayout(Pulsanti());
}

// ---- RT64 --------------------------------------------------------------------------------------------

namespace {

// Name endings of the rows 2018 to 2021, in that order. The ending 01 of the 2022 row is left out,
// so the copies between the two records do not touch it.
const char* const kAnniRT64[4] = {"97", "98", "99", "00"};

}  // namespace

// Creates the dialog at the first call and returns the same one afterwards. Since it outlives each
// showing, its Chiusura has to drop every reference the opener gave it. The pointer is cleared
// when the application object goes.
frmProspRT_III& IstanzaProspettoRT_III() {
    static frmProspRT_III* d = nullptr;
    if (!d) {
        d = new frmProspRT_III;
        QObject::connect(qApp, &QObject::destroyed, [] { d = nullptr; });
    }
    return *d;
}

frmProspRT_III::frmProspRT_III(QWidget* parent)
    : frmProspRTBase({QStringLiteral("Prospetto RT64 - Eccedenza minusvalenze anni precedenti"), 1023, 212, 13200, false,
                      false, false, true, rt::Prospetto::I},
                     parent) {
    auto* l = new QVBoxLayout(this);
    check_ = new suite::ui::KelCheck(this);
    check_->setIndex(0);
    check_->setCaption(QStringLiteral("Calcoli manuali"));
    check_->setKelMacro("QTECCCALCMAN");
    check_->setValoreAttivo(QStringLiteral("S"));
    check_->setValoreNonAttivo(QStringLiteral("N"));
    check_->setKelCase(rt::CasoProspetto3);
    // The check box takes the same path as a grid cell: the library sees the change, and Cancel
    // refuses it.
    connect(check_, &KelControlloBase::Change, this, [this](int, bool& Cancel) {
        Cancel = DopoCambio(check_->KelMacro(), check_->KelCase());
    });
    // Joining controlli_ is what makes sbCollegaControlli attach the check box to the record;
    // being outside the grids, it would otherwise stay unbound.
    controlli_.push_back(check_);
    l->addWidget(check_);
    suite::ui::KelSpread* g = NuovaGriglia(
        this,
        {{"2018", "in QTMVA97SEZIIA", "shown QTMTOTUTI97", "in QTMRTUTI97", "in QTMRTCOMP97", "in QTV6A97CAMPO04", "-", "-"},
         {"2019", "in QTMVA98SEZIIA", "shown QTMTOTUTI98", "in QTMRTUTI98", "in QTMRTCOMP98", "in QTV6A98CAMPO04", "-", "-"},
         {"2020", "in QTMVA99SEZIIA", "shown QTMTOTUTI99", "in QTMRTUTI99", "in QTMRTCOMP99", "in QTV6A99CAMPO04", "-", "-"},
         {"2021", "in QTMVA00SEZIIA", "shown QTMTOTUTI00", "in QTMRTUTI00", "in QTMRTCOMP00", "in QTV6A00CAMPO04", "-", "-"},
         {"2022", "-", "-", "-", "-", "in QTV6A01CAMPO04", "in QTMRTUTI01", "shown QTV6A02CAMPO04"}},
        {50, 140, 140, 140, 120, 140, 140, 140});
    g->setIntestazioni({QStringLiteral("Anno"), QStringLiteral("Minusvalenze Redditi 2022"), QStringLiteral("Totale utilizzi"),
                        QStringLiteral("da utilizzare in RT64"), QStringLiteral("da utilizzare in RT24"),
                        QStringLiteral("Residuo RT95"), QStringLiteral("da utilizzare in RT24"),
                        QStringLiteral("RT95 col. 5")});
    g->Tabella()->horizontalHeader()->setVisible(true);
    // Six row heights, five for the years and one for the heading. IntestazioniSuDueRighe then
    // adds the second heading line.
    g->setFixedHeight(6 * g->Tabella()->verticalHeader()->defaultSectionSize() + 8);
    IntestazioniSuDueRighe(g);
    l->addWidget(g);
    l->addLayout(Pulsanti());
}

// Puts the element record in front of the main record, the form in which the element functions of
// the library take them. The first part has a fixed length even without an element record, so the
// main part starts at the same position each time.
std::string frmProspRT_III::Congiunto() const {
    return Pad(RecordMul ? RecordMul->buffer() : std::string(), rt::LunghezzaElemento) + CopiaMan();
}

// The reverse of Congiunto: the first LunghezzaElemento characters go to the element record and
// the rest to the main one through ScriviMan.
void frmProspRT_III::Dividi(const std::string& b) {
    if (RecordMul) {
        std::string e = RecordMul->buffer();
        const bool cambiato = RecordMul->Changed() || e.substr(0, rt::LunghezzaElemento) != b.substr(0, rt::LunghezzaElemento);
        // Lengthened first so that the replacement below fits; characters beyond LunghezzaElemento
        // in a longer record are kept.
        e = Pad(e, std::max(e.size(), rt::LunghezzaElemento));
        e.replace(0, rt::LunghezzaElemento, b.substr(0, rt::LunghezzaElemento));
        RecordMul->setBuffer(e);
        RecordMul->setChanged(cambiato);
    }
    ScriviMan(b.substr(rt::LunghezzaElemento));
}

// The grid is bound to the main record alone, so the element's uses for the four years are copied
// there on opening, from QTRTUTI97 to QTMRTUTI97 and so on. Without both records nothing is
// copied.
void frmProspRT_III::sbCopiaProspettoInRecordMan() {
    if (!RecordMan || !RecordMul) return;
    for (const char* a : kAnniRT64) {
        RecordMan->Field(std::string("QTMRTUTI") + a).SetValue(RecordMul->Field(std::string("QTRTUTI") + a).Numero());
        RecordMan->Field(std::string("QTMRTCOMP") + a).SetValue(RecordMul->Field(std::string("QTRTCOMP") + a).Numero());
    }
}

// Carries the edited uses back to the element record and adds up the RT64 column on the way: uses
// of 100, 50, 0 and 25 put 175 into QTRT14B. The RT24 amounts are copied but not added.
void frmProspRT_III::sbCopiaProspettoInRecordMul() {
    if (!RecordMan || !RecordMul) return;
    double somma = 0;
    for (const char* a : kAnniRT64) {
        const double uso = RecordMan->Field(std::string("QTMRTUTI") + a).Numero();
        RecordMul->Field(std::string("QTRTUTI") + a).SetValue(uso);
        RecordMul->Field(std::string("QTRTCOMP") + a).SetValue(RecordMan->Field(std::string("QTMRTCOMP") + a).Numero());
        somma += uso;
    }
    // The use of 2022 (QTMRTUTI01) is not part of RT64.
    RecordMul->Field("QTRT14B").SetValue(somma);
}

void frmProspRT_III::sbCollegaControlli(bool collega) { frmProspRTBase::sbCollegaControlli(collega); }

// Replaces the frame's opening because two records are involved. Both snapshots are taken before
// anything is copied or recomputed, so that a restore also undoes the element's values brought
// into the main record.
void frmProspRT_III::Apertura() {
    const std::int32_t sfondo = ApriFinestra();
    m_sBufferIniziale = RecordMan ? RecordMan->buffer() : std::string();
    m_bChangedIniziale = RecordMan && RecordMan->Changed();
    m_sBufferInizialeMul = RecordMul ? RecordMul->buffer() : std::string();
    m_bChangedInizialeMul = RecordMul && RecordMul->Changed();
    sbCollegaControlli(true);
    sbCopiaProspettoInRecordMan();
    // The library's recomputation of the prospect on opening; its answer is not read.
    std::string b = Congiunto();
    // Field 0 names no cell: the case alone asks for the recomputation. It must follow the copy
    // above, or it would work on the main record's earlier uses.
    rt::elementi::DopoCase(b, 0, rt::CasoProspetto3);
    Dividi(b);
    sbAbilitaCampi();
    MostraFinestra(sfondo);
}

void frmProspRT_III::sbAbilitaCampi() {
    if (!RecordMan) return;
    AbilitaGriglie([this](KelCellaGriglia& k) {
        std::string b = Congiunto();
        const int32_t esito =
            rt::elementi::AbilitaDisabilita(b, InizioCampo(k.KelMacro()), k.KelControlProperty(QStringLiteral("KelCase")).toInt());
        // Every cell with a field is asked about, displays included, with both records in view;
        // but only an enabled input makes the grid count as open.
        k.setEnabled(c760::CampoAbilitato(c760::Chiamante::RTProspettoIII, esito));
        return k.KelControlName() == QLatin1String("KelInput") && k.Enabled();
    });
}

// Like the frame's version, but the library may alter both records, so the joined buffer is split
// back before the enable pass reads them.
bool frmProspRT_III::DopoCambio(const std::string& macro, int caso) {
    if (!RecordMan) return false;
    std::string b = Congiunto();
    const int32_t r = rt::elementi::DopoCase(b, InizioCampo(macro), caso);
    Dividi(b);
    sbAbilitaCampi();
    return c760::DopoCampoRifiutato(c760::Chiamante::RTProspettoIII, r);
}

bool frmProspRT_III::ControlloOk() {
    // The element record is written before the check, even if the check then refuses. A later
    // Annulla undoes it from m_sBufferInizialeMul.
    sbCopiaProspettoInRecordMul();
    const std::string elemento = Pad(RecordMul ? RecordMul->buffer() : std::string(), rt::LunghezzaElemento);
    // Here the library takes the two records apart and the main one first, the reverse of the
    // order in Congiunto.
    return !c760::ProspettoRifiutato(rt::elementi::MessF10ProspettoIII(CopiaMan(), elemento));
}

// Does not call the frame's version. Both records go back to their snapshots before the references
// are dropped, since neither could be reached afterwards. The single instance stays alive, so an
// opener must set the records, PDS, ChildApp and HtmlHelp again before each showing.
void frmProspRT_III::Chiusura() {
    if (m_bRipristina) {
        RipristinaMan();
        if (RecordMul) {
            RecordMul->setBuffer(m_sBufferInizialeMul);
            RecordMul->setChanged(m_bChangedInizialeMul);
        }
    }
    StaccaGriglie();
    sbCollegaControlli(false);
    setProperty(ProprietaSfondoRT, QVariant());
    PDS = nullptr;
    ChildApp.reset();
    RecordMul.reset();
    RecordMan.reset();
    HtmlHelp = nullptr;
    if (annulla_) annulla_->setProperty(ProprietaAnnulla, QVariant());
}

}  // namespace PANNELLI_NS
