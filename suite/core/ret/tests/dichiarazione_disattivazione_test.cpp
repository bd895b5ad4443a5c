#include <gtest/gtest.h>

#include "com/registro.h"
#include "dichiarazione_fixture.h"
#include "ret/disattivazione.h"

namespace {

using DisattivazioneDemo = RadiceDemo;

TEST_F(DisattivazioneDemo, SaveAfterAChangeAndDeletionMarkTheQuadriToConfirm) {
    suite::RegistraClassi_Disattivazione();
    auto o = suite::CreaOggetto("kelrd4disattivalib.cdisattivazione");
    auto dis = std::dynamic_pointer_cast<Cdisattivazione>(o);
    ASSERT_TRUE(dis);
    EXPECT_EQ(dis->Modello(), "740");

    Dichiarazione d;
    d.NomeFile("740.dic");
    ASSERT_TRUE(d.Apri());
    long codice = 0;
    ASSERT_TRUE(d.ApriDichiarante("RSSMRA80A01H501U", codice));
    d.Quadro("740_RP")->Stato().Confermato(true);
    d.Quadro("740_RN")->Stato().Confermato(true);

    auto r = std::make_shared<Record>();
    dis->RecordManutenzione(r);
    dis->SetDichiarazione(&d);
    dis->AddDisattivazione("740_RP");
    dis->AddDisattivazione("740_rp");  // announced once
    EXPECT_EQ(dis->Quadri().size(), 1u);

    // A save of an unchanged element touches nothing.
    EXPECT_EQ(dis->Disattiva(false), 0);
    EXPECT_TRUE(d.Quadro("740_RP")->Stato().Confermato());
    // After SetVario (an element was loaded and saved) the quadro is to be confirmed again.
    Oggetto::Argomenti nessuno;
    CallByName(o, "SetVario", Oggetto::TipoChiamata::Metodo, nessuno);
    EXPECT_EQ(dis->Disattiva(false), 1);
    EXPECT_FALSE(d.Quadro("740_RP")->Stato().Confermato());
    EXPECT_TRUE(d.Quadro("740_RN")->Stato().Confermato());
    // A deletion always marks.
    dis->AddDisattivazione("740_RN");
    EXPECT_EQ(CallByName(o, "Disattiva", Oggetto::TipoChiamata::Metodo, {Variante(true)}).Intero(), 2);
    EXPECT_FALSE(d.Quadro("740_RN")->Stato().Confermato());
    // Only the registered members run by name.
    EXPECT_THROW(CallByName(o, "Cancella"), Errore);
}

}  // namespace
