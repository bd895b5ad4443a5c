#pragma once
// The fixture of the 730 post-import tests: the import fixture's data root and telematic-file
// object, the 730 descriptor set as the run's first set, its archives laid empty, the province
// table with Rome in region 5, and a cFnz730 given the telematic-file object.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "KelRd3FabW32/kelrd3fab.h"
#include "import/cfnz730.h"
#include "import/tests/import_fixture.h"
#include "services/servizi730.h"

class Cfnz730Prova : public ImportProva {
protected:
    void SetUp() override {
        ImportProva::SetUp();
        suite::AzzeraServizi730();
        kelrd3fab::Azzera();
        auto pds = std::make_shared<PdsLoader>();
        ASSERT_TRUE(pds->Load("rd3imp01")) << pds->UltimoErrore();
        ModContr::Stato().DescrittoriCaricati = {nullptr, pds};
        for (int n = 0; n <= 14; ++n) CreaArchivio("rd3imp01", n);
        CreaArchivio("redprovince", 0);
        ASSERT_NO_FATAL_FAILURE(ScriviProvincia("RM", 5));
        classe = std::make_shared<cFnz730>();
        Variante t(std::shared_ptr<Oggetto>(ModContr::Stato().FileTelematico));
        fnChiamaPerNome(classe, "InitializeClass", Oggetto::TipoChiamata::Metodo, t);
        ASSERT_TRUE(classe->Telematico());
    }

    void TearDown() override {
        classe.reset();
        ImportProva::TearDown();
    }

    // A new record of layout n of the 730 set.
    std::shared_ptr<Record> Nuovo(int layout) {
        auto r = ModContr::Stato().DescrittoriCaricati[1]->Record(layout);
        r->Clear();
        return r;
    }

    // The stored record of layout n with the key the callback sets, or nullptr.
    template <typename F>
    std::shared_ptr<Record> Letto(int layout, int chiave, F chiavi) {
        auto r = Nuovo(layout);
        const int archivio = r->Layout()->archivio;
        auto& pds = *ModContr::Stato().DescrittoriCaricati[1];
        r->fdArchivio(pds.Handle(archivio));
        r->SetKey(chiave);
        chiavi(*r);
        if (r->Reposition(false) != 0) return nullptr;
        return r;
    }

    // The declarant's stored section 1 record of module n of quadro C (layout 5), or nullptr.
    std::shared_ptr<Record> ModuloC(const char* cf, int modulo) {
        return Letto(5, 0, [&](Record& x) {
            x.Field("QQTR").SetValue("C");
            x.Field("QQCOFI").SetValue(cf);
            x.Field("REDCTRSEZ").SetValue("1");
            x.Field("QUNUQUA").SetValue(modulo);
        });
    }

    // A new section 1 record of the declarant's module n of quadro C, of the kind given, not yet
    // stored.
    std::shared_ptr<Record> NuovoModuloC(const char* cf, int modulo, const char* tipo) {
        auto c = Nuovo(5);
        c->Field("QQTR").SetValue("C");
        c->Field("QQCOFI").SetValue(cf);
        c->Field("REDCTRSEZ").SetValue("1");
        c->Field("QUNUQUA").SetValue(modulo);
        c->Field("REDCTIPE").SetValue(tipo);
        return c;
    }

    void Salva(Record& r) {
        auto& pds = *ModContr::Stato().DescrittoriCaricati[1];
        r.fdArchivio(pds.Handle(r.Layout()->archivio));
        ASSERT_EQ(r.Save(1), 0) << r.Iserrno();
    }

    std::shared_ptr<cFnz730> classe;
};
