/*
 * Spreads one credit over yearly quotas in a grid, one F24 slot at a time. The constructor designs
 * a hidden template; sbImpostaRipartizione takes its rows into the visible grid, points the fields
 * at the slot, then hides or empties what the credit code does not use. Edits in the check, the
 * inputs and the grid go through Dopo, which runs the after-field rule on the record and then
 * works out again which cells are enabled. The enabling and the tooltips read opzione_, so it must
 * match the layout on screen. Scarica puts the record back while annullato_ is still set.
 */
#include "frmrate.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "panels/common/redditi.h"
#include "panels/credits/abilita.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/dopocase.h"
#include "panels/credits/ordine.h"
#include "panels/credits/statoru.h"
#include "ui/kelcontrolli.h"

namespace PANNELLI_NS {

using suite::ui::KelCellaGriglia;
using suite::ui::KelSpread;

namespace {

// The control name that marks a cell as empty. The loops that rename fields and enable cells act
// on "KelInput" and "KelCheck" alone, so a cell given this name drops out of both.
const QString kCampoNullo = QStringLiteral("Campo nullo");
const QString kRitorno = QStringLiteral("\r\n");

// Gives an amount cell its format, a whole number that may be left empty. The case number is what
// Dopo and sbAbilitaCelleRate later hand to the RU rules for this cell.
void Importo(KelCellaGriglia& c, int caso) {
    c.setKelControlProperty(QStringLiteral("KelCase"), caso);
    c.setKelControlProperty(QStringLiteral("KelTipo"), 5);
    c.setKelControlProperty(QStringLiteral("KelLenL"), 12);
    c.setKelControlProperty(QStringLiteral("KelDec"), 0);
    c.setKelControlProperty(QStringLiteral("KelAllowEmpty"), true);
}

// A null cell counts as case 0, so the result of a field lookup can be passed in unchecked.
int Caso(const KelCellaGriglia* c) { return c ? c->KelControlProperty(QStringLiteral("KelCase")).toInt() : 0; }

}  // namespace

frmRate::frmRate() {
    setObjectName(QStringLiteral("frmRate"));
    auto* lay = new QVBoxLayout(this);
    auto* alto = new QHBoxLayout;
    etichettaCombo_ = new QLabel(QStringLiteral("Codice Tributo"), this);
    combo_ = new suite::ui::KelCombo(this);
    combo_->setObjectName(QStringLiteral("KelCombo1"));
    combo_->setMinimumWidth(180);
    check_ = new suite::ui::KelCheck(this);
    check_->setObjectName(QStringLiteral("KelCheck0"));
    check_->setCaption(QStringLiteral("Ins. manuale"));
    check_->setValoreAttivo(QStringLiteral("X"));
    // The name ends in "_" without a slot; sbAggiornaMacroRata sets the full name, such as
    // "RU1INSMANRAT_2", before the check is bound.
    check_->setKelMacro("RU1INSMANRAT_");
    alto->addWidget(etichettaCombo_);
    alto->addWidget(combo_);
    alto->addWidget(check_);
    const char* testi[2] = {"Interconnesso 2022", "Interconnesso 2023"};
    const char* campi[2] = {"RU1CREINT1", "RU1CREINT2"};
    for (int i = 0; i < 2; ++i) {
        etichettaInput_[i] = new QLabel(QString::fromUtf8(testi[i]), this);
        input_[i] = new suite::ui::KelInput(this);
        input_[i]->setObjectName(QStringLiteral("KelInput%1").arg(i));
        input_[i]->setIndex(i);
        input_[i]->setKelTipo(5);
        input_[i]->setKelCase(111);
        input_[i]->setKelMacro(campi[i]);
        alto->addWidget(etichettaInput_[i]);
        alto->addWidget(input_[i]);
    }
    alto->addStretch();
    lay->addLayout(alto);
    fra_ = new QGroupBox(this);
    fra_->setObjectName(QStringLiteral("FraCorpo"));
    fra_->setFlat(true);
    auto* lf = new QVBoxLayout(fra_);
    griglia_ = new KelSpread(fra_);
    griglia_->setObjectName(QStringLiteral("KelSpread"));
    griglia_->Tabella()->verticalHeader()->hide();
    lf->addWidget(griglia_);
    auto* basso = new QHBoxLayout;
    lblDescRiga_ = new QLabel(QStringLiteral("Credito utilizzabile in compensazione"), fra_);
    display_ = new suite::ui::KelDisplay(fra_);
    display_->setObjectName(QStringLiteral("KelDisplay0"));
    display_->setKelTipo(5);
    display_->setKelMacro("RU1CSRAT");
    basso->addWidget(lblDescRiga_);
    basso->addWidget(display_);
    basso->addStretch();
    ok_ = new QPushButton(QStringLiteral("OK"), fra_);
    annulla_ = new QPushButton(QStringLiteral("Annulla"), fra_);
    basso->addWidget(ok_);
    basso->addWidget(annulla_);
    lf->addLayout(basso);
    lay->addWidget(fra_);
    modello_ = new KelSpread(this);
    modello_->setObjectName(QStringLiteral("KelSpreadDummies"));
    modello_->hide();
    ProgettaModello();

    CollegaPulsanti();
    // QComboBox emits activated for a choice by the user, not for setCurrentIndex, so
    // ScegliOpzione can move the combo without calling itself again. Item data is the slot number;
    // an item without data gives 0 and is ignored.
    connect(combo_->Combo(), &QComboBox::activated, this, [this](int i) {
        const int v = combo_->Combo()->itemData(i).toInt();
        if (v > 0) ScegliOpzione(v);
    });
    connect(check_, &suite::ui::KelControlloBase::Change, this, [this](int, bool& cancel) { Dopo(0, "", &cancel); });
    for (auto* in : input_)
        connect(in, &suite::ui::KelControlloBase::Change, this,
                [this, in](int, bool& cancel) { Dopo(static_cast<short>(in->KelCase()), in->KelMacro(), &cancel); });
    connect(griglia_, &KelSpread::CellChange, this, [this](int, const QString& macro, bool& cancel) {
        Dopo(static_cast<short>(Caso(griglia_->Field(macro.toStdString()))), macro.toStdString(), &cancel);
    });
    // A cell asks for its tip: the reduced-rate note of the total credit, for the option shown.
    connect(griglia_, &KelSpread::CellInfoToolTip, this,
            [this](int, const QString& macro, QString& testo) { testo = SuggerimentoCella(macro.toStdString()); });
}

// The design: for the k-th year of origin (k = 1..5) its credit row 2k - 1 and its F24 row 2k.
void frmRate::ProgettaModello() {
    // These years label the template only: the visible grid gets headings computed from the
    // reference year.
    modello_->setIntestazioni({QString(), QStringLiteral("Unica quota ann."), QStringLiteral("Totale credito"),
                               QStringLiteral("2015"), QStringLiteral("2016"), QStringLiteral("2017"),
                               QStringLiteral("2018"), QStringLiteral("2019"), QStringLiteral("2020"),
                               QStringLiteral("2021"), QStringLiteral("2022"), QStringLiteral("2023"),
                               QStringLiteral("Anno")});
    for (int k = 1; k <= 5; ++k) {
        const int rc = 2 * k - 1, rf = 2 * k;
        const std::string ks = std::to_string(k);
        // Both rows are first filled with empty cells so that all 13 positions exist. The layout
        // code reads several of them by coordinates without testing for null.
        for (int c = 1; c <= CelleModello; ++c) {
            modello_->DefinisciCella(rc, c, "", kCampoNullo);
            modello_->DefinisciCella(rf, c, "", kCampoNullo);
        }
        modello_->DefinisciCella(rc, 1, "", QStringLiteral("Static Text"));
        auto& unica = modello_->DefinisciCella(rc, 2, "RU1UNICAQUOT" + ks + "_", QStringLiteral("KelCheck"));
        unica.setKelControlProperty(QStringLiteral("ValoreAttivo"), QStringLiteral("X"));
        unica.setKelControlProperty(QStringLiteral("KelCase"), 0);
        // Case 0 for the first four totals and 7000 for the fifth. Step 8 of the layout relies on
        // this difference when it moves the cases up.
        Importo(modello_->DefinisciCella(rc, 3, "RU1CSRAT" + ks + "_", QStringLiteral("KelInput")), k <= 4 ? 0 : 7000);
        // The five quotas start one column further right for each later year of origin. For k = 3
        // they are RU1CSRAT31_ to RU1CSRAT35_ in columns 6 to 10, so the first quota falls under
        // the year of origin itself.
        for (int m = 1; m <= 5; ++m)
            Importo(modello_->DefinisciCella(rc, k + 2 + m, "RU1CSRAT" + ks + std::to_string(m) + "_",
                                             QStringLiteral("KelInput")),
                    7000);
        auto& anno = modello_->DefinisciCella(rc, 13, "RU1ANNO" + ks + "_", QStringLiteral("KelInput"));
        anno.setKelControlProperty(QStringLiteral("KelCase"), 0);
        anno.setKelControlProperty(QStringLiteral("KelTipo"), 1);
        anno.setKelControlProperty(QStringLiteral("KelHelp"), 3);
        modello_->DefinisciCella(rf, 1, "", QStringLiteral("Static Text"))
            .setKelControlProperty(QStringLiteral("Text"), QStringLiteral("Comp. in F24"));
        // The F24 uses start in the same column as the quotas but stop at column 8, the year after
        // the reference year. For k = 3 that is columns 6, 7 and 8: column 6 has case 0, the other
        // two 7000.
        for (int m = 1; m <= 6 - k; ++m) {
            const int c = k + 2 + m;
            Importo(modello_->DefinisciCella(rf, c, "RU1CCRAT" + ks + std::to_string(m) + "_", QStringLiteral("KelInput")),
                    c <= 6 ? 0 : 7000);
        }
        modello_->DefinisciCella(rf, 13, "", QStringLiteral("Static Text"));
    }
}

void frmRate::sbParamSetting_Prospetto(ParametriProspettoRU& p) {
    Prendi(p, true);
    Carica();
}

void frmRate::Carica() {
    primoLayout_ = true;
    ImpostaBkColor();
    if (rec_) rec_->setBuffer(rec_->buffer());
    const cCodiceCredito* k = oCodiceCorrenteRU.get();
    const std::string c = k ? k->sCodiceCredito : std::string();
    sbCaricaCodiciTributo();
    // For "3L" and "2L" the layout of slot 4 is in place while CaricaComune runs, and slot 1 is
    // laid out afterwards. With the other codes slot 1 is there from the start, so the dialog
    // opens on slot 1 either way.
    sbImpostaRipartizione(c == "3L" || c == "2L" ? QStringLiteral("4") : QStringLiteral("1"));
    // Set before the dialog can be used, so that a close which nothing has confirmed ends in
    // RipristinaRecord in Scarica.
    annullato_ = true;
    CaricaComune(QStringLiteral("Ripartizione Crediti"));
    primoLayout_ = false;
    if (c == "3L" || c == "2L") sbImpostaRipartizione(QStringLiteral("1"));
    if (rec_ && k) fnDopoCaseRU(*rec_, pds_, 0, "", k, dich_, nullptr);
    sbAbilitaCelleRate();
}

void frmRate::sbCaricaCodiciTributo() {
    setWindowTitle(QStringLiteral("Ripartizione Crediti"));
    const cCodiceCredito* k = oCodiceCorrenteRU.get();
    const int N = k ? k->nCodiceTributo : 0;
    const std::string c = k ? k->sCodiceCredito : std::string();
    // From 1000 up the number is a tax code in itself, not a count of slots, and zero or less
    // means there are none. Either way there is nothing to choose: the combo is hidden but keeps
    // one item for slot 1, so that ScegliOpzione(1) still finds it.
    if (N >= 1000 || N <= 0) {
        combo_->hide();
        etichettaCombo_->hide();
        combo_->setLista(QString());
        combo_->Combo()->clear();
        combo_->Combo()->addItem(QStringLiteral("1"), 1);
        for (int i = 0; i < 2; ++i) {
            input_[i]->hide();
            etichettaInput_[i]->hide();
        }
    } else {
        combo_->show();
        combo_->Combo()->clear();
        const long modello = fnIndiceModello(dich_);
        for (int i = 1; i <= N; ++i)
            combo_->Combo()->addItem(QString::fromStdString(fnCodiceTributoCredito(c, i, modello, 1)), i);
        const bool interconnessi = c == "3L" || c == "2L";
        for (int i = 0; i < 2; ++i) {
            input_[i]->setVisible(interconnessi);
            etichettaInput_[i]->setVisible(interconnessi);
        }
    }
    combo_->Combo()->setCurrentIndex(0);
    opzione_ = 1;
}

void frmRate::sbCollegaControlli(bool collega) {
    try {
        for (suite::ui::KelControlloBase* c : {static_cast<suite::ui::KelControlloBase*>(check_),
                                               static_cast<suite::ui::KelControlloBase*>(input_[0]),
                                               static_cast<suite::ui::KelControlloBase*>(input_[1]),
                                               static_cast<suite::ui::KelControlloBase*>(display_)}) {
            // Without a record a request to bind becomes a detach, so no control stays tied to an
            // earlier record.
            if (collega && rec_) c->Attach(rec_);
            else c->Detach();
        }
        if (collega && rec_) griglia_->Attach(rec_);
        else griglia_->Detach();
    } catch (...) {
        // a control that cannot be bound stays empty; the record is untouched
    }
}

// Points the controls at the fields of slot n. They are detached before the names change and bound
// again afterwards, so that none is bound under a half-changed set of names.
void frmRate::sbAggiornaMacroRata(int n) {
    sbCollegaControlli(false);
    const std::string s = std::to_string(n);
    auto& g = griglia_->KelGrid();
    for (int r = 1; r <= g.Rows(); ++r)
        for (int c = 2; c <= griglia_->CelleRiga(r); ++c) {
            auto* cella = griglia_->FieldFromCoords(r, c);
            if (!cella) continue;
            const QString tipo = cella->KelControlName();
            if (tipo != QLatin1String("KelCheck") && tipo != QLatin1String("KelInput")) continue;
            const std::string campo = cella->KelMacro();
            // Whatever follows the first "_" is replaced by the slot: with n = 2, "RU1CSRAT31_"
            // becomes "RU1CSRAT31_2". Names without "_" are left alone.
            const auto p = campo.find('_');
            if (p != std::string::npos) cella->setKelMacro(campo.substr(0, p + 1) + s);
        }
    display_->setKelMacro("RU1CSRAT_" + s);
    input_[0]->setKelMacro("RU1CREINT1_" + s);
    input_[1]->setKelMacro("RU1CREINT2_" + s);
    check_->setKelMacro("RU1INSMANRAT_" + s);
    sbCollegaControlli(true);
}

// Starts again from the template and shows all the columns. The layout changes control names, case
// numbers and row heights in place, so without this step the changes of one slot would carry over
// into the next.
void frmRate::sbRipristinaPosizioni() {
    griglia_->Detach();
    griglia_->SvuotaRighe();
    griglia_->setIntestazioni({QString(), QStringLiteral("Unica quota ann."), QStringLiteral("Totale credito")});
    for (int r = 1; r <= RigheModello; ++r) griglia_->AggiungiRigaDa(*modello_, r);
    auto& g = griglia_->KelGrid();
    for (int c = 1; c <= CelleModello; ++c) {
        g.setColHidden(c, false);
        g.setColWidth(c, c == 1 ? 150 : c == 2 ? 95 : c == 13 ? 60 : 80);
    }
}

void frmRate::sbImpostaRipartizione(const QString& sv) {
    setUpdatesEnabled(false);
    const int v = sv.toInt();
    opzione_ = v;
    // The order matters: fresh rows first, then the slot's field names, and only then the cuts
    // below. sbAggiornaMacroRata renames only cells that are still inputs or checks.
    sbRipristinaPosizioni();
    sbAggiornaMacroRata(v);
    const cCodiceCredito* k = oCodiceCorrenteRU.get();
    const std::string C = k ? k->sCodiceCredito : std::string();
    const int N = k ? k->nCodiceTributo : 0, I = k ? k->nAnnoInizioRateizzazione : 0,
              F = k ? k->nAnnoFineRateizzazione : 0, t = k ? k->nRate : 0;
    const int Y = nAnnoRiferimentoRU;
    const bool l3 = C == "L3", l23 = C == "2L" || C == "3L";
    const bool multiplo3 = v % 3 == 0;
    // 2. the years of origin
    int A = I, B = F;
    if (l3 && v <= N - 4) A = I - 1, B = F - 1;
    else if (l3 && v <= N - 2) A = I, B = F - 1;
    else if (l23 && v == 2) A = I, B = F - 1;
    else if (l23 && v == 4) A = I - 1, B = F;
    else if (l23 && v != 5 && !multiplo3) A = I - 1, B = F - 1;
    auto& g = griglia_->KelGrid();
    // 3. "Unica quota ann." only for L3
    if (!l3) {
        g.setColHidden(2, true);
        for (int r = 1; r <= 9; r += 2) griglia_->FieldFromCoords(r, 2)->setKelControlName(kCampoNullo);
    }
    // 4. the calendar years
    QStringList intestazione = {QString(), QStringLiteral("Unica quota ann."), QStringLiteral("Totale credito")};
    for (int j = Y - 3; j <= Y + 5; ++j) {
        // Year j sits in column j - Y + 7, so Y - 3 is column 4 and Y + 5 column 12. The last
        // column shown is the final quota of the last year of origin: with B = Y and t = 3 that is
        // Y + 2, column 9.
        if (j < A || j > B + t - 1) g.setColHidden(j - Y + 7, true);
        intestazione << QString::number(j);
    }
    intestazione << QStringLiteral("Anno");
    griglia_->setIntestazioni(intestazione);
    // 6. the first year of origin shown
    const bool dueOrigini = (l3 && v > N - 4 && v <= N - 2) || (l23 && (v == 2 || v == 5));
    // These slots show one more row pair, for the year before A, while the columns still start at
    // A.
    const int A1 = dueOrigini ? A - 1 : A;
    // 7. the row pairs
    for (int j = Y - 3; j <= Y + 1; ++j) {
        const int i = 2 * (j - Y + 3) + 1;
        if (j < A1 || j > B) {
            // A pair outside the range is kept at height 0 instead of being removed, so the row
            // numbers used further on stay valid.
            g.setRowHeight(i, 0);
            g.setRowHeight(i + 1, 0);
            const int ultima = griglia_->CelleRiga(i);
            for (int c = 1; c <= ultima; ++c) {
                if (auto* x = griglia_->FieldFromCoords(i, c)) x->setKelControlName(kCampoNullo);
                if (auto* x = griglia_->FieldFromCoords(i + 1, c)) x->setKelControlName(kCampoNullo);
            }
        } else {
            // Lq is the year of the last quota. With t = 3 a credit of year j has quotas in j, j +
            // 1 and j + 2, and the cells of j + 3 and j + 4 are emptied. In the slots with the
            // extra pair, the row of Y - 1 keeps one quota more.
            const int Lq = (j == Y - 1 && dueOrigini) ? j + t : j + t - 1;
            for (int anno = Lq + 1; anno <= j + 4; ++anno) {
                const int c = anno - Y + 7;
                if (c >= 4 && c <= 12)
                    if (auto* x = griglia_->FieldFromCoords(i, c)) x->setKelControlName(kCampoNullo);
            }
        }
        // In these slots the label names the year after the pair's own. Slots 4 and 5 of "2L" and
        // "3L" make an exception for the last pair, so the pairs of Y and Y + 1 both read Y + 1.
        const bool piuUno = (l3 && v <= N - 2) || (l23 && !multiplo3 && !(j == Y + 1 && (v == 4 || v == 5)));
        if (auto* x = griglia_->FieldFromCoords(i, 1))
            x->setKelControlProperty(QStringLiteral("Text"), QStringLiteral("Cred.spet.Redditi ") + QString::number(piuUno ? j + 1 : j));
    }
    // 8. the case numbers of "Totale credito" move up one pair
    if ((l3 && v <= N - 2) || (l23 && !multiplo3))
        for (int w = 0; w <= 3; ++w) {
            // Rows 1, 3, 5 and 7 take the case of the total two rows below. Going downwards, each
            // case is read before it is overwritten. Row 7 thus changes from 0 to 7000 and row 9
            // keeps its 7000.
            auto* su = griglia_->FieldFromCoords(2 * w + 1, 3);
            auto* giu = griglia_->FieldFromCoords(2 * w + 3, 3);
            if (su && giu) su->setKelControlProperty(QStringLiteral("KelCase"), Caso(giu));
        }
    // 9. the cells an "L3" code leaves out
    if (l3) {
        griglia_->FieldFromCoords(7, 2)->setKelControlName(kCampoNullo);
        if (v > N - 2) griglia_->FieldFromCoords(9, 2)->setKelControlName(kCampoNullo);
    }
    // 10. the grid bound and sized to its cells
    griglia_->Attach(rec_);
    griglia_->KelRefresh();
    int larghezza = 8, altezza = griglia_->Tabella()->horizontalHeader()->sizeHint().height() + 4;
    for (int c = 1; c <= CelleModello; ++c)
        if (!g.ColHidden(c)) larghezza += g.ColWidth(c);
    // Hidden pairs have height 0 and add nothing, so the grid closes up around the rows left.
    for (int r = 1; r <= g.Rows(); ++r) altezza += g.RowHeight(r);
    griglia_->setFixedSize(larghezza, altezza);
    for (int i = 0; i < 2; ++i) input_[i]->setToolTip(SuggerimentoInput(i));
    setUpdatesEnabled(true);
}

void frmRate::ScegliOpzione(int v) {
    // A slot missing from the combo leaves the selection as it is, but the grid is still laid out
    // for v.
    const int i = combo_->Combo()->findData(v);
    if (i >= 0) combo_->Combo()->setCurrentIndex(i);
    sbImpostaRipartizione(QString::number(v));
    Dopo(0, "", nullptr);
}

// A non-zero result of the rule cancels the change. The enabling is worked out again in either
// case, because a new value can open or close other cells. Null is accepted for cancel, as when a
// slot is chosen.
void frmRate::Dopo(short caso, const std::string& campo, bool* cancel) {
    if (rec_ && oCodiceCorrenteRU) {
        const short esito = fnDopoCaseRU(*rec_, pds_, caso, campo, oCodiceCorrenteRU.get(), dich_, nullptr);
        if (cancel) *cancel = esito != 0;
    }
    sbAbilitaCelleRate();
}

void frmRate::sbAbilitaCelleRate() {
    if (!rec_) return;
    const cCodiceCredito* k = oCodiceCorrenteRU.get();
    const int v = opzione_, N = k ? k->nCodiceTributo : 0;
    const std::string C = k ? k->sCodiceCredito : std::string();
    const bool l23 = C == "2L" || C == "3L";
    Field* manuale = rec_->Fields().Trova("RU1INSMANRAT_" + std::to_string(v));
    // Any content in the slot's manual-entry field opens all the inputs and checks of the grid,
    // ahead of the exceptions and the general rule below.
    const bool inserimento = manuale && !manuale->IsEmpty();
    auto& g = griglia_->KelGrid();
    for (int r = 1; r <= g.Rows(); ++r)
        for (int c = 2; c <= griglia_->CelleRiga(r); ++c) {
            try {
                auto* cella = griglia_->FieldFromCoords(r, c);
                if (!cella || cella->KelMacro().empty()) continue;
                const QString tipo = cella->KelControlName();
                if (tipo != QLatin1String("KelInput") && tipo != QLatin1String("KelCheck")) continue;
                // Row 7, column 3 is the total credit of the reference year Y. It stays closed in
                // the last two slots of "L3" and in slots 3, 6 and so on of "2L" and "3L", unless
                // entry is manual.
                const bool totale7 = r == 7 && c == 3;
                if (inserimento) cella->setEnabled(true);
                else if (C == "L3" && v > N - 2 && totale7) cella->setEnabled(false);
                else if (l23 && v % 3 == 0 && totale7) cella->setEnabled(false);
                else cella->setEnabled(fnAbilitaCampoRU(*rec_, static_cast<short>(Caso(cella)), cella->KelMacro(), dich_));
            } catch (...) {
                // each cell on its own: one the rule cannot judge keeps its state
            }
        }
    griglia_->KelRefresh();
    // The same slots for which SuggerimentoInput has a text: both inputs in slot 4, only the
    // second in slot 5. Manual entry does not open them.
    input_[0]->setEnabled(l23 && v == 4);
    input_[1]->setEnabled(l23 && (v == 4 || v == 5));
}

QString frmRate::SuggerimentoInput(int i) const {
    const QString base = QStringLiteral("Indicare la parte di credito riferito ai beni ") + kRitorno;
    if (opzione_ == 4 && i == 0)
        return base + QStringLiteral("entrati in funzione nel 2021 ed interconnessi ") + kRitorno + QStringLiteral("nel 2022");
    if (opzione_ == 4 && i == 1)
        return base + QStringLiteral("entrati in funzione nel 2021 ed interconnessi ") + kRitorno + QStringLiteral("nel 2023");
    if (opzione_ == 5 && i == 1)
        return base + QStringLiteral("entrati in funzione nel 2022 ed interconnessi ") + kRitorno + QStringLiteral("nel 2023");
    return {};
}

QString frmRate::SuggerimentoCella(const std::string& campo) const {
    const cCodiceCredito* k = oCodiceCorrenteRU.get();
    const std::string C = k ? k->sCodiceCredito : std::string();
    // Only the total of the third pair, the year before the reference year, has a note, and its
    // field name must carry the slot shown: "RU1CSRAT3_4" answers in slot 4 only.
    if ((C != "3L" && C != "2L") || campo != "RU1CSRAT3_" + std::to_string(opzione_)) return {};
    const QString prima = QStringLiteral("Indicare l'importo totale del credito calcolato in misura ") + kRitorno;
    if (opzione_ == 4) return prima + QStringLiteral("ridotta (10%) per i beni del 2021 non interconnessi");
    if (opzione_ == 5) return prima + QStringLiteral("ridotta (6%) per i beni del 2022 non interconnessi");
    return {};
}

void frmRate::Scarica() {
    // Setting an invalid QVariant removes the dynamic property from the dialog.
    setProperty("BKCOLOR", QVariant());
    if (annullato_) RipristinaRecord();
    sbCollegaControlli(false);
}

}  // namespace PANNELLI_NS
