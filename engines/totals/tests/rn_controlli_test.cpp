// The exit checks of quadro RN: what each group logs for the buffer and the gathered state.
#include <string>
#include <vector>

#include "rn_fixture.h"
#include "rn_motore.h"
#include "services/kelmessaggi.h"

namespace {

using rnprova::ChiaveN;
using rnprova::HookRN;

const char* kLimiteRecente =
    "La somma dei crediti utilizzati nei quadri RU, LM, RN e RQ, nonché degli altri crediti compensati mediante "
    "Mod. F24, ha superato il limite del credito da utilizzare in compensazione di euro 2.250.000. Controllare i "
    "dati immessi.";
const char* kLimiteVecchio =
    "La somma dei crediti utilizzati nei quadri RU, LM, RN e RQ, nonché degli altri crediti compensati mediante "
    "Mod. F24, ha superato il limite del credito da utilizzare in compensazione di euro 950.000. Controllare i "
    "dati immessi.";
const char* kLimite250 =
    "Il totale dei crediti d'imposta utilizzati nei quadri RU, LM, RN ed RQ è superiore al limite di 250.000 "
    "euro. Controllare i dati immessi.";
const char* kCreditoPiccolo =
    "Nella sezione relativa alla compensazione dei crediti con gli acconti calcolati, risulta che il credito "
    "IRPEF disponibile è inferiore o uguale a 12 euro. In questa ipotesi tale credito non dovrebbe essere "
    "utilizzato per abbattere gli acconti.";

class ControlliRN : public RadiceRN {
protected:
    void Apri() {
        ASSERT_TRUE(m_.Apri("740_RN", ChiaveN(), rn::LunghezzaBufferRN)) << m_.Errore();
        b_.assign(m_.Record(), rn::LunghezzaBufferRN);
        altri_.assign(rn::AQ(), 4096);
    }
    std::vector<suite::VoceLog> Gruppo(int g) {
        WfnKelPad(b_.data(), nullptr, g);
        return suite::VociLog();
    }
    // The entries of group g carrying the text.
    std::vector<suite::VoceLog> Con(int g, const std::string& testo) {
        std::vector<suite::VoceLog> v;
        for (auto& e : Gruppo(g))
            if (e.testo == testo) v.push_back(e);
        return v;
    }
    // Back to the state of the opening (AQ) and the buffer it left.
    void Ripristina() {
        b_.assign(m_.Record(), rn::LunghezzaBufferRN);
        std::memcpy(rn::AQ(), altri_.data(), 4096);
    }
    MotoreForm m_{HookRN()};
    std::string b_, altri_;
};

TEST_F(ControlliRN, GroupsOutsideOneToSixLogNothing) {
    Apri();
    // A buffer that fails many checks of every group.
    for (int off : {1649, 1656, 1425, 1432, 2118, 1138, 1271, 1810, 1124, 111, 1527, 715})
        Importo(b_.data(), off, "100");
    Importo(b_.data(), 90, "-1");
    b_[2005] = b_[2006] = 'X';
    for (int g : {0, 7, -1, 100}) EXPECT_TRUE(Gruppo(g).empty()) << g;
    for (int g = 3; g <= 6; ++g) EXPECT_FALSE(Gruppo(g).empty()) << g;
    EXPECT_EQ(WfnKelPad(b_.data(), nullptr, 3), 0);
}

TEST_F(ControlliRN, CreditLimitsByYear) {
    Apri();
    struct Caso {
        const char* nome;
        int annoRN;
        const char* aq329;
        const char* aq35;
        const char* testo;  // nullptr: no entry about the limits
    };
    const Caso casi[] = {
        {"2022 sotto 2250000", 2022, "2000000", "250000", nullptr},
        {"2022 oltre 2250000", 2022, "2000000", "250000.01", kLimiteRecente},
        {"2022 oltre 2000000", 2022, "2000000.01", "250000.01", kLimite250},
        {"2022 oltre 2000000 sotto 250000", 2022, "2000000.01", "250000", nullptr},
        {"2019 sotto 950000", 2019, "700000", "250000", nullptr},
        {"2019 oltre 950000", 2019, "700000", "250000.01", kLimiteVecchio},
        {"2019 oltre 700000", 2019, "700000.01", "250000.01", kLimite250},
        {"2020 come il 2022", 2020, "2000000", "250000.01", kLimiteRecente},
    };
    const std::string testi[] = {kLimiteRecente, kLimiteVecchio, kLimite250};
    const int anno = rn::S().nAnnoRN;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Ripristina();
        rn::S().nAnnoRN = c.annoRN;
        Importo(rn::AQ(), 329, c.aq329);
        Importo(rn::AQ(), 35, c.aq35);
        int trovati = 0;
        for (const auto& t : testi) {
            auto v = Con(5, t);
            if (c.testo && t == c.testo) {
                ASSERT_EQ(v.size(), 1u);
                EXPECT_EQ(v[0].livello, 0);
                EXPECT_EQ(v[0].campo, t == kLimite250 ? "" : "QNCREAUT");
            }
            trovati += static_cast<int>(v.size());
        }
        EXPECT_EQ(trovati, c.testo ? 1 : 0);
    }
    // Only while RecAltriQuadri's byte 1241 is blank.
    rn::AQ()[1241] = 'X';
    EXPECT_TRUE(Con(5, kLimiteVecchio).empty());
    rn::S().nAnnoRN = anno;
}

TEST_F(ControlliRN, ASmallAvailableCreditAgainstTheAdvances) {
    Apri();
    struct Caso {
        const char* credito;
        char c1339, c1340;
        bool logga;
    };
    const Caso casi[] = {{"12", 'X', ' ', true},  {"12", ' ', 'X', true}, {"13", 'X', 'X', false},
                         {"0", 'X', 'X', false},  {"12", ' ', ' ', false}, {"0.01", 'X', ' ', true}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.credito);
        Importo(b_.data(), 1236, c.credito);
        b_[1339] = c.c1339;
        b_[1340] = c.c1340;
        auto v = Con(6, kCreditoPiccolo);
        ASSERT_EQ(v.size(), c.logga ? 1u : 0u);
        if (c.logga) {
            EXPECT_EQ(v[0].livello, 0);
            EXPECT_EQ(v[0].campo, "QNCREIRPEF");
        }
    }
}

TEST_F(ControlliRN, VariableSeverityFollowsTheMode) {
    Apri();
    const std::string testo = "I crediti utilizzati indicati nel rigo RN35 non possono eccedere l'imposta dovuta, di cui al rigo RN34.";
    Importo(b_.data(), 1037, "100");
    Importo(b_.data(), 1527, "100");
    EXPECT_TRUE(Con(5, testo).empty());  // equal: nothing
    Importo(b_.data(), 1527, "100.01");
    b_[272] = 'N';
    ASSERT_EQ(Con(5, testo).size(), 1u);
    EXPECT_EQ(Con(5, testo)[0].livello, 32);
    b_[272] = 'S';
    EXPECT_EQ(Con(5, testo)[0].livello, 4);
    // A blank RN35 logs nothing even with a negative RN34.
    Importo(b_.data(), 1527, "0");
    Importo(b_.data(), 1037, "-50");
    EXPECT_TRUE(Con(5, testo).empty());
}

TEST_F(ControlliRN, TheRN47TableOnlyForAManualQuadro) {
    Apri();
    const std::string col12 = "Il rigo RN47 col.12 risulta essere maggiore del corrispondente RN24 col.2. Controllare i dati immessi.";
    const std::string col1 = "Il rigo RN47 col.1 risulta essere maggiore del corrispondente RN19 col.1. Controllare i dati immessi.";
    Importo(b_.data(), 1578, "10");
    Importo(b_.data(), 1656, "9.99");
    Importo(b_.data(), 1478, "1");
    b_[1322] = 'X';
    b_[272] = 'N';
    EXPECT_TRUE(Con(5, col12).empty());
    EXPECT_TRUE(Con(5, col1).empty());
    b_[272] = 'S';
    ASSERT_EQ(Con(5, col12).size(), 1u);
    EXPECT_EQ(Con(5, col12)[0].campo, "QNRN35RESRN18");
    EXPECT_EQ(Con(5, col1).size(), 1u);
    // The credit rows need RN{1322} 'X'; the others do not.
    b_[1322] = ' ';
    EXPECT_TRUE(Con(5, col12).empty());
    EXPECT_EQ(Con(5, col1).size(), 1u);
}

TEST_F(ControlliRN, StartUpExcessesNameTheYears) {
    Apri();
    Importo(b_.data(), 1908, "10");
    Importo(b_.data(), 2069, "10.01");
    auto v = Gruppo(3);
    ASSERT_FALSE(v.empty());
    EXPECT_EQ(v[0].testo,
              "L'importo dell'eccedenza start-up da sottrarre a RN18 c.1 risulta superiore all'eccedenza detrazione "
              "Redditi 2020 (RN47 c.1 di RPF/2022).");
    EXPECT_EQ(v[0].campo, "QNDECADSTARTUP4");
}

}  // namespace
