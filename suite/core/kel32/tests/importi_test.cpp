// Amount arithmetic and rounding: exact values, halves away from zero, aliasing, refusals.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "kel32/decimale.h"
#include "kel32/kel32.h"

namespace {

using Importo = std::array<char, 16>;

// Builds a test amount: the packed form of the text fills the first len bytes and the rest stays
// zero. The zero tail lets tests compare whole arrays with ==. The copy matters because DecConst
// hands out a pointer to storage it manages itself, while an Importo belongs to the test and may
// be overwritten. len must not exceed 16, the size of the array.
Importo Da(const char* testo, int len = 7) {
    Importo a{};
    std::memcpy(a.data(), DecConst(testo, len), static_cast<size_t>(len));
    return a;
}

// The value with exactly d decimals (7 shows the full stored precision).
std::string T(const char* p, int len = 7, int d = 7) {
    // Sixty-four bytes leave room for the longest field used here, 31 digits with sign, point and
    // seven decimals.
    char buf[64];
    EXPECT_EQ(cfload(buf, p, 0, len, 5, 40, d), 0);
    return buf;
}
std::string T(const Importo& a, int len = 7, int d = 7) { return T(a.data(), len, d); }

// Strips trailing zeros from a T() text so that table rows read naturally.
std::string V(const Importo& a, int len = 7) {
    // Asking for seven decimals guarantees a point in the text, and the zero stripping relies on
    // it: "100.0000000" shrinks to "100." and stops there. Without the point the loop would eat
    // the zeros of 100 itself.
    std::string s = T(a, len, 7);
    while (s.back() == '0') s.pop_back();
    // A whole number is left with a bare point, which goes too, so that "100." reads "100".
    if (s.back() == '.') s.pop_back();
    return s;
}

using Op = int (*)(const char*, const char*, char*);

// One row of an operation table. atteso must be written as V() prints it, without trailing zeros,
// because the comparison is between texts.
struct CasoBinario {
    const char* nome;
    Op op;
    const char* a;
    const char* b;
    const char* atteso;
};

// Rows sit on both sides of each rounding limit. 0.0000001 x 0.5 is 0.00000005, half of the last
// decimal, and goes up to 0.0000001, while x 0.4999 falls to 0. A seven-byte field holds thirteen
// digits, so 123456789012.4 + 0.05 = 123456789012.45 needs one too many and is stored as
// 123456789012.5.
const CasoBinario kBinari[] = {
    {"piu", piu_dec, "1.5", "2.25", "3.75"},
    {"piu segni", piu_dec, "-10", "2.5", "-7.5"},
    {"piu a zero", piu_dec, "-2.5", "2.5", "0"},
    {"meno", meno_dec, "2.25", "10", "-7.75"},
    {"meno negativi", meno_dec, "-3", "-5", "2"},
    {"add", add_buf, "0.0000001", "0.0000002", "0.0000003"},
    {"sub", sub_buf, "100", "0.01", "99.99"},
    {"mul", mul_buf, "1.5", "-1.5", "-2.25"},
    {"mul esatto", mul_buf, "1234.56", "0.7692", "949.623552"},
    {"mul mezzo su", mul_buf, "0.0000001", "0.5", "0.0000001"},
    {"mul mezzo giu", mul_buf, "-0.0000001", "0.5", "-0.0000001"},
    {"mul sotto mezzo", mul_buf, "0.0000001", "0.4999", "0"},
    {"div esatta", div_buf, "3607.44", "4", "901.86"},
    {"div periodica", div_buf, "1", "3", "0.3333333"},
    {"div arrotonda su", div_buf, "2", "3", "0.6666667"},
    {"div negativa", div_buf, "-2", "3", "-0.6666667"},
    {"div per negativo", div_buf, "10", "-4", "-2.5"},
    {"perc", perc_dec, "1000", "23", "230"},
    {"perc decimali", perc_dec, "502", "0.33", "1.6566"},
    {"perc negativa", perc_dec, "-200", "12.5", "-25"},
    // Thirteen digits: the exact value keeps as many decimals as fit, rounding the rest.
    {"cifre piene", piu_dec, "123456789012.4", "0.05", "123456789012.5"},
    {"cifre piene neg", piu_dec, "-123456789012.4", "-0.05", "-123456789012.5"},
    {"cifre piene esatte", piu_dec, "123456.7890123", "-0.0000123", "123456.789"},
    {"meno cambia segno", meno_dec, "0.0000001", "1", "-0.9999999"},
    {"meno cifre piene", meno_dec, "-999999.9999999", "0.0000001", "-1000000"},
    {"piu tredici cifre", piu_dec, "9999999999998", "1", "9999999999999"},
    {"div grande", div_buf, "100000000000", "3", "33333333333.33"},
};

// Each operation gets three separate buffers here; the next test runs the same rows with the
// result laid over an operand.
TEST(Aritmetica, TabellaDiOperazioni) {
    for (const auto& c : kBinari) {
        Importo a = Da(c.a), b = Da(c.b), r{};
        EXPECT_EQ(c.op(a.data(), b.data(), r.data()), 0) << c.nome;
        EXPECT_EQ(V(r), c.atteso) << c.nome;
    }
}

// Callers may pass an operand as the destination, so an operation has to finish reading both
// inputs before it writes. An early write would damage the second operand and show up as a wrong
// value in one of the two overlays.
TEST(Aritmetica, OperandiCheSonoIlRisultato) {
    for (const auto& c : kBinari) {
        Importo a = Da(c.a), b = Da(c.b);
        // Working on copies keeps a and b intact, so the second overlay starts from the same
        // operands as the first.
        Importo r1 = a;
        EXPECT_EQ(c.op(r1.data(), b.data(), r1.data()), 0) << c.nome;
        EXPECT_EQ(V(r1), c.atteso) << c.nome << " (r == a)";
        Importo r2 = b;
        EXPECT_EQ(c.op(a.data(), r2.data(), r2.data()), 0) << c.nome;
        EXPECT_EQ(V(r2), c.atteso) << c.nome << " (r == b)";
    }
    // The hardest overlay has both operands and the result in one buffer: 1.5 x 1.5 gives 2.25,
    // then 2.25 - 2.25 gives 0.
    Importo x = Da("1.5");
    ASSERT_EQ(mul_buf(x.data(), x.data(), x.data()), 0);
    EXPECT_EQ(V(x), "2.25");
    ASSERT_EQ(meno_dec(x.data(), x.data(), x.data()), 0);
    EXPECT_EQ(V(x), "0");
    EXPECT_EQ(x, Importo{});  // zero is all zero bytes, as cfinit writes it
}

// A result that needs more than thirteen integer digits returns -1 and leaves the destination
// alone. 9999999999999 + 1 needs fourteen digits, and so does 9999999999999 / 0.5 =
// 19999999999998.
TEST(Aritmetica, RisultatoTroppoGrandeRifiutato) {
    const Importo max = Da("9999999999999"), uno = Da("1"), meno = Da("-9999999999999");
    // The operands are held by reference. The temporary Da("0.5") in the last row still lives as
    // long as casi, because brace initialisation of an aggregate extends the life of a temporary
    // bound to a reference member.
    struct Caso {
        Op op;
        const Importo& a;
        const Importo& b;
    } casi[] = {{piu_dec, max, uno}, {meno_dec, meno, uno}, {mul_buf, max, max}, {div_buf, max, Da("0.5")}};
    for (const auto& c : casi) {
        Importo r;
        // A pattern that is no valid amount fills the destination, so even a partial write, or a
        // write of zero, would be noticed.
        r.fill('\x5A');
        const Importo prima = r;
        EXPECT_EQ(c.op(c.a.data(), c.b.data(), r.data()), -1);
        EXPECT_EQ(r, prima);
    }
    // somma_dec adds into its second argument, so a refusal must preserve the running total that
    // is already there.
    Importo r = max;
    EXPECT_EQ(somma_dec(uno.data(), r.data()), -1);
    EXPECT_EQ(r, max);
    EXPECT_EQ(multo(max.data(), 2, r.data()), -1);
    EXPECT_EQ(r, max);
}

// Division by zero also returns -1, but unlike an overflow it sets the result to zero. Callers
// that ignore the return code therefore get 0 and not the previous content, which is why r is
// loaded with 7 before each call.
TEST(Aritmetica, DivisionePerZeroDaZero) {
    const Importo a = Da("12.5"), zero{};
    Importo r = Da("7");
    EXPECT_EQ(div_buf(a.data(), zero.data(), r.data()), -1);
    EXPECT_EQ(r, Importo{});
    r = Da("7");
    EXPECT_EQ(divto(a.data(), 0, r.data()), -1);
    EXPECT_EQ(r, Importo{});
    r = Da("7");
    // In div_intdec the integer comes first, yet it is the divisor: the call means a / 0.
    EXPECT_EQ(div_intdec(0, a.data(), r.data()), -1);
    EXPECT_EQ(r, Importo{});
    r = Da("7");
    // div_dec2int divides in place, so here the dividend itself is replaced by zero.
    EXPECT_EQ(div_dec2int(r.data(), 0), -1);
    EXPECT_EQ(r, Importo{});
    // A blank divisor is zero too.
    Importo spazi;
    spazi.fill(' ');
    r = Da("7");
    EXPECT_EQ(div_buf(a.data(), spazi.data(), r.data()), -1);
    EXPECT_EQ(r, Importo{});
}

// The integer forms share the rounding of the amount forms and differ in argument order. divto and
// multo take the amount first, div_intdec and mul_intdec the integer first, and the two *_dec2int
// calls overwrite their amount.
TEST(Aritmetica, PerIntero) {
    Importo a = Da("3607.44"), r{};
    EXPECT_EQ(divto(a.data(), 4, r.data()), 0);
    EXPECT_EQ(V(r), "901.86");
    // The integer is again the divisor: 3607.44 / -4 = -901.86.
    EXPECT_EQ(div_intdec(-4, a.data(), r.data()), 0);
    EXPECT_EQ(V(r), "-901.86");
    EXPECT_EQ(multo(a.data(), 3, r.data()), 0);
    EXPECT_EQ(V(r), "10822.32");
    EXPECT_EQ(mul_intdec(-2, a.data(), r.data()), 0);
    EXPECT_EQ(V(r), "-7214.88");
    // In place: days x 0.4 / 11, then three and two decimals (first-payment percentage).
    Importo p = Da("0.4");
    // 0.4 x 6 = 2.4, then 2.4 / 11 = 0.21818181..., stored to seven decimals as 0.2181818.
    EXPECT_EQ(mul_dec2int(p.data(), 6), 0);
    EXPECT_EQ(div_dec2int(p.data(), 11), 0);
    EXPECT_EQ(V(p), "0.2181818");
    // The copy goes through the four-argument form while p keeps the unrounded value for the short
    // form below.
    Importo p3 = p;
    EXPECT_EQ(RedArrotEuroEx(p3.data(), 7, 0, 3), 0);
    EXPECT_EQ(V(p3), "0.218");
    // This rounds the value already cut to three decimals: 0.218 becomes 0.22.
    EXPECT_EQ(RedArrotEuroEx(p3.data(), 7, 0, 2), 0);
    EXPECT_EQ(V(p3), "0.22");
    // In the short form the third argument is the number of decimals, while in the long form that
    // place holds the mode and the decimals come fourth. Swapping the two forms would compile
    // without complaint.
    EXPECT_EQ(RedArrotEuroEx(p.data(), 7, 3), 0);
    EXPECT_EQ(V(p), "0.218");
}

// Mode 0 rounds to the cent and mode 1 to the whole euro, halves going away from zero for both
// signs. Rounding looks at the full value once: 2.3449999 gives 2.34, whereas passing through
// 2.345 would give 2.35.
TEST(Arrotondamento, RedArrotEuroModi) {
    struct Caso {
        const char* valore;
        int modo;
        const char* atteso;
    } casi[] = {
        {"2.345", 0, "2.35"},   {"-2.345", 0, "-2.35"}, {"2.3449999", 0, "2.34"},
        {"1.6566", 0, "1.66"},  {"0.005", 0, "0.01"},   {"-0.005", 0, "-0.01"},
        {"0.0049", 0, "0"},     {"2.5", 1, "3"},        {"-2.5", 1, "-3"},
        {"2.4999", 1, "2"},     {"-2.4999", 1, "-2"},   {"901.86", 1, "902"},
        {"999.5", 1, "1000"},   {"7", 1, "7"},          {"0", 0, "0"},
    };
    for (const auto& c : casi) {
        Importo a = Da(c.valore);
        EXPECT_EQ(RedArrotEuro(a.data(), 7, c.modo), 0) << c.valore;
        EXPECT_EQ(V(a), c.atteso) << c.valore << " mode " << c.modo;
    }
    // A mode other than 0 and 1, here 2, is refused and the amount keeps its bytes.
    Importo a = Da("2.345");
    const Importo prima = a;
    EXPECT_EQ(RedArrotEuro(a.data(), 7, 2), -1);
    EXPECT_EQ(a, prima);
}

// An amount that needs no rounding is right as it stands, however many integer digits it has:
// the answer is 0 and the amount is unchanged. Rounding never outgrows the field (the carry of
// 999999999999.99 takes the room the dropped decimals leave), so the only refusals are calls
// that do not name an amount field or a rounding.
TEST(Arrotondamento, SenzaNullaDaArrotondareRispondeZero) {
    // The lambdas capture nothing, so they convert to plain function pointers and calls with
    // different signatures fit in one table.
    struct Caso {
        const char* nome;
        int (*f)(char*, int);
        const char* valore;
        int len;
        const char* atteso;
    } casi[] = {
        {"al centesimo", [](char* a, int l) { return RedArrotEuro(a, l, 0); }, "100000000000", 7, "100000000000"},
        {"all'euro", [](char* a, int l) { return RedArrotEuro(a, l, 1); }, "9999999999999", 7, "9999999999999"},
        {"centesimo pieno", [](char* a, int l) { return RedArrotEuro(a, l, 0); }, "99999999999.99", 7, "99999999999.99"},
        {"riporto all'euro", [](char* a, int l) { return RedArrotEuro(a, l, 1); }, "999999999999.5", 7, "1000000000000"},
        {"riporto al centesimo", [](char* a, int l) { return RedArrotEuro(a, l, 0); }, "9999999999.995", 7, "10000000000"},
        {"mezzo centesimo", [](char* a, int l) { return RedArrotEuro(a, l, 0); }, "0.005", 7, "0.01"},
        {"sette decimali", [](char* a, int l) { return RedArrotEuroEx(a, l, 0, 7); }, "1000000", 7, "1000000"},
        {"sette decimali, forma breve", [](char* a, int l) { return RedArrotEuroEx(a, l, 7); }, "123456.7", 7, "123456.7"},
        {"tre decimali", [](char* a, int l) { return KelArrot(a, 0, 3, l, 3, '*'); }, "100000000000", 7, "100000000000"},
        {"tre decimali su dodici cifre", [](char* a, int l) { return KelArrot(a, 0, 3, l, 3, '*'); }, "123456789012.5", 7, "123456789012.5"},
        {"campo di quattro byte", [](char* a, int l) { return RedArrotEuro(a, l, 0); }, "9999999", 4, "9999999"},
        {"riporto in un byte", [](char* a, int l) { return RedArrotEuro(a, l, 1); }, "0.9", 1, "1"},
        {"campo di sedici byte", [](char* a, int l) { return RedArrotEuroEx(a, l, 0, 7); },
         "1234567890123456789012345678901", 16, "1234567890123456789012345678901"},
    };
    for (const auto& c : casi) {
        Importo a = Da(c.valore, c.len);
        // The input is checked first, so a failure to store the value is not mistaken for a
        // rounding error. A field of len bytes holds 2 x len - 1 digits: one digit in 1 byte,
        // seven in 4 bytes and thirty-one in 16.
        ASSERT_EQ(V(a, c.len), c.valore) << c.nome;
        EXPECT_EQ(c.f(a.data(), c.len), 0) << c.nome;
        // 9999999999.995 fills all thirteen digits. The carry gives 10000000000.00, and with its
        // empty decimals dropped the value fits again.
        EXPECT_EQ(V(a, c.len), c.atteso) << c.nome;
    }
    // Truncation had no such limit; it stays as it was.
    Importo t = Da("100000000000");
    EXPECT_EQ(TroncaDecimali(t.data(), 7, 2), 0);
    EXPECT_EQ(V(t), "100000000000");

    // Refused: the destination is left exactly as it was.
    const Importo prima = Da("2.345");
    // Each row breaks one precondition: an unknown mode, or a length outside 1 to 16.
    struct Rifiuto {
        const char* nome;
        int (*f)(char*);
    } rifiuti[] = {
        {"modo sconosciuto", [](char* a) { return RedArrotEuro(a, 7, 2); }},
        {"lunghezza zero", [](char* a) { return RedArrotEuro(a, 0, 0); }},
        {"lunghezza oltre sedici", [](char* a) { return RedArrotEuroEx(a, 17, 0, 2); }},
        {"KelArrot oltre sedici", [](char* a) { return KelArrot(a, 0, 3, 17, 3, '*'); }},
    };
    for (const auto& r : rifiuti) {
        Importo a = prima;
        EXPECT_EQ(r.f(a.data()), -1) << r.nome;
        EXPECT_EQ(a, prima) << r.nome;
    }
    // A null amount is answered with -1 and is not dereferenced.
    EXPECT_EQ(RedArrotEuro(nullptr, 7, 0), -1);
    EXPECT_EQ(KelArrot(nullptr, 0, 3, 7, 3, '*'), -1);
}

// The split rounds one share to the cent, repeats it for all instalments but the last, and gives
// the last whatever is left. The sum then matches the total exactly, at the price of a last share
// that may differ by a cent.
TEST(Arrotondamento, RateConResto) {
    // 3607.44 in four instalments: three of 901.86, the fourth takes the remainder.
    struct Caso {
        const char* totale;
        int rate;
        const char* quota;
        const char* ultima;
    } casi[] = {{"3607.44", 4, "901.86", "901.86"}, {"1000", 3, "333.33", "333.34"}, {"0.05", 3, "0.02", "0.01"},
                {"-0.05", 3, "-0.02", "-0.01"}};
    for (const auto& c : casi) {
        const Importo tot = Da(c.totale);
        Importo q{};
        // The quotient keeps seven decimals and is rounded to the cent only afterwards: 0.05 / 3 =
        // 0.0166667 becomes 0.02.
        ASSERT_EQ(divto(tot.data(), c.rate, q.data()), 0);
        ASSERT_EQ(RedArrotEuro(q.data(), 7, 0), 0);
        EXPECT_EQ(T(q, 7, 2), c.quota) << c.totale;
        Importo somma{}, resto{};
        const int n = c.rate - 1;
        // The rounded share is added rate - 1 times. For 0.05 in three parts that makes 0.04 and
        // leaves 0.01; for 1000 it makes 666.66 and leaves 333.34.
        for (int i = 0; i < n; ++i) ASSERT_EQ(piu_dec(somma.data(), q.data(), somma.data()), 0);
        ASSERT_EQ(meno_dec(tot.data(), somma.data(), resto.data()), 0);
        EXPECT_EQ(T(resto, 7, 2), c.ultima) << c.totale;
        ASSERT_EQ(piu_dec(somma.data(), resto.data(), somma.data()), 0);
        // The comparison is exact, with no tolerance, so even a difference in the seventh decimal
        // would fail.
        EXPECT_EQ(cfcmp(somma.data(), tot.data(), 5, 7), 0) << c.totale;
    }
}

// Truncation cuts towards zero and never carries: 0.99 to no decimals is 0, and -0.00009 to four
// decimals is 0 with no minus sign.
TEST(Arrotondamento, TroncaKelArrotIntero) {
    struct Caso {
        int (*f)(char*, int, int);
        const char* valore;
        int n;
        const char* atteso;
    } casi[] = {
        {TroncaDecimali, "1.2345678", 4, "1.2345"},
        {TroncaDecimali, "-1.2345678", 4, "-1.2345"},
        {TroncaDecimali, "-0.00009", 4, "0"},
        {TroncaDecimali, "0.99", 0, "0"},
    };
    for (const auto& c : casi) {
        Importo a = Da(c.valore);
        EXPECT_EQ(c.f(a.data(), 7, c.n), 0);
        EXPECT_EQ(V(a), c.atteso) << c.valore;
    }
    // Mortgage share: 276 / 283 x 100 to three decimals.
    Importo rec[2] = {Da("1"), Da("3")};
    Importo perc{};
    // The quotient of 1 and 3 is stored as 0.3333333, so multiplying by 100 gives 33.33333, which
    // KelArrot brings to 33.333.
    ASSERT_EQ(div_buf(rec[0].data(), rec[1].data(), perc.data()), 0);
    ASSERT_EQ(mul_buf(perc.data(), DecConst("100"), perc.data()), 0);
    EXPECT_EQ(KelArrot(perc.data(), 0, 3, 7, 3, '*'), 0);
    EXPECT_EQ(V(perc), "33.333");
    // Here the fourth decimal is a 6, so the third is raised: 66.6666667 becomes 66.667.
    Importo due3 = Da("66.6666667");
    EXPECT_EQ(KelArrot(due3.data(), 0, 3, 7, 3, '*'), 0);
    EXPECT_EQ(V(due3), "66.667");

    // intero and inverti take a record, an offset and a length. The field sits at offset 5 to
    // prove that the offset is honoured.
    char buf[20] = {};
    Importo x = Da("-2.7");
    std::memcpy(buf + 5, x.data(), 7);
    // The fraction is dropped, not rounded: -2.7 becomes -2, where rounding to the nearest would
    // give -3.
    EXPECT_EQ(intero(buf, 5, 7), 0);
    EXPECT_EQ(T(buf + 5, 7, 0), "-2");
    EXPECT_EQ(inverti(buf, 5, 7), 0);
    EXPECT_EQ(T(buf + 5, 7, 0), "2");
    // Inverting zero keeps the one zero encoding.
    char z[7] = {};
    EXPECT_EQ(inverti(z, 0, 7), 0);
    EXPECT_EQ(TestCampo(z, 0, 7, 5), 0);
    // Flipping the sign of zero must leave all bytes zero, otherwise a bytewise comparison would
    // tell two zeros apart.
    EXPECT_EQ(bytecmp(z, Importo{}.data(), 7), 0);
}

// Eleven bytes hold twenty-one digits. The last value has eighteen, more than a seven-byte field
// could keep, so it shows that rounding follows the length it is given.
TEST(Arrotondamento, CampoDiUndiciByte) {
    // The scratch field of the euro rounding: 11 bytes, three decimals.
    Importo a = Da("10.499", 11);
    EXPECT_EQ(RedArrotEuro(a.data(), 11, 1), 0);
    EXPECT_EQ(V(a, 11), "10");
    a = Da("10.5", 11);
    EXPECT_EQ(RedArrotEuro(a.data(), 11, 1), 0);
    EXPECT_EQ(V(a, 11), "11");
    a = Da("-123456789012345.675", 11);
    EXPECT_EQ(RedArrotEuro(a.data(), 11, 0), 0);
    EXPECT_EQ(V(a, 11), "-123456789012345.68");
}

TEST(Aritmetica, TotalizzaENCalcola) {
    char rec[80] = {};
    const char* valori[] = {"1.5", "-0.25", "100", "0.0000001", "3"};
    // The five amounts lie one after another, seven bytes each, from offset 10 to 44, well clear
    // of the total at 60.
    for (int i = 0; i < 5; ++i) std::memcpy(rec + 10 + 7 * i, Da(valori[i]).data(), 7);
    // The old 999 in the target must not enter the sum, so totalizza replaces the target and does
    // not add to it: 1.5 - 0.25 + 100 + 0.0000001 + 3 = 104.2500001.
    std::memcpy(rec + 60, Da("999").data(), 7);
    EXPECT_EQ(totalizza(rec, 10, 5, 60, 0), 0);
    EXPECT_EQ(T(rec + 60), "104.2500001");
    // The total may be one of the summed amounts.
    EXPECT_EQ(totalizza(rec, 10, 5, 10, 0), 0);
    EXPECT_EQ(T(rec + 10), "104.2500001");
    // An overflowing total is refused and leaves the target as it was.
    std::memcpy(rec + 10, Da("9999999999999").data(), 7);
    std::memcpy(rec + 17, Da("1").data(), 7);
    EXPECT_EQ(totalizza(rec, 10, 2, 60, 0), -1);
    EXPECT_EQ(T(rec + 60), "104.2500001");

    // NCalcola gives each operand and the result a length of its own. Operation 1 subtracts, so
    // taking away -78.5 raises the eighteen-digit amount by 78.5.
    const Importo w = Da("123456789012345678", 11), p = Da("-78.5");
    Importo r{};
    EXPECT_EQ(NCalcola(1, w.data(), 11, p.data(), 7, r.data(), 11), 0);
    EXPECT_EQ(T(r, 11, 1), "123456789012345756.5");
    // Operation 0 adds: -78.5 + 1000 = 921.5, which fits the seven digits of a four-byte result.
    EXPECT_EQ(NCalcola(0, p.data(), 7, Da("1000", 4).data(), 4, r.data(), 4), 0);
    EXPECT_EQ(V(r, 4), "921.5");
    Importo r4 = Da("1", 4);
    // The eighteen-digit sum cannot fit four bytes, so the call is refused and r4 still holds 1.
    EXPECT_EQ(NCalcola(0, w.data(), 11, p.data(), 7, r4.data(), 4), -1);
    EXPECT_EQ(V(r4, 4), "1");
    // An operation code of 2 is refused.
    EXPECT_EQ(NCalcola(2, p.data(), 7, p.data(), 7, r.data(), 7), -1);
}

TEST(Aritmetica, DecConstRestaViva) {
    // Sixteen constants can be alive together.
    const char* p[16];
    // All sixteen pointers are collected before the first is read. If a later call reused an
    // earlier constant's storage, the second loop would find the wrong number.
    for (int i = 0; i < 16; ++i) p[i] = DecConst(std::to_string(i + 1).c_str());
    for (int i = 0; i < 16; ++i) EXPECT_EQ(T(p[i], 7, 0), std::to_string(i + 1));
    EXPECT_EQ(T(DecConst("9999999999.99")), "9999999999.9900000");
    // A comma is accepted as the decimal separator.
    EXPECT_EQ(T(DecConst("0,005")), "0.0050000");
    // Text that is not a number yields zero and not a null pointer, so the result can be read like
    // any other constant.
    EXPECT_EQ(T(DecConst("x12")), "0.0000000");
    EXPECT_EQ(T(DecConst("1000", 4), 4, 0), "1000");
}

// Amounts are loaded into dec_t, worked on there, and checked against a field's size only when
// stdecimal stores them. Intermediate results may therefore be larger or finer than a field
// allows.
TEST(Aritmetica, DecimaliInMemoria) {
    // Amount x 4-byte percentage / 100 on the in-memory decimals.
    const Importo a = Da("1234.56");
    dec_t d, p, cento, r;
    ASSERT_EQ(lddecimal(a.data(), 7, &d), 0);
    ASSERT_EQ(deccvint(22, &p), 0);
    ASSERT_EQ(deccvint(100, &cento), 0);
    ASSERT_EQ(decmul(&d, &p, &r), 0);
    // 1234.56 x 22 = 27160.32, then / 100 = 271.6032. The result overlays the dividend, which
    // decdiv has to tolerate.
    ASSERT_EQ(decdiv(&r, &cento, &r), 0);
    Importo out{};
    ASSERT_EQ(stdecimal(&r, out.data(), 7), 0);
    EXPECT_EQ(V(out), "271.6032");
    // A quotient with more decimals than a field holds is rounded when stored.
    dec_t tre;
    ASSERT_EQ(deccvint(-3, &tre), 0);
    ASSERT_EQ(deccvint(2, &p), 0);
    ASSERT_EQ(decdiv(&p, &tre, &r), 0);
    ASSERT_EQ(stdecimal(&r, out.data(), 7), 0);
    EXPECT_EQ(V(out), "-0.6666667");
    dec_t zero;
    ASSERT_EQ(deccvint(0, &zero), 0);
    // As with the field operations, dividing by zero returns -1 and leaves a zero result, which
    // stores as all zero bytes.
    EXPECT_EQ(decdiv(&d, &zero, &r), -1);
    ASSERT_EQ(stdecimal(&r, out.data(), 7), 0);
    EXPECT_EQ(out, Importo{});
    // A value too large for the field is refused.
    const Importo grande = Da("999999999999");
    ASSERT_EQ(lddecimal(grande.data(), 7, &d), 0);
    // The square of 999999999999 has twenty-four digits. decmul succeeds because the in-memory
    // form can hold it; only the store into seven bytes fails, and out keeps its 5.
    ASSERT_EQ(decmul(&d, &d, &r), 0);
    out = Da("5");
    EXPECT_EQ(stdecimal(&r, out.data(), 7), -1);
    EXPECT_EQ(V(out), "5");
}

}  // namespace

// The fraction of a decimal text, n / 10^k, rounds as the same value written another way (3n /
// 3·10^k) does: the same digits, decimals and sign, and the same refusals, at every mask.
TEST(Importi, AdattaDiUnDecimaleComeLaFrazioneEquivalente) {
    using kel32::Frazione;
    using kel32::Grande;
    // The numerators cluster around halves and carries (49, 50, 51, 99, 995, 1005) and end with
    // runs of nines, where rounding up lengthens the number.
    const kel32::U128 numeri[] = {0, 1, 5, 15, 25, 49, 50, 51, 99, 995, 1005, 123456789, 999999999999999999ULL,
                                  9999999999999999999ULL};
    for (kel32::U128 n : numeri)
        for (int k : {0, 1, 2, 3, 7, 12})
            for (bool neg : {false, true})
                for (int cifre : {1, 3, 9, 15, 38})
                    for (int scala : {0, 1, 2, 5, 7}) {
                        // The same value is written twice, for example 5/10 and 15/30. The second
                        // denominator is not a power of ten, so agreement cannot depend on that
                        // special shape.
                        Frazione a{neg, Grande::Da(n), Grande::Pot10(k)};
                        Frazione b{neg, kel32::Prodotto(Grande::Da(n), Grande::Da(3)), kel32::Prodotto(Grande::Pot10(k), Grande::Da(3))};
                        kel32::Valore va, vb;
                        const bool ra = kel32::Adatta(a, cifre, 0, scala, va);
                        const bool rb = kel32::Adatta(b, cifre, 0, scala, vb);
                        ASSERT_EQ(ra, rb) << static_cast<unsigned long long>(n) << " " << k << " " << cifre << " " << scala;
                        // After a refusal there is no result to compare; it is enough that both
                        // forms were refused.
                        if (!ra) continue;
                        EXPECT_TRUE(va.neg == vb.neg && va.mag == vb.mag && va.scala == vb.scala)
                            << static_cast<unsigned long long>(n) << " " << k << " " << cifre << " " << scala;
                    }
}

// A decimal text is read as the digit-by-digit product in the wide form would read it: the same
// numerator, denominator and sign, on both sides of the 128 bits the digits are gathered in,
// and the same refusals (too many decimals, too many digits, a stray character).
TEST(Importi, AnalizzaComeLaLetturaCifraPerCifra) {
    using kel32::Grande;
    // A slow reference reader that works wholly in Grande. Each digit does num = num x 10 + digit,
    // and each digit after the point also multiplies den by 10, so "12.50" gives 1250 / 100 with
    // two decimals and is not reduced. It expects clean text; stray characters are tested
    // separately below.
    const auto atteso = [](const std::string& t, kel32::Frazione& f, int& decimali) {
        f = {};
        f.den = Grande::Da(1);
        decimali = 0;
        size_t i = 0;
        if (t[0] == '-') {
            f.neg = true;
            ++i;
        }
        bool punto = false;
        for (; i < t.size(); ++i) {
            if (t[i] == '.') {
                punto = true;
                continue;
            }
            if (punto) {
                // Sixty decimals are the most accepted, so the test list has texts with sixty and
                // with sixty-one.
                if (++decimali > 60) return false;
                f.den = kel32::Prodotto(f.den, Grande::Da(10));
            }
            f.num = kel32::Somma(kel32::Prodotto(f.num, Grande::Da(10)), Grande::Da(static_cast<unsigned>(t[i] - '0')));
            // The numerator may take up to 400 bits. A run of 121 sevens needs 402 and is refused,
            // though it has no decimals at all.
            if (f.num.Bit() > 400) return false;
        }
        // Zero carries no sign, so "-0.00" is read as +0 while still counting two decimals.
        if (f.num.Zero()) f.neg = false;
        return true;
    };
    // Thirty-eight nines fit in 128 bits and thirty-nine do not, since 2^128 is about 3.4 x 10^38.
    const std::string trentotto(38, '9'), trentanove(39, '9');
    // The list includes the exact limit: 340282366920938463463374607431768211455 is 2^128 - 1, and
    // the digits of the next text, ignoring its point, are 2^128.
    const std::string testi[] = {"0", "-0.00", "12.50", "-1234567.8912345", "340282366920938463463374607431768211455",
                                 "3402823669209384634633746074317682114.56", trentotto, trentanove,
                                 "-" + trentanove + "." + trentotto, std::string(121, '7'), std::string(125, '9'),
                                 "0." + std::string(60, '1'), "0." + std::string(61, '1'), "1" + std::string(70, '0') + ".5"};
    for (const std::string& t : testi) {
        kel32::Frazione f, g;
        // Starting from -1, a count that no valid text can produce, exposes a reader that forgets
        // to set the decimals.
        int df = -1, dg = -1;
        const bool ok = kel32::Analizza(t.c_str(), f, df);
        ASSERT_EQ(ok, atteso(t, g, dg)) << t;
        if (!ok) continue;
        EXPECT_EQ(df, dg) << t;
        EXPECT_EQ(f.neg, g.neg) << t;
        EXPECT_EQ(kel32::Confronta(f.num, g.num), 0) << t;
        EXPECT_EQ(kel32::Confronta(f.den, g.den), 0) << t;
    }
    kel32::Frazione f;
    int d;
    EXPECT_FALSE(kel32::Analizza("12x4", f, d));
    EXPECT_FALSE(kel32::Analizza("1.2.3", f, d));
}

// An amount field is written and read digit by digit as its layout says: the sign and scale in
// the first byte's high nibble beside the first digit, then two digits a byte; digits past the
// field's width are dropped; a byte with a nibble that is not a digit reads as zero, and so do
// blanks. Every width, magnitudes on both sides of 64 bits.
TEST(Importi, CampoCifraPerCifra) {
    using kel32::U128;
    // Reference writer. Nibbles are numbered from the left, nibble 0 being sign and scale; digits
    // are laid from the last nibble back to nibble 1, odd ones in the low half of a byte. 123 at
    // scale 2 in two bytes becomes 21 23 in hex, and A1 23 when negative.
    const auto scritto = [](U128 m, bool neg, int scala, int len) {
        std::string r(static_cast<size_t>(len), '\0');
        const U128 mag = m;
        for (int k = 2 * len - 1; k >= 1; --k, m /= 10) {
            const auto c = static_cast<unsigned char>(m % 10);
            r[static_cast<size_t>(k / 2)] = static_cast<char>(r[static_cast<size_t>(k / 2)] | (k % 2 ? c : c << 4));
        }
        // Zero gets neither sign nor scale. The test looks at the whole magnitude, so 10 in one
        // byte still writes its scale although the only digit kept is 0.
        if (mag != 0) r[0] = static_cast<char>(r[0] | ((scala & 7) << 4) | (neg ? 0x80 : 0));
        return r;
    };
    // Multiplied by 1000003 below, this reaches thirty-one digits, the capacity of a sixteen-byte
    // field.
    const U128 grande = (static_cast<U128>(1) << 64) * 98765 + 43210;
    const U128 magnitudini[] = {0, 1, 9, 10, 99, 100, 123456789, 9999999999999ULL, 10000000000000ULL,
                                18446744073709551615ULL, grande, grande * 1000003};
    for (int len = 1; len <= 16; ++len)
        for (U128 m : magnitudini)
            for (bool neg : {false, true})
                for (int scala : {0, 2, 7}) {
                    kel32::Valore v;
                    v.mag = m;
                    // A negative zero, or a zero with a scale, is not a value the rest of the code
                    // produces, so none is built.
                    v.neg = neg && m != 0;
                    v.scala = m != 0 ? scala : 0;
                    // The buffer starts full of 'x', so a byte that Scrivi skipped would differ
                    // from the expected text.
                    std::string r(static_cast<size_t>(len), 'x');
                    kel32::Scrivi(v, r.data(), len);
                    const std::string atteso = scritto(m, v.neg, v.scala, len);
                    ASSERT_EQ(r, atteso) << len << " " << static_cast<unsigned long long>(m) << " " << scala;
                    // Read back: the digits the field kept, at the scale it says.
                    U128 potenza = 1;
                    // 10 to the power 2 x len - 1 is one more than the largest number the field
                    // can show, so the remainder is what survives the cut: 123456789 in two bytes
                    // keeps 789.
                    for (int k = 0; k < 2 * len - 1; ++k) potenza *= 10;
                    const U128 tenuto = m % potenza;
                    kel32::Valore letto, atteseVal;
                    ASSERT_TRUE(kel32::Leggi(r.data(), len, letto));
                    atteseVal.mag = tenuto;
                    atteseVal.neg = v.neg;
                    atteseVal.scala = v.scala;
                    // Leggi returns values without trailing decimal zeros, so the expected one is
                    // reduced likewise: 100 at scale 2 comes back as 1 at scale 0.
                    kel32::Normalizza(atteseVal);
                    EXPECT_TRUE(letto.mag == atteseVal.mag && letto.neg == atteseVal.neg && letto.scala == atteseVal.scala)
                        << len << " " << static_cast<unsigned long long>(m) << " " << scala;
                }
    for (int len : {1, 7, 9, 10, 16}) {
        for (int posto = 0; posto < len; ++posto)
            for (unsigned char cattivo : {0x0A, 0xA0, 0xFF, 0x9F}) {
                std::string r = scritto(123, false, 2, len);
                if (posto == 0 && (cattivo & 0x0F) <= 9) continue;  // the first high nibble is the scale
                r[static_cast<size_t>(posto)] = static_cast<char>(cattivo);
                kel32::Valore letto;
                // A nonzero start value proves that Leggi really writes zero. An unreadable field
                // is still a successful read, not a refusal.
                letto.mag = 5;
                ASSERT_TRUE(kel32::Leggi(r.data(), len, letto));
                EXPECT_TRUE(letto.mag == 0 && !letto.neg && letto.scala == 0) << len << " " << posto << " " << int{cattivo};
            }
        kel32::Valore letto;
        // Blanks need a rule of their own, because 0x20 is made of the valid digits 2 and 0. Seven
        // of them would otherwise read as 202020202020 at scale 2.
        ASSERT_TRUE(kel32::Leggi(std::string(static_cast<size_t>(len), ' ').data(), len, letto));
        EXPECT_TRUE(letto.mag == 0 && letto.scala == 0);
    }
}

// A value loses its trailing fractional zeros, on both sides of 64 bits, and zero is +0 at scale 0.
TEST(Importi, NormalizzaTogliGliZeriDeiDecimali) {
    using kel32::U128;
    const U128 oltre = (static_cast<U128>(1) << 64) * 10;  // past 64 bits, ends in a zero
    struct Caso {
        U128 mag;
        int scala;
        bool neg;
        U128 magAtteso;
        int scalaAttesa;
        bool negAtteso;
    };
    // Only zeros after the point go: 200000 at scale 2 stops at 2000 with scale 0, and 200010 at
    // scale 3 stops at 20001 with scale 2. A value of 0 also loses its sign and scale.
    const Caso casi[] = {
        {0, 0, false, 0, 0, false},         {0, 5, true, 0, 0, false},
        {200000, 2, false, 2000, 0, false}, {200010, 3, true, 20001, 2, true},
        {123, 0, false, 123, 0, false},     {1000, 7, false, 1, 4, false},
        {oltre, 1, false, oltre / 10, 0, false}, {oltre * 100, 7, true, oltre / 10, 4, true},
        {oltre + 1, 3, false, oltre + 1, 3, false},
    };
    for (const Caso& c : casi) {
        kel32::Valore v;
        v.mag = c.mag;
        v.scala = c.scala;
        v.neg = c.neg;
        kel32::Normalizza(v);
        EXPECT_TRUE(v.mag == c.magAtteso && v.scala == c.scalaAttesa && v.neg == c.negAtteso)
            << static_cast<unsigned long long>(c.mag) << " " << c.scala;
    }
}
