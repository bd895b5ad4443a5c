#pragma once
// Inside of the amount routines: an exact decimal value, a small unsigned big integer for the
// intermediate products and quotients, and the one rounding rule (halves away from zero).
#include <cstdint>
#include <string>

namespace kel32 {

__extension__ typedef unsigned __int128 U128;

// Unsigned integer of 512 bits, little-endian 32-bit limbs. Wide enough for every intermediate
// value of the routines (products of two 32-digit values scaled by 10^16).
struct Grande {
    static constexpr int N = 16;
    uint32_t w[N] = {};

    static Grande Da(U128 v);
    static Grande Pot10(int k);
    bool Zero() const;
    int Bit() const;  // number of significant bits
    bool InU128(U128& v) const;
};
int Confronta(const Grande& a, const Grande& b);
Grande Somma(const Grande& a, const Grande& b);
Grande Differenza(const Grande& a, const Grande& b);  // a >= b
Grande Prodotto(const Grande& a, const Grande& b);
// q = a / b, r = a % b; b must not be zero.
void Dividi(const Grande& a, const Grande& b, Grande& q, Grande& r);

// An exact decimal value: (neg ? -1 : 1) * mag / 10^scala.
struct Valore {
    bool neg = false;
    U128 mag = 0;
    int scala = 0;
};

// A signed rational on the way to a result: (neg ? -1 : 1) * num / den.
struct Frazione {
    bool neg = false;
    Grande num;
    Grande den;
};
Frazione DaValore(const Valore& v);

// Rounds f to a value of at most `maxCifre` digits, with the largest number of decimals from
// min(scalaMax, scalaEsatta) down to scalaMin that fits; halves away from zero. false when
// even scalaMin does not fit. The result is normalised (no trailing fractional zeros, +0).
bool Adatta(const Frazione& f, int maxCifre, int scalaMin, int scalaMax, Valore& out);
void Normalizza(Valore& v);
// Number of digits of m (0 for 0).
int Cifre(U128 m);
// f rounded to `decimali` decimals (halves away from zero) and normalised; false when the result
// needs more than maxCifre digits. A value that needs no rounding keeps its exact value, so an
// amount with few decimals is not refused for the decimals it could have but does not use.
bool ArrotondaA(const Frazione& f, int decimali, int maxCifre, Valore& out);

// A byte of two digits: its value (0..99), or kNonCifre when a nibble is not a digit; and the
// byte of each value 0..99. The computations read and write thousands of amounts per declarant.
inline constexpr unsigned char kNonCifre = 0xFF;
struct TabelleCifre {
    unsigned char valore[256];
    unsigned char byte[100];
    constexpr TabelleCifre() : valore{}, byte{} {
        for (int b = 0; b < 256; ++b)
            valore[b] = (b >> 4) > 9 || (b & 0x0F) > 9 ? kNonCifre : static_cast<unsigned char>((b >> 4) * 10 + (b & 0x0F));
        for (int n = 0; n < 100; ++n) byte[n] = static_cast<unsigned char>(((n / 10) << 4) | (n % 10));
    }
};
inline constexpr TabelleCifre kCifre;

// An amount of a field of at most 9 bytes (17 digits, every amount field of the returns) in 64
// bits, normalised as Leggi gives it: the value the routines compute with most of the time.
struct Corto {
    uint64_t mag = 0;
    int scala = 0;
    bool neg = false;
};

inline void NormalizzaCorto(Corto& c) {
    if (c.mag == 0) {
        c.neg = false;
        c.scala = 0;
        return;
    }
    while (c.scala > 0 && c.mag % 10 == 0) {
        c.mag /= 10;
        --c.scala;
    }
}

// The 7-byte amount's digits, the field neither zero nor blanks: the 13 digits converted in
// parallel, lanes of two, four and eight digits in one 64-bit word. Hidden, so that each library
// calls its own copy directly rather than through the dynamic linker's table.
[[gnu::visibility("hidden")]] inline void LeggiSetteCifre(const unsigned char* b, uint64_t x, Corto& c) {
    const uint64_t t = (__builtin_bswap64(x) >> 8) & 0x000FFFFFFFFFFFFFULL;  // the 13 digits
    // A nibble above 9 has bit 3 and one of bits 1-2: the whole field is then zero.
    if (t & 0x0008888888888888ULL & (((t & 0x0004444444444444ULL) << 1) | ((t & 0x0002222222222222ULL) << 2)))
        return;
    uint64_t m = ((t >> 4) & 0x000F0F0F0F0F0F0FULL) * 10 + (t & 0x000F0F0F0F0F0F0FULL);
    m = ((m >> 8) & 0x00FF00FF00FF00FFULL) * 100 + (m & 0x00FF00FF00FF00FFULL);
    m = ((m >> 16) & 0x0000FFFF0000FFFFULL) * 10000 + (m & 0x0000FFFF0000FFFFULL);
    m = (m >> 32) * 100000000ULL + (m & 0xFFFFFFFFULL);
    c.mag = m;
    c.scala = (b[0] >> 4) & 0x07;
    c.neg = (b[0] & 0x80) != 0;
    NormalizzaCorto(c);
}

// The 7-byte amount, the one of every computation. Most fields a computation reads are empty:
// that answer is taken where the amount is read, without a call.
[[gnu::always_inline]] inline void LeggiSette(const unsigned char* b, Corto& c) {
    c = Corto{};
    uint64_t x = 0;
    __builtin_memcpy(&x, b, 7);
    if (x == 0 || x == 0x20202020202020ULL) return;  // zero, or a field of blanks
    LeggiSetteCifre(b, x, c);
}

// Leggi for a field of 1 to 9 bytes at a valid address.
inline void LeggiCorto(const unsigned char* b, int len, Corto& c) {
    if (len == 7) {
        LeggiSette(b, c);
        return;
    }
    c = Corto{};
    if (b[0] == 0x20) {  // a field of blanks reads zero
        int i = 1;
        while (i < len && b[i] == 0x20) ++i;
        if (i == len) return;
    }
    uint64_t m = b[0] & 0x0F;
    if (m > 9) return;  // a bad nibble anywhere makes the whole field zero
    for (int i = 1; i < len; ++i) {
        const unsigned coppia = kCifre.valore[b[i]];
        if (coppia == kNonCifre) return;
        m = m * 100 + coppia;
    }
    c.mag = m;
    c.scala = (b[0] >> 4) & 0x07;
    c.neg = (b[0] & 0x80) != 0;
    NormalizzaCorto(c);
}

// Scrivi for a field of 1 to 9 bytes: m must fit its 2*len-1 digits, scala 0..7.
inline void ScriviCorto(uint64_t m, int scala, bool neg, char* p, int len) {
    unsigned char tmp[9];
    if (m == 0) {
        for (int i = 0; i < len; ++i) p[i] = 0;
        return;
    }
    // The low eight digits in 32 bits, the rest in 32 bits too: cheaper divisions than 64-bit.
    uint32_t basso = static_cast<uint32_t>(m % 100000000u);
    uint64_t alto = m / 100000000u;
    int i = len - 1;
    for (int k = 0; k < 4 && i >= 1; ++k, --i) {
        tmp[i] = kCifre.byte[basso % 100];
        basso /= 100;
    }
    for (; i >= 1; --i) {
        tmp[i] = kCifre.byte[alto % 100];
        alto /= 100;
    }
    const uint64_t primo = len > 4 ? alto : basso;
    tmp[0] = static_cast<unsigned char>((primo % 10) | (static_cast<unsigned>(scala & 0x07) << 4) | (neg ? 0x80u : 0u));
    if (len == 7) {
        __builtin_memcpy(p, tmp, 7);
    } else {
        for (int j = 0; j < len; ++j) p[j] = static_cast<char>(tmp[j]);
    }
}

// A sum or difference of two amounts of at most 13 digits, exact at the larger of their scales:
// when that exact value still fits 13 digits with its own decimals it is what the rounding would
// keep, so it is the result (the computations add thousands of amounts per declarant). false: the
// general way must answer (a value that needs rounding, or one past 64 bits on the way).
inline bool SommaCorti(const Corto& a, const Corto& b, bool sottrai, Corto& v) {
    constexpr uint64_t kPot10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
    constexpr uint64_t kLimite = 10000000000000ULL;  // 10^13: 13 digits
    const int s = a.scala > b.scala ? a.scala : b.scala;
    uint64_t ma, mb;
    if (__builtin_mul_overflow(a.mag, kPot10[s - a.scala], &ma) ||
        __builtin_mul_overflow(b.mag, kPot10[s - b.scala], &mb))
        return false;
    const bool negB = b.neg != sottrai;
    v.scala = s;
    if (a.neg == negB) {
        if (__builtin_add_overflow(ma, mb, &v.mag)) return false;
        v.neg = a.neg;
    } else if (ma >= mb) {
        v.mag = ma - mb;
        v.neg = a.neg;
    } else {
        v.mag = mb - ma;
        v.neg = negB;
    }
    NormalizzaCorto(v);
    return v.mag < kLimite;
}

inline Valore DaCorto(const Corto& c) {
    Valore v;
    v.neg = c.neg;
    v.mag = c.mag;
    v.scala = c.scala;
    return v;
}

// Reads an amount field of len bytes (blanks or bad nibbles: zero). false when len is out of
// range (1..16).
bool Leggi(const char* p, int len, Valore& v);
// Leggi digit by digit, whatever the length: the way of the long fields, kept callable so that
// the short way can be checked against it.
bool LeggiCifre(const char* p, int len, Valore& v);
// Adatta for n / 10^k (k 0..38) in 128-bit arithmetic: the same values and the same rounding.
// fatto false: the values are out of its reach and the general way must answer.
bool AdattaPotenza(U128 num, int k, bool neg, int maxCifre, int scalaMin, int scalaMax, Valore& out, bool& fatto);
// The arithmetic of two 7-byte amounts (op 0 +, 1 -, 2 *, 3 /, 4 a * b / 100) and of an amount
// and a whole number (multo and divto) the general way only, in wide fractions: what the short
// ways of the routines are checked against.
int BinariaGenerale(const char* a, const char* b, char* r, int op);
int PerInteroGenerale(const char* a, long long n, char* r, bool dividi);
// The amount of len bytes rounded in place to n decimals (halves away from zero) the general way.
int ArrotondaGenerale(char* p, int len, int n);
// Writes v (already fitting 2*len-1 digits and 7 decimals) into len bytes.
void Scrivi(const Valore& v, char* p, int len);
// Fits f into an amount field of len bytes (at most 7 decimals) and writes it; false (field
// untouched) when the integer part does not fit.
bool Memorizza(const Frazione& f, char* p, int len);
inline int CifreCampo(int len) { return 2 * len - 1; }
inline bool LunghezzaValida(int len) { return len >= 1 && len <= 16; }

// Parses a decimal text: blanks around, optional sign, digits with one '.' or ',' as point.
// Empty text is zero. false when it is not a number.
bool Analizza(const char* text, Frazione& f, int& decimaliTesto);
// The amount field of len bytes rounded to d decimals (taken within 0..7) as the amount texts
// give it (cfload): halves away from zero, normalised. false when len is out of range.
bool ImportoArrotondato(const char* p, int len, int d, Valore& r);
// "[-]int[.dec]" with exactly `decimali` decimals (v must have scala <= decimali).
std::string Testo(const Valore& v, int decimali);
// -1, 0, 1 by value.
int ConfrontaValori(const Valore& a, const Valore& b);

}  // namespace kel32
