// The ISA sheet window reached as a user reaches it: a declarant open in the session, the menu
// line of the ISA sheets, the window in the frame's MDI area, a sheet chosen in its key frame.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>

#include "isa/sheet/schedaisa.h"
#include "isa/window/cstudi.h"
#include "isa/window/frmschedaisa.h"
#include "ret/dichiarazione.h"
#include "sessione_fixture.h"

using namespace prova_sessione;

namespace {

constexpr const char* kFerrari = "ABCDEF80A01Z404X";

class IsaDalMenu : public Sessione {};

TEST_F(IsaDalMenu, TheMenuLineOpensTheSheetWindowOnTheOpenDeclarant) {
    Avvia();
    ASSERT_TRUE(ApriDirettamente(kFerrari));
    messaggi_->Pulisci();
    Variante nessuno = Variante::Mancante();
    ASSERT_TRUE(f_->RunModule("REDD", "KelRedISA23Lib.cStudi", 0, nessuno));
    Attendi();
    for (const auto& t : messaggi_->Testi()) ADD_FAILURE() << t;
    QMdiSubWindow* finestra = nullptr;
    for (QMdiSubWindow* s : f_->MdiClient1->subWindowList())
        if (s->widget() && s->widget()->objectName() == QLatin1String("frmSchedaISA")) finestra = s;
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(finestra->windowTitle().toStdString(), "Indicatori Sintetici di Affidabilità (ISA) 2023");
    auto modulo = f_->m_Modules->Trova("KelRedISA23Lib.cStudi");
    ASSERT_NE(modulo, nullptr);
    auto studi = std::dynamic_pointer_cast<isa::cStudi>(modulo->icGest);
    ASSERT_NE(studi, nullptr);
    frmSchedaISA& w = *studi->Finestra();
    const auto scelte = w.ScelteScheda();
    auto ag = std::find_if(scelte.begin(), scelte.end(), [](const auto& c) { return c.codiceIsa == "AG01U"; });
    ASSERT_NE(ag, scelte.end());
    ASSERT_TRUE(w.ApriScheda(*ag));
    Attendi();
    ASSERT_NE(w.SchedaISA(), nullptr);
    EXPECT_EQ(w.SchedaISA()->CodiceFiscale(), kFerrari);
    Fotografa(*f_, "isa_dal_menu.png");
    EXPECT_TRUE(studi->IsActive());
    w.Chiudi();
    Attendi();
    EXPECT_FALSE(studi->IsActive());
    f_->m_Modules->Clear();
}

}  // namespace
