// The figures of a tax gathered from the quadri archives: fixture records laid at the offsets of
// the source table, read back into the redetermination record.
#include <cstring>

#include "engines/totals/kelrd4qrn02.h"
#include "kel32/kel32.h"
#include "ridacc_fixture.h"

namespace prova_rid {
namespace {

using ridacc::sbCaricaImportiQuadri;

struct Amount {
    int offset;
    const char* valore;
};

class Quadri : public RadiceRid {
protected:
    // A 2048-byte record: "A", the tax code, the section at `offSez`, element numbers and amounts.
    static std::string Rec(char sezione, int offSez, std::initializer_list<std::pair<int, int>> elementi,
                           std::initializer_list<Amount> importi, int dimensione = 7, char tipo = 'A') {
        std::string r(2048, ' ');
        r[0] = tipo;
        std::memcpy(r.data() + 1, kCf, 16);
        if (offSez >= 0) r[static_cast<size_t>(offSez)] = sezione;
        for (auto [off, n] : elementi) stint(n, r.data() + off);
        for (const auto& a : importi)
            EXPECT_EQ(cfstore(a.valore, r.data(), a.offset, dimensione, 5, dimensione == 7 ? 12 : 18, 2), 0);
        return r;
    }
    // Lays a record in an archive keyed on the given segments (created when missing).
    static void Posa(const char* archivio, std::vector<SegmentoChiave> chiave, const std::string& rec) {
        DefinizioneArchivio def{2048, {{chiave, false}}};
        ais_build(archivio, def);
        int h = RED_isamoo(archivio, "u", "m");
        ASSERT_GE(h, 0) << archivio;
        if (isamwa(h, rec.data()) != 0) {
            ASSERT_EQ(isamrw(h, rec.data()), 0);
        }
        isamcl(h);
    }
    static std::vector<SegmentoChiave> Chiave(std::initializer_list<SegmentoChiave> altri) {
        std::vector<SegmentoChiave> s{{0, 1, 0}, {1, 16, 0}};
        s.insert(s.end(), altri);
        return s;
    }
    static std::vector<SegmentoChiave> ChiaveRN() { return Chiave({{17, 2, 1}, {19, 1, 0}}); }
    static std::vector<SegmentoChiave> ChiaveSezione() { return Chiave({{17, 1, 0}, {18, 2, 1}}); }
};

// The declarant code of the advance rules comes from the frontispiece of the return: the filing
// role of the 740 (7: the heir files it) from the general quadro, the legal nature of the 760B from
// IR_FD; the other models have none.
TEST_F(Quadri, TheSubjectCodeIsReadFromTheFrontispieceOfTheModel) {
    struct Caso {
        const char* modello;
        const char* tiso;
        int codice;
        int atteso;
    };
    const Caso casi[] = {{"740", "", ridacc::CodiceErede, ridacc::CodiceErede},
                         {"740", "", 0, 0},
                         {"760", "E", 15, 15},
                         {"760", "", 15, 0},
                         {"750", "", 7, 0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.modello) + c.tiso + " " + std::to_string(c.codice));
        ApriModello(c.modello, "", c.tiso, c.codice);
        ridacc::m_nCodiceSoggetto = -1;
        ridacc::sbLeggiCodiceSoggetto(dich_.get());
        EXPECT_EQ(ridacc::m_nCodiceSoggetto, c.atteso);
    }
}

TEST_F(Quadri, IrpefTakesTheBaseOfTheSecondPairAndTheSecondRecordsAmounts) {
    ApriModello("740");
    Posa("/usr/diz4/qn", ChiaveRN(),
         Rec('N', 19, {{17, 0}}, {{1037, "1000"}, {1009, "400"}, {1243, "50"}, {1250, "100"}, {1208, "100"}, {1229, "10"}}));
    // 2328 and 2335 are positions 280 and 287 of the section "1" record.
    Posa("/usr/diz4/qn", ChiaveRN(), Rec('1', 19, {{17, 0}}, {{280, "30"}, {287, "20"}}));
    Posa("/usr/diz4/qve", Chiave({}), Rec(' ', -1, {}, {{19, "55"}}, 7, 'H'));
    sbCaricaImportiQuadri(1, *rec_, dich_.get());
    EXPECT_DOUBLE_EQ(V("RIDIMPONIB1"), 1000);
    EXPECT_DOUBLE_EQ(V("RID1RATAACC1"), 400);
    EXPECT_DOUBLE_EQ(V("RIDCOM1RATA1"), 50);
    EXPECT_DOUBLE_EQ(V("RID2RATAACCL1"), 100);
    EXPECT_DOUBLE_EQ(V("RIDCREORI1"), 120);  // 100 + 30 - 10
    EXPECT_DOUBLE_EQ(V("RIDPRESF241"), 20);
    EXPECT_DOUBLE_EQ(V("RID2RATAVE21"), 55);

    // The first record of RN's second pair, which the RN computation writes with the advances (the
    // instalment plan reads its second advance there), gives the base; a record of another code
    // is not RN's.
    Posa("/usr/diz4/qn", ChiaveRN(), Rec('A', 19, {{17, 0}}, {{1037, "1300"}}));
    sbCaricaImportiQuadri(1, *rec_, dich_.get());
    EXPECT_DOUBLE_EQ(V("RIDIMPONIB1"), 1000);
    Posa("/usr/diz4/qn", ChiaveRN(), Rec(rn::CodiceSecondaCoppia, 19, {{17, 0}}, {{1037, "1200"}}));
    sbCaricaImportiQuadri(1, *rec_, dich_.get());
    EXPECT_DOUBLE_EQ(V("RIDIMPONIB1"), 1200);
}

TEST_F(Quadri, WithoutTheSecondRecordItsAmountsCountZero) {
    ApriModello("740");
    Posa("/usr/diz4/qn", ChiaveRN(), Rec('N', 19, {{17, 0}}, {{1208, "100"}, {1229, "10"}}));
    sbCaricaImportiQuadri(1, *rec_, dich_.get());
    EXPECT_DOUBLE_EQ(V("RIDCREORI1"), 90);
    EXPECT_TRUE(Vuoto("RIDPRESF241"));
}

TEST_F(Quadri, CedolareSeccaTakesNinetyFivePerCentOfItsBase) {
    ApriModello("740");
    // Quadro LC as its descriptor keeps it: rows numbered at 19, the quadro's own record row 0,
    // a building's record row 1.
    Posa("/usr/diz4/qlc", Chiave({{19, 2, 1}}), Rec(' ', -1, {{19, 0}}, {{64, "1000"}, {209, "300"}}));
    Posa("/usr/diz4/qlc", Chiave({{19, 2, 1}}), Rec(' ', -1, {{19, 1}}, {{64, "7"}, {209, "7"}}));
    sbCaricaImportiQuadri(2, *rec_, dich_.get());
    EXPECT_DOUBLE_EQ(V("RIDIMPONIB2"), 950);
    EXPECT_DOUBLE_EQ(V("RID1RATAACC2"), 300);
}

TEST_F(Quadri, AMissingQuadroRecordLeavesTheFiguresButTheVeAmountIsStillRead) {
    ApriModello("740");
    Metti("RIDIMPONIB3", 123);
    Posa("/usr/diz4/qve", Chiave({}), Rec(' ', -1, {}, {{46, "77"}}, 7, 'H'));
    sbCaricaImportiQuadri(3, *rec_, dich_.get());
    EXPECT_DOUBLE_EQ(V("RIDIMPONIB3"), 123);
    EXPECT_DOUBLE_EQ(V("RID2RATAVE23"), 77);
}

TEST_F(Quadri, ConsolidatingIresAddsTheConsolidationCreditOnce) {
    ApriModello("760", "1");
    Posa("/usr/red6/qcnmcc", ChiaveSezione(), Rec('1', 17, {{18, 1}}, {{1264, "5"}, {1253, "7"}}, 11));
    // Without the main record the two credit fields start from 0 at every call.
    for (int volta = 0; volta < 2; ++volta) {
        sbCaricaImportiQuadri(1, *rec_, dich_.get());
        EXPECT_DOUBLE_EQ(V("RIDNOF241"), 5) << volta;
        EXPECT_DOUBLE_EQ(V("RIDPRESF241"), 7) << volta;
    }
    EXPECT_EQ(rec_->Field("RIDCN3").Testo(), "X");
    Posa("/usr/red6/qcnmcn", ChiaveSezione(),
         Rec('3', 17, {{18, 1}}, {{502, "1000"}, {909, "40"}, {810, "4"}, {799, "60"}}, 11));
    for (int volta = 0; volta < 2; ++volta) {
        sbCaricaImportiQuadri(1, *rec_, dich_.get());
        EXPECT_DOUBLE_EQ(V("RIDIMPONIB1"), 1000);
        EXPECT_DOUBLE_EQ(V("RIDNOF241"), 41) << volta;  // 40 - 4 + 5
        EXPECT_DOUBLE_EQ(V("RIDPRESF241"), 7) << volta;
        EXPECT_DOUBLE_EQ(V("RID2RATAACCLRK"), 60);
    }
}

TEST_F(Quadri, IresOfACompanyThatIsNotConsolidatingJoinsSections3And4) {
    ApriModello("760");
    Posa("/usr/red6/qbm", ChiaveSezione(),
         Rec('3', 17, {{18, 1}}, {{1844, "2000"}, {1899, "100"}, {1624, "30"}, {690, "10"}}, 11));
    Posa("/usr/red6/qbm", ChiaveSezione(), Rec('4', 17, {{18, 1}}, {{3522 - 2048, "25"}, {3544 - 2048, "8"}}, 11));
    sbCaricaImportiQuadri(1, *rec_, dich_.get());
    EXPECT_EQ(rec_->Field("RIDCN3").Testo(), "");
    EXPECT_DOUBLE_EQ(V("RIDIMPONIB1"), 2000);
    EXPECT_DOUBLE_EQ(V("RIDCREORI1"), 115);  // 100 + 25 - 10
    EXPECT_DOUBLE_EQ(V("RIDPRESF241"), 8);
    EXPECT_DOUBLE_EQ(V("RID2RATAACCLRK"), 30);
    EXPECT_DOUBLE_EQ(V("RID2RATAACCL1"), 30);
}

TEST_F(Quadri, IrapOf760BFollowsTheLegalNature) {
    ApriModello("760", "", "E");
    Posa("/usr/red6/qirik", Chiave({{17, 1, 0}, {18, 2, 1}, {22, 2, 1}}),
         Rec('4', 17, {{18, 1}, {22, 1}}, {{610, "300"}}, 11));
    Posa("/usr/red6/qirir", ChiaveSezione(), Rec('1', 17, {{18, 1}}, {{170, "900"}}, 11));
    Posa("/usr/red6/qveb", Chiave({}), Rec(' ', -1, {}, {{30, "12"}}, 11, 'H'));
    struct Caso {
        std::int16_t codice;
        double base;
    };
    for (const Caso& c : {Caso{15, 300}, Caso{55, 300}, Caso{10, 900}}) {
        ridacc::m_nCodiceSoggetto = c.codice;
        sbCaricaImportiQuadri(2, *rec_, dich_.get());
        EXPECT_DOUBLE_EQ(V("RIDIMPONIB2"), c.base) << c.codice;
        EXPECT_DOUBLE_EQ(V("RID2RATAVE22"), 12) << c.codice;
    }
}

TEST_F(Quadri, ThePartnershipReadsItsVeRecordOfKindS) {
    ApriModello("750");
    Posa("/usr/red5/qve", Chiave({}), Rec(' ', -1, {}, {{72, "44"}}, 7, 'S'));
    Posa("/usr/red5/qve", Chiave({}), Rec(' ', -1, {}, {{72, "99"}}, 7, 'H'));
    sbCaricaImportiQuadri(2, *rec_, dich_.get());
    EXPECT_DOUBLE_EQ(V("RID2RATAVE22"), 44);
}

TEST_F(Quadri, TheSourceTableHasItsTwentyFiveRows) {
    const auto& t = ridacc::TabellaQuadri();
    ASSERT_EQ(t.size(), 25u);
    for (size_t i = 0; i < t.size(); ++i) EXPECT_EQ(t[i].riga, static_cast<int>(i) + 1);
    // The joined sources.
    for (int r : {1, 12, 13, 16, 18}) EXPECT_TRUE(ridacc::RigaUnita(Riga(r))) << r;
}

}  // namespace
}  // namespace prova_rid
