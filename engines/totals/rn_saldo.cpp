// The end of the RN computation for quadro RN itself: the credits set one after another against
// the net tax, the difference RN34, the credits of quadro RU, the integrative treatment of
// employees, the balance, and in the second pass the advances with the credit used against them.
#include <cstring>

#include "engines/totals/rn_interno.h"
#include "ret/contesto.h"
#include "services/servizisuite.h"

namespace rn {

namespace {

// Offsets of the procedure structure's registry record (G n) this step reads.
constexpr int TipoDichiarazioneErede = 7;  // G 736: a return filed by the heir

Imp Somme(const char* rec, std::initializer_list<int> off) {
    Imp t;
    for (int o : off) t = t + L(rec, o);
    return t;
}

Imp Terzo(const Imp& v) { return Arr(v / 3); }
Imp Perc19(const Imp& v) { return Arr(Perc(v, 19)); }

// The credits set against the tax, in the order they are used: what each leaves of the base is
// the base less the used fields before it.
const int kUsati[] = {1166, 1159, 20, 652, 2251, 2258, 153, 603, 1499, 1506, 1299, 2342, 2615, 2629, 2643, 2657, 2671};

struct Contro {
    char* rn;
    Imp base;
    // The rest of the base once the used fields before `usato` are taken off, never below 0.
    Imp Resto(int usato) const {
        Imp t;
        for (int off : kUsati) {
            if (off == usato) break;
            t = t + L(rn, off);
        }
        return Max0(base - t);
    }
    // A credit set against the rest: the part used and, when given, the part left over.
    void Imputa(const Imp& credito, int usato, int residuo) const {
        Imp v = Resto(usato);
        M(rn, usato, credito <= v ? credito : v);
        if (residuo) M(rn, residuo, credito > v ? credito - v : Imp());
    }
};

// 23. What is left of each credit of RN 1663 once the tax net of the detractions is used up.
void ResiduiCreditiRN23(char* rn, int z) {
    if (rn[1322] != ' ') return;
    for (int off : {1564, 1571, 2349, 1578, 1450, 1457, 2125}) Azzera(rn, off);
    if (!L(rn, 1663).Positivo()) return;
    Imp t = z ? L(rn, 1002) - L(rn, 27) : L(rn, 1002);
    if (Set(rn, 1642)) {
        Imp x = L(rn, 918) + L(rn, 1642) - t;
        if (x.Positivo()) M(rn, 1564, Min(Max0(x - L(rn, 1754)), L(rn, 1642)));
    }
    const std::pair<int, int> crediti[] = {{1649, 1571}, {1138, 2349}, {1656, 1578},
                                          {1425, 1450}, {1432, 1457}, {2118, 2125}};
    Imp usati;
    for (auto [credito, residuo] : crediti) {
        Imp y = t - L(rn, 918) - usati;
        Imp c = L(rn, credito), r;
        if (y.Positivo()) r = c > y ? c - y : Imp();
        else r = c;
        M(rn, residuo, r);
        usati = usati + (c - r);
    }
}

// 24. Deductions that found no room in the income.
void DeduzioniNonAssorbite24(char* rn, int z) {
    const char* rp = RP();
    const char* ro = RO();
    for (int off : {1865, 2279, 2111, 687, 708, 41, 2237, 2384}) Azzera(rn, off);
    Imp a = L(rn, 1201);
    if (z) {
        a = L(ro, 1698) + L(ro, 1187);
        if (L(rn, 1187) < a) a = Imp();
    }
    if (!a.Zero()) return;
    Imp s = Somme(rp, {1686, 789, 132, 796, 927, 913, 1568, 1575, 276});
    Imp reddito = z ? L(rn, 1187) - L(ro, 1698) - L(ro, 1187)
                    : L(rn, 890) + L(rn, 209) - L(rn, 1698) - L(rn, 1187);
    Imp b = Max0(reddito + s);
    Imp r = Max0(s - b);
    const std::pair<int, int> quote[] = {{1686, 687}, {927, 41},   {789, 2111}, {913, 708},
                                        {132, 2279}, {1568, 2237}, {796, 1865}, {1575, 2384}};
    for (auto [da, a2] : quote) {
        Imp q = Max0(Min(L(rp, da), r));
        M(rn, a2, q);
        r = Max0(r - q);
    }
}

// 29. The tax code of the balance and the F24 amounts that follow it.
void CodiceTributoSaldo29(char* rn, int nuovo) {
    if (rn[1320] != '2') {
        std::memcpy(rn + 4292, "4001", 4);
        M(rn, 181, L(rn, 258));
        if (nuovo) {
            rn[1083] = 'X';
            if (!Set(rn, 1719)) M(rn, 1719, L(rn, 181));
        }
        Azzera(rn, 1356);
        if (rn[272] == 'N') Azzera(rn, 1379);
    } else {
        M(rn, 1356, L(AQ(), 168));
        if (nuovo && !Set(rn, 1379)) M(rn, 1379, L(rn, 1356));
        std::memset(rn + 4292, ' ', 4);
        Azzera(rn, 181);
        if (rn[272] == 'N') {
            Azzera(rn, 1719);
            rn[1083] = ' ';
        }
    }
}

// 30. Credits used in F24, advances paid and the amounts of the balance.
void VersamentiSaldo30(char* rn) {
    if (rn[272] != 'N') return;
    const char* aq = AQ();
    M(rn, 188, Somme(rn, {1379, 1719, 1292}));
    if (rn[1321] == ' ') M(rn, 132, Arr(Somme(aq, {175, 182, 189, 196, 203})));
    if (rn[1449] == ' ') M(rn, 1733, WIsCompilato("740_CM") ? Imp() : Arr(L(aq, 595)));
    M(rn, 195, Somme(rn, {1810, 589, 132, 1726, 1733, 960}) - L(rn, 1285));
    M(rn, 1845, L(RP(), 2011));
    const char* g = RegistroDichiarante();
    if (!g || (g[strproc::G_Flag1440] == ' ' && g[strproc::G_Flag1436] == ' ' && g[strproc::G_Flag456] == ' ')) {
        Azzera(rn, 1124);
        Azzera(rn, 111);
    }
}

// 31. The summary of the detractions the integrative treatment is measured against.
void RiepilogoTrattamento31(char* rn) {
    M(rn, 4236, Somme(rn, {1740, 1747, 1754, 1917}));
    M(rn, 4243, L(rn, 1924));
    if (rn[2771] != ' ') return;
    M(rn, 2447, L(rn, 4236));
    M(rn, 2454, L(rn, 4243));
    const std::pair<int, int> righe[] = {{4278, 2678}, {4285, 2692}, {4250, 2461}, {4257, 2468}, {4264, 2475}};
    const int detrazione[] = {2685, 2699, 2496, 2503, 2510};
    for (int i = 0; i < 5; ++i) {
        M(rn, righe[i].second, L(rn, righe[i].first));
        M(rn, detrazione[i], Perc19(L(rn, righe[i].second)));
    }
    M(rn, 2482, L(rn, 4271));
    M(rn, 2489, Somme(rn, {2447, 2454, 2685, 2699, 2496, 2503, 2510, 2482}));
}

// 32. The integrative treatment of employees (the amount due, received or given back).
void TrattamentoIntegrativo32(char* rn) {
    if (rn[272] != 'N') return;
    Stato& st = S();
    char* aq = AQ();
    for (int off : {1513, 1534, 1541}) Azzera(rn, off);
    Imp w = L(aq, 0) + (aq[1240] == 'X' ? L(aq, 14) : Imp());
    Imp g = L(rn, 1044) - L(rn, 1698) + L(aq, 560) + L(aq, 1092);
    M(st.RedditoRiferimento, 0, g);
    Imp u = w + L(aq, 826);
    if (!u.Zero()) {
        Imp t;
        fnImpostaLordaPerScaglioni(u.b, t.b);
        char lavoro[7], pensione[7], altri[7], flag, e[7];
        cfinit(e, 0, 7, 5);
        sbDetrazioniLavoro(lavoro, pensione, altri, &flag, u, rn, e);
        if ((t - Imp(e)).Positivo()) st.nIndicatoreTrattamento = -1;
    }
    int giorni = ldint(aq + 1225);
    const bool spetta = w.Positivo() && st.nIndicatoreTrattamento == -1;
    const Imp intero = Imp::Di(1200);
    bool conX = false;
    Imp x;
    if (spetta && g <= Imp::Di(15000)) {
        x = Arr(intero * giorni / 365);
        conX = true;
    } else if (spetta && g > Imp::Di(15000) && g <= Imp::Di(28000)) {
        Imp d = L(rn, 2489) - L(rn, 1002);
        Imp e = d.Positivo() ? Min(d, intero) : Imp();
        if (e.Positivo()) {
            x = Arr(e * giorni / 365);
            conX = true;
        } else {
            M(rn, 1541, L(aq, 1085));
        }
    } else {
        M(rn, 1541, L(aq, 1085));
    }
    if (!conX) return;
    Imp y = x - L(aq, 1085);
    M(rn, 1513, x);
    if (y.Positivo()) M(rn, 1534, y);
    else if (y.Negativo()) M(rn, 1541, Imp() - y);
}

// 33. The balance: tax due or credit.
void Saldo33(char* rn) {
    if (rn[272] != 'N') return;
    const char* aq = AQ();
    Imp x = L(rn, 160) + (L(rn, 1037).Negativo() ? Imp() : L(rn, 1527));
    Imp s = L(rn, 1037) - x + L(rn, 188) + L(rn, 1782) - L(rn, 195) + L(rn, 2020) + L(rn, 876) +
            L(rn, 988) + L(rn, 995) + L(rn, 1845) - L(rn, 1124) + L(rn, 111) - L(rn, 1534) +
            L(rn, 1541) + L(aq, 224);
    if (s.Negativo()) {
        M(rn, 1072, Imp() - s);
        Azzera(rn, 1065);
    } else {
        M(rn, 1065, s);
        Azzera(rn, 1072);
    }
    M(rn, 785, Min(L(aq, 588), L(rn, 1065)));
}

}  // namespace

void sbPercentualeImporto(const char* importo, const char* percentuale, char* risultato) {
    dec_t a, p, cento, prodotto, r;
    lddecimal(importo, 7, &a);
    deccvint(static_cast<int>(ldlong(percentuale)), &p);
    deccvint(100, &cento);
    decmul(&a, &p, &prodotto);
    decdiv(&prodotto, &cento, &r);
    stdecimal(&r, risultato, 7);
}

void sbCalcolaCreditiSaldoRN(char* rn, int nuovo, int z) {
    Stato& st = S();
    char* aq = AQ();
    const char* cr = CR();
    const char* rp = RP();
    const bool c = rn[272] == 'N' || st.bSecondoPassaggio == 1;
    bool zfu = false;
    if (c) {
        Contro k{rn, z ? L(rn, 1002) - L(rn, 27) - L(rn, 918) - L(rn, 1663) : L(rn, 1030)};
        // 1.
        Azzera(rn, 953);
        M(rn, 1166, Min(Min(k.base, L(aq, 399) - L(aq, 413)), Imp::Di(16000) - L(aq, 413)));
        // 2.
        {
            Imp cc = Max0(L(aq, 392) - L(aq, 406));
            Imp v = k.base - L(rn, 1166);
            if (z) v = Max0(v);
            if (cc <= v) {
                M(rn, 1159, cc);
            } else {
                M(rn, 1159, v);
                M(rn, 953, cc - v);
            }
            if (L(rn, 1159).Negativo()) Azzera(rn, 1159);
        }
        // 3.
        if (rn[2004] == ' ') M(rn, 20, Max0(Somme(aq, {49, 63, 84, 105, 91}) - L(aq, 364)));
        // 4.
        if (!z) {
            M(rn, 638, Terzo(Min(Perc(L(cr, 324), 65), Perc(L(rn, 1201), 15))));
            M(rn, 645, L(rn, 638) + Somme(cr, {339, 346, 381}) + Terzo(L(cr, 353)) - L(aq, 280));
        }
        k.Imputa(L(rn, 645), 652, 1761);
        // 5.
        if (!z) M(rn, 2244, L(cr, 430) - L(aq, 301));
        k.Imputa(L(rn, 2244), 2251, 2265);
        // 6.
        M(rn, 2188, L(cr, 444) - L(cr, 409) - L(aq, 308));
        k.Imputa(L(rn, 2188), 2258, 2272);
        // 7.
        Azzera(rn, 2034);
        if (Set(rn, 1754) && (Set(rn, 890) || aq[1243] == 'X')) {
            Imp x = L(rn, 918) + L(rn, 1642) - (z ? L(rn, 1002) - L(rn, 27) : L(rn, 1002));
            if (x.Positivo()) M(rn, 2034, Min(x, L(rn, 1754)));
        }
        M(rn, 2041, L(rn, 2034) + L(rn, 393));
        // 8.
        M(rn, 925, Min(Max0(Somme(aq, {42, 56, 70, 77}) - L(aq, 371)), Max0(L(rn, 209) - L(aq, 371))));
        // 9.
        M(rn, 967, Max0(L(cr, 49) + Somme(aq, {112, 126, 119, 28, 98, 896})));
        M(rn, 939, Max0(L(rn, 967) + L(rn, 981) - L(aq, 378)));
        // 10.
        if (!z) M(rn, 139, L(aq, 945) + Terzo(L(aq, 245)) - L(aq, 287));
        k.Imputa(L(rn, 139), 153, 946);
        // 11.
        if (!z) {
            M(rn, 372, Terzo(Min(Perc(L(aq, 917), 65), Perc(L(rn, 1201), 20))));
            M(rn, 519, L(rn, 372) + Terzo(L(aq, 952)) - L(aq, 294));
        }
        k.Imputa(L(rn, 519), 603, 1372);
        // 12.
        M(rn, 2097, L(aq, 959) - L(aq, 973));
        M(rn, 1499, k.Resto(1499) >= L(rn, 2097) ? L(rn, 2097) : Imp());
        // 13.
        M(rn, 2104, L(aq, 252) + L(aq, 966));
        k.Imputa(L(rn, 2104), 1506, 1592);
        // 14., 15.
        M(rn, 2426, Max0(L(aq, 1120) - L(aq, 1134)));
        k.Imputa(L(rn, 2426), 1299, 2370);
        M(rn, 2433, Max0(L(aq, 1127) - L(aq, 1141)));
        k.Imputa(L(rn, 2433), 2342, 2377);
        // 16.
        if (!z) {
            M(rn, 2601, Terzo(Min(Perc(L(aq, 938), 65), Perc(L(rn, 1201), 15))));
            M(rn, 2608, Max0(L(rn, 2601) + Terzo(L(aq, 987)) - L(aq, 1015)));
        }
        k.Imputa(L(rn, 2608), 2615, 2517);
        // 17., 18.
        if (rn[2005] == 'X') {
            M(rn, 2622, Max0(L(aq, 1050) - L(aq, 1218)));
            k.Imputa(L(rn, 2622), 2629, 2524);
        }
        if (rn[2006] == 'X') {
            M(rn, 2636, Max0(L(aq, 1148) - L(aq, 1155)));
            k.Imputa(L(rn, 2636), 2643, 2531);
        }
        // 19., 20.
        M(rn, 2650, Max0(Perc(L(aq, 1162), 30) / 3 + L(aq, 1197) - L(aq, 1190) - L(aq, 1169)));
        k.Imputa(L(rn, 2650), 2657, 2538);
        M(rn, 2664, Max0(Perc(L(aq, 1176), 60) / 3 + L(aq, 1211) - L(aq, 1204) - L(aq, 1183)));
        k.Imputa(L(rn, 2664), 2671, 2545);
        // 21.
        Azzera(rn, 2552);
        if (rp[268] == 'X') {
            Imp extra = Somme(rp, {42, 26, 34}) - Imp::Di(129);
            M(rn, 2552, L(rp, 50) + (extra.Positivo() ? extra : Imp()));
        }
        // 22.
        if (rn[1548] == ' ') M(rn, 1803, L(rn, 407));
        if (rn[1556] == ' ') M(rn, 202, L(rn, 1980));
        // 23., 24.
        ResiduiCreditiRN23(rn, z);
        DeduzioniNonAssorbite24(rn, z);
        // 25. the difference, RN34
        zfu = fnCampiRNoRS4Compilati(z) != 0;
        if (zfu) {
            sbRideterminaRNZfu(rn);
            M(rn, 1037, L(rn, 1180));
        } else {
            M(rn, 1037, L(rn, 1030) - Somme(rn, {1166, 1159, 20, 652, 2251, 2258, 2041, 925, 939, 153, 603, 1499, 1506,
                                                 1299, 2342, 2615, 2629, 2643, 2657, 2671}) +
                            L(rn, 1271) - L(rn, 202));
            if (!z) Azzera(rn, 27);
            if (rn[1421] == ' ') {
                rn[1337] = ' ';
                sbAzzeraColonneZfu(rn);
            }
        }
        // 26. the ZFU results, the advances
        if (zfu) sbCopiaColonneZfu(rn);
        sbCalcolaAccontiRN(rn);
        if (st.bSecondoPassaggio == 1) return;
        // 27. credits of quadro RU
        if (z) {
            Imp v = L(rn, 736);
            if (L(rn, 1037).Negativo()) v = Imp();
            else if (L(rn, 1037) < v) v = L(rn, 1037);
            Imp limite = Imp(st.ImpostaRideterminata) - L(rn, 1585) - L(rn, 1677) + L(rp, 1759) - L(rn, 202);
            M(rn, 736, Min(v, limite));
        } else if (zfu) {
            M(rn, 1527, L(rn, 736));
        } else if (L(rn, 1037).Negativo()) {
            Azzera(rn, 1527);
        } else if (L(rn, 1037) < L(rn, 1527)) {
            M(rn, 1527, L(rn, 1037));
        }
        // 28.
        M(rn, 90, L(rn, 1527) - L(rn, 76));
        M(rn, 1330, Somme(aq, {140, 154, 161, 147}));
        if (!InSimulazione()) M(rn, 83, L(aq, 791));
        M(rn, 160, Somme(rn, {1323, 1330, 83, 554}));
    }
    // 29.-33. always
    CodiceTributoSaldo29(rn, nuovo);
    VersamentiSaldo30(rn);
    RiepilogoTrattamento31(rn);
    TrattamentoIntegrativo32(rn);
    Saldo33(rn);
}

void sbCalcolaAccontiRN(char* rn) {
    Stato& st = S();
    if (!QuadroAttivo("740_RN") || st.bSecondoPassaggio != 1) return;
    const char* primo = st.b.CopiaPrimaCoppia;
    const char* ta = st.b.RecTabellaAcconti;
    const char* g = RegistroDichiarante();
    const bool erede = g && ldint(g + strproc::G_TipoDichiarazione) == TipoDichiarazioneErede;
    // 1., 2. particular cases of RN61
    if (erede) rn[1338] = ' ';
    for (int off : {715, 722, 729}) Azzera(rn, off);
    if (rn[1338] == 'X') {
        M(rn, 715, L(rn, 890));
        M(rn, 722, L(rn, 1030));
        M(rn, 729, L(rn, 1037));
    }
    // 3. the advances: none below 52 (the law's 51.65); two instalments from 258 (the law's
    // 257.52), 207 when RN{1879} asks for the halves
    Azzera(rn, 1051);
    Azzera(rn, 1058);
    if (!erede && L(rn, 1037) >= Imp::Di(52)) {
        Imp a;
        sbPercentualeImporto(rn + 1037, ta + 276, a.b);
        a = Arr(a, 0);
        const bool meta = rn[1879] == 'X';
        const Imp p = meta ? Imp::Di(50) : Imp::Di(ldlong(ta + 252));
        const Imp limite = Imp::Di(meta ? 207 : 258);
        if (L(rn, 1037) >= limite) {
            M(rn, 1051, Arr(Perc(a, p), 0));
            M(rn, 1058, a - L(rn, 1051));
        } else {
            M(rn, 1058, a);
        }
    }
    if (erede) {
        Azzera(rn, 1110);
        Azzera(rn, 1117);
    }
    // 4. the IRPEF credit of the first pair
    if (!InSimulazione()) {
        M(rn, 1145, L(primo, 1072));
        M(rn, 1208, Max0(L(rn, 1145) - L(rn, 1152)));
        M(rn, 2314, Max0(L(primo, 785) + L(AQ(), 833) - L(primo, 1065)));
        M(rn, 2328, Max0(L(rn, 2314) - L(rn, 2321)));
        M(rn, 1236, Max0(L(rn, 1208) - L(rn, 1229) + (rn[2007] == ' ' ? L(rn, 2328) : Imp())));
    }
    // 5.
    M(rn, 1009, Set(rn, 1110) ? L(rn, 1110) : L(rn, 1051));
    M(rn, 1016, Set(rn, 1117) ? L(rn, 1117) : L(rn, 1058));
    // 6. the credit against the advances
    Imp k = L(rn, 1236), primoUsato, secondoUsato;
    if (rn[1424] == 'X' && rn[1339] == 'X') {
        primoUsato = Min(k, L(rn, 1009));
        k = k - primoUsato;
    }
    if (rn[2001] == 'X' && rn[1340] == 'X') secondoUsato = Min(k, L(rn, 1016));
    M(rn, 1243, primoUsato);
    M(rn, 1250, secondoUsato);
    M(rn, 1400, rn[1424] == 'X' ? L(rn, 1009) - L(rn, 1243) : Imp());
    M(rn, 1407, rn[2001] == 'X' ? L(rn, 1016) - L(rn, 1250) : Imp());
    M(rn, 1264, L(rn, 1400) + L(rn, 1407));
    M(rn, 1257, L(rn, 1236) - L(rn, 1243) - L(rn, 1250));
    if (rn[1424] == ' ') Azzera(rn, 1096);
    if (rn[2001] == ' ') Azzera(rn, 1103);
    M(rn, 2335, L(rn, 1257) + (rn[2007] == 'X' ? L(rn, 2328) : Imp()));
}

void sbCopiaValoriRN(char* primo, const char* secondo) {
    if (primo[272] == 'N') {
        primo[1338] = secondo[1338];
        for (int off : {715, 722, 729, 1145, 1152, 1208, 2314, 2328, 2335}) M(primo, off, L(secondo, off));
    }
    for (int off : {1051, 1058, 1009, 1016, 1236, 1243, 1250, 1257, 1400, 1407, 1264, 1096, 1103})
        M(primo, off, L(secondo, off));
    primo[1339] = secondo[1339];
    primo[1340] = secondo[1340];
}

}  // namespace rn
