// The redetermination window as the shell drives it: created by ProgID, given a container with
// the demo 740 return, shown, ticked, saved, reopened; its verbs, questions and failures.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QInputDialog>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <cstring>

#include "com/registro.h"
#include "instalments/kelrd4rat02lib.h"
#include "instalments/ridacc/credridacc.h"
#include "instalments/ridacc/comandi_scroller.h"
#include "instalments/ridacc/frmredridacc.h"
#include "instalments/testata.h"
#include "kel32/kel32.h"
#include "panels/common/redditi.h"
#include "settings/utilita.h"
#include "ret/oggetto_dichiarazione.h"
#include "ret/tests/contenitore_dichiarazione_prova.h"
#include "ridacc_fixture.h"
#include "ui/help.h"
#include "ui/kelcontrolli.h"
#include "ui/logmessaggi.h"
#include "ui/pannello.h"
#include "ui/scroller.h"

namespace prova_rid {
namespace {

// The shell's container as the module sees it: the return object, the toolbar bits, the keys.
class ContenitoreProva : public ContenitoreDichiarazione {
public:
    // The return is kept as a pointer that the container does not own, so the container has to go
    // before the return does; TearDown keeps that order.
    explicit ContenitoreProva(Dichiarazione* d) { dichiarazione = d; }
    // A missing toolbar is recorded as -1, which sets it apart from a toolbar with no button
    // enabled.
    void RefreshToolBar(const std::shared_ptr<StdToolBar>& b) override { bits = b ? b->Bits() : -1; }
    void KeyDownForm(std::int16_t& KeyCode, std::int16_t&) override { tasti.push_back(KeyCode); }
    std::int32_t bits = -1;
    std::vector<std::int16_t> tasti;
};

// Each test starts on the demo 740 return that SetUp opens. A test that needs another model calls
// ApriModello, which replaces dich_, and then Apri, which builds a container around the new
// return.
class Finestra : public RadiceRid {
protected:
    void SetUp() override {
        RadiceRid::SetUp();
        // Apri creates the module by its ProgID, so the classes are registered before any test
        // body runs.
        RegistraClassi_KelRd4rat02Lib();
        // The demo 740 return, with the RN records of the declarant.
        PosaRN();
        dich_ = std::make_unique<Dichiarazione>();
        dich_->NomeFile("740.dic");
        ASSERT_TRUE(dich_->Apri()) << dich_->UltimoErrore();
        ASSERT_TRUE(dich_->ApriDichiarante(kCf));
    }
    // The module holds the container and the container points to the return, which the base
    // destroys: each goes before what it refers to.
    void TearDown() override {
        modulo_.reset();
        contenitore_.reset();
        RadiceRid::TearDown();
    }
    static void PosaRN() {
        // The key is byte 0, the 16-character tax code at 1, a two-byte number at 17 and the
        // section character at 19, so two records of one declarant may differ in that last byte
        // alone.
        DefinizioneArchivio def{2048, {{{{0, 1, 0}, {1, 16, 0}, {17, 2, 1}, {19, 1, 0}}, false}}};
        ais_build("/usr/diz4/qn", def);
        int h = RED_isamoo("/usr/diz4/qn", "u", "m");
        ASSERT_GE(h, 0);
        std::string n(2048, ' ');
        n[0] = 'A';
        std::memcpy(n.data() + 1, kCf, 16);
        stint(0, n.data() + 17);
        // Copied before the section letter and the amounts go in, so the second record shares the
        // key up to byte 18 and carries none of the first one's figures.
        std::string uno = n;
        n[19] = 'N';
        uno[19] = '1';
        // Offsets the IRPEF gathering reads: 1037 goes to RIDIMPONIB1, 1009 to RID1RATAACC1, 1243
        // to RIDCOM1RATA1, 1250 to RID2RATAACCL1, and 1208 enters RIDCREORI1.
        for (auto [off, v] : {std::pair{1037, "1000"}, {1009, "400"}, {1250, "100"}, {1208, "300"}, {1243, "50"}})
            cfstore(v, n.data(), off, 7, 5, 12, 2);
        // The source table counts offsets across joined records of 2048 bytes, so 2335 is byte 287
        // of the second one.
        cfstore("20", uno.data(), 2335 - 2048, 7, 5, 12, 2);
        ASSERT_EQ(isamwa(h, n.data()), 0);
        ASSERT_EQ(isamwa(h, uno.data()), 0);
        isamcl(h);
    }
    // Creates the module by ProgID, hands it the container and shows it.
    frmRedRidAcc* Apri() {
        // The assignment also drops the module of an earlier Apri, so a window pointer obtained
        // from that one must not be used afterwards.
        modulo_ = suite::CreaOggettoCome<IMainGest>("KelRd4rat02Lib.cRedRidAcc");
        contenitore_ = std::make_shared<ContenitoreProva>(dich_.get());
        modulo_->Contenitore(contenitore_);
        EXPECT_TRUE(modulo_->RequireSelection());
        std::int16_t modo = 0;
        Variante param = Variante::Mancante();
        modulo_->Show(modo, param);
        auto* f = dynamic_cast<frmRedRidAcc*>(modulo_->frmGestione().get());
        // ASSERT_ macros need a void function; a failed cast is reported here and null returned,
        // and the tests stop on it themselves.
        EXPECT_NE(f, nullptr);
        return f;
    }
    // Gives null when the control is not a check box. Callers dereference the result at once, so
    // campo must name one.
    static suite::ui::KelCheck* Check(frmRedRidAcc* f, const std::string& campo) {
        return dynamic_cast<suite::ui::KelCheck*>(f->Controllo(campo));
    }
    // Reads the window's own record, not rec_, and so sees what the form's handlers wrote. It
    // hides the one-argument V of the base class.
    double V(frmRedRidAcc* f, const std::string& campo) { return f->RecordRid()->Field(campo).Numero(); }
    static void Schermata(QWidget* w, const QString& nome) {
        QDir().mkpath(QStringLiteral(REDDITI_ARTEFATTI));
        // Pending layout and paint events run first, so the picture shows the window's present
        // state.
        QApplication::processEvents();
        ASSERT_TRUE(w->grab().save(QStringLiteral(REDDITI_ARTEFATTI) + "/" + nome));
    }

    std::shared_ptr<IMainGest> modulo_;
    std::shared_ptr<ContenitoreProva> contenitore_;
};

TEST_F(Finestra, OpensFromTheMenuWithOneSectionPerTaxOfThe740) {
    frmRedRidAcc* f = Apri();
    ASSERT_TRUE(f && f->Caricata());
    EXPECT_TRUE(modulo_->IsActive());
    EXPECT_EQ(f->Caption(), "Quadro RIDACC - Rideterminazione seconda rata d'acconto");
    // isHidden looks at the section's own state, whereas isVisible would also depend on its
    // parents being on screen.
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(f->Sezione(i)->isHidden()) << i;
    EXPECT_EQ(suite::ui::Tag(f->Sezione(0)), "IRPEF");
    EXPECT_EQ(f->TestoStato(), "Inserimento");
    EXPECT_EQ(contenitore_->bits, StdToolBar::Save);
    // The amounts of a tax that is not switched on are disabled; the switch is not.
    EXPECT_TRUE(f->Controllo("RIDABILITA1")->isEnabled());
    EXPECT_FALSE(f->Controllo("RIDVERSATA1")->isEnabled());
    EXPECT_TRUE(f->Controllo("RIDNOF241")->isHidden()) << "shown for the company returns only";
    EXPECT_TRUE(f->EtichettaConsolidante()->isHidden());
}

TEST_F(Finestra, TickingIrpefGathersComputesSavesAndReopens) {
    frmRedRidAcc* f = Apri();
    ASSERT_TRUE(f);
    // A real click, so the window's handlers run on the amounts laid by PosaRN. The results tie
    // up: 900 less the first instalment of 400 is 500, and 500 less the 100 in RIDCOM2RATA1 is the
    // 400 of RIDIIACC1.
    Check(f, "RIDABILITA1")->Box()->click();
    EXPECT_DOUBLE_EQ(V(f, "RIDIMPONIB1"), 1000);
    EXPECT_DOUBLE_EQ(V(f, "RIDTOTACCRID1"), 900);
    EXPECT_DOUBLE_EQ(V(f, "RID2RATAACC1"), 500);
    EXPECT_DOUBLE_EQ(V(f, "RIDIIACC1"), 400);
    EXPECT_DOUBLE_EQ(V(f, "RIDCOM2RATA1"), 100);
    EXPECT_DOUBLE_EQ(V(f, "RIDECCCRED1"), 130);
    EXPECT_TRUE(f->Controllo("RIDVERSATA1")->isEnabled());
    EXPECT_FALSE(f->Controllo("RID2RATAVER1")->isEnabled()) << "until Già versata is ticked";
    EXPECT_TRUE(f->Controllo("RID2RATARIDI1")->isEnabled());
    EXPECT_TRUE(f->fnDatiVariati());
    Schermata(f, QStringLiteral("rideterminazione_irpef.png"));

    EXPECT_TRUE(f->Execute("SaveContinue"));
    EXPECT_EQ(f->TestoStato(), "Variazione");
    EXPECT_EQ(contenitore_->bits, StdToolBar::Save | StdToolBar::Delete);
    EXPECT_FALSE(f->fnDatiVariati());
    EXPECT_TRUE(suite::StatoServizi().delegheDisattivate.size() == 1u) << "the tax was switched on since the read";

    // Closing and reopening reads the record back.
    ASSERT_TRUE(f->Execute("EXIT"));
    // The pointer is still used after EXIT, so the verb may unload the window but not destroy it
    // on the spot.
    EXPECT_FALSE(f->Caricata());
    EXPECT_FALSE(modulo_->IsActive());
    frmRedRidAcc* g = Apri();
    ASSERT_TRUE(g && g->Caricata());
    EXPECT_EQ(g->TestoStato(), "Variazione");
    EXPECT_TRUE(Check(g, "RIDABILITA1")->Value());
    EXPECT_DOUBLE_EQ(V(g, "RIDIIACC1"), 400);
    // Loading fills the fields as well, but must not count as an edit.
    EXPECT_FALSE(g->fnDatiVariati());
}

TEST_F(Finestra, AlreadyPaidCopiesTheVeAmountAndEnablesIt) {
    frmRedRidAcc* f = Apri();
    ASSERT_TRUE(f);
    Check(f, "RIDABILITA1")->Box()->click();
    // The first tick gathers the tax's amounts, and PosaRN lays no VE record, so the 600 is put in
    // by hand after that tick and before the second.
    f->RecordRid()->Field("RID2RATAVE21").SetValue(600.0);
    Check(f, "RIDVERSATA1")->Box()->click();
    EXPECT_DOUBLE_EQ(V(f, "RID2RATAVER1"), 600);
    EXPECT_TRUE(f->RecordRid()->Field("RID2RATARIDD1").IsEmpty());
    // The amount due now follows the 600 paid instead of the 400 computed, and the two input
    // fields swap their enabled state.
    EXPECT_DOUBLE_EQ(V(f, "RIDIIACC1"), 600);
    EXPECT_TRUE(f->Controllo("RID2RATAVER1")->isEnabled());
    EXPECT_FALSE(f->Controllo("RID2RATARIDI1")->isEnabled());
}

TEST_F(Finestra, VerbsThatAreNotHandledAndDeleteWithNothingToDelete) {
    frmRedRidAcc* f = Apri();
    ASSERT_TRUE(f);
    // An unknown verb still returns true; the message is the one sign that nothing was done.
    for (const char* v : {"Help", ""}) {
        messaggi_->Pulisci();
        EXPECT_TRUE(f->Execute(v));
        ASSERT_EQ(messaggi_->Testi().size(), 1u);
        EXPECT_EQ(messaggi_->Testi()[0], std::string("Azione <") + v + "> non gestita");
    }
    messaggi_->Pulisci();
    // The lower-case spelling must be recognised too: an unknown verb would have left the "non
    // gestita" message, and the next check wants none.
    EXPECT_TRUE(f->Execute("delete")) << "state 0: nothing to delete";
    EXPECT_TRUE(messaggi_->Testi().empty());
    EXPECT_EQ(Utilita::Istanza().LeggiImpostazione(fnApplicazioneAttiva() + "\\Settings", "LastQuadroExitState"),
              "DOSCROLL");
}

TEST_F(Finestra, AFailedWriteShowsItsCodeAndKeepsTheWindowAndTheData) {
    frmRedRidAcc* f = Apri();
    ASSERT_TRUE(f);
    Check(f, "RIDABILITA1")->Box()->click();
    messaggi_->Pulisci();
    // Spoiling the archive handle makes the coming write fail. It is done after the tick, so there
    // are unsaved changes to lose.
    f->RecordRid()->fdArchivio(-1);
    EXPECT_FALSE(f->Execute("SAVE"));
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0], "SCRITTURA:101");
    // Lets a close that was merely queued take effect before the window is checked.
    QApplication::processEvents();
    EXPECT_TRUE(f->Caricata());
    EXPECT_TRUE(f->fnDatiVariati());
    // The withdrawal of the delegation must follow a successful write; after a failed one none may
    // be recorded.
    EXPECT_TRUE(suite::StatoServizi().delegheDisattivate.empty());
}

TEST_F(Finestra, LeavingAChangedRecordAsksToSave) {
    frmRedRidAcc* f = Apri();
    ASSERT_TRUE(f);
    Check(f, "RIDABILITA1")->Box()->click();
    messaggi_->Pulisci();
    // The scripted service replies from its queue, so the answer has to be there before the call
    // that asks.
    messaggi_->Accoda(suite::vbCancel);
    f->RecordRid()->Leggi(true);
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0], DomandaDatiVariati);
    EXPECT_TRUE(f->RecordRid()->Changed()) << "Cancel keeps the changes";
    // Closing a changed window asks the suite's question; No keeps it open.
    messaggi_->Pulisci();
    // Cancel left the record changed, which is why closing asks again.
    messaggi_->Accoda(suite::vbNo);
    EXPECT_FALSE(f->Chiudi());
    EXPECT_TRUE(f->Caricata());
    EXPECT_EQ(messaggi_->Testi().size(), 1u);
}

TEST_F(Finestra, TheHeirWarningGoesIntoTheInformationPanel) {
    frmRedRidAcc* f = Apri();
    ASSERT_TRUE(f);
    // A global shared by the whole module: set after Apri, so that opening the window cannot
    // overwrite it, and zeroed again by TearDown.
    ridacc::m_nCodiceSoggetto = ridacc::CodiceErede;
    f->Execute("CHECKFIELDS");
    const auto& m = f->Scroller()->Log()->Messaggi();
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0].livello, 7);
    EXPECT_EQ(m[0].testo.toStdString(), ridacc::TestoAvvisoErede);
    // An empty field name means that the warning belongs to no single control.
    EXPECT_TRUE(m[0].campo.isEmpty());
}


TEST_F(Finestra, SectionsAndTheConsolidatingMarkFollowTheModel) {
    struct Caso {
        const char* modello;
        const char* tipoCons;
        const char* tiso;
        int sezioni;
        bool consolidante;
        bool rk;  // "Eccedenza RK" shown
    };
    // The mark and "Eccedenza RK" exclude each other on a 760: flag "1" gives the first, no flag
    // the second, and subject type "E" turns both off even with the flag set.
    const Caso casi[] = {{"750", "", "", 2, false, false},
                         {"760", "1", "", 7, true, false},
                         {"760", "", "", 7, false, true},
                         {"760", "1", "E", 5, false, false}};
    for (const auto& c : casi) {
        // ApriModello destroys the return that the previous container points to, so the module is
        // released first.
        modulo_.reset();
        ApriModello(c.modello, c.tipoCons, c.tiso);
        frmRedRidAcc* f = Apri();
        ASSERT_TRUE(f && f->Caricata()) << c.modello;
        int mostrate = 0;
        for (int i = 0; i < 8; ++i) mostrate += f->Sezione(i)->isHidden() ? 0 : 1;
        EXPECT_EQ(mostrate, c.sezioni) << c.modello << c.tiso;
        EXPECT_EQ(!f->EtichettaConsolidante()->isHidden(), c.consolidante) << c.modello << c.tiso;
        EXPECT_EQ(!f->Controllo("RIDECCCREDRK")->isHidden(), c.rk) << c.modello << c.tipoCons << c.tiso;
        EXPECT_EQ(f->Controllo("RIDNOF241")->isHidden(), std::string(c.modello) == "750") << "company returns only";
        // The longest list here has seven taxes, so the eighth tab is unused in all four cases.
        EXPECT_FALSE(f->Controllo("RIDABILITA8")->isEnabled()) << "a tab without a tax";
        f->Execute("EXIT");
    }
}

TEST_F(Finestra, AFrameThatDeletesTheWindowLeavesThePlugInSound) {
    // A frame of the test's own, stored where the program stores its own.
    auto* frame = new QWidget;
    auto* area = new QMdiArea(frame);
    // The window looks up its frame through this setting when it opens, so the handle is stored
    // before Apri.
    Utilita::Istanza().SalvaImpostazione(fnApplicazioneAttiva() + "\\General", "hwnd",
                                         std::to_string(suite::ui::HandleDi(frame)));
    frmRedRidAcc* f = Apri();
    ASSERT_TRUE(f && f->Caricata());
    ASSERT_EQ(area->subWindowList().size(), 1);
    EXPECT_EQ(area->subWindowList()[0]->widget(), f);
    // Qt deletes children with their parent: the area, the subwindow and f all go. From here on
    // the test speaks to the module alone.
    delete frame;  // takes the window with it
    EXPECT_FALSE(modulo_->IsActive());
    EXPECT_EQ(modulo_->frmGestione(), nullptr);
    EXPECT_TRUE(modulo_->Execute("Exit"));
    // Released inside the test body, so that destroying a module whose window is already gone is
    // part of what is tested.
    modulo_.reset();
}

// The keys that the window hands to its scroller: F6 and F7 move to the next and the previous
// tax section, Page Down and Page Up scroll by a page, Ctrl+F finds a field by its caption.
TEST_F(Finestra, TheScrollersKeysMoveThroughTheSections) {
    frmRedRidAcc* f = Apri();
    ASSERT_TRUE(f && f->Caricata());
    // Low enough for the sections to overflow the body, which the page keys need further down.
    f->resize(900, 520);
    f->activateWindow();
    QApplication::processEvents();
    // Sends the key to the focused widget, as a keyboard would; a key it ignores travels up
    // through its parents to the window. Without focus the window gets it directly.
    auto premi = [&](int tasto, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QWidget* w = QApplication::focusWidget() ? QApplication::focusWidget() : f;
        QKeyEvent e(QEvent::KeyPress, tasto, mod);
        QApplication::sendEvent(w, &e);
        QApplication::processEvents();
    };
    auto sezione = [&]() {
        for (int i = 0; i < 8; ++i)
            if (f->Sezione(i)->isAncestorOf(QApplication::focusWidget())) return i;
        // No section holds the focus, or nothing has it.
        return -1;
    };
    Check(f, "RIDABILITA1")->Box()->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(sezione(), 0);
    premi(Qt::Key_F6);
    EXPECT_EQ(sezione(), 1);
    premi(Qt::Key_F6);
    EXPECT_EQ(sezione(), 2);
    Schermata(f, "ridacc_sezione_f6.png");
    premi(Qt::Key_F7);
    EXPECT_EQ(sezione(), 1);
    // Ctrl+F: the first caption holding the text, from the first section on.
    QTimer::singleShot(50, [] {
        // The search dialog is modal and keeps premi from returning, so this runs from a timer
        // armed beforehand, inside the dialog's own event loop.
        if (auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            EXPECT_EQ(d->windowTitle().toStdString(), ridacc::TitoloTrova);
            d->setTextValue(QStringLiteral("abilita RIDETERMINAZIONE"));
            d->accept();
        }
    });
    // Sent while section 1 has the focus, so landing in section 0 shows that the search does not
    // start from the current place.
    premi(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(sezione(), 0);
    EXPECT_TRUE(Check(f, "RIDABILITA1")->isAncestorOf(QApplication::focusWidget()));
    // The page keys scroll the body and back.
    QScrollBar* barra = f->Scroller()->findChild<QScrollArea*>()->verticalScrollBar();
    // With nothing to scroll, both page checks would pass on 0 and prove nothing.
    ASSERT_GT(barra->maximum(), 0);
    // Moving the focus may already have scrolled the body, so the count starts from a known
    // position.
    barra->setValue(0);
    premi(Qt::Key_PageDown);
    // The bar stops at its end: with a page of 400 and a maximum of 250 the value would be 250.
    EXPECT_EQ(barra->value(), std::min(barra->pageStep(), barra->maximum()));
    premi(Qt::Key_PageUp);
    EXPECT_EQ(barra->value(), 0);
    EXPECT_TRUE(f->Caricata()) << "no key reached the window's other verbs";
}

// F1 shows the help topic of the active control, from the help pages the descriptor names.
TEST_F(Finestra, F1ShowsTheHelpOfTheActiveField) {
    frmRedRidAcc* f = Apri();
    ASSERT_TRUE(f && f->Caricata());
    ASSERT_NE(f->Aiuto(), nullptr) << "the descriptor names the help pages";
    // Keyboard focus needs an active window; otherwise focusWidget below could be null.
    f->activateWindow();
    Check(f, "RIDABILITA1")->Box()->setFocus();
    QApplication::processEvents();
    // Help answers to the release of F1, not to the press.
    QKeyEvent su(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &su);
    QApplication::processEvents();
    ASSERT_NE(f->Aiuto()->Dialogo(), nullptr) << (messaggi_->Testi().empty() ? "" : messaggi_->Testi()[0]);
    EXPECT_TRUE(f->Aiuto()->Dialogo()->isVisible());
    EXPECT_EQ(f->Aiuto()->Dialogo()->windowTitle().toStdString(), "Abilitazione della rideterminazione");
    EXPECT_TRUE(f->Testata()->text().contains(QString::fromLatin1(kCf)));
}

}  // namespace
}  // namespace prova_rid
