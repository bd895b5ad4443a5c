// "Dettaglio compensazione": the grid of the credits against the four taxes, the mode combo, the
// checks of OK through the collector, the write-back of an accepted OK and nothing written by
// Annulla, the mode included.
#include <QComboBox>
#include <QPushButton>

#include "dialoghi_ru.h"
#include "frmgriglione.h"
#include "panels/credits/griglione.h"
#include "ui/kelcontrolli.h"

using namespace kelrd4man3ctl;
using griglione::NomeCella;

namespace {

// Builds a return with two credits and runs the compensation grid dialog on it, closing it by
// every way a user has. Prepara stores the elements, sets the taxes and the mode, loads the grid
// and opens the dialog; the tests then act through Scegli, the cells or the buttons. Results are
// read in three places: the grid record, the buffer of the element on screen and the stored
// elements. Prepara has to run first, since the dialog and the buffer are empty until then.
class Griglione : public prova_ru::DialoghiRU {
protected:
    // Section-I codes of one tax code that may be used against IRPEF and nothing else.
    static std::vector<std::string> CodiciIrpef() {
        std::vector<std::string> v;
        for (const auto& k : *oCatalogoCrediti)
            if (k->nSezione == 1 && k->nfImposta && !k->nfSostitutiva && !k->nfIRAP && k->nCodiceTributo >= 1000)
                v.push_back(k->sCodiceCredito);
        return v;
    }
    // Two stored elements usable for 120 and 80, totals 0, 0, 100, 50 (IRAP, substitute tax,
    // advances, balance), the grid loaded in the mode given; element 1 is the one on screen.
    void Prepara(const char* modo) {
        const auto codici = CodiciIrpef();
        ASSERT_GE(codici.size(), 2u);
        // The two credits differ, 120 and 80, so that a split which swaps the rows or shares the
        // taxes evenly gives other figures.
        ScriviRU('1', 1, 0, {{"RU1CODCRED", codici[0]}, {"RU1UTIIMP", "120"}, {"RU1UTIIMPALL", "120"}, {"RUCALMAN", "X"}});
        ScriviRU('1', 2, 0, {{"RU1CODCRED", codici[1]}, {"RU1UTIIMP", "80"}, {"RU1UTIIMPALL", "80"}, {"RUCALMAN", "X"}});
        Quadro();
        quadro_->Field("RU6RIPRNAC").SetValue(100.0);
        quadro_->Field("RU6RIPRN").SetValue(50.0);
        quadro_->Field("RUCOMPAUTO").SetValue(modo);
        quadro_->Field("RUCALMAN").SetValue("X");
        // The settings above count as changes, so the flag is cleared last; afterwards Changed()
        // tells whether the dialog touched the record.
        quadro_->setChanged(false);
        buffer_ = LeggiRU('1', 1, 0)->buffer();
        sbCaricaGriglioneRU(*quadro_, dich_.get(), *pds_, buffer_);
        sbCompensazioneAutomaticaRU();
        ASSERT_EQ(nRigheGriglioneRU, 2);
        dialogo_ = Crea<frmGriglione>(FormGriglioneRU);
        // The dialog gets the address of buffer_ and hands the new values back through it, so the
        // string has to be a fixture member that outlives this call.
        ParametriProspettoRU p{nullptr, pds_.get(), nullptr, nullptr, 0, dich_.get(), 0, &quadro_, 0, 0, &buffer_};
        dialogo_->sbParamSetting_Prospetto(p);
        dialogo_->Carica();
        dialogo_->show();
        QApplication::processEvents();
    }
    void Scegli(const char* modo) {
        QComboBox* c = dialogo_->Combo()->Combo();
        const int i = c->findData(QString::fromLatin1(modo));
        ASSERT_GE(i, 0);
        c->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the signal is sent by hand to make the dialog react.
        emit c->activated(i);
        QApplication::processEvents();
    }
    // Reads the shared grid record, not the text of the widget; Testo covers the displayed side.
    double Cella(int n, int c) { return oGriglioneRU->Field(NomeCella(n, c)).Numero(); }
    // Reads the element from the archive anew, so it sees what was written and not what is still
    // pending in a buffer.
    double Letto(int modulo, const char* campo) { return LeggiRU('1', modulo, 0)->Field(campo).Numero(); }

    std::string buffer_;
    std::shared_ptr<frmGriglione> dialogo_;
};

TEST_F(Griglione, AutomaticModeShowsTheComputedSplitLockedAndManualUnlocksIt) {
    Prepara("A");
    auto* g = dialogo_->Griglia();
    EXPECT_EQ(dialogo_->windowTitle(), "Dettaglio compensazione");
    // Grid rows: the totals, two code rows, what is left.
    EXPECT_EQ(g->KelGrid().Rows(), 4);
    // Grid coordinates are shifted against cell names: code n sits on grid row n + 1 and its
    // column c on grid column c + 2, so (2, 5) is cell (1, 3).
    EXPECT_EQ(g->FieldFromCoords(1, 5)->KelMacro(), "GRRUTOTCOL3");
    EXPECT_EQ(g->FieldFromCoords(2, 5)->KelMacro(), NomeCella(1, 3));
    EXPECT_EQ(g->FieldFromCoords(3, 6)->KelMacro(), NomeCella(2, 4));
    EXPECT_EQ(g->FieldFromCoords(4, 1)->KelControlProperty("Text").toString(), "Importo non");
    EXPECT_EQ(g->FieldFromCoords(4, 2)->KelControlProperty("Text").toString(), "compensato");
    // The advances of 100 come first and are covered by the first credit, which has 120. Its
    // remaining 20 go to the balance of 50, and the other 30 come from the second credit, which is
    // left with 50 of its 80.
    EXPECT_EQ(Cella(1, 3), 100.0);
    EXPECT_EQ(Cella(1, 4), 20.0);
    EXPECT_EQ(Cella(2, 3), 0.0);
    EXPECT_EQ(Cella(2, 4), 30.0);
    EXPECT_EQ(Testo(g, 2, 5), "100");
    EXPECT_EQ(Testo(g, 3, 6), "30");
    // The individual return: IRPEF in the header, no year, no IRAP column.
    auto* t = g->Tabella();
    // Header items count from 0 and grid columns from 1, so item 4 is the header of column 5.
    EXPECT_EQ(t->horizontalHeaderItem(4)->text(), "Utilizz. IRPEF Acc.");
    EXPECT_EQ(t->horizontalHeaderItem(5)->text(), "Utilizz. IRPEF Saldo");
    EXPECT_TRUE(g->KelGrid().ColHidden(3));
    EXPECT_TRUE(g->KelGrid().ColHidden(8));
    EXPECT_FALSE(g->KelGrid().ColHidden(7));
    for (int r : {2, 3})
        for (int c : {5, 6}) {
            EXPECT_EQ(g->FieldFromCoords(r, c)->KelControlName(), "KelInput");
            EXPECT_FALSE(g->FieldFromCoords(r, c)->Enabled()) << r << "," << c;
        }
    // A code without substitute-tax use shows a display there.
    EXPECT_EQ(g->FieldFromCoords(2, 7)->KelControlName(), "KelDisplay");
    FotografaDialogo(dialogo_.get(), "ru_griglione");
    Scegli("M");
    // The mode goes into the record as soon as it is chosen, before any OK, which is why the ways
    // of cancelling have to put it back.
    EXPECT_EQ(quadro_->Field("RUCOMPAUTO").Testo(), "M");
    for (int r : {2, 3})
        for (int c : {5, 6}) EXPECT_TRUE(g->FieldFromCoords(r, c)->Enabled()) << r << "," << c;
    // Going manual keeps the computed amounts as a starting point for the edits.
    EXPECT_EQ(Cella(1, 3), 100.0);
    dialogo_->CmdOkAnnulla(1)->click();
}

TEST_F(Griglione, AnAcceptedOkWritesTheCellsIntoTheElementsAndGivesBackTheBufferOnScreen) {
    Prepara("A");
    messaggi_->Pulisci();
    dialogo_->CmdOkAnnulla(0)->click();
    EXPECT_FALSE(dialogo_->Annullato());
    EXPECT_FALSE(dialogo_->isVisible());
    EXPECT_TRUE(messaggi_->Mostrati().empty());
    // Element 1 is the one on screen: its new values come back in the buffer, unwritten.
    auto e1 = pds_->Record(0);
    e1->setBuffer(buffer_);
    EXPECT_EQ(e1->Field("RU1IRPEFACC").Numero(), 100.0);
    EXPECT_EQ(e1->Field("RU1IRPEF").Numero(), 20.0);
    // The second element is not on screen, so its amounts must already be in the archive.
    EXPECT_EQ(Letto(2, "RU1IRPEFACC"), 0.0);
    EXPECT_EQ(Letto(2, "RU1IRPEF"), 30.0);
    EXPECT_EQ(dialogo_->sBufferSez1(), buffer_);
}

TEST_F(Griglione, AnnullaAfterASwitchToManualLeavesTheModeAndWritesNothing) {
    Prepara("A");
    const std::string prima = buffer_;
    Scegli("M");
    ASSERT_EQ(quadro_->Field("RUCOMPAUTO").Testo(), "M");
    dialogo_->CmdOkAnnulla(1)->click();
    EXPECT_EQ(quadro_->Field("RUCOMPAUTO").Testo(), "A");
    EXPECT_FALSE(quadro_->Changed());
    EXPECT_EQ(buffer_, prima);
    // Empty and not merely zero: the element was stored without this field, so even a written 0
    // would show.
    EXPECT_TRUE(LeggiRU('1', 2, 0)->Field("RU1IRPEF").IsEmpty());
}

TEST_F(Griglione, EscAndTheCloseBoxPutTheModeBackToo) {
    for (bool esc : {true, false}) {
        // Each round stores the elements and opens the dialog again, so the second way of closing
        // does not start from what the first one left.
        Prepara("A");
        Scegli("M");
        if (esc) Esc(dialogo_.get());
        else dialogo_->close();
        QApplication::processEvents();
        EXPECT_FALSE(dialogo_->isVisible());
        EXPECT_EQ(quadro_->Field("RUCOMPAUTO").Testo(), "A") << esc;
        EXPECT_TRUE(LeggiRU('1', 2, 0)->Field("RU1IRPEF").IsEmpty());
    }
}

TEST_F(Griglione, ARowSpendingMoreThanItHasIsRefusedAndThePreviousAvailabilityComesBack) {
    Prepara("M");
    auto* g = dialogo_->Griglia();
    oGriglioneRU->Field("GRRUISOK").SetValue("");
    // 7 is a marker that no amount of this scenario produces; finding it again after the refusal
    // shows that the failed check did not leave its own figure there.
    oGriglioneRU->Field("GRRUOLDDISP").SetValue(7.0);
    // Row 1 has 120 usable, so 200 in its advances cell alone takes the availability below zero.
    Scrivi(g, 2, 5, "200");
    ASSERT_EQ(Cella(1, 3), 200.0);
    EXPECT_LT(oGriglioneRU->Field("GRRUDISPRIGA1").Numero(), 0.0);
    messaggi_->Pulisci();
    dialogo_->CmdOkAnnulla(0)->click();
    ASSERT_FALSE(messaggi_->Mostrati().empty());
    const std::string testo = messaggi_->Mostrati()[0].testo;
    EXPECT_NE(testo.find("Tributo "), std::string::npos) << testo;
    EXPECT_NE(testo.find(" - La somma dei campi "), std::string::npos) << testo;
    EXPECT_TRUE(dialogo_->isVisible());
    // Annullato() turns false with an accepted OK; a refused one leaves the dialog both open and
    // cancelled.
    EXPECT_TRUE(dialogo_->Annullato());
    EXPECT_EQ(oGriglioneRU->Field("GRRUOLDDISP").Numero(), 7.0);
    dialogo_->CmdOkAnnulla(1)->click();
    EXPECT_TRUE(LeggiRU('1', 2, 0)->Field("RU1IRPEF").IsEmpty());
}

}  // namespace
