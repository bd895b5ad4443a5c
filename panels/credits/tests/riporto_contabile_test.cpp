// Quadro RU filled from accounting: the field an accounting key writes and the element it writes.
#include <gtest/gtest.h>

#include <string>

#include "com/colbus.h"
#include "panels/credits/riporto_contabile_ru.h"
#include "panels/credits/tests/riporto_fixture.h"
#include "ret/dichiarazione.h"

namespace {

TEST(CampoContabileRU, TheKeyAndTheSlotsOfTheCodeChooseTheField) {
    // The number matters as much as the key: RU0005003061 gives RU1CREDSPETT with 1000 or 0, but
    // RU1CREDSPETTP2 with 2. An empty campo means that the pair has no field.
    const struct {
        const char* chiave;
        int n;
        const char* campo;
        bool ben;
    } casi[] = {
        {"RU0005003061", 1000, "RU1CREDSPETT", false},  {"RU0005003061", 0, "RU1CREDSPETT", false},
        {"RU0012021001", 3, "RU1CREINT1_4", false},     {"RU0012021101", 3, "RU1CREINT2_4", false},
        {"RU0012022001", 3, "RU1CREINT2_5", false},     {"RU0012029001", 3, "", false},
        {"RU0005003176", 6, "RU1CREDSPETTP4", false},   {"RU0005003084", 6, "RU1CREDSPETTP2", false},
        {"RU0005003184", 6, "RU1CREDSPETTP5", true},    {"RU0005003283", 6, "RU1CREDSPETTP3", false},
        {"RU0005003384", 6, "RU1CREDSPETTP6", true},    {"RU0005003484", 6, "", false},
        {"RU0005003061", 2, "RU1CREDSPETTP2", false},   {"RU0005003056", 5, "RU1CREDSPETTP5", false},
        {"RU0005003099", 2, "RU1CREDSPETTP1", false},   {"RU0099", 2, "RU1CREDSPETTP1", false},
    };
    for (const auto& c : casi) {
        // Starts as true so that the cases expecting false prove that the function resets the flag
        // itself.
        bool ben = true;
        EXPECT_EQ(fnCampoRigoContabileRU(c.chiave, c.n, ben), c.campo) << c.chiave << " " << c.n;
        EXPECT_EQ(ben, c.ben) << c.chiave;
    }
}

TEST(CampoContabileRU, WithoutTheLinkTheYearTellsWhichMessage) {
    EXPECT_EQ(fnMessaggioSenzaCollegamentoRU(2008),
              "Il riporto attraverso l'utilizzo del piano dei conti blindato è gestito a partire dal 2009.");
    EXPECT_EQ(fnMessaggioSenzaCollegamentoRU(2010),
              "Per l'anno 2010 il riporto attraverso l\xE2\x80\x99utilizzo del piano dei conti blindato non è gestito.");
}

class RiportoContabile : public RiportoRU {
protected:
    void SetUp() override {
        RiportoRU::SetUp();
        d_ = Apri("740", "", "",
                  "[QUADRO 740_RU1]\nProcedura = P740\nPadre = 740_RU\nDescrittore = rd4quaru\nArchivio = 0\n"
                  "Layout = 0\nIndice = rd4ruv0\nVista = rd4ru1v0\n");
        sbInizializzaCatalogoCrediti(d_, nullptr);
        pds_ = std::make_unique<Pds>();
        ASSERT_TRUE(pds_->Load("RD4QUARU"));
        // The return is opened with Apri, not Apri760, so the panel that records the calls has to
        // be put in place here.
        oSezione1RU = sezione1_;
        q_ = Quadro();
        due_ = fnRigaCatalogoRU("03");
        // With 2, the keys ending in 061 and 099 lead to slots P2 and P1, as in the table of the
        // first test.
        due_->nCodiceTributo = 2;
    }
    RigoContabile Rigo(const char* chiave, const char* codice, double importo,
                       const char* sezione = "740_RU_SEZ1") {
        RigoContabile r;
        r.Key = chiave;
        // The credit code starts after 25 filler characters, and the carry has to find it there.
        r.Descrizione = std::string(25, '.') + codice + " descrizione";
        r.importo = importo;
        r.keysezione = sezione;
        return r;
    }
    Dichiarazione* d_ = nullptr;
    std::shared_ptr<Record> q_;
    std::shared_ptr<cCodiceCredito> due_;
};

TEST_F(RiportoContabile, RowsOfACodeFillOneElementMarkedAsCarriedFromAccounting) {
    // Only the first two rows count: the third has a zero amount, which must not wipe the 500, and
    // the fourth belongs to another section, so its 9 must not replace the 7.
    sbRiportaRighiContabiliRU({Rigo("RU0005003061", "03", 500), Rigo("RU0005003099", "03", 7),
                               Rigo("RU0005003061", "03", 0), Rigo("RU0005003099", "03", 9, "740_RN_SEZ1")},
                              false, *q_, *pds_, d_, "740_RU");
    auto e = Letto(1);
    EXPECT_EQ(e->Field("RU1CODCRED").Testo(), "03");
    EXPECT_EQ(V(*e, "RU1CREDSPETTP2"), 500);
    EXPECT_EQ(V(*e, "RU1CREDSPETTP1"), 7);
    EXPECT_EQ(e->Field("RU1RIPCONT").Testo(), "X");
    // Both rows share one element, so the key left in it is that of the last row written.
    EXPECT_EQ(e->Field("RU1CHIAVECONT").Testo(), "RU0005003099");
    EXPECT_EQ(e->Field("QRTRSEZ2").Testo(), "2");
    EXPECT_EQ(sezione1_->chiamate.size(), 2u);
    // Not replaced without the overwrite flag; replaced with it.
    EXPECT_FALSE(sbRiportaRigoContabileRU("RU0005003061", "03", 600, false, *q_, *pds_, d_, "740_RU"));
    EXPECT_EQ(V(*Letto(1), "RU1CREDSPETTP2"), 500);
    EXPECT_TRUE(sbRiportaRigoContabileRU("RU0005003061", "03", 600, true, *q_, *pds_, d_, "740_RU"));
    EXPECT_EQ(V(*Letto(1), "RU1CREDSPETTP2"), 600);
    EXPECT_EQ(Letto(1)->Field("RU1CHIAVECONT").Testo(), "RU0005003061");
}

TEST_F(RiportoContabile, ACodeTheCatalogueLacksOrAKeyWithoutFieldWritesNothing) {
    EXPECT_FALSE(sbRiportaRigoContabileRU("RU0005003061", "Z9", 5, true, *q_, *pds_, d_, "740_RU"));
    // With 3 the key RU0012029001 has no field, so this refusal comes from the key, while the one
    // above comes from the code.
    due_->nCodiceTributo = 3;
    EXPECT_FALSE(sbRiportaRigoContabileRU("RU0012029001", "03", 5, true, *q_, *pds_, d_, "740_RU"));
    // Read by hand because Letto expects the element to exist, and here a failed read is the proof
    // that nothing was written.
    auto r = ChiaveRU(*pds_, LayoutSezione1RU, CodiceFiscale, "1", 1);
    r->fdArchivio(pds_->Handle(ArchivioRicercaRU));
    EXPECT_NE(r->Leggi(false), 0);
}

}  // namespace
