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

// Reads an amount field of len bytes (blanks or bad nibbles: zero). false when len is out of
// range (1..16).
bool Leggi(const char* p, int len, Valore& v);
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
// "[-]int[.dec]" with exactly `decimali` decimals (v must have scala <= decimali).
std::string Testo(const Valore& v, int decimali);
// -1, 0, 1 by value.
int ConfrontaValori(const Valore& a, const Valore& b);

}  // namespace kel32
