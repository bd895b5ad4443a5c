// The short ways of the amount routines (64-bit reading, 128-bit sums, products and quotients)
// against the general way in wide fractions: same bytes written, same answers, on the edges
// (signs, scales, thirteen digits, overflow, blanks, bad nibbles, rounding) and on many values.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "kel32/decimale.h"
#include "kel32/kel32.h"

namespace {

using Campo = std::array<unsigned char, 7>;

Campo DaTesto(const char* t) {
    Campo c{};
    std::memcpy(c.data(), DecConst(t, 7), 7);
    return c;
}

Campo Grezzo(std::initializer_list<int> b) {
    Campo c{};
    int i = 0;
    for (int x : b) c[static_cast<size_t>(i++)] = static_cast<unsigned char>(x);
    return c;
}

std::vector<Campo> Bordi() {
    std::vector<Campo> v;
    for (const char* t : {"0", "1", "-1", "0.5", "-0.5", "0.0000001", "-0.0000001", "0.0000005", "2.5", "-2.5",
                          "9999999999999", "-9999999999999", "999999.9999999", "-999999.9999999",
                          "123456789012.4", "0.3333333", "0.6666667", "100", "0.01", "3607.44", "1234.56",
                          "0.7692", "23", "12.5", "1000000", "0.1", "99.99", "4000000000000", "1844674407370"})
        v.push_back(DaTesto(t));
    Campo spazi;
    spazi.fill(0x20);
    v.push_back(spazi);
    v.push_back(Grezzo({0x20, 0x20, 0x20, 0x12}));               // blanks first, then digits
    v.push_back(Grezzo({0x20, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00}));  // scale 2, trailing zeros
    v.push_back(Grezzo({0x80}));                                 // negative zero
    v.push_back(Grezzo({0xF0}));                                 // sign and all scales, zero
    v.push_back(Grezzo({0x70, 0, 0, 0, 0, 0, 0x10}));            // scale 7, a trailing zero
    v.push_back(Grezzo({0xC9, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99}));  // negative, scale 4, all nines
    v.push_back(Grezzo({0x0A}));                                 // bad nibble in the first byte
    v.push_back(Grezzo({0x01, 0x2A, 0x34}));                     // bad low nibble
    v.push_back(Grezzo({0x01, 0x23, 0xB4}));                     // bad high nibble
    v.push_back(Grezzo({0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x21}));  // blanks but the last
    return v;
}

// Deterministic values of every kind: digits of any count, any scale and sign, now and then a
// blank, a bad nibble or a zero.
struct Generatore {
    uint64_t s = 0x9E3779B97F4A7C15ULL;
    uint64_t Prossimo() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return s;
    }
    Campo Campo7() {
        Campo c{};
        const int tipo = static_cast<int>(Prossimo() % 20);
        if (tipo == 0) return c;
        if (tipo == 1) {
            c.fill(0x20);
            return c;
        }
        const int cifre = 1 + static_cast<int>(Prossimo() % 13);
        for (int k = 13 - cifre; k < 13; ++k) {
            const unsigned d = static_cast<unsigned>(Prossimo() % 10);
            const int pos = k + 1;  // nibble position from the low nibble of byte 0
            if (pos % 2)
                c[static_cast<size_t>(pos / 2)] |= static_cast<unsigned char>(d);
            else
                c[static_cast<size_t>(pos / 2)] |= static_cast<unsigned char>(d << 4);
        }
        c[0] |= static_cast<unsigned char>((Prossimo() % 8) << 4);
        if (Prossimo() % 2) c[0] |= 0x80;
        if (tipo == 2) c[static_cast<size_t>(Prossimo() % 7)] |= 0xA0;
        return c;
    }
};

void Confronta(const Campo& a, const Campo& b) {
    using Op = int (*)(const char*, const char*, char*);
    const Op ops[] = {piu_dec, meno_dec, mul_buf, div_buf, perc_dec};
    const auto* pa = reinterpret_cast<const char*>(a.data());
    const auto* pb = reinterpret_cast<const char*>(b.data());
    for (int op = 0; op < 5; ++op) {
        Campo r1, r2;
        r1.fill(0x5A);
        r2.fill(0x5A);
        const int e1 = ops[op](pa, pb, reinterpret_cast<char*>(r1.data()));
        const int e2 = kel32::BinariaGenerale(pa, pb, reinterpret_cast<char*>(r2.data()), op);
        ASSERT_EQ(e1, e2) << "op " << op;
        ASSERT_EQ(r1, r2) << "op " << op;
    }
    // The two readings give the same value.
    kel32::Valore v1, v2;
    ASSERT_TRUE(kel32::Leggi(pa, 7, v1));
    ASSERT_TRUE(kel32::LeggiCifre(pa, 7, v2));
    ASSERT_EQ(v1.neg, v2.neg);
    ASSERT_TRUE(v1.mag == v2.mag);
    ASSERT_EQ(v1.scala, v2.scala);
    // The comparison by value agrees with the sign of the exact difference, when it fits.
    Campo d{};
    if (kel32::BinariaGenerale(pa, pb, reinterpret_cast<char*>(d.data()), 1) == 0) {
        ASSERT_EQ(cfcmp(pa, pb, 5, 7), TestCampo(reinterpret_cast<const char*>(d.data()), 0, 7, 5));
    }
    // Times and divided by whole numbers.
    for (long long n : {0LL, 1LL, -1LL, 3LL, -7LL, 365LL, 100000LL, 2147483647LL, -2147483648LL,
                        9223372036854775807LL}) {
        for (bool dividi : {false, true}) {
            Campo r1, r2;
            r1.fill(0x5A);
            r2.fill(0x5A);
            const int e1 = dividi ? divto(pa, static_cast<int>(n), reinterpret_cast<char*>(r1.data()))
                                  : multo(pa, static_cast<int>(n), reinterpret_cast<char*>(r1.data()));
            const int e2 = kel32::PerInteroGenerale(pa, static_cast<int>(n), reinterpret_cast<char*>(r2.data()), dividi);
            ASSERT_EQ(e1, e2) << n << (dividi ? " /" : " *");
            ASSERT_EQ(r1, r2) << n << (dividi ? " /" : " *");
        }
    }
}

TEST(ViaCorta, BordiComeLaViaGenerale) {
    const auto bordi = Bordi();
    for (size_t i = 0; i < bordi.size(); ++i)
        for (size_t j = 0; j < bordi.size(); ++j) {
            SCOPED_TRACE(testing::Message() << "bordi " << i << ", " << j);
            Confronta(bordi[i], bordi[j]);
        }
}

TEST(ViaCorta, ValoriQualsiasiComeLaViaGenerale) {
    Generatore g;
    for (int k = 0; k < 20000; ++k) {
        const Campo a = g.Campo7(), b = g.Campo7();
        SCOPED_TRACE(testing::Message() << "caso " << k);
        Confronta(a, b);
        if (HasFatalFailure()) return;
    }
}

// The short reading and writing of fields of 1 to 9 bytes: what Scrivi writes reads back the
// same both ways, and the digits read agree with the digit-by-digit way.
TEST(ViaCorta, CampiDaUnoANoveByte) {
    Generatore g;
    for (int len = 1; len <= 9; ++len)
        for (int k = 0; k < 2000; ++k) {
            kel32::Valore v;
            const int cifre = 2 * len - 1;
            uint64_t limite = 1;
            for (int i = 0; i < cifre; ++i) limite *= 10;
            v.mag = g.Prossimo() % limite;
            v.scala = static_cast<int>(g.Prossimo() % 8);
            v.neg = g.Prossimo() % 2;
            kel32::Normalizza(v);
            std::array<char, 9> buf;
            buf.fill(0x5A);
            kel32::Scrivi(v, buf.data(), len);
            kel32::Valore l1, l2;
            ASSERT_TRUE(kel32::Leggi(buf.data(), len, l1));
            ASSERT_TRUE(kel32::LeggiCifre(buf.data(), len, l2));
            ASSERT_TRUE(l1.mag == v.mag && l1.scala == v.scala && l1.neg == v.neg) << len;
            ASSERT_TRUE(l2.mag == v.mag && l2.scala == v.scala && l2.neg == v.neg) << len;
            ASSERT_EQ(buf[static_cast<size_t>(len < 9 ? len : 8)], len < 9 ? 0x5A : buf[8]);
            // The bytes, nibble by nibble from the last digit.
            std::array<unsigned char, 9> atteso{};
            uint64_t m = static_cast<uint64_t>(v.mag);
            for (int pos = 2 * len - 1; pos >= 1; --pos, m /= 10) {
                const auto d = static_cast<unsigned char>(m % 10);
                atteso[static_cast<size_t>(pos / 2)] |= pos % 2 ? d : static_cast<unsigned char>(d << 4);
            }
            if (v.mag != 0) atteso[0] |= static_cast<unsigned char>((v.scala << 4) | (v.neg ? 0x80 : 0));
            ASSERT_EQ(std::memcmp(buf.data(), atteso.data(), static_cast<size_t>(len)), 0) << len;
        }
}

// Rounding in place: what the short way writes and answers is what the general way does, for
// fields of 1 to 9 bytes, every number of decimals, blanks and bad nibbles included.
TEST(ViaCorta, ArrotondamentoComeLaViaGenerale) {
    Generatore g;
    for (int k = 0; k < 20000; ++k) {
        const int len = 1 + static_cast<int>(g.Prossimo() % 9);
        std::array<unsigned char, 9> a;
        for (auto& x : a) x = static_cast<unsigned char>(kel32::kCifre.byte[g.Prossimo() % 100]);
        a[0] = static_cast<unsigned char>((a[0] & 0x0F) | ((g.Prossimo() % 16) << 4));
        const int tipo = static_cast<int>(g.Prossimo() % 10);
        if (tipo == 0) a.fill(0x20);
        if (tipo == 1) a[static_cast<size_t>(g.Prossimo() % 9)] = 0xAB;
        if (tipo == 2) a.fill(0);
        const int n = static_cast<int>(g.Prossimo() % 10) - 1;  // -1 and 8 are held to 0..7
        std::array<unsigned char, 9> r1 = a, r2 = a;
        const int e1 = RedArrotEuroEx(reinterpret_cast<char*>(r1.data()), len, n);
        const int e2 = kel32::ArrotondaGenerale(reinterpret_cast<char*>(r2.data()), len, n);
        ASSERT_EQ(e1, e2) << k;
        ASSERT_EQ(r1, r2) << k << " len " << len << " n " << n;
        // The field against its rounding: by value, as the wide comparison orders them.
        kel32::Valore va, vr;
        kel32::LeggiCifre(reinterpret_cast<const char*>(a.data()), len, va);
        kel32::LeggiCifre(reinterpret_cast<const char*>(r1.data()), len, vr);
        const int segnoA = va.mag == 0 ? 0 : (va.neg ? -1 : 1), segnoR = vr.mag == 0 ? 0 : (vr.neg ? -1 : 1);
        int atteso = segnoA < segnoR ? -1 : (segnoA > segnoR ? 1 : 0);
        if (atteso == 0 && segnoA != 0) {
            const int scala = va.scala > vr.scala ? va.scala : vr.scala;
            atteso = kel32::Confronta(kel32::Prodotto(kel32::Grande::Da(va.mag), kel32::Grande::Pot10(scala - va.scala)),
                                      kel32::Prodotto(kel32::Grande::Da(vr.mag), kel32::Grande::Pot10(scala - vr.scala)));
            if (segnoA < 0) atteso = -atteso;
        }
        ASSERT_EQ(kel32::ConfrontaValori(va, vr), atteso) << k;
        ASSERT_EQ(cfcmp(reinterpret_cast<const char*>(a.data()), reinterpret_cast<const char*>(r1.data()), 5, len), atteso) << k;
    }
}

// Fitting n / 10^k in 128 bits gives what the wide fraction gives, scale bounds included.
TEST(ViaCorta, AdattaPotenzaComeAdatta) {
    Generatore g;
    for (int k = 0; k < 20000; ++k) {
        const int bit = static_cast<int>(g.Prossimo() % 127);
        kel32::U128 num = (static_cast<kel32::U128>(g.Prossimo()) << 64) | g.Prossimo();
        num >>= (127 - bit);
        const int esp = static_cast<int>(g.Prossimo() % 39);
        const int maxCifre = 1 + static_cast<int>(g.Prossimo() % 38);
        const int scalaMin = static_cast<int>(g.Prossimo() % 8);
        const int scalaMax = scalaMin + static_cast<int>(g.Prossimo() % 8);
        const bool neg = g.Prossimo() % 2;
        kel32::Frazione f;
        f.neg = neg && num != 0;
        f.num = kel32::Grande::Da(num);
        f.den = kel32::Grande::Pot10(esp);
        kel32::Valore v1{}, v2{};
        bool fatto = false;
        const bool r1 = kel32::AdattaPotenza(num, esp, f.neg, maxCifre, scalaMin, scalaMax, v1, fatto);
        const bool r2 = kel32::Adatta(f, maxCifre, scalaMin, scalaMax, v2);
        ASSERT_TRUE(fatto);
        ASSERT_EQ(r1, r2) << k;
        if (r1) { ASSERT_TRUE(v1.mag == v2.mag && v1.scala == v2.scala && v1.neg == v2.neg) << k; }
    }
}

}  // namespace

namespace {

// The constants remembered by their characters and width: a buffer reused for another text, the
// same text at another width, long texts and texts that are not numbers give what a first
// reading gives.
TEST(ViaCorta, DecConstPerTestoELarghezza) {
    const auto byte = [](const char* p) { return std::vector<unsigned char>(p, p + 16); };
    const auto prima = [&](const char* testo, int len) {
        kel32::Frazione f;
        int dt;
        std::vector<unsigned char> atteso(16, 0);
        if (kel32::Analizza(testo, f, dt)) kel32::Memorizza(f, reinterpret_cast<char*>(atteso.data()), len);
        return atteso;
    };
    char t[64];
    for (int giro = 0; giro < 3; ++giro)
        for (const char* testo : {"12.5", "13.5", "0.62", "-0.005", "abc", "", "1234567890.1234567890123456",
                                  "99999999999999", " 7 "})
            for (int len : {4, 7, 11}) {
                std::strcpy(t, testo);
                ASSERT_EQ(byte(DecConst(t, len)), prima(testo, len)) << testo << " " << len;
                ASSERT_EQ(byte(DecConst(testo, len)), prima(testo, len)) << testo << " " << len;
            }
}

}  // namespace
