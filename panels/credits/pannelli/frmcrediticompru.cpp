/*
 * Lays out a grid with one row per F24 tax code of the current credit code and binds its cells to
 * record fields whose names are built from the section and the row number. The constructor defines
 * the full set of blank rows once; the load started by sbParamSetting_Prospetto then names the
 * cells in use, hides the other rows, attaches the record and applies the enable rules. Each edit
 * goes through fnDopoCaseRU, which can cancel it, and the enable rules then run again. When the
 * grid cannot be built the dialog marks itself as refused and Show does nothing.
 */
#include "frmcrediticompru.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "panels/common/redditi.h"
#include "panels/common/supporto/anni.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/dopocase.h"
#include "panels/credits/ordine.h"
#include "panels/credits/statoru.h"
#include "services/messaggi.h"

namespace PANNELLI_NS {

using suite::ui::KelSpread;

frmCreditiCompRU::frmCreditiCompRU() {
    setObjectName(QStringLiteral("frmCreditiCompRU"));
    fra_ = CreaCorpo();
    // The design: 20 rows of 4 cells.
    griglia_->setIntestazioni({QStringLiteral("Codice"), QStringLiteral("Ripresa"),
                               QStringLiteral("Nel periodo d'imposta"), QStringLiteral("Utilizzato nel AAAA+1")});
    // The cells start without a field name; sbCostruisciGriglia gives them one, or turns them into
    // "Campo nullo", once the credit code is known.
    for (int r = 1; r <= RigheGriglia; ++r) {
        griglia_->DefinisciCella(r, 1, "", QStringLiteral("Static Text"));
        auto& k = griglia_->DefinisciCella(r, 2, "", QStringLiteral("KelCheck"));
        k.setKelControlProperty(QStringLiteral("ValoreAttivo"), QStringLiteral("X"));
        k.setKelControlProperty(QStringLiteral("KelHelp"), 2);
        griglia_->DefinisciCella(r, 3, "", QStringLiteral("KelInput"));
        griglia_->DefinisciCella(r, 4, "", QStringLiteral("KelInput"));
    }
    auto& g = griglia_->KelGrid();
    g.setColWidth(1, 120);
    g.setColWidth(2, 60);
    g.setColWidth(3, 150);
    g.setColWidth(4, 150);
    connect(griglia_, &KelSpread::CellChange, this,
            [this](int, const QString& macro, bool& cancel) { CellaCambiata(macro, cancel); });
}

void frmCreditiCompRU::sbParamSetting_Prospetto(ParametriProspettoRU& p) {
    Prendi(p, true);
    // Must come before Carica: when nCodiceTributo is outside 1..999 the grid keeps one row and
    // this is its label. Otherwise the labels from the catalogue overwrite it.
    etichette_[0] = QString::number(p.CodTributo);
    Carica();
}

void frmCreditiCompRU::Carica() {
    ImpostaBkColor();
    if (rec_) rec_->setBuffer(rec_->buffer());
    // A refusal leaves before the record is attached, so no half-built grid gets bound to it.
    if (!sbCostruisciGriglia()) return;
    griglia_->Attach(rec_);
    sbAbilitaCelleCompensazione();
    annullato_ = true;
    CaricaComune(formCaption_);
    fra_->setTitle(frameCaption_);
    sbAggiornaAnniCaption(dich_, this, true, "AAAA", 0);
}

bool frmCreditiCompRU::sbCostruisciGriglia() {
    frameCaption_ = QStringLiteral("Crediti utilizzati in compensazione");
    formCaption_ = QStringLiteral("Ripresa dati da F24");
    const cCodiceCredito* k = oCodiceCorrenteRU.get();
    if (!k || !rec_) {
        rifiutato_ = true;
        return false;
    }
    const std::string s = std::to_string(k->nSezione);
    // In section 4, row 2 is bound to RU4F24P2 (check), RU4UTIOLDP2 (column 3) and RU4UTINEWP2
    // (column 4).
    const std::string nuovo = "RU" + s + "UTINEWP", vecchio = "RU" + s + "UTIOLDP", f24 = "RU" + s + "F24P";
    const int N = k->nCodiceTributo;
    const std::string& codice = k->sCodiceCredito;
    int n = 1;
    if (N >= 1 && N <= 999) {
        // Code 99 shows one row fewer than its count: N = 5 gives 4 rows.
        n = codice == "99" ? N - 1 : N;
        // The grid holds 20 rows: a code with more slots would be laid past them.
        if (n > RigheGriglia) {
            suite::MostraMessaggio("Il codice credito " + codice + " ha " + std::to_string(n) +
                                       " codici tributo: il prospetto ne può mostrare al massimo " +
                                       std::to_string(RigheGriglia) + ".",
                                   suite::Pulsanti::OK, suite::Icona::Esclamazione, "Attenzione!!!");
            rifiutato_ = true;
            return false;
        }
        const long modello = fnIndiceModello(dich_);
        for (int i = 1; i <= n; ++i)
            etichette_[i - 1] = QString::fromStdString(fnCodiceTributoCredito(codice, i, modello, 1));
    }
    // Indexed by grid row, so slot 0 stays unused, while etichette_ is indexed from 0.
    std::array<bool, RigheGriglia + 1> senzaCheck{};
    if (codice == "L3" || codice == "3L" || codice == "2L") {
        for (int r = 2; r <= 6; ++r) senzaCheck[r] = true;
    } else if (codice == "99" && N - 1 >= 1 && N - 1 <= RigheGriglia) {
        // For code 99 this is the last row shown: N = 5 marks row 4.
        senzaCheck[N - 1] = true;
    }
    // Section 4 gives case 403, the same for all the bound cells; CellaCambiata reads it back from
    // the edited cell and hands it to fnDopoCaseRU.
    const int caso = k->nSezione * 100 + 3;
    for (int r = 1; r <= n; ++r) {
        griglia_->FieldFromCoords(r, 1)->setKelControlProperty(QStringLiteral("Text"), etichette_[r - 1]);
        auto* c2 = griglia_->FieldFromCoords(r, 2);
        if (senzaCheck[r]) {
            c2->setKelControlName(QStringLiteral("Campo nullo"));
        } else {
            c2->setKelMacro(f24 + std::to_string(r));
            c2->setKelControlProperty(QStringLiteral("KelCase"), caso);
        }
        auto* c3 = griglia_->FieldFromCoords(r, 3);
        if (k->nfCompPImposta != 0) {
            c3->setKelMacro(vecchio + std::to_string(r));
            c3->setKelControlProperty(QStringLiteral("KelCase"), caso);
        } else {
            c3->setKelControlName(QStringLiteral("Campo nullo"));
        }
        auto* c4 = griglia_->FieldFromCoords(r, 4);
        if (k->nfCompAnnoCor != 0) {
            c4->setKelMacro(nuovo + std::to_string(r));
            c4->setKelControlProperty(QStringLiteral("KelCase"), caso);
        } else {
            c4->setKelControlName(QStringLiteral("Campo nullo"));
        }
    }
    auto& g = griglia_->KelGrid();
    // Unused rows get height 0 and lose their controls instead of being deleted, so the row
    // numbers set in the constructor stay valid.
    for (int r = n + 1; r <= RigheGriglia; ++r) {
        g.setRowHeight(r, 0);
        for (int c = 1; c <= 4; ++c) griglia_->FieldFromCoords(r, c)->setKelControlName(QStringLiteral("Campo nullo"));
    }
    const int h = g.RowHeight(1) * n + 24 + griglia_->Tabella()->horizontalHeader()->height();
    griglia_->setFixedHeight(h);
    // Repeats the four column widths set in the constructor plus a margin, 488 in all; change them
    // together.
    griglia_->setFixedWidth(120 + 60 + 150 + 150 + 8);
    righe_ = n;
    return true;
}

void frmCreditiCompRU::sbAbilitaCelleCompensazione() {
    if (!rec_) return;
    const std::string b = rec_->buffer();
    // Read before AbilitaCelle and put back after setBuffer, so that applying the rules does not
    // count as an edit by the user.
    const bool changed = rec_->Changed();
    AbilitaCelle(griglia_);
    // The enable rule may empty the fields it refuses: their values come back.
    rec_->setBuffer(b);
    rec_->setChanged(changed);
    griglia_->KelRefresh();
}

void frmCreditiCompRU::CellaCambiata(const QString& macro, bool& cancel) {
    auto* cella = griglia_->Field(macro.toStdString());
    // A field name not found in the grid gives case 0.
    const short caso = cella ? static_cast<short>(cella->KelControlProperty(QStringLiteral("KelCase")).toInt()) : 0;
    const short esito =
        fnDopoCaseRU(*rec_, pds_, caso, macro.toStdString(), oCodiceCorrenteRU.get(), dich_, nullptr);
    cancel = esito != 0;
    // Runs for a cancelled edit too, as the enabled cells must match whatever the record now
    // holds.
    sbAbilitaCelleCompensazione();
}

void frmCreditiCompRU::Show(int stile) {
    if (rifiutato_) return;
    DialogoRU::Show(stile);
}

}  // namespace PANNELLI_NS
