// The children's detraction of 2022 over the yearly IRPEF table as it is laid: January and
// February under art. 12 c. 1 lett. c) TUIR before the single allowance (D.Lgs. 230/2021 from 1
// March 2022): 950 each, 1,220 under three, 400 more with disability, 200 more each with more
// than three children, and the large-family 1,200 a year for those two months; from March only
// the 950 of a child aged 21 or more. Coefficient (95,000 + 15,000 per further child - income)
// over the same, truncated to 4 decimals; each group rounded to the euro. Worked out in integer
// arithmetic apart from the engine.
#include "rn_fixture.h"

namespace {

using ll = long long;

// n / d rounded to the unit, halves away from zero (n >= 0, d > 0).
ll Arr(ll n, ll d) { return (2 * n + d) / (2 * d); }
// (base - income) / base truncated to 4 decimals, in ten-thousandths.
ll Coefficiente(ll base, ll reddito) { return (base - reddito) * 10000 / base; }

struct Figlio {
    char codice;  // 'F' child, 'D' child with disability
    int mesi;     // months dependent (of the share column)
    int genFeb;   // of them in January and February
    int sotto3;   // months under three in January and February
    int da21;     // months from March aged 21 or more
};

class FigliRN : public RadiceRN {
protected:
    // The family records 'F' and 'G': the children at 100%, the large-family share when asked.
    void Famiglia(const std::vector<Figlio>& figli, bool famigliaNumerosa) {
        std::string f(2048, ' ');
        ASSERT_EQ(WfnLoadRecordLite("rd4qrn01", 5, f.data(), 2048), 0);
        f[0] = 'F';
        f.replace(1, 16, kCF);
        std::string g(2048, ' ');
        g[0] = 'G';
        g.replace(1, 16, kCF);
        for (int i = 0; i < 25; ++i) {
            stint(0, g.data() + 2069 - 2048 + 2 * i);
            stint(0, g.data() + 2129 - 2048 + 2 * i);
        }
        const char* codici[] = {"AAAAAA10A01H501A", "BBBBBB10A01H501B", "CCCCCC10A01H501C", "DDDDDD10A01H501D"};
        for (size_t i = 0; i < figli.size(); ++i) {
            const Figlio& c = figli[i];
            const int n = static_cast<int>(i);
            f[126 + n] = c.codice;
            f.replace(171 + 16 * n, 16, codici[i]);
            stint(c.mesi, f.data() + 1327 + 2 * n);
            stint(c.sotto3, f.data() + 1714 + 2 * n);
            Importo(f, 1482 + 7 * n, "100");
            stint(c.genFeb, g.data() + 2069 - 2048 + 2 * n);
            stint(c.da21, g.data() + 2129 - 2048 + 2 * n);
        }
        if (famigliaNumerosa) Importo(f, 97, "100");
        Aggiungi(7, f);
        Aggiungi(7, g);
    }
};

TEST_F(FigliRN, JanuaryAndFebruaryKeepTheRulesBeforeTheSingleAllowance) {
    const ll reddito = 30000;  // an employee's, the only income
    struct Caso {
        const char* nome;
        std::vector<Figlio> figli;
        bool numerosa;
        ll figliAtteso, numerosaAttesa;
    };
    // one child: base 95,000, coefficient 0.6842; four: base 140,000, 0.7857
    const ll k1 = Coefficiente(95000, reddito), k4 = Coefficiente(140000, reddito);
    const Caso casi[] = {
        // under three in both months: 1,220 x 2 / 12 x k
        {"sotto i tre anni", {{'F', 12, 2, 2, 0}}, false, Arr(1220 * 2 * k1, 12 * 10000), 0},
        // with disability, over three: 1,350 x 2 / 12 x k; from March, aged 21, 950 x 10 / 12 x k
        {"con disabilità, 21 anni da marzo", {{'D', 12, 2, 0, 10}}, false,
         Arr(1350 * 2 * k1, 12 * 10000) + Arr(950 * 10 * k1, 12 * 10000), 0},
        // four children: 1,150 each for two months, and 1,200 x 2 / 12 of large family
        {"quattro figli",
         {{'F', 12, 2, 0, 0}, {'F', 12, 2, 0, 0}, {'F', 12, 2, 0, 0}, {'F', 12, 2, 0, 0}},
         true, Arr(4 * 1150 * 2 * k4, 12 * 10000), 200},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        RedditoRC('2', "30000", 365);
        TotaleRC("30000");
        Famiglia(c.figli, c.numerosa);
        std::string rn = Calcola();
        EXPECT_EQ(Testo(rn, 1747), std::to_string(c.figliAtteso) + ".00");
        EXPECT_EQ(Testo(rn, 1754), std::to_string(c.numerosaAttesa) + ".00");
        Svuota();
    }
}

}  // namespace
