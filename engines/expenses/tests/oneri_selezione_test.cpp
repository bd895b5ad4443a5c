// The choice of a prospect kind: the current descriptor, the young-couple furniture record, the
// INPS descriptions and the previous year's supplementary pension.
#include "oneri_fixture.h"

namespace {

// Drives `sbDopoSelezioneProspW32` on hand-built records and checks the bytes it leaves in the
// prospect and in the `oneri740` globals. Tests build a prospect with `Record`, pass it with a
// principal record and a numeric position, then read back fixed offsets. The descriptor and the
// simulation level outlive a call, so the order of calls inside a test matters. The length here is
// 4096 bytes plus two rows of 256.
constexpr int kLung = 4096 + 256 * 2;
constexpr int kLungPrincipale = ponte_rn::DimensioneRecordOneri;

class Selezione : public RadiceOneri {
protected:
    void SetUp() override {
        RadiceOneri::SetUp();
        ApriArchiviRP();
        // Rebuilt for each test, so the mark `GiovaniCoppie` writes into it is not seen by the
        // others.
        principale_ = Record('M', 1, kLungPrincipale);
    }
    std::string principale_;
};

TEST_F(Selezione, GiovaniCoppie) {
    // The test sets the mark in the principal record only, then expects one at 2150 of the
    // prospect.
    principale_[1043] = 'X';
    std::string p = Record('*', 1, kLung);
    sbDopoSelezioneProspW32(p.data(), 0, principale_.data(), 2415);
    EXPECT_EQ(p[2150], 'X');
    EXPECT_EQ(ldint(p.data() + 74), 2016);
    EXPECT_EQ(oneri740::g_DescrittoreCorrente.Lettera, '*');
    EXPECT_EQ(oneri740::g_DescrittoreCorrente.Posizione, 2415);
}

// A new furniture record starts at 1 at 67; the furniture computation that follows the choice
// keeps there the instalment number of the row's year (none without a year).
TEST_F(Selezione, FurnitureLinkOfANewRecord) {
    std::string p = Record('w', 1, kLung);
    stint(0, p.data() + 67);
    stint(0, p.data() + 74);
    sbDopoSelezioneProspW32(p.data(), 1, principale_.data(), 2414);
    EXPECT_EQ(ldint(p.data() + 67), 0);
    sbDopoSelezioneProspW32(p.data(), 0, principale_.data(), 2414);
    EXPECT_EQ(ldint(p.data() + 67), 0);
    // The same record is reused with 0 still at 67, so the 3 must come from the year: 2020 counts
    // as 1, 2021 as 2 and 2022 as 3.
    stint(2020, p.data() + 74);
    sbDopoSelezioneProspW32(p.data(), 0, principale_.data(), 2414);
    EXPECT_EQ(ldint(p.data() + 67), 3);
}

TEST_F(Selezione, DescrizioniInpsInSimulazione) {
    WfnSetLivelloSimulazione(1);
    std::string p = Record('A', 4, kLung);
    sbDopoSelezioneProspW32(p.data(), 0, principale_.data(), 290);
    // Descriptions are 80 bytes each and counted from 1: the second starts at 2165 + 80 = 2245.
    // `p` is captured by reference, so later calls read its current bytes.
    auto testo = [&](int i) { return p.substr(2165 + 80 * (i - 1), 80); };
    auto atteso = [](std::string t) {
        // Padding to the full width makes the comparison cover the trailing blanks too.
        t.resize(80, ' ');
        return t;
    };
    EXPECT_EQ(testo(1), atteso("Contributi Inps IVS a saldo 2022 versato nel 2023"));
    EXPECT_EQ(testo(2), atteso("Contributi Inps IVS acconti 2023 (escluso il minimale)"));
    EXPECT_EQ(testo(3), atteso("Contributi Inps IVS sul minimale"));
    EXPECT_EQ(testo(4), atteso("Contrib. Inps L.335/95 a saldo 2022 versato nel 2023"));
    EXPECT_EQ(testo(5), atteso("Contrib. Inps L.335/95 I^ acc. 2023 versato nel 2023"));
    EXPECT_EQ(testo(6), atteso("Contrib. Inps L.335/95 II^ acc.2023 versato nel 2023"));
    // The checks above are EXPECT, so this reset is reached even when one fails. Back at level 0
    // both years drop by one, and the new text must replace the old in the same record.
    WfnSetLivelloSimulazione(0);
    sbDopoSelezioneProspW32(p.data(), 0, principale_.data(), 290);
    EXPECT_EQ(testo(1), atteso("Contributi Inps IVS a saldo 2021 versato nel 2022"));
}

// The previous year's pension data found: the amounts land in the prospect's work area.
TEST_F(Selezione, PrevidenzaComplementareDellAnnoPrecedente) {
    std::string uscita(suite::LunghezzaPrevComplementareAP, '\0');
    // Apart from the first, each amount equals its own offset, so the expected list shows where
    // each field lands: 18 goes from 18 to 2158.
    const std::pair<int, const char*> importi[] = {{4, "1"}, {11, "11"}, {18, "18"}, {25, "25"},
                                                   {32, "32"}, {39, "39"}, {46, "46"}};
    for (const auto& [off, v] : importi) Importo(uscita.data(), off, v);
    suite::StatoPrevComplementare().dati[kCF] = uscita;
    std::string p = Record('A', 4, kLung);
    // A stale amount that must be cleared when data is found, not left beside the new ones.
    Importo(p.data(), 2071, "99");
    sbDopoSelezioneProspW32(p.data(), 0, principale_.data(), 290);
    const std::pair<int, const char*> attesi[] = {{2151, "11.00"}, {2158, "18.00"}, {2064, "1.00"}, {2071, "0.00"},
                                                  {2078, "25.00"}, {2085, "32.00"}, {2092, "39.00"}, {2099, "46.00"}};
    for (const auto& [off, v] : attesi) EXPECT_EQ(Testo(p.data(), off), v) << off;
    // ASSERT, because the first element is read next.
    ASSERT_EQ(suite::StatoPrevComplementare().chiamate.size(), 1u);
    const auto& c = suite::StatoPrevComplementare().chiamate[0];
    EXPECT_EQ(c.codiceFiscale, kCF);
    EXPECT_EQ(c.flag, 0);
    char attesa[512];
    ASSERT_EQ(RED_NomeDirAdeg("/usr/red422/", attesa, sizeof attesa), 0);
    EXPECT_EQ(c.cartella, attesa);
    // Not found: the work area stays as it was.
    suite::AzzeraPrevComplementare();
    std::string q = Record('A', 4, kLung);
    Importo(q.data(), 2151, "5");
    sbDopoSelezioneProspW32(q.data(), 0, principale_.data(), 290);
    EXPECT_EQ(Testo(q.data(), 2151), "5.00");
}

TEST_F(Selezione, PosizioneSconosciutaLasciaIlDescrittore) {
    std::string p = Record('Q', 1, kLung);
    sbDopoSelezioneProspW32(p.data(), 0, principale_.data(), 57);
    // Without a descriptor set by the known position 57, the check after 9999 would prove nothing.
    ASSERT_EQ(oneri740::g_DescrittoreCorrente.Lettera, 'Q');
    sbDopoSelezioneProspW32(p.data(), 0, principale_.data(), 9999);
    EXPECT_EQ(oneri740::g_DescrittoreCorrente.Lettera, 'Q');
    EXPECT_EQ(oneri740::g_DescrittoreCorrente.Posizione, 57);
}

// A multi-row kind carries its CU amount at once.
TEST_F(Selezione, RigheMultipleRiportanoLaCU) {
    // The supplied source puts 321 at 1126 of the CU record; the choice must bring it to 2048 of
    // the prospect. It is installed before the calls that follow.
    oneri740::ImpostaFonteTotaliCU([](char* cu, int, int) { cfstore("321", cu, 1126, 7, 5, 12, 2); });
    std::string m = Record('M', 1, kLungPrincipale);
    sbChiamateW32(m.data(), 1);
    std::string p = Record('A', 2, kLung);
    sbDopoSelezioneProspW32(p.data(), 0, m.data(), 41);
    EXPECT_EQ(Testo(p.data(), 2048), "321.00");
    EXPECT_EQ(Testo(p.data(), 2055), "0.00");
}

// The rental prospects are kept as chosen.
TEST_F(Selezione, LocazioniConservate) {
    std::string p = Record('x', 3, kLung);
    p[100] = 'k';
    sbDopoSelezioneProspW32(p.data(), 0, principale_.data(), 850);
    // Compared with `p` as it stands after the call, over an explicit 2048 bytes, so a zero byte
    // does not end the comparison early.
    EXPECT_EQ(std::string(oneri740::g_RecordProspettoSelezionato, 2048), p.substr(0, 2048));
}

}  // namespace
