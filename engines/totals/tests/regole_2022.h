#pragma once
// The 2022 IRPEF rules worked out apart from the engine, in integer cents: each ratio of the
// decreasing bands truncated to 4 decimals as the ministerial instructions do, the amounts rounded
// to the euro (halves away from zero). The RN tests compare the engine's figures with these.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace regole2022 {

using ll = long long;

// n / d rounded to the unit, halves away from zero (d > 0).
inline ll Arr(ll n, ll d) { return n >= 0 ? (2 * n + d) / (2 * d) : -((2 * -n + d) / (2 * d)); }
// (a - r) / w truncated to 4 decimals, in ten-thousandths (amounts in cents).
inline ll Coeff(ll a, ll r, ll w) { return (a - r) * 10000 / w; }
constexpr ll E = 100;  // cents in a euro

inline ll Imposta(ll r) {  // IRPEF in euro of r cents
    const ll ampiezze[] = {15000 * E, 13000 * E, 22000 * E};
    const ll aliquote[] = {23, 25, 35, 43};
    ll t = 0;  // cents x percent
    for (int i = 0; i < 4; ++i) {
        ll parte = i < 3 ? std::min(r, ampiezze[i]) : r;
        t += parte * aliquote[i];
        r -= parte;
        if (r <= 0) break;
    }
    return Arr(t, 100 * E);
}

inline ll Lavoro(ll r, int giorni) {
    ll v;
    if (r <= 15000 * E) v = std::max(Arr(1880 * giorni, 365), 690LL);
    else if (r <= 28000 * E) v = Arr((1910 * 10000 + 1190 * Coeff(28000 * E, r, 13000 * E)) * giorni, 10000 * 365);
    else if (r <= 50000 * E) v = Arr(1910 * Coeff(50000 * E, r, 22000 * E) * giorni, 10000 * 365);
    else v = 0;
    if (r > 25000 * E && r <= 35000 * E) v += 65;
    return v;
}

inline ll Pensione(ll r, int giorni) {
    ll v;
    if (r <= 8500 * E) v = std::max(Arr(1955 * giorni, 365), 713LL);
    else if (r <= 28000 * E) v = Arr((700 * 10000 + 1255 * Coeff(28000 * E, r, 19500 * E)) * giorni, 10000 * 365);
    else if (r <= 50000 * E) v = Arr(700 * Coeff(50000 * E, r, 22000 * E) * giorni, 10000 * 365);
    else v = 0;
    if (r > 25000 * E && r <= 29000 * E) v += 50;
    return v;
}

// Art. 13 c. 5 and 5-bis: plus 50 euro above 11,000 up to 17,000.
inline ll AltriRedditi(ll r) {
    ll v;
    if (r <= 5500 * E) v = 1265;
    else if (r <= 28000 * E) v = Arr(500 * 10000 + 765 * Coeff(28000 * E, r, 22500 * E), 10000);
    else if (r <= 50000 * E) v = Arr(500 * Coeff(50000 * E, r, 22000 * E), 10000);
    else v = 0;
    if (r > 11000 * E && r <= 17000 * E) v += 50;
    return v;
}

// Art. 12 c. 1 a) and c. 3: the whole detraction, band increments included, in twelfths for
// the months of dependence.
inline ll ConiugeACarico(ll r, int mesi = 12) {
    if (r <= 15000 * E) return Arr((800 * 10000 - 110 * (r * 10000 / (15000 * E))) * mesi, 10000 * 12);
    if (r <= 40000 * E) {
        ll v = 690;
        const ll da[] = {29000, 29200, 34700, 35000, 35100}, a[] = {29200, 34700, 35000, 35100, 35200},
                 piu[] = {10, 20, 30, 20, 10};
        for (int i = 0; i < 5; ++i)
            if (r > da[i] * E && r <= a[i] * E) v += piu[i];
        return Arr(v * mesi, 12);
    }
    if (r <= 80000 * E) return Arr(690 * Coeff(80000 * E, r, 40000 * E) * mesi, 10000 * 12);
    return 0;
}

inline std::string Euro(ll cents) {
    char t[40];
    std::snprintf(t, sizeof t, "%s%lld.%02lld", cents < 0 ? "-" : "", std::llabs(cents) / 100, std::llabs(cents) % 100);
    return t;
}

}  // namespace regole2022
