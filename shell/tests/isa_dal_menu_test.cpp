// The ISA sheet window reached as a user reaches it: a declarant open in the session, the menu
// line of the ISA sheets, the window in the frame's MDI area, a sheet chosen in its key frame; and
// the whole road of a sheet from the business quadri's ISA box: typed, calculated, confirmed with
// its quadro, reopened from the menu with its values, printed and shown.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <filesystem>

#include "isa/sheet/schedaisa.h"
#include "isa/visualizzatore.h"
#include "isa/window/cstudi.h"
#include "isa/window/frmschedaisa.h"
#include "isa/window/frmschedaisa_finestra.h"
#include "isa_controls/ospite.h"
#include "isa_controls/ucstatoisa.h"
#include "ui/processi_qt.h"
#include "ret/dichiarazione.h"
#include "services/apertura.h"
#include "services/processi.h"
#include "sessione_fixture.h"
#include "scheda_isa_prova.h"
#include "ucisapanel.h"
#include "ui/logmessaggi.h"

using namespace prova_sessione;

namespace {

constexpr const char* kFerrari = "ABCDEF80A01Z404X";

class IsaDalMenu : public Sessione {
protected:
    void TearDown() override {
        suite::InstallaEsecutoreProcessi({});
        suite::InstallaServizioApertura(nullptr);
        Sessione::TearDown();
    }
};

// The menu line `voce` of the frame's menu `menu`, by their captions.
QAction* VoceMenu(QMenuBar* barra, const QString& menu, const QString& voce) {
    for (QAction* a : barra->actions())
        if (a->text() == menu && a->menu())
            for (QAction* v : a->menu()->actions())
                if (v->text() == voce) return v;
    return nullptr;
}

// The process runner of the walk: the user's opener ("xdg-open") is recorded and answers at once,
// every other program really runs (the stand-in ISA engine under its runtime).
struct Avviati {
    std::vector<suite::AvvioProcesso> apritore;
};
class EsecutoreCammino : public suite::EsecutoreProcesso {
public:
    explicit EsecutoreCammino(std::shared_ptr<Avviati> a) : avviati_(std::move(a)) {}
    bool Avvia(const suite::AvvioProcesso& avvio) override {
        if (avvio.programma != "xdg-open") return (vero_ = suite::ui::NuovoEsecutoreQt())->Avvia(avvio);
        avviati_->apritore.push_back(avvio);
        return apritore_ = true;
    }
    suite::StatoProcesso Stato() override {
        if (vero_) return vero_->Stato();
        return apritore_ ? suite::StatoProcesso::Terminato : suite::StatoProcesso::NonAvviato;
    }
    int CodiceUscita() const override { return vero_ ? vero_->CodiceUscita() : 0; }
    std::string UltimoErrore() const override { return vero_ ? vero_->UltimoErrore() : std::string(); }

private:
    std::shared_ptr<Avviati> avviati_;
    std::unique_ptr<suite::EsecutoreProcesso> vero_;
    bool apritore_ = false;
};

TEST_F(IsaDalMenu, TheMenuLineOpensTheSheetWindowOnTheOpenDeclarant) {
    Avvia();
    ASSERT_TRUE(ApriDirettamente(kFerrari));
    messaggi_->Pulisci();
    Variante nessuno = Variante::Mancante();
    ASSERT_TRUE(f_->RunModule("REDD", "KelRedISA23Lib.cStudi", 0, nessuno));
    Attendi();
    for (const auto& t : messaggi_->Testi()) ADD_FAILURE() << t;
    QMdiSubWindow* finestra = nullptr;
    for (QMdiSubWindow* s : f_->MdiClient1->subWindowList())
        if (s->widget() && s->widget()->objectName() == QLatin1String("frmSchedaISA")) finestra = s;
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(finestra->windowTitle().toStdString(), "Indicatori Sintetici di Affidabilità (ISA) 2023");
    auto modulo = f_->m_Modules->Trova("KelRedISA23Lib.cStudi");
    ASSERT_NE(modulo, nullptr);
    auto studi = std::dynamic_pointer_cast<isa::cStudi>(modulo->icGest);
    ASSERT_NE(studi, nullptr);
    frmSchedaISA& w = *studi->Finestra();
    const auto scelte = w.ScelteScheda();
    auto ag = std::find_if(scelte.begin(), scelte.end(), [](const auto& c) { return c.codiceIsa == "AG01U"; });
    ASSERT_NE(ag, scelte.end());
    ASSERT_TRUE(w.ApriScheda(*ag));
    Attendi();
    ASSERT_NE(w.SchedaISA(), nullptr);
    EXPECT_EQ(w.SchedaISA()->CodiceFiscale(), kFerrari);
    Fotografa(*f_, "isa_dal_menu.png");
    EXPECT_TRUE(studi->IsActive());
    // A new sheet opened from the menu belongs to no quadro: closing says where sheets are saved
    // and that the values are lost; No keeps the window, Yes closes it.
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbNo);
    EXPECT_FALSE(w.Chiudi());
    EXPECT_TRUE(studi->IsActive());
    messaggi_->Accoda(suite::vbYes);
    EXPECT_TRUE(w.Chiudi());
    ASSERT_EQ(messaggi_->Testi().size(), 2u);
    EXPECT_NE(messaggi_->Testi()[0].find("(menu \"Dichiarazione\", \"Riquadro ISA dei quadri d'impresa\")"),
              std::string::npos);
    EXPECT_NE(messaggi_->Testi()[0].find("Chiudendo ora i valori immessi andranno persi."), std::string::npos);
    Attendi();
    EXPECT_FALSE(studi->IsActive());
    f_->m_Modules->Clear();
}

TEST_F(IsaDalMenu, UnaSchedaCompilataDalQuadroDImpresaSiConfermaSiRiapreESiStampa) {
    auto avviati = std::make_shared<Avviati>();
    suite::InstallaEsecutoreProcessi([avviati] { return std::make_unique<EsecutoreCammino>(avviati); });
    // Nothing goes through the opener service: the viewer is a program the runner starts.
    auto apertura = suite::InstallaCopioneApertura();
    Avvia();
    f_->resize(1400, 900);
    ASSERT_TRUE(ApriDirettamente(kFerrari));
    messaggi_->Pulisci();

    // "Dichiarazione" > "Riquadro ISA dei quadri d'impresa": quadro RF, its ISA box, "Compila".
    QAction* riquadro = VoceMenu(f_->menuBar(), "D&ichiarazione", "Riquadro ISA dei &quadri d'impresa");
    ASSERT_NE(riquadro, nullptr);
    int aperture = 0;
    std::vector<std::string> nellaScheda, nelRiquadro;
    RispostaModale risposta([&](QDialog& d) {
        if (++aperture > 1) {
            d.reject();
            return;
        }
        auto* ospite = d.findChild<kelelecont23ctl::cOspiteQuadriImpresa*>();
        ASSERT_NE(ospite, nullptr);
        ospite->Schede()->setCurrentIndex(1);
        kelelecont23ctl::ucStatoISA* box = ospite->Stato(1);
        ASSERT_NE(box->schedaisa(), nullptr);
        EXPECT_EQ(box->schedaisa()->CodiceIsa(), "AG01U");
        // The sheet window, while "Compila" waits for it.
        QTimer::singleShot(0, [&] {
            isa::FinestraSchedaISA* w = FinestraSchedaAperta();
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(w->isModal());
            frmSchedaISA& f = *w->Form();
            w->menuNonModali = true;
            ASSERT_NO_FATAL_FAILURE(DigitaInA0(*w, "A0100101", QStringLiteral("250")));
            EXPECT_EQ(f.SchedaISA()->RecordS()->Item("E").Field("A0100101").Intero(), 250);
            // "Calcolo" > "Calcola Scheda": the engine runs, the result page opens, the outcome
            // stays in the message panel; "Visualizza Calcolo" opens the page again.
            f.Toolbar_ButtonClick("CALC");
            ASSERT_TRUE(w->Voce(QStringLiteral("mnuCalcoloLancia"))->isEnabled());
            w->Voce(QStringLiteral("mnuCalcoloLancia"))->trigger();
            Attendi();
            EXPECT_TRUE(f.SchedaISA()->SchedaCalcolata()) << ::testing::PrintToString(messaggi_->Testi());
            ASSERT_FALSE(w->KelInfoPanel1->Messaggi().isEmpty());
            EXPECT_EQ(w->KelInfoPanel1->Messaggi().back().testo.toStdString(),
                      "Calcolo eseguito: punteggio di affidabilità 8,5. Il risultato si rivede con \"Visualizza "
                      "Calcolo\" (Shift+F3).");
            ASSERT_EQ(avviati->apritore.size(), 1u);
            EXPECT_EQ(std::filesystem::path(avviati->apritore[0].argomenti.at(0)).filename(), "Calcolo.html");
            f.Toolbar_ButtonClick("CALC");
            ASSERT_TRUE(w->Voce(QStringLiteral("mnuCalcoloVisualizza"))->isEnabled());
            w->Voce(QStringLiteral("mnuCalcoloVisualizza"))->trigger();
            EXPECT_EQ(avviati->apritore.size(), 2u);
            Fotografa(*w, "isa_scheda_da_compila.png");
            messaggi_->Pulisci();
            w->cmdClose->click();
            nellaScheda = messaggi_->Testi();
        });
        box->BtnCompilaISA()->click();
        Attendi();
        EXPECT_EQ(FinestraSchedaAperta(), nullptr);
        EXPECT_EQ(box->PicturaStatus(0), 10);  // "Scheda: Modificata"
        EXPECT_EQ(ospite->DaConfermare(), QStringList{QStringLiteral("RF")});
        Fotografa(d, "isa_riquadro_da_confermare.png");
        // "Conferma": the quadri confirmed, the sheet stored.
        messaggi_->Pulisci();
        messaggi_->Accoda(suite::vbYes);
        d.findChild<QPushButton*>(QStringLiteral("cmdConferma"))->click();
        nelRiquadro = messaggi_->Testi();
        // The demo declarant has no precompiled data: the finding is listed (none on a
        // frontispiece box the return does not have), and the user stores the sheet all the same.
        ASSERT_FALSE(ospite->Controlli()->Messaggi().isEmpty());
        EXPECT_EQ(ospite->Controlli()->Messaggi()[0].sezione.toStdString(), "ISA - Dati precompilati");
        EXPECT_EQ(box->PicturaStatus(0), 4);  // "Scheda: Salvata"
        EXPECT_TRUE(ospite->DaConfermare().isEmpty());
        Fotografa(d, "isa_riquadro_confermato.png");
        messaggi_->Pulisci();
        d.findChild<QPushButton*>(QStringLiteral("cmdChiudi"))->click();
        EXPECT_TRUE(messaggi_->Testi().empty()) << ::testing::PrintToString(messaggi_->Testi());
    });
    riquadro->trigger();
    Attendi();
    ASSERT_EQ(aperture, 1);
    ASSERT_EQ(nellaScheda.size(), 1u);
    EXPECT_EQ(nellaScheda[0],
              "Si ricorda di confermare il quadro d'impresa per salvare le modifiche effettuate alla Scheda ISA.\r\n"
              "Le modifiche si salvano confermando il quadro RF (\"Registra (F10)\" nel quadro, \"Conferma\" nel riquadro "
              "dei quadri d'impresa): senza la conferma i valori immessi andranno persi.");
    EXPECT_EQ(nelRiquadro, (std::vector<std::string>{
                               "Il riquadro ISA riporta delle segnalazioni bloccanti (elenco \"Controlli del riquadro "
                               "ISA\").\r\nConfermare comunque i quadri d'impresa e salvare le schede ISA?",
                               "Confermata la scheda ISA del quadro RF (AG01U): salvata."}));

    // "Dichiarazione" > "Indici sintetici di affidabilità (ISA)": the stored sheet, with its values.
    QAction* schede = VoceMenu(f_->menuBar(), "D&ichiarazione", QString::fromUtf8("Indici sintetici di affidabilità (&ISA)"));
    ASSERT_NE(schede, nullptr);
    messaggi_->Pulisci();
    schede->trigger();
    Attendi();
    auto studi = std::dynamic_pointer_cast<isa::cStudi>(f_->m_Modules->Trova("KelRedISA23Lib.cStudi")->icGest);
    ASSERT_NE(studi, nullptr);
    frmSchedaISA& f = *studi->Finestra();
    isa::FinestraSchedaISA& w = *f.Widget();
    w.menuNonModali = true;
    const auto scelte = f.ScelteScheda();
    ASSERT_FALSE(scelte.empty());
    EXPECT_EQ(scelte[0].chiaveArchivio, "MD2");
    w.cmbChiave->setCurrentIndex(0);
    w.cmdApri->click();
    Attendi();
    ASSERT_NE(f.SchedaISA(), nullptr);
    EXPECT_EQ(f.SchedaISA()->RecordS()->Item("E").Field("A0100101").Intero(), 250);
    EXPECT_TRUE(f.SchedaISA()->SchedaCalcolata());
    w.SectionBar1->setCurrentIndex(IndiceSezione(w, QStringLiteral("QUADROA0")));
    Attendi();
    auto* giornate = qobject_cast<QLineEdit*>(w.IsaPanel1->Controllo("A0100101"));
    ASSERT_NE(giornate, nullptr);
    EXPECT_EQ(giornate->text().remove(QLatin1Char('.')).trimmed(), "250");
    // "Stampa": the PDF of the sheet, handed to the user's viewer.
    w.Pulsante(QStringLiteral("PRINT"))->trigger();
    ASSERT_EQ(avviati->apritore.size(), 3u);
    ASSERT_EQ(avviati->apritore[2].argomenti.size(), 1u);
    const std::filesystem::path pdf = avviati->apritore[2].argomenti[0];
    EXPECT_TRUE(pdf.is_absolute());
    EXPECT_EQ(pdf.extension(), ".PDF");
    EXPECT_TRUE(std::filesystem::is_regular_file(pdf));
    EXPECT_EQ(isa::ApertureInCorso(), 0);
    EXPECT_TRUE(apertura->richieste.empty());
    Fotografa(*f_, "isa_scheda_riaperta_stampata.png");
    EXPECT_TRUE(messaggi_->Testi().empty()) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_TRUE(f.Chiudi());
    Attendi();
    EXPECT_TRUE(messaggi_->Testi().empty()) << ::testing::PrintToString(messaggi_->Testi());
    f_->m_Modules->Clear();
}

}  // namespace
