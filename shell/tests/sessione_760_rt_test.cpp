// Quadro RT of the company return in the running program: the non-resident demo company chosen,
// "760_RT" launched from the chooser, RT1 typed and the library's answer shown, saved, closed and
// found again; the revalued shareholding of the demo on its tab.
#include <gtest/gtest.h>

#include "outside/KelRd6Man02W32/kelrd6man02.h"
#include "panels/company/rt/pannellirt.h"
#include "records/records.h"
#include "sessione_fixture.h"
#include "suite/ui/tests/tastiera_prova.h"
#include "ui/host.h"
#include "ui/kelinput.h"
#include "ui/ucredquadrimul.h"

using namespace prova_sessione;

namespace {

class SessioneRT : public Sessione {
protected:
    void SetUp() override {
        ImpostaProgramma(6);
        Sessione::SetUp();
        kelrd6man02::Registro().Azzera();
    }
    suite::ui::HostQuadro* HostAperto() const {
        for (QMdiSubWindow* s : f_->MdiClient1->subWindowList())
            if (auto* h = qobject_cast<suite::ui::HostQuadro*>(s)) return h;
        return nullptr;
    }
    kelrd6man4ctl::ucRedqrt02* Pannello() const {
        auto* h = HostAperto();
        return h ? dynamic_cast<kelrd6man4ctl::ucRedqrt02*>(h->Pannello()) : nullptr;
    }
};

TEST_F(SessioneRT, IlQuadroRTDellaSocietaNonResidenteDalSelettore) {
    Avvia();
    ScegliDichiarante("DELTA");
    ASSERT_EQ(CodiceFiscaleAperto(), "01357924685");
    ASSERT_NE(f_->sq, nullptr);
    const auto elencati = f_->sq->QuadriElencati();
    EXPECT_NE(std::find(elencati.begin(), elencati.end(), "760_RT"), elencati.end());
    ASSERT_TRUE(f_->sq->LanciaQuadro("760_RT"));
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << messaggi_->Testi().front();
    auto* p = Pannello();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Record()->Field("QTRT1").Numero(), 25000.0);

    // RT1 typed: the library gets the 4096-character pair with RT1's offset and case, and its
    // answer (RT2 column 3) shows in the panel.
    std::string risposta = p->Record()->buffer();
    {
        Pds d;
        ASSERT_TRUE(d.Load("rd6quart"));
        auto s = d.Record(0);
        s->setBuffer(risposta);
        s->Field("QTRT1").SetValue(10000.0);
        s->Field("QTRT2").SetValue(4321.0);
        risposta = s->buffer();
    }
    kelrd6man02::Registro().Programma("fnDopoCaseW32", 12045, outside::Risposta{0, risposta});
    prova_tastiera::Digita(dynamic_cast<suite::ui::KelInput*>(p->ControlloDi("QTRT1")), QStringLiteral("10.000"));
    const auto dopo = kelrd6man02::Registro().Chiamate("fnDopoCaseW32");
    ASSERT_EQ(dopo.size(), 1u);
    EXPECT_EQ(dopo[0].buffer[0].size(), 4096u);
    EXPECT_EQ(dopo[0].interi, (std::vector<int32_t>{p->Record()->Field("QTRT1").Start(), 12045}));
    EXPECT_EQ(dynamic_cast<suite::ui::KelInput*>(p->ControlloDi("QTRT2"))->KelValue(), QStringLiteral("4.321"));
    Fotografa(*f_, "sessione_760_quadro_RT.png");

    // The revalued shareholding of the demo on its tab.
    auto* h = HostAperto();
    const auto& m = h->SchedeMostrate();
    for (int t = 0; t < m.size(); ++t)
        if (m[t] == 7) h->MostraScheda(t);
    Attendi();
    ASSERT_NE(p->ucRedQuadriMul1(0)->Pannello(), nullptr);
    Fotografa(*f_, "sessione_760_quadro_RT_partecipazioni.png");

    // Saved and closed; opened again from the chooser the values stand.
    ASSERT_TRUE(p->Execute("SAVECONTINUE", false)) << messaggi_->Testi().front();
    ASSERT_TRUE(h->Chiudi());
    Attendi();
    ASSERT_TRUE(f_->sq->LanciaQuadro("760_RT"));
    p = Pannello();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Record()->Field("QTRT1").Numero(), 10000.0);
    EXPECT_EQ(p->Record()->Field("QTRT2").Numero(), 4321.0);
    ASSERT_TRUE(HostAperto()->Chiudi());
    Attendi();
}

}  // namespace
