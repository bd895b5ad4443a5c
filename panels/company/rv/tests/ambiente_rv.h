#pragma once
// The 760 return open on the first demo company with the call record of KelRd6Mul03W32 cleared,
// and the RV extraordinary-operations page opened in the host.
#include <QApplication>

#include "ambiente760.h"
#include "outside/KelRd6Mul03W32/kelrd6mul03.h"
#include "panels/company/rv/pannellirv.h"
#include "ui/ucredquadrimul.h"

namespace provarv {

class AmbienteRV : public prova760::Ambiente760 {
protected:
    void SetUp() override {
        prova760::Ambiente760::SetUp();
        kelrd6mul03::Registro().Azzera();
        Apri(prova760::CfSocieta);
    }
    suite::ui::HostQuadro* ApriRV2() {
        auto* h = suite::ui::HostQuadro::Apri(area_, dich_.get(), "760_RV2");
        if (h) h->showMaximized();
        QApplication::processEvents();
        return h;
    }
    static kelrd6man4ctl::ucrd6ro102* PaginaDi(suite::ui::HostQuadro* h) {
        return h ? dynamic_cast<kelrd6man4ctl::ucrd6ro102*>(h->Pannello()) : nullptr;
    }
};

}  // namespace provarv
