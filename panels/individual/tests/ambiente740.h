#pragma once
// A temporary data root with the demo declarants, the demo foreign states, the demo quadri NR and
// DI of ROSSI MARIO and his family members in the register, the 740 return open on a chosen
// declarant, the library's panels, the deactivation objects and the tax-code list registered, a
// scripted message service and an MDI frame for the quadro host.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <string>

#include "com/registro.h"
#include "panels/individual/kelrd4man3ctl/kelrd4man3ctl.h"
#include "panels/common/tests/ambiente_ospite.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "ret/disattivazione.h"
#include "ret/paesi_demo.h"
#include "ret/quadri_demo_740.h"
#include "suite/ui/tests/tastiera_prova.h"
#include "ui/codicitributo.h"
#include "ui/host.h"
#include "ui/listacodici.h"

namespace prova740 {

inline constexpr const char* CfRossi = "RSSMRA80A01H501U";    // demo NR and DI records
inline constexpr const char* CfBianchi = "BNCLRA82C45F205Z";  // no NR or DI record

class Ambiente740 : public AmbienteOspite {
protected:
    void SetUp() override {
        PreparaRadice("nrdi740");
        std::string err;
        ASSERT_GE(suite::PosaPaesiDemo(radice_, &err), 0) << err;
        ASSERT_TRUE(suite::PosaQuadriNRDIDemo(radice_, &err)) << err;
        suite::RegistraClassi_Disattivazione();
        RegistraClassi_KelRedSrv02Lib();
        RegistraClassi_KelRd4man3Ctl();
        PreparaFinestra(1100, 1000);
    }
    void TearDown() override {
        ChiudiFinestre();
        suite::ui::ListaCodici::ImpostaCopione({});
        RipristinaServizi();
    }

    Dichiarazione* Apri(const std::string& cf) { return ApriDichiarazione("740.dic", cf); }

    suite::ui::HostQuadro* ApriQuadro(const std::string& chiave) {
        auto* h = suite::ui::HostQuadro::Apri(area_, dich_.get(), chiave);
        if (h) h->showMaximized();
        QApplication::processEvents();
        return h;
    }

    // The stored record of quadro NR of the open declarant (`layout` 0 host, 1 sections), by
    // section and module; nullptr when there is none.
    std::shared_ptr<Record> LeggiNR(int layout, char sezione, int modulo) {
        auto p = std::make_shared<Pds>();
        if (!p->Load("rd4quanr")) return nullptr;
        auto r = RecordSezione(*p, cf_, layout, sezione, modulo);
        if (r->Leggi(false) != 0) return nullptr;
        pds_.push_back(p);
        return r;
    }
    std::shared_ptr<Record> LeggiDI(int modulo) {
        auto p = std::make_shared<Pds>();
        if (!p->Load("rd4quadi")) return nullptr;
        auto r = p->Record(0);
        r->fdArchivio(p->Handle(0));
        r->Clear();
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(cf_);
        r->Field("QDINUQUA").SetValue(modulo);
        if (r->Leggi(false) != 0) return nullptr;
        pds_.push_back(p);
        return r;
    }

    // Answers the next modal dialog (a view list) with `risposta`, run on the dialog itself.
    static void RispondiDialogo(std::function<void(QDialog&)> risposta) {
        QTimer::singleShot(0, [risposta] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) {
                    risposta(*d);
                    return;
                }
        });
    }

    std::vector<std::shared_ptr<Pds>> pds_;
};

using prova_tastiera::Digita;
using prova_tastiera::Scegli;
using prova_tastiera::Spunta;

}  // namespace prova740
