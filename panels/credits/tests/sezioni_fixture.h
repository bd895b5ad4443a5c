#pragma once
// A temporary data root with an open return of a chosen model, its credit catalogue and the
// model's RU descriptor set, and helpers that lay section-I elements and RU quadro records.
// The RU module state is dropped before and after every test.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "panels/common/redditi.h"
#include "panels/common/tests/ritorno_fixture.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/f24.h"
#include "panels/credits/lookup_ru.h"
#include "panels/credits/statoru.h"
#include "records/records.h"

class MotoreRU : public RitornoProva {
protected:
    void SetUp() override {
        RitornoProva::SetUp();
        Azzera();
        nAnnoRiferimentoRU = 2023;
    }
    void TearDown() override {
        if (pds_) pds_->Chiudi();
        pds_.reset();
        Azzera();
        nAnnoRiferimentoRU = 0;
        RitornoProva::TearDown();
    }
    static void Azzera() {
        sbRilasciaStatoRU();
        TotaliRU150 = cTotaliRU150{};
        cUtilizziF24::AzzeraRigheF24();
    }

    // Opens the return of the model ("740", "750", "760"; subject type "E" for 760 "B"), builds
    // its catalogue and loads its RU descriptor set.
    Dichiarazione* Modello(const std::string& chiave, const std::string& tipo = "C") {
        Dichiarazione* d = Apri(chiave, tipo);
        sbInizializzaCatalogoCrediti(d, nullptr);
        pds_ = std::make_unique<Pds>();
        EXPECT_TRUE(pds_->Load(fnDescrittoreRU(fnIndiceModello(d)))) << pds_->UltimoErrore();
        return d;
    }
    // A descriptor set without a return (the computations that take no model kind).
    void SoloDescrittore(const char* nome = "RD6QUARU") {
        pds_ = std::make_unique<Pds>();
        ASSERT_TRUE(pds_->Load(nome)) << pds_->UltimoErrore();
    }

    // A new section-I element in memory (layout 0), automatic calculation.
    std::shared_ptr<Record> Elemento(const std::string& codice, int modulo = 1,
                                     const std::string& cf = CodiceFiscale) {
        auto r = ChiaveRU(*pds_, LayoutSezione1RU, cf, "1", modulo);
        r->Field("RU1CODCRED").SetValue(codice);
        r->Field("RUCALMAN").SetValue("N");
        return r;
    }
    // A new excess row in memory: `codice`'s excess of the year `anno`, in form `modulo`.
    std::shared_ptr<Record> RigaEccedenza(int modulo, const std::string& codice, int anno) {
        auto r = ChiaveRU(*pds_, LayoutRighe3RU, CodiceFiscale, "E", modulo);
        r->Field("RU3CODCRED").SetValue(codice);
        r->Field("RU3ANNOECC").SetValue(anno);
        return r;
    }
    // The RU quadro record of the section manager in memory (layout 1), automatic calculation.
    std::shared_ptr<Record> Quadro(const std::string& cf = CodiceFiscale) {
        auto r = ChiaveRU(*pds_, 1, cf, "3", 1);
        r->Field("RUCALMAN").SetValue("N");
        return r;
    }
    // Stores a record in the RU archive.
    void Salva(Record& r) {
        r.fdArchivio(pds_->ApriArchivio(ArchivioScritturaRU));
        ASSERT_EQ(r.Save(1), 0) << r.Iserrno();
    }

    static void Metti(Record& r, std::initializer_list<std::pair<const char*, double>> valori) {
        for (auto& [n, v] : valori) r.Field(n).SetValue(v);
    }
    static double V(Record& r, const std::string& n) { return r.Field(n).Numero(); }

    std::unique_ptr<Pds> pds_;
};

// A catalogue row for the tests: every flag clear, no slots.
inline cCodiceCredito RigaProva(const std::string& codice, int nCodiceTributo = 6700,
                                int nSezione = 1) {
    cCodiceCredito c;
    c.sCodiceCredito = codice;
    c.nSezione = nSezione;
    c.nCodiceTributo = nCodiceTributo;
    return c;
}
