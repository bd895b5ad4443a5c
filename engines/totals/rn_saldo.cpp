// The end of the RN computation for quadro RN itself: the credits set one after another against
// the net tax, the difference RN34, the credits of quadro RU, the integrative treatment of
// employees, the balance, and in the second pass the advances with the credit used against them.
#include <cstring>

#include "engines/totals/campi_rn.h"
#include "engines/totals/rn_interno.h"
#include "ret/contesto.h"
#include "services/servizisuite.h"

namespace rn {

using namespace campo;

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

// What is left of each credit of RN 1663 once the tax net of the detractions is used up.
void ResiduiCreditiRN(char* rn, int z) {
    if (rn[ManualeRipartoResiduo] != NonBarrato) return;
    for (int off : {1564, 1571, 2349, 1578, 1450, 1457, 2125}) Azzera(rn, off);
    if (!I(rn, TotaleCrediti).Positivo()) return;
    Imp t = z ? I(rn, ImpostaLorda) - I(rn, ImpostaLordaRideterminata) : I(rn, ImpostaLorda);
    if (!Nullo(rn, DetrazioneSpeseMediche)) {
        Imp x = I(rn, TotaleDetrazioni) + I(rn, DetrazioneSpeseMediche) - t;
        if (x.Positivo())
            Metti(rn, 1564,
                  Min((x - I(rn, DetrazioneFamigliaNumerosa)).NonNegativo(), I(rn, DetrazioneSpeseMediche)));
    }
    const std::pair<int, int> crediti[] = {{1649, 1571}, {1138, 2349}, {1656, 1578},
                                          {1425, 1450}, {1432, 1457}, {2118, 2125}};
    Imp usati;
    for (auto [credito, residuo] : crediti) {
        Imp y = t - I(rn, TotaleDetrazioni) - usati;
        Imp c = I(rn, credito), r;
        if (y.Positivo()) r = c > y ? c - y : Imp();
        else r = c;
        Metti(rn, residuo, r);
        usati = usati + (c - r);
    }
}

// Deductions that found no room in the income.
void DeduzioniNonAssorbite(char* rn, int z) {
    const char* rp = RP();
    const char* ro = RO();
    for (int off : {1865, 2279, 2111, 687, 708, 41, 2237, 2384}) Azzera(rn, off);
    Imp a = I(rn, RedditoImponibile);
    if (z) {
        a = I(ro, DeduzioneImponibile) + I(ro, OneriDeducibili);
        if (I(rn, OneriDeducibili) < a) a = Imp();
    }
    if (!a.Zero()) return;
    Imp s = Somme(rp, {1686, 789, 132, 796, 927, 913, 1568, 1575, 276});
    Imp reddito = z ? I(rn, OneriDeducibili) - I(ro, DeduzioneImponibile) - I(ro, OneriDeducibili)
                    : I(rn, RedditoComplessivo) + I(rn, RedditoAssorbePerdite) - I(rn, DeduzioneImponibile) -
                          I(rn, OneriDeducibili);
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

// The tax code of the balance and the F24 amounts that follow it.
void CodiceTributoSaldo(char* rn, int nuovo) {
    if (rn[1320] != '2') {
        std::memcpy(rn + 4292, "4001", 4);
        Metti(rn, 181, I(rn, 258));
        if (nuovo) {
            rn[1083] = Barrato;
            if (Nullo(rn, 1719)) Metti(rn, 1719, I(rn, 181));
        }
        Azzera(rn, 1356);
        if (rn[FlagCalcolo] == Automatico) Azzera(rn, 1379);
    } else {
        Metti(rn, 1356, I(AQ(), 168));
        if (nuovo && Nullo(rn, 1379)) Metti(rn, 1379, I(rn, 1356));
        std::memset(rn + 4292, ' ', 4);
        Azzera(rn, 181);
        if (rn[FlagCalcolo] == Automatico) {
            Azzera(rn, 1719);
            rn[1083] = NonBarrato;
        }
    }
}

// Credits used in F24, advances paid and the amounts of the balance.
void VersamentiSaldo(char* rn) {
    if (rn[FlagCalcolo] != Automatico) return;
    const char* aq = AQ();
    Metti(rn, 188, Somme(rn, {1379, 1719, 1292}));
    if (rn[Manuale132] == NonBarrato) Metti(rn, 132, Somme(aq, {175, 182, 189, 196, 203}).Arrotonda(1));
    if (rn[Manuale1733] == NonBarrato)
        Metti(rn, 1733, WIsCompilato("740_CM") ? Imp() : I(aq, 595).Arrotonda(1));
    Metti(rn, 195, Somme(rn, {1810, 589, 132, 1726, 1733, 960}) - I(rn, 1285));
    Metti(rn, 1845, I(RP(), 2011));
    const char* g = RegistroDichiarante();
    if (!g || (g[strproc::G_Flag1440] == ' ' && g[strproc::G_Flag1436] == ' ' && g[strproc::G_Flag456] == ' ')) {
        Azzera(rn, 1124);
        Azzera(rn, 111);
    }
}

// The summary of the detractions the integrative treatment is measured against.
void RiepilogoTrattamento(char* rn) {
    Metti(rn, 4236,
          Somme(rn,
                {DetrazioneConiuge, DetrazioneFigli, DetrazioneFamigliaNumerosa, DetrazioneAltriFamiliari}));
    Metti(rn, 4243, I(rn, DetrazioneLavoroDipendente));
    if (rn[ManualeTrattamentoIntegrativo] != NonBarrato) return;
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

// The integrative treatment of employees (the amount due, received or given back).
void TrattamentoIntegrativo(char* rn) {
    if (rn[FlagCalcolo] != Automatico) return;
    Stato& st = S();
    char* aq = AQ();
    for (int off : {1513, 1534, 1541}) Azzera(rn, off);
    Imp w = I(aq, 0) + (aq[altri::RedditoSopraSoglia] == Barrato ? I(aq, 14) : Imp());
    Imp g = I(rn, RedditoComplessivoEsteso) - I(rn, DeduzioneImponibile) + I(aq, 560) + I(aq, 1092);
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
    int giorni = ldint(aq + altri::GiorniLavoro);
    const bool spetta = w.Positivo() && st.nIndicatoreTrattamento == -1;
    const Imp intero = Imp::Da(1200);
    bool conX = false;
    Imp x;
    if (spetta && g <= Imp::Da(15000)) {
        x = (intero * giorni / 365).Arrotonda(1);
        conX = true;
    } else if (spetta && g > Imp::Da(15000) && g <= Imp::Da(28000)) {
        Imp d = I(rn, 2489) - I(rn, ImpostaLorda);
        Imp e = d.Positivo() ? Min(d, intero) : Imp();
        if (e.Positivo()) {
            x = (e * giorni / 365).Arrotonda(1);
            conX = true;
        } else {
            Metti(rn, TrattamentoDaRestituire, I(aq, 1085));
        }
    } else {
        Metti(rn, TrattamentoDaRestituire, I(aq, 1085));
    }
    if (!conX) return;
    Imp y = x - I(aq, 1085);
    Metti(rn, TrattamentoDovuto, x);
    if (y.Positivo()) Metti(rn, TrattamentoDaRicevere, y);
    else if (y.Negativo()) Metti(rn, TrattamentoDaRestituire, Imp() - y);
}

// The balance: tax due or credit.
void SaldoFinale(char* rn) {
    if (rn[FlagCalcolo] != Automatico) return;
    const char* aq = AQ();
    Imp x = I(rn, 160) + (I(rn, Differenza).Negativo() ? Imp() : I(rn, CreditiUtilizzati));
    Imp s = I(rn, Differenza) - x + I(rn, 188) + I(rn, 1782) - I(rn, 195) + I(rn, 2020) + I(rn, 876) +
            I(rn, 988) + I(rn, 995) + I(rn, 1845) - I(rn, 1124) + I(rn, 111) - I(rn, TrattamentoDaRicevere) +
            I(rn, TrattamentoDaRestituire) + I(aq, 224);
    if (s.Negativo()) {
        Metti(rn, SaldoCredito, Imp() - s);
        Azzera(rn, SaldoDebito);
    } else {
        Metti(rn, SaldoDebito, s);
        Azzera(rn, SaldoCredito);
    }
    Metti(rn, 785, Min(I(aq, 588), I(rn, SaldoDebito)));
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
    const bool c = rn[FlagCalcolo] == Automatico || st.bSecondoPassaggio == 1;
    bool zfu = false;
    if (c) {
        Contro k{rn, z ? I(rn, ImpostaLorda) - I(rn, ImpostaLordaRideterminata) - I(rn, TotaleDetrazioni) -
                             I(rn, TotaleCrediti)
                       : I(rn, ImpostaNetta)};
        // The credits set against the tax one after another: each takes what the ones before left
        // of the base (Contro), its used and left-over parts in their fields.
        Azzera(rn, 953);
        Metti(rn, 1166, Min(Min(k.base, I(aq, 399) - I(aq, 413)), Imp::Da(16000) - I(aq, 413)));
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
        // The credit of row RN29, unless typed.
        if (rn[ManualeCreditoRN29] == NonBarrato)
            Metti(rn, CreditoRN29, (Somme(aq, {49, 63, 84, 105, 91}) - I(aq, 364)).NonNegativo());
        if (!z) {
            Metti(rn, 638,
                  Terzo(Min(I(cr, 324).Perc(Imp::Da(65)), I(rn, RedditoImponibile).Perc(Imp::Da(15)))));
            Metti(rn, 645, I(rn, 638) + Somme(cr, {339, 346, 381}) + Terzo(I(cr, 353)) - I(aq, 280));
        }
        k.Imputa(I(rn, 645), 652, 1761);
        if (!z) Metti(rn, 2244, I(cr, 430) - I(aq, 301));
        k.Imputa(I(rn, 2244), 2251, 2265);
        Metti(rn, 2188, I(cr, 444) - I(cr, 409) - I(aq, 308));
        k.Imputa(I(rn, 2188), 2258, 2272);
        // The large-family detraction the tax could not absorb, with the rent detractions not used.
        Azzera(rn, 2034);
        if (!Nullo(rn, DetrazioneFamigliaNumerosa) &&
            (!Nullo(rn, RedditoComplessivo) || aq[altri::RedditiPresenti] == Barrato)) {
            Imp x = I(rn, TotaleDetrazioni) + I(rn, DetrazioneSpeseMediche) -
                    (z ? I(rn, ImpostaLorda) - I(rn, ImpostaLordaRideterminata) : I(rn, ImpostaLorda));
            if (x.Positivo()) Metti(rn, 2034, Min(x, I(rn, DetrazioneFamigliaNumerosa)));
        }
        Metti(rn, 2041, I(rn, 2034) + I(rn, DetrazioniCanoniNonUsate));
        Metti(rn, 925,
              Min((Somme(aq, {42, 56, 70, 77}) - I(aq, 371)).NonNegativo(),
                  (I(rn, RedditoAssorbePerdite) - I(aq, 371)).NonNegativo()));
        Metti(rn, 967, (I(cr, 49) + Somme(aq, {112, 126, 119, 28, 98, 896})).NonNegativo());
        Metti(rn, 939, (I(rn, 967) + I(rn, 981) - I(aq, 378)).NonNegativo());
        if (!z) Metti(rn, 139, I(aq, 945) + Terzo(I(aq, 245)) - I(aq, 287));
        k.Imputa(I(rn, 139), 153, 946);
        if (!z) {
            Metti(rn, 372,
                  Terzo(Min(I(aq, 917).Perc(Imp::Da(65)), I(rn, RedditoImponibile).Perc(Imp::Da(20)))));
            Metti(rn, 519, I(rn, 372) + Terzo(I(aq, 952)) - I(aq, 294));
        }
        k.Imputa(I(rn, 519), 603, 1372);
        Metti(rn, 2097, I(aq, 959) - I(aq, 973));
        Metti(rn, 1499, k.Resto(1499) >= I(rn, 2097) ? I(rn, 2097) : Imp());
        Metti(rn, 2104, I(aq, 252) + I(aq, 966));
        k.Imputa(I(rn, 2104), 1506, 1592);
        Metti(rn, 2426, (I(aq, 1120) - I(aq, 1134)).NonNegativo());
        k.Imputa(I(rn, 2426), 1299, 2370);
        Metti(rn, 2433, (I(aq, 1127) - I(aq, 1141)).NonNegativo());
        k.Imputa(I(rn, 2433), 2342, 2377);
        if (!z) {
            Metti(rn, 2601,
                  Terzo(Min(I(aq, 938).Perc(Imp::Da(65)), I(rn, RedditoImponibile).Perc(Imp::Da(15)))));
            Metti(rn, 2608, (I(rn, 2601) + Terzo(I(aq, 987)) - I(aq, 1015)).NonNegativo());
        }
        k.Imputa(I(rn, 2608), 2615, 2517);
        if (rn[2005] == Barrato) {
            Metti(rn, 2622, (I(aq, 1050) - I(aq, 1218)).NonNegativo());
            k.Imputa(I(rn, 2622), 2629, 2524);
        }
        if (rn[2006] == Barrato) {
            Metti(rn, 2636, (I(aq, 1148) - I(aq, 1155)).NonNegativo());
            k.Imputa(I(rn, 2636), 2643, 2531);
        }
        Metti(rn, 2650, (I(aq, 1162).Perc(Imp::Da(30)) / 3 + I(aq, 1197) - I(aq, 1190) - I(aq, 1169)).NonNegativo());
        k.Imputa(I(rn, 2650), 2657, 2538);
        Metti(rn, 2664, (I(aq, 1176).Perc(Imp::Da(60)) / 3 + I(aq, 1211) - I(aq, 1204) - I(aq, 1183)).NonNegativo());
        k.Imputa(I(rn, 2664), 2671, 2545);
        // The medical expenses of RP{268} above their franchise of 129.
        Azzera(rn, 2552);
        if (rp[268] == Barrato) {
            Imp extra = Somme(rp, {42, 26, 34}) - Imp::Da(129);
            Metti(rn, 2552, I(rp, 50) + (extra.Positivo() ? extra : Imp()));
        }
        // The withholdings, unless typed.
        if (rn[ManualeAltreRitenute] == NonBarrato) Metti(rn, AltreRitenuteSubite, I(rn, 407));
        if (rn[ManualeRitenuteTotali] == NonBarrato) Metti(rn, RitenuteTotali, I(rn, 1980));
        ResiduiCreditiRN(rn, z);
        DeduzioniNonAssorbite(rn, z);
        // The difference, row RN34.
        zfu = fnCampiRNoRS4Compilati(z) != 0;
        if (zfu) {
            sbRideterminaRNZfu(rn);
            Metti(rn, Differenza, I(rn, ZfuDifferenza));
        } else {
            Metti(rn, Differenza,
                  I(rn, ImpostaNetta) -
                      Somme(rn, {1166, 1159, CreditoRN29, 652,  2251, 2258, 2041, 925,  939,  153,
                                 603,  1499, 1506,        1299, 2342, 2615, 2629, 2643, 2657, 2671}) +
                      I(rn, RitenuteNonUtilizzate) - I(rn, RitenuteTotali));
            if (!z) Azzera(rn, ImpostaLordaRideterminata);
            if (rn[1421] == NonBarrato) {
                rn[1337] = NonBarrato;
                sbAzzeraColonneZfu(rn);
            }
        }
        // The ZFU results, the advances.
        if (zfu) sbCopiaColonneZfu(rn);
        sbCalcolaAccontiRN(rn);
        if (st.bSecondoPassaggio == 1) return;
        // The credits of quadro RU used against the difference.
        if (z) {
            Imp v = I(rn, 736);
            if (I(rn, Differenza).Negativo()) v = Imp();
            else if (I(rn, Differenza) < v) v = I(rn, Differenza);
            Imp limite = Imp::Di(st.ImpostaRideterminata, 0) - I(rn, ZfuTotaleDetrazioni) -
                         I(rn, ZfuTotaleCrediti) + I(rp, 1759) - I(rn, RitenuteTotali);
            Metti(rn, 736, Min(v, limite));
        } else if (zfu) {
            Metti(rn, CreditiUtilizzati, I(rn, 736));
        } else if (I(rn, Differenza).Negativo()) {
            Azzera(rn, CreditiUtilizzati);
        } else if (I(rn, Differenza) < I(rn, CreditiUtilizzati)) {
            Metti(rn, CreditiUtilizzati, I(rn, Differenza));
        }
        // The credits of row RN36.
        Metti(rn, 90, I(rn, CreditiUtilizzati) - I(rn, 76));
        Metti(rn, 1330, Somme(aq, {140, 154, 161, 147}));
        if (!InSimulazione()) Metti(rn, 83, I(aq, 791));
        Metti(rn, 160, Somme(rn, {1323, 1330, 83, 554}));
    }
    // The balance and its tax codes, whatever the mode.
    CodiceTributoSaldo(rn, nuovo);
    VersamentiSaldo(rn);
    RiepilogoTrattamento(rn);
    TrattamentoIntegrativo(rn);
    SaldoFinale(rn);
}

void sbCalcolaAccontiRN(char* rn) {
    Stato& st = S();
    if (!QuadroAttivo("740_RN") || st.bSecondoPassaggio != 1) return;
    const char* primo = st.b.CopiaPrimaCoppia;
    const char* ta = st.b.RecTabellaAcconti;
    const char* g = RegistroDichiarante();
    const bool erede = g && ldint(g + strproc::G_TipoDichiarazione) == TipoDichiarazioneErede;
    // The particular cases of RN61.
    if (erede) rn[RiportoSecondoPassaggio] = NonBarrato;
    for (int off : {715, 722, 729}) Azzera(rn, off);
    if (rn[RiportoSecondoPassaggio] == Barrato) {
        Metti(rn, 715, I(rn, RedditoComplessivo));
        Metti(rn, 722, I(rn, ImpostaNetta));
        Metti(rn, 729, I(rn, Differenza));
    }
    // The advances: none below 52 (the law's 51.65); two instalments from 258 (the law's
    // 257.52), 207 when RN{1879} asks for the halves
    Azzera(rn, PrimoAcconto);
    Azzera(rn, SecondoAcconto);
    if (!erede && I(rn, Differenza) >= Imp::Da(52)) {
        Imp a;
        sbPercentualeImporto(rn + Differenza, ta + 276, a.Dati());
        a = a.Arrotonda(0);
        const bool meta = rn[1879] == Barrato;
        const Imp p = meta ? Imp::Da(50) : Imp::Da(ldlong(ta + 252));
        const Imp limite = Imp::Da(meta ? 207 : 258);
        if (I(rn, Differenza) >= limite) {
            Metti(rn, PrimoAcconto, a.Perc(p).Arrotonda(0));
            Metti(rn, SecondoAcconto, a - I(rn, PrimoAcconto));
        } else {
            Metti(rn, SecondoAcconto, a);
        }
    }
    if (erede) {
        Azzera(rn, PrimoAccontoIndicato);
        Azzera(rn, SecondoAccontoIndicato);
    }
    // The IRPEF credit of the first pair.
    if (!InSimulazione()) {
        Metti(rn, 1145, I(primo, SaldoCredito));
        Metti(rn, 1208, (I(rn, 1145) - I(rn, 1152)).NonNegativo());
        Metti(rn, 2314, (I(primo, 785) + I(AQ(), 833) - I(primo, SaldoDebito)).NonNegativo());
        Metti(rn, 2328, (I(rn, 2314) - I(rn, 2321)).NonNegativo());
        Metti(rn, 1236,
              (I(rn, 1208) - I(rn, 1229) + (rn[2007] == NonBarrato ? I(rn, 2328) : Imp())).NonNegativo());
    }
    // The advances used: as typed, else as computed.
    Metti(rn, PrimoAccontoUsato,
          !Nullo(rn, PrimoAccontoIndicato) ? I(rn, PrimoAccontoIndicato) : I(rn, PrimoAcconto));
    Metti(rn, SecondoAccontoUsato,
          !Nullo(rn, SecondoAccontoIndicato) ? I(rn, SecondoAccontoIndicato) : I(rn, SecondoAcconto));
    // The credit against the advances.
    Imp k = I(rn, 1236), primoUsato, secondoUsato;
    if (rn[1424] == Barrato && rn[1339] == Barrato) {
        primoUsato = Min(k, I(rn, PrimoAccontoUsato));
        k = k - primoUsato;
    }
    if (rn[2001] == Barrato && rn[1340] == Barrato) secondoUsato = Min(k, I(rn, SecondoAccontoUsato));
    Metti(rn, CreditoSulPrimoAcconto, primoUsato);
    Metti(rn, CreditoSulSecondoAcconto, secondoUsato);
    Metti(rn, PrimoAccontoResiduo,
          rn[1424] == Barrato ? I(rn, PrimoAccontoUsato) - I(rn, CreditoSulPrimoAcconto) : Imp());
    Metti(rn, SecondoAccontoResiduo,
          rn[2001] == Barrato ? I(rn, SecondoAccontoUsato) - I(rn, CreditoSulSecondoAcconto) : Imp());
    Metti(rn, TotaleAcconti, I(rn, PrimoAccontoResiduo) + I(rn, SecondoAccontoResiduo));
    Metti(rn, 1257, I(rn, 1236) - I(rn, CreditoSulPrimoAcconto) - I(rn, CreditoSulSecondoAcconto));
    if (rn[1424] == NonBarrato) Azzera(rn, 1096);
    if (rn[2001] == NonBarrato) Azzera(rn, 1103);
    Metti(rn, 2335, I(rn, 1257) + (rn[2007] == Barrato ? I(rn, 2328) : Imp()));
}

void sbCopiaValoriRN(char* primo, const char* secondo) {
    if (primo[FlagCalcolo] == Automatico) {
        primo[RiportoSecondoPassaggio] = secondo[RiportoSecondoPassaggio];
        for (int off : {715, 722, 729, 1145, 1152, 1208, 2314, 2328, 2335}) Metti(primo, off, I(secondo, off));
    }
    for (int off : {1051, 1058, 1009, 1016, 1236, 1243, 1250, 1257, 1400, 1407, 1264, 1096, 1103})
        Metti(primo, off, I(secondo, off));
    primo[1339] = secondo[1339];
    primo[1340] = secondo[1340];
}

}  // namespace rn
