#pragma once
// The fixture of the 730 post-import tests: the import fixture's data root and telematic-file
// object, the 730 descriptor set as the run's first set, its archives laid empty, the province
// table with Rome in region 5, and a cFnz730 given the telematic-file object.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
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

    // The 730 set loaded from a copy of its descriptor without the field `campo` (its line taken
    // out, so the fields after it stand one place further up), in a folder of the test's root.
    // nullptr, with the test failed, when it cannot be made.
    std::shared_ptr<PdsLoader> SetSenzaCampo(const char* campo) {
        namespace fs = std::filesystem;
        const fs::path cartella = radice / "descrittori";
        fs::create_directories(cartella);
        std::ifstream in(fs::path(REDDITI_DATA_DIR) / "descriptors" / "rd3imp01.x", std::ios::binary);
        std::stringstream testo;
        testo << in.rdbuf();
        std::string s = testo.str();
        const size_t dove = s.find(std::string("CAMPO ") + campo + " ");
        if (!in || dove == std::string::npos) {
            ADD_FAILURE() << "the descriptor rd3imp01 has no field " << campo;
            return nullptr;
        }
        s.erase(dove, s.find('\n', dove) + 1 - dove);
        std::ofstream(cartella / "rd3imp01.x", std::ios::binary) << s;
        Pds::ImpostaCartellaDescrittori(cartella);
        auto pds = std::make_shared<PdsLoader>();
        if (!pds->Load("rd3imp01")) {
            ADD_FAILURE() << pds->UltimoErrore();
            return nullptr;
        }
        return pds;
    }

    // The main expenses record of the declarant `cf` (quadro E, section "M", module 1) as stored,
    // or nullptr.
    std::shared_ptr<Record> PrincipaleDi(const char* cf, const char* tipo = "E") {
        return Letto(10, 0, [cf, tipo](Record& r) {
            r.Field("REDTR").SetValue(tipo);
            r.Field("REDCOFI").SetValue(cf);
            r.Field("REDTRSEZ").SetValue("M");
            r.Field("REDNUQUA").SetValue(1);
        });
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
