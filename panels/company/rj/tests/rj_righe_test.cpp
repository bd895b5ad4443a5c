// The RJ ship rows inside the RJ main panel: a new row numbered by the computation library, rows
// saved and found again with the main record, the flag list of the F5 action.
#include <QApplication>
#include <QDialog>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "ambiente_rj.h"
#include "ret/comuni_demo.h"
#include "ui/vistalib.h"

using namespace suite::ui;
using namespace kelrd6man4ctl;
using prova760::Digita;

namespace {

using RigheRJ = provarj::AmbienteRJ;

// SetUp clears the call register before the quadro opens, so the counts below cover the opening
// alone. With no ship in the archive, the panel shows a new row without being asked for one.
TEST_F(RigheRJ, UnaRigaNuovaPrendeIlNumeroDallaLibreriaEIValoriPredefiniti) {
    HostQuadro* h = ApriRJ();
    ucRd6ManRT2* p = PannelloDi(h);
    ASSERT_NE(p, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    ucRd6MulRT1* riga = RigaDi(p);
    ASSERT_NE(riga, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    auto r = riga->RecordElemento();
    EXPECT_EQ(r->Field("QUNUQUA").Intero(), 1);
    // State 0 marks a row that was not read from the archive; a row found there reports 1, as the
    // reopening test below checks.
    EXPECT_EQ(riga->StatoRecord(), 0);
    EXPECT_EQ(r->Field("QRT1DEFINI").Testo(), "S");
    EXPECT_EQ(r->Field("QRT1CALMAN").Testo(), "N");
    EXPECT_EQ(r->Field("QRT1CODIC").Intero(), dich_->Dichiarante().CodiceAzienda());
    EXPECT_EQ(r->Field("QQCOFI").Testo(), prova760::CfSocieta);
    EXPECT_EQ(r->Field("QRT1TRSEZ").Testo(), "2");
    auto& lib = kelrd6mul02::Registro();
    EXPECT_EQ(lib.Chiamate("fnLocalCercaLastW32").size(), 1u);
    const auto apertura = lib.Chiamate("sbChiamateW32");
    ASSERT_FALSE(apertura.empty());
    EXPECT_EQ(apertura.back().interi,
              (std::vector<int32_t>{static_cast<int32_t>(dich_->Dichiarante().CodiceAzienda()), 0}));
    // The open hook gets the row as it is, not padded.
    EXPECT_EQ(apertura.back().buffer[0].size(), r->buffer().size());
    // The sizes match only if a single enable pass ran during the opening, with one call for each
    // control of the row.
    EXPECT_EQ(lib.Chiamate("fnAbilitaDisabilitaCampoW32").size(), riga->Controlli().size());
    // The row's checks run in section 1.
    lib.PulisciChiamate();
    // The register has just been emptied, so the one call found is this command's. The row is
    // checked in a single section, while the main panel makes one call for each of its two.
    EXPECT_TRUE(riga->Execute("CHECKFIELDS", 0));
    const auto controlli = lib.Chiamate("fnControlliPrimaF10W32");
    ASSERT_EQ(controlli.size(), 1u);
    EXPECT_EQ(controlli[0].interi, (std::vector<int32_t>{0, 1}));
    Fotografa("rj_righe_nuova");
}

TEST_F(RigheRJ, DueNaviSalvateERitrovateConIlRecordPrincipale) {
    HostQuadro* h = ApriRJ();
    ucRd6ManRT2* p = PannelloDi(h);
    ucRd6MulRT1* riga = RigaDi(p);
    ASSERT_NE(riga, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    ucRedQuadriMul* mul = p->ucRedQuadriMul1(0);
    Digita(riga->KelInput(1), QStringLiteral("ARGO"));
    Digita(riga->KelInput(11), QStringLiteral("120"));
    // The first ship has to be in the archive before the next is created, because the library
    // numbers a new row from what the archive holds: after row 1 comes row 2.
    ASSERT_TRUE(mul->Salva()) << ::testing::PrintToString(messaggi_->Testi());
    ASSERT_TRUE(mul->Nuovo());
    // The row panel is asked for again after Nuovo instead of relying on the pointer taken before
    // it. The same is done after Successivo further down.
    riga = RigaDi(p);
    EXPECT_EQ(riga->RecordElemento()->Field("QUNUQUA").Intero(), 2);  // one more than the last row
    Digita(riga->KelInput(1), QStringLiteral("CALIPSO"));
    Digita(riga->KelInput(11), QStringLiteral("45"));
    ASSERT_TRUE(mul->Salva()) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(mul->Elementi().size(), 2u);
    // The rows' saves updated the quadro flags with the rows' key.
    EXPECT_EQ(kelrd6mul02::Registro().Chiamate("WsbAggiornaFlag760Mul02").size(), 2u);
    Fotografa("rj_righe_seconda_nave");
    // The main record saved too.
    ASSERT_TRUE(p->Execute("SAVECONTINUE", false)) << ::testing::PrintToString(messaggi_->Testi());
    // The buffer is copied before the host closes, so the comparison after reopening does not
    // depend on the first panel.
    const std::string principale = p->RecordPannello()->buffer();
    ASSERT_TRUE(h->Chiudi());
    QApplication::processEvents();

    HostQuadro* h2 = ApriRJ();
    ucRd6ManRT2* p2 = PannelloDi(h2);
    ASSERT_NE(p2, nullptr);
    EXPECT_EQ(p2->RecordPannello()->buffer(), principale);
    ucRedQuadriMul* mul2 = p2->ucRedQuadriMul1(0);
    ASSERT_EQ(mul2->Elementi().size(), 2u);
    ucRd6MulRT1* prima = RigaDi(p2);
    ASSERT_NE(prima, nullptr);
    // State 1 shows that the row came from the archive and not from values left in the first host.
    EXPECT_EQ(prima->StatoRecord(), 1);
    EXPECT_EQ(prima->RecordElemento()->Field("QRT1NOMENAVE").Testo(), "ARGO");
    EXPECT_EQ(prima->RecordElemento()->Field("QRT1NUMGIORNI").Intero(), 120);
    ASSERT_TRUE(mul2->Successivo());
    ucRd6MulRT1* seconda = RigaDi(p2);
    EXPECT_EQ(seconda->RecordElemento()->Field("QRT1NOMENAVE").Testo(), "CALIPSO");
    EXPECT_EQ(seconda->RecordElemento()->Field("QUNUQUA").Intero(), 2);
}

TEST_F(RigheRJ, LaListaDelleBandiereRiempieCodiceEDescrizione) {
    HostQuadro* h = ApriRJ();
    ucRd6MulRT1* riga = RigaDi(PannelloDi(h));
    ASSERT_NE(riga, nullptr);
    auto r = riga->RecordElemento();
    KelInput* bandiera = riga->KelInput(5);
    ASSERT_NE(bandiera, nullptr);
    // The flag list shows the foreign states; the first row is picked.
    std::string righeErr;
    // The test reads the same view directly, to know which row the dialog will return when it is
    // accepted without moving the selection.
    const auto righe = ListaVista().Righe("unitesv2", std::string(2100, ' '), righeErr);
    ASSERT_FALSE(righe.empty()) << righeErr;
    const std::string scelta = righe[0];
    // The answer is queued on a zero timer and must be armed before the action is emitted: a modal
    // list holds the emit until it is closed, and the timer fires in the dialog's own event loop.
    auto rispondi = [](bool accetta) {
        QTimer::singleShot(0, [accetta] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(w); d && d->objectName() == "ListaVista" && d->isVisible()) {
                    if (accetta) d->accept();
                    else d->reject();
                }
        });
    };
    // Cancelled: nothing changes.
    const std::string prima = r->buffer();
    rispondi(false);
    emit bandiera->KelAzione(5, QStringLiteral("unitesv2 F5"));
    QApplication::processEvents();
    // The whole buffer is compared, so a change to any field after a cancelled choice would show
    // here, not only one to the two flag fields.
    EXPECT_EQ(r->buffer(), prima);
    rispondi(true);
    emit bandiera->KelAzione(5, QStringLiteral("unitesv2 F5"));
    QApplication::processEvents();
    std::string atteso = scelta;
    // Brings the row to exactly 29 characters, the 4 before the description plus its 25. A shorter
    // row gains the trailing blanks that the raw field values keep; a longer one is cut.
    atteso.resize(29, ' ');
    // Characters 0 to 2 are the code, character 3 is skipped, and the description runs from 4 to
    // 28.
    EXPECT_EQ(r->Field("QRT1BANDIERA").RawValue(), atteso.substr(0, 3));
    EXPECT_EQ(r->Field("QRT1DESCRBAND").RawValue(), atteso.substr(4, 25));
    EXPECT_TRUE(riga->Changed());
    Fotografa("rj_righe_bandiera");
}

TEST_F(RigheRJ, LaListaDeiCapRiempieIlPortoDiIscrizione) {
    HostQuadro* h = ApriRJ();
    ucRd6MulRT1* riga = RigaDi(PannelloDi(h));
    ASSERT_NE(riga, nullptr);
    std::string righeErr;
    // The municipalities must be laid down before the view is read, and a count of zero stops the
    // test here with the error text.
    ASSERT_GT(suite::PosaComuniDemo(radice_, &righeErr), 0) << righeErr;
    const auto righe = ListaVista().Righe("unitcov8", std::string(2100, ' '), righeErr);
    ASSERT_FALSE(righe.empty()) << righeErr;
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->objectName() == "ListaVista" && d->isVisible()) d->accept();
    });
    emit riga->KelInput(3)->KelAzione(3, QStringLiteral("F5"));
    QApplication::processEvents();
    // The field takes characters 46 to 50 of the chosen row, so the row must be at least 51 long
    // to give all five.
    EXPECT_EQ(riga->RecordElemento()->Field("QRT1CAPPORTO").RawValue(), righe[0].substr(46, 5));
    EXPECT_TRUE(riga->Changed());
}

TEST_F(RigheRJ, LaSocietaDimostrativaHaDueNaviEUnModuloRV) {
    std::string err;
    // The demo quadri are written before the panel opens, since the rows are read on opening.
    ASSERT_TRUE(dati760::PosaQuadriDemo(radice_, &err)) << err;
    HostQuadro* h = ApriRJ();
    ucRd6ManRT2* p = PannelloDi(h);
    ASSERT_NE(p, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    // The main record is still the new one; the rows are there.
    EXPECT_EQ(p->RecordPannello()->Field("QRT2DEFINI").Testo(), "S");
    EXPECT_EQ(p->RecordPannello()->Field("QRT2RIPREDDITO").Testo(), "2");
    ASSERT_EQ(p->ucRedQuadriMul1(0)->Elementi().size(), 2u);
    EXPECT_EQ(RigaDi(p)->RecordElemento()->Field("QRT1NOMENAVE").Testo(), "ARGO");
    Fotografa("rj_demo_navi");
    ASSERT_TRUE(h->Chiudi());
    QApplication::processEvents();
    auto* rv = HostQuadro::Apri(area_, dich_.get(), "760_RV1");
    ASSERT_NE(rv, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    rv->showMaximized();
    QApplication::processEvents();
    // The cast goes to the common base panel, which is enough to reach the record and its state
    // without the RV panel's own header.
    auto* p1 = dynamic_cast<ucPannello760*>(rv->Pannello());
    ASSERT_NE(p1, nullptr);
    EXPECT_EQ(p1->StatoRecord(), 1);
    EXPECT_EQ(p1->RecordPannello()->Field("QRL1TIPOBENI").Testo(), "IMMOBILIZZAZIONI MATERIALI");
    Fotografa("rv_demo_modulo1");
}

}  // namespace

namespace {

// The button of the ship rows' bar by its tip ("Elemento successivo").
QToolButton* PulsanteRighe(ucRd6ManRT2* p, const char* suggerimento) {
    // Searches the nested children too and returns the first button whose tip matches exactly, or
    // null when there is none; the caller asserts on that.
    for (QToolButton* b : p->ucRedQuadriMul1(0)->findChildren<QToolButton*>())
        if (b->toolTip() == QString::fromUtf8(suggerimento)) return b;
    return nullptr;
}

TEST_F(RigheRJ, SpostarsiTraLeNaviSenzaModificheNonChiedeDiSalvare) {
    std::string err;
    ASSERT_TRUE(dati760::PosaQuadriDemo(radice_, &err)) << err;
    HostQuadro* h = ApriRJ();
    ucRd6ManRT2* p = PannelloDi(h);
    ASSERT_NE(p, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    ASSERT_EQ(p->ucRedQuadriMul1(0)->Elementi().size(), 2u);
    // Drops whatever the opening showed, so that a message found in the loop belongs to the click
    // just made.
    messaggi_->Pulisci();
    // With two ships each step changes row: first to second, back to first, on to the last, then
    // to the first again. That is why ARGO is expected at the end.
    for (const char* verso : {"Elemento successivo", "Elemento precedente", "Ultimo elemento", "Primo elemento"}) {
        QToolButton* b = PulsanteRighe(p, verso);
        ASSERT_NE(b, nullptr) << verso;
        b->click();
        QApplication::processEvents();
        EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{}) << verso;
        messaggi_->Pulisci();
    }
    EXPECT_EQ(RigaDi(p)->RecordElemento()->Field("QRT1NOMENAVE").Testo(), "ARGO");
    EXPECT_FALSE(RigaDi(p)->Changed());
    // Closing must be silent too: showing the ships again must leave neither the row nor the main
    // record, still a new one here, with something to save.
    ASSERT_TRUE(h->Chiudi());
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{});
}

}  // namespace
