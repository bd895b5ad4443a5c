// "Ripresa dati da F24": rows by the code's F24 tax codes, the take-over check, the rules of
// section I on every change, and the record given back by every way of closing but OK.
#include <QHeaderView>
#include <QPushButton>

#include "dialoghi_ru.h"
#include "frmcrediticompru.h"
#include "panels/credits/abilita.h"
#include "panels/credits/ordine.h"

using namespace kelrd4man3ctl;

namespace {

// Drives the dialog that takes over F24 data for a credit: how many rows it shows, which record
// field each cell edits, which cells are locked and what is left in the record on closing. Each
// test first sets the record and the current credit code, then passes the parameters to a new
// dialog, which builds its grid from them. Cells write into the caller's record at once, so the
// tests read the effect there without pressing OK. Code 99 works on the quadro record, F7 and L3
// on a section-I element.
class DialogoF24 : public prova_ru::DialoghiRU {
protected:
    std::shared_ptr<frmCreditiCompRU> Apri99() {
        Quadro();
        // Both members point to the same record here, because the fields of code 99 are in the
        // quadro record. The parameters hold the address of rec_, so it has to be a member that
        // outlives this method and not a local.
        rec_ = quadro_;
        oCodiceCorrenteRU = fnRigaCatalogoRU("99");
        auto d = Crea<frmCreditiCompRU>(FormCreditiCompRU);
        auto p = Parametri(rec_);
        p.CodTributo = oCodiceCorrenteRU->nCodiceTributo;
        d->sbParamSetting_Prospetto(p);
        return d;
    }
};

TEST_F(DialogoF24, Code99ShowsOneRowLessThanItsSlotsAndTheLastWithoutTakeOver) {
    auto d = Apri99();
    ASSERT_NE(d, nullptr);
    const int N = oCodiceCorrenteRU->nCodiceTributo;
    // Guarantees at least one row with a take-over check. With 3 slots there would be 2 rows: row
    // 1 with the check, row 2 without it.
    ASSERT_GT(N, 2);
    auto* g = d->Griglia();
    EXPECT_EQ(d->Righe(), N - 1);
    EXPECT_EQ(d->windowTitle(), "Ripresa dati da F24");
    EXPECT_EQ(d->FraCorpo()->title(), "Crediti utilizzati in compensazione");
    for (int r = 1; r <= N - 1; ++r) {
        EXPECT_EQ(g->FieldFromCoords(r, 1)->KelControlProperty("Text").toString().toStdString(),
                  fnCodiceTributoCredito("99", r, 0, 1));
        EXPECT_EQ(g->KelGrid().RowHeight(r) > 0, true) << r;
    }
    for (int r = 1; r < N - 1; ++r) {
        // Grid coordinates start from 1: column 1 is the tax code, 2 the take-over check, 3 and 4
        // the two amounts. The field name ends with the row number, so row 1 edits RU5F24P1,
        // RU5UTIOLDP1 and RU5UTINEWP1.
        auto* c = g->FieldFromCoords(r, 2);
        EXPECT_EQ(c->KelControlName(), "KelCheck") << r;
        EXPECT_EQ(c->KelMacro(), "RU5F24P" + std::to_string(r));
        EXPECT_EQ(c->KelControlProperty("KelCase").toInt(), 503);
        EXPECT_EQ(g->FieldFromCoords(r, 3)->KelMacro(), "RU5UTIOLDP" + std::to_string(r));
        EXPECT_EQ(g->FieldFromCoords(r, 4)->KelMacro(), "RU5UTINEWP" + std::to_string(r));
    }
    EXPECT_EQ(g->FieldFromCoords(N - 1, 2)->KelControlName(), "Campo nullo");
    // The grid has a fixed number of rows: the unused ones are not removed but brought to height 0
    // and left without a control.
    for (int r = N; r <= frmCreditiCompRU::RigheGriglia; ++r) {
        EXPECT_EQ(g->KelGrid().RowHeight(r), 0) << r;
        EXPECT_EQ(g->FieldFromCoords(r, 3)->KelControlName(), "Campo nullo");
    }
    // The year placeholder of the last header is gone.
    const QString h = g->Tabella()->horizontalHeaderItem(3)->text();
    EXPECT_TRUE(h.startsWith("Utilizzato nel ")) << h.toStdString();
    EXPECT_FALSE(h.contains("AAAA")) << h.toStdString();
    FotografaDialogo(d.get(), "ru_f24");
    d->CmdOkAnnulla(1)->click();
}

TEST_F(DialogoF24, ASingleTaxCodeCreditShowsOneRowLabelledWithTheCodePassed) {
    Elemento("F7");
    ASSERT_NE(oCodiceCorrenteRU, nullptr);
    // From 1000 up the catalogue value stands for a credit with a single tax code and not for a
    // number of slots, hence one row. Its label is the 6897 passed in the parameters.
    ASSERT_GE(oCodiceCorrenteRU->nCodiceTributo, 1000);
    auto d = Crea<frmCreditiCompRU>(FormCreditiCompRU);
    auto p = Parametri(rec_);
    p.CodTributo = 6897;
    d->sbParamSetting_Prospetto(p);
    EXPECT_EQ(d->Righe(), 1);
    auto* g = d->Griglia();
    EXPECT_EQ(g->FieldFromCoords(1, 1)->KelControlProperty("Text").toString(), "6897");
    EXPECT_EQ(g->FieldFromCoords(1, 2)->KelMacro(), "RU1F24P1");
    EXPECT_EQ(g->FieldFromCoords(1, 2)->KelControlProperty("KelCase").toInt(), 103);
    EXPECT_EQ(g->KelGrid().RowHeight(2), 0);
    d->CmdOkAnnulla(1)->click();
}

TEST_F(DialogoF24, TheTakeOverCheckLocksTheRowsAmountsByTheSectionRules) {
    auto d = Apri99();
    auto* g = d->Griglia();
    ASSERT_TRUE(g->FieldFromCoords(1, 3)->Enabled());
    SpuntaCella(g, 1, 2, true);
    EXPECT_EQ(quadro_->Field("RU5F24P1").Testo(), "X");
    // The enabling is the field-enable rule's, cell by cell.
    for (int c = 3; c <= 4; ++c) {
        auto* cella = g->FieldFromCoords(1, c);
        // Comparing with the rule shows that the dialog follows it; the plain false below also
        // pins the result, so a change in the rule itself does not go unnoticed.
        EXPECT_EQ(cella->Enabled(), fnAbilitaCampoRU(*quadro_, 503, cella->KelMacro(), dich_.get())) << c;
        EXPECT_FALSE(cella->Enabled()) << c;
    }
    // The lock is per row: the check on row 1 leaves the amounts of row 2 open, and removing it
    // opens row 1 again.
    EXPECT_TRUE(g->FieldFromCoords(2, 3)->Enabled());
    SpuntaCella(g, 1, 2, false);
    EXPECT_TRUE(g->FieldFromCoords(1, 3)->Enabled());
    d->CmdOkAnnulla(1)->click();
}

TEST_F(DialogoF24, EveryWayOfClosingButOkGivesTheRecordBack) {
    const struct {
        const char* nome;
        std::function<void(frmCreditiCompRU&)> chiudi;
        bool tiene;
    } casi[] = {
        {"OK", [](frmCreditiCompRU& d) { d.CmdOkAnnulla(0)->click(); }, true},
        {"Annulla", [](frmCreditiCompRU& d) { d.CmdOkAnnulla(1)->click(); }, false},
        {"Esc", [](frmCreditiCompRU& d) { Esc(&d); }, false},
        {"chiusura", [](frmCreditiCompRU& d) { d.close(); }, false},
    };
    for (const auto& caso : casi) {
        Elemento("F7");
        rec_->Field("RU1UTIOLDP1").SetValue(10.0);
        // Cleared after the amount is set and before the parameters are built, since they take the
        // record's changed flag as it is at that moment. The starting 10 lets a restored record be
        // told from an emptied one.
        rec_->setChanged(false);
        const std::string prima = rec_->buffer();
        auto d = Crea<frmCreditiCompRU>(FormCreditiCompRU);
        auto p = Parametri(rec_);
        p.CodTributo = 6897;
        d->sbParamSetting_Prospetto(p);
        d->show();
        Scrivi(d->Griglia(), 1, 3, "150");
        // The 150 must already be in the record while the dialog is open; otherwise the ways of
        // closing that give the record back would have nothing to undo and would pass for no
        // reason.
        ASSERT_EQ(rec_->Field("RU1UTIOLDP1").Numero(), 150.0) << caso.nome;
        ASSERT_TRUE(rec_->Changed());
        caso.chiudi(*d);
        QApplication::processEvents();
        EXPECT_FALSE(d->isVisible()) << caso.nome;
        if (caso.tiene) {
            EXPECT_EQ(rec_->Field("RU1UTIOLDP1").Numero(), 150.0) << caso.nome;
            EXPECT_TRUE(rec_->Changed()) << caso.nome;
        } else {
            EXPECT_EQ(rec_->buffer(), prima) << caso.nome;
            EXPECT_FALSE(rec_->Changed()) << caso.nome;
        }
    }
}

TEST_F(DialogoF24, ACodeWithMoreTaxCodesThanRowsIsRefusedWithAMessage) {
    Elemento("F7");
    // The count is altered on a copy, so the row obtained from the catalogue stays as it was. 22
    // is below 1000 and is therefore read as a number of tax codes, two over the 20 that fit.
    auto riga = std::make_shared<cCodiceCredito>(*oCodiceCorrenteRU);
    riga->nCodiceTributo = 22;
    oCodiceCorrenteRU = riga;
    const std::string prima = rec_->buffer();
    auto d = Crea<frmCreditiCompRU>(FormCreditiCompRU);
    auto p = Parametri(rec_);
    messaggi_->Pulisci();
    d->sbParamSetting_Prospetto(p);
    d->Show(1);  // returns at once: nothing to show
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo,
              "Il codice credito F7 ha 22 codici tributo: il prospetto ne può mostrare al massimo 20.");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!!");
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(rec_->buffer(), prima);
}

TEST_F(DialogoF24, AnAmountTheSectionRulesRefuseIsHandedBackAsCancelledAndTheDialogStaysOpen) {
    Elemento("L3");
    ASSERT_NE(oCodiceCorrenteRU, nullptr);
    // The take-over on row 1 comes from the record and not from a click, so its amount is locked
    // from the start and stays so after the refusal on row 2.
    rec_->Field("RU1F24P1").SetValue("X");
    rec_->Field("RU1UTIOLDP12").SetValue(100.0);
    auto d = Crea<frmCreditiCompRU>(FormCreditiCompRU);
    auto p = Parametri(rec_);
    d->sbParamSetting_Prospetto(p);
    d->show();
    auto* g = d->Griglia();
    // Only row 1 keeps the take-over check.
    EXPECT_EQ(g->FieldFromCoords(1, 2)->KelControlName(), "KelCheck");
    EXPECT_EQ(g->FieldFromCoords(2, 2)->KelControlName(), "Campo nullo");
    messaggi_->Pulisci();
    // With 100 in RU1UTIOLDP12, 150 is refused and the field ends up empty instead of keeping the
    // typed amount. The dialog stays open, so 80 can be typed in the same cell and is accepted.
    Scrivi(g, 2, 3, "150");
    EXPECT_TRUE(rec_->Field("RU1UTIOLDP2").IsEmpty());
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(g->FieldFromCoords(1, 3)->Enabled());
    Scrivi(g, 2, 3, "80");
    EXPECT_EQ(rec_->Field("RU1UTIOLDP2").Numero(), 80.0);
    d->CmdOkAnnulla(1)->click();
}

}  // namespace
