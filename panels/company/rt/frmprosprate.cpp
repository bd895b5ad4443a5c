/*
 * Shows the three instalments with their yearly interest and totals in a read-only grid bound to a
 * record. The caller sets childApp_ first and then hands over the record; Record loads the dialog
 * through Carica if needed and attaches the grid. If no record is given, showEvent does the
 * loading. Closing goes through done, which detaches the grid, drops the references and clears
 * caricato_, so that the next use loads the dialog again.
 */
#include <QEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QVBoxLayout>

#include "pannellirt.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/colori.h"
#include "panels/common/supporto/disattivazione.h"
#include "panels/common/supporto/tipi.h"
#include "panels/credits/pannelli/dialogoru.h"
#include "records/records.h"
#include "ret/childapp.h"
#include "settings/utilita.h"
#include "ui/kelspread.h"

namespace PANNELLI_NS {

using namespace suite::ui;

frmProspRateRT::frmProspRateRT(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Prospetto rate"));
    // The sizes are in twips and divided down to pixels; the extra 40 are pixels already.
    setFixedSize(6885 / TwipPerPixel, 1755 / TwipPerPixel + 40);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint & ~Qt::WindowMinMaxButtonsHint);
    auto* l = new QVBoxLayout(this);
    griglia_ = new KelSpread(this);
    griglia_->setIntestazioni({QStringLiteral("Descrizione"), QStringLiteral("Importo rata"),
                               QStringLiteral("Interesse annuo"), QStringLiteral("Totale da versare")});
    const struct {
        const char* testo;
        const char* rata;
        const char* interesse;
        const char* totale;
    } righe[] = {{"Prima rata", "QT1IMP_RATA1", "", "QT1TOT_VER1"},
                 {"Seconda rata", "QT1IMP_RATA2", "QT1INT_ANN2", "QT1TOT_VER2"},
                 {"Terza rata", "QT1IMP_RATA3", "QT1INT_ANN3", "QT1TOT_VER3"}};
    // Grid rows and columns count from 1, and column 1 holds the fixed description.
    int r = 1;
    for (const auto& x : righe) {
        auto& c1 = griglia_->DefinisciCella(r, 1, "", QStringLiteral("Static Text"));
        c1.setKelControlProperty(QStringLiteral("Text"), QString::fromUtf8(x.testo));
        griglia_->DefinisciCella(r, 2, x.rata, QStringLiteral("KelDisplay"));
        // The first instalment bears no interest: its empty name makes a "Campo nullo" cell
        // instead of a display bound to no field.
        griglia_->DefinisciCella(r, 3, x.interesse, *x.interesse ? QStringLiteral("KelDisplay") : QStringLiteral("Campo nullo"));
        griglia_->DefinisciCella(r, 4, x.totale, QStringLiteral("KelDisplay"));
        ++r;
    }
    griglia_->KelGrid().setColWidth(1, 90);
    for (int c = 2; c <= 4; ++c) griglia_->KelGrid().setColWidth(c, 120);
    l->addWidget(griglia_);
    chiudi_ = new QPushButton(QStringLiteral("Chiudi"), this);
    chiudi_->setFixedSize(1000 / TwipPerPixel, 345 / TwipPerPixel);
    // Goes through done and not through a plain hide, so that the grid is detached and the
    // references are dropped.
    connect(chiudi_, &QPushButton::clicked, this, [this] { done(0); });
    auto* basso = new QHBoxLayout;
    basso->addStretch(1);
    basso->addWidget(chiudi_);
    l->addLayout(basso);
}

frmProspRateRT::~frmProspRateRT() = default;

// Load: the caller has set ChildApp by now (the first use of the grid loads the dialog), so the
// window is registered with it and the bold setting goes under its name.
void frmProspRateRT::Carica() {
    // Set before the work starts, so that a nested call during loading finds the dialog loaded and
    // does not begin again.
    caricato_ = true;
    RegistraFinestraRT(childApp_, this);
    Utilita::Istanza().SalvaImpostazione(fnApplicazioneAttiva() + "\\" + (childApp_ ? childApp_->Nome() : "") + "\\Run",
                                         "Grassetto", "1");
    sbImpostaColoriModello(gFamigliaModelloRT);
    // The palette's dialog colour is used when the palette is valid, otherwise the window keeps
    // the colour it has.
    const std::int32_t sfondo = fnPaletteValida() ? gColoreDialogo[gIndiceColore] : ColoreSfondo(this);
    setProperty(ProprietaSfondoRT, sfondo);
    // The controls are coloured against the window's present background, so this comes before
    // ImpostaColoreSfondo changes it.
    sbColoraControlli(this, ColoreSfondo(this), true);
    ImpostaColoreSfondo(this, sfondo);
    griglia_->KelRefresh();
}

// Loading comes before the attach, so childApp_ must be set before this call. The dialog shares
// ownership of the record until done releases it.
void frmProspRateRT::Record(std::shared_ptr<::Record> r) {
    if (!caricato_) Carica();
    record_ = std::move(r);
    try {
        griglia_->Attach(record_);
    } catch (...) {
        // a binding failure leaves the cells empty
    }
}

// Shown without a record: the showing loads the dialog.
void frmProspRateRT::showEvent(QShowEvent* e) {
    if (!caricato_) Carica();
    QDialog::showEvent(e);
}

// Activate: the window handed to the context again, the application's icon.
void frmProspRateRT::changeEvent(QEvent* e) {
    // Qt sends this event both when the window gains and when it loses activation; the second test
    // keeps the gain only.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        RegistraFinestraRT(childApp_, this);
        setProperty("IconaApplicazione", fnIconaApplicazione());
        setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    }
    QDialog::changeEvent(e);
}

void frmProspRateRT::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        done(0);
        return;
    }
    QDialog::keyPressEvent(e);
}

// The Chiudi button, Escape and the window's close box all end here, since QDialog turns a close
// into reject and that into done. Because childApp_ is dropped too, the caller must set it again
// before using the dialog another time.
void frmProspRateRT::done(int r) {
    // Unload: the grid detached, the background property removed, the references dropped.
    try {
        griglia_->Detach();
    } catch (...) {
        // errors ignored
    }
    setProperty(ProprietaSfondoRT, QVariant());
    childApp_.reset();
    record_.reset();
    caricato_ = false;
    QDialog::done(r);
}

}  // namespace PANNELLI_NS
