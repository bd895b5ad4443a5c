// The recalculation seen from the buffers the window gets back: the debt and surcharge shares,
// interest, the VAT balance, the counts by line kind, the deferral's first payment and the
// built-in deferral schedules, and the manual mode. Expected amounts are worked out by hand: the
// surcharge of the other taxes is the demo office's 0.40 percent, so a debt of 10.00 carries 0.04.
#include "engines/instalments/tests/rate_fixture.h"

namespace {

using namespace prova;

class RicalcoloRate : public RadiceRate {
protected:
    // A new plan of the declarant with these debts, table and single count.
    void Piano(std::initializer_list<std::pair<int, const char*>> debiti, int tabella, int rate) {
        NuoviRecord();
        Debiti(debiti);
        MettiN(riep_, 0, "QRTCODTABRAT", tabella);
        MettiN(riep_, 0, "QRTNRATEUNICO", rate);
        ASSERT_EQ(Carica(), 1);
    }
    std::string Di(int k, const char* campo, int linea) { return Testo(Rata(k).data(), T(Nn(campo, linea))); }
};

TEST_F(RicalcoloRate, TheSharesOfADebtAndOfItsSurchargeAddUpExactly) {
    Tabella(3, 'S', {{"20230630", "0"}, {"20230717", "0"}, {"20230821", "0"}, {"20230918", "0"},
                     {"20231016", "0"}, {"20231116", "0"}});
    struct Caso {
        const char* debito;
        int rate;
        const char* maggiorazione;  // the debt at 0.40 percent
        std::vector<std::string> quoteDebito, quoteMaggiorazione;
    };
    const Caso casi[] = {
        {"100.00", 3, "0.40", {"33.33", "33.33", "33.34"}, {"0.13", "0.13", "0.14"}},
        {"10.00", 6, "0.04", {"1.67", "1.67", "1.67", "1.67", "1.67", "1.65"},
         {"0.01", "0.01", "0.01", "0.01", "0.00", "0.00"}},
        {"20.00", 6, "0.08", {"3.33", "3.33", "3.33", "3.33", "3.33", "3.35"},
         {"0.01", "0.01", "0.01", "0.01", "0.01", "0.03"}},
        {"17.50", 3, "0.07", {"5.83", "5.83", "5.84"}, {"0.02", "0.02", "0.03"}},
        {"2.50", 3, "0.01", {"0.83", "0.83", "0.84"}, {"0.00", "0.00", "0.01"}},
    };
    for (const auto& c : casi) {
        Piano({{2, c.debito}}, 3, c.rate);
        EXPECT_EQ(Testo(riep_.data(), R("QRTPERCMAGGUNC"), 3), "0.400");
        EXPECT_EQ(Testo(riep_.data(), R("QRTMAGGIOR_02")), c.maggiorazione) << c.debito;
        for (int k = 1; k <= c.rate; ++k) {
            EXPECT_EQ(Di(k, "QRTRATA", 2), c.quoteDebito[k - 1]) << c.debito << " rata " << k;
            EXPECT_EQ(Di(k, "QRTMAGG", 2), c.quoteMaggiorazione[k - 1]) << c.debito << " rata " << k;
        }
        EXPECT_EQ(Di(c.rate + 1, "QRTIMP", 2), "0.00") << "no instalment after the last";
    }
}

TEST_F(RicalcoloRate, InterestIsOnTheDebtShareAndTheSurchargeShare) {
    Tabella(3, 'S', {{"20230630", "0.33"}});
    Piano({{2, "500.00"}}, 3, 1);
    EXPECT_EQ(Di(1, "QRTRATA", 2), "500.00");
    EXPECT_EQ(Di(1, "QRTMAGG", 2), "2.00");
    EXPECT_EQ(Di(1, "QRTINT", 2), "1.66");  // 502.00 x 0.33 / 100 = 1.6566
    EXPECT_EQ(Di(1, "QRTVERS", 2), "503.66");
    EXPECT_EQ(Testo(Rata(1).data(), T("QRTIMPTOTGEN1")), "503.66");
    EXPECT_EQ(Testo(Rata(1).data(), T("QRTPERCRATA")), "0.33");
    EXPECT_EQ(Testo(riep_.data(), R("QRTTOTALETOT")), "502.00");
}

TEST_F(RicalcoloRate, TheVatBalanceCarriesItsSurchargeComputedOrTypedByHand) {
    Piano({{1, "500.00"}}, 3, 1);
    EXPECT_EQ(Testo(riep_.data(), R("QRTPERCMAGGIVA")), "1.60");
    EXPECT_EQ(Testo(riep_.data(), R("QRTDEB_01")), "508.00");
    EXPECT_EQ(Testo(riep_.data(), R("QRTTOTALI")), "508.00");
    EXPECT_EQ(Digita("QRTINSMANIVA", "X", 30), 0);
    EXPECT_EQ(Digita("QRTPERCMAGGIVA", "2.00", 30), 0);
    EXPECT_EQ(Testo(riep_.data(), R("QRTDEB_01")), "510.00");
    EXPECT_EQ(Testo(riep_.data(), R("QRTTOTALI")), "510.00");
    EXPECT_EQ(Di(1, "QRTVERS", 1), "510.00");
}

TEST_F(RicalcoloRate, ASingleCountReachesEachLineByItsKind) {
    DefinizioneArchivio cotribu{100, {{{{0, 1, 0}, {1, 2, 1}}, false}}};
    std::string voce(100, ' ');
    voce[0] = '1';
    stint(1857, voce.data() + 1);
    voce[58] = 'X';
    Scrivi("/usr/base/cotribu", voce, cotribu);
    struct Caso {
        int linea;      // line kind and tax code (services/servizirate.h)
        int atteso;
    };
    const Caso casi[] = {
        {2, 4},   // kind 2: follows
        {3, 1},   // kind 1: one instalment
        {16, 1},  // kind 9, tax code 1824: always one
        {32, 4},  // kind 9, tax code 1857: the tax codes table lets it follow
        {59, 1},  // kind 9, tax code 1868 not in the table: keeps its count
    };
    Piano({{2, "10.00"}, {3, "10.00"}, {16, "10.00"}, {32, "10.00"}, {59, "10.00"}}, 3, 4);
    for (const auto& c : casi) EXPECT_EQ(ldint(riep_.data() + R(Nn("QRTNRAT", c.linea))), c.atteso) << c.linea;
    EXPECT_EQ(ldint(riep_.data() + R("QRTNRAT_04")), 0) << "a line without debt";
    EXPECT_EQ(ldint(riep_.data() + R("QRTNUMRATEMAX")), 4);
    // the heirs' table is paid at once
    Piano({{2, "10.00"}}, 20, 3);
    EXPECT_EQ(ldint(riep_.data() + R("QRTNRATEUNICO")), 1);
    EXPECT_EQ(ldint(riep_.data() + R("QRTNRAT_02")), 1);
}

TEST_F(RicalcoloRate, UnderTheDeferralTheFirstPaymentFallsInTheTenDaysBeforeTheTablesDate) {
    Tabella(6, 'S', {{"20230720", "0"}, {"20230821", "0.33"}});
    suite::StatoServiziRateCorrente().scadenze["20230715"] = "20230715";  // 15 July 2023 is a Saturday
    struct Caso {
        const char* pagamento;
        char arrotonda;
        const char* data;         // QRTDATA1RATA afterwards
        const char* percentuale;  // QRTPERCMAGGUNC
    };
    const Caso casi[] = {
        {"20230701", ' ', "20230710", "0.036"},  // 0.4 x 1 / 11
        {"20230715", ' ', "20230715", "0.218"},  // 0.4 x 6 / 11
        {"20230715", 'X', "20230715", "0.220"},
        {"20230725", ' ', "20230720", "0.400"},  // on the table's date: the office's percentage
        {"", ' ', "20230720", "0.400"},
    };
    for (const auto& c : casi) {
        NuoviRecord();
        Debiti({{2, "1000.00"}});
        MettiN(riep_, 0, "QRTCODTABRAT", 6);
        MettiN(riep_, 0, "QRTNRATEUNICO", 2);
        Metti(riep_, 0, "QRTDATA1RATA", c.pagamento);
        riep_[R("QRTARROT2DEC")] = c.arrotonda;
        Carica();
        EXPECT_EQ(Data(riep_.data(), R("QRTDATA1RATA")), c.data) << c.pagamento;
        EXPECT_EQ(Testo(riep_.data(), R("QRTPERCMAGGUNC"), 3), c.percentuale) << c.pagamento << c.arrotonda;
        EXPECT_EQ(Data(Rata(1).data(), T("QRTDATASCAD")), c.data) << "instalment 1 is due on that payment";
        EXPECT_EQ(Data(Rata(2).data(), T("QRTDATASCAD")), "20230821");
    }
    // Without the deferral the rule does not apply.
    suite::StatoServiziRateCorrente().proroga = 0;
    NuoviRecord();
    MettiN(riep_, 0, "QRTCODTABRAT", 6);
    Metti(riep_, 0, "QRTDATA1RATA", "20230701");
    Carica();
    EXPECT_EQ(Data(riep_.data(), R("QRTDATA1RATA")), "");
}

TEST_F(RicalcoloRate, TheBuiltInDeferralScheduleReplacesTheTablesDates) {
    Piano({{2, "100.00"}}, 8, 4);
    EXPECT_EQ(Digita("QRTSPOSTVERS", "X", 110), 0);
    EXPECT_EQ(riep_[R("QRTFLAGMAGGTAB")], 'N');
    const char* date[] = {"20210915", "20210916", "20211018", "20211116"};
    const char* percentuali[] = {"0.00", "0.01", "0.34", "0.67"};
    for (int k = 1; k <= 4; ++k) {
        const std::string r = Rata(k);
        EXPECT_EQ(Data(r.data(), T("QRTDATASCAD")), date[k - 1]) << k;
        EXPECT_EQ(Testo(r.data(), T("QRTPERCRATA")), percentuali[k - 1]) << k;
    }
    // switched off again, the table's own dates come back: code 8 starts on 31 July 2023
    EXPECT_EQ(Digita("QRTSPOSTVERS", " ", 110), 0);
    EXPECT_EQ(Data(Rata(1).data(), T("QRTDATASCAD")), "20230731");
    // a code that has no record is refused and switches everything off
    EXPECT_EQ(DigitaN("QRTCODTABRAT", 9, 110), -1);
    EXPECT_EQ(riep_[R("QRTSPOSTVERS")], ' ');
    EXPECT_EQ(std::string(riep_.data() + R("QRTTABDESCRRAT"), 70), std::string(70, ' '));
}

TEST_F(RicalcoloRate, InManualModeTheUsersSharesAndDatesStay) {
    Piano({{2, "1250.00"}}, 1, 3);
    EXPECT_EQ(Digita("QRTCALCMAN", "S", 15), 0);
    EXPECT_EQ(riep_[R("QRTINSMANIVA")], 'X');
    std::string r = Rata(1);
    Metti(r, 2, "QRTRATA_02", "500.00");
    Metti(r, 2, "QRTDATASCAD", "20230703");
    rata_ = r;
    EXPECT_EQ(rat02::WfnDopoCase(rata_.data(), 90, T("QRTRATA_02"), riep_.data()), 0);
    EXPECT_EQ(Di(1, "QRTRATA", 2), "500.00");
    EXPECT_EQ(Testo(Rata(1).data(), T("QRTIMPTOTGEN1")), "500.00");
    EXPECT_EQ(Data(Rata(1).data(), T("QRTDATASCAD")), "20230703");
    EXPECT_EQ(Di(2, "QRTRATA", 2), "416.67");
    EXPECT_EQ(Di(2, "QRTINT", 2), "1.38");
}

}  // namespace
