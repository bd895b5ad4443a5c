// Quadro TR of the 740 opened from the quadro chooser of the running program, on the demo
// declarant that has one.
#include <gtest/gtest.h>

#include <algorithm>

#include "sessione_fixture.h"
#include "ui/host.h"
#include "ui/ucredquadrimul.h"

using namespace prova_sessione;

namespace {
constexpr const char* kBianchi = "BNCLRA82C45F205Z";  // the demo declarant with a quadro TR
}  // namespace

class SessioneTR740 : public Sessione {};

TEST_F(SessioneTR740, IlQuadroTRSiApreDallaSceltaQuadriConLeSueSezioni) {
    Avvia();
    ASSERT_TRUE(ApriDirettamente(kBianchi));
    messaggi_->Pulisci();
    ASSERT_NE(f_->sq, nullptr);
    const auto elencati = f_->sq->QuadriElencati();
    EXPECT_NE(std::find(elencati.begin(), elencati.end(), "740_TR"), elencati.end());
    ASSERT_TRUE(f_->sq->LanciaQuadro("740_TR"));
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << messaggi_->Testi().front();
    auto* h = HostAperto();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Chiave(), "740_TR");
    // The host's two sections and the four multi-record sections.
    EXPECT_EQ(h->SchedeMostrate().size(), 6);
    Fotografa(*f_, "sessione_740_quadro_TR.png");
    h->MostraScheda(4);
    ASSERT_NE(h->MulCorrente(), nullptr);
    EXPECT_EQ(h->MulCorrente()->Elementi().size(), 2u);  // the two TR11 elements
    Fotografa(*f_, "sessione_740_quadro_TR_TR11.png");
    ASSERT_TRUE(h->Chiudi());
    Attendi();
}
