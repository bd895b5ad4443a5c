#pragma once
// A temporary data root laid as `lay_data_root --demo` lays it for the company return (the office
// records, the demo companies, the registry of subjects, the studies table), the 760 return open
// on one demo company, the library's panels and the deactivation objects registered, a scripted
// message service and an MDI frame to host the quadri.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <filesystem>
#include <memory>
#include <string>

#include "base/resolver.h"
#include "kelrd6man4ctl.h"
#include "panels/common/dati760.h"
#include "panels/common/tests/ambiente_ospite.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "ret/disattivazione.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"
#include "ui/host.h"
#include "ui/kelcontrolli.h"
#include "ui/listacodici.h"
#include "suite/ui/tests/tastiera_prova.h"

// "CHECKFIELDS" in mode 2 on sub-panel `s`, whose record holds unsaved edits, with its log
// standing first on another element, then on the one shown (True answered each time): the one call
// of the library's checks each made goes to `verifica` with the buffer expected, the host's buffer
// for another element and the edited record for the one shown.
template <class Pannello, class Libreria, class Verifica>
void ControlliModo2(Pannello& s, Libreria& lib, Verifica verifica) {
    const std::string ospite = s.buffer();
    ASSERT_NE(ospite, s.BufferCorrente());
    const std::string corrente = s.BufferCorrente();
    for (const bool mostrato : {false, true}) {
        s.ucScroller()->Log()->setCurrentNumeroElemento(mostrato ? s.Padre()->nElemento() : s.Padre()->nElemento() + 5);
        lib.PulisciChiamate();
        EXPECT_TRUE(s.Execute("CHECKFIELDS", 2));
        const auto k = lib.Chiamate("fnControlli_Prima_F10W32");
        ASSERT_EQ(k.size(), 1u);
        verifica(k[0], mostrato ? corrente : ospite, mostrato);
    }
}

namespace prova760 {

inline constexpr const char* CfSocieta = "01234567897";     // D6TISO "C"
inline constexpr const char* CfEnte = "09876543217";        // D6TISO "E"

class Ambiente760 : public AmbienteOspite {
protected:
    void SetUp() override {
        PreparaRadice("op760");
        std::string err;
        ASSERT_TRUE(dati760::PosaDati760(radice_, true, &err)) << err;
        suite::RegistraClassi_Disattivazione();
        RegistraClassi_KelRd6Man4Ctl();
        PreparaFinestra(1000, 1000);
    }
    void TearDown() override {
        ChiudiFinestre();
        suite::ui::ListaCodici::ImpostaCopione({});
        RipristinaServizi();
    }

    // Opens the 760 return on the company with that tax code.
    Dichiarazione* Apri(const std::string& cf) { return ApriDichiarazione("760.dic", cf); }

    // Writes the non-resident flag into the demo company's general record (the return open, if
    // any, is left as it is).
    static void ScriviEnteNonResidente(const char* valore) {
        Pds p;
        ASSERT_TRUE(p.Load("rd6anag6"));
        auto r = p.Record(0);
        r->fdArchivio(p.Handle(0));
        r->SetKey(0);
        r->Clear();
        r->Field("D6TR").SetValue("A");
        r->Field("D6COFI").SetValue(CfSocieta);
        ASSERT_EQ(r->Leggi(false), 0);
        r->Field("D6ENTENONRES").SetValue(valore);
        ASSERT_EQ(r->Save(1), 0);
    }

    // Opens quadro OP in the host ("760_OP", or "760B_OP" for a non-commercial body).
    suite::ui::HostQuadro* ApriOP(const std::string& chiave = "760_OP") {
        auto* h = suite::ui::HostQuadro::Apri(area_, dich_.get(), chiave);
        if (h) h->showMaximized();
        QApplication::processEvents();
        return h;
    }

    // A record of "/usr/red6/qop" of the open company: kind, section, module; empty when none.
    std::string LeggiOP(const std::string& qqtr, char sezione, int modulo) {
        Pds p;
        if (!p.Load("rd6quaop")) return {};
        auto r = p.Record(0);
        r->fdArchivio(p.Handle(0));
        r->Clear();
        r->Field("QQTR").SetValue(qqtr);
        r->Field("QQCOFI").SetValue(cf_);
        r->Field("QQTRSEZ").SetValue(std::string(1, sezione));
        r->Field("QUNUQUA").SetValue(modulo);
        if (r->Leggi(false) != 0) return {};
        return r->buffer();
    }
    // A field of such a record.
    std::string CampoOP(const std::string& buffer, const std::string& campo) {
        Pds p;
        if (!p.Load("rd6quaop")) return {};
        auto r = p.Record(0);
        r->setBuffer(buffer);
        return r->Field(campo).Testo();
    }

};

using prova_tastiera::Digita;
using prova_tastiera::Spunta;
using prova_tastiera::Tasto;

}  // namespace prova760
