// Campione d'Italia: the RP90 rows, the Campione amounts of quadri RC and RL, the 30 percent and
// the reduction; the readers of the other quadri; the ten-percent rule.
#include "oneri_fixture.h"

namespace {

// The tests store rows in the archives, run the computation on a main record in memory and read
// the results back from that record by offset.
class Campione : public RadiceOneri {
protected:
    void SetUp() override {
        RadiceOneri::SetUp();
        ApriArchiviRP();
    }
    // Stores one RP90 row: letter '!', the code as an integer at 74 and the amount at 53. Tests
    // that store several rows give each its own number.
    void RigoRP90(int numero, int codice, const char* importo) {
        std::string r = Record('!', numero, 2048);
        stint(codice, r.data() + 74);
        Importo(r.data(), 53, importo);
        Scrivi(HQ(), r);
    }
    // The results lie between 2206 and 2397, past the first 2048 bytes, so the record is built at
    // its full length.
    std::string Principale() { return Record('M', 1, ponte_rn::DimensioneRecordOneri); }
};

// The total 100000 goes to 2243 and its 30 percent, 30000, to 2250. As that exceeds 26000, each
// amount is cut to 30 percent: 60000 to 18000 and 40000 to 12000. The amount of code n is at 2257
// + 7 * (n - 1), so code 2 is at 2264.
TEST_F(Campione, OltreLaSogliaOgniImportoAlTrentaPerCento) {
    RigoRP90(1, 1, "60000");
    RigoRP90(2, 2, "40000");
    std::string r = Principale();
    Reddito_CampioneItalia_W32(r.data(), kCF, nullptr, nullptr, -1);
    EXPECT_EQ(Testo(r.data(), 2243), "100000.00");
    EXPECT_EQ(Testo(r.data(), 2250), "30000.00");
    EXPECT_EQ(Testo(r.data(), 2257), "18000.00");
    EXPECT_EQ(Testo(r.data(), 2264), "12000.00");
}

// The total is 50000 and its 30 percent, 15000, is below 26000, so 26000 is shared out in
// proportion: 26000 * 30000 / 50000 = 15600 for code 1 and 26000 * 20000 / 50000 = 10400 for code
// 3, at 2271.
TEST_F(Campione, SottoLaSogliaIn26000Proporzionali) {
    RigoRP90(1, 1, "30000");
    RigoRP90(2, 3, "20000");
    std::string r = Principale();
    Reddito_CampioneItalia_W32(r.data(), kCF, nullptr, nullptr, -1);
    EXPECT_EQ(Testo(r.data(), 2250), "15000.00");
    EXPECT_EQ(Testo(r.data(), 2257), "15600.00");
    EXPECT_EQ(Testo(r.data(), 2271), "10400.00");
}

// The total of 20000 is below 26000. The share of code 1 would be 26000 * 12000 / 20000 = 15600,
// more than the amount itself, so the 12000 stays whole, as does the 8000 of code 9.
TEST_F(Campione, TotalePiccoloRestaIntero) {
    RigoRP90(1, 1, "12000");
    RigoRP90(2, 9, "8000");
    std::string r = Principale();
    Reddito_CampioneItalia_W32(r.data(), kCF, nullptr, nullptr, -1);
    EXPECT_EQ(Testo(r.data(), 2257), "12000.00");
    EXPECT_EQ(Testo(r.data(), 2313), "8000.00");
}

// Code 6 is not in the total and is not reduced; codes 4 and 5 are in the total and not reduced;
// codes outside 1-13 count nowhere.
TEST_F(Campione, CodiciSpeciali) {
    RigoRP90(1, 6, "5000");
    RigoRP90(2, 4, "100000");
    // 14 and 0 are the values just outside the accepted range on either side.
    RigoRP90(3, 14, "777");
    RigoRP90(4, 0, "555");
    std::string r = Principale();
    Reddito_CampioneItalia_W32(r.data(), kCF, nullptr, nullptr, -1);
    // Code 6 reaches the total only through the RL share 2397 (code 6 less RL, none here).
    EXPECT_EQ(Testo(r.data(), 2243), "105000.00");
    EXPECT_EQ(Testo(r.data(), 2278), "100000.00");
    // The slot of code 6 keeps its full 5000; the reduction falls on 2397 instead, where 30
    // percent of 5000 gives 1500.
    EXPECT_EQ(Testo(r.data(), 2292), "5000.00");
    EXPECT_EQ(Testo(r.data(), 2397), "1500.00");  // reduced with the others
    // 2348 is where a code 14 would land by the step of seven, just past the slot of code 13, so
    // this shows that the row of 777 wrote nothing there.
    EXPECT_EQ(Testo(r.data(), 2348), "0.00");
    EXPECT_FALSE(Mostrato("loadrecord RL Sez IIB"));
}

TEST_F(Campione, QuotaRLSezioneIIB) {
    RigoRP90(1, 6, "30000");
    // The RL archive is opened through a context of its own, used only to store one record; its
    // handle is c[693].
    int32_t* c = pds::CreaContesto();
    std::string err;
    ASSERT_TRUE(pds::CaricaNelContesto(c, "rd4qld03", true, 0, err)) << err;
    std::string rl(2048, ' ');
    // Starts from the record as the descriptor loads it; the key fields and two amounts are then
    // laid over it.
    ASSERT_EQ(WfnLoadRecordLite("RD4QLD03", 0, rl.data(), 2048), 0);
    rl[0] = 'A';
    std::memcpy(rl.data() + 1, kCF, 16);
    rl[17] = '2';
    stint(0, rl.data() + 18);
    Importo(rl.data(), 326, "20000");
    Importo(rl.data(), 118, "20000");
    Scrivi(c[693], rl);
    RilasciaPds(c);
    // The temporary context has been released, so the global must name the fixture's context again
    // before the computation runs.
    lpPds = contesto_;
    std::string r = Principale();
    Reddito_CampioneItalia_W32(r.data(), kCF, nullptr, nullptr, -1);
    EXPECT_EQ(Testo(r.data(), 2236), "15329.00");  // half of 30658
    // 2390 = 20000 - 15329; 2397 = 30000 - 20000; the total 14671, its 30 percent 4401.
    EXPECT_EQ(Testo(r.data(), 2243), "14671.00");
    EXPECT_EQ(Testo(r.data(), 2250), "4401.00");
    EXPECT_EQ(Testo(r.data(), 2390), "4671.00");   // its share of 26000 is larger: kept
    EXPECT_EQ(Testo(r.data(), 2397), "10000.00");
    // The record being edited stands for the stored one.
    Importo(rl.data(), 326, "0");
    // The stored RL record still holds 20000 at 326, so the zero at 2236 shows that the buffer
    // passed in was read. The buffer's 118 still holds 20000 too: the results checked here follow
    // 326.
    Reddito_CampioneItalia_W32(r.data(), kCF, "740_RL5", rl.data(), -1);
    EXPECT_EQ(Testo(r.data(), 2236), "0.00");
    EXPECT_EQ(Testo(r.data(), 2243), "30000.00");
    EXPECT_EQ(Testo(r.data(), 2397), "26000.00");  // the whole total: 26000
}

// For the form "740_RN" the caller's buffer receives the amounts before reduction, 60000 at 2257,
// while the main record gets the reduced 18000 as usual.
TEST_F(Campione, PerRNGliImportiNonRidotti) {
    RigoRP90(1, 1, "60000");
    RigoRP90(2, 2, "40000");
    std::string r = Principale();
    std::string ricevuto(2421, ' ');
    Reddito_CampioneItalia_W32(r.data(), kCF, "740_RN", ricevuto.data(), -1);
    EXPECT_EQ(Testo(ricevuto.data(), 2257), "60000.00");
    EXPECT_EQ(Testo(ricevuto.data(), 2250), "30000.00");
    EXPECT_EQ(Testo(r.data(), 2257), "18000.00");
    // With another form name the buffer is input only and must come back unchanged, still all
    // blanks.
    std::string altro(2421, ' ');
    Reddito_CampioneItalia_W32(r.data(), kCF, "740_RC1", altro.data(), -1);
    EXPECT_EQ(altro, std::string(2421, ' '));
}

TEST_F(Campione, QuadroRCConIlRecordInModifica) {
    // The test builds the quadro RC archive itself. The key is the letter at 0, the tax code at 1,
    // the section at 17 and the module, an integer, at 18.
    DefinizioneArchivio def{2048, {{{{0, 1, 0}, {1, 16, 0}, {17, 1, 0}, {18, 2, 1}}, false}}};
    ASSERT_EQ(ais_build("/usr/diz4/qc", def), 0);
    int h = isamoo("/usr/diz4/qc", "u", "m");
    // Builds a record of one section and module, with the type at 50 and the amount at 58. The
    // caller decides whether to store it or to pass it as the record being edited.
    auto rc = [](char sezione, int modulo, char tipo, const char* importo) {
        std::string r(2048, ' ');
        r[0] = 'A';
        std::memcpy(r.data() + 1, kCF, 16);
        r[17] = sezione;
        stint(modulo, r.data() + 18);
        r[50] = tipo;
        r[142] = '5';
        cfstore(importo, r.data(), 58, 7, 5, 12, 2);
        return r;
    };
    Scrivi(h, rc('1', 1, '1', "1000"));
    Scrivi(h, rc('2', 1, ' ', "300"));
    // Section 3 must not count: the total expected is 1000 + 300 = 1300, without the 999.
    Scrivi(h, rc('3', 1, '1', "999"));
    isamcl(h);
    std::string r = Principale();
    Reddito_CampioneItalia_W32(r.data(), kCF, nullptr, nullptr, -1);
    EXPECT_EQ(Testo(r.data(), 2243), "1300.00");
    // Editing section 1 module 1: its unsaved record replaces the stored one, section 2 stays.
    std::string modifica = rc('1', 1, '1', "2000");
    // 2000 + 300 = 2300. Adding the edited record to its stored copy would give 3300.
    Reddito_CampioneItalia_W32(r.data(), kCF, "740_RC1", modifica.data(), -1);
    EXPECT_EQ(Testo(r.data(), 2243), "2300.00");
}

TEST_F(Campione, RedditoRNELettoriDegliAltriQuadri) {
    DefinizioneArchivio def{2048, {{{{0, 1, 0}, {1, 16, 0}, {17, 2, 1}, {19, 1, 0}}, false}}};
    ASSERT_EQ(ais_build("/usr/diz4/qn", def), 0);
    int h = isamoo("/usr/diz4/qn", "u", "m");
    std::string n(2048, ' ');
    n[0] = 'A';
    std::memcpy(n.data() + 1, kCF, 16);
    stint(0, n.data() + 17);
    n[19] = 'N';
    // The income read from quadro RN is at 666 and arrives at 2206 of the main record.
    Importo(n.data(), 666, "1234");
    Scrivi(h, n);
    isamcl(h);
    std::string r = Principale();
    EXPECT_EQ(WValorizzaRP_DaAltriQuadri(r.data(), 1), 1);
    EXPECT_EQ(Testo(r.data(), 2206), "1234.00");
    // On this record the function hands back its second argument, 7 here and 1 above.
    EXPECT_EQ(WValorizzaRP_DaAltriQuadri(r.data(), 7), 7);
    // No RN record is stored for this second tax code, so 2206 becomes zero.
    std::string b = Record('M', 1, ponte_rn::DimensioneRecordOneri, "BNCLRA82C45F205Z");
    EXPECT_EQ(WValorizzaRP_DaAltriQuadri(b.data(), -1), 0);
    EXPECT_EQ(Testo(b.data(), 2206), "0.00");
    // Quadro RT missing: its error box, and the mark cleared.
    r[2235] = 'X';
    oneri740::sbLeggiQuadroRT(r.data());
    EXPECT_EQ(r[2235], ' ');
    EXPECT_TRUE(Mostrato("QUADRO RT"));
}

TEST_F(Campione, MarcatoreDelModello750) {
    EXPECT_EQ(oneri740::fnEsisteArchivioModello(750), 0);
    // The answer for 750 depends on the file rd5ok23 in this folder: 0 before it exists, 1 after.
    // The stream below is closed by its own block, so the file is complete before the next
    // question.
    std::filesystem::create_directories(radice_ / "dati" / "red5");
    { std::ofstream(radice_ / "dati" / "red5" / "rd5ok23") << "x"; }
    EXPECT_EQ(oneri740::fnEsisteArchivioModello(750), 1);
    EXPECT_EQ(oneri740::fnEsisteArchivioModello(760), 0);
    EXPECT_EQ(oneri740::fnEsisteArchivioModello(740), 0);
}

TEST_F(Campione, RegolaDelDieciPerCento) {
    std::string r = Principale();
    r[24] = 'N';
    // The base comes from a global RN record, not from the main record. Ten percent of 30005 is
    // 3000.50, rounded to 3001; the 5000 at 1358 is above that limit and is cut to it. Adding the
    // 100 at 962 gives 3101 at 927.
    Importo(oneri740::RecRNOneri, 1044, "30005");
    Importo(r.data(), 1358, "5000");
    Importo(r.data(), 962, "100");
    oneri740::sbRegolaDieciPerCento(r.data());
    EXPECT_EQ(Testo(r.data(), 920), "3001.00");
    EXPECT_EQ(Testo(r.data(), 927), "3101.00");
    // 2000 is under the limit of 3001 and passes whole.
    Importo(r.data(), 1358, "2000");
    oneri740::sbRegolaDieciPerCento(r.data());
    EXPECT_EQ(Testo(r.data(), 920), "2000.00");
    // With 'S' at 24 the amount at 920 is left as typed and only the sum is redone: 1 + 100 = 101.
    r[24] = 'S';
    Importo(r.data(), 920, "1");
    oneri740::sbRegolaDieciPerCento(r.data());
    EXPECT_EQ(Testo(r.data(), 920), "1.00");
    EXPECT_EQ(Testo(r.data(), 927), "101.00");
}

TEST_F(Campione, RigoRP90) {
    std::string riga = Record('!', 1, 2048);
    Importo(riga.data(), 53, "10");
    // Code 0 makes the after-field step clear the amount of 10, which also leaves the row with no
    // amount for the check below.
    stint(0, riga.data() + 74);
    EXPECT_EQ(fnDopoCaseW32(riga.data(), 0, 74, 270), 0);
    EXPECT_EQ(Testo(riga.data(), 53), "0.00");
    KelLog_Init();
    stint(3, riga.data() + 74);
    std::string m = Principale();
    oneri740::sbControlliRigoRP90(riga.data(), m.data());
    auto voci = suite::VociLog();
    // The entries are read by index, so the test must stop if there are not exactly two.
    ASSERT_EQ(voci.size(), 2u);
    EXPECT_EQ(voci[0].campo, "RED_IMPORTORATA");
    EXPECT_EQ(voci[1].livello, 32);
    EXPECT_EQ(voci[1].campo, "REDANNORATA1");
    // The log is started afresh, otherwise the two entries above would still be found at the end.
    KelLog_Init();
    stint(8, riga.data() + 74);
    Importo(riga.data(), 53, "5");
    m[2235] = 'X';
    oneri740::sbControlliRigoRP90(riga.data(), m.data());
    EXPECT_TRUE(suite::VociLog().empty());
}

}  // namespace
