// Quadro LM of the 740 opened from the quadro chooser of the running program, on the demo
// declarant that has one (flat-rate regime, one section II module).
#include <gtest/gtest.h>

#include <algorithm>

#include "sessione_fixture.h"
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
