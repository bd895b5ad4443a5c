// The service jobs walked as a user does on a freshly laid demo root: the menu "Servizi" clicked,
// the selection wizard answered with clicks and keys, the walk's progress window watched (its
// Stop button pressed in one run) and left open as the run's report, then closed with its
// button; the reports of the jobs that write one shown in the program's read-only text window.
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include "base/resolver.h"
#include "import/tests/dichiarazioni_generate.h"
#include "importazione_menu.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "outside/KelRd4ser02W32/kelrd4ser02w32.h"
#include "percorso_fixture.h"
#include "ret/tests/anagrafica_prova.h"
#include "services/jobs/crd4contrrv.h"
#include "services/jobs/creportiiacc.h"
#include "services/jobs/finestra_avanzamento.h"
#include "services/servizisuite.h"
#include "services/wizard/finestra_wizard.h"
#include "ui/messaggi_qt.h"

using namespace prova_percorso;

namespace {

const QString kServizi = QStringLiteral("Servizi");
constexpr const char* kRossi = "RSSMRA80A01H501U";

// The rows of the walk's list as "code|name|outcome".
std::vector<std::string> Righe(const lavori::FinestraScelta& w) {
    std::vector<std::string> v;
    QTreeWidget* t = w.Elenco();
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* r = t->topLevelItem(i);
        v.push_back((r->text(0) + "|" + r->text(1) + "|" + r->text(2)).toStdString());
    }
    return v;
}

class PercorsoServizi : public Percorso {
protected:
    void SetUp() override {
        Percorso::SetUp();
        kelrd4ser02w32::Registro().Azzera();
        suite::StatoServizi().adeguamentoW32 = 0;
        // the archive path in the environment, as the program's start puts it there
        suite::AmbienteImposta("PathARC", radice_.string());
        // the program's own windows for the reports; the message boxes stay scripted
        suite::ui::InstallaServiziQt();
        messaggi_ = suite::InstallaCopioneMessaggi();
        Avvia();
        f_->resize(1280, 900);
        QApplication::setActiveWindow(f_);
    }
    void TearDown() override {
        lavori::FinestraScelta::AdOgniPasso({});
        suite::InstallaVisualizzatoreTesto(nullptr);
        suite::AmbienteCancella("PathARC");
        Percorso::TearDown();
    }

    // The wizard as the user answers it: "Avanti >" on the introduction; on the limits page
    // (when there is one) the first and the second code typed, each left with Tab; "Avanti >"
    // again to start. Other dialogs are left alone (the walk's window is watched apart).
    RispostaModale::Azione Wizard(const QString& da = {}, const QString& a = {}) {
        return [this, da, a](QDialog& d) {
            auto* w = qobject_cast<wizard::FinestraWizard*>(&d);
            if (!w) {
                if (!qobject_cast<lavori::FinestraScelta*>(&d)) d.reject();
                return;
            }
            titoloWizard_ = w->windowTitle().toStdString();
            QTest::mouseClick(w->Pulsante(1), Qt::LeftButton);
            Attendi();
            if (w->isVisible() && w->Limite(0) && w->Limite(0)->isVisible()) {
                for (auto [i, testo] : {std::pair{0, da}, std::pair{1, a}}) {
                    QLineEdit* e = w->Limite(i)->Editor();
                    QTest::mouseClick(e, Qt::LeftButton);
                    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(e, testo);
                    QTest::keyClick(e, Qt::Key_Tab);
                    Attendi();
                }
                Fotografa(*w, "percorso_servizi_limiti.png");
                QTest::mouseClick(w->Pulsante(1), Qt::LeftButton);
            }
        };
    }

    // The walk's window left on screen at the end of the run.
    lavori::FinestraScelta* FinestraPercorso() const {
        return qobject_cast<lavori::FinestraScelta*>(QApplication::activeModalWidget());
    }

    // Closes it with its button, as the user does.
    void ChiudiPercorso(lavori::FinestraScelta& w) {
        QPointer<lavori::FinestraScelta> p(&w);
        QTest::mouseClick(w.PulsanteStop(), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return p.isNull() || !p->isVisible(); }, 2000));
    }

    // ROSSI's VAT number in his anagraphic record and a second advance of 100,00 in the summary
    // record ("A", module 1) of the instalment plan's archive.
    static void SecondoAccontoDiRossi() {
        Pds anag;
        std::shared_ptr<Record> a;
        ASSERT_NO_FATAL_FAILURE(RecordAnagrafica740(anag, kRossi, a));
        ASSERT_EQ(a->Reposition(false), 0);
        a->Field("D4PARTIVA").SetValue("01234567890");
        ASSERT_EQ(a->Save(1), 0);
        std::string q(2048, ' ');
        q[0] = 'A';
        std::memcpy(q.data() + 1, kRossi, 16);
        q[17] = 'A';
        stint(1, q.data() + 18);
        ASSERT_EQ(cfstore("100.00", q.data(), 138, 7, 5, 13, 2), 0);
        const int h = isamoo("/usr/diz4/qrx", "u", "m");
        ASSERT_GE(h, 0);
        if (isamwa(h, q.data()) != 0) {
            ASSERT_EQ(isamrw(h, q.data()), 0);
        }
        isamcl(h);
    }

    std::string titoloWizard_;
};

// Limits by code 1 to 8 take VERDI (3), ROSSI (7) and BIANCHI (8). The library has no work of its
// own behind the job here, and the window says so of each declarant; the run is complete.
TEST_F(PercorsoServizi, TheAutomaticQuadriRunOverThreeDeclarantsShowsTheWalkAndItsReport) {
    int mostrata = 0;
    bool stopVisto = false;
    lavori::FinestraScelta::AdOgniPasso([&](lavori::FinestraScelta& w, int fatti) {
        ++mostrata;
        stopVisto = stopVisto || (w.isVisible() && w.PulsanteStop()->isVisible() &&
                                  w.PulsanteStop()->text() == QStringLiteral("Stop"));
        if (fatti == 1) Fotografa(w, "percorso_servizi_avanzamento.png");
    });
    ASSERT_TRUE(ClicMenu(kServizi, QStringLiteral("Quadri RH, RU e RS automatici"),
                         Wizard(QStringLiteral("1"), QStringLiteral("8"))));
    EXPECT_EQ(titoloWizard_, "Creazione automatica quadro RH, quadro RU e sezione ZFU del quadro RS");
    EXPECT_EQ(mostrata, 3);
    EXPECT_TRUE(stopVisto);
    lavori::FinestraScelta* w = FinestraPercorso();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Conclusa());
    EXPECT_EQ(w->windowTitle().toStdString(),
              "Creazione automatica quadro RH, quadro RU e sezione ZFU del quadro RS - Elaborazione dichiaranti");
    EXPECT_EQ(Righe(*w), (std::vector<std::string>{"3|VERDI GIUSEPPE|esaminato, nessun dato modificato",
                                                   "7|ROSSI MARIO|esaminato, nessun dato modificato",
                                                   "8|BIANCHI LAURA|esaminato, nessun dato modificato"}));
    EXPECT_EQ(w->Stato()->text().toStdString(), "Elaborazione conclusa.");
    EXPECT_EQ(w->PulsanteStop()->text().toStdString(), "Chiudi");
    Fotografa(*w, "percorso_servizi_report.png");
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Creazione automatica RH,RU e RS effettuata con successo."});
    ChiudiPercorso(*w);
    EXPECT_EQ(FinestraPercorso(), nullptr);
    const auto c = kelrd4ser02w32::Registro().Chiamate("WfnSceltaTraLimiti");
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].buffer.at(0), "0101");
    EXPECT_EQ(c[0].risultato, 3);
    suite::Semaforo altro;
    EXPECT_EQ(altro.Acquisisci(1, 3, 0, 0, 512, 0, 0), 1);
}

// Stop pressed while the first declarant is done: the other two are listed as not reached, and
// the closing message says how many were done instead of a success.
TEST_F(PercorsoServizi, StopOnTheWalkLeavesTheRestUntouchedAndSaysHowManyWereDone) {
    std::vector<std::string> scritti;
    kelrd4ser02w32::RegistraLavoro("rd4autoh", [&](const std::string& a) {
        scritti.push_back(a.substr(1, 16));
        return true;
    });
    lavori::FinestraScelta::AdOgniPasso([&](lavori::FinestraScelta& w, int fatti) {
        if (fatti == 1) {
            QTest::mouseClick(w.PulsanteStop(), Qt::LeftButton);
            Fotografa(w, "percorso_servizi_stop.png");
        }
    });
    ASSERT_TRUE(ClicMenu(kServizi, QStringLiteral("Quadri RH, RU e RS automatici"),
                         Wizard(QStringLiteral("1"), QStringLiteral("8"))));
    kelrd4ser02w32::RegistraLavoro("rd4autoh", {});
    EXPECT_EQ(scritti, std::vector<std::string>{"VRDGPP75M10L219I"});
    lavori::FinestraScelta* w = FinestraPercorso();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Righe(*w), (std::vector<std::string>{"3|VERDI GIUSEPPE|elaborato",
                                                   "7|ROSSI MARIO|non elaborato: elaborazione interrotta",
                                                   "8|BIANCHI LAURA|non elaborato: elaborazione interrotta"}));
    EXPECT_EQ(w->Stato()->text().toStdString(), "Elaborazione interrotta dall'utente.");
    Fotografa(*w, "percorso_servizi_interrotto.png");
    EXPECT_EQ(messaggi_->Testi(),
              std::vector<std::string>{"Creazione automatica RH,RU e RS non completata: dichiaranti elaborati 1 su 3."});
    ChiudiPercorso(*w);
}

// The RV11 check and the second-advance list from their menu lines: the confirmation page, then
// the report the library wrote in the read-only text window, or the word that it wrote none.
TEST_F(PercorsoServizi, TheReportsOfTheChecksOpenInATextWindowOrAreSaidMissing) {
    // the service library's stand-in writes no RV11 report
    ASSERT_TRUE(ClicMenu(kServizi, QStringLiteral("Verifica acconti addizionale comunale (RV11)"), Wizard()));
    EXPECT_EQ(titoloWizard_, lavori::TitoloRV11);
    EXPECT_EQ(kelrd4ser02w32::Registro().Chiamate("WfnControllaVE1RV").size(), 1u);
    const std::string rv11 = (radice_ / "diz4" / "repve1rv.txt").string();
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"L'elaborazione non ha prodotto il report " + rv11 + "."});
    // a report in its place (as the suite's library leaves it) is shown
    {
        std::ofstream(rv11, std::ios::binary) << "VERIFICA RIGO RV11\r\nRSSMRA80A01H501U  RV11 100,00  UVE1 90,00\r\n";
    }
    messaggi_->Pulisci();
    std::string mostrato;
    const char* foto = "percorso_servizi_report_rv11.png";
    const auto testo = [&](QDialog& d) {
        if (qobject_cast<wizard::FinestraWizard*>(&d)) return Wizard()(d);
        auto* t = d.findChild<QPlainTextEdit*>();
        if (!t) return d.reject();
        mostrato = t->toPlainText().toStdString();
        EXPECT_TRUE(t->isReadOnly());
        Fotografa(d, foto);
        d.accept();
    };
    ASSERT_TRUE(ClicMenu(kServizi, QStringLiteral("Verifica acconti addizionale comunale (RV11)"), testo));
    EXPECT_EQ(mostrato, "VERIFICA RIGO RV11\nRSSMRA80A01H501U  RV11 100,00  UVE1 90,00\n");
    EXPECT_TRUE(messaggi_->Testi().empty());

    // the second-advance list is written by the adaptation library into the user's folder, never
    // into the folder HOME names; on the demo root it lists nobody
    const std::string lista = ChildApp().PathUtente() + lavori::FileReportIIACC;
    const auto home = suite::AmbienteLeggi("HOME");
    ASSERT_TRUE(home);
    std::error_code ec;
    const bool giaInHome = std::filesystem::exists(std::filesystem::path(*home) / lavori::FileReportIIACC, ec);
    mostrato.clear();
    ASSERT_TRUE(ClicMenu(kServizi, QStringLiteral("Lista proroga dei secondi acconti"), testo));
    EXPECT_EQ(titoloWizard_, lavori::TitoloReportIIACC);
    EXPECT_TRUE(std::filesystem::exists(lista));
    EXPECT_EQ(suite::AmbienteLeggi("HOME"), home);
    EXPECT_EQ(std::filesystem::exists(std::filesystem::path(*home) / lavori::FileReportIIACC, ec), giaInHome);
    EXPECT_TRUE(mostrato.empty());
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Elaborazione completata, nessun elemento trovato."});
    // ROSSI with a VAT number and a second advance in the instalment plan's summary, as the
    // anagraphic data and the plan leave them: he is listed, and the list is shown
    SecondoAccontoDiRossi();
    messaggi_->Pulisci();
    foto = "percorso_servizi_report_iiacc.png";
    ASSERT_TRUE(ClicMenu(kServizi, QStringLiteral("Lista proroga dei secondi acconti"), testo));
    EXPECT_NE(mostrato.find("Proroga secondi acconti a decorrere da gennaio 2024"), std::string::npos) << mostrato;
    EXPECT_NE(mostrato.find("0007   RSSMRA80A01H501U ROSSI MARIO"), std::string::npos) << mostrato;
    EXPECT_TRUE(messaggi_->Testi().empty());
}

// Declarations of declarants new to the office imported from the menu's telematic file: each is
// found by its surname in the declarant selector and opens, under a code that is its number in the
// shared register; the job's walk over their codes (the wizard's limits) takes every one of them.
TEST_F(PercorsoServizi, NewDeclarantsImportedFromAFileAreFoundInTheSelectorAndWalkedByTheJobs) {
    const auto generati = dichiarazioni_generate::Scrivi(*suite::RisolviPercorso("TELE") / "RPF23_NUOVI", 6);
    prova_importazione::Passi passi;
    ASSERT_TRUE(ClicMenu(QStringLiteral("Telematico"), QStringLiteral("Importazione da file telematico"),
                         prova_importazione::Importa("740", false, QStringLiteral("RPF23_NUOVI"), passi,
                                                     "importazione_nuovi_dichiaranti")));
    ASSERT_NE(passi.esito.find("Dichiarazioni importate: 6 su 6"), std::string::npos) << passi.esito;
    messaggi_->Pulisci();
    Pds registro;
    ASSERT_TRUE(registro.Load("redunica"));
    ASSERT_GE(registro.ApriArchivio(0), 0);
    std::vector<std::string> attese;
    long primo = 32767, ultimo = 0;
    for (const auto& g : generati) {
        SCOPED_TRACE(g.cognome);
        ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Scelta Quadri"),
                             CercaDichiarante(QString::fromStdString(g.cognome))));
        ASSERT_EQ(CodiceFiscaleAperto(), g.codiceFiscale) << ::testing::PrintToString(messaggi_->Testi());
        const long codice = f_->m_ClMdi->DichiaranteCorrente().CodiceAzienda();
        auto u = registro.Record(0);
        u->Clear();
        u->Field("AUTR").SetValue("A");
        u->Field("AUCODFI").SetValue(g.codiceFiscale);
        ASSERT_EQ(u->Reposition(false), 0);
        EXPECT_EQ(u->Field("AUCODNO").Intero(), codice);
        EXPECT_EQ(u->Field("AUCOGNO").Testo(), g.cognome);
        ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Chiudi dichiarante")));
        attese.push_back(std::to_string(codice) + "|" + g.cognome + " " + g.nome + "|esaminato, nessun dato modificato");
        primo = std::min(primo, codice);
        ultimo = std::max(ultimo, codice);
    }
    ASSERT_TRUE(ClicMenu(kServizi, QStringLiteral("Quadri RH, RU e RS automatici"),
                         Wizard(QString::number(primo), QString::number(ultimo))));
    lavori::FinestraScelta* w = FinestraPercorso();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Conclusa());
    const std::vector<std::string> righe = Righe(*w);
    for (const auto& a : attese) EXPECT_NE(std::find(righe.begin(), righe.end(), a), righe.end()) << a << "\n"
                                                                                                    << ::testing::PrintToString(righe);
    Fotografa(*w, "percorso_servizi_nuovi_dichiaranti.png");
    ChiudiPercorso(*w);
}

}  // namespace
