// The TN2 prospect grids on the demo company, the Abruzzo quotas dialog, the foreign-income
// dialogs over an element's linked records, the controlled companies' dialog with its enable
// rule, Annulla, OK, Escape and tooltip, and the calls into the computation library.
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QTimer>

#include "ambiente_tn.h"
#include "panels/common/redditi.h"
#include "panels/company/tn/chiamatetn.h"
#include "panels/company/tn/dialoghitn.h"
#include "panels/company/tn/grigliakel.h"
#include "panels/company/tn/prospetti.h"

using namespace suite::ui;
using namespace kelrd6man4ctl;
using prova760::Digita;

namespace {

// Fixture for tests that need the demo quadri on disk and a live TN2 or PN2 panel. Dialogs are
// reached in two ways: prepared directly from a hand-made request, or opened by a panel button
// once RegistraDialoghiTN has run.
class DialoghiTN : public provatn::AmbienteTN {
protected:
    void TearDown() override {
        // The tooltip text is set through a free function and outlives the fixture object, so it
        // is emptied here before a later test can see it.
        kelrd6mul02::ImpostaTestoInfo("");
        provatn::AmbienteTN::TearDown();
    }
    // The demo records must be on disk before the return is opened, because the panel loads from
    // them. The result is null when the quadro did not open or holds another panel, so each test
    // asserts on it before use.
    ucRd6ManTn2* ApriDemo() {
        std::string err;
        EXPECT_TRUE(dati760::PosaQuadriDemo(radice_, &err)) << err;
        Apri(prova760::CfSocieta);
        host_ = ApriQuadro("760_TN2");
        return PannelloDi<ucRd6ManTn2>(host_);
    }
    // A picture of a dialog shown without its modal loop.
    void FotografaDialogo(QDialog& d, const std::string& nome) {
        // show() returns at once, unlike a modal run, so the pending layout and paint events have
        // to be processed before the grab. The dialog stays visible afterwards.
        d.show();
        QApplication::processEvents();
        std::filesystem::create_directories(REDDITI_ARTEFATTI);
        d.grab().save(QString::fromStdString(std::string(REDDITI_ARTEFATTI) + "/" + nome + ".png"));
    }
    // Builds by hand the request for one dialog. Index 2 takes the controlled companies' record
    // plus the element record, index 1 the section 7 record, and the other indexes the section 4
    // record. The records are shared with the panel, so an edit in the dialog shows in the panel's
    // data.
    RichiestaDialogo Richiesta(ucRd6ManTn2* p, int indice, int layout = 0) {
        RichiestaDialogo r;
        r.indice = indice;
        r.layoutGriglia = layout;
        r.record = indice == 2 ? p->RecordControllate() : indice == 1 ? p->RecordSezione7() : p->RecordSezione4();
        if (indice == 2) r.recordMan = p->Record();
        r.abruzzo = p->Prospetto(0);
        r.dichiarazione = dich_.get();
        r.icona = 505;
        return r;
    }
    // Rows and columns are given from 1, as FieldFromCoords counts them, while the Qt table counts
    // from 0. The item must exist, since it is dereferenced unchecked.
    static QString Cella(KelSpread* s, int r, int c) { return s->Tabella()->item(r - 1, c - 1)->text(); }
    HostQuadro* host_ = nullptr;
};

TEST_F(DialoghiTN, LaSocietaDemoMostraLeQuoteDelSocioNelleGriglie) {
    ucRd6ManTn2* p = ApriDemo();
    ASSERT_NE(p, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    // The share is asserted first because the expected quotas rest on it: 10.000,00 in column 5 at
    // 50 per cent gives the 5.000,00 of column 6.
    ASSERT_EQ(p->Record()->Field("TN2PARTUTIL").Numero(), 50);
    GrigliaKel* e = p->Griglia(0);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->Rows(), 1);
    // Amounts as the inputs show them, with the thousands point and the cents.
    EXPECT_EQ(e->CellValue(1, 4).toStdString(), "12.000,00");
    EXPECT_EQ(e->CellValue(1, 5).toStdString(), "10.000,00");
    EXPECT_EQ(e->CellValue(1, 6).toStdString(), "5.000,00");
    EXPECT_EQ(e->CellValue(1, 1), ucRd6ManTn2::fnDescrizioneTipologiaRisparmio("10"));
    EXPECT_EQ(e->CellValue(1, 3), ucRd6ManTn2::fnDescrizioneTipoRisparmio("4"));
    EXPECT_EQ(e->CellAlignment(1, 2), 2);
    EXPECT_TRUE(e->CellFont(1, 1).bold());
    EXPECT_EQ(p->Griglia(1)->CellValue(1, 5).toStdString(), "3.000,00");
    EXPECT_EQ(p->Griglia(1)->CellAlignment(1, 1), 0);  // the seismic year, alone aligned so
    EXPECT_EQ(p->Griglia(2)->CellValue(1, 3).toStdString(), "1 - interventi con detrazione del 50%  fino a 3.000 euro");
    EXPECT_EQ(p->Griglia(2)->CellValue(1, 2).toStdString(), "1 - 50%");
    EXPECT_EQ(p->Griglia(2)->CellAlignment(1, 4), 1);
    EXPECT_EQ(p->Griglia(3)->CellValue(1, 2).toStdString(), "2 - interventi fino a 40.000 euro");
    // The page of the charging points is called after its prospect, its Tag names no section.
    EXPECT_EQ(Tag(p->fratab(3)).toStdString(), "||MAN");
    EXPECT_EQ(p->fratab(3)->windowTitle().toStdString(), "Ricarica veicoli elettrici");
    EXPECT_EQ(p->Griglia(3)->CellValue(1, 5).toStdString(), "10.000,00");
    // The Abruzzo quota of an automatic calculation is the sum of the partner's quotas.
    auto* a = dynamic_cast<cAbruzzo*>(p->Prospetto(0));
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->Count(), 1);
    EXPECT_EQ(p->Record()->Field("TN2QUOTABR").Numero(), a->Item(1)->Field("QUOSOCI").Numero());
    // The literal pins the sum to a known figure, so that two equal but wrong values cannot pass:
    // 246914 x 50 / 100 = 123457.
    EXPECT_EQ(p->Record()->Field("TN2QUOTABR").Numero(), 123457);
    host_->MostraScheda(2);
    Fotografa("tn2_griglie_risparmio_sismiche");
    host_->MostraScheda(3);
    Fotografa("tn2_griglie_ricarica_barriere");
    // Two rebuilds in a row: the same columns, the rows numbered again from 1.
    p->sbCaricaGriglieProspetti();
    p->sbCaricaGriglieProspetti();
    const int colonne[4] = {6, 5, 6, 5};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(p->Griglia(i)->Cols(), colonne[i]);
        // Still one row after two more rebuilds: the old rows are replaced, not added to.
        ASSERT_EQ(p->Griglia(i)->Rows(), 1);
        EXPECT_EQ(p->Griglia(i)->RowKey(1).toStdString(), "1");
    }
    EXPECT_EQ(p->Griglia(0)->ColumnKey(6).toStdString(), "QUOTASPESA");
    // A new share typed on screen recomputes the prospects and the Abruzzo quota.
    Digita(p->KelInput(5), "20");
    // Column 6 follows the new share: 10.000,00 x 20 / 100 = 2.000,00.
    EXPECT_EQ(p->Griglia(0)->CellValue(1, 6).toStdString(), "2.000,00");
    EXPECT_EQ(p->Record()->Field("TN2QUOTABR").Numero(), 49383);  // 246914 x 20 / 100, rounded
}

TEST_F(DialoghiTN, IlPulsanteAbruzzoApreLeQuote) {
    ucRd6ManTn2* p = ApriDemo();
    ASSERT_NE(p, nullptr);
    // SetUp left the dialog opener empty, and with no opener the button would only show a message
    // box.
    RegistraDialoghiTN();
    bool visto = false;
    // The click further down does not return while the modal dialog is open, so the checks are
    // queued beforehand and run inside the dialog's own event loop. The flag proves that they ran
    // at all, since the early return would otherwise skip them silently.
    QTimer::singleShot(0, [&] {
        auto* d = dynamic_cast<frmAbruzzo*>(QApplication::activeModalWidget());
        if (!d) return;
        visto = true;
        GrigliaKel* g = d->Griglia();
        EXPECT_EQ(d->windowTitle().toStdString(), "Crediti d'imposta per gli immobili colpiti dal sisma dell'Abruzzo");
        EXPECT_EQ(g->Cols(), 7);
        EXPECT_EQ(g->ColumnKey(4).toStdString(), "RATEAZ");
        ASSERT_EQ(g->Rows(), 1);
        EXPECT_EQ(g->CellValue(1, 5).toStdString(), "1.234.567");
        EXPECT_EQ(g->CellValue(1, 6).toStdString(), "246.914");
        // The partner's part of the annual quota at the demo share: 246.914 x 50 / 100 = 123.457,
        // the value that TN2QUOTABR takes in the grid test.
        EXPECT_EQ(g->CellValue(1, 7).toStdString(), "123.457");
        EXPECT_EQ(g->CellValue(1, 4).toStdString(), "5 quote");
        EXPECT_EQ(g->CellValue(1, 3).toStdString(), "3");
        EXPECT_EQ(g->CellBackColor(1, 1), 14737632);
        // The frame, 10800 twips wide, fits the dialog.
        EXPECT_LE(d->Frame1()->geometry().right(), d->width());
        std::filesystem::create_directories(REDDITI_ARTEFATTI);
        d->grab().save(QString::fromStdString(std::string(REDDITI_ARTEFATTI) + "/frmAbruzzo.png"));
        // Escape with the focus on Chiudi does not close it; Chiudi does.
        d->cmdChiudi()->setFocus();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // sendEvent delivers the key before it returns, so the dialog's state can be checked on
        // the next line.
        QApplication::sendEvent(d->cmdChiudi(), &esc);
        EXPECT_TRUE(d->isVisible());
        // Closing the dialog ends its modal loop and lets the button's click return to the test.
        d->cmdChiudi()->click();
    });
    p->Command(4)->click();
    EXPECT_TRUE(visto);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The formatting of the amounts.
    for (const auto& [in, out] : std::vector<std::pair<QString, QString>>{
             {"1234567", "1.234.567"}, {"1000", "1.000"}, {"999", "999"}, {"", ""}})
        EXPECT_EQ(frmAbruzzo::fnFormattaImporto(in), out) << in.toStdString();
}

TEST_F(DialoghiTN, IDialoghiDiSolaLetturaMostranoLeListeDellElemento) {
    ucRd6ManTn2* p = ApriDemo();
    ASSERT_NE(p, nullptr);
    // Rows 29 and 40 are the last ones of their lists, so a list built one row short would fail on
    // them.
    p->RecordSezione4()->Field("R6CODCRED29").SetValue("AB");
    p->RecordSezione7()->Field("R6IMESTCREIND1").SetValue("2");
    p->RecordSezione7()->Field("R6STATOEST40").SetValue("044");
    p->RecordSezione4()->Field("R6CHKART168TU1").SetValue("X");
    const struct {
        int indice;
        int righe, colonne;
        const char* fotografia;
    } casi[] = {{0, 29, 5, "frmCreditiImposta"}, {1, 40, 7, "frmImpPagataEstero"}, {3, 39, 6, "frmEccedenzeImposta"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.fotografia);
        const RichiestaDialogo r = Richiesta(p, c.indice);
        // A copy of the whole record, taken before the dialog is built, so that a write made while
        // loading, showing or closing it is noticed at the end.
        const std::string prima = r.record->buffer();
        auto d = PreparaDialogoTN(r);
        auto* dt = dynamic_cast<DialogoTN*>(d.get());
        ASSERT_NE(dt, nullptr);
        KelSpread* s = dt->Griglia();
        EXPECT_EQ(s->KelGrid().Rows(), c.righe);
        EXPECT_EQ(s->KelGrid().Columns(), c.colonne);
        // One row past the last has no field behind it, which fixes the end of the list as well as
        // its count.
        EXPECT_EQ(s->FieldFromCoords(c.righe + 1, 1), nullptr);
        // Besides taking the picture this shows the dialog. Without it the check after Escape
        // would pass on a dialog that had never been visible.
        FotografaDialogo(*d, c.fotografia);
        if (c.indice == 0) {
            EXPECT_EQ(s->FieldFromCoords(29, 1)->KelMacro(), "R6CODCRED29");
            EXPECT_EQ(Cella(s, 29, 1).toStdString(), "AB");
            EXPECT_EQ(dt->Bottone("cmdChiudi")->property("KelCancel").toInt(), 1);
        }
        if (c.indice == 1) {
            // The record holds the bare code 2, and the cell shows the description that belongs to
            // it.
            EXPECT_EQ(Cella(s, 1, 4).toStdString(), "2 - cred. imp. indir. ed ex art.165, c.1");
            EXPECT_FALSE(s->FieldFromCoords(1, 4)->Enabled());
            // The first row has a value in this column and the last was given none; both are
            // locked, so the lock does not depend on the content.
            EXPECT_FALSE(s->FieldFromCoords(40, 4)->Enabled());
            EXPECT_EQ(s->FieldFromCoords(40, 1)->KelMacro(), "R6STATOEST40");
            EXPECT_EQ(Cella(s, 40, 1).toStdString(), "044");
        }
        if (c.indice == 3) {
            // Table item (0, 5) is row 1, column 6 of the grid; the X stored in R6CHKART168TU1
            // appears as a ticked box.
            EXPECT_EQ(s->Tabella()->item(0, 5)->checkState(), Qt::Checked);
            EXPECT_FALSE(s->FieldFromCoords(1, 6)->Enabled());
            // The leading spaces are part of the header text and are compared too.
            EXPECT_EQ(s->Tabella()->horizontalHeaderItem(2)->text().toStdString(), "                 Stato estero");
        }
        // Escape with the focus on the button closes it (the dialog sees the keys first).
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(dt->Bottone("cmdChiudi"), &esc);
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(r.record->buffer(), prima);  // byte for byte
    }
}

TEST_F(DialoghiTN, LeControllateEstereRegolaDiAbilitazioneAnnullaEOk) {
    ucRd6ManTn2* p = ApriDemo();
    ASSERT_NE(p, nullptr);
    auto cfc = p->RecordControllate();
    // Only row 1 is filled. The enable rule tells filled rows from empty ones, so rows 2 and 12
    // serve as the empty cases below.
    cfc->Field("TN3CFCONT1").SetValue("01357924685");
    cfc->Field("TN3DENCONT1").SetValue("OMEGA LTD");
    cfc->Field("TN3QTASAL1").SetValue(100);
    const int anno = fnAnnoStudio(dich_.get());
    for (const char* flag : {"N", "S"}) {
        SCOPED_TRACE(flag);
        // The flag is set before the dialog is prepared, and a new dialog is made on each turn, so
        // each one starts from its own flag.
        p->Record()->Field("TN2CALCMAN").SetValue(flag);
        auto d = PreparaDialogoTN(Richiesta(p, 2));
        auto* f = dynamic_cast<frmRedditiImpEstere*>(d.get());
        ASSERT_NE(f, nullptr);
        KelSpread* s = f->Griglia();
        EXPECT_EQ(s->KelGrid().Rows(), 12);
        const bool manuale = std::string(flag) == "S";
        // In the filled row, columns 4 and 5 open only when the manual flag is S.
        EXPECT_EQ(s->FieldFromCoords(1, 4)->Enabled(), manuale);
        EXPECT_EQ(s->FieldFromCoords(1, 5)->Enabled(), manuale);
        // Column 3 stays locked and columns 8 and 9 stay open under both flags, in the filled row
        // and in the empty ones alike.
        for (int r : {1, 2, 12}) {
            EXPECT_FALSE(s->FieldFromCoords(r, 3)->Enabled());
            EXPECT_TRUE(s->FieldFromCoords(r, 8)->Enabled());
            EXPECT_TRUE(s->FieldFromCoords(r, 9)->Enabled());
        }
        // Empty rows keep columns 4 and 5 open even with the flag at N, so a new company can still
        // be entered.
        EXPECT_TRUE(s->FieldFromCoords(2, 4)->Enabled());
        EXPECT_TRUE(s->FieldFromCoords(12, 5)->Enabled());
        EXPECT_EQ(s->FieldFromCoords(12, 1)->KelMacro(), "TN3CFCONT12");
        // The year headers of the return handed over before the load.
        EXPECT_EQ(f->lblHeader(2)->text().toStdString(), "Quota saldo finale REDDITI " + std::to_string(anno));
        // The second group of columns is one year ahead: if header 2 ends in 2020, header 8 ends
        // in 2021.
        EXPECT_EQ(f->lblHeader(8)->text().toStdString(), "Quota saldo finale REDDITI " + std::to_string(anno + 1));
        if (manuale) FotografaDialogo(*d, "frmRedditiImpEstere");
    }
    // Annulla puts the record back; OK and Escape keep what was typed.
    const std::string prima = cfc->buffer();
    for (const char* modo : {"Annulla", "OK", "Esc"}) {
        SCOPED_TRACE(modo);
        // Each turn starts from the same record. Otherwise the 2500 kept by OK would still be
        // there on the Escape turn, which would then pass without any typing.
        cfc->setBuffer(prima);
        auto d = PreparaDialogoTN(Richiesta(p, 2));
        auto* f = dynamic_cast<frmRedditiImpEstere*>(d.get());
        d->show();
        // Table item (1, 7) is row 2, column 8, one of the cells open under either flag.
        f->Griglia()->Tabella()->item(1, 7)->setText(QStringLiteral("2500"));
        // The typed value is in the shared record before any button is pressed, so Annulla has to
        // restore the old content; just closing the dialog would not undo it.
        ASSERT_EQ(cfc->Field("TN3QTAIAP2").Numero(), 2500);
        if (std::string(modo) == "Annulla") f->Bottone("cmdAnnulla")->click();
        else if (std::string(modo) == "OK") f->Bottone("cmdOk")->click();
        else {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(d.get(), &esc);
        }
        EXPECT_FALSE(d->isVisible());
        // Row 2 was empty, so a restored record reads 0 here.
        EXPECT_EQ(cfc->Field("TN3QTAIAP2").Numero(), std::string(modo) == "Annulla" ? 0 : 2500);
        if (std::string(modo) == "Annulla") { EXPECT_EQ(cfc->buffer(), prima); }
    }
    // The PN2 layout names the PN3 fields.
    auto d = PreparaDialogoTN(Richiesta(p, 2, 1));
    // The layout decides the field names alone: the record handed over is still the TN2 panel's,
    // and only the name bound to the cell is read.
    EXPECT_EQ(dynamic_cast<DialogoTN*>(d.get())->Griglia()->FieldFromCoords(12, 1)->KelMacro(), "PN3CFCONT12");
}

TEST_F(DialoghiTN, IlSuggerimentoDelleControllateVieneDallaLibreria) {
    ucRd6ManTn2* p = ApriDemo();
    ASSERT_NE(p, nullptr);
    auto d = PreparaDialogoTN(Richiesta(p, 2));
    auto* f = dynamic_cast<frmRedditiImpEstere*>(d.get());
    d->show();
    // Calls recorded while the dialog was prepared and shown are dropped, so the single call
    // counted below is the tooltip's.
    kelrd6mul02::Registro().PulisciChiamate();
    kelrd6mul02::ImpostaTestoInfo("Quota calcolata dalla libreria");
    f->sbInfoCella("TN3QTAIAP1");
    ASSERT_TRUE(f->InfoToolTip()->isVisible());
    EXPECT_EQ(f->sInfoToolTip()->text().toStdString(), "Quota calcolata dalla libreria");
    const auto c = kelrd6mul02::Registro().Chiamate("fnInfoToolTipW32");
    ASSERT_EQ(c.size(), 1u);
    // The three buffers have the same fixed size, whatever the length of the records they are made
    // from.
    EXPECT_EQ(c[0].buffer[0].size(), 2100u);
    EXPECT_EQ(c[0].buffer[1].size(), 2100u);
    EXPECT_EQ(c[0].buffer[2].size(), 2100u);
    // The cell is identified to the library by the start position of its field in the record, not
    // by row and column.
    EXPECT_EQ(c[0].interi[0], p->RecordControllate()->Field("TN3QTAIAP1").Start());
    // The second buffer carries the element record, which the request supplies as recordMan for
    // index 2. Comparing the first 100 characters is enough to tell which record it is.
    EXPECT_EQ(c[0].buffer[1].substr(0, 100), p->Record()->buffer().substr(0, 100));
    // Nothing from the library: the earlier box goes and none is shown.
    kelrd6mul02::ImpostaTestoInfo("");
    f->sbInfoCella("TN3QTAIAP1");
    EXPECT_FALSE(f->InfoToolTip()->isVisible());
}

// More than 12 quadro RM elements: the warning, then the dialog all the same.
TEST_F(DialoghiTN, TrediciElementiRMAvvisanoPrimaDelProspetto) {
    ucRd6ManTn2* p = ApriDemo();
    ASSERT_NE(p, nullptr);
    RegistraDialoghiTN();
    // The two sides of the limit: 12 elements still fit the 12 rows, 13 do not.
    for (int rm : {12, 13}) {
        kelrd6mul02::Registro().Programma("fnCalcolaProspettiTN2W32", outside::NessunCaso, rm);
        // The changed field sets off the calculation, which is where the panel receives the
        // programmed count; it must therefore follow Programma and come before the button.
        p->fnDopoCampo("TN2PARTUTIL", 5000);
        // Cleared after the recalculation, so that only messages caused by the button are counted.
        messaggi_->Pulisci();
        bool visto = false;
        QTimer::singleShot(0, [&] {
            if (auto* f = dynamic_cast<frmRedditiImpEstere*>(QApplication::activeModalWidget())) {
                visto = true;
                // The grid keeps its 12 rows with 13 elements as well; the extra one is announced
                // in the message and not shown.
                EXPECT_EQ(f->Griglia()->KelGrid().Rows(), 12);
                f->Bottone("cmdAnnulla")->click();
            }
        });
        p->Command(2)->click();
        EXPECT_TRUE(visto) << rm;
        if (rm == 12) {
            EXPECT_TRUE(messaggi_->Mostrati().empty());
            continue;
        }
        ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
        EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!");
        EXPECT_EQ(messaggi_->Testi()[0],
                  "Il numero degli elementi presenti nel quadro RM è superiore a 12; pertanto nel prospetto redditi "
                  "derivanti da imprese estere non verranno visualizzati i restanti elementi.");
    }
}

// The PN2 button opens the controlled companies with the PN3 fields and the trust's flag.
TEST_F(DialoghiTN, IlPulsanteDelPN2ApreLeControllateDelBeneficiario) {
    std::string err;
    ASSERT_TRUE(dati760::PosaQuadriDemo(radice_, &err)) << err;
    // ApriDemo is not used here because it opens the company and the TN2 panel, while PN2 needs
    // the trust's return.
    Apri(provatn::CfTrust);
    auto* p = PannelloDi<ucRd6ManPn2>(ApriQuadro("760_PN2"));
    ASSERT_NE(p, nullptr);
    p->RecordControllate()->Field("PN3CFCONT1").SetValue("01357924685");
    p->Record()->Field("PN2CALCMAN").SetValue("N");
    RegistraDialoghiTN();
    bool visto = false;
    QTimer::singleShot(0, [&] {
        auto* f = dynamic_cast<frmRedditiImpEstere*>(QApplication::activeModalWidget());
        if (!f) return;
        visto = true;
        KelSpread* s = f->Griglia();
        EXPECT_EQ(s->FieldFromCoords(1, 4)->KelMacro(), "PN3QTASAL1");
        EXPECT_EQ(Cella(s, 1, 1).toStdString(), "01357924685");
        // The same rule as in TN2, driven here by PN2CALCMAN: with N the filled row 1 is locked
        // and the empty row 2 stays open.
        EXPECT_FALSE(s->FieldFromCoords(1, 4)->Enabled());
        EXPECT_TRUE(s->FieldFromCoords(2, 5)->Enabled());
        f->Bottone("cmdOk")->click();
    });
    p->Command(2)->click();
    EXPECT_TRUE(visto);
}

TEST(PosizioneRiquadro, CodiciDiCollocazione) {
    DescrizioneRiquadro d;
    // Free placements come from these sizes. Across: 0 at the left, (1000 - 201) / 2 = 399.5 in
    // the centre, 1000 - 201 = 799 at the right. Down: 0 at the top, (600 - 100) / 2 = 250 in the
    // middle, 600 - 100 = 500 at the bottom. The odd width is what makes the centre need rounding.
    d.larghezzaContenitore = 1000, d.altezzaContenitore = 600, d.larghezza = 201, d.altezza = 100;
    // Codes 15 to 17 sit under the anchor, 300 + 50 + 15 = 365, and codes 20 to 22 above it, 300 -
    // 100 - 15 = 185; both leave a gap of 15.
    d.ancoraTop = 300, d.ancoraAltezza = 50;
    const struct {
        int codice, x, y;
    } casi[] = {{0, -1, -1}, {1, 400, 250}, {3, 400, 0},  {4, 799, 0},    {5, 0, 250},    {7, 799, 250},
                {8, 0, 500}, {9, 400, 500}, {10, 799, 500}, {15, 0, 365}, {16, 400, 365}, {17, 799, 365},
                {20, 0, 185}, {21, 400, 185}, {22, 799, 185}, {2, 0, 0}};
    for (const auto& c : casi) {
        // Both start at 7, a value no case expects, so a coordinate left unwritten shows up, also
        // where the result is 0 as for code 2.
        int x = 7, y = 7;
        sbCalcolaPosizione(d, x, y, c.codice);
        EXPECT_EQ(x, c.x) << c.codice;  // 399.5 rounds to even
        EXPECT_EQ(y, c.y) << c.codice;
    }
}

// Each call of the binding: what the recording library received and what came back.
TEST(ChiamateTN, BufferInteriERitorni) {
    auto& lib = kelrd6mul02::Registro();
    lib.Azzera();
    const std::string rec(300, 'r');
    // One call of the binding with what the library must have seen. The expected lists follow the
    // order of the arguments as the library receives them.
    struct Caso {
        const char* funzione;
        std::function<void(std::string&)> chiama;  // on a 300-character buffer
        std::vector<std::size_t> lunghezze;
        // The value 70000 in one of the cases does not fit in 16 bits, so it also shows that the
        // integers pass at full width.
        std::vector<int32_t> interi;
        bool ripreso;  // the caller's buffer took the library's text
    } casi[] = {
        {"WsbSettaAmbienteRd6Mul02", [](std::string&) { chiamatetn::SettaAmbiente(); }, {}, {}, false},
        {"sbInizializzaBufferW32",
         [](std::string& b) {
             // A length unlike the caller's 300, so two buffers passed in the wrong order would
             // not match the expected list.
             std::string tn1(200, 't');
             chiamatetn::InizializzaBuffer(b, tn1, 1);
         },
         {300, 200}, {1}, true},
        {"sbLeggiProspettiTN2W32",
         [](std::string& b) {
             std::string s7(50, '7'), c(60, 'c'), e(4096, 'e');
             // The first argument picks the library function: true calls the TN2 one, false the
             // PN2 one, as the next case does.
             chiamatetn::LeggiProspetti(true, b, s7, c, e);
         },
         {300, 50, 60, 4096}, {}, true},
        {"fnCalcolaProspettiPN2W32",
         [](std::string& b) {
             std::string s7(50, '7'), c(60, 'c'), e(4096, 'e');
             chiamatetn::CalcolaProspetti(false, b, s7, c, e);
         },
         {300, 50, 60, 4096}, {}, true},
        {"fnDopoCaseW32", [](std::string& b) { chiamatetn::DopoCase(b, 26, 5000); }, {300}, {26, 5000}, true},
        {"fnAbilitaDisabilitaCampoW32", [](std::string& b) { chiamatetn::Abilitato(b, 26, 70000); }, {300}, {26, 70000}, true},
        {"sbRefreshTN1W32", [](std::string& b) { chiamatetn::RefreshTN1(b); }, {300}, {}, false},
        {"fnControlliPrimaF10W32", [](std::string& b) { chiamatetn::Controlli(b, 3); }, {300}, {0, 3}, false},
        {"fnLocalCercaLastW32", [](std::string& b) { chiamatetn::CercaLast(b); }, {300}, {}, false},
        {"sbAggiornaAnagW32", [](std::string& b) { chiamatetn::AggiornaAnag(b); }, {300}, {1}, false},
        {"sbRiportiAnnoPrecTN2W32", [](std::string&) { chiamatetn::RiportiAnnoPrec(true); }, {}, {}, false},
        {"fnInfoToolTipW32",
         [](std::string& b) {
             std::string t;
             // The 300-character record and the 5000-character element both arrive as 2100, so a
             // short buffer is lengthened and a long one is cut.
             chiamatetn::InfoToolTip(b, std::string(5000, 'e'), 40, t);
         },
         {2100, 2100, 2100}, {40}, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.funzione);
        lib.Azzera();
        // The programmed answer writes LIB into the buffer whatever the arguments, so the caller's
        // text afterwards tells whether the binding copied it back.
        lib.Programma(c.funzione, outside::QualsiasiCaso, outside::Risposta{0, std::string("LIB")});
        // A fresh copy full of r for each case: LIB can only come from this call, and where
        // nothing is copied back the text still starts with r.
        std::string b = rec;
        c.chiama(b);
        const auto v = lib.Chiamate(c.funzione);
        ASSERT_EQ(v.size(), 1u);
        std::vector<std::size_t> l;
        for (const auto& x : v[0].buffer) l.push_back(x.size());
        EXPECT_EQ(l, c.lunghezze);
        EXPECT_EQ(v[0].interi, c.interi);
        EXPECT_EQ(b.substr(0, 3) == "LIB", c.ripreso);
    }
    // 4096 is a minimum length and not a limit: 10 characters are padded up to it, while 5000 are
    // passed on uncut.
    EXPECT_EQ(chiamatetn::BufferElemento(std::string(10, 'x')).size(), 4096u);
    EXPECT_EQ(chiamatetn::BufferElemento(std::string(5000, 'x')).size(), 5000u);
    // The recorder is shared by the whole test program and this test has no fixture to clean up
    // after it, so the programmed answers are removed here.
    lib.Azzera();
}

}  // namespace
