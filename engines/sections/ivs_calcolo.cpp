// IVS: the balance of the tax year, the advances of the following year, and the small
// computations around them (maternity contribution, reduction labels and period, clearing).
#include <cstring>
#include <initializer_list>
#include <utility>

#include "engines/sections/man03_interno.h"
#include "kel32/kel32.h"

namespace man03 {
namespace {

using namespace ivs;

void AzzeraImporti(char* r, std::initializer_list<int> campi) {
    for (int c : campi) Azzera(r, c);
}
void SbiancaCampi(char* r, std::initializer_list<int> campi) {
    for (int c : campi) Sbianca(r, c);
}

const Imp& Cinquanta() {
    static const Imp v = Imp::Da(50);
    return v;
}

// The 65% rate of a rate: the traders' 0.48 points are never reduced.
Imp Aliquota65(const Imp& aliquota, char categoria) {
    static const Imp punti = Imp::Da("0.48");
    static const Imp sessantacinque = Imp::Da(65);
    // Category '3' at 24.48 gives 24.00 x 65% + 0.48 = 16.08; reducing the whole rate would give
    // 15.912.
    if (categoria == '3') return (aliquota - punti).Perc(sessantacinque) + punti;
    return aliquota.Perc(sessantacinque);
}

// a x rate%, rounded to the cent.
Imp Contributo(const char* r, int reddito, const Imp& aliquota) { return I(r, reddito).Perc(aliquota).Arrotonda(0); }

// The months of the balance period (232 - 230 + 1).
int MesiPeriodo(const char* r) { return N(r, PeriodoA) - N(r, PeriodoDa) + 1; }

// The fields of the percentage contributions of one section: months, band incomes, rates and
// contributions of the 50%, ordinary and under-21 columns in both bands, and the flags of the
// 50% and 35% reductions.
struct Colonne {
    // These are offsets into the record, not values: the same three-column shape describes months,
    // incomes, rates and contributions.
    int m50, mOrd, mU21;
};
// Lets one routine compute both the balance and the advances, which differ only in where their
// fields lie.
struct Sezione {
    Colonne mesi1, mesi2, reddito1, reddito2, aliquota1, aliquota2, contributo1, contributo2;
    int riduzione50, riduzione35;
};
// The groups are matched to Sezione by position and all are plain integers, so a swapped pair
// would compile and silently read the wrong fields. Keep the order of the members, here and in
// kAcconti.
const Sezione kSaldo{{Mesi50, MesiOrd, MesiU21},
                     {MesiF2_50, MesiF2Ord, MesiF2U21},
                     {F1Reddito50, F1RedditoOrd, F1RedditoU21},
                     {F2Reddito50, F2RedditoOrd, F2RedditoU21},
                     {F1Aliquota50, F1AliquotaOrd, F1AliquotaU21},
                     {F2Aliquota50, F2AliquotaOrd, F2AliquotaU21},
                     {F1Contributo50, F1ContributoOrd, F1ContributoU21},
                     {F2Contributo50, F2ContributoOrd, F2ContributoU21},
                     Riduzione50Saldo,
                     Riduzione35Saldo};
const Sezione kAcconti{{MesiAcc50, MesiAccOrd, MesiAccU21},
                       {MesiAccF2_50, MesiAccF2Ord, MesiAccF2U21},
                       {AccF1Reddito50, AccF1RedditoOrd, AccF1RedditoU21},
                       {AccF2Reddito50, AccF2RedditoOrd, AccF2RedditoU21},
                       {AccF1Aliquota50, AccF1AliquotaOrd, AccF1AliquotaU21},
                       {AccF2Aliquota50, AccF2AliquotaOrd, AccF2AliquotaU21},
                       {AccF1Contributo50, AccF1ContributoOrd, AccF1ContributoU21},
                       {AccF2Contributo50, AccF2ContributoOrd, AccF2ContributoU21},
                       Riduzione50Acconti,
                       Riduzione35Acconti};

// The percentage contributions of a section (balance 5.6-5.7, advances 6.4-6.5), each rounded
// to the cent; a contribution whose column has no months is cleared.
void ContributiPercentuali(char* r, const Sezione& s, bool aliquotaUnica) {
    // Needs the band incomes, months and rates of the section already in the record. Reductions
    // are applied to a local rate only; the rate fields keep the full value.
    const char categoria = r[Categoria];
    if (r[Posizione] == 'T' || aliquotaUnica) {
        // With the 50% mark the reduced months pay half the rate and the ordinary months the full
        // one: an income of 10000 at 24 gives 1200 in the 50% column and 2400 in the ordinary one.
        if (Segnato(r, s.riduzione50)) {
            Metti(r, s.contributo1.m50, Contributo(r, s.reddito1.m50, I(r, s.aliquota1.m50).Perc(Cinquanta())));
            Metti(r, s.contributo2.m50, Contributo(r, s.reddito2.m50, I(r, s.aliquota2.m50).Perc(Cinquanta())));
            Metti(r, s.contributo1.mOrd, Contributo(r, s.reddito1.mOrd, I(r, s.aliquota1.mOrd)));
            Metti(r, s.contributo2.mOrd, Contributo(r, s.reddito2.mOrd, I(r, s.aliquota2.mOrd)));
        } else {
            // Without the 50% mark only the ordinary column is computed, at the 65% rate when the
            // 35% reduction is marked.
            const bool ridotta = Segnato(r, s.riduzione35);
            const Imp r1 = ridotta ? Aliquota65(I(r, s.aliquota1.mOrd), categoria) : I(r, s.aliquota1.mOrd);
            const Imp r2 = ridotta ? Aliquota65(I(r, s.aliquota2.mOrd), categoria) : I(r, s.aliquota2.mOrd);
            Metti(r, s.contributo1.mOrd, Contributo(r, s.reddito1.mOrd, r1));
            Metti(r, s.contributo2.mOrd, Contributo(r, s.reddito2.mOrd, r2));
        }
        // The under-21 column does not apply in this branch; its incomes are cleared so that the
        // caller's total of income does not count them.
        Azzera(r, s.reddito1.mU21);
        Azzera(r, s.reddito2.mU21);
    } else {
        // A collaborator with an under-21 flag: every column at its own rate.
        Metti(r, s.contributo1.m50, Contributo(r, s.reddito1.m50, I(r, s.aliquota1.m50)));
        Metti(r, s.contributo2.m50, Contributo(r, s.reddito2.m50, I(r, s.aliquota2.mOrd)));
        Metti(r, s.contributo1.mOrd, Contributo(r, s.reddito1.mOrd, I(r, s.aliquota1.mOrd)));
        Metti(r, s.contributo2.mOrd, Contributo(r, s.reddito2.mOrd, I(r, s.aliquota2.mOrd)));
        if (Vuoto(r, s.riduzione50)) {
            Azzera(r, s.reddito1.m50);
            Azzera(r, s.reddito2.m50);
        }
        Metti(r, s.contributo1.mU21, Contributo(r, s.reddito1.mU21, I(r, s.aliquota1.mU21)));
        Metti(r, s.contributo2.mU21, Contributo(r, s.reddito2.mU21, I(r, s.aliquota2.mU21)));
    }
    // The branches above do not write every column. This last pass removes what an earlier
    // computation left in a column that has no months now.
    for (const auto& [contributi, mesi] : {std::pair{s.contributo1, s.mesi1}, std::pair{s.contributo2, s.mesi2}})
        for (const auto& [c, m] : {std::pair{contributi.m50, mesi.m50}, std::pair{contributi.mOrd, mesi.mOrd},
                                   std::pair{contributi.mU21, mesi.mU21}})
            if (N(r, m) == 0) Azzera(r, c);
}

Imp Somma(const char* r, const Colonne& c) { return I(r, c.m50) + I(r, c.mOrd) + I(r, c.mU21); }

}  // namespace

// ---- 5. balance ---------------------------------------------------------------------------------------

void sbCalcolaSaldoIVS(char* r) {
    // The contribution table must already be in the shared state for this category: nothing is
    // read from the archive here. The maternity and the reduction labels are also taken as found,
    // so sbContributoMaternita and sbEtichetteRiduzioniSaldo have to come first.
    const char* t = S().tabella;
    const char categoria = r[Categoria];
    // 5.1 the holder excluded
    if (r[Posizione] == 'C') r[Escluso] = ' ';
    // Only the marks are blanked; the amounts stay as they are. Position 'C' does not stop here,
    // because its exclusion mark was removed just before.
    if (Segnato(r, Escluso)) {
        SbiancaCampi(r, {TipoIscritto, VariazioneCategoria, MassimaleFisso, Riduzione50Saldo, Minore21, Compie21,
                         Riduzione35Saldo, MinimaleNonDovuto});
        return;
    }
    // 5.2 label and rates
    Testo(r, Valuta, "EURO", 4);
    if (Nullo(r, CreditoMinimaleCompensabile)) Sbianca(r, IV2010, 17);
    // The ordinary and 50% columns receive the same full rate, and the halving comes later in the
    // computation. For another category the rates in the record are left alone.
    if (categoria == '2' || categoria == '3') {
        Metti(r, F1AliquotaOrd, I(t, tab::F1Aliquota));
        Metti(r, F1Aliquota50, I(t, tab::F1Aliquota));
        Metti(r, F2AliquotaOrd, I(t, tab::F2Aliquota));
        Metti(r, F2Aliquota50, I(t, tab::F2Aliquota));
        Metti(r, F1AliquotaU21, I(t, tab::F1AliquotaU21));
        Metti(r, F2AliquotaU21, I(t, tab::F2AliquotaU21));
    }
    // 5.3 totals of income
    const Imp base = I(r, RedditoRF) + I(r, RedditoRG) + I(r, RedditoRH) + I(r, RedditoRD);
    // The two totals differ only in the LM incomes, which have separate balance and advance
    // fields; the rest is shared.
    const Imp comuni = I(r, RedditoRN) + I(r, RedditoQC);
    Metti(r, TotaleRedditiSaldo, base + I(r, RedditoLMSaldo) + I(r, RedditoRigheLM) + comuni);
    Metti(r, TotaleRedditiAcconti, base + I(r, RedditoLMAcconti) + I(r, RedditoRigheLMAcconti) + comuni);
    // The other incomes enter the income used for the contributions but not the displayed total.
    // An income marked as entered by hand is kept.
    if (!Segnato(r, RedditoSaldoManuale)) Metti(r, RedditoSaldo, I(r, TotaleRedditiSaldo) + I(r, AltriRedditi));
    if (!Segnato(r, RedditoAccontiManuale)) Metti(r, RedditoAcconti, I(r, TotaleRedditiAcconti) + I(r, AltriRedditi));

    // A record kept by hand skips the band splits, contributions and balances. The rates, the
    // income totals, the paid amount and most of the clearing in 5.11 still apply to it.
    const bool manuale = r[Manuale] == 'S';
    // 5.4 membership fees not due with the minimal
    if (!manuale && (r[MinimaleNonDovuto] == '1' || r[MinimaleNonDovuto] == '2')) Azzera(r, QuoteAssociative);
    // 5.5 band splits
    if (!manuale) {
        if (Segnato(r, Riduzione35Saldo)) SbiancaCampi(r, {Riduzione50Saldo, Minore21, Compie21});
        // Must follow the loading of the rates in 5.2, which fills the 50% column whether or not
        // it has months.
        if (N(r, Mesi50) == 0) AzzeraImporti(r, {F1Aliquota50, F2Aliquota50, F1Reddito50, F2Reddito50});
        // Both bands of a column cover the same months, so the second band copies the count of the
        // first.
        MettiN(r, MesiF2Ord, N(r, MesiOrd));
        MettiN(r, MesiF2U21, N(r, MesiU21));
        if (N(r, MesiOrd) >= 1) FasceSaldo(r, ColonnaOrdinaria);
        else AzzeraImporti(r, {F1RedditoOrd, F2RedditoOrd});
        MettiN(r, MesiF2_50, N(r, Mesi50));
        if (N(r, Mesi50) >= 1) FasceSaldo(r, Colonna50);
        else AzzeraImporti(r, {F1Reddito50, F2Reddito50});
        if (N(r, MesiU21) >= 1) FasceSaldo(r, ColonnaMinore21);
        else AzzeraImporti(r, {F1RedditoU21, F2RedditoU21});
        // A negative band income would become a negative contribution and lower the totals, so it
        // is cut to zero before the percentages.
        for (int c : {F1RedditoOrd, F1RedditoU21, F1Reddito50, F2RedditoOrd, F2RedditoU21, F2Reddito50})
            if (I(r, c).Negativo()) Azzera(r, c);
    }
    if (!manuale) {
        // 5.6-5.7 percentage contributions and their totals
        ContributiPercentuali(r, kSaldo, S().bAliquotaUnicaSaldo != 0);
        Metti(r, TotaleRedditoPerc, (Somma(r, kSaldo.reddito1) + Somma(r, kSaldo.reddito2)).Arrotonda(1));
        Metti(r, TotaleContributiPerc, (Somma(r, kSaldo.contributo1) + Somma(r, kSaldo.contributo2)).Arrotonda(1));
        // 5.8 the contribution on the minimal income
        if (Vuoto(r, MinimaleNonDovuto) || Segnato(r, Riduzione35Saldo)) {
            // Both fields are running sums over the columns in the loop below, so without this
            // reset each computation would add to the previous one.
            Azzera(r, MinimaleMesi);
            Azzera(r, ContributoMinimale);
            const Imp minimale = I(t, tab::Minimale) - Imp::Da("0.01");
            // The labels decide here whether a rate is reduced, so they are input and not just
            // display. A label on the ordinary column means the 65% rate when the 35% reduction is
            // marked, and half the rate otherwise.
            const bool etichetta1265 = !Vuoto(r, EtichettaSaldoF1Ord);
            Imp aliquotaOrd = I(r, F1AliquotaOrd);
            if (etichetta1265) {
                aliquotaOrd = Segnato(r, Riduzione35Saldo) ? Aliquota65(aliquotaOrd, categoria) : aliquotaOrd.Perc(Cinquanta());
            }
            const Imp aliquota50 = Vuoto(r, EtichettaSaldoF1_50) ? I(r, F1Aliquota50) : I(r, F1Aliquota50).Perc(Cinquanta());
            const Imp aliquotaU21 = Vuoto(r, EtichettaSaldoF1U21) ? I(r, F1AliquotaU21) : I(r, F1AliquotaU21).Perc(Cinquanta());
            const struct {
                int mesi;
                Imp aliquota;
            } colonne[] = {{MesiOrd, aliquotaOrd}, {Mesi50, aliquota50}, {MesiU21, aliquotaU21}};
            for (const auto& c : colonne) {
                const int m = N(r, c.mesi);
                if (m < 1) continue;
                // The minimal is shared out by months: 12000.01 in the table becomes 12000.00, and
                // 6 months at a rate of 24 give 6000.00 and 1440.00. The contribution is taken
                // from the unrounded share, and its sum is rounded after the loop.
                const Imp d = minimale.Per(m).Diviso(12);
                Metti(r, MinimaleMesi, I(r, MinimaleMesi) + d.Arrotonda(0));
                Metti(r, ContributoMinimale, I(r, ContributoMinimale) + d.Perc(c.aliquota));
            }
        }
        Metti(r, MinimaleMesi, I(r, MinimaleMesi).Arrotonda(1).NonNegativo());
        Metti(r, ContributoMinimale, I(r, ContributoMinimale).Arrotonda(1).NonNegativo());
        Metti(r, DovutoMinimale, (I(r, Maternita) + I(r, ContributoMinimale) + I(r, QuoteAssociative)).Arrotonda(1));
        // Needed because 5.10 writes the credit only when the balance is negative; an old credit
        // would otherwise survive next to a new amount due.
        AzzeraImporti(r, {SaldoMinimale, CreditoMinimale});
    }
    // 5.9 paid as due
    if (!Segnato(r, VersatoManuale)) Metti(r, VersatoMinimale, I(r, DovutoMinimale));
    // 5.10 balances and credits
    if (!manuale) {
        // One signed result feeds two fields that are never both positive: due 500, paid 450 and
        // deducted 80 give -30, so the balance is 0 and the credit 30.
        const Imp saldoMinimale = (I(r, DovutoMinimale) - I(r, VersatoMinimale) - I(r, DedottoMinimale)).Arrotonda(1);
        Metti(r, SaldoMinimale, saldoMinimale.NonNegativo());
        if (saldoMinimale.Negativo()) Metti(r, CreditoMinimale, saldoMinimale.Assoluto());
        AzzeraImporti(r, {SaldoEccedenza, CreditoEccedenza});
        Metti(r, CreditoMinimaleCompensabile, (I(r, CreditoMinimale) - I(r, CreditoMinimaleUsato)).NonNegativo());
        Metti(r, CreditoPrecMinimaleResiduo, (I(r, CreditoPrecMinimale) - I(r, CreditoPrecMinimaleF24)).NonNegativo());
        // Same split as for the minimal, but against the advances already paid: 900 of
        // contributions less 1000 of advances leave a balance of 0 and a credit of 100.
        const Imp saldo =
            (I(r, TotaleContributiPerc) + I(r, MaternitaPerc) - I(r, AccontiVersati) - I(r, DedottoEccedenza)).Arrotonda(1);
        Metti(r, SaldoEccedenza, saldo.NonNegativo());
        if (saldo.Negativo()) Metti(r, CreditoEccedenza, saldo.Assoluto());
        Metti(r, CreditoPrecEccedenzaResiduo, (I(r, CreditoPrecEccedenza) - I(r, CreditoPrecEccedenzaF24)).NonNegativo());
        Metti(r, CreditoDaUtilizzare, I(r, CreditoEccedenza) + I(r, EccedenzaVersamentoSaldo) - I(r, CreditoRimborso));
        ArrotondaCampo(r, IV1912, 1);
        AzzeraImporti(r, {IV1870, IV1877});
    }
    // 5.11 minimal not due
    if (!Vuoto(r, MinimaleNonDovuto)) {
        // Has to stay last, since the steps above may have filled these fields even though the
        // minimal is not due.
        AzzeraImporti(r, {MinimaleMesi, ContributoMinimale, QuoteAssociative, DovutoMinimale, DedottoMinimale,
                          CreditoPrecMinimale, CreditoPrecMinimaleF24, SaldoMinimale, CreditoMinimale,
                          CreditoMinimaleUsato});
        Sbianca(r, IV2010, 17);
        if (!manuale) {
            AzzeraImporti(r, {VersatoMinimale, Maternita, CreditoPrecMinimaleResiduo});
            // With the marks gone, the next computation fills maternity and paid amount by itself
            // again.
            SbiancaCampi(r, {MaternitaManuale, VersatoManuale});
        }
    }
}

// ---- 6. advances --------------------------------------------------------------------------------------

void sbCalcolaAccontiIVS(char* r) {
    // Runs after sbCalcolaSaldoIVS, which writes the income for the advances and removes the
    // exclusion mark of position 'C', tested below without regard to position.
    const char* t = S().tabella;
    const char categoria = r[Categoria];
    // 6.1 the holder excluded
    if (Segnato(r, Escluso)) {
        SbiancaCampi(r, {TipoIscritto, VariazioneCategoria, MassimaleFisso, Riduzione50Saldo, Minore21, Compie21,
                         Riduzione35Saldo});
        return;
    }
    // 6.2 rates of the following year
    if (categoria == '2' || categoria == '3') {
        // These come from the table's fields for the following year, so the advances can have
        // rates other than the balance even on the same income.
        Metti(r, AccF1Aliquota50, I(t, tab::AccF1Aliquota));
        Metti(r, AccF1AliquotaOrd, I(t, tab::AccF1Aliquota));
        Metti(r, AccF2Aliquota50, I(t, tab::AccF2Aliquota));
        Metti(r, AccF2AliquotaOrd, I(t, tab::AccF2Aliquota));
        Metti(r, AccF1AliquotaU21, I(t, tab::AccF1AliquotaU21));
        Metti(r, AccF2AliquotaU21, I(t, tab::AccF2AliquotaU21));
    }
    if (r[Manuale] != 'S') {
        // 6.3 band splits
        MettiN(r, MesiAccF2Ord, N(r, MesiAccOrd));
        MettiN(r, MesiAccF2U21, N(r, MesiAccU21));
        MettiN(r, MesiAccF2_50, N(r, MesiAcc50));
        // FasceAcconti is called only for a column with months; the others get zero, so that no
        // income of an earlier computation enters the totals.
        if (N(r, MesiAccOrd) >= 1) FasceAcconti(r, ColonnaOrdinaria);
        else AzzeraImporti(r, {AccF1RedditoOrd, AccF2RedditoOrd});
        if (N(r, MesiAcc50) >= 1) FasceAcconti(r, Colonna50);
        else AzzeraImporti(r, {AccF1Reddito50, AccF2Reddito50});
        if (N(r, MesiAccU21) >= 1) FasceAcconti(r, ColonnaMinore21);
        else AzzeraImporti(r, {AccF1RedditoU21, AccF2RedditoU21});
        for (int c : {AccF1Reddito50, AccF1RedditoOrd, AccF1RedditoU21, AccF2Reddito50, AccF2RedditoOrd, AccF2RedditoU21})
            if (I(r, c).Negativo()) Azzera(r, c);
        // 6.4-6.5 contributions and their totals
        ContributiPercentuali(r, kAcconti, S().bAliquotaUnicaAcconti != 0);
        Metti(r, TotaleRedditoAcconti, Somma(r, kAcconti.reddito1) + Somma(r, kAcconti.reddito2));
        // Quadro LM lays no mark of a reduced contribution (bytes 20-33 of its main record are the
        // RU credits it used), so the advances are reduced only through this record's own marks.
        Metti(r, TotaleContributiAcconti, Somma(r, kAcconti.contributo1) + Somma(r, kAcconti.contributo2));
    }
    // Stricter than the test above: the splits run for anything but 'S', the two advances only for
    // an explicit 'N'. With another value the advances in the record stay as they are.
    if (r[Manuale] != 'N') return;
    // 6.6-6.7 the two advances; an advance code 7 (return filed by the heir) computes none
    const bool senzaAcconti = CodiceAcconti() == 7;
    const Imp totale = I(r, TotaleContributiAcconti);
    if (r[PrimoAccontoDovuto] == 'S' && !senzaAcconti) {
        // Half of the total, with the second advance taking the remainder, so that the two
        // together always give the total.
        Metti(r, PrimoAcconto, totale.Diviso(2).Arrotonda(0));
    } else {
        AzzeraImporti(r, {PrimoAcconto, PrimoAccontoVersato});
    }
    if (r[SecondoAccontoDovuto] == 'S' && !senzaAcconti) {
        // When the first advance is not due the second is still only half: a total of 1000 gives
        // 500, not 1000.
        Metti(r, SecondoAcconto, r[PrimoAccontoDovuto] == 'S' ? totale - I(r, PrimoAcconto) : totale.Diviso(2).Arrotonda(0));
    } else {
        AzzeraImporti(r, {SecondoAcconto, SecondoAccontoVersato});
    }
    Azzera(r, IV0347);
    Metti(r, IV0333, I(r, IV0234));
    Metti(r, IV0340, I(r, IV0241));
}

// ---- 7. small computations ------------------------------------------------------------------------------

void sbContributoMaternita(char* r) {
    static const Imp quota = Imp::Da("0.62");
    const int mesi = MesiPeriodo(r);
    // A period that is reversed gives zero months or fewer and so no contribution. Months 1 to 12
    // give 0.62 x 12 = 7.44 before rounding.
    const Imp dovuto = mesi > 0 ? quota.Per(mesi).Arrotonda(1) : Imp();
    if (!Segnato(r, MaternitaManuale)) Metti(r, Maternita, dovuto);
    // The maternity goes with the percentage contributions only when the minimal is not due, and
    // 5.11 then clears the other field of a computed record. In a record that already exists the
    // stored amount is kept, so a user's change is not overwritten.
    if (Vuoto(r, MinimaleNonDovuto)) Azzera(r, MaternitaPerc);
    else if (!C().bRecordEsistente) Metti(r, MaternitaPerc, dovuto);
}

void sbEtichetteRiduzioniSaldo(char* r) {
    // All labels are blanked first, so that a reduction taken away also disappears from the
    // computation in 5.8. The under-21 labels are only blanked here.
    for (int c : {EtichettaSaldoF1Ord, EtichettaSaldoF1U21, EtichettaSaldoF2Ord, EtichettaSaldoF2U21, EtichettaSaldoF1_50,
                  EtichettaSaldoF2_50})
        Sbianca(r, c, 3);
    if (N(r, Mesi50) > 0) {
        Testo(r, EtichettaSaldoF1_50, "50%", 3);
        Testo(r, EtichettaSaldoF2_50, "50%", 3);
    }
    if (Segnato(r, Riduzione35Saldo)) {
        Testo(r, EtichettaSaldoF1Ord, "65%", 3);
        Testo(r, EtichettaSaldoF2Ord, "65%", 3);
    }
}

void sbEtichetteRiduzioniAcconti(char* r) {
    for (int c : {EtichettaAccF1Ord, EtichettaAccF1U21, EtichettaAccF2Ord, EtichettaAccF2U21, EtichettaAccF1_50, EtichettaAccF2_50})
        Sbianca(r, c, 3);
    // Depends on the months and mark of the advances, not on those of the balance, as the two
    // sections can have different reductions.
    if (N(r, MesiAcc50) > 0) {
        Testo(r, EtichettaAccF1_50, "50%", 3);
        Testo(r, EtichettaAccF2_50, "50%", 3);
    }
    if (Segnato(r, Riduzione35Acconti)) {
        Testo(r, EtichettaAccF1Ord, "65%", 3);
        Testo(r, EtichettaAccF2Ord, "65%", 3);
    }
}

void sbPeriodoRiduzione(char* r) {
    r[CodiceRiduzione] = ' ';
    // Kept to find out at the end whether the number of months has changed.
    const int precedente = N(r, MesiRiduzione);
    MettiN(r, MesiRiduzione, 0);
    const bool r50 = Segnato(r, Riduzione50Saldo);
    const bool minore = Segnato(r, Minore21) || Segnato(r, Compie21);
    if (!r50 && !minore && Vuoto(r, Riduzione35Acconti)) {
        MettiN(r, RiduzioneDa, 0);
        MettiN(r, RiduzioneA, 0);
    }
    if (r50) {
        MettiN(r, MesiRiduzione, N(r, Mesi50));
        r[CodiceRiduzione] = 'A';
        // When both conditions hold, the under-21 case replaces the 50% one: code 'B' with the
        // months of that column. The mark for no code then blanks only the code and leaves the
        // months.
        if (minore) {
            MettiN(r, MesiRiduzione, N(r, MesiU21));
            r[CodiceRiduzione] = 'B';
        }
        if (Segnato(r, SenzaCodiceRiduzione)) r[CodiceRiduzione] = ' ';
    } else if (!minore) {
        if (Segnato(r, Riduzione35Saldo)) {
            MettiN(r, MesiRiduzione, N(r, MesiOrd));
            r[CodiceRiduzione] = 'C';
        } else if (Segnato(r, SenzaCodiceRiduzione)) {
            // No reduction applies in this branch, so the months stay at zero as well as the code
            // blank.
            MettiN(r, MesiRiduzione, 0);
            r[CodiceRiduzione] = ' ';
        }
    } else {
        MettiN(r, MesiRiduzione, N(r, MesiU21));
        r[CodiceRiduzione] = 'B';
        if (Segnato(r, SenzaCodiceRiduzione)) r[CodiceRiduzione] = ' ';
    }
    // A period entered for another number of months no longer fits: going from 12 to 6 clears
    // 1-12, and the user has to enter the new one.
    if (N(r, MesiRiduzione) != precedente) {
        MettiN(r, RiduzioneDa, 0);
        MettiN(r, RiduzioneA, 0);
    }
    // Twelve months can only be January to December, so the period is filled in. It must follow
    // the clearing above, which would otherwise wipe it when the count has just become 12.
    if (N(r, MesiRiduzione) == 12) {
        MettiN(r, RiduzioneDa, 1);
        MettiN(r, RiduzioneA, 12);
    }
}

// ---- 8. clearing ---------------------------------------------------------------------------------------

void sbAzzeraCalcoloIVS(char* r) {
    // Clears results and collected incomes but not the choices that steer the computation, such as
    // category, exclusion and reduction marks. A new amount field has to be added here, or its old
    // value outlives the clearing.
    AzzeraImporti(r, {RedditoRF, RedditoRG, RedditoRH, RedditoRD, RedditoLMSaldo, RedditoRigheLM, RedditoRN, RedditoQC,
                      TotaleRedditiSaldo, ImportoRF, ImportoRG, ImportoRD, PercLMSaldo, PercRigheLMSaldo, AltriRedditi,
                      RedditoSaldo, F1Reddito50, F1RedditoOrd, F1RedditoU21, F2Reddito50, F2RedditoOrd, F2RedditoU21,
                      F1Aliquota50, F1AliquotaOrd, F1AliquotaU21, F2Aliquota50, F2AliquotaOrd, F2AliquotaU21,
                      F1Contributo50, F1ContributoOrd, F1ContributoU21, F2Contributo50, F2ContributoOrd,
                      F2ContributoU21, MinimaleMesi, ContributoMinimale, Maternita, QuoteAssociative, DovutoMinimale,
                      VersatoMinimale, DedottoMinimale, SaldoMinimale, CreditoMinimale, CreditoMinimaleUsato,
                      CreditoMinimaleCompensabile, CreditoPrecMinimale, CreditoPrecMinimaleF24,
                      CreditoPrecMinimaleResiduo, TotaleRedditoPerc, TotaleContributiPerc, MaternitaPerc,
                      AccontiVersati, DedottoEccedenza, SaldoEccedenza, CreditoEccedenza, EccedenzaVersamentoSaldo, CreditoRimborso,
                      CreditoDaUtilizzare, CreditoPrecEccedenza, CreditoPrecEccedenzaF24, CreditoPrecEccedenzaResiduo,
                      RedditoLMAcconti, RedditoRigheLMAcconti, TotaleRedditiAcconti, PercLMAcconti,
                      PercRigheLMAcconti, RedditoAcconti, AccF1Reddito50, AccF1RedditoOrd, AccF1RedditoU21,
                      AccF2Reddito50, AccF2RedditoOrd, AccF2RedditoU21, AccF1Aliquota50, AccF1AliquotaOrd,
                      AccF1AliquotaU21, AccF2Aliquota50, AccF2AliquotaOrd, AccF2AliquotaU21, AccF1Contributo50,
                      AccF1ContributoOrd, AccF1ContributoU21, AccF2Contributo50, AccF2ContributoOrd,
                      AccF2ContributoU21, TotaleRedditoAcconti, TotaleContributiAcconti, PrimoAcconto,
                      PrimoAccontoVersato, SecondoAcconto, SecondoAccontoVersato});
    // Months and periods are 2-byte integers, not amounts, and need their own clearing function.
    for (int c : {PeriodoDa, PeriodoA, Mesi50, MesiOrd, MesiU21, MesiF2_50, MesiF2Ord, MesiF2U21, MesiRiduzione,
                  RiduzioneDa, RiduzioneA, MesiAcc50, MesiAccOrd, MesiAccU21, MesiAccF2_50, MesiAccF2Ord, MesiAccF2U21})
        AzzeraN(r, c);
    // The incomes were set to zero above; if their marks for entry by hand remained, the next
    // balance would keep that zero and not take the totals.
    SbiancaCampi(r, {RedditoSaldoManuale, CodiceRiduzione, RedditoAccontiManuale});
    // The balance labels must go too, since 5.8 reads them as a sign that a rate is reduced.
    for (int c : {EtichettaSaldoF1Ord, EtichettaSaldoF1U21, EtichettaSaldoF1_50, EtichettaSaldoF2_50, EtichettaSaldoF2Ord,
                  EtichettaSaldoF2U21, EtichettaAccF1_50, EtichettaAccF1Ord, EtichettaAccF1U21, EtichettaAccF2_50,
                  EtichettaAccF2Ord, EtichettaAccF2U21})
        Sbianca(r, c, 3);
}

}  // namespace man03
