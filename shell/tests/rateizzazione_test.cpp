// The instalment plan reached as a user reaches it: a declarant open in the session, the menu line
// of the plan, the window in the frame's MDI area.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>

#include "instalments/crd4rat02.h"
#include "menu/clmenu.h"
#include "ret/dichiarazione.h"
#include "sessione_fixture.h"

using namespace prova_sessione;

namespace {

constexpr const char* kRossi = "RSSMRA80A01H501U";

class Rateizzazione : public Sessione {};

TEST_F(Rateizzazione, TheMenuLineOfThePlanOpensItsWindowOnTheOpenDeclarant) {
    Avvia();
    ASSERT_TRUE(ApriDirettamente(kRossi));
    ASSERT_NE(f_->Dichiarazione, nullptr);
    ASSERT_TRUE(f_->Dichiarazione->ImpostaCompilato("740_CC", 1));
    ASSERT_TRUE(f_->Dichiarazione->ImpostaCompilato("740_AI", 1));
    messaggi_->Pulisci();
    Variante nessuno = Variante::Mancante();
    ASSERT_TRUE(f_->RunModule("REDD", "KelRd4rat02Lib.cRd4rat02", 0, nessuno));
    Attendi();
    for (const auto& t : messaggi_->Testi()) ADD_FAILURE() << t;
    QMdiSubWindow* finestra = nullptr;
    for (QMdiSubWindow* s : f_->MdiClient1->subWindowList())
        if (s->widget() && s->widget()->objectName() == QLatin1String("frmRd4rat02")) finestra = s;
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(finestra->windowTitle().toStdString(), "Quadro Rateizzazione - Piano di rateizzazione");
    Fotografa(*f_, "rateizzazione_dal_menu.png");
    // A second launch brings the same window forward.
    ASSERT_TRUE(f_->RunModule("REDD", "KelRd4rat02Lib.cRd4rat02", 0, nessuno));
    int quante = 0;
    for (QMdiSubWindow* s : f_->MdiClient1->subWindowList())
        if (s->widget() && s->widget()->objectName() == QLatin1String("frmRd4rat02")) ++quante;
    EXPECT_EQ(quante, 1);
    finestra->close();
    Attendi();
    f_->m_Modules->Clear();
}

}  // namespace
