// The application container ClMdi: the return object for "GET_DICHIARAZIONE", the hand-over of
// other names to the launcher, the open declarant and its records.
#include <gtest/gtest.h>

#include "impostazioni.h"
#include "lanciatore_fixture.h"
#include "services/semaforo.h"

using namespace prova_lanciatore;

namespace {

class Contenitore : public FrameProva {
protected:
    // The demo return: the demo declarants in the data root and the dictionary "740.dic".
    void ApriRitornoDemo() {
        std::string err;
        ASSERT_GT(suite::PosaDichiarantiDemo(radice_, &err), 0) << err;
        auto* d = frame_->m_ClMdi->Dichiarazione();
        d->NomeFile("740.dic");
        ASSERT_TRUE(d->Apri()) << d->UltimoErrore();
    }
    bool ApriRossi() {
        ::Dichiarante nuovo;
        nuovo.CodiceFiscale("RSSMRA80A01H501U");
        return frame_->ImpostaAzienda(&nuovo);
    }
};

TEST_F(Contenitore, GetDichiarazioneHandsOutTheReturnObject) {
    IAppContainer& c = *frame_->m_ClMdi;
    Variante param = Variante::Niente();
    EXPECT_TRUE(c.RunModule("GET_DICHIARAZIONE", 0, param));
    auto o = param.RiferimentoCome<OggettoDichiarazione>();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->dichiarazione, frame_->m_ClMdi->Dichiarazione());
    EXPECT_EQ(fnDichiarazioneDaContenitore(c), frame_->m_ClMdi->Dichiarazione());
    EXPECT_TRUE(messaggi_->Mostrati().empty());

    // By name, as modules of late binding ask.
    Oggetto::Argomenti a{Variante("GET_DICHIARAZIONE"), Variante(0), Variante::Niente()};
    EXPECT_TRUE(CallByName(frame_->m_ClMdi, "RunModule", Oggetto::TipoChiamata::Metodo, a).Booleano());
    EXPECT_EQ(a[2].RiferimentoCome<OggettoDichiarazione>()->dichiarazione, frame_->m_ClMdi->Dichiarazione());

    // Another letter case is a class name: the launcher cannot create it.
    Variante p2 = Variante::Niente();
    EXPECT_FALSE(c.RunModule("get_dichiarazione", 0, p2));
    EXPECT_TRUE(p2.ENiente());
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, "Programma non abilitato!");
}

TEST_F(Contenitore, OtherNamesGoToTheLauncherWithoutAccessCheck) {
    Registra("ProvaLib.cModulo");
    IAppContainer& c = *frame_->m_ClMdi;
    Variante param = Variante::Testi({"x"});
    EXPECT_TRUE(c.RunModule("ProvaLib.cModulo", 0, param));
    ASSERT_EQ(creati_.size(), 1u);
    EXPECT_EQ(creati_[0]->mostrato, 1);
    EXPECT_EQ(frame_->m_Modules->Trova("ProvaLib.cModulo")->IdentificativoModulo, "");
    EXPECT_TRUE(Usi().empty());
    // Built-in commands as well.
    Variante nessuno = Variante::Mancante();
    EXPECT_TRUE(c.RunModule("Help", 0, nessuno));
    EXPECT_EQ(frame_->RegistroChiamate, std::vector<std::string>{"sbEseguiComando Help"});
}

TEST_F(Contenitore, ModulesReceiveTheContainerAndReachTheLauncherFromShow) {
    // A module that starts another from inside its Show, through its container.
    Registra("ProvaLib.cSecondo");
    Registra("ProvaLib.cPrimo", [](ModuloProva& m) {
        m.duranteShow = [](ModuloProva& self) {
            Variante p = Variante::Mancante();
            self.contenitore->RunModule("ProvaLib.cSecondo", 0, p);
        };
    });
    EXPECT_TRUE(Lancia("ProvaLib.cPrimo"));
    EXPECT_EQ(Moduli(), 2u);
    ASSERT_EQ(creati_.size(), 2u);
    EXPECT_EQ(creati_[1]->mostrato, 1);
    // The innermost launch restarted the sweep and the outer one left it running.
    EXPECT_TRUE(frame_->tmClassKiller->isActive());
}

TEST_F(Contenitore, CompanyCodeFollowsTheOpenDeclarant) {
    ApriRitornoDemo();
    IAppContainer& c = *frame_->m_ClMdi;
    EXPECT_EQ(c.CodiceAzienda(), 0);
    ASSERT_TRUE(ApriRossi());
    EXPECT_GT(c.CodiceAzienda(), 0);
    const long codice = c.CodiceAzienda();
    EXPECT_EQ(frame_->m_ClMdi->DichiaranteCorrente().CodiceAzienda(), codice);
    // The general record is the anagraphic record of procedure 4.
    const std::string anag = frame_->m_ClMdi->AnagProcedura();
    EXPECT_FALSE(anag.empty());
    EXPECT_NE(anag.find("RSSMRA80A01H501U"), std::string::npos);

    // The declarant as an object, by name.
    auto o = c.Dichiarante();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(CallByName(o, "CodiceFiscale", Oggetto::TipoChiamata::Leggi).Testo(), "RSSMRA80A01H501U");
    EXPECT_EQ(CallByName(o, "CodiceAzienda", Oggetto::TipoChiamata::Leggi).Intero(), codice);

    // Procedures without an anagraphic record of their own give nothing, declarant or not.
    for (int p : {11, 2, 3, 21, 22, 0}) {
        frame_->m_ClMdi->Procedura = p;
        EXPECT_EQ(frame_->m_ClMdi->AnagProcedura(), "") << p;
    }
    frame_->m_ClMdi->Procedura = 4;

    // ChiudiAzienda closes the declarant and nothing more (no simulation level, the semaphore
    // hold kept).
    frame_->RegistroChiamate.clear();
    auto tenuto = std::make_unique<suite::Semaforo>();
    ASSERT_GT(tenuto->Acquisisci(1, 1, 0, 0, 512, 1, 0), 0);
    frame_->m_oSemaforo = std::move(tenuto);
    EXPECT_TRUE(c.ChiudiAzienda());
    EXPECT_EQ(c.CodiceAzienda(), 0);
    EXPECT_EQ(frame_->m_ClMdi->DichiaranteCorrente().CodiceFiscale(), "");
    EXPECT_TRUE(frame_->RegistroChiamate.empty());
    ASSERT_NE(frame_->m_oSemaforo, nullptr);
    EXPECT_TRUE(frame_->m_oSemaforo->Tenuto());
}

TEST_F(Contenitore, FailedOpeningClosesTheDeclarantWithAMessage) {
    ApriRitornoDemo();
    ::Dichiarante ignoto;
    ignoto.CodiceFiscale("XXXXXX00X00X000X");
    ignoto.CodiceAzienda(99);
    EXPECT_FALSE(frame_->ImpostaAzienda(&ignoto));
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, "Errore nell'apertura del dichiarante.");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione");
    EXPECT_EQ(frame_->m_ClMdi->CodiceAzienda(), 0);
    EXPECT_EQ(frame_->m_ClMdi->DichiaranteCorrente().CodiceFiscale(), "");
}

TEST(AnagProcedura, RecordByProcedure) {
    struct Caso {
        int procedura;
        const char* chiave;
    } casi[] = {{1, "IVA_IVA"},  {4, "GENERALE"}, {5, "GENERALE"}, {6, "GENERALE"}, {7, "GENERALE"},
                {8, "GENERALE"}, {12, "GENERALE"}, {19, "GENERALE"}, {20, "GENERALE"}, {9, "730_DICH"},
                {10, "CPF_CPF"}, {13, "RIA_RIA"},  {14, "SSP_SSP"},  {15, "BSF_BSF"},  {16, "IRI_IRI"},
                {17, "CSO_CSO"}, {18, "CMU_CMU"},  {23, "DFE_DFE"},  {2, ""},          {3, ""},
                {11, ""},        {21, ""},         {22, ""},         {24, ""},         {-1, ""}};
    for (const auto& c : casi) EXPECT_EQ(ChiaveAnagProcedura(c.procedura), c.chiave) << c.procedura;
}

TEST_F(Contenitore, ContainerOutlivingTheFrameAnswersFalse) {
    Registra("ProvaLib.cModulo");
    std::shared_ptr<IAppContainer> tenuto = frame_->m_ClMdi;
    frame_->m_ClMdi.reset();
    frame_.reset();
    Variante p = Variante::Mancante();
    EXPECT_FALSE(tenuto->RunModule("ProvaLib.cModulo", 0, p));
    EXPECT_FALSE(tenuto->ChiudiAzienda());
    auto barra = std::make_shared<StdToolBar>();
    tenuto->RefreshToolBar(barra);  // nothing to refresh, no crash
    // The return object is still there for "GET_DICHIARAZIONE".
    Variante r = Variante::Niente();
    EXPECT_TRUE(tenuto->RunModule("GET_DICHIARAZIONE", 0, r));
    EXPECT_NE(r.RiferimentoCome<OggettoDichiarazione>()->dichiarazione, nullptr);
}

}  // namespace
