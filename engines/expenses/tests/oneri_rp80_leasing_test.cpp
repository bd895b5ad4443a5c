// Rows RP80 (start-up investments) and RP14 (home leasing): the detraction by code, the caps, the
// same-investment totals, and the leasing limits by the declarant's age at the contract, shared by
// the contracts of one age class in row order.
#include "oneri_calcoli_fixture.h"

namespace {

class StartUpLeasing : public CalcoliOneri {
protected:
    // An RP80 row with the amount typed ('X' at 69).
    static std::string RigaRP80(int numero, int tipologia, int codice, const char* ammontare) {
        std::string r = Prospetto('<', numero);
        r[69] = 'X';
        stint(tipologia, r.data() + 70);
        stint(codice, r.data() + 72);
        Importo(r.data(), 39, ammontare);
        Importo(r.data(), 46, "0");
        return r;
    }
    // A leasing row: contract date, fee and redemption at the percentage.
    static std::string RigaLeasing(int numero, const char* data, const char* canone, const char* riscatto,
                                   const char* percentuale = "100") {
        std::string r = Prospetto('[', numero);
        stint(1, r.data() + 22);
        if (*data) EXPECT_EQ(cfstore(data, r.data(), 195, 4, 6, 8, 0), 0);
        else cfinit(r.data(), 195, 4, 6);
        Importo(r.data(), 24, percentuale);
        Importo(r.data(), 167, canone);
        Importo(r.data(), 174, riscatto);
        for (int o : {181, 288}) Importo(r.data(), o, "0");
        return r;
    }
    // The declarant turns 35 on 15 June 2018 for these tests.
    void SetUp() override {
        CalcoliOneri::SetUp();
        ASSERT_EQ(stdata("20180615", oneri740::g_Data35Anni, 8), 0);
    }
    static std::string Stati(const std::string& r) { return r.substr(2118, 3); }
};

TEST_F(StartUpLeasing, DetrazioneRP80PerCodice) {
    struct Caso {
        int tipologia, codice;
        const char* ammontare;
        const char* detrazione;
    };
    // 30 percent for codes 1, 2 and 5, 50 percent for codes 3 and 4, nothing for any other code.
    const Caso casi[] = {
        {1, 3, "10000", "5000.00"}, {1, 1, "10000", "3000.00"}, {2, 4, "7001", "3501.00"},
        {3, 5, "333", "100.00"},    {1, 6, "10000", "0.00"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.codice) + " " + c.ammontare);
        std::string r = RigaRP80(1, c.tipologia, c.codice, c.ammontare);
        oneri740::sbCalcolaRP80(r.data(), HQ());
        EXPECT_EQ(Testo(r.data(), 46), c.detrazione);
        EXPECT_EQ(fnAbilitaDisabilitaCampoW32(r.data(), 46, 195, 1), -1);  // computed, not typed
    }
}

TEST_F(StartUpLeasing, TipologiaSenzaDetrazione) {
    std::string r = RigaRP80(1, 4, 3, "10000");
    EXPECT_EQ(fnAbilitaDisabilitaCampoW32(r.data(), 72, 195, 1), -1);
    oneri740::sbCalcolaRP80(r.data(), HQ());
    EXPECT_EQ(ldint(r.data() + 72), 0);
    EXPECT_EQ(Testo(r.data(), 39), "10000.00");  // typed: kept
    std::string s = RigaRP80(2, 5, 3, "10000");
    s[69] = ' ';
    oneri740::sbCalcolaRP80(s.data(), HQ());
    EXPECT_EQ(ldint(s.data() + 72), 0);
    EXPECT_EQ(Testo(s.data(), 39), "0.00");
}

// Codes 3 and 4 total by code; code 1 never makes one investment with another row.
TEST_F(StartUpLeasing, TotaliDellaStessaInvestimento) {
    std::string primo = RigaRP80(1, 1, 3, "10000");
    oneri740::sbCalcolaRP80(primo.data(), HQ());
    Scrivi(HQ(), primo);
    std::string secondo = RigaRP80(2, 1, 3, "4000");
    oneri740::sbCalcolaRP80(secondo.data(), HQ());
    EXPECT_EQ(Testo(secondo.data(), 2141), "14000.00");
    EXPECT_EQ(Testo(secondo.data(), 2134), "7000.00");
    std::string terzo = RigaRP80(3, 1, 1, "4000");
    oneri740::sbCalcolaRP80(terzo.data(), HQ());
    EXPECT_EQ(Testo(terzo.data(), 2134), "0.00");
}

TEST_F(StartUpLeasing, LimitiRP80SulPrincipale) {
    struct Caso {
        int codice, tipologia;
        const char* detrazione;
        bool segnalato;
    };
    const Caso casi[] = {
        {4, 1, "150000.01", true}, {4, 1, "150000", false}, {5, 2, "250000", false},
        {5, 1, "200000.01", true}, {3, 1, "50000.01", true}, {1, 1, "999999", false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.codice) + " " + c.detrazione);
        KelLog_Init();
        std::string m = Principale();
        stint(c.codice, m.data() + 1027);
        stint(c.tipologia, m.data() + 1025);
        Importo(m.data(), 1029, c.detrazione);
        Importo(m.data(), 1002, "0");
        oneri740::sbLimitiRP80(m.data(), 1);
        EXPECT_EQ(Registrato("L'ammontare della detrazione, indicato in RP80 col. 5 non può essere maggiore di"),
                  c.segnalato);
    }
    KelLog_Init();
    std::string m = Principale();
    Importo(m.data(), 1002, "1100000.01");
    oneri740::sbLimitiRP80(m.data(), 1);
    const auto* v = Voce("L'ammontare dell'investimento indicato in RP80 col. 3 non può essere maggiore di 1.100.000 euro.");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->campo, "REDIMPSTARTUP1");
}

TEST_F(StartUpLeasing, DueContrattiPrimaDei35Anni) {
    Scrivi(HQ(), RigaLeasing(1, "20170110", "5000", "0"));
    std::string r = RigaLeasing(2, "20170510", "4000", "0");
    oneri740::sbTotaliLeasingRP14(r.data(), 1, HQ());
    oneri740::sbCalcolaLeasingRP14(r.data());
    EXPECT_EQ(Testo(r.data(), 181), "3000.00");  // 8000 - 5000 left to the second
    EXPECT_EQ(r[2119], '3');
    oneri740::sbControlliLeasingRP14(r.data());
    const auto* v = Voce("L'ammontare del \"Canone di leasing\", indicato nel rigo RP14, non può essere maggiore del "
                         "limite 8.000 euro.");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->livello, 4);
}

TEST_F(StartUpLeasing, LimitiPerEtaAllaStipula) {
    struct Caso {
        const char* data;
        const char* canone;
        const char* riscatto;
        const char* stati;
    };
    // The fee 9000 and the redemption 25000 against 4000 / 10000 (after 35) or 8000 / 20000.
    const Caso casi[] = {
        {"20180616", "4000.00", "10000.00", " 44"},
        {"20180614", "8000.00", "20000.00", " 33"},
        {"20180615", "4000.00", "10000.00", " 44"},  // the birthday itself is after
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.data);
        std::string r = RigaLeasing(1, c.data, "9000", "25000");
        oneri740::sbTotaliLeasingRP14(r.data(), 1, HQ());
        oneri740::sbCalcolaLeasingRP14(r.data());
        EXPECT_EQ(Testo(r.data(), 181), c.canone);
        EXPECT_EQ(Testo(r.data(), 288), c.riscatto);
        EXPECT_EQ(Stati(r), c.stati);
    }
    // At 50 percent the share of the lowered amounts.
    std::string r = RigaLeasing(1, "20180616", "9000", "25000", "50");
    oneri740::sbTotaliLeasingRP14(r.data(), 1, HQ());
    oneri740::sbCalcolaLeasingRP14(r.data());
    EXPECT_EQ(Testo(r.data(), 181), "2000.00");
    EXPECT_EQ(Testo(r.data(), 288), "5000.00");
}

// A before-35 contract of 3500 leaves 500 of the after-35 limit: an after-35 fee of 1000 does
// not fit, and the deduction cannot be determined.
TEST_F(StartUpLeasing, EtaMisteSenzaCapienza) {
    Scrivi(HQ(), RigaLeasing(1, "20170110", "3500", "0"));
    std::string r = RigaLeasing(2, "20190301", "1000", "0");
    oneri740::sbTotaliLeasingRP14(r.data(), 1, HQ());
    oneri740::sbCalcolaLeasingRP14(r.data());
    EXPECT_EQ(Testo(r.data(), 181), "0.00");
    EXPECT_EQ(Stati(r), "22 ");
    oneri740::sbControlliLeasingRP14(r.data());
    EXPECT_TRUE(Registrato("Nel rigo RP14 sono stati inseriti contratti di leasing aventi diversi limiti di detraibilità"));
    // An after-35 fee of 400 fits in the 500 left.
    std::string s = RigaLeasing(2, "20190301", "400", "0");
    oneri740::sbTotaliLeasingRP14(s.data(), 1, HQ());
    oneri740::sbCalcolaLeasingRP14(s.data());
    EXPECT_EQ(Testo(s.data(), 181), "400.00");
    EXPECT_EQ(Stati(s), "   ");
}

TEST_F(StartUpLeasing, ContrattoSenzaData) {
    std::string r = RigaLeasing(1, "", "5000", "0");
    Importo(r.data(), 181, "123");  // what an earlier computation left
    oneri740::sbTotaliLeasingRP14(r.data(), 1, HQ());
    oneri740::sbCalcolaLeasingRP14(r.data());
    EXPECT_EQ(Testo(r.data(), 181), "0.00");
    oneri740::sbControlliLeasingRP14(r.data());
    EXPECT_TRUE(Registrato("Il campo RP14 col. 1 \"Data stipula leasing\" deve essere compilato"));
    KelLog_Init();
    std::string vuota = RigaLeasing(2, "", "0", "0");
    oneri740::sbControlliLeasingRP14(vuota.data());
    EXPECT_TRUE(Log().empty());
}

// The recomputation of every row rewrites them and leaves the last row's status in the main record.
TEST_F(StartUpLeasing, RicalcoloDiTutteLeRighe) {
    Scrivi(HQ(), RigaLeasing(1, "20170110", "5000", "0"));
    Scrivi(HQ(), RigaLeasing(2, "20170510", "4000", "0"));
    std::string m = Principale();
    oneri740::sbRicalcolaLeasing(m.data());
    EXPECT_EQ(m[1051], ' ');
    EXPECT_EQ(m[2046], '3');
    EXPECT_EQ(m[2047], ' ');
    std::string letta = Record('[', 2, 4096);
    ASSERT_EQ(isamrk(HQ(), letta.data(), 0), 0);
    EXPECT_EQ(Testo(letta.data(), 181), "3000.00");
    letta = Record('[', 1, 4096);
    ASSERT_EQ(isamrk(HQ(), letta.data(), 0), 0);
    EXPECT_EQ(Testo(letta.data(), 181), "5000.00");
}

}  // namespace
