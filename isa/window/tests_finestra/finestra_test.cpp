// The ISA sheet window over a laid data root, in an MDI frame on Qt's offscreen platform: its
// size and settings, sections, field set-up, keys, closing reminder, calculation, offline export,
// accounting link, provenance, the plug-in class, and pictures into build/artefatti.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

#include <fstream>

#include "../../engine/tests/ambiente_motore.h"
#include "com/colbus.h"
#include "ret/istruzioni.h"
#include "com/registro.h"
#include "isa/registrazione.h"
#include "isa/sheet/precompilato.h"
#include "isa/visualizzatore.h"
#include "isa/window/cstudi.h"
#include "isa/window/frmschedaisa.h"
#include "isa/window/frmschedaisa_finestra.h"
#include "isa/window/servizi_scheda.h"
#include "kel32/kel32.h"
#include "ret/dichiarazione.h"
#include "ret/oggetto_dichiarazione.h"
#include "ret/tests/contenitore_dichiarazione_prova.h"
#include "settings/kelutility.h"
#include "ucisapanel.h"
#include "ui/listacodici.h"
#include "ui/logmessaggi.h"

namespace {

namespace fs = std::filesystem;
using provaisa::AmbienteMotore;

// One round handles the events pending at that moment, and their handlers may post more (showing,
// layout, resizing), so the loop makes several rounds before a test looks at the window.
void Attendi(int giri = 5) {
    for (int i = 0; i < giri; ++i) QApplication::processEvents();
}

// The shell's container as far as the window asks it: a declarant and the return.
class ContenitoreIsa : public ContenitoreDichiarazione {
public:
    // Takes note of the key and leaves it unchanged, so a test can tell which keys the window
    // handed on; the shift state is not kept.
    void KeyDownForm(std::int16_t& k, std::int16_t&) override { tasti.push_back(k); }
    // Code 0 stands for no return set, so the window can ask before a declarant exists.
    std::int32_t CodiceAzienda() override { return dichiarazione ? dichiarazione->Dichiarante().CodiceAzienda() : 0; }
    // Each call makes a new wrapper around the same return. The return itself belongs to the
    // fixture's dich_, so the container must not be asked once dich_ is gone.
    std::shared_ptr<Oggetto> Dichiarante() override {
        if (!dichiarazione) return nullptr;
        return std::make_shared<OggettoDichiarazione>(dichiarazione);
    }
    std::vector<int> tasti;
};

// The offline object's double: what it was asked.
class OfflineProva : public isa::ScambioOffline {
public:
    // Writes no file: it keeps the path it was given and answers with esito. An export therefore
    // counts as successful here without any package on disk.
    bool PreparaOffline(cSchedaISA&, Dichiarazione*&, const std::string& file) override {
        preparati.push_back(file);
        return esito;
    }
    void PreparaEmailOffLine(cSchedaISA&, Dichiarazione*&, bool& bZip) override { mail.push_back(bZip); }
    bool Importa(cSchedaISA&, const std::string& file, Dichiarazione*&) override {
        importati.push_back(file);
        return esito;
    }
    std::vector<std::string> preparati, importati;
    std::vector<bool> mail;
    bool esito = true;
};

// Answers the file dialogs without showing one, which would wait for a user who is not there. A
// test puts the chosen path in risposta beforehand; until then both choices give an empty path.
class DialoghiProva : public isa::DialoghiFile {
public:
    std::string SceltaFileSalva(const std::string& cartella, const std::string& titolo, std::string& nome,
                                std::string& filtro) override {
        // The name comes in with the window's proposal, so it is kept here for the test to
        // compare. The double leaves nome and filtro as they were and gives its answer only
        // through the return value.
        proposto = nome;
        this->titolo = titolo;
        this->filtro = filtro;
        this->cartella = cartella;
        return risposta;
    }
    std::string SceltaFileApri(const std::string&, const std::string& titolo, std::string&, std::string&) override {
        this->titolo = titolo;
        return risposta;
    }
    std::string CartellaDocumenti() override { return documenti; }
    std::string proposto, titolo, filtro, cartella, risposta, documenti = "/documenti";
};

// Every test gets a declarant, a container, the two doubles and an MDI frame of its own. What
// lives outside the fixture (environment values, bus state, simulation level, installed services)
// is set back around each test, because it would otherwise leak into the next one.
class FinestraIsa : public AmbienteMotore {
protected:
    void SetUp() override {
        AmbienteMotore::SetUp();
        // The tests depend on this name: the exit state is read under "740\Settings" and the study
        // record is looked up under "740".
        SetKelActiveApplication("740");
        // Cleared before the window is opened, since these two values change which fields are
        // enabled and which menu items are shown; a value left in the environment would alter the
        // results.
        suite::AmbienteCancella("ABILITAISA");
        suite::AmbienteCancella("KEL");
        suite::AzzeraStatoColBus();
        // The classes must be registered before a test creates "KelRedISA23Lib.cStudi" by name, as
        // ModuloDalMenu does.
        suite::RegistraClassi_ColBus();
        suite::RegistraClassi_Istruzioni();
        RegistraClassi_KelRedISA23Lib();
        dich_ = std::make_unique<Dichiarazione>();
        // This code comes back in what the tests expect: "[Codice 123]" in the proposed export
        // name and "123" in the lblCodDic label.
        dich_->Dichiarante().CodiceAzienda(123);
        dich_->Dichiarante().CodiceFiscale(provaisa::Cf);
        contenitore_ = std::make_shared<ContenitoreIsa>();
        contenitore_->dichiarazione = dich_.get();
        offline_ = std::make_shared<OfflineProva>();
        // Must follow the library's registration, which installs an offline part itself: in the
        // opposite order that part would take the place of the double.
        isa::InstallaScambioOffline(offline_);
        dialoghi_ = std::make_shared<DialoghiProva>();
        isa::InstallaDialoghiFile(dialoghi_);
        frame_ = std::make_unique<QMainWindow>();
        // The main window takes ownership of the area with setCentralWidget, so this raw pointer
        // is never deleted by the fixture; it is only set to null after frame_ has gone.
        area_ = new QMdiArea;
        frame_->setCentralWidget(area_);
        frame_->resize(1400, 800);
        frame_->show();
    }
    void TearDown() override {
        // The order matters: first the form, then its MDI windows, then the frame, and only
        // afterwards the sheet. The form works on the sheet through a raw pointer, so the sheet
        // has to outlive it.
        f_.reset();
        studi_.reset();
        // subWindowList returns a list by value, so deleting the windows while going through it
        // does not disturb the loop. The test for null covers a set-up that stopped before the
        // area was made.
        if (area_)
            for (QMdiSubWindow* w : area_->subWindowList()) delete w;
        Attendi();
        frame_.reset();
        area_ = nullptr;
        scheda_.reset();
        // The installed services are shared by the whole process, so they are taken out here;
        // otherwise the next test would start with this test's doubles.
        isa::InstallaScambioOffline(nullptr);
        isa::InstallaDialoghiFile(nullptr);
        suite::AmbienteCancella("ABILITAISA");
        suite::AmbienteCancella("KEL");
        suite::ImpostaLivelloSimulazione(0);
        AmbienteMotore::TearDown();
    }

    // The window shown on a sheet of the demo declarant, as cStudi shows it.
    frmSchedaISA& Apri(const char* codice = "AG01U", long quadro = 2, const char* attivita = "471110") {
        // The three arguments count only when there is no sheet yet. A test can thus prepare
        // scheda_ itself, or open the same sheet a second time; to get a fresh one it must call
        // scheda_.reset() first.
        if (!scheda_) scheda_ = Nuova(codice, quadro, attivita);
        // Replaces the form held so far, so a reference returned by an earlier Apri must not be
        // used after a new call.
        f_ = std::make_shared<frmSchedaISA>();
        f_->contenitore(contenitore_);
        auto sp = std::make_shared<SchedaParam>();
        sp->scheda = scheda_.get();
        // The parameter travels as an array with a single element that wraps the SchedaParam. Only
        // the sheet's address is passed, and the fixture goes on owning the sheet.
        Variante p(std::vector<Variante>{Variante(sp)});
        std::int16_t modo = 0;
        f_->Show(modo, p);
        Attendi();
        return *f_;
    }
    // The plug-in class as the shell starts it from a menu line: no sheet in the parameter.
    std::shared_ptr<IMainGest> ModuloDalMenu() {
        // The caller must keep the returned pointer for as long as it uses the form taken from it:
        // the fixture holds no other reference to this module.
        auto studi = suite::CreaOggettoCome<IMainGest>("KelRedISA23Lib.cStudi");
        studi->Contenitore(contenitore_);
        std::int16_t modo = 0;
        Variante p;
        studi->Show(modo, p);
        return studi;
    }
    // The list comes in creation order, so this is the oldest MDI window still in the area. It is
    // null when there is none, so tests dereference it only while a window is open.
    QMdiSubWindow* Sotto() const { return area_->subWindowList().isEmpty() ? nullptr : area_->subWindowList().front(); }
    std::string G(const char* m) const { return scheda_->RecordS()->Item("G").Field(m).Testo(); }

    std::unique_ptr<Dichiarazione> dich_;
    std::shared_ptr<ContenitoreIsa> contenitore_;
    std::shared_ptr<OfflineProva> offline_;
    std::shared_ptr<DialoghiProva> dialoghi_;
    std::unique_ptr<QMainWindow> frame_;
    QMdiArea* area_ = nullptr;
    // Owned here and only lent to the window, which is why TearDown releases it last and why a
    // test may go on reading it after the window has closed.
    std::unique_ptr<cSchedaISA> scheda_;
    std::shared_ptr<frmSchedaISA> f_;
    std::shared_ptr<IMainGest> studi_;
};

// The load makes what the library shares while the window is open (the engine services, the data
// year of the archives), the window's icon and help file, and hides the information links; the
// unload lets the shared services go for the whole library.
TEST_F(FinestraIsa, IlCaricamentoPreparaServiziIconaEAiuto) {
    auto& f = Apri();
    EXPECT_NE(ModStudi::m_oISAServices, nullptr);
    EXPECT_EQ(ModStudi::m_nAnnoArchivio, 2022);
    EXPECT_FALSE(f.Widget()->windowIcon().isNull());
    // isVisibleTo asks whether the widget would show if the given ancestor were shown, so the
    // answer does not depend on the window really being on screen. The tests use it throughout for
    // the same reason.
    EXPECT_FALSE(f.Widget()->LinksPad1->isVisibleTo(f.Widget()));
    EXPECT_TRUE(f.Widget()->KelInfoPanel1->property("HelpFile").toString().endsWith(QStringLiteral("StuIsa.chm")));
    EXPECT_FALSE(f.Widget()->KelInfoPanel1->property("Tag").toString().isEmpty());
    EXPECT_TRUE(f.Chiudi());
    EXPECT_EQ(ModStudi::m_oISAServices, nullptr);
    EXPECT_EQ(ModStudi::m_oChildApp, nullptr);
}

TEST_F(FinestraIsa, PrimaAperturaAllaMisuraPredefinitaEChiusuraCheLaSalva) {
    auto& f = Apri();
    EXPECT_EQ(f.LarghezzaTwip(), 18525);
    EXPECT_EQ(f.AltezzaTwip(), 9270);
    EXPECT_EQ(f.StatoFinestra(), 0);
    EXPECT_EQ(f.Caption(), "Indicatori Sintetici di Affidabilità (ISA) 2023");
    EXPECT_TRUE(isa::FinestraRegistrata("KelRedISA23Lib.cStudi"));
    // Bigger by hand, then closed: the size is kept.
    Sotto()->resize(Sotto()->width() + 150, Sotto()->height() + 60);
    // The MDI window was resized in pixels while the form measures in twips. The test lets the
    // resize take effect, reads the form's own figures and later compares the stored settings with
    // them, instead of converting 150 and 60 itself.
    Attendi();
    const int larghezza = f.LarghezzaTwip(), altezza = f.AltezzaTwip();
    EXPECT_GT(larghezza, 18525);
    EXPECT_TRUE(f.Chiudi());
    EXPECT_FALSE(f.Caricata());
    EXPECT_FALSE(isa::FinestraRegistrata("KelRedISA23Lib.cStudi"));
    EXPECT_EQ(Utilita::Istanza().LeggiImpostazione("IsaSettings", "Width"), std::to_string(larghezza));
    EXPECT_EQ(Utilita::Istanza().LeggiImpostazione("IsaSettings", "Height"), std::to_string(altezza));
    EXPECT_EQ(Utilita::Istanza().LeggiImpostazione("IsaSettings", "WindowState"), "0");
    // A smaller stored size never makes a smaller window.
    Utilita::Istanza().SalvaImpostazione("IsaSettings", "Width", "9000");
    // A new form on the same sheet reads the settings afresh: 9000 is stored, the default is
    // 18525, and the window opens at 18525.
    auto& g = Apri();
    EXPECT_EQ(g.LarghezzaTwip(), 18525);
}

TEST_F(FinestraIsa, FinestraIngranditaIgnoraLeMisure) {
    Utilita::Istanza().SalvaImpostazione("IsaSettings", "WindowState", "2");
    Utilita::Istanza().SalvaImpostazione("IsaSettings", "Width", "30000");
    Utilita::Istanza().SalvaImpostazione("IsaSettings", "Height", "12000");
    // The state and both sizes were stored before this call because the form reads them while
    // loading. 30000 and 12000 lie above the defaults of 18525 and 9270, so the rule on minimum
    // sizes cannot be what discards them: only the maximised state, 2, can.
    auto& f = Apri();
    EXPECT_EQ(f.StatoFinestra(), 2);
    EXPECT_NE(f.LarghezzaTwip(), 30000);
    EXPECT_NE(f.AltezzaTwip(), 12000);
}

TEST_F(FinestraIsa, SezioniDaiPannelliDelLayout) {
    scheda_ = Nuova("AK02U", 1, "691201");
    // The expected titles hold for a sheet with this kind of income: the panel F0 is then
    // captioned "Quadro H", while its key stays QUADROF0.
    ASSERT_EQ(scheda_->TipoReddito(), 2);
    auto& f = Apri();
    // A reference to the sheet's own layout. It is emptied after the window has loaded, and
    // sbCaricaSezioni then rebuilds the bar from the four panels put in here.
    auto& pannelli = scheda_->LST()->Pannelli();
    pannelli.Clear();
    for (const char* c : {"A0", "F0", "K0", "Z0"}) {
        auto p = std::make_unique<PannelloIsa>();
        p->Codice = c;
        p->Descrizione = std::string("Pannello ") + c;
        // Z0 is left without fields to check that an empty panel gives no section.
        if (std::string(c) != "Z0") {
            CampoIsa campo;
            campo.Macro = std::string("M") + c;
            p->Campi.Add(campo);
        }
        pannelli.Add(std::move(p));
    }
    f.sbCaricaSezioni();
    auto* b = f.Widget()->SectionBar1;
    // Four panels give two sections: Z0 has no fields, and K0 gets no section either on this sheet
    // although it has one. A0 and F0 remain, in layout order.
    ASSERT_EQ(b->count(), 2);
    // The tab's data is the key by which the section is known and which SezioneCorrente returns;
    // the tab's text is only the caption and can carry a different letter.
    EXPECT_EQ(b->tabData(0).toString(), "QUADROA0");
    EXPECT_TRUE(b->tabText(0).startsWith("Quadro A"));
    EXPECT_EQ(b->tabData(1).toString(), "QUADROF0");
    EXPECT_TRUE(b->tabText(1).startsWith("Quadro H"));
    EXPECT_EQ(f.SezioneCorrente(), "QUADROA0");
}

TEST_F(FinestraIsa, ImpostazioneDeiCampiPrecompilati) {
    struct Caso {
        const char* macro;
        bool abilitaIsa, simulazione;
        long tipo;
        bool visibile, abilitato;
    };
    // Each row gives the conditions, then the expected visibility and enabling. IDF00501 is always
    // visible but enabled only with ABILITAISA on. IDF99901 is enabled only when simulation and
    // kind 3 come together: simulation with kind 1, or kind 3 without simulation, leaves it
    // disabled. IDF00101 stays disabled even with both.
    const Caso casi[] = {
        {"IDF00102", false, false, 1, false, false}, {"IDF00100", true, false, 1, false, false},
        {"IDF00103", false, false, 1, true, true},   {"IDF00501", false, false, 1, true, false},
        {"IDF00501", true, false, 1, true, true},    {"IDF99901", false, true, 3, true, true},
        {"IDF99901", false, true, 1, true, false},   {"IDF00101", false, true, 3, true, false},
        {"IDF99901", false, false, 3, true, false},
    };
    for (const auto& c : casi) {
        // Every row sets or clears the value explicitly, since the previous row's setting is still
        // in force.
        if (c.abilitaIsa) suite::AmbienteImposta("ABILITAISA", "1");
        else suite::AmbienteCancella("ABILITAISA");
        suite::ImpostaLivelloSimulazione(c.simulazione ? 1 : 0);
        // Without this Apri would reuse the sheet of the previous row. The window on that sheet
        // was closed at the end of the row, so it is no longer at work on it.
        scheda_.reset();
        auto& f = Apri();
        scheda_->TipoPrecompilato(c.tipo);
        CampoIsa campo;
        campo.Macro = c.macro;
        // The handler is called directly on a local field and writes its decision into that
        // object; no panel has to contain the macro.
        f.IsaPanel_ImpostaCampo(&campo);
        // On failure the row is identified by its conditions in a string: "IDF00501 101" means
        // ABILITAISA on, simulation off, kind 1.
        EXPECT_EQ(campo.Visibile, c.visibile) << c.macro << " " << c.abilitaIsa << c.simulazione << c.tipo;
        EXPECT_EQ(campo.Abilitato, c.abilitato) << c.macro << " " << c.abilitaIsa << c.simulazione << c.tipo;
        f.Chiudi();
        suite::ImpostaLivelloSimulazione(0);
    }
}

TEST_F(FinestraIsa, EscSecondoCollegamentoEFlag) {
    {
        // The braces keep this reference from being used after the second Apri, which replaces the
        // form it refers to.
        auto& f = Apri();
        f.ByLink(true);
        // With a linked opening the flags decide what Esc does: with 19 the window closes, with 9
        // further down it stays open and only lets go of its sheet.
        f.Flags(19);
        std::int16_t k = 27, s = 0;
        f.Form_KeyDown(k, s);
        // The key is passed by reference and set to 0 once the form has dealt with it, so nobody
        // after it acts on the same key.
        EXPECT_EQ(k, 0);
        EXPECT_FALSE(f.Caricata());
        EXPECT_EQ(contenitore_->tasti, std::vector<int>{});  // the window object is not a module here
    }
    auto& f = Apri();
    f.ByLink(true);
    f.Flags(9);
    messaggi_->Accoda(suite::vbYes);  // the confirmation, when the sheet counts as changed
    std::int16_t k = 27, s = 0;
    f.Form_KeyDown(k, s);
    EXPECT_TRUE(f.Caricata());
    EXPECT_EQ(f.SchedaISA(), nullptr);  // "New": the window holds no sheet
    // Without a sheet the sheet's commands are off; the close button still works.
    EXPECT_FALSE(f.Widget()->Pulsante("CALC")->isEnabled());
    EXPECT_FALSE(f.Widget()->Voce("mnuCalcoloLancia")->isEnabled());
    f.Widget()->cmdClose->click();
    EXPECT_FALSE(f.Caricata());
}

TEST_F(FinestraIsa, PromemoriaAllaChiusuraConModifiche) {
    auto& f = Apri();
    scheda_->SomeThingChanged(false);  // a new sheet counts as changed from its load on
    // Clears what the opening may have reported, so that the counts below concern the closing
    // alone.
    messaggi_->Pulisci();
    ASSERT_TRUE(f.Chiudi());
    EXPECT_TRUE(messaggi_->Testi().empty());
    auto& g = Apri();
    messaggi_->Pulisci();
    // Only this flag differs from the first half of the test: false closes without a word, true
    // closes after exactly one message.
    scheda_->SomeThingChanged(true);
    ASSERT_TRUE(g.Caricata());
    ASSERT_TRUE(g.Chiudi()) << messaggi_->Testi().size();
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    // The sheet is the business quadro's (quadro RF): where it is confirmed, and what is lost without.
    EXPECT_EQ(messaggi_->Mostrati()[0].testo,
              "Si ricorda di confermare il quadro d'impresa per salvare le modifiche effettuate alla Scheda ISA.\r\n"
              "Le modifiche si salvano confermando il quadro RF (\"Registra (F10)\" nel quadro, \"Conferma\" nel riquadro "
              "dei quadri d'impresa): senza la conferma i valori immessi andranno persi.");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "ATTENZIONE");
    // The message offers OK alone: it is a reminder and not a question, so the closing goes on
    // whatever the user does.
    EXPECT_EQ(messaggi_->Mostrati()[0].pulsanti, suite::Pulsanti::OK);
    EXPECT_FALSE(g.Caricata());
}

// "Stampa": the sheet's PDF goes to the user's viewer ("xdg-open" with the file's absolute path as
// its one argument, started as a program); when the viewer cannot show it, the user learns where
// the file is.
TEST_F(FinestraIsa, LaStampaSiApreNelVisualizzatoreOSeNeDiceIlPercorso) {
    // avvia says whether the viewer starts at all, uscita is its exit code, and percorso tells
    // whether the message with the file's path is expected. A viewer that starts and ends with 3
    // is treated like one that never started.
    struct Caso {
        const char* nome;
        bool avvia;
        int uscita;
        bool percorso;
    };
    const Caso casi[] = {
        {"mostrato dal visualizzatore", true, 0, false},
        {"nessun programma per i PDF", true, 3, true},
        {"apritore che non parte", false, 0, true},
    };
    auto& f = Apri();
    // Without the print's pictures the print fails: its error is shown and the window stays.
    messaggi_->Pulisci();
    // The failure comes before any process is started, so the list of runs must still be empty
    // afterwards.
    f.Widget()->Pulsante("PRINT")->trigger();
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_NE(messaggi_->Mostrati()[0].testo.find("Immagine non valida"), std::string::npos);
    EXPECT_TRUE(processi_->Avvii().empty());
    EXPECT_TRUE(f.Caricata());
    // The pictures of the print, in the program folder as the build lays them.
    const fs::path img = programma_ / "laser" / "st_stu" / "img22";
    // The folders are made first because a recursive fs::copy creates the target folder itself but
    // not its missing parents. As img22 then exists, the contents of img land directly in it.
    fs::create_directories(img);
    fs::copy(fs::path(REDDITI_DATA_DIR) / "laser" / "st_stu" / "img", img, fs::copy_options::recursive);
    for (const auto& c : casi) {
        messaggi_->Pulisci();
        // The list of runs grows from case to case and is not cleared, so each case checks that it
        // has grown by exactly one and looks at the last entry.
        const std::size_t prima = processi_->Avvii().size();
        suite::CopioneProcessi::Passo p;
        p.avvia = c.avvia;
        // The exit code is captured by value, so the queued step does not depend on the loop's
        // variable when it is finally run.
        p.azione = [uscita = c.uscita](const suite::AvvioProcesso&) { return uscita; };
        processi_->Accoda(p);
        f.Widget()->Pulsante("PRINT")->trigger();
        ASSERT_EQ(processi_->Avvii().size(), prima + 1) << c.nome << ::testing::PrintToString(messaggi_->Testi());
        const suite::AvvioProcesso& a = processi_->Avvii().back();
        EXPECT_EQ(a.programma, "xdg-open") << c.nome;
        ASSERT_EQ(a.argomenti.size(), 1u) << c.nome;
        const fs::path pdf = a.argomenti[0];
        EXPECT_TRUE(pdf.is_absolute()) << c.nome;
        // The file must still be there after the viewer has returned: the message for the failed
        // cases sends the user to it.
        EXPECT_TRUE(fs::is_regular_file(pdf)) << c.nome;
        if (!c.percorso) {
            EXPECT_TRUE(messaggi_->Testi().empty()) << c.nome << ::testing::PrintToString(messaggi_->Testi());
            continue;
        }
        ASSERT_EQ(messaggi_->Mostrati().size(), 1u) << c.nome;
        EXPECT_EQ(messaggi_->Mostrati()[0].testo, "La stampa della scheda ISA è stata salvata nel file:\r\n" + pdf.string() +
                                                      "\r\nNon è stato possibile aprirla con il visualizzatore PDF.")
            << c.nome;
        EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Stampa scheda ISA");
    }
    // After the three cases no opening may still be counted as running, including the one whose
    // viewer never started.
    EXPECT_EQ(isa::ApertureInCorso(), 0);
}

TEST_F(FinestraIsa, CalcolaSchedaAvviaIlMotoreEApreLaPagina) {
    RegistraMotore();
    // One calculation starts the engine twice, so two runs are scripted; the opener's run makes
    // the three counted below.
    AccodaMotore();
    AccodaMotore();
    auto& f = Apri();
    // Lets the menu open without waiting for a choice. In a modal menu the call would not return
    // and the test could not go on to inspect the items.
    f.Widget()->menuNonModali = true;
    f.Toolbar_ButtonClick("CALC");
    EXPECT_EQ(f.Widget()->ultimoMenu, "mnuCalcolo");
    EXPECT_TRUE(f.Widget()->Voce("mnuCalcoloLancia")->isEnabled());
    EXPECT_FALSE(f.Widget()->Voce("mnuCalcoloVisualizza")->isEnabled());
    // QAction ignores trigger while it is disabled, so the check that the item is enabled has to
    // come first.
    f.Widget()->Voce("mnuCalcoloLancia")->trigger();
    // The engine's two runs, then the result page through the user's opener.
    ASSERT_EQ(processi_->Avvii().size(), 3u);
    EXPECT_TRUE(scheda_->SchedaCalcolata());
    // Counts the result page over all the runs so far, so the figure rises by one for each way of
    // opening it: after the calculation 1, with Shift+F3 2, from the menu 3.
    auto pagine = [this] {
        int n = 0;
        for (const auto& a : processi_->Avvii())
            if (a.programma == "xdg-open" && a.argomenti.size() == 1 && a.argomenti[0].find("Calcolo.html") != std::string::npos) ++n;
        return n;
    };
    EXPECT_EQ(pagine(), 1);
    // The outcome in the message panel.
    const auto& m = f.Widget()->KelInfoPanel1->Messaggi();
    ASSERT_FALSE(m.isEmpty());
    EXPECT_EQ(m.back().sezione.toStdString(), "ISA - Calcolo");
    EXPECT_EQ(m.back().testo.toStdString(), "Calcolo eseguito: punteggio di affidabilità 8,5. Il risultato si rivede con "
                                            "\"Visualizza Calcolo\" (Shift+F3).");
    // The items are brought up to date when the menu opens, so the button is pressed again before
    // the new state is read.
    f.Toolbar_ButtonClick("CALC");
    EXPECT_TRUE(f.Widget()->Voce("mnuCalcoloVisualizza")->isEnabled());
    EXPECT_TRUE(f.Widget()->Voce("mnuCalcoloAzzera")->isEnabled());
    provaisa::Fotografa(*Sotto(), "isa_scheda_calcolata");
    // Shift+F3: the result page again.
    std::int16_t k = 114, s = 1;
    f.Form_KeyDown(k, s);
    EXPECT_EQ(pagine(), 2);
    // "Visualizza Calcolo" from the menu.
    f.Widget()->Voce("mnuCalcoloVisualizza")->trigger();
    EXPECT_EQ(pagine(), 3);
    // "Azzera Calcolo".
    f.Widget()->Voce("mnuCalcoloAzzera")->trigger();
    EXPECT_FALSE(scheda_->SchedaCalcolata());
    EXPECT_FALSE(f.Widget()->fraCalcolo->isVisibleTo(f.Widget()->Frame1));
}

// The message panel follows the precompiled data the sheet holds: the finding that they are not
// imported goes once an import sets their kind, and comes back when they are deleted.
TEST_F(FinestraIsa, IlPannelloDeiMessaggiSegueIPrecompilatiImportati) {
    auto& f = Apri();
    // Looks for the finding by its section and not by its position or text, because the panel can
    // hold other messages as well.
    auto mancanti = [&f] {
        for (const auto& m : f.Widget()->KelInfoPanel1->Messaggi())
            if (m.sezione == QStringLiteral("ISA - Dati precompilati")) return true;
        return false;
    };
    EXPECT_TRUE(mancanti());
    scheda_->TipoPrecompilato(cSchedaISA::tpSpecifico);
    // The pending events are run before the panel is read, so a refresh that is posted and not
    // made at once is counted too.
    Attendi();
    EXPECT_FALSE(mancanti());
    scheda_->TipoPrecompilato(cSchedaISA::tpNonPresente);
    Attendi();
    EXPECT_TRUE(mancanti());
}

TEST_F(FinestraIsa, UnCalcoloNonRiuscitoLoDiceAncheNelPannello) {
    RegistraMotore();
    // Has the scripted engine finish without producing results. Both runs still take place, so the
    // failure is noticed from the absent file and not from a start that failed.
    Controllo("esito = senza_risultati\n");
    AccodaMotore();
    AccodaMotore();
    auto& f = Apri();
    messaggi_->Pulisci();
    f.mnuCalcoloLancia_Click();
    EXPECT_EQ(messaggi_->Testi(),
              std::vector<std::string>{"Il motore di calcolo non ha prodotto alcun file con i risultati dell'elaborazione."});
    EXPECT_FALSE(scheda_->SchedaCalcolata());
    const auto& m = f.Widget()->KelInfoPanel1->Messaggi();
    ASSERT_FALSE(m.isEmpty());
    EXPECT_EQ(m.back().testo.toStdString(), "Calcolo non eseguito: la scheda non risulta calcolata.");
    // With no result there is no page to show, so the opener must not appear among the runs.
    for (const auto& a : processi_->Avvii()) EXPECT_NE(a.programma, "xdg-open");
}

TEST_F(FinestraIsa, SenzaCodiceIsaIlCalcoloNonParte) {
    auto& f = Apri();
    RegistraMotore();
    // Two runs are queued although none is expected: a calculation started by mistake would find
    // its engine and show up in the list of runs checked at the end.
    AccodaMotore();
    AccodaMotore();
    scheda_->CodiceIsa("");  // no ISA code: "Calcola Scheda" is disabled
    f.Widget()->menuNonModali = true;
    f.Toolbar_ButtonClick("CALC");
    EXPECT_FALSE(f.Widget()->Voce("mnuCalcoloLancia")->isEnabled());
    std::int16_t k = 113, s = 1;
    f.Form_KeyUp(k, s);  // Shift+F2 does nothing while the item is disabled
    EXPECT_TRUE(processi_->Avvii().empty());
}

TEST_F(FinestraIsa, EsportazioneOfflineNomeProposto) {
    auto& f = Apri();
    // The sheet was opened as AG01U. Changing the record's field shows that the proposed name
    // takes the code from there: "[Scheda AD03U]".
    scheda_->RecordS()->Item("G").Field("STUCODSTUDIO").SetValue("AD03U");
    const fs::path file = base_ / "esistente.exe";
    // The stream is a temporary, so it is closed and its text written at the end of this
    // statement. The file has to exist for the overwrite question to come up.
    std::ofstream(file) << "vecchio";
    dialoghi_->risposta = file.string();
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbNo);
    f.mnuOfflineEsportaScheda_Click();
    EXPECT_EQ(dialoghi_->proposto, "ISA [Codice 123][Anno 2022][Scheda AD03U].exe");
    EXPECT_EQ(dialoghi_->titolo, "Esportazione per OffLine");
    EXPECT_EQ(dialoghi_->cartella, "/documenti");
    EXPECT_EQ(dialoghi_->filtro, "Studi self-extractor (*.exe)|*.exe");
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, "File già esistente. Sovrascrivere?");
    // After a No the exporter must not have been called at all, and the old file keeps its
    // content.
    EXPECT_TRUE(offline_->preparati.empty());
    EXPECT_EQ(provaisa::LeggiFile(file), "vecchio");
    // Yes: the package, the notice, and the folder shown with the opener.
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbYes);
    f.mnuOfflineEsportaScheda_Click();
    ASSERT_EQ(offline_->preparati, std::vector<std::string>{file.string()});
    EXPECT_EQ(messaggi_->Testi().back(), "Esportazione effettuata con successo.");
    ASSERT_FALSE(apertura_->richieste.empty());
    // The opener receives the folder containing the package, base_, and not the package itself.
    EXPECT_EQ(apertura_->richieste.back(), base_.string());
    // Mail in the two formats.
    f.mnuOfflineeMail_Click(false);
    f.mnuOfflineeMail_Click(true);
    EXPECT_EQ(offline_->mail, (std::vector<bool>{false, true}));
}

TEST_F(FinestraIsa, SenzaLaParteOfflineUnRifiutoChiaro) {
    // An installation without the offline and precompiled parts (registration installs both).
    isa::InstallaScambioOffline(nullptr);
    isa::InstallaFinestraPrecompilati(nullptr);
    auto& f = Apri();
    // A path with no file behind it, so no overwrite question comes in between and the refusal is
    // the only message.
    dialoghi_->risposta = (base_ / "nuovo.exe").string();
    messaggi_->Pulisci();
    f.mnuOfflineEsportaScheda_Click();
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0], isa::OfflineNonDisponibile);
    messaggi_->Pulisci();
    f.mnuImportAEImportaPrecompilati_Click();
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0], isa::PrecompilatiNonDisponibili);
}

TEST_F(FinestraIsa, BusContabileSalvaOCancellaDopoIlSalvataggio) {
    // Set before the bus is prepared, since it decides whether the quadro counts as enabled there.
    suite::StatoBus().quadroAbilitato = true;
    auto& f = Apri();
    f.sbInizializzaColBus(false);
    ASSERT_TRUE(f.QuadroAbilitatoColBus());
    EXPECT_EQ(f.ColBus()->KeyQuadro, "STUI");
    EXPECT_EQ(f.ColBus()->TipoModello, 64);
    EXPECT_EQ(f.ColBus()->ElabUnico().RecordS().size(), 2u);
    // This field alone decides what happens on the bus after a save: filled in it leads to "Save",
    // empty to "Delete". The call list is cleared before each step so that only that step's call
    // is compared.
    scheda_->RecordS()->Item("G").Field("STURIPORTOCONT").SetValue("B");
    suite::StatoBus().chiamate.clear();
    f.Scheda_DopoSalvataggio();
    EXPECT_EQ(suite::StatoBus().chiamate, std::vector<std::string>{"Save"});
    scheda_->RecordS()->Item("G").Field("STURIPORTOCONT").SetValue("");
    suite::StatoBus().chiamate.clear();
    f.Scheda_DopoSalvataggio();
    EXPECT_EQ(suite::StatoBus().chiamate, std::vector<std::string>{"Delete"});
    // A second preparation replaces the first record in the processing.
    f.sbInizializzaColBus(false);
    // Still 2 as after the first preparation; adding without replacing would have made it grow.
    EXPECT_EQ(f.ColBus()->ElabUnico().RecordS().size(), 2u);
}

TEST_F(FinestraIsa, ProvenienzaDeiDatiRiportati) {
    auto& f = Apri();
    auto& g = scheda_->RecordS()->Item("G");
    struct Caso {
        const char *copia, *cont, *extra, *provenienza, *dati;
    };
    // "S" gives simulation as the origin, while "C" and "B" both give copy. The two other flags
    // build the second line, extra-accounting data first and accounting data after the slash. The
    // last row has no origin, and both labels and their frame disappear.
    const Caso casi[] = {{"S", "N", "S", "Provenienza: Simulazione", "Dati: Extracontabili"},
                         {"C", "S", "S", "Provenienza: Copia", "Dati: Extracontabili/Contabili"},
                         {"B", "S", "N", "Provenienza: Copia", "Dati: Contabili"},
                         {"", "N", "N", "", ""}};
    // Each row sets all three fields, so nothing from the previous row can remain on the same
    // sheet.
    for (const auto& c : casi) {
        g.Field("STDRIPCOPIASIM").SetValue(c.copia);
        g.Field("STDRIPDATICONT").SetValue(c.cont);
        g.Field("STDRIPDATIEXTRA").SetValue(c.extra);
        f.sbMostraProvenienza();
        auto* w = f.Widget();
        EXPECT_EQ(w->Label1[0]->text().toStdString(), c.provenienza);
        // The comparison looks at the first character of the expected text, so an empty text means
        // the label must be hidden.
        EXPECT_EQ(w->Label1[0]->isVisibleTo(w->fraDatiContabilita), *c.provenienza != 0);
        EXPECT_EQ(w->fraDatiContabilita->isVisibleTo(w->Frame1), *c.provenienza != 0);
        EXPECT_EQ(w->Label1[1]->text().toStdString(), c.dati);
        EXPECT_EQ(w->Label1[1]->isVisibleTo(w->fraDatiContabilita), *c.dati != 0);
    }
}

TEST_F(FinestraIsa, ElementiContabiliCambiatiComeEC) {
    auto& f = Apri();
    auto& ec = scheda_->RecordS()->Item("EC");
    for (const char* m : {"F0103001", "F0103101", "F0103201", "F0103301"}) ec.Field(m).SetValue(250.0);
    ec.Field("F0102901").SetValue("1");
    // The handler is given only the names of the record and of the field; it reads the values from
    // the record, so they are set before the call.
    f.Scheda_FieldChange("EC", "F0102901");
    EXPECT_EQ(ec.Field("F0103001").Numero(), 250.0);  // a flag still holds "1"
    ec.Field("F0102901").SetValue("");
    // The event names the other flag, F0102902, yet the four amounts go from 250 to 0: a change of
    // either flag is enough, provided that neither holds "1" any longer.
    f.Scheda_FieldChange("EC", "F0102902");
    for (const char* m : {"F0103001", "F0103101", "F0103201", "F0103301"}) EXPECT_EQ(ec.Field(m).Numero(), 0.0) << m;
    ec.Field("F0102301").SetValue(10.0);
    // A second, separate rule: a change of F0102201 clears F0102301, here from 10 to 0.
    f.Scheda_FieldChange("EC", "F0102201");
    EXPECT_EQ(ec.Field("F0102301").Numero(), 0.0);
}

TEST_F(FinestraIsa, NoteSenzaRitorniACapo) {
    auto& f = Apri();
    auto* w = f.Widget();
    w->Pulsante("NOTE")->trigger();
    EXPECT_TRUE(w->FraNote->isVisibleTo(w));
    w->txtNote->setPlainText("prima riga\r\nseconda\nterza");
    // Typing reaches the record at once, without any save. Line breaks are dropped and not
    // replaced by a space, so "prima riga" and "seconda" end up joined.
    EXPECT_EQ(scheda_->RecordS()->Item("N").Field("STUXNOTE").Testo(), "prima rigasecondaterza");
    scheda_->TipoPrecompilato(cSchedaISA::tpSpecifico);
    f.sbMostraTipoPrecompilato();
    EXPECT_EQ(w->LblPrecomp->text(), "SPECIFICO");
    EXPECT_TRUE(w->LblPrecomp->isVisibleTo(w));
    Attendi();
    provaisa::Fotografa(*Sotto(), "isa_scheda_note");
    // The same button opens and closes the notes.
    w->Pulsante("NOTE")->trigger();
    EXPECT_FALSE(w->FraNote->isVisibleTo(w));
    scheda_->TipoPrecompilato(cSchedaISA::tpNonPresente);
    f.sbMostraTipoPrecompilato();
    EXPECT_EQ(w->LblPrecomp->text(), "ASSENTE");
}

TEST_F(FinestraIsa, EliminazionePrecompilatiSenzaArchivio) {
    auto& f = Apri();
    scheda_->TipoPrecompilato(cSchedaISA::tpSpecifico);
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbNo);
    f.mnuImportAEEliminaPrecompilati_Click();
    EXPECT_EQ(messaggi_->Testi().size(), 1u);  // the question only
    // A No must leave the kind of data as it was; only the Yes below sets it to not present.
    EXPECT_EQ(scheda_->TipoPrecompilato(), cSchedaISA::tpSpecifico);
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbYes);
    f.mnuImportAEEliminaPrecompilati_Click();
    EXPECT_EQ(scheda_->TipoPrecompilato(), cSchedaISA::tpNonPresente);
    EXPECT_EQ(messaggi_->Testi().back(), "Eliminazione effettuata correttamente!");
    // The item is off at the next opening of the menu.
    f.mnuImportAE_Click();
    EXPECT_FALSE(f.Widget()->Voce("mnuImportAEEliminaPrecompilati")->isEnabled());
}

TEST_F(FinestraIsa, StudiRifiutaUnAnnoDiPersonalizzazioneDiverso) {
    std::string studio(128, ' ');
    // The study record is 128 blanks except for the year, which is written as an integer at offset
    // 97. It must differ from the archives' year, 2022, for the refusal to come.
    stint(2021, studio.data() + 97);
    suite::StatoServizi().recordStudio["740"] = studio;
    // The cast to the concrete class is needed to reach the form and to ask IsStudioCorretto,
    // besides the common module interface.
    auto studi = std::dynamic_pointer_cast<isa::cStudi>(suite::CreaOggetto("KelRedISA23Lib.cStudi"));
    ASSERT_NE(studi, nullptr);
    studi->Contenitore(contenitore_);
    std::int16_t modo = 0;
    Variante p;
    messaggi_->Pulisci();
    studi->Show(modo, p);
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "ATTENZIONE!!!");
    // rfind with position 0 can match only at the start, so this checks how the message begins and
    // leaves the rest open.
    EXPECT_EQ(messaggi_->Mostrati()[0].testo.rfind(
                  "Attualmente risulta impostato nella personalizzazione procedure l'anno 2021.\r\n", 0),
              0u);
    // The form object exists even after the refusal; it has just not been loaded, and the module
    // reports itself as inactive.
    EXPECT_FALSE(studi->Finestra()->Caricata());
    EXPECT_FALSE(studi->IsActive());
    EXPECT_TRUE(studi->RequireSelection());
    EXPECT_FALSE(studi->IsStudioCorretto());
}

TEST_F(FinestraIsa, StudiPreparaLaCartellaInterna) {
    suite::AmbienteImposta("KEL", "KEL");
    auto archivio = suite::RisolviArchivio("/usr/STUDI/2022/isa", suite::ModoNome::Semplice);
    ASSERT_TRUE(archivio);
    // The archive may still be held open by the library, so it is released before the file is
    // removed; otherwise later access could go on using the deleted file and no new one would be
    // made.
    isam::RilasciaFile(archivio->string() + ".db");
    fs::remove(archivio->string() + ".db");
    isa::PreparaCartellaInterna();
    // The preparation makes two archives: one in the idx folder beside the archive and the archive
    // itself, which was removed above.
    EXPECT_TRUE(fs::exists(archivio->parent_path() / "idx" / "isa.db"));
    EXPECT_TRUE(fs::exists(archivio->string() + ".db"));
}

TEST_F(FinestraIsa, DalMenuSenzaSchedaSiSceglieLaSchedaDelDichiarante) {
    auto studi = ModuloDalMenu();
    Attendi();
    auto s = std::dynamic_pointer_cast<isa::cStudi>(studi);
    ASSERT_TRUE(s->Finestra()->Caricata());
    EXPECT_TRUE(studi->IsActive());
    frmSchedaISA& f = *s->Finestra();
    EXPECT_TRUE(f.InAttesaDiScheda());
    const auto scelte = f.ScelteScheda();
    ASSERT_FALSE(scelte.empty());
    // The combo box has one entry for each choice the form returns.
    EXPECT_EQ(f.Widget()->cmbChiave->count(), static_cast<int>(scelte.size()));
    provaisa::Fotografa(*Sotto(), "isa_scheda_chiave");
    auto ag = std::find_if(scelte.begin(), scelte.end(), [](const auto& c) { return c.codiceIsa == "AG01U"; });
    ASSERT_NE(ag, scelte.end());
    ASSERT_TRUE(f.ApriScheda(*ag));
    Attendi();
    EXPECT_FALSE(f.InAttesaDiScheda());
    ASSERT_NE(f.SchedaISA(), nullptr);
    EXPECT_GT(f.Widget()->SectionBar1->count(), 1);
    EXPECT_TRUE(f.Widget()->IsaPanel1->isVisibleTo(f.Widget()));
    EXPECT_EQ(f.Widget()->lblCodStudio->text(), "AG01U");
    EXPECT_EQ(f.Widget()->lblCodDic->text(), "123");
    // Moving through the sections with Page Down.
    const int prima = f.Widget()->SectionBar1->currentIndex();
    // 34 is Page Down. It is handled when the key is released, and moves the bar and the current
    // section together by one.
    std::int16_t k = 34, sh = 0;
    f.Form_KeyUp(k, sh);
    EXPECT_EQ(f.Widget()->SectionBar1->currentIndex(), prima + 1);
    EXPECT_EQ(f.SezioneCorrente(), f.Widget()->SectionBar1->tabData(prima + 1).toString().toStdString());
    Attendi();
    provaisa::Fotografa(*Sotto(), "isa_scheda");
    // The key events reach the container.
    std::int16_t esc = 112, z = 0;
    f.Form_KeyDown(esc, z);
    // Only the 112 (F1) sent with Form_KeyDown is recorded; the Page Down before it went through
    // Form_KeyUp. Here the form belongs to a module, unlike the one opened by Apri in the Esc
    // test, where the list stays empty.
    EXPECT_EQ(contenitore_->tasti, std::vector<int>{112});
}

TEST_F(FinestraIsa, OgniAttivazioneAllargaLaBarraDelleSezioni) {
    auto& f = Apri();
    // Read after Apri, so any widening made by the opening itself is already included.
    const int w = f.LarghezzaSezioni();
    f.Form_Activate();
    f.Form_Activate();
    // Two activations add 30, that is 15 each. The resize that follows must neither add to the
    // width nor undo the widening.
    EXPECT_EQ(f.LarghezzaSezioni(), w + 30);
    f.Form_Resize();
    EXPECT_EQ(f.LarghezzaSezioni(), w + 30);
}

TEST_F(FinestraIsa, IstruzioniMinisterialiDallaCartellaDellAnno) {
    auto& f = Apri();
    std::ofstream(lavoro_ / "Generale.pdf") << "%PDF";
    // The extension is in capitals here and in small letters above; both files must be found,
    // whatever the case.
    std::ofstream(lavoro_ / "QuadroF.PDF") << "%PDF";
    f.Widget()->menuNonModali = true;
    f.Toolbar_ButtonClick("ISTRUZIONI");
    EXPECT_EQ(f.Widget()->Voce("mnuIstruzioniEleCont")->text(), "Elementi Contabili (F)");
    f.Widget()->Voce("mnuIstruzioniGenerali")->trigger();
    f.Widget()->Voce("mnuIstruzioniEleCont")->trigger();
    ASSERT_EQ(apertura_->richieste.size(), 2u);
    EXPECT_EQ(fs::path(apertura_->richieste[0]).filename(), "Generale.pdf");
    EXPECT_EQ(fs::path(apertura_->richieste[1]).filename(), "QuadroF.PDF");
    // With the file gone the user gets a message, and the count of openings stays at 2.
    fs::remove(lavoro_ / "Generale.pdf");
    messaggi_->Pulisci();
    f.mnuIstruzioniGenerali_Click();
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0].rfind("Istruzioni non disponibili: ", 0), 0u);
    EXPECT_EQ(apertura_->richieste.size(), 2u);
}

TEST_F(FinestraIsa, ElencoDeiSettoriMerceologici) {
    auto& f = Apri();
    // A line between two "@" is a heading and becomes a row with an empty code, "|ALIMENTARI". The
    // others lose their outer blanks and line ends: " 001|Pane " becomes "001|Pane". For the sheet
    // AG01U the file is SetMeG01.txt.
    std::ofstream(lavoro_ / "SetMeG01.txt") << "@ALIMENTARI@\r\n 001|Pane \r\n002|Latte\r\n";
    suite::ui::ListaCodici lista;
    f.sbCaricaSetMerceologici(lista);
    EXPECT_EQ(lista.Intestazione(), "Codice|Descrizione");
    EXPECT_EQ(lista.Righe(), (QStringList{"|ALIMENTARI", "001|Pane", "002|Latte"}));
    fs::remove(lavoro_ / "SetMeG01.txt");
    // A second, new list, so that its being empty does not depend on what the first one held.
    suite::ui::ListaCodici vuota;
    f.sbCaricaSetMerceologici(vuota);
    EXPECT_TRUE(vuota.Righe().isEmpty());
}

TEST_F(FinestraIsa, ComandiVerbaliEMaiuscole) {
    auto& f = Apri();
    EXPECT_TRUE(f.Execute("NEXT"));
    // The verb is accepted in small letters too. True means only that it was recognised: the
    // print's pictures are not laid in this test, and the window must stay open all the same.
    EXPECT_TRUE(f.Execute("print"));
    EXPECT_TRUE(f.Caricata());
    // The expected answer is taken from the sheet's own check, so the test does not depend on
    // whether this sheet happens to pass it.
    const bool atteso = scheda_->ControlliF10();
    EXPECT_EQ(f.Execute("CHECKFIELDS"), atteso);
    EXPECT_TRUE(f.Execute("save"));
    EXPECT_FALSE(f.Caricata());
}

TEST_F(FinestraIsa, ShiftF12SalvaComeDaQuadro) {
    auto& f = Apri();
    f.ByLink(true);
    std::int16_t k = 123, s = 1;
    // 123 with shift 1 is Shift+F12: the key is consumed, the window closes and the exit state is
    // left in the settings for whoever opened it.
    f.Form_KeyDown(k, s);
    EXPECT_EQ(k, 0);
    EXPECT_FALSE(f.Caricata());
    EXPECT_EQ(Utilita::Istanza().LeggiImpostazione("740\\Settings", "LastQuadroExitState"), "DOSCROLL");
}

TEST_F(FinestraIsa, RiportoDaSimulazioneSoloConLaCartellaDellAnnoPrima) {
    auto& f = Apri();
    f.Widget()->menuNonModali = true;
    // The last folder is the year before the archives' year: 2021 for 2022.
    std::string attesa = radice_.string() + "/REDDITI/DDRR22/REDDITI/SIM01/Studi/2021/";
    EXPECT_EQ(f.CartellaSimulazione(), attesa);
    f.Toolbar_ButtonClick("IMPORT");
    QAction* sim = f.Widget()->Voce("mnuRiportoSimulazione");
    EXPECT_TRUE(sim->isVisible());
    EXPECT_FALSE(sim->isEnabled());
    // The folders are made in small letters while the form's path is largely in capitals, so the
    // check has to find them without regard to case, also on a file system that tells them apart.
    fs::create_directories(radice_ / "redditi" / "ddrr22" / "redditi" / "sim01" / "studi" / "2021");
    // The item's state is worked out when the menu opens, so the button must be pressed again
    // after the folder appears.
    f.Toolbar_ButtonClick("IMPORT");
    EXPECT_TRUE(sim->isEnabled());
    // In the tax simulation the item is not there at all.
    suite::ImpostaLivelloSimulazione(1);
    f.Toolbar_ButtonClick("IMPORT");
    EXPECT_FALSE(sim->isVisible());
}

TEST_F(FinestraIsa, EscInAttesaDiSchedaChiudeLaFinestra) {
    auto studi = ModuloDalMenu();
    // The pointer made by the cast lasts only for this statement; the form stays valid because
    // studi keeps the module alive.
    auto& f = *std::dynamic_pointer_cast<isa::cStudi>(studi)->Finestra();
    ASSERT_TRUE(f.InAttesaDiScheda());
    std::int16_t k = 27, s = 0;
    f.Form_KeyDown(k, s);
    // With no sheet chosen yet there is nothing to let go of, so Esc closes the window at once and
    // the module becomes inactive with it.
    EXPECT_FALSE(f.Caricata());
    EXPECT_FALSE(studi->IsActive());
}

TEST_F(FinestraIsa, CancellazioneConConferma) {
    RegistraMotore();
    AccodaMotore();
    auto& f = Apri();
    scheda_->TipoPrecompilato(cSchedaISA::tpSpecifico);  // no blocking message before the save
    ASSERT_TRUE(scheda_->Save()) << (messaggi_->Testi().empty() ? "" : messaggi_->Testi()[0]);  // a stored sheet: its deletion asks first
    ASSERT_EQ(scheda_->ImVar(), 1);
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbNo);
    // True even though the answer is No: it says that the verb was handled, not that the sheet was
    // deleted. That is why Deleted is checked separately.
    EXPECT_TRUE(f.Execute("DELETE"));
    ASSERT_FALSE(messaggi_->Mostrati().empty());
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, "Conferma cancellazione?");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "ISA 2023");
    EXPECT_FALSE(scheda_->Deleted());
    // The exit state is written only when the deletion is confirmed; after a No it must still be
    // empty.
    EXPECT_EQ(Utilita::Istanza().LeggiImpostazione("740\\Settings", "LastQuadroExitState"), "");
    messaggi_->Accoda(suite::vbYes);
    EXPECT_TRUE(f.Execute("DELETE"));
    EXPECT_TRUE(scheda_->Deleted());
    EXPECT_EQ(Utilita::Istanza().LeggiImpostazione("740\\Settings", "LastQuadroExitState"), "DOSCROLL");
}

TEST_F(FinestraIsa, RicaviDichiaratiAllIngressoNelCampo) {
    auto& f = Apri();
    CampoIsa c;
    c.Macro = "RICAVISTU0";
    c.Help = 0;
    bool mostra = false;
    QString testo;
    f.IsaPanel_CampoAttivato(QStringLiteral("RICAVISTU0"), mostra, testo);
    EXPECT_TRUE(mostra);
    EXPECT_EQ(testo, QStringLiteral("\r\n  Ricavi Dichiarati........: 0  \r\n"));
    mostra = false;
    // The text still holds the earlier message when it is passed in, so this also checks that the
    // handler empties it for a field that has nothing to show.
    f.IsaPanel_CampoAttivato(QStringLiteral("STUCODSTUDIO"), mostra, testo);
    EXPECT_FALSE(mostra);
    EXPECT_TRUE(testo.isEmpty());
}

TEST_F(FinestraIsa, EsportazioneTelematicaDiServizioDiceComeEAndata) {
    // Must be set before the window opens, for the service item to be visible in its menu.
    suite::AmbienteImposta("KEL", "KEL");
    auto& f = Apri();
    EXPECT_TRUE(f.Widget()->Voce("mnuCalcoloServiceEsportaTelematico")->isVisible());
    messaggi_->Pulisci();
    f.mnuCalcoloServiceEsportaTelematico_Click();
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    const std::string file = ModStudi::fnCartellaTemp() + "TestTeleISA_AG01U_" + provaisa::Cf + ".trc";
    // The expected message follows from whether the file is really there, so the test accepts
    // either outcome but not a message that contradicts it.
    EXPECT_EQ(messaggi_->Testi()[0], fs::exists(file) ? "Tracciato esportato correttamente"
                                                      : "Esportazione del tracciato non riuscita");
}

}  // namespace
