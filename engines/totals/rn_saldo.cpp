// The end of the RN computation for quadro RN itself: the credits set one after another against
// the net tax, the difference RN34, the credits of quadro RU, the integrative treatment of
// employees, the balance, and in the second pass the advances with the credit used against them.
#include <cstring>

#include "engines/totals/campi_acconti.h"
#include "engines/totals/rn_interno.h"
#include "engines/totals/campi_cr.h"
#include "engines/totals/campi_rn.h"
#include "engines/totals/campi_rn.h"
#include "engines/totals/rn_interno.h"
#include "ret/contesto.h"
#include "services/servizisuite.h"

namespace rn {

using namespace campo;
using namespace altri;
using namespace cr1;

namespace {

// Offsets of the procedure structure's registry record (G n) this step reads.
constexpr int TipoDichiarazioneErede = 7;  // G 736: a return filed by the heir

// The division comes first and the rounding is applied once, to the result. The instalment credits
// call this on the amount already capped by income, so the cap is applied before the split in
// three.
Imp Terzo(const Imp& v) { return (v / 3).Arrotonda(1); }
Imp Perc19(const Imp& v) { return v.Perc(Imp::Da(19)).Arrotonda(1); }

// The credits set against the tax, in the order they are used: what each leaves of the base is
// the base less the used fields before it.
const int kUsati[] = {RN27CreditoImpostaAltriImmobili, RigoRN28Col1, CreditoRN29, RNIMP0652, RNIMP2251, RNIMP2258,
                      RNIMP0153, RNIMP0603, RNIMP1499,   RNIMP1506, RNIMP1299, RNIMP2342,
                      RNIMP2615, RigoRN32Col16, RigoRN32Col17,   RigoRN32Col18, RigoRN32Col19};

// Sets a chain of credits against one base. The base is fixed when the object is built, while the
// amounts already used live in the record, so the calls must follow the order of kUsati. Each call
// reads the fields written before it and ignores what later fields still hold from an earlier run.
struct Contro {
    char* rn;
    Imp base;
    // The rest of the base once the used fields before `usato` are taken off, never below 0.
    Imp Resto(int usato) const {
        // With a base of 1000, 200 in RN27CreditoImpostaAltriImmobili and 300 in RigoRN28Col1, the
        // rest for CreditoRN29 is 500.
        Imp t;
        for (int off : kUsati) {
            // The loop stops before the field itself, so its old value does not reduce its own
            // rest. An offset that is not in kUsati would never stop it, and all the listed fields
            // would come off.
            if (off == usato) break;
            t = t + I(rn, off);
        }
        return (base - t).NonNegativo();
    }
    // A credit set against the rest: the part used and, when given, the part left over.
    void Imputa(const Imp& credito, int usato, int residuo) const {
        // With a rest of 300, a credit of 500 gives 300 used and 200 left over, while a credit of
        // 100 gives 100 used and a left-over of zero. The left-over field is written in both
        // cases, so no old value survives. An offset of 0 means that no left-over is wanted.
        Imp v = Resto(usato);
        Metti(rn, usato, credito <= v ? credito : v);
        if (residuo) Metti(rn, residuo, credito > v ? credito - v : Imp());
    }
};

// What is left of each credit of RN 1663 once the tax net of the detractions is used up.
void ResiduiCreditiRN(char* rn, int z) {
    // When the split is entered by hand, the left-over fields stay as they are, including the
    // zeroing below.
    if (rn[ManualeRipartoResiduo] != NonBarrato) return;
    // Zeroing comes before the next test, so a return without credits leaves no amounts from an
    // earlier run.
    for (int off : {ResiduoRN47Col6, ResiduoRN47Col11, ResiduoRN47Col44, ResiduoRN47Col12, ResiduoRN47Col13, ResiduoRN47Col14, ResiduoRN47Col15}) Azzera(rn, off);
    if (!I(rn, TotaleCrediti).Positivo()) return;
    // With z set, the tax measured is only the part of the gross tax above the redetermined one.
    Imp t = z ? I(rn, ImpostaLorda) - I(rn, ImpostaLordaRideterminata) : I(rn, ImpostaLorda);
    if (!Nullo(rn, DetrazioneSpeseMediche)) {
        // The excess of the detractions over the tax is charged to the large-family detraction
        // first, and only the remainder to medical expenses. With a tax of 1000, detractions of
        // 900, medical 300 and large-family 50, the excess is 200 and 150 goes here. The other 50
        // is what sbCalcolaCreditiSaldoRN puts in RNIMP2034 from the same excess.
        Imp x = I(rn, TotaleDetrazioni) + I(rn, DetrazioneSpeseMediche) - t;
        if (x.Positivo())
            Metti(rn, ResiduoRN47Col6,
                  Min((x - I(rn, DetrazioneFamigliaNumerosa)).NonNegativo(), I(rn, DetrazioneSpeseMediche)));
    }
    // The order of the pairs is the order of use, and it is not the column order: CreditoRN24Col6
    // comes second. Moving a pair changes which credit is left over.
    const std::pair<int, int> crediti[] = {{CreditoRN24Col1, ResiduoRN47Col11}, {CreditoRN24Col6, ResiduoRN47Col44},
                                           {CreditoRN24Col2, ResiduoRN47Col12}, {CreditoRN24Col3, ResiduoRN47Col13},
                                           {CreditoRN24Col4, ResiduoRN47Col14}, {CreditoRN24Col5, ResiduoRN47Col15}};
    Imp usati;
    for (auto [credito, residuo] : crediti) {
        // This is the tax still free after the detractions and the credits already absorbed. With
        // a tax of 1000, detractions of 400 and credits of 500 and 300, the first is absorbed
        // whole. The second finds 100, so 200 of it is left over.
        Imp y = t - I(rn, TotaleDetrazioni) - usati;
        Imp c = I(rn, credito), r;
        // Once no tax is free, the whole credit is left over and adds nothing to the used total.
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
    // These fields are cleared on each run, so the return for a positive income below leaves them
    // at zero.
    for (int off : {ResiduoRN47Col31, ResiduoRN47Col32, ResiduoRN47Col33, ResiduoRN47Col36, ResiduoRN47Col37, ResiduoRN47Col38, ResiduoRN47Col43, ResiduoRN47Col47})
        Azzera(rn, off);
    Imp a = I(rn, RedditoImponibile);
    if (z) {
        // With z set, the test is on the deductions instead of the taxable income. The step goes
        // on when the record's OneriDeducibili is below the two RO amounts together, or when those
        // amounts sum to zero.
        a = I(ro, DeduzioneImponibile) + I(ro, OneriDeducibili);
        if (I(rn, OneriDeducibili) < a) a = Imp();
    }
    if (!a.Zero()) return;
    Imp s = SommaCampi(rp, {oneri::RP33Totale, oneri::InvestimentiStartUpImporto, oneri::RP31ContributiVersatiFamiliariCarico, oneri::RPIMP0796, oneri::LimitePiu962,
                       oneri::RPIMP0913, oneri::RPIMP1568, oneri::RPIMP1575, oneri::RPIMP0276});
    // This is the income after all deductions, and it is negative when they exceed it. It is taken
    // before any clamping, because the size of the shortfall is what the next two lines need.
    Imp reddito = z ? I(rn, OneriDeducibili) - I(ro, DeduzioneImponibile) - I(ro, OneriDeducibili)
                    : I(rn, RedditoComplessivo) + I(rn, RedditoAssorbePerdite) - I(rn, DeduzioneImponibile) -
                          I(rn, OneriDeducibili);
    // Adding the listed deductions back gives the income that was there to absorb them, and r is
    // the part that did not fit. With an income of 10000, DeduzioneImponibile of 2000 and
    // OneriDeducibili of 11000, 5000 of it from this list, reddito is -3000, b is 2000 and r is
    // 3000.
    Imp b = (reddito + s).NonNegativo();
    Imp r = (s - b).NonNegativo();
    const std::pair<int, int> quote[] = {{oneri::RP33Totale, ResiduoRN47Col36}, {oneri::LimitePiu962, ResiduoRN47Col38},
                                         {oneri::InvestimentiStartUpImporto, ResiduoRN47Col33},
                                         {oneri::RPIMP0913, ResiduoRN47Col37},
                                         {oneri::RP31ContributiVersatiFamiliariCarico, ResiduoRN47Col32},
                                         {oneri::RPIMP1568, ResiduoRN47Col43},
                                         {oneri::RPIMP0796, ResiduoRN47Col31}, {oneri::RPIMP1575, ResiduoRN47Col47}};
    // The amount without room is handed out in the order of the pairs, each taking at most its own
    // deduction. With r at 3000, a first deduction of 1000 and a second of 2500 give left-overs of
    // 1000 and 2000, and the later ones get zero.
    for (auto [da, a2] : quote) {
        Imp q = Min(I(rp, da), r).NonNegativo();
        Metti(rn, a2, q);
        r = (r - q).NonNegativo();
    }
}

// The tax code of the balance and the F24 amounts that follow it.
void CodiceTributoSaldo(char* rn, int nuovo) {
    // The two branches mirror each other: each fills its own F24 amount and clears the other's.
    // RNIMP1719 and RNIMP1379 both enter the sum in VersamentiSaldo, so this must run before it.
    if (rn[TipoSaldo] != '2') {
        // The code is a fixed field of four characters without a terminator, and the other branch
        // blanks it with spaces.
        std::memcpy(rn + TributoSaldo, "4001", 4);
        Metti(rn, RNIMP0181, I(rn, RNIMP0258));
        if (nuovo) {
            rn[RNFLAG1083] = Barrato;
            // The proposed amount goes in only when the field is empty, so an amount already there
            // is kept.
            if (Nullo(rn, RNIMP1719)) Metti(rn, RNIMP1719, I(rn, RNIMP0181));
        }
        Azzera(rn, RNIMP1356);
        if (rn[FlagCalcolo] == Automatico) Azzera(rn, RNIMP1379);
    } else {
        Metti(rn, RNIMP1356, I(AQ(), AQIMP0168));
        if (nuovo && Nullo(rn, RNIMP1379)) Metti(rn, RNIMP1379, I(rn, RNIMP1356));
        std::memset(rn + TributoSaldo, ' ', 4);
        Azzera(rn, RNIMP0181);
        // Outside automatic mode, the amount and the mark of the other branch are left as entered.
        if (rn[FlagCalcolo] == Automatico) {
            Azzera(rn, RNIMP1719);
            rn[RNFLAG1083] = NonBarrato;
        }
    }
}

// Credits used in F24, advances paid and the amounts of the balance.
void VersamentiSaldo(char* rn) {
    if (rn[FlagCalcolo] != Automatico) return;
    const char* aq = AQ();
    // This runs after CodiceTributoSaldo, which in automatic mode has just cleared either
    // RNIMP1379 or RNIMP1719.
    Metti(rn, RN37EccedenzaCompensataModF24, SommaCampi(rn, {RNIMP1379, RNIMP1719, RNIMP1292}));
    if (rn[Manuale132] == NonBarrato)
        Metti(rn, RNIMP0132, SommaCampi(aq, {AQIMP0175, AQIMP0182, AQIMP0189, AQIMP0196, AQIMP0203}).Arrotonda(1));
    if (rn[Manuale1733] == NonBarrato)
        Metti(rn, RNIMP1733, WIsCompilato("740_CM") ? Imp() : I(aq, AQIMP0595).Arrotonda(1));
    // RNIMP0132 and RNIMP1733 are part of this total, so it must follow the two steps above,
    // whether they were computed or left as typed.
    Metti(rn, RN38Col6AccontiVersati,
          SommaCampi(rn, {RN38Col1AccontiSospesi, RNIMP0589, RNIMP0132, RNIMP1726, RNIMP1733, RNIMP0960}) - I(rn, RNIMP1285));
    Metti(rn, RNIMP1845, I(RP(), oneri::RP83Cod4Importo));
    const char* g = RegistroDichiarante();
    // The test for a null record must come first, since the flags are read through the pointer.
    // Without a record, or with all three flags blank, the two amounts are zeroed and drop out of
    // the balance.
    if (!g || (g[strproc::G_Flag1440] == ' ' && g[strproc::G_Flag1436] == ' ' && g[strproc::G_Flag456] == ' ')) {
        Azzera(rn, RNIMP1124);
        Azzera(rn, RNIMP0111);
    }
}

// The summary of the detractions the integrative treatment is measured against.
void RiepilogoTrattamento(char* rn) {
    // RNIMP4236 and RNIMP4243 are refreshed even when the summary is entered by hand. The manual
    // flag protects only the fields written after the test.
    Metti(rn, RNIMP4236,
          SommaCampi(rn, {DetrazioneConiuge, DetrazioneFigli, DetrazioneFamigliaNumerosa, DetrazioneAltriFamiliari}));
    Metti(rn, RNIMP4243, I(rn, DetrazioneLavoroDipendente));
    if (rn[ManualeTrattamentoIntegrativo] != NonBarrato) return;
    Metti(rn, RNIMP2447, I(rn, RNIMP4236));
    Metti(rn, RNIMP2454, I(rn, RNIMP4243));
    const std::pair<int, int> righe[] = {{RNIMP4278, RNIMP2678},
                                         {RNIMP4285, RNIMP2692},
                                         {RNIMP4250, RNIMP2461},
                                         {RNIMP4257, RNIMP2468},
                                         {RNIMP4264, RNIMP2475}};
    // This list runs parallel to righe: entry i receives 19% of the amount copied by pair i, so
    // 1000 gives 190. A new row must be added to both lists, to the loop count and to the total
    // below.
    const int detrazione[] = {RNIMP2685, RNIMP2699, RNIMP2496, RNIMP2503, RNIMP2510};
    for (int i = 0; i < 5; ++i) {
        Metti(rn, righe[i].second, I(rn, righe[i].first));
        Metti(rn, detrazione[i], Perc19(I(rn, righe[i].second)));
    }
    // This amount is copied as it is and enters the total without the 19% step.
    Metti(rn, RNIMP2482, I(rn, RNIMP4271));
    // TrattamentoIntegrativo compares this total with the gross tax in the middle income band, so
    // the summary has to run before it.
    Metti(rn, RNIMP2489,
          SommaCampi(rn, {RNIMP2447, RNIMP2454, RNIMP2685, RNIMP2699, RNIMP2496, RNIMP2503, RNIMP2510, RNIMP2482}));
}

// The integrative treatment of employees (the amount due, received or given back).
void TrattamentoIntegrativo(char* rn) {
    if (rn[FlagCalcolo] != Automatico) return;
    Stato& st = S();
    char* aq = AQ();
    // Some paths below write only one of the three amounts, so all are cleared first.
    for (int off : {TrattamentoDovuto, TrattamentoDaRicevere, TrattamentoDaRestituire}) Azzera(rn, off);
    Imp w = I(aq, AQIMP0000) + (aq[altri::RedditoSopraSoglia] == Barrato ? I(aq, AQIMP0014) : Imp());
    Imp g = I(rn, RedditoComplessivoEsteso) - I(rn, DeduzioneImponibile) + I(aq, AQIMP0560) + I(aq, AQIMP1092);
    Metti(st.RedditoRiferimento, 0, g);
    Imp u = w + I(aq, AQIMP0826);
    // The bracket tax on u, less the detraction read from e, must be positive for the treatment to
    // be due. Only -1 is written here; otherwise the indicator keeps the value it already had.
    if (!u.Zero()) {
        Imp t;
        fnImpostaLordaPerScaglioni(u.Dati(), t.Dati());
        char lavoro[7], pensione[7], altri[7], flag, e[7];
        cfinit(e, 0, LunghezzaImporto, 5);
        sbDetrazioniLavoro(lavoro, pensione, altri, &flag, u, rn, e);
        if ((t - Imp::Di(e, 0)).Positivo()) st.nIndicatoreTrattamento = -1;
    }
    int giorni = ldint(aq + altri::GiorniLavoro);
    // Both conditions are needed in either income band: positive income in w and the indicator at
    // -1.
    const bool spetta = w.Positivo() && st.nIndicatoreTrattamento == -1;
    const Imp intero = Imp::Da(1200);
    bool conX = false;
    Imp x;
    if (spetta && g <= Imp::Da(15000)) {
        // Up to 15000 the full 1200 is due in proportion to the days worked: 365 days give 1200
        // and 146 days give 480. Multiplying before dividing keeps the rounding to one step at the
        // end.
        x = (intero * giorni / 365).Arrotonda(1);
        conX = true;
    } else if (spetta && g > Imp::Da(15000) && g <= Imp::Da(28000)) {
        // From above 15000 up to 28000, only the excess of the detractions over the gross tax is
        // due, capped at 1200. Detractions of 3500 against a tax of 3000 give 500 for 365 days, or
        // 100 for 73 days.
        Imp d = I(rn, RNIMP2489) - I(rn, ImpostaLorda);
        Imp e = d.Positivo() ? Min(d, intero) : Imp();
        if (e.Positivo()) {
            x = (e * giorni / 365).Arrotonda(1);
            conX = true;
        } else {
            // Nothing is due, so the whole of AQIMP1085 is to be given back. The same holds above
            // 28000 or when the conditions fail.
            Metti(rn, TrattamentoDaRestituire, I(aq, AQIMP1085));
        }
    } else {
        Metti(rn, TrattamentoDaRestituire, I(aq, AQIMP1085));
    }
    if (!conX) return;
    // The amount due is compared with AQIMP1085. With 480 due, a value of 300 leaves 180 to
    // receive and a value of 600 leaves 120 to give back. When they are equal, both fields stay at
    // zero.
    Imp y = x - I(aq, AQIMP1085);
    Metti(rn, TrattamentoDovuto, x);
    if (y.Positivo()) Metti(rn, TrattamentoDaRicevere, y);
    else if (y.Negativo()) Metti(rn, TrattamentoDaRestituire, Imp() - y);
}

// The balance: tax due or credit.
void SaldoFinale(char* rn) {
    if (rn[FlagCalcolo] != Automatico) return;
    const char* aq = AQ();
    // The used credits count only when there is tax to set them against; with a negative
    // difference they would only swell the credit.
    Imp x = I(rn, RN36Col2EccedenzaPrecedenteDichiarazione) + (I(rn, Differenza).Negativo() ? Imp() : I(rn, CreditiUtilizzati));
    // A positive sum is tax due and a negative one is a credit. With a difference of 1000, x at
    // 200, advances of 900 and the rest at zero, s is -100 and the credit is 100. The treatment to
    // receive lowers the sum and the one to give back raises it, so TrattamentoIntegrativo must
    // run first.
    Imp s = I(rn, Differenza) - x + I(rn, RN37EccedenzaCompensataModF24) + I(rn, RNIMP1782) - I(rn, RN38Col6AccontiVersati) + I(rn, RNIMP2020) +
            I(rn, RNIMP0876) + I(rn, RNIMP0988) + I(rn, RNIMP0995) + I(rn, RNIMP1845) - I(rn, RNIMP1124) +
            I(rn, RNIMP0111) - I(rn, TrattamentoDaRicevere) + I(rn, TrattamentoDaRestituire) + I(aq, AQIMP0224);
    // The two fields exclude each other, so each branch zeroes the other one. The credit is stored
    // as a positive amount, and a sum of zero is written as a debit of zero.
    if (s.Negativo()) {
        Metti(rn, SaldoCredito, Imp() - s);
        Azzera(rn, SaldoDebito);
    } else {
        Metti(rn, SaldoDebito, s);
        Azzera(rn, SaldoCredito);
    }
    // Capped by the debit just written, so it must come after the branches. In the second pass
    // sbCalcolaAccontiRN reads it from the copy of the first pair.
    Metti(rn, RNIMP0785, Min(I(aq, AQIMP0588), I(rn, SaldoDebito)));
}

}  // namespace

// The percentage is read as a whole number, and the product is formed before the division by 100,
// so 1000 at 40 gives 400. There is no explicit rounding to the unit here; the caller does that.
void sbPercentualeImporto(const char* importo, const char* percentuale, char* risultato) {
    dec_t a, p, cento, prodotto, r;
    lddecimal(importo, LunghezzaImporto, &a);
    deccvint(static_cast<int>(ldlong(percentuale)), &p);
    deccvint(100, &cento);
    decmul(&a, &p, &prodotto);
    decdiv(&prodotto, &cento, &r);
    stdecimal(&r, risultato, LunghezzaImporto);
}

// Order matters throughout: the credits come before the difference, the difference before the
// advances and the balance. The credit part runs in automatic mode or in the second pass, and the
// second pass returns after the advances. With z set, the base is the gap between the gross and
// the redetermined tax, and several credits are taken from the record instead of being computed
// again.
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
        Azzera(rn, ResiduoRN47Col21);
        // The least of three limits applies, and AQIMP0413 comes off both the credit and the
        // ceiling of 16000. With a base of 20000, AQIMP0399 at 18000 and AQIMP0413 at 3000, the
        // limits are 20000, 15000 and 13000, so 13000 is used.
        Metti(rn, RN27CreditoImpostaAltriImmobili, Min(Min(k.base, I(aq, AQIMP0399) - I(aq, AQIMP0413)), Imp::Da(16000) - I(aq, AQIMP0413)));
        {
            // A credit of 500 against a rest of 300 gives 300 used and 200 left over. The
            // left-over field was zeroed above, so the branch where the credit fits does not write
            // it.
            Imp cc = (I(aq, AQIMP0392) - I(aq, AQIMP0406)).NonNegativo();
            Imp v = k.base - I(rn, RN27CreditoImpostaAltriImmobili);
            if (z) v = v.NonNegativo();
            if (cc <= v) {
                Metti(rn, RigoRN28Col1, cc);
            } else {
                Metti(rn, RigoRN28Col1, v);
                Metti(rn, ResiduoRN47Col21, cc - v);
            }
            if (I(rn, RigoRN28Col1).Negativo()) Azzera(rn, RigoRN28Col1);
        }
        // The credit of row RN29, unless typed.
        if (rn[ManualeCreditoRN29] == NonBarrato)
            Metti(
                rn, CreditoRN29,
                (SommaCampi(aq, {AQIMP0049, AQIMP0063, AQIMP0084, AQIMP0105, AQIMP0091}) - I(aq, AQIMP0364)).NonNegativo());
        // With z set, these amounts keep what the record holds, and only their used and left-over
        // parts are worked out again on the other base.
        if (!z) {
            // The credit is 65% of the amount, held to 15% of the taxable income, then split in
            // three. For 3000 and an income of 10000, the limits are 1950 and 1500, so the
            // instalment is 500.
            Metti(rn, RN30Col1RataCredito2022,
                  Terzo(Min(I(cr, CR14Col1ErogazioniLiberali).Perc(Imp::Da(65)), I(rn, RedditoImponibile).Perc(Imp::Da(15)))));
            Metti(rn, RigoRN30Col2,
                  I(rn, RN30Col1RataCredito2022) + SommaCampi(cr, {CR14Col2RataCredito2020, CR14Col3RataCredito2021, CR14Col4ResiduoPrecedente}) + Terzo(I(cr, CR14Col5ErogazioniTreQuote)) -
                      I(aq, AQIMP0280));
        }
        k.Imputa(I(rn, RigoRN30Col2), RNIMP0652, ResiduoRN47Col26);
        if (!z) Metti(rn, RigoRN30Col5, I(cr, CR15Col1Credito) - I(aq, AQIMP0301));
        k.Imputa(I(rn, RigoRN30Col5), RNIMP2251, ResiduoRN47Col27);
        Metti(rn, RigoRN30Col7, I(cr, CR17Col1ResiduoPrecedente) - I(cr, CR17Col2CompensatoF24) - I(aq, AQIMP0308));
        k.Imputa(I(rn, RigoRN30Col7), RNIMP2258, ResiduoRN47Col28);
        // The large-family detraction the tax could not absorb, with the rent detractions not used.
        Azzera(rn, RNIMP2034);
        if (!Nullo(rn, DetrazioneFamigliaNumerosa) &&
            (!Nullo(rn, RedditoComplessivo) || aq[altri::RedditiPresenti] == Barrato)) {
            Imp x = I(rn, TotaleDetrazioni) + I(rn, DetrazioneSpeseMediche) -
                    (z ? I(rn, ImpostaLorda) - I(rn, ImpostaLordaRideterminata) : I(rn, ImpostaLorda));
            if (x.Positivo()) Metti(rn, RNIMP2034, Min(x, I(rn, DetrazioneFamigliaNumerosa)));
        }
        // RNIMP2041, RN32Col2CreditiImpostaFondiComuni and RNIMP0939 are not in kUsati. They do
        // not shrink the rest left to the other credits, but come off the difference whole and can
        // turn it negative.
        Metti(rn, RNIMP2041, I(rn, RNIMP2034) + I(rn, DetrazioniCanoniNonUsate));
        // AQIMP0371 comes off both the credits and the income that limits them, and each side is
        // held at zero before the smaller is taken.
        Metti(rn, RN32Col2CreditiImpostaFondiComuni,
              Min((SommaCampi(aq, {AQIMP0042, AQIMP0056, AQIMP0070, AQIMP0077}) - I(aq, AQIMP0371)).NonNegativo(),
                  (I(rn, RedditoAssorbePerdite) - I(aq, AQIMP0371)).NonNegativo()));
        Metti(rn, RNIMP0967,
              (I(cr, CR8CanoniNonPercepiti) + SommaCampi(aq, {AQIMP0112, AQIMP0126, AQIMP0119, AQIMP0028, AQIMP0098, AQIMP0896}))
                  .NonNegativo());
        Metti(rn, RNIMP0939, (I(rn, RNIMP0967) + I(rn, RNIMP0981) - I(aq, AQIMP0378)).NonNegativo());
        if (!z) Metti(rn, RigoRN32Col4, I(aq, AQIMP0945) + Terzo(I(aq, AQIMP0245)) - I(aq, AQIMP0287));
        k.Imputa(I(rn, RigoRN32Col4), RNIMP0153, ResiduoRN47Col39);
        if (!z) {
            Metti(rn, RNIMP0372,
                  Terzo(Min(I(aq, AQIMP0917).Perc(Imp::Da(65)), I(rn, RedditoImponibile).Perc(Imp::Da(20)))));
            Metti(rn, RigoRN32Col7, I(rn, RNIMP0372) + Terzo(I(aq, AQIMP0952)) - I(aq, AQIMP0294));
        }
        k.Imputa(I(rn, RigoRN32Col7), RNIMP0603, ResiduoRN47Col40);
        Metti(rn, RNIMP2097, I(aq, AQIMP0959) - I(aq, AQIMP0973));
        // This credit is used whole or not at all: with 400 against a rest of 300 nothing is used,
        // and no left-over is recorded. That is why it does not go through Imputa.
        Metti(rn, RNIMP1499, k.Resto(RNIMP1499) >= I(rn, RNIMP2097) ? I(rn, RNIMP2097) : Imp());
        Metti(rn, RNIMP2104, I(aq, AQIMP0252) + I(aq, AQIMP0966));
        k.Imputa(I(rn, RNIMP2104), RNIMP1506, ResiduoRN47Col42);
        Metti(rn, RigoRN32Col11, (I(aq, AQIMP1120) - I(aq, AQIMP1134)).NonNegativo());
        k.Imputa(I(rn, RigoRN32Col11), RNIMP1299, ResiduoRN47Col45);
        Metti(rn, RigoRN32Col12, (I(aq, AQIMP1127) - I(aq, AQIMP1141)).NonNegativo());
        k.Imputa(I(rn, RigoRN32Col12), RNIMP2342, ResiduoRN47Col46);
        if (!z) {
            Metti(rn, RNIMP2601,
                  Terzo(Min(I(aq, AQIMP0938).Perc(Imp::Da(65)), I(rn, RedditoImponibile).Perc(Imp::Da(15)))));
            Metti(rn, RNIMP2608, (I(rn, RNIMP2601) + Terzo(I(aq, AQIMP0987)) - I(aq, AQIMP1015)).NonNegativo());
        }
        k.Imputa(I(rn, RNIMP2608), RNIMP2615, ResiduoRN47Col48);
        // The mark governs both the amount and its use. Without it, these fields are left as they
        // are, and the later rests and the difference still read RigoRN32Col16.
        if (rn[RNFLAG2005] == Barrato) {
            Metti(rn, RNIMP2622, (I(aq, AQIMP1050) - I(aq, AQIMP1218)).NonNegativo());
            k.Imputa(I(rn, RNIMP2622), RigoRN32Col16, ResiduoRN47Col51);
        }
        if (rn[RNFLAG2006] == Barrato) {
            Metti(rn, RNIMP2636, (I(aq, AQIMP1148) - I(aq, AQIMP1155)).NonNegativo());
            k.Imputa(I(rn, RNIMP2636), RigoRN32Col17, ResiduoRN47Col52);
        }
        // The year's share is a third of 30%, so 9000 gives 900. The row below takes a third of
        // 60%, which gives 1800.
        Metti(rn, RNIMP2650,
              (I(aq, AQIMP1162).Perc(Imp::Da(30)) / 3 + I(aq, AQIMP1197) - I(aq, AQIMP1190) - I(aq, AQIMP1169))
                  .NonNegativo());
        k.Imputa(I(rn, RNIMP2650), RigoRN32Col18, ResiduoRN47Col53);
        Metti(rn, RNIMP2664,
              (I(aq, AQIMP1176).Perc(Imp::Da(60)) / 3 + I(aq, AQIMP1211) - I(aq, AQIMP1204) - I(aq, AQIMP1183))
                  .NonNegativo());
        k.Imputa(I(rn, RNIMP2664), RigoRN32Col19, ResiduoRN47Col54);
        // The medical expenses of RP1-RP3 paid in instalments: the two columns of RP1 and RP2 above
        // their franchise of 129, and RP3 whole.
        Azzera(rn, RNIMP2552);
        if (rp[oneri::OpzioneRateSanitarie] == Barrato) {
            // The franchise is taken once, from the three columns together. Columns totalling 350
            // add 221, and a total of 129 or less adds nothing, so it never eats into RP3.
            Imp extra = SommaCampi(rp, {oneri::RP1Col1SpesePatologieEsenti, oneri::RP1Col2SpeseSanitarie,
                                   oneri::RP2SpeseFamiliariPatologieEsenti}) -
                        Imp::Da(129);
            Metti(rn, RNIMP2552, I(rp, oneri::RP3SpeseDisabili) + (extra.Positivo() ? extra : Imp()));
        }
        // The withholdings, unless typed.
        if (rn[ManualeAltreRitenute] == NonBarrato) Metti(rn, AltreRitenuteSubite, I(rn, RNIMP0407));
        if (rn[ManualeRitenuteTotali] == NonBarrato) Metti(rn, RitenuteTotali, I(rn, RNIMP1980));
        ResiduiCreditiRN(rn, z);
        DeduzioniNonAssorbite(rn, z);
        // The difference, row RN34.
        zfu = fnCampiRNoRS4Compilati(z) != 0;
        // When the ZFU fields are filled in, the difference comes from the recomputation, which
        // must run before ZfuDifferenza is read.
        if (zfu) {
            sbRideterminaRNZfu(rn);
            Metti(rn, Differenza, I(rn, ZfuDifferenza));
        } else {
            // Unlike the rest in Contro, this is not held at zero. A negative result means more
            // credits and withholdings than tax, and SaldoFinale carries it on into the balance.
            Metti(rn, Differenza,
                  I(rn, ImpostaNetta) -
                      SommaCampi(rn, {RN27CreditoImpostaAltriImmobili, RigoRN28Col1, CreditoRN29, RNIMP0652, RNIMP2251, RNIMP2258, RNIMP2041,
                                 RN32Col2CreditiImpostaFondiComuni, RNIMP0939, RNIMP0153,   RNIMP0603, RNIMP1499, RNIMP1506, RNIMP1299,
                                 RNIMP2342, RNIMP2615, RigoRN32Col16,   RigoRN32Col17, RigoRN32Col18, RigoRN32Col19}) +
                      I(rn, RitenuteNonUtilizzate) - I(rn, RitenuteTotali));
            if (!z) Azzera(rn, ImpostaLordaRideterminata);
            if (rn[RNFLAG1421] == NonBarrato) {
                rn[RNFLAG1337] = NonBarrato;
                sbAzzeraColonneZfu(rn);
            }
        }
        // The ZFU results, the advances.
        if (zfu) sbCopiaColonneZfu(rn);
        // The call returns at once unless this is the second pass, and it needs the difference
        // written above.
        sbCalcolaAccontiRN(rn);
        // The second pass ends here, so the RU credits, the row RN36 amounts and the balance of
        // this record are not recomputed.
        if (st.bSecondoPassaggio == 1) return;
        // The credits of quadro RU used against the difference.
        if (z) {
            // The used credit is first brought between zero and the difference, then held to the
            // second limit. An amount of 500 with a difference of 300 and a limit of 200 ends at
            // 200.
            Imp v = I(rn, RNIMP0736);
            if (I(rn, Differenza).Negativo()) v = Imp();
            else if (I(rn, Differenza) < v) v = I(rn, Differenza);
            Imp limite = Imp::Di(st.ImpostaRideterminata, 0) - I(rn, ZfuTotaleDetrazioni) - I(rn, ZfuTotaleCrediti) +
                         I(rp, oneri::RP80Col8DetrazioneFruita) - I(rn, RitenuteTotali);
            Metti(rn, RNIMP0736, Min(v, limite));
        } else if (zfu) {
            Metti(rn, CreditiUtilizzati, I(rn, RNIMP0736));
        } else if (I(rn, Differenza).Negativo()) {
            // Credits can only cover tax that is due: none is used on a negative difference, and
            // the branch below cuts the use down to the difference.
            Azzera(rn, CreditiUtilizzati);
        } else if (I(rn, Differenza) < I(rn, CreditiUtilizzati)) {
            Metti(rn, CreditiUtilizzati, I(rn, Differenza));
        }
        // The credits of row RN36.
        Metti(rn, CreditoAcconti, I(rn, CreditiUtilizzati) - I(rn, RNIMP0076));
        Metti(rn, RNIMP1330, SommaCampi(aq, {AQIMP0140, AQIMP0154, AQIMP0161, AQIMP0147}));
        // A simulation keeps the value already in the field, and the sum below uses it.
        if (!InSimulazione()) Metti(rn, RNIMP0083, I(aq, AQIMP0791));
        // Taken last, because RNIMP1330 and RNIMP0083 have just been refreshed. SaldoFinale
        // subtracts this total.
        Metti(rn, RN36Col2EccedenzaPrecedenteDichiarazione, SommaCampi(rn, {RNIMP1323, RNIMP1330, RNIMP0083, RN36Col1EccedenzaQuadriRQRM}));
    }
    // The balance and its tax codes, whatever the mode.
    CodiceTributoSaldo(rn, nuovo);
    // These steps depend on one another: the payments read the F24 amounts set above, the
    // treatment reads the summary, and the final balance reads all of them. In automatic mode the
    // balance is therefore the last step.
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
    // Without a registry record the return is not treated as an heir's. For an heir no advances
    // are computed, and those typed in are cleared further down, so the used amounts come out at
    // zero.
    const bool erede = g && ldint(g + strproc::G_TipoDichiarazione) == TipoDichiarazioneErede;
    // The particular cases of RN61.
    if (erede) rn[RiportoSecondoPassaggio] = NonBarrato;
    // Cleared first, so that without the mark no amounts carried over earlier remain.
    for (int off : {RedditoComplessivoRiportato, ImpostaNettaRiportata, DifferenzaRiportata}) Azzera(rn, off);
    if (rn[RiportoSecondoPassaggio] == Barrato) {
        Metti(rn, RedditoComplessivoRiportato, I(rn, RedditoComplessivo));
        Metti(rn, ImpostaNettaRiportata, I(rn, ImpostaNetta));
        Metti(rn, DifferenzaRiportata, I(rn, Differenza));
    }
    // The advances: none below 52 (the law's 51.65); two instalments from 258 (the law's
    // 257.52), 207 when RN{1879} asks for the halves
    Azzera(rn, PrimoAcconto);
    Azzera(rn, SecondoAcconto);
    if (!erede && I(rn, Differenza) >= Imp::Da(52)) {
        Imp a;
        // As an example, with a difference of 1000, 100 percent overall and 40 for the first
        // instalment, the total is 1000, split into 400 and 600.
        sbPercentualeImporto(rn + Differenza, ta + acconti::PercentualeAcconto, a.Dati());
        a = a.Arrotonda(0);
        const bool meta = rn[RNFLAG1879] == Barrato;
        const Imp p = meta ? Imp::Da(50) : Imp::Da(ldlong(ta + acconti::PercentualePrimoAcconto));
        const Imp limite = Imp::Da(meta ? 207 : 258);
        if (I(rn, Differenza) >= limite) {
            Metti(rn, PrimoAcconto, a.Perc(p).Arrotonda(0));
            // The second instalment is the remainder, not a percentage of its own, so the two add
            // up to the rounded total.
            Metti(rn, SecondoAcconto, a - I(rn, PrimoAcconto));
        } else {
            // Below the limit there is no split, and the whole advance falls on the second
            // instalment.
            Metti(rn, SecondoAcconto, a);
        }
    }
    if (erede) {
        Azzera(rn, PrimoAccontoIndicato);
        Azzera(rn, SecondoAccontoIndicato);
    }
    // The IRPEF credit of the first pair.
    if (!InSimulazione()) {
        Metti(rn, CreditoPrimaCoppia, I(primo, SaldoCredito));
        Metti(rn, RNIMP1208, (I(rn, CreditoPrimaCoppia) - I(rn, RNIMP1152)).NonNegativo());
        // This is what the two amounts leave once the first pair's debit is covered: 300 and 100
        // against a debit of 300 give 100. It is zero when they do not exceed the debit.
        Metti(rn, RNIMP2314, (I(primo, RNIMP0785) + I(AQ(), AQIMP0833) - I(primo, SaldoDebito)).NonNegativo());
        Metti(rn, RNIMP2328, (I(rn, RNIMP2314) - I(rn, RNIMP2321)).NonNegativo());
        // RNIMP2328 is added here when RNFLAG2007 is not marked, and to CreditoResiduo at the end
        // when it is, so it counts on one side only.
        Metti(rn, CreditoControAcconti,
              (I(rn, RNIMP1208) - I(rn, RNIMP1229) + (rn[RNFLAG2007] == NonBarrato ? I(rn, RNIMP2328) : Imp()))
                  .NonNegativo());
    }
    // The advances used: as typed, else as computed.
    Metti(rn, PrimoAccontoUsato,
          !Nullo(rn, PrimoAccontoIndicato) ? I(rn, PrimoAccontoIndicato) : I(rn, PrimoAcconto));
    Metti(rn, SecondoAccontoUsato,
          !Nullo(rn, SecondoAccontoIndicato) ? I(rn, SecondoAccontoIndicato) : I(rn, SecondoAcconto));
    // The credit against the advances.
    Imp k = I(rn, CreditoControAcconti), primoUsato, secondoUsato;
    // The first instalment draws on the credit before the second. With a credit of 500 and
    // advances of 400 and 600, the first uses 400 and the second the remaining 100, leaving 0 and
    // 500 to pay. If the first is not marked for use, the whole credit is available to the second.
    if (rn[RNFLAG1424] == Barrato && rn[UtilizzoPrimoAcconto] == Barrato) {
        primoUsato = Min(k, I(rn, PrimoAccontoUsato));
        k = k - primoUsato;
    }
    if (rn[RNFLAG2001] == Barrato && rn[UtilizzoSecondoAcconto] == Barrato) secondoUsato = Min(k, I(rn, SecondoAccontoUsato));
    Metti(rn, CreditoSulPrimoAcconto, primoUsato);
    Metti(rn, CreditoSulSecondoAcconto, secondoUsato);
    // Without its mark, an instalment has nothing left to pay and adds nothing to the total.
    Metti(rn, PrimoAccontoResiduo,
          rn[RNFLAG1424] == Barrato ? I(rn, PrimoAccontoUsato) - I(rn, CreditoSulPrimoAcconto) : Imp());
    Metti(rn, SecondoAccontoResiduo,
          rn[RNFLAG2001] == Barrato ? I(rn, SecondoAccontoUsato) - I(rn, CreditoSulSecondoAcconto) : Imp());
    Metti(rn, TotaleAcconti, I(rn, PrimoAccontoResiduo) + I(rn, SecondoAccontoResiduo));
    // Computed from the fields as stored, so it must follow the writing of both used parts.
    Metti(rn, CreditoResiduoAcconti,
          I(rn, CreditoControAcconti) - I(rn, CreditoSulPrimoAcconto) - I(rn, CreditoSulSecondoAcconto));
    if (rn[RNFLAG1424] == NonBarrato) Azzera(rn, RNIMP1096);
    if (rn[RNFLAG2001] == NonBarrato) Azzera(rn, RNIMP1103);
    Metti(rn, CreditoResiduo, I(rn, CreditoResiduoAcconti) + (rn[RNFLAG2007] == Barrato ? I(rn, RNIMP2328) : Imp()));
}

// Carries the results of the second pair back to the first. The first group of fields moves only
// when the first record is in automatic mode, so values entered by hand there are kept.
void sbCopiaValoriRN(char* primo, const char* secondo) {
    if (primo[FlagCalcolo] == Automatico) {
        primo[RiportoSecondoPassaggio] = secondo[RiportoSecondoPassaggio];
        for (int off : {RedditoComplessivoRiportato, ImpostaNettaRiportata, DifferenzaRiportata, CreditoPrimaCoppia,
                        RNIMP1152, RNIMP1208, RNIMP2314, RNIMP2328, CreditoResiduo})
            Metti(primo, off, I(secondo, off));
    }
    // The advances and the credit used against them are copied in any mode, overwriting what the
    // first record held.
    for (int off : {PrimoAcconto, SecondoAcconto, PrimoAccontoUsato, SecondoAccontoUsato, CreditoControAcconti,
                    CreditoSulPrimoAcconto, CreditoSulSecondoAcconto, CreditoResiduoAcconti, PrimoAccontoResiduo,
                    SecondoAccontoResiduo, TotaleAcconti, RNIMP1096, RNIMP1103})
        Metti(primo, off, I(secondo, off));
    // The marks for the use of the credit travel with the amounts, so that the first record's
    // marks agree with the copied used parts.
    primo[UtilizzoPrimoAcconto] = secondo[UtilizzoPrimoAcconto];
    primo[UtilizzoSecondoAcconto] = secondo[UtilizzoSecondoAcconto];
}

}  // namespace rn
