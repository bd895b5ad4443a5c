// The dispatcher's commands on an open declarant of the demo root.
#include <gtest/gtest.h>

#include "lanciatore_fixture.h"
#include "sessione_fixture.h"

using namespace prova_sessione;

namespace {

constexpr const char* kRossi = "RSSMRA80A01H501U";

class ComandiSessione : public Sessione {
protected:
    void TearDown() override {
        for (const auto& p : registrati_) suite::RimuoviClasse(p);
        Sessione::TearDown();
    }
    void Registra(const std::string& progid) {
        registrati_.push_back(progid);
        suite::RegistraClasse(progid, [this] {
            auto m = std::make_shared<prova_lanciatore::ModuloProva>();
            m->attivo = false;
            creati_.push_back(m);
            return m;
        });
    }
    std::vector<std::string> registrati_;
    std::vector<std::shared_ptr<prova_lanciatore::ModuloProva>> creati_;
};

TEST_F(ComandiSessione, TheF24ImportRereadsTheStatesOfTheOpenDeclarant) {
    Avvia();
    ASSERT_TRUE(ApriDirettamente(kRossi));
    const long codice = f_->Dichiarazione->Dichiarante().CodiceAzienda();
    ASSERT_NE(codice, 0);
    int riletture = 0;
    const auto token = f_->Dichiarazione->AggiornamentoStatoQuadri.Collega([&] { ++riletture; });
    Registra("KelDelBrimpLib.clDelbrimp");
    f_->sbEseguiComando("F24Import");
    ASSERT_EQ(creati_.size(), 1u);
    EXPECT_EQ(creati_[0]->modo, 1);
    ASSERT_TRUE(creati_[0]->param.EArray());
    EXPECT_EQ(creati_[0]->param[2].Long(), codice);
    EXPECT_EQ(creati_[0]->param[4].Testo(), "DIC ");
    EXPECT_GE(riletture, 1);
    f_->Dichiarazione->AggiornamentoStatoQuadri.Scollega(token);
    if (f_->m_Modules) f_->m_Modules->Clear();
}

}  // namespace
