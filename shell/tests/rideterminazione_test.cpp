// The second-advance redetermination reached from the running program: the menu entry of the
// open 740 return starts the module by its ProgID, whose window opens inside the frame.
#include <gtest/gtest.h>

#include <QMdiSubWindow>

#include "com/registro.h"
#include "instalments/ridacc/frmredridacc.h"
#include "records/records.h"
#include "sessione_fixture.h"
#include "ui/kelcontrolli.h"

using namespace prova_sessione;

namespace {

// Drives the module as a user would: a declarant is chosen, the module is started, one check box
// is clicked, the record is saved and the window closed. The fixture only adds the window search,
// which the test uses both to find the window and to prove it gone.
class Rideterminazione : public Sessione {
protected:
    frmRedRidAcc* Finestra() const {
        // A hidden subwindow is skipped, so null means either closed or merely not visible.
        for (QMdiSubWindow* s : f_->MdiClient1->subWindowList())
            if (auto* w = qobject_cast<frmRedRidAcc*>(s->widget()); w && s->isVisible()) return w;
        return nullptr;
    }
};

TEST_F(Rideterminazione, TheMenuEntryOpensTheWindowOfTheOpenReturnInsideTheFrame) {
    EXPECT_TRUE(suite::ClasseRegistrata("KelRd4rat02Lib.cRedRidAcc"));
    Avvia();
    ASSERT_TRUE(ScegliDichiarante("ROSSI"));
    Variante param = Variante::Mancante();
    ASSERT_TRUE(f_->RunModule("REDD", "KelRd4rat02Lib.cRedRidAcc", 0, param, Variante("RD4ACC")));
    Attendi();
    frmRedRidAcc* w = Finestra();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), "Quadro RIDACC - Rideterminazione seconda rata d'acconto");
    auto* abilita = dynamic_cast<suite::ui::KelCheck*>(w->Controllo("RIDABILITA1"));
    ASSERT_NE(abilita, nullptr);
    // Clicking the inner box, not writing the field, proves that the control itself fills the
    // record.
    abilita->Box()->click();
    EXPECT_FALSE(w->RecordRid()->Field("RIDABILITA1").IsEmpty());
    Fotografa(*f_, "rideterminazione_nel_programma.png");
    EXPECT_TRUE(w->Execute("SAVECONTINUE"));
    EXPECT_EQ(w->TestoStato(), "Variazione");
    EXPECT_TRUE(w->Execute("EXIT"));
    Attendi();
    // Searches afresh because w may dangle after EXIT.
    EXPECT_EQ(Finestra(), nullptr);
}

}  // namespace
