// The redetermination of one tax: the 90 per cent advance, the second instalment, the amount to
// pay, the credit surplus and the Ires part "Eccedenza RK"; the expected figures are worked out
// by hand from the rules.
#include "ridacc_fixture.h"

namespace prova_rid {
namespace {

using ridacc::fnRideterminaAcconto;

// The tests fill the fields of one tax by hand, call fnRideterminaAcconto and read the results
// back, so the rules are checked without reading amounts from the quadri.
class Calcolo : public RadiceRid {
protected:
    // The IRPEF example: base 1000, first instalment 400, credit against the second 100, initial
    // credit 300, first-instalment part 50, part in F24 20.
    void EsempioIrpef() {
        ApriModello("740");
        Spunta("RIDABILITA1");
        Metti("RIDIMPONIB1", 1000);
        Metti("RID1RATAACC1", 400);
        Metti("RID2RATAACCL1", 100);
        Metti("RIDCREORI1", 300);
        Metti("RIDCOM1RATA1", 50);
        Metti("RIDPRESF241", 20);
    }
};

TEST_F(Calcolo, IrpefRedeterminesTheSecondInstalmentAndTheSurplus) {
    EsempioIrpef();
    // The total is 90 per cent of 1000, so 900, and less the first instalment of 400 the second is
    // 500. The credit of 100 fits inside it and is used in full, which leaves 400 to pay.
    EXPECT_EQ(fnRideterminaAcconto(1, *rec_, dich_.get()), 0);
    EXPECT_DOUBLE_EQ(V("RIDTOTACCRID1"), 900);
    EXPECT_DOUBLE_EQ(V("RID2RATAACC1"), 500);
    EXPECT_DOUBLE_EQ(V("RIDCREUTICOM2R1"), 100);
    EXPECT_DOUBLE_EQ(V("RID2RATARIDD1"), 400);
    EXPECT_DOUBLE_EQ(V("RIDIIACC1"), 400);
    EXPECT_DOUBLE_EQ(V("RIDCOM2RATA1"), 100);
    EXPECT_DOUBLE_EQ(V("RIDECCCRED1"), 130);  // 300 - 0 - 50 - 100 - 20
}

TEST_F(Calcolo, AlreadyPaidClearsTheAmountToPayAndTheUsersAmount) {
    EsempioIrpef();
    // The tick and the paid amount go together: with the tick, the 600 is kept and becomes the
    // second advance, even though it exceeds the 500 due.
    Spunta("RIDVERSATA1");
    Metti("RID2RATAVER1", 600);
    Metti("RID2RATARIDI1", 300);
    fnRideterminaAcconto(1, *rec_, dich_.get());
    // A negative result is cleared and not stored as a negative amount to pay.
    EXPECT_TRUE(Vuoto("RID2RATARIDD1"));  // 500 - 100 - 600 = -200
    EXPECT_TRUE(Vuoto("RID2RATARIDI1"));
    EXPECT_DOUBLE_EQ(V("RIDIIACC1"), 600);
}

TEST_F(Calcolo, TheUsersAmountToPayReplacesTheComputedOne) {
    EsempioIrpef();
    Metti("RID2RATARIDI1", 300);
    fnRideterminaAcconto(1, *rec_, dich_.get());
    // The computed 400 stays in its own field; the user's 300 takes its place only in the
    // resulting second advance.
    EXPECT_DOUBLE_EQ(V("RID2RATARIDD1"), 400);
    EXPECT_DOUBLE_EQ(V("RIDIIACC1"), 300);
}

TEST_F(Calcolo, NotTickedAsPaidDropsThePaidAmount) {
    EsempioIrpef();
    // The paid amount is set without RIDVERSATA1, so it is dropped before it can count: the second
    // advance is 400, not 1000.
    Metti("RID2RATAVER1", 600);
    fnRideterminaAcconto(1, *rec_, dich_.get());
    EXPECT_TRUE(Vuoto("RID2RATAVER1"));
    EXPECT_DOUBLE_EQ(V("RIDIIACC1"), 400);
}

TEST_F(Calcolo, BaseBelowTheThresholdGivesANegativeSecondInstalment) {
    EsempioIrpef();
    // 51 is under the threshold of 52, so no total is due and the second instalment becomes 0 -
    // 400 = -400. The credit used is the lower of 100 and -400, hence -400, which leaves nothing
    // to pay.
    Metti("RIDIMPONIB1", 51);
    fnRideterminaAcconto(1, *rec_, dich_.get());
    EXPECT_TRUE(Vuoto("RIDTOTACCRID1"));
    EXPECT_DOUBLE_EQ(V("RID2RATAACC1"), -400);
    EXPECT_DOUBLE_EQ(V("RIDCREUTICOM2R1"), -400);
    EXPECT_TRUE(Vuoto("RID2RATARIDD1"));
    EXPECT_DOUBLE_EQ(V("RIDIIACC1"), 0);
    // Taking away a negative used credit adds it back, so the surplus is higher than the initial
    // 300.
    EXPECT_DOUBLE_EQ(V("RIDECCCRED1"), 630);  // 300 - 0 - 50 + 400 - 20
}

TEST_F(Calcolo, ThresholdsOfTheAdvanceByModelAndTax) {
    struct Caso {
        const char* modello;
        int n;
        double base;
        std::int16_t codice;
        double totale;  // 0: no advance due
    };
    // Where an advance is due it is 90 per cent of the base: 52 gives 46.8, 30 gives 27 and 21
    // gives 18.9. IRAP has a different threshold in the 750 and the 760, which is why base 30
    // appears with both.
    const Caso casi[] = {
        {"740", 1, 51.99, 0, 0},      // below 52
        {"740", 1, 52, 0, 46.8},      // the threshold is reached
        {"740", 1, 10000, 7, 0},      // filed by the heir
        {"740", 3, 10000, 7, 0},      // for every 740 tax
        {"750", 1, 30, 0, 0},         // IRAP: 52
        {"750", 2, 30, 0, 27},        // Tassa etica: 21
        {"750", 2, 20.99, 0, 0},
        {"760", 2, 30, 0, 27},        // 760 IRAP: 21
        {"760", 1, 21, 0, 18.9},
    };
    for (const auto& c : casi) {
        ApriModello(c.modello);
        // Assigned directly, in place of the value sbLeggiCodiceSoggetto would take from a quadro,
        // so the heir cases need no stored record.
        ridacc::m_nCodiceSoggetto = c.codice;
        Spunta(ridacc::NomeCampo("RIDABILITA", c.n));
        Metti(ridacc::NomeCampo("RIDIMPONIB", c.n), c.base);
        fnRideterminaAcconto(c.n, *rec_, dich_.get());
        EXPECT_DOUBLE_EQ(V(ridacc::NomeCampo("RIDTOTACCRID", c.n)), c.totale)
            << c.modello << " " << c.n << " " << c.base << " " << c.codice;
        // An empty field also reads as 0, so the comparison above cannot tell a cleared total from
        // a stored zero; this one can.
        EXPECT_EQ(Vuoto(ridacc::NomeCampo("RIDTOTACCRID", c.n)), c.totale == 0) << c.modello << " " << c.base;
    }
}

TEST_F(Calcolo, IresSurplusOfACompanyThatIsNotConsolidatingGoesToEccedenzaRkUpToItsCap) {
    struct Caso {
        const char* tiso;
        double surplus;
        double rkAtteso;
        double surplusAtteso;  // 0: cleared
    };
    // The cap is the 200 set in RID2RATAACCLRK. A surplus of 500 splits into 200 and 300; one of
    // 150 fits under the cap, moves over whole and leaves the ordinary surplus empty. The "E"
    // cases repeat this for the 760B.
    const Caso casi[] = {{"", 500, 200, 300}, {"", 150, 150, 0}, {"E", 500, 200, 300}, {"E", 150, 150, 0}};
    for (const auto& c : casi) {
        ApriModello("760", "", c.tiso);
        Spunta("RIDABILITA1");
        Spunta("RIDRIPORTO1");
        Metti("RIDCREORI1", c.surplus);
        Metti("RID2RATAACCLRK", 200);
        fnRideterminaAcconto(1, *rec_, dich_.get());
        EXPECT_DOUBLE_EQ(V("RIDECCCREDRK"), c.rkAtteso) << c.tiso << c.surplus;
        EXPECT_DOUBLE_EQ(V("RIDECCCRED1"), c.surplusAtteso) << c.tiso << c.surplus;
        // The tick has to survive even when the whole 150 has moved and RIDECCCRED1 is empty,
        // unlike the case where there was no surplus at all.
        EXPECT_FALSE(Vuoto("RIDRIPORTO1")) << "the carry tick is kept";
    }
}

TEST_F(Calcolo, AConsolidatingCompanyKeepsTheWholeSurplus) {
    ApriModello("760", "1");
    Spunta("RIDABILITA1");
    Metti("RIDCREORI1", 500);
    Metti("RID2RATAACCLRK", 200);
    // A marker value: finding 77 afterwards shows that the field was neither recomputed nor
    // cleared. With the split applied it would hold the cap of 200.
    Metti("RIDECCCREDRK", 77);
    fnRideterminaAcconto(1, *rec_, dich_.get());
    EXPECT_DOUBLE_EQ(V("RIDECCCRED1"), 500);
    EXPECT_DOUBLE_EQ(V("RIDECCCREDRK"), 77);
}

TEST_F(Calcolo, NoSurplusClearsTheCarryTick) {
    EsempioIrpef();
    // The initial credit is chosen to be used up exactly, so the test covers a surplus of zero and
    // not a negative one.
    Metti("RIDCREORI1", 170);  // 170 - 50 - 100 - 20 = 0
    Spunta("RIDRIPORTO1");
    fnRideterminaAcconto(1, *rec_, dich_.get());
    EXPECT_TRUE(Vuoto("RIDECCCRED1"));
    EXPECT_TRUE(Vuoto("RIDRIPORTO1"));
}

TEST_F(Calcolo, UntickingClearsTheTaxButKeepsTheCreditsAgainstTheSecondInstalment) {
    for (const char* modello : {"740", "760"}) {
        ApriModello(modello);
        Spunta("RIDABILITA1");
        for (const char* campo : {"RIDIMPONIB1", "RIDTOTACCRID1", "RID1RATAACC1", "RID2RATAACC1", "RIDCREUTICOM2R1",
                                  "RID2RATAVE2", "RID2RATAVER1", "RID2RATARIDD1", "RID2RATARIDI1", "RIDIIACC1",
                                  "RIDCREORI1", "RIDNOF24", "RIDCOM1RATA1", "RIDCOM2RATA1", "RIDPRESF24",
                                  "RIDECCCRED1"}) {
            // Names in the list that do not already end in 1 get the tax index added:
            // "RID2RATAVE2" becomes "RID2RATAVE21" and "RIDNOF24" becomes "RIDNOF241".
            const std::string nome = std::string(campo).back() == '1' ? campo : std::string(campo) + "1";
            // Any non-zero amount would do; it makes sure that an empty field later on was really
            // cleared and had not been empty from the start.
            Metti(nome, 11);
        }
        Spunta("RIDVERSATA1");
        Spunta("RIDRIPORTO1");
        Metti("RID2RATAACCL1", 100);
        Metti("RID2RATAACCLRK", 200);
        Metti("RIDECCCREDRK", 50);
        // The tick is removed only after the fields are filled, since the clearing is done by the
        // call that finds the tax unticked.
        Spunta("RIDABILITA1", false);
        fnRideterminaAcconto(1, *rec_, dich_.get());
        for (const char* campo : {"RIDIIACC1", "RIDIMPONIB1", "RIDTOTACCRID1", "RID1RATAACC1", "RID2RATAACC1",
                                  "RIDCREUTICOM2R1", "RID2RATAVE21", "RIDVERSATA1", "RID2RATAVER1", "RID2RATARIDD1",
                                  "RID2RATARIDI1", "RIDCREORI1", "RIDNOF241", "RIDCOM1RATA1", "RIDCOM2RATA1",
                                  "RIDPRESF241", "RIDECCCRED1", "RIDRIPORTO1"})
            EXPECT_TRUE(Vuoto(campo)) << modello << " " << campo;
        // These two amounts are inputs that outlive the tick, so ticking the tax again finds them
        // still there.
        EXPECT_DOUBLE_EQ(V("RID2RATAACCL1"), 100) << modello;
        EXPECT_DOUBLE_EQ(V("RID2RATAACCLRK"), 200) << modello;
        // The Ires part of the surplus belongs to the company returns only.
        EXPECT_EQ(Vuoto("RIDECCCREDRK"), std::string(modello) == "760") << modello;
    }
}

// ---- save and F24 -----------------------------------------------------------------------------

class Salvataggio : public RadiceRid {
protected:
    // A record stored with the given taxes ticked, then read as the window reads it.
    void Letto(const std::string& modello, std::initializer_list<int> spuntate, const std::string& tiso = "") {
        // Has to return void because the ASSERT macros inside it use a plain return. A failed one
        // ends this helper only; the calling test carries on.
        ApriModello(modello, "", tiso);
        for (int n : spuntate) {
            Spunta(ridacc::NomeCampo("RIDABILITA", n));
            Metti(ridacc::NomeCampo("RIDCREORI", n), 500);
            // Recomputed before the save, so that the recomputation after the read arrives at the
            // same figures and the record shows no real difference.
            fnRideterminaAcconto(n, *rec_, dich_.get());
        }
        ASSERT_EQ(rec_->Save(1), 0);
        NuovoRecord();
        // The function writes the state only for a new record, so -1 still being there proves that
        // the stored one was found.
        int stato = -1;
        ASSERT_TRUE(ridacc::fnLeggiRecordRid(*rec_, dich_.get(), stato));
        EXPECT_EQ(stato, -1) << "a record was read";
    }
    int Anno() { return static_cast<int>(dich_->RecordStudio(0)->Field("REDANNO").Intero()); }
    // Returns the service's own list by reference, so each use sees the calls made up to that
    // moment, including those of earlier saves in the same test.
    const auto& Chiamate() { return suite::StatoServizi().delegheDisattivate; }
};

TEST_F(Salvataggio, UntickingATaxWithdrawsTheSecondAdvanceDelegationOnce) {
    Letto("740", {1});
    Spunta("RIDABILITA1", false);
    fnRideterminaAcconto(1, *rec_, dich_.get());
    ASSERT_TRUE(ridacc::sbRegistraRecordRid(*pds_, *rec_, dich_.get(), "740_RIDACC"));
    // ASSERT and not EXPECT, because the next line reads element 0 and the list may be empty when
    // the check fails.
    ASSERT_EQ(Chiamate().size(), 1u);
    EXPECT_EQ(Chiamate()[0], std::make_tuple(std::string(kCf), Anno() + 1, 11, std::string("740-II_ACCONTI")));
    // A successful save also resets the changed mark.
    EXPECT_FALSE(rec_->Changed());
}

TEST_F(Salvataggio, OnlyTheCarryTickOfA760BTaxChanged) {
    Letto("760", {1}, "E");
    // No recomputation follows, so the carry tick is the only difference from the record as read,
    // and it is enough to withdraw the delegation.
    Spunta("RIDRIPORTO1");
    ASSERT_TRUE(ridacc::sbRegistraRecordRid(*pds_, *rec_, dich_.get(), "760_RIDACC"));
    ASSERT_EQ(Chiamate().size(), 1u);
    // The delegation name follows the model of the declaration: it says 760B although the program
    // name passed in is "760_RIDACC".
    EXPECT_EQ(std::get<3>(Chiamate()[0]), "760B-II_ACCONTI");
}

TEST_F(Salvataggio, TwoChangedTaxesGiveTwoCallsAndNothingChangedNone) {
    Letto("740", {1, 7});
    // Saving straight after the read is the control case: with nothing edited, no delegation may
    // be withdrawn.
    ASSERT_TRUE(ridacc::sbRegistraRecordRid(*pds_, *rec_, dich_.get(), "740_RIDACC"));
    EXPECT_TRUE(Chiamate().empty()) << "the recomputation after the read changed nothing decisive";
    for (int n : {1, 7}) {
        Spunta(ridacc::NomeCampo("RIDABILITA", n), false);
        fnRideterminaAcconto(n, *rec_, dich_.get());
    }
    ASSERT_TRUE(ridacc::sbRegistraRecordRid(*pds_, *rec_, dich_.get(), "740_RIDACC"));
    ASSERT_EQ(Chiamate().size(), 2u);
    // The call carries no tax index, so two changed taxes produce two identical entries; they are
    // not merged into one.
    EXPECT_EQ(Chiamate()[0], Chiamate()[1]);
}

TEST_F(Salvataggio, ARefusedWriteShowsItsCodeAndWithdrawsNothing) {
    Letto("740", {1});
    Spunta("RIDABILITA1", false);
    fnRideterminaAcconto(1, *rec_, dich_.get());
    rec_->setChanged(true);
    // The invalid archive descriptor makes the write fail, while the record's contents stay as
    // they are.
    rec_->fdArchivio(-1);
    EXPECT_FALSE(ridacc::sbRegistraRecordRid(*pds_, *rec_, dich_.get(), "740_RIDACC"));
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0], "SCRITTURA:101");
    // The delegation may be withdrawn only after the write has succeeded; otherwise the stored
    // record and the delegations would no longer agree.
    EXPECT_TRUE(Chiamate().empty());
    // The mark stays set, so the edits still count as unsaved and another save can be tried.
    EXPECT_TRUE(rec_->Changed());
}

}  // namespace
}  // namespace prova_rid

namespace prova_rid {
namespace {

// An error of the recomputation after a read is shown; the read still stands, unchanged.
TEST_F(RadiceRid, AnErrorAfterTheReadIsShownAndTheRecordStaysUnchanged) {
    // The model has to be open first: the recomputation skips taxes without a name, so with an
    // empty list it would never reach the missing fields.
    ApriModello("740");
    Record corto;  // a record that lacks the fields of the computation
    corto.Fields().Add("RIDABILITA1", 0, 24, 1, 1, 0);
    // Set to true on purpose, so that the later check proves the mark is reset even when the
    // recomputation fails.
    corto.setChanged(true);
    ridacc::sbElaboraDopoLettura(corto, dich_.get(), "Titolo");
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    // rfind with position 0 tests the start of the text only, because what follows the error
    // number is not fixed by this test.
    EXPECT_EQ(messaggi_->Mostrati()[0].testo.rfind("Errore: 9 - ", 0), 0u) << messaggi_->Mostrati()[0].testo;
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Titolo");
    EXPECT_FALSE(corto.Changed());
    // The copy is taken before the recomputation starts, so it is there even though the
    // recomputation failed.
    EXPECT_EQ(ridacc::m_sBufferLetto, corto.buffer());
}

}  // namespace
}  // namespace prova_rid
