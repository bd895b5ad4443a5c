// The IVS contribution table of a root laid by the data-root tool, with and without the demo
// declarants, against the INPS circulars, and the contributions computed over it. Expected
// values are worked out here in integer cents from the circulars' figures:
//   2022 (balance), circular no. 22 of 8 February 2022: minimal 16,243, band 48,279, ceilings
//   80,465 and 105,014, rates 24% / 24.48%, under 21 22.80% / 23.28%, one point more above the band;
//   2023 (advances, fixed contributions), circular no. 19 of 10 February 2023: minimal 17,504,
//   band 52,190, ceilings 86,983 and 113,520, rates 24% / 24.48%, under 21 23.25% / 23.73%.
#include "engines/instalments/tests/radice_posata.h"
#include "sezioni_fixture.h"

namespace {

using namespace ivs;
using ll = long long;

constexpr ll E = 100;  // cents in a euro

// The circulars' figures, in cents and in hundredths of a point.
struct Anno {
    ll minimale, soglia, massimale, massimaleFisso;
    ll aliquota[2], aliquotaU21[2];  // artisans, traders
};
constexpr Anno k2022{16243 * E, 48279 * E, 80465 * E, 105014 * E, {2400, 2448}, {2280, 2328}};
constexpr Anno k2023{17504 * E, 52190 * E, 86983 * E, 113520 * E, {2400, 2448}, {2325, 2373}};

// c x p / 10000 to the cent, halves away from zero (c >= 0).
ll Percento(ll c, ll p) { return (c * p + 5000) / 10000; }
// To the whole euro, halves away from zero, in cents.
ll AllEuro(ll c) { return (c + 50) / 100 * 100; }
std::string Euro(ll c) {
    char t[40];
    std::snprintf(t, sizeof t, "%lld.%02lld", c / 100, c % 100);
    return t;
}
// Millionths of a euro with four decimals.
std::string Euro4(ll micro) {
    char t[40];
    std::snprintf(t, sizeof t, "%lld.%04lld", micro / 1000000, micro / 100 % 10000);
    return t;
}

class IVSPosata : public RadiceSezioni {
protected:
    // The laid root copied for the test, with the return open on the first demo declarant.
    void Usa(bool demo) {
        const auto dati = prova_radice::Copia(demo);
        ASSERT_FALSE(dati.empty()) << "lay_data_root";
        radice_ = dati.parent_path();
        suite::ImpostaRadiceDati(dati);
        if (demo) ApriDichiarazione();
    }
    void SetUp() override {
        messaggi_ = suite::InstallaCopioneMessaggi();
        suite::AzzeraStatoServizi();
    }
    std::string Tabella(char categoria) {
        std::string k(tab::LunghezzaRecord, ' ');
        k[0] = 'B';
        k[1] = categoria;
        return Leggi("/usr/diz4/tsal", k);
    }
    static std::string Importo4(const char* rec, int off) {
        char t[40];
        cfload(t, rec, off, 7, 5, 13, 4);
        return t;
    }
};

TEST_F(IVSPosata, EveryLaidRootHoldsTheFiguresOfTheCirculars) {
    for (bool demo : {false, true}) {
        SCOPED_TRACE(demo ? "--demo" : "senza --demo");
        if (!radice_.empty()) TearDown();
        Usa(demo);
        for (int c = 0; c < 2; ++c) {
            const char categoria = c == 0 ? '2' : '3';
            SCOPED_TRACE(std::string("categoria ") + categoria);
            const std::string t = Tabella(categoria);
            ASSERT_FALSE(t.empty());
            const char* r = t.data();
            struct Campo {
                int offset;
                ll atteso;
            };
            const auto blocco = [&](const Anno& a, std::initializer_list<int> o) {
                const int* f = o.begin();
                return std::vector<Campo>{
                    {f[0], a.aliquota[c]},           {f[1], a.minimale},     {f[2], a.soglia},
                    {f[3], a.aliquota[c] + 100},     {f[4], a.massimale},    {f[5], a.aliquotaU21[c]},
                    {f[6], a.minimale},              {f[7], a.soglia},       {f[8], a.aliquotaU21[c] + 100},
                    {f[9], a.massimale},             {f[10], a.massimaleFisso}, {f[11], a.massimaleFisso},
                };
            };
            for (const auto& f : blocco(k2022, {tab::F1Aliquota, tab::Minimale, tab::Soglia, tab::F2Aliquota,
                                                tab::Massimale, tab::F1AliquotaU21, tab::MinimaleU21, tab::SogliaU21,
                                                tab::F2AliquotaU21, tab::MassimaleU21, tab::MassimaleFisso,
                                                tab::MassimaleFissoU21}))
                EXPECT_EQ(Importo(r, f.offset), Euro(f.atteso)) << "2022, " << f.offset;
            for (const auto& f : blocco(k2023, {tab::AccF1Aliquota, tab::AccMinimale, tab::AccSoglia, tab::AccF2Aliquota,
                                                tab::AccMassimale, tab::AccF1AliquotaU21, tab::AccMinimaleU21,
                                                tab::AccSogliaU21, tab::AccF2AliquotaU21, tab::AccMassimaleU21,
                                                tab::AccMassimaleFisso, tab::AccMassimaleFissoU21}))
                EXPECT_EQ(Importo(r, f.offset), Euro(f.atteso)) << "2023, " << f.offset;

            // The yearly contributions on the minimal the circulars publish: the laid minimal at
            // the laid rates, and twelve of the laid monthly fixed amounts of 2023.
            const ll sulMinimale2022[] = {389832, 397629}, sulMinimaleU21_2022[] = {370340, 378137};
            const ll sulMinimale2023[] = {420096, 428498}, sulMinimaleU21_2023[] = {406968, 415370};
            EXPECT_EQ(Percento(k2022.minimale, k2022.aliquota[c]), sulMinimale2022[c]);
            EXPECT_EQ(Percento(k2022.minimale, k2022.aliquotaU21[c]), sulMinimaleU21_2022[c]);
            EXPECT_EQ(Importo(r, tab::FissoMinimale), Euro(k2023.minimale));
            EXPECT_EQ(Importo(r, tab::FissoAliquota), Euro(k2023.aliquota[c]));
            EXPECT_EQ(Importo(r, tab::FissoAliquotaRidotta), Euro(k2023.aliquotaU21[c]));
            // a twelfth of minimal x rate, in millionths of a euro (cents x hundredths of a point;
            // twelve divides it exactly for these figures)
            const ll mensile = k2023.minimale * k2023.aliquota[c] / 12, mensileU21 = k2023.minimale * k2023.aliquotaU21[c] / 12;
            EXPECT_EQ(Importo4(r, tab::FissoMensile), Euro4(mensile));            // 350.0800 / 357.0816
            EXPECT_EQ(Importo4(r, tab::FissoMensileRidotto), Euro4(mensileU21));  // 339.1400 / 346.1416
            EXPECT_EQ((mensile * 12 + 5000) / 10000, sulMinimale2023[c]);
            EXPECT_EQ((mensileU21 * 12 + 5000) / 10000, sulMinimaleU21_2023[c]);
        }
    }
}

// A collaborator under 21 (artisans) for the whole year and for the advances, income 30,000.
TEST_F(IVSPosata, ACollaboratorUnderTwentyOnePaysTheReducedRatesOfEachYear) {
    Usa(true);
    MotoreForm& m = Apri("740_IVS");
    ASSERT_EQ(m.ImmettiCampo("IV0021", 20, "C"), EsitoCampo::Accettato);
    ASSERT_EQ(m.ImmettiCampo("IV0878", 25, "BNCLRA82C45F205Z"), EsitoCampo::Accettato);
    ASSERT_EQ(m.ImmettiCampo("IV1271", 33, "2"), EsitoCampo::Accettato);
    ASSERT_EQ(m.ImmettiCampo("IV0072", 40, "X"), EsitoCampo::Accettato);
    ASSERT_EQ(m.ImmettiCampo("IV1149", 40, "X"), EsitoCampo::Accettato);
    ASSERT_EQ(m.ImmettiCampo("IV1982", 45, "30000"), EsitoCampo::Accettato);
    const char* r = m.Record();
    const ll reddito = 30000 * E;

    // balance 2022: the under-21 column, 12 months
    EXPECT_EQ(man03::N(r, MesiU21), 12);
    EXPECT_EQ(Importo(r, F1RedditoOrd), "0.00");
    EXPECT_EQ(Importo(r, F1AliquotaU21), Euro(k2022.aliquotaU21[0]));                              // 22.80
    EXPECT_EQ(Importo(r, F1RedditoU21), Euro(reddito - k2022.minimale));                             // 13757.00
    EXPECT_EQ(Importo(r, F1ContributoU21), Euro(Percento(reddito - k2022.minimale, k2022.aliquotaU21[0])));  // 3136.60
    // on the minimal: (16,243 - 0.01) at 22.80% to the euro, 3,703; plus 7.44 of maternity to the
    // euro, 7 (the circular's 3,703.40 + 7.44)
    const ll minimale = AllEuro(Percento(k2022.minimale - 1, k2022.aliquotaU21[0]));
    EXPECT_EQ(Importo(r, ContributoMinimale), Euro(minimale));
    EXPECT_EQ(Importo(r, DovutoMinimale), Euro(minimale + AllEuro(744)));                            // 3710.00

    // advances 2023: the under-21 column at 23.25%
    EXPECT_EQ(Importo(r, AccF1RedditoOrd), "0.00");
    EXPECT_EQ(Importo(r, AccF1AliquotaU21), Euro(k2023.aliquotaU21[0]));                             // 23.25
    EXPECT_EQ(Importo(r, AccF1RedditoU21), Euro(reddito - k2023.minimale));                          // 12496.00
    const ll acconti = Percento(reddito - k2023.minimale, k2023.aliquotaU21[0]);                     // 2905.32
    EXPECT_EQ(Importo(r, AccF1ContributoU21), Euro(acconti));
    EXPECT_EQ(Importo(r, TotaleContributiAcconti), Euro(acconti));
    EXPECT_EQ(Importo(r, PrimoAcconto), Euro((acconti + 1) / 2));                                   // 1452.66
    EXPECT_EQ(Importo(r, SecondoAcconto), Euro(acconti - (acconti + 1) / 2));
}

// The 2023 advances of a holder: 30,000 of income for an artisan and a trader, 60,000 for an
// artisan (band 2 above 52,190 at one point more), and the 2022 balance of the same income.
TEST_F(IVSPosata, TheAdvancesOf2023AreOnTheIncomeAbove17504) {
    Usa(true);
    struct Caso {
        char categoria;
        ll reddito;
    };
    for (const Caso c : {Caso{'2', 30000 * E}, Caso{'3', 30000 * E}, Caso{'2', 60000 * E}}) {
        const int i = c.categoria == '2' ? 0 : 1;
        SCOPED_TRACE(std::string("categoria ") + c.categoria + ", " + Euro(c.reddito));
        MotoreForm& m = Apri("740_IVS");
        ASSERT_EQ(m.ImmettiCampo("IV0021", 20, "T"), EsitoCampo::Accettato);
        ASSERT_EQ(m.ImmettiCampo("IV1271", 33, std::string(1, c.categoria).c_str()), EsitoCampo::Accettato);
        ASSERT_EQ(m.ImmettiCampo("IV1982", 45, Euro(c.reddito).c_str()), EsitoCampo::Accettato);
        const char* r = m.Record();
        const auto fasce = [&](const Anno& a, ll& f1, ll& f2) {
            f1 = std::min(c.reddito, a.soglia) - a.minimale;
            f2 = c.reddito > a.soglia ? std::min(c.reddito, a.massimale) - (a.soglia + 1) : 0;
        };
        ll f1, f2;
        fasce(k2023, f1, f2);  // 30,000: 12,496.00; 60,000: 34,686.00 and 7,809.99
        EXPECT_EQ(Importo(r, AccF1RedditoOrd), Euro(f1));
        EXPECT_EQ(Importo(r, AccF2RedditoOrd), Euro(f2));
        const ll c1 = Percento(f1, k2023.aliquota[i]), c2 = Percento(f2, k2023.aliquota[i] + 100);
        EXPECT_EQ(Importo(r, AccF1ContributoOrd), Euro(c1));  // 2999.04, 3059.02, 8324.64
        EXPECT_EQ(Importo(r, AccF2ContributoOrd), Euro(c2));  // 60,000: 1952.50
        const ll totale = c1 + c2, primo = (totale + 1) / 2;
        EXPECT_EQ(Importo(r, TotaleContributiAcconti), Euro(totale));
        EXPECT_EQ(Importo(r, PrimoAcconto), Euro(primo));
        EXPECT_EQ(Importo(r, SecondoAcconto), Euro(totale - primo));
        // the balance of 2022 on the same income
        fasce(k2022, f1, f2);
        EXPECT_EQ(Importo(r, F1ContributoOrd), Euro(Percento(f1, k2022.aliquota[i])));
        EXPECT_EQ(Importo(r, F2ContributoOrd), Euro(Percento(f2, k2022.aliquota[i] + 100)));  // 60,000: 2930.25
        m.Chiudi();
    }
}

}  // namespace
