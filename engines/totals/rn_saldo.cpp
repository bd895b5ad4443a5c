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
    for (int o : off) t = t + I(rec, o);
    return t;
}

Imp Terzo(const Imp& v) { return (v / 3).Arrotonda(1); }
Imp Perc19(const Imp& v) { return v.Perc(Imp::Da(19)).Arrotonda(1); }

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
            t = t + I(rn, off);
        }
        return (base - t).NonNegativo();
    }
    // A credit set against the rest: the part used and, when given, the part left over.
    void Imputa(const Imp& credito, int usato, int residuo) const {
        Imp v = Resto(usato);
        Metti(rn, usato, credito <= v ? credito : v);
        if (residuo) Metti(rn, residuo, credito > v ? credito - v : Imp());
    }
};

// 23. What is left of each credit of RN 1663 once the tax net of the detractions is used up.
void ResiduiCreditiRN23(char* rn, int z) {
    if (rn[1322] != ' ') return;
    for (int off : {1564, 1571, 2349, 1578, 1450, 1457, 2125}) Azzera(rn, off);
    if (!I(rn, 1663).Positivo()) return;
    Imp t = z ? I(rn, 1002) - I(rn, 27) : I(rn, 1002);
    if (!Nullo(rn, 1642)) {
        Imp x = I(rn, 918) + I(rn, 1642) - t;
        if (x.Positivo()) Metti(rn, 1564, Min((x - I(rn, 1754)).NonNegativo(), I(rn, 1642)));
    }
    const std::pair<int, int> crediti[] = {{1649, 1571}, {1138, 2349}, {1656, 1578},
                                          {1425, 1450}, {1432, 1457}, {2118, 2125}};
    Imp usati;
    for (auto [credito, residuo] : crediti) {
        Imp y = t - I(rn, 918) - usati;
        Imp c = I(rn, credito), r;
        if (y.Positivo()) r = c > y ? c - y : Imp();
        else r = c;
        Metti(rn, residuo, r);
        usati = usati + (c - r);
    }
}

// 24. Deductions that found no room in the income.
void DeduzioniNonAssorbite24(char* rn, int z) {
    const char* rp = RP();
    const char* ro = RO();
    for (int off : {1865, 2279, 2111, 687, 708, 41, 2237, 2384}) Azzera(rn, off);
    Imp a = I(rn, 1201);
    if (z) {
        a = I(ro, 1698) + I(ro, 1187);
        if (I(rn, 1187) < a) a = Imp();
    }
    if (!a.Zero()) return;
    Imp s = Somme(rp, {1686, 789, 132, 796, 927, 913, 1568, 1575, 276});
    Imp reddito = z ? I(rn, 1187) - I(ro, 1698) - I(ro, 1187)
                    : I(rn, 890) + I(rn, 209) - I(rn, 1698) - I(rn, 1187);
    Imp b = (reddito + s).NonNegativo();
    Imp r = (s - b).NonNegativo();
    const std::pair<int, int> quote[] = {{1686, 687}, {927, 41},   {789, 2111}, {913, 708},
                                        {132, 2279}, {1568, 2237}, {796, 1865}, {1575, 2384}};
    for (auto [da, a2] : quote) {
        Imp q = Min(I(rp, da), r).NonNegativo();
        Metti(rn, a2, q);
        r = (r - q).NonNegativo();
    }
}

// 29. The tax code of the balance and the F24 amounts that follow it.
void CodiceTributoSaldo29(char* rn, int nuovo) {
    if (rn[1320] != '2') {
        std::memcpy(rn + 4292, "4001", 4);
        Metti(rn, 181, I(rn, 258));
        if (nuovo) {
            rn[1083] = 'X';
            if (Nullo(rn, 1719)) Metti(rn, 1719, I(rn, 181));
        }
        Azzera(rn, 1356);
        if (rn[272] == 'N') Azzera(rn, 1379);
    } else {
        Metti(rn, 1356, I(AQ(), 168));
        if (nuovo && Nullo(rn, 1379)) Metti(rn, 1379, I(rn, 1356));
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
    Metti(rn, 188, Somme(rn, {1379, 1719, 1292}));
    if (rn[1321] == ' ') Metti(rn, 132, Somme(aq, {175, 182, 189, 196, 203}).Arrotonda(1));
    if (rn[1449] == ' ') Metti(rn, 1733, WIsCompilato("740_CM") ? Imp() : I(aq, 595).Arrotonda(1));
    Metti(rn, 195, Somme(rn, {1810, 589, 132, 1726, 1733, 960}) - I(rn, 1285));
    Metti(rn, 1845, I(RP(), 2011));
    const char* g = RegistroDichiarante();
    if (!g || (g[strproc::G_Flag1440] == ' ' && g[strproc::G_Flag1436] == ' ' && g[strproc::G_Flag456] == ' ')) {
        Azzera(rn, 1124);
        Azzera(rn, 111);
    }
}

// 31. The summary of the detractions the integrative treatment is measured against.
void RiepilogoTrattamento31(char* rn) {
    Metti(rn, 4236, Somme(rn, {1740, 1747, 1754, 1917}));
    Metti(rn, 4243, I(rn, 1924));
    if (rn[2771] != ' ') return;
    Metti(rn, 2447, I(rn, 4236));
    Metti(rn, 2454, I(rn, 4243));
    const std::pair<int, int> righe[] = {{4278, 2678}, {4285, 2692}, {4250, 2461}, {4257, 2468}, {4264, 2475}};
    const int detrazione[] = {2685, 2699, 2496, 2503, 2510};
    for (int i = 0; i < 5; ++i) {
        Metti(rn, righe[i].second, I(rn, righe[i].first));
        Metti(rn, detrazione[i], Perc19(I(rn, righe[i].second)));
    }
    Metti(rn, 2482, I(rn, 4271));
    Metti(rn, 2489, Somme(rn, {2447, 2454, 2685, 2699, 2496, 2503, 2510, 2482}));
}

// 32. The integrative treatment of employees (the amount due, received or given back).
void TrattamentoIntegrativo32(char* rn) {
    if (rn[272] != 'N') return;
    Stato& st = S();
    char* aq = AQ();
    for (int off : {1513, 1534, 1541}) Azzera(rn, off);
    Imp w = I(aq, 0) + (aq[1240] == 'X' ? I(aq, 14) : Imp());
    Imp g = I(rn, 1044) - I(rn, 1698) + I(aq, 560) + I(aq, 1092);
    Metti(st.RedditoRiferimento, 0, g);
    Imp u = w + I(aq, 826);
    if (!u.Zero()) {
        Imp t;
        fnImpostaLordaPerScaglioni(u.Dati(), t.Dati());
        char lavoro[7], pensione[7], altri[7], flag, e[7];
        cfinit(e, 0, 7, 5);
        sbDetrazioniLavoro(lavoro, pensione, altri, &flag, u, rn, e);
        if ((t - Imp::Di(e, 0)).Positivo()) st.nIndicatoreTrattamento = -1;
    }
    int giorni = ldint(aq + 1225);
    const bool spetta = w.Positivo() && st.nIndicatoreTrattamento == -1;
    const Imp intero = Imp::Da(1200);
    bool conX = false;
    Imp x;
    if (spetta && g <= Imp::Da(15000)) {
        x = (intero * giorni / 365).Arrotonda(1);
        conX = true;
    } else if (spetta && g > Imp::Da(15000) && g <= Imp::Da(28000)) {
        Imp d = I(rn, 2489) - I(rn, 1002);
        Imp e = d.Positivo() ? Min(d, intero) : Imp();
        if (e.Positivo()) {
            x = (e * giorni / 365).Arrotonda(1);
            conX = true;
        } else {
            Metti(rn, 1541, I(aq, 1085));
        }
    } else {
        Metti(rn, 1541, I(aq, 1085));
    }
    if (!conX) return;
    Imp y = x - I(aq, 1085);
    Metti(rn, 1513, x);
    if (y.Positivo()) Metti(rn, 1534, y);
    else if (y.Negativo()) Metti(rn, 1541, Imp() - y);
}

// 33. The balance: tax due or credit.
void Saldo33(char* rn) {
    if (rn[272] != 'N') return;
    const char* aq = AQ();
    Imp x = I(rn, 160) + (I(rn, 1037).Negativo() ? Imp() : I(rn, 1527));
    Imp s = I(rn, 1037) - x + I(rn, 188) + I(rn, 1782) - I(rn, 195) + I(rn, 2020) + I(rn, 876) +
            I(rn, 988) + I(rn, 995) + I(rn, 1845) - I(rn, 1124) + I(rn, 111) - I(rn, 1534) +
            I(rn, 1541) + I(aq, 224);
    if (s.Negativo()) {
        Metti(rn, 1072, Imp() - s);
        Azzera(rn, 1065);
    } else {
        Metti(rn, 1065, s);
        Azzera(rn, 1072);
    }
    Metti(rn, 785, Min(I(aq, 588), I(rn, 1065)));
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
        Contro k{rn, z ? I(rn, 1002) - I(rn, 27) - I(rn, 918) - I(rn, 1663) : I(rn, 1030)};
        // 1.
        Azzera(rn, 953);
        Metti(rn, 1166, Min(Min(k.base, I(aq, 399) - I(aq, 413)), Imp::Da(16000) - I(aq, 413)));
        // 2.
        {
            Imp cc = (I(aq, 392) - I(aq, 406)).NonNegativo();
            Imp v = k.base - I(rn, 1166);
            if (z) v = v.NonNegativo();
            if (cc <= v) {
                Metti(rn, 1159, cc);
            } else {
                Metti(rn, 1159, v);
                Metti(rn, 953, cc - v);
            }
            if (I(rn, 1159).Negativo()) Azzera(rn, 1159);
        }
        // 3.
        if (rn[2004] == ' ') Metti(rn, 20, (Somme(aq, {49, 63, 84, 105, 91}) - I(aq, 364)).NonNegativo());
        // 4.
        if (!z) {
            Metti(rn, 638, Terzo(Min(I(cr, 324).Perc(Imp::Da(65)), I(rn, 1201).Perc(Imp::Da(15)))));
            Metti(rn, 645, I(rn, 638) + Somme(cr, {339, 346, 381}) + Terzo(I(cr, 353)) - I(aq, 280));
        }
        k.Imputa(I(rn, 645), 652, 1761);
        // 5.
        if (!z) Metti(rn, 2244, I(cr, 430) - I(aq, 301));
        k.Imputa(I(rn, 2244), 2251, 2265);
        // 6.
        Metti(rn, 2188, I(cr, 444) - I(cr, 409) - I(aq, 308));
        k.Imputa(I(rn, 2188), 2258, 2272);
        // 7.
        Azzera(rn, 2034);
        if (!Nullo(rn, 1754) && (!Nullo(rn, 890) || aq[1243] == 'X')) {
            Imp x = I(rn, 918) + I(rn, 1642) - (z ? I(rn, 1002) - I(rn, 27) : I(rn, 1002));
            if (x.Positivo()) Metti(rn, 2034, Min(x, I(rn, 1754)));
        }
        Metti(rn, 2041, I(rn, 2034) + I(rn, 393));
        // 8.
        Metti(rn, 925, Min((Somme(aq, {42, 56, 70, 77}) - I(aq, 371)).NonNegativo(), (I(rn, 209) - I(aq, 371)).NonNegativo()));
        // 9.
        Metti(rn, 967, (I(cr, 49) + Somme(aq, {112, 126, 119, 28, 98, 896})).NonNegativo());
        Metti(rn, 939, (I(rn, 967) + I(rn, 981) - I(aq, 378)).NonNegativo());
        // 10.
        if (!z) Metti(rn, 139, I(aq, 945) + Terzo(I(aq, 245)) - I(aq, 287));
        k.Imputa(I(rn, 139), 153, 946);
        // 11.
        if (!z) {
            Metti(rn, 372, Terzo(Min(I(aq, 917).Perc(Imp::Da(65)), I(rn, 1201).Perc(Imp::Da(20)))));
            Metti(rn, 519, I(rn, 372) + Terzo(I(aq, 952)) - I(aq, 294));
        }
        k.Imputa(I(rn, 519), 603, 1372);
        // 12.
        Metti(rn, 2097, I(aq, 959) - I(aq, 973));
        Metti(rn, 1499, k.Resto(1499) >= I(rn, 2097) ? I(rn, 2097) : Imp());
        // 13.
        Metti(rn, 2104, I(aq, 252) + I(aq, 966));
        k.Imputa(I(rn, 2104), 1506, 1592);
        // 14., 15.
        Metti(rn, 2426, (I(aq, 1120) - I(aq, 1134)).NonNegativo());
        k.Imputa(I(rn, 2426), 1299, 2370);
        Metti(rn, 2433, (I(aq, 1127) - I(aq, 1141)).NonNegativo());
        k.Imputa(I(rn, 2433), 2342, 2377);
        // 16.
        if (!z) {
            Metti(rn, 2601, Terzo(Min(I(aq, 938).Perc(Imp::Da(65)), I(rn, 1201).Perc(Imp::Da(15)))));
            Metti(rn, 2608, (I(rn, 2601) + Terzo(I(aq, 987)) - I(aq, 1015)).NonNegativo());
        }
        k.Imputa(I(rn, 2608), 2615, 2517);
        // 17., 18.
        if (rn[2005] == 'X') {
            Metti(rn, 2622, (I(aq, 1050) - I(aq, 1218)).NonNegativo());
            k.Imputa(I(rn, 2622), 2629, 2524);
        }
        if (rn[2006] == 'X') {
            Metti(rn, 2636, (I(aq, 1148) - I(aq, 1155)).NonNegativo());
            k.Imputa(I(rn, 2636), 2643, 2531);
        }
        // 19., 20.
        Metti(rn, 2650, (I(aq, 1162).Perc(Imp::Da(30)) / 3 + I(aq, 1197) - I(aq, 1190) - I(aq, 1169)).NonNegativo());
        k.Imputa(I(rn, 2650), 2657, 2538);
        Metti(rn, 2664, (I(aq, 1176).Perc(Imp::Da(60)) / 3 + I(aq, 1211) - I(aq, 1204) - I(aq, 1183)).NonNegativo());
        k.Imputa(I(rn, 2664), 2671, 2545);
        // 21.
        Azzera(rn, 2552);
        if (rp[268] == 'X') {
            Imp extra = Somme(rp, {42, 26, 34}) - Imp::Da(129);
            Metti(rn, 2552, I(rp, 50) + (extra.Positivo() ? extra : Imp()));
        }
        // 22.
        if (rn[1548] == ' ') Metti(rn, 1803, I(rn, 407));
        if (rn[1556] == ' ') Metti(rn, 202, I(rn, 1980));
        // 23., 24.
        ResiduiCreditiRN23(rn, z);
        DeduzioniNonAssorbite24(rn, z);
        // 25. the difference, RN34
        zfu = fnCampiRNoRS4Compilati(z) != 0;
        if (zfu) {
            sbRideterminaRNZfu(rn);
            Metti(rn, 1037, I(rn, 1180));
        } else {
            Metti(rn, 1037, I(rn, 1030) - Somme(rn, {1166, 1159, 20, 652, 2251, 2258, 2041, 925, 939, 153, 603, 1499, 1506,
                                                 1299, 2342, 2615, 2629, 2643, 2657, 2671}) +
                            I(rn, 1271) - I(rn, 202));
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
            Imp v = I(rn, 736);
            if (I(rn, 1037).Negativo()) v = Imp();
            else if (I(rn, 1037) < v) v = I(rn, 1037);
            Imp limite = Imp::Di(st.ImpostaRideterminata, 0) - I(rn, 1585) - I(rn, 1677) + I(rp, 1759) - I(rn, 202);
            Metti(rn, 736, Min(v, limite));
        } else if (zfu) {
            Metti(rn, 1527, I(rn, 736));
        } else if (I(rn, 1037).Negativo()) {
            Azzera(rn, 1527);
        } else if (I(rn, 1037) < I(rn, 1527)) {
            Metti(rn, 1527, I(rn, 1037));
        }
        // 28.
        Metti(rn, 90, I(rn, 1527) - I(rn, 76));
        Metti(rn, 1330, Somme(aq, {140, 154, 161, 147}));
        if (!InSimulazione()) Metti(rn, 83, I(aq, 791));
        Metti(rn, 160, Somme(rn, {1323, 1330, 83, 554}));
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
        Metti(rn, 715, I(rn, 890));
        Metti(rn, 722, I(rn, 1030));
        Metti(rn, 729, I(rn, 1037));
    }
    // 3. the advances: none below 52 (the law's 51.65); two instalments from 258 (the law's
    // 257.52), 207 when RN{1879} asks for the halves
    Azzera(rn, 1051);
    Azzera(rn, 1058);
    if (!erede && I(rn, 1037) >= Imp::Da(52)) {
        Imp a;
        sbPercentualeImporto(rn + 1037, ta + 276, a.Dati());
        a = a.Arrotonda(0);
        const bool meta = rn[1879] == 'X';
        const Imp p = meta ? Imp::Da(50) : Imp::Da(ldlong(ta + 252));
        const Imp limite = Imp::Da(meta ? 207 : 258);
        if (I(rn, 1037) >= limite) {
            Metti(rn, 1051, a.Perc(p).Arrotonda(0));
            Metti(rn, 1058, a - I(rn, 1051));
        } else {
            Metti(rn, 1058, a);
        }
    }
    if (erede) {
        Azzera(rn, 1110);
        Azzera(rn, 1117);
    }
    // 4. the IRPEF credit of the first pair
    if (!InSimulazione()) {
        Metti(rn, 1145, I(primo, 1072));
        Metti(rn, 1208, (I(rn, 1145) - I(rn, 1152)).NonNegativo());
        Metti(rn, 2314, (I(primo, 785) + I(AQ(), 833) - I(primo, 1065)).NonNegativo());
        Metti(rn, 2328, (I(rn, 2314) - I(rn, 2321)).NonNegativo());
        Metti(rn, 1236, (I(rn, 1208) - I(rn, 1229) + (rn[2007] == ' ' ? I(rn, 2328) : Imp())).NonNegativo());
    }
    // 5.
    Metti(rn, 1009, !Nullo(rn, 1110) ? I(rn, 1110) : I(rn, 1051));
    Metti(rn, 1016, !Nullo(rn, 1117) ? I(rn, 1117) : I(rn, 1058));
    // 6. the credit against the advances
    Imp k = I(rn, 1236), primoUsato, secondoUsato;
    if (rn[1424] == 'X' && rn[1339] == 'X') {
        primoUsato = Min(k, I(rn, 1009));
        k = k - primoUsato;
    }
    if (rn[2001] == 'X' && rn[1340] == 'X') secondoUsato = Min(k, I(rn, 1016));
    Metti(rn, 1243, primoUsato);
    Metti(rn, 1250, secondoUsato);
    Metti(rn, 1400, rn[1424] == 'X' ? I(rn, 1009) - I(rn, 1243) : Imp());
    Metti(rn, 1407, rn[2001] == 'X' ? I(rn, 1016) - I(rn, 1250) : Imp());
    Metti(rn, 1264, I(rn, 1400) + I(rn, 1407));
    Metti(rn, 1257, I(rn, 1236) - I(rn, 1243) - I(rn, 1250));
    if (rn[1424] == ' ') Azzera(rn, 1096);
    if (rn[2001] == ' ') Azzera(rn, 1103);
    Metti(rn, 2335, I(rn, 1257) + (rn[2007] == 'X' ? I(rn, 2328) : Imp()));
}

void sbCopiaValoriRN(char* primo, const char* secondo) {
    if (primo[272] == 'N') {
        primo[1338] = secondo[1338];
        for (int off : {715, 722, 729, 1145, 1152, 1208, 2314, 2328, 2335}) Metti(primo, off, I(secondo, off));
    }
    for (int off : {1051, 1058, 1009, 1016, 1236, 1243, 1250, 1257, 1400, 1407, 1264, 1096, 1103})
        Metti(primo, off, I(secondo, off));
    primo[1339] = secondo[1339];
    primo[1340] = secondo[1340];
}

}  // namespace rn
