// Quadro RH of the company return reached in the running program: the demo company chosen in the
// frame, quadro RH launched from the chooser with its demo participated company in section I.
#include <gtest/gtest.h>

#include "panels/company/rh/pannellirh.h"
#include "sessione_fixture.h"
#include "ui/host.h"
#include "ui/ucredquadrimul.h"

using namespace prova_sessione;

namespace {

class Sessione760RH : public SessioneModello<6> {};

TEST_F(Sessione760RH, IlQuadroRHSiApreDalloSceglitoreDellaSocietaDemo) {
    Avvia();
    ScegliDichiarante("ALFA");
    ASSERT_NE(f_->sq, nullptr);
    const auto elencati = f_->sq->QuadriElencati();
    EXPECT_NE(std::find(elencati.begin(), elencati.end(), "760_RH"), elencati.end());
    ASSERT_TRUE(f_->sq->LanciaQuadro("760_RH"));
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << messaggi_->Testi().front();
    auto* h = HostAperto();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Chiave(), "760_RH");
    auto* p = dynamic_cast<kelrd6man4ctl::ucRd6qh03b*>(h->Pannello());
    ASSERT_NE(p, nullptr);
    auto* s = p->ucRedQuadriMul1(0) ? dynamic_cast<kelrd6man4ctl::ucRd6qh01b*>(p->ucRedQuadriMul1(0)->Pannello())
                                    : nullptr;
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->RecordElemento()->Field("QHDENO").Testo(), "GAMMA TRASPORTI SRL");
    Fotografa(*f_, "sessione_760_quadro_RH.png");
    ASSERT_TRUE(h->Chiudi());
    Attendi();
}

}  // namespace
