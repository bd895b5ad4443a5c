/*
 * Lets the user pick forms from the previous year's simulation and copies them into the official
 * return. The first showing loads elenco_ from a second return object, opened on the same
 * declarant while the suite's services are switched to the simulation. Grid rows follow elenco_ by
 * index, so the row number is the link between a click and its entry. Clicks and keys change the
 * entry's flag, and the check mark and the Elabora button follow from it. Elabora joins the chosen
 * keys into one text, runs the copy, reports the outcome and closes the dialog.
 */
#include "ripresasim.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

#include "adeguamento.h"
#include "clmdi.h"
#include "frame.h"
#include "generiche.h"
#include "impostazioni.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"

namespace {

// The limit covers the whole list, not one family of forms: once it is reached, the following
// families add nothing.
constexpr std::size_t kMassimoVoci = 100;

// The computed quadri and the land and buildings quadri are never given back.
const char* const kEsclusi[] = {"740_RN", "740_RV", "740_RR", "750_RN", "760_RN1", "760_TN1", "760_GN1",
                                "760_PN1", "760B_RN1", "760B_PN1", "760B_RN2", "IR_IR", "IR_IRE", "760_TER",
                                "760_FAB", "740_RA", "740_RB", "750_RA", "750_RB", "760B_RA", "760B_RB", "760B_RI"};

// The match is on the whole key, so "740_RN" in the list does not exclude "740_RN1".
bool Escluso(const std::string& k) {
    for (const char* e : kEsclusi)
        if (k == e) return true;
    return false;
}

QColor ColoreFamiglia(const std::string& modello, bool enc) {
    if (modello == "740") return QColor(210, 220, 250);
    if (modello == "750") return QColor(229, 205, 217);
    if (modello == "760") return enc ? QColor(220, 230, 220) : QColor(241, 211, 204);
    return Qt::black;
}

}  // namespace

// Builds the widgets but loads nothing: the grid has no rows until the first showing.
frmRipresaSIM::frmRipresaSIM(frmMdiDravonWindows* frame) : QDialog(frame), frame_(frame) {
    setObjectName("frmRipresaSIM");
    setWindowTitle(QStringLiteral("Ripresa dati da simulazione "));
    setWindowIcon(fnIconaApplicazione());
    auto* v = new QVBoxLayout(this);
    auto* testo = new QLabel(QStringLiteral(
        "Questo lavoro permette di riprendere i dati dai quadri della simulazione dell'anno precedente.\n"
        "I dati della dichiarazione ufficiale saranno aggiornati con i dati della dichiarazione di simulazione"));
    testo->setWordWrap(true);
    v->addWidget(testo);
    griglia_ = new QTableWidget(0, 3, this);
    griglia_->setObjectName("KelGrid1");
    griglia_->setHorizontalHeaderLabels({QStringLiteral("Selezione"), QStringLiteral("Sigla"), QStringLiteral("Quadro")});
    griglia_->horizontalHeader()->setStretchLastSection(true);
    griglia_->setColumnWidth(0, 70);
    griglia_->setColumnWidth(1, 45);
    griglia_->setWordWrap(false);
    griglia_->verticalHeader()->hide();
    griglia_->setSelectionBehavior(QAbstractItemView::SelectRows);
    griglia_->setSelectionMode(QAbstractItemView::SingleSelection);
    griglia_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The grid gets its keys before the dialog does, so this filter is what makes Space and Return
    // toggle a row.
    griglia_->installEventFilter(this);
    ::Dichiarazione* d = frame_ ? frame_->Dichiarazione : nullptr;
    const QColor famiglia = ColoreFamiglia(d ? d->Chiave() : std::string(), d && fnSoggettoTipoE(d));
    griglia_->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: %1; }").arg(famiglia.name()));
    connect(griglia_, &QTableWidget::cellClicked, this, [this](int riga, int) { Commuta(riga); });
    connect(griglia_, &QTableWidget::currentCellChanged, this, [this](int riga, int, int, int) {
        // Qt passes -1 when no cell is current, hence the range test. Selected text takes its
        // colour from the palette and not from the item, so a row that cannot be chosen needs the
        // grey set here as well.
        const bool grigia = riga >= 0 && riga < static_cast<int>(elenco_.size()) && elenco_[static_cast<size_t>(riga)].d;
        QPalette p = griglia_->palette();
        p.setColor(QPalette::HighlightedText, grigia ? Qt::gray : Qt::black);
        griglia_->setPalette(p);
    });
    v->addWidget(griglia_, 1);
    // The label is a child of the grid and belongs to no layout, so it floats over the rows and
    // has to be sized and placed by hand.
    inCorso_ = new QLabel(QStringLiteral("Elaborazione in corso"), griglia_);
    inCorso_->setFrameStyle(QFrame::Box);
    inCorso_->setAlignment(Qt::AlignCenter);
    inCorso_->hide();
    auto* piede = new QHBoxLayout;
    piede->addWidget(new QLabel(QStringLiteral("Click: Seleziona o deselezione il quadro")), 1);
    elabora_ = new QPushButton(QStringLiteral("Elabora"));
    chiudi_ = new QPushButton(QStringLiteral("Chiudi"));
    piede->addWidget(elabora_);
    piede->addWidget(chiudi_);
    v->addLayout(piede);
    sbAbilitaPulsante(elabora_, false);
    connect(elabora_, &QPushButton::clicked, this, [this] { Elabora(); });
    connect(chiudi_, &QPushButton::clicked, this, &QDialog::reject);
    resize(760, 460);
}

frmRipresaSIM::~frmRipresaSIM() = default;

void frmRipresaSIM::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A dialog can be shown more than once; without this flag the forms would be added to elenco_
    // a second time.
    if (caricato_) return;
    // Half the size at a quarter of the way in centres the label: a grid of 400 by 200 gives a
    // label of 200 by 100 at 100, 50.
    inCorso_->resize(griglia_->size() / 2);
    inCorso_->move(griglia_->width() / 4, griglia_->height() / 4);
    inCorso_->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The load below blocks the event loop, so pending events run now to get the label painted.
    // User input is held back so that no click acts on a list still empty.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    sbCaricaElencoQuadri();
    sbRiempiGriglia();
    inCorso_->hide();
    QApplication::restoreOverrideCursor();
    caricato_ = true;
}

void frmRipresaSIM::sbCaricaElencoQuadri() {
    ::Dichiarazione* ufficiale = frame_ ? frame_->Dichiarazione : nullptr;
    if (!ufficiale) return;
    const int anno = fnAnnoStudio(ufficiale);
    // Leaving here comes before the switch of level, so there is nothing to undo; the grid stays
    // empty and Elabora disabled.
    if (anno < 2021) return;
    // From here until the call with 0, 0 at the end, the suite's services work on the simulation.
    // A new early exit in between must restore the level first.
    WfnSetLivelloSimulazioneAP(1, anno);
    const std::string modello = ufficiale->Chiave();
    const std::string cf = ufficiale->Dichiarante().CodiceFiscale();
    {
        // 3. A second return object on the model's dictionary, opened on the declarant while the
        // suite's services work on the previous year's simulation; the official return stays the
        // current one.
        ::Dichiarazione simulazione;
        simulazione.NomeFile(modello + ".dic");
        simulazione.InElaborazione(true);
        long codice = 0;
        // The suite opens any declarant in a simulation on the return's own frontispiece: of the
        // individual return, the declarant has simulation 1 when its register holds him.
        const std::vector<int> simulazioni = SimulazioniDelDichiarante(modello, cf);
        // The register of simulations decides for model "740" alone; for the other models this is
        // false and the attempt to open decides.
        const bool senzaSimulazione =
            modello == "740" && std::find(simulazioni.begin(), simulazioni.end(), 1) == simulazioni.end();
        if (!senzaSimulazione && simulazione.Apri() && simulazione.ApriDichiarante(cf, codice)) {
            // The subject type comes from the simulation and not from the official return, so the
            // family searched is the one the simulation was filled in under.
            const bool enc = fnSoggettoTipoE(&simulazione);
            std::vector<std::string> famiglie;
            if (modello == "740") famiglie = {"740QOV"};
            if (modello == "750") famiglie = {"750USP", "750IR"};
            if (modello == "760") famiglie = {enc ? "760ENC" : "760USC", "760IR"};
            // 5. A non-commercial body's list needs the release marker of the next year.
            bool ammessa = true;
            if (modello == "760" && enc) {
                char sigla[8];
                // The marker carries two digits of the following year: 2023 gives (2023 + 1) % 100
                // = 24 and "\RED6\RD6BIS24". The %02d keeps the zero in a year such as 2105, which
                // gives "06".
                std::snprintf(sigla, sizeof sigla, "%02d", (anno + 1) % 100);
                ammessa = fnMarcatorePresente(std::string("\\RED6\\RD6BIS") + sigla);
            }
            for (const std::string& f : famiglie) {
                // When the marker is missing, p is null for both families and the list stays
                // empty. A family the return does not hold is skipped in the same way.
                auto* p = ammessa ? simulazione.Procedure(f) : nullptr;
                if (!p) continue;
                for (DescrittoreQuadro* q : p->Quadri()) {
                    if (elenco_.size() >= kMassimoVoci) break;
                    // A form is listed when it is marked for carrying over from a simulation, has
                    // no parent form and is not excluded.
                    if (!q->RiportoSimulazione() || !q->Keypadre().empty() || Escluso(q->Chiave())) continue;
                    Voce v;
                    v.chiave = q->Chiave();
                    v.breve = q->DescrizioneBreve();
                    v.descrizione = q->Descrizione().substr(0, 150);
                    // One flag or the other is set, never both: a filled-in form starts out
                    // chosen, an unfilled one is shown but cannot be chosen.
                    if (q->Stato().Compilato()) v.s = true; else v.d = true;
                    elenco_.push_back(v);
                }
            }
            simulazione.Chiudi();
        }
        simulazione.InElaborazione(false);
    }
    // The second return object is destroyed at the brace above, so the official return is made
    // active after the other one is gone, and then the services leave the simulation.
    ufficiale->Attiva();
    WfnSetLivelloSimulazioneAP(0, 0);
}

void frmRipresaSIM::sbRiempiGriglia() {
    griglia_->setUpdatesEnabled(false);
    griglia_->setRowCount(static_cast<int>(elenco_.size()));
    for (int i = 0; i < static_cast<int>(elenco_.size()); ++i) {
        const Voce& v = elenco_[static_cast<size_t>(i)];
        auto* check = new QTableWidgetItem;
        check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // The partial mark stands for a form that cannot be chosen, not for a half choice.
        check->setCheckState(v.d ? Qt::PartiallyChecked : v.s ? Qt::Checked : Qt::Unchecked);
        griglia_->setItem(i, 0, check);
        auto* breve = new QTableWidgetItem(QString::fromStdString(v.breve));
        auto* descr = new QTableWidgetItem(QString::fromStdString(v.descrizione));
        if (v.d) {
            breve->setForeground(Qt::gray);
            descr->setForeground(Qt::gray);
        }
        griglia_->setItem(i, 1, breve);
        griglia_->setItem(i, 2, descr);
    }
    // The short names ("Quadro RP") read whole on one line.
    griglia_->resizeColumnToContents(1);
    // Fitting to the content may give a narrow column, so 45 pixels remain the minimum.
    griglia_->setColumnWidth(1, std::max(griglia_->columnWidth(1), 45));
    griglia_->resizeRowsToContents();
    griglia_->setUpdatesEnabled(true);
    // Setting the current cell fires currentCellChanged, which reads elenco_ to pick the text
    // colour of the first row.
    if (!elenco_.empty()) griglia_->setCurrentCell(0, 0);
    AggiornaElabora();
}

// The button follows the flags in elenco_, not the marks in the grid, so it must be refreshed
// after any change to a flag.
void frmRipresaSIM::AggiornaElabora() {
    bool scelta = false;
    for (const Voce& v : elenco_) scelta = scelta || v.s;
    sbAbilitaPulsante(elabora_, scelta);
}

void frmRipresaSIM::Commuta(int riga) {
    // The key filter passes on currentRow() unchecked, which is -1 in an empty grid; this test
    // makes that harmless.
    if (riga < 0 || riga >= static_cast<int>(elenco_.size())) return;
    Voce& v = elenco_[static_cast<size_t>(riga)];
    if (v.d) return;
    v.s = !v.s;
    // The mark is written from the flag and not flipped, so it agrees with the entry even when Qt
    // has already toggled the box on the same click.
    if (auto* c = griglia_->item(riga, 0)) c->setCheckState(v.s ? Qt::Checked : Qt::Unchecked);
    griglia_->setCurrentCell(riga, 0);
    AggiornaElabora();
}

bool frmRipresaSIM::eventFilter(QObject* o, QEvent* e) {
    if (o == griglia_ && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) {
            Commuta(griglia_->currentRow());
            // Returning true consumes the key. Otherwise Return could go on to the dialog and
            // press its default button.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Joins the chosen keys with a "|" after each, the last included: two choices give
// "740_RP|740_RE|". Nothing chosen gives "", unless the rule below adds a key, which itself needs
// a choice.
std::string frmRipresaSIM::ListaQuadri() const {
    std::string lista;
    bool fd = false, altroIR = false;
    for (const Voce& v : elenco_) {
        if (!v.s) continue;
        lista += v.chiave + "|";
        // IR_FD is kept apart from the other keys that begin with "IR_", because those may need it
        // to come along.
        if (v.chiave == "IR_FD") fd = true;
        else if (v.chiave.rfind("IR_", 0) == 0) altroIR = true;
    }
    ::Dichiarazione* d = frame_ ? frame_->Dichiarazione : nullptr;
    // When another "IR_" form is chosen without IR_FD, IR_FD is added if the official return has
    // it and it is not filled in there. One already filled in is left out of the list.
    if (altroIR && !fd && d)
        if (auto* q = d->TrovaQuadro("IR_FD"); q && !q->Stato().Compilato()) lista += "IR_FD|";
    return lista;
}

std::string frmRipresaSIM::QuadriRipresi() const {
    std::string testo;
    for (const Voce& v : elenco_)
        if (v.s) testo += "\n" + v.breve + " - " + v.descrizione;
    // With nothing chosen the heading is dropped too, so the success message ends after its first
    // sentence.
    return testo.empty() ? testo : "\n\nQuadri ripresi dalla simulazione:" + testo;
}

void frmRipresaSIM::Elabora() {
    // Nothing enables these again, because the dialog closes at the end of the method whatever the
    // outcome.
    elabora_->setEnabled(false);
    chiudi_->setEnabled(false);
    setEnabled(false);
    const std::string lista = ListaQuadri();
    ::Dichiarazione* d = frame_ ? frame_->Dichiarazione : nullptr;
    const std::string modello = d ? d->Chiave() : std::string();
    const std::string cf = d ? d->Dichiarante().CodiceFiscale() : std::string();
    // Paired with the call that passes false after the message. The catch below keeps an error of
    // the copy from skipping it.
    if (d) d->InElaborazione(true);
    inCorso_->show();
    // Success is 0. An exception is turned into 1, so both kinds of failure give the same message
    // and the same closing steps.
    int esito = 1;
    try {
        esito = Adeguamento().ripresaSimulazione(modello, cf.c_str(), lista.c_str());
    } catch (...) {
        esito = 1;
    }
    if (esito != 0)
        suite::MostraMessaggio("Elaborazione interrotta per errore.", suite::Pulsanti::OK, suite::Icona::Esclamazione,
                               "Attenzione!!");
    else
        suite::MostraMessaggio("Elaborazione eseguita con successo." + QuadriRipresi(), suite::Pulsanti::OK,
                               suite::Icona::Informazione, windowTitle().toStdString());
    if (d) {
        d->InElaborazione(false);
        // The states are read again after a failure as well, since the copy may have changed some
        // forms before it stopped.
        d->RileggiStati();
    }
    inCorso_->hide();
    // The dialog result is Accepted in both cases, so a caller cannot learn from it whether the
    // copy succeeded.
    accept();
}
