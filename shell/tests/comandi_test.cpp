// The frame's command dispatcher: its table of keys, the focus step, the F24 and notes commands,
// the toolbar's delete-all, the laser-print launchers, help and instructions, the about box.
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <fstream>

#include "about.h"
#include "generiche.h"
#include "lanciatore_fixture.h"
#include "menu/cltoolbar.h"
#include "settings/utilita.h"
#include "ui/help.h"

namespace {

using namespace prova_lanciatore;

// A module window that records the verbs it is asked to execute and tells its current element.
class FinestraRegistra : public FinestraProva {
public:
    // The property is read through a lambda at the moment of the request, so a test can change
    // elemento after the window is open and the next command sees the new value.
    FinestraRegistra(QMdiArea* area, const std::string& titolo) : FinestraProva(area, titolo) {
        RegistraLettura("NumeroElementoCorrente", [this] { return Variante(elemento); });
    }
    // Accepts whatever verb arrives and keeps the order, so tests can compare the exact sequence,
    // including spelling and case.
    bool Execute(const std::string& a) override {
        eseguiti.push_back(a);
        return true;
    }
    std::vector<std::string> eseguiti;
    std::int32_t elemento = 3;
};

// A laser-print module: records what the launcher sets and calls.
class StampaProva : public Oggetto {
public:
    // The launcher reaches this object by name only, so the registered property and method names
    // must match what it asks for. Each handler copies the value into a public field for the test
    // to read.
    StampaProva() {
        RegistraScrittura("Param", [this](const Variante& v) { param = v; });
        RegistraScrittura("TipoStampa", [this](const Variante& v) { tipo = v.Long(); });
        RegistraScrittura("ForzaEsportazione", [this](const Variante& v) { forza = v.Booleano(); });
        // Keeps the first argument as the window handle and answers with pronto. Setting pronto to
        // false plays a module that refuses to initialise, after which fnStartPrint must not be
        // called.
        RegistraMetodo("InitClass", [this](Argomenti& a) {
            handle = Argomento(a, 0).Long();
            return Variante(pronto);
        });
        RegistraMetodo("fnStartPrint", [this](Argomenti&) {
            ++stampe;
            return Variante(true);
        });
    }
    Variante param;
    // Starts at a value the launcher is not expected to set, so reading 0 later proves that
    // TipoStampa was written.
    long tipo = -1;
    bool forza = false;
    long handle = 0;
    bool pronto = true;
    int stampe = 0;
};

// Compared as a whole with the message shown, so the line break and the punctuation count too.
const char* const kSenzaQuadro =
    "Non è possibile aprire le istruzioni ministeriali in quanto non è stato rilevato alcun quadro aperto.\n"
    "Aprire le istruzioni ministeriali complete tramite i tasti ALT+F2.";

class Comandi : public FrameProva {
protected:
    // The base must run first because it provides frame_ and radice_. The program path ends with a
    // slash, and the instructions folder is created empty, so each test adds just the files it
    // needs.
    void SetUp() override {
        FrameProva::SetUp();
        frame_->sPathProgramma = (radice_ / "programma").string() + "/";
        std::filesystem::create_directories(radice_ / "programma" / "Istruzioni");
        suite::ImpostaPathIstruzioni("\\Istruzioni");
        // No process is started. The program and its arguments are joined with blanks, so a start
        // without arguments is recorded with a trailing blank, as in "/usr/bin/strumento ". The
        // result is read from avvioRiesce at each call, which lets a test switch to failure
        // midway.
        ImpostaAvvioEsterno([this](const QString& p, const QStringList& a) {
            avvii.push_back((p + " " + a.join(' ')).toStdString());
            return avvioRiesce;
        });
        frame_->show();
    }
    // The starter hook and the instructions path are set outside the fixture and would carry over
    // into the next test. The hook also captures this object, so it is removed before the base is
    // torn down.
    void TearDown() override {
        ImpostaAvvioEsterno({});
        suite::ImpostaPathIstruzioni("\\Istruzioni");
        for (const auto& p : stampe_) suite::RimuoviClasse(p);
        FrameProva::TearDown();
    }

    // A loaded module with an open window, active in the MDI client.
    std::shared_ptr<FinestraRegistra> ApriFinestra(const std::string& classe, bool richiedeSelezione = false) {
        auto m = std::make_shared<ModuloProva>();
        auto form = std::make_shared<FinestraRegistra>(area_, "Finestra " + classe);
        m->form = form;
        m->attivo = false;
        m->richiedeSelezione = richiedeSelezione;
        creati_.push_back(m);
        auto h = std::make_shared<ModuloCaricato>();
        h->icGest = m;
        h->classname = classe;
        frame_->CollezioneModuliCreata().Add(h, classe);
        // Verbs go to the active window, so without this step the recorder might receive nothing.
        area_->setActiveSubWindow(form->sub);
        return form;
    }

    // The factory returns the same object at every launch. The test can therefore change its state
    // between launches, and its print count adds up over all of them.
    std::shared_ptr<StampaProva> RegistraStampa(const std::string& progid) {
        auto s = std::make_shared<StampaProva>();
        stampe_.push_back(progid);
        suite::RegistraClasse(progid, [s] { return s; });
        return s;
    }

    // A failed assertion leaves this helper only; the calling test runs on, with the failure
    // already recorded.
    void ApriDizionario() {
        frame_->Dichiarazione->NomeFile("740.dic");
        ASSERT_TRUE(frame_->Dichiarazione->Apri()) << frame_->Dichiarazione->UltimoErrore();
    }

    // The header line is enough content, since the file is never opened by a real viewer here.
    void ScriviIstruzioni(const std::string& nome) {
        std::ofstream(radice_ / "programma" / "Istruzioni" / nome) << "%PDF-1.4\n";
    }

    std::vector<std::string> avvii;
    bool avvioRiesce = true;
    std::vector<std::string> stampe_;
};

// With no declarant code the import creates no module. Once the code is 7, both the import and the
// print carry it as the third element of their parameters.
TEST_F(Comandi, F24CommandsNeedADeclarantAndRereadTheStates) {
    Registra("KelDelBrimpLib.clDelbrimp");
    frame_->sbEseguiComando("F24Import");
    EXPECT_TRUE(creati_.empty());

    // Only the code is set and no declarant is opened, so a code other than 0 is what lets the
    // command through.
    frame_->Dichiarazione->Dichiarante().CodiceAzienda(7);
    frame_->sbEseguiComando("F24Import");
    ASSERT_EQ(creati_.size(), 1u);
    EXPECT_EQ(creati_[0]->modo, 1);
    const Variante atteso = Variante::Array({Variante(static_cast<int>(frame_->hWnd())), Variante("DA_ALTRELINEE"),
                                             Variante(7), Variante("QOV"), Variante("DIC "), Variante(0)});
    EXPECT_TRUE(creati_[0]->param == atteso);

    // The spouse's print needs the spouse's part of a joint return: none here.
    Registra("KelDelLaserLib.clDellaser");
    frame_->sbEseguiComando("F24PrintC");
    // Still one module, the import's: the spouse's print was not launched although its class is
    // registered.
    EXPECT_EQ(creati_.size(), 1u);
    frame_->sbEseguiComando("F24Print");
    ASSERT_EQ(creati_.size(), 2u);
    // The print takes five elements, where the import takes six: "DIC " is missing and the final 0
    // follows "QOV" directly.
    EXPECT_TRUE(creati_[1]->param == Variante::Array({Variante(static_cast<int>(frame_->hWnd())),
                                                       Variante("DA_ALTRELINEE"), Variante(7), Variante("QOV"),
                                                       Variante(0)}));
    // An uninstalled module: the launcher's refusal.
    messaggi_->Pulisci();
    frame_->sbEseguiComando("F24Del");
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Programma non abilitato!"});
}

// Checks which verb each key sends to the active window. Keys are matched by exact letter case,
// and a key the table does not know is passed on as it is.
TEST_F(Comandi, KeysReachTheActiveWindowAsTheTableSays) {
    auto form = ApriFinestra("ProvaLib.cFinestra");
    ASSERT_EQ(area_->activeSubWindow(), form->sub.data());
    // Switches field checking off first: "CheckFields" must then be swallowed, while "checkfields"
    // still gets through because it bypasses the table.
    frame_->m_ClMdi->ClToolbar()->TBCheckFields(false);
    struct Caso {
        const char* chiave;
        std::vector<std::string> eseguiti;
    };
    const std::vector<Caso> casi = {
        {"Trasparenza", {}},
        {"checkfields", {"checkfields"}},  // no key of the table: unchanged
        {"CheckFields", {}},               // the toolbar does not check fields
        {"New", {"New"}},
        {"Save", {"Save"}},
        {"DeleteAll", {"DeleteAll"}},
    };
    for (const auto& c : casi) {
        // Emptied for each key, so the comparison sees only the verbs that this key caused.
        form->eseguiti.clear();
        frame_->sbEseguiComando(c.chiave);
        EXPECT_EQ(form->eseguiti, c.eseguiti) << c.chiave;
    }
    frame_->m_ClMdi->ClToolbar()->TBCheckFields(true);
    form->eseguiti.clear();
    frame_->sbEseguiComando("Checkfields");
    frame_->sbEseguiComando("CheckFields");
    // With checking on, both spellings are known keys and arrive as the same verb, "CheckFields".
    EXPECT_EQ(form->eseguiti, (std::vector<std::string>{"CheckFields", "CheckFields"}));
    EXPECT_TRUE(messaggi_->Testi().empty());
    // "Tabella" shows its own key.
    frame_->sbEseguiComando("Tabella");
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Tabella"});
}

TEST_F(Comandi, AWindowWithoutExecuteShowsTheErrorOfTheToolbar) {
    // A window of no module: the verb cannot be executed.
    auto* w = new QWidget;
    QMdiSubWindow* sub = area_->addSubWindow(w);
    sub->show();
    area_->setActiveSubWindow(sub);
    frame_->sbEseguiComando("Print");
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, "Errore: 438 - Proprietà o metodo non supportati dall'oggetto");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Gestione ToolBar");
    // Deleting the subwindow also deletes the widget inside it.
    delete sub;
}

// The parameters depend on what is open: with no land window they are "QUAD" and -1, with one they
// are "TERR" and the element the window reports.
TEST_F(Comandi, NotesTakeTheElementOfTheOpenLandWindow) {
    // Without a declarant the notes module is refused while another module is at work.
    Registra("KelRedNoteLib.credgnote", [](ModuloProva& m) { m.attivo = false; });
    frame_->sbEseguiComando("Note");
    ASSERT_EQ(creati_.size(), 1u);
    EXPECT_TRUE(creati_[0]->param == Variante::Array({Variante("rd4gnote"), Variante("QUAD"), Variante(-1)}));

    auto form = ApriFinestra("KelRedTerLib.cRedTer", true);
    // Differs from the window's default of 3, so a 4 in the parameters shows that the number was
    // read when the command ran.
    form->elemento = 4;
    frame_->sbEseguiComando("Note");
    // The notes module is loaded already: it is shown again with the new parameters.
    EXPECT_TRUE(creati_[0]->param == Variante::Array({Variante("rd4gnote"), Variante("TERR"), Variante(4)}));
    std::string tipo;
    std::int32_t n = 0;
    // Both arguments are outputs. They start as an empty text and 0, so the values checked next
    // can only come from this call.
    frame_->sbContestoNote(tipo, n);
    EXPECT_EQ(tipo, "TERR");
    EXPECT_EQ(n, 4);
}

// The print is started once through RunModule and then through the direct functions. The print
// count shows which calls got as far as printing.
TEST_F(Comandi, LaserPrintOfTheIndividualReturn) {
    auto s = RegistraStampa("KelRedGestLaserLib.cQOV");
    // The handle arrives as text and only its leading digits count: "77abc" becomes 77, as the
    // check on handle shows.
    Variante p = Variante::Testi({"77abc"});
    EXPECT_TRUE(frame_->RunModule("REDD", "StampaTrasparenza", 0, p));
    EXPECT_TRUE(s->param == Variante::Testi({std::to_string(fnHwndPrincipale()), "QOV", "PRO", "740", "PRN"}));
    EXPECT_EQ(s->tipo, 0);
    EXPECT_TRUE(s->forza);
    EXPECT_EQ(s->handle, 77);
    EXPECT_EQ(s->stampe, 1);
    // A module that is not ready prints nothing.
    s->pronto = false;
    EXPECT_FALSE(frame_->fnStampaTrasparenza(5));
    EXPECT_EQ(s->stampe, 1);
    // The trust print belongs to the company return only.
    s->pronto = true;
    // The module is ready again at this point, so the refusal comes from the kind of return and
    // not from InitClass.
    EXPECT_FALSE(frame_->fnStampaTrust(5));
    EXPECT_EQ(s->stampe, 1);
}

// The same button gives different verbs depending on the open quadro: "Delete" with none,
// "DeleteAll" on 740_RA, and "Delete" again on 740_FD.
TEST_F(Comandi, DeleteOnAQuadroThatDeletesEverythingSendsDeleteAll) {
    ApriDizionario();
    auto form = ApriFinestra("ProvaLib.cQuadro");
    frame_->Toolbar1_ButtonClick("Delete");  // no quadro open
    frame_->Dichiarazione->QuadroAttivo("740_RA");
    frame_->Toolbar1_ButtonClick("Delete");
    frame_->Dichiarazione->QuadroAttivo("740_FD");
    frame_->Toolbar1_ButtonClick("Delete");
    EXPECT_EQ(form->eseguiti, (std::vector<std::string>{"Delete", "DeleteAll", "Delete"}));
}

// Walks the command through its outcomes in order: no quadro open, a quadro whose file is missing,
// the file present, and a viewer that fails to start. Messages are cleared between steps so each
// comparison sees one outcome.
TEST_F(Comandi, InstructionsOfTheOpenQuadro) {
    frame_->sbEseguiComando("Help");
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{kSenzaQuadro});
    EXPECT_TRUE(avvii.empty());

    ApriDizionario();
    frame_->Dichiarazione->QuadroAttivo("740_RA");
    messaggi_->Pulisci();
    frame_->sbEseguiComando("Help");
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Le istruzioni ministeriali non sono disponibili"});
    EXPECT_TRUE(avvii.empty());

    // Present (in whatever letter case): handed to the desktop's opener as one argument.
    ScriviIstruzioni("740_ra.pdf");
    messaggi_->Pulisci();
    frame_->sbEseguiComando("Help");
    EXPECT_TRUE(messaggi_->Testi().empty());
    ASSERT_EQ(avvii.size(), 1u);
    // The path passed on has the name as it is on disk, in lower case, and not as the dictionary
    // spells it.
    EXPECT_EQ(avvii[0], "xdg-open " + (radice_ / "programma" / "Istruzioni" / "740_ra.pdf").string());

    // No viewer.
    avvioRiesce = false;
    frame_->sbEseguiComando("Help");
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Visualizzatore PDF non istallato"});

    // The complete instructions of the return.
    avvioRiesce = true;
    avvii.clear();
    ScriviIstruzioni("PF2023_istruzioni.pdf");
    frame_->sbEseguiComando("Helpfull");
    ASSERT_EQ(avvii.size(), 1u);
    // Only the file name is checked, so neither the opener nor the folder is fixed for the
    // complete instructions.
    EXPECT_NE(avvii[0].find("PF2023_istruzioni.pdf"), std::string::npos);
}

// Each name is written into a copy of the real dictionary, which is then opened and asked for
// help. All of them must give the same message as a missing file and start nothing.
TEST_F(Comandi, InstructionNamesOutsideTheFolderOpenNothing) {
    // This file really exists one level above the instructions folder, so "../x.pdf" is refused
    // for where it points and not because nothing is there.
    std::ofstream(radice_ / "programma" / "x.pdf") << "%PDF-1.4\n";
    // Exists inside the folder, so its refusal can only be due to its not being a PDF.
    std::ofstream(radice_ / "programma" / "Istruzioni" / "nota.txt") << "x";
    std::string testo;
    {
        std::ifstream in(std::string(REDDITI_DATA_DIR) + "/dictionaries/740.dic");
        testo.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string riga = "FileIstruzioni = 740_RA.PDF";
    // Guards the replacement in the loop: if the line were missing, find would return npos and
    // replace would throw instead of giving a readable failure.
    ASSERT_NE(testo.find(riga), std::string::npos);
    std::filesystem::create_directories(radice_ / "dizionari");
    for (const char* nome : {"..\\x.pdf", "../x.pdf", "..", "nota.txt", "/etc/passwd"}) {
        // The quadro's instruction file name as a dictionary gives it.
        std::string t = testo;
        // Works on a fresh copy of the text in each pass, so the original line is still there to
        // be replaced.
        t.replace(t.find(riga), riga.size(), std::string("FileIstruzioni = ") + nome);
        std::ofstream(radice_ / "dizionari" / "prova.dic", std::ios::trunc) << t;
        // The dictionary has to be opened again in each pass, because the file behind the same
        // name has just been rewritten.
        frame_->Dichiarazione->NomeFile("prova.dic");
        ASSERT_TRUE(frame_->Dichiarazione->Apri()) << frame_->Dichiarazione->UltimoErrore();
        frame_->Dichiarazione->QuadroAttivo("740_RA");
        messaggi_->Pulisci();
        frame_->sbEseguiComando("Help");
        EXPECT_TRUE(avvii.empty()) << nome;
        EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Le istruzioni ministeriali non sono disponibili"})
            << nome;
    }
}

// Both commands concern other help files, yet afterwards the current file must again be the
// standard one. The manuals are absent from the temporary program folder, which accounts for one
// message per command.
TEST_F(Comandi, HelpCommandsLeaveTheStandardFileCurrent) {
    const std::string standard = (std::filesystem::path(frame_->sPathProgramma) / "Manuali" / "740rid.chm").string();
    frame_->sbEseguiComando("HelpSceltaQuadri");
    EXPECT_EQ(frame_->Guida().FileHelp(), standard);
    frame_->sbEseguiComando("Help_index_telem");
    EXPECT_EQ(frame_->Guida().FileHelp(), standard);
    // Each missing help folder says so.
    EXPECT_EQ(messaggi_->Mostrati().size(), 2u);
    // A help dialog may or may not have been created, so it is closed only if there is one.
    if (frame_->Guida().Dialogo()) frame_->Guida().Dialogo()->close();
}

// Reads from the build's output folder instead of the temporary one, so it fails if the manual was
// not put beside the program.
TEST_F(Comandi, StandardHelpIsShippedWithAnIndexPage) {
    suite::ui::HelpHtml g;
    g.FileHelp(std::string(REDDITI_BIN_DIR) + "/Manuali/740rid.chm");
    EXPECT_FALSE(g.Pagina(0).empty());
}

TEST_F(Comandi, CalculatorAndExit) {
    frame_->sbEseguiComando("Calcolatrice");
    // Only the number of starts is checked, so the test does not depend on which calculator is
    // chosen.
    ASSERT_EQ(avvii.size(), 1u);
    EXPECT_TRUE(messaggi_->Testi().empty());
    avvioRiesce = false;
    frame_->sbEseguiComando("Calcolatrice");
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Attenzione !!!  La calcolatrice non è disponibile"});

    // "Exit" closes the frame once the command has returned.
    frame_->sbEseguiComando("Exit");
    // Still visible right after the command, because the closing is queued and waits for the event
    // loop.
    EXPECT_TRUE(frame_->isVisible());
    // Several rounds are run so that events queued by the close itself are handled as well.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_FALSE(frame_->isVisible());
}

// Covers the texts of the box, then the system information button without and with a configured
// tool.
TEST_F(Comandi, AboutBoxWithoutTheSystemTool) {
    frmAbout box(frame_.get());
    box.Versione("23.1.0");
    box.anno("2023");
    // Called after the version and the year are set, since the labels checked below show both.
    box.Form_Load();
    EXPECT_EQ(box.lblVersion->text(), QStringLiteral("Versione 23.1.0"));
    EXPECT_TRUE(box.lblTitle->text().endsWith(QStringLiteral("/2023")));
    box.show();
    QDir().mkpath(QStringLiteral(REDDITI_ARTEFATTI));
    // Gives the box time to be laid out and painted before its picture is taken.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(box.grab().save(QStringLiteral(REDDITI_ARTEFATTI "/frmAbout.png")));
    box.cmdSysInfo->click();
    EXPECT_EQ(messaggi_->Testi(),
              std::vector<std::string>{"Informazioni sul sistema non disponibili in questa fase."});
    EXPECT_TRUE(avvii.empty());

    // A configured tool is started by its name.
    std::filesystem::create_directories(std::filesystem::path(frame_->sPathProgramma) / "etc");
    // The section is named like a registry key, and PATH gives the program to start. The file did
    // not exist when the button was clicked above, which is why that click ended in a message.
    std::ofstream(frmAbout::FileConfigurazione()) << "[SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\nPATH=/usr/bin/strumento\n";
    messaggi_->Pulisci();
    box.StartSysInfo();
    EXPECT_TRUE(messaggi_->Testi().empty());
    EXPECT_EQ(avvii, std::vector<std::string>{"/usr/bin/strumento "});
}

// Reads one value of each kind from a configuration file. The return value tells whether it was
// read, and KeyVal is checked separately because the two do not always change together.
TEST_F(Comandi, ConfigurationValuesByType) {
    std::filesystem::create_directories(std::filesystem::path(frame_->sPathProgramma) / "etc");
    // A dword is read as up to eight hexadecimal digits without sign: 0000002a gives 42 and
    // ffffffff gives 4294967295. Nine digits, a character that is not hexadecimal, or no digits at
    // all count as not read.
    std::ofstream(frmAbout::FileConfigurazione()) << "[Prova]\nTesto = /opt/x \nNumero=dword:0000002a\n"
                                                     "Massimo=DWORD:ffffffff\nCorto=dword:7\nTroppe=dword:123456789\n"
                                                     "NonCifre=dword:12g4\nVuoto=dword:\nBinario=hex:01,02\n"
                                                     "Multi=hex(7):41,00\n";
    struct Caso {
        const char* nome;
        bool letto;
        const char* valore;  // KeyVal afterwards; it starts as "prima"
    };
    // A failed read empties KeyVal, while the hex kinds report success and leave "prima" in place.
    // "numero" finds "Numero", so names are matched without regard to case, and the blank after
    // "/opt/x" is dropped.
    const Caso casi[] = {
        {"Testo", true, "/opt/x"},      {"numero", true, "42"},         {"Massimo", true, "4294967295"},
        {"Corto", true, "7"},           {"Troppe", false, ""},          {"NonCifre", false, ""},
        {"Vuoto", false, ""},           {"Binario", true, "prima"},     {"Multi", true, "prima"},
        {"Assente", false, ""},
    };
    for (const auto& c : casi) {
        std::int32_t radice = HKEY_LOCAL_MACHINE;
        // Set anew for each case, so a surviving "prima" means that this call left the value
        // alone. The section is asked for as "prova" although the file says "Prova".
        std::string chiave = "prova", nome = c.nome, valore = "prima";
        EXPECT_EQ(frmAbout::GetKeyValue(radice, chiave, nome, valore), c.letto) << c.nome;
        EXPECT_EQ(valore, c.valore) << c.nome;
    }
}

// Several configured places are tried for the starter, and the first that really holds the file
// wins. The test then checks that the toolbar and the command both use that place.
TEST_F(Comandi, TelematicToolsFoundThroughTheConfiguration) {
    namespace fs = std::filesystem;
    const fs::path prog(frame_->sPathProgramma);
    fs::create_directories(prog / "etc");
    for (const char* d : {"seconda/Bin", "terza/Bin"}) {
        fs::create_directories(radice_ / d);
        std::ofstream(radice_ / d / "Ostrel.Menu.Start.exe") << "x";
    }
    // Configured first but left without the starter, so the search has to move on to "seconda".
    // The "terza" folder also has one and must not be reached.
    fs::create_directories(radice_ / "prima");
    std::ofstream(prog / "etc" / "sistema.conf")
        << "[SOFTWARE\\Ostrel\\Brisomel]\nPATH=" << (radice_ / "prima").string() << "\n"
        << "[SOFTWARE\\Vellanto\\Brisomel]\nPATH=" << (radice_ / "seconda").string() << "\n"
        << "[SOFTWARE\\Morvane\\Brisomel]\nPATH=" << (radice_ / "terza").string() << "\n"
        << "[SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Desktop Telematico 1.1.0]\n"
        << "InstallLocation=/opt/dt\n";
    frame_->sbImpostaPulsanteOmbrix();
    const std::string starter = (radice_ / "seconda" / "Bin" / "Ostrel.Menu.Start.exe").string();
    // The path found is kept as the button's tag, and the later command starts what the tag holds.
    EXPECT_EQ(frame_->m_ClMdi->ClToolbar()->Tag("Ombrix"), starter);
    frame_->sbEseguiComando("Ombrix");
    frame_->sbEseguiComando("DeskTel");
    // The starter gets the argument 1. The other program's path is built from InstallLocation plus
    // a fixed subpath, and the file is not looked for on disk: /opt/dt is never created here.
    EXPECT_EQ(avvii, (std::vector<std::string>{starter + " 1", "/opt/dt/DesktopTelematico/DesktopTelematico.exe "}));
    EXPECT_TRUE(messaggi_->Testi().empty());

    // Without the filing program's place.
    std::ofstream(prog / "etc" / "sistema.conf", std::ios::trunc) << "# nothing\n";
    // The new contents take effect at once, so the place is looked up at each command and not
    // remembered from the earlier start.
    frame_->sbEseguiComando("DeskTel");
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Desktop Telematico non installato."});
}

// The client's path is the configured folder with "Client/Pelvane.exe" appended as plain text, so
// the same folder gives a result or none depending on its last character.
TEST_F(Comandi, ArchivingClientByProductIdentifier) {
    namespace fs = std::filesystem;
    const fs::path prog(frame_->sPathProgramma);
    fs::create_directories(prog / "etc");
    fs::create_directories(radice_ / "arch" / "Client");
    std::ofstream(radice_ / "arch" / "Client" / "Pelvane.exe") << "x";
    // Rewrites the whole file on each call, so the second part of the test sees only the new
    // folder.
    auto conf = [&](const std::string& cartella) {
        std::ofstream(prog / "etc" / "sistema.conf", std::ios::trunc)
            << "[KelUtility]\nKelIdProduct=2\n[SOFTWARE\\Morvane\\Tambrel]\nPATH=" << cartella << "\n";
    };
    // A folder without its closing separator runs into "Client": not found.
    conf((radice_ / "arch").string());
    // The pieces join to "archClient/Pelvane.exe", which does not exist, so the tag stays empty.
    frame_->sbImpostaPulsanteArchiviazione();
    EXPECT_EQ(frame_->m_ClMdi->ClToolbar()->Tag("Archiviazione"), "");
    // With an empty tag the command has nothing to start, so the list of starts must stay empty.
    frame_->sbEseguiComando("Archiviazione");
    EXPECT_TRUE(avvii.empty());

    conf((radice_ / "arch").string() + "/");
    // The tag is computed only when this runs, so it must be called again after the configuration
    // changes and before the command is sent.
    frame_->sbImpostaPulsanteArchiviazione();
    const std::string client = (radice_ / "arch").string() + "/Client/Pelvane.exe";
    EXPECT_EQ(frame_->m_ClMdi->ClToolbar()->Tag("Archiviazione"), client);
    frame_->sbEseguiComando("Archiviazione");
    EXPECT_EQ(avvii, std::vector<std::string>{client + " "});
}

}  // namespace
