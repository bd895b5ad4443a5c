#include "kel32/decimale.h"

#include <array>
#include <cstring>

namespace kel32 {

Grande Grande::Da(U128 v) {
    Grande g;
    for (int i = 0; i < 4; ++i) {
        g.w[i] = static_cast<uint32_t>(v);
        v >>= 32;
    }
    return g;
}

Grande Grande::Pot10(int k) {
    // Powers up to 10^150 fit 512 bits; they are built once.
    static const auto tabella = [] {
        std::array<Grande, 151> t;
        t[0] = Da(1);
        for (size_t i = 1; i < t.size(); ++i) t[i] = Prodotto(t[i - 1], Da(10));
        return t;
    }();
    return tabella[static_cast<size_t>(k < 0 ? 0 : (k > 150 ? 150 : k))];
}

bool Grande::Zero() const {
    for (uint32_t x : w)
        if (x) return false;
    return true;
}

int Grande::Bit() const {
    for (int i = N - 1; i >= 0; --i)
        if (w[i]) return i * 32 + (32 - __builtin_clz(w[i]));
    return 0;
}

bool Grande::InU128(U128& v) const {
    for (int i = 4; i < N; ++i)
        if (w[i]) return false;
    v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 32) | w[i];
    return true;
}

int Confronta(const Grande& a, const Grande& b) {
    for (int i = Grande::N - 1; i >= 0; --i)
        if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
    return 0;
}

Grande Somma(const Grande& a, const Grande& b) {
    Grande r;
    uint64_t riporto = 0;
    for (int i = 0; i < Grande::N; ++i) {
        uint64_t s = uint64_t(a.w[i]) + b.w[i] + riporto;
        r.w[i] = static_cast<uint32_t>(s);
        riporto = s >> 32;
    }
    return r;
}

Grande Differenza(const Grande& a, const Grande& b) {
    Grande r;
    int64_t prestito = 0;
    for (int i = 0; i < Grande::N; ++i) {
        int64_t d = int64_t(a.w[i]) - b.w[i] - prestito;
        prestito = d < 0 ? 1 : 0;
        r.w[i] = static_cast<uint32_t>(d + (prestito << 32));
    }
    return r;
}

Grande Prodotto(const Grande& a, const Grande& b) {
    Grande r;
    for (int i = 0; i < Grande::N; ++i) {
        if (!a.w[i]) continue;
        uint64_t riporto = 0;
        for (int j = 0; i + j < Grande::N; ++j) {
            uint64_t t = uint64_t(a.w[i]) * b.w[j] + r.w[i + j] + riporto;
            r.w[i + j] = static_cast<uint32_t>(t);
            riporto = t >> 32;
        }
    }
    return r;
}

namespace {

Grande ScorriSinistra1(const Grande& a) {
    Grande r;
    uint32_t riporto = 0;
    for (int i = 0; i < Grande::N; ++i) {
        r.w[i] = (a.w[i] << 1) | riporto;
        riporto = a.w[i] >> 31;
    }
    return r;
}

}  // namespace

void Dividi(const Grande& a, const Grande& b, Grande& q, Grande& r) {
    q = Grande{};
    r = Grande{};
    U128 piccolo;
    if (b.InU128(piccolo) && (piccolo >> 64) == 0) {
        // Divisor of 64 bits: limb by limb, the partial remainder always fits 96 bits.
        const uint64_t d = static_cast<uint64_t>(piccolo);
        U128 resto = 0;
        for (int i = Grande::N - 1; i >= 0; --i) {
            U128 cur = (resto << 32) | a.w[i];
            q.w[i] = static_cast<uint32_t>(cur / d);
            resto = cur % d;
        }
        r = Grande::Da(resto);
        return;
    }
    for (int bit = a.Bit() - 1; bit >= 0; --bit) {
        r = ScorriSinistra1(r);
        r.w[0] |= (a.w[bit / 32] >> (bit % 32)) & 1u;
        if (Confronta(r, b) >= 0) {
            r = Differenza(r, b);
            q.w[bit / 32] |= 1u << (bit % 32);
        }
    }
}

Frazione DaValore(const Valore& v) {
    Frazione f;
    f.neg = v.neg;
    f.num = Grande::Da(v.mag);
    f.den = Grande::Pot10(v.scala);
    return f;
}

void Normalizza(Valore& v) {
    if ((v.mag >> 64) == 0) {  // without 128-bit division
        uint64_t m = static_cast<uint64_t>(v.mag);
        while (v.scala > 0 && m % 10 == 0 && m != 0) {
            m /= 10;
            --v.scala;
        }
        v.mag = m;
    } else {
        while (v.scala > 0 && v.mag % 10 == 0) {
            v.mag /= 10;
            --v.scala;
        }
    }
    if (v.mag == 0) {
        v.neg = false;
        v.scala = 0;
    }
}

namespace {

// 10^k in 128 bits, k from 0 to 38.
U128 Dieci(int k) {
    static const auto potenze = [] {
        std::array<U128, 39> t{};
        t[0] = 1;
        for (size_t i = 1; i < t.size(); ++i) t[i] = t[i - 1] * 10;
        return t;
    }();
    return potenze[static_cast<size_t>(k)];
}

// Adatta for the fraction of a decimal text or field, n / 10^k with n below 10^19, in 128-bit
// arithmetic: the same quotients and the same rounding as the general way. False when the
// fraction is not of that kind (the general way then answers).
bool AdattaDecimale(const Frazione& f, int maxCifre, int scalaMin, int scalaMax, Valore& out, bool& fatto) {
    fatto = false;
    U128 num = 0, den = 0;
    if (maxCifre < 0 || maxCifre > 38 || scalaMin < 0 || scalaMax > 38 || !f.num.InU128(num) ||
        !f.den.InU128(den) || num >= Dieci(19))
        return false;
    int k = 0;
    while (k <= 38 && Dieci(k) < den) ++k;
    if (k > 38 || Dieci(k) != den) return false;
    fatto = true;
    const U128 limite = Dieci(maxCifre);
    for (int s = scalaMax; s >= scalaMin; --s) {
        U128 q;
        if (k <= s) {
            if (s - k > 18) {
                fatto = false;
                return false;
            }
            q = num * Dieci(s - k);
        } else {
            const U128 p = Dieci(k - s);
            q = num / p;
            // Halves away from zero, as the general way.
            if (2 * (num % p) >= p) ++q;
        }
        if (q < limite) {
            out.neg = f.neg;
            out.mag = q;
            out.scala = s;
            Normalizza(out);
            return true;
        }
    }
    return false;
}

}  // namespace

bool AdattaPotenza(U128 num, int k, bool neg, int maxCifre, int scalaMin, int scalaMax, Valore& out, bool& fatto) {
    fatto = false;
    if (k < 0 || k > 38 || maxCifre < 1 || maxCifre > 38 || scalaMin < 0 || scalaMax > 38 || scalaMin > scalaMax)
        return false;
    // A value of d digits has d + s - k digits at scale s (one more at most from the rounding up):
    // the scales above maxCifre - d + k cannot fit and are not tried.
    int d = 0;  // digits of num
    if (num != 0) {
        const uint64_t alto = static_cast<uint64_t>(num >> 64);
        const int bit = alto ? 128 - __builtin_clzll(alto) : 64 - __builtin_clzll(static_cast<uint64_t>(num));
        const int t = (bit * 1233) >> 12;  // floor(log10(2^bit)), at most 38
        d = t - (num < Dieci(t) ? 1 : 0) + 1;
    }
    int primo = scalaMax;
    if (d > 0 && maxCifre - d + k < primo) primo = maxCifre - d + k;
    if (primo >= k && primo >= scalaMin) {
        // The exact value fits at scale primo (d + primo - k digits at most maxCifre): the result
        // is the exact value, num / 10^k, normalised, whatever the scale it was tried at.
        fatto = true;
        out.neg = neg;
        out.mag = num;
        out.scala = k;
        Normalizza(out);
        return true;
    }
    if (primo >= k) primo = k - 1;  // below scalaMin: the loop does not run
    const U128 limite = Dieci(maxCifre);
    for (int s = primo; s >= scalaMin; --s) {  // every scale tried is below k: a rounding
        U128 q;
        const U128 p = Dieci(k - s);
        if ((num >> 64) == 0 && (p >> 64) == 0) {
            const uint64_t n64 = static_cast<uint64_t>(num), p64 = static_cast<uint64_t>(p);
            const uint64_t r64 = n64 % p64;
            q = n64 / p64;
            if (r64 >= p64 - r64) ++q;  // halves away from zero
        } else {
            const U128 r = num % p;
            q = num / p;
            if (r >= p - r) ++q;
        }
        if (q < limite) {
            fatto = true;
            out.neg = neg;
            out.mag = q;
            out.scala = s;
            Normalizza(out);
            return true;
        }
    }
    fatto = true;
    return false;
}

bool Adatta(const Frazione& f, int maxCifre, int scalaMin, int scalaMax, Valore& out) {
    if (f.den.Zero()) return false;
    bool fatto = false;
    const bool r = AdattaDecimale(f, maxCifre, scalaMin, scalaMax, out, fatto);
    if (fatto) return r;
    const Grande limite = Grande::Pot10(maxCifre);
    for (int s = scalaMax; s >= scalaMin; --s) {
        Grande q, r;
        Dividi(Prodotto(f.num, Grande::Pot10(s)), f.den, q, r);
        // Halves away from zero: the magnitude goes up when twice the remainder reaches the divisor.
        if (Confronta(Somma(r, r), f.den) >= 0) q = Somma(q, Grande::Da(1));
        if (Confronta(q, limite) < 0) {
            U128 m;
            if (!q.InU128(m)) return false;
            out.neg = f.neg;
            out.mag = m;
            out.scala = s;
            Normalizza(out);
            return true;
        }
    }
    return false;
}

int Cifre(U128 m) {
    int n = 0;
    for (; m != 0; m /= 10) ++n;
    return n;
}

bool ArrotondaA(const Frazione& f, int decimali, int maxCifre, Valore& out) {
    // 38 digits is what the magnitude holds; every field and mask is narrower.
    Valore v;
    if (!Adatta(f, 38, decimali, decimali, v) || Cifre(v.mag) > maxCifre) return false;
    out = v;
    return true;
}

bool LeggiCifre(const char* p, int len, Valore& v) {
    v = Valore{};
    if (!p || !LunghezzaValida(len)) return false;
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    bool tuttoSpazi = true;
    for (int i = 0; i < len; ++i)
        if (b[i] != 0x20) tuttoSpazi = false;
    if (tuttoSpazi) return true;
    const bool neg = (b[0] & 0x80) != 0;
    const int scala = (b[0] >> 4) & 0x07;
    // A bad nibble anywhere makes the whole field zero.
    U128 mag = 0;
    for (int k = 1; k < 2 * len; ++k) {
        int c = (k % 2) ? (b[k / 2] & 0x0F) : (b[k / 2] >> 4);
        if (c > 9) return true;  // not an amount of ours: zero
        mag = mag * 10 + static_cast<unsigned>(c);
    }
    v.neg = neg;
    v.mag = mag;
    v.scala = scala;
    Normalizza(v);
    return true;
}

bool Leggi(const char* p, int len, Valore& v) {
    if (p && len >= 1 && len <= 9) {
        Corto c;
        LeggiCorto(reinterpret_cast<const unsigned char*>(p), len, c);
        v = DaCorto(c);
        return true;
    }
    return LeggiCifre(p, len, v);
}

void Scrivi(const Valore& v, char* p, int len) {
    if ((v.mag >> 64) == 0 && len >= 1 && len <= 9) {
        ScriviCorto(static_cast<uint64_t>(v.mag), v.scala, v.neg, p, len);
        return;
    }
    unsigned char tmp[16] = {};
    U128 m = v.mag;
    for (int k = 2 * len - 1; m != 0 && k >= 1; --k) {
        unsigned c;
        if ((m >> 64) == 0) {  // the digits of a magnitude of 64 bits without 128-bit division
            const uint64_t m64 = static_cast<uint64_t>(m);
            c = static_cast<unsigned>(m64 % 10);
            m = m64 / 10;
        } else {
            c = static_cast<unsigned>(m % 10);
            m /= 10;
        }
        if (k % 2)
            tmp[k / 2] |= static_cast<unsigned char>(c);
        else
            tmp[k / 2] |= static_cast<unsigned char>(c << 4);
    }
    if (v.mag != 0) {
        tmp[0] |= static_cast<unsigned char>((v.scala & 0x07) << 4);
        if (v.neg) tmp[0] |= 0x80;
    }
    std::memcpy(p, tmp, static_cast<size_t>(len));
}

bool Memorizza(const Frazione& f, char* p, int len) {
    if (!p || !LunghezzaValida(len)) return false;
    Valore v;
    if (!Adatta(f, CifreCampo(len), 0, 7, v)) return false;
    Scrivi(v, p, len);
    return true;
}

bool Analizza(const char* text, Frazione& f, int& decimaliTesto) {
    f = Frazione{};
    f.den = Grande::Da(1);
    decimaliTesto = 0;
    if (!text) return true;
    const char* s = text;
    while (*s == ' ' || *s == '\t') ++s;
    const char* e = s + std::strlen(s);
    while (e > s && (e[-1] == ' ' || e[-1] == '\t')) --e;
    if (s == e) return true;
    if (*s == '+' || *s == '-') {
        f.neg = (*s == '-');
        ++s;
        while (s < e && *s == ' ') ++s;  // "- 12" as some masks type it
    }
    bool punto = false, cifre = false;
    const Grande dieci = Grande::Da(10);
    // The digits are gathered in 128 bits while they fit (every amount a field holds), and only
    // past that in the wide form; the denominator is the power of ten of the decimals read.
    constexpr U128 kMassimoCorto = (~U128(0) - 9) / 10;
    U128 corto = 0;
    bool inCorto = true;
    for (; s < e; ++s) {
        if (*s >= '0' && *s <= '9') {
            cifre = true;
            if (punto && ++decimaliTesto > 60) return false;
            const auto cifra = static_cast<unsigned>(*s - '0');
            if (inCorto && corto <= kMassimoCorto) {
                corto = corto * 10 + cifra;
                continue;
            }
            if (inCorto) {
                f.num = Grande::Da(corto);
                inCorto = false;
            }
            f.num = Somma(Prodotto(f.num, dieci), Grande::Da(cifra));
            if (f.num.Bit() > 400) return false;
        } else if ((*s == '.' || *s == ',') && !punto) {
            punto = true;
        } else {
            return false;
        }
    }
    if (!cifre) return false;
    if (inCorto) f.num = Grande::Da(corto);
    f.den = Grande::Pot10(decimaliTesto);
    if (f.num.Zero()) f.neg = false;
    return true;
}

std::string Testo(const Valore& v, int decimali) {
    U128 m = v.mag;
    for (int s = v.scala; s < decimali; ++s) m *= 10;
    // The digits from the last one into a buffer (39 at most), in 64-bit divisions once the
    // magnitude fits them: every amount the post-import reads as text passes here.
    char cifre[48];
    char* const fine = cifre + sizeof cifre;
    char* p = fine;
    while ((m >> 64) != 0) {
        *--p = static_cast<char>('0' + static_cast<int>(m % 10));
        m /= 10;
    }
    uint64_t x = static_cast<uint64_t>(m);
    do {
        *--p = static_cast<char>('0' + static_cast<int>(x % 10));
        x /= 10;
    } while (x != 0);
    // Zeros in front up to one digit more than the decimals; the point before the last ones.
    const std::size_t n = static_cast<std::size_t>(fine - p);
    const std::size_t d = decimali > 0 ? static_cast<std::size_t>(decimali) : 0;
    const std::size_t tutte = n > d ? n : d + 1;
    const std::size_t zeri = tutte - n;
    const std::size_t intere = tutte - d;
    std::string out;
    out.reserve(tutte + 2);
    if (v.neg && v.mag != 0) out.push_back('-');
    auto metti = [&](std::size_t da, std::size_t a) {
        for (std::size_t i = da; i < a; ++i) out.push_back(i < zeri ? '0' : p[i - zeri]);
    };
    metti(0, intere);
    if (d > 0) {
        out.push_back('.');
        metti(intere, tutte);
    }
    return out;
}

int ConfrontaValori(const Valore& a, const Valore& b) {
    const int sa = a.neg && a.mag ? -1 : (a.mag ? 1 : 0);
    const int sb = b.neg && b.mag ? -1 : (b.mag ? 1 : 0);
    if (sa != sb) return sa < sb ? -1 : 1;
    const int s = a.scala > b.scala ? a.scala : b.scala;
    if ((a.mag >> 64) == 0 && (b.mag >> 64) == 0 && a.scala >= 0 && b.scala >= 0 && s <= 19) {
        // Magnitudes of 64 bits at a common scale of at most 19 decimals fit 128 bits.
        const U128 ma = a.mag * Dieci(s - a.scala), mb = b.mag * Dieci(s - b.scala);
        const int c = ma < mb ? -1 : (ma > mb ? 1 : 0);
        return sa < 0 ? -c : c;
    }
    const Grande ma = Prodotto(Grande::Da(a.mag), Grande::Pot10(s - a.scala));
    const Grande mb = Prodotto(Grande::Da(b.mag), Grande::Pot10(s - b.scala));
    const int c = Confronta(ma, mb);
    return sa < 0 ? -c : c;
}

}  // namespace kel32
