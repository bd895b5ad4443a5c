// Totals of the main record: RP18, deductible totals, a kind from its prospect records or rows,
// the pension recomputation and the code-25 rows.
#include "oneri_fixture.h"

namespace {

// Runs the total functions on records held as flat character buffers, with fields reached by byte
// offset, and compares the results as text with two decimals. Tests whose functions also read
// prospect records or rows open the archives first and store their data through HQ() or HR(); the
// others work on the buffer alone. The global oneri740::RecOneriDaCU outlives a single test, so a
// test that checks it sets or clears it first.
class Totali : public RadiceOneri {};

TEST_F(Totali, RP18SoloConInterruttoreN) {
    std::string r = Record('M', 1, ponte_rn::DimensioneRecordOneri);
    r[24] = 'S';
    Importo(r.data(), 59, "10");
    Importo(r.data(), 1187, "77");
    // With 'S' at 24 the call returns without totalling: 1187 keeps the 77 put there, although 59
    // holds 10.
    WsbTotalizzaRP18(r.data());
    EXPECT_EQ(Testo(r.data(), 1187), "77.00");
    r[24] = 'N';
    Importo(r.data(), 1350, "20");
    Importo(r.data(), 158, "3");
    Importo(r.data(), 1366, "4");
    WsbTotalizzaRP18(r.data());
    EXPECT_EQ(Testo(r.data(), 1187), "10.00");
    EXPECT_EQ(Testo(r.data(), 1194), "20.00");
    EXPECT_EQ(Testo(r.data(), 1124), "3.00");
    EXPECT_EQ(Testo(r.data(), 2025), "4.00");
    struct Caso {
        const char* codice29;
        const char* totale;
    };
    // Only the part of field 245 above 129 joins the 20 from field 1350: 129.50 gives 20.50 and
    // 500 gives 20 + 371 = 391. Up to 129 it adds nothing and never subtracts. The same record
    // serves all four cases, so the results also prove that 1194 is rebuilt on each call, not
    // added to.
    for (Caso c : {Caso{"100", "20.00"}, Caso{"129", "20.00"}, Caso{"129.50", "20.50"}, Caso{"500", "391.00"}}) {
        Importo(r.data(), 245, c.codice29);
        WsbTotalizzaRP18(r.data());
        EXPECT_EQ(Testo(r.data(), 1194), c.totale) << c.codice29;
    }
}

TEST_F(Totali, Deducibili) {
    std::string r = Record('M', 1, ponte_rn::DimensioneRecordOneri);
    Importo(r.data(), 299, "100");
    Importo(r.data(), 2039, "1");
    Importo(r.data(), 836, "20");    // typed RP26 code 13: only the first total
    Importo(r.data(), 843, "300");   // deductible RP26 code 13: only the second
    // A stale total that must be overwritten. The first total is 100 + 1 + 20 = 121, the second
    // 100 + 1 + 300 = 401.
    Importo(r.data(), 456, "999");
    sbCalcolaTotaleOneriDeducibiliW32(r.data());
    EXPECT_EQ(Testo(r.data(), 456), "121.00");
    EXPECT_EQ(Testo(r.data(), 1201), "401.00");
}

TEST_F(Totali, TipoSenzaProspettiAzzeraImportiERiportoCU) {
    ApriArchiviRP();
    std::string r = Record('M', 1, ponte_rn::DimensioneRecordOneri);
    Importo(r.data(), 59, "500");
    Importo(r.data(), 66, "10");
    Importo(oneri740::RecOneriDaCU, 1147, "50");
    // The archive holds no record of this kind, so typed amounts cannot survive: the call clears
    // the total, its companion field at 66 and the amount held in the CU record.
    oneri740::sbRicalcolaTotaleTipo(r.data(), 59, HQ(), 1);
    EXPECT_EQ(Testo(r.data(), 59), "0.00");
    EXPECT_EQ(Testo(r.data(), 66), "0.00");
    EXPECT_EQ(Testo(oneri740::RecOneriDaCU, 1147), "0.00");
    // With records of the kind, the total of the kind (kind 'L': column 39).
    std::string a = Record('L', 1, 2048), b = Record('L', 2, 2048);
    Importo(a.data(), 39, "10.40");
    Importo(b.data(), 39, "5");
    Scrivi(HQ(), a);
    Scrivi(HQ(), b);
    // The last argument chooses the rounding: 1 gives whole euros, so 10.40 + 5 = 15.40 is stored
    // as 15.00, while 0 in the next call keeps the cents.
    oneri740::sbRicalcolaTotaleTipo(r.data(), 323, HQ(), 1);
    EXPECT_EQ(Testo(r.data(), 323), "15.00");
    oneri740::sbRicalcolaTotaleTipo(r.data(), 323, HQ(), 0);
    EXPECT_EQ(Testo(r.data(), 323), "15.40");
}

TEST_F(Totali, RigheDelDescrittoreConSottoCodici) {
    ApriArchiviRP();
    // Builds a stored row: the leading bytes identify it, 24 holds the amount, 172 selects the
    // column that receives it and 175 marks it as coming from the CU.
    auto riga = [](int n, char selettore, const char* importo, char cu) {
        std::string r(256, ' ');
        r[0] = 'A';
        std::memcpy(r.data() + 1, kCF, 16);
        stint(45, r.data() + 17);
        stint(n, r.data() + 19);
        stint(0, r.data() + 21);
        r[23] = 'A';
        cfstore(importo, r.data(), 24, 7, 5, 12, 2);
        r[172] = selettore;
        r[175] = cu;
        return r;
    };
    Scrivi(HR(), riga(1, '1', "100.40", 'X'));
    Scrivi(HR(), riga(2, '2', "50", ' '));
    Scrivi(HR(), riga(3, '1', "10", ' '));
    std::string m = Record('M', 1, ponte_rn::DimensioneRecordOneri);
    // Clears what earlier tests may have left, since the zero expected at 1329 below would
    // otherwise depend on test order.
    std::memset(oneri740::RecOneriDaCU, 0, sizeof oneri740::RecOneriDaCU);
    oneri740::sbTotaleRigheDescrittore(m.data(), 513, 1, HR(), 0);
    // Selector '1' collects rows 1 and 3: 100.40 + 10 = 110.40, stored in whole euros even though
    // the last argument is 0. Selector '2' goes to the next column, 521.
    EXPECT_EQ(Testo(m.data(), 514), "110.00");
    EXPECT_EQ(Testo(m.data(), 521), "50.00");
    // Only the row marked 'X' reaches the CU record, and there it keeps its cents.
    EXPECT_EQ(Testo(oneri740::RecOneriDaCU, 1308), "100.40");
    EXPECT_EQ(Testo(oneri740::RecOneriDaCU, 1329), "0.00");
}

TEST_F(Totali, Codice25DimezzatoFinoA48000) {
    std::string r = Record('A', 17, 4096 + 3 * 256);
    // The rows follow the main part of the record from 4096, 256 bytes each, and this count must
    // match them.
    stint(3, r.data() + 2062);
    const char* importi[] = {"30000", "30000", "1000"};
    for (int i = 0; i < 3; ++i) {
        Importo(r.data(), 4096 + 256 * i + 24, importi[i]);
        r[4096 + 256 * i + 176] = 'X';
    }
    WsbCalcolOneriQOV(r.data());
    EXPECT_EQ(Testo(r.data(), 4096 + 31), "15000.00");
    // The first row uses 30000 of the 48000, leaving 18000 to halve here: 9000 + 12000 = 21000.
    EXPECT_EQ(Testo(r.data(), 4352 + 31), "21000.00");
    EXPECT_EQ(Testo(r.data(), 4608 + 31), "1000.00");  // past 48000: whole
    // An unmarked row keeps its amount and does not move the running total.
    char R[7];
    // R carries the running total from row to row, so it must start at zero.
    cfinit(R, 0, 7, 5);
    std::string x(256, ' ');
    Importo(x.data(), 24, "101.01");
    oneri740::sbCalcolaRigaSoggRegVincol(x.data(), R, 0);
    EXPECT_EQ(Testo(x.data(), 31), "101.01");
    EXPECT_EQ(Testo(R, 0), "0.00");
    x[176] = 'X';
    oneri740::sbCalcolaRigaSoggRegVincol(x.data(), R, 0);
    EXPECT_EQ(Testo(x.data(), 31), "50.51");  // half, to the cent
    // The running total grows by the full amount of the marked row, not by its halved result.
    EXPECT_EQ(Testo(R, 0), "101.01");
}

// The CU carry recomputes a changed code-25 row: its stored copy is not counted again.
TEST_F(Totali, Codice25RicalcoloDopoRiportoCU) {
    ApriArchiviRP();
    auto riga = [](int n, const char* importo) {
        std::string r(256, ' ');
        r[0] = 'A';
        std::memcpy(r.data() + 1, kCF, 16);
        stint(17, r.data() + 17);
        stint(n, r.data() + 19);
        stint(0, r.data() + 21);
        r[23] = 'A';
        cfstore(importo, r.data(), 24, 7, 5, 12, 2);
        cfstore(importo, r.data(), 31, 7, 5, 12, 2);
        r[176] = 'X';
        return r;
    };
    Scrivi(HR(), riga(1, "10000"));
    Scrivi(HR(), riga(2, "30000"));
    // Same key as stored row 1 but a new amount, held only in this buffer. Were the stored 10000
    // counted before it, just 38000 would be left to halve and the result would be 21000 instead
    // of 20000.
    std::string nuova = riga(1, "40000");
    oneri740::sbRicalcolaElemSoggRegVincol(nuova.data(), HR());
    EXPECT_EQ(Testo(nuova.data(), 31), "20000.00");
    // Serves only as the key for the read, which replaces the zero amounts with the stored row.
    // Row 2 must have been rewritten in the archive, because its share of the 48000 depends on row
    // 1.
    std::string letta = riga(2, "0");
    ASSERT_EQ(isamrk(HR(), letta.data(), 0), 0);
    // D = 48000 - 40000 = 8000: 22000 + 4000.
    EXPECT_EQ(Testo(letta.data(), 31), "26000.00");
}

TEST_F(Totali, PrevidenzaERN) {
    std::string r = Record('M', 1, ponte_rn::DimensioneRecordOneri);
    r[24] = 'S';
    // With 'S' the record is marked at 870 and the pension recomputation is not run. With 'N' the
    // mark is removed and it runs once.
    oneri740::sbRicalcolaPrevidenzaComplementare(r.data());
    EXPECT_EQ(r[870], 'X');
    EXPECT_EQ(g_rn.previdenza, 0);
    sbCalcAbbatimentoRNW32(r.data());
    EXPECT_EQ(g_rn.calcoli, 0);
    r[24] = 'N';
    oneri740::sbRicalcolaPrevidenzaComplementare(r.data());
    EXPECT_EQ(r[870], ' ');
    EXPECT_EQ(g_rn.previdenza, 1);
    sbCalcAbbatimentoRNW32(r.data());
    EXPECT_EQ(g_rn.calcoli, 1);
    EXPECT_EQ(Testo(r.data(), 1208), "40000.00");
    // The message when the recomputed pension amounts differ from the typed ones.
    KelLog_Init();
    oneri740::sbAvvisoPrevidenzaComplementare(r.data());
    EXPECT_TRUE(suite::VociLog().empty());
    // A typed amount that no longer agrees with the recomputed one; the call before it, with
    // matching amounts, logged nothing.
    Importo(r.data(), 389, "10");
    oneri740::sbAvvisoPrevidenzaComplementare(r.data());
    ASSERT_EQ(suite::VociLog().size(), 1u);
    EXPECT_EQ(suite::VociLog()[0].livello, 1);
    EXPECT_EQ(suite::VociLog()[0].testo.back(), ' ');
}

TEST_F(Totali, TipoTotale) {
    struct Caso {
        char l;
        int t;
    };
    // Different kinds can share one total, such as '3' and 'C' with 11, so the number returned
    // does not lead back to the kind.
    for (Caso c : {Caso{'3', 11}, Caso{'C', 11}, Caso{'4', 12}, Caso{'v', 16}, Caso{'<', 19}, Caso{'n', 14},
                   Caso{'W', 15}, Caso{'j', 18}, Caso{'Q', 1}, Caso{'M', 1}})
        EXPECT_EQ(oneri740::fnTipoTotaleProspetto(c.l), c.t) << c.l;
}

}  // namespace
