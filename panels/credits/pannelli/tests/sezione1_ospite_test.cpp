// The section-I panel in the quadro host, inside a hosting panel with one "|MUL" tab on "740_RU1",
// on the demo declarant: a code and amounts typed, the computed rows, the save of the element
// with its linked records.
#include "ambiente_ru.h"
#include "panels/credits/catalogo.h"
#include "ucrusezione1.h"

using namespace suite::ui;
using namespace kelrd4man3ctl;
using prova_ru::Digita;

namespace {

class Sezione1Ospite : public prova_ru::AmbienteRU {};

TEST_F(Sezione1Ospite, ACodeAndTwoAmountsFillTheComputedRowsAndSaveWritesTheElementWithItsLinkedRecords) {
    ASSERT_NE(ApriRU(), nullptr);
    auto* p = Sezione<UC_RU_Sezione1>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Tag(host_->Pannello()->fratab(0)).toStdString(), "Sezione I|Crediti d'imposta|MUL");
    EXPECT_TRUE(Mul()->ElementoNuovo());
    auto r = p->RecordElemento();

    Digita(p->KelInput(0), QStringLiteral("24"));
    EXPECT_EQ(r->Field("RU1CODCRED").Testo(), "24");
    EXPECT_EQ(p->KelDisplay1()->KelValue().toStdString(), fnRigaCatalogoRU("24")->sDescrizioneCredito);
    EXPECT_EQ(r->Field("RU1CODTRIBU").Testo(), "6858");
    EXPECT_FALSE(p->KelInput(0)->isEnabled());

    Digita(p->KelInput(2), QStringLiteral("1.000"));
    Digita(p->KelInput(5), QStringLiteral("500"));
    EXPECT_EQ(r->Field("RU1RESPREC").Testo(), "1000.00");
    EXPECT_EQ(r->Field("RU1CREDSPETT").Testo(), "500.00");
    EXPECT_EQ(r->Field("RU1RESSUCC").Testo(), "1500.00");
    EXPECT_EQ(r->Field("RU1RX").Testo(), "1500.00");
    EXPECT_EQ(p->KelInput(12)->KelValue(), QStringLiteral("1.500,00"));
    EXPECT_EQ(p->KelInput(13)->KelValue(), QStringLiteral("1.500,00"));
    Fotografa("ru_sezione1");

    messaggi_->Pulisci();
    ASSERT_TRUE(Mul()->EseguiVerbo("SAVE")) << ::testing::PrintToString(messaggi_->Testi());
    auto salvato = LeggiRU('1', 1, 0);
    ASSERT_NE(salvato, nullptr);
    EXPECT_EQ(salvato->Field("RU1CODCRED").Testo(), "24");
    EXPECT_EQ(salvato->Field("RU1RX").Testo(), "1500.00");
    EXPECT_NE(LeggiRU('2', 1, 0), nullptr);
    EXPECT_NE(LeggiRU('6', 1, 0), nullptr);
    EXPECT_EQ(p->StatoRecord(), 1);
}

}  // namespace
