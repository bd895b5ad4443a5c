/*
 * Compares the amounts of one RU record with each other and with the credit totals, and logs a
 * message for a rule that fails. The three section checks wrap the record in a Campi, read its
 * fields by name and run their rules in sequence; a failed rule does not stop the later ones.
 * Simple pairs of fields go through Confronto entries, while rows RU130 and RU140 share one
 * function that builds their field names. The VI-C check takes year, model and excess totals from
 * its context and chooses between two ceilings. The last two functions decide whether row RU512 is
 * required, by filled amounts first and then by credit codes.
 */
#include "panels/credits/controlli_sezioni_ru.h"

#include <array>

#include "panels/credits/lookup_ru.h"
#include "panels/credits/messaggi_ru.h"
#include "panels/credits/statoru.h"
#include "records/records.h"
#include "records/stati.h"

namespace {

// Reads one record by field name, so the rules below can be written as comparisons of names. N
// gives 0 for an empty amount, so a rule that must tell blank from zero has to ask Vuoto or Pieno
// as well.
class Campi {
public:
    explicit Campi(Record& r) : r_(r) {}
    double N(const std::string& n) const { return r_.Field(n).Numero(); }
    bool Vuoto(const std::string& n) const { return r_.Field(n).IsEmpty(); }
    bool Pieno(const std::string& n) const { return !Vuoto(n); }
    // a > b by numeric value
    bool Supera(const std::string& a, const std::string& b) const { return N(a) > N(b); }

private:
    // Held by reference: the record must outlive the Campi, and the const methods can still use it
    // as a non-const Record.
    Record& r_;
};

// One rule of the form "maggiore may not be greater than minore". The names describe the failing
// case, in which testo is logged.
struct Confronto {
    const char* maggiore;
    const char* minore;
    const char* testo;
};

// A2-A19 after A1: the "of which" columns may not exceed their column. A6/A7 sit between A5 and
// A8 and are handled apart.
const Confronto kRU100[] = {
    {"RU4SPENEOASSRS", "RU4TOTSPPERRS", "L'importo indicato in RU100 coll.1A non può eccedere RU100 col.1."},
    {"RU4SPESESOFTRS", "RU4TOTSPELOCRS", "L'importo indicato in RU100 coll.2A non può eccedere RU100 col.2."},
    {"RU4ATTCOMRS", "RU4ATTCOMSTUPRS", "L'importo indicato in RU100 coll.3A non può eccedere RU100 col.3."},
    {"RU4BASCALRS", "RU4TOTSPERS", "L'importo indicato in RU100 col.8 non può eccedere RU100 col.7."},
};
// Rows RU101 and RU102 share this table. It runs after the RU100 rules and the RU100 col.9 check,
// so the messages are added in row order.
const Confronto kRU101[] = {
    {"RU4SPENEOASSIT", "RU4TOTSPPERIT", "L'importo indicato in RU101 coll.1A non può eccedere RU101 col.1."},
    {"RU4SPESESOFTIT", "RU4TOTSPELOCIT", "L'importo indicato in RU101 coll.2A non può eccedere RU101 col.2."},
    {"RU4BASCALIT", "RU4TOTSPEIT", "L'importo indicato in RU101 col.7 non può eccedere RU101 col.6."},
    {"RU4SPENEOASS3IT", "RU4TOTSPPER3IT", "L'importo indicato in RU101 coll.8A non può eccedere RU101 col.8."},
    {"RU4SPESESOFT3IT", "RU4TOTSPELOC3IT", "L'importo indicato in RU101 coll.9A non può eccedere RU101 col.9."},
    {"RU4BASCAL3IT", "RU4TOTSPE3IT", "L'importo indicato in RU101 col.14 non può eccedere RU101 col.13."},
    {"RU4SPENEOASS2IT", "RU4TOTSPPER2IT", "L'importo indicato in RU101 coll.16A non può eccedere RU101 col.16."},
    {"RU4SPESESOFT2IT", "RU4TOTSPELOC2IT", "L'importo indicato in RU101 coll.17A non può eccedere RU101 col.17."},
    {"RU4BASCAL2IT", "RU4TOTSPE2IT", "L'importo indicato in RU101 col.22 non può eccedere RU101 col.21."},
    {"RU4SPENEOASSIE", "RU4TOTSPPERIE", "L'importo indicato in RU102 coll.1A non può eccedere RU102 col.1."},
    {"RU4SPESESOFTIE", "RU4TOTSPELOCIE", "L'importo indicato in RU102 coll.2A non può eccedere RU102 col.2."},
    {"RU4BASCALIE", "RU4TOTSPEIE", "L'importo indicato in RU102 col.7 non può eccedere RU102 col.6."},
};

void Confronta(cRaccoltaMessaggiRU& log, const Campi& c, const Confronto& k) {
    if (c.Supera(k.maggiore, k.minore)) log.AddMessaggio(1, k.testo, k.maggiore);
}

// Rows RU130 (part 1) and RU140 (part 2): C, D, E.
void Righi130e140(cRaccoltaMessaggiRU& log, const Campi& c, const cTotaliRU150& t, int parte,
                  const std::function<bool(const std::string&)>& cambiato, bool daContabilita) {
    // Both rows have the same fields under different suffixes: part 1 gives "RU4BENMATBS21", part
    // 2 "RU4BENMATBS212". Suffix, row name, RU5 column and the three totals must be chosen for the
    // same part, or a row would be tested against the credit of the other one.
    const std::string s = parte == 1 ? "BS21" : "BS212";
    const std::string rigo = parte == 1 ? "RU130" : "RU140";
    const std::string col = parte == 1 ? "1" : "2";
    // l3, l2 and l3b are the credits of codes L3, 2L and 3L for this part. A value of zero or less
    // switches off the block of its code below.
    const double l3 = parte == 1 ? t.dCredSpettCU1L3 : t.dCredSpettCU2L3;
    const double l2 = parte == 1 ? t.dCredSpettCU12L : t.dCredSpettCU22L;
    const double l3b = parte == 1 ? t.dCredSpettCU13L : t.dCredSpettCU23L;
    const std::string mat = "RU4BENMAT" + s, imm = "RU4BENIMM" + s, str = "RU4STRTEC" + s;
    const std::string inv1 = "RU4INVEST1" + s, inv2 = "RU4INVEST2" + s;
    const std::string g1 = "RU4INV1GRA" + s, g2 = "RU4INV2GRA" + s, g3 = "RU4INV3GRA" + s;
    // With all three fields blank, just the missing-data message is added; the sum is compared
    // when at least one is filled. For l3 = 1000 and amounts of 600, 300 and blank the sum is 900,
    // so the second message appears; 1000 or more passes.
    if (l3 > 0) {
        if (c.Vuoto(mat) && c.Vuoto(imm) && c.Vuoto(str))
            log.AddMessaggio(2,
                             "E' stato compilato il codice L3, pertanto deve essere presente almeno uno dei seguenti "
                             "righi:" + rigo + " colonna 1, " + rigo + " colonna 2, " + rigo + " colonna 3",
                             mat);
        else if (c.N(mat) + c.N(imm) + c.N(str) < l3)
            log.AddMessaggio(1,
                             "La somma di " + rigo + " col. 1 + " + rigo + " col. 2 + " + rigo +
                                 " col. 3 non può essere inferiore a RU5 col. " + col + " (codice credito L3)",
                             mat);
    }
    if (l2 > 0) {
        if (c.Vuoto(inv1)) {
            log.AddMessaggio(2,
                             "In presenza del credito 2L (rigo RU5 col." + col + "), " + rigo +
                                 " colonna 4 è obbligatorio.",
                             g1);
        } else {
            // The tests in this branch are independent of each other, so one amount can lead to
            // three messages. The minimum is inclusive: column 4 equal to l2 passes.
            if (c.N(inv1) < l2)
                log.AddMessaggio(1,
                                 "L'importo indicato in " + rigo + " colonna 4 non può essere inferiore a RU5 colonna " +
                                     col + " (codice credito 2L).",
                                 g1);
            // The split into 4A, 4B and 4C must match column 4 exactly, and is checked just when
            // the accounting flag is set. With column 4 at 600, parts of 100, 200 and 300 pass,
            // while 100, 200 and blank add up to 300 and are reported.
            if (daContabilita && c.N(g1) + c.N(g2) + c.N(g3) != c.N(inv1))
                log.AddMessaggio(1,
                                 "La somma di " + rigo + " col.4A, 4B e 4C deve essere uguale a " + rigo + " col.4.",
                                 g1);
            // cambiato may be an empty std::function, and calling one throws, so it is tested
            // first. Without it the request to reconfirm is left out.
            if (t.bBenNInt2L && cambiato && cambiato(inv1))
                log.AddMessaggio(3, "E' stato modificato il valore del rigo " + rigo +
                                        " col.4, in questo caso è necessario riconfermare il prospetto di "
                                        "ripartizione relativo al codice credito 2L.");
        }
    }
    // Blank is tested before the amount, so an empty column 5 gives one message and not a second
    // one about the minimum.
    if (l3b > 0) {
        if (c.Vuoto(inv2))
            log.AddMessaggio(2,
                             "In presenza del credito 3L (rigo RU5 col." + col + "), " + rigo +
                                 " colonna 5 è obbligatorio.",
                             inv2);
        else if (c.N(inv2) < l3b)
            log.AddMessaggio(1,
                             "L'importo indicato in " + rigo + " colonna 5 non può essere inferiore a RU5 colonna " +
                                 col + " (codice credito 3L).",
                             inv2);
    }
}

}  // namespace

void sbControlliSezione4ARU(cRaccoltaMessaggiRU& log, Record& r, const cTotaliRU150& t,
                            const std::function<bool(const std::string&)>& cambiato) {
    const Campi c(r);
    // Without an L1 credit none of the RU100-RU102 rules run, even if their fields are filled.
    if (t.dCredSpettL1 > 0) {
        if (c.Vuoto("RU4TOTSPERS") && c.Vuoto("RU4TOTSPEIT") && c.Vuoto("RU4TOTSPE3IT") && c.Vuoto("RU4TOTSPE2IT") &&
            c.Vuoto("RU4TOTSPEIE"))
            log.AddMessaggio(2,
                             "E' stato compilato il codice L1, pertanto deve essere presente almeno uno dei seguenti "
                             "righi:RU100 colonna 7, RU101 colonna 6, RU101 colonna 13, RU101 colonna 21 e RU102 "
                             "colonna 6.");
        for (const Confronto& k : kRU100) Confronta(log, c, k);
        // The else ties the two tests together: when col.9 is missing and part 1 has an L1 credit,
        // the comparison with col.8 is skipped. When dCredSpettCU1L1 is zero or less, a blank
        // col.9 is accepted as missing and enters the comparison as 0.
        if (t.dCredSpettCU1L1 > 0 && c.Vuoto("RU4MEZZOGRS"))
            log.AddMessaggio(1, "Non è stato compilato il campo RU100 col.9.", "RU4MEZZOGRS");
        else if (c.Supera("RU4MEZZOGRS", "RU4BASCALRS"))
            log.AddMessaggio(1, "L'importo indicato in RU100 col.9 non può eccedere RU100 col.8.", "RU4MEZZOGRS");
        for (const Confronto& k : kRU101) Confronta(log, c, k);
    }
    if (t.dCredSpettF7 > 0) {
        if (c.Vuoto("RU4OREFORM"))
            log.AddMessaggio(1, "In presenza del credito F7, RU110 colonna 1 è obbligatorio.", "RU4OREFORM");
        if (c.Vuoto("RU4NUMLAV"))
            log.AddMessaggio(1, "In presenza del credito F7, RU110 colonna 2 è obbligatorio.", "RU4NUMLAV");
        // Columns 8 and 9 are demanded once column 1 is filled. While column 1 is blank its own
        // message above is enough, and the two that depend on it are held back.
        if (c.Vuoto("RU4SOGFORFO") && c.Pieno("RU4OREFORM"))
            log.AddMessaggio(1, "Non è stato compilato RU110 col.8.", "RU4SOGFORFO");
        if (c.Vuoto("RU4TECABIFO") && c.Pieno("RU4OREFORM"))
            log.AddMessaggio(1, "Non è stato compilato RU110 col.9.", "RU4TECABIFO");
    }
    // Both parts get the same flag, as RU2RIPCONT is a single field of the record. It decides
    // whether the 4A-4C split is checked.
    const bool daContabilita = c.Pieno("RU2RIPCONT");
    // These calls stand outside the L1 and F7 blocks because each row has its own gates by credit
    // code. They must run for a record that has neither of those credits too.
    Righi130e140(log, c, t, 1, cambiato, daContabilita);
    Righi130e140(log, c, t, 2, cambiato, daContabilita);
    // Blank and zero amounts count alike here: a filled col.6 is reported when the three amounts
    // add up to 0, whether they are absent or entered as 0.
    if (c.Pieno("RU4VARCRE1BS213") && c.N("RU4BENMATBS213") + c.N("RU4BENIMMBS213") + c.N("RU4STRTECBS213") == 0)
        log.AddMessaggio(1,
                         "La somma dei righi RU141 col.1, 2 e 3 è uguale a zero, in questo caso RU141 col.6 non deve "
                         "essere compilato.",
                         "RU4VARCRE1BS213");
    if (c.Pieno("RU4VARCRE2BS213") && c.Vuoto("RU4INVEST1BS213"))
        log.AddMessaggio(1, "Il rigo RU141 col.4 è uguale a zero, in questo caso RU141 col.7 non deve essere compilato.",
                         "RU4VARCRE2BS213");
    if (c.Pieno("RU4VARCRE3BS213") && c.Vuoto("RU4INVEST2BS213"))
        log.AddMessaggio(1, "Il rigo RU141 col.5 è uguale a zero, in questo caso RU141 col.8 non deve essere compilato.",
                         "RU4VARCRE3BS213");
}

// Apart from the G5 rule at the end, which needs the totals, these rules depend on the record's
// own fields and run for whatever credits it has.
void sbControlliSezione4CRU(cRaccoltaMessaggiRU& log, Record& r, const cTotaliRU150& t) {
    const Campi c(r);
    // True when one of the fields numbered 1 to 5 after the stem is filled, such as "RU4ID2021_1"
    // to "RU4ID2021_5". Number 6 is outside the range because it is the field whose absence the
    // callers test.
    auto AlmenoUno = [&](const char* stem) {
        for (int i = 1; i <= 5; ++i)
            if (c.Pieno(stem + std::to_string(i))) return true;
        return false;
    };
    // The braces build a Confronto that lives until the call returns. That is enough, since
    // Confronta keeps no reference to it and the strings it points to are literals.
    Confronta(log, c, {"RU4RS2021_3", "RU4RS2021_2", "L'importo indicato in RU153 col.2A non può eccedere RU153 col.2."});
    Confronta(log, c, {"RU4IT2021_3", "RU4IT2021_2", "L'importo indicato in RU154 col.2A non può eccedere RU154 col.2."});
    Confronta(log, c, {"RU4ID2021_3", "RU4ID2021_2", "L'importo indicato in RU154 col.9A non può eccedere RU154 col.9."});
    // Column 15 is required once something else in its group has been entered; a group left wholly
    // blank passes.
    if (c.Vuoto("RU4ID2021_6") && AlmenoUno("RU4ID2021_"))
        log.AddMessaggio(2, "RU154 - Non è stato compilato il campo RU154 col.15.", "RU4ID2021_6");
    Confronta(log, c,
              {"RU4TE2021_3", "RU4TE2021_2", "L'importo indicato in RU154 col.17A non può eccedere RU154 col.17."});
    if (c.Vuoto("RU4TE2021_6") && AlmenoUno("RU4TE2021_"))
        log.AddMessaggio(2, "RU154 - Non è stato compilato il campo RU154 col.23.", "RU4TE2021_6");
    Confronta(log, c, {"RU4IE2021_3", "RU4IE2021_2", "L'importo indicato in RU155 col.2A non può eccedere RU155 col.2."});
    // Field 1 of the group calls for both 6 and 7. They are tested separately, so two missing
    // fields give two messages.
    if (c.Vuoto("RU4FO2021_6") && c.Pieno("RU4FO2021_1"))
        log.AddMessaggio(1, "Non è stato compilato RU156 col.8.", "RU4FO2021_6");
    if (c.Vuoto("RU4FO2021_7") && c.Pieno("RU4FO2021_1"))
        log.AddMessaggio(1, "Non è stato compilato RU156 col.9.", "RU4FO2021_7");
    if (t.dCredSpettG5 > 0 && c.Vuoto("RU4RICPERPRE"))
        log.AddMessaggio(1, "In presenza del credito G5, RU160 colonna 1 è obbligatorio.", "RU4RICPERPRE");
}

void sbControlliSezione6CRU(cRaccoltaMessaggiRU& log, Record& r, const cContestoLimiteRU& k) {
    const Campi c(r);
    const int y = k.nAnno;
    const std::string Y = std::to_string(y);
    const std::string M = k.sLimiteAlto;
    // Both callbacks may be unset. Then no year has an excess row and the year's total is 0, and
    // the rules that use them still run against those answers.
    auto esiste = [&](int anno) { return k.fnEsisteEccedenza && k.fnEsisteEccedenza(anno); };
    auto totale = [&](int anno) { return k.fnTotaleEccedenza ? k.fnTotaleEccedenza(anno) : 0.0; };
    const double u = c.N("RU6UTIANNSUCC");
    // Up to and including 2,000,000 the ceiling is 2,250,000 and counts totT and u together; above
    // that it is 250,000 and counts totT alone. The two meet at u = 2,000,000, where 2,250,000 - u
    // leaves the same 250,000.
    const bool basso = u <= 2000000;  // the 2,250,000 branch
    // Added to whichever ceiling applies: an amount of 10,000 turns 2,250,000 into 2,260,000, or
    // 250,000 into 260,000.
    const double ecc2008 = c.N("RU6TOTECC2008");
    const double totT = c.N("RU6TOTALET");
    const short m = k.nModello;

    // One filled column of the two satisfies the rule. The flag arrives ready in the context, so
    // no archive is read here.
    if (k.bRigoRU512Obbligatorio && c.Vuoto("RU6ANNOPRECRES") && c.Vuoto("RU6ANNOPRECSPE"))
        log.AddMessaggio(1,
                         "In base alla compilazione effettuata , deve essere presente almeno un rigo tra RU512 colonna "
                         "1 e RU512 colonna 2 (Sezione VI-C - verifica limite)",
                         "RU6ANNOPRECRES");
    if (c.Pieno("RU6ANNOPRECUI1")) {
        // nessuno turns false at the first year that has a row, and this also ends the loop, so
        // the callback is not asked about later years.
        bool nessuno = true;
        for (int a = PrimoAnnoEccedenzaRU; a <= UltimoAnnoEccedenzaRU && nessuno; ++a)
            if (esiste(a)) nessuno = false;
        if (nessuno)
            log.AddMessaggio(1,
                             "Risulta compilato il rigo di cui eccedenza da 2008 a " + std::to_string(y - 2) +
                                 ", tuttavia all'interno della sezione Eccedenze anni precedenti non è presente nessun "
                                 "elemento relativamente ai suddetti anni",
                             "RU6ANNOPRECUI1");
    }
    if (c.Pieno("RU6ANNOPRECUI2") && !esiste(y - 1))
        log.AddMessaggio(1,
                         "Risulta compilato il rigo di cui eccedenza " + std::to_string(y - 1) +
                             ", tuttavia all'interno della sezione Eccedenze anni precedenti non è presente nessun "
                             "elemento relativamente al suddetto anno",
                         "RU6ANNOPRECUI2");
    // A total of exactly 250,000 still counts as within the limit, and a blank total reads 0 and
    // falls in the same case. One filled field of the three is enough for the message.
    if (c.N("RU6ANNOPRECTOT") <= 250000 &&
        (c.Pieno("RU6ANNOPRECECC") || c.Pieno("RU6ANNOPRECLIM") || c.Pieno("RU6ANNOPRECUTI")))
        log.AddMessaggio(1,
                         "Il totale dei crediti da quadro RU nel " + Y +
                             " non supera euro 250.000, pertanto i righi da RU513 a RU515 non dovrebbero essere "
                             "compilati.",
                         "RU6ANNOPRECTOT");
    // Equality is asked in both directions. A blank RU515 matches a total of 0, but is reported
    // when the total is, say, 1,200.
    if (c.N("RU6ANNOPRECECC") != totale(y))
        log.AddMessaggio(1,
                         "Il valore indicato nel rigo RU515 deve essere uguale alla somma dei righi da RU531 a RU534 "
                         "(Totale sezione all'interno del prospetto Eccedenze " + Y + ").",
                         "RU6ANNOPRECECC");

    // Row RU522.
    const std::string ru522 = m == 1 ? "(RU522)" : "(RU522 col. 3)";
    const double fini = c.N("RU6FINITOTAL");
    if (basso) {
        // The right side is the room left under the ceiling. With u = 1,500,000, totT = 600,000
        // and ecc2008 = 0 it is 150,000, so 200,000 in RU522 is reported and 150,000 passes.
        if (fini > 2250000 + ecc2008 - u - totT)
            log.AddMessaggio(1,
                             "Il totale dei crediti da utilizzare in compensazione interna " + ru522 +
                                 " non possono essere superiori alla differenza tra " + M +
                                 " e il totale dei crediti utilizzati (RU520 ed RU521).",
                             "RU6FINITOTAL");
        // Reaching the ceiling is enough here. With totT = 750,000, u = 1,500,000 and no 2008
        // excess the sum is exactly 2,250,000, and a filled RU522 is reported.
        if (c.Pieno("RU6FINITOTAL") && totT + u >= 2250000 + ecc2008)
            log.AddMessaggio(1,
                             "Nella presente dichiarazione è già stato superato il limite da utilizzare in compensazione "
                             "di Euro " + M + ", in questo caso il rigo RU522 non deve essere compilato.",
                             "");
    } else {
        // u stays out of this formula, since the lower ceiling counts totT alone. With totT =
        // 240,000 and ecc2008 = 20,000 the room is 30,000, so 40,000 in RU522 is reported.
        if (fini > 250000 + ecc2008 - totT)
            log.AddMessaggio(1,
                             "Il totale dei crediti da utilizzare in compensazione interna " + ru522 +
                                 " non possono essere superiori alla differenza tra 250.000 e il totale dei crediti "
                                 "utilizzati (RU520).",
                             "RU6FINITOTAL");
        if (c.Pieno("RU6FINITOTAL") && totT >= 250000 + ecc2008)
            log.AddMessaggio(1,
                             "Nella presente dichiarazione è già stato superato il limite da utilizzare in compensazione "
                             "di Euro 250.000, in questo caso il rigo RU522 non deve essere compilato.",
                             "");
    }

    // Row RU519, companies only.
    if ((m == 2 || m == 3) && k.nAnnoFinePeriodo != y + 1 &&
        (c.N("RU6UTIIRE") != 0 || c.N("RU6UTIIREA") != 0 || c.N("RU6UTIIRET") != 0))
        log.AddMessaggio(1,
                         "RU519 - il totale dei crediti utilizzati in compensazione interna per il versamento degli "
                         "acconti dovuti ai fini IRES può essere compilato solo dai contribuenti con esercizio non "
                         "coincidente con l'anno solare.",
                         "RU6UTIIRE");

    // Rows RU516-RU520.
    const char* p = m == 0 ? "PF " : m == 1 ? "SP " : m == 2 ? "SC " : m == 3 ? "ENC " : "";
    // Start of the text shared by the row checks in the loop below. The form's year is the one
    // after the tax year: model 0 with y = 2023 ends in "Redditi PF 2024". A model outside 0 to 3
    // gets no abbreviation.
    const std::string inizio =
        "Il totale dei crediti utilizzati nella presente dichiarazione e degli altri crediti istituiti successivamente "
        "all'approvazione del modello dei Redditi " + std::string(p) + std::to_string(y + 1);
    // One entry per row: the total field t, the two fields a and b that it must cover, and the row
    // name for the text.
    const struct {
        const char *t, *a, *b, *rigo;
    } totali[] = {
        {"RU6UTIF24T", "RU6UTIF24", "RU6UTIF24A", "RU516"}, {"RU6UTIRITT", "RU6UTIRIT", "RU6UTIRITA", "RU517"},
        {"RU6UTIIVAT", "RU6UTIIVA", "RU6UTIIVAA", "RU518"}, {"RU6UTIIRET", "RU6UTIIRE", "RU6UTIIREA", "RU519"},
        {"RU6TOTALET", "RU6TOTALE", "RU6TOTALEA", "RU520"},
    };
    // The total may be higher than a + b but not lower. With a = 300 and b = 200 a total of 450 is
    // reported, while 500 and 700 pass.
    for (const auto& t : totali)
        if (c.N(t.t) < c.N(t.a) + c.N(t.b))
            log.AddMessaggio(1, inizio + " non devono essere superiori al totale del rigo " + t.rigo + ".", t.t);
    // RU6UTIIRET enters the sum whatever the model, a blank one adding 0, while the text names
    // RU519 just for models 2 and 3.
    if (totT < c.N("RU6UTIF24T") + c.N("RU6UTIRITT") + c.N("RU6UTIIVAT") + c.N("RU6UTIIRET"))
        log.AddMessaggio(1,
                         std::string("La somma dei righi RU516, RU517, RU518") + (m == 2 || m == 3 ? ", RU519" : "") +
                             " non può essere superiore al rigo RU520.",
                         "RU6TOTALET");

    // Limit reached.
    const std::string l225 =
        "E' stato raggiunto il limite del credito da utilizzare in compensazione di euro " + M +
        ", in questo caso non si procederà alla compensazione nei quadri ";
    const std::string l25 =
        "E' stato raggiunto il limite del credito da utilizzare in compensazione di euro 250.000, in questo caso non si "
        "procederà alla compensazione nei quadri ";
    // Counts towards the ceiling just for model 2 with sTipoCons "1" or "2"; the other branches
    // leave it out.
    const double t4 = c.N("RU6TOOLTIP4");
    bool raggiunto = false;
    std::string testo;
    if (m == 2) {
        const bool cons = k.sTipoCons == "1" || k.sTipoCons == "2";
        // The comma operator makes both assignments part of the one branch, so raggiunto and testo
        // stay a matching pair. Split into two statements, they would need braces.
        if (cons && basso) raggiunto = totT + u + t4 >= 2250000 + ecc2008, testo = l225;
        else if (cons) raggiunto = totT + t4 >= 250000 + ecc2008, testo = l25;
        else if (basso) raggiunto = totT + u >= 2250000 + ecc2008, testo = l225;
        else raggiunto = totT >= 250000 + ecc2008, testo = l25;
        // The panel list is appended after the branches, so testo must already hold l225 or l25 at
        // this point.
        testo += "RN, RQ, UCC.";
    } else {
        // Reaching the ceiling exactly counts as reached. With u = 2,100,000 and no 2008 excess,
        // totT = 250,000 sets raggiunto, while 249,999 does not.
        if (basso) raggiunto = totT + u >= 2250000 + ecc2008, testo = l225;
        else raggiunto = totT >= 250000 + ecc2008, testo = l25;
        testo += m == 1 ? "RQ, UCC." : "RN, RQ, UCC.";
    }
    if (raggiunto) log.AddMessaggio(1, testo, "RU6TOTALET");

    // Control amounts.
    const std::string w = m == 0 ? "IRPEF" : "IRES";
    // A blank or zero RU514 switches this rule off; without the first test, 0 would be reported
    // against any positive RU6TOOLTIP6.
    if (c.N("RU6ANNOPRECLIM") > 0 && c.N("RU6ANNOPRECLIM") < c.N("RU6TOOLTIP6"))
        log.AddMessaggio(1,
                         "Il totale dei campi Credito utilizzato ai fini " + w +
                             " (Acconti) nel quadro RU non può essere superiore all'importo indicato nel campo RU514.",
                         "RU6ANNOPRECLIM");
    // There is no such gate here or in the next rule: a blank field compares as 0, so it agrees
    // with a control amount of 0 and differs from any other.
    if (c.N("RU6FINIIRPEF") != c.N("RU6TOOLTIP5"))
        log.AddMessaggio(1,
                         "Il totale degli importi utilizzati ai fini " + w +
                             " saldo relativo ai crediti 17 \"Incentivi per la ricerca scientifica\"" +
                             (m == 2 ? ", B1 \"Reti a banda ultralarga\"" : "") +
                             ", H1 \"Monitoraggio immobili\" e 99 \"Altri crediti d'imposta\" diverge dal valore "
                             "indicato nella sezione Verifica Limite.",
                         "RU6FINIIRPEF");
    if (c.N("RU6FINIIMPSO") != c.N("RU6TOOLTIP7"))
        log.AddMessaggio(1,
                         "Il totale degli importi utilizzati ai fini Imposta sostitutiva relativo ai crediti 17 "
                         "\"Incentivi per la ricerca scientifica\" e 99 \"Altri crediti d'imposta\" diverge dal valore "
                         "indicato nella sezione Verifica Limite.",
                         "RU6FINIIMPSO");
}

// The comparison is exact in case and length, so padding must be removed beforehand. The array
// size has to match the number of codes listed: a larger one would leave null pointers at the end,
// and comparing a string_view with a null pointer is undefined.
bool fnCodiceLimiteRU512(std::string_view s) {
    static constexpr std::array<const char*, 45> kCodici = {
        "02", "03", "05", "06", "09", "VS", "TS", "17", "24", "34", "38", "48", "50", "51", "53",
        "54", "55", "63", "74", "75", "77", "87", "93", "96", "99", "A4", "A5", "A6", "A7", "A8",
        "C2", "C7", "D1", "E4", "E9", "F1", "F3", "G1", "I8", "I9", "L2", "L6", "L9", "N7", "R3"};
    for (const char* c : kCodici)
        if (s == c) return true;
    return false;
}

bool fnRigoRU512ObbligatorioRU(Record& r, Pds& pds) {
    // The amounts in the record itself are tried first; when one is filled, the archive is not
    // searched.
    for (const char* f : {"RU5RESPREC", "RU5TUIR", "RU5CREDSPETT", "RU5RIVER"})
        if (!r.Field(f).IsEmpty()) return true;
    auto e = fnRecordSezioneRU(pds, LayoutSezione1RU, ArchivioRicercaRU, r, "1");
    if (!e) return false;
    for (e->Requery(); e->State() == records::StatoFatto; e->MoveNext()) {
        // The first row outside the section ends the search with false, so the walk relies on the
        // rows of the section standing together in the set's order.
        if (!fnInSezioneRU(*e, r, "1")) return false;
        // Trailing blanks are dropped because the code list is matched exactly: "A4 " becomes
        // "A4". An all-blank field becomes empty and matches none of the codes.
        std::string codice = e->Field("RU1CODCRED").Testo();
        while (!codice.empty() && codice.back() == ' ') codice.pop_back();
        if (fnCodiceLimiteRU512(codice)) return true;
    }
    return false;
}
