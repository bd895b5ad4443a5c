// The tax services of the instalment plan: the table of debt and credit lines, the amounts of
// the declarant's debts-and-credits record, day numbers, due dates, the filing month and the
// settable answers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "isam/isam.h"
#include "kel32/kel32.h"
#include "services/servizirate.h"
#include "services/tests/radice_prova.h"

using namespace suite;

namespace {

// The service answers live in shared state, so it is cleared on both sides of each test: a value
// set by one test must not become the default seen by the next.
class ServiziRate : public RadiceProva {
protected:
    void SetUp() override {
        RadiceProva::SetUp();
        AzzeraStatoServiziRate();
    }
    void TearDown() override {
        AzzeraStatoServiziRate();
        // Archive files held under this test's root are released before the base fixture takes its
        // own turn at cleaning up.
        isam::RilasciaFile(radice);
        RadiceProva::TearDown();
    }
    // The record of WsbGetDatiDebitiCrediti asking for a line by number or by name.
    static std::string Richiesta(char tipo, int numero, const char* nome) {
        // Starting from blanks leaves the name field empty when nome is null, and makes the
        // expected ten-blank and four-blank answers comparable.
        std::string r(debcred::Lunghezza, ' ');
        r[debcred::Tipo] = tipo;
        stlong(numero, r.data() + debcred::Numero);
        if (nome) ststring(nome, r.data() + debcred::Nome, debcred::LunghezzaNome);
        return r;
    }
    static std::string Data(const char* aaaammgg) {
        std::string d(4, '\0');
        // A refused date is reported with its text but does not stop the test, because EXPECT is
        // used inside a helper that returns a value.
        EXPECT_EQ(stdata(aaaammgg, d.data(), 8), 0) << aaaammgg;
        return d;
    }
    static std::string Testo(const std::string& d) {
        // Eight digits and a terminator: the zeroed ninth byte ends the string.
        char t[9] = {};
        lddata(d.data(), t);
        return t;
    }
};

TEST_F(ServiziRate, ALineIsFoundByNumberOrByNameWithItsIndexNameAndTaxCode) {
    struct Caso {
        char tipo;
        int modo, numero;
        const char* nome;
        int indice;
        const char* nomeAtteso;
        const char* codice;
    };
    // Mode 3 looks a line up by its number and mode 0 by its name. Names come back padded to ten
    // characters and codes to four. A miss answers index 0 with both fields blank.
    const Caso casi[] = {
        {'D', 3, 44, nullptr, 44, "RR1       ", "AF  "},
        {'D', 3, 1, nullptr, 1, "IVA       ", "6099"},
        {'D', 0, 0, "IVS_I", 64, "IVS_I     ", "AF  "},
        {'C', 0, 0, "IVSCNWEC", 4, "IVSCNWEC  ", "    "},
        {'D', 3, 73, nullptr, 0, "          ", "    "},    // no such line
        {'D', 0, 0, "IVSANWMC", 0, "          ", "    "},  // a credit's name among the debts
        {'X', 3, 1, nullptr, 0, "          ", "    "},
    };
    for (const auto& c : casi) {
        std::string r = Richiesta(c.tipo, c.numero, c.nome);
        WsbGetDatiDebitiCrediti(0, 0, r.data(), c.modo);
        EXPECT_EQ(ldlong(r.data() + debcred::Indice), c.indice) << c.tipo << c.numero << (c.nome ? c.nome : "");
        EXPECT_EQ(r.substr(debcred::Nome, 10), c.nomeAtteso) << c.numero;
        EXPECT_EQ(r.substr(debcred::CodiceTributo, 4), c.codice) << c.numero;
    }
    // With 72 debt lines, the number 73 used above is the first one past the end of the table.
    EXPECT_EQ(WfnGetNumDebCred(0, 0, "740", 0, "D"), 72);
    EXPECT_EQ(WfnGetNumDebCred(0, 0, "740", 0, "C"), 4);
    StatoServiziRateCorrente().numeroDebiti = 80;
    EXPECT_EQ(WfnGetNumDebCred(0, 0, "740", 0, "D"), 80);
}

TEST_F(ServiziRate, AmountsComeFromTheDeclarantsDebtsAndCreditsRecord) {
    const char* cf = "RSSMRA80A01H501U";
    // The key is type (0), tax code (1-16), the byte at 17 and a 2-byte integer at 18, so the
    // record written below must fill those four places to be found.
    DefinizioneArchivio def{2048, {{{{0, 1, 0}, {1, 16, 0}, {17, 1, 0}, {18, 2, 1}}, false}}};
    ASSERT_EQ(ais_build("/usr/diz4/qrx", def), 0);
    int h = isamoo("/usr/diz4/qrx", "u", "m");
    ASSERT_GE(h, 1);
    std::string r(2048, ' ');
    r[0] = 'A';
    std::memcpy(r.data() + 1, cf, 16);
    r[17] = '1';
    stint(1, r.data() + 18);
    ASSERT_EQ(cfstore("1250.00", r.data(), 600 + 7, 7, 5, 13, 2), 0);   // debt line 2
    ASSERT_EQ(cfstore("300.00", r.data(), 481 + 14, 7, 5, 13, 2), 0);   // credit 2
    ASSERT_EQ(cfstore("120.00", r.data(), 488 + 14, 7, 5, 13, 2), 0);   // its part compensated
    ASSERT_EQ(isamwa(h, r.data()), 0);
    struct Caso {
        int debito, credito;
        const char* atteso;
    };
    // The pair picks the amount: a debt with credit 999 reads the debt, debt 0 with a credit reads
    // the credit, and debt 999 with a credit reads its compensated part. Debt 7 with credit 2 fits
    // none of these and gives zero.
    const Caso casi[] = {{2, 999, "1250.00"}, {3, 999, "0.00"}, {0, 2, "300.00"}, {999, 2, "120.00"},
                         {0, 5, "0.00"},      {7, 2, "0.00"},   {73, 999, "0.00"}};
    for (const auto& c : casi) {
        char importo[7];
        // Filled with a non-amount, so a call that left the buffer untouched could not pass for a
        // zero.
        std::memset(importo, 'x', sizeof importo);
        WsbGetImporto(h, "740", cf, c.debito, c.credito, importo);
        char t[32];
        cfload(t, importo, 0, 7, 5, 13, 2);
        EXPECT_STREQ(t, c.atteso) << c.debito << "/" << c.credito;
    }
    char importo[7];
    WsbGetImporto(h, "740", "BNCLRA82C45F205Z", 2, 999, importo);
    EXPECT_EQ(TestCampo(importo, 0, 7, 5), 0) << "another declarant has no record";
    isamcl(h);
}

TEST_F(ServiziRate, DayNumbersCountFromTheFirstOfJanuary1900) {
    EXPECT_EQ(NumeroGiornoData(Data("19000101").data()), 1);
    // 31 days of January, 28 of February and 1 of March make 60; a calendar with a leap 1900 would
    // give 61.
    EXPECT_EQ(NumeroGiornoData(Data("19000301").data()), 60);  // 1900 has no 29 February
    EXPECT_EQ(NumeroGiornoData(Data("20230720").data()) - NumeroGiornoData(Data("20230710").data()), 10);
    EXPECT_EQ(NumeroGiornoData(std::string(4, '\0').data()), 0);
    std::string d(4, ' ');
    DataDaNumeroGiorno(NumeroGiornoData(Data("20240229").data()), d.data());
    EXPECT_EQ(Testo(d), "20240229");
    // Day 0 and the empty date of four zero bytes stand for each other in both directions.
    DataDaNumeroGiorno(0, d.data());
    EXPECT_EQ(TestCampo(d.data(), 0, 4, 6), 0);
}

TEST_F(ServiziRate, APaymentDueOnAWeekendFallsDueOnTheMondayAfter) {
    struct Caso {
        const char* data;
        const char* scadenza;
    };
    // 15 and 16 July 2023 are a Saturday and a Sunday, both moved to Monday 17. Saturday 30
    // December moves to 1 January, so a holiday on the Monday is not skipped.
    const Caso casi[] = {{"20230714", "20230714"}, {"20230715", "20230717"}, {"20230716", "20230717"},
                         {"20231230", "20240101"}};
    for (const auto& c : casi) {
        std::string d = Data(c.data);
        WfnDeterminaDataScadenza(d.data());
        EXPECT_EQ(Testo(d), c.scadenza) << c.data;
    }
    // An entry for the date wins over the weekend rule: this Saturday stays where it is.
    StatoServiziRateCorrente().scadenze["20230715"] = "20230715";
    std::string d = Data("20230715");
    WfnDeterminaDataScadenza(d.data());
    EXPECT_EQ(Testo(d), "20230715");
    std::string vuota(4, '\0');
    WfnDeterminaDataScadenza(vuota.data());
    EXPECT_EQ(TestCampo(vuota.data(), 0, 4, 6), 0);
}

TEST_F(ServiziRate, AnInstalmentIsFiledUnderItsOwnDateUnlessAMonthIsSet) {
    const std::string d = Data("20230731");
    int anno = 0, mese = 0, giorno = 0;
    EXPECT_EQ(WFnNewMeseDaRateizzazione(1, d.data(), &anno, &mese, &giorno), 0);
    EXPECT_EQ(anno, 2023);
    EXPECT_EQ(mese, 7);
    EXPECT_EQ(giorno, 31);
    // The set month replaces the one taken from the date, here 8 instead of 7; the call is still
    // recorded with its original date.
    StatoServiziRateCorrente().meseDelega = 8;
    WFnNewMeseDaRateizzazione(1, d.data(), &anno, &mese, &giorno);
    EXPECT_EQ(mese, 8);
    EXPECT_EQ(StatoServiziRateCorrente().chiamateMese, (std::vector<std::string>{"20230731", "20230731"}));
}

TEST_F(ServiziRate, TheSettableAnswersAndTheCallsRecorded) {
    auto& s = StatoServiziRateCorrente();
    EXPECT_EQ(WfnProroga(), 1);
    s.proroga = 0;
    EXPECT_EQ(WfnProroga(), 0);
    const char* cf = "RSSMRA80A01H501U";
    // The key is tax code, model and the last argument together, so the same declarant under
    // another model answers 0.
    s.vistoConformita[{cf, "740", 45000}] = 2;
    EXPECT_EQ(WfnVistoConfPresente2(cf, "740", 0, 45000), 2);
    EXPECT_EQ(WfnVistoConfPresente2(cf, "IRAP4", 0, 45000), 0);
    s.delegheBloccate.insert({cf, 2023});
    EXPECT_EQ(WfnRedLeggiStatusF24(-1, cf, 2023, 0), 1);
    EXPECT_EQ(WfnRedLeggiStatusF24(-1, cf, 2024, 0), 0);
    EXPECT_EQ(s.chiamateStatoF24.size(), 2u);
    // The code is passed with four trailing blanks and recorded without them.
    EXPECT_EQ(WDisattivaCCIAAPrincipale("740", "RSSMRA80A01H501U    "), 0);
    ASSERT_EQ(s.disattivazioniCCIAA.size(), 1u);
    EXPECT_EQ(s.disattivazioniCCIAA[0], (std::pair<std::string, std::string>{"740", cf}));
}

}  // namespace
