/*
 * The code stores section-I elements and section 9 rows in the archive, runs sbTotaliCodiciRU150
 * from a key record, and checks both the global TotaliRU150 and the rows that survive. Elements
 * must be saved before the call, because the key record carries only the declarant and section,
 * not the amounts.
 */
#include <gtest/gtest.h>

#include "panels/common/tests/ritorno_fixture.h"
#include "panels/credits/lookup_ru.h"
#include "panels/credits/statoru.h"
#include "panels/credits/totali_ru150.h"

namespace {

class TotaliRU150Prova : public RitornoProva {
protected:
    static constexpr const char* Altro = "BNCLRA82C45F205Z";
    void SetUp() override {
        RitornoProva::SetUp();
        Apri("760", "C");
        ASSERT_TRUE(pds_.Load("RD6QUARU")) << pds_.UltimoErrore();
        ASSERT_GE(pds_.Handle(0), 0) << pds_.UltimoErrore();
    }
    // The RU state is global and would outlive the test, so it is released here, before the
    // descriptor set and the return are closed.
    void TearDown() override {
        sbRilasciaStatoRU();
        pds_.Chiudi();
        RitornoProva::TearDown();
    }
    std::shared_ptr<Record> Nuovo(int layout, const char* cf, const char* sez, int modulo) {
        auto r = pds_.Record(layout);
        r->Clear();
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(cf);
        r->Field("QRTRSEZ").SetValue(sez);
        r->Field("QUNUQUA").SetValue(modulo);
        return r;
    }
    // Slots 5 and 6 get 10 and 5 on every element, whatever the code, which is where the 15
    // expected for 2L comes from.
    void Elemento(int modulo, const char* codice, double spett, double resprec, const char* bennint = "") {
        auto r = Nuovo(LayoutSezione1RU, CodiceFiscale, "1", modulo);
        r->Field("RU1CODCRED").SetValue(codice);
        r->Field("RU1CREDSPETT").SetValue(spett);
        r->Field("RU1RESPREC").SetValue(resprec);
        r->Field("RU1CREDSPETTP5").SetValue(10.0);
        r->Field("RU1CREDSPETTP6").SetValue(5.0);
        r->Field("RU1BENNINT").SetValue(bennint);
        ASSERT_EQ(r->Save(1), 0) << r->Iserrno();
    }
    // Starting from form 0 puts the scan ahead of the stored rows, which are numbered from 1. It
    // ends at the first row of another declarant or section.
    int RigheSezione9(const char* cf) {
        auto r = Nuovo(LayoutRighe3RU, cf, "9", 0);
        r->fdArchivio(pds_.Handle(ArchivioRicercaRU));
        int n = 0;
        for (r->Requery(); r->State() == 0 && r->Field("QQCOFI").Testo() == cf &&
                           r->Field("QRTRSEZ").Testo() == "9";
             r->MoveNext())
            ++n;
        return n;
    }
    void Riga9(const char* cf, int modulo) {
        auto r = Nuovo(LayoutRighe3RU, cf, "9", modulo);
        ASSERT_EQ(r->Save(1), 0) << r->Iserrno();
    }
    Pds pds_;
};

TEST_F(TotaliRU150Prova, TotalsOfTheLastElementOfEachCodeAndTheRowsKeptWhileACreditIsLeft) {
    Elemento(1, "F7", 100, 40);
    Elemento(2, "2L", 300, 0, "X");
    Elemento(3, "G5", 7, 0);
    Elemento(4, "F7", 150, 60);  // the last F7 element wins: an assignment, not a sum
    Riga9(CodiceFiscale, 1);
    Riga9(CodiceFiscale, 2);
    auto chiave = Nuovo(LayoutSezione1RU, CodiceFiscale, "1", 1);
    sbTotaliCodiciRU150(*chiave, pds_, "rd6ru1v0", "rd6ru9v0", false);
    EXPECT_DOUBLE_EQ(TotaliRU150.dCredSpettF7, 150);
    EXPECT_DOUBLE_EQ(TotaliRU150.dResPrecF7, 60);
    EXPECT_DOUBLE_EQ(TotaliRU150.dCredSpett2L, 300);
    EXPECT_DOUBLE_EQ(TotaliRU150.dCredSpettP562L, 15);
    EXPECT_DOUBLE_EQ(TotaliRU150.dCredSpettG5, 7);
    EXPECT_TRUE(TotaliRU150.bPresente2L);
    EXPECT_FALSE(TotaliRU150.bPresente3L);
    EXPECT_TRUE(TotaliRU150.bBenNInt);
    // F7, 2L and G5 all leave amounts above zero, so both rows stay.
    EXPECT_EQ(RigheSezione9(CodiceFiscale), 2);
}

TEST_F(TotaliRU150Prova, RowsRU150DeletedWhenNoCreditIsLeftUnlessNoChange) {
    Elemento(1, "F7", 0, 0);
    Elemento(2, "04", 500, 500);  // a code the rows do not depend on
    Riga9(CodiceFiscale, 1);
    Riga9(CodiceFiscale, 2);
    Riga9(CodiceFiscale, 3);
    Riga9(Altro, 1);
    auto chiave = Nuovo(LayoutSezione1RU, CodiceFiscale, "1", 1);
    // The order of the two calls matters: with true the three rows survive although the F7 amounts
    // are zero, and only then does the call with false delete them. The 500 on code 04 does not
    // hold them back.
    sbTotaliCodiciRU150(*chiave, pds_, "rd6ru1v0", "rd6ru9v0", true);
    EXPECT_EQ(RigheSezione9(CodiceFiscale), 3);
    sbTotaliCodiciRU150(*chiave, pds_, "rd6ru1v0", "rd6ru9v0", false);
    EXPECT_EQ(RigheSezione9(CodiceFiscale), 0);
    EXPECT_EQ(RigheSezione9(Altro), 1);  // another declarant's rows stay
}

}  // namespace
