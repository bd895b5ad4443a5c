// The carry-over of a new quadro RU from last year's quadro RU of the declarant.
#include <gtest/gtest.h>

#include <string>

#include "base/resolver.h"
#include "isam/isam.h"
#include "panels/credits/riporto_anno_ru.h"
#include "panels/credits/tests/riporto_fixture.h"
#include "ret/dichiarazione.h"

namespace {

// Works with two archives: pds_ reaches this year's, hPrec_ last year's, which exists only once a
// test has called Precedente. Tests write the old records through that handle, run the carry, then
// read the new records through pds_.
class RiportoAnno : public RiportoRU {
protected:
    void SetUp() override {
        RiportoRU::SetUp();
        nAnnoRiferimentoRU = 2022;
        d_ = Apri("740", "", "", QuadriSezioni());
        sbInizializzaCatalogoCrediti(d_, nullptr);
        pds_ = std::make_unique<Pds>();
        ASSERT_TRUE(pds_->Load("RD4QUARU"));
        // Puts the fixture's recording object where the carry looks for section I, so that tests
        // can count the deactivations in chiamate.
        oSezione1RU = sezione1_;
        q_ = Quadro();
        // A single-code credit that may be carried, and a multi-code one of three slots.
        uno_ = fnRigaCatalogoRU("24");
        ASSERT_NE(uno_, nullptr);
        // The pointer shares the row held by the catalogue, so these changes reach the carry,
        // which is never given uno_. The start year 0 means no instalments.
        uno_->nfPrecedenteDich = 1;
        uno_->nCodiceTributo = 6700;
        uno_->nAnnoInizioRateizzazione = 0;
    }
    void TearDown() override {
        // hPrec_ is still -1 in a test that never laid last year's file, and then there is nothing
        // to close.
        if (hPrec_ > 0) isamcl(hPrec_);
        RiportoRU::TearDown();
    }
    // The quadri of section I and of the excess rows, as the model's dictionary has them.
    static std::string QuadriSezioni() {
        // Both quadri use the same archive and index; the layout, 0 or 2, and the view tell
        // elements from excess rows.
        return "[QUADRO 740_RU1]\nProcedura = P740\nPadre = 740_RU\nDescrittore = rd4quaru\nArchivio = 0\n"
               "Layout = 0\nIndice = rd4ruv0\nVista = rd4ru1v0\n\n"
               "[QUADRO 740_RU5]\nProcedura = P740\nPadre = 740_RU\nDescrittore = rd4quaru\nArchivio = 0\n"
               "Layout = 2\nIndice = rd4ruv0\nVista = rd4ru1v3\n";
    }
    // Last year's archive of the individual return, laid under the name given.
    int Precedente(const char* nome = "/usr/red422/qu") {
        // The name counts only on the first call; later calls return the open handle. A test that
        // wants another spelling must therefore call this before ScriviPrecedente.
        if (hPrec_ > 0) return hPrec_;
        // Last year's file is built from the current descriptor's archive 0, so records prepared
        // for this year fit it unchanged.
        ais_build(nome, Pds::DefinizioneDa(pds_->Descrizione(), 0));
        hPrec_ = isamoo(nome, "u", "m");
        // EXPECT is used because ASSERT needs a function that returns void.
        EXPECT_GT(hPrec_, 0);
        return hPrec_;
    }
    // Stores a record of last year with its linked parts (an element: sections "2" and "6").
    void ScriviPrecedente(Record& r, bool collegati) {
        const int h = Precedente();
        // Must come before the parts are cut out of the buffer below, or they would be saved
        // without their own section in the key.
        if (collegati) sbImpostaChiaviCollegateRU(r);
        // Redirects the record to last year's file.
        r.fdArchivio(h);
        ASSERT_EQ(r.Save(1), 0) << r.Iserrno();
        if (!collegati) return;
        for (std::size_t da : {std::size_t(2048), std::size_t(4096)}) {
            Record parte;
            parte.fdArchivio(h);
            parte.setBuffer(r.buffer().substr(da, 2048));
            ASSERT_EQ(parte.Save(1), 0);
        }
    }
    void Eccedenza(int modulo, int anno, double ricevuto, double residuo, double utilizzato) {
        auto r = RigaEccedenza(modulo, "24", anno);
        Metti(*r, {{"RU3IMPRICEVUTO", ricevuto}, {"RU3CREDRES", residuo}, {"RU3CREDUTIL", utilizzato}});
        ScriviPrecedente(*r, false);
    }
    int ElementiCorrenti() {
        int n = 0;
        auto r = fnRecordSezioneRU(*pds_, LayoutSezione1RU, ArchivioRicercaRU, *q_, "1");
        // Requery goes to the start of the section, and the loop ends at the first record outside
        // it.
        for (r->Requery(); fnInSezioneRU(*r, *q_, "1"); r->MoveNext()) ++n;
        return n;
    }
    std::vector<std::shared_ptr<Record>> EccedenzeCorrenti() {
        std::vector<std::shared_ptr<Record>> v;
        auto r = fnRecordSezioneRU(*pds_, LayoutRighe3RU, ArchivioRicercaRU, *q_, "E");
        for (r->Requery(); fnInSezioneRU(*r, *q_, "E"); r->MoveNext()) {
            // r is a single moving cursor, so each row gets a record of its own. Storing r itself
            // would leave every entry showing the same position.
            auto c = pds_->Record(LayoutRighe3RU);
            c->setBuffer(r->buffer());
            v.push_back(c);
        }
        return v;
    }

    Dichiarazione* d_ = nullptr;
    std::shared_ptr<Record> q_;
    std::shared_ptr<cCodiceCredito> uno_;
    int hPrec_ = -1;
};

TEST_F(RiportoAnno, LastYearsNamesOfTheIndividualReturnReachOneFile) {
    EXPECT_EQ(fnArchivioPrecedenteFissoRU(0), "/usr/red422/qu");
    EXPECT_EQ(fnArchivioPrecedenteAnnoRU(0), "/usr/diz422/qu");
    EXPECT_EQ(fnArchivioPrecedenteFissoRU(1), "/usr/red522/qs");
    EXPECT_EQ(fnArchivioPrecedenteAnnoRU(3), "/usr/red622/qr");
    EXPECT_EQ(fnArchivioPrecedenteFissoRU(4), "");
    // The carry test below depends on this: it writes under one spelling and expects the data to
    // be found under the other.
    EXPECT_EQ(*suite::RisolviArchivio("/usr/diz422/qu"), *suite::RisolviArchivio("/usr/red422/qu"));
}

TEST_F(RiportoAnno, AResidualBecomesLastYearsResidualOfANewElementAndReopeningAddsNothing) {
    {
        // Laid through the year-named spelling, read through the fixed one.
        Precedente("/usr/diz422/qu");
        // Last year's module number is not kept: 7 becomes 2, the next one free after the "03"
        // element.
        auto e = Elemento("24", 7);
        Metti(*e, {{"RU1RESSUCC", 1500}});
        e->Field("RU1BENNINT").SetValue("X");
        e->Field("RU1RIPCONT").SetValue("X");
        ScriviPrecedente(*e, true);
        auto p = Quadro();
        // The residuals of the main record change column on the way: RU2RESSUCC2 arrives in
        // RU2RESPREC1 and RU3RESSUCC1 in RU3RESPREC1.
        Metti(*p, {{"RU2RESSUCC2", 10}, {"RU3RESSUCC1", 11}});
        ScriviPrecedente(*p, false);
        Eccedenza(1, 2021, 300, 100, 200);
        Eccedenza(2, 2020, 500, 200, 300);
    }
    // An element of another code is already there: the new one takes the next module number.
    SalvaElemento(*Elemento("03", 1));
    ASSERT_TRUE(fnRiportoAnnoPrecedenteRU(*q_, *pds_, d_, 0));
    auto e = Letto(2);
    EXPECT_EQ(e->Field("RU1CODCRED").Testo(), "24");
    EXPECT_EQ(V(*e, "RU1RESPREC"), 1500);
    EXPECT_EQ(e->Field("RU1BENNINT").Testo(), "X");
    EXPECT_EQ(e->Field("RU1RIPCONT").Testo(), "Y");
    EXPECT_FALSE(e->Field("RU1DESCSEZ").IsEmpty());
    EXPECT_EQ(e->Field("RU1CODTRIBU").Intero(), 6700);
    // Its linked records were written with it.
    EXPECT_EQ(e->Field("QRTRSEZ2").Testo(), "2");
    EXPECT_EQ(e->Field("QRTRSEZ3").Testo(), "6");
    EXPECT_EQ(e->Field("QUNUQUA3").Intero(), 2);
    // The deactivation ran for it, with the buffer before the carry.
    ASSERT_EQ(sezione1_->chiamate.size(), 1u);
    EXPECT_EQ(sezione1_->chiamate[0].quadro, "740_RU1");
    // The main record, in memory only.
    EXPECT_EQ(V(*q_, "RU2RESPREC1"), 10);
    EXPECT_EQ(V(*q_, "RU3RESPREC1"), 11);
    // The excess rows and their year rule.
    auto v = EccedenzeCorrenti();
    ASSERT_EQ(v.size(), 2u);
    // The 2021 row starts again from the full 300 received, not from its residual of 100. The 2020
    // row brings over only its residual, 200 of the 500, and its use returns to 0.
    EXPECT_EQ(v[0]->Field("RU3ANNOECC").Intero(), 2021);
    EXPECT_EQ(V(*v[0], "RU3CREDRES"), 300);
    EXPECT_EQ(V(*v[0], "RU3IMPRICEVUTO"), 300);
    EXPECT_EQ(v[1]->Field("RU3ANNOECC").Intero(), 2020);
    EXPECT_EQ(V(*v[1], "RU3IMPRICEVUTO"), 200);
    EXPECT_EQ(V(*v[1], "RU3CREDUTIL"), 0);
    EXPECT_FALSE(v[1]->Field("RU3DESCSEZ").IsEmpty());

    // Opened again before the quadro was saved: the element is filled again, no row is doubled.
    auto q2 = Quadro();
    // q2 is a fresh main record, while the element and the rows of the first run are already
    // stored. The second run must recognise them: the element stays at module 2 and no module 3
    // appears.
    ASSERT_TRUE(fnRiportoAnnoPrecedenteRU(*q2, *pds_, d_, 0));
    EXPECT_EQ(ElementiCorrenti(), 2);
    EXPECT_EQ(EccedenzeCorrenti().size(), 2u);
    EXPECT_EQ(V(*Letto(2), "RU1RESPREC"), 1500);
}

TEST_F(RiportoAnno, SlotsOfAMultiCodeCreditAndTheShiftOfTheCapitalGoodsCredits) {
    auto tre = fnRigaCatalogoRU("03");
    tre->nfPrecedenteDich = 1;
    // For a credit with several tax codes this is a small number, not a code: 3 for "03", which
    // has three slots, and 6 for "3L".
    tre->nCodiceTributo = 3;
    tre->nAnnoInizioRateizzazione = 0;
    auto l3 = fnRigaCatalogoRU("3L");
    ASSERT_NE(l3, nullptr);
    l3->nfPrecedenteDich = 1;
    l3->nCodiceTributo = 6;
    l3->nAnnoInizioRateizzazione = 0;
    {
        auto e = Elemento("03", 1);
        Metti(*e, {{"RU1RESSUCCP2", 40}});
        ScriviPrecedente(*e, true);
        auto f = Elemento("3L", 2);
        Metti(*f, {{"RU1RESSUCCP1", 1}, {"RU1RESSUCCP2", 2}, {"RU1RESSUCCP3", 3}, {"RU1RESSUCCP4", 4}});
        ScriviPrecedente(*f, true);
    }
    ASSERT_TRUE(fnRiportoAnnoPrecedenteRU(*q_, *pds_, d_, 0));
    auto e = Letto(1);
    EXPECT_EQ(V(*e, "RU1RESPRECP2"), 40);
    EXPECT_EQ(V(*e, "RU1RESPRECP1"), 0);
    auto f = Letto(2);
    EXPECT_EQ(f->Field("RU1CODCRED").Testo(), "3L");
    // "3L" does not keep its positions: slots 1 and 2 stay, 3 and 4 move to 4 and 5, and slot 3 is
    // left empty. "03" above keeps its amount in slot 2.
    EXPECT_EQ(V(*f, "RU1RESPRECP1"), 1);
    EXPECT_EQ(V(*f, "RU1RESPRECP2"), 2);
    EXPECT_EQ(V(*f, "RU1RESPRECP3"), 0);
    EXPECT_EQ(V(*f, "RU1RESPRECP4"), 3);
    EXPECT_EQ(V(*f, "RU1RESPRECP5"), 4);
}

TEST_F(RiportoAnno, AnInstalmentQuotaAloneCarriesTheElementOneYearForward) {
    // A start year other than 0 turns the credit into one with instalments, so its quota rows are
    // carried as well.
    uno_->nAnnoInizioRateizzazione = 2019;
    {
        auto e = Elemento("24", 1);
        // The rows stand for years, so the 70 in row 3 of last year belongs in row 2 of this year.
        // No residual is set, which leaves the quota as the only reason to carry the element.
        Metti(*e, {{"RU1CSRAT3_1", 70}});
        ScriviPrecedente(*e, true);
    }
    ASSERT_TRUE(fnRiportoAnnoPrecedenteRU(*q_, *pds_, d_, 0));
    EXPECT_EQ(V(*Letto(1), "RU1CSRAT2_1"), 70);
}

TEST_F(RiportoAnno, WithTheTelematicCarryTickedNoDeactivationAndWithoutResidualNoElement) {
    {
        auto e = Elemento("24", 1);
        Metti(*e, {{"RU1RESSUCC", 5}});
        ScriviPrecedente(*e, true);
        ScriviPrecedente(*Elemento("24", 2), true);  // nothing to carry
    }
    // The tick is read from the current main record, so it has to be set before the carry runs.
    q_->Field("RURIPTELEM").SetValue("X");
    ASSERT_TRUE(fnRiportoAnnoPrecedenteRU(*q_, *pds_, d_, 0));
    EXPECT_EQ(ElementiCorrenti(), 1);
    EXPECT_TRUE(sezione1_->chiamate.empty());
}

TEST_F(RiportoAnno, WithoutLastYearsArchiveOrForAnotherModelNothingHappens) {
    // Precedente has not been called yet, so there is no file to read from.
    EXPECT_FALSE(fnRiportoAnnoPrecedenteRU(*q_, *pds_, d_, 0));
    Precedente();
    auto e = Elemento("24", 1);
    // This residual would be enough for a carry with kind 0, so the empty result below is due to
    // the kind alone.
    Metti(*e, {{"RU1RESSUCC", 5}});
    ScriviPrecedente(*e, true);
    // The 730 return (kind 4).
    EXPECT_FALSE(fnRiportoAnnoPrecedenteRU(*q_, *pds_, d_, 4));
    EXPECT_EQ(ElementiCorrenti(), 0);
}

}  // namespace
