// Energy-saving detractions of quadro RP (prospect rows of letter 'k'): the rate of a row by code,
// year and options, the spending limit of the intervention, the number of yearly instalments,
// the yearly quota and the quotas from the return's year on; the totals by rate into the main
// record (or into a row used as totals record); the row's pre-save checks with the joint limit of
// two codes on the same property.
#include <cstring>
#include <string>

#include "engines/campi/rp.h"
#include "engines/expenses/oneri_calcolo.h"
#include "isam/isam.h"

namespace ONERI_NS {

using namespace calcolo;
using namespace quadri::rp;

namespace {

constexpr int NumeroRate = 10;  // the slots of energia::PrimaRata
// Main-record mark that sbTotalizzaRispEnerg blanks and then sets again from the rows it scans.
// sbAggiungiRigaRispEnerg leaves it as it is.
constexpr int FlagSuperbonusPrincipale = RPF2419;

constexpr int NumeroAliquote = 10;
// The position in this table is the rate index used throughout: fnIndiceAliquotaRispEnerg returns
// it, and the column pairs of the main record and of the rows follow the same order. Index 3, for
// example, is 65%, so inserting a rate means changing all of them together.
const char* const kAliquote[NumeroAliquote] = {"50", "55", "60", "65", "70", "75", "80", "85", "90", "110"};
// Main-record pairs (quota total, detraction) by rate index.
constexpr int kCoppiePrincipale[NumeroAliquote][2] = {
    {SezIVRate50, SezIVDetrazione50},
    {SezIVRate55, SezIVDetrazione55},
    {SezIVRate60, SezIVDetrazione60},
    {SezIVRate65, SezIVDetrazione65},
    {SezIVRate70, SezIVDetrazione70},
    {SezIVRate75, SezIVDetrazione75},
    {SezIVRate80, SezIVDetrazione80},
    {SezIVRate85, SezIVDetrazione85},
    {SezIVRate90, SezIVDetrazione90},
    {SezIVRate110, SezIVDetrazione110},
};

// The fields of a row that decide rate, limit and instalments, decoded once. It is a snapshot: a
// later change to the record does not show here, so a method that alters the record must read the
// record again.
struct Riga {
    int codice;
    int anno;
    char periodo;
    bool superbonus;
    bool secondaOpzione;
};
Riga Leggi(const char* r) {
    using namespace energia;
    return {ldint(r + Codice), ldint(r + Anno), r[Periodo2013], Segnato(r[Superbonus]), Segnato(r[SecondaOpzione])};
}

// The codes whose Superbonus box is enterable, and those on which a property reference is asked.
bool CodiceSuperbonus(int c) { return Tra(c, {2, 3, 4, 5, 6, 7, 12, 13, 14, 16}); }
// The codes tied in pairs by the joint limit of fnLimiteStessoImmobile: 2 with 12, and 4 with 13.
bool CodiceStessoImmobile(int c) { return Tra(c, {2, 4, 12, 13}); }
bool Codice30_33(int c) { return c >= 30 && c <= 33; }

// The limit of a pair "with F2 / without" of the Superbonus rows.
const char* Coppia(bool f2, const char* con, const char* senza) { return f2 ? con : senza; }

// The first period of 2013 still has the 55% rate, so its limits differ from those of the second
// period.
bool PrimoPeriodo2013(const Riga& x) { return x.anno == 2013 && x.periodo == '1'; }

// The limit text of the code and year: nullptr none, NessunLimite unlimited.
const char* Limite(const Riga& x) {
    const int y = x.anno;
    // The Superbonus mark changes a limit from 2020 on; on an earlier row it is ignored here.
    const bool sb = y >= 2020 && x.superbonus;
    switch (x.codice) {
        // The limits are amounts of spending, not of detraction: 181818 at 55% and 153846 at 65%
        // both give about 100000 of detraction.
        case 1: return PrimoPeriodo2013(x) ? "181818" : "153846";
        case 2: case 3:
            if (PrimoPeriodo2013(x)) return "109091";
            // Under the 110% rate 54545 of spending gives about 60000 of detraction, the same as
            // 92308 at 65%. The second option raises the spending limit by half, to 81817.
            return sb ? Coppia(x.secondaOpzione, "81817", "54545") : "92308";
        case 4:
            if (PrimoPeriodo2013(x)) return "54545";
            return sb ? Coppia(x.secondaOpzione, "40909", "27273") : "46154";
        case 5:
            if (y < 2015) return nullptr;
            if (y <= 2017) return "92308";
            // From 2018 code 5 without Superbonus falls to 50%, so the limit rises from 92308 to
            // 120000 and the detraction stays at about 60000.
            return sb ? Coppia(x.secondaOpzione, "81817", "54545") : "120000";
        case 6:
            if (y >= 2015 && y <= 2017) return "46154";
            return sb ? Coppia(x.secondaOpzione, "40909", "27273") : "60000";
        // A null result leaves the limit at -1 in sbLimiteSpesaRispEnerg, and the row calculation
        // then applies no cap.
        case 7: return y >= 2016 && y <= 2020 ? NessunLimite : nullptr;
        case 8: case 9: return y < 2017 ? nullptr : NessunLimite;
        case 10: case 11: return y < 2018 ? nullptr : NessunLimite;
        case 12:
            if (y < 2018) return nullptr;
            return sb ? Coppia(x.secondaOpzione, "81817", "54545") : "120000";
        case 13:
            if (y < 2018) return nullptr;
            return sb ? Coppia(x.secondaOpzione, "40909", "27273") : "60000";
        case 14:
            if (y < 2018) return nullptr;
            return sb ? Coppia(x.secondaOpzione, "136363", "90909") : "153846";
        case 15: case 31: case 32: return y < 2020 ? nullptr : NessunLimite;
        case 16:
            if (y < 2020) return nullptr;
            // The mark is tested directly because the years before 2020 have already returned.
            return x.superbonus ? Coppia(x.secondaOpzione, "20454", "13636") : "23077";
        // Codes 30 and 33 have the 110% rate without any Superbonus mark, so here the second
        // option alone chooses the limit.
        case 30: return y < 2020 ? nullptr : Coppia(x.secondaOpzione, "75000", "50000");
        case 33: return y < 2020 ? nullptr : Coppia(x.secondaOpzione, "45000", "30000");
        default: return nullptr;
    }
}

// The ten pairs of the record (main record or row); false for another kind.
bool Coppie(const char* record, int quote[NumeroAliquote], int detrazioni[NumeroAliquote]) {
    // Main record and row keep the same ten pairs at different places: a table for 'M', a fixed
    // step from the first pair for 'k'. Any other letter returns false at the first turn with both
    // arrays unfilled, so callers must leave before using them.
    const char lettera = record[OffLettera];
    for (int i = 0; i < NumeroAliquote; ++i) {
        if (lettera == 'M') {
            quote[i] = kCoppiePrincipale[i][0];
            detrazioni[i] = kCoppiePrincipale[i][1];
        } else if (lettera == 'k') {
            quote[i] = energia::PrimaQuotaAliquota + energia::PassoAliquote * i;
            detrazioni[i] = energia::PrimaDetrazioneAliquota + energia::PassoAliquote * i;
        } else {
            return false;
        }
    }
    return true;
}

void AggiungiQuota(char* record, const int quote[NumeroAliquote], const char* riga) {
    const int i = fnIndiceAliquotaRispEnerg(riga);
    // A row without a rate (index -1) adds nothing to the totals.
    if (i >= 0) piu_dec(record + quote[i], riga + energia::Quota, record + quote[i]);
}

void Detrazioni(char* record, const int quote[NumeroAliquote], const int detrazioni[NumeroAliquote]) {
    for (int i = 0; i < NumeroAliquote; ++i) {
        // A detraction is computed afresh from its quota total, but one whose total is not
        // positive is not cleared here. A full recount therefore relies on sbColonneRispEnerg
        // having zeroed the columns first.
        if (Positivo(record, quote[i]))
            perc_dec(record + quote[i], DecConst(kAliquote[i]), record + detrazioni[i]);
        Euro(record, detrazioni[i]);
    }
}

// The year text of the code checks: "dal 01 <inizio> al 31 dicembre T".
void MessaggioPeriodo(int codice, const char* inizio) {
    Log(Errore,
        Testo("La tipologia di spesa contraddistinta dal codice %1.1d può essere indicata solo se la stessa è stata "
              "sostenuta %s al 31 dicembre %4.4d. Controllare i dati immessi",
              codice, inizio, AnnoCorrente()));
}

}  // namespace

// ---- 1. rate ---------------------------------------------------------------------------------------------
int fnIndiceAliquotaRispEnerg(const char* r) {
    // Returns a position in kAliquote, or -1 when the row gives no right to a detraction. The
    // tests go from the year rules to the code rules, and their order matters: the 2008 and 2013
    // rules must win over the switch below.
    if (!r) return -1;
    const Riga x = Leggi(r);
    const int y = x.anno, c = x.codice;
    const bool s = x.superbonus;
    if (y <= 0) return -1;
    if ((y < 2015 && c == 5) || (y < 2016 && c == 7)) return -1;
    // Index 1 is 55%. For 2013 the period alone decides, whatever the code, apart from codes 5 and
    // 7, which the line above has refused.
    if ((y == 2013 && x.periodo == '1') || (y == 2008 && c >= 1 && c <= 4)) return 1;
    if ((y == 2013 && x.periodo == '2') || (y >= 2014 && y <= 2016 && c < 7)) return 3;
    switch (c) {
        case 7: return y >= 2016 && y <= 2019 ? 3 : (s && y >= 2020) ? 9 : 3;
        // Codes 8 to 11 have fixed rates once their first year is reached: 70% and 75% from 2017,
        // 80% and 85% from 2018.
        case 8: case 9: return y < 2017 ? -1 : c == 8 ? 4 : 5;
        case 10: case 11: return y < 2018 ? -1 : c == 10 ? 6 : 7;
        // From 2020 the Superbonus mark lifts codes 12 and 13 from 50% to 110%.
        case 12: case 13: return y < 2018 ? -1 : (y >= 2020 && s) ? 9 : 0;
        case 14: return y < 2018 ? -1 : (y >= 2020 && s) ? 9 : 3;
        // Code 15 is at 90% for 2020 and 2021 and at 60% from 2022.
        case 15: return y < 2020 ? -1 : y < 2022 ? 8 : 2;
        case 16: return y < 2020 ? -1 : s ? 9 : 3;
        case 30: case 31: case 32: case 33: return y < 2020 ? -1 : 9;
        default:
            // A 2013 row gets here only when its period is neither '1' nor '2'; without the period
            // the rate cannot be chosen.
            if (y == 2013) return -1;
            if (s) return 9;
            if (y >= 2018 && (c == 5 || c == 6)) return 0;
            return 3;
    }
}

// ---- 2. spending limit -----------------------------------------------------------------------------------
void sbLimiteSpesaRispEnerg(const char* r, char* limite) {
    if (!limite) return;
    // The -1 is written before anything else, so that a null record or a code without a limit
    // leaves a defined value. Callers take a result that is not positive as "no limit". The buffer
    // must hold seven bytes.
    movebyte(limite, DecConst("-1"), 7);
    if (!r) return;
    if (const char* l = Limite(Leggi(r))) movebyte(limite, DecConst(l), 7);
}

// ---- 3. one row ------------------------------------------------------------------------------------------
void sbCalcolaRigaRispEnerg(char* r) {
    if (!r) return;
    const Riga x = Leggi(r);
    const int T = AnnoCorrente();
    // 1. Number of instalments.
    int n = 10;
    // The instalments depend on the year of the spending. A row with code 2 and the Superbonus
    // mark has 5 in 2021 and 4 in 2022; without the mark it has 10 in both years. Codes 30 to 33
    // follow the shorter plan even without the mark.
    if (x.anno >= 2022) {
        if ((x.superbonus && CodiceSuperbonus(x.codice)) || Codice30_33(x.codice))
            n = 4;
        else if (x.superbonus)
            n = 5;
    } else if (x.superbonus || Codice30_33(x.codice)) {
        n = 5;
    }
    // The results are cleared before the checks, so a row that lost its rate or its total spending
    // keeps no quotas from an earlier calculation.
    for (int k = 0; k < NumeroRate; ++k) Azzera(r, energia::PrimaRata + 7 * k);
    Azzera(r, energia::SpesaNelLimite);
    Azzera(r, energia::Quota);
    if (fnIndiceAliquotaRispEnerg(r) == -1 || !Positivo(r, energia::SpesaTotale)) return;
    Copia(r, energia::SpesaNelLimite, energia::SpesaTotale);
    char limite[7];
    sbLimiteSpesaRispEnerg(r, limite);
    // The -1 of a missing limit must not reach the cap, hence the test for a positive value.
    if (TestCampo(limite, 0, 7, 5) > 0) Trattieni(r, energia::SpesaNelLimite, limite);
    Euro(r, energia::SpesaNelLimite);
    // 5-6. The 2008 rows that chose their number of instalments keep a tenth of what is left.
    const bool rate2008 = x.anno == 2008 && ldint(r + energia::Rate2008) != 0;
    const int numeroRata = ldint(r + energia::NumeroRata);
    int conteggio;
    // Counts the quotas still due from T on, the one of T included. A row with 10 instalments and
    // year T - 3 has 7 left; a 2008 row at instalment 8 has 10 - 8 + 1 = 3.
    if (rate2008)
        conteggio = numeroRata > 0 ? n - numeroRata + 1 : 0;
    else
        conteggio = n + x.anno - T;
    // Example with 10000 spent, Rate2008 at 10, T 2022 and instalment 10: the old yearly share is
    // 1000, 2022 + 1 - 2008 - 10 = 5 shares are taken off, 5000 is left, and the new quota is 500.
    // The division cannot meet a zero, since rate2008 requires a nonzero Rate2008.
    if (rate2008 && numeroRata != 0) {
        char annua[7], pagato[7], resto[7];
        movebyte(annua, r + energia::SpesaNelLimite, 7);
        div_dec2int(annua, ldint(r + energia::Rate2008));
        RedArrotEuro(annua, 7, 1);
        mul_intdec(T + 1 - 2008 - numeroRata, annua, pagato);
        meno_dec(r + energia::SpesaNelLimite, pagato, resto);
        // When the earlier shares have used up the spending, the method ends here and the slots
        // stay at zero.
        if (TestCampo(resto, 0, 7, 5) <= 0) {
            Azzera(r, energia::Quota);
            return;
        }
        div_dec2int(resto, 10);
        movebyte(r + energia::Quota, resto, 7);
    } else {
        // A 2008 row with its own instalments but no instalment number also comes through here;
        // its count is 0, so the quota computed now is cleared again below.
        movebyte(r + energia::Quota, r + energia::SpesaNelLimite, 7);
        div_dec2int(r + energia::Quota, n);
    }
    Euro(r, energia::Quota);
    // 7. A row of a year after T has more quotas than slots: the ten slots hold the first ten.
    if (conteggio == 0) {
        Azzera(r, energia::Quota);
    } else if (conteggio > 0) {
        // Slot 0 is the quota of T and the following slots those of the next years. With 5
        // instalments and year T - 3, two slots are filled and the others keep the zero set above.
        for (int k = 0; k < conteggio && k < NumeroRate; ++k)
            Copia(r, energia::PrimaRata + 7 * k, energia::Quota);
    }
}

// ---- 4-5. reset and recomputation after a change ------------------------------------------------------------
void sbColonneRispEnerg(char* record, int quote[10], int detrazioni[10]) {
    // Gives the caller the positions of the pairs and zeroes the twenty fields in one go. With a
    // record of another kind nothing is written, neither in the record nor in the arrays.
    if (!record || !Coppie(record, quote, detrazioni)) return;
    for (int i = 0; i < NumeroAliquote; ++i) {
        Azzera(record, quote[i]);
        Azzera(record, detrazioni[i]);
    }
}

void sbInitDetrRispEnerg(char* r, int campo) {
    if (!r) return;
    // The year depends on the code: a reset caused by the code clears the year too, while one
    // caused by another field keeps it. The code itself is not touched.
    if (campo == energia::Codice) stint(0, r + energia::Anno);
    r[energia::Periodo2013] = ' ';
    stint(0, r + energia::Immobile);
    r[energia::Colonna4] = ' ';
    cfinit(r, quadri::rp::energia::RPKC0127, 50, 0);
    cfinit(r, quadri::rp::energia::RPKC0181, 80, 0);
    cfinit(r, quadri::rp::energia::RPKD0177, 4, 6);
    r[energia::Superbonus] = ' ';
    r[energia::SecondaOpzione] = ' ';
    for (int o = energia::SpesaTotale; o <= 111; o += 7) Azzera(r, o);
    for (int o : {energia::Rate2008, energia::NumeroRata, energia::Intero124}) stint(0, r + o);
    // The arrays serve only to receive the positions; the call is made to zero the row's own
    // totals by rate.
    int quote[NumeroAliquote], detrazioni[NumeroAliquote];
    sbColonneRispEnerg(r, quote, detrazioni);
}

void sbRicalcolaRigaRispEnerg(char* r, int handle) {
    if (!r) return;
    // A row without a code loses its year as well, so it leaves at the test on the year below.
    // Past that test both code and year are present.
    if (ldint(r + energia::Codice) == 0)
        sbInitDetrRispEnerg(r, energia::Codice);
    else if (ldint(r + energia::Anno) == 0)
        sbInitDetrRispEnerg(r, energia::Anno);
    // Read after the reset, so that the tests below see the cleared fields.
    const Riga x = Leggi(r);
    // The property reference serves the joint limit, which concerns these four codes from 2018 on;
    // elsewhere a leftover number is removed.
    if (!(x.anno >= 2018 && CodiceStessoImmobile(x.codice))) stint(0, r + energia::Immobile);
    if (x.anno == 0) return;
    if (x.anno < 2020 || !CodiceSuperbonus(x.codice)) r[energia::Superbonus] = ' ';
    // The mark is read from the record and not from x, because the line above may just have
    // blanked it and x would still hold the old value.
    if (x.anno < 2020 || !(Codice30_33(x.codice) || Segnato(r[energia::Superbonus])))
        r[energia::SecondaOpzione] = ' ';
    if (x.anno != 2013) r[energia::Periodo2013] = ' ';
    if (!(x.anno == 2008 && (r[energia::Colonna4] == '2' || r[energia::Colonna4] == '3')))
        stint(0, r + energia::Rate2008);
    const int T = AnnoCorrente();
    // Within the last ten years the instalment number follows from the year: with T 2024, a 2022
    // row is at instalment 3. It overwrites what was entered. Older rows keep their number, except
    // 2008 rows without their own instalments, which go to zero.
    if (x.anno >= T - 9 && x.anno <= T)
        stint(T - x.anno + 1, r + energia::NumeroRata);
    else if (x.anno == 2008 && ldint(r + energia::Rate2008) == 0)
        stint(0, r + energia::NumeroRata);
    // The calculation must come first, since the totals add up the Quota it writes.
    sbCalcolaRigaRispEnerg(r);
    sbTotalizzaRispEnerg(r, handle);
}

// ---- 6-7. totals ----------------------------------------------------------------------------------------------
void sbTotalizzaRispEnerg(char* record, int handle) {
    // Rebuilds the ten totals from nothing, so it can be repeated without doubling. For a main
    // record it adds the scanned rows; for a row used as totals record it adds the other rows and
    // then the row itself.
    if (!record) return;
    int quote[NumeroAliquote], detrazioni[NumeroAliquote];
    if (!Coppie(record, quote, detrazioni)) return;
    sbColonneRispEnerg(record, quote, detrazioni);
    const bool principale = record[OffLettera] == 'M';
    const int T = AnnoCorrente();
    if (principale) record[FlagSuperbonusPrincipale] = ' ';
    const int proprio = principale ? -1 : ldint(record + OffNumero);
    ScorriTipo(record, 'k', handle, [&](char* riga) {
        // The archive's copy of the row being edited is skipped, because its values may be older
        // than those in memory; the copy in memory is added after the scan.
        if (ldint(riga + OffNumero) == proprio) return true;
        AggiungiQuota(record, quote, riga);
        const int anno = ldint(riga + energia::Anno);
        // The mark concerns spending from 2021 to T: a 2020 row does not set it even with
        // Superbonus.
        if (principale && anno > 2020 && anno <= T &&
            (Codice30_33(ldint(riga + energia::Codice)) || riga[energia::Superbonus] == 'X'))
            record[FlagSuperbonusPrincipale] = 'X';
        return true;
    });
    if (!principale) AggiungiQuota(record, quote, record);
    // Runs last because each percentage is taken on the complete sum: a quota total of 1000 at 65%
    // gives 650.
    Detrazioni(record, quote, detrazioni);
}

// Adds one row to totals already present, without zeroing or scanning. Calling it twice with the
// same row counts that row twice; sbTotalizzaRispEnerg gives the full recount.
void sbAggiungiRigaRispEnerg(char* principale, char* riga) {
    if (!principale || !riga) return;
    int quote[NumeroAliquote], detrazioni[NumeroAliquote];
    if (!Coppie(principale, quote, detrazioni)) return;
    AggiungiQuota(principale, quote, riga);
    Detrazioni(principale, quote, detrazioni);
}

// ---- 8. pre-save checks ------------------------------------------------------------------------------------------
void sbControlliRigaRispEnerg(char* r) {
    // The checks only log: the record is not changed and one message does not stop the following
    // ones. A row without a year (0) also falls under the "year before" tests.
    if (!r) return;
    const Riga x = Leggi(r);
    const int y = x.anno, c = x.codice;
    const int T = AnnoCorrente();
    if (y < 2015 && (c == 5 || c == 6)) MessaggioPeriodo(c, "dal 01 gennaio 2015");
    if (c == 7 && (y < 2016 || y > T)) MessaggioPeriodo(c, "dal 01 gennaio 2016");
    if (y < 2017 && (c == 8 || c == 9)) MessaggioPeriodo(c, "dal 01 gennaio 2017");
    if (y < 2018 && c >= 10 && c <= 14) MessaggioPeriodo(c, "dal 01 gennaio 2018");
    if (y < 2020 && c >= 15) MessaggioPeriodo(c, "dal 01 luglio 2020");
    if (y == 2013 && r[energia::Periodo2013] == ' ')
        Log(Errore,
            "Per le spese sostenute nel 2013, è necessario indicare nella colonna 3, il periodo in cui sono state "
            "sostenute (tramite l'utilizzo degli appositi codici), per individuare se spetta la detrazione del 55% o "
            "del 65%.");
    if (y >= 2018 && CodiceStessoImmobile(c) && ldint(r + energia::Immobile) == 0)
        Log(Notizia,
            Testo("Se nell'anno %4.4d sono stati effettuati interventi contraddistinti dai cod. 2, 4, 12 o 13, su un "
                  "medesimo immobile, è necessario compilare il campo \"Rif. Immobile\" per poter eseguire il calcolo "
                  "della spesa totale che dovrà essere indicata, affinchè il totale della detrazione spettante non "
                  "superi il limite previsto dalle istruzione.",
                  y));
    if (y == T && (r[energia::Colonna4] == '2' || r[energia::Colonna4] == '3'))
        Log(Notizia, Testo("Nella colonna 4 può essere indicato il codice \"%c\" solo se l'anno di colonna 2 è diverso "
                           "dal %4.4d.\nControllare i dati immessi.",
                           r[energia::Colonna4], T));
    if (ldint(r + energia::Rate2008) != 0 && y == 2008 && ldint(r + energia::NumeroRata) == 0)
        Log(Errore, "La compilazione della col. 7 \"N° rate\" è obbligatoria.");
    if (!Pieno(r, energia::SpesaTotale)) Log(Errore, "La compilazione della col. 8 \"Spesa totale\" è obbligatoria.");
    // 11. The spending limit, and on one property the joint limit of two codes.
    char limite[7];
    sbLimiteSpesaRispEnerg(r, limite);
    // Without a positive limit there is nothing to compare, and the joint check is skipped too.
    if (TestCampo(limite, 0, 7, 5) <= 0) return;
    char congiunto[7];
    cfinit(congiunto, 0, 7, 5);
    const int esito = fnLimiteStessoImmobile(r, HandleQuadro(), congiunto, 1);
    // With 0 or -1 a paired row exists on the same property and the joint limit has taken the
    // place of the single one; for -1 its message has already been logged by the call above.
    if (esito == 0 || esito == -1) return;
    // The comparison uses the total spending as entered, since SpesaNelLimite has already been cut
    // to the limit by the row calculation.
    if (!Maggiore(r + energia::SpesaTotale, limite)) return;
    const int aliquota = fnIndiceAliquotaRispEnerg(r);
    if (aliquota < 0) return;
    std::string testo = Testo("L'ammontare delle spese relative agli interventi per la tipologia \"%d\" ", c);
    if (esito != 100) testo += Testo(", per le spese sostenute dal 01 gennaio 2018 al 31 dicembre %4.4d, ", T);
    testo += " è stato ricondotto al valore limite di " + Formato(limite, 0) + " Euro, pertanto la detrazione del " +
             kAliquote[aliquota] + "% spetta per la spesa sostenuta entro il suddetto limite.";
    // Result 1 means that the paired code was found, but on another property; the reminder then
    // points to the newer code, 12 or 13.
    if (esito == 1 && c == 2)
        testo += "\nSi ricorda che le spese sostenute dal 01 Gennaio 2018, per la posa in opera di finestre "
                 "comprensive di infissi devono essere indicate con il cod. 12.";
    if (esito == 1 && c == 4)
        testo += "\nSi ricorda che gli interventi relativi alla sostituzione con caldaie a condensazioni almeno pari "
                 "alla classe A dovranno essere indicati con il codice 13. Gli interventi di sostituzione con caldaie "
                 "a condensazione almeno pari alla classe A e contestuale installazione di sistemi di termoregolazione "
                 "evoluti possono continuare a essere indicati con il codice 4.";
    Log(Notizia, testo);
}

// ---- 9. joint limit on one property ---------------------------------------------------------------------------------
int fnLimiteStessoImmobile(char* r, int handle, char* limite, int messaggio) {
    // Results: 100 when the rule does not apply or no paired row exists, 1 when the paired code
    // appears only on other properties, 0 when the joint spending is within the limit, -1 when it
    // exceeds it.
    if (!r || !limite) return 100;
    const Riga x = Leggi(r);
    if (x.anno < 2018 || !CodiceStessoImmobile(x.codice)) return 100;
    const int partner = x.codice == 2 ? 12 : x.codice == 4 ? 13 : x.codice == 12 ? 2 : 4;
    // The joint limit is that of code 12 or 13, the higher of the pair. A row of code 2 or 4 does
    // not know it and takes it from the first paired row of the same property.
    const bool proprioLimite = x.codice == 12 || x.codice == 13;
    if (proprioLimite) sbLimiteSpesaRispEnerg(r, limite);
    int esito = 100;
    bool congiunto = false, limiteDato = proprioLimite;
    const int immobile = ldint(r + energia::Immobile);
    const int numero = ldint(r + OffNumero);
    char somma[7];
    cfinit(somma, 0, 7, 5);
    ScorriTipo(r, 'k', handle, [&](char* altra) {
        const Riga a = Leggi(altra);
        // Rows under Superbonus from 2020 have limits of their own and stay out of the joint sum.
        if (a.anno < 2018 || (a.anno >= 2020 && a.superbonus)) return true;
        if (a.codice != x.codice && a.codice != partner) return true;
        // Only the rows of the same property share its limit, those of the row's own code included.
        if (ldint(altra + energia::Immobile) != immobile) {
            if (a.codice == partner) esito = 1;
            return true;
        }
        if (a.codice == partner) {
            congiunto = true;
            if (!limiteDato) {
                sbLimiteSpesaRispEnerg(altra, limite);
                limiteDato = true;
            }
            piu_dec(somma, altra + energia::SpesaNelLimite, somma);
        } else if (ldint(altra + OffNumero) != numero) {
            piu_dec(somma, altra + energia::SpesaNelLimite, somma);
        }
        return true;
    });
    piu_dec(somma, r + energia::SpesaNelLimite, somma);
    if (!congiunto) return esito;
    // Example without Superbonus: 100000 on code 12 and 30000 on code 2 for one property make
    // 130000, over the 120000 of code 12, so the result is -1.
    if (!Maggiore(somma, limite)) return 0;
    if (messaggio)
        Log(Notizia, Testo("L'ammontare delle spese relative agli interventi di tipologia \"%d\" e di tipologia \"%d\" "
                           "riferite allo stesso immobile, per le spese sostenute dal 01 gennaio 2018 al 31 dicembre "
                           "%4.4d, non possono essere maggiori di ",
                           x.codice, partner, AnnoCorrente()) +
                         Formato(limite, 0) + " euro. Controllare i dati immessi");
    return -1;
}

// ---- exports -----------------------------------------------------------------------------------------------------
void sbInitDetrRispEnergW32(char* r, int campo) { sbInitDetrRispEnerg(r, campo); }

void sbCalcoliDetrRispEnergW32(char* r, int modo, int handle) {
    // Mode 1 calculates the single row and does not use the handle; mode 2 rebuilds the totals.
    // Other modes do nothing.
    if (modo == 1)
        sbCalcolaRigaRispEnerg(r);
    else if (modo == 2)
        sbTotalizzaRispEnerg(r, handle);
}

}  // namespace ONERI_NS
