/*
 * Fills the derived fields of sections II to VI on the quadro record passed in, which is both the
 * input and the place where results are kept. The functions do not call one another; each works
 * through its own formulas and reads back fields it has just stored, so its statements cannot be
 * reordered freely. Empty amounts count as 0, and the calculation mode held on the record decides
 * how much of each function runs.
 */
#include "panels/credits/sezioni.h"

#include <initializer_list>
#include <string>

#include "panels/credits/catalogo.h"
#include "panels/credits/sezioni_campi.h"

using namespace ru;

namespace {

// Returns the sum and stores nothing, unlike ru::Somma, which adds an amount to a field; the
// argument list tells the two apart.
double Somma(Record& r, std::initializer_list<const char*> campi) {
    double s = 0;
    for (const char* c : campi) s += Num(r, c);
    return s;
}

}  // namespace

void sbCalcolaSezione2RU(Record& r, const cCodiceCredito& k) {
    // Manual calculation leaves before the first write, so the F24 split is skipped too. Under
    // automatic calculation a total of 1000 with 300 in column 1 puts 700 in column 2.
    if (!Automatico(r)) return;
    // One F24 total split between the two columns: column 2 takes the rest.
    Metti(r, "RU2UTIOLD2", Num(r, "RU2UTIOLDP1") - Num(r, "RU2UTIOLD1"));
    Metti(r, "RU2UTINEW2", Num(r, "RU2UTINEWP1") - Num(r, "RU2UTINEW1"));
    // Without nfResiduo the F24 split is all that changes.
    if (k.nfResiduo != 1) return;
    Metti(r, "RU2UTIIMP2", Somma(r, {"RU2RESPREC2", "RU2TUIR2", "RU2CREDSPETT2"}));
    // With 1000 available, 700 of old use, 50 in RU2RIVER2 and 100 in RU2CRTRACON2 the residual is
    // 250; a new use of 90 then leaves 160 in both RU2RX2 and RU2UTIIMPALL2.
    Metti(r, "RU2RESSUCC2", Num(r, "RU2UTIIMP2") - Num(r, "RU2UTIOLD2") + Num(r, "RU2RIVER2") -
                                Num(r, "RU2CRTRACON2"));
    Metti(r, "RU2RX2", Num(r, "RU2RESSUCC2") - Num(r, "RU2UTINEW2"));
    Metti(r, "RU2UTIIMPALL2", Num(r, "RU2RX2"));
}

void sbCalcolaSezione3RU(Record& r, const cCodiceCredito& k) {
    if (!Automatico(r)) return;
    // Each column has an F24 total of its own.
    Metti(r, "RU3UTIOLD1", Num(r, "RU3UTIOLDP1"));
    Metti(r, "RU3UTIOLD2", Num(r, "RU3UTIOLDP2"));
    Metti(r, "RU3UTINEW1", Num(r, "RU3UTINEWP1"));
    Metti(r, "RU3UTINEW2", Num(r, "RU3UTINEWP2"));
    if (k.nfResiduo != 1) return;
    // The passes build on each other for both columns: available amount, residual, remainder, then
    // the copy of the remainder.
    for (int c = 1; c <= 2; ++c)
        Metti(r, "RU3UTIIMP", c,
              Num(r, "RU3RESPREC", c) + Num(r, "RU3TUIR", c) + Num(r, "RU3CREDSPETT", c));
    for (int c = 1; c <= 2; ++c)
        Metti(r, "RU3RESSUCC", c,
              Num(r, "RU3UTIIMP", c) - Num(r, "RU3UTIOLD", c) + Num(r, "RU3RIVER", c) -
                  Num(r, "RU3CRTRACON", c));
    for (int c = 1; c <= 2; ++c)
        Metti(r, "RU3RX", c, Num(r, "RU3RESSUCC", c) - Num(r, "RU3UTINEW", c));
    for (int c = 1; c <= 2; ++c) Metti(r, "RU3UTIIMPALL", c, Num(r, "RU3RX", c));
}

void sbCalcolaSezione4RU(Record& r, const cCodiceCredito*) {
    // A new hire counts only while its expense is there.
    static constexpr const char* coppie[][2] = {{"RU4SPENEOASSRS", "RU4NEOASSRS"},
                                                 {"RU4SPENEOASSIT", "RU4NEOASSIT"},
                                                 {"RU4SPENEOASS3IT", "RU4NEOASS3IT"},
                                                 {"RU4SPENEOASS2IT", "RU4NEOASS2IT"},
                                                 {"RU4SPENEOASSIE", "RU4NEOASSIE"}};
    // This runs under manual calculation too. The expense is the first of each pair, and when it
    // is empty the second field is emptied.
    for (auto& c : coppie)
        if (Vuoto(r, c[0])) Svuota(r, c[1]);

    if (Automatico(r)) {
        Metti(r, "RU4TOTSPERS", Somma(r, {"RU4TOTSPPERRS", "RU4TOTSPELOCRS", "RU4ATTCOMSTUPRS",
                                          "RU4SPEAMMTERRS", "RU4SPESERCONRS", "RU4SPEMATRS"}));
        Metti(r, "RU4TOTSPEIT", Somma(r, {"RU4TOTSPPERIT", "RU4TOTSPELOCIT", "RU4ATTCOMIT",
                                          "RU4SPESERCONIT", "RU4SPEMATIT"}));
        Metti(r, "RU4TOTSPE3IT", Somma(r, {"RU4TOTSPPER3IT", "RU4TOTSPELOC3IT", "RU4ATTCOM3IT",
                                           "RU4SPESERCON3IT", "RU4SPEMAT3IT"}));
        Metti(r, "RU4TOTSPE2IT", Somma(r, {"RU4TOTSPPER2IT", "RU4TOTSPELOC2IT", "RU4ATTCOM2IT",
                                           "RU4SPESERCON2IT", "RU4SPEMAT2IT"}));
        Metti(r, "RU4TOTSPEIE", Somma(r, {"RU4TOTSPPERIE", "RU4TOTSPELOCIE", "RU4ATTCOMIE",
                                          "RU4SPESERCONIE", "RU4SPEMATIE"}));
        Metti(r, "RU4TOTSPEFO",
              Somma(r, {"RU4TOTSPPERFO", "RU4COSESEFO", "RU4SPESERCONFO", "RU4SPEPERFORFO"}));
        // Investments carried over from accounting keep their amounts.
        if (Vuoto(r, "RU2RIPCONT")) {
            Metti(r, "RU4INVEST1BS21",
                  Somma(r, {"RU4INV1GRABS21", "RU4INV2GRABS21", "RU4INV3GRABS21"}));
            Metti(r, "RU4INVEST1BS212",
                  Somma(r, {"RU4INV1GRABS212", "RU4INV2GRABS212", "RU4INV3GRABS212"}));
        }
        Metti(r, "RU4FO2021_1",
              Somma(r, {"RU4FO2021_2", "RU4FO2021_3", "RU4FO2021_4", "RU4FO2021_5"}));
    }

    // Placed after the totals, so that automatic calculation tests the sums just stored while
    // manual calculation tests the typed ones.
    if (Vuoto(r, "RU4TOTSPE3IT")) Svuota(r, "RU4OBIINNDIGIT");
    if (Vuoto(r, "RU4TOTSPE2IT")) Svuota(r, "RU4OBITRAECOIT");
}

void sbCalcolaSezione5RU(Record& r, const cCodiceCredito& k) {
    static constexpr const char* totali[] = {
        "RU5RESPREC", "RU5TUIR",     "RU5CREDSPETT", "RU5UTIOLD",  "RU5UTINEW",  "RU5RITENUTE",
        "RU5IVAACC",  "RU5IVA",      "RU5IRPEFACC",  "RU5IRPEF",   "RU5IMPSOS",  "RU5RIVER",
        "RU5CRTRACON", "RU5RESSUCC", "RU5RX",        "RU5UTIIMP",  "RU5UTIIMPALL"};
    // The loop adds each column onto these totals, so they have to start from 0; otherwise every
    // run would add to the last one.
    if (Automatico(r))
        for (const char* t : totali) Metti(r, t, 0.0);

    // With 0 columns the loop does not run, and under automatic calculation the totals stay at 0.
    const int n = static_cast<short>(k.nCodiceTributo);
    for (int i = 1; i <= n; ++i) {
        Metti(r, "RU5UTIIMPP", i,
              Num(r, "RU5RESPRECP", i) + Num(r, "RU5TUIRP", i) + Num(r, "RU5CREDSPETTP", i));
        // A column with nothing available cannot carry these three amounts; clearing them first
        // keeps them out of the residual and of the totals below.
        if (Num(r, "RU5UTIIMPP", i) == 0) {
            Metti(r, "RU5IRPEFACCP", i, 0.0);
            Metti(r, "RU5IRPEFP", i, 0.0);
            Metti(r, "RU5IMPSOSP", i, 0.0);
        }
        // For now this holds the amount before new uses, because the residual is built on it.
        // Taking RU5UTINEWP off here already would count it twice in RU5RXP.
        Metti(r, "RU5UTIIMPALLP", i,
              Num(r, "RU5UTIIMPP", i) - Num(r, "RU5RITENUTEP", i) - Num(r, "RU5IVAACCP", i) -
                  Num(r, "RU5IVAP", i) - Num(r, "RU5UTIOLDP", i) + Num(r, "RU5RIVERP", i) -
                  Num(r, "RU5CRTRACONP", i));
        // With 10 columns, 9 and 10 still get their residual here, but their remainder is then set
        // to 0.
        Metti(r, "RU5RESSUCCP", i,
              Num(r, "RU5UTIIMPALLP", i) - Num(r, "RU5IRPEFACCP", i) - Num(r, "RU5IRPEFP", i) -
                  Num(r, "RU5IMPSOSP", i));
        // The last two columns ("Altri tributi", "Att. regolar.") carry nothing forward.
        if (i > n - 2)
            Metti(r, "RU5RXP", i, 0.0);
        else
            Metti(r, "RU5RXP", i, Num(r, "RU5RESSUCCP", i) - Num(r, "RU5UTINEWP", i));
        // With 1000 available, 300 of old use and 100 in RU5IRPEFP the residual is 600; a new use
        // of 150 leaves 450 in RU5RXP, except in the last two columns, and 550 here.
        Metti(r, "RU5UTIIMPALLP", i, Num(r, "RU5UTIIMPALLP", i) - Num(r, "RU5UTINEWP", i));

        // Comes last in the pass, so that the totals pick up the final values of the column, such
        // as the reduced RU5UTIIMPALLP.
        if (Automatico(r)) {
            static constexpr const char* colonne[][2] = {
                {"RU5RESPREC", "RU5RESPRECP"},     {"RU5CREDSPETT", "RU5CREDSPETTP"},
                {"RU5TUIR", "RU5TUIRP"},           {"RU5RITENUTE", "RU5RITENUTEP"},
                {"RU5IVAACC", "RU5IVAACCP"},       {"RU5IVA", "RU5IVAP"},
                {"RU5IRPEFACC", "RU5IRPEFACCP"},   {"RU5IRPEF", "RU5IRPEFP"},
                {"RU5IMPSOS", "RU5IMPSOSP"},       {"RU5UTIOLD", "RU5UTIOLDP"},
                {"RU5UTINEW", "RU5UTINEWP"},       {"RU5RIVER", "RU5RIVERP"},
                {"RU5CRTRACON", "RU5CRTRACONP"},   {"RU5UTIIMP", "RU5UTIIMPP"},
                {"RU5UTIIMPALL", "RU5UTIIMPALLP"}, {"RU5RESSUCC", "RU5RESSUCCP"},
                {"RU5RX", "RU5RXP"}};
            for (auto& c : colonne) ru::Somma(r, c[0], Num(r, c[1], i));
        }
    }
}

void sbCalcolaLimiteUtilizzoRU(Record& r) {
    if (!Automatico(r)) return;
    Metti(r, "RU6ANNOPRECTOT", Num(r, "RU6ANNOPRECRES") + Num(r, "RU6ANNOPRECSPE"));
    Metti(r, "RU6ANNOPRECUIT", Num(r, "RU6ANNOPRECUI1") + Num(r, "RU6ANNOPRECUI2"));
    // The comparison is strict: a total of exactly 250000 goes to the other branch, which also
    // sets RU6ANNOPRECUI1 and RU6ANNOPRECUI2 to 0.
    if (Num(r, "RU6ANNOPRECTOT") > SogliaLimiteRU) {
        // A total of 600000 with 100000 in RU6ANNOPRECUIT gives a difference of 500000. With
        // RU6ANNOPRECUTI at 1900000 the limit is 100000 + 250000 = 350000, and the excess is
        // 150000.
        double dif = Num(r, "RU6ANNOPRECTOT") - Num(r, "RU6ANNOPRECUIT");
        Metti(r, "RU6ANNOPRECDIF", dif < 0 ? 0.0 : dif);
        // The limit: 250000 + (2000000 - RU513), the difference not below 0.
        double lim = TettoCompensazioneRU - Num(r, "RU6ANNOPRECUTI");
        if (lim < 0) lim = 0;
        Metti(r, "RU6ANNOPRECLIM", lim + SogliaLimiteRU);
        // A difference of up to 250000 has no excess, so the limit just stored is replaced by 0.
        if (Num(r, "RU6ANNOPRECDIF") > SogliaLimiteRU) {
            double ecc = Num(r, "RU6ANNOPRECDIF") - Num(r, "RU6ANNOPRECLIM");
            Metti(r, "RU6ANNOPRECECC", ecc < 0 ? 0.0 : ecc);
        } else {
            Metti(r, "RU6ANNOPRECLIM", 0.0);
            Metti(r, "RU6ANNOPRECECC", 0.0);
        }
    } else {
        for (const char* f : {"RU6ANNOPRECUI1", "RU6ANNOPRECUI2", "RU6ANNOPRECUIT",
                              "RU6ANNOPRECDIF", "RU6ANNOPRECLIM", "RU6ANNOPRECECC"})
            Metti(r, f, 0.0);
    }
    // From here on the amounts do not depend on the branch taken above.
    Metti(r, "RU6UTIF24T", Num(r, "RU6UTIF24") + Num(r, "RU6UTIF24A"));
    Metti(r, "RU6UTIRITT", Num(r, "RU6UTIRIT") + Num(r, "RU6UTIRITA"));
    Metti(r, "RU6UTIIVAT", Num(r, "RU6UTIIVA") + Num(r, "RU6UTIIVAA"));
    Metti(r, "RU6UTIIRET", Num(r, "RU6UTIIRE") + Num(r, "RU6UTIIREA"));
    Metti(r, "RU6TOTALE", Somma(r, {"RU6UTIF24", "RU6UTIRIT", "RU6UTIIVA", "RU6UTIIRE"}));
    Metti(r, "RU6TOTALEA", Somma(r, {"RU6UTIF24A", "RU6UTIRITA", "RU6UTIIVAA", "RU6UTIIREA"}));
    Metti(r, "RU6TOTALET", Num(r, "RU6TOTALE") + Num(r, "RU6TOTALEA"));
    // The part above the ceiling is added before the floor at 0, so a negative first part absorbs
    // it. A total of 400000 with 50000 in RU6TOTECC2008 gives 100000, and 2030000 in RU6UTIANNSUCC
    // raises it to 130000; with a total of 200000 the result is -70000, stored as 0.
    double ecc = Num(r, "RU6TOTALET") - SogliaLimiteRU - Num(r, "RU6TOTECC2008");
    if (Num(r, "RU6UTIANNSUCC") > TettoCompensazioneRU)
        ecc += Num(r, "RU6UTIANNSUCC") - TettoCompensazioneRU;
    Metti(r, "RU6CREDECC", ecc < 0 ? 0.0 : ecc);
    Metti(r, "RU6FINITOTAL", Num(r, "RU6FINIIRPEF") + Num(r, "RU6FINIIMPSO"));
}
