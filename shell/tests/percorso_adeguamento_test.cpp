// The year adaptation walked as an office does it, on roots laid by lay_data_root: with last
// year's archives (--demo --anno-precedente) "Servizi" > "Adeguamento degli archivi" runs the
// adaptation module with its progress window and its report, the entry patches run and end at the
// next declarant choice, and every demo declarant opens in the new year with the quadri carried;
// the first activation's question answered Yes starts the same module; a plain demo root gets
// the message that there is nothing to adapt.
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QTreeWidget>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "base/env.h"
#include "generiche.h"
#include "ret/childapp.h"
#include "services/semaforo.h"
#include "percorso_fixture.h"
#include "programs/finestra_adeguamento.h"
#include "programs/kelrd4adeglib.h"
#include "services/messaggi.h"
#include "ui/messaggi_qt.h"

using namespace prova_percorso;
namespace fs = std::filesystem;

namespace {

const QString kServizi = QStringLiteral("Servizi");
const QString kAdeguamento = QStringLiteral("Adeguamento degli archivi");
constexpr const char* kDomandaProcedura = "E' necessario eseguire un adeguamento di procedura.\r\nSi vuole procedere?";
constexpr const char* kErrorePatch =
    "Si sono verificati degli errori nella fase di aggiornamento o l'aggiornamento è in esecuzione su un altro "
    "terminale.\r\nE' necessario riavviare la procedura.";

// A demo declarant of last year: how the selector finds it, and a quadro it carries.
struct DichiaranteDemo {
    const char* cognome;
    const char* codiceFiscale;
    const char* quadroRiportato;
};

class PercorsoAdeguamento : public Percorso {
protected:
    void SetUp() override { Prepara({"--demo", "--anno-precedente"}); }

    void Prepara(const std::vector<std::string>& opzioni) {
        AmbienteShell::SetUp();
        RipristinaAdeguamento();
        RegistraLibrerieProgramma();
        radice_ = base_ / "dati";
        std::string errore;
        ASSERT_TRUE(radice_modello::Copia(opzioni, radice_, errore)) << errore;
        ASSERT_TRUE(radice_modello::CopiaImpostazioni(opzioni, base_ / "config", errore)) << errore;
        suite::SalvaImpostazione(suite::RadiceRegistro(), "General", "PathARC", radice_.string());
        suite::ImpostaRadiceDati(radice_);
        // the archive path in the environment, as the program's start puts it there
        suite::AmbienteImposta("PATHARC", radice_.string());
        // the program's own progress window of the libraries; boxes and reports scripted
        suite::ui::InstallaServiziQt();
        messaggi_ = suite::InstallaCopioneMessaggi();
        visti_ = suite::InstallaCopioneVisualizzatore();
    }
    void TearDown() override {
        kelrd4adeglib::FinestraAdeguamento::AdOgniPasso({});
        suite::InstallaFinestraAvanzamento(nullptr);
        suite::InstallaVisualizzatoreTesto(nullptr);
        suite::AmbienteCancella("PATHARC");
        Percorso::TearDown();
    }

    bool Marcatore(const char* nome) const { return fs::exists(radice_ / "diz4" / nome); }
    bool Mostrato(const std::string& testo) const {
        for (const auto& t : messaggi_->Testi())
            if (t.find(testo) != std::string::npos) return true;
        return false;
    }

    // The modal dialogs of a run of the module: the progress window is photographed once while
    // it works, the report read and photographed, then closed with its button.
    RispostaModale::Azione Rapporto() {
        return [this](QDialog& d) {
            auto* r = qobject_cast<kelrd4adeglib::RapportoAdeguamento*>(&d);
            if (!r) {
                if (!qobject_cast<kelrd4adeglib::FinestraAdeguamento*>(&d)) d.reject();
                return;
            }
            titoloRapporto_ = r->windowTitle().toStdString();
            esitoRapporto_ = r->Esito()->text().toStdString();
            messaggiRapporto_ = r->Messaggi()->toPlainText().toStdString();
            for (int i = 0; i < r->Dichiaranti()->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* it = r->Dichiaranti()->topLevelItem(i);
                righeRapporto_[it->text(1).toStdString()] = {it->text(4).toStdString(), it->text(3).toStdString()};
            }
            Fotografa(*r, "adeguamento_rapporto.png");
            QTest::mouseClick(r->PulsanteChiudi(), Qt::LeftButton);
        };
    }

    // Watches the progress window at every step: shown, with the step's text and the bar moving.
    void OsservaAvanzamento() {
        kelrd4adeglib::FinestraAdeguamento::AdOgniPasso([this](kelrd4adeglib::FinestraAdeguamento& w, int indice) {
            ++passiVisti_;
            if (!w.isVisible()) finestraNascosta_ = true;
            if (indice == 5) {
                testoPasso_ = w.EtichettaPasso()->text().toStdString();
                valoreBarra_ = w.Barra()->value();
                Fotografa(w, "adeguamento_avanzamento.png");
            }
        });
    }

    // Opens the declarant from the menu as the user does and reads its chooser: the quadro's
    // row shows "Compilato". The declarant is closed again.
    void ApriNelNuovoAnno(const DichiaranteDemo& d) {
        SCOPED_TRACE(d.cognome);
        ScegliDichiarante(QString::fromUtf8(d.cognome), d.codiceFiscale);
        QTreeWidgetItem* riga = RigaQuadro(d.quadroRiportato);
        ASSERT_NE(riga, nullptr) << d.quadroRiportato;
        EXPECT_EQ(riga->text(2).toStdString().substr(0, 9), "Compilato") << d.quadroRiportato;
        EXPECT_TRUE(f_->Dichiarazione->Quadro(d.quadroRiportato)->Stato().Compilato());
        Variante nessuno = Variante::Mancante();
        f_->RunModule("REDD", "ChiudiDichiarante", 0, nessuno);
        Attendi();
    }

    // No progress window of the libraries is left on the screen.
    static int FinestreAvanzamentoAperte() {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == QStringLiteral("Attenzione!!")) ++n;
        return n;
    }

    std::shared_ptr<suite::VisualizzatoreTestoCopione> visti_;
    std::string titoloRapporto_, esitoRapporto_, messaggiRapporto_, testoPasso_;
    std::map<std::string, std::pair<std::string, std::string>> righeRapporto_;  // tax code: outcome, quadri
    int passiVisti_ = 0, valoreBarra_ = -1;
    bool finestraNascosta_ = false;
};

const DichiaranteDemo kDichiaranti[] = {
    {.cognome = "ROSSI", .codiceFiscale = "RSSMRA80A01H501U", .quadroRiportato = "740_RA"},
    {.cognome = "BIANCHI", .codiceFiscale = "BNCLRA82C45F205Z", .quadroRiportato = "740_RB"},
    {.cognome = "VERDI", .codiceFiscale = "VRDGPP75M10L219I", .quadroRiportato = "740_FA"},
    {.cognome = "NERI", .codiceFiscale = "NREFNC68T52A944Y", .quadroRiportato = "740_RC"},
};

TEST_F(PercorsoAdeguamento, DalMenuAdeguaEOgniDichiaranteApreNelNuovoAnnoIQuadriRiportati) {
    // The first activation asks to adapt: No, the user works on the archives as they are.
    messaggi_->Accoda(suite::vbNo);
    AvviaInPrimoPiano();
    ASSERT_EQ(messaggi_->Testi(), std::vector<std::string>{kDomandaProcedura});
    messaggi_->Pulisci();

    // From the menu: the replacement of this year's declarants is confirmed, the run shows its
    // progress and its report.
    OsservaAvanzamento();
    messaggi_->Accoda(suite::vbYes);
    ASSERT_TRUE(ClicMenu(kServizi, kAdeguamento, Rapporto()));
    EXPECT_TRUE(Mostrato("l'adeguamento li sostituisce con quelli riportati da Redditi 2022"));
    EXPECT_TRUE(Mostrato("Adeguamento Redditi 2022 -> Redditi PF 2023 eseguito correttamente"));
    EXPECT_EQ(passiVisti_, 25);
    EXPECT_FALSE(finestraNascosta_);
    EXPECT_EQ(testoPasso_, "Passo 6 di 25: Terreni (RA)");
    EXPECT_EQ(valoreBarra_, 5);
    EXPECT_TRUE(Marcatore("rd4ok23"));
    EXPECT_EQ(titoloRapporto_, "Adeguamento degli archivi - Rapporto");
    EXPECT_NE(esitoRapporto_.find("eseguito: dichiaranti adeguati 4, non adeguati 1"), std::string::npos)
        << esitoRapporto_;
    for (const auto& d : kDichiaranti) {
        EXPECT_EQ(righeRapporto_[d.codiceFiscale].first, "Adeguato") << d.cognome;
        EXPECT_NE(righeRapporto_[d.codiceFiscale].second.find(std::string(d.quadroRiportato).substr(4)),
                  std::string::npos)
            << d.cognome << ": " << righeRapporto_[d.codiceFiscale].second;
    }
    EXPECT_EQ(righeRapporto_["GLLLCU90E15D612E"],
              std::make_pair(std::string("Non adeguato: escluso nel 2022, solo il frontespizio"),
                             std::string("FD")));
    EXPECT_NE(messaggiRapporto_.find("ROSSI"), std::string::npos) << messaggiRapporto_;

    // The first declarant choice runs the entry patches: they end, and nothing failed.
    messaggi_->Pulisci();
    for (const auto& d : kDichiaranti) ApriNelNuovoAnno(d);
    EXPECT_FALSE(Mostrato(kErrorePatch));
    for (const char* m : {"rd4tab23", "RD4RFG23", "DisattivaRU", "RD4UCC23", "rd4uvr23", "RD4SOISA", "rd4uv223"})
        EXPECT_TRUE(Marcatore(m)) << m;
    EXPECT_EQ(FinestreAvanzamentoAperte(), 0);
    // A report the patches show carries its title, not its path.
    for (const auto& v : visti_->visti) EXPECT_FALSE(v.titolo.empty()) << v.percorso;
}

TEST_F(PercorsoAdeguamento, LaPrimaAttivazioneAvviaLAdeguamentoELePatchDIngresso) {
    // Yes to the frame's question, Yes to the module's: the same module runs, then the entry
    // patches, before the user can do anything.
    messaggi_->Accoda(suite::vbYes);
    messaggi_->Accoda(suite::vbYes);
    {
        RispostaModale risposta(Rapporto());
        AvviaInPrimoPiano();
        AttendiFinche([&] { return !titoloRapporto_.empty(); });
    }
    ASSERT_FALSE(messaggi_->Testi().empty());
    EXPECT_EQ(messaggi_->Testi().front(), kDomandaProcedura);
    EXPECT_EQ(titoloRapporto_, "Adeguamento degli archivi - Rapporto");
    EXPECT_TRUE(Marcatore("rd4ok23"));
    EXPECT_TRUE(Marcatore("rd4uv223"));
    EXPECT_FALSE(Mostrato(kErrorePatch));
    EXPECT_EQ(FinestreAvanzamentoAperte(), 0);
    ApriNelNuovoAnno(kDichiaranti[0]);
}

// The root adapted by the command-line stand-in: the program starts on it without a question,
// its entry patches end at the first activation, and ROSSI opens with his quadri.
TEST_F(PercorsoAdeguamento, DopoIlProgrammaAdeguamentoIlProgrammaApreRossi) {
    QProcess adeguamento;
    adeguamento.start(QStringLiteral(REDDITI_BIN_DIR "/adeguamento"), {QString::fromStdString(radice_.string())});
    ASSERT_TRUE(adeguamento.waitForFinished(120000));
    ASSERT_EQ(adeguamento.exitCode(), 0) << adeguamento.readAllStandardOutput().toStdString();
    AvviaInPrimoPiano();
    EXPECT_FALSE(Mostrato(kDomandaProcedura));
    EXPECT_FALSE(Mostrato(kErrorePatch));
    EXPECT_TRUE(Marcatore("rd4uv223"));
    EXPECT_EQ(FinestreAvanzamentoAperte(), 0);
    for (const auto& d : kDichiaranti) ApriNelNuovoAnno(d);
}

// One step off the road: the module refuses while a declarant is open and while another
// workstation works on the archives, and a No to the replacement changes nothing.
TEST_F(PercorsoAdeguamento, DichiaranteApertoAltraPostazioneENoNonToccanoGliArchivi) {
    messaggi_->Accoda(suite::vbNo);
    AvviaInPrimoPiano();
    ScegliDichiarante(QStringLiteral("ROSSI"), "RSSMRA80A01H501U");
    messaggi_->Pulisci();
    ASSERT_TRUE(ClicMenu(kServizi, kAdeguamento));
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Chiudere il dichiarante aperto prima di adeguare gli archivi."});
    Variante nessuno = Variante::Mancante();
    f_->RunModule("REDD", "ChiudiDichiarante", 0, nessuno);

    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbNo);
    ASSERT_TRUE(ClicMenu(kServizi, kAdeguamento));
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_NE(messaggi_->Testi()[0].find("sono presenti 6 dichiaranti"), std::string::npos) << messaggi_->Testi()[0];

    // Another workstation holds the semaphore (a lock of its own on the semaphore's file).
    const int altra = ::open((radice_ / suite::FileSemaforo).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(altra, 0);
    struct flock fl {};
    fl.l_type = F_RDLCK;
    fl.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(altra, F_OFD_SETLK, &fl), 0);
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbYes);
    ASSERT_TRUE(ClicMenu(kServizi, kAdeguamento, Rapporto()));
    ::close(altra);
    ASSERT_EQ(messaggi_->Testi().size(), 2u);
    EXPECT_NE(messaggi_->Testi()[1].find("in uso su un'altra postazione"), std::string::npos) << messaggi_->Testi()[1];
    EXPECT_TRUE(titoloRapporto_.empty());
    EXPECT_FALSE(Marcatore("rd4ok23"));
    // This year's declarants are all still there: FERRARI, whom last year does not know, opens.
    ScegliDichiarante(QStringLiteral("FERRARI"), "ABCDEF80A01Z404X");
}

class PercorsoAdeguamentoDemo : public PercorsoAdeguamento {
protected:
    void SetUp() override { Prepara({"--demo"}); }
};

TEST_F(PercorsoAdeguamentoDemo, SenzaArchiviDellAnnoPrecedenteNonCeNullaDaAdeguare) {
    AvviaInPrimoPiano();
    EXPECT_TRUE(messaggi_->Testi().empty());  // no question at the first activation
    ASSERT_TRUE(ClicMenu(kServizi, kAdeguamento, Rapporto()));
    EXPECT_EQ(messaggi_->Testi(),
              std::vector<std::string>{"Negli archivi Redditi 2022 non risultano dichiarazioni da adeguare: gli archivi di "
                                       "Redditi PF 2023 restano come sono."});
    EXPECT_TRUE(titoloRapporto_.empty());
    EXPECT_FALSE(Marcatore("rd4ok23"));
    ScegliDichiarante(QStringLiteral("ROSSI"), "RSSMRA80A01H501U");
}

TEST_F(PercorsoAdeguamentoDemo, ControlliTelematiciDiceCheIlProgrammaNonEInstallato) {
    std::vector<std::string> avvii;
    ImpostaAvvioEsterno([&](const QString& p, const QStringList& a) {
        avvii.push_back((p + " " + a.join(' ')).toStdString());
        return true;
    });
    AvviaInPrimoPiano();
    ASSERT_TRUE(ClicMenu(QStringLiteral("Telematico"), QStringLiteral("Controlli telematici")));
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Il programma KelOmbrixematico.exe non è installato nel PC."});
    EXPECT_TRUE(avvii.empty());

    // Installed in the program folder's "bin": it starts, nothing is said.
    const fs::path programma = fs::path(ChildApp().PathProgramma()) / "bin" / "KelOmbrixematico.exe";
    struct Installato {
        explicit Installato(const fs::path& p) : p_(p) {
            fs::create_directories(p.parent_path());
            std::ofstream(p) << "x";
        }
        ~Installato() {
            std::error_code ec;
            fs::remove(p_, ec);
            ImpostaAvvioEsterno({});
        }
        fs::path p_;
    } installato(programma);
    messaggi_->Pulisci();
    ASSERT_TRUE(ClicMenu(QStringLiteral("Telematico"), QStringLiteral("Controlli telematici")));
    EXPECT_TRUE(messaggi_->Testi().empty());
    EXPECT_EQ(avvii, std::vector<std::string>{programma.string() + " VERSIONECONTROLLI"});
}

}  // namespace
