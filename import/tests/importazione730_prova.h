#pragma once
// The fixture of the tests that import a 730 file through the program's 730 map: a data root
// with the 730 import set's archives and one province of the declarant, the 730 classes
// registered; one run of a quadro for the open declarant, and a stored record by its key.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "import/cfnz730.h"
#include "import/dispatcher.h"
#include "import/importazione.h"
#include "import/stato.h"
#include "records/records.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "services/servizi730.h"
#include "telem/kelredgesttelem.h"

#include "import/tests/cartelle_prova.h"

namespace prova730 {

class AvanzamentoMuto : public importazione::Avanzamento {};

class Importazione730Prova : public ::testing::Test, protected CartelleImportazione {
protected:
    // `cartella` names the test's root; the declarant `codiceFiscale` lives in the province
    // `sigla` of region `regione`.
    void PreparaImportazione(const char* cartella, std::string codiceFiscale, const char* sigla, int regione) {
        namespace fs = std::filesystem;
        codiceFiscale_ = std::move(codiceFiscale);
        Prepara(cartella);
        fs::copy_file(fs::path(REDDITI_DATA_DIR) / "maps" / "imp730.lst", programma / "imp730.lst");
        Pds::ImpostaCartellaDescrittori(fs::path(REDDITI_DATA_DIR) / "descriptors");
        suite::AzzeraServizi730();
        RegistraClassi_cFnz730();
        Pds pds;
        ASSERT_TRUE(pds.Load("rd3imp01"));
        for (int n = 0; n < pds.NumeroArchivi(); ++n) ASSERT_GE(pds.ApriArchivio(n), 1) << n;
        Pds province;
        ASSERT_TRUE(province.Load("redprovince"));
        auto p = province.Record(0);
        p->fdArchivio(province.Handle(0));
        p->Clear();
        p->Field("PRSIGLA").SetValue(sigla);
        p->Field("PRREGIONE").SetValue(regione);
        ASSERT_EQ(p->Save(1), 0);
        set_ = std::make_shared<Pds>();
        ASSERT_TRUE(set_->Load("rd3imp01"));
    }
    void TearDown() override {
        importazione::AzzeraImportazione();
        Ripristina();
    }

    // One run of the quadro over the file, for the open declarant.
    void Importa(const std::filesystem::path& file, const char* quadro) {
        ModContr::AzzeraStato();
        importazione::AzzeraImportazione();
        ModContr::Stato().FileTelematico = std::make_shared<gesttelem::FileTelematicoSuite>();
        ModContr::Stato().Childapp = std::make_shared<ChildApp>();
        dichiarazione.Dichiarante().CodiceFiscale(codiceFiscale_);
        auto& r = importazione::Importazione();
        r.Dichiarazione = &dichiarazione;
        r.Procedura = "730";
        r.QuadroElaborato = quadro;
        r.Progresso = &progresso;
        r.Lettere = importazione::LettereElementi();
        r.Dispatcher = std::make_unique<CGestFunzioni>();
        importazione::StartImportazione(";" + file.string());
    }

    // The stored record of the layout of the 730 import set with the key the callback sets, or
    // nullptr.
    std::shared_ptr<Record> Leggi(int layout, const std::function<void(Record&)>& chiave) {
        auto r = set_->Record(layout);
        r->fdArchivio(set_->Handle(r->Layout()->archivio));
        r->Clear();
        chiave(*r);
        if (r->Reposition(false) != 0) return nullptr;
        return r;
    }

    Dichiarazione dichiarazione;
    AvanzamentoMuto progresso;
    std::shared_ptr<Pds> set_;

private:
    std::string codiceFiscale_;
};

}  // namespace prova730
