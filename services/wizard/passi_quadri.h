#pragma once
#include <QPointer>

#include "services/wizard/controllo_passo.h"
#include "ui/selezionequadri.h"

// The quadri-selection component as step controls of the wizard: "KelRedSelezioneQuadri.usrSelQuadri"
// (the quadri to print, step 6) and "KelRedSelezioneQuadri.usrSelVarie" (the print options at the
// bottom of the declarant page). The wizard reaches their members through Oggetto().
namespace wizard {

class PassoSelQuadri : public ControlloPasso {
public:
    PassoSelQuadri();
    ~PassoSelQuadri() override;
    std::string TypeName() const override { return "usrSelQuadri"; }
    QWidget* Widget() override { return w_; }
    bool Validate() override { return true; }
    // Null once the window that held it is gone.
    suite::ui::usrSelQuadri* Oggetto() const { return w_; }

private:
    QPointer<suite::ui::usrSelQuadri> w_;
};

class PassoSelVarie : public ControlloPasso {
public:
    PassoSelVarie();
    ~PassoSelVarie() override;
    std::string TypeName() const override { return "usrSelVarie"; }
    QWidget* Widget() override { return w_; }
    bool Validate() override { return !w_ || w_->Valida(); }
    suite::ui::usrSelVarie* Oggetto() const { return w_; }

private:
    QPointer<suite::ui::usrSelVarie> w_;
};

// Registers both ProgIDs (once; later calls do nothing).
void RegistraPassiQuadri();

}  // namespace wizard
