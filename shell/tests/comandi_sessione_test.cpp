// The dispatcher's commands on an open declarant of the demo root.
#include <gtest/gtest.h>

#include "lanciatore_fixture.h"
#include "sessione_fixture.h"

using namespace prova_sessione;

namespace {

// Each test here opens this declarant first, and later checks compare against the code to tell
// whether another one has taken its place.
constexpr const char* kRossi = "RSSMRA80A01H501U";

class ComandiSessione : public Sessione {
protected:
    // The factories capture this fixture, so they must leave the class registry before the base
    // tears the session down.
    void TearDown() override {
        for (const auto& p : registrati_) suite::RimuoviClasse(p);
        Sessione::TearDown();
    }
    void Registra(const std::string& progid, std::function<void(prova_lanciatore::ModuloProva&)> duranteShow = {}) {
        registrati_.push_back(progid);
        // The factory runs at launch, not at registration, so the size of creati_ counts the
        // modules created so far.
        suite::RegistraClasse(progid, [this, duranteShow] {
            auto m = std::make_shared<prova_lanciatore::ModuloProva>();
            m->attivo = false;
            m->duranteShow = duranteShow;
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
    // The handler counts into a local variable by reference, so it has to be disconnected with
    // this token before the test returns.
    const auto token = f_->Dichiarazione->AggiornamentoStatoQuadri.Collega([&] { ++riletture; });
    Registra("KelDelBrimpLib.clDelbrimp");
    f_->sbEseguiComando("F24Import");
    ASSERT_EQ(creati_.size(), 1u);
    EXPECT_EQ(creati_[0]->modo, 1);
    ASSERT_TRUE(creati_[0]->param.EArray());
    // Index 2 holds the declarant's code and index 4 the text "DIC ", whose trailing blank is part
    // of the value.
    EXPECT_EQ(creati_[0]->param[2].Long(), codice);
    EXPECT_EQ(creati_[0]->param[4].Testo(), "DIC ");
    EXPECT_GE(riletture, 1);
    f_->Dichiarazione->AggiornamentoStatoQuadri.Scollega(token);
    if (f_->m_Modules) f_->m_Modules->Clear();
}

TEST_F(ComandiSessione, TheCadastreImportUpdatesTheLandAndBuildingsQuadri) {
    Avvia();
    ASSERT_TRUE(ApriDirettamente(kRossi));
    // Set to true beforehand so that the test can tell a restored flag from one merely left off:
    // it must read false during the import and true afterwards.
    f_->Dichiarazione->InElaborazione(true);
    // Both variables start with values the checks reject, so a module whose Show never runs fails
    // the test.
    std::string quadroDurante;
    bool elaborazioneDurante = true;
    Registra("KelRedWebVisLib.cRedImpCatasto", [&](prova_lanciatore::ModuloProva&) {
        quadroDurante = f_->Dichiarazione->QuadroAttivo();
        elaborazioneDurante = f_->Dichiarazione->InElaborazione();
    });
    std::vector<std::string> quadri;
    int aggiornamenti = 0;
    // The handler gets the quadro's name by reference and stores a copy, which preserves the order
    // of the notifications for the comparison below.
    const auto t1 = f_->Dichiarazione->AggiornamentoFlagQuadroManuale.Collega(
        [&](std::string& q, int&) { quadri.push_back(q); });
    const auto t2 = f_->Dichiarazione->AggiornamentoStatoQuadri.Collega([&] { ++aggiornamenti; });
    f_->sbImportaCatasto(0);
    f_->Dichiarazione->AggiornamentoFlagQuadroManuale.Scollega(t1);
    f_->Dichiarazione->AggiornamentoStatoQuadri.Scollega(t2);
    ASSERT_EQ(creati_.size(), 1u);
    EXPECT_EQ(creati_[0]->modo, 1);
    EXPECT_EQ(quadroDurante, "740_FD");
    EXPECT_FALSE(elaborazioneDurante);
    EXPECT_TRUE(f_->Dichiarazione->InElaborazione());
    EXPECT_EQ(f_->Dichiarazione->QuadroAttivo(), "");
    // The count is exact: four state updates, as many as the quadri that were flagged.
    EXPECT_EQ(aggiornamenti, 4);
    EXPECT_EQ(quadri, (std::vector<std::string>{"740_RA1", "740_RA2", "740_RB1", "740_RB2"}));
    if (f_->m_Modules) f_->m_Modules->Clear();
}

// The failing number comes first because a successful opening replaces the declarant, and with it
// the general record that the link is written to.
TEST_F(ComandiSessione, TheSpouseLinkOpensTheSpouseOrSaysItIsMissing) {
    Avvia();
    ASSERT_TRUE(ApriDirettamente(kRossi));
    // A number that no declarant has: the message, the declarant stays open.
    f_->Dichiarazione->RecordGenerale()->Field("D4CODNUMCON").SetValue(12);
    messaggi_->Pulisci();
    f_->sbApriConiuge();
    EXPECT_EQ(messaggi_->Testi(),
              std::vector<std::string>{"Il coniuge collegato alla dichiarazione non esiste nella lista dichiaranti Unico PF."});
    EXPECT_EQ(f_->Dichiarazione->Dichiarante().CodiceFiscale(), kRossi);
    EXPECT_TRUE(f_->Dichiarazione->DichiaranteAperto());

    // The linked spouse (number 8) opens in its place, with its lock.
    f_->Dichiarazione->RecordGenerale()->Field("D4CODNUMCON").SetValue(8);
    f_->sbApriConiuge();
    EXPECT_EQ(f_->Dichiarazione->Dichiarante().CodiceFiscale(), "BNCLRA82C45F205Z");
    EXPECT_EQ(f_->Dichiarazione->Dichiarante().CodiceAzienda(), 8);
    EXPECT_TRUE(f_->Dichiarazione->DichiaranteAperto());
}

TEST_F(ComandiSessione, TheRegisterVariationReopensTheDeclarant) {
    Avvia();
    ASSERT_TRUE(ApriDirettamente(kRossi));
    // Without the register module: the dispatcher's error, the return untouched.
    messaggi_->Pulisci();
    f_->sbEseguiComando("VarUnica");
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the description after 429 free.
    EXPECT_EQ(messaggi_->Testi()[0].rfind("Errore: 429 - ", 0), 0u);
    EXPECT_TRUE(f_->Dichiarazione->DichiaranteAperto());

    // Starts as true, so the later false proves both that the module ran and that the declarant
    // was closed while it did.
    bool apertoDurante = true;
    Registra("KelUniimaziLib.cUniuni01", [&](prova_lanciatore::ModuloProva&) {
        apertoDurante = f_->Dichiarazione->DichiaranteAperto();
    });
    f_->sbEseguiComando("VarUnica");
    ASSERT_EQ(creati_.size(), 1u);
    EXPECT_TRUE(creati_[0]->param == Variante::Testi({"VAR", "REDD", "COD_FIS"}));
    EXPECT_FALSE(apertoDurante);
    EXPECT_TRUE(f_->Dichiarazione->DichiaranteAperto());
    EXPECT_EQ(f_->Dichiarazione->Dichiarante().CodiceFiscale(), kRossi);
}

}  // namespace
