// The import of whole return files from the menu, walked as a user does on a freshly laid demo
// root: "Telematico" > "Importazione da file telematico", the kind of return and the format
// chosen, the demo file ticked in the file choice (which opens on the root's telematic folder),
// "Ok", and the report of what was imported and refused; then the archives hold what the report
// says.
#include <QButtonGroup>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>

#include "import/cgestimportazione.h"
#include "import/filebrowser.h"
#include "import/frmesito.h"
#include "import/frmprogress.h"
#include "import/modterfab.h"
#include "import/ucredimpte.h"
#include "importazione_menu.h"
#include "telem/tests/telematico_prova.h"
#include "ui/formmotore.h"
#include "percorso_fixture.h"
#include "ui/formmotore.h"
#include "ui/host.h"
#include "ui/formmotore.h"
#include "ui/kelinput.h"
#include "ui/kelspread.h"
#include "ui/ucredquadrimul.h"

using namespace prova_percorso;

namespace {

// A copy of one demo root laid for the whole program: laying takes seconds.
class PercorsoImportazione : public Percorso {
protected:
    void SetUp() override {
        AmbienteShell::SetUp();
        RipristinaAdeguamento();
        RegistraLibrerieProgramma();
        // Removed when the test program ends: every program of the suite lays its own.
        static struct Modello {
            std::filesystem::path percorso;
            ~Modello() {
                std::error_code ec;
                if (!percorso.empty()) std::filesystem::remove_all(percorso, ec);
            }
        } modello;
        if (modello.percorso.empty()) {
            StendiRadiceDemo();
            modello.percorso = base_.parent_path() / (base_.filename().string() + "_modello");
            std::filesystem::copy(radice_, modello.percorso, std::filesystem::copy_options::recursive);
        }
        radice_ = base_ / "dati";
        std::filesystem::remove_all(radice_);
        std::filesystem::copy(modello.percorso, radice_, std::filesystem::copy_options::recursive);
        suite::SalvaImpostazione(suite::RadiceRegistro(), "General", "PathARC", radice_.string());
        suite::ImpostaRadiceDati(radice_);
    }

    using Passi = prova_importazione::Passi;
    static RispostaModale::Azione Importa(const char* procedura, bool xml, QString file, Passi& passi,
                                          const char* foto) {
        return prova_importazione::Importa(procedura, xml, std::move(file), passi, foto);
    }

    static bool Contiene(const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    }

    // "Telematico" > "Importazione da file telematico" walked through its dialogs by `Importa`.
    bool ImportaDaTelematico(const char* procedura, bool xml, const QString& file, Passi& passi, const char* foto) {
        return ClicMenu(QStringLiteral("Telematico"), QStringLiteral("Importazione da file telematico"),
                        Importa(procedura, xml, file, passi, foto));
    }

    // The demo return file imported from the menu, then the quadro `quadro` of the declarant
    // `nome` opened from the chooser.
    void ImportaEApri(const char* nome, const char* quadro, const char* foto) {
        AvviaInPrimoPiano();
        Passi passi;
        ASSERT_TRUE(ImportaDaTelematico("740", false, QStringLiteral("RPF23_DIMOSTRATIVO"), passi, foto));
        ASSERT_NE(passi.esito.find("Dichiarazioni importate: 3 su 3"), std::string::npos) << passi.esito;
        ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Scelta Quadri"),
                             CercaDichiarante(QString::fromLatin1(nome))));
        ASSERT_TRUE(DoppioClicQuadro(quadro)) << ::testing::PrintToString(messaggi_->Testi());
    }

    suite::ui::FinestraMotore* FinestraForm() const {
        for (QMdiSubWindow* s : f_->MdiClient1->subWindowList())
            if (auto* w = qobject_cast<suite::ui::FinestraMotore*>(s->widget())) return w;
        return nullptr;
    }

    // The demo return file `file` of the kind `modello` imported from the menu of a frame just
    // started: the report names the declaration `cf` as imported.
    void ImportaDalMenu(const char* modello, const char* file, const char* foto, const std::string& cf) {
        AvviaInPrimoPiano();
        Passi passi;
        ASSERT_TRUE(ImportaDaTelematico(modello, false, QString::fromLatin1(file), passi, foto));
        ASSERT_NE(passi.esito.find(cf + ": importata"), std::string::npos) << passi.esito;
    }

    // The frame closed and the program of another return (5 the partnership, 6 the company
    // return) started, with the declarant that `ricerca` finds chosen.
    void RiavviaEScegli(int programma, const char* ricerca, const std::string& cf) {
        ChiudiFrame();
        ImpostaProgramma(programma);
        AvviaInPrimoPiano();
        ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Scelta Quadri"),
                             CercaDichiarante(QString::fromLatin1(ricerca))));
        ASSERT_EQ(CodiceFiscaleAperto(), cf) << ::testing::PrintToString(messaggi_->Testi());
    }

    struct Mostrato {
        const char* quadro;
        const char* campo;
        const char* valore;
    };
    // Each quadro opened from the chooser shows the value in its field of the form window.
    void MostratiNeiForm(std::initializer_list<Mostrato> attesi, const std::string& foto) {
        for (const auto& a : attesi) {
            SCOPED_TRACE(std::string(a.quadro) + " " + a.campo);
            ASSERT_TRUE(DoppioClicQuadro(a.quadro));
            suite::ui::FinestraMotore* f = FinestraForm();
            ASSERT_NE(f, nullptr) << ::testing::PrintToString(messaggi_->Testi());
            EXPECT_EQ(f->TestoMostrato(a.campo).toStdString(), a.valore);
            Fotografa(*f_, (foto + a.quadro + ".png").c_str());
            ASSERT_TRUE(f->ChiudiQuadro());
            Attendi();
        }
    }
    // ROSSI's file of one land row (150,00 of dominical income, 365 days) in the root's TELE folder.
    static constexpr const char* kRossi = "RSSMRA80A01H501U";
    // `terreni` land rows of RA, one a module: the first of 150,00, the second of 80,00.
    void ScriviTerrenoDiRossi(int terreni = 1) {
        using telematico_prova::Riga;
        std::vector<std::string> righe{Riga('B', kRossi, 1), Riga('D', kRossi, 1, {{"RA001001", "150,00"}, {"RA001004", "365"}})};
        if (terreni > 1) righe.push_back(Riga('D', kRossi, 2, {{"RA001001", "80,00"}, {"RA001004", "365"}}));
        telematico_prova::ScriviFile(radice_ / "TELE" / "RPF23_TERRENI", "RPF23", righe);
    }
    // That file imported from the menu (ROSSI closed first if open), ROSSI chosen and his RA1 opened.
    void ImportaEApriRA1(const char* foto) {
        if (!CodiceFiscaleAperto().empty())
            ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Chiudi dichiarante")));
        Passi passi;
        ASSERT_TRUE(ImportaDaTelematico("740", false, QStringLiteral("RPF23_TERRENI"), passi, foto));
        ASSERT_NE(passi.esito.find(std::string(kRossi) + ": importata"), std::string::npos) << passi.esito;
        ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Scelta Quadri"),
                             CercaDichiarante(QStringLiteral("ROSSI"))));
        ASSERT_TRUE(f_->sq->LanciaQuadro("740_RA1"));
        ASSERT_NE(FinestraForm(), nullptr) << ::testing::PrintToString(messaggi_->Testi());
    }
    // "ROMA" typed in the open form's municipality and saved with F10, which closes the form.
    void DigitaRomaERegistra() {
        suite::ui::FinestraMotore* f = FinestraForm();
        DigitaCampo(*f, "RATXT0025", QStringLiteral("ROMA"));
        Attiva(*f);
        QTest::keyClick(f, Qt::Key_F10);
        Attendi(10);
        ASSERT_EQ(FinestraForm(), nullptr) << ::testing::PrintToString(messaggi_->Testi());
    }
};

TEST_F(PercorsoImportazione, IlFileTelematicoDiRedditiPFSiImportaDalMenuConIlSuoEsito) {
    AvviaInPrimoPiano();
    Passi passi;
    ASSERT_TRUE(ImportaDaTelematico("740", false, QStringLiteral("RPF23_DIMOSTRATIVO"), passi, "importazione_740"));
    EXPECT_EQ(passi.titoli, (std::vector<std::string>{"Importazione da file", "Importazione da telematico",
                                                      "Esito dell'importazione"}))
        << ::testing::PrintToString(messaggi_->Testi());
    // The choice opened on the root's telematic folder and listed its files at once.
    EXPECT_EQ(std::filesystem::path(passi.cartella).filename(), "TELE");
    EXPECT_TRUE(Contiene(passi.elencati, "RPF23_DIMOSTRATIVO")) << ::testing::PrintToString(passi.elencati);
    EXPECT_NE(passi.esito.find("RSSMRA80A01H501U: importata"), std::string::npos) << passi.esito;
    EXPECT_NE(passi.esito.find("GLLNNA85M41F205X: importata"), std::string::npos) << passi.esito;
    // The value the file holds that is no date is a line of the window's report, naming its file,
    // declaration, field and value.
    const std::string file = (std::filesystem::path(passi.cartella) / "RPF23_DIMOSTRATIVO").string();
    EXPECT_NE(passi.esito.find("File: " + file + "; Dichiarazione: VRDGPP75M10L219I; Campo: FI001004 (PREDATARICPRE); "
                               "Valore: \"31022023\"; Data non valida"),
              std::string::npos)
        << passi.esito;
}

// A file laid beside the demo one with ROSSI's province longer than its field and ROSSI's
// declaration met again at its end: the report window says both, each line naming its file, and
// the second declaration is not merged into the first.
TEST_F(PercorsoImportazione, UnValoreTroncatoEUnaDichiarazioneRipetutaSonoRigheDellEsitoDellImportazione) {
    const std::filesystem::path tele = radice_ / "TELE";
    std::string b;
    {
        std::ifstream in(tele / "RPF23_DIMOSTRATIVO", std::ios::binary);
        b.assign(std::istreambuf_iterator<char>(in), {});
    }
    constexpr size_t kRecord = 1900;
    ASSERT_EQ(b.size() % kRecord, 0u);
    // The province "RM" becomes "ROMA", into a field of two characters.
    const size_t provincia = b.find("FD002005RM");
    ASSERT_NE(provincia, std::string::npos);
    b.replace(provincia + 8, 4, "ROMA");
    // ROSSI's frontispiece and its first quadro record again, before the trailer.
    std::string ripetuta;
    for (size_t i = 0; i < b.size(); i += kRecord)
        if (b.compare(i + 1, 16, "RSSMRA80A01H501U") == 0 && (b[i] == 'B' || ripetuta.size() == kRecord))
            ripetuta += b.substr(i, kRecord);
    ASSERT_EQ(ripetuta.size(), 2 * kRecord);
    b.insert(b.size() - kRecord, ripetuta);
    const std::filesystem::path file = tele / "RPF23_PROVA";
    std::ofstream(file, std::ios::binary) << b;

    AvviaInPrimoPiano();
    Passi passi;
    ASSERT_TRUE(ImportaDaTelematico("740", false, QStringLiteral("RPF23_PROVA"), passi, "importazione_righe"));
    const std::string dove = "File: " + file.string() + "; Dichiarazione: RSSMRA80A01H501U; ";
    EXPECT_NE(passi.esito.find(dove + "Campo: FD002005 (ANPRORE); Valore: \"ROMA\"; memorizzato \"RO\" (2 caratteri); "
                                      "Testo più lungo del campo: memorizzato troncato"),
              std::string::npos)
        << passi.esito;
    EXPECT_NE(passi.esito.find(dove + "dichiarazione n. 4 del file, letta prima in File: " + file.string() +
                               " (dichiarazione n. 1 del file); Dichiarazione già letta in questa importazione: non è "
                               "stata importata una seconda volta"),
              std::string::npos)
        << passi.esito;
    EXPECT_NE(passi.esito.find("Dichiarazioni importate: 3 su 4"), std::string::npos) << passi.esito;
}

// After the import from the menu, ROSSI's quadri RP and RT open in the form window with the
// file's values where their rows are: the returned sums, the agricultural rent and the credit of
// code 3 of RP83 in the main record of RP, the revalued costs of RT85 in the record of RT.
TEST_F(PercorsoImportazione, IQuadriRPeRTImportatiMostranoIValoriDelFileAiLoroRighi) {
    AvviaInPrimoPiano();
    Passi passi;
    ASSERT_TRUE(ImportaDaTelematico("740", false, QStringLiteral("RPF23_DIMOSTRATIVO"), passi, "importazione_rp_rt"));
    ASSERT_NE(passi.esito.find("RSSMRA80A01H501U: importata"), std::string::npos) << passi.esito;
    ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Scelta Quadri"),
                         CercaDichiarante(QStringLiteral("ROSSI"))));
    ASSERT_EQ(CodiceFiscaleAperto(), "RSSMRA80A01H501U");
    struct Caso {
        const char* quadro;
        std::vector<std::pair<const char*, const char*>> mostrati;
    };
    const Caso casi[] = {
        {"740_RP",
         {{"REDSOMMERESANNO", "120,00"}, {"RPI1264", "30,00"}, {"REDAFFITTOTEIMP", "900,00"}, {"RPI2004", "75,00"}}},
        {"740_RT", {{"QT1333", "S"}, {"QT1080", "300,00"}, {"QT0721", "300,00"}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.quadro);
        ASSERT_TRUE(f_->sq->LanciaQuadro(c.quadro));
        auto* f = FinestraForm();
        ASSERT_NE(f, nullptr);
        for (const auto& [campo, testo] : c.mostrati) EXPECT_EQ(f->TestoMostrato(campo).toStdString(), testo) << campo;
        Fotografa(*f_, (std::string("importato_") + c.quadro + ".png").c_str());
        ASSERT_TRUE(f->ChiudiQuadro());
        Attendi();
    }
}

// After the import of the demo file, ROSSI's quadri show what the post-import members made of
// the imported rows: the quadro the family business and section II of quadro RS refer to, the
// category of the contributions module, the description of the parameters, the residence and
// the IRAP region with its leading zero.
TEST_F(PercorsoImportazione, IQuadriImportatiMostranoCioCheNeHannoFattoLeFunzioniDiImportazione) {
    ASSERT_NO_FATAL_FAILURE(ImportaDalMenu("740", "RPF23_DIMOSTRATIVO", "importazione_740_quadri", "RSSMRA80A01H501U"));
    messaggi_->Pulisci();
    ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Scelta Quadri"),
                         CercaDichiarante(QStringLiteral("ROSSI"))));
    ASSERT_EQ(CodiceFiscaleAperto(), "RSSMRA80A01H501U");
    ASSERT_NO_FATAL_FAILURE(MostratiNeiForm({{"740_CIF", "D4COLQRIF", "RG"},
                                             {"740_RS2", "QRS1QUADRORIF", "RG"},
                                             {"740_RR1", "QR1CATEGORIA", "3"},
                                             {"740_PAR", "PARDESCRPROV", "Zelvatronquimadessura quadro RG"},
                                             {"740_FD", "D4RESINDIR", "DEI MILLE"}},
                                            "importato_"));
    // The IRAP quadro belongs to the return's IRAP procedure, which the chooser lists only once
    // the procedure is active: opened as the chooser opens it.
    ASSERT_TRUE(f_->sq->LanciaQuadro("IR_IR"));
    auto* irap = FinestraForm();
    ASSERT_NE(irap, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(irap->TestoMostrato("QIRAPCODREG_P").toStdString(), "05");
    ASSERT_TRUE(irap->ChiudiQuadro());
    Attendi();
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{});
}

// The demo return file of every other shipped map, one after the other from the same menu entry
// with its kind chosen: the report names each declaration of the file as imported.
TEST_F(PercorsoImportazione, IlFileTelematicoDiOgniModelloSiImportaDalMenuConIlSuoEsito) {
    AvviaInPrimoPiano();
    struct Caso {
        const char* procedura;
        const char* file;
        std::vector<std::string> dichiarazioni;
        const char* foto;
    };
    const Caso casi[] = {
        {"730", "73023_DIMOSTRATIVO", {"RSSMRA80A01H501U"}, "importazione_730"},
        {"750", "RSP23_DIMOSTRATIVO", {"12345670017", "45678900012"}, "importazione_750"},
        {"760", "RSC23_DIMOSTRATIVO", {"23456780015", "56789010011"}, "importazione_760"},
        {"76B", "RNC23_DIMOSTRATIVO", {"34567890013"}, "importazione_76b"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.file);
        messaggi_->Pulisci();
        Passi passi;
        ASSERT_TRUE(ImportaDaTelematico(c.procedura, false, QString::fromLatin1(c.file), passi, c.foto));
        EXPECT_EQ(passi.titoli, (std::vector<std::string>{"Importazione da file", "Importazione da telematico",
                                                          "Esito dell'importazione"}))
            << ::testing::PrintToString(messaggi_->Testi());
        EXPECT_NE(passi.esito.find("Dichiarazioni importate: " + std::to_string(c.dichiarazioni.size()) + " su " +
                                   std::to_string(c.dichiarazioni.size())),
                  std::string::npos)
            << passi.esito;
        for (const auto& d : c.dichiarazioni)
            EXPECT_NE(passi.esito.find(d + ": importata"), std::string::npos) << d << "\n" << passi.esito;
    }
}

// The demo partnership file imported from the menu; then, in the partnership program (which has
// no import entry of its own), the quadri without a panel that the file's rows reach open from
// the chooser in the form window and show the values the import left there.
TEST_F(PercorsoImportazione, IQuadriDelFileDelleSocietaDiPersoneSiApronoNelFormConIValoriImportati) {
    ASSERT_NO_FATAL_FAILURE(ImportaDalMenu("750", "RSP23_DIMOSTRATIVO", "importazione_750_quadri", "12345670017"));
    ASSERT_NO_FATAL_FAILURE(RiavviaEScegli(5, "ROSSI BIANCO", "12345670017"));
    MostratiNeiForm({{"750_PAR", "PARREDDPROV", "2"},      // the file's 5, numbered from RE on
                     {"750_RT", "QT1_X02_Y01", "2"},       // the file's code 14
                     {"750_RT", "QTRT2B", "1.200"},        // the chosen option's amount
                     {"750_RT", "QTPART40", "X"},          // rate "1"
                     {"750_RM", "QRMINSMAN1", "X"},        // row 11 has an income kind
                     {"750_RK", "QMOCCU", "X"},            // the file's "1"
                     {"750_IQ", "QRQPCODREG", "07"},       // two digits wide
                     {"750_RA1", "REDAREDOMC", "150,00"},  // the land element from the land library
                     {"750_RB1", "REDBRENCAT", "300,00"}}, // the building element from the buildings library
                    "importazione_750_");
}

// A file of ROSSI's land and buildings beside the demo one, imported from the menu: each land row
// and each building becomes an element of quadri RA and RB, and the quadri's forms show the row's
// values where a user typing them in would see them (the rent grossed up by its type and rounded
// to the euro, the IMU mark made "X"). Imported a second time, the file rewrites its elements.
TEST_F(PercorsoImportazione, LeRigheDeiTerreniEDeiFabbricatiImportateSiVedonoNeiFormDiRAeRB) {
    using telematico_prova::Riga;
    const std::string cf = "RSSMRA80A01H501U";
    telematico_prova::ScriviFile(radice_ / "TELE" / "RPF23_TERRENI", "RPF23",
                                 {Riga('B', cf, 1),
                                  Riga('D', cf, 1,
                                       {{"RA001001", "150,00"}, {"RA001002", "80,00"}, {"RA001003", "1"},
                                        {"RA001004", "365"}, {"RA001005", "100,00"}, {"RA001009", "1"},
                                        {"RB001001", "300,00"}, {"RB001002", "2"}, {"RB001003", "365"},
                                        {"RB001004", "50,00"}, {"RB001005", "1"}, {"RB001007", "H501"},
                                        {"RB001008", "950,00"}})});
    AvviaInPrimoPiano();
    for (const char* foto : {"importazione_terreni", "importazione_terreni_ancora"}) {
        SCOPED_TRACE(foto);
        Passi passi;
        ASSERT_TRUE(ImportaDaTelematico("740", false, QStringLiteral("RPF23_TERRENI"), passi, foto));
        ASSERT_NE(passi.esito.find(cf + ": importata"), std::string::npos) << passi.esito;
        ASSERT_EQ(passi.esito.find("Errore"), std::string::npos) << passi.esito;
    }
    ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Scelta Quadri"),
                         CercaDichiarante(QStringLiteral("ROSSI"))));
    ASSERT_EQ(CodiceFiscaleAperto(), cf);
    struct Caso {
        const char* quadro;
        std::vector<std::pair<const char*, const char*>> mostrati;
    };
    const Caso casi[] = {
        {"740_RA1",
         {{"RAIMP0217", "150,00"}, {"RAIMP0228", "80,00"}, {"RATXT0204", "1"}, {"RANUM0215", "365"},
          {"RAIMP0239", "100,00"}, {"RAFLAG0202", "X"}}},
        {"740_RB1",
         {{"RBIMP0176", "300,00"}, {"RBTXT0310", "2"}, {"RBNUM0187", "365"}, {"RBIMP0189", "50,00"},
          {"RBIMP0357", "1.000,00"}, {"RBTXT0061", "H501"}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.quadro);
        ASSERT_TRUE(f_->sq->LanciaQuadro(c.quadro));
        auto* f = FinestraForm();
        ASSERT_NE(f, nullptr) << ::testing::PrintToString(messaggi_->Testi());
        EXPECT_EQ(f->Posizione().toStdString(), "Record 1 di 1");  // the second import added none
        for (const auto& [campo, testo] : c.mostrati) EXPECT_EQ(f->TestoMostrato(campo).toStdString(), testo) << campo;
        Fotografa(*f_, (std::string("importato_") + c.quadro + ".png").c_str());
        ASSERT_TRUE(f->ChiudiQuadro());
        Attendi();
    }
    // RN takes the land and building incomes from the quadri's totals (rows RA23 and RB10), which
    // the user types in: ROSSI has no other income on this root, and RN1's total income is what is
    // typed there, the imported rows beside it adding nothing of their own.
    for (const auto& [quadro, campi] :
         {std::pair<const char*, std::vector<std::pair<const char*, const char*>>>{
              "740_RA2", {{"RAIMP0065", "150,00"}, {"RAIMP0076", "80,00"}}},
          {"740_RB2", {{"RBIMP0021", "500,00"}}}}) {
        SCOPED_TRACE(quadro);
        ASSERT_TRUE(DoppioClicQuadro(quadro));
        suite::ui::FinestraMotore* f = FinestraForm();
        ASSERT_NE(f, nullptr);
        for (const auto& [campo, testo] : campi) DigitaCampo(*f, campo, QString::fromLatin1(testo));
        Attiva(*f);
        QTest::keyClick(f, Qt::Key_F10);
        Attendi(10);
        ASSERT_EQ(FinestraForm(), nullptr) << ::testing::PrintToString(messaggi_->Testi());
        ASSERT_NE(ListaQuadri(), nullptr);  // the chooser still lists ROSSI's quadri
    }
    ASSERT_TRUE(DoppioClicQuadro("740_RN"));
    suite::ui::FinestraMotore* rn = FinestraForm();
    ASSERT_NE(rn, nullptr);
    Fotografa(*f_, "importato_740_RN.png");
    EXPECT_EQ(rn->TestoMostrato("RNIMP0890").toStdString(), "730,00");
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{});
}

// The land row imported, the municipality typed beside it in RA's form and saved; the program
// started again (the land library's state as a new process has it) and the file imported again:
// the form still shows the typed municipality beside the imported values.
TEST_F(PercorsoImportazione, IlComuneDigitatoInRAResisteAUnaNuovaImportazioneDopoUnRiavvio) {
    ScriviTerrenoDiRossi();
    AvviaInPrimoPiano();
    ASSERT_NO_FATAL_FAILURE(ImportaEApriRA1("terreni_prima"));
    EXPECT_EQ(FinestraForm()->TestoMostrato("RAIMP0217").toStdString(), "150,00");
    ASSERT_NO_FATAL_FAILURE(DigitaRomaERegistra());
    ChiudiFrame();
    for (int i : {1, 6}) ModTerFab::StandInProprio(i)->Azzera();
    AvviaInPrimoPiano();
    ASSERT_NO_FATAL_FAILURE(ImportaEApriRA1("terreni_dopo_il_riavvio"));
    suite::ui::FinestraMotore* f = FinestraForm();
    EXPECT_EQ(f->TestoMostrato("RAIMP0217").toStdString(), "150,00");
    EXPECT_EQ(f->TestoMostrato("RATXT0025").toStdString(), "ROMA");
    Fotografa(*f_, "terreni_comune_digitato.png");
    ASSERT_TRUE(f->ChiudiQuadro());
    Attendi();
}

// The land row imported, the municipality typed beside it in RA's form and the file imported again
// (the land library now holds the element with the municipality); then the element deleted with
// "Cancella" in RA's form and the file imported once more in the same program: RA shows the one
// element the file gives, as the first import made it, without the municipality of the deleted one.
TEST_F(PercorsoImportazione, UnTerrenoCancellatoInRANonTornaConIlComuneAllaNuovaImportazione) {
    ScriviTerrenoDiRossi();
    AvviaInPrimoPiano();
    ASSERT_NO_FATAL_FAILURE(ImportaEApriRA1("terreno_importato"));
    ASSERT_NO_FATAL_FAILURE(DigitaRomaERegistra());
    ASSERT_NO_FATAL_FAILURE(ImportaEApriRA1("terreno_importato_ancora"));
    suite::ui::FinestraMotore* f = FinestraForm();
    ASSERT_EQ(f->TestoMostrato("RATXT0025").toStdString(), "ROMA");
    messaggi_->Accoda(suite::vbYes);  // "Si desidera cancellare il record visualizzato?"
    auto* cancella = f->findChild<QPushButton*>(QStringLiteral("Cancella"));
    ASSERT_NE(cancella, nullptr);
    QTest::mouseClick(cancella, Qt::LeftButton);
    Attendi();
    Fotografa(*f_, "terreno_cancellato.png");
    ASSERT_TRUE(f->ChiudiQuadro());
    Attendi();
    ASSERT_NO_FATAL_FAILURE(ImportaEApriRA1("terreno_cancellato_importato"));
    f = FinestraForm();
    EXPECT_EQ(f->Posizione().toStdString(), "Record 1 di 1");
    EXPECT_EQ(f->TestoMostrato("RAIMP0217").toStdString(), "150,00");
    EXPECT_EQ(f->TestoMostrato("RATXT0025").toStdString(), "");
    Fotografa(*f_, "terreno_reimportato.png");
    ASSERT_TRUE(f->ChiudiQuadro());
    Attendi();
}

// Two land rows of one declaration: the municipality typed beside the second in RA's form stays
// when the file is imported again, as the first row's does in the walk above; both rows of the
// declaration are there once, each with its own values, and the second keeps what was typed.
TEST_F(PercorsoImportazione, DueTerreniDellaStessaDichiarazioneTengonoCiascunoIlProprio) {
    ScriviTerrenoDiRossi(2);
    AvviaInPrimoPiano();
    ASSERT_NO_FATAL_FAILURE(ImportaEApriRA1("terreni_due_importati"));
    suite::ui::FinestraMotore* f = FinestraForm();
    ASSERT_EQ(f->Posizione().toStdString(), "Record 1 di 2");
    ASSERT_TRUE(f->Successivo());
    EXPECT_EQ(f->TestoMostrato("RAIMP0217").toStdString(), "80,00");
    ASSERT_NO_FATAL_FAILURE(DigitaRomaERegistra());
    ASSERT_NO_FATAL_FAILURE(ImportaEApriRA1("terreni_due_importati_ancora"));
    f = FinestraForm();
    EXPECT_EQ(f->Posizione().toStdString(), "Record 1 di 2");
    EXPECT_EQ(f->TestoMostrato("RAIMP0217").toStdString(), "150,00");
    EXPECT_EQ(f->TestoMostrato("RATXT0025").toStdString(), "");
    ASSERT_TRUE(f->Successivo());
    EXPECT_EQ(f->TestoMostrato("RAIMP0217").toStdString(), "80,00");
    EXPECT_EQ(f->TestoMostrato("RATXT0025").toStdString(), "ROMA");
    Fotografa(*f_, "terreni_due_reimportati.png");
    ASSERT_TRUE(f->ChiudiQuadro());
    Attendi();
}

// The XML return file of the demo, through the same menu entry with the XML format chosen: only
// its ".xml" files are offered, and the report lists its three declarations, each with its
// frontispiece and credit rows.
TEST_F(PercorsoImportazione, IlFileXMLDiRedditiPFSiImportaDalloStessoMenu) {
    AvviaInPrimoPiano();
    Passi passi;
    ASSERT_TRUE(ImportaDaTelematico("740", true, QStringLiteral("RPF23_DIMOSTRATIVO.xml"), passi, "importazione_xml"));
    EXPECT_EQ(passi.titoli.size(), 3u) << ::testing::PrintToString(passi.titoli);
    EXPECT_EQ(passi.elencati, std::vector<std::string>{"RPF23_DIMOSTRATIVO.xml"});
    for (const char* cf : {"RSSMRA80A01H501U", "BNCLRA82C45F205Z", "VRDGPP75M10L219I"})
        EXPECT_NE(passi.esito.find(std::string(cf) + ": importata, elementi importati: quadro FD 1, quadro RU"),
                  std::string::npos)
            << cf << "\n"
            << passi.esito;
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{});
}

// With a declarant open the import of whole files, which writes every declarant of the files,
// is refused with its warning and no dialog opens.
TEST_F(PercorsoImportazione, ConUnDichiaranteApertoLImportazioneDaFileChiedeDiChiuderlo) {
    AvviaInPrimoPiano();
    ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Scelta Quadri"),
                         CercaDichiarante(QStringLiteral("ROSSI"))));
    ASSERT_EQ(CodiceFiscaleAperto(), "RSSMRA80A01H501U");
    messaggi_->Pulisci();
    Passi passi;
    ASSERT_TRUE(ImportaDaTelematico("740", false, QStringLiteral("RPF23_DIMOSTRATIVO"), passi, "importazione_aperto"));
    EXPECT_EQ(passi.titoli, std::vector<std::string>{});
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{importazione::TestoDichiaranteAperto});
}

// Quadro RU of ROSSI, new: "Riporto da telematico" opens the file choice on the telematic
// folder with its files listed, the demo file's RU rows are carried, the panel says what it
// carried and the imported modules are reached with the section's record arrows.
TEST_F(PercorsoImportazione, IlRiportoDaTelematicoDelQuadroRUDiceCosaHaRiportatoEMostraIModuli) {
    AvviaInPrimoPiano();
    ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Scelta Quadri"),
                         CercaDichiarante(QStringLiteral("ROSSI"))));
    ASSERT_EQ(CodiceFiscaleAperto(), "RSSMRA80A01H501U");
    ASSERT_TRUE(DoppioClicQuadro("740_RU"));
    auto* h = HostAperto();
    ASSERT_NE(h, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    QPushButton* riporto = nullptr;
    for (QPushButton* b : h->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Riporto da telematico")) riporto = b;
    ASSERT_NE(riporto, nullptr);
    ASSERT_TRUE(riporto->isVisible() && riporto->isEnabled());
    messaggi_->Pulisci();
    Passi passi;
    {
        RispostaModale risposta(Importa("740", false, QStringLiteral("RPF23_DIMOSTRATIVO"), passi, "riporto_ru"));
        QTest::mouseClick(riporto, Qt::LeftButton);
        Attendi(10);
    }
    EXPECT_EQ(std::filesystem::path(passi.cartella).filename(), "TELE");
    EXPECT_TRUE(Contiene(passi.elencati, "RPF23_DIMOSTRATIVO"));
    std::vector<std::string> testi = messaggi_->Testi();
    ASSERT_GE(testi.size(), 2u) << ::testing::PrintToString(testi);
    EXPECT_NE(testi.back().find("L3"), std::string::npos) << testi.back();
    Fotografa(*f_, "riporto_ru_dopo.png");
    // The section I element is reached.
    suite::ui::ucRedQuadriMul* sezione1 = nullptr;
    for (auto* m : h->findChildren<suite::ui::ucRedQuadriMul*>())
        if (m->nElementi() > 0) sezione1 = m;
    ASSERT_NE(sezione1, nullptr);
    EXPECT_FALSE(sezione1->ElementoNuovo());
    EXPECT_EQ(sezione1->nElemento(), 1);
    auto campo = [&](const char* macro) -> suite::ui::KelInput* {
        for (auto* c : sezione1->findChildren<suite::ui::KelInput*>())
            if (c->KelMacro() == macro) return c;
        return nullptr;
    };
    auto* codice = campo("RU1CODCRED");
    ASSERT_NE(codice, nullptr);
    EXPECT_EQ(codice->KelValue().toStdString(), "L3");
    // RU5: the file's column 1 and column 3 of the credit due, each in its own column.
    for (const char* macro : {"RU1CREDSPETTCU1", "RU1CREDSPETT"}) {
        auto* c = campo(macro);
        ASSERT_NE(c, nullptr) << macro;
        EXPECT_EQ(c->KelValue().toStdString(), "1.234,56") << macro;
    }
}

// The demo company file imported from the menu, then the 760 program started: the company
// chosen, its quadri opened from the chooser show what the import wrote, in the form window:
// quadro IQ the region code the import made two digits wide, the land and buildings quadri the
// rows the land and buildings routines completed.
TEST_F(PercorsoImportazione, IQuadriImportatiDellaSocietaSiApronoNellaFinestraDeiModuli) {
    ASSERT_NO_FATAL_FAILURE(ImportaDalMenu("760", "RSC23_DIMOSTRATIVO", "importazione_760_quadri", "23456780015"));
    ASSERT_NO_FATAL_FAILURE(RiavviaEScegli(6, "ALFA SRL", "23456780015"));
    MostratiNeiForm({{"760_IQ", "QRQPCODREG", "07"},
                     {"760_IQ", "QRQPVALPROD", "5.000,00"},
                     {"760_NI", "QNIREDDITO", "1.500,00"},
                     {"760_TER1", "REDAREDOMC", "120,00"},
                     {"760_FAB1", "REDBRENCAT", "500,00"}},
                    "importazione_760_");
}

// The business rows of the demo file where the user looks after the import: quadro RF of ROSSI
// shows each module's foreign state, the second module made from its row alone.
TEST_F(PercorsoImportazione, IlQuadroRFImportatoMostraLoStatoEsteroDiOgniModulo) {
    ImportaEApri("ROSSI", "740_RF", "importazione_rf");
    suite::ui::FinestraMotore* f = FinestraForm();
    ASSERT_NE(f, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(f->Posizione().toStdString(), "Record 1 di 2");
    EXPECT_EQ(f->TestoMostrato("QFCOATTN07").toStdString(), "471100");
    EXPECT_EQ(f->TestoMostrato("QFCODSTATEST").toStdString(), "040");
    ASSERT_TRUE(f->Successivo());
    EXPECT_EQ(f->TestoMostrato("QFCODSTATEST").toStdString(), "050");
    Fotografa(*f, "importazione_rf_modulo2.png");
}

// Quadro RG of GIALLI: the module the file gives only a row of is there, after the first.
TEST_F(PercorsoImportazione, IlQuadroRGImportatoHaIlModuloDellaSolaRiga) {
    ImportaEApri("GIALLI", "740_RG", "importazione_rg");
    suite::ui::FinestraMotore* f = FinestraForm();
    ASSERT_NE(f, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(f->Posizione().toStdString(), "Record 1 di 2");
    EXPECT_EQ(f->TestoMostrato("QGCODATT07").toStdString(), "471100");
}

// Quadro LM of VERDI: section II shows the imported activity with its coefficient as the code
// the section's list offers (78 % is code 5).
TEST_F(PercorsoImportazione, IlQuadroLMImportatoMostraIlCoefficienteComeCodice) {
    ImportaEApri("VERDI", "740_CM", "importazione_lm");
    auto* h = HostAperto();
    ASSERT_NE(h, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    h->MostraScheda(1);
    Attendi();
    suite::ui::KelSpread* griglia = nullptr;
    for (auto* g : h->findChildren<suite::ui::KelSpread*>())
        if (g->Tabella() && g->Tabella()->columnCount() >= 3) griglia = g;
    ASSERT_NE(griglia, nullptr);
    QTableWidget* t = griglia->Tabella();
    ASSERT_GE(t->rowCount(), 1);
    ASSERT_NE(t->item(0, 1), nullptr);
    EXPECT_EQ(t->item(0, 1)->text().toStdString(), "741000");
    ASSERT_NE(t->item(0, 2), nullptr);
    EXPECT_TRUE(t->item(0, 2)->text().startsWith(QLatin1Char('5'))) << t->item(0, 2)->text().toStdString();
    Fotografa(*f_, "importazione_lm_sezione_II.png");
}

}  // namespace
