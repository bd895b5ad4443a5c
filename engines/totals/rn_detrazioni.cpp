// Detractions for the dependent spouse, children and other dependants, and for employment,
// pension and other income, from the yearly IRPEF table.
#include <cstring>

#include "engines/totals/campi_rn.h"
#include "engines/totals/campi_tabella.h"
#include "engines/totals/rn_interno.h"
#include "ret/contesto.h"

namespace rn {

using namespace campo;
using namespace altri;
using namespace tabella;

namespace {

// Resident abroad with the procedure's flag blank: no family detractions.
bool SenzaFamiliari() {
    const char* fa = FA();
    // A blank here ends the matter before the second test, which applies only when the procedure
    // record exists and needs both a non-empty field and a blank flag.
    if (fa[familiari::QQTR] == ' ') return true;
    const char* p = S().pProcedura;
    if (p && TestCampo(p, 17327, 4, 0) != 0 && p[18035] == ' ') return true;
    return false;
}

// Gives the share of base left above d, cut to four decimals: base 95000 and d 30000 give 65000 /
// 95000 = 0.6842. Only a ratio strictly between 0 and 1 counts, so a d of zero (ratio 1) gives
// zero, just as a d at or above base does. The first test also keeps a zero base out of the
// division.
Imp Coefficiente(const Imp& base, const Imp& d) {
    if (!base.Positivo()) return Imp();
    Imp c = (base - d) / base;
    if (c.Positivo() && c < Imp::Da(1)) return c.Tronca(4);
    return Imp();
}

// Multiplies before dividing, so the twelfth is taken of the whole product: 690 for 6 months is
// 4140 / 12 = 345.
Imp Mesi12(const Imp& v, int mesi) { return v * mesi / 12; }

}  // namespace

// A mesi of -1 asks for the months stored for the spouse; a positive value is used as given. The
// result is zeroed first, so each early return leaves a zero detraction.
void fnDetrazionePerFasceReddito(char* risultato, const Imp& reddito, int mesi) {
    const char* fa = FA();
    const char* ti = TI();
    Metti(risultato, 0, Imp());
    if (SenzaFamiliari()) return;
    // Without the 'C' mark only a caller that brings its own months goes on. The children's
    // calculation relies on this to get the spouse's amount where no spouse is marked.
    if (fa[familiari::FACONIUGE] != 'C' && mesi < 1) return;
    if (mesi == -1) mesi = ldint(fa + familiari::FAMESICONIUGE);
    if (mesi <= 0) return;
    Imp base = I(ti, ConiugeBase), extra = I(ti, ConiugeExtraFasciaBassa), soglia = I(ti, ConiugeSoglia),
        fascia = I(ti, ConiugeAmpiezzaCalante), tetto = I(ti, ConiugeTetto);
    Imp v;
    // The bands are tested from the top down, so each branch states only its lower bound. An
    // income equal to a bound falls in the band below it.
    if (reddito > tetto) {
        v = Imp();
    } else if (reddito > fascia) {
        // The same figure is the start of this band and the divisor of its ratio. With 40000 for
        // it and a ceiling of 80000, an income of 50000 keeps 30000 / 40000 = 0.75 of the base.
        v = Mesi12(base * ((tetto - reddito) / fascia).Tronca(4), mesi);
    } else if (reddito > soglia) {
        // The band increment is part of the detraction, which the months of dependence scale
        // as a whole: 690 + 20 for six months is 355.
        Imp t = base;
        // The lower bound is excluded and the upper included, and the first band that matches ends
        // the search, so at most one increment is added. With no match the base stands alone.
        for (int i = 0; i < NumeroFasceConiuge; ++i)
            if (reddito > I(ti, ConiugeFasciaDa + LunghezzaImporto * i) &&
                reddito <= I(ti, ConiugeFasciaA + LunghezzaImporto * i)) {
                t = t + I(ti, ConiugeFasciaAumento + LunghezzaImporto * i);
                break;
            }
        v = Mesi12(t, mesi);
    } else if (soglia.Positivo()) {
        // Up to the first threshold the amount falls from base + extra to base; at the threshold
        // itself it is the base amount, where the next band starts.
        Imp q = (reddito / soglia).Tronca(4);
        // With a base of 690, an extra of 110 and a threshold of 15000, an income of 7500 gives q
        // = 0.5 and 800 - 55 = 745 for twelve months. An income of zero, or one so small that q is
        // cut to zero, gets nothing.
        if (q.Positivo() && q <= Imp::Da(1)) v = Mesi12((base + extra) - extra * q, mesi);
    }
    Metti(risultato, 0, v.Arrotonda(1));
}

// Counts the children, adds up the amounts row by row in two groups, scales them by income, and
// lets the second group compete with the spouse's detraction. The large-family amount goes to its
// own result and is not added to the first.
void fnDetrazioneFigli(char* risultato, char* famNumerosa, const Imp& reddito) {
    char* fa = FA();
    const char* ti = TI();
    char* aq = AQ();
    Metti(risultato, 0, Imp());
    Metti(famNumerosa, 0, Imp());
    if (SenzaFamiliari()) return;
    auto mese = [&](int base, int i) { return ldint(fa + base + 2 * i); };
    auto M2 = [&](int i) { return mese(familiari::FAMESIM2_00, i); };
    auto M1 = [&](int i) { return mese(familiari::FAMESIM1_00, i); };
    auto M0 = [&](int i) { return mese(familiari::FAMESIM0_00, i); };
    auto M3 = [&](int i) { return mese(familiari::FAMESIM3_00, i); };
    auto M4 = [&](int i) { return mese(familiari::FAMESIM4_00, i); };
    auto cf = [&](int i) { return fa + familiari::FACOFI00 + 16 * i; };
    auto cfPieno = [&](int i) { return TestCampo(cf(i), 0, 16, 0) != 0; };
    // Count the children, each tax code once.
    char codici[25];
    // The marks for repeated tax codes go on a copy, because the loop over the amounts needs the
    // codes as entered.
    for (int i = 0; i < 25; ++i) codici[i] = fa[familiari::FACOD00 + i];
    int conta = 0, conta2 = 0;
    for (int i = 0; i < 25; ++i) {
        char c = codici[i];
        // Only rows with a tax code and some months count here. A child entered on two rows counts
        // once, since the later row is marked '*' when the first is met.
        if (c == ' ' || c == '*' || c == 'A' || !cfPieno(i)) continue;
        if (!(M2(i) || M1(i) || M0(i))) continue;
        ++conta;
        for (int j = i + 1; j < 25; ++j)
            if (std::memcmp(cf(i), cf(j), 16) == 0) codici[j] = '*';
    }
    // Children given as a bare number are added to those found by tax code. The total decides both
    // the extra for more than three children and the income threshold.
    conta += ldint(fa + familiari::FANUMFIGLI);
    {
        // The second count takes only rows with M4 months and serves the coefficient of the 950
        // amounts. Unlike the first, it accepts a row with no tax code, which counts by itself,
        // and it leaves out the bare number.
        char c2[25];
        std::memcpy(c2, fa + familiari::FACOD00, 25);
        for (int i = 0; i < 25; ++i) {
            char c = c2[i];
            if (c == ' ' || c == '*' || c == 'A') continue;
            if (!(M2(i) || M1(i) || M0(i)) || !M4(i)) continue;
            ++conta2;
            if (cfPieno(i))
                for (int j = i + 1; j < 25; ++j)
                    if (cfPieno(j) && std::memcmp(cf(i), cf(j), 16) == 0) c2[j] = '*';
        }
    }
    // The amounts per member.
    Imp s1, s2, g1, g2;
    int mesiConiuge = 0;
    // Rows with a repeated tax code are not skipped here: each brings its own months and
    // percentage, although the child was counted once.
    for (int i = 0; i < 25; ++i) {
        char c = fa[familiari::FACOD00 + i];
        if (c == ' ' || c == 'A') continue;
        Imp t = I(ti, FigliBase);
        if (conta > 3) t = t + I(ti, FigliExtraOltreTre);
        if (c == 'D' || c == 'I') t = t + I(ti, FigliExtraDisabile);
        Imp w = t + I(ti, FigliExtra);
        Imp p = I(fa, familiari::FAPERC01 + LunghezzaImporto * i);
        // An unexpected percentage only raises the flag; the calculation goes on with the value
        // entered.
        if (!(p.Zero() || p == Imp::Da(50) || p == Imp::Da(100)))
            aq[altri::PercentualeFANonPrevista] = Barrato;
        Imp cc, e, tt, gg, ww;
        if (M1(i)) {
            // The M0 months are paid at the higher amount w, so they come out of the months paid
            // at t. With M1 12, M3 10 and M0 4, six months go at t and four at w.
            cc = Mesi12(t, std::min(M1(i), M3(i)) - M0(i));
            e = Mesi12(Imp::Da(950), M4(i));
        }
        if (M2(i)) {
            tt = Mesi12(t, std::min(M2(i), M3(i)) - M0(i)).Perc(p);
            gg = Mesi12(Imp::Da(950), M4(i)).Perc(p);
        }
        ww = Mesi12(w, M0(i)).Perc(p);
        // These rows feed the second group, and their months are added up to size the spouse's
        // detraction it is compared with. The M2 shares stay in the first group whatever the code.
        if ((c == 'P' || c == 'I') && M1(i)) {
            mesiConiuge += M3(i) + M4(i);
            s2 = s2 + ww + cc;
            g2 = g2 + e;
        } else {
            s1 = s1 + ww + cc;
            g1 = g1 + e;
        }
        s1 = s1 + tt;
        g1 = g1 + gg;
    }
    // Coefficients.
    Imp k1 =
        Coefficiente(I(ti, FigliRedditoCoefficiente) + I(ti, FigliAumentoPerFiglio) * (conta - 1), reddito);
    // The same count gives the same coefficient (most declarants count the same children twice).
    Imp k2 = conta2 == conta
                 ? k1
                 : Coefficiente(I(ti, FigliRedditoCoefficiente) + I(ti, FigliAumentoPerFiglio) * (conta2 - 1), reddito);
    // The two kinds of amount are scaled and rounded apart because their coefficients may come
    // from different counts.
    Imp figli = (s1 * k1).Arrotonda(1) + (g1 * k2).Arrotonda(1);
    Imp gruppo2 = (s2 * k1).Arrotonda(1) + (g2 * k2).Arrotonda(1);
    Imp sc;
    // The months are summed over several rows, hence the cap at twelve. Without such months sc
    // stays zero and the second group stands as it is.
    if (mesiConiuge > 0) fnDetrazionePerFasceReddito(sc.Dati(), reddito, std::min(mesiConiuge, 12));
    // Only the larger of the two is added: a second group of 600 against a spouse's amount of 690
    // adds 690.
    Imp ris = (figli + Max(gruppo2.Arrotonda(1), sc.Arrotonda(1))).Arrotonda(1);
    Metti(risultato, 0, ris);
    // Large family.
    if (reddito.Positivo() && !Nullo(fa, familiari::FAPERCFN) && conta > 3) {
        // The threshold stops growing after nine increases, which ten children reach.
        int aumenti = std::min(conta - 1, 9);
        Imp limite = I(ti, FigliRedditoCoefficiente) + I(ti, FigliAumentoPerFiglio) * aumenti;
        // Beyond ten children the income limit is not looked at: a detraction other than zero is
        // enough. From four to ten the income must be strictly below the limit.
        bool spetta = conta > 10 ? ris.Positivo() || ris.Negativo() : reddito < limite;
        // Two twelfths of the table amount are due after the percentage, whatever the months on
        // the rows: 1200 at 50 per cent gives 600 * 2 / 12 = 100.
        if (spetta)
            Metti(famNumerosa, 0,
                  (I(ti, FamigliaNumerosa).Perc(Imp::Di(fa + familiari::FAPERCFN, 0)) * 2 / 12).Arrotonda(1));
    }
}

void fnDetrazioneAltriFamiliari(char* risultato, const Imp& reddito) {
    const char* fa = FA();
    const char* ti = TI();
    Metti(risultato, 0, Imp());
    if (SenzaFamiliari()) return;
    Imp t;
    for (int k = 0; k < 26; ++k)
        if (fa[125 + k] == 'A')
            t = t + Mesi12(I(ti, AltriFamiliariBase), ldint(fa + familiari::FAMESIALTRI00 + 2 * k))
                        .Perc(I(fa, familiari::FAPERC00 + 7 * k));
    // The coefficient is applied once to the sum of the rows, so rounding happens once too. An
    // income of zero gives a zero coefficient and therefore no detraction.
    Metti(risultato, 0, (t * Coefficiente(I(ti, AltriFamiliariRedditoCoefficiente), reddito)).Arrotonda(1));
}

// Works out four candidate amounts (employment, pension, other income and a fourth kind), then
// settles which may stand together. Either lavoro and pensione are filled or altri is, never both
// sides.
void sbDetrazioniLavoro(char* lavoro, char* pensione, char* altri, char* flag, const Imp& d,
                        const char* rn, char* copia) {
    const char* aq = AQ();
    const char* ti = TI();
    const char* rp = RP();
    auto T = [&](int off) { return I(ti, off); };
    Metti(lavoro, 0, Imp());
    Metti(pensione, 0, Imp());
    Metti(altri, 0, Imp());
    *flag = ' ';
    // Employment.
    Imp e, s, r;
    int ggLav = ldint(aq + altri::GiorniLavoro), ggPen = ldint(aq + altri::GiorniPensione);
    // Days alone are not enough: one of the flags must be set, and AQFLAG1238 counts only together
    // with the mark for income above the threshold.
    bool dipendente =
        ggLav != 0 && (aq[AQFLAG1236] == Barrato || aq[AQFLAG1237] == Barrato ||
                       aq[AQFLAG1246] == Barrato || aq[AQFLAG1247] == Barrato ||
                       (aq[AQFLAG1238] == Barrato && aq[altri::RedditoSopraSoglia] == Barrato));
    if (dipendente) {
        if (d > T(LavoroSoglia1) && d <= T(LavoroSoglia2)) {
            // The extra shrinks as income nears the upper threshold: 6500 below it, 6500 / 13000
            // leaves half. The divisor is fixed here and does not follow the table's thresholds.
            e = ((T(LavoroImportoAlto) + T(LavoroExtraMedia) * ((T(LavoroSoglia2) - d) / 13000).Tronca(4)) *
                 ggLav / 365)
                    .Arrotonda(1);
        } else if (d > T(LavoroSoglia2) && d <= T(LavoroSoglia3)) {
            e = (T(LavoroImportoAlto) * ((T(LavoroSoglia3) - d) / 22000).Tronca(4) * ggLav / 365)
                    .Arrotonda(1);
        } else if (d <= T(LavoroSoglia1)) {
            s = (T(LavoroImportoBasso) * ggLav / 365).Arrotonda(1);
            // The minimum is not scaled by days. A table amount of 1825 for 73 days gives 365, so
            // the minimum of 690 wins. Both s and r are kept, as the combination with the pension
            // needs them apart.
            r = Imp::Da(aq[AQFLAG1237] == Barrato ? 1380 : 690);
            e = Max(s, r);
        }
        // The increase is a flat sum, added after the scaling by days.
        if (d > T(LavoroAumentoDa) && d <= T(LavoroAumentoA)) e = e + T(LavoroAumento);
        // The copy holds the employment amount before it is weighed against the others. It is left
        // untouched when there is no employment detraction to work out.
        if (copia) Metti(copia, 0, e);
    }
    // Pension.
    Imp h, g, p;
    if (aq[AQFLAG1235] == Barrato && ggPen != 0) {
        if (d > T(PensioneSoglia1) && d <= T(PensioneSoglia2)) {
            // g is the amount without the taper and serves only the comparison with the minimums;
            // h is what would be granted.
            g = ((T(PensioneImportoAlto) + T(PensioneExtraMedia)) * ggPen / 365).Arrotonda(1);
            h = ((T(PensioneImportoAlto) +
                  T(PensioneExtraMedia) * ((T(PensioneSoglia2) - d) / 19500).Tronca(4)) *
                 ggPen / 365)
                    .Arrotonda(1);
        } else if (d > T(PensioneSoglia2) && d <= T(PensioneSoglia3)) {
            h = (T(PensioneImportoAlto) * ((T(PensioneSoglia3) - d) / 22000).Tronca(4) * ggPen / 365)
                    .Arrotonda(1);
        } else if (d <= T(PensioneSoglia1)) {
            g = ((T(PensioneImportoAlto) + T(PensioneExtraMedia)) * ggPen / 365).Arrotonda(1);
            p = Imp::Da(713);
            h = Max(g, p);
        }
        if (d > T(PensioneAumentoDa) && d <= T(PensioneAumentoA)) h = h + T(PensioneAumento);
    }
    // Combination.
    Imp lav, pen;
    if (d > T(LavoroSoglia1) || (r.Zero() && p.Zero())) {
        // h already holds the increase, added under the same band test. It is taken out again when
        // an employment amount stands beside the pension.
        if (!e.Zero() && !h.Zero() && d > T(PensioneAumentoDa) && d <= T(PensioneAumentoA))
            h = h - T(PensioneAumento);
        lav = e;
        pen = h;
    } else {
        // The larger minimum is set against the sum of the amounts by days. With s 400, g 200, r
        // 690 and p 713, the sum of 600 loses and 713 goes to the pension alone; with s 500 and g
        // 300, both stand. Equal minimums go to employment.
        Imp m = Max(r, p), x = s + g;
        if (m <= x) {
            lav = s;
            pen = d > T(PensioneSoglia1) ? h : g;
        } else if (r < p) {
            pen = p;
        } else {
            lav = r;
        }
    }
    // Other income.
    Imp o;
    // On the second pass a filled RNIMP1872 opens this detraction even without the flag. Days play
    // no part in its amount.
    if (aq[AQFLAG1233] == Barrato || (S().bSecondoPassaggio == 1 && !Nullo(rn, RNIMP1872))) {
        if (d > T(AltriRedditiSoglia1) && d <= T(AltriRedditiSoglia2))
            o = (T(AltriRedditiImportoAlto) +
                 T(AltriRedditiExtraMedia) * ((T(AltriRedditiSoglia2) - d) / 22500).Tronca(4))
                    .Arrotonda(1);
        else if (d > T(AltriRedditiSoglia2) && d <= T(AltriRedditiSoglia3))
            o = (T(AltriRedditiImportoAlto) * ((T(AltriRedditiSoglia3) - d) / 22000).Tronca(4)).Arrotonda(1);
        else if (d <= T(AltriRedditiSoglia1))
            o = (T(AltriRedditiImportoAlto) + T(AltriRedditiExtraMedia)).Arrotonda(1);
        if (d > T(AltriRedditiAumentoDa) && d <= T(AltriRedditiAumentoA)) o = o + T(AltriRedditiAumento);
        if (aq[AQFLAG1250] == Barrato && I(rn, SommaRedditi) <= I(rn, DeduzioniRedditiSpecifici))
            o = Imp();
    }
    // Fourth kind.
    Imp q;
    char fq = ' ';
    // Uses the pension's table figures for the full year, with neither days, minimum nor increase.
    if (aq[AQFLAG1239] == Barrato) {
        if (d > T(PensioneSoglia1) && d <= T(PensioneSoglia2)) {
            q = (T(PensioneImportoAlto) +
                 T(PensioneExtraMedia) * ((T(PensioneSoglia2) - d) / 19500).Tronca(4))
                    .Arrotonda(1);
            fq = 'X';
        } else if (d > T(PensioneSoglia2) && d <= T(PensioneSoglia3)) {
            q = (T(PensioneImportoAlto) * ((T(PensioneSoglia3) - d) / 22000).Tronca(4)).Arrotonda(1);
            fq = 'X';
        } else if (d <= T(PensioneSoglia1)) {
            q = (T(PensioneImportoAlto) + T(PensioneExtraMedia)).Arrotonda(1);
            fq = 'X';
        }
        if (aq[AQFLAG1249] == Barrato && I(rp, oneri::TotaleCampione) <= I(rp, oneri::RCSezione2Segnato)) {
            q = Imp();
            fq = ' ';
        }
    }
    // Employment and pension give way to the other-income detraction when that is larger.
    Imp altro;
    // The comparison is strict, so on a tie employment and pension stay. With lav + pen 500, o 600
    // and q 650, altro takes 650; if o does not exceed the sum, q can still do so by itself.
    if (lav + pen < o) {
        altro = Max(o, q);
        lav = pen = Imp();
    } else if (q > lav + pen) {
        altro = q;
        lav = pen = Imp();
    }
    *flag = fq;
    // The mark goes out only with an amount in altri, so it is cleared when employment and pension
    // prevail.
    if (altro.Zero()) *flag = ' ';
    Metti(lavoro, 0, lav);
    Metti(pensione, 0, pen);
    Metti(altri, 0, altro);
}

}  // namespace rn
