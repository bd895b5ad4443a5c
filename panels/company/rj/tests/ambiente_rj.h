#pragma once
// The 760 return open on the first demo company with the call records of the computation
// libraries cleared, and quadro RJ opened in the host.
#include <QApplication>

#include "ambiente760.h"
#include "outside/KelRd6Man03W32/kelrd6man03.h"
#include "outside/KelRd6Mul02W32/kelrd6mul02.h"
#include "panels/company/rj/pannellirj.h"
#include "ui/ucredquadrimul.h"

namespace provarj {

class AmbienteRJ : public prova760::Ambiente760 {
protected:
    void SetUp() override {
        prova760::Ambiente760::SetUp();
        kelrd6man03::Registro().Azzera();
        kelrd6mul02::Registro().Azzera();
        Apri(prova760::CfSocieta);
    }
    suite::ui::HostQuadro* ApriRJ() {
        auto* h = suite::ui::HostQuadro::Apri(area_, dich_.get(), "760_RJ2");
        if (h) h->showMaximized();
        QApplication::processEvents();
        return h;
    }
    static kelrd6man4ctl::ucRd6ManRT2* PannelloDi(suite::ui::HostQuadro* h) {
        return h ? dynamic_cast<kelrd6man4ctl::ucRd6ManRT2*>(h->Pannello()) : nullptr;
    }
    static kelrd6man4ctl::ucRd6MulRT1* RigaDi(kelrd6man4ctl::ucRd6ManRT2* p) {
        return p && p->ucRedQuadriMul1(0) ? dynamic_cast<kelrd6man4ctl::ucRd6MulRT1*>(p->ucRedQuadriMul1(0)->Pannello())
                                          : nullptr;
    }
};

}  // namespace provarj
