/*
 * Adds up the declarant's RU credits into the section VI totals of the main record.
 * sbCalcolaSezione6RU walks the stored section-I elements in key order through a separate work
 * record, and CodiceInElencoSezione6 decides by credit code which sums an element feeds. Amounts
 * held in the main record itself are added next, and only then are the seven sums written. The
 * open excess follows, and under automatic calculation two of the sums are copied on and
 * sbCalcolaLimiteUtilizzoRU runs last, on a record that already holds the new values.
 */
#include "panels/credits/totali.h"

#include <string>

#include "base/errore.h"
#include "com/variante.h"
#include "panels/common/redditi.h"
#include "panels/credits/lookup_ru.h"
#include "panels/credits/sezioni.h"
#include "panels/credits/sezioni_campi.h"
#include "panels/credits/statoru.h"
#include "records/records.h"

using namespace ru;

namespace {

struct Intervallo {
    std::string_view da, a;  // a single code has da == a
};

// The comparison is by character, not by number, and both ends belong to the range: "A6" matches
// A4 to A8, "09" does not match 02 to 05. An empty code sorts before all the entries used here and
// so matches none.
bool InElenco(std::string_view c, std::initializer_list<Intervallo> elenco) {
    for (const auto& v : elenco)
        if (c >= v.da && c <= v.a) return true;
    return false;
}

}  // namespace

namespace ru {

// The four long lists look alike but are not interchangeable: D1 is in A and C only, 06 to 08 in B
// and D only, 96 in B and C only, E4 and F3 in C alone. A new code has to be decided list by list.
// An unknown list letter answers false.
bool CodiceInElencoSezione6(char e, std::string_view c) {
    switch (e) {
        case 'A':
            return InElenco(c, {{"02", "05"}, {"09", "09"}, {"17", "17"}, {"24", "24"},
                                {"30", "30"}, {"34", "34"}, {"38", "38"}, {"48", "48"},
                                {"50", "55"}, {"63", "63"}, {"74", "75"}, {"77", "77"},
                                {"87", "87"}, {"93", "93"}, {"VS", "VS"}, {"TS", "TS"},
                                {"A4", "A8"}, {"C2", "C2"}, {"C7", "C7"}, {"D1", "D1"},
                                {"E9", "E9"}, {"F1", "F1"}, {"G1", "G1"}, {"I8", "I8"},
                                {"I9", "I9"}, {"L2", "L2"}, {"L6", "L6"}, {"L9", "L9"},
                                {"N7", "N7"}, {"R3", "R3"}});
        case 'B':
            return InElenco(c, {{"02", "09"}, {"17", "17"}, {"24", "24"}, {"30", "30"},
                                {"34", "34"}, {"38", "38"}, {"48", "48"}, {"50", "55"},
                                {"63", "63"}, {"74", "75"}, {"77", "77"}, {"87", "87"},
                                {"93", "93"}, {"96", "96"}, {"VS", "VS"}, {"TS", "TS"},
                                {"A4", "A8"}, {"C2", "C2"}, {"C7", "C7"}, {"E9", "E9"},
                                {"F1", "F1"}, {"G1", "G1"}, {"I8", "I8"}, {"I9", "I9"},
                                {"L2", "L2"}, {"L6", "L6"}, {"L9", "L9"}, {"N7", "N7"},
                                {"R3", "R3"}});
        case 'C':
            return InElenco(c, {{"02", "05"}, {"09", "09"}, {"17", "17"}, {"24", "24"},
                                {"30", "30"}, {"34", "34"}, {"48", "48"}, {"50", "55"},
                                {"63", "63"}, {"74", "75"}, {"77", "77"}, {"87", "87"},
                                {"93", "93"}, {"96", "96"}, {"VS", "VS"}, {"TS", "TS"},
                                {"A4", "A8"}, {"C2", "C2"}, {"C7", "C7"}, {"D1", "D1"},
                                {"E4", "E4"}, {"E9", "E9"}, {"F1", "F1"}, {"F3", "F3"},
                                {"G1", "G1"}, {"I8", "I8"}, {"I9", "I9"}, {"L2", "L2"},
                                {"L6", "L6"}, {"L9", "L9"}, {"N7", "N7"}, {"R3", "R3"}});
        case 'D':
            return InElenco(c, {{"02", "09"}, {"17", "17"}, {"24", "24"}, {"34", "34"},
                                {"38", "38"}, {"48", "48"}, {"50", "55"}, {"63", "63"},
                                {"74", "75"}, {"77", "77"}, {"87", "87"}, {"93", "93"},
                                {"VS", "VS"}, {"TS", "TS"}, {"A4", "A8"}, {"C2", "C2"},
                                {"C7", "C7"}, {"F1", "F1"}, {"G1", "G1"}, {"I8", "I8"},
                                {"I9", "I9"}, {"L2", "L2"}, {"L6", "L6"}, {"L9", "L9"},
                                {"N7", "N7"}, {"R3", "R3"}});
        case 'E':
            return c == "17" || c == "B1" || c == "H1";
        default:
            return false;
    }
}

}  // namespace ru

void sbCalcolaSezione6RU(Record& m, Dichiarazione* d, Pds& pds) {
    const short modello = fnIndiceModello(d);
    // Gates the consolidation amounts of the elements and of RU5CRTRACON; for the other models
    // that total stays 0.
    const bool societa = modello == 2 || modello == 3;
    const int handle = pds.ApriArchivio(0);
    if (handle < 0)
        throw Errore(3021, "Archivio del quadro RU non aperto: totali della sezione VI non calcolati");

    double f24 = 0, residuo = 0, spettante = 0, consolidato = 0, saldo = 0, acconti = 0,
           sostitutiva = 0;

    {
        auto w = pds.Record(0);
        w->fdArchivio(handle);
        w->setEventi(false);
        w->Clear();
        const std::string qqtr = m.Field("QQTR").RawValue();
        const std::string cofi = m.Field("QQCOFI").RawValue();
        w->Field("QQTR").SetRawValue(qqtr);
        w->Field("QQCOFI").SetRawValue(cofi);
        w->Field("QRTRSEZ").SetValue(std::string_view("1"));
        // Number 0 starts the search ahead of the declarant's first section-I element.
        w->Field("QUNUQUA").SetValue(0);
        for (int st = w->Requery(); st == 0; st = w->MoveNext()) {
            // The walk relies on key order: the first record of another kind, tax code or section
            // ends it, since the declarant's section is contiguous. Kind and tax code are compared
            // in the raw form in which they were put into the key.
            if (w->Field("QQTR").RawValue() != qqtr || w->Field("QQCOFI").RawValue() != cofi ||
                w->Field("QRTRSEZ").Testo() != "1")
                break;
            const std::string c = w->Field("RU1CODCRED").Testo();
            // The tests are independent of each other, so one element can feed several sums. Code
            // 17, for example, is in all five lists.
            if (CodiceInElencoSezione6('A', c)) f24 += Num(*w, "RU1UTINEW");
            // D1 is left out of list B because only its RU1TUIR counts as accrued: with
            // RU1CREDSPETT 50 and RU1TUIR 30 it adds 30, where a code of list B adds 80.
            if (CodiceInElencoSezione6('B', c))
                spettante += Num(*w, "RU1CREDSPETT") + Num(*w, "RU1TUIR");
            else if (c == "D1")
                spettante += Num(*w, "RU1TUIR");
            if (CodiceInElencoSezione6('C', c)) residuo += Num(*w, "RU1RESPREC");
            if (societa && CodiceInElencoSezione6('D', c)) consolidato += Num(*w, "RU1CRTRACON");
            if (CodiceInElencoSezione6('E', c)) {
                // Of the three codes of list E only 17 carries a substitute-tax amount here; B1
                // and H1 feed just the balance and the advances.
                if (c == "17") sostitutiva += Num(*w, "RU1IMPSOS");
                saldo += Num(*w, "RU1IRPEF");
                acconti += Num(*w, "RU1IRPEFACC");
            }
        }
    }

    if (modello == 2) consolidato += Num(m, "RU2CRTRACON1");
    // The RU5 amounts come from the main record as it stands in memory and pass through no code
    // list. They are added once, after the walk, so a declarant without section-I elements still
    // gets totals.
    f24 += Num(m, "RU5UTINEW");
    spettante += Num(m, "RU5CREDSPETT") + Num(m, "RU5TUIR");
    residuo += Num(m, "RU5RESPREC");
    if (societa) consolidato += Num(m, "RU5CRTRACON");
    sostitutiva += Num(m, "RU5IMPSOS");
    saldo += Num(m, "RU5IRPEF");
    acconti += Num(m, "RU5IRPEFACC");

    Metti(m, "RU6TOOLTIP1", f24);
    Metti(m, "RU6TOOLTIP2", residuo);
    Metti(m, "RU6TOOLTIP3", spettante);
    Metti(m, "RU6TOOLTIP4", consolidato);
    Metti(m, "RU6TOOLTIP5", saldo);
    Metti(m, "RU6TOOLTIP6", acconti);
    Metti(m, "RU6TOOLTIP7", sostitutiva);

    // The excess still open from the years 2008 to the reference year - 2, taken before the
    // section VI-C check so that the check sees this call's value.
    double eccedenza = 0;
    const std::string cofi = m.Field("QQCOFI").Testo();
    const int ultimo = nAnnoRiferimentoRU - 2;
    // With reference year 2010 the loop covers 2008 alone; with 2009 it does not run and the
    // excess is written as 0.
    for (int anno = 2008; anno <= ultimo; ++anno) {
        // A result that is not a number leaves the sum as it is for that year.
        Variante v = fnRigheSezione3RU(cofi, d, 0, 0, 0.0, anno, 1, "");
        if (v.ENumero()) eccedenza += v.Doppio();
    }
    Metti(m, "RU6TOTECC2008", eccedenza);

    // Without automatic calculation both fields keep what they already hold.
    if (Automatico(m)) {
        Metti(m, "RU6FINIIRPEF", saldo);
        Metti(m, "RU6FINIIMPSO", sostitutiva);
        sbCalcolaLimiteUtilizzoRU(m);
    }
}
