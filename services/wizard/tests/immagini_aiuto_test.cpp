// The pictures of the wizard window by icon style, and the help object that every step control
// receives.
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "services/wizard/controllo_passo.h"
#include "services/wizard/immagini_wizard.h"
#include "services/wizard/tests/ambiente_wizard.h"
#include "ui/help.h"

namespace {

using namespace prova_wizard;
using wizard::FinestraWizard;

class Immagini : public AmbienteWizard {};

bool Uguali(const QPixmap& a, const QPixmap& b) { return a.toImage() == b.toImage(); }

// The introduction page shows the step picture of the icon style and the title band its header
// picture; a style without pictures shows empty ones. The style is set after Style, which puts
// it back to 1.
TEST_F(Immagini, EachIconStyleShowsItsStepAndHeaderPictures) {
    struct Caso {
        int stile;
        int passo;
        int testata;
    };
    const Caso casi[] = {{1, 1, 3}, {2, 9, 8}, {3, 4, 2}, {0, 0, 0}, {7, 0, 0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.stile);
        auto w = Wizard740();
        w->IconStyle(c.stile);
        w->SetStep(7, true, "", "Servizio di prova", "Pagina di presentazione del servizio.");
        Mostra(*w, [&](FinestraWizard& f) {
            ASSERT_EQ(f.Logica().PassoCorrente(), 7);
            const QPixmap passo = f.ImmaginePasso()->pixmap();
            EXPECT_EQ(passo.isNull(), c.passo == 0);
            if (c.passo) {
                EXPECT_TRUE(Uguali(passo, wizard::ImmagineRisorsa(c.passo)));
            }
            EXPECT_TRUE(f.ImmaginePasso()->isVisible());
            const QPixmap testata = f.ImmagineTestata()->pixmap();
            EXPECT_EQ(testata.isNull(), c.testata == 0);
            if (c.testata) {
                EXPECT_TRUE(Uguali(testata, wizard::ImmagineRisorsa(c.testata)));
            }
            f.Logica().Avanti();
            ASSERT_EQ(f.Logica().PassoCorrente(), 2);
            EXPECT_TRUE(f.ImmagineTestata()->isVisible()) << "the header picture is shown in the title band";
            if (c.stile == 2) Fotografa(f, "wizard_passo2_immagine_testata.png");
            f.Logica().Indietro();
            if (c.stile == 2) Fotografa(f, "wizard_passo7_immagine.png");
        });
    }
    // The six pictures differ from each other.
    const int numeri[] = {1, 2, 3, 4, 8, 9};
    for (int a : numeri)
        for (int b : numeri)
            if (a < b) {
                EXPECT_FALSE(Uguali(wizard::ImmagineRisorsa(a), wizard::ImmagineRisorsa(b))) << a << " " << b;
            }
}

// A step control that keeps what the wizard hands it.
class PaginaConAiuto : public wizard::ControlloPasso {
public:
    PaginaConAiuto() : w_(new QWidget) { new QVBoxLayout(w_); }
    ~PaginaConAiuto() override { delete w_.data(); }
    std::string TypeName() const override { return "usrPaginaAiuto"; }
    QWidget* Widget() override { return w_; }
    bool Validate() override { return true; }

private:
    QPointer<QWidget> w_;
};

// Every step control gets the wizard's help object, with the wizard's help file and the wizard
// window as owner: the help it opens is a window of the wizard.
TEST_F(Immagini, EveryStepControlGetsTheHelpObjectOfTheWizard) {
    wizard::RegistraControlloPasso("ProvaServizio.usrPaginaAiuto", [] { return std::make_shared<PaginaConAiuto>(); });
    auto w = Wizard740();
    w->AbilitaSelezioneDichiaranti(false);
    const std::string guida = std::string(REDDITI_BIN_DIR) + "/Manuali/740rid.chm";
    w->HtmlFileName(guida);
    EXPECT_EQ(w->Help()->FileHelp(), guida);
    for (int p : {4, 5}) w->SetStep(p, true, "ProvaServizio.usrPaginaAiuto", "Passo", "Pagina del servizio.");
    int visti = 0;
    Mostra(*w, [&](FinestraWizard& f) {
        for (int i = 0; i < 2; ++i) {
            auto c = w->GetStepControl(f.Logica().PassoCorrente());
            ASSERT_TRUE(c);
            ASSERT_EQ(c->HtmlHelp(), w->Help());
            ++visti;
            if (i == 0) f.Logica().Avanti();
        }
        ASSERT_TRUE(w->Help()->MostraIndice()) << (messaggi_->Testi().empty() ? "" : messaggi_->Testi()[0]);
        ASSERT_NE(w->Help()->Dialogo(), nullptr);
        EXPECT_EQ(w->Help()->Dialogo()->parentWidget(), &f) << "the help window belongs to the wizard";
        w->Help()->Dialogo()->close();
    });
    EXPECT_EQ(visti, 2);
}

}  // namespace
