// The quadri step and the print options of the wizard: the suite's quadri picker asks before every
// move, the options control sits under the declarant page, and the wizard reads both back.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "kel32/kel32.h"
#include "services/wizard/passi_quadri.h"
#include "services/wizard/tests/ambiente_wizard.h"

namespace {

using namespace prova_wizard;
using suite::ui::ListaQuadri;
using wizard::FinestraWizard;

// Refuses the moves of the quadri it is told to and records every question.
struct Rifiuta : suite::ui::IQuadriNotify {
    std::vector<std::string> vietati;
    std::vector<std::string> chiesti;
    void SelectionChanging(const ListaQuadri& Source, const ListaQuadri& Dest, const std::string& ItemKey,
                           bool& Cancel) override {
        EXPECT_TRUE(Source.Exists(ItemKey));
        EXPECT_FALSE(Dest.Exists(ItemKey));
        chiesti.push_back(ItemKey);
        Cancel = std::find(vietati.begin(), vietati.end(), ItemKey) != vietati.end();
    }
};

std::vector<std::string> Righe(QListWidget* l) {
    std::vector<std::string> r;
    for (int i = 0; i < l->count(); ++i) r.push_back(l->item(i)->text().toStdString());
    return r;
}

using Chiavi = std::vector<std::string>;

TEST(SelQuadri, ARefusedMoveStaysPut) {
    suite::ui::usrSelQuadri c;
    Rifiuta n;
    n.vietati = {"RB"};
    c.objNotify(&n);
    c.ListaQuadri(ListaQuadri{"RA", "RB", "RC", "RE"});
    struct Caso {
        const char* quadro;
        bool scegli, riuscito;
        Chiavi scelti;
        const char* stringa;
    } casi[] = {
        {"RC", true, true, {"RC"}, "RC"},
        {"RB", true, false, {"RC"}, "RC"},
        {"RA", true, true, {"RC", "RA"}, "RC,RA"},
        {"RA", true, false, {"RC", "RA"}, "RC,RA"},  // already chosen: nothing asked, nothing moved
        {"RX", true, false, {"RC", "RA"}, "RC,RA"},  // not offered
        {"RC", false, true, {"RA"}, "RA"},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.quadro);
        EXPECT_EQ(k.scegli ? c.Seleziona(k.quadro) : c.Deseleziona(k.quadro), k.riuscito);
        EXPECT_EQ(c.QuadriSelezionati().Chiavi(), k.scelti);
        EXPECT_EQ(c.StringaSelezionati(), k.stringa);
        EXPECT_EQ(Righe(c.ListaSelezionati()), k.scelti);
    }
    EXPECT_EQ(n.chiesti, (Chiavi{"RC", "RB", "RA", "RC"}));
    EXPECT_EQ(Righe(c.ListaDisponibili()), (Chiavi{"RB", "RC", "RE"}));
    // All at once still asks for each and leaves the refused one behind.
    c.SelezionaTutti();
    EXPECT_EQ(c.QuadriSelezionati().Chiavi(), (Chiavi{"RA", "RC", "RE"}));
    EXPECT_EQ(Righe(c.ListaDisponibili()), (Chiavi{"RB"}));
    n.vietati = {"RC"};
    c.DeselezionaTutti();
    EXPECT_EQ(c.StringaSelezionati(), "RC");
    // The offered list is unchanged by the moves; a refresh drops a choice no longer offered.
    EXPECT_EQ(c.ListaQuadri().Chiavi(), (Chiavi{"RA", "RB", "RC", "RE"}));
    c.Refresh();
    EXPECT_EQ(c.StringaSelezionati(), "RC");
    EXPECT_EQ(Righe(c.ListaDisponibili()), (Chiavi{"RA", "RB", "RE"}));
}

TEST(SelQuadri, TheButtonsMoveTheCurrentQuadro) {
    suite::ui::usrSelQuadri c;
    c.ListaQuadri(ListaQuadri{"RA", "RB"});
    c.ListaDisponibili()->setCurrentRow(1);
    auto* piu = c.findChildren<QPushButton*>().at(0);
    ASSERT_EQ(piu->text().toStdString(), ">");
    piu->click();
    EXPECT_EQ(c.StringaSelezionati(), "RB");
}

TEST(SelVarie, TheOptionsReadBack) {
    suite::ui::usrSelVarie v;
    v.AbilitaDataStampa(1);
    v.AbilitaRistampa(-1);  // True does not offer it
    EXPECT_FALSE(v.CampoData()->isHidden());
    EXPECT_TRUE(v.CasellaRistampa()->isHidden());
    EXPECT_TRUE(v.SceltaBrogliaccio()->isHidden());
    struct Caso {
        const char* testo;
        const char* amd;
        bool valida;
    } casi[] = {{"", "", true}, {"15/03/2026", "20260315", true}, {"31/02/2026", "", false}, {"15-03", "", false}};
    auto messaggi = suite::InstallaCopioneMessaggi();
    for (const auto& k : casi) {
        SCOPED_TRACE(k.testo);
        v.CampoData()->setText(QString::fromUtf8(k.testo));
        EXPECT_EQ(v.DataStampa(), k.testo);
        EXPECT_EQ(v.DataStampaAmd(), k.amd);
        EXPECT_EQ(v.Valida(), k.valida);
    }
    EXPECT_EQ(messaggi->Testi().size(), 2u);
    suite::InstallaServizioMessaggi(nullptr);
}

class QuadriNelWizard : public AmbienteWizard {};

TEST_F(QuadriNelWizard, StepSixAndTheOptionsOfThePrintJob) {
    auto w = Wizard740();
    w->AbilitaSelezioneQuadri(true);
    w->AbilitaRistampa(1);
    w->AbilitaTipoBrogliaccio(1);
    w->AbilitaTipoStampaGrafica(1);
    w->AbilitaDataStampa(1);
    for (const char* q : {"RA", "RB", "RC", "RN"}) w->ElencoQuadri()->Add(q);
    std::vector<std::string> chiesti;
    w->SelQuadriChanging.Collega([&](const ListaQuadri&, const ListaQuadri&, const std::string& k, bool& annulla) {
        chiesti.push_back(k);
        annulla = k == "RB";
    });
    std::vector<int> passi;
    Mostra(*w, [&](FinestraWizard& f) {
        auto& l = f.Logica();
        passi.push_back(l.PassoCorrente());
        auto varie = std::dynamic_pointer_cast<wizard::PassoSelVarie>(w->GetStepControl(2));
        ASSERT_TRUE(varie && varie->Oggetto());
        auto& o = *varie->Oggetto();
        EXPECT_TRUE(o.isVisibleTo(&f));
        EXPECT_TRUE(o.CasellaRistampa()->isVisibleTo(&f));
        o.CasellaRistampa()->setChecked(true);
        o.SceltaBrogliaccio()->setCurrentIndex(1);
        o.SceltaGrafica()->setCurrentIndex(1);
        o.CampoData()->setText(QStringLiteral("15/03/2026"));
        Fotografa(f, "wizard_passo2_opzioni_stampa.png");
        l.Avanti();
        passi.push_back(l.PassoCorrente());
        auto quadri = std::dynamic_pointer_cast<wizard::PassoSelQuadri>(w->GetStepControl(6));
        ASSERT_TRUE(quadri && quadri->Oggetto());
        auto& q = *quadri->Oggetto();
        EXPECT_TRUE(q.isVisibleTo(&f));
        EXPECT_EQ(Righe(q.ListaDisponibili()), (Chiavi{"RA", "RB", "RC", "RN"}));
        EXPECT_TRUE(q.Seleziona("RN"));
        EXPECT_FALSE(q.Seleziona("RB"));
        EXPECT_TRUE(q.Seleziona("RA"));
        Fotografa(f, "wizard_passo6_quadri.png");
        l.Avanti();
    });
    EXPECT_EQ(passi, (std::vector<int>{2, 6}));
    EXPECT_FALSE(w->Cancel());
    EXPECT_EQ(chiesti, (Chiavi{"RN", "RB", "RA"}));
    ASSERT_NE(w->QuadriSelezionati(), nullptr);
    EXPECT_EQ(w->QuadriSelezionati()->Chiavi(), (Chiavi{"RN", "RA"}));
    EXPECT_EQ(w->ElencoQuadri()->Chiavi(), (Chiavi{"RA", "RB", "RC", "RN"}));
    EXPECT_EQ(w->StringaQuadriSelezionati(), "RN,RA");
    EXPECT_TRUE(w->Ristampa());
    EXPECT_EQ(w->TipoBrogliaccio(), 1);
    EXPECT_EQ(w->TipoStampaGrafica(), 1);
    const std::string data = w->DataStampa().Testo();
    ASSERT_EQ(data.size(), 4u);
    char testo[16] = {};
    ASSERT_EQ(cfload(testo, data.data(), 0, 4, 6, 8, 0), 0);
    EXPECT_STREQ(testo, "20260315");
    EXPECT_TRUE(messaggi_->Testi().empty());
}

TEST_F(QuadriNelWizard, APrintDateThatIsNotADateKeepsTheDeclarantPage) {
    auto w = Wizard740();
    w->AbilitaDataStampa(1);
    w->AbilitaSelezioneQuadri(true);
    std::vector<int> passi;
    Mostra(*w, [&](FinestraWizard& f) {
        auto& l = f.Logica();
        auto varie = std::dynamic_pointer_cast<wizard::PassoSelVarie>(w->GetStepControl(2));
        ASSERT_TRUE(varie && varie->Oggetto());
        varie->Oggetto()->CampoData()->setText(QStringLiteral("31/02/2026"));
        l.Avanti();
        passi.push_back(l.PassoCorrente());
        varie->Oggetto()->CampoData()->setText(QString());
        l.Avanti();
        passi.push_back(l.PassoCorrente());
    });
    EXPECT_EQ(passi, (std::vector<int>{2, 6}));
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0], "La data di stampa non è valida: scriverla come gg/mm/aaaa.");
    // Left empty, the date comes back as the empty packed date.
    char testo[16] = {'x'};
    const std::string data = w->DataStampa().Testo();
    ASSERT_EQ(data.size(), 4u);
    ASSERT_EQ(cfload(testo, data.data(), 0, 4, 6, 8, 0), 0);
    EXPECT_STREQ(testo, "");
}

TEST_F(QuadriNelWizard, CancelledStillReadsTheOptionsAndTrueOffersNothing) {
    auto w = Wizard740();
    w->AbilitaRistampa(1);
    Mostra(*w, [&](FinestraWizard& f) {
        auto varie = std::dynamic_pointer_cast<wizard::PassoSelVarie>(w->GetStepControl(2));
        ASSERT_TRUE(varie && varie->Oggetto());
        EXPECT_TRUE(varie->Oggetto()->SceltaBrogliaccio()->isHidden());
        varie->Oggetto()->CasellaRistampa()->setChecked(true);
        (void)f;
    });
    EXPECT_TRUE(w->Cancel());
    EXPECT_TRUE(w->Ristampa());
    EXPECT_EQ(w->QuadriSelezionati(), nullptr);

    auto v = Wizard740();
    v->AbilitaDataStampa(-1);
    Mostra(*v, [&](FinestraWizard&) { EXPECT_EQ(v->GetStepControl(2), nullptr); });
}

}  // namespace
