// Quadro RU filled from a telematic file: the offer file and the handling of each imported record.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "panels/credits/dopocase.h"
#include "panels/credits/messaggi_ru.h"
#include "panels/credits/riporto_telematico_ru.h"
#include "panels/credits/tests/riporto_fixture.h"
#include "ret/dichiarazione.h"
#include "services/kelrd6qrx02.h"

namespace {

// These tests take records as a telematic file would give them, pass each through the import
// handling and check what is left to store. Elabora changes the record in place, merges the
// manager's own record into q_ and reports problems in log_. A record that must not be stored
// comes back with its key blanked, and ScriviComeImport honours that signal. Numbering and the
// search for duplicates depend on what is already in the archive, so several tests store one
// record before handling the next. The offer file, which lists years, is checked separately.
class RiportoTelematico : public RiportoRU {
protected:
    void SetUp() override {
        RiportoRU::SetUp();
        // The recorded register calls are reached through a free function and not held by the
        // fixture, so they are cleared both before and after each test; the last test counts
        // exactly one.
        suite::AzzeraCedutoBNS();
        std::string altri;
        const struct {
            const char* s;
            int layout;
            const char* vista;
        } quadri[] = {{"RU1", 0, "rd4ru1v0"}, {"RU3", 2, "rd4ru1v1"}, {"RU4", 2, "rd4ru1v2"},
                      {"RU5", 2, "rd4ru1v3"}, {"RU6", 2, "rd4ru9v0"}};
        // The quadri share one descriptor and archive and differ in layout and view: RU1 uses
        // layout 0, the others layout 2. The text must be complete before Apri, which receives it
        // as a whole.
        for (const auto& q : quadri)
            altri += std::string("[QUADRO 740_") + q.s + "]\nProcedura = P740\nPadre = 740_RU\nDescrittore = rd4quaru\n" +
                     "Archivio = 0\nLayout = " + std::to_string(q.layout) + "\nIndice = rd4ruv0\nVista = " + q.vista +
                     "\n\n";
        d_ = Apri("740", "", "", altri);
        sbInizializzaCatalogoCrediti(d_, nullptr);
        pds_ = std::make_unique<Pds>();
        ASSERT_TRUE(pds_->Load("RD4QUARU"));
        oSezione1RU = sezione1_;
        q_ = Quadro();
    }
    void TearDown() override {
        suite::AzzeraCedutoBNS();
        RiportoRU::TearDown();
    }
    void Elabora(Record& r) { sbElaboraRecordTelematicoRU(r, *q_, *pds_, d_, "740_RU", log_); }
    // Builds a row in memory only, unlike Riga3, which also stores it. The number 1 is
    // provisional, since the handling may assign another.
    std::shared_ptr<Record> Riga(const char* sezione, const char* codice, int anno, double importo) {
        auto r = pds_->Record(LayoutRighe3RU);
        r->fdArchivio(pds_->Handle(ArchivioScritturaRU));
        r->Clear();
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(CodiceFiscale);
        r->Field("QRCODIC").SetValue(7);
        r->Field("QRTRSEZ").SetValue(sezione);
        r->Field("QUNUQUA").SetValue(1);
        r->Field("RU3CODCRED").SetValue(codice);
        r->Field("RU3ANNORIF").SetValue(anno);
        r->Field("RU3IMPRICEVUTO").SetValue(importo);
        return r;
    }
    // As the import: the record is written unless its key was blanked.
    void ScriviComeImport(Record& r) {
        if (r.Field("QQCOFI").IsEmpty()) return;
        r.fdArchivio(pds_->Handle(ArchivioScritturaRU));
        ASSERT_EQ(r.Save(1), 0);
    }
    // All five key fields must be empty or zero, so a key blanked only in part does not pass.
    static bool ChiaveVuota(Record& r) {
        return r.Field("QQCOFI").IsEmpty() && r.Field("QQTR").IsEmpty() && r.Field("QRTRSEZ").IsEmpty() &&
               r.Field("QUNUQUA").Intero() == 0 && r.Field("QRCODIC").Intero() == 0;
    }

    Dichiarazione* d_ = nullptr;
    std::shared_ptr<Record> q_;
    cElencoMessaggiRU log_;
};

TEST_F(RiportoTelematico, TheOfferFileListsTheYearsOnePerLine) {
    const auto f = radice_ / "riptelemru";
    EXPECT_FALSE(fnAnnoOffertoTelematicoRU(f, 2023));
    // Each of these temporary streams truncates the file and closes at the end of its statement,
    // so the next check reads the complete new content. The spaces around 2023 must not prevent a
    // match.
    std::ofstream(f) << "2022\n 2023 \n";
    EXPECT_TRUE(fnAnnoOffertoTelematicoRU(f, 2023));
    EXPECT_TRUE(fnAnnoOffertoTelematicoRU(f, 2022));
    std::ofstream(f) << "2022\r\n";
    EXPECT_FALSE(fnAnnoOffertoTelematicoRU(f, 2023));
    std::ofstream(f) << "";
    EXPECT_FALSE(fnAnnoOffertoTelematicoRU(f, 2023));
    // A line that is not a year is passed over without ending the search, and 2023x still counts
    // as 2023.
    std::ofstream(f) << "anno\n2023x\n";
    EXPECT_TRUE(fnAnnoOffertoTelematicoRU(f, 2023));
    EXPECT_FALSE(fnAnnoOffertoTelematicoRU(f, 2022));
}

TEST_F(RiportoTelematico, TheManagersOwnRecordIsMergedWithoutItsKeysAndNotWritten) {
    fnRigaCatalogoRU("99")->nCodiceTributo = 2;
    auto r = pds_->Record(1);
    r->Clear();
    r->Field("QQTR").SetValue("A");
    // A foreign tax code in both key parts makes a copied key visible in the comparisons at the
    // end.
    r->Field("QQCOFI").SetValue("ZZZZZZ99Z99Z999Z");
    r->Field("QRTRSEZ").SetValue("3");
    r->Field("QUNUQUA").SetValue(5);
    r->Field("QQCOFI2").SetValue("ZZZZZZ99Z99Z999Z");
    Metti(*r, {{"RU5UTIOLD", 100}, {"RU5UTIOLDP1", 20}, {"RU5UTIOLDP2", 30}, {"RU6UTIF24T", 12}, {"RU5TUIR", 40},
               {"RU5TUIRP1", 30}, {"RU5TUIRP2", 30}});
    Metti(*q_, {{"RU6UTIF24", 99}, {"RU2RESPREC1", 8}});
    // The key is compared at two places of the record image, its start and offset 2048, because
    // the incoming record carries key values for the linked part too.
    const std::string chiave = q_->buffer().substr(0, 20);
    const std::string chiave2 = q_->buffer().substr(2048, 20);
    Elabora(*r);
    // Slot 1 takes what the other slots leave of the total: 100 less 30 gives 70, in place of the
    // 20 in the file.
    EXPECT_EQ(V(*q_, "RU5UTIOLDP1"), 70);
    EXPECT_EQ(V(*q_, "RU5UTIOLDP2"), 30);
    // Slots already summing to the total: unchanged.
    EXPECT_EQ(V(*q_, "RU5TUIRP1"), 30);
    // The amount arrives in RU6UTIF24T but lands in RU6UTIF24, where it replaces the 99 already
    // there.
    EXPECT_EQ(V(*q_, "RU6UTIF24"), 12);
    EXPECT_EQ(V(*q_, "RU2RESPREC1"), 8);  // empty in the file: kept
    EXPECT_EQ(q_->buffer().substr(0, 20), chiave);
    EXPECT_EQ(q_->buffer().substr(2048, 20), chiave2);
    EXPECT_TRUE(ChiaveVuota(*r));
}

TEST_F(RiportoTelematico, ANewElementIsNumberedAndItsSlotsBalanced) {
    auto k = fnRigaCatalogoRU("03");
    k->nCodiceTributo = 3;
    k->nfCompPImposta = 1;
    // Another code occupies module 1, so the new element has to become number 2.
    SalvaElemento(*Elemento("24", 1));
    auto r = Elemento("03", 0);
    Elabora(*r);
    EXPECT_EQ(r->Field("QUNUQUA").Intero(), 2);
    EXPECT_EQ(r->Field("QRTRSEZ2").Testo(), "2");
    EXPECT_EQ(r->Field("RU1F24P1").Testo(), "X");
    ScriviComeImport(*r);
    EXPECT_EQ(Letto(2)->Field("QUNUQUA3").Intero(), 2);
    // Imported again with its slots: the remainder of the total goes to slot 1.
    auto s = Elemento("03", 0);
    // The slots add up to 30 against a total of 90, so slot 1 becomes 90 - 10 - 10 = 70 and the
    // others stay as they are.
    Metti(*s, {{"RU1UTIOLD", 90}, {"RU1UTIOLDP1", 10}, {"RU1UTIOLDP2", 10}, {"RU1UTIOLDP3", 10}});
    Elabora(*s);
    // The number stays 2 because the code is now stored there; a second import must reuse that
    // module, not add a third.
    EXPECT_EQ(s->Field("QUNUQUA").Intero(), 2);
    EXPECT_EQ(V(*s, "RU1UTIOLDP1"), 70);
    EXPECT_EQ(V(*s, "RU1UTIOLDP2"), 10);
}

// The six-slot credit due of a capital-goods code, as the file gives it (column 1, 2 or the total
// of RU5): after the carry's automatic recalculation, which rebuilds the columns from the slots,
// every column the file filled still holds its amount, as after the full import.
TEST_F(RiportoTelematico, TheColumnsOfTheCreditDueOfASixSlotCodeSurviveTheRecalculation) {
    struct Caso {
        double cu1, cu2, totale;
    } casi[] = {{1234.56, 0, 0}, {1234.56, 0, 1234.56}, {0, 300, 0}, {1000, 200, 1200}};
    // Only labels the failures: four cases by two codes give the numbers 1 to 8.
    int modulo = 0;
    for (const auto& c : casi) {
        for (const char* codice : {"L3", "2L"}) {
            auto r = Elemento(codice, 0, CodiceFiscale);
            // A zero amount is not set at all, so the field stays as empty as the file would leave
            // it.
            if (c.cu1) Metti(*r, {{"RU1CREDSPETTCU1", c.cu1}});
            if (c.cu2) Metti(*r, {{"RU1CREDSPETTCU2", c.cu2}});
            if (c.totale) Metti(*r, {{"RU1CREDSPETT", c.totale}});
            Elabora(*r);
            auto k = fnRigaCatalogoRU(codice);
            ASSERT_NE(k, nullptr);
            // The recalculation must follow Elabora, since it rebuilds the columns from the slots
            // that the handling has to have filled. Run on slots left empty, it would lose the
            // imported amounts.
            fnDopoCaseRU(*r, pds_.get(), 0, "", k.get(), d_);
            const std::string caso = std::string(codice) + " " + std::to_string(++modulo);
            EXPECT_DOUBLE_EQ(V(*r, "RU1CREDSPETTCU1"), c.cu1) << caso;
            EXPECT_DOUBLE_EQ(V(*r, "RU1CREDSPETTCU2"), c.cu2) << caso;
            // Where the file gives no total, the sum of the two columns is expected: 0 and 300
            // give 300.
            EXPECT_DOUBLE_EQ(V(*r, "RU1CREDSPETT"), c.totale ? c.totale : c.cu1 + c.cu2) << caso;
        }
    }
}

TEST_F(RiportoTelematico, AnElementOfACodeAlreadyPresentRewritesItKeepingWhatTheFileLeavesEmpty) {
    auto k = fnRigaCatalogoRU("03");
    k->nCodiceTributo = 6700;
    auto e = Elemento("03", 4);
    Metti(*e, {{"RU1RESPREC", 5}});
    e->Field("RU1F24P3").SetValue("X");
    SalvaElemento(*e);
    // The file says module 9 while the code is stored in module 4, and the stored number must win.
    auto r = Elemento("03", 9);
    Metti(*r, {{"RU1CREDSPETT", 50}});
    Elabora(*r);
    EXPECT_EQ(r->Field("QUNUQUA").Intero(), 4);
    // The 5 comes from the stored element because the file leaves that field empty, while the 50
    // comes from the file.
    EXPECT_EQ(V(*r, "RU1RESPREC"), 5);
    EXPECT_EQ(V(*r, "RU1CREDSPETT"), 50);
    ScriviComeImport(*r);
    auto l = Letto(4);
    EXPECT_EQ(V(*l, "RU1CREDSPETT"), 50);
    // The linked records were kept, not blanked.
    EXPECT_EQ(l->Field("QRTRSEZ2").Testo(), "2");
    EXPECT_EQ(l->Field("QUNUQUA2").Intero(), 4);
}

TEST_F(RiportoTelematico, ACodeTheCatalogueLacksIsReportedAndNotWritten) {
    auto r = Elemento("Z9", 3);
    Elabora(*r);
    EXPECT_TRUE(ChiaveVuota(*r));
    // The log is checked before the row below is handled, so the single entry belongs to the
    // element alone.
    ASSERT_EQ(log_.Voci().size(), 1u);
    EXPECT_EQ(log_.Voci()[0].nLivello, 3);
    EXPECT_NE(log_.Voci()[0].sTesto.find("\"Z9\""), std::string::npos);
    auto g = Riga("7", "Z9", 2022, 10);
    Elabora(*g);
    EXPECT_TRUE(ChiaveVuota(*g));
}

TEST_F(RiportoTelematico, RowsTakeDescriptionAndTaxCodeAndASecondImportAddsNone) {
    auto r = Riga("7", "2L", 2022, 100);
    Elabora(*r);
    EXPECT_EQ(r->Field("RU3CODTRIBUTO").Testo(), "6936");
    EXPECT_FALSE(r->Field("RU3DESCSEZ").IsEmpty());
    EXPECT_EQ(r->Field("QUNUQUA").Intero(), 1);
    // The duplicate is recognised against the archive, so the first row has to be stored before
    // the second is handled.
    ScriviComeImport(*r);
    auto altra = Riga("7", "2L", 2022, 100);
    Elabora(*altra);
    EXPECT_TRUE(ChiaveVuota(*altra));
    // Another amount is another row.
    auto terza = Riga("7", "2L", 2022, 101);
    Elabora(*terza);
    // The blanked duplicate used up no number, so the row of 101 follows the first one directly.
    EXPECT_EQ(terza->Field("QUNUQUA").Intero(), 2);
}

TEST_F(RiportoTelematico, AnAccountingMarkedCapitalGoodsElementReachesTheRegisterWithFullBuffers) {
    auto r = Elemento("2L", 0);
    r->Field("RU1RIPCONT").SetValue("X");
    Elabora(*r);
    ASSERT_EQ(suite::StatoCedutoBNS().chiamate.size(), 1u);
    const auto& c = suite::StatoCedutoBNS().chiamate[0];
    // Both images must have the full length even though no earlier element of the code was stored.
    // The length check is needed beside the search for non-blanks, which an empty string would
    // also satisfy.
    EXPECT_EQ(c.vecchio.size(), suite::LunghezzaBufferBNS);
    EXPECT_EQ(c.nuovo.size(), suite::LunghezzaBufferBNS);
    EXPECT_EQ(c.vecchio.find_first_not_of(' '), std::string::npos);
    // This is the same tax code that a row of 2L receives in the test above.
    EXPECT_EQ(c.codiceTributo, 6936);
    EXPECT_EQ(c.modo, 0);
}

}  // namespace
