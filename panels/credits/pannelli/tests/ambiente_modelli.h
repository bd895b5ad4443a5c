#pragma once
// The RU section panels on a return of any model (740, 750, 760 and the 760 of a non-commercial
// body): a small dictionary with the sections "<model>_RU1", "_RU3", "_RU4", "_RU5" beside
// "<model>_RU", the model's catalogue and RU state, and a panel made by ProgID and started as the
// multi-record control starts it (context, InitUSC, the first element or "NEW"), with a scroller
// of its own for the checks.
#include <gtest/gtest.h>

#include <QApplication>

#include <memory>
#include <string>

#include "panels/common/redditi.h"
#include "panels/common/tests/ritorno_fixture.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/f24.h"
#include "panels/credits/lookup_ru.h"
#include "panels/credits/statoru.h"
#include "panels/credits/tabelle_cotribu.h"
#include "panels/individual/kelrd4man3ctl/kelrd4man3ctl.h"
#include "com/registro.h"
#include "ret/disattivazione.h"
#include "services/kelrd6qrx02.h"
#include "ui/listascelta.h"
#include "ui/pannello.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"

namespace prova_ru {

class AmbienteModelli : public RitornoProva {
protected:
    void SetUp() override {
        RitornoProva::SetUp();
        sbRilasciaStatoRU();
        TotaliRU150 = cTotaliRU150{};
        cUtilizziF24::AzzeraRigheF24();
        suite::AzzeraCedutoBNS();
        suite::RegistraClassi_Disattivazione();
        RegistraClassi_KelRd4man3Ctl();
        scroller_ = std::make_unique<suite::ui::ucScroller>();
    }
    void TearDown() override {
        for (auto& p : pannelli_) p->TerminaUSC();
        pannelli_.clear();
        scroller_.reset();
        sbRilasciaStatoRU();
        TotaliRU150 = cTotaliRU150{};
        nAnnoImpostaRU = 0;
        cUtilizziF24::AzzeraRigheF24();
        suite::AzzeraCedutoBNS();
        suite::ui::ListaScelta::ImpostaCopione({});
        RitornoProva::TearDown();
    }

    // The dictionary sections of the model's RU sub-quadri.
    static std::string Sezioni(const std::string& m, const std::string& ru) {
        const std::string pref = ru.substr(0, 3);
        auto q = [&](const char* s, const char* breve, int layout, const std::string& vista, const char* filtro) {
            return "[QUADRO " + m + "_" + s + "]\nProcedura = P" + m + "\nPadre = " + m + "_RU\nDescrizioneBreve = " +
                   breve + "\nDescrizione = Prova\nTitoloSezione = " + breve + "@Prova\nDescrittore = " + ru +
                   "\nArchivio = 0\nLayout = " + std::to_string(layout) + "\nIndice = " + pref + "ruv0\nVista = " +
                   vista + "\nFiltro = " + filtro + "\n\n";
        };
        const std::string v3 = pref == "rd4" ? "rd4ru1v" : pref + "ru3v";
        return q("RU1", "Sezione I", 0, pref + "ru1v0", "17:1") + q("RU3", "Ricevuti", 2, v3 + "1", "17:7") +
               q("RU4", "Trasferiti", 2, v3 + "2", "17:8") + q("RU5", "Eccedenze", 2, v3 + "3", "17:E");
    }

    // Opens the model's return with its RU sections, the catalogue and the RU state of the manager.
    Dichiarazione* ApriModello(const std::string& chiave, const std::string& tipo = "", const std::string& generale = "") {
        if (!generale.empty()) Scrivi("descrittori/ruanagt.x", DescrittoreAnagrafica(generale));
        const std::string ru = chiave == "740" ? "rd4quaru" : chiave == "750" ? "rd5quaru" : "rd6quaru";
        Dichiarazione* d = Apri(chiave, tipo, ru, "\n" + Sezioni(chiave, ru));
        nAnnoImpostaRU = fnAnnoRiferimento(d);
        std::string err;
        EXPECT_GT(PosaTabellaCotribuDemo(radice_, &err), 0) << err;
        oFileCotribu = std::make_shared<FileIsam>();
        oFileCotribu->Open("/usr/base/cotribu", 1, 1);
        sbInizializzaCatalogoCrediti(d, nullptr);
        pds_ = std::make_unique<Pds>();
        EXPECT_TRUE(pds_->Load(ru));
        oRecordQuadroRU = pds_->Record(1);
        oRecordQuadroRU->Clear();
        oRecordQuadroRU->Field("QQTR").SetValue("A");
        oRecordQuadroRU->Field("QQCOFI").SetValue(CodiceFiscale);
        oRecordQuadroRU->Field("RUCALMAN").SetValue("N");
        return d;
    }

    // A panel of the section, started as the multi-record control starts it, on a new element.
    template <typename T>
    T* Pannello(const std::string& progid, const std::string& sezione) {
        auto p = std::dynamic_pointer_cast<T>(suite::CreaOggetto(progid));
        EXPECT_NE(p, nullptr);
        if (!p) return nullptr;
        const std::string chiave = dich_->Chiave() + "_" + sezione;
        dich_->QuadroAttivo(chiave);
        p->Dichiarazione(dich_.get());
        p->ucScroller(scroller_.get());
        p->InitUSC();
        p->buffer(BufferNuovo(chiave));
        p->Execute("NEW", 0);
        pannelli_.push_back(p);
        return p.get();
    }
    // The buffer the multi-record control hands over for a new element of the section.
    std::string BufferNuovo(const std::string& chiave) {
        DescrittoreQuadro* q = dich_->Quadro(chiave);
        Pds p;
        EXPECT_TRUE(p.Load(q->NomeDescrittore()));
        auto r = p.Record(q->LayoutPrimoRecord());
        r->Clear();
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(CodiceFiscale);
        r->Field("QRTRSEZ").SetRawValue(q->Definizione().filtro.front().testo);
        return r->buffer();
    }
    std::vector<std::string> Log() {
        std::vector<std::string> v;
        for (const auto& m : scroller_->Log()->Messaggi())
            v.push_back(std::to_string(m.livello) + "|" + m.testo.toStdString() + "|" + m.campo.toStdString());
        return v;
    }

    std::unique_ptr<Pds> pds_;
    std::unique_ptr<suite::ui::ucScroller> scroller_;
    std::vector<std::shared_ptr<suite::ui::SottoPannello>> pannelli_;
};

}  // namespace prova_ru
