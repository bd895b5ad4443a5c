// The import of whole return files from the menu, walked as a user does on a freshly laid demo
// root: "Telematico" > "Importazione da file telematico", the kind of return and the format
// chosen, the demo file ticked in the file choice (which opens on the root's telematic folder),
// "Ok", and the report of what was imported and refused; then the archives hold what the report
// says.
#include <QButtonGroup>

#include <algorithm>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>

#include "import/cgestimportazione.h"
#include "import/filebrowser.h"
#include "import/frmesito.h"
#include "import/frmprogress.h"
#include "import/ucredimpte.h"
#include "percorso_fixture.h"
#include "ui/host.h"
#include "ui/kelinput.h"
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
        static std::filesystem::path modello;
        if (modello.empty()) {
            StendiRadiceDemo();
            modello = base_.parent_path() / (base_.filename().string() + "_modello");
            std::filesystem::copy(radice_, modello, std::filesystem::copy_options::recursive);
        }
        radice_ = base_ / "dati";
        std::filesystem::remove_all(radice_);
        std::filesystem::copy(modello, radice_, std::filesystem::copy_options::recursive);
        suite::SalvaImpostazione(suite::RadiceRegistro(), "General", "PathARC", radice_.string());
        suite::ImpostaRadiceDati(radice_);
    }

    // What the import's windows showed, step by step.
    struct Passi {
        std::vector<std::string> titoli;
        std::vector<std::string> elencati;  // the file choice's rows
        std::string cartella;               // where the file choice opened
        std::string esito;                  // the report
    };

    // The action on the import's dialogs: the kind `procedura` and the format chosen, the file
    // `file` ticked with a click on its row, "Ok"; the report read and closed.
    static RispostaModale::Azione Importa(const char* procedura, bool xml, QString file, Passi& passi,
                                          const char* foto) {
        return [=, &passi](QDialog& d) {
            passi.titoli.push_back(d.windowTitle().toStdString());
            if (auto* s = qobject_cast<FrmSceltaImportazione*>(&d)) {
                // A radio button takes a click on its circle or its text, not on the rest of its row.
                const auto clic = [](QRadioButton* b) {
                    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
                };
                for (QRadioButton* b : s->PulsantiFornitura())
                    if (b->objectName() == QStringLiteral("optFornitura_") + QString::fromLatin1(procedura)) clic(b);
                clic(xml ? s->FileXml() : s->Telematico());
                QTest::mouseClick(s->Ok(), Qt::LeftButton);
                return;
            }
            if (auto* p = qobject_cast<FrmProgress*>(&d)) {
                FileBrowser* b = p->SceltaFile()->Browser();
                passi.cartella = b->SourcePath().toStdString();
                QTableWidget* g = b->Griglia();
                int riga = -1;
                for (int r = 0; r < g->rowCount(); ++r) {
                    passi.elencati.push_back(g->item(r, 1)->text().toStdString());
                    if (g->item(r, 1)->text() == file) riga = r;
                }
                if (riga < 0) {
                    p->done(QDialog::Rejected);
                    return;
                }
                g->scrollToItem(g->item(riga, 1));
                QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(riga, 1)).center());
                Fotografa(*p, (std::string(foto) + "_scelta.png").c_str());
                QTest::mouseClick(p->Ok(), Qt::LeftButton);
                // A choice the dialog refused (its warning is among the messages) ends the walk.
                if (p->isVisible()) p->done(QDialog::Rejected);
                return;
            }
            if (auto* e = qobject_cast<FrmEsitoImportazione*>(&d)) {
                passi.esito = e->Testo()->toPlainText().toStdString();
                Fotografa(*e, (std::string(foto) + "_esito.png").c_str());
                QTest::mouseClick(e->Chiudi(), Qt::LeftButton);
                return;
            }
            d.reject();
        };
    }

    suite::ui::HostQuadro* HostAperto() const {
        for (QMdiSubWindow* s : f_->MdiClient1->subWindowList())
            if (auto* h = qobject_cast<suite::ui::HostQuadro*>(s)) return h;
        return nullptr;
    }

    static bool Contiene(const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    }
};

TEST_F(PercorsoImportazione, IlFileTelematicoDiRedditiPFSiImportaDalMenuConIlSuoEsito) {
    Avvia();
    f_->resize(1280, 900);
    QApplication::setActiveWindow(f_);
    Passi passi;
    ASSERT_TRUE(ClicMenu(QStringLiteral("Telematico"), QStringLiteral("Importazione da file telematico"),
                         Importa("740", false, QStringLiteral("RPF23_DIMOSTRATIVO"), passi, "importazione_740")));
    EXPECT_EQ(passi.titoli, (std::vector<std::string>{"Importazione da file", "Importazione da telematico",
                                                      "Esito dell'importazione"}))
        << ::testing::PrintToString(messaggi_->Testi());
    // The choice opened on the root's telematic folder and listed its files at once.
    EXPECT_EQ(std::filesystem::path(passi.cartella).filename(), "TELE");
    EXPECT_TRUE(Contiene(passi.elencati, "RPF23_DIMOSTRATIVO")) << ::testing::PrintToString(passi.elencati);
    EXPECT_NE(passi.esito.find("RSSMRA80A01H501U: importata"), std::string::npos) << passi.esito;
    EXPECT_NE(passi.esito.find("GLLNNA85M41F205X: importata"), std::string::npos) << passi.esito;
    EXPECT_NE(passi.esito.find("31022023"), std::string::npos) << passi.esito;
}

// After the import of the demo file, ROSSI's quadri show what the post-import members made of
// the imported rows: the quadro the family business and section II of quadro RS refer to, the
// category of the contributions module, the description of the parameters, the residence and
// the IRAP region with its leading zero.
TEST_F(PercorsoImportazione, IQuadriImportatiMostranoCioCheNeHannoFattoLeFunzioniDiImportazione) {
    Avvia();
    f_->resize(1280, 900);
    QApplication::setActiveWindow(f_);
    Passi passi;
    ASSERT_TRUE(ClicMenu(QStringLiteral("Telematico"), QStringLiteral("Importazione da file telematico"),
                         Importa("740", false, QStringLiteral("RPF23_DIMOSTRATIVO"), passi, "importazione_740_quadri")));
    ASSERT_NE(passi.esito.find("RSSMRA80A01H501U: importata"), std::string::npos) << passi.esito;
    messaggi_->Pulisci();
    ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Scelta Quadri"),
                         CercaDichiarante(QStringLiteral("ROSSI"))));
    ASSERT_EQ(CodiceFiscaleAperto(), "RSSMRA80A01H501U");
    struct Caso {
        const char* quadro;
        const char* campo;
        const char* valore;
    };
    const Caso casi[] = {
        {"740_CIF", "D4COLQRIF", "RG"},
        {"740_RS2", "QRS1QUADRORIF", "RG"},
        {"740_RR1", "QR1CATEGORIA", "3"},
        {"740_PAR", "PARDESCRPROV", "Zelvatronquimadessura quadro RG"},
        {"740_FD", "D4RESINDIR", "DEI MILLE"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.quadro);
        ASSERT_TRUE(DoppioClicQuadro(c.quadro));
        auto* f = FinestraForm();
        ASSERT_NE(f, nullptr) << ::testing::PrintToString(messaggi_->Testi());
        EXPECT_EQ(f->TestoMostrato(c.campo).toStdString(), c.valore);
        Fotografa(*f_, (std::string("importato_") + c.quadro + ".png").c_str());
        ASSERT_TRUE(f->ChiudiQuadro());
        Attendi();
    }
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
    Avvia();
    f_->resize(1280, 900);
    QApplication::setActiveWindow(f_);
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
        ASSERT_TRUE(ClicMenu(QStringLiteral("Telematico"), QStringLiteral("Importazione da file telematico"),
                             Importa(c.procedura, false, QString::fromLatin1(c.file), passi, c.foto)));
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

// The XML return file of the demo, through the same menu entry with the XML format chosen: only
// its ".xml" files are offered, and the report lists its three declarations, each with its
// frontispiece and credit rows.
TEST_F(PercorsoImportazione, IlFileXMLDiRedditiPFSiImportaDalloStessoMenu) {
    Avvia();
    f_->resize(1280, 900);
    QApplication::setActiveWindow(f_);
    Passi passi;
    ASSERT_TRUE(ClicMenu(QStringLiteral("Telematico"), QStringLiteral("Importazione da file telematico"),
                         Importa("740", true, QStringLiteral("RPF23_DIMOSTRATIVO.xml"), passi, "importazione_xml")));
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
    Avvia();
    f_->resize(1280, 900);
    QApplication::setActiveWindow(f_);
    ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Scelta Quadri"),
                         CercaDichiarante(QStringLiteral("ROSSI"))));
    ASSERT_EQ(CodiceFiscaleAperto(), "RSSMRA80A01H501U");
    messaggi_->Pulisci();
    Passi passi;
    ASSERT_TRUE(ClicMenu(QStringLiteral("Telematico"), QStringLiteral("Importazione da file telematico"),
                         Importa("740", false, QStringLiteral("RPF23_DIMOSTRATIVO"), passi, "importazione_aperto")));
    EXPECT_EQ(passi.titoli, std::vector<std::string>{});
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{importazione::TestoDichiaranteAperto});
}

// Quadro RU of ROSSI, new: "Riporto da telematico" opens the file choice on the telematic
// folder with its files listed, the demo file's RU rows are carried, the panel says what it
// carried and the imported modules are reached with the section's record arrows.
TEST_F(PercorsoImportazione, IlRiportoDaTelematicoDelQuadroRUDiceCosaHaRiportatoEMostraIModuli) {
    Avvia();
    f_->resize(1280, 900);
    QApplication::setActiveWindow(f_);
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
    auto* codice = [&]() -> suite::ui::KelInput* {
        for (auto* c : sezione1->findChildren<suite::ui::KelInput*>())
            if (c->KelMacro() == "RU1CODCRED") return c;
        return nullptr;
    }();
    ASSERT_NE(codice, nullptr);
    EXPECT_EQ(codice->KelValue().toStdString(), "L3");
}

}  // namespace
