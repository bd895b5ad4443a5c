// The value encodings of the engine record file.
#include <gtest/gtest.h>

#include "isa/engine/codifica.h"

namespace cod = isa::codifica;

namespace {

// Checks the column layouts that the cod functions give to values, and the reading functions that
// turn text back into numbers. Tables of cases go through ValoreTesto, ValoreNumerico and
// PosizioneFissa, each of which returns an optional that is empty when a value doesn't fit its
// columns. For ValoreNumerico the text goes through LeggiNumero first, and the parsed number also
// feeds Arrotonda, TestoVirgola and TestoPunto. Z and B build runs of zeros and blanks, so an
// expected string shows how its 18 columns are shared out.
std::string Z(size_t n) { return std::string(n, '0'); }
std::string B(size_t n) { return std::string(n, ' '); }

TEST(CodificaTesto, ValoriPerTipo) {
    struct Caso {
        const char* tipo;
        const char* valore;
        std::string atteso;
    };
    // VALC18 and NUC18 keep the first column for the sign and fill with zeros after the comma: "
    // 1234," takes 6 columns and 12 zeros complete the 18. NU4 is right-aligned with four
    // zero-filled digits, while CB and CAT are left-aligned with blanks behind.
    const Caso casi[] = {
        {"VALC18", "1234", " 1234," + Z(12)},
        {"VALC18", "-12,5", "-12,5" + Z(13)},
        {"NUC18", "12.50", " 12,50" + Z(12)},
        {"VALC18", "0", " 0," + Z(15)},
        {"NU4", "7", B(14) + "0007"},
        {"NU4", "1234", B(14) + "1234"},
        {"CB", "X", "X" + B(17)},
        {"CAT", "471110", "471110" + B(12)},
        {"CAT", "ABCDEFGHIJKLMNOPQR", "ABCDEFGHIJKLMNOPQR"},
    };
    for (const auto& c : casi) {
        auto v = cod::ValoreTesto(c.tipo, c.valore);
        ASSERT_TRUE(v) << c.tipo << " " << c.valore;
        EXPECT_EQ(*v, c.atteso) << c.tipo << " " << c.valore;
        EXPECT_EQ(v->size(), 18u);
    }
}

// What cannot be laid out in 18 columns is refused instead of running into the next element.
TEST(CodificaTesto, ValoriCheNonStannoSonoRifiutati) {
    struct Caso {
        const char* tipo;
        const char* valore;
    };
    // NU4 has four digits and no place for a sign. The CAT value has 19 characters, and 18 integer
    // digits in a VALC18 leave no column for sign and comma.
    const Caso casi[] = {{"NU4", "12345"},  {"NU4", "-7"},  {"NU4", "abc"},
                         {"CAT", "ABCDEFGHIJKLMNOPQRS"}, {"VALC18", "123456789012345678,5"}, {"VALC18", "dodici"}};
    for (const auto& c : casi) EXPECT_FALSE(cod::ValoreTesto(c.tipo, c.valore)) << c.tipo << " " << c.valore;
}

TEST(CodificaNumero, FormatiDelTracciato) {
    struct Caso {
        const char* valore;
        int L, I, D, W;
        std::string atteso;
    };
    // Example for 8.5 with L 7 and W 5: the last 7 columns become zeros, then "08,50" overwrites
    // the last 5, which leaves "0008,50" after 11 blanks.
    const Caso casi[] = {
        // L zeros on the right, then the formatted text right-aligned at the end
        {"1234", 7, 11, 0, 11, B(7) + "00000001234"},
        {"8.5", 7, 2, 2, 5, B(11) + "0008,50"},
        {"12.345", 5, 3, 2, 6, B(12) + "012,35"},   // halves away from zero
        {"-3.4", 4, 2, 0, 2, B(14) + "0-03"},     // the sign in front of the zero-filled digits
        {"2.5", 3, 2, 0, 2, B(15) + "003"},
        {"12.5", 0, 99, 99, 8, B(10) + " 12,5000"},
        {"7", 0, 99, 99, 6, B(12) + " 7,000"},
        {"5", 30, 2, 0, 2, Z(16) + "05"},          // over 18: all the columns are zeros first
    };
    for (const auto& c : casi) {
        auto n = cod::LeggiNumero(c.valore);
        ASSERT_TRUE(n) << c.valore;
        auto v = cod::ValoreNumerico(*n, c.L, c.I, c.D, c.W);
        ASSERT_TRUE(v) << c.valore;
        EXPECT_EQ(*v, c.atteso) << c.valore << " L" << c.L << " I" << c.I << " D" << c.D;
    }
    auto grande = cod::LeggiNumero("1234567890123456789");
    EXPECT_FALSE(cod::ValoreNumerico(*grande, 7, 11, 0, 11));
}

TEST(CodificaNumero, PosizioneFissaConDecimaliImpliciti) {
    struct Caso {
        const char* valore;
        int L, d;
        const char* atteso;
    };
    // The decimals are stored without a separator: 12,5 with two decimals becomes 1250, then zeros
    // fill it to 8 columns. Comma and point are read alike.
    const Caso casi[] = {{"12,5", 8, 2, "00001250"}, {"12.5", 8, 2, "00001250"}, {"12", 8, 2, "00001200"},
                         {"345", 6, 0, "000345"},    {"1", 1, 0, "1"}};
    // A refused value shows up as "?" in the failure text instead of an empty optional being
    // dereferenced.
    for (const auto& c : casi) EXPECT_EQ(cod::PosizioneFissa(c.valore, c.L, c.d).value_or("?"), c.atteso) << c.valore;
    // With two decimals this needs 8 digits, and 6 columns are given.
    EXPECT_FALSE(cod::PosizioneFissa("123456,78", 6, 2));
}

TEST(CodificaLettura, NumeriETesti) {
    // Reading stops at the comma, so the decimals don't count; blanks alone give 0.
    EXPECT_EQ(cod::CifreIniziali(" 12,5000000000000"), 12);
    EXPECT_EQ(cod::CifreIniziali("-0007"), -7);
    EXPECT_EQ(cod::CifreIniziali("   "), 0);
    auto n = cod::LeggiNumero(" 8,50000000000000 ");
    ASSERT_TRUE(n);
    EXPECT_EQ(cod::TestoVirgola(*n), "8,5");
    EXPECT_EQ(cod::TestoPunto(cod::Arrotonda(*cod::LeggiNumero("0,125"), 2)), "0.13");
    // Rounding carries into the integer part, and TestoPunto drops the zero decimals: 9,995 gives
    // "10", not "10.00".
    EXPECT_EQ(cod::TestoPunto(cod::Arrotonda(*cod::LeggiNumero("9,995"), 2)), "10");
    EXPECT_FALSE(cod::LeggiNumero("1,2,3"));
    EXPECT_FALSE(cod::LeggiNumero(""));
}

}  // namespace
