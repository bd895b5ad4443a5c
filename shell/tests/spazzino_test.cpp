// The module sweep and the deferred launch of the desk menu.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "lanciatore_fixture.h"
#include "menu/menu.h"

using namespace prova_lanciatore;

namespace {

class Spazzino : public FrameProva {
protected:
    // Lets the event loop run until the deferred launch has ticked (or a second has passed).
    void AttendiTimerRun() {
        QElapsedTimer t;
        t.start();
        while (frame_->TimerRun && frame_->TimerRun->isActive() && t.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
};

TEST_F(Spazzino, EmptyCollectionLogsNothing) {
    EXPECT_TRUE(frame_->fnClassKiller(false));
    EXPECT_TRUE(frame_->fnClassKiller(true));
    EXPECT_NE(frame_->m_Modules, nullptr);
    EXPECT_TRUE(Usi().empty());
}

TEST_F(Spazzino, TickDropsModulesNoLongerActive) {
    Registra("ProvaLib.cFinito", [this](ModuloProva& m) { m.area = area_; });
    Registra("ProvaLib.cAttivo");
    Registra("ProvaLib.cSenzaId");
    ASSERT_TRUE(Lancia("ProvaLib.cFinito", Variante::Mancante(), 0, Variante("316709")));
    ASSERT_TRUE(Lancia("ProvaLib.cAttivo", Variante::Mancante(), 0, Variante("42")));
    ASSERT_TRUE(Lancia("ProvaLib.cSenzaId"));
    // Reports False although its window is still there.
    creati_[0]->attivo = false;
    ASSERT_GT(frame_->m_Modules->Trova("ProvaLib.cFinito")->HwndModulo(), 0);
    creati_[2]->attivo = false;

    frame_->tmClassKiller_Timer();
    EXPECT_EQ(Moduli(), 1u);
    EXPECT_NE(frame_->m_Modules->Trova("ProvaLib.cAttivo"), nullptr);
    EXPECT_TRUE(creati_[1]->eseguiti.empty());  // a tick asks nobody to exit

    // The ends of use are logged, also for a holder without identifier.
    auto usi = Usi();
    ASSERT_EQ(usi.size(), 4u);  // two openings, two ends
    EXPECT_EQ(usi[2].tipo, '2');
    EXPECT_EQ(usi[2].identificativo, "316709");
    EXPECT_EQ(usi[2].numeroVoce, 316709);
    EXPECT_EQ(usi[2].codiceAzienda, -1);
    EXPECT_EQ(usi[3].tipo, '2');
    EXPECT_EQ(usi[3].identificativo, "");
    EXPECT_FALSE(frame_->fnClassKiller(false));
}

TEST_F(Spazzino, AtExitActiveModulesAreAskedToExit) {
    Registra("ProvaLib.cEsce");
    Registra("ProvaLib.cResta", [](ModuloProva& m) { m.esceAllExit = false; });
    Registra("ProvaLib.cFermo", [](ModuloProva& m) { m.attivo = false; });
    ASSERT_TRUE(Lancia("ProvaLib.cEsce", Variante::Mancante(), 0, Variante("1")));
    ASSERT_TRUE(Lancia("ProvaLib.cResta", Variante::Mancante(), 0, Variante("2")));
    ASSERT_TRUE(Lancia("ProvaLib.cFermo", Variante::Mancante(), 0, Variante("3")));

    EXPECT_FALSE(frame_->fnClassKiller(true));
    EXPECT_EQ(creati_[0]->eseguiti, std::vector<std::string>{"Exit"});
    EXPECT_EQ(creati_[1]->eseguiti, std::vector<std::string>{"Exit"});
    EXPECT_TRUE(creati_[2]->eseguiti.empty());  // not active: dropped without being asked
    // The one that stays active keeps its holder; its end is not logged.
    EXPECT_EQ(Moduli(), 1u);
    EXPECT_NE(frame_->m_Modules->Trova("ProvaLib.cResta"), nullptr);
    std::vector<std::string> fini;
    for (const auto& u : Usi())
        if (u.tipo == '2') fini.push_back(u.identificativo);
    EXPECT_EQ(fini, (std::vector<std::string>{"1", "3"}));
}

TEST_F(Spazzino, AFailingModuleEndsTheWalkButNotTheSweep) {
    Registra("ProvaLib.cUno", [](ModuloProva& m) { m.attivo = false; });
    ASSERT_TRUE(Lancia("ProvaLib.cUno"));
    // A holder whose module is missing: the walk stops there, the result still comes back.
    auto rotto = std::make_shared<ModuloCaricato>();
    rotto->classname = "ProvaLib.cRotto";
    frame_->m_Modules->Add(rotto, "ProvaLib.cRotto");
    Registra("ProvaLib.cDue", [](ModuloProva& m) { m.attivo = false; });
    ASSERT_TRUE(Lancia("ProvaLib.cDue"));
    EXPECT_FALSE(frame_->fnClassKiller(false));
    EXPECT_EQ(frame_->m_Modules->Trova("ProvaLib.cUno"), nullptr);
    EXPECT_NE(frame_->m_Modules->Trova("ProvaLib.cDue"), nullptr);
}

TEST_F(Spazzino, DebugModeWritesTheCountsIntoTheCaption) {
    suite::AmbienteImposta("KELDEBUG", "1");
    frame_->setWindowTitle("prima");
    frame_->tmClassKiller_Timer();
    const std::string t = frame_->windowTitle().toStdString();
    EXPECT_EQ(t.rfind("fnClassKiller GDI objects: iniziali <", 0), 0u) << t;
    EXPECT_NE(t.find("> USER objects: iniziali <"), std::string::npos) << t;
    EXPECT_EQ(t.back(), '>');
}

TEST_F(Spazzino, TwoDeferredLaunchesBeforeTheTickRunOnlyTheSecond) {
    Registra("ProvaLib.cPrimo");
    Registra("ProvaLib.cSecondo");
    frame_->m_oMenuBar = std::make_shared<ClMenu>();
    frame_->m_oMenuBar->hwnd = frame_->hWnd();

    Variante p1 = Variante::Testi({"a"});
    Variante p2 = Variante::Testi({"#HWND", "X"});
    frame_->AsyncRunModule("ProvaLib.cPrimo", 0, p1);
    frame_->AsyncRunModule("ProvaLib.cSecondo", 1, p2, Variante("316709"));
    // The caller's own array is resolved in place: the handle as the menu engine writes numbers,
    // with the blank of a positive number in front.
    EXPECT_EQ(p2[0].Testo(), " " + std::to_string(frame_->hWnd()));
    EXPECT_TRUE(creati_.empty());  // nothing runs before the tick
    AttendiTimerRun();

    ASSERT_EQ(creati_.size(), 1u);
    EXPECT_EQ(frame_->m_Modules->Trova("ProvaLib.cPrimo"), nullptr);
    auto& m = *creati_[0];
    EXPECT_EQ(m.mostrato, 1);
    EXPECT_EQ(m.modo, 1);
    EXPECT_TRUE(m.param == Variante::Testi({" " + std::to_string(frame_->hWnd()), "X"}));
    EXPECT_EQ(frame_->m_Modules->Trova("ProvaLib.cSecondo")->IdentificativoModulo, "316709");

    // The timer is one-shot: no second run.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(m.mostrato, 1);
    EXPECT_FALSE(frame_->TimerRun->isActive());
}

TEST_F(Spazzino, DeferredBuiltInCommandWithoutMenuEngine) {
    Variante p = Variante::Mancante();
    messaggi_->Pulisci();
    frame_->AsyncRunModule("Help", 0, p);
    AttendiTimerRun();
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Non è possibile aprire le istruzioni ministeriali in quanto non è stato rilevato alcun quadro aperto.\nAprire le istruzioni ministeriali complete tramite i tasti ALT+F2."});
}

}  // namespace
