/*
 * Carries the RU modal dialogs from opening to closing around one record that the caller also
 * holds. CreaCorpo, Prendi and CaricaComune prepare the window, then Show blocks in exec until it
 * closes. Edits go straight into the caller's Record, so cancelling means writing back the buffer
 * that Prendi copied. OK, Annulla, Esc and the title bar's close button end in done, where Scarica
 * reads annullato_ to choose between keeping the edits and restoring.
 */
#include "dialogoru.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <array>
#include <string_view>

#include "panels/common/redditi.h"
#include "panels/common/supporto/colori.h"
#include "panels/common/supporto/disattivazione.h"
#include "panels/common/supporto/focus.h"
#include "panels/common/supporto/tipi.h"
#include "panels/credits/abilita.h"
#include "ret/childapp.h"
#include "settings/utilita.h"
#include "ui/help.h"
#include "ui/pannello.h"

namespace PANNELLI_NS {

int fnIconaApplicazione() {
    const std::string a = fnApplicazioneAttiva();
    auto tra = [&a](std::initializer_list<std::string_view> v) {
        return std::find(v.begin(), v.end(), std::string_view(a)) != v.end();
    };
    if (tra({"Stu", "ContOrd", "CONT_IND"})) return 503;
    if (tra({"Sub", "Pag"})) return 507;
    if (tra({"DFE", "ICT", "IFT", "IVP", "TSS", "CUR", "CMU", "CSO"})) return 509;
    return 505;
}

DialogoRU::DialogoRU() : QDialog(nullptr) {
    // setWindowFlags replaces the whole set, so the title, system menu and close button must be
    // listed beside the fixed-size hint.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
}

DialogoRU::~DialogoRU() = default;

// With conRecord false, or without a record, rec_ stays null, and RipristinaRecord and
// AbilitaCelle then do nothing. A missing testata leaves testata_ as it was.
void DialogoRU::Prendi(ParametriProspettoRU& p, bool conRecord) {
    pds_ = p.oPds;
    help_ = p.oHelp;
    child_ = p.clsChild;
    dich_ = p.oDichiarazione;
    if (p.oTestata && *p.oTestata) testata_ = *p.oTestata;
    changedApertura_ = p.RecordChanged;
    if (conRecord && p.oRecordMan && *p.oRecordMan) {
        // The pointer is shared but the buffer is copied: the dialog works on the caller's own
        // Record, and the copy stays as the state to go back to.
        rec_ = *p.oRecordMan;
        bufferApertura_ = rec_->buffer();
    }
}

void DialogoRU::SalvaGrassetto() {
    Utilita::Istanza().SalvaImpostazione(
        fnApplicazioneAttiva() + "\\" + (child_ ? child_->Nome() : std::string()) + "\\Run", "Grassetto", "1");
}

namespace {
// A palette is in use once a quadro has chosen one (index 0 is the state before the first).
bool PaletteInUso() { return gIndiceColore > 0 && fnPaletteValida(); }
}  // namespace

// Sets griglia_, ok_ and annulla_, which stay null until it has run. The frame is returned so that
// the dialog can give it a title.
QGroupBox* DialogoRU::CreaCorpo() {
    auto* lay = new QVBoxLayout(this);
    auto* fra = new QGroupBox(this);
    fra->setObjectName(QStringLiteral("FraCorpo"));
    auto* lf = new QVBoxLayout(fra);
    griglia_ = new suite::ui::KelSpread(fra);
    griglia_->setObjectName(QStringLiteral("KelSpread"));
    griglia_->Tabella()->verticalHeader()->hide();
    lf->addWidget(griglia_);
    lay->addWidget(fra);
    auto* bottoni = new QHBoxLayout;
    bottoni->addStretch();
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    annulla_ = new QPushButton(QStringLiteral("Annulla"), this);
    bottoni->addWidget(ok_);
    bottoni->addWidget(annulla_);
    lay->addLayout(bottoni);
    CollegaPulsanti();
    return fra;
}

void DialogoRU::CollegaPulsanti() {
    // Goes through the virtual PremutoOk, so a dialog can ask something first and still turn the
    // OK into a cancel.
    connect(ok_, &QPushButton::clicked, this, [this] { PremutoOk(); });
    connect(annulla_, &QPushButton::clicked, this, [this] {
        // Set before reject, because reject reaches Scarica through done and the flag is read
        // there.
        annullato_ = true;
        reject();
    });
}

void DialogoRU::ImpostaBkColor() {
    if (PaletteInUso()) setProperty("BKCOLOR", gColoreDialogo[gIndiceColore]);
}

// Needs the body already built, since the colouring works on the dialog's existing controls.
// Without a chosen palette it stops after the caption and the system colours stay.
void DialogoRU::CaricaComune(const QString& caption) {
    setProperty("IconaApplicazione", fnIconaApplicazione());
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    setWindowTitle(caption);
    sbSalvaUltimoControllo(this);
    if (!PaletteInUso()) return;
    const std::int32_t progetto = ColoreVB(palette().color(QPalette::Window));
    sbColoraControlli(this, progetto, true);
    ImpostaColoreSfondo(this, gColoreDialogo[gIndiceColore]);
}

void DialogoRU::RipristinaRecord() {
    if (!rec_) return;
    rec_->setBuffer(bufferApertura_);
    // The changed state follows the buffer, so whatever setBuffer does to the flag is overwritten
    // by the value from opening.
    rec_->setChanged(changedApertura_ != 0);
}

void DialogoRU::Scarica() {
    // An invalid QVariant removes the dynamic property instead of storing an empty value.
    setProperty("BKCOLOR", QVariant());
    if (annullato_) RipristinaRecord();
    if (griglia_) griglia_->Detach();
}

void DialogoRU::PremutoOk() {
    annullato_ = false;
    accept();
}

// Qt sends accept, reject and the title bar's close through here. Scarica runs before
// QDialog::done, so the record is already restored when exec returns to the caller; scaricato_
// keeps a second call from unloading again.
void DialogoRU::done(int r) {
    if (!scaricato_) {
        scaricato_ = true;
        Scarica();
    }
    QDialog::done(r);
}

// The style argument is ignored: exec makes the dialog modal in each case.
void DialogoRU::Show(int) {
    if (QWidget* owner = QApplication::activeWindow(); owner && owner != this) {
        // The size must be settled before the move, because the centring subtracts half of the
        // dialog's current rectangle.
        adjustSize();
        move(owner->geometry().center() - rect().center());
    }
    exec();
}

void DialogoRU::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Activation: the window becomes known to the application context.
    if (child_) {
        bool esito = false;
        child_->ImpostaFinestra(suite::ui::HandleDi(this), esito);
    }
}

// Enter is consumed here and does not reach QDialog, which would press the default OK while the
// user is still moving between fields.
void DialogoRU::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // A button takes Enter for itself; elsewhere Enter moves on as Tab does.
        if (auto* b = qobject_cast<QPushButton*>(QApplication::focusWidget()); b && isAncestorOf(b)) {
            b->click();
            return;
        }
        focusNextChild();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        annullato_ = true;
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

void DialogoRU::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && help_) {
        try {
            int argomento = 0;
            // Inside the grid the topic comes from the selected cell, whose KelHelp is a property
            // of the cell; elsewhere it comes from the focused control. With neither, topic 0 is
            // shown.
            if (griglia_ && griglia_->isAncestorOf(QApplication::focusWidget())) {
                auto& g = griglia_->KelGrid();
                if (auto* c = griglia_->FieldFromCoords(g.SelectedRow(), g.SelectedCol()))
                    argomento = c->KelControlProperty(QStringLiteral("KelHelp")).toInt();
            } else if (auto* c = dynamic_cast<suite::ui::KelControlloBase*>(QApplication::focusWidget())) {
                argomento = c->KelHelp().toInt();
            }
            suite::ui::HelpHtml h;
            h.Finestra(this);
            h.FileHelp(help_->HelpFile());
            h.MostraArgomento(argomento);
        } catch (...) {
            // help is a courtesy: the window goes on without it
        }
        return;
    }
    QDialog::keyReleaseEvent(e);
}

// Needs the cells already bound, as the rule is asked by field name. Starting at column 2 skips
// the first label column.
void DialogoRU::AbilitaCelle(suite::ui::KelSpread* g, int primaColonna) {
    if (!g || !rec_) return;
    auto& grid = g->KelGrid();
    for (int r = 1; r <= grid.Rows(); ++r)
        for (int c = primaColonna; c <= g->CelleRiga(r); ++c) {
            try {
                auto* cella = g->FieldFromCoords(r, c);
                if (!cella || cella->KelMacro().empty()) continue;
                const QString tipo = cella->KelControlName();
                // Displays and null fields are passed over, so a slot made read-only is not
                // enabled again by the rule.
                if (tipo != QLatin1String("KelInput") && tipo != QLatin1String("KelCheck")) continue;
                const short caso = static_cast<short>(cella->KelControlProperty(QStringLiteral("KelCase")).toInt());
                cella->setEnabled(fnAbilitaCampoRU(*rec_, caso, cella->KelMacro(), dich_));
            } catch (...) {
                // each cell on its own: one the rule cannot judge keeps its state
            }
        }
    g->KelRefresh();
}

}  // namespace PANNELLI_NS
