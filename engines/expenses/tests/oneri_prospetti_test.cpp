// The prospect descriptor table, its lookups, the next row number of a multi-row key and the
// layout-driven reset of a prospect record.
#include "oneri_fixture.h"

namespace {

// Adds nothing to the base fixture. Tests that touch the archives open them with ApriArchiviRP,
// while the table lookups need none.
class Prospetti : public RadiceOneri {};

TEST_F(Prospetti, TabellaDiOttantatreVociEFine) {
    // Entries run from 0 to 82. The one at NumeroDescrittori closes the table, and its blank
    // letter is what a failed lookup reports.
    const auto& t = oneri740::g_TabellaProspetti;
    EXPECT_EQ(t[7].Lettera, 'M');
    EXPECT_STREQ(t[7].Codice, "E6_3");
    EXPECT_EQ(t[81].SottoCodice1, '1');
    EXPECT_EQ(t[81].CampoCU2, 1329);
    EXPECT_EQ(t[82].Posizione, 2417);
    const auto& fine = t[oneri740::NumeroDescrittori];
    EXPECT_EQ(fine.Lettera, ' ');
    EXPECT_STREQ(fine.Codice, "----");
    EXPECT_EQ(fine.Posizione, -1);
    EXPECT_EQ(fine.CampoRiporto, 0);
}

TEST_F(Prospetti, InfoProspetti) {
    struct Caso {
        int campo;
        const char* codice;
        int tipo;
        int indice;
        char lettera;
        short sotto, multi;
    };
    // Type 2 searches by code and ignores the field, type 1 by position, type 3 by amount field:
    // 206 finds entry 28, whose position is 205. An unknown type such as 7 works like type 1. A
    // miss returns 83. A sub-kind of -1 alone does not mean a miss, since the entry found at 2414
    // has it too.
    for (Caso c : {Caso{-1, "E6_3", 2, 7, 'M', 1, 0}, Caso{41, nullptr, 1, 0, 'A', 2, 1},
                   Caso{-5, nullptr, 1, 0, 'A', 2, 1}, Caso{206, nullptr, 3, 28, 'A', 17, 1},
                   Caso{0, "    ", 2, 0, 'A', 2, 1}, Caso{0, "ZZZZ", 2, 83, ' ', -1, -1},
                   Caso{999, nullptr, 1, 83, ' ', -1, -1}, Caso{41, nullptr, 7, 0, 'A', 2, 1},
                   Caso{2414, nullptr, 1, 71, 'w', -1, 1}}) {
        SCOPED_TRACE(c.campo);
        char l = '?';
        // The starting values are ones no case expects, so an output left unwritten shows up.
        short s = 99, mr = 99;
        EXPECT_EQ(WInfoProspetti_Oneri(c.campo, c.codice, c.tipo, &l, &s, &mr), c.indice);
        EXPECT_EQ(l, c.lettera);
        EXPECT_EQ(s, c.sotto);
        EXPECT_EQ(mr, c.multi);
    }
}

TEST_F(Prospetti, InfoRigaMan) {
    char l = 'A';
    short sotto = 17, multi = 9, pos = 9, imp = 9, imp2 = 9;
    // In mode 2 the letter and the sub-kind are inputs. In mode 1 the code is the input and both
    // are overwritten.
    WInfoRigaMan_Oneri(nullptr, 2, &l, &sotto, &multi, &pos, &imp, &imp2);
    EXPECT_EQ(pos, 205);
    EXPECT_EQ(imp, 206);
    EXPECT_EQ(imp2, -1);
    EXPECT_EQ(multi, 1);
    l = 'w';
    // The 'w' entry has sub-kind -1 and is found whatever sub-kind is asked for, here 55.
    sotto = 55;
    WInfoRigaMan_Oneri(nullptr, 2, &l, &sotto, &multi, &pos, &imp, &imp2);
    EXPECT_EQ(pos, 2414);
    EXPECT_EQ(imp, 1110);
    EXPECT_EQ(imp2, 1117);
    // By code, and a code that is not there: the outputs keep their reset values.
    WInfoRigaMan_Oneri("  28", 1, &l, &sotto, &multi, &pos, &imp, &imp2);
    EXPECT_EQ(pos, 229);
    EXPECT_EQ(imp2, 237);
    EXPECT_EQ(l, 'A');
    EXPECT_EQ(sotto, 20);
    WInfoRigaMan_Oneri("XXXX", 1, &l, &sotto, &multi, &pos, &imp, &imp2);
    EXPECT_EQ(pos, -1);
    EXPECT_EQ(imp, -1);
    EXPECT_EQ(multi, 0);
    EXPECT_EQ(l, ' ');
    EXPECT_EQ(sotto, 0);
}

TEST_F(Prospetti, DescrittoreCorrente) {
    oneri740::OneriDescrittoreProspetto d;
    oneri740::sbInitDescrittoreProspetto(&d);
    EXPECT_EQ(d.Posizione, -1);
    EXPECT_STREQ(d.Codice, "----");
    oneri740::sbLeggiDescrittoreProspetto(&d);  // below 1: unchanged
    EXPECT_EQ(d.Lettera, ' ');
    // The caller sets the position, and the call fills the other members from the matching entry.
    d.Posizione = 1373;
    oneri740::sbLeggiDescrittoreProspetto(&d);
    EXPECT_EQ(d.Lettera, '6');
    EXPECT_EQ(d.CampoCU1, 1068);
    d.Posizione = 4000;  // no entry: unchanged
    oneri740::sbLeggiDescrittoreProspetto(&d);
    // After the miss the struct mixes position 4000 with the letter found for 1373, so a caller
    // must not take the letter as proof of a match.
    EXPECT_EQ(d.Lettera, '6');
}

// Rows of the key (letter 'A', sub-kind 2) and, after them in key order, rows of another key:
// the last row of the key is still found.
TEST_F(Prospetti, UltimaRigaMultiriga) {
    ApriArchiviRP();
    // Builds a 256-byte row with the sub-kind at 17, the row number at 19 and the letter at 23.
    auto riga = [](int sotto, int n, char lettera) {
        std::string r(256, ' ');
        r[0] = 'A';
        std::memcpy(r.data() + 1, kCF, 16);
        stint(sotto, r.data() + 17);
        stint(n, r.data() + 19);
        stint(0, r.data() + 21);
        r[23] = lettera;
        return r;
    };
    // Row number 0 stands for the key as a whole. The search returns the next free number, so 1
    // when the key has no rows.
    std::string chiave = riga(2, 0, 'A');
    EXPECT_EQ(WOneriCerca_lastMultiRiga(chiave.data(), HR()), 1);
    for (int n = 1; n <= 3; ++n) Scrivi(HR(), riga(2, n, 'A'));
    EXPECT_EQ(WOneriCerca_lastMultiRiga(chiave.data(), HR()), 4);
    Scrivi(HR(), riga(5, 1, 'A'));
    Scrivi(HR(), riga(1, 7, 'w'));
    EXPECT_EQ(WOneriCerca_lastMultiRiga(chiave.data(), HR()), 4);
    // Sub-kind 4 has no rows but lies between the stored 2 and 5. Neither neighbour may be taken
    // for its last row.
    std::string altra = riga(4, 0, 'A');
    EXPECT_EQ(WOneriCerca_lastMultiRiga(altra.data(), HR()), 1);
    std::string ultima = riga(1, 0, 'w');
    // The result follows the highest number, not the count: a single row numbered 7 gives 8.
    EXPECT_EQ(WOneriCerca_lastMultiRiga(ultima.data(), HR()), 8);
}

TEST_F(Prospetti, PulisciRecordPerLunghezza) {
    ApriArchiviRP();
    // The reset receives only the record and a length, so the field layout must be loaded into
    // g_LayoutCorrente beforehand.
    oneri740::g_LayoutCorrente.valore =
        AdeguaLoadrecord(15, oneri740::g_LayoutCorrente.offset, oneri740::g_LayoutCorrente.lunghezza,
                         oneri740::g_LayoutCorrente.tipo, oneri740::g_LayoutCorrente.cifre,
                         oneri740::g_LayoutCorrente.decimali, lpPds);
    ASSERT_GT(oneri740::g_LayoutCorrente.valore, 5);
    // The buffer is longer than the 256 bytes to reset, and the 'x' filling reveals a write beyond
    // them.
    std::string r(300, 'x');
    oneri740::sbPulisciRecordOneri(r.data(), 256);
    EXPECT_EQ(r[0], ' ');
    EXPECT_EQ(ldint(r.data() + 19), 0);
    EXPECT_EQ(Testo(r.data(), 24), "0.00");
    EXPECT_EQ(r[255], ' ');   // the last field ends at 256
    EXPECT_EQ(r[256], 'x');
    std::string corto(300, 'x');
    oneri740::sbPulisciRecordOneri(corto.data(), 30);  // stops at the amount 24-30, past 30
    EXPECT_EQ(corto[23], ' ');
    // An amount that does not fit within the length is left whole, not half cleared, and the byte
    // after it is untouched as well.
    EXPECT_EQ(corto.substr(24, 8), std::string(8, 'x'));
    // Rows count from 0 and take 256 bytes each after the first 4096, so row 1 starts at 4096 +
    // 256 = 4352.
    EXPECT_EQ(oneri740::fnOffsetRigaProspetto(0), 4096);
    EXPECT_EQ(oneri740::fnOffsetRigaProspetto(1), 4352);
}

}  // namespace
