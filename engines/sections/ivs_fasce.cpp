// IVS: the months of the three columns, the columns a position does not use, and the split of
// a column's income into the two bands.
#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "engines/sections/man03_interno.h"
#include "kel32/kel32.h"

namespace man03 {
namespace {

using namespace ivs;

bool Tra(int campo, std::initializer_list<int> campi) { return std::find(campi.begin(), campi.end(), campo) != campi.end(); }

void AzzeraImporti(char* r, std::initializer_list<int> campi) {
    for (int c : campi) Azzera(r, c);
}

// The three columns of a band, in the order of the Parts' tables.
enum class Colonna { Ordinaria, Minore21, Ridotta50 };
enum class Sezione { Saldo, Acconti };

// Where a column of a section keeps its months and its two band incomes.
struct Campi {
    int mesi;
    int fascia1;
    int fascia2;
};
// A value outside the enumeration falls through to offsets of zero, that is, the start of the
// record. The integers cast in FasceSaldo and FasceAcconti must therefore be 0, 1 or 2.
Campi CampiDi(Colonna c, Sezione s) {
    const bool saldo = s == Sezione::Saldo;
    switch (c) {
        case Colonna::Ordinaria: return saldo ? Campi{MesiOrd, F1RedditoOrd, F2RedditoOrd} : Campi{MesiAccOrd, AccF1RedditoOrd, AccF2RedditoOrd};
        case Colonna::Minore21: return saldo ? Campi{MesiU21, F1RedditoU21, F2RedditoU21} : Campi{MesiAccU21, AccF1RedditoU21, AccF2RedditoU21};
        case Colonna::Ridotta50: return saldo ? Campi{Mesi50, F1Reddito50, F2Reddito50} : Campi{MesiAcc50, AccF1Reddito50, AccF2Reddito50};
    }
    return {};
}

// The yearly limits of a column in the contribution table (the 50% column uses the ordinary ones).
struct Limiti {
    // The first three are scaled by months / 12. massimaleFisso replaces massimale when the
    // MassimaleFisso field is filled, and is divided by months in certain cases only.
    Imp minimale, soglia, massimale, massimaleFisso;
};
Limiti LimitiDi(Colonna c, Sezione s) {
    const char* t = S().tabella;
    const bool u21 = c == Colonna::Minore21;
    if (s == Sezione::Saldo)
        return u21 ? Limiti{I(t, tab::MinimaleU21), I(t, tab::SogliaU21), I(t, tab::MassimaleU21), I(t, tab::MassimaleFissoU21)}
                   : Limiti{I(t, tab::Minimale), I(t, tab::Soglia), I(t, tab::Massimale), I(t, tab::MassimaleFisso)};
    return u21 ? Limiti{I(t, tab::AccMinimaleU21), I(t, tab::AccSogliaU21), I(t, tab::AccMassimaleU21), I(t, tab::AccMassimaleFissoU21)}
               : Limiti{I(t, tab::AccMinimale), I(t, tab::AccSoglia), I(t, tab::AccMassimale), I(t, tab::AccMassimaleFisso)};
}

}  // namespace

// ---- months -----------------------------------------------------------------------------------------

void sbRipartisciMesiSaldo(char* r, int campo) {
    // Reacts only to fields that can change the split. A campo of 0 is in both lists, so it redoes
    // the balance and the advances together.
    if (Tra(campo, {0, Posizione, Manuale, Minore21, Compie21, PeriodoA, MinimaleNonDovuto, Riduzione50Saldo})) {
        if (N(r, PeriodoDa) == 0) MettiN(r, PeriodoDa, 1);
        if (N(r, PeriodoA) == 0) MettiN(r, PeriodoA, 12);
        // The period defaults above apply in manual mode too, but typed months are overwritten
        // only when Manuale is 'N'.
        if (r[Manuale] == 'N') {
            const int n = N(r, PeriodoA) - N(r, PeriodoDa) + 1;
            // Gives both bands of the chosen column the same month count and clears the other two
            // columns, so the total stays equal to the period.
            auto Metti4 = [&](int a, int b, int z1, int z2, int z3, int z4) {
                MettiN(r, a, n);
                MettiN(r, b, n);
                for (int z : {z1, z2, z3, z4}) MettiN(r, z, 0);
            };
            // The order of the tests sets the priority: 50% reduction, then turning 21 or no mark
            // at all, then under 21. With period 4 to 12 and only Minore21 marked, MesiU21 and
            // MesiF2U21 become 9. If no test holds, the months stay as they are.
            if (Segnato(r, Riduzione50Saldo))
                Metti4(Mesi50, MesiF2_50, MesiOrd, MesiF2Ord, MesiU21, MesiF2U21);
            else if (Segnato(r, Compie21) || (Vuoto(r, Minore21) && Vuoto(r, Compie21) && Vuoto(r, Riduzione50Saldo)))
                Metti4(MesiOrd, MesiF2Ord, MesiU21, MesiF2U21, Mesi50, MesiF2_50);
            else if (Segnato(r, Minore21))
                Metti4(MesiU21, MesiF2U21, MesiOrd, MesiF2Ord, Mesi50, MesiF2_50);
        }
    }
    if (Tra(campo, {0, Posizione, Manuale, MinimaleNonDovuto, AccontiA, Riduzione50Acconti, Minore21Acconti, Compie21Acconti}))
        sbRipartisciMesiAcconti(r);
}

void sbRipartisciMesiAcconti(char* r) {
    if (N(r, AccontiDa) == 0) MettiN(r, AccontiDa, 1);
    if (N(r, AccontiA) == 0) MettiN(r, AccontiA, 12);
    if (r[Manuale] != 'N') return;
    const int n = N(r, AccontiA) - N(r, AccontiDa) + 1;
    auto Metti6 = [&](int a, int b) {
        // All six must be cleared before the chosen pair is written, because that pair is among
        // them.
        for (int z : {MesiAcc50, MesiAccF2_50, MesiAccOrd, MesiAccF2Ord, MesiAccU21, MesiAccF2U21}) MettiN(r, z, 0);
        MettiN(r, a, n);
        MettiN(r, b, n);
    };
    if (Segnato(r, Riduzione50Acconti))
        Metti6(MesiAcc50, MesiAccF2_50);
    else if (Segnato(r, Compie21Acconti) ||
             (Vuoto(r, Riduzione50Acconti) && Vuoto(r, Minore21Acconti) && Vuoto(r, Compie21Acconti)))
        Metti6(MesiAccOrd, MesiAccF2Ord);
    else if (Segnato(r, Minore21Acconti))
        Metti6(MesiAccU21, MesiAccF2U21);
}

// Sets flags in the shared state, -1 meaning that the under-21 column is not used. Positions other
// than 'T' and 'C' leave the previous values in place.
void ImpostaAliquoteUniche(const char* r) {
    if (r[Posizione] == 'T') {
        S().bAliquotaUnicaSaldo = -1;
        S().bAliquotaUnicaAcconti = -1;
    } else if (r[Posizione] == 'C') {
        S().bAliquotaUnicaSaldo = Vuoto(r, Minore21) && Vuoto(r, Compie21) ? -1 : 0;
        S().bAliquotaUnicaAcconti = Vuoto(r, Minore21Acconti) && Vuoto(r, Compie21Acconti) ? -1 : 0;
    }
}

void sbAzzeraColonneNonUsate(char* r) {
    auto AzzeraMinore21 = [&] {
        AzzeraImporti(r, {F1RedditoU21, F1ContributoU21, F2RedditoU21, F2ContributoU21});
        AzzeraN(r, MesiU21);
    };
    if (r[Posizione] == 'T') {
        S().bAliquotaUnicaSaldo = -1;
        AzzeraMinore21();
    } else if (r[Posizione] == 'C') {
        ImpostaAliquoteUniche(r);
        if (S().bAliquotaUnicaSaldo) {
            AzzeraMinore21();
        } else if (Segnato(r, Minore21)) {
            // Under 21 for the whole period, so the ordinary column is the one emptied. With
            // Compie21 marked instead, both columns keep their values.
            AzzeraImporti(r, {F1RedditoOrd, F1ContributoOrd, F2RedditoOrd, F2ContributoOrd});
            AzzeraN(r, MesiOrd);
        } else if (Vuoto(r, Compie21)) {
            // Reached when Minore21 is filled but does not count as marked. The amounts are
            // cleared and the months kept.
            AzzeraImporti(r, {F1RedditoU21, F1ContributoU21, F2RedditoU21, F2ContributoU21});
        }
    }
    // For position 'T' this method sets just the balance flag, so the advances flag has the value
    // it already had in the shared state.
    if (S().bAliquotaUnicaAcconti) {
        AzzeraImporti(r, {AccF1RedditoU21, AccF1ContributoU21, AccF2RedditoU21, AccF2ContributoU21});
        AzzeraN(r, MesiAccU21);
    } else if (Segnato(r, Minore21Acconti)) {
        AzzeraImporti(r, {AccF1RedditoOrd, AccF1ContributoOrd, AccF2RedditoOrd, AccF2ContributoOrd});
        AzzeraN(r, MesiAccOrd);
    } else if (Vuoto(r, Compie21Acconti)) {
        AzzeraImporti(r, {AccF1RedditoU21, AccF1ContributoU21, AccF2RedditoU21, AccF2ContributoU21});
    }
    AzzeraN(r, MesiF2Ord);
    AzzeraN(r, MesiF2U21);
    AzzeraImporti(r, {DovutoMinimale, IV0234, IV0333, IV0241, IV0340});
}

// Has a side effect: it first copies the record into one of two shared buffers, chosen by
// bVariazioneCategoria, then adds the months of both. The copy must come first so the total
// includes the current months; 5 in the linked record and 7 in the main one give 12. r must hold
// LunghezzaCoppia bytes.
int fnMesiTotaliIVS(char* r) {
    char* copia = S().bVariazioneCategoria ? C().RecordCollegato : S().RecordIVSPrincipale;
    std::memcpy(copia, r, LunghezzaCoppia);
    const char* a = C().RecordCollegato;
    const char* b = S().RecordIVSPrincipale;
    return N(a, MesiOrd) + N(a, MesiU21) + N(a, Mesi50) + N(b, MesiOrd) + N(b, MesiU21) + N(b, Mesi50);
}

// Ignores its argument and reads the shared linked record, so the answer depends on what was last
// copied there.
int fnMesiRecordCollegato(const char*) {
    const char* a = C().RecordCollegato;
    return N(a, Mesi50) != 0 || N(a, MesiOrd) != 0 || N(a, MesiU21) != 0 ? 1 : 0;
}

// ---- bands ------------------------------------------------------------------------------------------

namespace {

// The band split of one column of a section (sbFasceRedditoIVS, and sbFasceRedditoRidottaIVS for
// the 50% column): the column's share of the income, the limits for its months, the two bands.
void FasceColonna(char* r, Colonna colonna, Sezione sezione) {
    const bool saldo = sezione == Sezione::Saldo;
    const Imp reddito = I(r, saldo ? RedditoSaldo : RedditoAcconti);
    const int m50 = N(r, saldo ? Mesi50 : MesiAcc50);
    const int mOrd = N(r, saldo ? MesiOrd : MesiAccOrd);
    const int mU21 = N(r, saldo ? MesiU21 : MesiAccU21);
    const Campi campi = CampiDi(colonna, sezione);
    const int m = N(r, campi.mesi);

    // 1. mixed case and total months
    const bool misto = (m50 >= 1) + (mOrd >= 1) + (mU21 >= 1) >= 2;
    const int s3 = m50 + mOrd + mU21;
    // The balance call also refreshes the shared copies, so it has to precede
    // fnMesiRecordCollegato below. The advances total just their own three columns and copy
    // nothing.
    const int totale = saldo ? fnMesiTotaliIVS(r) : s3;
    const bool collegato = fnMesiRecordCollegato(r) == 1;

    // 2. the column's share of the income
    const Imp quota = reddito.Per(m).Diviso(totale);
    // The full income is used unless it is divided between columns or with a linked record. Then
    // the column gets its share by months: 24000 with 5 months of 12 gives 10000.
    Imp x = reddito;
    if (misto) x = quota;
    else if ((saldo || colonna == Colonna::Ridotta50) && collegato) x = quota;

    // 3. yearly limits for the months
    const Limiti l = LimitiDi(colonna, sezione);
    const bool massimaleOrdinario = Vuoto(r, MassimaleFisso);
    // Multiplied by the months here and divided by 12 in step 4: a yearly 48000 for 6 months ends
    // as 24000. The fixed ceiling is left whole at this point.
    Imp soglia = l.soglia.Per(m);
    Imp massimale = massimaleOrdinario ? l.massimale.Per(m) : l.massimaleFisso;
    bool nonDovuto = !Vuoto(r, MinimaleNonDovuto);
    if (!saldo && misto && colonna != Colonna::Ridotta50) nonDovuto = nonDovuto && !Segnato(r, Riduzione35Saldo);
    Imp minimale = nonDovuto ? (misto ? x : Imp()) : l.minimale.Per(m);

    // 4. scaled to the months
    if (!Vuoto(r, MinimaleNonDovuto) && !Segnato(r, Riduzione35Acconti)) {
        // minimale is not scaled here because the bands do not read it in this case. The condition
        // is the exact opposite of the one that selects the first band formula below, and the two
        // must change together.
        soglia = soglia.Diviso(12);
        if (massimaleOrdinario) massimale = massimale.Diviso(12);
    } else if (massimaleOrdinario) {
        minimale = minimale.Diviso(12);
        soglia = soglia.Diviso(12);
        massimale = massimale.Diviso(12);
    } else {
        minimale = minimale.Diviso(12);
        soglia = soglia.Diviso(12);
        // The fixed ceiling is divided only if the year is shared, between columns totalling 12
        // months or, for the balance, with a linked record. Thus 120000 for 5 months becomes
        // 50000; otherwise it applies in full.
        const bool ripartito = (misto && (totale == 12 || s3 == 12)) || (!misto && saldo && collegato);
        massimale = ripartito ? l.massimaleFisso.Per(m).Diviso(12) : l.massimaleFisso;
    }

    // 5. the two bands
    static const Imp centesimo = Imp::Da("0.01");
    // The second band starts one cent above the threshold. With a threshold of 24000 and a ceiling
    // of 40000, an income of 30000 gives 5999.99, and one of 50000 is capped at 15999.99.
    const Imp sogliaPiu = soglia + centesimo;
    // In the ordinary column an income just one cent over the threshold still has no second band.
    const Imp limite2 = colonna == Colonna::Ordinaria ? sogliaPiu : soglia;
    Imp o1, o2;
    if (x >= massimale) o2 = massimale - sogliaPiu;
    else if (soglia < x && x < massimale) o2 = x - sogliaPiu;
    Imp fascia1, fascia2;
    if (Vuoto(r, MinimaleNonDovuto) || Segnato(r, Riduzione35Acconti)) {
        if (x >= soglia) o1 = soglia - minimale;
        else if (minimale < x && x < soglia) o1 = x - minimale;
        // The first band is the part between minimum and threshold: with 9000 and 24000, an income
        // of 20000 gives 11000. Up to the minimum both bands stay zero.
        if (x > minimale) {
            fascia1 = o1;
            fascia2 = x <= limite2 ? Imp() : o2;
        }
    } else {
        // Without a minimum the first band starts from zero, so 20000 counts in full and anything
        // above the threshold stops there.
        o1 = x < soglia ? x : soglia;
        fascia1 = o1;
        fascia2 = x <= limite2 ? Imp() : o2;
    }

    // 6. the fields, rounded to the cent
    Metti(r, campi.fascia1, fascia1.Arrotonda(0));
    Metti(r, campi.fascia2, fascia2.Arrotonda(0));
    // The 50% column also carries the previous credit used in F24 over to CreditoPrecF24, in both
    // sections, unless Manuale1968 is filled.
    if (colonna == Colonna::Ridotta50 && Vuoto(r, Manuale1968)) Metti(r, CreditoPrecF24, I(r, CreditoPrecEccedenzaF24));
}

}  // namespace

// colonna follows the order of the enumeration: 0 ordinary, 1 under 21, 2 the 50% column. It is
// cast without a check.
void FasceSaldo(char* r, int colonna) { FasceColonna(r, static_cast<Colonna>(colonna), Sezione::Saldo); }
void FasceAcconti(char* r, int colonna) { FasceColonna(r, static_cast<Colonna>(colonna), Sezione::Acconti); }

}  // namespace man03
