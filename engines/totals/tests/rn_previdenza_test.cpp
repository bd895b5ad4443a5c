// Supplementary-pension deduction: the four recomputed amounts of the expenses record.
#include <gtest/gtest.h>

#include <string>

#include "engines/totals/kelrd4qrn02.h"
#include "kel32/kel32.h"

namespace {

struct Caso {
    const char* nome;
    char tipo;
    const char* r1044;
    const char* r890;
    // A1, B1, A2, B2, A3, B3, A4, B4
    const char* righe[8];
    const char* attesi[4];  // 934, 941, 948, 955
};

std::string T(const std::string& r, int off) {
    char t[40];
    cfload(t, r.data(), off, 7, 5, 13, 2);
    return t;
}

TEST(PrevidenzaComplementare, ImportiRicalcolati) {
    const Caso casi[] = {
        // General branch: 7747 - 1000 - 500 = 6247 for row 2; 6247 - 2582 - 3000 = 665 left for
        // rows 1 and 4, taken by row 1 first.
        {"generale", ' ', "50000", "50000", {"0", "1000", "1000", "3000", "0", "500", "0", "400"},
         {"665.00", "3000.00", "500.00", "0.00"}},
        // B1 + B4 equal to what is left: both taken whole.
        {"generale al limite", ' ', "50000", "50000", {"0", "300", "1000", "3000", "0", "500", "0", "365"},
         {"300.00", "3000.00", "500.00", "365.00"}},
        // Rows above 7747: nothing for rows 1, 2, 4; row 3 still whole.
        {"oltre il limite", ' ', "50000", "50000", {"8000", "100", "0", "100", "0", "50", "0", "100"},
         {"0.00", "0.00", "50.00", "0.00"}},
        // Income test with kind '1' at exactly 2841: the base rises to 5165, the limit is
        // min(5165, 3000) + 500 = 3500, H = the income 2841: row 2 first, the rest to row 1.
        {"prova del reddito", '1', "2841", "2841", {"0", "1000", "0", "2000", "0", "500", "0", "0"},
         {"841.00", "2000.00", "0.00", "0.00"}},
        // One euro more: the general branch.
        {"prova superata di un euro", '1', "2842", "2842", {"0", "1000", "0", "2000", "0", "500", "0", "0"},
         {"1000.00", "2000.00", "500.00", "0.00"}},
        // A negative income leaves everything at zero.
        {"reddito negativo", '1', "-1", "-1", {"0", "1000", "0", "2000", "0", "500", "0", "0"},
         {"0.00", "0.00", "0.00", "0.00"}},
    };
    const int righe[8] = {368, 375, 382, 389, 396, 403, 410, 417};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        std::string rp(rn::LunghezzaRecordOneri, ' '), n(rn::LunghezzaBufferRN, ' ');
        rp[131] = c.tipo;
        for (int i = 0; i < 8; ++i) ASSERT_EQ(cfstore(c.righe[i], rp.data(), righe[i], 7, 5, 13, 2), 0);
        ASSERT_EQ(cfstore(c.r1044, n.data(), 1044, 7, 5, 13, 2), 0);
        ASSERT_EQ(cfstore(c.r890, n.data(), 890, 7, 5, 13, 2), 0);
        WCalcolaPrevidenzaComplementare(rp.data(), n.data());
        EXPECT_EQ(T(rp, 934), c.attesi[0]);
        EXPECT_EQ(T(rp, 941), c.attesi[1]);
        EXPECT_EQ(T(rp, 948), c.attesi[2]);
        EXPECT_EQ(T(rp, 955), c.attesi[3]);
    }
}

TEST(PrevidenzaComplementare, ANegativeLimitReachesRowTwo) {
    // Income test with kind '1': G = 1000 - 1000 = 0; the base rises to 5165, D = 5165 - 10000
    // = -4835 is below S = 100, so T = -4835 + 0. H = min(T, G) = T, and row 2 takes it as it
    // is: 941 = -4835, the remainder is 0 for the other rows.
    std::string rp(rn::LunghezzaRecordOneri, ' '), n(rn::LunghezzaBufferRN, ' ');
    rp[131] = '1';
    const std::pair<int, const char*> righe[] = {{368, "10000"}, {375, "100"}, {382, "0"}, {389, "0"},
                                                 {396, "0"},     {403, "0"},   {410, "0"}, {417, "0"}};
    for (auto [off, v] : righe) ASSERT_EQ(cfstore(v, rp.data(), off, 7, 5, 13, 2), 0);
    for (int off : {1044, 890, 1698}) ASSERT_EQ(cfstore("1000", n.data(), off, 7, 5, 13, 2), 0);
    WCalcolaPrevidenzaComplementare(rp.data(), n.data());
    EXPECT_EQ(T(rp, 941), "-4835.00");
    EXPECT_EQ(T(rp, 934), "0.00");
    EXPECT_EQ(T(rp, 948), "0.00");
    EXPECT_EQ(T(rp, 955), "0.00");
}

}  // namespace
