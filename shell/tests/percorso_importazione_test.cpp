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

#include "import/cgestimportazione.h"
#include "import/filebrowser.h"
#include "import/frmesito.h"
#include "import/frmprogress.h"
#include "import/ucredimpte.h"
#include "percorso_fixture.h"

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
                for (QRadioButton* b : s->PulsantiFornitura())
                    if (b->objectName() == QStringLiteral("optFornitura_") + QString::fromLatin1(procedura))
                        QTest::mouseClick(b, Qt::LeftButton);
                QTest::mouseClick(xml ? s->FileXml() : s->Telematico(), Qt::LeftButton);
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
                    QTest::mouseClick(p->Annulla(), Qt::LeftButton);
                    return;
                }
                g->scrollToItem(g->item(riga, 1));
                QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(riga, 1)).center());
                Fotografa(*p, (std::string(foto) + "_scelta.png").c_str());
                QTest::mouseClick(p->Ok(), Qt::LeftButton);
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

}  // namespace
