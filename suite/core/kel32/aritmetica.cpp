// Amount arithmetic: every routine reads its operands into exact values first, builds the exact
// result as a fraction and only then writes the destination, so operands may alias it.
#include <cstring>

#include "kel32/decimale.h"
#include "kel32/kel32.h"

using namespace kel32;

namespace {

// Length in bytes of an amount field. Such a field holds 2 * 7 - 1 = 13 digits, which is why 10^13
// comes back as the limit in the 64-bit and 128-bit short ways below.
constexpr int kImporto = 7;

Valore DaIntero(long long n) {
    Valore v;
    v.neg = n < 0;
    // Negating the lowest long long directly would overflow, so one is added before the negation
    // and given back in 128 bits: -5 becomes -(-4) + 1 = 5.
    v.mag = n < 0 ? static_cast<U128>(-(n + 1)) + 1 : static_cast<U128>(n);
    return v;
}

// Both magnitudes are raised to the larger scale and sottrai turns b's sign. Equal signs add;
// otherwise the smaller magnitude is taken from the larger, whose sign wins. For 1.5 - 0.25 the
// scale is 2, the magnitudes are 150 and 25, and the result is 125 / 100.
Frazione SommaF(const Valore& a, const Valore& b, bool sottrai) {
    const int s = a.scala > b.scala ? a.scala : b.scala;
    const Grande ma = Prodotto(Grande::Da(a.mag), Grande::Pot10(s - a.scala));
    const Grande mb = Prodotto(Grande::Da(b.mag), Grande::Pot10(s - b.scala));
    const bool negB = b.neg != sottrai;
    Frazione f;
    f.den = Grande::Pot10(s);
    if (a.neg == negB) {
        f.num = Somma(ma, mb);
        f.neg = a.neg;
    } else if (Confronta(ma, mb) >= 0) {
        f.num = Differenza(ma, mb);
        f.neg = a.neg;
    } else {
        f.num = Differenza(mb, ma);
        f.neg = negB;
    }
    // Opposite operands such as -3 and 3 reach here with a's sign on a zero numerator; clearing it
    // keeps a negative zero out of the fraction.
    if (f.num.Zero()) f.neg = false;
    return f;
}

Frazione ProdottoF(const Valore& a, const Valore& b) {
    Frazione f;
    f.num = Prodotto(Grande::Da(a.mag), Grande::Da(b.mag));
    // The scales add up because each operand is its magnitude over its own power of ten: 1.5 *
    // 0.25 is 15 * 25 over 10^3, that is 375 / 1000.
    f.den = Grande::Pot10(a.scala + b.scala);
    f.neg = (a.neg != b.neg) && !f.num.Zero();
    return f;
}

Frazione PercentualeF(const Valore& a, const Valore& p) {
    Frazione f = ProdottoF(a, p);
    // The division by 100 goes into the denominator, so nothing is rounded yet: 22 percent of 200
    // is 4400 / 100.
    f.den = Prodotto(f.den, Grande::Da(100));
    return f;
}

// b must not be zero.
Frazione QuozienteF(const Valore& a, const Valore& b) {
    Frazione f;
    // Each operand's scale crosses to the other side of the fraction, which keeps both terms
    // whole: 1.5 / 0.25 becomes 15 * 100 over 25 * 10, that is 1500 / 250 = 6.
    f.num = Prodotto(Grande::Da(a.mag), Grande::Pot10(b.scala));
    f.den = Prodotto(Grande::Da(b.mag), Grande::Pot10(a.scala));
    f.neg = (a.neg != b.neg) && !f.num.Zero();
    return f;
}

int Esito(const Frazione& f, char* r, int len) { return Memorizza(f, r, len) ? 0 : -1; }

// Division by zero: the destination becomes 0 and the caller learns it from -1.
int DivisioneZero(char* r, int len) {
    if (r && LunghezzaValida(len)) std::memset(r, 0, static_cast<size_t>(len));
    return -1;
}

bool Leggi2(const char* a, int la, const char* b, int lb, Valore& va, Valore& vb) {
    return Leggi(a, la, va) && Leggi(b, lb, vb);
}

// A sum or difference of two 7-byte amounts the short way (SommaCorti), written straight.
bool SommaCorta(const Corto& a, const Corto& b, bool sottrai, char* r) {
    Corto v;
    // The result goes to a local first, so when the short way gives up r is still intact and
    // Binaria can go on to the general sum.
    if (!SommaCorti(a, b, sottrai, v)) return false;
    ScriviCorto(v.mag, v.scala, v.neg, r, kImporto);
    return true;
}

// n / 10^k into the 7-byte field as Memorizza fits it: 0 written, -1 refused (field untouched),
// 1 out of the short way's reach.
int MemorizzaPotenza(U128 num, int k, bool neg, char* r) {
    Valore v;
    bool fatto;
    const bool ok = AdattaPotenza(num, k, neg, CifreCampo(kImporto), 0, 7, v, fatto);
    // The value of ok counts only once fatto is true, so fatto has to be tested first: a 1 sends
    // the caller to the general way, while a -1 is a final answer.
    if (!fatto) return 1;
    if (!ok) return -1;
    ScriviCorto(static_cast<uint64_t>(v.mag), v.scala, v.neg, r, kImporto);  // below 10^13
    return 0;
}

// A product of two amounts is n / 10^k with n below 10^38: it is fitted in 128 bits.
int ProdottoCorto(const Valore& a, const Valore& b, int centesimi, char* r) {
    static constexpr U128 kLimite = static_cast<U128>(10000000000000000000ULL);  // 10^19
    // Two factors below 10^19 give a product below 10^38, which fits 128 bits (about 3.4 * 10^38).
    // The check must come before the multiplication, which would otherwise wrap silently.
    if (a.mag >= kLimite || b.mag >= kLimite) return 1;
    const U128 p = a.mag * b.mag;
    // The extra centesimi only raise the power of ten: perc_dec passes 2 to divide by 100, plain
    // products pass 0.
    return MemorizzaPotenza(p, a.scala + b.scala + centesimi, (a.neg != b.neg) && p != 0, r);
}

// A quotient of two amounts (b not zero) in 128 bits: the same quotients and the same rounding
// as the general way, scale by scale from 7 down.
int QuozienteCorto(const Valore& a, const Valore& b, char* r) {
    static constexpr U128 kLimite = static_cast<U128>(10000000000000ULL);  // 10^13
    static constexpr uint64_t kPot10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
    // The scales index kPot10, so those above 7 must be turned away before the lines below. A zero
    // divisor also returns 1 and is left to the caller.
    if (a.mag >= kLimite || b.mag >= kLimite || a.scala > 7 || b.scala > 7 || b.mag == 0) return 1;
    // num / den = (a.mag * 10^b.scala) / (b.mag * 10^a.scala); each below 10^20, and num times
    // 10^7 below 10^27.
    const U128 num = a.mag * kPot10[b.scala];
    const U128 den = b.mag * kPot10[a.scala];
    const bool neg = (a.neg != b.neg) && num != 0;
    // The first quotient of at most 13 digits wins, so the result keeps as many decimals as fit.
    // 10000000 / 3 has 14 digits at scale 7 and is stored at scale 6 as 3333333.333333. Each turn
    // divides the exact numerator again, so no rounding is built on an earlier one.
    for (int s = 7; s >= 0; --s) {
        const U128 n = num * kPot10[s];
        U128 q = n / den;
        const U128 resto = n - q * den;
        if (resto >= den - resto) ++q;  // halves away from zero
        if (q < kLimite) {
            Valore v;
            v.neg = neg;
            v.mag = q;
            v.scala = s;
            Normalizza(v);
            ScriviCorto(static_cast<uint64_t>(v.mag), v.scala, v.neg, r, kImporto);  // below 10^13
            return 0;
        }
    }
    // Not even the quotient without decimals fits: 9999999999999 / 0.1 would need 14 digits. The
    // destination has not been written.
    return -1;
}

int BinariaValori(const Valore& va, const Valore& vb, char* r, int op) {
    switch (op) {
    case 0: return Esito(SommaF(va, vb, false), r, kImporto);
    case 1: return Esito(SommaF(va, vb, true), r, kImporto);
    case 2: return Esito(ProdottoF(va, vb), r, kImporto);
    default:
        // QuozienteF needs a nonzero divisor, so zero is caught here; Binaria skips its short
        // quotient for that case and relies on this line to clear r.
        if (vb.mag == 0) return DivisioneZero(r, kImporto);
        return Esito(QuozienteF(va, vb), r, kImporto);
    }
}

int Binaria(const char* a, const char* b, char* r, int op) {
    if (!r || !a || !b) return -1;
    // Both operands are copied out before r is written, which lets somma_dec pass the total as
    // operand and destination at once.
    Corto ca, cb;
    LeggiCorto(reinterpret_cast<const unsigned char*>(a), kImporto, ca);
    LeggiCorto(reinterpret_cast<const unsigned char*>(b), kImporto, cb);
    if (op <= 1) {
        // With a zero operand the result is the other one, as read (13 digits at most): most
        // of the sums of a computation add fields that are empty.
        if (cb.mag == 0) {
            ScriviCorto(ca.mag, ca.scala, ca.neg, r, kImporto);
            return 0;
        }
        if (ca.mag == 0) {
            // In a subtraction the second operand changes sign: 0 - 5 gives -5. Its magnitude is
            // known to be nonzero here, so the turn cannot make a negative zero.
            ScriviCorto(cb.mag, cb.scala, cb.neg != (op == 1), r, kImporto);
            return 0;
        }
        if (SommaCorta(ca, cb, op == 1, r)) return 0;
    }
    const Valore va = DaCorto(ca), vb = DaCorto(cb);
    if (op == 2) {
        const int esito = ProdottoCorto(va, vb, 0, r);
        // Both 0 and -1 are final; only 1, out of the short way's reach, falls through to the
        // exact fractions.
        if (esito <= 0) return esito;
    } else if (op == 3 && vb.mag != 0) {
        const int esito = QuozienteCorto(va, vb, r);
        if (esito <= 0) return esito;
    }
    return BinariaValori(va, vb, r, op);
}

int PerIntero(const char* a, long long n, char* r, bool dividi) {
    if (!r || !a) return -1;
    if (!dividi) {
        // A product of 13 digits at most is exact at the amount's own scale: written as it is.
        Corto c;
        LeggiSette(reinterpret_cast<const unsigned char*>(a), c);
        // The negation is done in unsigned arithmetic, so the lowest long long gives 2^63 without
        // overflow.
        const uint64_t volte = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
        uint64_t prodotto;
        // The overflow test comes first because prodotto would otherwise hold a wrapped value that
        // might pass the 13-digit limit. A larger product goes on below, where decimals can be
        // given up to make it fit.
        if (!__builtin_mul_overflow(c.mag, volte, &prodotto) && prodotto < 10000000000000ULL) {
            Corto v;
            v.mag = prodotto;
            v.scala = c.scala;
            v.neg = (c.neg != (n < 0)) && prodotto != 0;
            NormalizzaCorto(v);
            ScriviCorto(v.mag, v.scala, v.neg, r, kImporto);
            return 0;
        }
    }
    Valore va;
    if (!Leggi(a, kImporto, va)) return -1;
    const Valore vn = DaIntero(n);
    if (!dividi) {
        // The magnitude of n is at most 2^63, about 9.2 * 10^18, so the integer operand stays
        // under the 10^19 limit of ProdottoCorto.
        const int esito = ProdottoCorto(va, vn, 0, r);
        if (esito <= 0) return esito;
        return Esito(ProdottoF(va, vn), r, kImporto);
    }
    // This must precede both quotients: QuozienteCorto would return 1 for a zero divisor and send
    // it on to QuozienteF, which does not accept one.
    if (n == 0) return DivisioneZero(r, kImporto);
    const int esito = QuozienteCorto(va, vn, r);
    if (esito <= 0) return esito;
    return Esito(QuozienteF(va, vn), r, kImporto);
}

int ArrotondaValore(const Valore& v, char* p, int len, int n) {
    Valore out;
    // The field is written only after the rounded value has been found to fit; on -1 it keeps its
    // old contents.
    if (!ArrotondaA(DaValore(v), n, CifreCampo(len), out)) return -1;
    Scrivi(out, p, len);
    return 0;
}

// Rounds the amount in place to n decimals (troncare: towards zero instead).
int Arrotonda(char* p, int len, int n, bool troncare) {
    Valore v;
    if (!p || !Leggi(p, len, v)) return -1;
    if (n < 0) n = 0;
    if (n > 7) n = 7;
    if (troncare) {
        // Digits are dropped from the magnitude and the sign is kept apart, so the cut goes
        // towards zero: -1.239 to two decimals goes from 1239 to 123, that is -1.23. The magnitude
        // can only shrink, so no check of the field's size follows.
        while (v.scala > n) {
            v.mag /= 10;
            --v.scala;
        }
        Normalizza(v);
        Scrivi(v, p, len);
        return 0;
    }
    // The rounded value must fit the field as it is stored (its own decimals only): an amount
    // of twelve integer digits rounded to the cent is still the same twelve digits.
    if (len <= 9) {
        // In 64 bits: the decimals past n dropped, halves away from zero; fewer digits than
        // the field holds whatever the carry.
        static constexpr uint64_t kPot10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
        // A field of up to 9 bytes holds at most 17 digits, so its magnitude fits 64 bits.
        Corto c;
        c.mag = static_cast<uint64_t>(v.mag);
        c.scala = v.scala;
        c.neg = v.neg;
        if (c.scala > n) {
            const uint64_t p10 = kPot10[c.scala - n];
            const uint64_t resto = c.mag % p10;
            c.mag /= p10;
            // Comparing the remainder with what is missing to p10 finds the halves without
            // doubling it. For 1.235 to two decimals p10 is 10 and resto 5, so 123 becomes 124.
            if (resto >= p10 - resto) ++c.mag;
            c.scala = n;
            NormalizzaCorto(c);
        }
        uint64_t limite = 1;  // 10^(2 len - 1), at most 10^17
        for (int i = 0; i < CifreCampo(len); ++i) limite *= 10;
        if (c.mag >= limite) return -1;
        ScriviCorto(c.mag, c.scala, c.neg, p, len);
        return 0;
    }
    return ArrotondaValore(v, p, len, n);
}

}  // namespace

namespace kel32 {

// Works out the same operations as Binaria through LeggiCifre and exact fractions, without trying
// the short ways; here op 4 is also accepted, as a percentage.
int BinariaGenerale(const char* a, const char* b, char* r, int op) {
    Valore va, vb;
    if (!r || !LeggiCifre(a, kImporto, va) || !LeggiCifre(b, kImporto, vb)) return -1;
    if (op == 4) return Esito(PercentualeF(va, vb), r, kImporto);
    return BinariaValori(va, vb, r, op);
}

int ArrotondaGenerale(char* p, int len, int n) {
    Valore v;
    if (!p || !LeggiCifre(p, len, v)) return -1;
    if (n < 0) n = 0;
    if (n > 7) n = 7;
    return ArrotondaValore(v, p, len, n);
}

int PerInteroGenerale(const char* a, long long n, char* r, bool dividi) {
    Valore va;
    if (!r || !LeggiCifre(a, kImporto, va)) return -1;
    const Valore vn = DaIntero(n);
    if (!dividi) return Esito(ProdottoF(va, vn), r, kImporto);
    if (n == 0) return DivisioneZero(r, kImporto);
    return Esito(QuozienteF(va, vn), r, kImporto);
}

}  // namespace kel32

// The operation codes given to Binaria are 0 for sum, 1 for difference, 2 for product and 3 for
// quotient.
int piu_dec(const char* a, const char* b, char* r) { return Binaria(a, b, r, 0); }
int meno_dec(const char* a, const char* b, char* r) { return Binaria(a, b, r, 1); }
int mul_buf(const char* a, const char* b, char* r) { return Binaria(a, b, r, 2); }
int div_buf(const char* a, const char* b, char* r) { return Binaria(a, b, r, 3); }
int add_buf(const char* a, const char* b, char* r) { return Binaria(a, b, r, 0); }
int sub_buf(const char* a, const char* b, char* r) { return Binaria(a, b, r, 1); }
int somma_dec(const char* a, char* totale) { return Binaria(totale, a, totale, 0); }

int perc_dec(const char* a, const char* p, char* r) {
    Valore va, vp;
    if (!r || !Leggi2(a, kImporto, p, kImporto, va, vp)) return -1;
    const int esito = ProdottoCorto(va, vp, 2, r);
    if (esito <= 0) return esito;
    return Esito(PercentualeF(va, vp), r, kImporto);
}

int inverti(char* rec, int off, int len) {
    Valore v;
    if (!rec || !Leggi(rec + off, len, v)) return -1;
    v.neg = !v.neg;
    Normalizza(v);
    Scrivi(v, rec + off, len);
    return 0;
}

int intero(char* rec, int off, int len) { return rec ? Arrotonda(rec + off, len, 0, true) : -1; }

// Adds n consecutive 7-byte amounts starting at first and ignores the last argument. The running
// total is kept in 128 bits and fitted to the field only at the end, so a partial sum may pass 13
// digits if the final one fits. With n zero the target receives zero.
int totalizza(char* rec, int first, int n, int target, int) {
    if (!rec || n < 0) return -1;
    Valore tot;
    for (int i = 0; i < n; ++i) {
        Valore v;
        Leggi(rec + first + kImporto * i, kImporto, v);
        const Frazione s = SommaF(tot, v, false);
        U128 m;
        if (!s.num.InU128(m)) return -1;
        // SommaF puts its result over 10 to the larger of the two scales, so the numerator is a
        // magnitude at exactly that scale.
        tot.scala = tot.scala > v.scala ? tot.scala : v.scala;
        tot.neg = s.neg;
        tot.mag = m;
        Normalizza(tot);
    }
    return Esito(DaValore(tot), rec + target, kImporto);
}

// Each operand and the result has its own length, unlike the 7-byte routines; only sum (0) and
// difference (1) are accepted.
int NCalcola(int op, const char* a, int lena, const char* b, int lenb, char* r, int lenr) {
    Valore va, vb;
    if (!r || (op != 0 && op != 1) || !Leggi2(a, lena, b, lenb, va, vb)) return -1;
    return Esito(SommaF(va, vb, op == 1), r, lenr);
}

int multo(const char* a, int n, char* r) { return PerIntero(a, n, r, false); }
int mul_intdec(int n, const char* a, char* r) { return PerIntero(a, n, r, false); }
// The amount is both operand and destination, which works because PerIntero reads it before
// writing.
int mul_dec2int(char* a, int n) { return PerIntero(a, n, a, false); }
int divto(const char* a, int n, char* r) { return PerIntero(a, n, r, true); }
int div_intdec(int n, const char* a, char* r) { return PerIntero(a, n, r, true); }
int div_dec2int(char* a, int n) { return PerIntero(a, n, a, true); }

int RedArrotEuro(char* amount, int len, int mode) {
    if (mode != 0 && mode != 1) return -1;
    // Mode 0 rounds to two decimals, mode 1 to whole units.
    return Arrotonda(amount, len, mode == 0 ? 2 : 0, false);
}

int RedArrotEuroEx(char* amount, int len, int, int decimals) {
    return Arrotonda(amount, len, decimals, false);
}

int RedArrotEuroEx(char* amount, int len, int decimals) {
    return Arrotonda(amount, len, decimals, false);
}

int TroncaDecimali(char* amount, int len, int n) { return Arrotonda(amount, len, n, true); }

int KelArrot(char* rec, int off, int, int len, int decimali, char) {
    // The null test is on rec itself, because after adding off a null record would no longer look
    // null to Arrotonda.
    return rec ? Arrotonda(rec + off, len, decimali, false) : -1;
}

// ---- dec_t ------------------------------------------------------------------------------

namespace {

// Digits allowed in a dec_t result; 10^32 is below 2^128, so the magnitude fits the two 64-bit
// halves alto and basso.
constexpr int kCifreDec = 32;
constexpr int kScalaDec = 14;

Valore DaDec(const dec_t& d) {
    Valore v;
    v.neg = d.negativo != 0;
    v.mag = (static_cast<U128>(d.alto) << 64) | d.basso;
    // The scale is later used as an exponent of ten, so a negative one is read as 0.
    v.scala = d.scala < 0 ? 0 : d.scala;
    return v;
}

void ADec(const Valore& v, dec_t& d) {
    d.negativo = v.neg ? 1 : 0;
    d.scala = v.scala;
    d.alto = static_cast<unsigned long long>(v.mag >> 64);
    d.basso = static_cast<unsigned long long>(v.mag);
}

int EsitoDec(const Frazione& f, dec_t* r) {
    Valore v;
    // The fraction already holds the operands' values and r is written only on success, so r may
    // be one of the operands and is left alone when the result does not fit.
    if (!Adatta(f, kCifreDec, 0, kScalaDec, v)) return -1;
    ADec(v, *r);
    return 0;
}

}  // namespace

int deccvint(int n, dec_t* d) {
    if (!d) return -1;
    ADec(DaIntero(n), *d);
    return 0;
}

int lddecimal(const char* campo, int len, dec_t* d) {
    Valore v;
    if (!d || !Leggi(campo, len, v)) return -1;
    ADec(v, *d);
    return 0;
}

int stdecimal(const dec_t* d, char* campo, int len) {
    if (!d || !campo) return -1;
    return Memorizza(DaValore(DaDec(*d)), campo, len) ? 0 : -1;
}

int decmul(const dec_t* a, const dec_t* b, dec_t* r) {
    if (!a || !b || !r) return -1;
    return EsitoDec(ProdottoF(DaDec(*a), DaDec(*b)), r);
}

int decdiv(const dec_t* a, const dec_t* b, dec_t* r) {
    if (!a || !b || !r) return -1;
    const Valore vb = DaDec(*b);
    if (vb.mag == 0) {
        // As with the amount fields, dividing by zero stores 0 and still returns -1, so a caller
        // has to look at the return value to tell it from a true zero.
        ADec(Valore{}, *r);
        return -1;
    }
    return EsitoDec(QuozienteF(DaDec(*a), vb), r);
}
