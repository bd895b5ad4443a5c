// Quadro LM of the 740 opened from the quadro chooser of the running program, on the demo
// declarant that has one (flat-rate regime, one section II module).
#include <gtest/gtest.h>

#include <algorithm>

#include "sessione_fixture.h"
#include "testi_tagliati.h"
#include "ui/kelcontrolli.h"
#include "ui/host.h"
#include "ui/ucredquadrimul.h"

using namespace prova_sessione;

namespace {
constexpr const char* kVerdi = "VRDGPP75M10L219I";  // the demo declarant with a quadro LM
}  // namespace

class SessioneLM740 : public Sessione {};

TEST_F(SessioneLM740, IlQuadroLMSiApreDallaSceltaQuadriConLaSezioneII) {
    Avvia();
    ASSERT_TRUE(ApriDirettamente(kVerdi));
    messaggi_->Pulisci();
    ASSERT_NE(f_->sq, nullptr);
    const auto elencati = f_->sq->QuadriElencati();
    EXPECT_NE(std::find(elencati.begin(), elencati.end(), "740_CM"), elencati.end());
    ASSERT_TRUE(f_->sq->LanciaQuadro("740_CM"));
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << messaggi_->Testi().front();
    auto* h = HostAperto();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Chiave(), "740_CM");
    EXPECT_EQ(h->SchedeMostrate().size(), 6);
    Fotografa(*f_, "sessione_740_quadro_LM.png");
    h->MostraScheda(1);
    ASSERT_NE(h->MulCorrente(), nullptr);
    EXPECT_EQ(h->MulCorrente()->Elementi().size(), 1u);  // the demo module
    Fotografa(*f_, "sessione_740_quadro_LM_sezione_II.png");
    ASSERT_TRUE(h->Chiudi());
    Attendi();
}

// Each regime chosen in the fixed bar of quadro LM reads whole, and the bar still fits the frame
// at its first size.
TEST_F(SessioneLM740, OgniRegimeSceltoSiLeggeNellaBarra) {
    Avvia();
    f_->show();
    f_->resize(1024, 768);
    Attendi();
    ASSERT_TRUE(ApriDirettamente(kVerdi));
    ASSERT_TRUE(f_->sq->LanciaQuadro("740_CM"));
    auto* h = HostAperto();
    ASSERT_NE(h, nullptr);
    Attendi();
    suite::ui::KelCombo* regime = nullptr;
    for (auto* c : h->findChildren<suite::ui::KelCombo*>())
        if (c->KelMacro() == "QCMREGIME") regime = c;
    ASSERT_NE(regime, nullptr);
    ASSERT_EQ(regime->Combo()->count(), 4);  // none, then the three regimes
    for (int i = 0; i < regime->Combo()->count(); ++i) {
        regime->Combo()->setCurrentIndex(i);
        Attendi();
        std::vector<std::string> difetti;
        for (const std::string& d : prova_testi::TestiTagliati(*h))
            if (d.find("QComboBox") != std::string::npos || d.find("dal bordo") != std::string::npos) difetti.push_back(d);
        EXPECT_EQ(difetti, std::vector<std::string>{}) << regime->Combo()->currentText().toStdString();
        // The bar's other controls stay in the window beside the box.
        for (QWidget* w : regime->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible()) {
                EXPECT_LE(w->mapTo(h, QPoint(w->width(), 0)).x(), h->width()) << w->metaObject()->className();
            }
        EXPECT_FALSE(regime->Combo()->itemData(i, Qt::ToolTipRole).toString().isEmpty() && i > 0);
    }
    Fotografa(*f_, "sessione_740_quadro_LM_regime.png");
    RispostaModale no([](QDialog& d) { d.reject(); });
    h->close();
    Attendi(10);
}
