/*
 * Shows the state of a frmPrnWizard in a Qt dialog and sends the user's actions back to it. The
 * choices live in logica_: clicks, left inputs and ticks call its methods, and Aggiorna copies its
 * state into the widgets. While Aggiorna runs, sinc_ is true and the handlers for choices, left
 * inputs and ticks ignore signals, otherwise each refresh would come back as a user action. A
 * refused input is remembered in rifiutato_, from which InviaKillFocus makes its answer. Escape
 * and the close event go to the logic, and the dialog ends when Chiudi is called.
 */
#include "finestra_wizard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "services/wizard/controllo_passo.h"
#include "services/wizard/immagini_wizard.h"
#include "ui/pannello.h"

namespace wizard {

namespace {
// One hook shared by all windows, built at first use. AllaComparsa fills it and showEvent tests
// it, an empty function meaning that nothing is to run.
std::function<void(FinestraWizard&)>& Comparsa() {
    static std::function<void(FinestraWizard&)> f;
    return f;
}
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// The base class confirms first and the signal follows, so whoever handles Lasciato runs after
// KelInput has done its own part.
void IngressoWizard::Conferma() {
    KelInput::Conferma();
    emit Lasciato(Index());
}

// The window goes on working with the frmPrnWizard it receives here, so that object has to outlive
// the view.
FabbricaVista FabbricaVistaQt() {
    return [](frmPrnWizard& l) { return std::make_unique<FinestraWizard>(l); };
}

std::int32_t FinestraWizard::Hwnd() const {
    return static_cast<std::int32_t>(suite::ui::HandleDi(const_cast<FinestraWizard*>(this)));
}

void FinestraWizard::AllaComparsa(std::function<void(FinestraWizard&)> f) { Comparsa() = std::move(f); }

// The name is the key of the whole scheme: it becomes the object name and the entry in opzioni_.
// Aggiorna rebuilds it from a number, as in "optValuta" + "1", and goes through the pointer
// untested, so a renamed button must be renamed there too.
QRadioButton* FinestraWizard::Radio(QWidget* parent, const char* nome, const QString& testo) {
    auto* r = new QRadioButton(testo, parent);
    r->setObjectName(QString::fromLatin1(nome));
    opzioni_[nome] = r;
    return r;
}

// Uses find because the subscript operator would add a null entry for an unknown name. Fuoco
// relies on the nullptr to go on and look among the other widgets.
QRadioButton* FinestraWizard::Opzione(const std::string& nome) const {
    auto it = opzioni_.find(nome);
    return it == opzioni_.end() ? nullptr : it->second;
}

FinestraWizard::FinestraWizard(frmPrnWizard& l) : QDialog(QApplication::activeWindow()), logica_(l) {
    setObjectName(QStringLiteral("frmPrnWizard"));
    setWindowTitle(QStringLiteral("Stampa"));
    setModal(true);
    // CustomizeWindowHint drops the default title bar buttons and just the title is asked for, so
    // the way out is through the navigation buttons or Escape.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    setFont(f);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    banda_ = new QWidget(this);
    banda_->setObjectName(QStringLiteral("Picture1"));
    banda_->setAutoFillBackground(true);
    banda_->setBackgroundRole(QPalette::Base);
    auto* fascia = new QHBoxLayout(banda_);
    auto* b = new QVBoxLayout;
    fascia->addLayout(b, 1);
    Image1_ = new QLabel(banda_);
    Image1_->setObjectName(QStringLiteral("Image1"));
    Image1_->setFixedSize(LarghezzaImmagineTestata / suite::ui::TwipPerPixel,
                          AltezzaImmagineTestata / suite::ui::TwipPerPixel);
    Image1_->setVisible(false);
    fascia->addWidget(Image1_, 0, Qt::AlignTop);
    titolo_ = new QLabel(banda_);
    titolo_->setObjectName(QStringLiteral("lblStepTitle"));
    QFont g = titolo_->font();
    g.setBold(true);
    titolo_->setFont(g);
    descrizione_ = new QLabel(banda_);
    descrizione_->setObjectName(QStringLiteral("lblStepDesc"));
    descrizione_->setWordWrap(true);
    descrizione_->setContentsMargins(12, 0, 0, 0);
    b->addWidget(titolo_);
    b->addWidget(descrizione_);
    v->addWidget(banda_);
    auto* linea = new QFrame(this);
    linea->setFrameShape(QFrame::HLine);
    linea->setFrameShadow(QFrame::Sunken);
    v->addWidget(linea);
    stack_ = new QStackedWidget(this);
    // Pages are added in step order, so that the index in the stack equals the step number, on
    // which Aggiorna relies. Steps 0, 2, 3 and 7 have built-in content. The others start as an
    // empty page whose layout, kept in spazi_, receives the step control.
    for (int p = 0; p < 12; ++p) {
        QWidget* pg = nullptr;
        if (p == 0) pg = CreaPagina0();
        else if (p == 2) pg = CreaPagina2();
        else if (p == 3) pg = CreaPagina3();
        else if (p == 7) pg = CreaPagina7();
        else {
            pg = new QWidget;
            spazi_[static_cast<size_t>(p)] = new QVBoxLayout(pg);
        }
        pg->setObjectName(QStringLiteral("fraStep%1").arg(p));
        pagine_[static_cast<size_t>(p)] = pg;
        stack_->addWidget(pg);
    }
    v->addWidget(stack_, 1);
    auto* linea2 = new QFrame(this);
    linea2->setFrameShape(QFrame::HLine);
    linea2->setFrameShadow(QFrame::Sunken);
    v->addWidget(linea2);
    auto* nav = new QWidget(this);
    nav->setObjectName(QStringLiteral("picNav"));
    auto* h = new QHBoxLayout(nav);
    h->addStretch(1);
    const char* testi[3] = {"< &Indietro", "Avanti >", "Annulla"};
    for (int i = 0; i < 3; ++i) {
        nav_[static_cast<size_t>(i)] = new QPushButton(QString::fromUtf8(testi[i]), nav);
        nav_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("cmdNav%1").arg(i));
        nav_[static_cast<size_t>(i)]->setMinimumWidth(1092 / suite::ui::TwipPerPixel);
        h->addWidget(nav_[static_cast<size_t>(i)]);
    }
    // As default button, Avanti also answers the Enter key.
    nav_[1]->setDefault(true);
    v->addWidget(nav);
    connect(nav_[0], &QPushButton::clicked, this, [this] { logica_.Indietro(); });
    connect(nav_[1], &QPushButton::clicked, this, [this] { logica_.Avanti(); });
    connect(nav_[2], &QPushButton::clicked, this, [this] { logica_.Annulla(); });
    // The width alone decides: if it is above zero, both layout measures are taken, converted from
    // twips to pixels. Otherwise a fixed size is used, with some pixels added after the
    // conversion.
    if (logica_.LarghezzaLayout > 0)
        resize(logica_.LarghezzaLayout / suite::ui::TwipPerPixel, logica_.AltezzaLayout / suite::ui::TwipPerPixel);
    else
        resize(7905 / suite::ui::TwipPerPixel + 120, 5430 / suite::ui::TwipPerPixel + 90);
}

// Breaks the tie between inputs and record while the widgets still exist. Qt deletes the child
// widgets later, in the base class destructors, after this body has ended.
FinestraWizard::~FinestraWizard() {
    for (auto* in : siLimite_) in->Detach();
    siGruppo_->Detach();
    sdGruppo_->Detach();
    siDataStampa_->Detach();
}

QWidget* FinestraWizard::CreaPagina0() {
    auto* pg = new QWidget;
    auto* v = new QVBoxLayout(pg);
    auto* fra = new QGroupBox(pg);
    fra->setObjectName(QStringLiteral("fraAnno"));
    auto* fv = new QVBoxLayout(fra);
    auto* a0 = Radio(fra, "optAnno0", QStringLiteral("Anno &Corrente"));
    auto* a1 = Radio(fra, "optAnno1", QStringLiteral("Anno &Precedente"));
    fv->addWidget(a0);
    fv->addWidget(a1);
    v->addWidget(fra);
    v->addStretch(1);
    // Changing a choice toggles two buttons. Going from 0 to 1, optAnno0 reports off and is
    // ignored, then optAnno1 reports on and ClickAnno(1) is called once. The test on sinc_ drops
    // the toggles that Aggiorna causes with setChecked. The other radio groups follow the same
    // pattern.
    connect(a0, &QRadioButton::toggled, this, [this](bool on) { if (on && !sinc_) logica_.ClickAnno(0); });
    connect(a1, &QRadioButton::toggled, this, [this](bool on) { if (on && !sinc_) logica_.ClickAnno(1); });
    return pg;
}

// Limits, selective list and groups are all built here in one column. None is created on demand:
// Aggiorna shows or hides them by the flags of the logic.
QWidget* FinestraWizard::CreaPagina2() {
    auto* pg = new QWidget;
    auto* v = new QVBoxLayout(pg);
    auto* riga = new QHBoxLayout;
    fraTipoSelezione_ = new QGroupBox(QStringLiteral("Tipo Selezione"), pg);
    fraTipoSelezione_->setObjectName(QStringLiteral("fraTipoSelezione"));
    auto* tv = new QHBoxLayout(fraTipoSelezione_);
    const char* nomiTipo[3] = {"optTipoSelezione0", "optTipoSelezione1", "optTipoSelezione2"};
    const char* testiTipo[3] = {"Scelta tra &limiti", "Scelta &selettiva", "Scelta per &gruppi"};
    for (int i = 0; i < 3; ++i) {
        auto* r = Radio(fraTipoSelezione_, nomiTipo[i], QString::fromUtf8(testiTipo[i]));
        tv->addWidget(r);
        connect(r, &QRadioButton::toggled, this, [this, i](bool on) { if (on && !sinc_) logica_.ClickTipoSelezione(i); });
    }
    fraSelezione0_ = new QGroupBox(QStringLiteral("Tipologia limiti"), pg);
    fraSelezione0_->setObjectName(QStringLiteral("fraSelezione0"));
    auto* sv = new QHBoxLayout(fraSelezione0_);
    for (int i = 0; i < 2; ++i) {
        // Built without a caption, since the text depends on the logic and Aggiorna sets it from
        // CaptionCodDesc.
        auto* r = Radio(fraSelezione0_, i ? "optCodDesc1" : "optCodDesc0", QString());
        sv->addWidget(r);
        connect(r, &QRadioButton::toggled, this, [this, i](bool on) { if (on && !sinc_) logica_.ClickCodDesc(i); });
    }
    riga->addWidget(fraTipoSelezione_);
    riga->addWidget(fraSelezione0_);
    v->addLayout(riga);
    // Limits.
    fraTraLimiti_ = new QWidget(pg);
    fraTraLimiti_->setObjectName(QStringLiteral("fraTraLimiti"));
    auto* lv = new QVBoxLayout(fraTraLimiti_);
    auto* fraSel1 = new QGroupBox(fraTraLimiti_);
    fraSel1->setObjectName(QStringLiteral("fraSelezione1"));
    auto* g = new QVBoxLayout(fraSel1);
    for (int i = 0; i < 4; ++i) {
        auto* in = new IngressoWizard(fraSel1);
        in->setObjectName(QStringLiteral("siLimite%1").arg(i));
        in->setIndex(i);
        // The F5 search action is given to inputs 0 and 1; inputs 2 and 3 go without.
        if (i < 2) in->setKelAzioni(QStringLiteral("F5;Ricerca;F5;True|"));
        siLimite_[static_cast<size_t>(i)] = in;
        // The logic judges the value and may refuse it through cancel. The refusal is stored for
        // InviaKillFocus, and the focus goes back by a zero timer because the move to the next
        // widget is still under way at this point. With the input as context, the timer does
        // nothing if the input is gone by then.
        connect(in, &IngressoWizard::Lasciato, this, [this, in](int idx) {
            if (sinc_) return;
            bool cancel = false;
            logica_.LasciaLimite(idx, cancel);
            rifiutato_ = cancel;
            if (cancel) QTimer::singleShot(0, in, [in] { in->Editor()->setFocus(); });
        });
        connect(in, &suite::ui::KelControlloBase::KelAzione, this,
                [this](int idx, const QString& a) { logica_.TastoLimite(idx, a.toStdString()); });
        // Entered, a limit's text is selected: what the user types replaces the value that
        // leaving the other limit copied in, whether he comes by Tab or by a click.
        connect(in, &suite::ui::KelControlloBase::GotFocus, in, [in](int) {
            // Put off until the current event is over, because a mouse click places the cursor
            // after the focus arrives and would undo the selection. By then the focus may have
            // moved on, hence the test.
            QTimer::singleShot(0, in, [in] {
                if (in->Editor()->hasFocus()) in->Editor()->selectAll();
            });
        });
    }
    // On screen the order is 0, 2, 1, 3, so each of the first two inputs has its partner, two
    // numbers higher, right below it. The indexes passed to the logic stay those of creation.
    for (int i : {0, 2, 1, 3}) g->addWidget(siLimite_[static_cast<size_t>(i)]);
    lv->addWidget(fraSel1);
    lv->addStretch(1);
    v->addWidget(fraTraLimiti_, 1);
    // Selective choice.
    fraSelettiva_ = new QWidget(pg);
    fraSelettiva_->setObjectName(QStringLiteral("fraSelettiva"));
    auto* selv = new QVBoxLayout(fraSelettiva_);
    selv->setContentsMargins(0, 0, 0, 0);
    lista1_ = new QTableWidget(fraSelettiva_);
    lista1_->setObjectName(QStringLiteral("MSelect1"));
    selv->addWidget(lista1_);
    v->addWidget(fraSelettiva_, 1);
    // Groups.
    fraGruppi_ = new QWidget(pg);
    fraGruppi_->setObjectName(QStringLiteral("fraGruppi"));
    auto* gv = new QVBoxLayout(fraGruppi_);
    gv->setContentsMargins(0, 0, 0, 0);
    auto* fraSel2 = new QGroupBox(fraGruppi_);
    fraSel2->setObjectName(QStringLiteral("fraSelezione2"));
    auto* gh = new QHBoxLayout(fraSel2);
    siGruppo_ = new IngressoWizard(fraSel2);
    siGruppo_->setObjectName(QStringLiteral("siGruppo0"));
    siGruppo_->setKelAzioni(QStringLiteral("F5;Ricerca;F5;True|"));
    sdGruppo_ = new suite::ui::KelDisplay(fraSel2);
    sdGruppo_->setObjectName(QStringLiteral("sdGruppo0"));
    gh->addWidget(siGruppo_);
    gh->addWidget(sdGruppo_, 1);
    gv->addWidget(fraSel2);
    lista2_ = new QTableWidget(fraGruppi_);
    lista2_->setObjectName(QStringLiteral("MSelect2"));
    gv->addWidget(lista2_, 1);
    v->addWidget(fraGruppi_, 1);
    // Same course as for the limits: the logic may refuse the group, the refusal is stored, and
    // the focus returns once the event is over.
    connect(siGruppo_, &IngressoWizard::Lasciato, this, [this](int) {
        if (sinc_) return;
        bool cancel = false;
        logica_.LasciaGruppo(cancel);
        rifiutato_ = cancel;
        if (cancel) QTimer::singleShot(0, siGruppo_, [this] { siGruppo_->Editor()->setFocus(); });
    });
    connect(siGruppo_, &suite::ui::KelControlloBase::KelAzione, this,
            [this](int, const QString& a) { logica_.TastoGruppo(a.toStdString()); });
    for (auto* t : {lista1_, lista2_}) {
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->verticalHeader()->setVisible(false);
        t->horizontalHeader()->setStretchLastSection(true);
        connect(t, &QTableWidget::itemChanged, this, [this, t](QTableWidgetItem* it) {
            // itemChanged also fires when AggiornaLista fills cells or sets ticks, which sinc_
            // filters out. Column 0 alone carries the check box, so changes elsewhere mean nothing
            // here.
            if (sinc_ || it->column() != 0) return;
            auto& m = t == lista1_ ? logica_.MSelect1() : logica_.MSelect2();
            const int r = it->row();
            // The table row is used as an index into Righe() to find the code to tick, so both
            // must be in the same order. The range test covers a list that has become shorter than
            // the table.
            if (r >= 0 && r < static_cast<int>(m.Righe().size()))
                m.Spunta(m.Righe()[static_cast<size_t>(r)].codice, it->checkState() == Qt::Checked);
        });
    }
    // A step control for step 2 goes into this nested layout, below the built-in panels and not in
    // their place.
    spazi_[2] = new QVBoxLayout;
    v->addLayout(spazi_[2]);
    return pg;
}

QWidget* FinestraWizard::CreaPagina3() {
    auto* pg = new QWidget;
    auto* v = new QVBoxLayout(pg);
    // No signal leads from this input to the logic, unlike the limits. Its tie is the record, to
    // which AggiornaIngresso attaches it.
    siDataStampa_ = new suite::ui::KelInput(pg);
    siDataStampa_->setObjectName(QStringLiteral("siDataStampa"));
    siDataStampa_->setMaximumWidth(120);
    v->addWidget(siDataStampa_);
    fraValuta_ = new QGroupBox(QStringLiteral("Esposizione importi"), pg);
    fraValuta_->setObjectName(QStringLiteral("fraValuta"));
    auto* vv = new QHBoxLayout(fraValuta_);
    // Euro is shown first but has number 1, and Lire has 0. The number in the name must match the
    // one passed to ClickValuta, because Aggiorna finds the button from Valuta().
    auto* e = Radio(fraValuta_, "optValuta1", QStringLiteral("&Euro"));
    auto* l = Radio(fraValuta_, "optValuta0", QStringLiteral("&Lire"));
    vv->addWidget(e);
    vv->addWidget(l);
    connect(e, &QRadioButton::toggled, this, [this](bool on) { if (on && !sinc_) logica_.ClickValuta(1); });
    connect(l, &QRadioButton::toggled, this, [this](bool on) { if (on && !sinc_) logica_.ClickValuta(0); });
    v->addWidget(fraValuta_);
    fraPollici_ = new QGroupBox(QStringLiteral("Altezza pagina"), pg);
    fraPollici_->setObjectName(QStringLiteral("fraPollici"));
    auto* pv = new QHBoxLayout(fraPollici_);
    // Choice 0 is 11 inches and choice 1 is 12. The ampersand stands before the second digit, so
    // the shortcuts are 1 and 2.
    auto* p0 = Radio(fraPollici_, "optSelPollici0", QStringLiteral("1&1 Pollici"));
    auto* p1 = Radio(fraPollici_, "optSelPollici1", QStringLiteral("1&2 Pollici"));
    pv->addWidget(p0);
    pv->addWidget(p1);
    connect(p0, &QRadioButton::toggled, this, [this](bool on) { if (on && !sinc_) logica_.ClickPollici(0); });
    connect(p1, &QRadioButton::toggled, this, [this](bool on) { if (on && !sinc_) logica_.ClickPollici(1); });
    v->addWidget(fraPollici_);
    v->addStretch(1);
    return pg;
}

// Has a title and description of its own because Aggiorna hides the top band at step 7. A step
// control is added at the bottom, in spazi_[7].
QWidget* FinestraWizard::CreaPagina7() {
    auto* pg = new QWidget;
    pg->setAutoFillBackground(true);
    pg->setBackgroundRole(QPalette::Base);
    auto* h = new QHBoxLayout(pg);
    h->setContentsMargins(0, 0, 0, 0);
    imgStep1_ = new QLabel(pg);
    imgStep1_->setObjectName(QStringLiteral("imgStep1"));
    imgStep1_->setMinimumWidth(LarghezzaImmaginePasso / suite::ui::TwipPerPixel);
    imgStep1_->setScaledContents(true);
    imgStep1_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    h->addWidget(imgStep1_);
    auto* v = new QVBoxLayout;
    h->addLayout(v, 1);
    titolo7_ = new QLabel(pg);
    titolo7_->setObjectName(QStringLiteral("lblTitleStep0"));
    QFont f = titolo7_->font();
    f.setPointSizeF(14.25);
    f.setBold(true);
    titolo7_->setFont(f);
    titolo7_->setAlignment(Qt::AlignCenter);
    titolo7_->setWordWrap(true);
    descrizione7_ = new QLabel(pg);
    descrizione7_->setObjectName(QStringLiteral("lblDescStep0"));
    descrizione7_->setWordWrap(true);
    v->addWidget(titolo7_);
    v->addWidget(descrizione7_);
    v->addStretch(1);
    spazi_[7] = new QVBoxLayout;
    v->addLayout(spazi_[7]);
    return pg;
}

void FinestraWizard::AggiornaIngresso(suite::ui::KelInput* in, const Ingresso& x) {
    const auto rec = logica_.RecordFinestra();
    // Binding is redone when the field name or the record differs; otherwise the input just
    // rereads the record. Order matters in the first case: leave the old binding, set the new
    // name, then attach. An empty field name or a missing record leaves the input detached.
    if (in->KelMacro() != x.campo || in->RecordCollegato() != rec) {
        in->Detach();
        in->setKelMacro(x.campo);
        if (rec && !x.campo.empty()) in->Attach(rec);
    } else {
        in->AggiornaDaRecord();
    }
    in->setKelTipo(x.tipo);
    in->setVisible(x.visibile);
    in->setEnabled(x.modificabile);
    // A length of zero or less sets nothing, so the maximum from an earlier call stays in force.
    if (x.lunghezza > 0) in->Editor()->setMaxLength(x.lunghezza);
}

void FinestraWizard::AggiornaLista(QTableWidget* t, MSelect& m, int& versione) {
    // Rows and headers are rebuilt when the version number has changed, while the ticks below are
    // set at every call. A tick can thus be refreshed without losing column widths or the scroll
    // position.
    if (versione != m.Versione()) {
        versione = m.Versione();
        t->clear();
        const auto& col = m.Colonne();
        // Column 0 holds the code with its check box, so column c of the list lands in table
        // column c + 1. With three columns in the list the table has four.
        t->setColumnCount(static_cast<int>(col.size()) + 1);
        QStringList h{QString()};
        for (const auto& c : col) h << Q(c.Testo);
        t->setHorizontalHeaderLabels(h);
        t->setRowCount(static_cast<int>(m.Righe().size()));
        for (int r = 0; r < t->rowCount(); ++r) {
            const auto& riga = m.Righe()[static_cast<size_t>(r)];
            auto* it = new QTableWidgetItem(QString::number(riga.codice));
            it->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            t->setItem(r, 0, it);
            for (size_t c = 0; c < col.size(); ++c)
                t->setItem(r, static_cast<int>(c) + 1, new QTableWidgetItem(Q(MSelect::TestoColonna(riga, col[c]))));
        }
        t->resizeColumnsToContents();
        t->setColumnWidth(0, std::max(t->columnWidth(0), 56));
    }
    // Runs over the table's rows but indexes Righe(), so a change in the number of rows must come
    // with a new Versione(). Setting the ticks fires itemChanged, which is why the caller must
    // have sinc_ raised.
    for (int r = 0; r < t->rowCount(); ++r)
        if (auto* it = t->item(r, 0))
            it->setCheckState(m.Spuntato(m.Righe()[static_cast<size_t>(r)].codice) ? Qt::Checked : Qt::Unchecked);
}

void FinestraWizard::Aggiorna() {
    // A call that arrives while a refresh is running returns at once. The flag is lowered at the
    // very end, so an early return added further down would leave it up and silence the handlers
    // for good.
    if (sinc_) return;
    sinc_ = true;
    auto& l = logica_;
    const int p = l.PassoCorrente();
    // With no caption from the logic, the title set before stays, at first "Stampa".
    if (!l.Caption().empty()) setWindowTitle(Q(l.Caption()));
    // A step outside 0 to 11 leaves the current page and the band texts as they are.
    if (p >= 0 && p < 12) stack_->setCurrentIndex(p);
    banda_->setVisible(p != 7 && p != 9);
    if (p >= 0 && p < 12) {
        titolo_->setText(Q(l.Titolo(p)));
        descrizione_->setText(Q(l.Descrizione(p)));
    }
    titolo7_->setText(Q(l.Titolo(7)));
    descrizione7_->setText(Q(l.Descrizione(7)));
    // The picture is loaded again when its number changes, not at every refresh.
    if (immaginePasso_ != l.ImmaginePasso) {
        immaginePasso_ = l.ImmaginePasso;
        imgStep1_->setPixmap(ImmagineRisorsa(immaginePasso_));
    }
    if (immagineTestata_ != l.ImmagineTestata) {
        immagineTestata_ = l.ImmagineTestata;
        Image1_->setPixmap(ImmagineRisorsa(immagineTestata_));
    }
    Image1_->setVisible(l.ImmagineTestataVisibile);
    nav_[0]->setVisible(l.IndietroVisibile());
    // Indietro needs its own flag and that of Avanti, and Annulla follows Avanti too. When
    // AvantiAbilitato() is false, all three buttons are grey.
    nav_[0]->setEnabled(l.IndietroAbilitato() && l.AvantiAbilitato());
    nav_[1]->setText(Q(l.TestoAvanti()));
    nav_[1]->setEnabled(l.AvantiAbilitato());
    nav_[2]->setEnabled(l.AvantiAbilitato());
    // Radio buttons with the same parent exclude one another, so checking the chosen one clears
    // the rest. That is why every group needs its own box as parent.
    opzioni_["optAnno" + std::to_string(l.Anno())]->setChecked(true);
    for (int i = 0; i < 3; ++i) {
        auto* r = opzioni_["optTipoSelezione" + std::to_string(i)];
        r->setVisible(l.TipoSelezioneVisibile[static_cast<size_t>(i)]);
        r->setEnabled(l.TipoSelezioneAbilitato[static_cast<size_t>(i)]);
    }
    opzioni_["optTipoSelezione" + std::to_string(l.TipoSelezioneScelta())]->setChecked(true);
    for (int i = 0; i < 2; ++i) {
        auto* r = opzioni_["optCodDesc" + std::to_string(i)];
        r->setText(Q(l.CaptionCodDesc[static_cast<size_t>(i)]));
        r->setEnabled(l.CodDescAbilitato[static_cast<size_t>(i)]);
    }
    opzioni_["optCodDesc" + std::to_string(l.CodDesc())]->setChecked(true);
    opzioni_["optValuta" + std::to_string(l.Valuta())]->setChecked(true);
    opzioni_["optSelPollici" + std::to_string(l.Pollici())]->setChecked(true);
    fraTipoSelezione_->setVisible(l.FraTipoSelezioneVisibile);
    fraSelezione0_->setVisible(l.FraSelezione0Visibile);
    fraTraLimiti_->setVisible(l.FraTraLimitiVisibile);
    fraSelettiva_->setVisible(l.FraSelettivaVisibile);
    fraGruppi_->setVisible(l.FraGruppiVisibile);
    lista2_->setVisible(l.MSelect2Visibile);
    siDataStampa_->setVisible(l.DataStampaVisibile);
    siDataStampa_->setEnabled(l.DataStampaAbilitata);
    fraValuta_->setVisible(l.ValutaVisibile);
    fraValuta_->setEnabled(l.ValutaAbilitata);
    fraPollici_->setVisible(l.PolliciVisibile);
    fraPollici_->setEnabled(l.PolliciAbilitati);
    // Without a record the inputs are detached, and their type, visibility and enabled state stay
    // as last set.
    if (l.RecordFinestra()) {
        for (int i = 0; i < 4; ++i) AggiornaIngresso(siLimite_[static_cast<size_t>(i)], l.siLimite[static_cast<size_t>(i)]);
        AggiornaIngresso(siGruppo_, l.siGruppo);
        AggiornaIngresso(sdGruppo_, l.sdGruppo);
        AggiornaIngresso(siDataStampa_, l.siDataStampa);
    } else {
        for (auto* in : siLimite_) in->Detach();
        siGruppo_->Detach();
        sdGruppo_->Detach();
        siDataStampa_->Detach();
    }
    AggiornaLista(lista1_, l.MSelect1(), versione1_);
    AggiornaLista(lista2_, l.MSelect2(), versione2_);
    sinc_ = false;
}

void FinestraWizard::PosizionaControllo(int passo, ControlloPasso& c, bool) {
    QWidget* w = c.Widget();
    // A control without a widget, a step outside 0 to 11 or a page without a layout is passed over
    // silently. Steps 0 and 3 are given no layout when the pages are built, so nothing can be
    // placed there.
    if (!w || passo < 0 || passo > 11) return;
    auto* spazio = spazi_[static_cast<size_t>(passo)];
    if (!spazio) return;
    w->setObjectName(QStringLiteral("CtlUDStep%1").arg(passo));
    w->setParent(pagine_[static_cast<size_t>(passo)]);
    spazio->addWidget(w);
    // Needed because setParent hides the widget it moves.
    w->show();
}

// Without a parent, the widget is no longer deleted along with the window's children, so from here
// on its life is up to the control. It is hidden first because a widget without a parent counts as
// a window of its own.
void FinestraWizard::TogliControllo(int, ControlloPasso& c) {
    if (QWidget* w = c.Widget()) {
        w->hide();
        w->setParent(nullptr);
    }
}

// Radio buttons are looked up by name first, then other children by object name; for a KelInput
// the focus goes to its inner editor. Widgets on a page that isn't shown are not visible and get
// no focus, so the page must be switched before this call. An unknown name does nothing.
void FinestraWizard::Fuoco(const std::string& controllo) {
    if (auto* r = Opzione(controllo)) {
        if (r->isVisible() && r->isEnabled()) r->setFocus();
        return;
    }
    QWidget* w = findChild<QWidget*>(Q(controllo));
    if (auto* in = qobject_cast<suite::ui::KelInput*>(w)) w = in->Editor();
    if (w && w->isVisible() && w->isEnabled()) w->setFocus();
}

// The answer comes by way of rifiutato_. If clearing the focus makes a limit or the group input
// emit Lasciato, its handler runs before clearFocus returns and stores the refusal. The flag is
// reset first so that an old refusal doesn't count. Gives -1 when refused, and 0 otherwise or when
// nothing has the focus.
int FinestraWizard::InviaKillFocus() {
    rifiutato_ = false;
    QWidget* f = focusWidget();
    if (!f) return 0;
    f->clearFocus();
    return rifiutato_ ? -1 : 0;
}

void FinestraWizard::Beep() { QApplication::beep(); }

// The refresh comes first so that the window opens with the current state. exec then blocks until
// Chiudi, and its result is dropped: callers learn the outcome from the logic.
void FinestraWizard::Esegui() {
    Aggiorna();
    exec();
}

void FinestraWizard::Chiudi() { done(0); }

// Qt calls this for Escape. The base version would close the dialog, whereas here the logic
// decides and calls Chiudi if the run is to end.
void FinestraWizard::reject() { logica_.Annulla(); }

void FinestraWizard::closeEvent(QCloseEvent* e) {
    // Ignoring the event keeps the window open until the logic has decided on the cancellation.
    e->ignore();
    logica_.Annulla();
}

void FinestraWizard::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    logica_.Attivazione();
    if (Comparsa()) {
        // The hook is copied, so replacing it before the timer fires doesn't change this run. The
        // zero timer lets the show event finish first, and the hook then runs inside the dialog's
        // event loop.
        auto f = Comparsa();
        QTimer::singleShot(0, this, [this, f] { f(*this); });
    }
}

void FinestraWizard::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // Together with showEvent, this calls Attivazione more than once in the life of a window, for
    // example on return from another window, so Attivazione has to bear repeated calls.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) logica_.Attivazione();
}

}  // namespace wizard
