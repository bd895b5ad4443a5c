// The plan's demo data: the instalment tables and the demo declarants' debts, laid once and never
// over what an office has.
#include "engines/instalments/tests/rate_fixture.h"

namespace {

using namespace prova;

class DemoRate : public RadiceRate {
protected:
    int Tabelle() {
        int h = RED_isamoo("/usr/diz4/tabrx", "r", "m");
        int n = 0;
        std::string r(512, ' ');
        for (int e = isamrf(h, r.data(), 0); e == 0; e = isamrn(h, r.data(), 0)) ++n;
        isamcl(h);
        return n;
    }
};

TEST_F(DemoRate, TheTablesAndDebtsAreLaidOnceAndNeverOverAnOfficesOwn) {
    int numero = 0;
    rat02::TabelleRateDemo(&numero);
    EXPECT_EQ(numero, 17);  // codes 1-8, 11, 12, 20-26
    EXPECT_EQ(Tabelle(), 17);
    EXPECT_EQ(Testo(LeggiRata('1').data(), suite::sezione1::Debito(2)), "1250.00");

    Debiti({{2, "10.00"}});  // the office changed Rossi's record
    int h = RED_isamoo("/usr/diz4/tabrx", "u", "m");
    std::string r(512, ' ');
    for (int e = isamrf(h, r.data(), 0); e == 0; e = isamrf(h, r.data(), 0)) ASSERT_EQ(isamdr(h, r.data()), 0);
    isamcl(h);
    Tabella(40, 'N', {{"20230630", "0"}});  // and keeps one table of its own
    std::string err;
    ASSERT_TRUE(rat02::PosaDatiRateDemo(radice_, true, &err)) << err;
    EXPECT_EQ(Tabelle(), 1);
    EXPECT_EQ(Testo(LeggiRata('1').data(), suite::sezione1::Debito(2)), "10.00");
}

}  // namespace
