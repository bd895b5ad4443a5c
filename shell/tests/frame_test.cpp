/*
 * Opens the main frame on a test's own data root and settings store, works it through its public
 * members, and checks what it leaves in the settings, the environment, the access log and the
 * scripted message boxes. Saved settings, the copy number and KELDEBUG are set before the frame is
 * opened, because the load turns them into geometry, titles, menu mode and message hook. Closing
 * asks the close query first and then unloads, which takes the frame's entries out of the
 * settings. The frame is reached through Istanza(), so a test that opens it twice closes it in
 * between; TearDown closes one left open.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "base/env.h"
#include "clmdi.h"
#include "frame_fixture.h"
#include "lanciatore_fixture.h"
#include "menu/menu.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "services/accessi.h"
#include "statusbar.h"
#include "ui/outlbar.h"
#include "ui/scelta.h"

namespace {

// An unset variable comes back as "<assente>", so a failed check tells it apart from one that is
// set but empty.
std::string Ambiente(const char* nome) {
    return suite::AmbienteLeggi(nome).value_or("<assente>");
}

}  // namespace

class Frame : public AmbienteShell {};

TEST_F(Frame, DopoIlCaricamentoIlFrameERegistratoEPronto) {
    StendiRadiceDemo();
    auto* f = ApriFrame();
    // A load that fails keeps the number of the step it failed in (20 for the bad value in
    // ModoDelMenuDaAttivaNuovoMenu), so 24 shows that this one ran to its end.
    EXPECT_EQ(f->UltimoPassoCaricamento(), 24);
    // The streamed front() is evaluated only when the check fails, that is when at least one
    // message exists, so it never reads an empty list.
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << messaggi_->Testi().front();
    EXPECT_EQ(f->windowTitle().toStdString(), "Diduzud Aderere Rudazuv");

    EXPECT_EQ(Valore("740\\General", "hwnd"), std::to_string(f->hWnd()));
    EXPECT_NE(f->hWnd(), 0);
    EXPECT_EQ(Valore("740\\General", "MenuName"), "740.mew");
    // fnHwndPrincipale also looks in the _rid section, so a handle written there by this frame
    // would be found as another one's.
    EXPECT_EQ(Valore("740_rid\\General", "hwnd"), "<assente>");

    EXPECT_EQ(Ambiente("REDPROC"), "QOV");
    for (const char* v : {"NEWHELPHTML", "KELPAD", "KELTABGEST", "AttivaStatusBar",
                          "KELCENTERINMDI", "KEL_NEWGRID"})
        EXPECT_EQ(Ambiente(v), "1") << v;

    ASSERT_NE(f->m_ClMdi, nullptr);
    EXPECT_EQ(f->m_ClMdi->Procedura, 4);
    EXPECT_EQ(f->m_ClMdi->ProceduraAttiva, 4);
    ASSERT_NE(f->Dichiarazione, nullptr);
    EXPECT_TRUE(f->Dichiarazione->Aperta());
    EXPECT_EQ(f->m_ClMdi->GestAccessi(), f->oGestAccessi);
    EXPECT_TRUE(f->oGestAccessi->SessioneAperta());
    // The slot index is the procedure number checked above: the frame's own menu bar has to be
    // filed under 4, the active procedure.
    EXPECT_EQ(f->aMenuProcedura[4], f->m_oMenuBar);
    // The first activation followed the show: on adapted archives it asked nothing.
    EXPECT_FALSE(f->bPrimaAttivazione);
    EXPECT_NE(f->sq, nullptr);
    EXPECT_TRUE(f->bSimulazioneDisponibile);
    EXPECT_TRUE(f->tmClassKiller->isActive());
    // QTimer counts in milliseconds, so the timer fires every 30 seconds.
    EXPECT_EQ(f->tmClassKiller->interval(), 30000);
    // SetUp clears KELDEBUG, which is why a hook is expected here; InDebugNessunAggancioAiMessaggi
    // covers the other case.
    EXPECT_NE(f->Hook, nullptr);

    // Panel 2: the user of the operating system's account.
    std::string atteso = "Utente: " + suite::GestoreAccessi().NomeUtente(0);
    EXPECT_EQ(f->m_ClMdi->ClStatusBar()->Pannello(2)->text().toStdString(), atteso);
    EXPECT_TRUE(f->m_ClMdi->ClStatusBar()->b_isVisible());

    auto& tb = f->m_ClMdi->ClToolbar();
    EXPECT_TRUE(tb->Pulsante("AttivaNuovoMenu")->isVisible());
    EXPECT_TRUE(tb->Pulsante("Scansione")->isVisible());
    EXPECT_TRUE(tb->Pulsante("BancheDati")->isVisible());
    EXPECT_EQ(tb->Pulsante("BancheDati")->toolTip().toStdString(), "Banche Dati");
    EXPECT_FALSE(tb->Pulsante(41)->isVisible());
    // No module window: every module operation is off.
    EXPECT_FALSE(tb->Pulsante("Save")->isEnabled());
}

TEST_F(Frame, LoScaricamentoTogliePosizioneDelFrameESalvaLaPosizione) {
    StendiRadiceDemo();
    auto* f = ApriFrame();
    // Geometry and access manager are taken now because ChiudiFrame deletes the frame, after which
    // f must not be read.
    QRect g = f->geometry();
    auto accessi = f->oGestAccessi;
    ChiudiFrame();
    EXPECT_EQ(Valore("740\\General", "hwnd"), "<assente>");
    EXPECT_EQ(Valore("740\\General", "MenuName"), "<assente>");
    // The placement is stored in units of 15 to the pixel: a frame at x = 100 is saved as "1500".
    // LaPosizioneSalvataDiventaLaGeometriaNormale checks the same factor on the way back.
    EXPECT_EQ(Valore("740\\Settings", "MainLeft"), std::to_string(g.x() * 15));
    EXPECT_EQ(Valore("740\\Settings", "MainTop"), std::to_string(g.y() * 15));
    EXPECT_EQ(Valore("740\\Settings", "MainWidth"), std::to_string(g.width() * 15));
    EXPECT_EQ(Valore("740\\Settings", "MainHeight"), std::to_string(g.height() * 15));
    EXPECT_FALSE(accessi->SessioneAperta());
    // The session's start and end are in the access log.
    auto log = suite::LeggiRegistroAccessi();
    // Stops the test here on a short log, since front() and back() below need entries, and two are
    // needed for start and end to be different ones.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log.front().tipo, 'I');
    EXPECT_EQ(log.back().tipo, 'F');
    EXPECT_EQ(log.front().codiceProcedura, "QOV");
}

TEST_F(Frame, UnFrameRidottoAIconaNonSalvaLaPosizione) {
    StendiRadiceDemo();
    // The four values are seeded with a marker so that a save at the close would show as a change;
    // with no value stored, a skipped save and a wrong one would be harder to tell apart.
    for (const char* k : {"MainLeft", "MainTop", "MainWidth", "MainHeight"})
        suite::SalvaImpostazione(suite::RadiceRegistro(), "740\\Settings", k, "1234");
    auto* f = ApriFrame();
    f->setWindowState(Qt::WindowMinimized);
    // If the window did not really become minimized, the close would save its placement and the
    // checks below would fail for another reason.
    ASSERT_TRUE(f->isMinimized());
    ChiudiFrame();
    for (const char* k : {"MainLeft", "MainTop", "MainWidth", "MainHeight"})
        EXPECT_EQ(Valore("740\\Settings", k), "1234") << k;
    // Minimizing skips just the placement: the unload still withdraws the handle.
    EXPECT_EQ(Valore("740\\General", "hwnd"), "<assente>");
}

TEST_F(Frame, LaPosizioneSalvataDiventaLaGeometriaNormale) {
    StendiRadiceDemo();
    suite::SalvaImpostazione(suite::RadiceRegistro(), "740\\Settings", "MainLeft", "1500");
    suite::SalvaImpostazione(suite::RadiceRegistro(), "740\\Settings", "MainTop", "3000");
    suite::SalvaImpostazione(suite::RadiceRegistro(), "740\\Settings", "MainWidth", "9000");
    suite::SalvaImpostazione(suite::RadiceRegistro(), "740\\Settings", "MainHeight", "6000");
    // A stale section left by an earlier run. Valore gives "<assente>" for a value that is not
    // there, so the "" expected below means the load blanks the entry and does not delete it.
    suite::SalvaImpostazione(suite::RadiceRegistro(), "740\\General", "ActiveSection", "vecchia");
    auto* f = ApriFrame();
    // 9000 / 15 = 600 and 6000 / 15 = 400. The size alone is compared, not the position.
    EXPECT_EQ(f->normalGeometry().size(), QSize(600, 400));
    EXPECT_EQ(Valore("740\\General", "ActiveSection"), "");
    EXPECT_EQ(Valore("General", "ActiveSection"), "");
}

// Before the first close no placement is stored: the frame takes a size that shows its whole
// toolbar with the logo, within the screen's free area and centred in it.
TEST_F(Frame, SenzaPosizioneSalvataLaBarraDegliStrumentiSiVedeTutta) {
    StendiRadiceDemo();
    // Deleted explicitly, so that the first-geometry path is taken whatever the copied settings
    // contain.
    for (const char* v : {"MainLeft", "MainTop", "MainWidth", "MainHeight"})
        suite::CancellaImpostazione(suite::RadiceRegistro(), "740\\Settings", v);
    auto* f = ApriFrame();
    const int barra = f->CoolBar1->sizeHint().width() + f->BandaLogo->sizeHint().width();
    // With a bar and logo 1100 pixels wide, the first area gives 1116 by 768; the second gives
    // 1116 by 738, as no more height is free; the third is smaller than the 1024 by 768 minimum
    // and is taken whole.
    struct Caso {
        QRect libero;
        QSize attesa;
    } casi[] = {
        {QRect(0, 0, 1600, 1000), QSize(std::max(barra + 16, 1024), 768)},
        {QRect(0, 30, 1366, 738), QSize(std::min(std::max(barra + 16, 1024), 1366), 738)},
        {QRect(0, 0, 800, 600), QSize(800, 600)},
    };
    for (const auto& c : casi) {
        const QRect g = f->PrimaGeometria(c.libero);
        // One pixel of tolerance on the width; on an area narrower than the bar the frame need
        // only reach the width of the area.
        EXPECT_GE(g.width() + 1, std::min(barra, c.libero.width())) << c.libero.width();
        // The cap matters for a very wide bar: at 1700 pixels the first case would expect 1716,
        // which boundedTo brings down to the 1600 available.
        EXPECT_EQ(g.size(), c.attesa.boundedTo(c.libero.size())) << c.libero.width();
        EXPECT_EQ(g.center(), c.libero.center()) << c.libero.width();
    }
    // The frame opened with it, within the (offscreen) screen.
    const QRect libero = f->screen()->availableGeometry();
    EXPECT_EQ(f->normalGeometry(), f->PrimaGeometria(libero));
}

TEST_F(Frame, ModoDelMenuDaAttivaNuovoMenu) {
    StendiRadiceDemo();
    struct Caso {
        const char* valore;  // nullptr: absent
        bool desk;
        bool errore;
    };
    // An absent value counts as 1. Blanks around a number are accepted, so " 2 " is read as a
    // number and, not being 1, selects the side bar as "0" does. Text that is no number stops the
    // load with a type mismatch.
    const Caso casi[] = {{nullptr, true, false}, {"1", true, false}, {"0", false, false},
                         {" 2 ", false, false}, {"x", false, true}};
    for (const auto& c : casi) {
        std::string nome = c.valore ? c.valore : "(assente)";
        if (c.valore)
            suite::SalvaImpostazione(suite::RadiceRegistro(), "740\\General", "AttivaNuovoMenu", c.valore);
        else
            suite::CancellaImpostazione(suite::RadiceRegistro(), "740\\General", "AttivaNuovoMenu");
        // The scripted service outlives the frames of this loop, so messages are cleared to count
        // those of one round.
        messaggi_->Pulisci();
        auto* f = ApriFrame();
        if (c.errore) {
            ASSERT_EQ(messaggi_->Mostrati().size(), 1u) << nome;
            EXPECT_EQ(messaggi_->Mostrati()[0].testo, "Errore: 13 - Tipo non corrispondente");
            EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Gestione Main Principale");
            EXPECT_EQ(messaggi_->Mostrati()[0].icona, suite::Icona::Esclamazione);
            // The value is read in step 20; the load stops there and its last step number stays at
            // the failing one, not at 24.
            EXPECT_EQ(f->UltimoPassoCaricamento(), 20);
            // The steps after the failing one did not run.
            EXPECT_FALSE(f->tmClassKiller->isActive());
            EXPECT_FALSE(f->m_ClMdi->ClToolbar()->Pulsante("BancheDati")->isVisible());
        } else {
            EXPECT_TRUE(messaggi_->Mostrati().empty()) << nome;
            EXPECT_EQ(f->bMenuDesk, c.desk) << nome;
            EXPECT_EQ(f->m_ClMdi->ClToolbar()->Value("AttivaNuovoMenu"), c.desk ? 1 : 0) << nome;
            EXPECT_EQ(f->m_frmDeskMenu != nullptr, c.desk) << nome;
            // The two menus exclude each other: with the desk menu the side bar is folded to zero
            // width, without it the bar takes 128 pixels.
            EXPECT_EQ(f->pctOutLookBar->width(), c.desk ? 0 : 128) << nome;
            if (c.desk) {
                // The desk menu fills the client area.
                EXPECT_EQ(f->m_frmDeskMenu->size(), f->MdiClient1->viewport()->size()) << nome;
            }
        }
        // The setting is read during the load, so each round needs a new frame; the old one must
        // be gone before the next is created.
        ChiudiFrame();
    }
}

TEST_F(Frame, InCopiaITitoliPortanoIlNumeroDellaCopia) {
    StendiRadiceDemo();
    // Has to be set before the frame opens, since the titles are composed during the load.
    suite::StatoServizi().numeroCopia = 2023;
    auto* f = ApriFrame();
    EXPECT_TRUE(f->bSiCopia);
    EXPECT_EQ(f->windowTitle().toStdString(), "2023 - Diduzud Aderere Rudazuv");
    EXPECT_EQ(sTitoloInformazioni, "2023 - Informazioni su Diduzud Aderere Rudazuv");
    EXPECT_EQ(sTitoloDichiarazione, "2023 - Dichiarazione Diduzud Aderere Rudazuv");
    EXPECT_TRUE(messaggi_->Mostrati().empty());
    ChiudiFrame();
    // The sTitolo strings are globals that survive the first frame. The second load, with no copy
    // number, must write them again without the "2023 - " prefix.
    suite::StatoServizi().numeroCopia = 0;
    f = ApriFrame();
    EXPECT_EQ(sTitoloInformazioni, "Informazioni su Diduzud Aderere Rudazuv");
}

TEST_F(Frame, InCopiaSenzaArchivioAnagraficoIlFrameSiChiude) {
    // A data root without archives.
    std::filesystem::create_directories(base_ / "vuota");
    suite::ImpostaRadiceDati(base_ / "vuota");
    suite::StatoServizi().numeroCopia = 2023;
    // ApriFrame is not used because this frame unloads itself inside Mostra; the checks look at
    // the state right after that call.
    auto* f = new frmMdiDravonWindows();
    f->Mostra();
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo,
              "Attenzione !!! La procedura sarà attiva dopo il rilascio della versione dell'anno corrente.");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "2023 - Diduzud Aderere Rudazuv");
    EXPECT_TRUE(f->Scaricato());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(frmMdiDravonWindows::Istanza(), nullptr);
    EXPECT_EQ(Valore("740\\General", "hwnd"), "<assente>");
    // Istanza() is already null, so the ChiudiFrame of TearDown would not find this object and the
    // test has to delete it itself.
    delete f;
}

TEST_F(Frame, InDebugNessunAggancioAiMessaggi) {
    StendiRadiceDemo();
    suite::AmbienteImposta("KELDEBUG", "1");
    auto* f = ApriFrame();
    EXPECT_EQ(f->Hook, nullptr);
    // Leaving out the hook is not an error: the load still goes through to its last step.
    EXPECT_EQ(f->UltimoPassoCaricamento(), 24);
}

TEST_F(Frame, LaChiusuraERifiutataInSilenzioDuranteIlLancioDiUnQuadro) {
    StendiRadiceDemo();
    auto* f = ApriFrame();
    f->bLancioQuadroInCorso = true;
    // The event is sent by hand, where close() would keep it internal, so that the refusal can be
    // read from isAccepted().
    QCloseEvent e;
    QApplication::sendEvent(f, &e);
    EXPECT_FALSE(e.isAccepted());
    EXPECT_FALSE(f->Scaricato());
    EXPECT_TRUE(messaggi_->Mostrati().empty());
    // The handle still stored shows that the unload did not begin.
    EXPECT_NE(Valore("740\\General", "hwnd"), "<assente>");
    // With the flag still set, the close that TearDown makes before deleting the frame would be
    // refused as well.
    f->bLancioQuadroInCorso = false;
}

TEST_F(Frame, LaDomandaDiManutenzionePerOgniModuloConFinestra) {
    StendiRadiceDemo();
    auto* f = ApriFrame();
    // Registers a loaded module that has a window in the client area. The window is what makes the
    // close query ask about it, and its title is the name quoted in the question; the key serves
    // the collection and classname.
    auto aggiungi = [&](const std::string& chiave, const std::string& titolo) {
        auto m = std::make_shared<prova_lanciatore::ModuloProva>();
        m->form = std::make_shared<prova_lanciatore::FinestraProva>(f->MdiClient1, titolo);
        auto h = std::make_shared<ModuloCaricato>();
        h->icGest = m;
        h->classname = chiave;
        f->CollezioneModuliCreata().Add(h, chiave);
        return m;
    };
    auto m1 = aggiungi("Kel.Uno", "Primo");
    auto m2 = aggiungi("Kel.Due", "Secondo");
    // Yes to the first, No to the second: the frame stays open.
    messaggi_->Accoda(suite::vbYes);
    // Answers are used in the order they were queued, and the modules are asked about in the order
    // they were added, so this No belongs to "Secondo".
    messaggi_->Accoda(suite::vbNo);
    // Starts at the opposite of the expected result, as it does in the second round below, so an
    // outcome the query failed to write would be noticed.
    bool cancel = false;
    f->MdiClient1_QueryUnload(cancel);
    EXPECT_TRUE(cancel);
    ASSERT_EQ(messaggi_->Mostrati().size(), 2u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo,
              "Uscire prima dalla manutenzione \"Primo\"\r\n\r\nSi vuole forzare l'uscita?");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!");
    EXPECT_EQ(messaggi_->Mostrati()[0].pulsanti, suite::Pulsanti::SiNo);
    EXPECT_EQ(messaggi_->Mostrati()[0].predefinito, 1);
    // Yes to both: the frame closes, and the modules get "Exit" at the unload.
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbYes);
    messaggi_->Accoda(suite::vbYes);
    cancel = true;
    f->MdiClient1_QueryUnload(cancel);
    EXPECT_FALSE(cancel);
    // The query above used up its two answers, and ChiudiFrame asks again through the frame's
    // close, so two more are needed.
    messaggi_->Accoda(suite::vbYes);
    messaggi_->Accoda(suite::vbYes);
    ChiudiFrame();
    // The whole list is compared: one "Exit" and nothing else, so the two earlier queries ran
    // nothing on the modules. m1 and m2 keep the modules alive after the frame is deleted.
    EXPECT_EQ(m1->eseguiti, std::vector<std::string>{"Exit"});
    EXPECT_EQ(m2->eseguiti, std::vector<std::string>{"Exit"});
    m1->form.reset();
    m2->form.reset();
}

TEST_F(Frame, UnModuloAttivoSenzaFinestraNonBloccaLaChiusura) {
    StendiRadiceDemo();
    auto* f = ApriFrame();
    // The form is left unset, which is the difference from the modules of the previous test:
    // without a window there is no question to ask.
    auto m = std::make_shared<prova_lanciatore::ModuloProva>();
    auto h = std::make_shared<ModuloCaricato>();
    h->icGest = m;
    h->classname = "Kel.Nascosto";
    f->CollezioneModuliCreata().Add(h, "Kel.Nascosto");
    EXPECT_FALSE(f->fnModuliInManutenzione(*f->m_Modules));
    EXPECT_TRUE(messaggi_->Mostrati().empty());
    // In internal mode it is named.
    suite::AmbienteImposta("KEL", "KELINT");
    // The message only informs; the result stays false and the close is not held up.
    EXPECT_FALSE(f->fnModuliInManutenzione(*f->m_Modules));
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, "Classe attiva: Kel.Nascosto (hwnd=0)");
    // TearDown does not clear KEL, and its close would otherwise still run in internal mode.
    suite::AmbienteCancella("KEL");
}

TEST_F(Frame, IlMenuDeskTieneApertoIlFrameQuandoLoChiede) {
    StendiRadiceDemo();
    auto* f = ApriFrame();
    // The demo settings give the desk menu mode, so the form must exist before its flag is set.
    ASSERT_TRUE(f->m_frmDeskMenu);
    f->m_frmDeskMenu->ChiusuraBloccata = true;
    bool cancel = false;
    f->MdiClient1_QueryUnload(cancel);
    EXPECT_TRUE(cancel);
    // Released so that the close in TearDown is not held back by the same flag.
    f->m_frmDeskMenu->ChiusuraBloccata = false;
}

TEST_F(Frame, ILaBarraDegliStrumentiSegueIlSetDelModulo) {
    StendiRadiceDemo();
    auto* f = ApriFrame();
    auto set = std::make_shared<StdToolBar>();
    set.get()->Enable(StdToolBar::New | StdToolBar::Save | StdToolBar::Print);
    f->RefreshToolbar(set);
    auto& tb = f->m_ClMdi->ClToolbar();
    EXPECT_TRUE(tb->Pulsante("New")->isEnabled());
    EXPECT_TRUE(tb->Pulsante("Save")->isEnabled());
    EXPECT_TRUE(tb->Pulsante("Print")->isEnabled());
    EXPECT_FALSE(tb->Pulsante("Delete")->isEnabled());
    // What the rights of the active section and a closed declaration take away is the menu
    // engine's rule, tested with it; here the frame passes the module's set through.
    set.get()->Disable(StdToolBar::Print);
    // Changing the set does not by itself move the buttons in this test's sequence; the frame is
    // handed the set again, and Print goes off while New keeps its state.
    f->RefreshToolbar(set);
    EXPECT_FALSE(tb->Pulsante("Print")->isEnabled());
    EXPECT_TRUE(tb->Pulsante("New")->isEnabled());
    f->RefreshToolbar(nullptr);  // nothing happens
}

TEST_F(Frame, IPulsantiCheNonStannoAccantoAlLogoPassanoNelMenuDiTroppoPieno) {
    StendiRadiceDemo();
    auto* f = ApriFrame();
    // A maximized window would not take the widths set below.
    f->showNormal();
    QToolBar* barra = f->CoolBar1;
    // This is the name Qt itself gives the toolbar's overflow button, an internal detail; the
    // assertion stops the test if it is not found.
    auto* estensione = barra->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_NE(estensione, nullptr);
    struct Caso {
        int larghezza;
        bool troppoPieno;
    };
    for (const Caso c : {Caso{796, true}, Caso{480, true}, Caso{1600, false}}) {
        f->resize(c.larghezza, 600);
        // Resizing posts layout work that can post more events in turn, so one pass may leave the
        // bar half arranged.
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        // A minimum size could keep the frame wider than asked, and the case would then test
        // another width.
        ASSERT_EQ(f->width(), c.larghezza);
        // Logo, buttons and overflow button have different parents; mapping them all to the frame
        // makes their edges comparable.
        const QRect logo(f->picLogo->mapTo(f, QPoint(0, 0)), f->picLogo->size());
        EXPECT_TRUE(f->picLogo->isVisible()) << c.larghezza;
        EXPECT_LE(logo.right(), f->width()) << c.larghezza;
        // The logo keeps its full size at each width: the buttons give way, it is neither shrunk
        // nor cut.
        EXPECT_EQ(f->picLogo->size(), f->picLogo->pixmap().size()) << c.larghezza;
        // Every button shown in the band lies left of the logo; the others are in the overflow.
        int nascosti = 0;
        for (QAction* a : barra->actions()) {
            // Actions hidden on purpose and separators are left out, or they would be counted as
            // pushed into the overflow.
            if (!a->isVisible() || a->isSeparator()) continue;
            QWidget* b = barra->widgetForAction(a);
            ASSERT_NE(b, nullptr) << a->objectName().toStdString();
            // The action is visible but its widget is not, which is how a toolbar button that did
            // not fit shows itself.
            if (!b->isVisible()) {
                ++nascosti;
                continue;
            }
            const QRect r(b->mapTo(f, QPoint(0, 0)), b->size());
            EXPECT_LT(r.right(), logo.left()) << c.larghezza << " " << a->objectName().toStdString();
        }
        EXPECT_EQ(estensione->isVisible(), c.troppoPieno) << c.larghezza;
        // Ties the overflow button to its cause: it appears exactly when at least one button did
        // not fit.
        EXPECT_EQ(nascosti > 0, c.troppoPieno) << c.larghezza;
        if (c.troppoPieno) {
            EXPECT_LT(QRect(estensione->mapTo(f, QPoint(0, 0)), estensione->size()).right(), logo.left());
        }
    }
    // The logo comes and goes with the tool band.
    f->m_ClMdi->ClToolbar()->Visibile(false);
    EXPECT_FALSE(f->BandaLogo->isVisible());
    f->m_ClMdi->ClToolbar()->Visibile(true);
    EXPECT_TRUE(f->BandaLogo->isVisible());
}

TEST_F(Frame, ImmagineDelFrameSullaRadiceDemo) {
    StendiRadiceDemo();
    // Starts through Main and not ApriFrame, so the picture shows the frame as the program's own
    // start leaves it; Istanza() then finds it.
    ASSERT_EQ(Main("DEBUG"), EsitoAvvio::Continua);
    auto* f = frmMdiDravonWindows::Istanza();
    ASSERT_NE(f, nullptr);
    f->setWindowTitle(QString::fromStdString(sTitoloApplicazione));
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    QDir().mkpath(QStringLiteral(REDDITI_ARTEFATTI));
    // The macro must expand to a string literal, because it is joined to the file name at compile
    // time.
    const QString file = QStringLiteral(REDDITI_ARTEFATTI "/qov_frame.png");
    QPixmap img = f->grab();
    ASSERT_FALSE(img.isNull());
    ASSERT_TRUE(img.save(file));
    EXPECT_GT(img.width(), 300);
    // The same frame in side-bar mode.
    f->bMenuDesk = false;
    f->sbMostraMenuLaterale(true);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_FALSE(f->m_frmDeskMenu);
    // The quadro chooser's group is in the side bar (the chooser exists from the load); the bar
    // opens on the first group with entries; the instalments' group is shown for its long
    // captions.
    auto* barra = f->OutLookBar->findChild<suite::ui::KelOutLBar*>();
    ASSERT_NE(barra, nullptr);
    EXPECT_TRUE(barra->Groups().Item("b900")->Visible());
    EXPECT_EQ(barra->CurrentGroup(), "b910");
    // With an argument CurrentGroup selects the group and reports success; without one, as above,
    // it returns the key of the open group.
    ASSERT_TRUE(barra->CurrentGroup("b920"));
    // The caption is too long for one line and is broken at a blank into two.
    EXPECT_EQ(barra->RigheVoce("i921"), (std::vector<QString>{"Piano di", "rateizzazione"}));
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    ASSERT_TRUE(f->grab().save(QStringLiteral(REDDITI_ARTEFATTI "/qov_frame_barra_laterale.png")));
}
