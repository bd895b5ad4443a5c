#pragma once
// The fixture of the form engine's tests: the temporary data root, the demo declarants laid, a
// test-made dictionary in a dictionaries folder of its own and the return opened on it for one
// declarant; the return closed and the folder forgotten again.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "contesto_fixture.h"
#include "dizionario_prova.h"
#include "ret/dichiarazione.h"
#include "ret/dizionario.h"

class DichiarazioneMotoreProva : public RadiceProva {
protected:
    // The dictionary `nome` (its text `testo`) written and the return opened on the declarant.
    void ApriDichiarazione(const std::string& nome, const std::string& testo, const char* cf) {
        std::filesystem::create_directories(radice_ / "diz");
        Scrivi("diz/" + nome, testo);
        suite::ImpostaCartellaDizionari(radice_ / "diz");
        std::string err;
        ASSERT_EQ(suite::PosaDichiarantiDemo(radice_ / "dati", &err), 5) << err;
        dich_ = std::make_unique<Dichiarazione>();
        dich_->NomeFile(nome);
        ASSERT_TRUE(dich_->Apri()) << dich_->UltimoErrore();
        long codice = 0;
        ASSERT_TRUE(dich_->ApriDichiarante(cf, codice));
    }
    void TearDown() override {
        dich_.reset();
        suite::ImpostaCartellaDizionari({});
        RadiceProva::TearDown();
    }
    std::unique_ptr<Dichiarazione> dich_;
};
