#pragma once
// A temporary data root laid as `lay_data_root --demo` lays the individual return's part of it
// (the demo declarants, the office records, the F24 tax-code table), the 740 return open on a demo
// declarant, the libraries' panels and the deactivation objects registered, a scripted message
// service, the settings in the root, and an MDI frame with the quadro host: the RU section panels
// open in it inside the test hosting panel (pannello_prova_ru.h), as they will inside the RU
// section manager.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <functional>


#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/resolver.h"
#include "panels/common/tests/ambiente_ospite.h"
#include "baseru.h"
#include "panels/individual/kelrd4man3ctl/kelrd4man3ctl.h"
#include "pannello_prova_ru.h"
#include "panels/credits/f24.h"
#include "panels/credits/lookup_ru.h"
#include "panels/credits/statoru.h"
#include "panels/credits/tabelle_cotribu.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "ret/disattivazione.h"
#include "services/kelrd6qrx02.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"
#include "settings/impostazioni.h"
#include "settings/kelutility.h"
#include "ui/host.h"
#include "ui/kelcontrolli.h"
#include "ui/listascelta.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"
#include "ui/ucredquadrimul.h"
#include "suite/ui/tests/tastiera_prova.h"

namespace prova_ru {

inline constexpr const char* CfRossi = "RSSMRA80A01H501U";

class AmbienteRU : public AmbienteOspite {
protected:
    void SetUp() override {
        PreparaRadice("ru_pannelli");
        cf_ = CfRossi;  // the declarant the records laid before Apri belong to
        suite::ImpostaCartellaImpostazioni(radice_ / "config");
        SetKelActiveApplication("740");
        suite::AzzeraCedutoBNS();
        cUtilizziF24::AzzeraRigheF24();
        sbRilasciaStatoRU();
        TotaliRU150 = cTotaliRU150{};
        std::string err;
        ASSERT_GT(PosaTabellaCotribuDemo(radice_, &err), 0) << err;
        suite::RegistraClassi_Disattivazione();
        RegistraClassi_KelRd4man3Ctl();
        RegistraProvaRU();
        SezioniProva() = {"740_RU1"};
        PreparaFinestra(1100, 1000);
    }
    void TearDown() override {
        ChiudiFinestre();
        sbRilasciaStatoRU();
        TotaliRU150 = cTotaliRU150{};
        nAnnoImpostaRU = 0;
        suite::ui::ListaScelta::ImpostaCopione({});
        suite::AzzeraCedutoBNS();
        cUtilizziF24::AzzeraRigheF24();
        SetKelActiveApplication("");
        suite::ImpostaCartellaImpostazioni({});
        RipristinaServizi();
    }

    // Opens the 740 return of the demo declarant.
    Dichiarazione* Apri(const std::string& cf = CfRossi) { return ApriDichiarazione("740.dic", cf); }

    // Opens quadro RU in the host with the test hosting panel and its sections; the tab of the
    // first section is shown.
    suite::ui::HostQuadro* ApriRU(std::vector<std::string> sezioni = {"740_RU1"}) {
        if (!dich_) Apri();
        SezioniProva() = std::move(sezioni);
        suite::ui::OpzioniHost o;
        o.progid = ProgIdProvaRU;
        host_ = suite::ui::HostQuadro::Apri(area_, dich_.get(), "740_RU", o);
        EXPECT_NE(host_, nullptr) << ::testing::PrintToString(messaggi_->Testi());
        if (!host_) return nullptr;
        host_->showMaximized();
        host_->MostraScheda(0);
        QApplication::processEvents();
        return host_;
    }
    // The sub-panel of the tab shown, as its class.
    template <typename T>
    T* Sezione() {
        auto* m = host_ ? host_->MulCorrente() : nullptr;
        return m ? dynamic_cast<T*>(m->Pannello()) : nullptr;
    }
    suite::ui::ucRedQuadriMul* Mul() { return host_ ? host_->MulCorrente() : nullptr; }

    // The messages of the log: "level|text|field".
    std::vector<std::string> Log() {
        std::vector<std::string> v;
        for (const auto& m : host_->Scroller()->Log()->Messaggi())
            v.push_back(std::to_string(m.livello) + "|" + m.testo.toStdString() + "|" + m.campo.toStdString());
        return v;
    }

    // A stored RU record of the declarant (layout of the section), empty when there is none.
    std::shared_ptr<Record> LeggiRU(char sezione, int modulo, int layout) {
        pds_ = std::make_unique<Pds>();
        if (!pds_->Load("RD4QUARU")) return nullptr;
        auto r = RecordSezione(*pds_, cf_, layout, sezione, modulo);
        if (r->Leggi(false) != 0) return nullptr;
        return r;
    }
    // Stores an RU record laid by the caller (key set from the arguments).
    void ScriviRU(char sezione, int modulo, int layout,
                  std::initializer_list<std::pair<const char*, std::string>> campi) {
        Pds p;
        ASSERT_TRUE(p.Load("RD4QUARU"));
        auto r = RecordSezione(p, cf_, layout, sezione, modulo);
        for (const auto& [n, v] : campi) ASSERT_TRUE(r->Field(n).SetValue(v)) << n;
        ASSERT_EQ(r->Save(1), 0) << r->Iserrno();
    }

    std::unique_ptr<Pds> pds_;
    suite::ui::HostQuadro* host_ = nullptr;
};

using prova_tastiera::Digita;
using prova_tastiera::Scegli;
using prova_tastiera::Spunta;
using prova_tastiera::Tasto;

// Runs `azione` on the modal dialog that the next call opens, then closes it with Esc.
inline void QuandoModale(std::function<void(QWidget*)> azione) {
    QTimer::singleShot(100, [azione] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            azione(m);
            QKeyEvent k(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(m, &k);
        }
    });
}

// The enabled input, check and list controls of a panel, by field, in the form's order.
inline std::vector<std::string> Abilitati(QWidget* p) {
    std::vector<std::string> v;
    for (auto* c : p->findChildren<suite::ui::KelControlloBase*>())
        if ((dynamic_cast<suite::ui::KelInput*>(c) || dynamic_cast<suite::ui::KelCheck*>(c) ||
             dynamic_cast<suite::ui::KelCombo*>(c)) &&
            !dynamic_cast<suite::ui::KelDisplay*>(c) && c->isEnabled())
            v.push_back(c->KelMacro());
    return v;
}

}  // namespace prova_ru
