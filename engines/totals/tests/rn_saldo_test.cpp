// The end of the RN computation in quadro RN: the advances of the second pair, the credit used
// against them, the integrative treatment and the balance. Expected values are worked out here
// in integer cents from the 2022 rules: the advance is 100 % of RN34 (the yearly table), in two
// instalments of 40 % and 60 % from 258 euro, in the second alone from 52 euro; 1200 euro of
// treatment a year up to an income of 15000, up to 1200 of the detractions exceeding the tax up
// to 28000.
#include <string>

#include "engines/totals/campi_rn.h"
#include "rn_fixture.h"
#include "rn_motore.h"

namespace {

using ll = long long;
using rnprova::ChiaveN;
using rnprova::HookRN;

std::string Euro(ll centesimi) {
    char t[40];
    std::snprintf(t, sizeof t, "%s%lld.%02lld", centesimi < 0 ? "-" : "", std::llabs(centesimi) / 100,
                  std::llabs(centesimi) % 100);
    return t;
}

// n / d rounded to the unit, halves away from zero (n >= 0, d > 0).
ll Arr(ll n, ll d) { return (2 * n + d) / (2 * d); }

class SaldoRN : public RadiceRN {
protected:
    // Opens quadro RN of the declarant as the form engine does.
    void Apri() {
        ASSERT_TRUE(m_.Apri("740_RN", ChiaveN(), rn::LunghezzaBufferRN)) << m_.Errore();
    }
    // A blank RN work buffer of the layout.
    static std::string Vuoto() {
        std::string b(rn::LunghezzaBufferRN, ' ');
        rn::fnInizializzaRecordRN(b.data(), 0);
        b[272] = 'N';
        return b;
    }
    // The advances of a second pair whose RN34 is `rn34`, as the second pass computes them.
    std::string Acconti(const char* rn34, char meta = ' ', const char* credito = "0", char uso = ' ') {
        std::string b = Vuoto();
        Importo(b, 1037, rn34);
        b[1879] = meta;
        b[1424] = b[2001] = 'X';
        b[1339] = b[1340] = uso;
        std::string& primo = copiaPrima_;
        primo.assign(rn::S().b.CopiaPrimaCoppia, rn::LunghezzaCoppia);
        Importo(primo, 1072, credito);
        std::memcpy(rn::S().b.CopiaPrimaCoppia, primo.data(), primo.size());
        rn::S().bSecondoPassaggio = 1;
        rn::sbCalcolaAccontiRN(b.data());
        rn::S().bSecondoPassaggio = 0;
        return b;
    }
    // Section 3 of quadro RC: the total and the treatment already paid by the employer.
    void RiepilogoRC(const char* totale, const char* trattamentoErogato) {
        std::string r = Record('A', '3', 1);
        Importo(r, 160, totale);
        Importo(r, 181, trattamentoErogato);
        Aggiungi(11, r);
    }

    MotoreForm m_{HookRN()};
    std::string copiaPrima_;
};

TEST_F(SaldoRN, AdvancesByTheDifference) {
    Apri();
    struct Caso {
        const char* rn34;
        char meta;
        ll primo, secondo;  // cents
    };
    auto quaranta = [](ll a) { return Arr(a * 40, 100); };
    const Caso casi[] = {
        {"51.99", ' ', 0, 0},
        {"52", ' ', 0, 5200},
        {"257.99", ' ', 0, 25799},
        {"258", ' ', quaranta(25800), 25800 - quaranta(25800)},  // 103.20 and 154.80
        {"1570", ' ', quaranta(157000), 157000 - quaranta(157000)},
        {"206", 'X', 0, 20600},
        {"207", 'X', 10350, 10350},
        {"300", 'X', 15000, 15000},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.rn34) + (c.meta == 'X' ? " X" : ""));
        std::string b = Acconti(c.rn34, c.meta);
        EXPECT_EQ(Testo(b, 1051), Euro(c.primo));
        EXPECT_EQ(Testo(b, 1058), Euro(c.secondo));
        EXPECT_EQ(Testo(b, 1009), Euro(c.primo));
        EXPECT_EQ(Testo(b, 1016), Euro(c.secondo));
    }
    EXPECT_EQ(Testo(Acconti("258"), 1051), "103.20");
    EXPECT_EQ(Testo(Acconti("258"), 1058), "154.80");
}

TEST_F(SaldoRN, AReturnFiledByTheHeirHasNoAdvances) {
    Apri();
    stint(7, rn::S().pProcedura + strproc::RecordDichiarante + strproc::G_TipoDichiarazione);
    std::string b = Vuoto();
    Importo(b, 1037, "1000");
    Importo(b, 1110, "10");
    b[1338] = 'X';
    rn::S().bSecondoPassaggio = 1;
    rn::sbCalcolaAccontiRN(b.data());
    rn::S().bSecondoPassaggio = 0;
    EXPECT_EQ(Testo(b, 1051), "0.00");
    EXPECT_EQ(Testo(b, 1058), "0.00");
    EXPECT_EQ(Testo(b, 1110), "0.00");
    EXPECT_EQ(b[1338], ' ');
    contesto::Aggiorna();
}

TEST_F(SaldoRN, ACreditAboveBothAdvancesLeavesThemAtZero) {
    Apri();
    // RN34 300: advances 120 and 180; the credit of the first pair 500 pays both, 200 is left.
    std::string b = Acconti("300", ' ', "500", 'X');
    EXPECT_EQ(Testo(b, 1236), "500.00");
    EXPECT_EQ(Testo(b, 1243), "120.00");
    EXPECT_EQ(Testo(b, 1250), "180.00");
    EXPECT_EQ(Testo(b, 1400), "0.00");
    EXPECT_EQ(Testo(b, 1407), "0.00");
    EXPECT_EQ(Testo(b, 1264), "0.00");
    EXPECT_EQ(Testo(b, 1257), "200.00");
    EXPECT_EQ(Testo(b, 2335), "200.00");
    // Without the two checks the credit stays whole and the advances are due.
    b = Acconti("300", ' ', "500", ' ');
    EXPECT_EQ(Testo(b, 1400), "120.00");
    EXPECT_EQ(Testo(b, 1407), "180.00");
    EXPECT_EQ(Testo(b, 1257), "500.00");
}

TEST_F(SaldoRN, OpeningQuadroRNGivesTreatmentBalanceAndAdvances) {
    // Employment income 15000 for the whole year: tax 3450, detraction 1880, RN34 1570; the
    // treatment 1200 nobody paid yet is to be received; the advances of the second pair, 40 %
    // and 60 % of 1570, come back into the first.
    RedditoRC('2', "15000", 365);
    TotaleRC("15000");
    Apri();
    const char* r = m_.Record();
    EXPECT_EQ(Testo(r, 1037), "1570.00");
    EXPECT_EQ(Testo(r, 1513), "1200.00");
    EXPECT_EQ(Testo(r, 1534), "1200.00");
    EXPECT_EQ(Testo(r, 1541), "0.00");
    EXPECT_EQ(Testo(r, 1065), "370.00");
    EXPECT_EQ(Testo(r, 1072), "0.00");
    EXPECT_EQ(Testo(r, 1051), Euro(Arr(157000 * 40, 100)));
    EXPECT_EQ(Testo(r, 1058), Euro(157000 - Arr(157000 * 40, 100)));
    EXPECT_EQ(Testo(m_.Secondo(), 1037), "1570.00");
    EXPECT_EQ(std::string(r + 4292, 4), "4001");
}

// The medical expenses of rows RP1-RP3 in quadro RN. Without instalments RN23 detracts 19 % of
// RP1 col. 1 less what the franchise of 129 leaves over once RP1 col. 2 and RP2 have taken it, and
// never less than nothing; with the instalments, RP1-RP3 above the franchise (RP3 whole) make the
// total carried on, and RN23 is empty.
TEST_F(SaldoRN, TheMedicalExpensesOfRowsRP1ToRP3) {
    struct Caso {
        const char* nome;
        const char *col1, *col2, *rp2, *rp3;
        char opzione;
        const char* rn23;   // RN 1642
        const char* rate;   // RN 2552
    } casi[] = {
        {"RP1 col. 1 200, col. 2 1000, RP2 300, RP3 400", "200", "1000", "300", "400", ' ', "38.00", "0.00"},
        {"the same in instalments", "200", "1000", "300", "400", 'X', "0.00", "1771.00"},
        {"RP1 col. 1 alone takes the whole franchise", "200", "0", "0", "0", ' ', "13.00", "0.00"},
        {"a franchise left larger than RP1 col. 1", "30", "50", "0", "0", ' ', "0.00", "0.00"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        RedditoRC('2', "30000", 365);
        TotaleRC("30000");
        std::string rp = PrincipaleRP();
        rp[24] = 'N';
        Importo(rp, rn::oneri::RP1Col1SpesePatologieEsenti, c.col1);
        Importo(rp, rn::oneri::RP1Col2SpeseSanitarie, c.col2);
        Importo(rp, rn::oneri::RP2SpeseFamiliariPatologieEsenti, c.rp2);
        Importo(rp, rn::oneri::RP3SpeseDisabili, c.rp3);
        rp[rn::oneri::OpzioneRateSanitarie] = c.opzione;
        Aggiungi(9, rp);
        Apri();
        EXPECT_EQ(Testo(m_.Record(), 1642), c.rn23);
        EXPECT_EQ(Testo(m_.Record(), 2552), c.rate);
        m_.Chiudi();
        Svuota();
    }
}

TEST_F(SaldoRN, IntegrativeTreatmentByReferenceIncome) {
    struct Caso {
        const char* nome;
        const char* reddito;
        const char* erogato;  // AQ 1085
        const char* altreDetrazioni;  // RN 4271, into RN 2489
        const char* dovuto;           // RN 1513
        const char* daRicevere;       // RN 1534
        const char* daRestituire;     // RN 1541
    };
    // At 28000: tax 6700, employment detraction 1910 + 65; with 4825 more the detractions
    // exceed the tax by 100, the whole year's treatment.
    const Caso casi[] = {
        {"15000", "15000", "0", "0", "1200.00", "1200.00", "0.00"},
        {"15000 gia erogato in piu", "15000", "1500", "0", "1200.00", "0.00", "300.00"},
        {"28000 ridotto", "28000", "0", "4825", "100.00", "100.00", "0.00"},
        {"28000 senza eccedenza", "28000", "250", "0", "0.00", "0.00", "250.00"},
        {"oltre 28000", "28000.01", "300", "4825", "0.00", "0.00", "300.00"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Svuota();
        RedditoRC('2', c.reddito, 365);
        RiepilogoRC(c.reddito, c.erogato);
        MotoreForm m(HookRN());
        ASSERT_TRUE(m.Apri("740_RN", ChiaveN(), rn::LunghezzaBufferRN)) << m.Errore();
        // A gathered amount of the work area, then any field left: the computation runs again.
        ASSERT_EQ(cfstore(c.altreDetrazioni, m.Record(), 4271, 7, 5, 13, 2), 0);
        ASSERT_EQ(m.DopoCampo(1338, 0), 0);
        EXPECT_EQ(Testo(m.Record(), 1513), c.dovuto);
        EXPECT_EQ(Testo(m.Record(), 1534), c.daRicevere);
        EXPECT_EQ(Testo(m.Record(), 1541), c.daRestituire);
    }
}

TEST_F(SaldoRN, TheTaxCodeOfTheBalanceFollowsTheMode) {
    Apri();
    char* r = m_.Record();
    EXPECT_EQ(std::string(r + 4292, 4), "4001");
    // Mode '2': the code goes, RN 1356 takes AQ 168 and, the field being left, a zero RN 1379
    // starts from it.
    rn::Metti(rn::AQ(), 168, rn::Imp::Da("77.50"));
    r[1320] = '2';
    ASSERT_EQ(m_.DopoCampo(1320, 0), 0);
    EXPECT_EQ(std::string(r + 4292, 4), "    ");
    EXPECT_EQ(Testo(r, 1356), "77.50");
    EXPECT_EQ(Testo(r, 1379), "77.50");
    EXPECT_EQ(Testo(r, 181), "0.00");
    r[1320] = '1';
    ASSERT_EQ(m_.DopoCampo(1320, 0), 0);
    EXPECT_EQ(std::string(r + 4292, 4), "4001");
    EXPECT_EQ(Testo(r, 1356), "0.00");
    EXPECT_EQ(Testo(r, 1379), "0.00");
}

}  // namespace
