// The contribution instalments carried into the IVS records at save and delete, and the second
// IVS advance collected from them. The plan: "RR1" (line 44) 100.00 over the three instalments of
// demo table 1 (33.33, 33.33, 33.34 with interest 0.00, 0.11, 0.22); the holder's part of the
// balance is 50.00, so half of each share is his, and a collaborator's part is 30.00.
#include "engines/instalments/tests/rate_fixture.h"

namespace {

using namespace prova;

// Saves and deletes a plan of three instalments and reads back what reached the IVS archive, whose
// fields are addressed by byte offset. SetUp lays the quadro RR section, the debt and the credit;
// a test then writes raw records with RecordIVS, Importo and ScriviIVS, lets Salva choose the
// table, load and save, and compares the records found by LeggiIVS. Letters 'A' and 'B' are the
// records updated, '1' and '2' the movements written beside them. The definitions serve Scrivi
// when an archive has to be made, so their keys must agree with the bytes the helpers fill.
DefinizioneArchivio DefinizioneIVS() { return {4096, {{{{0, 1, 0}, {1, 16, 0}, {17, 2, 0}}, false}}}; }
// The key ends with a second number at byte 20, the row, so several rows can stand under the same
// declarant and section.
DefinizioneArchivio DefinizioneProspetto() {
    return {2048, {{{{0, 1, 0}, {1, 16, 0}, {17, 1, 0}, {18, 2, 1}, {20, 2, 1}}, false}}};
}

class IvsRate : public RadiceRate {
protected:
    void SetUp() override {
        RadiceRate::SetUp();
        // quadro RR: the declarant's section 1, category "2" (artisans)
        std::string s = ChiaveRate(kRossi, '1');
        s[24] = '2';
        Scrivi("/usr/diz4/qr", s);
        // Debiti replaces the whole record with one holding only these debts, so the credit has to
        // be added after it or it would be lost.
        Debiti({{44, "100.00"}});
        CreditoMC("60.00", "40.00");
    }
    static std::string RecordIVS(char lettera, const char* cf, char posizione) {
        std::string r(4096, ' ');
        r[0] = lettera;
        std::memcpy(r.data() + 1, cf, 16);
        r[21] = posizione;
        r[1271] = '2';
        // The amounts are packed decimals and need a proper zero: the blanks that fill the record
        // are not one.
        for (int off : {849, 1003, 1239, 819, 929, 1232, 1884, 1905, 1926, 1933, 1940, 1947, 2067})
            cfinit(r.data(), off, 7, 5);
        // The two-byte numbers need zeroing too: two blanks read as a number would give 8224.
        for (int off : {88, 120, 1115, 1139, 1299}) stint(0, r.data() + off);
        return r;
    }
    static void Importo(std::string& r, int off, const char* valore) {
        ASSERT_EQ(cfstore(valore, r.data(), off, 7, 5, 13, 2), 0) << off;
    }
    void ScriviIVS(const std::string& r) { Scrivi("/usr/diz4/qivs", r, DefinizioneIVS()); }
    // Bytes 17 and 18, the last part of the key, stay blank here as they do in RecordIVS, so the
    // two match.
    std::string LeggiIVS(char lettera, const char* cf) {
        std::string k(4096, ' ');
        k[0] = lettera;
        std::memcpy(k.data() + 1, cf, 16);
        return Leggi("/usr/diz4/qivs", k);
    }
    // The MC credit of the artisans in the declarant's debts-and-credits record.
    void CreditoMC(const char* credito, const char* compensato) {
        // The record is read, changed in two fields and rewritten, which keeps the debts; it must
        // therefore exist already.
        std::string r = LeggiRata('1');
        ASSERT_FALSE(r.empty());
        ASSERT_EQ(cfstore(credito, r.data(), suite::sezione1::Credito(1), 7, 5, 13, 2), 0);
        ASSERT_EQ(cfstore(compensato, r.data(), suite::sezione1::Compensato(1), 7, 5, 13, 2), 0);
        ASSERT_EQ(isamrw(lpPds[pds::SlotArchivioQuadro], r.data()), 0);
    }
    // The holder's record: his part of the balance 50.00 and of the second advance 80.00.
    std::string Titolare() {
        // The amounts all differ, so a figure carried to the wrong field shows up. The 50.00
        // against the debt of 100.00 is what makes the holder's share one half.
        std::string r = RecordIVS('A', kRossi, 'T');
        Importo(r, 849, "50.00");
        Importo(r, 1933, "80.00");
        Importo(r, 1003, "30.00");
        Importo(r, 929, "10.00");
        Importo(r, 1884, "5.50");
        Importo(r, 1232, "7.00");
        Importo(r, 1905, "12.00");
        Importo(r, 819, "3.00");
        Importo(r, 2067, "99.99");  // past the first 2048 bytes: the back end's work area
        return r;
    }
    void Prospetto(int riga, const char* collaboratore) {
        std::string p = ChiaveRate(kRossi, '1');
        // Only the row number tells these records apart, so the same collaborator can be entered
        // twice.
        stint(riga, p.data() + 20);
        std::memcpy(p.data() + 24, collaboratore, 16);
        Scrivi("/usr/diz4/qrpros", p, DefinizioneProspetto());
    }
    // A new plan in three instalments of table 1, saved.
    int Salva() {
        // The code and the number of instalments are set before Carica because its initialisation
        // builds the plan from them. A plan already stored would be read in their place, so a test
        // that saves repeatedly deletes it in between.
        MettiN(riep_, 0, "QRTCODTABRAT", 1);
        MettiN(riep_, 0, "QRTNRATEUNICO", 3);
        Carica();
        return rat02::fnRegistraW32(riep_.data());
    }
    // The first shares of the "RR1" instalments, the interest of each, and the dates.
    static std::vector<std::string> Quote(const std::string& r, int primo) {
        std::vector<std::string> v;
        // Instalments lie 21 bytes apart: from 1378 the shares are at 1378, 1399 and 1420, and
        // from 1392 the interest is at 1392, 1413 and 1434.
        for (int k = 0; k < 3; ++k) v.push_back(Testo(r.data(), primo + 21 * k));
        return v;
    }
    bool VriCompilato() { return dich_->TrovaQuadro("740_VRI")->Stato().Compilato(); }
};

TEST_F(IvsRate, TheHoldersRecordTakesHisPartOfEachInstalmentTheLastOneTheRest) {
    ScriviIVS(Titolare());
    ASSERT_EQ(Salva(), 0);
    const std::string r = LeggiIVS('A', kRossi);
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(ldint(r.data() + 1299), 3);
    EXPECT_EQ(ldint(r.data() + 1139), 0);
    EXPECT_EQ(Testo(r.data(), 1329), "50.00");
    // 16.665 rounds to 16.67 twice; the third is 50.00 - 33.34, not its own 16.67
    EXPECT_EQ(Quote(r, 1378), (std::vector<std::string>{"16.67", "16.67", "16.66"}));
    // Half of the interest 0.00, 0.11 and 0.22: 0.055 rounds up to 0.06, and 0.11 is exact.
    EXPECT_EQ(Quote(r, 1392), (std::vector<std::string>{"0.00", "0.06", "0.11"}));
    EXPECT_EQ(Data(r.data(), 1812), "20230630");
    EXPECT_EQ(Data(r.data(), 1816), "20230731");
    EXPECT_EQ(Data(r.data(), 1820), "20230831");
    // The plan has three instalments, so the fourth date stays empty.
    EXPECT_EQ(Data(r.data(), 1824), "");
    EXPECT_EQ(Testo(r.data(), 1258), "80.00") << "his part of the second advance";
    // The compensated 40.00 is halved in the same proportion as the balance, not the whole credit
    // of 60.00.
    EXPECT_EQ(Testo(r.data(), 1357), "20.00") << "half of the MC credit compensated";
    EXPECT_EQ(Testo(r.data(), 1336), "12.00");
    EXPECT_EQ(Testo(r.data(), 1364), "3.00");
    EXPECT_EQ(Testo(r.data(), 2067), "99.99") << "the work area is not stored";
    const std::string m = LeggiIVS('1', kRossi);
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(Testo(m.data(), 19), "15.50");
    EXPECT_EQ(Testo(m.data(), 26), "0.00");
    EXPECT_EQ(Testo(m.data(), 33), "7.00");
    EXPECT_TRUE(VriCompilato());
    EXPECT_EQ(Testo(riep_.data(), R("QRTIIACCIVS")), "80.00");
}

TEST_F(IvsRate, ARecordMarkedSIsNeitherWrittenNorGivenAMovement) {
    std::string t = Titolare();
    // The mark excludes the record, yet the save itself still succeeds; comparing the whole record
    // proves that not one byte was changed.
    t[1145] = 'S';
    ScriviIVS(t);
    ASSERT_EQ(Salva(), 0);
    EXPECT_EQ(LeggiIVS('A', kRossi), t);
    EXPECT_TRUE(LeggiIVS('1', kRossi).empty());
    EXPECT_FALSE(VriCompilato());
}

TEST_F(IvsRate, TheVariationRecordFollowsWhenMarkedAndTheMonthsAreOneToEleven) {
    struct Caso {
        char aggiorna;
        int mesi88, mesi120, mesi1115;
        bool aggiornato;
    };
    // The months add up to 6, 11, 12 and 0: eleven is the last total accepted, twelve and zero are
    // refused. The fifth case has a good total of 6 but lacks the 'S'.
    const Caso casi[] = {{'S', 6, 0, 0, true}, {'S', 4, 4, 3, true}, {'S', 6, 6, 0, false},
                         {'S', 0, 0, 0, false}, {' ', 6, 0, 0, false}};
    for (const auto& c : casi) {
        std::string t = Titolare();
        // The mark and the months are set in the 'A' record, while their effect is looked for in
        // the 'B' record.
        t[1143] = c.aggiorna;
        stint(c.mesi88, t.data() + 88);
        stint(c.mesi120, t.data() + 120);
        stint(c.mesi1115, t.data() + 1115);
        ScriviIVS(t);
        std::string b = RecordIVS('B', kRossi, 'T');
        Importo(b, 849, "20.00");
        // This amount and the 4 below start out non-zero, so that clearing them can be told from
        // leaving them alone.
        Importo(b, 1343, "5.00");
        stint(4, b.data() + 1139);
        ScriviIVS(b);
        ASSERT_EQ(Salva(), 0);
        const std::string v = LeggiIVS('B', kRossi);
        EXPECT_EQ(ldint(v.data() + 1299), c.aggiornato ? 3 : 0) << c.mesi88 << c.mesi120 << c.mesi1115;
        EXPECT_EQ(Testo(v.data(), 1329), c.aggiornato ? "20.00" : "0.00");
        EXPECT_EQ(ldint(v.data() + 1139), c.aggiornato ? 0 : 4) << "cleared in a variation record";
        EXPECT_EQ(Testo(v.data(), 1343), c.aggiornato ? "0.00" : "5.00");
        EXPECT_EQ(LeggiIVS('2', kRossi).empty(), !c.aggiornato);
        // The stored plan has to go, or the next round would load it instead of making a new one.
        rat02::fnCancellaW32();
        int h = RED_isamoo("/usr/diz4/qivs", "u", "m");
        std::string m(4096, ' ');
        m[0] = '2';
        std::memcpy(m.data() + 1, kRossi, 16);
        // A movement left from this round would make the next look updated. The result is not
        // checked because the refused cases have no such record to delete.
        isamdr(h, m.data());
        isamcl(h);
        NuoviRecord();
    }
}

TEST_F(IvsRate, CollaboratorsOfTheDeclarantAreAddedOnceAndUpdatedWithTheirPart) {
    ScriviIVS(Titolare());
    std::string c = RecordIVS('A', kBianchi, 'C');
    // The holder's tax code at 878 ties a collaborator to a declarant; the other record below
    // carries someone else's there.
    std::memcpy(c.data() + 878, kRossi, 16);
    Importo(c, 849, "30.00");
    Importo(c, 1947, "20.00");
    ScriviIVS(c);
    std::string altro = RecordIVS('A', kGalli, 'C');  // another holder's collaborator
    std::memcpy(altro.data() + 878, "VRDGPP75M10L219I", 16);
    Importo(altro, 849, "30.00");
    Importo(altro, 1947, "500.00");
    ScriviIVS(altro);
    // Rows 1 and 3 name the same collaborator, who must count once; row 2 names one who belongs to
    // another holder, so his 500.00 must stay out of the total.
    Prospetto(1, kBianchi);
    Prospetto(2, kGalli);
    Prospetto(3, kBianchi);
    ASSERT_EQ(Salva(), 0);
    EXPECT_EQ(Testo(riep_.data(), R("QRTIIACCIVS")), "100.00") << "80.00 and 20.00, each once";
    const std::string b = LeggiIVS('A', kBianchi);
    EXPECT_EQ(ldint(b.data() + 1299), 3);
    EXPECT_EQ(Testo(b.data(), 1329), "30.00");
    // 33.33 x 30% = 9.999: 10.00, 10.00, then 30.00 - 20.00
    EXPECT_EQ(Quote(b, 1378), (std::vector<std::string>{"10.00", "10.00", "10.00"}));
    EXPECT_EQ(Testo(b.data(), 1258), "20.00");
    EXPECT_FALSE(LeggiIVS('1', kBianchi).empty());
    EXPECT_EQ(LeggiIVS('A', kGalli), altro);
    EXPECT_EQ(std::string(WGetStructDichiarazione() + strdich::CodiceFiscale, 16), kRossi)
        << "the declarant is open again";
    // The summary collects 100.00, but the holder's own record keeps only his part of it.
    EXPECT_EQ(Testo(LeggiIVS('A', kRossi).data(), 1258), "80.00");
}

TEST_F(IvsRate, DeletingThePlanEmptiesTheInstalmentsOfTheRecords) {
    ScriviIVS(Titolare());
    ASSERT_EQ(Salva(), 0);
    ASSERT_EQ(rat02::fnCancellaW32(), 0);
    // The record itself survives the deletion; only its count, amounts and dates of the
    // instalments are emptied.
    const std::string r = LeggiIVS('A', kRossi);
    EXPECT_EQ(ldint(r.data() + 1299), 0);
    EXPECT_EQ(Testo(r.data(), 1329), "0.00");
    EXPECT_EQ(Quote(r, 1378), (std::vector<std::string>{"0.00", "0.00", "0.00"}));
    EXPECT_EQ(Data(r.data(), 1812), "");
    EXPECT_EQ(Testo(r.data(), 1357), "20.00") << "the credit's part does not depend on the plan";
}

TEST_F(IvsRate, WithoutSectionOneInQuadroRRNoIvsRecordIsTouched) {
    int h = RED_isamoo("/usr/diz4/qr", "u", "m");
    std::string s = ChiaveRate(kRossi, '1');
    // Removes the section that SetUp laid, leaving the debt and the plan as in the other tests, so
    // the missing section alone accounts for the result.
    ASSERT_EQ(isamdr(h, s.data()), 0);
    isamcl(h);
    const std::string t = Titolare();
    ScriviIVS(t);
    ASSERT_EQ(Salva(), 0);
    EXPECT_EQ(LeggiIVS('A', kRossi), t);
    // The holder's record does hold 80.00 for the second advance, but without the section it is
    // not collected.
    EXPECT_EQ(Testo(riep_.data(), R("QRTIIACCIVS")), "0.00");
}

}  // namespace
