// The field hooks of quadro RN: the after-field follow-ups and the skip rules, called as the form
// engine calls them, with (first pair, second pair, case code, field offset, buffer flag).
#include <string>

#include "rn_fixture.h"
#include "rn_motore.h"

namespace {

using rnprova::ChiaveN;
using rnprova::HookRN;

const char* kCreditoPiccolo =
    "Il credito IRPEF da dichiarazione è inferiore o uguale a 12 euro.\nIn questa ipotesi tale credito "
    "non dovrebbe essere utilizzato\nper abbattere gli acconti.";

class CampiRN : public RadiceRN {
protected:
    void Apri() { ASSERT_TRUE(m_.Apri("740_RN", ChiaveN(), rn::LunghezzaBufferRN)) << m_.Errore(); }
    int Salta(int caso, int campo, int flag = 0) {
        return WfnSaltaCampi(m_.Record(), m_.Secondo(), caso, campo, flag);
    }
    MotoreForm m_{HookRN()};
};

TEST_F(CampiRN, ASmallCreditAgainstTheAdvancesIsPointedOut) {
    Apri();
    struct Caso {
        int campo;
        char valore;
        const char* credito;
        bool messaggio;
    };
    const Caso casi[] = {
        {1339, 'X', "12", true}, {1340, 'X', "12", true}, {1339, 'X', "13", false},
        {1339, 'X', "0", false}, {1339, ' ', "12", false}, {1339, 'X', "12.99", true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.campo) + " " + c.credito);
        messaggi_->Pulisci();
        m_.Record()[c.campo] = c.valore;
        Importo(m_.Record(), 1236, c.credito);
        // The after-field hook as the form engine calls it: case code third, field fourth.
        EXPECT_EQ(WfnDopoCase(m_.Record(), m_.Secondo(), 0, c.campo, 0), 0);
        const auto& mostrati = messaggi_->Mostrati();
        if (c.messaggio) {
            ASSERT_EQ(mostrati.size(), 1u);
            EXPECT_EQ(mostrati[0].testo, kCreditoPiccolo);
            EXPECT_EQ(mostrati[0].pulsanti, suite::Pulsanti::OK);
            EXPECT_EQ(mostrati[0].icona, suite::Icona::Informazione);
        } else {
            EXPECT_TRUE(mostrati.empty());
        }
    }
}

TEST_F(CampiRN, CaseCodesOfTheSkipHook) {
    Apri();
    char* r = m_.Record();
    struct Caso {
        const char* nome;
        int caso, campo;
        const char* rn34;
        char flag1879;
        int atteso;
    };
    const Caso casi[] = {
        {"108 a 258 con X", 108, 1117, "258", 'X', 0},
        {"108 a 206 con X", 108, 1117, "206", 'X', 1},
        {"108 a 206.01 con X", 108, 1117, "206.01", 'X', 0},
        {"108 oltre 258", 108, 1117, "258.01", 'X', 1},
        {"108 senza X", 108, 1117, "250", ' ', 1},
        {"1 sempre", 1, 20, "0", ' ', 1},
        {"ignoto", 4242, 20, "0", ' ', 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Importo(r, 1037, c.rn34);
        r[1879] = c.flag1879;
        EXPECT_EQ(Salta(c.caso, c.campo), c.atteso);
    }
}

TEST_F(CampiRN, TheTreatmentBandOfTheReferenceIncome) {
    Apri();
    struct Caso {
        const char* g;
        int atteso;
    };
    const Caso casi[] = {{"15000", 0}, {"15000.01", 1}, {"28000", 1}, {"28000.01", 0}, {"0", 0}};
    for (const auto& c : casi) {
        rn::Metti(rn::S().RedditoRiferimento, 0, rn::Imp::Da(c.g));
        EXPECT_EQ(Salta(668, 1513), c.atteso) << c.g;
    }
    // The band comes from the computation: an employee at 15000 is outside it.
    Svuota();
    RedditoRC('2', "15000", 365);
    TotaleRC("15000");
    m_.Chiudi();
    Apri();
    EXPECT_EQ(Testo(rn::S().RedditoRiferimento, 0), "15000.00");
    EXPECT_EQ(Salta(668, 1513), 0);
}

TEST_F(CampiRN, FlagGuardedFieldsInEitherPair) {
    Apri();
    struct Caso {
        int caso;
        char flag1322;
        int buffer;  // 0 first pair, 1 second
        int atteso;
    };
    const Caso casi[] = {
        {300, ' ', 0, 1}, {300, ' ', 1, 1}, {300, 'X', 0, 0},  {300, 'X', 1, 1},
        {1300, 'X', 1, 0}, {1300, ' ', 1, 1}, {1300, ' ', 0, 1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.caso) + " '" + c.flag1322 + "' " + std::to_string(c.buffer));
        m_.Record()[1322] = c.flag1322;
        m_.Secondo()[1322] = c.flag1322;
        EXPECT_EQ(Salta(c.caso, 1450, c.buffer), c.atteso);
        // Every call ends outside the second pass, whatever the flag.
        EXPECT_EQ(rn::S().bSecondoPassaggio, 0);
    }
    // A field without a control flag takes the second-pair rule alone.
    EXPECT_EQ(Salta(300, 890, 0), 0);
    EXPECT_EQ(Salta(300, 890, 1), 1);
    EXPECT_EQ(Salta(1300, 890, 1), 0);
}

TEST_F(CampiRN, FieldRulesOfCase400) {
    Apri();
    char* r = m_.Record();
    struct Caso {
        const char* nome;
        int campo;
        char modo, cod1320;
        const char* credito;
        int atteso;
    };
    const Caso casi[] = {
        {"1719 in modo 2", 1719, 'N', '2', "0", 1},   {"1719 in modo 1", 1719, 'N', '1', "0", 0},
        {"1083 in modo 2", 1083, 'N', '2', "0", 1},   {"1379 in modo 1", 1379, 'N', '1', "0", 1},
        {"1379 in modo 2", 1379, 'N', '2', "0", 0},   {"1379 manuale", 1379, 'S', '1', "0", 0},
        {"1339 senza credito", 1339, 'N', '1', "0", 1}, {"1339 con credito", 1339, 'N', '1', "20", 0},
        {"1915 record nuovo", 1915, 'N', '1', "0", 1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        r[272] = c.modo;
        r[1320] = c.cod1320;
        Importo(r, 1236, c.credito);
        EXPECT_EQ(Salta(400, c.campo), c.atteso);
    }
    // RN35 stays closed while RN34 is not positive.
    r[272] = 'N';
    Importo(r, 1037, "0");
    EXPECT_EQ(Salta(400, 1527), 1);
    Importo(r, 1037, "10");
    EXPECT_EQ(Salta(400, 1527), 0);
}

TEST_F(CampiRN, SettingTheGatheringFlagGathersBothPairsAgain) {
    RedditoRC('2', "15000", 365);
    TotaleRC("15000");
    Apri();
    char* r = m_.Record();
    EXPECT_EQ(Testo(r, 302), "15000.00");
    // Another income reaches the archives while the quadro is open: only a re-gather sees it.
    Svuota();
    RedditoRC('2', "20000", 365);
    TotaleRC("20000");
    ASSERT_EQ(m_.DopoCampo(1338, 0), 0);
    EXPECT_EQ(Testo(r, 302), "15000.00");
    r[272] = 'N';
    ASSERT_EQ(m_.DopoCampo(272, 0), 0);
    EXPECT_EQ(Testo(r, 302), "20000.00");
    EXPECT_EQ(Testo(r, 890), "20000.00");
    // The second pair computed on its own gathering: its RN34 is the first pair's.
    EXPECT_EQ(Testo(m_.Secondo(), 1037), Testo(r, 1037));
    EXPECT_EQ(rn::S().bSecondoPassaggio, 0);
}

}  // namespace
