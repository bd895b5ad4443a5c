#pragma once
// A temporary data root laid as `lay_data_root --demo` lays it for the partnership return (the
// office records, the registry of subjects, the demo partnership with its quadro RS row and its
// OP1 element), the 750 return open on the partnership, the library's panels and the
// deactivation objects registered, a scripted message service and an MDI frame for the hosts.
#include <gtest/gtest.h>

#include <QApplication>

#include <string>
#include <vector>

#include "panels/partnership/kelrd5man3ctl/kelrd5man3ctl.h"
#include "panels/common/dati760.h"
#include "panels/common/tests/ambiente_ospite.h"
#include "panels/partnership/dati/dati750.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "ret/disattivazione.h"
#include "suite/ui/tests/tastiera_prova.h"
#include "ui/codicitributo.h"
#include "ui/host.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"

namespace prova750 {

using prova_tastiera::Digita;
using prova_tastiera::Spunta;

class Ambiente750 : public AmbienteOspite {
protected:
    void SetUp() override {
        PreparaRadice("rd750");
        std::string err;
        ASSERT_TRUE(dati760::PosaDati760(radice_, true, &err)) << err;
        ASSERT_TRUE(dati750::PosaDati750Demo(radice_, &err)) << err;
        suite::RegistraClassi_Disattivazione();
        RegistraClassi_KelRd5man3Ctl();
        RegistraClassi_KelRedSrv02Lib();
        PreparaFinestra(1100, 900);
    }
    void TearDown() override {
        ChiudiFinestre();
        RipristinaServizi();
    }

    Dichiarazione* Apri() { return ApriDichiarazione("750.dic", dati750::CfSocietaPersone); }

    suite::ui::HostQuadro* ApriQuadro(const std::string& chiave) {
        if (!dich_) Apri();
        auto* h = suite::ui::HostQuadro::Apri(area_, dich_.get(), chiave);
        if (h) h->showMaximized();
        QApplication::processEvents();
        return h;
    }

    // A record of a descriptor's layout by its key (kind, section, module) for the partnership;
    // empty when there is none.
    std::string Leggi(const char* descrittore, int layout, const std::string& tipo, const std::string& sezione,
                      int modulo) {
        Pds p;
        if (!p.Load(descrittore)) return {};
        auto r = p.Record(layout);
        r->fdArchivio(p.Handle(0));
        r->Clear();
        r->Field("QQTR").SetValue(tipo);
        r->Field("QQCOFI").SetValue(dati750::CfSocietaPersone);
        r->Field("QQTRSEZ").SetValue(sezione);
        r->Field("QUNUQUA").SetValue(modulo);
        return r->Leggi(false) == 0 ? r->buffer() : std::string();
    }
    static std::string Campo(const char* descrittore, int layout, const std::string& buffer, const char* campo) {
        Pds p;
        if (!p.Load(descrittore)) return {};
        auto r = p.Record(layout);
        r->setBuffer(buffer);
        return r->Field(campo).Testo();
    }

    // The messages of a host's log: "level|text|field".
    static std::vector<std::string> Messaggi(suite::ui::HostQuadro* h) {
        std::vector<std::string> v;
        for (const auto& m : h->Scroller()->Log()->Messaggi())
            v.push_back(std::to_string(m.livello) + "|" + m.testo.toStdString() + "|" + m.campo.toStdString());
        return v;
    }
};

}  // namespace prova750
