// The carry of received and transferred credits into section I and the quadro record.
#include <gtest/gtest.h>

#include <string>

#include "isam/isam.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/dopocase.h"
#include "panels/credits/riporto_ru.h"
#include "panels/credits/tests/riporto_fixture.h"

namespace {

class Riporto : public RiportoRU {
protected:
    // A stored element of the code, computed as its panel leaves it.
    void Elemento1(const char* codice, int modulo, std::initializer_list<std::pair<const char*, double>> valori = {}) {
        auto e = Elemento(codice, modulo);
        Metti(*e, valori);
        if (auto k = fnRigaCatalogoRU(codice)) fnDopoCaseRU(*e, nullptr, 0, "", k.get(), dich_.get());
        SalvaElemento(*e);
    }
    bool Carry(Record& quadro, const char* codice = "", const char* sezione = "") {
        std::string buffer;
        return sbRiportaCreditiRicevutiRU(&quadro, dich_.get(), *pds_, codice, sezione, buffer);
    }
};

TEST_F(Riporto, ManualCalculationChangesNothingAnywhere) {
    Apri760();
    Elemento1("H8", 1, {{"RU1TUIRP2", 5}, {"RU1CRCEDUTOP3", 7}});
    Riga3({"7", 1, "H8", "6920", 2021, 100});
    Riga3({"8", 1, "99", "6606", 2022, 30});
    auto q = Quadro();
    q->Field("RUCALMAN").SetValue("S");
    Metti(*q, {{"RU5CRTRACONP1", 9}});
    const std::string quadroPrima = q->buffer();
    const std::string elementoPrima = Letto(1)->buffer();

    EXPECT_TRUE(Carry(*q));
    EXPECT_TRUE(StessoBuffer(q->buffer(), quadroPrima));
    EXPECT_TRUE(StessoBuffer(Letto(1)->buffer(), elementoPrima));
    EXPECT_TRUE(sezione1_->chiamate.empty());
}

// Run after run, the carry gives the same amounts: H8 rows (received in its year slot, ceded in
// the year slot of section 8), section-8 rows of the section-V code "99" and, in the company
// return, a credit with two ceded columns.
TEST_F(Riporto, WholeQuadroCarryTwiceLeavesTheSameAmounts) {
    struct Caso {
        const char* modello;
        const char* tipo;
    };
    const Caso casi[] = {{"760", "C"}, {"760", "E"}, {"750", ""}, {"740", ""}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.modello) + c.tipo);
        TearDown();
        SetUp();
        Apri760(c.modello, c.tipo);
        const bool societa = std::string(c.modello) == "760" && std::string(c.tipo) == "C";
        ASSERT_TRUE(fnRigaCatalogoRU("H8"));
        Elemento1("H8", 1);
        Riga3({"7", 1, "H8", "6920", 2021, 100});
        Riga3({"8", 1, "H8", "6920", 2022, 40, "X"});
        Riga3({"8", 2, "99", "6606", 2022, 30});
        Riga3({"7", 2, "99", "6712", 2022, 20});
        if (societa) {
            Elemento1("C9", 2);
            Riga3({"8", 3, "C9", "6878", 2022, 50, "", "1"});
            Riga3({"8", 4, "C9", "6878", 2022, 60, "", "2"});
        }
        auto q = Quadro();

        ASSERT_TRUE(Carry(*q));
        const std::string quadro1 = q->buffer();
        const std::string h8 = Letto(1)->buffer();
        const std::string c9 = societa ? Letto(2)->buffer() : "";
        ASSERT_TRUE(Carry(*q));
        EXPECT_TRUE(StessoBuffer(q->buffer(), quadro1));
        EXPECT_TRUE(StessoBuffer(Letto(1)->buffer(), h8));
        if (societa) {
            EXPECT_TRUE(StessoBuffer(Letto(2)->buffer(), c9));
        }

        EXPECT_EQ(V(*Letto(1), "RU1TUIRP2"), 100);
        EXPECT_EQ(V(*q, "RU5CRTRACONP1"), 30);
        if (!societa) continue;
        // 760: H8 ceded by year slot (2022 is slot 3), "99" received in the slot of 6712.
        EXPECT_EQ(V(*Letto(1), "RU1CRCEDUTOP3"), 40);
        EXPECT_EQ(V(*q, "RU5TUIRP2"), 20);
        EXPECT_EQ(V(*Letto(2), "RU1CRCEDUTO1"), 50);
        EXPECT_EQ(V(*Letto(2), "RU1CRCEDUTO2"), 60);
    }
}

TEST_F(Riporto, H8RowLandsInTheSlotOfItsYearOnlyWithItsOwnTaxCode) {
    struct Caso {
        const char* tributo;
        double atteso;
    };
    const Caso casi[] = {{"6920", 100}, {"6869", 0}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tributo);
        TearDown();
        SetUp();
        Dichiarazione* d = Apri760();
        Elemento1("H8", 1, {{"RU1TUIRP2", 55}});
        Riga3({"7", 1, "H8", c.tributo, 2021, 100});
        auto q = Quadro();
        ASSERT_TRUE(Carry(*q, "H8", "7"));
        EXPECT_EQ(V(*Letto(1), "RU1TUIRP2"), c.atteso);
        // Written and told twice: after the clearing and after the row, fitted or not.
        ASSERT_EQ(sezione1_->chiamate.size(), 2u);
        EXPECT_EQ(sezione1_->chiamate[1].quadro, "760_RU1");
        EXPECT_EQ(sezione1_->chiamate[1].dichiarazione, d);
        EXPECT_TRUE(StessoBuffer(sezione1_->chiamate[1].nuovo, Letto(1)->buffer()));
    }
}

TEST_F(Riporto, TwoCededColumnsFollowTheNatureOfCessionInTheCompanyReturn) {
    struct Caso {
        const char* natura;
        double colonna1, colonna2;
    };
    const Caso casi[] = {{"1", 50, 0}, {"2", 0, 50}, {"3", 0, 0}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.natura);
        TearDown();
        SetUp();
        Apri760();
        Elemento1("C9", 1, {{"RU1CRCEDUTO1", 8}, {"RU1CRCEDUTO2", 9}});
        Riga3({"8", 1, "C9", "6878", 2022, 50, "", c.natura});
        auto q = Quadro();
        ASSERT_TRUE(Carry(*q, "C9", "8"));
        EXPECT_EQ(V(*Letto(1), "RU1CRCEDUTO1"), c.colonna1);
        EXPECT_EQ(V(*Letto(1), "RU1CRCEDUTO2"), c.colonna2);
    }
}

TEST_F(Riporto, OnlyTheLowerModuleOfACodeReceives) {
    Apri760();
    Elemento1("H8", 1);
    Elemento1("H8", 2, {{"RU1TUIRP2", 55}});
    Riga3({"7", 1, "H8", "6920", 2021, 100});
    auto q = Quadro();
    ASSERT_TRUE(Carry(*q));
    EXPECT_EQ(V(*Letto(1), "RU1TUIRP2"), 100);
    EXPECT_EQ(V(*Letto(2), "RU1TUIRP2"), 0);  // cleared, and given nothing
}

TEST_F(Riporto, CodeAndBufferCarryBothSectionsIntoTheBufferAndLeaveTheArchive) {
    Dichiarazione* d = Apri760();
    Elemento1("H8", 1, {{"RU1TUIRP2", 777}});
    Riga3({"7", 1, "H8", "6920", 2021, 100});
    Riga3({"8", 1, "H8", "6920", 2022, 40});
    Riga3({"7", 2, "H9", "6917", 2020, 10});  // another code: not carried into this buffer
    const std::string archivio = Letto(1)->buffer();

    auto nuovo = Elemento("H8", 2);
    sbImpostaChiaviCollegateRU(*nuovo);
    Metti(*nuovo, {{"RU1TUIRP2", 5}, {"RU1CRCEDUTOP3", 6}});
    std::string buffer = nuovo->buffer() + std::string(100, 'T');  // with a tail
    auto q = Quadro();
    ASSERT_TRUE(sbRiportaCreditiRicevutiRU(q.get(), d, *pds_, "H8", "", buffer));

    EXPECT_TRUE(StessoBuffer(Letto(1)->buffer(), archivio));
    EXPECT_TRUE(sezione1_->chiamate.empty());
    ASSERT_EQ(buffer.size(), nuovo->buffer().size() + 100);
    EXPECT_EQ(buffer.substr(buffer.size() - 100), std::string(100, 'T'));
    auto letto = pds_->Record(LayoutSezione1RU);
    letto->setBuffer(buffer);
    EXPECT_EQ(V(*letto, "RU1TUIRP2"), 100);
    EXPECT_EQ(V(*letto, "RU1CRCEDUTOP3"), 40);
}

TEST_F(Riporto, CodesTheCatalogueLacksArePassedOver) {
    Apri760();
    Elemento1("ZZ", 1, {{"RU1TUIR", 5}});
    Elemento1("H8", 2);
    Riga3({"7", 1, "ZZ", "6999", 2022, 10});
    Riga3({"7", 2, "H8", "6920", 2021, 100});
    Riga3({"8", 1, "ZZ", "6999", 2022, 10});
    const std::string zz = Letto(1)->buffer();
    auto q = Quadro();
    ASSERT_TRUE(Carry(*q));
    EXPECT_TRUE(StessoBuffer(Letto(1)->buffer(), zz));
    EXPECT_EQ(V(*Letto(2), "RU1TUIRP2"), 100);

    // An element of a code that the catalogue keeps in another section is passed over too.
    ASSERT_EQ(fnRigaCatalogoRU("99")->nSezione, 5);
    auto altro = Elemento("99", 3);
    Metti(*altro, {{"RU1TUIR", 5}});
    SalvaElemento(*altro);
    const std::string e99 = Letto(3)->buffer();
    ASSERT_TRUE(Carry(*q));
    EXPECT_TRUE(StessoBuffer(Letto(3)->buffer(), e99));

    std::string buffer;  // a code passed by a panel that the catalogue lacks: nothing at all
    EXPECT_TRUE(sbRiportaCreditiRicevutiRU(q.get(), dich_.get(), *pds_, "ZZ", "", buffer));
    EXPECT_TRUE(StessoBuffer(Letto(1)->buffer(), zz));
}

// Partnership return, slot rule B: with both nfCeduto1 and nfTrasferito a C4 row goes to the
// transferred slot, which the clearing must empty too.
TEST_F(Riporto, TransferredSlotOfRuleBInThePartnershipReturnIsNotCountedTwice) {
    Apri760("750", "");
    auto c4 = fnRigaCatalogoRU("C4");
    ASSERT_TRUE(c4);
    c4->nfCeduto1 = 1;
    c4->nfTrasferito = 1;
    Elemento1("C4", 1);
    Riga3({"8", 1, "C4", "6869", 2021, 40});
    auto q = Quadro();
    for (int giro = 1; giro <= 2; ++giro) {
        ASSERT_TRUE(Carry(*q));
        EXPECT_EQ(V(*Letto(1), "RU1CRTRACONP2"), 40) << "giro " << giro;
    }
}

TEST_F(Riporto, FixedCodesOfSectionsTwoAndThreeGoToTheQuadroRecord) {
    Apri760();
    ASSERT_EQ(fnRigaCatalogoRU("76")->nSezione, 3);
    Riga3({"7", 1, "23", "6740", 2022, 11});
    Riga3({"7", 2, "76", "6820", 2022, 12});  // slot 2 of "76"
    Riga3({"8", 1, "23", "6740", 2022, 99});  // section 8: not carried for section II
    auto q = Quadro();
    for (int giro = 1; giro <= 2; ++giro) {
        ASSERT_TRUE(Carry(*q));
        EXPECT_EQ(V(*q, "RU2TUIR2"), 11);
        EXPECT_EQ(V(*q, "RU3TUIR2"), 12);
        EXPECT_EQ(V(*q, "RU3TUIR1"), 0);
    }
}

}  // namespace

namespace {

// In the company returns a tax period that ends in another year than the reference year widens
// each code's window by its nAnnoNonCoincidente: "17" (last year 2023, one more year) then takes
// a row of 2024.
TEST_F(Riporto, AYearBeyondTheCodesLastCountsWhenTheCompanysPeriodEndsInAnotherYear) {
    struct Caso {
        const char* modello;
        const char* tipo;
        const char* fine;  // D6DATM2 of the general record
        double atteso;
    };
    const Caso casi[] = {{"760", "C", "20240630", 100}, {"760", "E", "20240630", 100},
                         {"760", "C", "20231231", 0},   {"760", "C", "", 0},
                         {"750", "", "20240630", 0}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.modello) + c.tipo + " " + c.fine);
        TearDown();
        SetUp();
        Scrivi("descrittori/ruanagt.x", DescrittoreAnagrafica("CAMPO D6DATM2 6 20 4 8 0\n"));
        Dichiarazione* d = Apri760(c.modello, c.tipo);
        auto g = d->RecordGenerale();
        ASSERT_TRUE(g);
        g->Field("D6DATM2").SetValue(c.fine);
        g->fdArchivio(isamoo("/usr/diz4/ruanagt", "u", "m"));
        ASSERT_EQ(g->Save(1), 0);
        isamcl(g->fdArchivio());
        int esito = 0;
        d->AggiornaDichiarante(esito);
        ASSERT_EQ(d->RecordGenerale()->Field("D6DATM2").Testo(), c.fine);
        ASSERT_EQ(fnRigaCatalogoRU("17")->nAnnoFine, 2023);
        ASSERT_EQ(fnRigaCatalogoRU("17")->nAnnoNonCoincidente, 1);

        Elemento1("17", 1);
        Riga3({"7", 1, "17", "6701", 2024, 100});
        auto q = Quadro();
        ASSERT_TRUE(Carry(*q));
        EXPECT_EQ(V(*Letto(1), "RU1TUIR"), c.atteso);
    }
}

}  // namespace
