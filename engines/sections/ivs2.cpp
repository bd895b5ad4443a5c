// IVS2: the declarant's INPS general data and the fixed contributions on the minimal income of
// the holder and of up to 13 collaborators, in four instalments with their due dates.
#include <cstdio>
#include <cstring>
#include <string>

#include "base/release.h"
#include "engines/sections/man03_interno.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/contesto_pds.h"
#include "services/kelmessaggi.h"

namespace man03 {
namespace {

using namespace ivs::dg;
namespace tab = ivs::tab;

// The contribution table record of a category, read through the form's archive of the table
// (slot 696); false when it is missing.
bool LeggiTabellaForm(char categoria, char* tabella) {
    // The caller's buffer is blanked before any test, so every false return leaves blanks there
    // and not the amounts of the category read before.
    std::memset(tabella, ' ', tab::LunghezzaRecord);
    const int h = HandleSlot(pds::SlotTabellaContributi);
    const int n = h >= 0 ? isam::LunghezzaRecord(h) : 0;
    if (n <= 0) return false;
    // The read buffer has the archive's own record length, not 512. The copy below takes the
    // shorter of the two: a shorter record keeps the blanks behind it, a longer one is cut.
    std::string b(static_cast<size_t>(n), ' ');
    b[0] = 'B';
    b[tab::Categoria] = categoria;
    b[tab::DopoCategoria] = ' ';
    if (isamrk(h, b.data(), 0) != 0) return false;
    std::memcpy(tabella, b.data(), std::min<size_t>(b.size(), tab::LunghezzaRecord));
    return true;
}

const Imp& Quota062() {
    static const Imp v = Imp::Da("0.62");
    return v;
}

// The due date of instalment k (0-3) of the fixed contributions.
std::string Scadenza(int k) {
    static const char* const giorni[] = {"0516", "0821", "1116", "0216"};
    // The fourth instalment falls in February of the year after the other three, hence the added
    // year for k = 3. The result is year, month and day in eight digits, the length handed to
    // stdata.
    return std::to_string(k == 3 ? rilascio::AnnoDichiarazione + 1 : rilascio::AnnoDichiarazione) + giorni[k];
}

void AzzeraRiga(char* riga) {
    // Steps through the row's adjacent amounts, from the minimal to the fourth instalment at
    // offset 80. It must not go further: the tails of rows 0 and 10 hold Riduzione35 and
    // ImportiMensili, which belong to the whole record.
    for (int c = riga::Minimale; c <= riga::Rata1 + 21; c += LunghezzaImporto) Azzera(riga, c);
    Sbianca(riga, riga::Flag17);
    Sbianca(riga, riga::Riduzione50);
    Sbianca(riga, riga::AliquotaRidotta);
}

// The four instalments of a total: three equal, rounded to the cent, the fourth the remainder.
void Rate(char* r, int totale, int rata1) {
    // A total of 100.01 gives 25.0025, so three instalments of 25.00 and a fourth of 25.01. Taking
    // the fourth as the remainder keeps the sum equal to the total.
    const Imp rata = I(r, totale).Diviso(4).Arrotonda(0);
    for (int k = 0; k < 3; ++k) Metti(r, rata1 + k * LunghezzaImporto, rata);
    Metti(r, rata1 + 3 * LunghezzaImporto, I(r, totale) - rata.Per(3));
}

}  // namespace

int sbCalcolaContributiMinimale(char* r) {
    const char categoria = r[Categoria];
    const bool riduzione35 = Segnato(r, Riduzione35);
    const bool tabellaMensile = Vuoto(r, ImportiMensili);
    const bool esente = !Vuoto(r, CodiceEsenzione);
    char t[tab::LunghezzaRecord];
    char artigiani[tab::LunghezzaRecord];
    // x1 is the full monthly contribution, x2 the one at the reduced rate, x8 the one of category
    // '2', and x7 the part of a category '3' contribution that stays outside the 65% reduction.
    Imp x1, x2, x8, x7;
    // 1. the holder's minimal, rate and maternity from the table
    if (r[TitolareManuale] == 'N') {
        // Cleared before the read, so that a missing table record gives zeros. The maternity must
        // also restart from the monthly quota, because step 2 multiplies it by the months in
        // place.
        Azzera(r, Minimale);
        Azzera(r, Aliquota);
        Azzera(r, Maternita);
        // The two reductions exclude each other and the 35% one wins; fnCampoIVS2Disabilitato
        // keeps the same rule on the form.
        if (riduzione35) Sbianca(r, Riduzione50);
        if (LeggiTabellaForm(categoria, t)) {
            Metti(r, Minimale, I(t, tab::FissoMinimale));
            Metti(r, Aliquota, I(t, tab::FissoAliquota));
            Metti(r, Maternita, Quota062());
            x1 = I(t, tab::FissoMensile);
            x2 = I(t, tab::FissoMensileRidotto);
        }
        if (categoria == '3' && riduzione35 && LeggiTabellaForm('2', artigiani)) x8 = I(artigiani, tab::FissoMensile);
    }
    if (!esente && r[TitolareManuale] == 'N') {
        // 2. the monthly contribution and the holder's amounts (a holder entered by hand keeps
        // them: the work amounts are read only for a computed holder)
        Imp a;
        if (tabellaMensile) {
            // Category '2' reduces its own monthly amount. Another category with the reduction
            // starts from the category '2' amount, and the difference is added back unreduced
            // below.
            a = !Vuoto(r, Riduzione35) && categoria != '2' ? x8 : x1;
        } else {
            // Here the month is worked out from minimal and rate. With a minimal of 12000 and a
            // rate of 24.48, category '3' with the reduction has 1000 a month: x7 = 4.80 and a =
            // 240.00, which become 156.00 + 4.80 = 160.80.
            a = I(r, Minimale).Diviso(12);
            if (categoria == '2' || Vuoto(r, Riduzione35)) {
                a = a.Perc(I(r, Aliquota));
            } else {
                x7 = a.Perc(Imp::Da("0.48"));
                a = a.Perc(I(r, Aliquota) - Imp::Da("0.48"));
            }
        }
        if (riduzione35) {
            a = a.Perc(Imp::Da(65));
            if (categoria == '3') {
                // With table amounts the unreduced part is the difference between the two
                // categories: x1 = 100 and x8 = 98 give 98 x 65% + 2 = 65.70.
                if (tabellaMensile) x7 = x1 - x8;
                a = a + x7;
            }
        } else if (Segnato(r, Riduzione50)) {
            a = a.Perc(Imp::Da(50));
        }
        // Both ends count: from month 3 to month 8 is 6 months.
        const int mesi = N(r, TitolareA) - N(r, TitolareDa) + 1;
        Metti(r, Contributo, a.Per(mesi).Arrotonda(0));
        Metti(r, Maternita, I(r, Maternita).Per(mesi));
        Metti(r, Totale, I(r, Contributo) + I(r, Maternita) + I(r, Altri1) + I(r, Altri2));
        Rate(r, Totale, Rata1);
    } else if (esente) {
        // 3. exempt: nothing due
        for (int c = Contributo; c <= Altri2; c += LunghezzaImporto) Azzera(r, c);
    }
    // 4. the collaborators' rows
    for (int k = 0; k < NumeroRighe; ++k) {
        char* riga = r + PrimaRiga + LunghezzaRiga * k;
        // A row entered by hand is left as it is, but its amounts still enter the totals of step
        // 5.
        if (riga[riga::Manuale] != 'N') continue;
        if (contalettere(riga + riga::CodiceFiscale, 16) == 0) {
            AzzeraRiga(riga);
            continue;
        }
        Azzera(riga, riga::Minimale);
        Azzera(riga, riga::Aliquota);
        // The maternity amount is the monthly quota times the months: without a table record it
        // must not be multiplied again at every computation.
        Azzera(riga, riga::Maternita);
        // The 35% reduction takes precedence over a row's reduced rate, which then has no effect
        // on rate or amount.
        const bool ridotta = Segnato(riga, riga::AliquotaRidotta) && !riduzione35;
        if (LeggiTabellaForm(categoria, t)) {
            Metti(riga, riga::Minimale, I(t, tab::FissoMinimale));
            Metti(riga, riga::Aliquota, ridotta ? I(t, tab::FissoAliquotaRidotta) : I(t, tab::FissoAliquota));
            if (tabellaMensile) {
                x1 = I(t, tab::FissoMensile);
                x2 = I(t, tab::FissoMensileRidotto);
            } else {
                // The row's rate was stored just above, already reduced or full, so one value
                // serves both x1 and x2.
                x1 = x2 = I(t, tab::FissoMinimale).Diviso(12).Perc(I(riga, riga::Aliquota));
            }
            if (r[CodiceEsenzione] != '1' && r[CodiceEsenzione] != '2') Metti(riga, riga::Maternita, Quota062());
            if (categoria == '3' && riduzione35 && LeggiTabellaForm('2', artigiani))
                x8 = tabellaMensile ? I(artigiani, tab::FissoMensile)
                                    : I(artigiani, tab::FissoMinimale).Diviso(12).Perc(I(artigiani, tab::FissoAliquota));
        }
        Imp a;
        if (ridotta) {
            a = x2;
        } else if (categoria != '2' && riduzione35) {
            a = x8;
            // For the rows the unreduced part is this difference in both modes, while the holder
            // without table amounts uses the 0.48 points.
            x7 = x1 - x8;
        } else {
            a = x1;
        }
        if (riduzione35) {
            a = a.Perc(Imp::Da(65));
            if (categoria == '3') a = a + x7;
        } else if (Segnato(riga, riga::Riduzione50)) {
            a = a.Perc(Imp::Da(50));
        }
        if (!esente) {
            const int mesi = N(riga, riga::A) - N(riga, riga::Da) + 1;
            Metti(riga, riga::Contributo, a.Per(mesi).Arrotonda(0));
            Metti(riga, riga::Maternita, I(riga, riga::Maternita).Per(mesi));
            Metti(riga, riga::Totale, I(riga, riga::Contributo) + I(riga, riga::Maternita));
            Rate(riga, riga::Totale, riga::Rata1);
        } else {
            // An exempt record loses the rows' reduction marks too, not only their amounts; tax
            // code and months stay.
            AzzeraRiga(riga);
        }
    }
    // 5. totals of all rows; the fourth instalment takes the rounding remainder
    if (r[TotaliManuale] == 'N') {
        // The two lists run in parallel: entry i of the holder and entry i of each row are summed
        // into the i-th of five adjacent total amounts.
        const int voci[] = {Totale, Rata1, Rata1 + 7, Rata1 + 14, Rata1 + 21};
        const int righe[] = {riga::Totale, riga::Rata1, riga::Rata1 + 7, riga::Rata1 + 14, riga::Rata1 + 21};
        for (int i = 0; i < 5; ++i) {
            Imp somma = I(r, voci[i]);
            for (int k = 0; k < NumeroRighe; ++k) somma += I(r + PrimaRiga + LunghezzaRiga * k, righe[i]);
            Metti(r, TotaleGenerale + LunghezzaImporto * i, somma);
        }
        // The expression reduces to the general total less the first three instalments. Computed
        // rows already agree, so it matters when amounts entered by hand do not add up.
        const int quarta = RataTotale1 + 3 * LunghezzaImporto;
        Metti(r, quarta,
              I(r, quarta) + I(r, TotaleGenerale) -
                  (I(r, RataTotale1) + I(r, RataTotale1 + 7) + I(r, RataTotale1 + 14) + I(r, quarta)));
    }
    // 6. due dates of the instalments that are due
    for (int k = 0; k < 4; ++k) {
        // Done for totals entered by hand as well, since the dates depend only on which
        // instalments are not zero.
        const int data = Scadenza1 + 4 * k;
        if (Nullo(r, RataTotale1 + LunghezzaImporto * k)) cfinit(r, data, 4, 6);
        else stdata(Scadenza(k).c_str(), r + data, 8);
    }
    return 0;
}

int fnDopoCampoIVS2(char* r, int campo, int caso) {
    switch (caso) {
        case 320:
        case 331:
        case 336:
        case 351:
        case 352:
        case 353:
        case 355:
        case 460:
            sbCalcolaContributiMinimale(r);
            return 0;
        case 333:
            // The description follows the new category before the amounts are computed again from
            // that category's table record.
            DescrizioneCategoria(r, r[campo], Descrizione);
            sbCalcolaContributiMinimale(r);
            return 0;
        case 349:
            return ControllaSedeInps(r, campo);
        default:
            return 0;
    }
}

int fnCampoIVS2Disabilitato(char* r, int campo, int caso) {
    const bool calcolato = r[TitolareManuale] == 'N';
    bool d = false;
    switch (caso) {
        case 336:
            // One case serves both reduction fields, told apart by their offset: marking one locks
            // the other while the holder is computed.
            d = (campo == Riduzione50 && calcolato && Segnato(r, Riduzione35)) ||
                (campo == Riduzione35 && calcolato && Segnato(r, Riduzione50));
            break;
        case 351: d = calcolato; break;
        case 352: d = calcolato && !Vuoto(r, CodiceEsenzione); break;
        case 353: d = r[TotaliManuale] == 'N'; break;
        default: break;
    }
    return d ? -1 : 0;
}

}  // namespace man03
