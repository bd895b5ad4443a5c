/*
 * Checks the credit catalogue and the F24-use provider with hand-made rows instead of a whole
 * model. The tests create the global collections they need, set the reference year and call
 * sbAggiungiCodiceCredito, which writes a catalogue row and, when a provider exists, the F24 rows
 * its flags call for. Keys, overwriting, flag unpacking and the call without a catalogue are
 * covered.
 */
#include <gtest/gtest.h>

#include "panels/credits/catalogo.h"

namespace {

using namespace credito;

class CatalogoCollezione : public ::testing::Test {
protected:
    // Each test leaves the globals empty; the last test counts on finding no catalogue.
    void TearDown() override { sbRilasciaStatoRU(); }
};

TEST_F(CatalogoCollezione, ChiaviTestoENumero) {
    cCodiciCredito c;
    // The catalogue key has a prefix: "01" is stored under "CC 01", so the bare code finds
    // nothing.
    auto r = c.Add(fnChiaveCodiceCredito("01"));
    r->sCodiceCredito = "01";
    EXPECT_EQ(c.Item("CC 01"), r);
    EXPECT_EQ(c.Item("cc 01"), r);  // without regard to case
    EXPECT_EQ(c.Item("01"), nullptr);
    EXPECT_TRUE(c.Exist("CC 01"));
    EXPECT_FALSE(c.Exist("01"));

    // A numeric key is stored as "A5", which is why the number, "A5" and "5" all reach the same
    // row.
    auto n = c.Add(5);
    EXPECT_EQ(c.Item(5), n);
    EXPECT_EQ(c.Item("A5"), n);
    EXPECT_EQ(c.Item("5"), n);  // a text that reads as a number follows the number rule
    EXPECT_EQ(c.Item(0), nullptr);  // never by position
    EXPECT_EQ(c.Count(), 2);
    EXPECT_EQ(c.Add("CC 01"), r);  // get, not create
    EXPECT_EQ(c.Count(), 2);
}

TEST_F(CatalogoCollezione, RigaScrittaDueVolteEImpaccataColonnaDue) {
    oCatalogoCrediti = std::make_shared<cCodiciCredito>();
    nAnnoRiferimentoRU = 2023;
    struct Caso {
        // The pack is a sum of bits: 1 for c2, 2 for b2, 4 for c2l, 8 for d2, 16 for e2. So 13 = 1
        // + 4 + 8 sets c2, c2l and d2.
        int pack, c2, b2, c2l, d2, e2;
    } casi[] = {{31, 1, 1, 1, 1, 1}, {30, 0, 1, 1, 1, 1}, {1, 1, 0, 0, 0, 0},
                {6, 0, 1, 1, 0, 0},  {3, 1, 1, 0, 0, 0},  {13, 1, 0, 1, 1, 0}};
    for (const auto& k : casi) {
        // The same code is written on each pass, so flags set by the pass before must return to 0:
        // going from 31 to 30 has to clear c2.
        sbAggiungiCodiceCredito({.codice = "ZZ", .sezione = 6, .annoDa = 2020, .annoA = 2023,
                                 .nonCoincidente = 1,
                                 .usi = Precedente | Ricevuto | Spettante | DiCui1 | UsoDopo | UsoEntro,
                                 .colonna2 = k.pack, .tributo = 6737});
        auto r = oCatalogoCrediti->Item("CC ZZ");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->nfConcessoDiCui2, k.c2) << k.pack;
        EXPECT_EQ(r->nfConcessoDiCuiB2, k.b2) << k.pack;
        EXPECT_EQ(r->nfConcessoDiCuiC2, k.c2l) << k.pack;
        EXPECT_EQ(r->nfConcessoDiCuiD2, k.d2) << k.pack;
        EXPECT_EQ(r->nfConcessoDiCuiE2, k.e2) << k.pack;
    }
    EXPECT_EQ(oCatalogoCrediti->Count(), 1);
}

TEST_F(CatalogoCollezione, RigheF24SecondoIFlag) {
    oCatalogoCrediti = std::make_shared<cCodiciCredito>();
    oUtilizziF24 = std::make_shared<cUtilizziF24>();
    nAnnoRiferimentoRU = 2023;
    // Tax code 0 with the within-period flag: nothing. After-period only: even indexes only.
    sbAggiungiCodiceCredito({.codice = "A1", .sezione = 1, .annoDa = 2020, .annoA = 2023,
                             .nonCoincidente = 1,
                             .usi = Precedente | Ricevuto | Spettante | UsoEntro | Residuo});
    EXPECT_EQ(oUtilizziF24->NumeroRighe(), 0);
    // Tax code 2 stands for two slots here. Slot i owns index 2i - 1 for use within the period and
    // 2i for use after it; without UsoEntro only 2 and 4 remain.
    sbAggiungiCodiceCredito({.codice = "D1", .sezione = 1, .annoDa = 2017, .annoA = 2021,
                             .usi = Precedente | Ricevuto | UsoDopo | Residuo, .tributo = 2});
    ASSERT_EQ(oUtilizziF24->NumeroRighe(), 2);
    EXPECT_EQ(oUtilizziF24->Righe()[0]->nIndice, 2);
    EXPECT_EQ(oUtilizziF24->Righe()[1]->nIndice, 4);
    EXPECT_EQ(oUtilizziF24->Righe()[1]->sCodiceTributo, "6882");
    EXPECT_EQ(oUtilizziF24->Righe()[1]->sCampiUtilizzo, "RU1UTINEWP2");
    // A section-6 row registers nothing, whatever its tax codes.
    sbAggiungiCodiceCredito({.codice = "07", .sezione = 6, .annoDa = 2005, .annoA = 2006,
                             .usi = Precedente | Ricevuto | Spettante | DiCui1 | UsoDopo | UsoEntro | Residuo,
                             .tributo = 2});
    EXPECT_EQ(oUtilizziF24->NumeroRighe(), 2);
}

// Adding a row without a catalogue does nothing: it neither fails nor creates the collection.
TEST_F(CatalogoCollezione, SenzaCatalogoNienteDaScrivere) {
    sbAggiungiCodiceCredito({.codice = "01", .sezione = 1, .annoDa = 1999, .annoA = 2023,
                             .nonCoincidente = 1,
                             .usi = Precedente | Ricevuto | Spettante | DiCui1 | UsoDopo | UsoEntro | Residuo,
                             .tributo = 6737});
    EXPECT_EQ(oCatalogoCrediti, nullptr);
    EXPECT_EQ(fnRigaCatalogoRU("01"), nullptr);
}

}  // namespace
