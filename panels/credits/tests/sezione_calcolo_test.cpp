#include <gtest/gtest.h>

#include "panels/credits/sezione1.h"
#include "panels/credits/tests/sezioni_fixture.h"

namespace {

// A single-code credit with the flags of an ordinary F24 credit.
cCodiceCredito Ordinario(const std::string& codice = "01") {
    cCodiceCredito c = RigaProva(codice, 6700);
    c.nfPrecedenteDich = c.nfConcessoNelPeriodo = c.nfRicevuto = 1;
    c.nfCompPImposta = c.nfCompAnnoCor = c.nfRitenute = c.nfIVA = c.nfImposta = 1;
    c.nfResiduo = 1;
    return c;
}

class Sezione1 : public MotoreRU {};

TEST_F(Sezione1, CreditoSingoloAutomaticoCatenaDelResiduo) {
    SoloDescrittore();
    auto e = Elemento("01");
    Metti(*e, {{"RU1RESPREC", 1000}, {"RU1CREDSPETT", 500}, {"RU1TUIR", 200},
               {"RU1UTIOLDP1", 300}, {"RU1UTINEWP1", 100}, {"RU1RITENUTE", 50},
               {"RU1IVA", 30}, {"RU1IRPEF", 20}});
    sbCalcolaSezione1RU(*e, Ordinario(), nullptr);
    EXPECT_EQ(V(*e, "RU1UTIOLD"), 300);
    EXPECT_EQ(V(*e, "RU1UTINEW"), 100);
    EXPECT_EQ(V(*e, "RU1UTIIMP"), 1700);
    EXPECT_EQ(V(*e, "RU1RESSUCCCALC"), 1700 - 300 - 50 - 30 - 20);
    EXPECT_EQ(V(*e, "RU1RESSUCC"), 1300);
    EXPECT_EQ(V(*e, "RU1RX"), 1200);
    // The available amount loses the current-year uses too.
    EXPECT_EQ(V(*e, "RU1UTIIMPALL"), 1320 - 100);

    // A second run leaves every field as the first run set it.
    std::string prima = e->buffer();
    sbCalcolaSezione1RU(*e, Ordinario(), nullptr);
    EXPECT_EQ(e->buffer(), prima);
}

TEST_F(Sezione1, CalcoloManualeCambiaSoloIlRiportoContabile) {
    SoloDescrittore();
    auto e = Elemento("01");
    e->Field("RUCALMAN").SetValue("S");
    Metti(*e, {{"RU1RESPREC", 1000}, {"RU1CREDSPETT", 500}, {"RU1RESSUCC", 7}, {"RU1RX", 9}});
    e->Field("RU1RIPCONT").SetValue("X");
    sbCalcolaSezione1RU(*e, Ordinario(), nullptr);
    EXPECT_EQ(V(*e, "RU1RESSUCC"), 7);
    EXPECT_EQ(V(*e, "RU1RX"), 9);
    EXPECT_TRUE(e->Field("RU1UTIIMP").IsEmpty());
    EXPECT_EQ(V(*e, "RU1IMPRIPCONT"), 500);
    EXPECT_EQ(e->Field("RU1ADEGCAMPOCON").Testo(), "X");
    // The marker is set once: a later granted credit no longer reaches the carried amount.
    e->Field("RU1CREDSPETT").SetValue(800.0);
    sbCalcolaSezione1RU(*e, Ordinario(), nullptr);
    EXPECT_EQ(V(*e, "RU1IMPRIPCONT"), 500);
}

TEST_F(Sezione1, CreditoPersoTieneIlResiduoDigitato) {
    SoloDescrittore();
    auto e = Elemento("01");
    Metti(*e, {{"RU1RESPREC", 1000}, {"RU1UTINEWP1", 100}, {"RU1RESSUCC", 400}});
    e->Field("RU1PERCRED").SetValue("X");
    sbCalcolaSezione1RU(*e, Ordinario(), nullptr);
    EXPECT_EQ(V(*e, "RU1RESSUCCCALC"), 1000);
    EXPECT_EQ(V(*e, "RU1RESSUCC"), 400);
    EXPECT_EQ(V(*e, "RU1RX"), 300);
}

TEST_F(Sezione1, SenzaCreditoDisponibileGliUtilizziInImpostaSiAzzerano) {
    SoloDescrittore();
    auto e = Elemento("01");
    Metti(*e, {{"RU1IRPEFACC", 40}, {"RU1IRPEF", 60}});
    sbCalcolaSezione1RU(*e, Ordinario(), nullptr);
    EXPECT_EQ(V(*e, "RU1IRPEFACC"), 0);
    EXPECT_EQ(V(*e, "RU1IRPEF"), 0);
    EXPECT_EQ(V(*e, "RU1RESSUCC"), 0);
}

// Which amounts reduce the available credit depends on the code and on the model kind.
TEST_F(Sezione1, ColonneCeduteETrasferiteSecondoCodiceEModello) {
    struct Caso {
        const char* codice;
        const char* chiave;
        const char* tipo;
        double atteso;  // RU1UTIIMPALL from 1000, ceded 100, transferred 10
    } casi[] = {
        {"Q1", "760", "C", 900},  // ceded-column code: column 1 counts without nfCeduto1
        {"N2", "760", "C", 900},  // "N2" only in the company return of kind 2
        {"N2", "760", "E", 1000},
        {"N2", "740", "", 1000},
        {"F6", "750", "", 990},   // kind 1: "F6" transfers reduce without nfTrasferito
        {"F6", "760", "C", 1000},
        {"01", "760", "C", 1000},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.codice) + " " + c.chiave + c.tipo);
        Dichiarazione* d = Modello(c.chiave, c.tipo);
        auto e = Elemento(c.codice);
        Metti(*e, {{"RU1RESPREC", 1000}, {"RU1CRCEDUTO1", 100}, {"RU1CRTRACON", 10}});
        cCodiceCredito k = RigaProva(c.codice);
        k.nfPrecedenteDich = k.nfResiduo = 1;
        sbCalcolaSezione1RU(*e, k, d);
        EXPECT_EQ(V(*e, "RU1UTIIMPALL"), c.atteso);
    }
}

TEST_F(Sezione1, RegolaDelleSocietaDiPersoneSuiCreditiASlot) {
    struct Caso {
        const char* codice;
        const char* chiave;
        double ceduto1, ceduto2, trasferito;
    } casi[] = {
        {"A1", "750", 120, 0, 30},  // CRCEDUTO2 = 150 from the slots, CRCEDUTO1 = 150 - 30
        {"H8", "750", 150, 0, 12},  // "H8" is outside the rule
        {"A1", "760", 150, 0, 12},  // so is any other model kind
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.codice) + " " + c.chiave);
        Dichiarazione* d = Modello(c.chiave);
        auto e = Elemento(c.codice);
        Metti(*e, {{"RU1CRCEDUTOP1", 100}, {"RU1CRCEDUTOP2", 50}, {"RU1CRTRACON", 30},
                   {"RU1CRTRACONP1", 5}, {"RU1CRTRACONP2", 7}});
        cCodiceCredito k = RigaProva(c.codice, 2);
        k.nfCeduto1 = k.nfTrasferito = 1;
        sbCalcolaSezione1RU(*e, k, d);
        EXPECT_EQ(V(*e, "RU1CRCEDUTO1"), c.ceduto1);
        EXPECT_EQ(V(*e, "RU1CRTRACON"), c.trasferito);
        if (std::string(c.codice) == "A1" && std::string(c.chiave) == "750") {
            EXPECT_EQ(V(*e, "RU1CRCEDUTO2"), 150);
        }
    }
}

TEST_F(Sezione1, SeiSlotRipartisconoIlTotaleDelloSlot12) {
    struct Caso {
        const char* codice;
        int slot;
        double atteso;
    } casi[] = {{"L3", 3, 600}, {"2L", 2, 500}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.codice);
        Dichiarazione* d = Modello("740");
        auto e = Elemento(c.codice);
        e->Field("RU1BENNINT").SetValue("X");
        Metti(*e, {{"RU1TUIRP12", 900}, {"RU1TUIRP3", 100}, {"RU1TUIRP4", 100},
                   {"RU1TUIRP5", 100}, {"RU1TUIRP6", 100}});
        cCodiceCredito k = RigaProva(c.codice, 6);
        k.nfRicevuto = 1;
        sbCalcolaSezione1RU(*e, k, d);
        EXPECT_EQ(V(*e, "RU1TUIRP" + std::to_string(c.slot)), c.atteso);
        EXPECT_EQ(V(*e, "RU1TUIR"), 900);
    }
}

TEST_F(Sezione1, SecondaMetaDegliSlotSenzaBeniNonInterconnessi) {
    SoloDescrittore();
    for (const char* codice : {"2L", "L3"}) {
        SCOPED_TRACE(codice);
        auto e = Elemento(codice);
        e->Field("RUCALMAN").SetValue("S");  // in any mode
        for (int i = 1; i <= 6; ++i) e->Field("RU1CREDSPETTP" + std::to_string(i)).SetValue(10.0 * i);
        sbCalcolaSezione1RU(*e, RigaProva(codice, 6), nullptr);
        const bool sgombra = std::string(codice) == "2L";
        for (int i = 1; i <= 6; ++i)
            EXPECT_EQ(e->Field("RU1CREDSPETTP" + std::to_string(i)).IsEmpty(), sgombra && i >= 4)
                << i;
    }
}

TEST_F(Sezione1, UtilizziF24DeiSeiSlotDalloSlot12) {
    SoloDescrittore();
    auto e = Elemento("3L");
    e->Field("RUCALMAN").SetValue("S");
    e->Field("RU1F24P1").SetValue("X");
    Metti(*e, {{"RU1UTIOLDP2", 10}, {"RU1UTIOLDP3", 20}, {"RU1UTINEWP12", 100},
               {"RU1UTINEWP2", 30}, {"RU1UTIOLDP1", 55}});
    sbCalcolaSezione1RU(*e, RigaProva("3L", 6), nullptr);
    // Slot 12 empty: slot 1 takes its empty value and the other slots are set to 0.
    EXPECT_TRUE(e->Field("RU1UTIOLDP1").IsEmpty());
    EXPECT_EQ(V(*e, "RU1UTIOLDP2"), 0);
    EXPECT_EQ(V(*e, "RU1UTIOLDP3"), 0);
    // Slot 12 filled: slot 1 takes what the other slots leave.
    EXPECT_EQ(V(*e, "RU1UTINEWP1"), 70);
    EXPECT_EQ(V(*e, "RU1UTINEWP2"), 30);
}

TEST_F(Sezione1, VariazioneDellaSezioneIVSuiResiduiDegliSlot) {
    SoloDescrittore();
    oRecordQuadroRU = Quadro();
    oRecordQuadroRU->Field("RU4VARCRE1BS213").SetValue(1000.0);
    auto e = Elemento("L3");
    Metti(*e, {{"RU1RESPRECP1", 300}, {"RU1RESPRECP2", -50}, {"RU1RESPRECP3", 200}});
    cCodiceCredito k = RigaProva("L3", 6);
    k.nfPrecedenteDich = k.nfResiduo = 1;
    sbCalcolaSezione1RU(*e, k, nullptr);
    // The variation exceeds the residuals: every slot goes to 0, the negative one included
    // (its amount adds to what is left of the variation), and the rest is dropped.
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(V(*e, "RU1RESSUCCCAP" + std::to_string(i)), 0) << i;
        EXPECT_EQ(V(*e, "RU1RESSUCCP" + std::to_string(i)), 0) << i;
    }
    EXPECT_EQ(V(*e, "RU1RESPREC"), 450);
    EXPECT_EQ(V(*e, "RU1RESSUCC"), 0);

    // A smaller variation is taken from the slots in ascending order.
    oRecordQuadroRU->Field("RU4VARCRE1BS213").SetValue(350.0);
    sbCalcolaSezione1RU(*e, k, nullptr);
    EXPECT_EQ(V(*e, "RU1RESSUCCP1"), 0);
    EXPECT_EQ(V(*e, "RU1RESSUCCP2"), 0);
    EXPECT_EQ(V(*e, "RU1RESSUCCP3"), 100);
}

TEST_F(Sezione1, C4SpostaITotaliNegliSlotUnaVolta) {
    SoloDescrittore();
    auto e = Elemento("C4");
    Metti(*e, {{"RU1RESPREC", 700}, {"RU1CREDSPETT", 80}});
    cCodiceCredito k = RigaProva("C4", 4);
    k.nfPrecedenteDich = k.nfConcessoNelPeriodo = k.nfResiduo = 1;
    sbCalcolaSezione1RU(*e, k, nullptr);
    EXPECT_EQ(V(*e, "RU1RESPRECP2"), 700);
    EXPECT_EQ(V(*e, "RU1CREDSPETTP3"), 80);
    EXPECT_EQ(V(*e, "RU1RESPREC"), 700);  // rebuilt from the slots
    EXPECT_EQ(V(*e, "RU1RESSUCC"), 780);
    EXPECT_EQ(V(*e, "RU1RXP2"), 700);
}

TEST_F(Sezione1, CreditoASlotSenzaResiduo) {
    SoloDescrittore();
    auto e = Elemento("A1");
    Metti(*e, {{"RU1RESPRECP1", 100}, {"RU1RESSUCC", 55}, {"RU1RESSUCCP1", 5}});
    cCodiceCredito k = RigaProva("A1", 2);
    k.nfPrecedenteDich = 1;
    sbCalcolaSezione1RU(*e, k, nullptr);
    EXPECT_EQ(V(*e, "RU1RESSUCC"), 0);
    EXPECT_EQ(V(*e, "RU1RESPREC"), 100);
    EXPECT_TRUE(e->Field("RU1UTIIMPP1").IsEmpty());
    EXPECT_EQ(V(*e, "RU1RESSUCCP1"), 5);
}

TEST_F(Sezione1, CalcoloManualeSuCreditoASlot) {
    SoloDescrittore();
    auto e = Elemento("H3");
    e->Field("RUCALMAN").SetValue("S");
    Metti(*e, {{"RU1RESPREC", 9}, {"RU1RESPRECP1", 100}, {"RU1RESPRECP4", 400},
               {"RU1UTINEWP4", 50}, {"RU1RESSUCCP4", 300}, {"RU1RESSUCC", 1}});
    cCodiceCredito k = RigaProva("H3", 4);
    k.nfPrecedenteDich = k.nfCompAnnoCor = k.nfResiduo = 1;
    sbCalcolaSezione1RU(*e, k, nullptr);
    // Totals and carried residuals stay as typed; the per-slot amounts are computed.
    EXPECT_EQ(V(*e, "RU1RESPREC"), 9);
    EXPECT_EQ(V(*e, "RU1RESSUCC"), 1);
    EXPECT_EQ(V(*e, "RU1RESSUCCP4"), 300);
    EXPECT_EQ(V(*e, "RU1UTIIMPP1"), 100);
    EXPECT_EQ(V(*e, "RU1RESSUCCCAP4"), 400);
    // "H3" takes RU1RX from its last slot.
    EXPECT_EQ(V(*e, "RU1RX"), 250);
}

}  // namespace
