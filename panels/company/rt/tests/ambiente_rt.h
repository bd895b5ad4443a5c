#pragma once
// The fixture of the quadro RT tests: the demo non-resident company's return with the demo quadri
// laid, the RT libraries' registries emptied, the company return active; opening quadro RT in the
// host, its panels, its tabs, and a record of the quadro's archive by section and number.
#include <QApplication>

#include <memory>
#include <string>
#include <vector>

#include "ambiente760.h"
#include "outside/KelRd6Man02W32/kelrd6man02.h"
#include "outside/KelRd6Mul02W32/kelrd6mul02.h"
#include "outside/KelRd6Mul03W32/kelrd6mul03.h"
#include "panels/common/redditi.h"
#include "panels/company/rt/pannellirt.h"
#include "settings/kelutility.h"
#include "ui/ucredquadrimul.h"

namespace prova_rt {

inline constexpr const char* CfNonResidente = "01357924685";

class AmbienteRT : public prova760::Ambiente760 {
protected:
    void SetUp() override {
        prova760::Ambiente760::SetUp();
        std::string err;
        ASSERT_TRUE(dati760::PosaQuadriDemo(radice_, &err)) << err;
        kelrd6man02::Registro().Azzera();
        kelrd6mul02::Registro().Azzera();
        kelrd6mul03::Registro().Azzera();
        suite::AzzeraStatoServizi();
        applicazione_ = suite::ApplicazioneAttiva();
        SetKelActiveApplication("760");
    }
    void TearDown() override {
        SetKelActiveApplication(applicazione_.c_str());
        prova760::Ambiente760::TearDown();
    }
    suite::ui::HostQuadro* ApriRT() {
        auto* h = suite::ui::HostQuadro::Apri(area_, dich_.get(), "760_RT");
        if (h) h->showMaximized();
        QApplication::processEvents();
        return h;
    }
    static kelrd6man4ctl::ucRedqrt02* PannelloDi(suite::ui::HostQuadro* h) {
        return h ? dynamic_cast<kelrd6man4ctl::ucRedqrt02*>(h->Pannello()) : nullptr;
    }
    // The sub-panel of kind T in the main panel's frame i.
    template <typename T>
    static T* SottoPannelloDi(kelrd6man4ctl::ucRedqrt02* p, int i) {
        return p && p->ucRedQuadriMul1(i) ? dynamic_cast<T*>(p->ucRedQuadriMul1(i)->Pannello()) : nullptr;
    }
    // Shows the tab of frame i.
    static void MostraFrame(suite::ui::HostQuadro* h, int frame) {
        const auto& m = h->SchedeMostrate();
        for (int t = 0; t < m.size(); ++t)
            if (m[t] == frame) h->MostraScheda(t);
        QApplication::processEvents();
    }
    // A record of "/usr/red6/qrob" (descriptor `desc`, layout `layout`) by section and number;
    // empty when none.
    std::shared_ptr<Record> Leggi(const char* desc, int layout, const char* sezione, int numero) {
        auto p = std::make_shared<Pds>();
        pds_.push_back(p);
        if (!p->Load(desc)) return nullptr;
        auto r = p->Record(layout);
        r->fdArchivio(p->Handle(0));
        r->Clear();
        r->setBuffer(std::string("A") + (std::string(cf_) + std::string(16, ' ')).substr(0, 16) + sezione);
        r->Fields().Item(3).SetValue(numero);
        return r->Leggi(false) == 0 ? r : nullptr;
    }

    std::string applicazione_;
    std::vector<std::shared_ptr<Pds>> pds_;
};

}  // namespace prova_rt
