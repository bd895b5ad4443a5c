// Quadro LM of the 740 walked as a user does on a freshly laid demo root: VERDI's accounting
// carried with "Riporto moduli contabili (F4)" into his section II module, and BIANCHI's new LM,
// whose activity comes from her register once a regime asks for it.
#include <QComboBox>
#include <QPushButton>

#include "percorso_fixture.h"
#include "records/records.h"
#include "tables/attivita/dati_lm.h"
#include "ui/host.h"
#include "ui/kelcontrolli.h"
#include "ui/kelinput.h"

using namespace prova_percorso;

namespace {

class PercorsoLM : public Percorso {
protected:
    suite::ui::HostQuadro* ApriLM(const QString& ricerca, const std::string& cf) {
        AvviaInPrimoPiano(1280, 900);
        ScegliDichiarante(ricerca, cf);
        if (::testing::Test::HasFatalFailure()) return nullptr;
        messaggi_->Pulisci();
        if (!DoppioClicQuadro("740_CM")) return nullptr;
        return HostAperto();
    }

    static QPushButton* Riporto(QWidget& h) {
        for (auto* b : h.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Riporto moduli contabili (F4)")) return b;
        return nullptr;
    }

    // The input bound to `campo` in the open panel.
    static suite::ui::KelInput* Input(QWidget& h, const char* campo) {
        for (auto* k : h.findChildren<suite::ui::KelInput*>())
            if (k->KelMacro() == campo) return k;
        return nullptr;
    }

    // The declarant's section II module `modulo` as the LM archive holds it.
    static std::shared_ptr<Record> Modulo(const char* cf, int modulo) {
        static Pds set;
        if (!set.Load("RD4QCM02") || set.ApriArchivio(1) < 0) return nullptr;
        auto r = set.Record(3);
        r->Clear();
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(cf);
        r->Field("QQTRSEZ").SetValue("2");
        r->Field("QUNUQUA").SetValue(modulo);
        return r->Leggi(false) == 0 ? r : nullptr;
    }
};

// VERDI's accounting is linked to quadro LM: the button is live, and a click carries the second
// activity of his accounting into his module, beside the one he had.
TEST_F(PercorsoLM, IlRiportoContabileDiVerdiPortaLaSecondaAttivita) {
    suite::ui::HostQuadro* h = ApriLM(QStringLiteral("VERDI"), datilm::CfConLM);
    ASSERT_NE(h, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    QPushButton* b = Riporto(*h);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isEnabled());
    Fotografa(*f_, "percorso_lm_verdi.png");
    QTest::mouseClick(b, Qt::LeftButton);
    Attendi(10);
    auto m = Modulo(datilm::CfConLM, 1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Field("QCMCOATT1").Testo(), datilm::AttivitaModulo);
    EXPECT_EQ(m->Field("QCMCOATT2").Testo(), datilm::AttivitaSenzaStudio);
    EXPECT_EQ(m->Field("QCMTOTCOMPPOS2").Testo(), "4800.00");
    EXPECT_EQ(Modulo(datilm::CfConLM, 2), nullptr);  // updated, not duplicated
    h->MostraScheda(1);
    Attendi();
    Fotografa(*f_, "percorso_lm_verdi_riportato.png");
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{});
}

// BIANCHI has no LM yet: the new record keeps her register's activity for the regime's sections,
// and the regime of the young entrepreneurs (section I) shows it in LM1 with its description.
TEST_F(PercorsoLM, IlNuovoLMDiBianchiPrendeLAttivitaDalRegistro) {
    suite::ui::HostQuadro* h = ApriLM(QStringLiteral("BIANCHI"), datilm::CfSenzaLM);
    ASSERT_NE(h, nullptr) << ::testing::PrintToString(messaggi_->Testi());
    suite::ui::KelInput* lm1 = Input(*h, "QCMCOATT");
    ASSERT_NE(lm1, nullptr);
    EXPECT_EQ(lm1->Editor()->text().trimmed().toStdString(), "");
    suite::ui::KelCombo* regime = nullptr;
    for (auto* c : h->findChildren<suite::ui::KelCombo*>())
        if (c->KelMacro() == "QCMREGIME") regime = c;
    ASSERT_NE(regime, nullptr);
    QComboBox* combo = regime->Combo();
    const int uno = combo->findText(QStringLiteral("1 - "), Qt::MatchStartsWith);
    ASSERT_GE(uno, 0);
    QTest::mouseClick(combo, Qt::LeftButton);
    Attendi();
    while (combo->currentIndex() < uno) QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Return);
    Attendi();
    QTest::keyClick(combo, Qt::Key_Tab);
    Attendi(10);
    EXPECT_EQ(lm1->Editor()->text().trimmed().toStdString(), datilm::AttivitaAnagrafica)
        << ::testing::PrintToString(messaggi_->Testi());
    Fotografa(*f_, "percorso_lm_bianchi_regime1.png");
}

}  // namespace
