#pragma once
// Amounts of the computation engines as values: a 7-byte amount of the suite (kel32 encoding)
// with the suite's own routines behind every operator, so that a step reads as its rule is
// written ("Q = RF[361] - RF[368] - RF[33]") and every amount is still computed only by the
// suite's exact decimal routines. All the engines share this one type and its field accessors.
// The zero is all zero bytes, as the suite's field reset writes it. A result that does not fit is left as the routines leave it
// (zero: the destination is a fresh zero); a division by zero gives zero.
#include <cstring>

#include "kel32/kel32.h"

namespace importi {

inline constexpr int LunghezzaImporto = 7;

class Imp {
public:
    // Zero is all zero bytes, what cfinit lays for an amount: written here, not called for, as
    // every temporary of a step starts from it.
    Imp() { std::memset(b_, 0, LunghezzaImporto); }
    // The amount at `off` of a record.
    static Imp Di(const char* rec, int off) {
        Imp v;
        std::memcpy(v.b_, rec + off, LunghezzaImporto);
        return v;
    }
    // An amount from its decimal text ("0.62", "50").
    static Imp Da(const char* testo) {
        Imp v;
        std::memcpy(v.b_, DecConst(testo, LunghezzaImporto), LunghezzaImporto);
        return v;
    }
    static Imp Da(int n) {
        Imp v;
        multo(Da("1").b_, n, v.b_);
        return v;
    }

    Imp operator+(const Imp& o) const { return Op(o, piu_dec); }
    Imp operator-(const Imp& o) const { return Op(o, meno_dec); }
    Imp operator*(const Imp& o) const { return Op(o, mul_buf); }
    Imp operator/(const Imp& o) const { return Op(o, div_buf); }
    // Times or divided by a whole number through the amount product and quotient above (the
    // number made an amount first), as a step writes "x 365 / giorni".
    Imp operator*(int n) const { return *this * Da(n); }
    Imp operator/(int n) const { return *this / Da(n); }
    Imp& operator+=(const Imp& o) { return *this = *this + o; }
    Imp& operator-=(const Imp& o) { return *this = *this - o; }
    // Times or divided by a whole number through the suite's integer routines.
    Imp Per(int n) const {
        Imp r;
        multo(b_, n, r.b_);
        return r;
    }
    Imp Diviso(int n) const {
        Imp r;
        divto(b_, n, r.b_);
        return r;
    }
    // This amount at the percentage p (the suite's percentage routine: a x p / 100).
    Imp Perc(const Imp& p) const { return Op(p, perc_dec); }
    // Euro rounding, mode 0 to the cent, mode 1 to the whole euro.
    Imp Arrotonda(int modo) const {
        Imp r = *this;
        RedArrotEuro(r.b_, LunghezzaImporto, modo);
        return r;
    }
    // Truncated (towards zero) to n decimals.
    Imp Tronca(int n) const {
        Imp r = *this;
        TroncaDecimali(r.b_, LunghezzaImporto, n);
        return r;
    }
    Imp Assoluto() const {
        Imp r = *this;
        if (Segno() < 0) inverti(r.b_, 0, LunghezzaImporto);
        return r;
    }
    // 0 for zero, else 1 or -1.
    int Segno() const { return TestCampo(b_, 0, LunghezzaImporto, 5); }
    bool Zero() const { return Segno() == 0; }
    bool Positivo() const { return Segno() > 0; }
    bool Negativo() const { return Segno() < 0; }
    int Confronta(const Imp& o) const { return cfcmp(b_, o.b_, 5, LunghezzaImporto); }
    bool operator<(const Imp& o) const { return Confronta(o) < 0; }
    bool operator>(const Imp& o) const { return Confronta(o) > 0; }
    bool operator<=(const Imp& o) const { return Confronta(o) <= 0; }
    bool operator>=(const Imp& o) const { return Confronta(o) >= 0; }
    bool operator==(const Imp& o) const { return Confronta(o) == 0; }
    bool operator!=(const Imp& o) const { return Confronta(o) != 0; }
    // Not below zero.
    Imp NonNegativo() const { return Negativo() ? Imp() : *this; }

    void Scrivi(char* rec, int off) const { std::memcpy(rec + off, b_, LunghezzaImporto); }
    const char* Dati() const { return b_; }
    // The bytes, for a suite routine that writes its result into an amount.
    char* Dati() { return b_; }

private:
    template <typename F>
    Imp Op(const Imp& o, F f) const {
        Imp r;
        f(b_, o.b_, r.b_);
        return r;
    }
    char b_[LunghezzaImporto];
};

inline Imp Min(const Imp& a, const Imp& b) { return b < a ? b : a; }
inline Imp Max(const Imp& a, const Imp& b) { return b > a ? b : a; }

// ---- record fields ------------------------------------------------------------------------------

inline Imp I(const char* rec, int off) { return Imp::Di(rec, off); }
inline void Metti(char* rec, int off, const Imp& v) { v.Scrivi(rec, off); }
// Adds v to the amount at `off`.
inline void Accumula(char* rec, int off, const Imp& v) { Metti(rec, off, I(rec, off) + v); }
inline void Azzera(char* rec, int off) { std::memset(rec + off, 0, LunghezzaImporto); }  // as cfinit lays it
inline bool Nullo(const char* rec, int off) { return TestCampo(rec, off, LunghezzaImporto, 5) == 0; }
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
