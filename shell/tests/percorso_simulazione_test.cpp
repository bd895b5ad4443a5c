// The simulation of a return, walked as a user does on a freshly laid demo root: ROSSI's
// chooser, "Simulazione" > "Nuova simulazione", quadri RP and RN opened in the simulation, RP1
// changed there, back to the return, "Ripresa dati da simulazione" with RP ticked, and the new
// figure in the return's RP; then the simulation entered again from the menu and deleted after
// its question. Every message box a step shows is seen by the test.
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "percorso_fixture.h"
#include "ripresasim.h"
#include "services/servizisuite.h"

using namespace prova_percorso;

namespace {

constexpr const char* kRossi = "RSSMRA80A01H501U";

class PercorsoSimulazione : public Percorso {
protected:
    // F10 saves and closes, Esc closes: the window goes and leaves no frame behind.
    void Chiudi(suite::ui::FinestraMotore* f, Qt::Key tasto) {
        Attiva(*f);
        QTest::keyClick(f, tasto);
        Attendi(10);
        EXPECT_EQ(FinestraForm(), nullptr) << ::testing::PrintToString(messaggi_->Testi());
    }

    // RP1 column 1 (medical expenses) as quadro RP shows it in the form window.
    std::string SpeseSanitarie() {
        suite::ui::FinestraMotore* rp = Apri("740_RP");
        if (!rp) return "<RP non aperto>";
        const std::string v = rp->TestoMostrato("RPI0026").toStdString();
        Chiudi(rp, Qt::Key_Escape);
        return v;
    }
    void ScriviSpeseSanitarie(const QString& importo) {
        suite::ui::FinestraMotore* rp = Apri("740_RP");
        ASSERT_NE(rp, nullptr);
        DigitaCampo(*rp, "RPI0026", importo);
        Chiudi(rp, Qt::Key_F10);
    }

    QToolButton* BottoneSimulazione() const {
        if (!f_->sq) return nullptr;
        for (auto* b : f_->sq->findChildren<QToolButton*>())
            if (b->text() == QStringLiteral("Simulazione")) return b;
        return nullptr;
    }

    // A click on the chooser's "Simulazione" and, in the menu that opens, on `voce` (an empty
    // `voce` closes the menu again). The entries offered go into `offerte`; with `foto` the open
    // menu is photographed. Every modal dialog the entry opens goes to `dialogo`. False when the
    // button or the entry is not there.
    bool ClicSimulazione(const QString& voce, RispostaModale::Azione dialogo = {}, QStringList* offerte = nullptr,
                         const char* foto = nullptr) {
        QToolButton* b = BottoneSimulazione();
        if (!b || !b->isVisible()) return false;
        bool trovata = false, aperto = false;
        RispostaModale risposta(std::move(dialogo));
        QTimer::singleShot(100, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            aperto = true;
            QStringList testi;
            for (QAction* a : menu->actions()) testi << a->text();
            if (offerte) *offerte = testi;
            if (foto) Fotografa(*menu, foto);
            for (QAction* a : menu->actions())
                if (a->text() == voce && a->isEnabled()) {
                    trovata = true;
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                    return;
                }
            menu->close();
        });
        QTest::mouseClick(b, Qt::LeftButton);
        Attendi(10);
        dialoghi_.insert(dialoghi_.end(), risposta.titoli.begin(), risposta.titoli.end());
        EXPECT_TRUE(aperto) << "il menu della simulazione non si è aperto";
        return trovata || voce.isEmpty();
    }
    // The frame's menu "Dichiarazione" > "Simulazione" > "Dichiarazione in simulazione", chosen
    // (a nested entry, run as its click does). False when the entry is not there.
    bool VoceDichiarazioneInSimulazione() {
        for (QAction* a : f_->menuBar()->actions()) {
            if (SenzaAcceleratore(a->text()) != QStringLiteral("Dichiarazione") || !a->menu()) continue;
            for (QAction* s : a->menu()->actions()) {
                if (SenzaAcceleratore(s->text()) != QStringLiteral("Simulazione") || !s->menu()) continue;
                for (QAction* v : s->menu()->actions())
                    if (v->text() == QStringLiteral("Dichiarazione in simulazione") && v->isEnabled()) {
                        v->trigger();
                        Attendi(10);
                        return true;
                    }
            }
        }
        return false;
    }

    QStringList Offerte() {
        QStringList v;
        ClicSimulazione(QString(), {}, &v);
        return v;
    }

    // The resume dialog: only RP left ticked (a click on each other ticked row), a photograph,
    // "Elabora".
    static RispostaModale::Azione RiprendiSoloRP(std::vector<std::string>* elencate) {
        return [elencate](QDialog& d) {
            auto* r = qobject_cast<frmRipresaSIM*>(&d);
            if (!r) {
                d.reject();
                return;
            }
            Attendi();
            QTableWidget* g = r->Griglia();
            for (int i = 0; i < static_cast<int>(r->Elenco().size()); ++i) {
                const auto& v = r->Elenco()[static_cast<size_t>(i)];
                if (elencate) elencate->push_back(v.chiave + (v.d ? " non compilato" : v.s ? " scelto" : ""));
                if (v.s != (v.chiave == "740_RP")) {
                    g->scrollToItem(g->item(i, 1));
                    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(i, 1)).center());
                }
            }
            Fotografa(*r, "simulazione_ripresa.png");
            QTest::mouseClick(r->PulsanteElabora(), Qt::LeftButton);
        };
    }
};

TEST_F(PercorsoSimulazione, LaSimulazioneCopiaLaDichiarazioneERiportaIlQuadroRPRipreso) {
    ApriRossi();
    ScriviSpeseSanitarie(QStringLiteral("1000,00"));
    messaggi_->Pulisci();

    // The return proper of a declarant without a simulation offers a new one only.
    QStringList offerte;
    ASSERT_TRUE(ClicSimulazione(QStringLiteral("Nuova simulazione"), {}, &offerte, "simulazione_menu_dichiarazione.png"));
    EXPECT_EQ(offerte, QStringList{QStringLiteral("Nuova simulazione")});
    EXPECT_EQ(WfnGetLivelloSimulazione(), 1);
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{});

    // The simulation holds the return: its frontispiece and RP compiled, RP1 as it was.
    ASSERT_NE(RigaQuadro("740_FD"), nullptr);
    EXPECT_TRUE(f_->Dichiarazione->Quadro("740_FD")->Stato().Compilato());
    EXPECT_TRUE(f_->Dichiarazione->Quadro("740_RP")->Stato().Compilato());
    EXPECT_EQ(SpeseSanitarie(), "1.000,00");
    Fotografa(*f_, "simulazione_scelta_quadri.png");
    ScriviSpeseSanitarie(QStringLiteral("2500,00"));
    suite::ui::FinestraMotore* rn = Apri("740_RN");
    ASSERT_NE(rn, nullptr);
    Fotografa(*rn, "simulazione_rn.png");
    Chiudi(rn, Qt::Key_Escape);
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{});

    ASSERT_TRUE(ClicSimulazione(QStringLiteral("Torna alla dichiarazione"), {}, &offerte, "simulazione_menu.png"));
    EXPECT_EQ(offerte, (QStringList{QStringLiteral("Torna alla dichiarazione"), QStringLiteral("Elimina simulazione")}));
    EXPECT_EQ(WfnGetLivelloSimulazione(), 0);
    // The return proper kept its own figure.
    EXPECT_EQ(SpeseSanitarie(), "1.000,00");

    // Now it offers to enter the simulation and to resume from it, and no new one over it.
    ASSERT_TRUE(ClicSimulazione(QString(), {}, &offerte, "simulazione_menu_con_simulazione.png"));
    EXPECT_EQ(offerte, (QStringList{QStringLiteral("Dichiarazione in simulazione"),
                                    QStringLiteral("Ripresa dati da simulazione")}));
    std::vector<std::string> elencate;
    messaggi_->Pulisci();
    ASSERT_TRUE(ClicSimulazione(QStringLiteral("Ripresa dati da simulazione"), RiprendiSoloRP(&elencate)));
    EXPECT_EQ(dialoghi_.back(), "Ripresa dati da simulazione ");
    EXPECT_NE(std::find(elencate.begin(), elencate.end(), "740_RP scelto"), elencate.end())
        << ::testing::PrintToString(elencate);
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Elaborazione eseguita con successo.\n\n"
                                                           "Quadri ripresi dalla simulazione:\n"
                                                           "Quadro RP - Oneri e spese"});
    EXPECT_EQ(WfnGetLivelloSimulazione(), 0);
    EXPECT_EQ(SpeseSanitarie(), "2.500,00");
}

TEST_F(PercorsoSimulazione, UnaSimulazioneSiRiapreDalMenuESiEliminaDopoLaDomanda) {
    ApriRossi();
    ScriviSpeseSanitarie(QStringLiteral("700,00"));
    // The frame's menu line for the simulations says so when there is none.
    messaggi_->Pulisci();
    ASSERT_TRUE(VoceDichiarazioneInSimulazione());
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Nessuna simulazione trovata."});
    ASSERT_TRUE(ClicSimulazione(QStringLiteral("Nuova simulazione")));
    ScriviSpeseSanitarie(QStringLiteral("900,00"));
    ASSERT_TRUE(ClicSimulazione(QStringLiteral("Torna alla dichiarazione")));
    // With one it goes on to the chooser, which asks whether to change declarant: "No" keeps
    // ROSSI's, whose menu enters the simulation.
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbNo);
    ASSERT_TRUE(VoceDichiarazioneInSimulazione());
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_NE(messaggi_->Testi()[0].find("sono già elencati"), std::string::npos);
    EXPECT_TRUE(f_->sq->Visibile());
    EXPECT_EQ(CodiceFiscaleAperto(), kRossi);

    // A second declarant has no simulation of his own: his menu offers a new one, and making it
    // leaves ROSSI's as it was.
    ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Seleziona dichiarante"),
                         CercaDichiarante(QStringLiteral("BIANCHI"))))
        << ::testing::PrintToString(messaggi_->Testi());
    ASSERT_EQ(CodiceFiscaleAperto(), "BNCLRA82C45F205Z");
    EXPECT_EQ(Offerte(), QStringList{QStringLiteral("Nuova simulazione")});
    ASSERT_TRUE(ClicSimulazione(QStringLiteral("Nuova simulazione")));
    EXPECT_EQ(WfnGetLivelloSimulazione(), 1);
    ASSERT_TRUE(ClicSimulazione(QStringLiteral("Torna alla dichiarazione")));
    ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Seleziona dichiarante"),
                         CercaDichiarante(QStringLiteral("ROSSI"))));
    ASSERT_EQ(CodiceFiscaleAperto(), kRossi);

    // Entered again from the menu: the simulation's figure.
    messaggi_->Pulisci();
    ASSERT_TRUE(ClicSimulazione(QStringLiteral("Dichiarazione in simulazione")));
    EXPECT_EQ(WfnGetLivelloSimulazione(), 1);
    EXPECT_EQ(CodiceFiscaleAperto(), kRossi);
    EXPECT_EQ(SpeseSanitarie(), "900,00");
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{});

    // The deletion asks first; "No" keeps the simulation.
    messaggi_->Accoda(suite::vbNo);
    ASSERT_TRUE(ClicSimulazione(QStringLiteral("Elimina simulazione")));
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo,
              "Eliminare la simulazione 1 del dichiarante?\nI dati inseriti nella simulazione andranno persi.");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!");
    EXPECT_EQ(messaggi_->Mostrati()[0].pulsanti, suite::Pulsanti::SiNo);
    EXPECT_EQ(WfnGetLivelloSimulazione(), 1);
    EXPECT_EQ(SpeseSanitarie(), "900,00");

    // "Sì" deletes it: back in the return proper, which offers a new simulation again.
    messaggi_->Accoda(suite::vbYes);
    ASSERT_TRUE(ClicSimulazione(QStringLiteral("Elimina simulazione")));
    EXPECT_EQ(WfnGetLivelloSimulazione(), 0);
    EXPECT_EQ(SpeseSanitarie(), "700,00");
    EXPECT_EQ(Offerte(), QStringList{QStringLiteral("Nuova simulazione")});
    EXPECT_EQ(SimulazioniDelDichiarante("740", kRossi), std::vector<int>{});
    // BIANCHI's simulation, at the same level, stays.
    EXPECT_EQ(SimulazioniDelDichiarante("740", "BNCLRA82C45F205Z"), std::vector<int>{1});
}

}  // namespace
