// The pages that host a job's own control (steps 4, 5, 8 and 9), walked as a user walks them.
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "services/wizard/controllo_passo.h"
#include "services/wizard/tests/ambiente_wizard.h"

namespace {

using namespace prova_wizard;
using wizard::FinestraWizard;

// A job's control: a label naming its step; Validate answers what the test says.
class PaginaLavoro : public wizard::ControlloPasso {
public:
    // The widget starts without a parent, and the label and layout belong to it, so deleting the
    // widget frees all three.
    PaginaLavoro() : w_(new QWidget) {
        auto* l = new QVBoxLayout(w_);
        etichetta_ = new QLabel(QStringLiteral("Parametri del servizio"), w_);
        l->addWidget(etichetta_);
        l->addStretch();
    }
    // If a Qt parent has already destroyed the widget, the QPointer is null and this delete does
    // nothing; a plain pointer would be deleted twice.
    ~PaginaLavoro() override { delete w_.data(); }
    std::string TypeName() const override { return "usrPaginaLavoro"; }
    QWidget* Widget() override { return w_; }
    void Load() override { ++caricamenti; }
    bool Validate() override { return valida; }
    bool valida = true;
    int caricamenti = 0;

private:
    QPointer<QWidget> w_;
    QLabel* etichetta_ = nullptr;
};

class Pagine : public AmbienteWizard {
protected:
    void SetUp() override {
        AmbienteWizard::SetUp();
        // The factory builds a new control at each call, so the four steps do not share `valida`
        // or `caricamenti`. The base SetUp runs first to prepare the data root.
        wizard::RegistraControlloPasso("ProvaServizio.usrPaginaLavoro", [] { return std::make_shared<PaginaLavoro>(); });
    }
};

TEST_F(Pagine, TheJobsOwnPagesInTheirOrder) {
    auto w = Wizard740();
    // Takes the declarant page out of the run, leaving just the four pages of the job.
    w->AbilitaSelezioneDichiaranti(false);
    for (int p : {4, 5, 8, 9})
        w->SetStep(p, true, "ProvaServizio.usrPaginaLavoro", "Passo " + std::to_string(p),
                   "Pagina del servizio sul passo " + std::to_string(p) + ".");
    std::vector<int> passi;
    std::vector<int> inizializzati;
    w->OnInitCtl.Collega([&](std::int32_t n, std::shared_ptr<wizard::ControlloPasso>&) { inizializzati.push_back(n); });
    Mostra(*w, [&](FinestraWizard& f) {
        auto& l = f.Logica();
        // 9 comes first (after the introduction page, which is off), then 4, 5, 8.
        for (int i = 0; i < 4; ++i) {
            const int p = l.PassoCorrente();
            passi.push_back(p);
            // The cast gives null for a missing control or one of another class, and the ASSERT
            // then ends the script.
            auto c = std::dynamic_pointer_cast<PaginaLavoro>(w->GetStepControl(p));
            ASSERT_TRUE(c) << p;
            EXPECT_TRUE(c->Widget()->isVisibleTo(&f)) << p;
            // Each page has its own control, loaded once by the time it is shown.
            EXPECT_EQ(c->caricamenti, 1) << p;
            EXPECT_EQ(f.Pulsante(1)->text().toStdString(), i == 3 ? "Fine" : "Avanti >") << p;
            const std::string nome = "wizard_passo" + std::to_string(p) + ".png";
            Fotografa(f, nome.c_str());
            // The second page is step 4, in the middle of the run, so a wrongly accepted Avanti
            // would show as step 5.
            if (i == 1) {
                // A control that does not validate keeps the user on its page.
                c->valida = false;
                l.Avanti();
                EXPECT_EQ(l.PassoCorrente(), p);
                // Has to be restored before the Avanti below, or the wizard would stay on step 4
                // and record it twice.
                c->valida = true;
            }
            // On the fourth pass this leaves step 8, the last page, and finishes the wizard.
            l.Avanti();
        }
    });
    EXPECT_EQ(passi, (std::vector<int>{9, 4, 5, 8}));
    // One entry for each page: the refused Avanti on step 4 did not initialise its control again.
    EXPECT_EQ(inizializzati, (std::vector<int>{9, 4, 5, 8}));
    EXPECT_FALSE(w->Cancel());
}

}  // namespace
