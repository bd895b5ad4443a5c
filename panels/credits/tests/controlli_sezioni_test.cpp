// The checks of sections IV-A, IV-C and VI-C of quadro RU and the test that row RU512 is required.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "panels/credits/controlli_sezioni_ru.h"
#include "panels/credits/messaggi_ru.h"
#include "panels/credits/tests/sezioni_fixture.h"

namespace {

// Compared to the character, including the colon with nothing after it.
constexpr const char* MessaggioL1 =
    "E' stato compilato il codice L1, pertanto deve essere presente almeno uno dei seguenti righi:RU100 colonna 7, "
    "RU101 colonna 6, RU101 colonna 13, RU101 colonna 21 e RU102 colonna 6.";

// Fixture around one 760 record. Each helper runs one section's check on q_ with a log of its own,
// so messages never carry over between calls, while the fields a test has set stay in q_ until it
// ends. Later steps of a test therefore build on the amounts of the earlier ones.
class ControlliSezioni : public MotoreRU {
protected:
    void SetUp() override {
        MotoreRU::SetUp();
        Modello("760");
        q_ = Quadro();
    }
    // Turns each message into level|text|field, so one comparison covers all three. A message
    // without a field ends with the bar.
    static std::vector<std::string> Righe(const cElencoMessaggiRU& log) {
        std::vector<std::string> v;
        for (const auto& m : log.Voci()) v.push_back(std::to_string(m.nLivello) + "|" + m.sTesto + "|" + m.sCampo);
        return v;
    }
    // The optional function answers whether a given field was changed. Left out, it is an empty
    // std::function, which the check has to accept.
    std::vector<std::string> SezioneIVA(const cTotaliRU150& t, std::function<bool(const std::string&)> c = {}) {
        cElencoMessaggiRU log;
        sbControlliSezione4ARU(log, *q_, t, c);
        return Righe(log);
    }
    std::vector<std::string> SezioneIVC(const cTotaliRU150& t) {
        cElencoMessaggiRU log;
        sbControlliSezione4CRU(log, *q_, t);
        return Righe(log);
    }
    // Section VI-C with the control amounts in step (K24, K25 silent) unless the test sets them.
    std::vector<std::string> SezioneVIC(cContestoLimiteRU k) {
        cElencoMessaggiRU log;
        // A context left at its defaults stands for 2022, the year the expected texts name. The
        // context is passed by value, so the caller's copy keeps its zero.
        if (k.nAnno == 0) k.nAnno = 2022;
        sbControlliSezione6CRU(log, *q_, k);
        return Righe(log);
    }
    // Looks for the whole line, level and field included. Section VI-C can log several messages
    // for the same amounts, so its tests look for single lines instead of comparing the full list.
    static bool Contiene(const std::vector<std::string>& v, const std::string& s) {
        for (const auto& x : v)
            if (x == s) return true;
        return false;
    }
    // Looks for a fragment only, for texts where just the wording that varies matters, or for
    // showing that a rule stayed silent.
    static bool ContieneTesto(const std::vector<std::string>& v, const std::string& pezzo) {
        for (const auto& x : v)
            if (x.find(pezzo) != std::string::npos) return true;
        return false;
    }
    std::shared_ptr<Record> q_;
};

// The message is logged at level 2 and without a field, since any of several rows would answer it.
TEST_F(ControlliSezioni, L1WithNoSpendingRowAsksForOneWithNoBlankAfterTheColon) {
    cTotaliRU150 t;
    t.dCredSpettL1 = 100;
    EXPECT_EQ(SezioneIVA(t), (std::vector<std::string>{std::string("2|") + MessaggioL1 + "|"}));
    // One of the five rows filled: silent.
    Metti(*q_, {{"RU4TOTSPEIE", 10}});
    EXPECT_TRUE(SezioneIVA(t).empty());
}

// The same amounts are checked twice, first with no L1 credit and then with a credit of 1, so the
// credit alone switches the rules on. RU4TOTSPEIE is filled to keep the missing-row message out of
// the second list.
TEST_F(ControlliSezioni, WithoutL1NoneOfTheRU100ToRU102RulesRuns) {
    Metti(*q_, {{"RU4SPENEOASSRS", 50}, {"RU4TOTSPPERRS", 10}, {"RU4BASCALIE", 9}, {"RU4TOTSPEIE", 1}});
    EXPECT_TRUE(SezioneIVA(cTotaliRU150{}).empty());
    cTotaliRU150 t;
    t.dCredSpettL1 = 1;
    const auto v = SezioneIVA(t);
    EXPECT_EQ(v, (std::vector<std::string>{
                     "1|L'importo indicato in RU100 coll.1A non può eccedere RU100 col.1.|RU4SPENEOASSRS",
                     "1|L'importo indicato in RU102 col.7 non può eccedere RU102 col.6.|RU4BASCALIE"}));
}

// A southern share of the L1 credit makes column 9 necessary. While it is empty the check asks for
// it; once filled, the request gives way to the comparison with column 8.
TEST_F(ControlliSezioni, TheSouthColumnIsAskedForOrComparedNeverBoth) {
    cTotaliRU150 t;
    t.dCredSpettL1 = 100;
    t.dCredSpettCU1L1 = 10;
    Metti(*q_, {{"RU4TOTSPERS", 100}, {"RU4BASCALRS", 5}});
    // The 5 in RU4BASCALRS plays no part yet, because there is nothing to compare with it.
    EXPECT_EQ(SezioneIVA(t), (std::vector<std::string>{"1|Non è stato compilato il campo RU100 col.9.|RU4MEZZOGRS"}));
    // The column is one character in every layout: its digit is compared.
    q_->Field("RU4MEZZOGRS").SetValue("9");
    // The digit 9 is over that 5, so the limit message replaces the request.
    EXPECT_EQ(SezioneIVA(t), (std::vector<std::string>{
                                 "1|L'importo indicato in RU100 col.9 non può eccedere RU100 col.8.|RU4MEZZOGRS"}));
}

// The rules work in two stages: trainers and technicians are not asked for until hours and workers
// are present. The first list would otherwise have four messages.
TEST_F(ControlliSezioni, TrainingCreditF7AsksForHoursWorkersTrainersAndTechnicians) {
    cTotaliRU150 t;
    t.dCredSpettF7 = 1;
    EXPECT_EQ(SezioneIVA(t), (std::vector<std::string>{
                                 "1|In presenza del credito F7, RU110 colonna 1 è obbligatorio.|RU4OREFORM",
                                 "1|In presenza del credito F7, RU110 colonna 2 è obbligatorio.|RU4NUMLAV"}));
    Metti(*q_, {{"RU4OREFORM", 8}, {"RU4NUMLAV", 2}});
    EXPECT_EQ(SezioneIVA(t), (std::vector<std::string>{"1|Non è stato compilato RU110 col.8.|RU4SOGFORFO",
                                                       "1|Non è stato compilato RU110 col.9.|RU4TECABIFO"}));
}

// The amounts stay in the record from step to step, and each step changes just enough to move from
// one rule to the next: row missing, row too small, parts not matching, column changed.
TEST_F(ControlliSezioni, CapitalGoodsRowsRU130AndRU140FollowTheirParts) {
    cTotaliRU150 t;
    t.dCredSpettCU1L3 = 100;  // RU130
    t.dCredSpettCU22L = 40;   // RU140
    auto v = SezioneIVA(t);
    EXPECT_EQ(v, (std::vector<std::string>{
                     "2|E' stato compilato il codice L3, pertanto deve essere presente almeno uno dei seguenti "
                     "righi:RU130 colonna 1, RU130 colonna 2, RU130 colonna 3|RU4BENMATBS21",
                     "2|In presenza del credito 2L (rigo RU5 col.2), RU140 colonna 4 è obbligatorio.|RU4INV1GRABS212"}));
    // Both rows are now present but short: 30 + 30 = 60 against the 100 of L3, and 39 against the
    // 40 of 2L. The messages drop from level 2 to level 1.
    Metti(*q_, {{"RU4BENMATBS21", 30}, {"RU4BENIMMBS21", 30}, {"RU4INVEST1BS212", 39}});
    v = SezioneIVA(t);
    EXPECT_EQ(v, (std::vector<std::string>{
                     "1|La somma di RU130 col. 1 + RU130 col. 2 + RU130 col. 3 non può essere inferiore a RU5 col. 1 "
                     "(codice credito L3)|RU4BENMATBS21",
                     "1|L'importo indicato in RU140 colonna 4 non può essere inferiore a RU5 colonna 2 (codice "
                     "credito 2L).|RU4INV1GRABS212"}));
    // The sum of 4A-4C is looked at only on a quadro carried from accounting.
    Metti(*q_, {{"RU4INVEST1BS212", 40}, {"RU4INV1GRABS212", 1}});
    EXPECT_FALSE(ContieneTesto(SezioneIVA(t), "col.4A, 4B e 4C"));
    q_->Field("RU2RIPCONT").SetValue("B");
    EXPECT_TRUE(Contiene(SezioneIVA(t),
                         "1|La somma di RU140 col.4A, 4B e 4C deve essere uguale a RU140 col.4.|RU4INV1GRABS212"));
    // Changed col. 4 on an interconnected 2L: the reminder, without field.
    t.bBenNInt2L = true;
    // The function reports a change of this one field only. The reminder needs that answer
    // together with the flag set just above.
    v = SezioneIVA(t, [](const std::string& f) { return f == "RU4INVEST1BS212"; });
    EXPECT_TRUE(Contiene(v, "3|E' stato modificato il valore del rigo RU140 col.4, in questo caso è necessario "
                            "riconfermare il prospetto di ripartizione relativo al codice credito 2L.|"));
    // Clears the totals but not the record: the RU140 amounts and the accounting mark are still
    // there, and the single message expected shows that they raise nothing without a 2L credit.
    t = {};
    t.dCredSpettCU13L = 5;
    EXPECT_EQ(SezioneIVA(t), (std::vector<std::string>{
                                 "2|In presenza del credito 3L (rigo RU5 col.1), RU130 colonna 5 è obbligatorio.|"
                                 "RU4INVEST2BS21"}));
}

// All three variation columns are filled, but only column 8 has its base, RU4INVEST2BS213, so
// columns 6 and 7 are reported. The totals are empty, which shows that these rules do not depend
// on any credit.
TEST_F(ControlliSezioni, RowRU141ColumnsSixToEightNeedTheirBase) {
    Metti(*q_, {{"RU4VARCRE1BS213", 1}, {"RU4VARCRE2BS213", 1}, {"RU4VARCRE3BS213", 1}, {"RU4INVEST2BS213", 1}});
    EXPECT_EQ(SezioneIVA(cTotaliRU150{}),
              (std::vector<std::string>{
                  "1|La somma dei righi RU141 col.1, 2 e 3 è uguale a zero, in questo caso RU141 col.6 non deve essere "
                  "compilato.|RU4VARCRE1BS213",
                  "1|Il rigo RU141 col.4 è uguale a zero, in questo caso RU141 col.7 non deve essere compilato.|"
                  "RU4VARCRE2BS213"}));
}

TEST_F(ControlliSezioni, SectionIVCColumnsAndTheG5Revenues) {
    // A field holding zero counts as not filled and calls for no other column.
    Metti(*q_, {{"RU4ID2021_1", 0}});
    EXPECT_TRUE(SezioneIVC(cTotaliRU150{}).empty());
    // Each row gets an amount that needs another: 2 in RU153 column 2A is over the 1 in column 2,
    // while RU154 and RU156 lack a companion column. The G5 credit adds the request for RU160.
    Metti(*q_, {{"RU4RS2021_3", 2}, {"RU4RS2021_2", 1}, {"RU4ID2021_4", 3}, {"RU4FO2021_1", 1}, {"RU4FO2021_6", 1}});
    cTotaliRU150 t;
    t.dCredSpettG5 = 1;
    EXPECT_EQ(SezioneIVC(t), (std::vector<std::string>{
                                 "1|L'importo indicato in RU153 col.2A non può eccedere RU153 col.2.|RU4RS2021_3",
                                 "2|RU154 - Non è stato compilato il campo RU154 col.15.|RU4ID2021_6",
                                 "1|Non è stato compilato RU156 col.9.|RU4FO2021_7",
                                 "1|In presenza del credito G5, RU160 colonna 1 è obbligatorio.|RU4RICPERPRE"}));
}

// The four amounts of 300000 are above 250,000 and below 2,250,000, so the branch taken decides
// whether the lower limit counts as reached. The threshold itself belongs to the higher limit.
TEST_F(ControlliSezioni, TheThresholdOnNextYearsUseChoosesTheLimit) {
    // 2000000 takes the 2,250,000 branch; one euro more the 250,000 one.
    Metti(*q_, {{"RU6TOTALET", 300000}, {"RU6TOTALE", 300000}, {"RU6UTIF24T", 300000}, {"RU6UTIF24", 300000}});
    const struct {
        double u;
        bool alto;
    } casi[] = {{2000000, true}, {2000001, false}};
    for (const auto& c : casi) {
        q_->Field("RU6UTIANNSUCC").SetValue(c.u);
        const auto v = SezioneVIC({});
        const std::string l250 = "E' stato raggiunto il limite del credito da utilizzare in compensazione di euro "
                                 "250.000, in questo caso non si procederà alla compensazione nei quadri RN, RQ, UCC.";
        EXPECT_EQ(Contiene(v, "1|" + l250 + "|RU6TOTALET"), !c.alto) << c.u;
        EXPECT_EQ(ContieneTesto(v, "di euro 2.250.000"), c.alto) << c.u;
    }
}

// The limit is inclusive: 250000 still counts as not exceeded, and one euro more silences the
// message. The 10 in RU6ANNOPRECLIM is what makes the rows count as filled.
TEST_F(ControlliSezioni, TotalOfTheYearAt250000WithRowsFilledGivesK4) {
    const std::string k4 =
        "1|Il totale dei crediti da quadro RU nel 2022 non supera euro 250.000, pertanto i righi da RU513 a RU515 non "
        "dovrebbero essere compilati.|RU6ANNOPRECTOT";
    Metti(*q_, {{"RU6ANNOPRECTOT", 250000}, {"RU6ANNOPRECLIM", 10}});
    EXPECT_TRUE(Contiene(SezioneVIC({}), k4));
    Metti(*q_, {{"RU6ANNOPRECTOT", 250001}});
    EXPECT_FALSE(Contiene(SezioneVIC({}), k4));
}

TEST_F(ControlliSezioni, ExcessRowsOfEarlierYearsAndTheirTotal) {
    Metti(*q_, {{"RU6ANNOPRECUI1", 10}, {"RU6ANNOPRECUI2", 10}, {"RU6ANNOPRECECC", 70}});
    std::map<int, double> righe{{2021, 30}, {2022, 70}};
    cContestoLimiteRU k;
    k.nAnno = 2022;
    // Both functions hold the map by reference, so the rows replaced further down are seen without
    // setting them again.
    k.fnEsisteEccedenza = [&](int a) { return righe.count(a) > 0; };
    // The count comes first because operator[] would insert a missing year, and the function above
    // would then report a row that nobody entered.
    k.fnTotaleEccedenza = [&](int a) { return righe.count(a) ? righe[a] : 0.0; };
    auto v = SezioneVIC(k);
    EXPECT_TRUE(Contiene(v, "1|Risulta compilato il rigo di cui eccedenza da 2008 a 2020, tuttavia all'interno della "
                            "sezione Eccedenze anni precedenti non è presente nessun elemento relativamente ai suddetti "
                            "anni|RU6ANNOPRECUI1"));
    // The 2021 row answers for the year before 2022. The 70 in RU515 is compared with the 2022 row
    // alone: against all rows, 30 + 70 = 100, the next expectation would fail.
    EXPECT_FALSE(ContieneTesto(v, "di cui eccedenza 2021"));
    EXPECT_FALSE(ContieneTesto(v, "rigo RU515 deve"));
    // K2 examines 2008-2020 whatever the year: a 2020 row silences it, a 2021 row never does.
    righe = {{2020, 1}};
    // The previous year is now 2023, which has no row, and the 2024 total is 0 against the 70
    // still in the record, so both messages appear.
    k.nAnno = 2024;
    v = SezioneVIC(k);
    EXPECT_FALSE(ContieneTesto(v, "da 2008 a"));
    EXPECT_TRUE(ContieneTesto(v, "di cui eccedenza 2023,"));
    EXPECT_TRUE(Contiene(v, "1|Il valore indicato nel rigo RU515 deve essere uguale alla somma dei righi da RU531 a "
                            "RU534 (Totale sezione all'interno del prospetto Eccedenze 2024).|RU6ANNOPRECECC"));
}

// The record is filled once and only the context changes afterwards, so differences in the texts
// come from the model and the end of the period alone.
TEST_F(ControlliSezioni, ModelTextsOfRU519RU522AndTheControlAmounts) {
    Metti(*q_, {{"RU6FINITOTAL", 3000000}, {"RU6UTIIRE", 1}, {"RU6UTIIRET", 2}, {"RU6TOTALET", 1},
                {"RU6FINIIRPEF", 5}});
    cContestoLimiteRU k;
    k.nAnno = 2022;
    k.nModello = 2;
    k.nAnnoFinePeriodo = 2022;
    auto v = SezioneVIC(k);
    EXPECT_TRUE(ContieneTesto(v, "RU519 - il totale dei crediti utilizzati"));
    EXPECT_TRUE(ContieneTesto(v, "compensazione interna (RU522 col. 3) non possono"));
    EXPECT_TRUE(ContieneTesto(v, "La somma dei righi RU516, RU517, RU518, RU519 non può"));
    EXPECT_TRUE(Contiene(v, "1|Il totale degli importi utilizzati ai fini IRES saldo relativo ai crediti 17 \"Incentivi "
                            "per la ricerca scientifica\", B1 \"Reti a banda ultralarga\", H1 \"Monitoraggio immobili\" "
                            "e 99 \"Altri crediti d'imposta\" diverge dal valore indicato nella sezione Verifica "
                            "Limite.|RU6FINIIRPEF"));
    // A period ending the next year: RU519 is allowed.
    k.nAnnoFinePeriodo = 2023;
    // This period end stays set for the other two models below.
    EXPECT_FALSE(ContieneTesto(SezioneVIC(k), "RU519 - il totale"));
    // The partnership: RU522 without column, "RQ, UCC." without "RN, ", no RU519 in the sum.
    k.nModello = 1;
    v = SezioneVIC(k);
    EXPECT_TRUE(ContieneTesto(v, "compensazione interna (RU522) non possono"));
    EXPECT_TRUE(ContieneTesto(v, "La somma dei righi RU516, RU517, RU518 non può"));
    EXPECT_TRUE(ContieneTesto(v, "ai fini IRES saldo relativo ai crediti 17 \"Incentivi per la ricerca scientifica\", "
                                 "H1"));
    // The individual: IRPEF.
    k.nModello = 0;
    EXPECT_TRUE(ContieneTesto(SezioneVIC(k), "ai fini IRPEF saldo"));
}

// L1, 2L and F7 have elements but are not among the codes that require the row; the declarant's
// own VS is.
TEST_F(ControlliSezioni, RowRU512IsRequiredByTheListedCodesOnlyOrBySectionV) {
    const std::string k1 = "1|In base alla compilazione effettuata , deve essere presente almeno un rigo tra RU512 "
                           "colonna 1 e RU512 colonna 2 (Sezione VI-C - verifica limite)|RU6ANNOPRECRES";
    EXPECT_FALSE(fnRigoRU512ObbligatorioRU(*q_, *pds_));
    int modulo = 0;
    for (const char* c : {"L1", "2L", "F7"}) Salva(*Elemento(c, ++modulo));
    // The next declarant's "VS" is never looked at.
    Salva(*Elemento("VS", 1, "ZZZZZZ99Z99Z999Z"));
    // The VS element saved above belongs to another tax code, so the search must stop at the end
    // of the declarant's elements.
    EXPECT_FALSE(fnRigoRU512ObbligatorioRU(*q_, *pds_));
    Salva(*Elemento("VS", ++modulo));
    EXPECT_TRUE(fnRigoRU512ObbligatorioRU(*q_, *pds_));
    cContestoLimiteRU k;
    // The section check takes the answer from the context and does not search the elements itself;
    // the caller has to work it out beforehand with the function tested above.
    k.bRigoRU512Obbligatorio = true;
    EXPECT_TRUE(Contiene(SezioneVIC(k), k1));
    // One amount in row RU512 is enough, even though the message points to a different field of
    // it.
    Metti(*q_, {{"RU6ANNOPRECSPE", 1}});
    EXPECT_FALSE(Contiene(SezioneVIC(k), k1));
}

TEST_F(ControlliSezioni, ASectionVAmountRequiresRowRU512WithoutElements) {
    for (const char* f : {"RU5RESPREC", "RU5TUIR", "RU5CREDSPETT", "RU5RIVER"}) {
        // A new record for each field shows that any one of the four amounts is enough by itself.
        // No element is saved in this test.
        auto q = Quadro();
        Metti(*q, {{f, 1}});
        EXPECT_TRUE(fnRigoRU512ObbligatorioRU(*q, *pds_)) << f;
    }
    // The list of codes is also asked directly, without records.
    EXPECT_TRUE(fnCodiceLimiteRU512("R3"));
    EXPECT_TRUE(fnCodiceLimiteRU512("TS"));
    EXPECT_FALSE(fnCodiceLimiteRU512("L1"));
}

}  // namespace
