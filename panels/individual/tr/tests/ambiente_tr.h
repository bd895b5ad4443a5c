#pragma once
// A temporary data root with the demo declarants, the demo states and the demo records of quadro
// TR, the 740 return open on one declarant, the library's panels and the deactivation objects
// registered, a scripted message service and an MDI frame for the quadro host.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTableWidget>
#include <QTimer>

#include <string>

#include "kelrd4man3ctl.h"
#include "panels/common/tests/ambiente_ospite.h"
#include "panels/individual/tr/dati/dati_tr.h"
#include "pannelli740.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "ret/disattivazione.h"
#include "ret/paesi_demo.h"
#include "suite/ui/tests/tastiera_prova.h"
#include "ui/host.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"

namespace provatr {

using namespace kelrd4man3ctl;
using prova_tastiera::Digita;
using prova_tastiera::Scegli;
using prova_tastiera::Spunta;

class AmbienteTR : public AmbienteOspite {
protected:
    void SetUp() override {
        PreparaRadice("tr740");
        std::string err;
        ASSERT_GE(suite::PosaPaesiDemo(radice_, &err), 0) << err;
        ASSERT_TRUE(datitr::PosaQuadroTRDemo(radice_, &err)) << err;
        suite::RegistraClassi_Disattivazione();
        RegistraClassi_KelRd4man3Ctl();
        PreparaFinestra(1200, 900);
    }
    void TearDown() override {
        ChiudiFinestre();
        RipristinaServizi();
    }

    suite::ui::HostQuadro* ApriTR(const std::string& cf) {
        if (!dich_ || cf_ != cf) ApriDichiarazione("740.dic", cf);
        auto* h = suite::ui::HostQuadro::Apri(area_, dich_.get(), "740_TR");
        if (h) h->showMaximized();
        QApplication::processEvents();
        return h;
    }
    static ucPannelloTR* Host(suite::ui::HostQuadro* h) { return h ? dynamic_cast<ucPannelloTR*>(h->Pannello()) : nullptr; }
    template <class T>
    static T* Controllo(ucPannelloTR* p, const char* macro) {
        return dynamic_cast<T*>(p->Controllo(macro));
    }
    template <class T>
    static T* Controllo(ucSezioneTR* p, const char* macro) {
        return dynamic_cast<T*>(p->Controllo(macro));
    }
    static double Importo(ucPannelloTR* p, const char* campo) { return p->RecordPannello()->Field(campo).Numero(); }
    static std::string Testo(ucPannelloTR* p, const char* campo) { return p->RecordPannello()->Field(campo).Testo(); }

    // The sub-panel of section i (0 TR2, 1 TR5-TR6, 2 TR11, 3 TR12-TR20).
    template <class T>
    static T* Sezione(ucPannelloTR* p, int i) {
        return dynamic_cast<T*>(p->Sezione(i)->Pannello());
    }

    // A record of quadro TR of the declarant with the tax code, section and number; empty when none.
    std::string LeggiTR(const std::string& cf, char sezione, int numero) {
        Pds p;
        if (!p.Load("rd4quatr")) return {};
        auto r = RecordDichiarante(p, cf);
        r->Field("QQTRSEZ").SetValue(std::string(1, sezione));
        r->Field("QUNUQUA").SetValue(numero);
        return r->Leggi(false) == 0 ? r->buffer() : std::string();
    }
    static std::string Campo(const std::string& buffer, const char* campo) {
        Pds p;
        if (!p.Load("rd4quatr")) return {};
        auto r = p.Record(0);
        r->setBuffer(buffer);
        return r->Field(campo).Testo();
    }
    // Writes a record of layout `layout` of the TR descriptor (its archive opened by the set).
    static void Scrivi(int layout, const std::function<void(Record&)>& campi) {
        Pds p;
        ASSERT_TRUE(p.Load("rd4quatr"));
        auto r = p.Record(layout);
        const LayoutDescrittore* l = p.Layout(layout);
        r->fdArchivio(p.Handle(l->archivio));
        r->Clear();
        campi(*r);
        ASSERT_EQ(r->Save(1), 0) << r->Iserrno();
    }

    // The messages of the host's log.
    std::vector<suite::ui::MessaggioLog> MessaggiLog(suite::ui::HostQuadro* h) {
        std::vector<suite::ui::MessaggioLog> v;
        for (const auto& m : h->Scroller()->Log()->Messaggi()) v.push_back(m);
        return v;
    }
};

}  // namespace provatr
