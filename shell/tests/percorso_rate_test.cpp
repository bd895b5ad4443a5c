// The instalment plan and the second-advance redetermination walked as a user does on a freshly
// laid demo root: quadri CC and AI typed in the form window for a declarant who has neither, then
// the plan opened from the menu without the debug switch, made and saved; the redetermination of
// a declarant whose quadri RN, LC and VE carry his advances, opened from the menu with its header
// and the amounts it gathers.
#include <QCheckBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolBar>

#include "instalments/frmrd4rat02_finestra.h"
#include "instalments/ridacc/frmredridacc.h"
#include "instalments/testata.h"
#include "instalments/tests/piano_prova.h"
#include "menu/cltoolbar.h"
#include "percorso_fixture.h"
#include "services/servizisuite.h"
#include "ui/kelcontrolli.h"
#include "ui/scelta.h"

using namespace prova_percorso;

namespace {

constexpr const char* kGalli = "GLLLCU90E15D612E";   // no debts, no quadri CC and AI
constexpr const char* kVerdi = "VRDGPP75M10L219I";   // RN, LC and VE of the demo root

class PercorsoRate : public Percorso {
protected:
    // "Dichiarante" > "Scelta Quadri", the declarant chosen by surname.
    void ApriDichiarante(const char* cognome, const char* cf) {
        Avvia();
        ::unsetenv("KELDEBUG");
        f_->resize(1280, 960);
        QApplication::setActiveWindow(f_);
        ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarante"), QStringLiteral("Scelta Quadri"),
                             CercaDichiarante(QString::fromUtf8(cognome))));
        ASSERT_EQ(CodiceFiscaleAperto(), cf) << ::testing::PrintToString(dialoghi_);
    }

    bool Compilato(const char* quadro) {
        DescrittoreQuadro* q = f_->Dichiarazione->TrovaQuadro(quadro);
        return q && q->Stato().Compilato();
    }

    // The chooser's group button clicked: its procedure's quadri are listed.
    void ScegliGruppo(const std::string& gruppo) {
        ASSERT_NE(f_->sq, nullptr);
        suite::ui::GruppoScelta* g = f_->sq->Gruppi().Item(gruppo);
        ASSERT_NE(g, nullptr) << gruppo;
        ASSERT_NE(g->Bottone(), nullptr);
        QTest::mouseClick(g->Bottone(), Qt::LeftButton);
        Attendi();
    }

    // A quadro of the chooser typed in the form window and saved with F10. The road of the quadro
    // may go on to the next one (`seguente`), which the user leaves with Esc.
    void Digita(const std::string& quadro, std::initializer_list<std::pair<const char*, const char*>> valori,
                const char* foto, const std::string& seguente = {}) {
        ASSERT_TRUE(DoppioClicQuadro(quadro)) << quadro;
        suite::ui::FinestraMotore* f = FinestraForm();
        ASSERT_NE(f, nullptr) << quadro << ": " << ::testing::PrintToString(messaggi_->Testi());
        ASSERT_EQ(f->Descrizione().quadro, quadro);
        for (const auto& [campo, valore] : valori) DigitaCampo(*f, campo, QString::fromUtf8(valore));
        Fotografa(*f, foto);
        Attiva(*f);
        QTest::keyClick(f, Qt::Key_F10);
        Attendi(10);
        if (!seguente.empty()) {
            f = FinestraForm();
            ASSERT_NE(f, nullptr) << seguente;
            EXPECT_EQ(f->Descrizione().quadro, seguente);
            Attiva(*f);
            QTest::keyClick(f, Qt::Key_Escape);
            Attendi(10);
        }
        EXPECT_EQ(FinestraForm(), nullptr) << quadro << ": " << ::testing::PrintToString(messaggi_->Testi());
        EXPECT_EQ(FinestreMdi(), std::vector<std::string>{});
    }

    template <class W>
    W* Finestra() const {
        for (QMdiSubWindow* s : f_->MdiClient1->subWindowList())
            if (auto* w = qobject_cast<W*>(s->widget()); w && s->isVisible()) return w;
        return nullptr;
    }

    // The frame's toolbar button, clicked.
    void ClicToolbar(const char* chiave) {
        QAction* a = f_->m_ClMdi->ClToolbar()->Pulsante(chiave);
        ASSERT_NE(a, nullptr) << chiave;
        ASSERT_TRUE(a->isEnabled()) << chiave;
        QWidget* w = f_->CoolBar1 ? f_->CoolBar1->widgetForAction(a) : nullptr;
        if (w && w->isVisible())
            QTest::mouseClick(w, Qt::LeftButton);
        else
            a->trigger();
        Attendi(10);
    }

    // Types into a bound control of a module window: a click, the old text replaced, Tab.
    void DigitaControllo(suite::ui::KelInput& c, const QString& testo) {
        QLineEdit* e = c.Editor();
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(e->isEnabled()) << c.KelMacro();
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, testo);
        QTest::keyClick(e, Qt::Key_Tab);
        Attendi();
    }

    // The letters of the declarant's stored plan records, "A" to "O".
    static std::string LetterePiano(const char* cf) { return LetterePianoSalvate(cf); }
};

TEST_F(PercorsoRate, CCEAIDigitatiNelFormAprononoIlPianoCheSiCompilaESiSalva) {
    ApriDichiarante("GALLI", kGalli);
    EXPECT_FALSE(Compilato("740_CC"));
    EXPECT_FALSE(Compilato("740_AI"));

    // Without both quadri the plan is refused, and the message says which.
    messaggi_->Pulisci();
    ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarazione"), QStringLiteral("Piano di rateizzazione")));
    ASSERT_EQ(messaggi_->Testi().size(), 1u) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(messaggi_->Testi()[0], "Per poter compilare il presente quadro 'Piano di rateizzazione' è necessario "
                                     "aver compilato i quadri 'Conto corrente fiscale' e 'Acconti e imposte dovute'");
    EXPECT_EQ(Finestra<kelrd4rat02lib::FinestraRd4rat02>(), nullptr);

    // The quadri of the fiscal current account: an IRPEF balance of 1,000.00 in CC, the same tax
    // in AI with its advances.
    messaggi_->Pulisci();
    ScegliGruppo("CC");
    // After CC the road goes on to quadro VR (the compliance visa), which is left untouched.
    Digita("740_CC", {{"QRXDEBITO_02", "1000,00"}}, "percorso_rate_cc.png", "740_VR");
    Digita("740_AI", {{"AISALDO_01", "1000,00"}, {"AIACC1_01", "400,00"}, {"AIACC2_01", "600,00"}},
           "percorso_rate_ai.png");
    EXPECT_TRUE(Compilato("740_CC"));
    EXPECT_TRUE(Compilato("740_AI"));
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{});

    // The plan opens without the debug switch, on the debt typed in CC.
    ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarazione"), QStringLiteral("Piano di rateizzazione")));
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{});
    auto* piano = Finestra<kelrd4rat02lib::FinestraRd4rat02>();
    ASSERT_NE(piano, nullptr) << ::testing::PrintToString(dialoghi_);
    EXPECT_EQ(piano->pannelloStato->text().toStdString(), "Inserimento");
    Attiva(*piano);

    // Table 2 (without VAT, from 31 July with 0.40%) in three instalments.
    piano->SSTab->setCurrentIndex(0);
    Attendi();
    DigitaControllo(*piano->KelInput[0], QStringLiteral("2"));
    EXPECT_EQ(piano->KelDisplay[1]->Editor()->text().toStdString(),
              "Non titolari di partita IVA - dal 31/07/2023 (+0,40%)");
    QComboBox* rate = piano->KelCombo[1]->Combo();
    ASSERT_TRUE(rate->isEnabled());
    const int tre = rate->findText(QStringLiteral("3 - 3 rate"));
    ASSERT_GT(tre, rate->currentIndex());
    QTest::mouseClick(rate, Qt::LeftButton);
    while (rate->currentIndex() < tre) QTest::keyClick(rate, Qt::Key_Down);
    QTest::keyClick(rate, Qt::Key_Return);
    Attendi();
    ASSERT_EQ(rate->currentText().toStdString(), "3 - 3 rate");
    // The summary: the debt and its surcharge of 0.40%.
    piano->SSTab->setCurrentIndex(1);
    Attendi();
    EXPECT_EQ(piano->KelDisplay[10]->Editor()->text().toStdString(), "1.000,00");
    EXPECT_EQ(piano->KelDisplay[12]->Editor()->text().toStdString(), "1.004,00");
    piano->SSTab->setCurrentIndex(2);
    Attendi();
    Fotografa(*f_, "percorso_rate_piano.png");

    // "Salva ed Esci" of the frame's toolbar: the reminder on the deferred second advances, the
    // fifteen records of the plan, the window gone.
    ClicToolbar("Save");
    ASSERT_EQ(messaggi_->Testi().size(), 1u) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(messaggi_->Testi()[0].rfind("Si rammenta che il rinvio del versamento dei secondi acconti", 0), 0u);
    EXPECT_EQ(Finestra<kelrd4rat02lib::FinestraRd4rat02>(), nullptr);
    EXPECT_EQ(LetterePiano(kGalli), "ABCDEFGHIJKLMNO");
    Pds set;
    ASSERT_TRUE(set.Load("rd4qrx01"));
    ASSERT_GE(set.ApriArchivio(0), 0);
    auto r = set.Record(0);
    r->Clear();
    r->Field("QQTR").SetValue("A");
    r->Field("QQCOFI").SetValue(kGalli);
    r->Field("QQRTTIPOREC").SetValue("A");
    r->Field("QUNUQUA").SetValue(1);
    ASSERT_EQ(r->Leggi(false), 0);
    EXPECT_EQ(r->Field("QRTCODTABRAT").Intero(), 2);
    EXPECT_EQ(r->Field("QRTNRATEUNICO").Intero(), 3);
    EXPECT_EQ(r->Field("QRTDEB_02").Testo(), "1000.00");
}

// Verdi's plan from the menu: his second advances on the "Secondo Acconto" tab as his quadri give
// them, the IRPEF one the same as the redetermination's; until a table is chosen the plan has no
// due dates, and both the general tab and the instalments' tab say so.
TEST_F(PercorsoRate, IlPianoDiVerdiMostraISecondiAccontiEChiedeLaTabella) {
    ApriDichiarante("VERDI", kVerdi);
    messaggi_->Pulisci();
    ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarazione"), QStringLiteral("Piano di rateizzazione")));
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{});
    auto* piano = Finestra<kelrd4rat02lib::FinestraRd4rat02>();
    ASSERT_NE(piano, nullptr) << ::testing::PrintToString(dialoghi_);
    for (QMdiSubWindow* s : f_->MdiClient1->subWindowList())
        if (s->widget() == piano) s->showMaximized();
    Attiva(*piano);
    auto mostrato = [&](int i) { return piano->KelDisplay[static_cast<std::size_t>(i)]->Editor()->text().toStdString(); };

    // "Secondo Acconto": IRPEF from quadro RN (2,345.00 of RN34 at 100%, less the first 938.00),
    // the flat-rate tax from quadro LC.
    piano->SSTab->setCurrentIndex(3);
    Attendi();
    EXPECT_EQ(mostrato(2), "1.407,00");   // QRTIIACCIRPEF
    EXPECT_EQ(mostrato(17), "240,00");    // QRTIIACCCED
    Fotografa(*f_, "percorso_rate_verdi_secondo_acconto.png");

    // No table yet: the hint on the general tab and on the instalments' tab, an instalment without
    // a due date or an amount.
    piano->SSTab->setCurrentIndex(0);
    Attendi();
    ASSERT_TRUE(piano->lblSceltaTabella[0]->isVisible());
    EXPECT_NE(piano->lblSceltaTabella[0]->text().indexOf(QStringLiteral("\"Tabella\"")), -1);
    Fotografa(*f_, "percorso_rate_verdi_senza_tabella.png");
    piano->SSTab->setCurrentIndex(2);
    Attendi();
    EXPECT_TRUE(piano->lblSceltaTabella[1]->isVisible());
    EXPECT_EQ(piano->KelInput[4]->Editor()->text().trimmed().toStdString(), "");
    EXPECT_EQ(mostrato(15), "");  // QRTIMPTOTGEN1
    Fotografa(*f_, "percorso_rate_verdi_rate_senza_tabella.png");

    // Table 1 (without VAT, from 30 June): the hint goes, the first instalment falls due on 30
    // June with the whole of the debts: 2,345.00 + 300.00 + 938.00 + 160.00.
    piano->SSTab->setCurrentIndex(0);
    Attendi();
    DigitaControllo(*piano->KelInput[0], QStringLiteral("1"));
    EXPECT_FALSE(piano->lblSceltaTabella[0]->isVisible());
    piano->SSTab->setCurrentIndex(2);
    Attendi();
    EXPECT_FALSE(piano->lblSceltaTabella[1]->isVisible());
    EXPECT_EQ(piano->KelInput[4]->Editor()->text().toStdString(), "30/06/2023");
    EXPECT_EQ(mostrato(15), "3.743,00");
    Fotografa(*f_, "percorso_rate_verdi_rate.png");
    // "Riepilogo imposte": his four debts, 3,743.00 in all.
    piano->SSTab->setCurrentIndex(1);
    Attendi();
    EXPECT_EQ(mostrato(10), "3.743,00");  // QRTTOTALI
    Fotografa(*f_, "percorso_rate_verdi_riepilogo.png");
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{});
}

TEST_F(PercorsoRate, LaRideterminazioneMostraIlDichiaranteEGliImportiDeiSuoiQuadri) {
    ApriDichiarante("VERDI", kVerdi);
    messaggi_->Pulisci();
    ASSERT_TRUE(ClicMenu(QStringLiteral("Dichiarazione"), QStringLiteral("Rideterminazione del secondo acconto")));
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{});
    auto* rid = Finestra<frmRedRidAcc>();
    ASSERT_NE(rid, nullptr) << ::testing::PrintToString(dialoghi_);
    // The user enlarges the window to the frame's area.
    for (QMdiSubWindow* s : f_->MdiClient1->subWindowList())
        if (s->widget() == rid) s->showMaximized();
    Attiva(*rid);

    // The header shows the declarant.
    auto* testata = rid->findChild<kelrd4rat02lib::ucTestata*>();
    ASSERT_NE(testata, nullptr);
    const std::string intestazione = testata->text().toStdString();
    EXPECT_NE(intestazione.find("VERDI GIUSEPPE"), std::string::npos) << intestazione;
    EXPECT_NE(intestazione.find(kVerdi), std::string::npos) << intestazione;

    auto controllo = [&](const std::string& campo) {
        suite::ui::KelControlloBase* c = rid->Controllo(campo);
        EXPECT_NE(c, nullptr) << campo;
        return c;
    };
    auto mostrato = [&](const std::string& campo) {
        auto* d = dynamic_cast<suite::ui::KelInput*>(controllo(campo));
        return d ? d->Editor()->text().toStdString() : std::string("<nessuno>");
    };
    auto spunta = [&](const std::string& campo) {
        auto* k = dynamic_cast<suite::ui::KelCheck*>(controllo(campo));
        ASSERT_NE(k, nullptr) << campo;
        ASSERT_TRUE(k->isEnabled()) << campo;
        // On the box itself: a check box stretched by its row takes clicks on its box and text only.
        QStyleOptionButton opzioni;
        opzioni.initFrom(k->Box());
        const QRect casella = k->Box()->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opzioni, k->Box());
        QTest::mouseClick(k->Box(), Qt::LeftButton, {}, casella.center());
        Attendi();
    };

    // Until a tax is switched on its figures are disabled and empty, its switch enabled.
    EXPECT_TRUE(controllo("RIDABILITA1")->isEnabled());
    EXPECT_FALSE(controllo("RIDVERSATA1")->isEnabled());
    EXPECT_EQ(mostrato("RIDIMPONIB1"), "");

    // IRPEF: RN34 2,345.00, first instalment 938.00, second instalment of VE 1,407.00; the
    // redetermined total is 90% of the base, 2,110.50, and its second instalment 1,172.50.
    spunta("RIDABILITA1");
    struct Caso {
        const char* campo;
        const char* atteso;
    } irpef[] = {
        {"RIDIMPONIB1", "2.345,00"},   {"RIDTOTACCRID1", "2.110,50"}, {"RID1RATAACC1", "938,00"},
        {"RID2RATAACC1", "1.172,50"},  {"RID2RATAVE21", "1.407,00"},  {"RID2RATARIDD1", "1.172,50"},
    };
    for (const auto& c : irpef) EXPECT_EQ(mostrato(c.campo), c.atteso) << c.campo;
    Fotografa(*f_, "percorso_rideterminazione_irpef.png");
    // The rules: the amount paid only once "Già versata" is ticked, the stated amount to pay while
    // one is computed, the carry into F24 only with a surplus.
    EXPECT_TRUE(controllo("RIDVERSATA1")->isEnabled());
    EXPECT_FALSE(controllo("RID2RATAVER1")->isEnabled());
    EXPECT_TRUE(controllo("RID2RATARIDI1")->isEnabled());
    EXPECT_FALSE(controllo("RIDRIPORTO1")->isEnabled());
    // "Già versata": the VE instalment is taken as paid, above the redetermined one, so nothing is
    // left to pay.
    spunta("RIDVERSATA1");
    EXPECT_EQ(mostrato("RID2RATAVER1"), "1.407,00");
    EXPECT_TRUE(controllo("RID2RATAVER1")->isEnabled());
    EXPECT_EQ(mostrato("RID2RATARIDD1"), "");
    EXPECT_FALSE(controllo("RID2RATARIDI1")->isEnabled());

    // The flat-rate tax on rents of quadro LC: 95% of 400.00, its first advance 160.00.
    spunta("RIDABILITA2");
    const Caso cedolare[] = {
        {"RIDIMPONIB2", "380,00"}, {"RIDTOTACCRID2", "342,00"}, {"RID1RATAACC2", "160,00"},
        {"RID2RATAACC2", "182,00"}, {"RID2RATAVE22", "240,00"}, {"RID2RATARIDD2", "182,00"},
    };
    for (const auto& c : cedolare) EXPECT_EQ(mostrato(c.campo), c.atteso) << c.campo;
    Fotografa(*f_, "percorso_rideterminazione_cedolare.png");
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{});

    // Saved from the frame's toolbar: the record keeps both taxes, and the delegation of the
    // second advances is withdrawn once for each tax that changed.
    suite::StatoServizi().delegheDisattivate.clear();
    ClicToolbar("Save");
    EXPECT_EQ(suite::StatoServizi().delegheDisattivate.size(), 2u);
    for (const auto& [cf, anno, mese, tipo] : suite::StatoServizi().delegheDisattivate) {
        EXPECT_EQ(cf, kVerdi);
        EXPECT_EQ(tipo, "740-II_ACCONTI");
    }
    EXPECT_EQ(Finestra<frmRedRidAcc>(), nullptr);
    Pds set;
    ASSERT_TRUE(set.Load("rd4ridacc"));
    ASSERT_GE(set.ApriArchivio(0), 0);
    auto r = set.Record(0);
    r->Clear();
    r->Field("QQTR").SetValue("Z");
    r->Field("QQCOFI").SetValue(kVerdi);
    r->Field("QQTRSEZ").SetValue("A");
    r->Field("QUNUQUA").SetValue(1);
    ASSERT_EQ(r->Leggi(false), 0);
    EXPECT_EQ(r->Field("RIDABILITA1").Testo(), "X");
    EXPECT_EQ(r->Field("RIDIIACC1").Testo(), "1407.00");
    EXPECT_EQ(r->Field("RIDIIACC2").Testo(), "182.00");
}

}  // namespace
