#pragma once
// Amounts of the computation engines as values: a 7-byte amount of the suite (kel32 encoding)
// with the suite's own rules behind every operator, so that a step reads as its rule is written
// ("Q = RF[361] - RF[368] - RF[33]") and every amount comes out as the suite's exact decimal
// routines give it. All the engines share this one type and its field accessors.
//
// A step works on the amount decoded once into its digits and scale: the sums, products,
// quotients and roundings are made on those integers by the routines' own short ways (same
// values, same rounding), and a result is encoded only when it goes back into a record. What the
// short ways cannot reach (a result past 13 digits that needs rounding) goes through the
// routines themselves. An amount read and written back untouched keeps its bytes as they stood
// (blanks stay blanks), as a copy always did.
// The zero is all zero bytes, as the suite's field reset writes it. A result that does not fit
// is left as the routines leave it (zero: the destination is a fresh zero); a division by zero
// gives zero.
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>

#include "kel32/decimale.h"
#include "kel32/kel32.h"

namespace importi {

inline constexpr int LunghezzaImporto = 7;

// The routines a step calls hundreds of times are hidden: every library that computes with them
// has its own copy, called directly and not through the dynamic linker's table.
class Imp {
public:
    // Zero is all zero bytes, what cfinit lays for an amount: written here, not called for, as
    // every temporary of a step starts from it.
    Imp() = default;
    // The amount at `off` of a record.
    [[gnu::visibility("hidden")]] static Imp Di(const char* rec, int off) {
        Imp v;
        std::memcpy(v.b_, rec + off, LunghezzaImporto);
        // An empty field reads as the zero the amount already is (its bytes kept as they stand).
        if (!SenzaNulla(v.b_)) v.Decodifica();
        return v;
    }
    // An amount from its decimal text ("0.62", "50").
    static Imp Da(const char* testo) { return Di(DecConst(testo, LunghezzaImporto), 0); }
    // A whole number, as multo makes it from one.
    [[gnu::visibility("hidden")]] static Imp Da(int n) { return Esatto(n < 0 ? 0 - static_cast<uint64_t>(static_cast<int64_t>(n)) : static_cast<uint64_t>(n), 0, n < 0); }

    [[gnu::visibility("hidden")]] Imp operator+(const Imp& o) const { return Somma(o, false); }
    [[gnu::visibility("hidden")]] Imp operator-(const Imp& o) const { return Somma(o, true); }
    Imp operator*(const Imp& o) const { return Prodotto(o, 0, mul_buf); }
    [[gnu::visibility("hidden")]] Imp operator/(const Imp& o) const {
        const kel32::Corto& b = o.C();
        if (b.mag == 0) return Imp();
        return Quoziente(b.mag, b.scala, b.neg, [&](char* r) { div_buf(Dati(), o.Dati(), r); });
    }
    // Times or divided by a whole number through the amount product and quotient above (the
    // number made an amount first), as a step writes "x 365 / giorni".
    Imp operator*(int n) const { return *this * Da(n); }
    [[gnu::visibility("hidden")]] Imp operator/(int n) const { return *this / Da(n); }
    Imp& operator+=(const Imp& o) { return *this = *this + o; }
    // The 7 bytes of a field are all zeros or all blanks: it reads as zero, as it is.
    static bool SenzaNulla(const char* campo) {
        uint32_t basso, alto;  // bytes 0-3 and 3-6
        std::memcpy(&basso, campo, 4);
        std::memcpy(&alto, campo + 3, 4);
        return (basso | alto) == 0 || (basso == 0x20202020U && alto == 0x20202020U);
    }
    // *this += Di(rec, off); a field with nothing in it (all zeros or all blanks, which read as
    // zero) is added as a zero is, without decoding it.
    Imp& AggiungiCampo(const char* rec, int off) {
        if (!SenzaNulla(rec + off)) return *this += Di(rec, off);
        // A computed amount not yet encoded is what adding a zero gives back (its value; its bytes
        // are encoded afresh when they are needed); any other becomes what Somma makes of it.
        if (!codificato_ && !daLeggere_) return *this;
        return *this = Risultato(C(), false);
    }
    Imp& operator-=(const Imp& o) { return *this = *this - o; }
    // Times or divided by a whole number through the suite's integer routines.
    Imp Per(int n) const {
        const uint64_t volte = n < 0 ? 0 - static_cast<uint64_t>(static_cast<int64_t>(n)) : static_cast<uint64_t>(n);
        uint64_t prodotto;
        const kel32::Corto& a = C();
        if (!__builtin_mul_overflow(a.mag, volte, &prodotto) && prodotto < kLimite)
            return Esatto(prodotto, a.scala, a.neg != (n < 0));
        return Routine([&](char* r) { multo(Dati(), n, r); });
    }
    Imp Diviso(int n) const {
        if (n == 0) return Imp();
        const uint64_t volte = n < 0 ? 0 - static_cast<uint64_t>(static_cast<int64_t>(n)) : static_cast<uint64_t>(n);
        return Quoziente(volte, 0, n < 0, [&](char* r) { divto(Dati(), n, r); });
    }
    // This amount at the percentage p (the suite's percentage routine: a x p / 100).
    Imp Perc(const Imp& p) const { return Prodotto(p, 2, perc_dec); }
    // Euro rounding, mode 0 to the cent, mode 1 to the whole euro.
    [[gnu::visibility("hidden")]] Imp Arrotonda(int modo) const {
        if (modo != 0 && modo != 1) return *this;  // an unknown mode leaves the amount as it is
        const int n = modo == 0 ? 2 : 0;
        kel32::Corto c = C();
        if (c.scala > n) {
            const uint64_t p10 = kPot10[c.scala - n];
            const uint64_t resto = c.mag % p10;
            c.mag /= p10;
            if (resto >= p10 - resto) ++c.mag;  // halves away from zero
            c.scala = n;
            kel32::NormalizzaCorto(c);
        }
        return Esatto(c.mag, c.scala, c.neg);
    }
    // Truncated (towards zero) to n decimals.
    [[gnu::visibility("hidden")]] Imp Tronca(int n) const {
        if (n < 0) n = 0;
        kel32::Corto c = C();
        while (c.scala > n) {
            c.mag /= 10;
            --c.scala;
        }
        return Esatto(c.mag, c.scala, c.neg);
    }
    Imp Assoluto() const { return Segno() < 0 ? Esatto(C().mag, C().scala, false) : *this; }
    // 0 for zero, else 1 or -1.
    [[gnu::visibility("hidden")]] int Segno() const { return C().mag == 0 ? 0 : (C().neg ? -1 : 1); }
    bool Zero() const { return C().mag == 0; }
    bool Positivo() const { return Segno() > 0; }
    bool Negativo() const { return Segno() < 0; }
    // By value, as cfcmp compares amounts.
    [[gnu::visibility("hidden")]] int Confronta(const Imp& o) const {
        const kel32::Corto &a = C(), &b = o.C();
        const int sa = a.mag == 0 ? 0 : (a.neg ? -1 : 1), sb = b.mag == 0 ? 0 : (b.neg ? -1 : 1);
        if (sa != sb) return sa < sb ? -1 : 1;
        if (sa == 0) return 0;
        // Most amounts of a step are at the same scale (the cents of the fields).
        if (a.scala == b.scala) {
            const int c = a.mag < b.mag ? -1 : (a.mag > b.mag ? 1 : 0);
            return sa < 0 ? -c : c;
        }
        const int s = a.scala > b.scala ? a.scala : b.scala;
        const kel32::U128 ma = static_cast<kel32::U128>(a.mag) * kPot10[s - a.scala];
        const kel32::U128 mb = static_cast<kel32::U128>(b.mag) * kPot10[s - b.scala];
        const int c = ma < mb ? -1 : (ma > mb ? 1 : 0);
        return sa < 0 ? -c : c;
    }
    // By value once both are rounded to the cent, as cfcmp_Arrot compares them (bracket limits).
    int ConfrontaAlCentesimo(const Imp& o) const { return Arrotonda(0).Confronta(o.Arrotonda(0)); }
    bool operator<(const Imp& o) const { return Confronta(o) < 0; }
    bool operator>(const Imp& o) const { return Confronta(o) > 0; }
    bool operator<=(const Imp& o) const { return Confronta(o) <= 0; }
    bool operator>=(const Imp& o) const { return Confronta(o) >= 0; }
    bool operator==(const Imp& o) const { return Confronta(o) == 0; }
    bool operator!=(const Imp& o) const { return Confronta(o) != 0; }
    // Not below zero.
    [[gnu::visibility("hidden")]] Imp NonNegativo() const { return Negativo() ? Imp() : *this; }

    [[gnu::visibility("hidden")]] void Scrivi(char* rec, int off) const { std::memcpy(rec + off, Dati(), LunghezzaImporto); }
    const char* Dati() const {
        if (!codificato_) {
            kel32::ScriviCorto(c_.mag, c_.scala, c_.neg, b_, LunghezzaImporto);
            codificato_ = true;
        }
        return b_;
    }
    // The bytes, for a suite routine that writes its result into an amount: the amount is read
    // from them again by the next operation on it.
    char* Dati() {
        static_cast<const Imp*>(this)->Dati();
        daLeggere_ = true;
        return b_;
    }

private:
    static constexpr uint64_t kLimite = 10000000000000ULL;  // 10^13: the 13 digits of the field
    static constexpr uint64_t kPot10[8] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

    // A result: digits below 10^13, scale 0..7; normalised here as the routines write it.
    static Imp Esatto(uint64_t mag, int scala, bool neg) {
        Imp v;
        v.c_.mag = mag;
        v.c_.scala = scala;
        v.c_.neg = neg;
        kel32::NormalizzaCorto(v.c_);
        v.codificato_ = v.c_.mag == 0;  // the zero's bytes are already there
        return v;
    }
    static Imp DiKel(const kel32::Valore& r) { return Esatto(static_cast<uint64_t>(r.mag), r.scala, r.neg); }
    [[gnu::visibility("hidden")]] void Decodifica() const {
        kel32::LeggiSette(reinterpret_cast<const unsigned char*>(b_), c_);
        daLeggere_ = false;
    }
    // The routine's own answer into a fresh zero, for what the short ways do not reach.
    template <typename F>
    static Imp Routine(F f) {
        Imp r;
        f(r.b_);
        r.Decodifica();
        return r;
    }
    // The value as the steps read it: after a routine wrote into Dati(), from its bytes.
    const kel32::Corto& C() const {
        if (daLeggere_) Decodifica();
        return c_;
    }

    // Inline in every step: most of a computation's sums add a field that is empty, and are
    // answered by the first test.
    [[gnu::always_inline]] Imp Somma(const Imp& o, bool sottrai) const {
        const kel32::Corto &a = C(), &b = o.C();
        // With a zero operand the result is the other one, as read.
        if (b.mag == 0) return Risultato(a, false);
        if (a.mag == 0) return Risultato(b, sottrai);
        return SommaEsatta(a, b, sottrai, o);
    }
    // A value already normalised (as every decoded or computed one is), its sign turned when asked:
    // the bytes are encoded afresh when they are needed, as the routines would write them.
    static Imp Risultato(const kel32::Corto& v, bool inverti) {
        Imp r;
        r.c_ = v;
        r.c_.neg = v.neg != inverti && v.mag != 0;
        r.codificato_ = v.mag == 0;  // the zero's bytes are already there
        return r;
    }
    [[gnu::visibility("hidden")]] Imp SommaEsatta(const kel32::Corto& a, const kel32::Corto& b, bool sottrai, const Imp& o) const {
        kel32::Corto v;
        if (kel32::SommaCorti(a, b, sottrai, v)) return Esatto(v.mag, v.scala, v.neg);
        return Routine([&](char* r) { (sottrai ? meno_dec : piu_dec)(Dati(), o.Dati(), r); });
    }
    // a * b / 10^centesimi: the exact product fitted as the routines fit it.
    template <typename F>
    [[gnu::visibility("hidden")]] Imp Prodotto(const Imp& o, int centesimi, F routine) const {
        const kel32::Corto &a = C(), &b = o.C();
        const kel32::U128 p = static_cast<kel32::U128>(a.mag) * b.mag;
        const int k = a.scala + b.scala + centesimi;
        // An exact product of 13 digits at most and 7 decimals at most fits as it is.
        if (k <= 7 && p < kLimite) return Esatto(static_cast<uint64_t>(p), k, (a.neg != b.neg) && p != 0);
        kel32::Valore v;
        bool fatto;
        const bool ok = kel32::AdattaPotenza(p, k, (a.neg != b.neg) && p != 0,
                                             kel32::CifreCampo(LunghezzaImporto), 0, 7, v, fatto);
        if (!fatto) return Routine([&](char* r) { routine(Dati(), o.Dati(), r); });
        return ok ? DiKel(v) : Imp();
    }
    // This amount divided by the non-zero mag / 10^scala, scale by scale from 7 down, halves away
    // from zero, as the routines' short quotient makes it.
    template <typename F>
    Imp Quoziente(uint64_t mag, int scala, bool neg, F routine) const {
        const kel32::Corto& a = C();
        if (mag >= kLimite) return Routine(routine);
        const kel32::U128 num = static_cast<kel32::U128>(a.mag) * kPot10[scala];
        const kel32::U128 den = static_cast<kel32::U128>(mag) * kPot10[a.scala];
        const bool negativo = (a.neg != neg) && num != 0;
        for (int s = 7; s >= 0; --s) {
            const kel32::U128 n = num * kPot10[s];
            kel32::U128 q = n / den;
            const kel32::U128 resto = n - q * den;
            if (resto >= den - resto) ++q;
            if (q < kLimite) return Esatto(static_cast<uint64_t>(q), s, negativo);
        }
        return Imp();
    }

    mutable kel32::Corto c_{};
    mutable char b_[LunghezzaImporto] = {};
    // b_ holds the amount's bytes (as read, or encoded from c_).
    mutable bool codificato_ = true;
    // c_ is to be read from b_ again (a routine wrote there).
    mutable bool daLeggere_ = false;
};

[[gnu::visibility("hidden")]] inline Imp Min(const Imp& a, const Imp& b) { return b < a ? b : a; }
[[gnu::visibility("hidden")]] inline Imp Max(const Imp& a, const Imp& b) { return b > a ? b : a; }

// ---- record fields ------------------------------------------------------------------------------

[[gnu::visibility("hidden")]] inline Imp I(const char* rec, int off) { return Imp::Di(rec, off); }
// The amounts at the offsets `off` of a record added in turn, from zero: I(rec, a) + I(rec, b) + ...
// The empty fields before the first that is not are passed over: zero plus zero is zero as it
// was made.
template <typename Offsets>
[[gnu::visibility("hidden")]] Imp SommaCampi(const char* rec, const Offsets& off) {
    Imp t;
    auto o = std::begin(off);
    const auto fine = std::end(off);
    while (o != fine && Imp::SenzaNulla(rec + *o)) ++o;
    for (; o != fine; ++o) t.AggiungiCampo(rec, *o);
    return t;
}
[[gnu::visibility("hidden")]] inline Imp SommaCampi(const char* rec, std::initializer_list<int> off) { return SommaCampi<std::initializer_list<int>>(rec, off); }
inline void Metti(char* rec, int off, const Imp& v) { v.Scrivi(rec, off); }
// Adds v to the amount at `off`. Most of what a gathering adds is nothing to a field with nothing
// in it: the sum is the zero, laid without reading or encoding an amount.
[[gnu::visibility("hidden")]] inline void Accumula(char* rec, int off, const Imp& v) {
    if (v.Zero() && Imp::SenzaNulla(rec + off)) {
        std::memset(rec + off, 0, LunghezzaImporto);
        return;
    }
    Metti(rec, off, I(rec, off) + v);
}
inline void Azzera(char* rec, int off) { std::memset(rec + off, 0, LunghezzaImporto); }  // as cfinit lays it
[[gnu::visibility("hidden")]] inline bool Nullo(const char* rec, int off) {  // as TestCampo answers 0 for it
    kel32::Corto c;
    kel32::LeggiSette(reinterpret_cast<const unsigned char*>(rec + off), c);
    return c.mag == 0;
}
// Rounds the field in place.
inline void ArrotondaCampo(char* rec, int off, int modo) { RedArrotEuro(rec + off, LunghezzaImporto, modo); }

// 2-byte integers (months).
inline int N(const char* rec, int off) { return ldint(rec + off); }
inline void MettiN(char* rec, int off, int v) { stint(v, rec + off); }
inline void AzzeraN(char* rec, int off) { std::memset(rec + off, 0, 2); }  // as cfinit lays it

// One-character flags. A blank flag is a blank (or a NUL of a buffer never laid out).
inline bool Vuoto(const char* rec, int off) { return rec[off] == ' ' || rec[off] == '\0'; }
inline bool Segnato(const char* rec, int off) { return rec[off] == 'X'; }
inline void Sbianca(char* rec, int off, int n = 1) { std::memset(rec + off, ' ', static_cast<size_t>(n)); }
inline void Testo(char* rec, int off, const char* t, int n) { ststring(t, rec + off, n); }

}  // namespace importi
